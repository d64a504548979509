// AbstractDialog         the base of every skinned dialog: paints the whole
//                        non-client area (frame, caption, icon, caption
//                        buttons, title, menu bar) and the client background
//                        through a painter, hit-tests the caption buttons,
//                        centres itself on its monitor and turns its menu
//                        into owner-drawn items (menus/DialogMenuBar.cpp);
//                        its painter interface is AbstractDialogPainter.
#pragma once

#include <afxwin.h>
#include "frames/AbstractDialogPainter.h"
#include "frames/DialogCapPaintCallBack.h"
#include "scrollbars/VellumScrollBarPaintHook.h"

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
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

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
    // The pictures of the paint cycle: the whole window (frame, caption,
    // icon, buttons, title, menu bar) at (0, 0), and the client background.
    void drawNonClient(CDC& dc, const CRect& bounds);
    void drawClient(CDC& dc, const CRect& client);

    void getCaptionRect(RECT& rect);
    void getIconRect(RECT& rect);
    void drawSystemButtons(CDC& dc, const RECT& captionRect);

    // Menu bar and owner-drawn drop-down items (menus/DialogMenuBar.cpp).
    // Whether a menu is the bar's or one of its drop-downs (see there).
    bool isBarMenu(HMENU hMenu);
    void drawMenuBar(CDC& dc);
    void getMenuBarBkgndRect(HWND hWnd, HMENU hMenu, const RECT& windowRect, RECT& rect);
    void getMenuBarItemRect(HWND hWnd, HMENU hMenu, const RECT& windowRect, int nPos, RECT& rect);
    BOOL modifyDialogMenu(UINT& path, CMenu* pMenu);
    void getMenuItemString(CMenu* pMenu, UINT itemData, CString& text);
    BOOL IsTopLevelMenuItem(UINT itemData);
    // Converts the bar when it is new or has items that are not owner-drawn.
    void refreshDialogMenu();

    DWORD m_boxStyles;      // WS_MINIMIZEBOX and WS_MAXIMIZEBOX of the creation style
    HMENU m_convertedMenu;  // the bar as last converted
};
