// Caption geometry shared by the skinned dialogs and property sheets:
//   CaptionButtonCells   the cells of the close, maximize-or-help and
//                        minimize buttons of a caption, by window style
//   GetCaptionBarRect    the caption bar inside the frame, window coordinates
//   HitTestCaptionCells  which caption button a window point is over
//   InitCaptionMetrics   caption font and caption-button count at WM_CREATE
//   PlaceInWorkArea      centring on the nearest monitor's work area
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS CaptionButtonCells
{
public:
    CaptionButtonCells(const RECT& caption, DWORD style, DWORD exStyle);

    CRect close, maxHelp, minimize;
    bool hasClose, hasMaxHelp, hasMin;
};

// The caption bar of the window in window coordinates: inside the frame
// (thick or dialog frame), one caption high less a border. The left edge is
// the frame's; the title's offset from it is the caller's.
AFX_EXT_API void AFXAPI GetCaptionBarRect(HWND hWnd, RECT& rect);

// HTCLOSE, HTMAXBUTTON or HTHELP, HTMINBUTTON for a point in window
// coordinates over an existing button cell; HTNOWHERE otherwise.
AFX_EXT_API UINT AFXAPI HitTestCaptionCells(const CaptionButtonCells& cells, DWORD style, CPoint point);

// From the creation styles: the caption font (made again when replace is
// true, else only when there is none), iCaptionWidth and the number of
// caption buttons whose width is kept free of title text.
AFX_EXT_API void AFXAPI InitCaptionMetrics(const CREATESTRUCT& cs, CFont& captionFont, bool replace,
                                          int& buttonWidth, int& buttonCount);

// Moves the window to the middle of the work area of its nearest monitor.
// With clampSize the window is first made no larger than the work area;
// without it the size is kept (a larger window meets the left or top edge).
AFX_EXT_API void AFXAPI PlaceInWorkArea(CWnd& wnd, bool clampSize);
