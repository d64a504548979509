// AbstractPropertySheet  a property sheet with the skinned frame of the
//                        dialogs: frame, caption bar, caption buttons and
//                        title (no icon, no menu bar) and the client
//                        background, painted through an AbstractDialogPainter
//                        with the caption hook DialogCapPaintCallBack. It can
//                        own window objects it subclassed onto its children;
//                        they are unsubclassed and deleted at WM_DESTROY.
#pragma once

#include <afxwin.h>
#include <afxdlgs.h>
#include <afxtempl.h>

#include "frames/AbstractDialog.h"
#include "frames/DialogCapPaintCallBack.h"

class AFX_EXT_CLASS AbstractPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(AbstractPropertySheet)
public:
    AbstractPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    AbstractPropertySheet(const wchar_t* pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    virtual ~AbstractPropertySheet();

    // The painter; not owned. Must be set before the window is created.
    void SetPainter(AbstractDialogPainter* painter);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual BOOL OnInitDialog();

    // The sheet owns the object from now on (it must be a heap object
    // subclassed onto one of the sheet's windows).
    void addSubclassedWindow(CWnd* pWnd);

    // The repaint function of the caption hook: pThis is the sheet.
    static void PaintCallBack(void* pThis);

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
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

    DialogCapPaintCallBack m_capPaint;
    int m_buttonCount;      // caption-button widths kept free of title text
    int m_buttonWidth;      // iCaptionWidth at creation
    AbstractDialogPainter* m_painter;
    CFont m_captionFont;
    CArray<CWnd*, CWnd*> m_subclassedWindows;

private:
    void getCaptionRect(RECT& rect);
    void drawSystemButtons(CDC& dc, const RECT& captionRect);
    // The pictures of the frame (window rectangle at (0, 0)) and the client.
    void drawNonClient(CDC& dc, const CRect& bounds);
    void drawClient(CDC& dc, const CRect& client);
    // Unsubclasses and deletes the owned window objects.
    void releaseSubclassedWindows();

    // An activation change whose client repaint waits for the window to be
    // visible again (the caption hook hides it around the default processing).
    bool m_activationRepaint;
};
