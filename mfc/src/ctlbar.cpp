// CTabCtrl, CProgressCtrl, CSliderCtrl, CSpinButtonCtrl and CToolTipCtrl.
#include <afxcmn.h>

namespace {

// Turns a null wrapper into a NULL window handle, so that callers below can pass on an absent
// buddy, tooltip or parent without testing for it first.
inline HWND HwndOf(const CWnd* p)
{
    return p ? p->m_hWnd : NULL;
}

// The image list counterpart of HwndOf: a null pointer is sent to the control as a NULL handle,
// which takes the image list away from it.
inline HIMAGELIST HandleOf(const CImageList* p)
{
    return p ? p->m_hImageList : NULL;
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CTabCtrl

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

CTabCtrl::CTabCtrl() {}
// The window is destroyed here, while the object is still a CTabCtrl. Once the CWnd destructor
// runs, virtual calls made for messages sent during destruction no longer reach this class's
// overrides.
CTabCtrl::~CTabCtrl() { DestroyWindow(); }

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The window class has to be registered before CWnd::Create can find it, so the common
    // controls are initialised first.
    AfxInitCommonControls();
    return CWnd::Create(WC_TABCONTROL, NULL, dwStyle, rect, pParentWnd, nID);
}

// The pointer comes from CImageList::FromHandle and may be a temporary wrapper, so use it at once
// and do not store it. The result is null when the control has no image list.
CImageList* CTabCtrl::GetImageList() const
{
    return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, TCM_GETIMAGELIST, 0, 0));
}
// Returns the list that was in use before, or null if there was none. The tab control does not
// destroy its image list, so the caller must keep the new one alive while the control uses it.
CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    return CImageList::FromHandle(
        (HIMAGELIST)::SendMessage(m_hWnd, TCM_SETIMAGELIST, 0, (LPARAM)HandleOf(pImageList)));
}
int CTabCtrl::GetItemCount() const { return (int)::SendMessage(m_hWnd, TCM_GETITEMCOUNT, 0, 0); }
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const
{
    return (BOOL)::SendMessage(m_hWnd, TCM_GETITEM, nItem, (LPARAM)pTabCtrlItem);
}
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem)
{
    return (BOOL)::SendMessage(m_hWnd, TCM_SETITEM, nItem, (LPARAM)pTabCtrlItem);
}
BOOL CTabCtrl::SetItemExtra(int nBytes) { return (BOOL)::SendMessage(m_hWnd, TCM_SETITEMEXTRA, nBytes, 0); }
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
    return (BOOL)::SendMessage(m_hWnd, TCM_GETITEMRECT, nItem, (LPARAM)lpRect);
}
int CTabCtrl::GetCurSel() const { return (int)::SendMessage(m_hWnd, TCM_GETCURSEL, 0, 0); }
int CTabCtrl::SetCurSel(int nItem) { return (int)::SendMessage(m_hWnd, TCM_SETCURSEL, nItem, 0); }
void CTabCtrl::SetCurFocus(int nItem) { ::SendMessage(m_hWnd, TCM_SETCURFOCUS, nItem, 0); }
int CTabCtrl::GetCurFocus() const { return (int)::SendMessage(m_hWnd, TCM_GETCURFOCUS, 0, 0); }
CSize CTabCtrl::SetItemSize(CSize size)
{
    // Width and height travel as two 16-bit halves, and the answer packs the previous size the
    // same way: 0x00140060 means a width of 96 and a height of 20.
    DWORD r = (DWORD)::SendMessage(m_hWnd, TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy));
    return CSize(LOWORD(r), HIWORD(r));
}
void CTabCtrl::SetPadding(CSize size) { ::SendMessage(m_hWnd, TCM_SETPADDING, 0, MAKELPARAM(size.cx, size.cy)); }
int CTabCtrl::GetRowCount() const { return (int)::SendMessage(m_hWnd, TCM_GETROWCOUNT, 0, 0); }
// FromHandle yields a CWnd for the tooltip's handle, and the cast changes just the static type.
// The object may be temporary, so hold on to the window handle rather than to the pointer.
CToolTipCtrl* CTabCtrl::GetToolTips() const
{
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TCM_GETTOOLTIPS, 0, 0));
}
void CTabCtrl::SetToolTips(CToolTipCtrl* pWndTip)
{
    ::SendMessage(m_hWnd, TCM_SETTOOLTIPS, (WPARAM)HwndOf((CWnd*)pWndTip), 0);
}
// Returns the previous minimum width. Passing -1 brings back the control's default.
int CTabCtrl::SetMinTabWidth(int cx) { return (int)::SendMessage(m_hWnd, TCM_SETMINTABWIDTH, 0, cx); }
DWORD CTabCtrl::GetExtendedStyle() { return (DWORD)::SendMessage(m_hWnd, TCM_GETEXTENDEDSTYLE, 0, 0); }
// The message wants the mask in wParam and the style in lParam, the reverse of this method's
// parameters. Bits outside a nonzero mask keep their value; a zero mask replaces the whole
// extended style.
DWORD CTabCtrl::SetExtendedStyle(DWORD dwNewStyle, DWORD dwExMask)
{
    return (DWORD)::SendMessage(m_hWnd, TCM_SETEXTENDEDSTYLE, dwExMask, dwNewStyle);
}
// Reads the state through GetItem with a TCITEM that asks for the state alone. A failed read gives
// 0, which looks the same as an item that has none of the requested bits set.
DWORD CTabCtrl::GetItemState(int nItem, DWORD dwMask) const
{
    TCITEM item = {};
    item.mask = TCIF_STATE;
    item.dwStateMask = dwMask;
    if (!GetItem(nItem, &item))
        return 0;
    // Masked again so that the caller sees no bits beyond those asked for.
    return item.dwState & dwMask;
}
// Changes just the state bits in dwMask: a bit in the mask but not in dwState is cleared. The mask
// comes before the state here, while CListCtrl::SetItemState takes them the other way round.
BOOL CTabCtrl::SetItemState(int nItem, DWORD dwMask, DWORD dwState)
{
    TCITEM item = {};
    item.mask = TCIF_STATE;
    item.dwState = dwState;
    item.dwStateMask = dwMask;
    return SetItem(nItem, &item);
}

// The string and image overloads end up here. The result is the index of the new tab, or -1 on
// failure.
LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem)
{
    return (LONG)::SendMessage(m_hWnd, TCM_INSERTITEM, nItem, (LPARAM)pTabCtrlItem);
}
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem) { return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0); }
LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0);
}
// The nMask flags decide which of the other arguments the control reads, so the shorter overloads
// can pass 0 for the ones they leave out.
LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam)
{
    TCITEM item = {};
    item.mask = nMask;
    // The structure has a non-const pointer because it also serves for reading text back. On
    // insertion the control copies the string, so the cast does not lead to a write and the
    // caller's buffer may go afterwards.
    item.pszText = (LPTSTR)lpszItem;
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(nItem, &item);
}
BOOL CTabCtrl::DeleteItem(int nItem) { return (BOOL)::SendMessage(m_hWnd, TCM_DELETEITEM, nItem, 0); }
BOOL CTabCtrl::DeleteAllItems() { return (BOOL)::SendMessage(m_hWnd, TCM_DELETEALLITEMS, 0, 0); }
// Converts the rectangle in place. With bLarger TRUE it takes a display area and gives the window
// rectangle needed around it; with FALSE it takes a window rectangle and gives the display area
// left inside the tabs.
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect)
{
    ::SendMessage(m_hWnd, TCM_ADJUSTRECT, bLarger, (LPARAM)lpRect);
}
void CTabCtrl::RemoveImage(int nImage) { ::SendMessage(m_hWnd, TCM_REMOVEIMAGE, nImage, 0); }
// Takes the point from the structure and writes the hit flags back into it. The result is the
// tab's index, or -1 when there is no tab at that point.
int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const
{
    return (int)::SendMessage(m_hWnd, TCM_HITTEST, 0, (LPARAM)pHitTestInfo);
}
void CTabCtrl::DeselectAll(BOOL fExcludeFocus) { ::SendMessage(m_hWnd, TCM_DESELECTALL, fExcludeFocus, 0); }
BOOL CTabCtrl::HighlightItem(int idItem, BOOL fHighlight)
{
    // The flag goes in the low word of lParam, so TRUE is sent as 1 and FALSE as 0.
    return (BOOL)::SendMessage(m_hWnd, TCM_HIGHLIGHTITEM, idItem, MAKELPARAM(fHighlight, 0));
}

// Empty default for owner-drawn tabs; a derived class overrides it to paint them. OnChildNotify
// calls it for WM_DRAWITEM.
void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// Handles the owner-draw request that the parent window passes back to the control. WM_DRAWITEM
// with a structure goes to DrawItem, and other messages, or one with a null lParam, go to CWnd.
BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM || !lParam)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    // A caller with no interest in the message result may pass a null pResult. Returning TRUE
    // tells the parent that the message has been dealt with, so it does not draw the item itself.
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CProgressCtrl

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

CProgressCtrl::CProgressCtrl() {}
// Destroyed at this level for the same reason as in CTabCtrl: virtual dispatch still ends in this
// class.
CProgressCtrl::~CProgressCtrl() { DestroyWindow(); }

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxInitCommonControls();
    return CWnd::Create(PROGRESS_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

// Both limits are packed into one 32-bit lParam, the lower one in the low word. SetRange32 carries
// larger limits, one in each message parameter.
void CProgressCtrl::SetRange(short nLower, short nUpper)
{
    ::SendMessage(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
}
void CProgressCtrl::SetRange32(int nLower, int nUpper) { ::SendMessage(m_hWnd, PBM_SETRANGE32, nLower, nUpper); }
// The message's return value holds just one of the limits, so both are read from the PBRANGE that
// the control fills. They come back as full 32-bit values, whichever setter was used.
void CProgressCtrl::GetRange(int& nLower, int& nUpper)
{
    // Zeroed first, so that both outputs are 0 if the control does not fill it in.
    PBRANGE range = {};
    ::SendMessage(m_hWnd, PBM_GETRANGE, FALSE, (LPARAM)&range);
    nLower = range.iLow;
    nUpper = range.iHigh;
}
int CProgressCtrl::GetPos() { return (int)::SendMessage(m_hWnd, PBM_GETPOS, 0, 0); }
int CProgressCtrl::SetPos(int nPos) { return (int)::SendMessage(m_hWnd, PBM_SETPOS, nPos, 0); }
int CProgressCtrl::OffsetPos(int nPos) { return (int)::SendMessage(m_hWnd, PBM_DELTAPOS, nPos, 0); }
int CProgressCtrl::SetStep(int nStep) { return (int)::SendMessage(m_hWnd, PBM_SETSTEP, nStep, 0); }
// Advances by the amount given to SetStep and returns the previous position. Going past the upper
// limit makes the bar start again from the lower one.
int CProgressCtrl::StepIt() { return (int)::SendMessage(m_hWnd, PBM_STEPIT, 0, 0); }
COLORREF CProgressCtrl::SetBarColor(COLORREF clrBar)
{
    return (COLORREF)::SendMessage(m_hWnd, PBM_SETBARCOLOR, 0, clrBar);
}
COLORREF CProgressCtrl::SetBkColor(COLORREF clrNew)
{
    return (COLORREF)::SendMessage(m_hWnd, PBM_SETBKCOLOR, 0, clrNew);
}

/////////////////////////////////////////////////////////////////////////////
// CSliderCtrl

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

CSliderCtrl::CSliderCtrl() {}
CSliderCtrl::~CSliderCtrl() { DestroyWindow(); }

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Registers the trackbar class, without which the creation below would fail.
    AfxInitCommonControls();
    return CWnd::Create(TRACKBAR_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

int CSliderCtrl::GetLineSize() const { return (int)::SendMessage(m_hWnd, TBM_GETLINESIZE, 0, 0); }
int CSliderCtrl::SetLineSize(int nSize) { return (int)::SendMessage(m_hWnd, TBM_SETLINESIZE, 0, nSize); }
int CSliderCtrl::GetPageSize() const { return (int)::SendMessage(m_hWnd, TBM_GETPAGESIZE, 0, 0); }
int CSliderCtrl::SetPageSize(int nSize) { return (int)::SendMessage(m_hWnd, TBM_SETPAGESIZE, 0, nSize); }
int CSliderCtrl::GetRangeMax() const { return (int)::SendMessage(m_hWnd, TBM_GETRANGEMAX, 0, 0); }
int CSliderCtrl::GetRangeMin() const { return (int)::SendMessage(m_hWnd, TBM_GETRANGEMIN, 0, 0); }
// Asks for the two limits with separate messages, which avoids any 16-bit packing.
void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}
void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) { ::SendMessage(m_hWnd, TBM_SETRANGEMIN, bRedraw, nMin); }
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) { ::SendMessage(m_hWnd, TBM_SETRANGEMAX, bRedraw, nMax); }
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    // Two 32-bit messages rather than TBM_SETRANGE, which packs 16-bit halves.
    SetRangeMin(nMin, FALSE);
    // The minimum was set with redraw off, so a half-changed range is not painted on its account.
    // The caller's bRedraw takes effect here, when both limits are in place.
    SetRangeMax(nMax, bRedraw);
}
// The selection exists in trackbars created with TBS_ENABLESELRANGE. Start and end are fetched by
// separate messages, as in GetRange.
void CSliderCtrl::GetSelection(int& nMin, int& nMax) const
{
    nMin = (int)::SendMessage(m_hWnd, TBM_GETSELSTART, 0, 0);
    nMax = (int)::SendMessage(m_hWnd, TBM_GETSELEND, 0, 0);
}
// The start is set without a redraw and the end with one, so that the control repaints once with
// both ends known.
void CSliderCtrl::SetSelection(int nMin, int nMax)
{
    ::SendMessage(m_hWnd, TBM_SETSELSTART, FALSE, nMin);
    ::SendMessage(m_hWnd, TBM_SETSELEND, TRUE, nMax);
}
void CSliderCtrl::GetChannelRect(LPRECT lprc) const { ::SendMessage(m_hWnd, TBM_GETCHANNELRECT, 0, (LPARAM)lprc); }
void CSliderCtrl::GetThumbRect(LPRECT lprc) const { ::SendMessage(m_hWnd, TBM_GETTHUMBRECT, 0, (LPARAM)lprc); }
int CSliderCtrl::GetPos() const { return (int)::SendMessage(m_hWnd, TBM_GETPOS, 0, 0); }
void CSliderCtrl::SetPos(int nPos) { ::SendMessage(m_hWnd, TBM_SETPOS, TRUE, nPos); }
// This count includes the tick marks at the two ends of the range, which GetTicArray leaves out.
UINT CSliderCtrl::GetNumTics() const { return (UINT)::SendMessage(m_hWnd, TBM_GETNUMTICS, 0, 0); }
// Points into memory held by the control, so do not free it or keep it across changes to the
// ticks. It lacks the first and last tick mark: if GetNumTics answers 5, the array has 3 entries.
DWORD* CSliderCtrl::GetTicArray() const { return (DWORD*)::SendMessage(m_hWnd, TBM_GETPTICS, 0, 0); }
// Gives the logical position of a tick mark, while GetTicPos gives its place in client
// coordinates. Both answer -1 for an index that has no tick.
int CSliderCtrl::GetTic(int nTic) const { return (int)::SendMessage(m_hWnd, TBM_GETTIC, nTic, 0); }
int CSliderCtrl::GetTicPos(int nTic) const { return (int)::SendMessage(m_hWnd, TBM_GETTICPOS, nTic, 0); }
BOOL CSliderCtrl::SetTic(int nTic) { return (BOOL)::SendMessage(m_hWnd, TBM_SETTIC, 0, nTic); }
// Has an effect just in trackbars created with TBS_AUTOTICKS; otherwise ticks are placed one at a
// time with SetTic.
void CSliderCtrl::SetTicFreq(int nFreq) { ::SendMessage(m_hWnd, TBM_SETTICFREQ, nFreq, 0); }
CWnd* CSliderCtrl::GetBuddy(BOOL fLocation) const
{
    return CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TBM_GETBUDDY, fLocation, 0));
}
// Returns the buddy that was at this end before. fLocation TRUE means the left or top end and
// FALSE the right or bottom one, depending on the trackbar's orientation.
CWnd* CSliderCtrl::SetBuddy(CWnd* pWndBuddy, BOOL fLocation)
{
    return CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TBM_SETBUDDY, fLocation, (LPARAM)HwndOf(pWndBuddy)));
}
CToolTipCtrl* CSliderCtrl::GetToolTips() const
{
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TBM_GETTOOLTIPS, 0, 0));
}
void CSliderCtrl::SetToolTips(CToolTipCtrl* pWndTip)
{
    ::SendMessage(m_hWnd, TBM_SETTOOLTIPS, (WPARAM)HwndOf((CWnd*)pWndTip), 0);
}
int CSliderCtrl::SetTipSide(int nLocation) { return (int)::SendMessage(m_hWnd, TBM_SETTIPSIDE, nLocation, 0); }
void CSliderCtrl::ClearSel(BOOL bRedraw) { ::SendMessage(m_hWnd, TBM_CLEARSEL, bRedraw, 0); }
// Sends the current position back to the control, which clamps it to the range. No redraw is
// requested.
void CSliderCtrl::VerifyPos() { ::SendMessage(m_hWnd, TBM_SETPOS, FALSE, GetPos()); }
void CSliderCtrl::ClearTics(BOOL bRedraw) { ::SendMessage(m_hWnd, TBM_CLEARTICS, bRedraw, 0); }

/////////////////////////////////////////////////////////////////////////////
// CSpinButtonCtrl

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

CSpinButtonCtrl::CSpinButtonCtrl() {}
CSpinButtonCtrl::~CSpinButtonCtrl() { DestroyWindow(); }

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Registers the up-down class before a window of that class is requested.
    AfxInitCommonControls();
    return CWnd::Create(UPDOWN_CLASS, NULL, dwStyle, rect, pParentWnd, nID);
}

// nAccel is the number of entries in pAccel, not an index. The array should be in ascending order
// of its seconds values.
BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel)
{
    return (BOOL)::SendMessage(m_hWnd, UDM_SETACCEL, nAccel, (LPARAM)pAccel);
}
// nAccel is the room in pAccel, counted in entries, and the result is the number of entries
// retrieved.
UINT CSpinButtonCtrl::GetAccel(int nAccel, UDACCEL* pAccel) const
{
    return (UINT)::SendMessage(m_hWnd, UDM_GETACCEL, nAccel, (LPARAM)pAccel);
}
int CSpinButtonCtrl::SetBase(int nBase) { return (int)::SendMessage(m_hWnd, UDM_SETBASE, nBase, 0); }
UINT CSpinButtonCtrl::GetBase() const { return (UINT)::SendMessage(m_hWnd, UDM_GETBASE, 0, 0); }
// Returns the previous buddy. A null pWndBuddy is sent as a NULL handle.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    return CWnd::FromHandle((HWND)::SendMessage(m_hWnd, UDM_SETBUDDY, (WPARAM)HwndOf(pWndBuddy), 0));
}
CWnd* CSpinButtonCtrl::GetBuddy() const
{
    return CWnd::FromHandle((HWND)::SendMessage(m_hWnd, UDM_GETBUDDY, 0, 0));
}
// The previous position comes back in 16 bits, and the cast to short restores its sign: 0xFFFB
// becomes -5 rather than 65531. Positions beyond 16 bits need SetPos32.
int CSpinButtonCtrl::SetPos(int nPos) { return (int)(short)::SendMessage(m_hWnd, UDM_SETPOS, 0, MAKELPARAM(nPos, 0)); }
// The packed answer is handed on whole, so the caller separates the words. A position of -5 has
// the low word 0xFFFB and needs a cast to short; GetPos32 reports position and error separately.
int CSpinButtonCtrl::GetPos() const
{
    // The position in the low word; a nonzero high word flags an error.
    return (int)::SendMessage(m_hWnd, UDM_GETPOS, 0, 0);
}
// UDM_SETRANGE expects the upper limit in the low word, hence the swapped arguments. SetRange(-5,
// 100) sends 0xFFFB0064. The 32-bit message below takes the lower limit first.
void CSpinButtonCtrl::SetRange(short nLower, short nUpper)
{
    ::SendMessage(m_hWnd, UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower));
}
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) { ::SendMessage(m_hWnd, UDM_SETRANGE32, nLower, nUpper); }
DWORD CSpinButtonCtrl::GetRange() const { return (DWORD)::SendMessage(m_hWnd, UDM_GETRANGE, 0, 0); }
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    DWORD r = GetRange();
    // Undoes the packing of SetRange. For 0xFFFB0064 the high word 0xFFFB becomes -5 through the
    // cast to short, and the low word 0x0064 becomes 100.
    lower = (short)HIWORD(r);
    upper = (short)LOWORD(r);
}
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    ::SendMessage(m_hWnd, UDM_GETRANGE32, (WPARAM)&lower, (LPARAM)&upper);
}
int CSpinButtonCtrl::SetPos32(int nPos) { return (int)::SendMessage(m_hWnd, UDM_SETPOS32, 0, nPos); }
// The control stores its error flag through lpbError, nonzero meaning that the position could not
// be read. Pass null to ignore errors.
int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const
{
    return (int)::SendMessage(m_hWnd, UDM_GETPOS32, 0, (LPARAM)lpbError);
}

/////////////////////////////////////////////////////////////////////////////
// CToolTipCtrl

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

// The TOOLINFO layout every comctl32 version accepts (up to lParam).
#define VMFC_TOOLINFO_SIZE TTTOOLINFOW_V2_SIZE

CToolTipCtrl::CToolTipCtrl() {}
CToolTipCtrl::~CToolTipCtrl() { DestroyWindow(); }

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    AfxInitCommonControls();
    // The tooltip is a popup owned by the parent, or unowned if pParentWnd is null. Position and
    // size are left to defaults, since the control places and sizes itself whenever it shows a
    // tip.
    return CWnd::CreateEx(0, TOOLTIPS_CLASS, NULL, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, HwndOf(pParentWnd), NULL);
}

// Builds the identity by which the control knows a tool: the pair of hwnd and uId. The methods
// below that name a tool by window and id rely on it, so the same pWnd and nIDTool must be passed
// later as were given to AddTool.
void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
    memset(&ti, 0, sizeof(ti));
    // TOOLINFO may be longer than this in the headers. An older comctl32 refuses a cbSize it does
    // not know, and adding a tool would then fail.
    ti.cbSize = VMFC_TOOLINFO_SIZE;
    HWND hWnd = HwndOf(pWnd);
    if (nIDTool == 0) {
        // The tool is the window itself, owned by its parent.
        ti.hwnd = ::GetParent(hWnd);
        // Tells the control that uId is a window handle and not an ordinary number.
        ti.uFlags = TTF_IDISHWND;
        ti.uId = (UINT_PTR)hWnd;
    } else {
        ti.hwnd = hWnd;
        ti.uId = nIDTool;
    }
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    const int size = 1024;
    ti.lpszText = str.GetBuffer(size);
    // Terminates the buffer up front, so that ReleaseBuffer finds an empty string if the control
    // writes nothing. Up to 1024 characters are requested, the terminating null included.
    ti.lpszText[0] = 0;
    ::SendMessage(m_hWnd, TTM_GETTEXT, size, (LPARAM)&ti);
    str.ReleaseBuffer();
}
BOOL CToolTipCtrl::GetToolInfo(TOOLINFO* pToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    if (!pToolInfo)
        return FALSE;
    // Clears the caller's structure before the query, including an lpszText set beforehand, so the
    // text is not returned here; GetText fetches it.
    FillInToolInfo(*pToolInfo, pWnd, nIDTool);
    return (BOOL)::SendMessage(m_hWnd, TTM_GETTOOLINFO, 0, (LPARAM)pToolInfo);
}
// The structure is sent as it stands, so cbSize, hwnd and uId must already be filled in. One
// obtained from GetToolInfo has them.
void CToolTipCtrl::SetToolInfo(TOOLINFO* pToolInfo) { ::SendMessage(m_hWnd, TTM_SETTOOLINFO, 0, (LPARAM)pToolInfo); }
void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // Without a rectangle the tool's area becomes the empty one left by FillInToolInfo.
    if (lpRect)
        ti.rect = *lpRect;
    ::SendMessage(m_hWnd, TTM_NEWTOOLRECT, 0, (LPARAM)&ti);
}
int CToolTipCtrl::GetToolCount() const { return (int)::SendMessage(m_hWnd, TTM_GETTOOLCOUNT, 0, 0); }
int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const
{
    return (int)::SendMessage(m_hWnd, TTM_GETDELAYTIME, dwDuration, 0);
}
// Sets the initial, display and reshow delays together, in proportion to nDelay. The other
// overload sets the one delay chosen by dwDuration.
void CToolTipCtrl::SetDelayTime(UINT nDelay) { ::SendMessage(m_hWnd, TTM_SETDELAYTIME, TTDT_AUTOMATIC, nDelay); }
// The time is in milliseconds and travels in the low word, so it has to fit in 16 bits.
void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime)
{
    ::SendMessage(m_hWnd, TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0));
}
// Setting a width also lets the control break long tips into several lines; -1 allows a line of
// any length. The previous maximum is returned.
int CToolTipCtrl::SetMaxTipWidth(int iWidth) { return (int)::SendMessage(m_hWnd, TTM_SETMAXTIPWIDTH, 0, iWidth); }
int CToolTipCtrl::GetMaxTipWidth() const { return (int)::SendMessage(m_hWnd, TTM_GETMAXTIPWIDTH, 0, 0); }
COLORREF CToolTipCtrl::GetTipBkColor() const { return (COLORREF)::SendMessage(m_hWnd, TTM_GETTIPBKCOLOR, 0, 0); }
void CToolTipCtrl::SetTipBkColor(COLORREF clr) { ::SendMessage(m_hWnd, TTM_SETTIPBKCOLOR, clr, 0); }
COLORREF CToolTipCtrl::GetTipTextColor() const
{
    return (COLORREF)::SendMessage(m_hWnd, TTM_GETTIPTEXTCOLOR, 0, 0);
}
void CToolTipCtrl::SetTipTextColor(COLORREF clr) { ::SendMessage(m_hWnd, TTM_SETTIPTEXTCOLOR, clr, 0); }

void CToolTipCtrl::Activate(BOOL bActivate) { ::SendMessage(m_hWnd, TTM_ACTIVATE, bActivate, 0); }
// The string is not loaded here. The control gets the module and the resource id and loads the
// text itself, which is why id 0 is refused.
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (!pWnd || nIDText == 0)
        return FALSE;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.hinst = AfxFindStringResourceHandle(nIDText);
    ti.lpszText = (LPTSTR)MAKEINTRESOURCE(nIDText);
    // A rectangle limits the tool to part of the window. Without one, and with the window itself
    // as the tool, TTF_SUBCLASS makes the control watch the window's mouse messages. In the other
    // cases they have to come through RelayEvent.
    if (lpRectTool)
        ti.rect = *lpRectTool;
    else if (nIDTool == 0)
        ti.uFlags |= TTF_SUBCLASS;
    return (BOOL)::SendMessage(m_hWnd, TTM_ADDTOOL, 0, (LPARAM)&ti);
}
// Same steps as the resource version, but the text is given directly. LPSTR_TEXTCALLBACK may be
// passed instead of a string, and the control then asks the tool's owner for the text when it is
// needed.
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (!pWnd)
        return FALSE;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = (LPTSTR)lpszText;
    if (lpRectTool)
        ti.rect = *lpRectTool;
    else if (nIDTool == 0)
        ti.uFlags |= TTF_SUBCLASS;
    return (BOOL)::SendMessage(m_hWnd, TTM_ADDTOOL, 0, (LPARAM)&ti);
}
void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ::SendMessage(m_hWnd, TTM_DELTOOL, 0, (LPARAM)&ti);
}
// Tests a point, in client coordinates of pWnd, against the registered tools. *pToolInfo is
// written on a hit and left unchanged on a miss.
BOOL CToolTipCtrl::HitTest(CWnd* pWnd, CPoint pt, TOOLINFO* pToolInfo) const
{
    TTHITTESTINFO hti = {};
    hti.hwnd = HwndOf(pWnd);
    hti.pt = pt;
    // The embedded TOOLINFO needs its size set before the call, as the control checks it before
    // filling it in.
    hti.ti.cbSize = VMFC_TOOLINFO_SIZE;
    BOOL hit = (BOOL)::SendMessage(m_hWnd, TTM_HITTEST, 0, (LPARAM)&hti);
    if (hit && pToolInfo)
        *pToolInfo = hti.ti;
    return hit;
}
// Passes a mouse message to the control, for tools that were added without TTF_SUBCLASS. It is
// meant to be called from the message loop before the message is dispatched.
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) { ::SendMessage(m_hWnd, TTM_RELAYEVENT, 0, (LPARAM)lpMsg); }
void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = (LPTSTR)lpszText;
    ::SendMessage(m_hWnd, TTM_UPDATETIPTEXT, 0, (LPARAM)&ti);
}
// As in AddTool, the control is given module and id and loads the string itself.
void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.hinst = AfxFindStringResourceHandle(nIDText);
    ti.lpszText = (LPTSTR)MAKEINTRESOURCE(nIDText);
    ::SendMessage(m_hWnd, TTM_UPDATETIPTEXT, 0, (LPARAM)&ti);
}
void CToolTipCtrl::Update() { ::SendMessage(m_hWnd, TTM_UPDATE, 0, 0); }
void CToolTipCtrl::Pop() { ::SendMessage(m_hWnd, TTM_POP, 0, 0); }
