// DialogCapPaintCallBack  the caption hook of a skinned dialog or property
//                         sheet: keeps the platform's own caption, frame and
//                         caption buttons off the screen, gives the skinned
//                         caption buttons their hover and press behaviour and
//                         asks the owner to repaint the non-client area.
//
// The hook draws nothing itself; its owner reads GetDownType,
// GetMouseOverType and IsActive when it paints.
#pragma once

#include "core/SubclassWnd.h"

class AFX_EXT_CLASS DialogCapPaintCallBack : public CSubclassWnd
{
    DECLARE_DYNAMIC(DialogCapPaintCallBack)
public:
    typedef void (*PaintFunc)(void*);

    DialogCapPaintCallBack();
    virtual ~DialogCapPaintCallBack();

    // Hooks the window and keeps the repaint function, which is called with
    // the hooked window (CWnd*) whenever the non-client area must be redrawn.
    void Install(CWnd* pWnd, void (*paintCallback)(void*));

    // The button shown pressed (a hit code), 0 when none.
    int GetDownType();
    // The last non-client hit code under the cursor.
    int GetMouseOverType();
    bool IsActive();
    // The close button is shown pressed / is under the cursor.
    bool IsDown();
    bool IsMouseOver();
    // Whether the caption button with the hit code can be used: close
    // unless SC_CLOSE is greyed or disabled in the system menu or the class
    // has CS_NOCLOSE; minimize and maximize while their box style is there
    // (restore always); help with WS_EX_CONTEXTHELP.
    bool IsButtonEnabled(int nHitCode);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    LRESULT OnSetText();
    LRESULT OnShowWindow(WPARAM wParam);
    LRESULT OnSetCursor();
    LRESULT OnSetIcon();
    LRESULT OnNcPaint();
    LRESULT OnNcActivate(BOOL bActive);
    LRESULT OnNcMouseMove(UINT nHitTest);
    LRESULT OnNcLButtonDown(UINT nHitTest);
    LRESULT OnNcLButtonUp();
    LRESULT OnNcLButtonDblClk();
    LRESULT OnSysCommand(WPARAM nID);
    LRESULT OnTimer(UINT_PTR nIDEvent);
    LRESULT OnInitMenu();
    LRESULT OnMouseMove(CPoint point);
    LRESULT OnLButtonUp(CPoint point);
    LRESULT OnMove();
    LRESULT OnNcHitTest();

    // Clears WS_VISIBLE around default processing that would draw the
    // platform's caption (only once the window has been shown), and puts it
    // back.
    void ForceInvisibleStyle();
    void RestoreVisibleStyle();
    // The pair around Default(), followed by PaintCaption().
    LRESULT DefaultHiddenThenPaint();

    // Calls the repaint function, when there is one.
    void PaintCaption();
    void Invalidate();

    // WM_NCHITTEST of the hooked window for a client point packed like a
    // mouse message's lParam.
    int HitTest(long lParam);
    // Whether a caption button is available: 0 close, 1 minimize,
    // 2 maximize, 3 restore, 1024 help.
    bool CheckCapButtoms(int nButton);
    bool IsHitButton(UINT nHitTest);
    bool IsHitFrame(UINT nHitTest);

    void SetButtonHoverTimer();
    void KillButtonHoverTimer();
    bool IsSetButtonHoverTimer();
    void SetButtonRedrawTimer();
    void KillButtonRedrawTimer();
    bool IsSetButtonRedrawTimer();

    void SetCapture();
    void ReleaseCapture();
    bool IsCaptured();

    static UINT nButtonHoverTimerID;    // 2219, 100 ms
    static UINT nButtonRedrawTimerID;   // 2220, 500 ms

private:
    bool m_hoverTimerSet;
    bool m_redrawTimerSet;
    bool m_captured;
    int m_downType;
    int m_mouseOverType;
    bool m_down;
    DWORD m_savedStyle;
    void (*m_paintCallback)(void*);
    BOOL m_active;
    BOOL m_shown;
};
