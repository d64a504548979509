// CStatic, CButton, CEdit, CScrollBar: one message per member.
#include <afxwin.h>

#include <commctrl.h>

// Registers the common control window classes, then wraps four system controls as CWnd classes.
// Construction makes no window; Create does, from the system class name, and must succeed before
// the other members have a control to talk to. Those members turn their arguments into a message
// or scroll bar call on m_hWnd, so text, selection, check state and range live in the control and
// not in the object. The destructors destroy the window. Drawing runs the other way:
// CButton::OnChildNotify receives WM_DRAWITEM and passes it to the virtual DrawItem.
BOOL AFXAPI AfxInitCommonControls()
{
    // InitCommonControlsEx registers the classes once per process; the
    // platform keeps the registration until the process ends.
    static LONG s_done = 0;
    // Exchanging 0 for 0 changes nothing, so this is an atomic read. Two threads may both get past
    // it and register twice, which does no harm because the registrations are cumulative.
    if (InterlockedCompareExchange(&s_done, 0, 0))
        return TRUE;
    INITCOMMONCONTROLSEX icc;
    icc.dwSize = sizeof(icc);
    icc.dwICC = ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES | ICC_COOL_CLASSES |
                ICC_INTERNET_CLASSES | ICC_PAGESCROLLER_CLASS | ICC_NATIVEFNTCTL_CLASS |
                ICC_STANDARD_CLASSES | ICC_LINK_CLASS;
    BOOL ok = ::InitCommonControlsEx(&icc);
    if (!ok) {
        // Older comctl32 versions reject flags they do not know.
        icc.dwICC = ICC_WIN95_CLASSES;
        // The second try gives up the newer classes, such as date pickers and links, so TRUE does
        // not promise that those exist.
        ok = ::InitCommonControlsEx(&icc);
    }
    // Only success is remembered; after a failure the next call tries again.
    if (ok)
        InterlockedExchange(&s_done, 1);
    return ok;
}

/////////////////////////////////////////////////////////////////////////////
// CStatic

IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::CStatic() {}
// By the time this runs, the derived part of the object is gone, so virtual calls made during
// DestroyWindow no longer reach a derived class's overrides.
CStatic::~CStatic() { DestroyWindow(); }

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The qualified name switches off virtual dispatch: an override of the six-argument Create in
    // a derived class is not called, unlike in CButton::Create.
    return CWnd::Create(_T("STATIC"), lpszText, dwStyle, rect, pParentWnd, nID);
}

// Returns the icon that was replaced, or NULL, so that a caller who owns the old one can release
// it. The control needs the SS_ICON style to show it.
HICON CStatic::SetIcon(HICON hIcon) { return (HICON)::SendMessage(m_hWnd, STM_SETICON, (WPARAM)hIcon, 0); }
HICON CStatic::GetIcon() const { return (HICON)::SendMessage(m_hWnd, STM_GETICON, 0, 0); }
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    return (HBITMAP)::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap);
}
HBITMAP CStatic::GetBitmap() const { return (HBITMAP)::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0); }
// Changes the picture the control shows, not the mouse pointer over it.
HCURSOR CStatic::SetCursor(HCURSOR hCursor)
{
    return (HCURSOR)::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_CURSOR, (LPARAM)hCursor);
}
HCURSOR CStatic::GetCursor() { return (HCURSOR)::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_CURSOR, 0); }
HENHMETAFILE CStatic::SetEnhMetaFile(HENHMETAFILE hMetaFile)
{
    return (HENHMETAFILE)::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_ENHMETAFILE, (LPARAM)hMetaFile);
}
HENHMETAFILE CStatic::GetEnhMetaFile() const
{
    return (HENHMETAFILE)::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_ENHMETAFILE, 0);
}

/////////////////////////////////////////////////////////////////////////////
// CButton

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton() {}
CButton::~CButton() { DestroyWindow(); }

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    CWnd* pWnd = this;  // through the virtual Create, which a derived class may override
    // Going through a CWnd pointer also makes name lookup start in CWnd, so CButton's own
    // five-argument Create does not hide the six-argument one.
    return pWnd->Create(_T("BUTTON"), lpszCaption, dwStyle, rect, pParentWnd, nID);
}

// Holds more than the check mark: the low two bits are the check state, and further bits tell
// pushed and focused. A checked button with the focus gives 1 | 8 = 9, where GetCheck gives 1.
UINT CButton::GetState() const { return (UINT)::SendMessage(m_hWnd, BM_GETSTATE, 0, 0); }
// Changes only the pressed look; the check state stays as it is.
void CButton::SetState(BOOL bHighlight) { ::SendMessage(m_hWnd, BM_SETSTATE, bHighlight, 0); }
int CButton::GetCheck() const { return (int)::SendMessage(m_hWnd, BM_GETCHECK, 0, 0); }
void CButton::SetCheck(int nCheck) { ::SendMessage(m_hWnd, BM_SETCHECK, nCheck, 0); }
// The low byte holds the button type and a few button flags; the window styles sit higher. For
// example, 0x50010009 gives 9, BS_AUTORADIOBUTTON.
UINT CButton::GetButtonStyle() const { return (UINT)::GetWindowLong(m_hWnd, GWL_STYLE) & 0xff; }
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, BM_SETSTYLE, nStyle, (LPARAM)bRedraw);
}

HICON CButton::SetIcon(HICON hIcon)
{
    return (HICON)::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_ICON, (LPARAM)hIcon);
}
HICON CButton::GetIcon() const { return (HICON)::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_ICON, 0); }
HBITMAP CButton::SetBitmap(HBITMAP hBitmap)
{
    return (HBITMAP)::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap);
}
HBITMAP CButton::GetBitmap() const { return (HBITMAP)::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_BITMAP, 0); }
HCURSOR CButton::SetCursor(HCURSOR hCursor)
{
    return (HCURSOR)::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_CURSOR, (LPARAM)hCursor);
}
HCURSOR CButton::GetCursor() { return (HCURSOR)::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_CURSOR, 0); }

void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
    // An owner-drawn button class overrides this; the base draws nothing.
}

// Turns the owner-draw request into a DrawItem call, so a derived button can paint itself without
// code in its parent.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // DrawItem gets a pointer it may use without a test, because a zero lParam is sent to the base
    // class instead.
    if (message != WM_DRAWITEM || !lParam)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    // Reports the message as handled even when the base DrawItem drew nothing.
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CEdit

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit() {}
CEdit::~CEdit() { DestroyWindow(); }

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("EDIT"), NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::CanUndo() const { return (BOOL)::SendMessage(m_hWnd, EM_CANUNDO, 0, 0); }
int CEdit::GetLineCount() const { return (int)::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0); }
BOOL CEdit::GetModify() const { return (BOOL)::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0); }
void CEdit::SetModify(BOOL bModified) { ::SendMessage(m_hWnd, EM_SETMODIFY, bModified, 0); }
void CEdit::GetRect(LPRECT lpRect) const { ::SendMessage(m_hWnd, EM_GETRECT, 0, (LPARAM)lpRect); }
// Start is in the low word and end in the high word, so this form cannot express positions above
// 65535. Use the two-argument overload for long text.
DWORD CEdit::GetSel() const { return (DWORD)::SendMessage(m_hWnd, EM_GETSEL, 0, 0); }
void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    // The message writes full 32-bit positions through these pointers. The zeros are what the
    // caller gets if the message reaches no window.
    DWORD start = 0, end = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    nStartChar = (int)start;
    nEndChar = (int)end;
}
HLOCAL CEdit::GetHandle() const { return (HLOCAL)::SendMessage(m_hWnd, EM_GETHANDLE, 0, 0); }
// The control does not free the buffer it had: fetch it with GetHandle and release it with
// LocalFree first. Applies to multiline edits.
void CEdit::SetHandle(HLOCAL hBuffer) { ::SendMessage(m_hWnd, EM_SETHANDLE, (WPARAM)hBuffer, 0); }
void CEdit::SetMargins(UINT nLeft, UINT nRight)
{
    ::SendMessage(m_hWnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}
DWORD CEdit::GetMargins() const { return (DWORD)::SendMessage(m_hWnd, EM_GETMARGINS, 0, 0); }
// Restricts what the user can enter; text set by the program may be longer. Zero selects the
// control's maximum.
void CEdit::SetLimitText(UINT nMax) { ::SendMessage(m_hWnd, EM_SETLIMITTEXT, nMax, 0); }
UINT CEdit::GetLimitText() const { return (UINT)::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0); }
CPoint CEdit::PosFromChar(UINT nChar) const
{
    LRESULT r = ::SendMessage(m_hWnd, EM_POSFROMCHAR, nChar, 0);
    // The casts to short keep the sign. A character scrolled out of view above has a negative y:
    // 0xFFF0 must become -16, not 65520.
    return CPoint((short)LOWORD(r), (short)HIWORD(r));
}
int CEdit::CharFromPos(CPoint pt) const
{
    return (int)::SendMessage(m_hWnd, EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y));
}
// The caller must have stored the buffer size in its first word before the call; the other
// overload does this itself.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer) const
{
    return (int)::SendMessage(m_hWnd, EM_GETLINE, nIndex, (LPARAM)lpszBuffer);
}
// The size is capped because it has to fit a WORD: 70000 would otherwise wrap to 4464. The control
// appends no terminator, so use the returned count, or pass one less than the real size and
// terminate the text.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    // EM_GETLINE reads the buffer size from the buffer's first word.
    if (!lpszBuffer || nMaxLength <= 0)
        return 0;
    *(LPWORD)lpszBuffer = (WORD)(nMaxLength > 0xFFFF ? 0xFFFF : nMaxLength);
    return (int)::SendMessage(m_hWnd, EM_GETLINE, nIndex, (LPARAM)lpszBuffer);
}

void CEdit::EmptyUndoBuffer() { ::SendMessage(m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0); }
// Affects the soft line breaks in text read back from the control, not what is displayed.
BOOL CEdit::FmtLines(BOOL bAddEOL) { return (BOOL)::SendMessage(m_hWnd, EM_FMTLINES, bAddEOL, 0); }
void CEdit::LimitText(int nChars) { ::SendMessage(m_hWnd, EM_LIMITTEXT, nChars, 0); }
int CEdit::LineFromChar(int nIndex) const { return (int)::SendMessage(m_hWnd, EM_LINEFROMCHAR, nIndex, 0); }
// An nLine of -1 means the line with the caret; a line past the end gives -1.
int CEdit::LineIndex(int nLine) const { return (int)::SendMessage(m_hWnd, EM_LINEINDEX, nLine, 0); }
// EM_LINELENGTH expects a character index, not a line number. For the length of line n, pass
// LineIndex(n).
int CEdit::LineLength(int nLine) const { return (int)::SendMessage(m_hWnd, EM_LINELENGTH, nLine, 0); }
// The message takes the horizontal amount first, hence the swapped arguments.
void CEdit::LineScroll(int nLines, int nChars) { ::SendMessage(m_hWnd, EM_LINESCROLL, nChars, nLines); }
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo)
{
    ::SendMessage(m_hWnd, EM_REPLACESEL, bCanUndo, (LPARAM)lpszNewText);
}
void CEdit::SetPasswordChar(TCHAR ch) { ::SendMessage(m_hWnd, EM_SETPASSWORDCHAR, ch, 0); }
TCHAR CEdit::GetPasswordChar() const { return (TCHAR)::SendMessage(m_hWnd, EM_GETPASSWORDCHAR, 0, 0); }
void CEdit::SetRect(LPCRECT lpRect) { ::SendMessage(m_hWnd, EM_SETRECT, 0, (LPARAM)lpRect); }
void CEdit::SetRectNP(LPCRECT lpRect) { ::SendMessage(m_hWnd, EM_SETRECTNP, 0, (LPARAM)lpRect); }
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    ::SendMessage(m_hWnd, EM_SETSEL, LOWORD(dwSelection), HIWORD(dwSelection));
    // EM_SETSEL does not bring the caret into view by itself.
    if (!bNoScroll)
        ::SendMessage(m_hWnd, EM_SCROLLCARET, 0, 0);
}
// A range of 0 to -1 selects the whole text; a start of -1 removes the selection.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    ::SendMessage(m_hWnd, EM_SETSEL, nStartChar, nEndChar);
    if (!bNoScroll)
        ::SendMessage(m_hWnd, EM_SCROLLCARET, 0, 0);
}
BOOL CEdit::SetTabStops(int nTabStops, LPINT rgTabStops)
{
    return (BOOL)::SendMessage(m_hWnd, EM_SETTABSTOPS, nTabStops, (LPARAM)rgTabStops);
}
// A count of zero restores the default tab stops.
void CEdit::SetTabStops() { ::SendMessage(m_hWnd, EM_SETTABSTOPS, 0, 0); }
BOOL CEdit::SetTabStops(const int& cxEachStop)
{
    // With a count of 1, the single value is the distance between all stops, in dialog units.
    return (BOOL)::SendMessage(m_hWnd, EM_SETTABSTOPS, 1, (LPARAM)&cxEachStop);
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return (BOOL)::SendMessage(m_hWnd, EM_SETREADONLY, bReadOnly, 0); }
// For a single-line edit this is the first visible character instead.
int CEdit::GetFirstVisibleLine() const { return (int)::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0); }

BOOL CEdit::Undo() { return (BOOL)::SendMessage(m_hWnd, EM_UNDO, 0, 0); }
void CEdit::Clear() { ::SendMessage(m_hWnd, WM_CLEAR, 0, 0); }
void CEdit::Copy() { ::SendMessage(m_hWnd, WM_COPY, 0, 0); }
void CEdit::Cut() { ::SendMessage(m_hWnd, WM_CUT, 0, 0); }
void CEdit::Paste() { ::SendMessage(m_hWnd, WM_PASTE, 0, 0); }

/////////////////////////////////////////////////////////////////////////////
// CScrollBar

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

CScrollBar::CScrollBar() {}
CScrollBar::~CScrollBar() { DestroyWindow(); }

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("SCROLLBAR"), NULL, dwStyle, rect, pParentWnd, nID);
}

// The leading :: picks the API function, which the member of the same name hides. SB_CTL says that
// m_hWnd is itself the scroll bar, not a window that has one.
int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw); }
void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, SB_CTL, lpMinPos, lpMaxPos);
}
void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw);
}
void CScrollBar::ShowScrollBar(BOOL bShow) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }
BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags) { return ::EnableScrollBar(m_hWnd, SB_CTL, nArrowFlags); }
// The caller's fMask decides which fields are applied; only cbSize is filled in here.
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    if (!lpScrollInfo)
        return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
    // The API returns the thumb position, not success, so passing it on would make position 0 look
    // like a failure.
    return TRUE;
}
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    if (!lpScrollInfo)
        return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    // Overwrites the mask the caller may have put in the structure.
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}
int CScrollBar::GetScrollLimit()
{
    // The highest position the thumb reaches: nMax - max(nPage - 1, 0).
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE;
    if (!::GetScrollInfo(m_hWnd, SB_CTL, &si))
        return 0;
    // With a range of 0 to 99 and a page of 10, the limit is 99 - 9 = 90: there the page covers 90
    // to 99.
    int limit = si.nMax;
    if (si.nPage > 1)
        limit -= (int)si.nPage - 1;
    // A page as large as the range or larger leaves nothing to scroll, so the limit stops at nMin.
    return limit < si.nMin ? si.nMin : limit;
}
