/*
 * Replaces the window procedures of a dialog's existing push buttons, check boxes, radio buttons,
 * group boxes and text labels with those of skinned MFC objects. The walk over the children asks a
 * factory for an object by window class and style, then attaches it; from then on the window's
 * destruction frees the object.
 */
#include "frames/SkinChildren.h"

#include "controls/buttons/VellumButton.h"
#include "controls/buttons/VellumCheckBox.h"
#include "controls/buttons/VellumRadioButton.h"
#include "controls/static/VellumGroupBox2.h"
#include "controls/static/VellumStatic.h"

namespace {

// A skinned control that deletes itself after its window is gone.
template <class TControl>
class OwnedControl : public TControl
{
protected:
    virtual void PostNcDestroy()
    {
        TControl::PostNcDestroy();
        // Needs an object made with new; no member may be touched after this.
        delete this;
    }
};

// The skinned object for a child of the given class and style; NULL for a
// child that keeps the platform's drawing.
CWnd* NewSkinnedControl(LPCTSTR className, DWORD style)
{
    if (::lstrcmpiW(className, L"Button") == 0) {
        // Tested before the type mask, which drops these bits: BS_AUTOCHECKBOX with BS_PUSHLIKE is
        // 0x1003 and would mask to 3, a plain check box.
        if (style & (BS_PUSHLIKE | BS_BITMAP | BS_ICON))
            return NULL;
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return new OwnedControl<VellumButton>;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return new OwnedControl<VellumCheckBox>;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return new OwnedControl<VellumRadioButton>;
        case BS_GROUPBOX:
            return new OwnedControl<VellumGroupBox2>;
        default:
            return NULL;
        }
    }
    if (::lstrcmpiW(className, L"Static") == 0) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_LEFTNOWORDWRAP:
            return new OwnedControl<VellumStatic>;
        default:
            return NULL;
        }
    }
    return NULL;
}

}  // namespace

int VellumSubclassDlgItems(CWnd* pDialog)
{
    HWND hDialog = pDialog->GetSafeHwnd();
    if (hDialog == NULL || !::IsWindow(hDialog))
        return 0;
    int bound = 0;
    for (HWND hChild = ::GetWindow(hDialog, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (CWnd::FromHandlePermanent(hChild) != NULL)
            continue;
        // A longer class name is cut to 15 characters, which still cannot equal the six-letter
        // names compared.
        WCHAR className[16];
        if (::GetClassNameW(hChild, className, 16) == 0)
            continue;
        CWnd* pControl = NewSkinnedControl(className, (DWORD)::GetWindowLongW(hChild, GWL_STYLE));
        if (pControl == NULL)
            continue;
        // Once attached, the object deletes itself; after a failure no window will trigger that,
        // so it is deleted here.
        if (pControl->SubclassWindow(hChild))
            ++bound;
        else
            delete pControl;
    }
    return bound;
}
