// Temporary objects of the handle maps live until AfxDeleteTempMaps, also
// when a permanent object was attached to the same handle in between: the
// paint DC that WM_ERASEBKGND wraps inside BeginPaint, before CPaintDC
// attaches it, is the everyday case.
#include <gtest/gtest.h>

#include <afxwin.h>

#include "VlmTest.h"

namespace {

// A window that handles WM_ERASEBKGND (a temporary CDC of the paint DC) and
// paints with a CPaintDC (a permanent CDC of the same handle).
class CErasingWnd : public CWnd
{
public:
    int m_erases = 0;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        ++m_erases;
        CRect rect;
        GetClientRect(&rect);
        pDC->FillSolidRect(&rect, RGB(10, 20, 30));
        return TRUE;
    }
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        dc.SetPixel(0, 0, RGB(1, 2, 3));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CErasingWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

}  // namespace

TEST(TempMaps, TemporaryOutlivesAttachAndDetachOfItsHandle)
{
    HWND hwnd = vlmtest::CreateTestWindow(100, 60);
    HDC hdc = ::GetDC(hwnd);
    CDC* pTemp = CDC::FromHandle(hdc);
    ASSERT_TRUE(pTemp != NULL);
    {
        CDC permanent;
        ASSERT_TRUE(permanent.Attach(hdc));
        EXPECT_EQ(CDC::FromHandle(hdc), &permanent);
        EXPECT_EQ(permanent.Detach(), hdc);
    }
    // The temporary is still the handle's object until idle time.
    EXPECT_EQ(CDC::FromHandle(hdc), pTemp);
    EXPECT_EQ(pTemp->GetSafeHdc(), hdc);
    AfxDeleteTempMaps();
    ::ReleaseDC(hwnd, hdc);

    // The same for windows: a temporary CWnd, then a subclassing object.
    CWnd* pTempWnd = CWnd::FromHandle(hwnd);
    {
        CWnd permanent;
        ASSERT_TRUE(permanent.SubclassWindow(hwnd));
        EXPECT_EQ(CWnd::FromHandle(hwnd), &permanent);
        permanent.UnsubclassWindow();
    }
    EXPECT_EQ(CWnd::FromHandle(hwnd), pTempWnd);
    AfxDeleteTempMaps();
    ::DestroyWindow(hwnd);
}

TEST(TempMaps, PaintsWithEraseHandlerLeaveNothingBehind)
{
    CErasingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), L"erase", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 160,
                             100, NULL, NULL));
    auto paint = [&wnd] {
        wnd.InvalidateRect(NULL, TRUE);
        wnd.UpdateWindow();
        AfxDeleteTempMaps();
    };
    for (int i = 0; i < 5; ++i)
        paint();
    int erases = wnd.m_erases;
    long before = vlmtest::CountBusyHeapBlocks();
    for (int i = 0; i < 100; ++i)
        paint();
    EXPECT_EQ(wnd.m_erases - erases, 100);
    EXPECT_LT(vlmtest::CountBusyHeapBlocks() - before, 10) << "a CDC a paint would be 100";
    wnd.DestroyWindow();
}
