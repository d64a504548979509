// The window mechanisms every skinned control relies on: map dispatch chained
// to the base class, the creation hook, the current-message record across
// nested sends, subclassing, reflection, temporary objects, and the modal loop
// of a dialog from a template in memory.
#include <afxwin.h>
#include <afxpriv.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VlmTest.h"

namespace {

const UINT WM_BASEPING = WM_APP + 10;
const UINT WM_NESTED = WM_APP + 11;
const UINT WM_INNER = WM_APP + 12;

class BaseWnd : public CWnd {
public:
    std::vector<UINT> m_created;    // WM_NCCREATE and WM_CREATE as seen by the object

protected:
    afx_msg LRESULT OnBasePing(WPARAM wParam, LPARAM) { return wParam * 2; }
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs)
    {
        m_created.push_back(WM_NCCREATE);
        return CWnd::OnNcCreate(lpcs);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
    ON_MESSAGE(WM_BASEPING, OnBasePing)
    ON_WM_NCCREATE()
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
public:
    MSG m_outerAfterInner = {};
    LRESULT m_innerDefault = -1;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        m_created.push_back(WM_CREATE);
        return BaseWnd::OnCreate(lpcs);
    }
    afx_msg LRESULT OnNested(WPARAM, LPARAM)
    {
        // A nested send in the middle of the handler...
        SendMessage(WM_INNER, 7, 8);
        // ...leaves this message's record as it was.
        m_outerAfterInner = *GetCurrentMessage();
        return 0;
    }
    afx_msg LRESULT OnInner(WPARAM, LPARAM)
    {
        // Default() passes the current message (WM_INNER, 7, 8) on.
        m_innerDefault = Default();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_NESTED, OnNested)
    ON_MESSAGE(WM_INNER, OnInner)
END_MESSAGE_MAP()

TEST(Wnd, CreationHookMapChainingAndNestedSends)
{
    DerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("w"), WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    // The object saw its own window's first messages.
    ASSERT_EQ(2u, wnd.m_created.size());
    EXPECT_EQ(UINT(WM_NCCREATE), wnd.m_created[0]);
    EXPECT_EQ(UINT(WM_CREATE), wnd.m_created[1]);
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));

    // The base class's entry answers through the derived class's map.
    EXPECT_EQ(42, wnd.SendMessage(WM_BASEPING, 21));

    ::SendMessage(wnd.m_hWnd, WM_NESTED, 1, 2);
    EXPECT_EQ(wnd.m_hWnd, wnd.m_outerAfterInner.hwnd);
    EXPECT_EQ(WM_NESTED, wnd.m_outerAfterInner.message);
    EXPECT_EQ(WPARAM(1), wnd.m_outerAfterInner.wParam);
    EXPECT_EQ(LPARAM(2), wnd.m_outerAfterInner.lParam);
    EXPECT_EQ(0, wnd.m_innerDefault);   // DefWindowProc's answer to an unknown message
    wnd.DestroyWindow();
    EXPECT_TRUE(wnd.m_hWnd == NULL);
}

// Written as code that serves several versions of the class library: the
// handler types follow _MFC_VER, and the map must accept them.
#if _MFC_VER >= 0x0800
typedef LRESULT HitTestResult;
typedef UINT_PTR TimerId;
#else
typedef UINT HitTestResult;
typedef UINT TimerId;
#endif

class VersionedWnd : public CWnd {
public:
    UINT m_hitTests = 0;
    TimerId m_timer = 0;

protected:
    afx_msg HitTestResult OnNcHitTest(CPoint point)
    {
        ++m_hitTests;
        return point.x < 0 ? HTNOWHERE : HTCAPTION;
    }
    afx_msg void OnTimer(TimerId nIDEvent) { m_timer = nIDEvent; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(VersionedWnd, CWnd)
    ON_WM_NCHITTEST()
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(Wnd, VersionedHandlersAndAdjustTypes)
{
    EXPECT_EQ(0x0710, _MFC_VER);
    VersionedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(0), _T("v"), WS_POPUP | WS_BORDER, 0, 0, 50, 50,
                             NULL, NULL));
    EXPECT_EQ(HTCAPTION, wnd.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(5, 5)));
    EXPECT_EQ(HTNOWHERE, wnd.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(-5, 5)));
    EXPECT_EQ(2u, wnd.m_hitTests);
    wnd.SendMessage(WM_TIMER, 17);
    EXPECT_EQ(TimerId(17), wnd.m_timer);

    // adjustBorder leaves the client edge out of the computed rectangle; adjustOutside keeps it.
    CRect border(10, 10, 20, 20), outside(10, 10, 20, 20);
    wnd.CalcWindowRect(&border, CWnd::adjustBorder);
    wnd.CalcWindowRect(&outside, CWnd::adjustOutside);
    EXPECT_LT(outside.left, border.left);
    EXPECT_GT(outside.right, border.right);
    wnd.DestroyWindow();
}

// Stands for a skinned button: counts what it sees and handles its own click.
class ReflectingButton : public CButton {
public:
    int m_messages = 0;
    int m_clicks = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        ++m_messages;
        return CButton::WindowProc(message, wParam, lParam);
    }

protected:
    afx_msg void OnClicked() { ++m_clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

TEST(Wnd, SubclassReflectUnsubclassAndTemporaries)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("p"), WS_POPUP, 0, 0, 200, 100, NULL, NULL));
    HWND hButton = ::CreateWindowExW(0, L"Button", L"b", WS_CHILD | BS_PUSHBUTTON, 5, 5, 60, 20, parent.m_hWnd,
                                     (HMENU)301, NULL, NULL);
    ASSERT_TRUE(hButton != NULL);
    WNDPROC pfnBefore = (WNDPROC)::GetWindowLongPtrW(hButton, GWLP_WNDPROC);

    // A window no object owns: a temporary object, the same one until idle time.
    EXPECT_TRUE(CWnd::FromHandlePermanent(hButton) == NULL);
    CWnd* pTemp = CWnd::FromHandle(hButton);
    ASSERT_TRUE(pTemp != NULL);
    EXPECT_EQ(pTemp, CWnd::FromHandle(hButton));
    AfxDeleteTempMaps();
    EXPECT_TRUE(CWnd::FromHandlePermanent(hButton) == NULL);

    ReflectingButton button;
    ASSERT_TRUE(button.SubclassDlgItem(301, &parent));
    EXPECT_EQ(&button, CWnd::FromHandle(hButton));
    ::SendMessage(hButton, WM_GETTEXTLENGTH, 0, 0);
    EXPECT_GT(button.m_messages, 0);

    // The notification sent to the parent comes back to the control's own map.
    ::SendMessage(parent.m_hWnd, WM_COMMAND, MAKEWPARAM(301, BN_CLICKED), (LPARAM)hButton);
    EXPECT_EQ(1, button.m_clicks);

    EXPECT_EQ(hButton, button.UnsubclassWindow());
    EXPECT_EQ(pfnBefore, (WNDPROC)::GetWindowLongPtrW(hButton, GWLP_WNDPROC));
    EXPECT_TRUE(CWnd::FromHandlePermanent(hButton) == NULL);
    int seen = button.m_messages;
    ::SendMessage(hButton, WM_GETTEXTLENGTH, 0, 0);
    EXPECT_EQ(seen, button.m_messages);
    parent.DestroyWindow();
}

// A dialog template in memory: a pop-up with no controls.
std::vector<WORD> EmptyDialogTemplate()
{
    std::vector<WORD> t;
    DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.push_back(LOWORD(style));
    t.push_back(HIWORD(style));
    t.push_back(0);
    t.push_back(0);                 // no extended style
    t.push_back(0);                 // no items
    for (WORD w : {0, 0, 100, 50})
        t.push_back(w);
    t.push_back(0);                 // no menu
    t.push_back(0);                 // default class
    t.push_back(0);                 // no caption
    return t;
}

class IdleDialog : public CDialog {
public:
    int m_kickIdle = 0;
    BOOL m_ownerDisabled = FALSE;
    int m_endCode = 77;

protected:
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        if (++m_kickIdle == 1) {
            m_ownerDisabled = m_pParentWnd != NULL && !m_pParentWnd->IsWindowEnabled();
            EndDialog(m_endCode);
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IdleDialog, CDialog)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

TEST(Dialog, ModalFromMemoryKicksIdleAndEndsWithItsCode)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), _T("o"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                               NULL, NULL));
    std::vector<WORD> tmpl = EmptyDialogTemplate();
    IdleDialog dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()), &owner));
    EXPECT_EQ(77, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_kickIdle);
    EXPECT_TRUE(dlg.m_ownerDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_hWnd == NULL);

    // The modeless form from the same template.
    IdleDialog modeless;
    ASSERT_TRUE(modeless.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()), &owner));
    EXPECT_EQ(&modeless, CWnd::FromHandlePermanent(modeless.m_hWnd));
    modeless.DestroyWindow();
    owner.DestroyWindow();
}

}  // namespace
