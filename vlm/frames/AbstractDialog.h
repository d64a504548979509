// AbstractDialog         the base of every skinned dialog: paints the whole
//                        non-client area (frame, caption, icon, caption
//                        buttons, title, menu bar) and the client background
//                        through a painter, hit-tests the caption buttons,
//                        centres itself on its monitor and turns its menu
//                        into owner-drawn items.
// AbstractDialogPainter  the drawing operations a skin supplies for it.
//
// Every rectangle given to DrawNonClient .. DrawTopMenuBarText is in window
// coordinates (origin at the top-left corner of the window rectangle).
#pragma once

#include <afxwin.h>
#include "frames/DialogCapPaintCallBack.h"
#include "scrollbars/VellumScrollBarPaintHook.h"

class AFX_EXT_CLASS AbstractDialogPainter
{
public:
    AbstractDialogPainter();
    AbstractDialogPainter(const AbstractDialogPainter& other);
    AbstractDialogPainter& operator=(const AbstractDialogPainter& other);
    virtual ~AbstractDialogPainter();

    // The client background; rect is the client rectangle at (0, 0).
    virtual void DrawClient(CDC& dc, const RECT& rect) = 0;
    // The frame; rect is the window rectangle at (0, 0).
    virtual void DrawNonClient(CDC& dc, const RECT& rect, bool active) = 0;
    virtual void DrawTitleBar(CDC& dc, const RECT& rect, bool active) = 0;
    // Caption buttons: pressed = held down with the cursor over it,
    // hot = under the cursor, active = the dialog is drawn active.
    virtual void DrawCloseButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawHelpButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawMaxButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawMinButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawRestoreButton(CDC& dc, const RECT& rect, bool pressed, bool hot, bool active) = 0;
    virtual void DrawTitleText(CDC& dc, const RECT& rect, const CString& text, bool active) = 0;
    // The menu bar strip and one menu-bar item; state in MF_ terms
    // (MF_GRAYED, MF_POPUP, MF_HILITE, MF_MOUSESELECT).
    virtual void DrawTopMenuBarBkgnd(CDC& dc, const RECT& rect, bool active) = 0;
    virtual void DrawTopMenuBarText(CDC& dc, const RECT& rect, const CString& text, UINT state, bool active) = 0;
    // One item of a drop-down menu: background and text (state ODS_ flags,
    // type MFT_ flags), or a separator.
    virtual void DrawMenuBarBkgnd(CDC& dc, const RECT& rect, UINT state) = 0;
    virtual void DrawMenuBarText(CDC& dc, const RECT& rect, const CString& text, UINT state, UINT type) = 0;
    virtual void DrawMenuBarSeparator(CDC& dc, const RECT& rect) = 0;
};

class AFX_EXT_CLASS AbstractDialog : public CDialog
{
public:
    AbstractDialog(UINT nIDTemplate, CWnd* pParentWnd);
    virtual ~AbstractDialog();

    // The painter; not owned. Must be set before the window is created.
    void SetPainter(AbstractDialogPainter* painter);

    // Places the dialog in the middle of its monitor's work area, keeping
    // its size (a dialog larger than the work area meets its left or top edge).
    void CenterWindowInMonitor();

protected:
    virtual BOOL OnInitDialog();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void DoDataExchange(CDataExchange* pDX);

    // The repaint function of the caption hook: pThis is the dialog.
    static void PaintCallBack(void* pThis);

    // The menu that directly contains an item with the identifier, searched
    // depth-first; NULL when there is none.
    CMenu* FindParentMenu(CMenu* pMenu, UINT nID);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnNcActivate(BOOL bActive);
#if _MFC_VER >= 0x0800
    afx_msg LRESULT OnNcHitTest(CPoint point);
#else
    afx_msg UINT OnNcHitTest(CPoint point);
#endif
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    // Keyboard mnemonics of the owner-drawn menu-bar items (the platform
    // cannot read them from the item text any more).
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeUIState(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    DialogCapPaintCallBack m_capPaint;
    int m_buttonCount;      // caption-button widths kept free of title text
    int m_buttonWidth;      // iCaptionWidth at creation
    AbstractDialogPainter* m_painter;
    CFont m_captionFont;
    // The skinned scroll bars of a dialog created with WS_VSCROLL or
    // WS_HSCROLL; the frame leaves their area to it.
    VellumScrollBarPaintHook m_scrollBarHook;

private:
    void getCaptionRect(RECT& rect);
    void getIconRect(RECT& rect);
    void drawSystemButtons(CDC& dc, const RECT& captionRect);
    void drawCloseButton(CDC& dc, const RECT& rect);
    void drawMaxButton(CDC& dc, const RECT& rect);
    void drawRestoreButton(CDC& dc, const RECT& rect);
    void drawMinButton(CDC& dc, const RECT& rect);
    void drawHelpButton(CDC& dc, const RECT& rect);
    void getSystemButtonState(int nHitCode, bool& pressed, bool& hot, bool& active);

    // Menu bar and owner-drawn drop-down items.
    void drawMenuBar(CDC& dc);
    void getMenuBarBkgndRect(HWND hWnd, HMENU hMenu, const RECT& windowRect, RECT& rect);
    void getMenuBarItemRect(HWND hWnd, HMENU hMenu, const RECT& windowRect, int nPos, RECT& rect);
    BOOL modifyDialogMenu(UINT& path, CMenu* pMenu);
    void getMenuItemString(CMenu* pMenu, UINT itemData, CString& text);
    BOOL IsTopLevelMenuItem(UINT itemData);
};
