// VellumEdge  one strip of the one-pixel frame around a skinned edit or
//             list: a static window filled in the frame's line colour.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS VellumEdge : public CStatic
{
    DECLARE_DYNAMIC(VellumEdge)
public:
    VellumEdge();
    virtual ~VellumEdge();

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    afx_msg void OnPaint();
    // Repaints in the colour of the new state.
    afx_msg void OnEnable(BOOL bEnable);

    // RGB(116, 121, 128) enabled, RGB(195, 201, 205) disabled.
    static COLORREF LineColor(bool enabled);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void drawStrip(CDC& dc, const CRect& client);
};
