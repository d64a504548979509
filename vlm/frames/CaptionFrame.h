// Caption geometry and drawing shared by the skinned dialogs and property
// sheets:
//   HasCaption, IsToolWindow  the style tests the caption rules depend on
//   CaptionButtonCells   the cells of the close, maximize-or-help and
//                        minimize buttons of a caption, by window style
//   GetCaptionBarRect    the caption bar inside the frame, window coordinates
//   HitTestCaptionCells  which caption button a window point is over
//   DrawCaptionButtons   every caption button of a window through its painter
//   DrawCaptionTitle     the window text on the caption, left of the buttons
//   ClientRectInWindow   the client area in window coordinates
//   InitCaptionMetrics   caption font and caption-button count at WM_CREATE
//   PlaceInWorkArea      centring on the nearest monitor's work area
#pragma once

#include <afxwin.h>

class AbstractDialogPainter;
class DialogCapPaintCallBack;

// A window with the caption bar (WS_CAPTION is two bits: WS_BORDER and
// WS_DLGFRAME).
inline bool HasCaption(DWORD style)
{
    return (style & WS_CAPTION) == WS_CAPTION;
}

// A tool window has the small caption and small caption buttons, no icon.
inline bool IsToolWindow(DWORD exStyle)
{
    return (exStyle & WS_EX_TOOLWINDOW) != 0;
}

// The caption-button cells of a window of the given style. Without a
// caption there are none. A tool window's cells have the small button size,
// centred in its small caption. A minimize or maximize box of the creation
// style (boxStyles) keeps its cell when the style loses it but keeps the
// other box.
class AFX_EXT_CLASS CaptionButtonCells
{
public:
    CaptionButtonCells(const RECT& caption, DWORD style, DWORD exStyle, DWORD boxStyles);

    CRect close, maxHelp, minimize;
    bool hasClose, hasMaxHelp, hasMin;
    bool maxInCell;     // the maximize/help cell holds maximize (or restore)
};

// The caption bar of the window in window coordinates: inside the frame
// (thick or dialog frame), one caption (small for a tool window) high less a
// border. The left edge is the frame's; the title's offset from it is the
// caller's.
AFX_EXT_API void AFXAPI GetCaptionBarRect(HWND hWnd, RECT& rect);

// HTCLOSE, HTMAXBUTTON or HTHELP, HTMINBUTTON for a point in window
// coordinates over an existing button cell; HTNOWHERE otherwise.
AFX_EXT_API UINT AFXAPI HitTestCaptionCells(const CaptionButtonCells& cells, CPoint point);

// Draws the close, maximize (restore when zoomed) or help, and minimize
// buttons in their cells of the caption, each pressed, hot and active as the
// caption hook shows it, or in the disabled look when the hook says the
// button cannot be used. With restoreWhenIconic, an iconic window's minimize
// cell shows the restore glyph under HTMINBUTTON (dialogs); without it the
// minimize glyph stays (property sheets).
AFX_EXT_API void AFXAPI DrawCaptionButtons(CDC& dc, HWND hWnd, const RECT& caption, DWORD boxStyles,
                                          AbstractDialogPainter& painter, DialogCapPaintCallBack& hook,
                                          bool restoreWhenIconic);

// The window text through DrawTitleText in the caption font, in the caption
// rectangle less reservedRight pixels kept for the caption buttons.
AFX_EXT_API void AFXAPI DrawCaptionTitle(CDC& dc, HWND hWnd, const RECT& caption, int reservedRight, CFont& font,
                                        AbstractDialogPainter& painter, bool active);

// The client rectangle of the window relative to its window rectangle.
AFX_EXT_API CRect AFXAPI ClientRectInWindow(HWND hWnd);

// From the creation styles: the caption font (the small one for a tool
// window; made again when replace is true, else only when there is none),
// the caption-button width and the number of caption buttons whose width is
// kept free of title text.
AFX_EXT_API void AFXAPI InitCaptionMetrics(const CREATESTRUCT& cs, CFont& captionFont, bool replace,
                                          int& buttonWidth, int& buttonCount);

// Moves the window to the middle of the work area of its nearest monitor.
// With clampSize the window is first made no larger than the work area;
// without it the size is kept (a larger window meets the left or top edge).
// A child window (a page or panel embedded in another window) stays where
// its parent puts it.
AFX_EXT_API void AFXAPI PlaceInWorkArea(CWnd& wnd, bool clampSize);
