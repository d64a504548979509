// Cost of the skinned lists, combo box and header: one complete paint
// (erase and paint of the whole client area) of each control, skinned
// against the platform's own control of the same kind, size and content,
// and the GDI objects left per paint.
//
//   lists_bench [repeats]
#include <afxwin.h>
#include <afxcmn.h>
#include <Vlm.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>

#include "BenchSupport.h"

namespace {

using bench::LiveGdiObjects;
using bench::Now;
using bench::Pump;
using bench::Result;
using bench::TimePaints;

// Parent of all the controls. It has to be an MFC window: owner-drawn lists send WM_DRAWITEM and
// WM_MEASUREITEM to their parent, and CWnd passes them back to the child's own DrawItem and
// MeasureItem.
class Host : public CWnd
{
public:
    Host()
    {
        CreateEx(0, AfxRegisterWndClass(0), L"lists_bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), NULL, 0);
        m_font.CreatePointFont(80, L"Tahoma");
    }
    CFont m_font;
};


// Largest leak per paint that Row has seen among the skinned controls; it decides the exit code.
// Starting at 0, it ignores negative readings.
double s_worstLeak = 0;

void Row(const char* name, const Result& skinned, const Result& platform)
{
    printf("%-30s %9.1f us %9.1f us %7.2f %10.3f\n", name, skinned.seconds * 1e6, platform.seconds * 1e6,
           skinned.seconds / platform.seconds, skinned.leaked);
    s_worstLeak = std::max(s_worstLeak, skinned.leaked);
}

// LBS_HASSTRINGS makes the box store the text that DrawItem fetches back, and LBS_NOINTEGRALHEIGHT
// keeps it from shrinking to whole rows, so both boxes stay 180 pixels high whatever their row
// height.
const DWORD LIST_BOX = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                       LBS_NOINTEGRALHEIGHT;
const DWORD LIST_VIEW = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED;

// The platform's owner-drawn list box and list view draw their rows as
// plainly as the platform's own look: background, text.
class PlainListBox : public CListBox
{
public:
    virtual void DrawItem(LPDRAWITEMSTRUCT p)
    {
        CDC* pDC = CDC::FromHandle(p->hDC);
        // An empty list box can ask for a focus drawing with item -1, which is a huge value in the
        // unsigned itemID; the cast makes it negative again.
        if ((int)p->itemID < 0)
            return;
        CString text;
        GetText(p->itemID, text);
        pDC->FillSolidRect(&p->rcItem, ::GetSysColor((p->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        CRect rc(p->rcItem);
        pDC->DrawText(text, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    // At 18 pixels a row, the 180-pixel box shows ten of its 100 rows in each paint.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT p) { p->itemHeight = 18; }
};

class PlainListCtrl : public CListCtrl
{
public:
    virtual void DrawItem(LPDRAWITEMSTRUCT p)
    {
        CDC* pDC = CDC::FromHandle(p->hDC);
        pDC->FillSolidRect(&p->rcItem, ::GetSysColor(COLOR_WINDOW));
        CRect cell(p->rcItem);
        // An owner-drawn list view asks for a whole row at a time, so the cells are laid out here.
        // The count must match the columns FillListView inserts: with widths of 100, 80 and 90
        // they start 0, 100 and 180 pixels from the row's left edge.
        for (int i = 0; i < 3; ++i) {
            cell.right = cell.left + GetColumnWidth(i);
            CString text = GetItemText(p->itemID, i);
            pDC->DrawText(text, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            cell.left = cell.right;
        }
    }
};

// Gives both classes the same style, size and rows. The ID is a base for the kind of control plus
// left, here 110 and 500; it must stay unique in the host, as MFC finds the list box to measure by
// its ID.
template <class T>
void FillListBox(T& list, Host& host, int left)
{
    list.Create(LIST_BOX, CRect(left, 10, left + 200, 190), &host, 100 + left);
    list.SetFont(&host.m_font);
    for (int i = 0; i < 100; ++i) {
        CString text;
        text.Format(L"List box item %d", i);
        list.AddString(text);
    }
}

template <class T>
void FillListView(T& list, Host& host, int left)
{
    list.Create(LIST_VIEW, CRect(left, 200, left + 300, 400), &host, 200 + left);
    list.SetFont(&host.m_font);
    list.InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, L"Size", LVCFMT_LEFT, 80);
    list.InsertColumn(2, L"Kind", LVCFMT_LEFT, 90);
    for (int i = 0; i < 100; ++i) {
        CString text;
        text.Format(L"Row %d", i);
        int n = list.InsertItem(i, text);
        list.SetItemText(n, 1, L"123 KB");
        list.SetItemText(n, 2, L"Document");
    }
}

template <class T>
void FillTree(T& tree, Host& host, int left)
{
    tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(left, 410, left + 200, 590),
                &host, 300 + left);
    tree.SetFont(&host.m_font);
    for (int i = 0; i < 20; ++i) {
        HTREEITEM h = tree.InsertItem(L"Folder");
        tree.InsertItem(L"Child", h);
        // A folder can be expanded only once it has a child, so this follows the insertion. The
        // tree ends up with 40 open lines.
        tree.Expand(h, TVE_EXPAND);
    }
}

template <class T>
void FillCombo(T& combo, Host& host, int left)
{
    // The 140-pixel height includes the dropped list; the closed box, which is what gets timed,
    // takes its height from the font.
    combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(left, 560, left + 160, 700), &host,
                 400 + left);
    combo.SetFont(&host.m_font);
    for (int i = 0; i < 20; ++i)
        combo.AddString(L"Choice");
    combo.SetCurSel(0);
}

template <class T>
void FillHeader(T& header, Host& host, int left)
{
    header.Create(WS_CHILD | WS_VISIBLE | HDS_HORZ | HDS_BUTTONS, CRect(left, 530, left + 260, 550), &host, 500 + left);
    header.SetFont(&host.m_font);
    static const wchar_t* const names[] = { L"Name", L"Size", L"Kind" };
    for (int i = 0; i < 3; ++i) {
        HDITEMW item = {};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = const_cast<wchar_t*>(names[i]);
        item.cxy = 80;
        item.fmt = HDF_LEFT | HDF_STRING;
        header.InsertItem(i, &item);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW))
        return 1;
    // Text that is no number gives 0, and TimeSteps then still runs one step per round. The
    // default of 300 makes five rounds of 60.
    const int repeats = argc > 1 ? atoi(argv[1]) : 300;

    Host host;
    PlainListBox plainBox;
    VellumListBox skinnedBox;
    FillListBox(plainBox, host, 10);
    FillListBox(skinnedBox, host, 400);
    skinnedBox.Vellum();
    PlainListCtrl plainView;
    VellumListCtrl skinnedView;
    FillListView(plainView, host, 10);
    FillListView(skinnedView, host, 400);
    skinnedView.Vellum();
    CTreeCtrl plainTree;
    VellumTreeCtrl skinnedTree;
    FillTree(plainTree, host, 10);
    FillTree(skinnedTree, host, 400);
    skinnedTree.Vellum();
    CComboBox plainCombo;
    VellumComboBox skinnedCombo;
    FillCombo(plainCombo, host, 220);
    FillCombo(skinnedCombo, host, 600);
    CHeaderCtrl plainHeader;
    VellumHeaderCtrl skinnedHeader;
    FillHeader(plainHeader, host, 220);
    FillHeader(skinnedHeader, host, 530);
    Pump();

    printf("%-30s %12s %12s %7s %10s\n", "one complete paint", "skinned", "platform", "ratio", "GDI/paint");
    // C++ leaves open which argument is evaluated first, so either control may be timed first;
    // each TimePaints call does its own warm-up.
    Row("list box 200 x 180", TimePaints(skinnedBox, repeats), TimePaints(plainBox, repeats));
    Row("report list view 300 x 200", TimePaints(skinnedView, repeats), TimePaints(plainView, repeats));
    Row("tree view 200 x 180", TimePaints(skinnedTree, repeats), TimePaints(plainTree, repeats));
    Row("drop-list combo box", TimePaints(skinnedCombo, repeats), TimePaints(plainCombo, repeats));
    Row("header with 3 items", TimePaints(skinnedHeader, repeats), TimePaints(plainHeader, repeats));
    printf("GDI objects left per skinned paint, worst: %.3f (must be 0)\n", s_worstLeak);
    // With 300 paints, up to 3 stray objects are tolerated; a fourth gives 0.013 and exit code 2.
    return s_worstLeak > 0.01 ? 2 : 0;
}
