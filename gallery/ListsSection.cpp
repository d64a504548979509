// The gallery's section for list boxes, list views, tree views and combo
// boxes: a striped list box with both bars, a report list view with its
// skinned header (one column hot), a tree view enabled and disabled, and
// combo boxes of both styles, one with its list open.
#include "GallerySections.h"

#include <Vlm.h>

static void GalleryAddLists(CWnd* pParent, const CRect& area, CObArray& owned);

static GallerySection s_lists(L"Lists and combo boxes", 30, CSize(540, 375), &GalleryAddLists);

namespace {

UINT s_nextId = 7000;

// Keeps a window's mouse state as it is for a still picture: later moves
// and leave notifications do not reach it.
class MousePin : public CSubclassWnd
{
protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE)
            return 0;
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    }
};

// A list view whose header shows one column hot.
class HotColumnListCtrl : public VellumListCtrl
{
public:
    void PinHotColumn(int x)
    {
        CHeaderCtrl* pHeader = GetHeaderCtrl();
        if (pHeader == NULL)
            return;
        pHeader->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, 5));
        m_pin.HookWindow(pHeader);
    }

private:
    MousePin m_pin;
};

// A drop-list combo box that opens its list once the gallery is the
// active window on the screen (opened earlier, the list would close again
// when the activation passes through other windows).
class OpenedComboBox : public VellumComboBox
{
public:
    OpenedComboBox() : m_activeTicks(0) {}
    enum { OPEN_TIMER = 77 };

    void OpenWhenActive() { SetTimer(OPEN_TIMER, 50, NULL); }

protected:
    afx_msg void OnTimer(UINT nIDEvent)
    {
        if (nIDEvent != OPEN_TIMER) {
            AbstractComboBox::OnTimer(nIDEvent);
            return;
        }
        CWnd* pTop = GetTopLevelParent();
        bool active = pTop != NULL && ::GetForegroundWindow() == pTop->m_hWnd && pTop->IsWindowVisible();
        m_activeTicks = active ? m_activeTicks + 1 : 0;
        if (m_activeTicks >= 3) {
            KillTimer(OPEN_TIMER);
            ShowDropDown(TRUE);
            SetCurSel(5);
        }
    }
    DECLARE_MESSAGE_MAP()

    int m_activeTicks;
};

BEGIN_MESSAGE_MAP(OpenedComboBox, VellumComboBox)
    ON_WM_TIMER()
END_MESSAGE_MAP()

template <class T>
T* Own(T* p, CObArray& owned)
{
    owned.Add(p);
    return p;
}

void AddTreeItems(CTreeCtrl& tree)
{
    static const wchar_t* const folders[] = { L"Documents", L"Pictures", L"Music", L"Projects" };
    for (int i = 0; i < 4; ++i) {
        HTREEITEM h = tree.InsertItem(folders[i]);
        for (int j = 1; j <= 3; ++j) {
            CString text;
            text.Format(L"%s item %d", folders[i], j);
            tree.InsertItem(text, h);
        }
        if (i < 2)
            tree.Expand(h, TVE_EXPAND);
    }
}

}  // namespace

static void GalleryAddLists(CWnd* pParent, const CRect& area, CObArray& owned)
{
    const CPoint o = area.TopLeft();
    CFont* pFont = pParent->GetFont();

    // A striped, owner-drawn list box with both bars and one item selected.
    VellumListBox* pList = Own(new VellumListBox, owned);
    pList->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                      LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                  CRect(CPoint(o.x + 1, o.y + 1), CSize(160, 130)), pParent, s_nextId++);
    pList->SetFont(pFont);
    for (int i = 1; i <= 30; ++i) {
        CString text;
        text.Format(L"List box item %d with a longer text", i);
        pList->AddString(text);
    }
    pList->SetHorizontalExtent(260);
    pList->SetCurSel(2);
    pList->Vellum();

    // A report list view: skinned header with the second column hot, striped
    // rows, the selection of a list view without the focus.
    HotColumnListCtrl* pView = Own(new HotColumnListCtrl, owned);
    pView->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS,
                  CRect(CPoint(o.x + 180, o.y + 1), CSize(350, 130)), pParent, s_nextId++);
    pView->SetFont(pFont);
    pView->InsertColumn(0, L"Name", LVCFMT_LEFT, 110);
    pView->InsertColumn(1, L"Size", LVCFMT_LEFT, 70);
    pView->InsertColumn(2, L"Kind", LVCFMT_LEFT, 80);
    static const wchar_t* const kinds[] = { L"Document", L"Picture", L"Archive" };
    for (int i = 0; i < 12; ++i) {
        CString name, size;
        name.Format(L"File number %d.dat", i + 1);
        size.Format(L"%d KB", (i + 3) * 17);
        int n = pView->InsertItem(i, name);
        pView->SetItemText(n, 1, size);
        pView->SetItemText(n, 2, kinds[i % 3]);
    }
    pView->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    pView->Vellum();
    pView->PinHotColumn(140);

    // Tree views, enabled and disabled.
    for (int i = 0; i < 2; ++i) {
        VellumTreeCtrl* pTree = Own(new VellumTreeCtrl, owned);
        pTree->Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                      CRect(CPoint(o.x + 1 + i * 180, o.y + 150), CSize(160, 170)), pParent, s_nextId++);
        pTree->SetFont(pFont);
        AddTreeItems(*pTree);
        pTree->Vellum();
        if (i == 1)
            pTree->EnableWindow(FALSE);
    }

    // Combo boxes: a drop-down one with its edit, a drop list, a disabled
    // one, and a drop list with its list open.
    struct Combo { DWORD style; const wchar_t* text; bool disabled; bool open; } combos[] = {
        { CBS_DROPDOWN | CBS_AUTOHSCROLL, L"Typed text", false, false },
        { CBS_DROPDOWNLIST, NULL, false, false },
        { CBS_DROPDOWNLIST, NULL, true, false },
        { CBS_DROPDOWNLIST, NULL, false, true },
    };
    for (int i = 0; i < 4; ++i) {
        VellumComboBox* pCombo = combos[i].open ? Own(new OpenedComboBox, owned) : Own(new VellumComboBox, owned);
        pCombo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | combos[i].style,
                       CRect(CPoint(o.x + 360, o.y + 150 + i * 30), CSize(170, 130)), pParent, s_nextId++);
        pCombo->SetFont(pFont);
        for (int j = 1; j <= 20; ++j) {
            CString text;
            text.Format(L"Choice %d", j);
            pCombo->AddString(text);
        }
        if (combos[i].text != NULL)
            pCombo->SetWindowText(combos[i].text);
        else
            pCombo->SetCurSel(i);
        if (combos[i].disabled)
            pCombo->EnableWindow(FALSE);
        if (combos[i].open)
            static_cast<OpenedComboBox*>(pCombo)->OpenWhenActive();
    }
}
