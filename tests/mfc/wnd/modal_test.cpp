// Modal loops that lose their window: a dialog whose owner is destroyed while
// it runs ends and returns what the platform's own message box returns in the
// same case, also when modal loops are nested.
#include <afxwin.h>
#include <afxpriv.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "VlmTest.h"

namespace {

// The window a thread timer destroys while a modal loop runs.
HWND g_doomed = NULL;

void CALLBACK DestroyDoomed(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(NULL, id);
    if (g_doomed != NULL && ::IsWindow(g_doomed))
        ::DestroyWindow(g_doomed);
}

std::vector<WORD> DialogTemplate()
{
    std::vector<WORD> t;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    for (WORD w : {LOWORD(style), HIWORD(style), WORD(0), WORD(0), WORD(0), WORD(0), WORD(0), WORD(120),
                   WORD(60), WORD(0), WORD(0), WORD(0)})
        t.push_back(w);
    return t;
}

// A dialog that can open another modal dialog from its first idle time.
class NestingDialog : public CDialog {
public:
    std::function<void(NestingDialog*)> onFirstIdle;
    INT_PTR innerResult = -2;

protected:
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM lCount)
    {
        if (lCount == 0 && onFirstIdle) {
            std::function<void(NestingDialog*)> f;
            f.swap(onFirstIdle);
            f(this);
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NestingDialog, CDialog)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

struct Owner {
    CWnd wnd;
    Owner()
    {
        wnd.CreateEx(0, AfxRegisterWndClass(0), _T("owner"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, NULL,
                     NULL);
    }
    ~Owner()
    {
        if (wnd.m_hWnd != NULL)
            wnd.DestroyWindow();
    }
};

// What the platform's message box returns when its owner goes while it is open.
int PlatformResultForDestroyedOwner()
{
    Owner owner;
    g_doomed = owner.wnd.m_hWnd;
    ::SetTimer(NULL, 0, 150, &DestroyDoomed);
    return ::MessageBoxW(owner.wnd.m_hWnd, L"message", L"caption", MB_OKCANCEL);
}

}  // namespace

TEST(ModalLoop, EndsWhenTheOwnerIsDestroyed)
{
    vlmtest::Watchdog watchdog(30000);
    const int platform = PlatformResultForDestroyedOwner();
    std::vector<WORD> tmpl = DialogTemplate();

    struct Case {
        const char* name;
        int depth;          // modal dialogs open when the owner goes
    } cases[] = {
        {"one dialog", 1},
        {"a dialog opened from a dialog", 2},
        {"ten nested dialogs", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner;
        ASSERT_TRUE(owner.wnd.m_hWnd != NULL);
        g_doomed = owner.wnd.m_hWnd;

        std::vector<NestingDialog*> dialogs;
        for (int i = 0; i < c.depth; ++i)
            dialogs.push_back(new NestingDialog);
        for (int i = 0; i < c.depth; ++i) {
            CWnd* parent = i == 0 ? &owner.wnd : dialogs[i - 1];
            dialogs[i]->InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()), parent);
            if (i + 1 < c.depth) {
                NestingDialog* inner = dialogs[i + 1];
                dialogs[i]->onFirstIdle = [inner](NestingDialog* self) { self->innerResult = inner->DoModal(); };
            } else {
                dialogs[i]->onFirstIdle = [](NestingDialog*) { ::SetTimer(NULL, 0, 100, &DestroyDoomed); };
            }
        }
        DWORD start = ::GetTickCount();
        INT_PTR result = dialogs[0]->DoModal();
        EXPECT_EQ(platform, result);
        EXPECT_LT(::GetTickCount() - start, 5000u);
        for (int i = 0; i + 1 < c.depth; ++i)
            EXPECT_EQ(platform, dialogs[i]->innerResult) << "dialog " << i + 1;
        for (NestingDialog* d : dialogs) {
            EXPECT_TRUE(d->m_hWnd == NULL);
            delete d;
        }
        EXPECT_FALSE(::IsWindow(g_doomed));
        owner.wnd.Detach();
    }
}

// A dialog ended by its own code keeps that code even if the owner goes
// before the loop has seen the end.
TEST(ModalLoop, ResultGivenBeforeTheOwnerGoesIsKept)
{
    vlmtest::Watchdog watchdog(30000);
    std::vector<WORD> tmpl = DialogTemplate();
    Owner owner;
    HWND hOwner = owner.wnd.m_hWnd;
    NestingDialog dlg;
    dlg.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()), &owner.wnd);
    dlg.onFirstIdle = [hOwner](NestingDialog* self) {
        self->EndDialog(42);
        ::DestroyWindow(hOwner);
    };
    EXPECT_EQ(42, dlg.DoModal());
    EXPECT_FALSE(::IsWindow(hOwner));
    owner.wnd.Detach();
}
