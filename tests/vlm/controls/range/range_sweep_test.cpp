// Every drawing entry of the progress, slider, spin and size-grip painters in
// every state and orientation, over ordinary, tiny, odd and empty
// rectangles, into an off-screen bitmap; then every control kind painted
// and printed in each style many times: nothing crashes, nothing leaks, and
// printing gives the screen's picture.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <memory>
#include <vector>

#include "ControlHost.h"

namespace {

const CRect s_rects[] = {
    CRect(0, 0, 120, 24), CRect(3, 4, 40, 17), CRect(0, 0, 1, 1), CRect(5, 5, 8, 6), CRect(0, 0, 0, 0),
    CRect(10, 10, 4, 2),   // inside out
    CRect(0, 0, 17, 300),
};

void SweepPainters(CDC& dc)
{
    VellumProgressPainter progress;
    VellumSliderPainter slider;
    VellumSpinButtonPainter spin;
    VellumResizeBoxPainter grip;
    for (const CRect& rc : s_rects) {
        progress.DrawBackGround(dc, rc);
        progress.DrawVerticalFillCell(dc, rc);
        progress.DrawVerticalNormalCell(dc, rc);
        progress.DrawHorizontalFillCell(dc, rc);
        progress.DrawHorizontalNormalCell(dc, rc);
        for (int frame = 0; frame < 61; ++frame) {
            progress.DrawVerticalSmoothBar(dc, rc);
            progress.DrawHorizontalSmoothBar(dc, rc);
            progress.Animation();
        }
        progress.DrawEdge(dc, rc);
        slider.DrawFocus(dc, rc);
        grip.Draw(dc, rc);
        for (int state = 0; state < 8; ++state) {
            const bool disabled = (state & 1) != 0, pressed = (state & 2) != 0, hot = (state & 4) != 0;
            slider.DrawVerticalBackGround(dc, rc, disabled);
            slider.DrawHorizontalBackGround(dc, rc, disabled);
            slider.DrawVerticalChannel(dc, rc, disabled);
            slider.DrawHorizontalChannel(dc, rc, disabled);
            slider.DrawVerticalThumb(dc, rc, disabled, pressed, hot);
            slider.DrawHorizontalThumb(dc, rc, disabled, pressed, hot);
            spin.DrawUpButton(dc, rc, disabled, pressed, hot);
            spin.DrawDownButton(dc, rc, disabled, pressed, hot);
            spin.DrawLeftButton(dc, rc, disabled, pressed, hot);
            spin.DrawRightButton(dc, rc, disabled, pressed, hot);
        }
    }
}

}  // namespace

TEST(RangeSweep, PaintersInEveryStateLeaveNothingBehind)
{
    vlmtest::Canvas canvas(140, 320);
    SweepPainters(canvas.dc());   // skin bitmaps loaded once, before counting
    // The DC comes back as it was given: pen, brush, clipping.
    CPen* pen = canvas.dc().GetCurrentPen();
    CBrush* brush = canvas.dc().GetCurrentBrush();
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 20; ++i)
        SweepPainters(canvas.dc());
    EXPECT_LE(probe.Growth(), 2);
    EXPECT_EQ(pen->GetSafeHandle(), canvas.dc().GetCurrentPen()->GetSafeHandle());
    EXPECT_EQ(brush->GetSafeHandle(), canvas.dc().GetCurrentBrush()->GetSafeHandle());
    CRect clip;
    EXPECT_NE(NULLREGION, canvas.dc().GetClipBox(&clip));
    EXPECT_EQ(CRect(0, 0, 140, 320), clip);
}

// Each kind of control in each style and state, painted on the screen and
// printed (WM_PRINTCLIENT) into a memory DC: the printed picture is the
// painted one, and repeated paints hold no GDI object.
TEST(RangeSweep, ControlsPaintAndPrintInEveryStyle)
{
    ControlHost host;
    host.MoveWindow(0, 0, 520, 320);
    std::vector<std::unique_ptr<CWnd>> controls;
    // One 100 x 100 cell of the host per control, five to a row.
    auto cell = [&controls](CSize size) {
        int i = (int)controls.size();
        return CRect(CPoint(5 + (i % 5) * 100, 5 + (i / 5) * 100), size);
    };
    for (DWORD style : { (DWORD)0, (DWORD)PBS_SMOOTH, (DWORD)PBS_VERTICAL, (DWORD)(PBS_VERTICAL | PBS_SMOOTH) }) {
        VellumProgressCtrl* bar = new VellumProgressCtrl;
        bar->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | style,
                    cell((style & PBS_VERTICAL) ? CSize(16, 90) : CSize(90, 16)), &host, 10);
        bar->SetRange32(-10, 90);
        bar->SetPos(35);
        for (int i = 0; i < 7; ++i)
            bar->Animation();
        bar->Invalidate();   // the steps repaint nothing by themselves
        controls.emplace_back(bar);
    }
    for (DWORD style : { (DWORD)TBS_HORZ, (DWORD)TBS_VERT, (DWORD)(TBS_HORZ | TBS_NOTHUMB), (DWORD)(TBS_VERT | WS_DISABLED) }) {
        VellumSliderCtrl* slider = new VellumSliderCtrl;
        slider->Create(WS_CHILD | WS_VISIBLE | style, cell((style & TBS_VERT) ? CSize(30, 90) : CSize(90, 30)),
                       &host, 20);
        controls.emplace_back(slider);
    }
    for (DWORD style : { (DWORD)0, (DWORD)UDS_HORZ, (DWORD)WS_DISABLED, (DWORD)(UDS_HORZ | WS_DISABLED) }) {
        VellumSpinButtonCtrl* spin = new VellumSpinButtonCtrl;
        spin->Create(WS_CHILD | WS_VISIBLE | style, cell((style & UDS_HORZ) ? CSize(31, 17) : CSize(17, 31)), &host, 30);
        controls.emplace_back(spin);
    }
    VellumResizeBox* grip = new VellumResizeBox;
    grip->Create(WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP, cell(CSize(17, 17)), &host, 40);
    controls.emplace_back(grip);
    vlmtest::PumpMessages();

    for (auto& control : controls) {
        SCOPED_TRACE(control->GetRuntimeClass()->m_lpszClassName);
        CRect client;
        control->GetClientRect(&client);
        // The first picture, as the control shows it after creation.
        vlmtest::Image painted = GrabPainted(*control);
        vlmtest::Canvas print(client.Width(), client.Height(), RGB(1, 2, 3));
        control->SendMessage(WM_PRINTCLIENT, (WPARAM)print.dc().m_hDC, PRF_CLIENT);
        EXPECT_TRUE(SamePixels(painted, print.Grab()));

    }

    for (auto& control : controls) {
        vlmtest::GdiLeakProbe probe;
        for (int i = 0; i < 200; ++i)
            control->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        EXPECT_LE(probe.Growth(), 2) << control->GetRuntimeClass()->m_lpszClassName;
    }
    for (auto& control : controls)
        control->DestroyWindow();
}

namespace {

// Every pixel of now is one that before or after shows at the same place:
// nothing but the old and the new skinned picture reached the screen.
bool OnlyOldOrNew(const vlmtest::Image& before, const vlmtest::Image& now, const vlmtest::Image& after)
{
    if (now.Width() != after.Width() || now.Height() != after.Height())
        return false;
    for (int y = 0; y < now.Height(); ++y)
        for (int x = 0; x < now.Width(); ++x)
            if (now.At(x, y) != after.At(x, y) && now.At(x, y) != before.At(x, y))
                return false;
    return true;
}

}  // namespace

// The platform's own messages that change what a control shows: right after
// each one the screen holds the old or the new skinned picture, never the
// platform's own drawing.
TEST(RangeSweep, PlatformMessagesShowOnlySkin)
{
    ControlHost host;
    VellumSliderCtrl slider;
    slider.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS, CRect(10, 10, 210, 45), &host, 1);
    slider.SetRange(0, 100);
    VellumSpinButtonCtrl spin;
    spin.Create(WS_CHILD | WS_VISIBLE | UDS_HORZ, CRect(10, 60, 44, 77), &host, 2);
    spin.SetRange32(0, 10);
    struct Step { const char* name; CWnd* wnd; UINT msg; WPARAM w; LPARAM l; } steps[] = {
        { "TBM_SETPOS", &slider, TBM_SETPOS, TRUE, 70 },
        { "TBM_SETRANGE", &slider, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10) },
        { "TBM_SETTICFREQ", &slider, TBM_SETTICFREQ, 2, 0 },
        { "TBM_SETSEL", &slider, TBM_SETSEL, TRUE, MAKELPARAM(2, 5) },
        { "WM_KEYDOWN", &slider, WM_KEYDOWN, VK_LEFT, 0 },
        { "WM_ENABLE off", &slider, WM_ENABLE, FALSE, 0 },
        { "UDM_SETPOS32", &spin, UDM_SETPOS32, 0, 4 },
        { "UDM_SETRANGE32", &spin, UDM_SETRANGE32, 0, 3 },
        { "WM_ENABLE spin", &spin, WM_ENABLE, FALSE, 0 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        vlmtest::Image before = GrabPainted(*s.wnd);
        if (s.msg == WM_ENABLE)
            s.wnd->EnableWindow((BOOL)s.w);
        else
            s.wnd->SendMessage(s.msg, s.w, s.l);
        vlmtest::Image now = GrabNow(*s.wnd);
        vlmtest::Image after = GrabPainted(*s.wnd);
        EXPECT_TRUE(OnlyOldOrNew(before, now, after));
    }
    slider.EnableWindow(TRUE);
    slider.SetFocus();
    vlmtest::Image before = GrabPainted(slider);
    host.SetFocus();
    vlmtest::Image now = GrabNow(slider);
    EXPECT_TRUE(OnlyOldOrNew(before, now, GrabPainted(slider)));
}
