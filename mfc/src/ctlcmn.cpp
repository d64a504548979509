// CImageList (with its per-thread handle map), CListCtrl, CTreeCtrl and
// CHeaderCtrl.
#include <afxcmn.h>

#include "gdiimpl.h"
#include "handlemap.h"

/////////////////////////////////////////////////////////////////////////////
// Handle map of image lists

namespace {

// Called by the handle map when it needs a wrapper for a handle that no object has attached.
CObject* NewTempImageList(HANDLE h)
{
    CImageList* p = new CImageList;
    // Stored directly, since Attach would enter this temporary in the map as the permanent owner
    // of the handle.
    p->m_hImageList = (HIMAGELIST)h;
    return p;
}

void DeleteTempImageList(CObject* pObject)
{
    CImageList* p = static_cast<CImageList*>(pObject);
    p->m_hImageList = NULL;     // a temporary never destroys its list
    delete p;
}

// Each thread has its own map. An image list attached on one thread is therefore not found by
// FromHandlePermanent on another, where FromHandle produces a temporary instead.
thread_local CHandleMap* t_mapHIMAGELIST = NULL;

// Returns the calling thread's map. With bCreate FALSE the result may be NULL, which lets lookups
// and cleanup on a thread without image lists avoid building a map.
CHandleMap* MapHIMAGELIST(BOOL bCreate)
{
    if (t_mapHIMAGELIST == NULL && bCreate) {
        t_mapHIMAGELIST = new CHandleMap(&NewTempImageList, &DeleteTempImageList);
        // Done once per thread, together with the creation of the map.
        AfxRegisterTempMap(t_mapHIMAGELIST);
    }
    return t_mapHIMAGELIST;
}

// Lets the SetImageList methods below take a null pointer, which reaches the control as a NULL
// handle and removes its image list.
inline HIMAGELIST HandleOf(const CImageList* p)
{
    return p ? p->m_hImageList : NULL;
}

inline HWND HwndOf(const CWnd* p)
{
    return p ? p->m_hWnd : NULL;
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CImageList

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::CImageList() : m_hImageList(NULL) {}

// The object owns the handle it holds, so the list goes with it. To keep the list alive, call
// Detach first; DeleteTempImageList gets the same effect by clearing the member.
CImageList::~CImageList()
{
    DeleteImageList();
}

// As in the other Create overloads that make a list, the new handle is made first and then given
// to Attach. If creation fails, Attach gets NULL and returns FALSE, and a list already held by
// this object stays in place.
BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszBitmapID, RT_BITMAP);
    // The number of images follows from the bitmap's width: 64 pixels with cx 16 make 4 images.
    // LR_CREATEDIBSECTION keeps the bitmap's own colours instead of converting them to those of
    // the display.
    return Attach(ImageList_LoadImage(hInst, lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2, int dx, int dy)
{
    // The merge finishes before Attach replaces the current list, so this object may itself be one
    // of the two sources.
    return Attach(ImageList_Merge(imagelist1.m_hImageList, nImage1, imagelist2.m_hImageList, nImage2, dx, dy));
}

BOOL CImageList::Create(CImageList* pImageList)
{
    // The copy exists before Attach drops the old list, so an object can be given a duplicate of
    // its own list.
    return Attach(ImageList_Duplicate(HandleOf(pImageList)));
}

CImageList::operator HIMAGELIST() const { return GetSafeHandle(); }
HIMAGELIST CImageList::GetSafeHandle() const { return vmfc::IsNullObject(this) ? NULL : m_hImageList; }

// Looks the handle up in this thread's map, creating the map if necessary. If no attached object
// is found, the result is a temporary that DeleteTempMap frees later, so the pointer must not be
// stored.
CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    if (hImageList == NULL)
        return NULL;
    return static_cast<CImageList*>(MapHIMAGELIST(TRUE)->FromHandle(hImageList));
}

// Finds just objects that took the handle through Attach on this thread, and makes neither a map
// nor a temporary. Null means that no such object is known.
CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    CHandleMap* pMap = MapHIMAGELIST(FALSE);
    if (hImageList == NULL || pMap == NULL)
        return NULL;
    return static_cast<CImageList*>(pMap->LookupPermanent(hImageList));
}

// Frees the temporary wrappers of the calling thread, after which pointers to them are invalid.
// The image lists survive, because DeleteTempImageList clears the handle before deleting the
// wrapper.
void PASCAL CImageList::DeleteTempMap()
{
    if (CHandleMap* pMap = MapHIMAGELIST(FALSE))
        pMap->DeleteTemp();
}

// Takes ownership of the handle: the destructor will destroy it. A NULL handle is refused before
// anything changes, and a list held earlier is destroyed before the new one is stored.
BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == NULL)
        return FALSE;
    if (m_hImageList != NULL)
        DeleteImageList();
    m_hImageList = hImageList;
    // Registering the object makes FromHandle return it, and not a temporary, for this handle.
    MapHIMAGELIST(TRUE)->SetPermanent(hImageList, this);
    return TRUE;
}

// Hands the list to the caller, who must destroy it from now on. The object is left empty and can
// be attached again; the result is NULL if it held nothing.
HIMAGELIST CImageList::Detach()
{
    HIMAGELIST h = m_hImageList;
    if (h != NULL) {
        CHandleMap* pMap = MapHIMAGELIST(FALSE);
        // The entry is removed just if it belongs to this object. A temporary wrapper has no
        // permanent entry, and one that another object holds for the same handle must stay.
        if (pMap && pMap->LookupPermanent(h) == this)
            pMap->RemoveHandle(h);
    }
    m_hImageList = NULL;
    return h;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == NULL)
        return FALSE;
    // Detach runs first, so the map entry and the member are gone before the handle becomes
    // invalid. Otherwise a later list with the same handle value could be matched to this object.
    return ImageList_Destroy(Detach());
}

int CImageList::GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
BOOL CImageList::SetImageCount(UINT uNewCount) { return ImageList_SetImageCount(m_hImageList, uNewCount); }
COLORREF CImageList::SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
COLORREF CImageList::GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}
BOOL CImageList::GetIconSize(int* cx, int* cy) const { return ImageList_GetIconSize(m_hImageList, cx, cy); }

// Returns the index of the first new image, or -1 on failure. The pixels are copied, so the caller
// still owns both bitmaps. A null mask pointer is passed as NULL.
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, pbmImage ? (HBITMAP)pbmImage->m_hObject : NULL,
                         pbmMask ? (HBITMAP)pbmMask->m_hObject : NULL);
}
// Builds the mask from the bitmap by treating pixels of colour crMask as transparent. The system
// changes those pixels in the source bitmap, so do not count on it being unaltered.
int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, pbmImage ? (HBITMAP)pbmImage->m_hObject : NULL, crMask);
}
int CImageList::Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }
// Images after the removed one move down by one index, so stored indexes need adjusting. An index
// of -1 removes all images.
BOOL CImageList::Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Replace(m_hImageList, nImage, pbmImage ? (HBITMAP)pbmImage->m_hObject : NULL,
                             pbmMask ? (HBITMAP)pbmMask->m_hObject : NULL);
}
// With nImage -1 the icon is appended instead of replacing an image. The result is the index used,
// or -1 on failure.
int CImageList::Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
// This creates a new icon, which the caller must free with DestroyIcon.
HICON CImageList::ExtractIcon(int nImage) { return ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL); }
BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    if (!pDC)
        return FALSE;
    return ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}
BOOL CImageList::DrawIndirect(IMAGELISTDRAWPARAMS* pimldp)
{
    if (!pimldp)
        return FALSE;
    // Size and list are overwritten in the caller's structure, so the caller need not set them and
    // will find them changed afterwards.
    pimldp->cbSize = sizeof(IMAGELISTDRAWPARAMS);
    pimldp->himl = m_hImageList;
    return ImageList_DrawIndirect(pimldp);
}
BOOL CImageList::DrawIndirect(CDC* pDC, int nImage, POINT pt, SIZE sz, POINT ptOrigin, UINT fStyle, DWORD dwRop,
                              COLORREF rgbBack, COLORREF rgbFore)
{
    if (!pDC)
        return FALSE;
    // Zeroing gives the fields not listed below a neutral value. Size and image list are missing
    // here because the other overload, called last, fills them in.
    IMAGELISTDRAWPARAMS dp = {};
    dp.hdcDst = pDC->m_hDC;
    dp.i = nImage;
    dp.x = pt.x;
    dp.y = pt.y;
    dp.cx = sz.cx;
    dp.cy = sz.cy;
    dp.xBitmap = ptOrigin.x;
    dp.yBitmap = ptOrigin.y;
    dp.rgbBk = rgbBack;
    dp.rgbFg = rgbFore;
    dp.fStyle = fStyle;
    dp.dwRop = dwRop;
    return DrawIndirect(&dp);
}
BOOL CImageList::SetOverlayImage(int nImage, int nOverlay)
{
    return ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay);
}

// Starts a drag, after which the calls go DragEnter, DragMove as the mouse moves, DragLeave and
// finally EndDrag. The later steps are static because the system keeps one current drag image, not
// one per list.
BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}
void PASCAL CImageList::EndDrag() { ImageList_EndDrag(); }
BOOL PASCAL CImageList::DragMove(CPoint pt) { return ImageList_DragMove(pt.x, pt.y); }
BOOL CImageList::SetDragCursorImage(int nDrag, CPoint ptHotSpot)
{
    return ImageList_SetDragCursorImage(m_hImageList, nDrag, ptHotSpot.x, ptHotSpot.y);
}
// Hides or shows the drag image without locking the window. Hide it before the window underneath
// is repainted, or traces of it may remain.
BOOL PASCAL CImageList::DragShowNolock(BOOL bShow) { return ImageList_DragShowNolock(bShow); }
// The point is relative to the window's upper left corner, not to its client area. A null pWndLock
// is sent as NULL, and the image is then placed relative to the screen.
BOOL PASCAL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    return ImageList_DragEnter(HwndOf(pWndLock), point.x, point.y);
}
BOOL PASCAL CImageList::DragLeave(CWnd* pWndLock) { return ImageList_DragLeave(HwndOf(pWndLock)); }

/////////////////////////////////////////////////////////////////////////////
// CListCtrl

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CListCtrl::CListCtrl() {}
// The window goes while the object is still a CListCtrl, so messages sent during destruction can
// still reach this class's virtual methods.
CListCtrl::~CListCtrl() { DestroyWindow(); }

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Registers the list view class so that the creation below finds it.
    AfxInitCommonControls();
    return CWnd::Create(WC_LISTVIEW, NULL, dwStyle, rect, pParentWnd, nID);
}

COLORREF CListCtrl::GetBkColor() const { return (COLORREF)::SendMessage(m_hWnd, LVM_GETBKCOLOR, 0, 0); }
BOOL CListCtrl::SetBkColor(COLORREF cr) { return (BOOL)::SendMessage(m_hWnd, LVM_SETBKCOLOR, 0, cr); }
COLORREF CListCtrl::GetTextColor() const { return (COLORREF)::SendMessage(m_hWnd, LVM_GETTEXTCOLOR, 0, 0); }
BOOL CListCtrl::SetTextColor(COLORREF cr) { return (BOOL)::SendMessage(m_hWnd, LVM_SETTEXTCOLOR, 0, cr); }
COLORREF CListCtrl::GetTextBkColor() const { return (COLORREF)::SendMessage(m_hWnd, LVM_GETTEXTBKCOLOR, 0, 0); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) { return (BOOL)::SendMessage(m_hWnd, LVM_SETTEXTBKCOLOR, 0, cr); }
CImageList* CListCtrl::GetImageList(int nImageList) const
{
    return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, LVM_GETIMAGELIST, nImageList, 0));
}
// Returns the previous list of that type, or null. Without the LVS_SHAREIMAGELISTS style the
// control destroys its image lists along with itself, so the CImageList passed in must then give
// up its handle through Detach.
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    return CImageList::FromHandle(
        (HIMAGELIST)::SendMessage(m_hWnd, LVM_SETIMAGELIST, nImageListType, (LPARAM)HandleOf(pImageList)));
}
// The header belongs to the list view. The result may be a temporary wrapper and is null if the
// control has no header.
CHeaderCtrl* CListCtrl::GetHeaderCtrl()
{
    return (CHeaderCtrl*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, LVM_GETHEADER, 0, 0));
}

int CListCtrl::GetItemCount() const { return (int)::SendMessage(m_hWnd, LVM_GETITEMCOUNT, 0, 0); }
// In a virtual list (LVS_OWNERDATA) this sets the number of items. In an ordinary list it merely
// reserves room ahead of many insertions and adds no items.
BOOL CListCtrl::SetItemCount(int nItems) { return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMCOUNT, nItems, 0); }
BOOL CListCtrl::GetItem(LVITEM* pItem) const { return (BOOL)::SendMessage(m_hWnd, LVM_GETITEM, 0, (LPARAM)pItem); }
BOOL CListCtrl::SetItem(const LVITEM* pItem)
{
    return (BOOL)::SendMessage(m_hWnd, LVM_SETITEM, 0, (LPARAM)pItem);
}
// Puts the arguments into an LVITEM for the overload above. Those whose flag is missing from nMask
// are ignored, which is how SetItemData changes one field and leaves the rest.
BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam)
{
    LVITEM lvi = {};
    lvi.mask = nMask;
    lvi.iItem = nItem;
    lvi.iSubItem = nSubItem;
    lvi.stateMask = nStateMask;
    lvi.state = nState;
    lvi.pszText = (LPTSTR)lpszItem;
    lvi.iImage = nImage;
    lvi.lParam = lParam;
    return SetItem(&lvi);
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return (UINT)::SendMessage(m_hWnd, LVM_GETITEMSTATE, nItem, nMask);
}
// The item index travels in wParam and the message needs no mask, so two fields suffice. An nItem
// of -1 applies the change to all items, for instance to clear the selection.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM lvi = {};
    lvi.stateMask = nMask;
    lvi.state = nState;
    return SetItemState(nItem, &lvi);
}
BOOL CListCtrl::SetItemState(int nItem, LVITEM* pItem)
{
    return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMSTATE, nItem, (LPARAM)pItem);
}
CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // LVM_GETITEMTEXT answers the length it copied; grow until it fits.
    CString str;
    LVITEM lvi = {};
    lvi.iSubItem = nSubItem;
    // Starts at 256 characters and doubles. A text of 300 characters fills the first buffer with
    // 255, which equals size - 1, so the loop repeats; in 512 it reads 300 and stops.
    for (int size = 256;; size *= 2) {
        lvi.cchTextMax = size;
        // Taken anew on each pass, since growing the string can move its buffer and the old
        // pointer would be stale.
        lvi.pszText = str.GetBuffer(size);
        int len = (int)::SendMessage(m_hWnd, LVM_GETITEMTEXT, nItem, (LPARAM)&lvi);
        // A negative length must not reach ReleaseBuffer, where -1 means that it should measure
        // the string itself.
        str.ReleaseBuffer(len < 0 ? 0 : len);
        // A full buffer may mean that the text was cut, so it is read again with more room. The
        // bound of 0x100000 ends the loop after 13 passes at the latest and limits the result to
        // 1,048,575 characters.
        if (len < size - 1 || size >= 0x100000)
            break;
    }
    return str;
}
// nLen counts the terminating null, so up to nLen - 1 characters are copied. The result is the
// length copied; unlike the CString version, this one does not retry when the text is cut.
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    LVITEM lvi = {};
    lvi.iSubItem = nSubItem;
    lvi.cchTextMax = nLen;
    lvi.pszText = lpszText;
    return (int)::SendMessage(m_hWnd, LVM_GETITEMTEXT, nItem, (LPARAM)&lvi);
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEM lvi = {};
    lvi.iSubItem = nSubItem;
    lvi.pszText = (LPTSTR)lpszText;
    return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMTEXT, nItem, (LPARAM)&lvi);
}
// A failed read gives 0, the same as an item whose stored value is 0.
DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM lvi = {};
    lvi.mask = LVIF_PARAM;
    lvi.iItem = nItem;
    return GetItem(&lvi) ? (DWORD_PTR)lvi.lParam : 0;
}
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    // Subitem 0 stands for the item itself; the application value belongs to the whole row and not
    // to a column.
    return SetItem(nItem, 0, LVIF_PARAM, NULL, 0, 0, 0, (LPARAM)dwData);
}
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    if (!lpRect)
        return FALSE;
    // The rectangle is input as well as output: the control reads from left which part of the item
    // is meant, then overwrites all four fields.
    lpRect->left = nCode;
    return (BOOL)::SendMessage(m_hWnd, LVM_GETITEMRECT, nItem, (LPARAM)lpRect);
}
BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref)
{
    RECT rc;
    // Top carries the subitem's index and left the requested area into the call. A local RECT is
    // used, so ref keeps its old value if the control reports failure.
    rc.top = iSubItem;
    rc.left = nArea;
    BOOL ok = (BOOL)::SendMessage(m_hWnd, LVM_GETSUBITEMRECT, iItem, (LPARAM)&rc);
    if (ok)
        ref = rc;
    return ok;
}
BOOL CListCtrl::GetItemPosition(int nItem, LPPOINT lpPoint) const
{
    return (BOOL)::SendMessage(m_hWnd, LVM_GETITEMPOSITION, nItem, (LPARAM)lpPoint);
}
// The 32-bit message takes a pointer to the point. The older LVM_SETITEMPOSITION packs both
// coordinates into 16 bits each, which large icon views can exceed.
BOOL CListCtrl::SetItemPosition(int nItem, POINT pt)
{
    return (BOOL)::SendMessage(m_hWnd, LVM_SETITEMPOSITION32, nItem, (LPARAM)&pt);
}
// The search starts after nItem, or at the beginning for -1, and the result is -1 when nothing
// matches.
int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return (int)::SendMessage(m_hWnd, LVM_GETNEXTITEM, nItem, MAKELPARAM(nFlags, 0));
}
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    // The position is the item index plus one, so that NULL ends the walk.
    return (POSITION)(INT_PTR)(1 + GetNextItem(-1, LVNI_SELECTED));
}
// With items 0 and 3 selected, the walk starts at position 1. The first call returns 0 and sets
// pos to 4, and the second returns 3 and sets pos to 1 + -1, which is NULL. Do not call it with a
// NULL pos, as the search would begin again.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    int nItem = (int)(INT_PTR)pos - 1;
    // The next position is found before the caller handles the current item, so deselecting that
    // item does not disturb the walk. Deleting it does, since later indexes drop by one while pos
    // keeps the old number.
    pos = (POSITION)(INT_PTR)(1 + GetNextItem(nItem, LVNI_SELECTED));
    return nItem;
}
UINT CListCtrl::GetSelectedCount() const { return (UINT)::SendMessage(m_hWnd, LVM_GETSELECTEDCOUNT, 0, 0); }
int CListCtrl::GetSelectionMark() { return (int)::SendMessage(m_hWnd, LVM_GETSELECTIONMARK, 0, 0); }
int CListCtrl::SetSelectionMark(int iIndex) { return (int)::SendMessage(m_hWnd, LVM_SETSELECTIONMARK, 0, iIndex); }
int CListCtrl::GetTopIndex() const { return (int)::SendMessage(m_hWnd, LVM_GETTOPINDEX, 0, 0); }
int CListCtrl::GetCountPerPage() const { return (int)::SendMessage(m_hWnd, LVM_GETCOUNTPERPAGE, 0, 0); }
BOOL CListCtrl::GetViewRect(LPRECT lpRect) const
{
    return (BOOL)::SendMessage(m_hWnd, LVM_GETVIEWRECT, 0, (LPARAM)lpRect);
}
BOOL CListCtrl::GetOrigin(LPPOINT lpPoint) const
{
    return (BOOL)::SendMessage(m_hWnd, LVM_GETORIGIN, 0, (LPARAM)lpPoint);
}
int CListCtrl::GetStringWidth(LPCTSTR lpsz) const
{
    return (int)::SendMessage(m_hWnd, LVM_GETSTRINGWIDTH, 0, (LPARAM)lpsz);
}
UINT CListCtrl::GetCallbackMask() const { return (UINT)::SendMessage(m_hWnd, LVM_GETCALLBACKMASK, 0, 0); }
BOOL CListCtrl::SetCallbackMask(UINT nMask) { return (BOOL)::SendMessage(m_hWnd, LVM_SETCALLBACKMASK, nMask, 0); }
CEdit* CListCtrl::GetEditControl() const
{
    return (CEdit*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, LVM_GETEDITCONTROL, 0, 0));
}
int CListCtrl::GetHotItem() { return (int)::SendMessage(m_hWnd, LVM_GETHOTITEM, 0, 0); }
int CListCtrl::SetHotItem(int iIndex) { return (int)::SendMessage(m_hWnd, LVM_SETHOTITEM, iIndex, 0); }

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const
{
    return (BOOL)::SendMessage(m_hWnd, LVM_GETCOLUMN, nCol, (LPARAM)pColumn);
}
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn)
{
    return (BOOL)::SendMessage(m_hWnd, LVM_SETCOLUMN, nCol, (LPARAM)pColumn);
}
int CListCtrl::GetColumnWidth(int nCol) const { return (int)::SendMessage(m_hWnd, LVM_GETCOLUMNWIDTH, nCol, 0); }
BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    // The width is sent in the low word and so is limited to 16 bits.
    return (BOOL)::SendMessage(m_hWnd, LVM_SETCOLUMNWIDTH, nCol, MAKELPARAM(cx, 0));
}
BOOL CListCtrl::GetColumnOrderArray(LPINT piArray, int iCount)
{
    // A count of -1 means all columns, and the header is asked how many there are. piArray must
    // have room for that many entries; with no header the count is 0.
    if (iCount == -1) {
        HWND hHeader = (HWND)::SendMessage(m_hWnd, LVM_GETHEADER, 0, 0);
        iCount = hHeader ? (int)::SendMessage(hHeader, HDM_GETITEMCOUNT, 0, 0) : 0;
    }
    return (BOOL)::SendMessage(m_hWnd, LVM_GETCOLUMNORDERARRAY, iCount, (LPARAM)piArray);
}
// The array lists column indexes from left to right: {2, 0, 1} shows column 2 first, then 0 and 1.
BOOL CListCtrl::SetColumnOrderArray(int iCount, LPINT piArray)
{
    return (BOOL)::SendMessage(m_hWnd, LVM_SETCOLUMNORDERARRAY, iCount, (LPARAM)piArray);
}

DWORD CListCtrl::GetExtendedStyle()
{
    return (DWORD)::SendMessage(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
}
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    // The zero mask in wParam makes the new value replace the whole extended style. To add a
    // single flag, combine it with the result of GetExtendedStyle. The previous style is returned.
    return (DWORD)::SendMessage(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle);
}
// Estimates the window size needed to show iCount items; -1 stands for the present number. The
// answer arrives as two 16-bit halves, width in the low word.
CSize CListCtrl::ApproximateViewRect(CSize sz, int iCount) const
{
    DWORD r = (DWORD)::SendMessage(m_hWnd, LVM_APPROXIMATEVIEWRECT, iCount, MAKELPARAM(sz.cx, sz.cy));
    return CSize(LOWORD(r), HIWORD(r));
}

// Returns the index the item really got, or -1. In a sorted list this can differ from the
// requested one, so use the result when setting the other columns.
int CListCtrl::InsertItem(const LVITEM* pItem)
{
    return (int)::SendMessage(m_hWnd, LVM_INSERTITEM, 0, (LPARAM)pItem);
}
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}
// State and state mask come before the image here, unlike in the long SetItem overload, so check
// the order of arguments when turning one call into the other.
int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam)
{
    LVITEM lvi = {};
    lvi.mask = nMask;
    lvi.iItem = nItem;
    lvi.state = nState;
    lvi.stateMask = nStateMask;
    lvi.pszText = (LPTSTR)lpszItem;
    lvi.iImage = nImage;
    lvi.lParam = lParam;
    return InsertItem(&lvi);
}
BOOL CListCtrl::DeleteItem(int nItem) { return (BOOL)::SendMessage(m_hWnd, LVM_DELETEITEM, nItem, 0); }
BOOL CListCtrl::DeleteAllItems() { return (BOOL)::SendMessage(m_hWnd, LVM_DELETEALLITEMS, 0, 0); }
int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    return (int)::SendMessage(m_hWnd, LVM_INSERTCOLUMN, nCol, (LPARAM)pColumn);
}
int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN col = {};
    col.mask = LVCF_TEXT | LVCF_FMT;
    col.pszText = (LPTSTR)lpszColumnHeading;
    col.fmt = nFormat;
    // A width or subitem of -1 leaves its mask flag unset, so the control applies its own default
    // and does not read -1 as a value.
    if (nWidth != -1) {
        col.mask |= LVCF_WIDTH;
        col.cx = nWidth;
    }
    if (nSubItem != -1) {
        col.mask |= LVCF_SUBITEM;
        col.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &col);
}
BOOL CListCtrl::DeleteColumn(int nCol) { return (BOOL)::SendMessage(m_hWnd, LVM_DELETECOLUMN, nCol, 0); }
// The search begins after nStart; pass -1 to include the first item. The result is -1 if nothing
// is found.
int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const
{
    return (int)::SendMessage(m_hWnd, LVM_FINDITEM, nStart, (LPARAM)pFindInfo);
}
int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const
{
    return (int)::SendMessage(m_hWnd, LVM_HITTEST, 0, (LPARAM)pHitTestInfo);
}
// Wraps the structure version for callers that have just a point in client coordinates. The flags
// are reported even when no item was hit and the result is -1.
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO hti = {};
    hti.pt = pt;
    int nItem = HitTest(&hti);
    if (pFlags)
        *pFlags = hti.flags;
    return nItem;
}
int CListCtrl::SubItemHitTest(LPLVHITTESTINFO pInfo)
{
    return (int)::SendMessage(m_hWnd, LVM_SUBITEMHITTEST, 0, (LPARAM)pInfo);
}
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return (BOOL)::SendMessage(m_hWnd, LVM_ENSUREVISIBLE, nItem, MAKELPARAM(bPartialOK, 0));
}
BOOL CListCtrl::Scroll(CSize size) { return (BOOL)::SendMessage(m_hWnd, LVM_SCROLL, size.cx, size.cy); }
BOOL CListCtrl::RedrawItems(int nFirst, int nLast)
{
    return (BOOL)::SendMessage(m_hWnd, LVM_REDRAWITEMS, nFirst, nLast);
}
BOOL CListCtrl::Arrange(UINT nCode) { return (BOOL)::SendMessage(m_hWnd, LVM_ARRANGE, nCode, 0); }
// The list view must have the focus for editing to start. The edit control disappears when editing
// ends, so the returned pointer is good just for that time, and it is null on failure.
CEdit* CListCtrl::EditLabel(int nItem)
{
    return (CEdit*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, LVM_EDITLABEL, nItem, 0));
}
BOOL CListCtrl::Update(int nItem) { return (BOOL)::SendMessage(m_hWnd, LVM_UPDATE, nItem, 0); }
// The message takes the caller's value in wParam and the function in lParam. The comparison
// function receives the items' application values, not their indexes, so SetItemData or the
// insertion must have supplied something to compare.
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    return (BOOL)::SendMessage(m_hWnd, LVM_SORTITEMS, dwData, (LPARAM)pfnCompare);
}

// Does nothing by default. Owner-drawn rows need a derived class that overrides it.
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// Routes the owner-draw message sent back by the parent to DrawItem, and leaves the rest to CWnd.
// A null pResult is accepted.
BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM || !lParam)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CTreeCtrl

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

CTreeCtrl::CTreeCtrl() {}
CTreeCtrl::~CTreeCtrl() { DestroyWindow(); }

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxInitCommonControls();
    return CWnd::Create(WC_TREEVIEW, NULL, dwStyle, rect, pParentWnd, nID);
}

// With bTextOnly FALSE the rectangle covers the whole line. The result is FALSE for an item that
// is not currently visible, for example under a collapsed parent.
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    if (!lpRect)
        return FALSE;
    // TVM_GETITEMRECT takes the item in the rectangle's first bytes.
    *reinterpret_cast<HTREEITEM*>(lpRect) = hItem;
    return (BOOL)::SendMessage(m_hWnd, TVM_GETITEMRECT, bTextOnly, (LPARAM)lpRect);
}
UINT CTreeCtrl::GetCount() const { return (UINT)::SendMessage(m_hWnd, TVM_GETCOUNT, 0, 0); }
UINT CTreeCtrl::GetIndent() const { return (UINT)::SendMessage(m_hWnd, TVM_GETINDENT, 0, 0); }
void CTreeCtrl::SetIndent(UINT nIndent) { ::SendMessage(m_hWnd, TVM_SETINDENT, nIndent, 0); }
CImageList* CTreeCtrl::GetImageList(int nImageList) const
{
    return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, TVM_GETIMAGELIST, nImageList, 0));
}
// Returns the previous list of that type. The tree does not destroy the list it is given, so the
// caller must keep it alive and free it later.
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    return CImageList::FromHandle(
        (HIMAGELIST)::SendMessage(m_hWnd, TVM_SETIMAGELIST, nImageListType, (LPARAM)HandleOf(pImageList)));
}
// The named walks below go through here, differing in the code they send. NULL means that there is
// no such item, which ends a loop over siblings.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    return (HTREEITEM)::SendMessage(m_hWnd, TVM_GETNEXTITEM, nCode, (LPARAM)hItem);
}
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(NULL, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const
{
    return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE);
}
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(NULL, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(NULL, TVGN_DROPHILITE); }
// The starting item is irrelevant for the root, the selection, the drop target and the first
// visible item, hence the NULL.
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(NULL, TVGN_ROOT); }
BOOL CTreeCtrl::GetItem(TVITEM* pItem) const { return (BOOL)::SendMessage(m_hWnd, TVM_GETITEM, 0, (LPARAM)pItem); }
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    // TVM_GETITEM does not tell the text's length: grow the buffer while the
    // text fills it.
    CString str;
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_TEXT;
    // A text of 600 characters comes back as 255, then 511, then 600 characters in buffers of 256,
    // 512 and 1024. The last one is below size - 1, so it is complete.
    for (int size = 256;; size *= 2) {
        item.pszText = str.GetBuffer(size);
        // Leaves an empty string if GetItem fails, since ReleaseBuffer then measures the buffer up
        // to this null.
        item.pszText[0] = 0;
        // Set on each pass together with the pointer, so that the control knows how much room the
        // current buffer has.
        item.cchTextMax = size;
        BOOL ok = GetItem(&item);
        str.ReleaseBuffer();
        if (!ok || str.GetLength() < size - 1 || size >= 0x100000)
            break;
    }
    return str;
}
// Both outputs are assigned on success alone, so the caller's variables keep their values when the
// item cannot be read.
BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    BOOL ok = GetItem(&item);
    if (ok) {
        nImage = item.iImage;
        nSelectedImage = item.iSelectedImage;
    }
    return ok;
}
UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    // The reply may carry bits that were not requested; the final mask removes them.
    return (UINT)::SendMessage(m_hWnd, TVM_GETITEMSTATE, (WPARAM)hItem, nStateMask) & nStateMask;
}
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_PARAM;
    return GetItem(&item) ? (DWORD_PTR)item.lParam : 0;
}
BOOL CTreeCtrl::SetItem(TVITEM* pItem) { return (BOOL)::SendMessage(m_hWnd, TVM_SETITEM, 0, (LPARAM)pItem); }
// The common path of the setters below. Each names its field in nMask and passes zeros for the
// others, which the control then ignores.
BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage,
                        UINT nState, UINT nStateMask, LPARAM lParam)
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = nMask;
    item.pszText = (LPTSTR)lpszItem;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}
BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
}
BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, NULL, nImage, nSelectedImage, 0, 0, 0);
}
// Bits in nStateMask take their value from nState and other bits stay as they are. SetCheck uses
// this to change the state image without touching the selection.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    return SetItem(hItem, TVIF_STATE, NULL, 0, 0, nState, nStateMask, 0);
}
BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    return SetItem(hItem, TVIF_PARAM, NULL, 0, 0, 0, 0, (LPARAM)dwData);
}
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_CHILDREN;
    // Reads the item's child flag and does not look for a child. An application may set that flag
    // before inserting the children, so a TRUE result does not guarantee that GetChildItem finds
    // one.
    return GetItem(&item) && item.cChildren != 0;
}
CEdit* CTreeCtrl::GetEditControl() const
{
    return (CEdit*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TVM_GETEDITCONTROL, 0, 0));
}
UINT CTreeCtrl::GetVisibleCount() const { return (UINT)::SendMessage(m_hWnd, TVM_GETVISIBLECOUNT, 0, 0); }
CToolTipCtrl* CTreeCtrl::GetToolTips() const
{
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TVM_GETTOOLTIPS, 0, 0));
}
CToolTipCtrl* CTreeCtrl::SetToolTips(CToolTipCtrl* pWndTip)
{
    return (CToolTipCtrl*)CWnd::FromHandle(
        (HWND)::SendMessage(m_hWnd, TVM_SETTOOLTIPS, (WPARAM)HwndOf((CWnd*)pWndTip), 0));
}
COLORREF CTreeCtrl::GetBkColor() const { return (COLORREF)::SendMessage(m_hWnd, TVM_GETBKCOLOR, 0, 0); }
COLORREF CTreeCtrl::SetBkColor(COLORREF clr) { return (COLORREF)::SendMessage(m_hWnd, TVM_SETBKCOLOR, 0, clr); }
SHORT CTreeCtrl::GetItemHeight() const { return (SHORT)::SendMessage(m_hWnd, TVM_GETITEMHEIGHT, 0, 0); }
// Returns the previous height, and -1 restores the default. Without TVS_NONEVENHEIGHT the control
// rounds an odd height down to an even one.
SHORT CTreeCtrl::SetItemHeight(SHORT cyHeight)
{
    return (SHORT)::SendMessage(m_hWnd, TVM_SETITEMHEIGHT, cyHeight, 0);
}
COLORREF CTreeCtrl::GetTextColor() const { return (COLORREF)::SendMessage(m_hWnd, TVM_GETTEXTCOLOR, 0, 0); }
COLORREF CTreeCtrl::SetTextColor(COLORREF clr)
{
    return (COLORREF)::SendMessage(m_hWnd, TVM_SETTEXTCOLOR, 0, clr);
}
COLORREF CTreeCtrl::GetLineColor() const { return (COLORREF)::SendMessage(m_hWnd, TVM_GETLINECOLOR, 0, 0); }
COLORREF CTreeCtrl::SetLineColor(COLORREF clrNew)
{
    return (COLORREF)::SendMessage(m_hWnd, TVM_SETLINECOLOR, 0, clrNew);
}
// fAfter chooses between a mark below and one above the item. A NULL item removes the mark.
BOOL CTreeCtrl::SetInsertMark(HTREEITEM hItem, BOOL fAfter)
{
    return (BOOL)::SendMessage(m_hWnd, TVM_SETINSERTMARK, fAfter, (LPARAM)hItem);
}
BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const
{
    // With TVS_CHECKBOXES, state image 1 is unchecked and 2 checked.
    UINT state = (UINT)::SendMessage(m_hWnd, TVM_GETITEMSTATE, (WPARAM)hItem, TVIS_STATEIMAGEMASK);
    // The state image index occupies bits 12 to 15: 0x2000 shifted by 12 gives 2, so the item is
    // checked, while 0x1000 gives 1. An item without a state image gives 0 and counts as
    // unchecked.
    return ((state & TVIS_STATEIMAGEMASK) >> 12) == 2;
}
BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck)
{
    // INDEXTOSTATEIMAGEMASK shifts the index into the bits that GetCheck reads, so checked becomes
    // 0x2000 and unchecked 0x1000.
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}
UINT CTreeCtrl::GetScrollTime() const { return (UINT)::SendMessage(m_hWnd, TVM_GETSCROLLTIME, 0, 0); }
UINT CTreeCtrl::SetScrollTime(UINT uScrollTime)
{
    return (UINT)::SendMessage(m_hWnd, TVM_SETSCROLLTIME, uScrollTime, 0);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
{
    return (HTREEITEM)::SendMessage(m_hWnd, TVM_INSERTITEM, 0, (LPARAM)lpInsertStruct);
}
// The other two convenience overloads call this with a fixed mask. The result is the new item's
// handle, or NULL on failure, and it can serve as hParent for the children.
HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT tvis = {};
    tvis.hParent = hParent;
    tvis.hInsertAfter = hInsertAfter;
    tvis.item.mask = nMask;
    tvis.item.pszText = (LPTSTR)lpszItem;
    tvis.item.iImage = nImage;
    tvis.item.iSelectedImage = nSelectedImage;
    tvis.item.state = nState;
    tvis.item.stateMask = nStateMask;
    tvis.item.lParam = lParam;
    return InsertItem(&tvis);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0,
                      hParent, hInsertAfter);
}
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) { return (BOOL)::SendMessage(m_hWnd, TVM_DELETEITEM, 0, (LPARAM)hItem); }
// Deleting the root pseudo-item removes the whole tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    return (BOOL)::SendMessage(m_hWnd, TVM_EXPAND, nCode, (LPARAM)hItem);
}
// The code decides what selecting means: TVGN_CARET moves the selection, TVGN_DROPHILITE marks a
// drop target, and TVGN_FIRSTVISIBLE scrolls the item to the top if possible.
BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    return (BOOL)::SendMessage(m_hWnd, TVM_SELECTITEM, nCode, (LPARAM)hItem);
}
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }
CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    return (CEdit*)CWnd::FromHandle((HWND)::SendMessage(m_hWnd, TVM_EDITLABEL, 0, (LPARAM)hItem));
}
// The flags are stored even if no item lies at the point and the result is NULL; they tell where
// the point fell.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO hti = {};
    hti.pt = pt;
    HTREEITEM h = HitTest(&hti);
    if (pFlags)
        *pFlags = hti.flags;
    return h;
}
HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const
{
    return (HTREEITEM)::SendMessage(m_hWnd, TVM_HITTEST, 0, (LPARAM)pHitTestInfo);
}
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    // The caller owns the new image list object.
    HIMAGELIST h = (HIMAGELIST)::SendMessage(m_hWnd, TVM_CREATEDRAGIMAGE, 0, (LPARAM)hItem);
    if (h == NULL)
        return NULL;
    CImageList* p = new CImageList;
    // Attach makes the new object the owner, so deleting it also destroys the drag image.
    // FromHandle would have given a temporary that leaves the list undestroyed.
    p->Attach(h);
    return p;
}
// Sorts the direct children of hItem by text; the zero wParam keeps the sort from descending to
// lower levels.
BOOL CTreeCtrl::SortChildren(HTREEITEM hItem)
{
    return (BOOL)::SendMessage(m_hWnd, TVM_SORTCHILDREN, 0, (LPARAM)hItem);
}
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    return (BOOL)::SendMessage(m_hWnd, TVM_ENSUREVISIBLE, 0, (LPARAM)hItem);
}
// The structure names the parent, the comparison function and the caller's value. As in
// CListCtrl::SortItems, the function compares the items' application values.
BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB pSort)
{
    return (BOOL)::SendMessage(m_hWnd, TVM_SORTCHILDRENCB, 0, (LPARAM)pSort);
}

/////////////////////////////////////////////////////////////////////////////
// CHeaderCtrl

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

CHeaderCtrl::CHeaderCtrl() {}
// Destroys the window before the CWnd part of the object takes over, as the other controls here
// do.
CHeaderCtrl::~CHeaderCtrl() { DestroyWindow(); }

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxInitCommonControls();
    return CWnd::Create(WC_HEADER, NULL, dwStyle, rect, pParentWnd, nID);
}

int CHeaderCtrl::GetItemCount() const { return (int)::SendMessage(m_hWnd, HDM_GETITEMCOUNT, 0, 0); }
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const
{
    return (BOOL)::SendMessage(m_hWnd, HDM_GETITEM, nPos, (LPARAM)pHeaderItem);
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem)
{
    return (BOOL)::SendMessage(m_hWnd, HDM_SETITEM, nPos, (LPARAM)pHeaderItem);
}
CImageList* CHeaderCtrl::GetImageList() const
{
    return CImageList::FromHandle((HIMAGELIST)::SendMessage(m_hWnd, HDM_GETIMAGELIST, 0, 0));
}
// Returns the list used before, through FromHandle, so it may be a temporary wrapper, or null if
// there was none.
CImageList* CHeaderCtrl::SetImageList(CImageList* pImageList)
{
    return CImageList::FromHandle(
        (HIMAGELIST)::SendMessage(m_hWnd, HDM_SETIMAGELIST, 0, (LPARAM)HandleOf(pImageList)));
}
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return (BOOL)::SendMessage(m_hWnd, HDM_GETITEMRECT, nIndex, (LPARAM)lpRect);
}
BOOL CHeaderCtrl::GetOrderArray(LPINT piArray, int iCount)
{
    // A count of -1 stands for all items, so piArray must then hold at least GetItemCount entries.
    if (iCount == -1)
        iCount = GetItemCount();
    return (BOOL)::SendMessage(m_hWnd, HDM_GETORDERARRAY, iCount, (LPARAM)piArray);
}
BOOL CHeaderCtrl::SetOrderArray(int iCount, LPINT piArray)
{
    return (BOOL)::SendMessage(m_hWnd, HDM_SETORDERARRAY, iCount, (LPARAM)piArray);
}
// Converts a position counted from the left into an item index. The two differ once the user has
// dragged columns into another order.
int CHeaderCtrl::OrderToIndex(int nOrder) const { return (int)::SendMessage(m_hWnd, HDM_ORDERTOINDEX, nOrder, 0); }
// TRUE in wParam tells the header that lParam holds a packed point; the index overload sends
// FALSE. Both return the index of the divider that is highlighted.
int CHeaderCtrl::SetHotDivider(CPoint pt)
{
    return (int)::SendMessage(m_hWnd, HDM_SETHOTDIVIDER, TRUE, MAKELPARAM(pt.x, pt.y));
}
int CHeaderCtrl::SetHotDivider(int nIndex) { return (int)::SendMessage(m_hWnd, HDM_SETHOTDIVIDER, FALSE, nIndex); }

// A position at or beyond the item count appends the item. The result is the new index, or -1 on
// failure.
int CHeaderCtrl::InsertItem(int nPos, HDITEM* phdi)
{
    return (int)::SendMessage(m_hWnd, HDM_INSERTITEM, nPos, (LPARAM)phdi);
}
BOOL CHeaderCtrl::DeleteItem(int nPos) { return (BOOL)::SendMessage(m_hWnd, HDM_DELETEITEM, nPos, 0); }
// The caller supplies both structures that HD_LAYOUT points to. The header writes its own position
// into one and takes its height off the top of the other's rectangle.
BOOL CHeaderCtrl::Layout(HD_LAYOUT* pHeaderLayout)
{
    return (BOOL)::SendMessage(m_hWnd, HDM_LAYOUT, 0, (LPARAM)pHeaderLayout);
}
// As with the tree's drag image, the caller receives a new object that owns the list and must
// delete it. Null means that the control made no image.
CImageList* CHeaderCtrl::CreateDragImage(int nIndex)
{
    HIMAGELIST h = (HIMAGELIST)::SendMessage(m_hWnd, HDM_CREATEDRAGIMAGE, nIndex, 0);
    if (h == NULL)
        return NULL;
    CImageList* p = new CImageList;
    p->Attach(h);
    return p;
}
// Reads the point from the structure and stores the flags and item index in it.
int CHeaderCtrl::HitTest(LPHDHITTESTINFO pHeaderHitTestInfo)
{
    return (int)::SendMessage(m_hWnd, HDM_HITTEST, 0, (LPARAM)pHeaderHitTestInfo);
}

// Paints nothing; a derived class overrides it for items marked as owner-drawn.
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// Same routing as in CListCtrl: a WM_DRAWITEM with a structure goes to DrawItem and is reported as
// handled, and the rest goes to CWnd.
BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM || !lParam)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}
