// Every drawing entry of every control painter, with every state, into an
// off-screen bitmap at several sizes (empty and tiny included): nothing
// crashes, and repeated sweeps leave no GDI object behind.
#include <gtest/gtest.h>

#include <Vlm.h>

#include "VlmTest.h"

TEST(ControlPainters, SweepOfEveryEntryLeaksNothing)
{
    VellumButtonPainter button;
    VellumButtonPainter2 button2;
    VellumCheckBoxPainter check;
    VellumRadioButtonPainter radio;
    VellumStaticPainter text;
    VellumGroupBoxPainter group;
    VellumGroupBoxPainter2 group2;
    AbstractButtonPainter* pushPainters[] = { &button, &button2 };
    AbstractRadioCheckPainter* radioCheckPainters[] = { &check, &radio };
    AbstractGroupBoxPainter* groupPainters[] = { &group, &group2 };
    const CRect rects[] = { CRect(0, 0, 75, 23), CRect(0, 0, 0, 0), CRect(2, 2, 3, 3), CRect(5, 5, 1, 1) };
    const CString caption(L"&Caption");

    vlmtest::Canvas canvas(120, 60);
    CDC& dc = canvas.dc();
    CFont* font = CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT));
    CFont* oldFont = dc.SelectObject(font);
    auto sweep = [&] {
        for (const CRect& rc : rects) {
            for (AbstractButtonPainter* p : pushPainters) {
                p->DrawNormal(dc, rc, caption);
                p->DrawDown(dc, rc, caption);
                p->DrawHot(dc, rc, caption);
                p->DrawDisable(dc, rc, caption);
                p->DrawFocus(dc, rc);
            }
            // State codes 0 to 11 and two out of range.
            for (AbstractRadioCheckPainter* p : radioCheckPainters) {
                for (UINT state = 0; state < 14; ++state) {
                    p->DrawBackGround(dc, rc, state);
                    p->DrawSymbol(dc, rc, state);
                    p->DrawTextW(dc, rc, caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE, state);
                }
                p->DrawFocus(dc, rc);
            }
            for (bool disabled : { false, true }) {
                text.DrawBackGround(dc, rc, disabled);
                text.DrawTextW(dc, rc, caption, DT_LEFT | DT_WORDBREAK, disabled);
            }
            for (AbstractGroupBoxPainter* p : groupPainters) {
                p->DrawBackGround(dc, rc);
                p->DrawLine(dc, rc);
                for (UINT alignment = 0; alignment < 3; ++alignment)
                    p->DrawTextW(dc, rc, caption, alignment);
            }
        }
    };
    sweep();  // loads the skin bitmaps
    COLORREF text0 = dc.GetTextColor();
    int mode0 = dc.GetBkMode();
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 30; ++i)
        sweep();
    EXPECT_LE(probe.Growth(), 2);
    // The painters leave the DC's text colour, background mode and font as
    // they found them.
    EXPECT_EQ(text0, dc.GetTextColor());
    EXPECT_EQ(mode0, dc.GetBkMode());
    EXPECT_EQ(font, dc.GetCurrentFont());
    dc.SelectObject(oldFont);
}

// A nine-part face drawn again from its composed picture has exactly the
// pixels of the pieces drawn one by one, at every size (frames smaller than
// their corners included) and offset, before and after the skin bitmaps are
// reloaded.
TEST(ControlPainters, ComposedNinePartFacesMatchThePieces)
{
    const UINT sets[] = { VellumButtonPainter::NORMAL_SET, VellumButtonPainter::HOT_SET,
                          VellumButtonPainter::DOWN_SET, VellumButtonPainter::DISABLE_SET,
                          VellumButtonPainter2::NORMAL_SET, VellumButtonPainter2::DOWN_SET };
    const CRect rects[] = { CRect(0, 0, 75, 23), CRect(3, 4, 78, 27), CRect(0, 0, 3, 3), CRect(1, 1, 121, 41),
                            CRect(0, 0, 1, 30) };
    static const UINT offsets[9] = { 7, 6, 8, 4, 3, 5, 1, 0, 2 };
    for (int reload = 0; reload < 2; ++reload) {
        if (reload)
            ReleaseSkinBitmaps();
        for (UINT set : sets) {
            for (const CRect& rc : rects) {
                SCOPED_TRACE(testing::Message() << "set " << set << " at " << rc.left << "," << rc.top << " "
                                                << rc.Width() << "x" << rc.Height());
                CBitmap* pieces[9];
                for (int i = 0; i < 9; ++i)
                    pieces[i] = GetSkinBitmap(set + offsets[i]);
                vlmtest::Canvas direct(130, 50), composed(130, 50);
                BitmapDrawer::Draw9(direct.dc(), rc, pieces);
                EXPECT_TRUE(DrawNinePart(composed.dc(), rc, set));   // composes
                vlmtest::Canvas again(130, 50);
                EXPECT_TRUE(DrawNinePart(again.dc(), rc, set));      // from the picture
                vlmtest::Image expected = direct.Grab();
                EXPECT_TRUE(expected.Pixels() == composed.Grab().Pixels());
                EXPECT_TRUE(expected.Pixels() == again.Grab().Pixels());
            }
        }
    }
}

// The outline has the pixels of a one-pixel solid pen traced through the four
// corners, for every size, and leaves the DC's background colour alone.
TEST(ControlPainters, OutlineMatchesThePenPath)
{
    const CRect rects[] = { CRect(2, 3, 40, 20), CRect(5, 5, 6, 6), CRect(5, 5, 6, 15), CRect(5, 5, 15, 6),
                            CRect(5, 5, 7, 7), CRect(10, 10, 5, 5), CRect(5, 5, 5, 12) };
    const COLORREF colour = RGB(217, 183, 130);
    for (const CRect& rc : rects) {
        SCOPED_TRACE(testing::Message() << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom);
        vlmtest::Canvas pen(50, 30), outline(50, 30);
        HPEN hPen = ::CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ old = ::SelectObject(pen.dc().m_hDC, hPen);
        ::MoveToEx(pen.dc().m_hDC, rc.left, rc.top, NULL);
        ::LineTo(pen.dc().m_hDC, rc.right - 1, rc.top);
        ::LineTo(pen.dc().m_hDC, rc.right - 1, rc.bottom - 1);
        ::LineTo(pen.dc().m_hDC, rc.left, rc.bottom - 1);
        ::LineTo(pen.dc().m_hDC, rc.left, rc.top);
        ::SelectObject(pen.dc().m_hDC, old);
        ::DeleteObject(hPen);

        COLORREF bk = outline.dc().SetBkColor(RGB(1, 2, 3));
        DrawOutline(outline.dc(), rc, colour);
        EXPECT_EQ(RGB(1, 2, 3), outline.dc().GetBkColor());
        outline.dc().SetBkColor(bk);
        EXPECT_TRUE(pen.Grab().Pixels() == outline.Grab().Pixels());
    }
}
