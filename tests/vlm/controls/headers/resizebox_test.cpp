// Size grip: the glyph's placement per box size and position, and a skinned
// sizable dialog that is really resized by dragging its grip.
#include <gtest/gtest.h>

#include <Vlm.h>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

const int IDD_SIZABLE = 101;
const int IDC_GRIP = 1001;
const COLORREF BOX = RGB(215, 221, 224);
const COLORREF OUTSIDE = RGB(1, 2, 3);

Image GripGlyph()
{
    return vlmtest::GrabBitmap((HBITMAP)GetSkinBitmap(VellumResizeBoxPainter::GRIP_ID)->GetSafeHandle());
}

// A sizable skinned dialog that keeps its grip in the bottom-right corner.
class SizableDialog : public VellumDialog
{
public:
    SizableDialog() : VellumDialog(IDD_SIZABLE) {}

    VellumResizeBox m_grip;

protected:
    virtual BOOL OnInitDialog()
    {
        VellumDialog::OnInitDialog();
        m_grip.SubclassDlgItem(IDC_GRIP, this);
        placeGrip();
        return TRUE;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        VellumDialog::OnSize(nType, cx, cy);
        placeGrip();
    }
    void placeGrip()
    {
        if (m_grip.GetSafeHwnd() == NULL)
            return;
        CRect client;
        GetClientRect(&client);
        const int cx = ::GetSystemMetrics(SM_CXVSCROLL), cy = ::GetSystemMetrics(SM_CYHSCROLL);
        m_grip.SetWindowPos(NULL, client.right - cx, client.bottom - cy, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        m_grip.Invalidate();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SizableDialog, VellumDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

}  // namespace

// The box is filled with the dialog grey; the 14 x 14 glyph sits unscaled in
// its bottom-right corner, or is stretched over the box's width or height
// where the box is smaller. The box's width and height decide, not its
// right and bottom edges, so a box away from the origin stays in place.
TEST(ResizeBoxLook, GlyphPlacementPerBoxSize)
{
    struct Case { CRect box; CRect glyph; bool unscaled; } cases[] = {
        { CRect(0, 0, 20, 20), CRect(6, 6, 20, 20), true },
        { CRect(0, 0, 14, 14), CRect(0, 0, 14, 14), true },
        { CRect(30, 40, 50, 60), CRect(36, 46, 50, 60), true },
        { CRect(0, 0, 10, 20), CRect(0, 6, 10, 20), false },
        { CRect(30, 40, 40, 60), CRect(30, 46, 40, 60), false },   // narrow, right edge beyond 14
        { CRect(30, 40, 60, 50), CRect(46, 40, 60, 50), false },   // low, bottom edge beyond 14
        { CRect(5, 5, 5, 5), CRect(), false },
    };
    Image glyph = GripGlyph();
    ASSERT_EQ(14, glyph.Width());
    ASSERT_EQ(14, glyph.Height());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box.left << "," << c.box.top << " " << c.box.Width() << " x "
                                        << c.box.Height());
        vlmtest::Canvas canvas(70, 70, OUTSIDE);
        VellumResizeBoxPainter painter;
        painter.Draw(canvas.dc(), c.box);
        Image img = canvas.Grab();
        EXPECT_EQ(70 * 70 - c.box.Width() * c.box.Height(), img.Count(CRect(0, 0, 70, 70), OUTSIDE));
        if (c.box.IsRectEmpty())
            continue;
        // Box colour outside the glyph; grip lines only inside it.
        EXPECT_EQ(c.glyph, CRect(img.BoundsNot(BOX, c.box)) | c.glyph);
        EXPECT_GT(img.Count(c.glyph, RGB(0, 0, 0)), 0);
        if (c.unscaled) {
            for (int y = 0; y < 14; ++y)
                for (int x = 0; x < 14; ++x)
                    ASSERT_EQ(glyph.At(x, y), img.At(c.glyph.left + x, c.glyph.top + y)) << x << "," << y;
        }
    }
}

// A skinned sizable dialog binds its grip window; the grip shows the skin's
// glyph, and dragging it with the real mouse resizes the dialog, the grip
// following the corner.
TEST(ResizeBox, DraggingTheGripResizesTheDialog)
{
    SizableDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_SIZABLE));
    dlg.SetWindowPos(&CWnd::wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    dlg.SetForegroundWindow();
    vlmtest::PumpFor(200);
    ASSERT_TRUE(dlg.m_grip.GetSafeHwnd() != NULL);

    CRect grip;
    dlg.m_grip.GetClientRect(&grip);
    Image img = GrabPainted(dlg.m_grip);
    Image glyph = GripGlyph();
    const int w = grip.Width(), h = grip.Height();
    ASSERT_GE(w, 14);
    ASSERT_GE(h, 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(glyph.At(x, y), img.At(w - 14 + x, h - 14 + y)) << x << "," << y;
    EXPECT_TRUE(img.IsUniform(CRect(0, 0, w, h - 14), BOX));
    // The grip holds the focus (the only control) and shows no caret: the
    // screen stays the painted picture through several blink periods.
    dlg.m_grip.SetFocus();
    for (int i = 0; i < 6; ++i) {
        vlmtest::PumpFor(150);
        ASSERT_TRUE(SamePixels(img, GrabNow(dlg.m_grip))) << i;
    }

    CRect before;
    dlg.GetWindowRect(&before);
    CRect gripOnScreen;
    dlg.m_grip.GetWindowRect(&gripOnScreen);
    CPoint start = gripOnScreen.CenterPoint();
    ::SetCursorPos(start.x, start.y);
    vlmtest::PumpFor(50);
    // The platform's sizing loop runs inside the press; a thread timer,
    // which that loop dispatches, moves the mouse step by step and releases
    // the button. A failed loop is ended by Escape after the last step.
    static CPoint s_start;
    static int s_step;
    s_start = start;
    s_step = 0;
    UINT_PTR timer = ::SetTimer(NULL, 0, 40, [](HWND, UINT, UINT_PTR, DWORD) {
        ++s_step;
        if (s_step <= 4)
            SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, s_start + CPoint(15 * s_step, 10 * s_step));
        else if (s_step == 5)
            SendMouse(MOUSEEVENTF_LEFTUP);
        else if (s_step == 30)
            SendKey(VK_ESCAPE, false);
    });
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    vlmtest::PumpFor(400);
    ::KillTimer(NULL, timer);
    EXPECT_GE(s_step, 5);

    CRect after;
    dlg.GetWindowRect(&after);
    EXPECT_EQ(before.TopLeft(), after.TopLeft());
    EXPECT_NEAR(before.Width() + 60, after.Width(), 2);
    EXPECT_NEAR(before.Height() + 40, after.Height(), 2);

    // The grip moved with the corner and is painted there.
    CRect client, moved;
    dlg.GetClientRect(&client);
    dlg.m_grip.GetWindowRect(&moved);
    dlg.ScreenToClient(&moved);
    EXPECT_EQ(client.BottomRight(), moved.BottomRight());
    Image again = GrabPainted(dlg.m_grip);
    EXPECT_EQ(glyph.At(5, 10), again.At(w - 14 + 5, h - 14 + 10));
    dlg.DestroyWindow();
}

// A box without a painter and a zero-sized box paint nothing, harmlessly.
TEST(ResizeBox, NoPainterAndEmptyBox)
{
    struct Bare : AbstractResizeBox {};
    ControlHost host;
    Bare bare;
    bare.Create(WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP, CRect(10, 10, 30, 30), &host, 1);
    GrabPainted(bare);
    VellumResizeBox empty;
    empty.Create(WS_CHILD | WS_VISIBLE | SBS_SIZEBOX, CRect(40, 10, 40, 10), &host, 2);
    GrabPainted(empty);
    EXPECT_TRUE(::IsWindow(bare.m_hWnd));
}
