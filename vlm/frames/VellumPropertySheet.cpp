/*
 * Skins a property sheet: both constructors set the embedded painter, and initialisation then puts
 * skinned window objects on child controls. The window class of a child picks the wrapper, which
 * is attached to the existing window, so handle, identifier and position stay.
 */
#include "frames/VellumPropertySheet.h"

#include <afxpriv.h>

#include "controls/buttons/VellumButton.h"
#include "controls/headers/VellumTabCtrl.h"

IMPLEMENT_DYNAMIC(VellumPropertySheet, AbstractPropertySheet)

BEGIN_MESSAGE_MAP(VellumPropertySheet, AbstractPropertySheet)
    ON_WM_NCPAINT()
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_NCACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

VellumPropertySheet::VellumPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : AbstractPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    SetPainter(&m_dialogPainter);
}

VellumPropertySheet::VellumPropertySheet(const wchar_t* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : AbstractPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    SetPainter(&m_dialogPainter);
}

VellumPropertySheet::~VellumPropertySheet()
{
}

BOOL VellumPropertySheet::OnInitDialog()
{
    BOOL result = AbstractPropertySheet::OnInitDialog();
    // Walks the direct children in z-order; controls inside the pages are not visited. Subclassing
    // leaves the z-order alone, so the walk can go on from the same child.
    for (CWnd* pChild = GetTopWindow(); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        WCHAR className[260];
        // If the class name can't be read, the buffer stays empty, matches neither name, and the
        // child is skipped.
        className[0] = 0;
        ::GetClassNameW(pChild->m_hWnd, className, 260);
        CWnd* pSkinned = NULL;
        if (wcscmp(className, L"Button") == 0)
            pSkinned = new VellumButton;
        else if (wcscmp(className, L"SysTabControl32") == 0)
            pSkinned = new VellumTabCtrl;
        if (pSkinned == NULL)
            continue;
        // A child that already has a window object of its own keeps it.
        if (pSkinned->SubclassWindow(pChild->m_hWnd))
            addSubclassedWindow(pSkinned);
        else
            delete pSkinned;
    }
    return result;
}
