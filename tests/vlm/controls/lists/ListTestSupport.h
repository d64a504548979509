// Support for the list and combo tests: the skinned classes with their
// hooks and state in reach, the row colours, and the checks every
// interaction step makes (no platform scroll bar pixels, strips in place).
#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <map>

#include <Vlm.h>

#include "../../scrollbars/ScrollBarTestSupport.h"

namespace lists {

const COLORREF EVEN_ROW = RGB(238, 239, 241);
const COLORREF ODD_ROW = RGB(255, 255, 255);
const COLORREF DISABLED_BG = RGB(184, 198, 204);
const COLORREF DISABLED_TEXT = RGB(172, 177, 179);
const COLORREF SELECTED = RGB(142, 223, 255);
const COLORREF FOCUS_FRAME = RGB(59, 177, 227);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF STRIP = RGB(116, 121, 128);
const COLORREF STRIP_DISABLED = RGB(195, 201, 205);

inline COLORREF Stripe(int index) { return (index & 1) ? ODD_ROW : EVEN_ROW; }

// Each skinned class with its hook reachable.
struct ProbeListBox : VellumListBox {
    AbstractScrollBarPaintHook& Hook() { return m_scrollBarHook; }
};
struct ProbeListCtrl : VellumListCtrl {
    AbstractScrollBarPaintHook& Hook() { return m_scrollBarHook; }
    VellumHeaderCtrl& Header() { return m_headerCtrl; }
    // The rectangle of the last owner-draw request of each item.
    std::map<UINT, CRect> drawn;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
    {
        if (lpDrawItemStruct != NULL)
            drawn[lpDrawItemStruct->itemID] = lpDrawItemStruct->rcItem;
        VellumListCtrl::DrawItem(lpDrawItemStruct);
    }
};
struct ProbeTreeCtrl : VellumTreeCtrl {
    AbstractScrollBarPaintHook& Hook() { return m_scrollBarHook; }
};

// The four strips expected around a control (left, top, right, bottom) and
// whether the parent's windows 100 to 103 are there and visible as told.
inline void ExpectStripsAround(CWnd& control, bool visible = true)
{
    CRect rc;
    control.GetWindowRect(&rc);
    control.GetParent()->ScreenToClient(&rc);
    const CRect expected[4] = {
        CRect(rc.left - 1, rc.top - 1, rc.left, rc.bottom + 1),
        CRect(rc.left - 1, rc.top - 1, rc.right + 1, rc.top),
        CRect(rc.right, rc.top - 1, rc.right + 1, rc.bottom + 1),
        CRect(rc.left - 1, rc.bottom, rc.right + 1, rc.bottom + 1),
    };
    for (int i = 0; i < 4; ++i) {
        CWnd* pStrip = control.GetParent()->GetDlgItem(100 + i);
        ASSERT_TRUE(pStrip != NULL) << "strip " << i;
        CRect now;
        pStrip->GetWindowRect(&now);
        control.GetParent()->ScreenToClient(&now);
        EXPECT_EQ(expected[i], now) << "strip " << i;
        EXPECT_EQ(visible, (pStrip->GetStyle() & WS_VISIBLE) != 0) << "strip " << i;
    }
}

// The mouse wheel over a window, by real input.
inline void Wheel(CWnd& wnd, int notches)
{
    CRect w;
    wnd.GetWindowRect(&w);
    ::SetCursorPos(w.left + w.Width() / 3, w.top + w.Height() / 2);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_WHEEL;
    in.mi.mouseData = (DWORD)(-notches * WHEEL_DELTA);
    ::SendInput(1, &in, sizeof(in));
    vlmtest::PumpFor(60);
}

}  // namespace lists
