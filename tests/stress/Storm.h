// A seeded storm of window messages: the same seed gives the same stream of
// actions, so a skinned control and its platform twin can be driven alike.
// Every action is one message (sent, or posted and then pumped) or one call
// of the platform that sends some (SetFocus, EnableWindow, SetWindowPos).
#pragma once

#include <afxwin.h>
#include <random>

namespace stress {

// Message families beyond the ones every window gets.
enum StormFamily {
    STORM_BUTTON = 0x01,    // BM_SETCHECK, BM_SETSTATE, BM_CLICK, BM_SETSTYLE
    STORM_CAPTION = 0x02,   // caption-button presses, non-client moves, activation, icons, menus
    STORM_PROGRESS = 0x04,  // PBM_ ranges, positions, steps, colours
    STORM_SLIDER = 0x08,    // TBM_ ranges, positions, ticks, selections, page and line sizes
    STORM_SPIN = 0x10,      // UDM_ ranges, positions, bases, accelerations, buddies
    STORM_EDIT = 0x20,      // EM_ selections, replacements, limits, scrolling; the scroll bars' non-client area
};

class Storm {
public:
    // families: StormFamily bits; buttonStyle: the BS_ style BM_SETSTYLE toggles around.
    Storm(unsigned seed, unsigned families, DWORD buttonStyle = 0);
    ~Storm();

    // One action on the target window (a child of host, or host's owned pop-up).
    void Step(HWND target, HWND host);

private:
    int Uniform(int lo, int hi);   // inclusive
    bool Chance(int percent);
    CPoint ClientPoint(HWND target);
    CString Text();

    void Mouse(HWND target);
    void Keys(HWND target);
    void Settings(HWND target, HWND host);
    void Painting(HWND target);
    void Button(HWND target);
    void Caption(HWND target);
    void Range(HWND target, HWND host);
    void Edit(HWND target);
    void ScrollBars(HWND target);

    std::mt19937 m_rng;
    unsigned m_families;
    DWORD m_buttonStyle;
    CFont m_font;           // a live font
    HFONT m_deletedFont;    // the handle of a font that was deleted
    HICON m_icon;           // a shared system icon
};

}  // namespace stress
