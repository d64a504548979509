// Property sheets over the platform's sheet: the sheet object sees its own
// window's WM_CREATE and OnInitDialog, pages are attached objects with working
// message maps and PSN_ handlers, the sheet's buttons and tab control can be
// subclassed, and the modal form ends with the right code.
#include <afxwin.h>
#include <afxcmn.h>
#include <afxdlgs.h>
#include <afxpriv.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VlmTest.h"
#include "prop_test_ids.h"

namespace {

// Runs property sheets, modeless and modal, and checks the order of their events. Pages and sheet
// append short strings to a log owned by the test, mostly before calling the base class, and the
// test then searches that log. The log and any template in memory are held by reference or
// pointer, so they must be declared before the pages and the sheet. In the modal cases the sheet's
// idle handler runs the test's action from inside the modal loop. This private message checks that
// a page's message map is reached.
const UINT WM_PING = WM_APP + 1;

// Events in order of arrival, written as "name:event", for example "one:init".
typedef std::vector<std::string> Log;

bool Has(const Log& log, const std::string& event)
{
    for (const std::string& e : log)
        if (e == event)
            return true;
    return false;
}

// Finds the first occurrence. A missing event gives -1, which compares lower than any real index.
int IndexOf(const Log& log, const std::string& event)
{
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i] == event)
            return int(i);
    return -1;
}

// A page dialog template in memory: one static control.
std::vector<WORD> MemoryPageTemplate(const wchar_t* caption)
{
    // Laid out word by word as the dialog manager reads it: header, menu, class, caption, font,
    // then the item. The caller must keep the returned buffer alive while a page points to it.
    std::vector<WORD> t;
    // Low word first, the order of a DWORD in memory.
    auto dword = [&](DWORD d) {
        t.push_back(LOWORD(d));
        t.push_back(HIWORD(d));
    };
    auto str = [&](const wchar_t* s) {
        while (*s)
            t.push_back(*s++);
        t.push_back(0);
    };
    // DS_SETFONT announces the point size and face name that follow the caption; without it they
    // would be read as part of the item.
    dword(DS_SETFONT | WS_CHILD | WS_DISABLED | WS_CAPTION);
    dword(0);
    t.push_back(1);                             // one item
    for (WORD w : {0, 0, 200, 100})
        t.push_back(w);
    t.push_back(0);                             // no menu
    t.push_back(0);                             // default class
    str(caption);
    t.push_back(8);
    str(L"MS Shell Dlg");
    // With the caption "Memory" the header comes to 32 words and needs no padding; a five-letter
    // caption would give 31 and one word is added.
    if (t.size() % 2)
        t.push_back(0);                         // items are DWORD aligned
    dword(WS_CHILD | WS_VISIBLE | SS_LEFT);
    dword(0);
    for (WORD w : {7, 7, 100, 10})
        t.push_back(w);
    t.push_back(1100);                          // id
    // 0xFFFF says that a predefined class number follows instead of a class name.
    t.push_back(0xFFFF);
    t.push_back(0x0082);                        // static
    str(L"from memory");
    t.push_back(0);                             // no creation data
    return t;
}

class TestPage : public CPropertyPage {
public:
    TestPage(Log& log, const char* name, UINT nIDTemplate = 0, UINT nIDCaption = 0)
        : CPropertyPage(nIDTemplate, nIDCaption), m_log(log), m_name(name)
    {
    }
    // A page from a template in memory.
    TestPage(Log& log, const char* name, const std::vector<WORD>& tmpl) : m_log(log), m_name(name)
    {
        // The flag makes the sheet read the dialog from pResource instead of a resource id. Only
        // the pointer is stored, so tmpl must outlive the page.
        m_psp.dwFlags |= PSP_DLGINDIRECT;
        m_psp.pResource = reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data());
    }

    // Runs once, when the page's window is made, whereas OnSetActive runs at every activation.
    BOOL OnInitDialog() override
    {
        Add("init");
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override
    {
        Add("setactive");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        Add("killactive");
        return CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override
    {
        Add("apply");
        return CPropertyPage::OnApply();
    }
    void OnReset() override
    {
        Add("reset");
        CPropertyPage::OnReset();
    }

protected:
    // The answer is one more than the argument, so 41 giving 42 proves that this handler replied
    // and not the default procedure, which would return 0.
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM) { return wParam + 1; }
    DECLARE_MESSAGE_MAP()

private:
    void Add(const char* what) { m_log.push_back(m_name + ":" + what); }
    Log& m_log;
    std::string m_name;
};

BEGIN_MESSAGE_MAP(TestPage, CPropertyPage)
    ON_MESSAGE(WM_PING, OnPing)
END_MESSAGE_MAP()

// Stands for a skinned control put onto one of the sheet's children.
class CountingWnd : public CWnd {
public:
    int m_messages = 0;
    // Counts before passing the message on, so messages handled elsewhere in the chain are counted
    // too.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        ++m_messages;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class TestSheet : public CPropertySheet {
public:
    TestSheet(Log& log, CWnd* pParent = NULL) : CPropertySheet(_T("Test sheet"), pParent), m_log(log) {}
    // Covers a sheet whose window was not destroyed through OnDestroy; after OnDestroy there is
    // nothing left to free.
    ~TestSheet() override { DeleteSubclassed(); }

    // Owned by the sheet and released by DeleteSubclassed.
    std::vector<CountingWnd*> m_buttons;
    CountingWnd* m_tab = NULL;
    int m_kickIdle = 0;
    // An action to run once, at the next idle message.
    std::function<void(TestSheet&)> m_onIdle;

    BOOL OnInitDialog() override
    {
        // Logged before the base call, because the first page is created during it; the second
        // entry marks its end.
        m_log.push_back("sheet:init-begin");
        BOOL r = CPropertySheet::OnInitDialog();
        m_log.push_back("sheet:init");
        // Walks the sheet's direct children in Z order. A subclassed child gets a permanent
        // object, and the walk goes on from that object instead of the wrapper it started with.
        for (CWnd* pChild = GetTopWindow(); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
            TCHAR cls[260] = {};
            ::GetClassName(pChild->m_hWnd, cls, 260);
            HWND hChild = pChild->m_hWnd;
            if (_tcscmp(cls, _T("Button")) == 0) {
                CountingWnd* p = new CountingWnd;
                p->SubclassWindow(hChild);
                m_buttons.push_back(p);
                pChild = p;
            } else if (_tcscmp(cls, _T("SysTabControl32")) == 0 && m_tab == NULL) {
                m_tab = new CountingWnd;
                m_tab->SubclassWindow(hChild);
                pChild = m_tab;
            }
        }
        SetTimer(1, 10000, NULL);   // a watchdog for the modal cases
        return r;
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        m_log.push_back("sheet:create");
        return CPropertySheet::OnCreate(lpcs);
    }
    // The modal loop sends WM_KICKIDLE when its queue is empty, so the action runs with the sheet
    // fully shown.
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        ++m_kickIdle;
        if (m_onIdle) {
            // Taken out and cleared before the call: the action may pump messages and bring
            // another idle message, which must not run it twice. The local copy also keeps the
            // function alive while it runs.
            std::function<void(TestSheet&)> f = m_onIdle;
            m_onIdle = nullptr;
            f(*this);
        }
        return 0;
    }
    afx_msg void OnTimer(UINT)
    {
        KillTimer(1);
        // A result that no modal case expects, so a stuck sheet fails its test instead of hanging
        // it.
        EndDialog(-2);
    }
    afx_msg void OnDestroy()
    {
        // WM_DESTROY reaches the sheet while its children still exist, which is the last chance to
        // give them back their own window procedures.
        DeleteSubclassed();
        CPropertySheet::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()

private:
    void DeleteSubclassed()
    {
        for (CountingWnd* p : m_buttons) {
            // Detaches the handle first, so that deleting the object does not destroy the control.
            p->UnsubclassWindow();
            delete p;
        }
        // Emptying the list and clearing m_tab make a second call harmless.
        m_buttons.clear();
        if (m_tab) {
            m_tab->UnsubclassWindow();
            delete m_tab;
            m_tab = NULL;
        }
    }
    Log& m_log;
};

BEGIN_MESSAGE_MAP(TestSheet, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

TEST(PropertySheet, ModelessSheetAttachesSheetAndPages)
{
    Log log;
    std::vector<WORD> tmpl = MemoryPageTemplate(L"Memory");
    TestPage one(log, "one", IDD_PAGE_ONE);
    TestPage two(log, "two", tmpl);
    TestSheet sheet(log);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    EXPECT_EQ(2, sheet.GetPageCount());
    EXPECT_EQ(&two, sheet.GetPage(1));

    ASSERT_TRUE(sheet.Create());
    vlmtest::PumpMessages();
    ASSERT_TRUE(::IsWindow(sheet.m_hWnd));
    EXPECT_EQ(&sheet, CWnd::FromHandlePermanent(sheet.m_hWnd));

    // The sheet's object saw its own WM_CREATE first, then its WM_INITDIALOG,
    // during which the platform made the first page.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ("sheet:create", log.front());
    EXPECT_LT(IndexOf(log, "sheet:init-begin"), IndexOf(log, "one:init"));
    EXPECT_TRUE(Has(log, "sheet:init"));
    EXPECT_LT(IndexOf(log, "one:init"), IndexOf(log, "one:setactive"));
    // A page's window is made when the page is first shown, so the second one has none yet.
    EXPECT_FALSE(Has(log, "two:init"));

    // Pages are their own window's objects, with their message maps.
    ASSERT_TRUE(::IsWindow(one.m_hWnd));
    EXPECT_EQ(sheet.m_hWnd, ::GetParent(one.m_hWnd));
    EXPECT_EQ(&one, CWnd::FromHandlePermanent(one.m_hWnd));
    EXPECT_EQ(42, ::SendMessage(one.m_hWnd, WM_PING, 41, 0));
    EXPECT_TRUE(::IsWindow(::GetDlgItem(one.m_hWnd, IDC_PAGE_EDIT)));
    EXPECT_EQ(0, sheet.GetActiveIndex());
    EXPECT_EQ(&one, sheet.GetActivePage());

    // The buttons and the tab control were subclassed in OnInitDialog; the
    // wrappers answer the permanent objects.
    EXPECT_GE(sheet.m_buttons.size(), 3u);
    for (CountingWnd* p : sheet.m_buttons) {
        EXPECT_EQ(p, CWnd::FromHandlePermanent(p->m_hWnd));
        // A message sent straight to the button must raise the count, which proves that the
        // subclass procedure is in place.
        int before = p->m_messages;
        ::SendMessage(p->m_hWnd, WM_GETTEXTLENGTH, 0, 0);
        EXPECT_GT(p->m_messages, before);
    }
    ASSERT_TRUE(sheet.m_tab != NULL);
    CTabCtrl* pTab = sheet.GetTabControl();
    ASSERT_TRUE(pTab != NULL);
    EXPECT_EQ(sheet.m_tab->m_hWnd, pTab->m_hWnd);
    // The two pointer types are siblings, so they are compared as their common base.
    EXPECT_EQ(static_cast<CWnd*>(sheet.m_tab), static_cast<CWnd*>(pTab));
    EXPECT_EQ(2, pTab->GetItemCount());
    TCHAR text[32] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 32;
    ASSERT_TRUE(pTab->GetItem(1, &item));
    EXPECT_STREQ(_T("Memory"), text);

    // A modeless sheet keeps OK, Cancel and Apply hidden.
    HWND hOK = ::GetDlgItem(sheet.m_hWnd, IDOK);
    ASSERT_TRUE(hOK != NULL);
    EXPECT_FALSE(::IsWindowVisible(hOK));

    // Changing pages runs the PSN_ handlers of both pages.
    log.clear();
    EXPECT_TRUE(sheet.SetActivePage(1));
    vlmtest::PumpMessages();
    EXPECT_TRUE(Has(log, "one:killactive"));
    EXPECT_LT(IndexOf(log, "two:init"), IndexOf(log, "two:setactive"));
    EXPECT_EQ(1, sheet.GetActiveIndex());
    EXPECT_EQ(&two, sheet.GetActivePage());
    EXPECT_EQ(&two, CWnd::FromHandlePermanent(two.m_hWnd));

    log.clear();
    // The button is hidden on a modeless sheet but can still be pressed by message. Both pages
    // have been shown by now, so both must get the apply notification.
    EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
    vlmtest::PumpMessages();
    EXPECT_TRUE(Has(log, "one:apply"));
    EXPECT_TRUE(Has(log, "two:apply"));

    EXPECT_TRUE(sheet.DestroyWindow());
    EXPECT_TRUE(sheet.m_hWnd == NULL);
    EXPECT_TRUE(one.m_hWnd == NULL);
    EXPECT_TRUE(two.m_hWnd == NULL);
    // Shows that OnDestroy ran and released the wrappers.
    EXPECT_TRUE(sheet.m_buttons.empty());
}

TEST(PropertySheet, CaptionsFromResources)
{
    Log log;
    TestPage one(log, "one", IDD_PAGE_ONE, IDS_PAGE_TITLE);
    CPropertySheet sheet(IDS_SHEET_TITLE);
    sheet.AddPage(&one);
    ASSERT_TRUE(sheet.Create());
    CString title;
    sheet.GetWindowText(title);
    // Searches for the text instead of comparing the whole title, so additions to the caption are
    // allowed.
    EXPECT_NE(-1, title.Find(_T("Sheet from resources")));
    TCHAR text[32] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 32;
    ASSERT_TRUE(sheet.GetTabControl()->GetItem(0, &item));
    // The caption passed by id to the page replaces the one in its dialog template.
    EXPECT_STREQ(_T("Renamed"), text);
    sheet.DestroyWindow();
}

struct ModalCase {
    const char* name;
    std::function<void(TestSheet&)> action;
    // What DoModal must return.
    INT_PTR expected;
    const char* pageEvent;   // an event the pages must have logged
};

TEST(PropertySheet, ModalSheetEndsWithTheRightCode)
{
    const ModalCase cases[] = {
        {"ok", [](TestSheet& s) { s.PressButton(PSBTN_OK); }, IDOK, "one:apply"},
        {"cancel", [](TestSheet& s) { s.PressButton(PSBTN_CANCEL); }, IDCANCEL, "one:reset"},
        {"end dialog", [](TestSheet& s) { s.EndDialog(1234); }, 1234, "one:setactive"},
    };
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), _T("owner"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                   200, 100, NULL, NULL));
        Log log;
        std::vector<WORD> tmpl = MemoryPageTemplate(L"Memory");
        TestPage one(log, "one", IDD_PAGE_ONE);
        TestPage two(log, "two", tmpl);
        TestSheet sheet(log, &owner);
        sheet.AddPage(&one);
        sheet.AddPage(&two);
        BOOL ownerDisabled = FALSE;
        // Runs inside DoModal, so capturing locals by reference is valid. The owner's state is
        // read before the action, because the action ends the modal state.
        sheet.m_onIdle = [&](TestSheet& s) {
            ownerDisabled = !owner.IsWindowEnabled();
            c.action(s);
        };

        INT_PTR result = sheet.DoModal();
        EXPECT_EQ(c.expected, result);
        EXPECT_GT(sheet.m_kickIdle, 0);
        EXPECT_TRUE(ownerDisabled);
        // The owner must be usable again once DoModal has returned.
        EXPECT_TRUE(owner.IsWindowEnabled());
        EXPECT_TRUE(sheet.m_hWnd == NULL);
        EXPECT_TRUE(one.m_hWnd == NULL);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ("sheet:create", log.front());
        EXPECT_TRUE(Has(log, "sheet:init"));
        EXPECT_TRUE(Has(log, c.pageEvent));
        owner.DestroyWindow();
    }
}

}  // namespace
