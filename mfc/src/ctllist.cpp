// CListBox and CComboBox: thin message wrappers, and the owner-drawing
// virtuals reached through OnChildNotify.
#include <afxwin.h>

namespace {

// Reflected owner-draw messages of list boxes and combo boxes share one
// dispatch; T is CListBox or CComboBox.
template <class T>
BOOL NotifyOwnerDraw(T* pCtl, UINT message, LPARAM lParam, LRESULT* pResult)
{
    // Without a structure there is nothing to hand to the virtuals, so the message counts as
    // unhandled and the calling OnChildNotify goes on to CWnd::OnChildNotify.
    if (!lParam)
        return FALSE;
    // The message alone decides which structure lParam points to, so each case must keep its own
    // cast. The calls go through pCtl and are virtual, so an override in a derived control class
    // runs.
    switch (message) {
    case WM_DRAWITEM:
        pCtl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult)
            *pResult = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        pCtl->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        if (pResult)
            *pResult = TRUE;
        return TRUE;
    // Unlike the other cases, the result here carries the sort order: negative, 0 or positive. The
    // return value still says TRUE, because an answer of 0 (equal) is handled too.
    case WM_COMPAREITEM: {
        int r = pCtl->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        if (pResult)
            *pResult = r;
        return TRUE;
    }
    case WM_DELETEITEM:
        pCtl->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        if (pResult)
            *pResult = TRUE;
        return TRUE;
    }
    return FALSE;
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CListBox

IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::CListBox() {}
// By the time this runs the derived part is gone, so a WM_DELETEITEM reflected during this
// DestroyWindow reaches CListBox::DeleteItem, not an override. A derived class that frees item
// data there must have the window destroyed earlier.
CListBox::~CListBox() { DestroyWindow(); }

// Behaviour flags such as LBS_NOTIFY or LBS_SORT have to be in dwStyle; none are added here.
BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("LISTBOX"), NULL, dwStyle, rect, pParentWnd, nID);
}

// Like the other int wrappers, this passes the control's answer through unchanged, so a failure
// shows up as LB_ERR (-1) and callers must test for it.
int CListBox::GetCount() const { return (int)::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0); }
int CListBox::GetHorizontalExtent() const { return (int)::SendMessage(m_hWnd, LB_GETHORIZONTALEXTENT, 0, 0); }
// The width is in pixels. The list box does not work it out from its strings, so it must be set
// again when longer text is added.
void CListBox::SetHorizontalExtent(int cxExtent) { ::SendMessage(m_hWnd, LB_SETHORIZONTALEXTENT, cxExtent, 0); }
int CListBox::GetTopIndex() const { return (int)::SendMessage(m_hWnd, LB_GETTOPINDEX, 0, 0); }
int CListBox::SetTopIndex(int nIndex) { return (int)::SendMessage(m_hWnd, LB_SETTOPINDEX, nIndex, 0); }
LCID CListBox::GetLocale() const { return (LCID)::SendMessage(m_hWnd, LB_GETLOCALE, 0, 0); }
// Returns the previous locale. The locale governs how strings added later are sorted under
// LBS_SORT.
LCID CListBox::SetLocale(LCID nNewLocale) { return (LCID)::SendMessage(m_hWnd, LB_SETLOCALE, nNewLocale, 0); }
// nBytes is the total string memory for all nItems together, not a size per item. It only reserves
// space ahead of a large fill and adds nothing.
int CListBox::InitStorage(int nItems, UINT nBytes)
{
    return (int)::SendMessage(m_hWnd, LB_INITSTORAGE, nItems, nBytes);
}
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    // Point and answer are packed in 16-bit halves, with pt in client coordinates. An answer of
    // 0x00010003 gives bOutside TRUE and index 3, the item nearest to a point outside the client
    // area.
    DWORD r = (DWORD)::SendMessage(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
    bOutside = HIWORD(r) != 0;
    return LOWORD(r);
}

int CListBox::GetCurSel() const { return (int)::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0); }
// Passing -1 clears the selection, and LB_ERR then comes back although nothing failed.
int CListBox::SetCurSel(int nSelect) { return (int)::SendMessage(m_hWnd, LB_SETCURSEL, nSelect, 0); }
int CListBox::GetSel(int nIndex) const { return (int)::SendMessage(m_hWnd, LB_GETSEL, nIndex, 0); }
// The flag travels in wParam and the index in lParam, the reverse of most messages here. Index -1
// applies the flag to all items; single-selection list boxes answer LB_ERR.
int CListBox::SetSel(int nIndex, BOOL bSelect) { return (int)::SendMessage(m_hWnd, LB_SETSEL, bSelect, nIndex); }
int CListBox::GetSelCount() const { return (int)::SendMessage(m_hWnd, LB_GETSELCOUNT, 0, 0); }
// rgIndex must have room for nMaxItems ints. The return value is the number filled in, or LB_ERR
// for a single-selection list box.
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const
{
    return (int)::SendMessage(m_hWnd, LB_GETSELITEMS, nMaxItems, (LPARAM)rgIndex);
}
void CListBox::SetAnchorIndex(int nIndex) { ::SendMessage(m_hWnd, LB_SETANCHORINDEX, nIndex, 0); }
int CListBox::GetAnchorIndex() const { return (int)::SendMessage(m_hWnd, LB_GETANCHORINDEX, 0, 0); }
// LB_SELITEMRANGEEX has no flag; the order of the two indexes carries the action. For items 2 to
// 5, sending (2, 5) selects and (5, 2) deselects, so callers must pass nFirstItem below nLastItem.
int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem)
{
    if (bSelect)
        return (int)::SendMessage(m_hWnd, LB_SELITEMRANGEEX, nFirstItem, nLastItem);
    return (int)::SendMessage(m_hWnd, LB_SELITEMRANGEEX, nLastItem, nFirstItem);
}

// The result keeps full pointer width. A failure is LB_ERR widened to all one bits, which looks
// the same as a stored value of -1.
DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    return (DWORD_PTR)::SendMessage(m_hWnd, LB_GETITEMDATA, nIndex, 0);
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return (int)::SendMessage(m_hWnd, LB_SETITEMDATA, nIndex, (LPARAM)dwItemData);
}
// A bad index yields (void*)-1 rather than NULL, so a null test does not catch it.
void* CListBox::GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }
// Only the pointer value is stored; the object stays the caller's to keep alive and free.
int CListBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, (DWORD_PTR)pData); }
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return (int)::SendMessage(m_hWnd, LB_GETITEMRECT, nIndex, (LPARAM)lpRect);
}
// No buffer size reaches the control, so lpszBuffer must hold at least GetTextLen(nIndex) + 1
// characters.
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const
{
    return (int)::SendMessage(m_hWnd, LB_GETTEXT, nIndex, (LPARAM)lpszBuffer);
}
void CListBox::GetText(int nIndex, CString& rString) const
{
    int len = GetTextLen(nIndex);
    // Covers both LB_ERR (-1) for a bad index and 0 for an empty string; either way the caller
    // gets an empty string and no error.
    if (len <= 0) {
        rString.Empty();
        return;
    }
    // The length excludes the terminator: for "abc" len is 3 and the buffer needs 4 characters.
    int got = GetText(nIndex, rString.GetBuffer(len + 1));
    // ReleaseBuffer must follow GetBuffer before the string is used again. A failure is turned
    // into 0 because -1 would make ReleaseBuffer look for a terminator in a buffer that may not
    // have been filled.
    rString.ReleaseBuffer(got < 0 ? 0 : got);
}
int CListBox::GetTextLen(int nIndex) const { return (int)::SendMessage(m_hWnd, LB_GETTEXTLEN, nIndex, 0); }

void CListBox::SetColumnWidth(int cxWidth) { ::SendMessage(m_hWnd, LB_SETCOLUMNWIDTH, cxWidth, 0); }
BOOL CListBox::SetTabStops(int nTabStops, LPINT rgTabStops)
{
    return (BOOL)::SendMessage(m_hWnd, LB_SETTABSTOPS, nTabStops, (LPARAM)rgTabStops);
}
// A count of zero with no array restores the default tab spacing.
void CListBox::SetTabStops() { ::SendMessage(m_hWnd, LB_SETTABSTOPS, 0, 0); }
// With a count of 1 the single value is repeated as the spacing: 20 gives stops at 20, 40, 60 and
// so on, in dialog units. It is taken by reference because the message needs an address.
BOOL CListBox::SetTabStops(const int& cxEachStop)
{
    return (BOOL)::SendMessage(m_hWnd, LB_SETTABSTOPS, 1, (LPARAM)&cxEachStop);
}

// Only the low 16 bits of the height are sent. nIndex matters only under LBS_OWNERDRAWVARIABLE;
// otherwise it should be 0.
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    return (int)::SendMessage(m_hWnd, LB_SETITEMHEIGHT, nIndex, MAKELONG(cyItemHeight, 0));
}
int CListBox::GetItemHeight(int nIndex) const { return (int)::SendMessage(m_hWnd, LB_GETITEMHEIGHT, nIndex, 0); }
// Matches the whole string, ignoring case. The search begins after nIndexStart and wraps round; -1
// searches from the top.
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return (int)::SendMessage(m_hWnd, LB_FINDSTRINGEXACT, nIndexStart, (LPARAM)lpszFind);
}
int CListBox::GetCaretIndex() const { return (int)::SendMessage(m_hWnd, LB_GETCARETINDEX, 0, 0); }
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll)
{
    return (int)::SendMessage(m_hWnd, LB_SETCARETINDEX, nIndex, MAKELONG(!bScroll, 0));
}

// Returns where the item landed, which under LBS_SORT need not be the end. Use this index for a
// following SetItemData.
int CListBox::AddString(LPCTSTR lpszItem) { return (int)::SendMessage(m_hWnd, LB_ADDSTRING, 0, (LPARAM)lpszItem); }
// Returns the count left, and later items move down: deleting item 2 of 5 returns 4 and the old
// item 3 becomes 2. Loops that delete should run from the last index down.
int CListBox::DeleteString(UINT nIndex) { return (int)::SendMessage(m_hWnd, LB_DELETESTRING, nIndex, 0); }
// Index -1 appends. The position is taken as given, even under LBS_SORT.
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    return (int)::SendMessage(m_hWnd, LB_INSERTSTRING, nIndex, (LPARAM)lpszItem);
}
void CListBox::ResetContent() { ::SendMessage(m_hWnd, LB_RESETCONTENT, 0, 0); }
int CListBox::Dir(UINT attr, LPCTSTR lpszWildCard)
{
    return (int)::SendMessage(m_hWnd, LB_DIR, attr, (LPARAM)lpszWildCard);
}
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    return (int)::SendMessage(m_hWnd, LB_FINDSTRING, nStartAfter, (LPARAM)lpszItem);
}
// Matches by prefix, unlike FindStringExact, and selects the hit. With no match it returns LB_ERR
// and leaves the selection alone.
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    return (int)::SendMessage(m_hWnd, LB_SELECTSTRING, nStartAfter, (LPARAM)lpszItem);
}

// The base versions serve list boxes that are not owner-drawn: they draw
// nothing, keep the height the platform proposes, and keep insertion order.
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}
// The answer goes back to the list box: -1 asks for the default action, -2 means the key was fully
// dealt with, and 0 or more names an item on which to perform the default action.
int CListBox::VKeyToItem(UINT, UINT) { return -1; }
int CListBox::CharToItem(UINT, UINT) { return -1; }

// Handles messages the parent window reflects back to the control. Returning TRUE tells the caller
// that the message is dealt with and that pResult, if given, holds the answer.
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
        // For these four messages FALSE can only mean a null lParam, and the base class then gets
        // its turn.
        if (NotifyOwnerDraw(this, message, lParam, pResult))
            return TRUE;
        break;
    // The low word of wParam is the key or character, the high word the caret position. The
    // virtual's answer must reach pResult unchanged, since -1 is what keeps normal keyboard
    // handling working.
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: {
        // Only list boxes that ask for these (LBS_WANTKEYBOARDINPUT) get them.
        int r = message == WM_VKEYTOITEM ? VKeyToItem(LOWORD(wParam), HIWORD(wParam))
                                         : CharToItem(LOWORD(wParam), HIWORD(wParam));
        if (pResult)
            *pResult = r;
        return TRUE;
    }
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

/////////////////////////////////////////////////////////////////////////////
// CComboBox

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() {}
// The same limit as in ~CListBox applies: overrides in a derived class are no longer reached from
// here.
CComboBox::~CComboBox() { DestroyWindow(); }

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("COMBOBOX"), NULL, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const { return (int)::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0); }
// Gives CB_ERR (-1) when no list item is selected, which includes text typed into the edit part.
int CComboBox::GetCurSel() const { return (int)::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0); }
// Passing -1 clears both the selection and the edit text. The parent gets no CBN_SELCHANGE for a
// change made this way.
int CComboBox::SetCurSel(int nSelect) { return (int)::SendMessage(m_hWnd, CB_SETCURSEL, nSelect, 0); }
LCID CComboBox::GetLocale() const { return (LCID)::SendMessage(m_hWnd, CB_GETLOCALE, 0, 0); }
LCID CComboBox::SetLocale(LCID nNewLocale) { return (LCID)::SendMessage(m_hWnd, CB_SETLOCALE, nNewLocale, 0); }
int CComboBox::GetTopIndex() const { return (int)::SendMessage(m_hWnd, CB_GETTOPINDEX, 0, 0); }
int CComboBox::SetTopIndex(int nIndex) { return (int)::SendMessage(m_hWnd, CB_SETTOPINDEX, nIndex, 0); }
int CComboBox::InitStorage(int nItems, UINT nBytes)
{
    return (int)::SendMessage(m_hWnd, CB_INITSTORAGE, nItems, nBytes);
}
void CComboBox::SetHorizontalExtent(UINT nExtent) { ::SendMessage(m_hWnd, CB_SETHORIZONTALEXTENT, nExtent, 0); }
UINT CComboBox::GetHorizontalExtent() const
{
    return (UINT)::SendMessage(m_hWnd, CB_GETHORIZONTALEXTENT, 0, 0);
}
int CComboBox::SetDroppedWidth(UINT nWidth) { return (int)::SendMessage(m_hWnd, CB_SETDROPPEDWIDTH, nWidth, 0); }
int CComboBox::GetDroppedWidth() const { return (int)::SendMessage(m_hWnd, CB_GETDROPPEDWIDTH, 0, 0); }
BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO pcbi) const
{
    if (!pcbi)
        return FALSE;
    // The API rejects the structure unless cbSize is set first, so callers need not fill it in.
    pcbi->cbSize = sizeof(COMBOBOXINFO);
    // The leading :: is needed; without it the name would resolve to this member function.
    return ::GetComboBoxInfo(m_hWnd, pcbi);
}

// The low word is the start and the high word the position just past the end: 0x00050002 covers
// characters 2 to 4.
DWORD CComboBox::GetEditSel() const { return (DWORD)::SendMessage(m_hWnd, CB_GETEDITSEL, 0, 0); }
BOOL CComboBox::LimitText(int nMaxChars) { return (BOOL)::SendMessage(m_hWnd, CB_LIMITTEXT, nMaxChars, 0); }
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    // Both positions are cut to 16 bits. (0, -1) packs to 0xFFFF0000 and selects all the text; a
    // start of -1 removes the selection.
    return (BOOL)::SendMessage(m_hWnd, CB_SETEDITSEL, 0, MAKELONG(nStartChar, nEndChar));
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    return (DWORD_PTR)::SendMessage(m_hWnd, CB_GETITEMDATA, nIndex, 0);
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return (int)::SendMessage(m_hWnd, CB_SETITEMDATA, nIndex, (LPARAM)dwItemData);
}
// As with the list box, failure is (void*)-1, not NULL.
void* CComboBox::GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }
int CComboBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, (DWORD_PTR)pData); }
// The caller must supply GetLBTextLen(nIndex) + 1 characters, as the CString overload below does.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    return (int)::SendMessage(m_hWnd, CB_GETLBTEXT, nIndex, (LPARAM)lpszText);
}
void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    int len = GetLBTextLen(nIndex);
    if (len <= 0) {
        rString.Empty();
        return;
    }
    int got = GetLBText(nIndex, rString.GetBuffer(len + 1));
    // The count actually copied sets the final length; a CB_ERR here leaves an empty string.
    rString.ReleaseBuffer(got < 0 ? 0 : got);
}
int CComboBox::GetLBTextLen(int nIndex) const { return (int)::SendMessage(m_hWnd, CB_GETLBTEXTLEN, nIndex, 0); }

// Index -1 sets the height of the selection field instead of a list item.
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    return (int)::SendMessage(m_hWnd, CB_SETITEMHEIGHT, nIndex, MAKELONG(cyItemHeight, 0));
}
int CComboBox::GetItemHeight(int nIndex) const { return (int)::SendMessage(m_hWnd, CB_GETITEMHEIGHT, nIndex, 0); }
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return (int)::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, nIndexStart, (LPARAM)lpszFind);
}
int CComboBox::SetExtendedUI(BOOL bExtended) { return (int)::SendMessage(m_hWnd, CB_SETEXTENDEDUI, bExtended, 0); }
BOOL CComboBox::GetExtendedUI() const { return (BOOL)::SendMessage(m_hWnd, CB_GETEXTENDEDUI, 0, 0); }
// The rectangle is in screen coordinates and describes the control with its list dropped down.
void CComboBox::GetDroppedControlRect(LPRECT lprect) const
{
    ::SendMessage(m_hWnd, CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)lprect);
}
BOOL CComboBox::GetDroppedState() const { return (BOOL)::SendMessage(m_hWnd, CB_GETDROPPEDSTATE, 0, 0); }

void CComboBox::ShowDropDown(BOOL bShowIt) { ::SendMessage(m_hWnd, CB_SHOWDROPDOWN, bShowIt, 0); }
int CComboBox::AddString(LPCTSTR lpszString)
{
    return (int)::SendMessage(m_hWnd, CB_ADDSTRING, 0, (LPARAM)lpszString);
}
int CComboBox::DeleteString(UINT nIndex) { return (int)::SendMessage(m_hWnd, CB_DELETESTRING, nIndex, 0); }
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    return (int)::SendMessage(m_hWnd, CB_INSERTSTRING, nIndex, (LPARAM)lpszString);
}
// Empties the edit part as well as the list.
void CComboBox::ResetContent() { ::SendMessage(m_hWnd, CB_RESETCONTENT, 0, 0); }
int CComboBox::Dir(UINT attr, LPCTSTR lpszWildCard)
{
    return (int)::SendMessage(m_hWnd, CB_DIR, attr, (LPARAM)lpszWildCard);
}
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    return (int)::SendMessage(m_hWnd, CB_FINDSTRING, nStartAfter, (LPARAM)lpszString);
}
// A hit also replaces the text in the edit part; with no match, selection and text stay as they
// were.
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    return (int)::SendMessage(m_hWnd, CB_SELECTSTRING, nStartAfter, (LPARAM)lpszString);
}

// This and the next three act on the edit part, so they have no effect on a CBS_DROPDOWNLIST combo
// box, which has none.
void CComboBox::Clear() { ::SendMessage(m_hWnd, WM_CLEAR, 0, 0); }
void CComboBox::Copy() { ::SendMessage(m_hWnd, WM_COPY, 0, 0); }
void CComboBox::Cut() { ::SendMessage(m_hWnd, WM_CUT, 0, 0); }
void CComboBox::Paste() { ::SendMessage(m_hWnd, WM_PASTE, 0, 0); }

// These four defaults do nothing, so an owner-drawn combo box must override DrawItem to show its
// items, and DeleteItem if its item data needs freeing.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

// Works like CListBox::OnChildNotify but without the keyboard cases, as WM_VKEYTOITEM and
// WM_CHARTOITEM are sent by list boxes only.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
        if (NotifyOwnerDraw(this, message, lParam, pResult))
            return TRUE;
        break;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
