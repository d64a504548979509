// Control wrappers against the real controls: owner drawing reached by
// reflection from the parent, and set/get round trips where a wrong message
// or a swapped argument would otherwise go unnoticed.
#include <afxwin.h>
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <vector>

#include "VlmTest.h"

namespace {

// Drives real standard and common controls through their wrapper classes and compares what the
// controls report with values worked out by hand. The fixture makes a fresh visible parent window
// for each windowed test, and the test body adds its controls as children. Owner-draw messages go
// from the control to that parent, which reflects them to the control's object. The object fills
// its items with this colour, so grabbed pixels prove that the whole path ran. Controls are locals
// of the test body and are therefore destroyed before the fixture's parent. The image list test
// needs no window and follows one handle through the permanent and temporary maps.
const COLORREF kDrawn = RGB(10, 200, 30);

// A top-level CWnd: its default OnDrawItem/OnMeasureItem/... reflect the
// owner-draw messages to the control objects.
class ParentWnd : public CWnd {
public:
    // The size is that of the whole window, frame included, so the client area is smaller.
    // WS_CLIPCHILDREN keeps the parent's background erase from painting over the controls under
    // test.
    BOOL Make(int cx = 320, int cy = 240)
    {
        // A system colour stands in for a brush as its index plus one, so that index 0 is not
        // taken for a null brush.
        LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        return CreateEx(0, cls, _T("controls"), WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, cx,
                        cy, NULL, NULL);
    }
    // The handle is null when Make failed or the window is already gone, and then there is nothing
    // to destroy.
    ~ParentWnd()
    {
        if (m_hWnd)
            DestroyWindow();
    }
};

class Controls : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs with a null
    // parent.
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Make());
        // Lets the parent finish its activation and first paint, so those messages do not mix with
        // the ones a test provokes.
        vlmtest::PumpMessages();
    }
    ParentWnd m_parent;
};

/////////////////////////////////////////////////////////////////////////////
// Owner drawing by reflection

class OwnerDrawButton : public CButton {
public:
    int m_draws = 0;
    HWND m_drawnItem = NULL;
    // Receives the reflected WM_DRAWITEM. Recording hwndItem lets the test check that the message
    // reached the object of the control that sent it.
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
    {
        ++m_draws;
        m_drawnItem = lpDIS->hwndItem;
        // FromHandle only wraps the DC lent by the control; the wrapper does not own it and must
        // not be deleted here.
        CDC* pDC = CDC::FromHandle(lpDIS->hDC);
        pDC->FillSolidRect(&lpDIS->rcItem, kDrawn);
    }
};

TEST_F(Controls, OwnerDrawButtonIsDrawnByReflection)
{
    OwnerDrawButton button;
    // BS_OWNERDRAW is what makes the button ask its parent to draw; without it DrawItem would not
    // be called. The rectangle is 90 - 10 = 80 wide and 40 - 10 = 30 high, the area checked at the
    // end.
    ASSERT_TRUE(button.Create(_T("btn"), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 90, 40), &m_parent, 101));
    button.Invalidate();
    // Sends WM_PAINT at once instead of waiting for the queue to run empty.
    button.UpdateWindow();
    vlmtest::PumpMessages();

    // A lower bound, because activation or uncovering may cause further paints.
    EXPECT_GT(button.m_draws, 0);
    EXPECT_EQ(button.m_hWnd, button.m_drawnItem);
    vlmtest::Image img = vlmtest::GrabClient(button.m_hWnd);
    ASSERT_FALSE(img.IsEmpty());
    EXPECT_TRUE(img.IsUniform(CRect(0, 0, 80, 30), kDrawn));
}

// A variable-height owner-drawn list without strings: heights, drawing,
// sorting and deletion all go through the parent and come back to the object.
class OwnerDrawList : public CListBox {
public:
    // Item indices in the order they were drawn.
    std::vector<UINT> m_drawn;
    int m_compares = 0;
    std::vector<ULONG_PTR> m_deleted;

    // The item data doubles as the height in pixels, so one number drives sorting, measuring and
    // the expected layout.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override { lpMIS->itemHeight = UINT(lpMIS->itemData); }
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override
    {
        // An item index of -1 means that the list has no item to draw, as when an empty list shows
        // its focus. It must not be counted as a drawn item.
        if (lpDIS->itemID == UINT(-1))
            return;
        m_drawn.push_back(lpDIS->itemID);
        CDC::FromHandle(lpDIS->hDC)->FillSolidRect(&lpDIS->rcItem, kDrawn);
    }
    // Orders the items by explicit comparison. The data is unsigned, so a difference such as 12 -
    // 30 would wrap to a huge value instead of turning negative.
    int CompareItem(LPCOMPAREITEMSTRUCT lpCIS) override
    {
        ++m_compares;
        return lpCIS->itemData1 < lpCIS->itemData2 ? -1 : lpCIS->itemData1 > lpCIS->itemData2 ? 1 : 0;
    }
    // Keeps the data of each removed item, so the test can count the deletions after the items are
    // gone.
    void DeleteItem(LPDELETEITEMSTRUCT lpDIS) override { m_deleted.push_back(lpDIS->itemData); }
};

TEST_F(Controls, OwnerDrawListBoxMeasuresDrawsSortsAndDeletes)
{
    OwnerDrawList list;
    // The variable style asks for a height per item as it is inserted, and LBS_SORT without
    // strings makes the list call CompareItem. LBS_NOINTEGRALHEIGHT keeps the list from shrinking
    // to a whole number of items.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_SORT | LBS_NOINTEGRALHEIGHT,
                            CRect(10, 10, 150, 200), &m_parent, 102));
    // Without LBS_HASSTRINGS the "string" is the item data: the height here.
    list.AddString((LPCTSTR)(ULONG_PTR)30);
    list.AddString((LPCTSTR)(ULONG_PTR)12);
    list.AddString((LPCTSTR)(ULONG_PTR)21);

    ASSERT_EQ(3, list.GetCount());
    // The number of comparisons depends on the list's search method, so the test asks just for one
    // or more.
    EXPECT_GT(list.m_compares, 0);
    // Sorted by item data through CompareItem, each as high as MeasureItem said.
    const ULONG_PTR order[] = {12, 21, 30};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(order[i], list.GetItemData(i)) << i;
        EXPECT_EQ(int(order[i]), list.GetItemHeight(i)) << i;
    }
    CRect r2;
    list.GetItemRect(2, &r2);
    // The third item starts below the first two: 12 + 21 = 33.
    EXPECT_EQ(12 + 21, r2.top);

    list.Invalidate();
    list.UpdateWindow();
    vlmtest::PumpMessages();
    // The vector is not cleared beforehand, so this covers all drawing since creation: one paint
    // with each of the three items drawn once.
    EXPECT_EQ(3u, list.m_drawn.size());
    vlmtest::Image img = vlmtest::GrabClient(list.m_hWnd);
    // The items fill 12 + 21 + 30 = 63 rows, so a check of 60 rows stays inside them and clear of
    // the empty area below.
    EXPECT_TRUE(img.IsUniform(CRect(0, 0, 100, 60), kDrawn));

    // The deletion messages are sent, not posted, so the count can be checked without pumping.
    list.ResetContent();
    EXPECT_EQ(3u, list.m_deleted.size());
}

/////////////////////////////////////////////////////////////////////////////
// Round trips through the real controls

TEST_F(Controls, ProgressRangeStepAndPosition)
{
    // The first range fits in 16 bits; the second has a negative end and 70000, which would come
    // back as 4464 if it were cut to 16 bits.
    CProgressCtrl p;
    ASSERT_TRUE(p.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 205, 25), &m_parent, 201));
    int lo = 0, hi = 0;
    p.SetRange(10, 20);
    p.GetRange(lo, hi);
    EXPECT_EQ(10, lo);
    EXPECT_EQ(20, hi);
    p.SetRange32(-5, 70000);
    p.GetRange(lo, hi);
    EXPECT_EQ(-5, lo);
    EXPECT_EQ(70000, hi);

    p.SetPos(42);
    // 42 lies inside the range -5 to 70000 set above, so the control does not clamp it.
    EXPECT_EQ(42, p.GetPos());
    p.SetStep(7);
    EXPECT_EQ(42, p.StepIt());     // answers the previous position
    EXPECT_EQ(49, p.GetPos());
    // OffsetPos also answers the position before the move: it returns 49 and leaves 49 - 9 = 40.
    EXPECT_EQ(49, p.OffsetPos(-9));
    EXPECT_EQ(40, p.GetPos());
}

TEST_F(Controls, SliderRangePositionAndGeometry)
{
    CSliderCtrl s;
    ASSERT_TRUE(s.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_ENABLESELRANGE, CRect(5, 5, 205, 45), &m_parent,
                         202));
    // Both ends are chosen to expose a range packed into two 16-bit halves, where 70000 would not
    // survive.
    s.SetRange(-20, 70000);
    int lo = 0, hi = 0;
    s.GetRange(lo, hi);
    EXPECT_EQ(-20, lo);
    EXPECT_EQ(70000, hi);
    EXPECT_EQ(-20, s.GetRangeMin());
    EXPECT_EQ(70000, s.GetRangeMax());

    // Back to a small range, which holds the position 37 and the selection 20 to 60 used next.
    s.SetRange(0, 100, TRUE);
    s.SetPos(37);
    EXPECT_EQ(37, s.GetPos());
    s.SetLineSize(3);
    EXPECT_EQ(3, s.GetLineSize());
    s.SetPageSize(11);
    EXPECT_EQ(11, s.GetPageSize());
    // The selection range exists only because the slider was created with TBS_ENABLESELRANGE.
    s.SetSelection(20, 60);
    s.GetSelection(lo, hi);
    EXPECT_EQ(20, lo);
    EXPECT_EQ(60, hi);

    CRect channel, thumb, client;
    s.GetClientRect(&client);
    s.GetChannelRect(&channel);
    s.GetThumbRect(&thumb);
    // The exact geometry depends on theme and font, so the checks are loose: the channel takes
    // more than half of the 200 pixels, and the thumb overlaps the client area.
    EXPECT_GT(channel.Width(), 100);
    EXPECT_FALSE(thumb.IsRectEmpty());
    EXPECT_TRUE(CRect().IntersectRect(&thumb, &client));
}

TEST_F(Controls, SpinRangePositionBaseAndBuddy)
{
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 65, 27), &m_parent, 203));
    CSpinButtonCtrl spin;
    // UDS_AUTOBUDDY is left out, so the spin control does not adopt the edit control made just
    // before it. The check for the missing buddy below relies on this.
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, CRect(70, 5, 90, 27), &m_parent, 204));

    int lo = 0, hi = 0;
    spin.SetRange(1, 50);
    spin.GetRange(lo, hi);
    EXPECT_EQ(1, lo);
    EXPECT_EQ(50, hi);
    // The 32-bit form is needed here, since 100000 does not fit in the packed message behind
    // SetRange.
    spin.SetRange32(-100, 100000);
    spin.GetRange32(lo, hi);
    EXPECT_EQ(-100, lo);
    EXPECT_EQ(100000, hi);

    // Without a buddy there is no text to read the position from: the
    // control reports an error.
    BOOL err = FALSE;
    spin.GetPos32(&err);
    EXPECT_TRUE(err);

    spin.SetBuddy(&buddy);
    CWnd* pBuddy = spin.GetBuddy();
    ASSERT_TRUE(pBuddy != NULL);
    EXPECT_EQ(buddy.m_hWnd, pBuddy->m_hWnd);
    EXPECT_EQ(&buddy, pBuddy);      // the permanent object

    // With UDS_SETBUDDYINT the position goes to the buddy's text and is read
    // back from it.
    spin.SetPos32(-77);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ(CString(_T("-77")), text);
    // Preset to the opposite value, so the check proves that the call cleared it.
    err = TRUE;
    EXPECT_EQ(-77, spin.GetPos32(&err));
    EXPECT_FALSE(err);
    // Changes the text behind the spin control's back: reading 42 shows that the position comes
    // from the buddy and not from a stored copy.
    buddy.SetWindowText(_T("42"));
    EXPECT_EQ(42, spin.GetPos32(&err));
    EXPECT_FALSE(err);
    spin.SetRange(0, 100);
    spin.SetPos(33);
    // The 16-bit message returns the position in the low word and an error flag in the high word,
    // hence LOWORD.
    EXPECT_EQ(33, LOWORD(spin.GetPos()));

    // SetBase answers the previous base, which is decimal by default.
    EXPECT_EQ(10, spin.SetBase(16));
    EXPECT_EQ(16u, spin.GetBase());

    // Each entry pairs seconds held with a step: 1 at once, then 5 after two seconds. Checking the
    // second entry below shows that the whole array made the trip.
    UDACCEL accel[2] = {{0, 1}, {2, 5}};
    EXPECT_TRUE(spin.SetAccel(2, accel));
    UDACCEL back[2] = {};
    EXPECT_EQ(2u, spin.GetAccel(2, back));
    EXPECT_EQ(5u, back[1].nInc);
}

TEST_F(Controls, TabItemsSelectionHitTestAndHighlight)
{
    CTabCtrl tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 305, 205), &m_parent, 205));
    EXPECT_EQ(0, tab.InsertItem(0, _T("One")));
    EXPECT_EQ(1, tab.InsertItem(1, _T("Three")));
    // Inserting at an occupied index moves the later tabs up: "Two" takes index 1 and "Three" goes
    // to 2.
    EXPECT_EQ(1, tab.InsertItem(1, _T("Two")));
    ASSERT_EQ(3, tab.GetItemCount());

    TCHAR text[32] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    // The capacity counts characters, not bytes, and matches the buffer above.
    item.cchTextMax = 32;
    ASSERT_TRUE(tab.GetItem(1, &item));
    EXPECT_STREQ(_T("Two"), text);

    // SetCurSel answers the previous selection. It is 0 because the first tab inserted became the
    // current one.
    EXPECT_EQ(0, tab.SetCurSel(2));
    EXPECT_EQ(2, tab.GetCurSel());

    CRect r0, r1;
    ASSERT_TRUE(tab.GetItemRect(0, &r0));
    ASSERT_TRUE(tab.GetItemRect(1, &r1));
    // Allows neighbouring tabs to overlap by up to two pixels.
    EXPECT_LE(r0.right, r1.left + 2);
    TCHITTESTINFO hti = {};
    hti.pt = r1.CenterPoint();
    EXPECT_EQ(1, tab.HitTest(&hti));

    EXPECT_TRUE(tab.HighlightItem(1));
    EXPECT_EQ(DWORD(TCIS_HIGHLIGHTED), tab.GetItemState(1, TCIS_HIGHLIGHTED));
    EXPECT_EQ(0u, tab.GetItemState(0, TCIS_HIGHLIGHTED));
    EXPECT_TRUE(tab.HighlightItem(1, FALSE));
    EXPECT_EQ(0u, tab.GetItemState(1, TCIS_HIGHLIGHTED));

    CRect page(0, 0, 300, 200);
    // FALSE converts a window rectangle into the display area for a page, so the top moves down
    // past the row of tabs.
    tab.AdjustRect(FALSE, &page);
    EXPECT_GT(page.top, 0);
    EXPECT_GE(tab.GetRowCount(), 1);

    EXPECT_TRUE(tab.DeleteItem(0));
    EXPECT_EQ(2, tab.GetItemCount());
}

TEST_F(Controls, HeaderItemsRectsAndHitTest)
{
    CHeaderCtrl header;
    ASSERT_TRUE(header.Create(WS_CHILD | WS_VISIBLE | HDS_HORZ | HDS_BUTTONS, CRect(0, 0, 300, 24), &m_parent,
                              206));
    HDITEM hdi = {};
    hdi.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    hdi.fmt = HDF_LEFT | HDF_STRING;
    hdi.cxy = 50;
    // The cast drops const for a field that is also used for output; inserting only reads the
    // text.
    hdi.pszText = (LPTSTR)_T("A");
    EXPECT_EQ(0, header.InsertItem(0, &hdi));
    hdi.cxy = 80;
    hdi.pszText = (LPTSTR)_T("B");
    EXPECT_EQ(1, header.InsertItem(1, &hdi));
    ASSERT_EQ(2, header.GetItemCount());

    CRect r;
    // The second item begins where the first ends: left 50, right 50 + 80 = 130. The hit test at x
    // = 60 falls inside it.
    ASSERT_TRUE(header.GetItemRect(1, &r));
    EXPECT_EQ(50, r.left);
    EXPECT_EQ(130, r.right);

    HDHITTESTINFO hti = {};
    hti.pt = CPoint(60, 10);
    EXPECT_EQ(1, header.HitTest(&hti));

    HDITEM get = {};
    TCHAR text[16] = {};
    get.mask = HDI_TEXT | HDI_WIDTH;
    get.pszText = text;
    get.cchTextMax = 16;
    ASSERT_TRUE(header.GetItem(1, &get));
    EXPECT_STREQ(_T("B"), text);
    EXPECT_EQ(80, get.cxy);

    // The array lists item indices from left to right, so {1, 0} shows "B" before "A".
    // OrderToIndex(1) then asks which item is in the second place and gets 0.
    int order[2] = {1, 0};
    EXPECT_TRUE(header.SetOrderArray(2, order));
    int back[2] = {};
    EXPECT_TRUE(header.GetOrderArray(back));
    EXPECT_EQ(1, back[0]);
    EXPECT_EQ(0, header.OrderToIndex(1));
}

TEST_F(Controls, ListViewColumnsItemsSelectionAndHitTest)
{
    CListCtrl list;
    // Columns and the header control need LVS_REPORT.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(5, 5, 305, 205), &m_parent,
                            207));
    EXPECT_EQ(0, list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 100));
    // The last argument ties the column to subitem 1, the one SetItemText fills below.
    EXPECT_EQ(1, list.InsertColumn(1, _T("Size"), LVCFMT_RIGHT, 60, 1));
    CHeaderCtrl* pHeader = list.GetHeaderCtrl();
    ASSERT_TRUE(pHeader != NULL);
    EXPECT_EQ(2, pHeader->GetItemCount());
    EXPECT_EQ(60, list.GetColumnWidth(1));

    EXPECT_EQ(0, list.InsertItem(0, _T("alpha")));
    EXPECT_EQ(1, list.InsertItem(1, _T("beta")));
    EXPECT_EQ(2, list.GetItemCount());
    EXPECT_TRUE(list.SetItemText(1, 1, _T("42 KB")));
    EXPECT_EQ(CString(_T("42 KB")), list.GetItemText(1, 1));
    EXPECT_EQ(CString(_T("beta")), list.GetItemText(1, 0));
    EXPECT_TRUE(list.SetItemData(0, 0xBEEF));
    EXPECT_EQ(DWORD_PTR(0xBEEF), list.GetItemData(0));

    EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(UINT(LVIS_SELECTED), list.GetItemState(1, LVIS_SELECTED));
    EXPECT_EQ(1u, list.GetSelectedCount());
    // A start of -1 searches from the beginning, so item 0 is included.
    EXPECT_EQ(1, list.GetNextItem(-1, LVNI_SELECTED));
    POSITION pos = list.GetFirstSelectedItemPosition();
    ASSERT_TRUE(pos != NULL);
    // Answers the current item and moves the position on; with one item selected the position
    // becomes null.
    EXPECT_EQ(1, list.GetNextSelectedItem(pos));
    EXPECT_TRUE(pos == NULL);

    CRect r;
    ASSERT_TRUE(list.GetItemRect(1, &r, LVIR_BOUNDS));
    EXPECT_FALSE(r.IsRectEmpty());
    UINT flags = 0;
    EXPECT_EQ(1, list.HitTest(CPoint(r.left + 10, r.CenterPoint().y), &flags));
    // LVHT_ONITEM combines several bits (icon, label, state icon), so one of them being set is
    // enough.
    EXPECT_TRUE(flags & LVHT_ONITEM);
    CRect sub;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_BOUNDS, sub));
    // The second column starts after the first, which is 100 pixels wide.
    EXPECT_EQ(100, sub.left - r.left);

    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Masked, so that other extended styles the control may have do not matter.
    EXPECT_EQ(DWORD(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES),
              list.GetExtendedStyle() & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
    EXPECT_EQ(0, list.GetTopIndex());
    EXPECT_GT(list.GetCountPerPage(), 2);
    EXPECT_TRUE(list.EnsureVisible(1, FALSE));
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(1, list.GetItemCount());
}

TEST_F(Controls, TreeInsertWalkExpandAndHitTest)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                            CRect(5, 5, 205, 205), &m_parent, 208));
    HTREEITEM root = tree.InsertItem(_T("root"));
    HTREEITEM c1 = tree.InsertItem(_T("child one"), root);
    // InsertItem appends by default, so the second child follows the first, as the sibling checks
    // expect.
    HTREEITEM c2 = tree.InsertItem(_T("child two"), root);
    ASSERT_TRUE(root && c1 && c2);
    EXPECT_EQ(3u, tree.GetCount());
    EXPECT_EQ(root, tree.GetRootItem());
    EXPECT_EQ(c1, tree.GetChildItem(root));
    EXPECT_EQ(c2, tree.GetNextSiblingItem(c1));
    EXPECT_EQ(c1, tree.GetPrevSiblingItem(c2));
    EXPECT_EQ(root, tree.GetParentItem(c2));
    EXPECT_TRUE(tree.ItemHasChildren(root));
    EXPECT_EQ(CString(_T("child two")), tree.GetItemText(c2));

    // Must come before the visibility and rectangle checks: children of a collapsed item are not
    // visible and have no rectangle.
    EXPECT_TRUE(tree.Expand(root, TVE_EXPAND));
    EXPECT_EQ(UINT(TVIS_EXPANDED), tree.GetItemState(root, TVIS_EXPANDED));
    EXPECT_EQ(c1, tree.GetNextVisibleItem(root));

    CRect r;
    // TRUE asks for the label's rectangle alone, so its centre must hit the label and not the
    // indent or the rest of the row.
    ASSERT_TRUE(tree.GetItemRect(c2, &r, TRUE));
    UINT flags = 0;
    EXPECT_EQ(c2, tree.HitTest(r.CenterPoint(), &flags));
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);

    EXPECT_TRUE(tree.SetItemData(c1, 77));
    EXPECT_EQ(DWORD_PTR(77), tree.GetItemData(c1));
    EXPECT_TRUE(tree.SelectItem(c2));
    EXPECT_EQ(c2, tree.GetSelectedItem());
    // The handle c1 is invalid from here on; the root and the second child remain.
    EXPECT_TRUE(tree.DeleteItem(c1));
    EXPECT_EQ(2u, tree.GetCount());
}

TEST_F(Controls, ComboAndListStrings)
{
    CComboBox combo;
    // Without CBS_SORT, AddString appends, so the order is set by the calls alone. The height of
    // 145 includes the dropped list.
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | WS_VSCROLL, CRect(5, 5, 155, 150), &m_parent,
                             209));
    EXPECT_EQ(0, combo.AddString(_T("beta")));
    EXPECT_EQ(1, combo.AddString(_T("gamma")));
    // Shifts the others up, giving alpha, beta, gamma.
    EXPECT_EQ(0, combo.InsertString(0, _T("alpha")));
    ASSERT_EQ(3, combo.GetCount());
    CString s;
    combo.GetLBText(2, s);
    EXPECT_EQ(CString(_T("gamma")), s);
    EXPECT_EQ(5, combo.GetLBTextLen(2));
    EXPECT_EQ(1, combo.FindStringExact(-1, _T("beta")));
    // SelectString matches a prefix and selects what it finds, unlike FindStringExact, which needs
    // the whole text.
    EXPECT_EQ(2, combo.SelectString(-1, _T("gam")));
    EXPECT_EQ(2, combo.GetCurSel());
    EXPECT_NE(CB_ERR, combo.SetItemData(1, 1234));
    EXPECT_EQ(DWORD_PTR(1234), combo.GetItemData(1));
    // Index 7 lies beyond the three strings, so the error must come through the wrapper.
    EXPECT_EQ(CB_ERR, combo.SetItemData(7, 1));
    // DeleteString answers the number of strings left.
    EXPECT_EQ(2, combo.DeleteString(0));
    EXPECT_EQ(2, combo.GetCount());

    COMBOBOXINFO cbi = {};
    ASSERT_TRUE(combo.GetComboBoxInfo(&cbi));
    EXPECT_TRUE(::IsWindow(cbi.hwndList));
    EXPECT_TRUE(::IsWindow(cbi.hwndItem));
    EXPECT_EQ(200, combo.SetDroppedWidth(200));
    EXPECT_EQ(200, combo.GetDroppedWidth());
    combo.SetWindowText(_T("abcdef"));
    EXPECT_TRUE(combo.SetEditSel(1, 4));
    // The start is in the low word and the end, one past the last selected character, in the high
    // word.
    DWORD sel = combo.GetEditSel();
    EXPECT_EQ(1, LOWORD(sel));
    EXPECT_EQ(4, HIWORD(sel));
    CRect dropped;
    combo.GetDroppedControlRect(&dropped);
    EXPECT_GT(dropped.Height(), 20);

    CListBox list;
    // Range selection and the selection count need a multiple-selection style. There is no
    // LBS_SORT, so the strings keep their places: one, two, three, four.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT, CRect(160, 5, 310, 150),
                            &m_parent, 210));
    for (LPCTSTR t : {_T("one"), _T("two"), _T("four")})
        list.AddString(t);
    EXPECT_EQ(2, list.InsertString(2, _T("three")));
    ASSERT_EQ(4, list.GetCount());
    list.GetText(3, s);
    EXPECT_EQ(CString(_T("four")), s);
    EXPECT_EQ(5, list.GetTextLen(2));
    EXPECT_EQ(2, list.FindString(-1, _T("th")));
    EXPECT_EQ(1, list.FindStringExact(-1, _T("two")));
    // Both ends are included, so items 1 and 2 are selected.
    EXPECT_NE(LB_ERR, list.SelItemRange(TRUE, 1, 2));
    EXPECT_EQ(2, list.GetSelCount());
    int items[4] = {};
    EXPECT_EQ(2, list.GetSelItems(4, items));
    EXPECT_EQ(1, items[0]);
    EXPECT_EQ(2, items[1]);
    EXPECT_GT(list.GetSel(1), 0);
    EXPECT_EQ(0, list.GetSel(0));

    CRect r;
    ASSERT_NE(LB_ERR, list.GetItemRect(2, &r));
    // Preset to TRUE, so the call has to clear it.
    BOOL outside = TRUE;
    EXPECT_EQ(2u, list.ItemFromPoint(r.CenterPoint(), outside));
    EXPECT_FALSE(outside);
    EXPECT_NE(LB_ERR, list.SetItemData(3, 99));
    EXPECT_EQ(DWORD_PTR(99), list.GetItemData(3));
}

TEST_F(Controls, EditLinesSelectionAndLimits)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, CRect(5, 5, 205, 105),
                            &m_parent, 211));
    edit.SetWindowText(_T("hello\r\nworld!"));
    EXPECT_EQ(2, edit.GetLineCount());
    // "hello" and its line break take 5 + 2 = 7 characters, so the second line starts at index 7.
    EXPECT_EQ(7, edit.LineIndex(1));
    // The argument is a character index, not a line number: 7 lies in "world!", which has 6
    // characters.
    EXPECT_EQ(6, edit.LineLength(7));
    EXPECT_EQ(1, edit.LineFromChar(8));

    edit.SetSel(1, 4);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(1, start);
    EXPECT_EQ(4, end);
    // Characters 1 to 3, "ell", become "ipp". The length stays the same, so the line indices found
    // above still hold.
    edit.ReplaceSel(_T("ipp"));
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(CString(_T("hippo\r\nworld!")), text);

    TCHAR line[16] = {};
    EXPECT_EQ(6, edit.GetLine(1, line, 16));
    // EM_GETLINE adds no terminator, so just the six characters it reported are compared.
    EXPECT_EQ(0, _tcsncmp(line, _T("world!"), 6));

    edit.SetModify(FALSE);
    EXPECT_FALSE(edit.GetModify());
    edit.SetModify(TRUE);
    EXPECT_TRUE(edit.GetModify());
    edit.SetLimitText(50);
    EXPECT_EQ(50u, edit.GetLimitText());
    EXPECT_TRUE(edit.SetReadOnly(TRUE));
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);

    edit.SetMargins(3, 9);
    DWORD margins = edit.GetMargins();
    EXPECT_EQ(3, LOWORD(margins));
    EXPECT_EQ(9, HIWORD(margins));

    // A round trip from character to point and back; the low word of the answer is the character
    // and the high word the line.
    CPoint p = edit.PosFromChar(8);
    EXPECT_EQ(8, LOWORD(edit.CharFromPos(p)));
}

TEST_F(Controls, ButtonStaticAndScrollBarState)
{
    CButton check;
    ASSERT_TRUE(check.Create(_T("check"), WS_CHILD | WS_VISIBLE | BS_AUTO3STATE, CRect(5, 5, 105, 25), &m_parent,
                             212));
    EXPECT_EQ(UINT(BS_AUTO3STATE), check.GetButtonStyle());
    // The third state needs a three-state style, so it is tested before the style changes to a
    // two-state box.
    check.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(BST_INDETERMINATE, check.GetCheck());
    // SetState changes the pressed look, not the check mark.
    check.SetState(TRUE);
    EXPECT_TRUE(check.GetState() & BST_PUSHED);
    check.SetState(FALSE);
    EXPECT_FALSE(check.GetState() & BST_PUSHED);
    check.SetButtonStyle(BS_AUTOCHECKBOX);
    EXPECT_EQ(UINT(BS_AUTOCHECKBOX), check.GetButtonStyle());

    CStatic icon;
    ASSERT_TRUE(icon.Create(NULL, WS_CHILD | WS_VISIBLE | SS_ICON, CRect(120, 5, 160, 45), &m_parent));
    // A shared system icon, which must not be destroyed.
    HICON hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
    icon.SetIcon(hIcon);
    EXPECT_EQ(hIcon, icon.GetIcon());

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(5, 60, 205, 76), &m_parent, 213));
    SCROLLINFO si = {};
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = 100;
    si.nPage = 10;
    si.nPos = 30;
    EXPECT_TRUE(bar.SetScrollInfo(&si));
    EXPECT_EQ(30, bar.GetScrollPos());
    // The highest position the thumb can reach is the maximum less the page plus one: 100 - 10 + 1
    // = 91.
    EXPECT_EQ(91, bar.GetScrollLimit());
    int lo = 0, hi = 0;
    bar.GetScrollRange(&lo, &hi);
    EXPECT_EQ(0, lo);
    EXPECT_EQ(100, hi);
    SCROLLINFO back = {};
    ASSERT_TRUE(bar.GetScrollInfo(&back, SIF_PAGE));
    EXPECT_EQ(10u, back.nPage);
}

TEST(ImageList, HandleMapAndImages)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
    // The list takes a copy of the icon's image and answers its index.
    EXPECT_EQ(0, list.Add(::LoadIcon(NULL, IDI_APPLICATION)));
    EXPECT_EQ(1, list.Add(::LoadIcon(NULL, IDI_WARNING)));
    EXPECT_EQ(2, list.GetImageCount());
    int cx = 0, cy = 0;
    EXPECT_TRUE(list.GetIconSize(&cx, &cy));
    EXPECT_EQ(16, cx);

    // The permanent object answers for its handle; a detached handle gets a
    // temporary object, freed with the temporary map.
    HIMAGELIST h = list.m_hImageList;
    EXPECT_EQ(&list, CImageList::FromHandle(h));
    EXPECT_EQ(&list, CImageList::FromHandlePermanent(h));
    // The handle leaves the permanent map but stays alive; from here h has no owning object until
    // Attach.
    EXPECT_EQ(h, list.Detach());
    EXPECT_TRUE(CImageList::FromHandlePermanent(h) == NULL);
    CImageList* pTemp = CImageList::FromHandle(h);
    ASSERT_TRUE(pTemp != NULL);
    EXPECT_EQ(h, pTemp->GetSafeHandle());
    // Frees the temporary object, so pTemp must not be used afterwards. The image list behind it
    // survives, as the Attach below needs.
    CImageList::DeleteTempMap();

    CImageList other;
    EXPECT_TRUE(other.Attach(h));
    EXPECT_EQ(&other, CImageList::FromHandle(h));
    EXPECT_TRUE(other.DeleteImageList());
    EXPECT_TRUE(other.GetSafeHandle() == NULL);
    // The image list is destroyed by now, and h serves just as a key to show that its map entry
    // went too.
    EXPECT_TRUE(CImageList::FromHandlePermanent(h) == NULL);
}

}  // namespace
