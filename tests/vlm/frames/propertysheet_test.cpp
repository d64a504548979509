// Skinned property sheets and pages: the sheet's caption, its placement,
// the skinned buttons and tab strip from initialisation to destruction,
// repaints on activation, page backgrounds and static colours, page
// switching, Apply, modal results, wizards, and robustness.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <functional>
#include <vector>

#include "propertysheet_test_ids.h"
#include "ControlHost.h"

using vlmtest::Image;

namespace {

const COLORREF FACE = RGB(215, 221, 224);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF INACTIVE = RGB(116, 122, 128);

// A page that can mark itself modified and close its sheet from a handler.
class TestPage : public VellumPropertyPage
{
public:
    explicit TestPage(UINT id = IDD_SHEET_PAGE_ONE) : VellumPropertyPage(id) {}
    std::function<void(TestPage&)> onClose;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam)
    {
        if (LOWORD(wParam) == IDC_PAGE_CHANGE && HIWORD(wParam) == BN_CLICKED) {
            SetModified(TRUE);
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_PAGE_CLOSE && HIWORD(wParam) == BN_CLICKED && onClose) {
            onClose(*this);
            return TRUE;
        }
        return VellumPropertyPage::OnCommand(wParam, lParam);
    }
};

// A sheet that shows what it owns and records the state of its children
// right after its own WM_DESTROY handling.
class TestSheet : public VellumPropertySheet
{
public:
    explicit TestSheet(CWnd* pParent = NULL) : VellumPropertySheet(L"Sheet title", pParent) {}
    INT_PTR OwnedCount() const { return m_subclassedWindows.GetSize(); }
    bool IsHooked() const { return m_capPaint.IsHooked() != FALSE; }

    std::vector<HWND> children;
    int objectsLeftAtDestroy = -1;
    std::function<bool(UINT id)> onCommand;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam)
    {
        if (onCommand && HIWORD(wParam) == BN_CLICKED && onCommand(LOWORD(wParam)))
            return TRUE;
        return VellumPropertySheet::OnCommand(wParam, lParam);
    }

    afx_msg void OnDestroy()
    {
        children.clear();
        for (CWnd* p = GetTopWindow(); p != NULL; p = p->GetWindow(GW_HWNDNEXT))
            children.push_back(p->m_hWnd);
        VellumPropertySheet::OnDestroy();
        objectsLeftAtDestroy = 0;
        for (HWND h : children) {
            CWnd* pWnd = CWnd::FromHandlePermanent(h);
            if (pWnd != NULL && !pWnd->IsKindOf(RUNTIME_CLASS(CPropertyPage)))
                ++objectsLeftAtDestroy;
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestSheet, VellumPropertySheet)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// A modeless sheet with two pages, shown and painted.
struct SheetFixture {
    ControlHost owner;
    TestPage one;
    TestPage two;
    TestSheet sheet;
    explicit SheetFixture(UINT secondPage = IDD_SHEET_PAGE_TWO) : two(secondPage), sheet(&owner)
    {
        sheet.AddPage(&one);
        sheet.AddPage(&two);
        sheet.Create(&owner, WS_SYSMENU | WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CONTEXTHELP | WS_VISIBLE);
        // A modeless sheet hides its buttons: show them as a host would.
        for (int id : { IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP })
            if (CWnd* p = sheet.GetDlgItem(id))
                p->ShowWindow(SW_SHOW);
        ::SetForegroundWindow(sheet.m_hWnd);
        vlmtest::PumpMessages();
    }
    ~SheetFixture()
    {
        if (sheet.m_hWnd != NULL)
            sheet.DestroyWindow();
    }
    Image Window()
    {
        vlmtest::PumpMessages();
        return vlmtest::GrabWindow(sheet.m_hWnd);
    }
};

int FrameX(HWND hWnd)
{
    DWORD style = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    return ::GetSystemMetrics((style & WS_THICKFRAME) ? SM_CXFRAME : SM_CXDLGFRAME);
}

// Runs the modal sheet; the steps run one per timer tick while it is open.
INT_PTR RunModal(CPropertySheet& sheet, const std::vector<vlmtest::Step>& steps)
{
    return vlmtest::RunWithSteps([&]() { return sheet.DoModal(); }, steps, vlmtest::Step(), 100);
}

void Click(CWnd* pWnd, CPoint pt)
{
    pWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pWnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

void ClickButton(CWnd* pButton)
{
    CRect rc;
    pButton->GetClientRect(&rc);
    Click(pButton, rc.CenterPoint());
}

}  // namespace

TEST(SkinnedSheet, RuntimeClasses)
{
    EXPECT_STREQ("AbstractPropertySheet", RUNTIME_CLASS(AbstractPropertySheet)->m_lpszClassName);
    EXPECT_STREQ("VellumPropertySheet", RUNTIME_CLASS(VellumPropertySheet)->m_lpszClassName);
    EXPECT_STREQ("AbstractPropertyPage", RUNTIME_CLASS(AbstractPropertyPage)->m_lpszClassName);
    EXPECT_STREQ("VellumPropertyPage", RUNTIME_CLASS(VellumPropertyPage)->m_lpszClassName);
    SheetFixture f;
    EXPECT_TRUE(f.sheet.IsKindOf(RUNTIME_CLASS(CPropertySheet)));
    EXPECT_TRUE(f.one.IsKindOf(RUNTIME_CLASS(CPropertyPage)));
    EXPECT_TRUE(f.one.IsKindOf(RUNTIME_CLASS(AbstractPropertyPage)));
}

// The caption: skinned bar, no icon even when the sheet has one, the title
// 3 pixels right of the frame.
TEST(SkinnedSheet, CaptionWithoutIcon)
{
    SheetFixture f;
    f.sheet.SetIcon(::LoadIcon(NULL, IDI_APPLICATION), FALSE);
    f.sheet.SetIcon(::LoadIcon(NULL, IDI_APPLICATION), TRUE);
    f.sheet.SendMessage(WM_NCPAINT, 1);
    Image img = f.Window();
    int fx = FrameX(f.sheet.m_hWnd);
    int fy = ::GetSystemMetrics(SM_CYDLGFRAME);
    int cy = ::GetSystemMetrics(SM_CYCAPTION);
    CRect caption(fx, fy, img.Width() - fx, fy + cy - 1);
    CRect bar(fx + 1, caption.top + 3, caption.left + 150, caption.bottom - 3);
    EXPECT_TRUE(img.IsUniform(CRect(bar.left, bar.top, bar.left + 2, bar.bottom), BLACK));
    // The title is the first thing on the bar: no icon before it.
    CRect title = img.BoundsNot(BLACK, bar);
    ASSERT_FALSE(title.IsRectEmpty());
    EXPECT_GE(title.left, fx + 3);
    EXPECT_LE(title.left, fx + 3 + 3);
    EXPECT_GT(img.Count(title, WHITE), 20);
}

// Placement: centred on the work area; larger than it, shrunk to it and at
// its top-left corner.
TEST(SkinnedSheet, PlacementClampedToWorkArea)
{
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    struct Case { const char* name; UINT page; bool larger; } cases[] = {
        { "smaller", IDD_SHEET_PAGE_TWO, false },
        { "larger", IDD_SHEET_PAGE_HUGE, true },
    };
    for (const Case& c : cases) {
        SheetFixture f(c.page);
        CRect rc;
        f.sheet.GetWindowRect(&rc);
        int ww = work.right - work.left, wh = work.bottom - work.top;
        if (c.larger) {
            EXPECT_EQ(CRect(work), rc) << c.name;
        } else {
            EXPECT_LT(rc.Width(), ww) << c.name;
            EXPECT_EQ(work.left + (ww - rc.Width()) / 2, rc.left) << c.name;
            EXPECT_EQ(work.top + (wh - rc.Height()) / 2, rc.top) << c.name;
        }
    }
}

// After initialisation the push buttons and the tab strip are skinned
// objects owned by the sheet; after WM_DESTROY none of them exists.
TEST(SkinnedSheet, SkinnedChildrenFromInitToDestroy)
{
    SheetFixture f;
    int buttons = 0, tabs = 0;
    for (CWnd* p = f.sheet.GetTopWindow(); p != NULL; p = p->GetWindow(GW_HWNDNEXT)) {
        CWnd* pObject = CWnd::FromHandlePermanent(p->m_hWnd);
        WCHAR cls[64] = {};
        ::GetClassNameW(p->m_hWnd, cls, 64);
        if (wcscmp(cls, L"Button") == 0) {
            ++buttons;
            EXPECT_TRUE(dynamic_cast<VellumButton*>(pObject) != NULL);
            EXPECT_EQ((DWORD)BS_OWNERDRAW, p->GetStyle() & BS_TYPEMASK);
        } else if (wcscmp(cls, L"SysTabControl32") == 0) {
            ++tabs;
            ASSERT_TRUE(pObject != NULL);
            EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(VellumTabCtrl)));
        }
    }
    EXPECT_GE(buttons, 4);
    EXPECT_EQ(1, tabs);
    EXPECT_EQ(buttons + tabs, f.sheet.OwnedCount());

    // The skinned tab strip: page frame and selected tab.
    CTabCtrl* pTab = f.sheet.GetTabControl();
    Image tabImg = GrabPainted(*pTab);
    CRect sel;
    pTab->GetItemRect(0, &sel);
    EXPECT_EQ(BLACK, tabImg.At(sel.left + 5, sel.top - 1));
    EXPECT_EQ(FACE, tabImg.At(sel.left + 5, sel.bottom));

    f.sheet.DestroyWindow();
    EXPECT_EQ(0, f.sheet.objectsLeftAtDestroy);
    EXPECT_EQ(0, f.sheet.OwnedCount());
    EXPECT_FALSE(f.sheet.IsHooked());
}

// The page: face-grey background, static controls on it grey with black text.
TEST(SkinnedSheet, PageBackgroundAndStaticColours)
{
    SheetFixture f;
    Image page = GrabPainted(f.one);
    CRect client;
    f.one.GetClientRect(&client);
    EXPECT_EQ(FACE, page.At(client.right - 3, client.bottom - 3));
    CWnd* pText = f.one.GetDlgItem(IDC_PAGE_TEXT);
    Image text = GrabPainted(*pText);
    CRect rc;
    pText->GetClientRect(&rc);
    EXPECT_GT(text.Count(rc, FACE), rc.Width() * rc.Height() / 2);
    EXPECT_GT(text.Count(rc, BLACK), 10);
    EXPECT_EQ(0, text.Count(rc, ::GetSysColor(COLOR_BTNFACE)) * (::GetSysColor(COLOR_BTNFACE) != FACE));
}

// Every change of activation repaints the whole client and the frame.
TEST(SkinnedSheet, RepaintOnActivationChange)
{
    SheetFixture f;
    CRect client;
    f.sheet.GetClientRect(&client);
    f.sheet.SendMessage(WM_NCACTIVATE, FALSE);
    CRect update;
    f.sheet.GetUpdateRect(&update, FALSE);
    EXPECT_EQ(client, update);
    Image inactive = vlmtest::GrabWindow(f.sheet.m_hWnd);
    int fx = FrameX(f.sheet.m_hWnd);
    EXPECT_EQ(INACTIVE, inactive.At(fx + 1, ::GetSystemMetrics(SM_CYDLGFRAME) + 2));
    vlmtest::PumpMessages();
    f.sheet.SendMessage(WM_NCACTIVATE, TRUE);
    f.sheet.GetUpdateRect(&update, FALSE);
    EXPECT_EQ(client, update);
    Image active = vlmtest::GrabWindow(f.sheet.m_hWnd);
    EXPECT_EQ(BLACK, active.At(fx + 1, ::GetSystemMetrics(SM_CYDLGFRAME) + 2));

    // A sheet the host hides (losing the activation) stays hidden.
    vlmtest::PumpMessages();
    f.sheet.ShowWindow(SW_HIDE);
    vlmtest::PumpMessages();
    f.sheet.SendMessage(WM_NCACTIVATE, TRUE);
    f.sheet.SendMessage(WM_NCACTIVATE, FALSE);
    vlmtest::PumpMessages();
    EXPECT_FALSE(f.sheet.IsWindowVisible());
}

// Pages switch by a click on a tab; Apply is enabled by SetModified.
TEST(SkinnedSheet, PageSwitchingAndApply)
{
    SheetFixture f;
    CTabCtrl* pTab = f.sheet.GetTabControl();
    CRect second;
    pTab->GetItemRect(1, &second);
    Click(pTab, second.CenterPoint());
    vlmtest::PumpMessages();
    EXPECT_EQ(1, f.sheet.GetActiveIndex());
    EXPECT_EQ(1, pTab->GetCurSel());
    Image tabImg = GrabPainted(*pTab);
    EXPECT_EQ(FACE, tabImg.At(second.left + 5, second.bottom));     // open into the page

    f.sheet.SetActivePage(0);
    vlmtest::PumpMessages();
    CWnd* pApply = f.sheet.GetDlgItem(ID_APPLY_NOW);
    ASSERT_TRUE(pApply != NULL);
    EXPECT_FALSE(pApply->IsWindowEnabled());
    ClickButton(f.one.GetDlgItem(IDC_PAGE_CHANGE));
    vlmtest::PumpMessages();
    EXPECT_TRUE(pApply->IsWindowEnabled());
}

// Modal sheets: Ctrl+Tab switches pages; OK, Cancel, Enter and Escape give
// the class library's results.
TEST(SkinnedSheet, ModalResultsAndCtrlTab)
{
    // Closed by a click on a skinned button, or by Enter or Escape.
    struct Case { const char* name; int button; WORD key; INT_PTR expected; } cases[] = {
        { "ok", IDOK, 0, IDOK }, { "cancel", IDCANCEL, 0, IDCANCEL },
        { "enter", IDOK, VK_RETURN, IDOK }, { "escape", IDCANCEL, VK_ESCAPE, IDCANCEL },
    };
    for (const Case& c : cases) {
        ControlHost owner;
        TestPage one, two(IDD_SHEET_PAGE_TWO);
        TestSheet sheet(&owner);
        sheet.AddPage(&one);
        sheet.AddPage(&two);
        int afterCtrlTab = -1;
        bool skinned = false;
        std::vector<std::function<void()> > steps = {
            [&]() { ::SetForegroundWindow(sheet.m_hWnd); },
            [&]() { vlmtest::TapKeys({ VK_CONTROL, VK_TAB }); },
            [&]() {
                afterCtrlTab = sheet.GetActiveIndex();
                skinned = dynamic_cast<VellumButton*>(CWnd::FromHandlePermanent(sheet.GetDlgItem(c.button)->m_hWnd))
                          != NULL;
            },
            [&]() {
                if (c.key != 0)
                    vlmtest::TapKey(c.key);
                else
                    ClickButton(sheet.GetDlgItem(c.button));
            },
        };
        EXPECT_EQ(c.expected, RunModal(sheet, steps)) << c.name;
        EXPECT_EQ(1, afterCtrlTab) << c.name;
        EXPECT_TRUE(skinned) << c.name;
        EXPECT_EQ(0, sheet.objectsLeftAtDestroy) << c.name;
        EXPECT_FALSE(sheet.IsHooked()) << c.name;
    }
}

// A wizard: its Back, Next and Finish buttons are skinned and work.
TEST(SkinnedSheet, WizardStillWorks)
{
    ControlHost owner;
    TestPage one, two(IDD_SHEET_PAGE_TWO);
    TestSheet sheet(&owner);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.SetWizardMode();
    int pageAfterNext = -1;
    bool nextSkinned = false;
    std::vector<std::function<void()> > steps = {
        [&]() { sheet.SetWizardButtons(PSWIZB_NEXT); },
        [&]() {
            CWnd* pNext = sheet.GetDlgItem(ID_WIZNEXT);
            nextSkinned = pNext != NULL && dynamic_cast<VellumButton*>(CWnd::FromHandlePermanent(pNext->m_hWnd));
            if (pNext != NULL)
                ClickButton(pNext);
        },
        [&]() {
            pageAfterNext = sheet.GetActiveIndex();
            sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        },
        [&]() { sheet.PressButton(PSBTN_FINISH); },
    };
    EXPECT_EQ(ID_WIZFINISH, RunModal(sheet, steps));
    EXPECT_TRUE(nextSkinned);
    EXPECT_EQ(1, pageAfterNext);
}

// Pages added and removed while the sheet is shown, a sheet closed from a
// page's handler, a sheet without pages: no crash, no hook or object left.
TEST(SkinnedSheet, Robustness)
{
    vlmtest::GdiLeakProbe gdi;
    {
        SheetFixture f;
        TestPage three(IDD_SHEET_PAGE_TWO);
        f.sheet.AddPage(&three);
        vlmtest::PumpMessages();
        EXPECT_EQ(3, f.sheet.GetTabControl()->GetItemCount());
        f.sheet.SetActivePage(2);
        f.sheet.RemovePage(0);
        vlmtest::PumpMessages();
        EXPECT_EQ(2, f.sheet.GetTabControl()->GetItemCount());
        Image tabImg = GrabPainted(*f.sheet.GetTabControl());
        EXPECT_FALSE(tabImg.IsEmpty());
        f.sheet.RemovePage(&three);
        vlmtest::PumpMessages();
    }
    for (int modal = 0; modal < 2; ++modal) {
        ControlHost owner;
        TestPage one, two(IDD_SHEET_PAGE_TWO);
        TestSheet sheet(&owner);
        sheet.AddPage(&one);
        sheet.AddPage(&two);
        one.onClose = [&](TestPage& page) {
            if (modal)
                sheet.EndDialog(IDCLOSE);
            else
                page.GetParent()->DestroyWindow();
        };
        if (modal) {
            std::vector<std::function<void()> > steps = {
                [&]() { ClickButton(one.GetDlgItem(IDC_PAGE_CLOSE)); },
            };
            EXPECT_EQ(IDCLOSE, RunModal(sheet, steps));
        } else {
            sheet.Create(&owner);
            vlmtest::PumpMessages();
            ClickButton(one.GetDlgItem(IDC_PAGE_CLOSE));
            vlmtest::PumpMessages();
            EXPECT_TRUE(sheet.m_hWnd == NULL);
        }
        EXPECT_EQ(0, sheet.objectsLeftAtDestroy) << modal;
        EXPECT_FALSE(sheet.IsHooked()) << modal;
    }
    {
        // The sheet's own OK button closes a modeless sheet from its click:
        // the skinned button is deleted inside its own message handling.
        SheetFixture f;
        f.sheet.onCommand = [&](UINT id) {
            if (id != IDOK)
                return false;
            f.sheet.DestroyWindow();
            return true;
        };
        CWnd* pOk = f.sheet.GetDlgItem(IDOK);
        ASSERT_TRUE(pOk != NULL);
        HWND hSheet = f.sheet.m_hWnd;
        ClickButton(pOk);
        vlmtest::PumpMessages();
        EXPECT_FALSE(::IsWindow(hSheet));
        EXPECT_EQ(0, f.sheet.objectsLeftAtDestroy);
    }
    {
        ControlHost owner;
        TestSheet empty(&owner);
        empty.Create(&owner);
        vlmtest::PumpMessages();
        if (empty.m_hWnd != NULL)
            empty.DestroyWindow();
        EXPECT_FALSE(empty.IsHooked());
        TestSheet emptyModal(&owner);
        std::vector<std::function<void()> > steps = {
            [&]() { if (emptyModal.m_hWnd) emptyModal.PressButton(PSBTN_CANCEL); },
        };
        RunModal(emptyModal, steps);
        EXPECT_FALSE(emptyModal.IsHooked());
    }
    {
        // A sheet object deleted with its window open.
        ControlHost owner;
        TestPage one;
        TestSheet* pSheet = new TestSheet(&owner);
        pSheet->AddPage(&one);
        pSheet->Create(&owner);
        vlmtest::PumpMessages();
        HWND hSheet = pSheet->m_hWnd;
        delete pSheet;
        EXPECT_FALSE(::IsWindow(hSheet));
        vlmtest::PumpMessages();
    }
    EXPECT_LE(gdi.Growth(), 10);
}
