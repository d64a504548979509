// AbstractEdit2         an edit that paints its own non-client frame
//                       through a painter
// AbstractEdit2Painter  the drawing operation a skin supplies for it
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractEdit2Painter
{
public:
    AbstractEdit2Painter();
    AbstractEdit2Painter(const AbstractEdit2Painter& other);
    AbstractEdit2Painter& operator=(const AbstractEdit2Painter& other);
    virtual ~AbstractEdit2Painter();

    // The frame over the whole window rectangle (window coordinates from
    // 0, 0); the client area is clipped away.
    virtual void DrawEdge(CDC& dc, const RECT& rect, bool enabled, bool readOnly) = 0;
};

class AFX_EXT_CLASS AbstractEdit2 : public CEdit
{
    DECLARE_DYNAMIC(AbstractEdit2)
public:
    AbstractEdit2();
    virtual ~AbstractEdit2();

    // The frame through the painter; the platform's own frame painting is
    // not called. Only the update region of the message is painted.
    afx_msg void OnNcPaint();
    afx_msg void OnEnable(BOOL bEnable);

protected:
    void setPainter(AbstractEdit2Painter* painter);

    DECLARE_MESSAGE_MAP()

    AbstractEdit2Painter* m_painter;
};
