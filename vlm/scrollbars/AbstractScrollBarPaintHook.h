// AbstractScrollBarPaintHook  paints and hot-tracks the standard scroll bars
//                             of a hooked window (edit, list box, combo
//                             drop-down list, list view, tree view) while the
//                             platform keeps their ranges, positions,
//                             auto-repeat and the tracking of a press.
//
// The platform's own bars never reach the screen: its non-client painting is
// given an update region without the bar area, and around default
// processing that could redraw a bar the bar area is cut out of the window's
// region; afterwards the skinned bars are painted again. While the platform
// tracks a press in its modal loop, a thread message hook repaints the bars
// after each message the loop retrieves.
// A top-level window is not given a region (its shape would show what lies
// behind it); its bars are repainted right after such processing.
//
// Coordinates: screen; window (origin at the top-left corner of the window
// rectangle, as in the window DC); bar-local (origin at the bar's corner).
// A bar selector is 0 for the vertical and 1 for the horizontal bar, the
// reverse of the platform's SB_HORZ (0) and SB_VERT (1).
#pragma once

#include "core/HoverTracker.h"
#include "core/SubclassWnd.h"

class AbstractScrollBarPainter;
class ScrollBarParent;

class AFX_EXT_CLASS AbstractScrollBarPaintHook : public CSubclassWnd
{
    DECLARE_DYNAMIC(AbstractScrollBarPaintHook)
public:
    // Part codes: the parts of a bar that react to the mouse.
    enum {
        PART_NONE = 0x0000,         // the shaft, the corner, anything that is not a bar
        PART_VERTICAL = 0x0001,
        PART_HORIZONTAL = 0x0002,
        PART_FIRST = 0x0010,        // up or left
        PART_SECOND = 0x0020,       // down or right
        PART_BUTTON = 0x0100,
        PART_THUMB = 0x1000,
        PART_UP = 0x0111,
        PART_DOWN = 0x0121,
        PART_VTHUMB = 0x1001,
        PART_LEFT = 0x0112,
        PART_RIGHT = 0x0122,
        PART_HTHUMB = 0x1002
    };

    AbstractScrollBarPaintHook();
    virtual ~AbstractScrollBarPaintHook();

    void SetPainter(AbstractScrollBarPainter* painter);

    // Chooses the procedure of the window's class, attaches the companion
    // hook on the parent of a list view or tree view, then hooks the window.
    // With NULL unhooks the window. Always TRUE.
    BOOL HookWindow(CWnd* pWnd);

    // Repaints both bars and the corner; with onlyPressedBar, during a
    // press, only the bar that holds the pressed part.
    void PaintScrollBars(bool onlyPressedBar);

    // Enters (except TRUE) or leaves a section in which the bar area is cut
    // out of the window's region. Sections nest; only the outermost one
    // touches the window. Returns the new nesting count.
    int ExceptScrollBarArea(HWND hWnd, BOOL except);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Class-specific procedures, chosen by HookWindow.
    LRESULT WindowProcForDefault(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WindowProcForEdit(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WindowProcForListBox(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WindowProcForListView(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WindowProcForTreeView(UINT message, WPARAM wParam, LPARAM lParam);

    // Geometry. Bar rectangles in window coordinates, empty when the window
    // has no such bar.
    CRect GetVScrollBarRect();
    CRect GetHScrollBarRect();
    // The two arrow-button squares at the ends of a bar.
    void GetButtonRect(const CRect& bar, CRect& first, CRect& second, UINT nBar);
    // The thumb, from the platform's scroll information; empty when there
    // is nothing to scroll.
    void GetThumbRect(const CRect& bar, CRect& thumb, UINT nBar);
    // The part code under a screen point.
    LRESULT OnSBHitTest(CPoint point);
    // Whether the request (SB_LINEUP ... SB_BOTTOM) can move the position
    // of the platform bar SB_HORZ or SB_VERT.
    bool CanScrollMore(int nBar, UINT nSBCode);
    // The hooked window's answer to WM_NCHITTEST at a screen point.
    LRESULT OnNcHitTest(CPoint point);

    // Painting.
    void PaintVScrollBar();
    void PaintHScrollBar();
    void PaintScrollBarCorner();
    void DrawButtons(CDC* pDC, CRect& bar, UINT nBar);
    void DrawThumb(CDC* pDC, CRect& bar, UINT nBar);

    // Message handlers.
    LRESULT OnNcPaint(HRGN hRgn);
    LRESULT OnSize(UINT nType, LPARAM size);
    LRESULT OnNcLButtonDown(UINT nHitTest, CPoint point);
    LRESULT OnNcLButtonUp(UINT nHitTest, CPoint point);
    LRESULT OnSysCommand(UINT nID, LPARAM lParam);
    LRESULT OnVScroll(UINT nSBCode, UINT nPos, HWND hScrollBar);
    LRESULT OnHScroll(UINT nSBCode, UINT nPos, HWND hScrollBar);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnNcMouseLeave();
    // Default processing with the bar area cut out, then the bars repainted.
    LRESULT OnDefaultPaint();
    LRESULT OnLButtonDown(UINT nFlags, CPoint point);
    LRESULT OnLButtonUp(UINT nFlags, CPoint point);

    // Whether the thread message hook of a tracking is installed now.
    static bool IsTrackHookInstalled();

    int m_pressedPart;          // part under the last non-client press; 0 when none
    HRGN m_hExceptRgn;          // the region ExceptScrollBarArea gave the window
    int m_exceptCount;          // open exclusion sections
    LRESULT (AbstractScrollBarPaintHook::*m_windowProcFor)(UINT, WPARAM, LPARAM);
    ScrollBarParent* m_parentHook;  // owned; on the parent of a list or tree view
    bool m_firstButtonHot;
    bool m_secondButtonHot;
    bool m_thumbHot;
    AbstractScrollBarPainter* m_painter;   // not owned

private:
    void drawScrollBarShaft(CDC& dc, const CRect& rect, UINT nBar);
    void drawScrollBarCorner(CDC& dc, const CRect& rect);

    // Default processing with the bar area cut out of the window's region;
    // with repaint, the bars are painted again afterwards.
    LRESULT defaultExcepted(bool repaint);
    // Default processing with the current-message record's lParam replaced.
    LRESULT defaultWithLParam(LPARAM lParam);
    // The class-specific procedure with the bar area cut out.
    LRESULT classProcedureExcepted(UINT message, WPARAM wParam, LPARAM lParam);
    void paintBar(bool vertical);
    void paintCorner();
    // Both bars and the corner into the DC of WM_PRINT (window coordinates).
    void printScrollBars(CDC& dc);
    // The complete picture of one bar, in bar-local coordinates.
    void drawVerticalBar(CDC& dc, const CRect& bar);
    void drawHorizontalBar(CDC& dc, const CRect& bar);
    // Runs the painting with the window's region lifted while a section or
    // a press has set one, then puts a region back.
    void paintUnclipped(int what);
    bool isDisabled();
    // The press point moved onto the platform's own part that the drawn
    // part stands for, where the two geometries differ.
    CPoint pressPointFor(int part, CPoint point);
    // Removes the region of open sections from the window, if any.
    void releaseRegion();
    // Gives a child window the region without its bar area (within the
    // window's own region, which is kept); a top-level window gets none,
    // since cutting its shape would show what lies behind it.
    void setExceptRegion(HWND hWnd);
    // Gives the window its own region back.
    void removeExceptRegion(HWND hWnd);
    void resetHot();
    // The hot flag as it applies to the bar of the selector: only the bar
    // under the pointer shows a hot part.
    bool hotOn(bool flag, UINT nBar) const;
    // False once the object has been destroyed (by default processing that
    // destroyed its owner, for one); the pointer is not dereferenced.
    static bool isLive(const AbstractScrollBarPaintHook* pHook);

    static LRESULT CALLBACK thumbTrackHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK buttonTrackHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT trackHook(int nCode, WPARAM wParam, LPARAM lParam);

    bool m_painting;            // inside paintUnclipped
    int m_hotBar;               // PART_VERTICAL or PART_HORIZONTAL: the bar of the hot part
    HoverTracker m_leaveTracker;    // the non-client leave notification
    bool m_regionSet;           // the window has the region of a section
    CRgn m_savedRgn;            // the window's own region meanwhile, if it had one
};

// The two bar rectangles of a window in screen coordinates, empty for a bar
// the window does not have. False when the window's rectangles cannot be
// read.
AFX_EXT_API bool scrollBarScreenRects(HWND hWnd, CRect& vertical, CRect& horizontal);
// Replaces the region (deleting the one passed in) by the bar area of the
// window in screen coordinates: both bars and, when both exist, their
// corner. True when the window has a bar.
AFX_EXT_API bool scrollBarRegion(HWND hWnd, HRGN& hRgn);
