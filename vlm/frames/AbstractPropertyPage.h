// AbstractPropertyPage  a property page whose client background is painted,
//                       double-buffered, by an AbstractDialogPainter.
#pragma once

#include <afxwin.h>
#include <afxdlgs.h>

#include "frames/AbstractDialog.h"

class AFX_EXT_CLASS AbstractPropertyPage : public CPropertyPage
{
    DECLARE_DYNAMIC(AbstractPropertyPage)
public:
    explicit AbstractPropertyPage(UINT nIDTemplate);
    virtual ~AbstractPropertyPage();

    // The painter; not owned. Nothing is painted without one.
    void SetPainter(AbstractDialogPainter* painter);

    afx_msg void OnPaint();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

    AbstractDialogPainter* m_painter;

private:
    void drawClient(CDC& dc, const CRect& client);
};
