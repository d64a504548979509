#include "controls/lists/VellumListBox.h"

#include "controls/lists/ListRows_p.h"
#include "controls/lists/VellumEdit.h"
#include "core/DrawHelpers.h"

IMPLEMENT_DYNAMIC(VellumListBox, CListBox)

BEGIN_MESSAGE_MAP(VellumListBox, CListBox)
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
    ON_WM_SHOWWINDOW()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

VellumListBox::VellumListBox()
{
}

VellumListBox::~VellumListBox()
{
}

void VellumListBox::Vellum()
{
    if (GetSafeHwnd() == NULL)
        return;
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    CreateEdgeStrips(*this, strips);
    m_scrollBarHook.HookWindow(this);
}

void VellumListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    // A list box from a template asked its parent for the item height
    // before it was bound to this object: give it the height MeasureItem
    // answers.
    if (m_hWnd != NULL && (GetStyle() & LBS_OWNERDRAWFIXED) != 0)
        SetItemHeight(0, LIST_ROW_HEIGHT);
}

void VellumListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct != NULL)
        lpMeasureItemStruct->itemHeight = LIST_ROW_HEIGHT;
}

int VellumListBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    return 0;
}

CString VellumListBox::itemText(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CString text;
    // With LBS_HASSTRINGS the list box keeps the text and the item data is
    // the host's value; without it the item data is the pointer to the text
    // passed when the item was added.
    if ((GetStyle() & LBS_HASSTRINGS) != 0) {
        if ((int)lpDrawItemStruct->itemID < GetCount())
            GetText(lpDrawItemStruct->itemID, text);
    } else if (lpDrawItemStruct->itemData != 0) {
        text = reinterpret_cast<const wchar_t*>(lpDrawItemStruct->itemData);
    }
    return text;
}

void VellumListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL || (int)lpDrawItemStruct->itemID == -1)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pDC == NULL)
        return;
    CRect item(lpDrawItemStruct->rcItem);

    RowLook look = DrawRowBackground(*pDC, *this, *lpDrawItemStruct, false);

    CRect textRect(item.left + 2, item.top, item.right + ::GetSystemMetrics(SM_CXVSCROLL), item.bottom);
    DrawRowText(*pDC, textRect, itemText(lpDrawItemStruct),
                look == ROW_DISABLED ? ListRowColors::DISABLED_TEXT : ListRowColors::TEXT);
}

BOOL VellumListBox::OnEraseBkgnd(CDC* pDC)
{
    if (pDC != NULL)
        EraseRows(*pDC, *this, 0, GetTopIndex(), GetItemHeight(0), true);
    return TRUE;
}

void VellumListBox::OnEnable(BOOL bEnable)
{
    Default();
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    EnableEdgeStrips(strips, bEnable);
    InvalidateWhole(*this);
}

void VellumListBox::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CListBox::OnShowWindow(bShow, nStatus);
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    ShowEdgeStrips(strips, bShow);
}

void VellumListBox::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CListBox::OnWindowPosChanged(lpwndpos);
    VellumEdge* const strips[4] = { &m_leftEdge, &m_topEdge, &m_rightEdge, &m_bottomEdge };
    FollowEdgeStrips(*this, strips);
}
