// AbstractProgressCtrl  behaviour of a skinned progress bar: trough, cells or
//                       a continuous bar in either orientation, a one-pixel
//                       non-client frame; range and position are read from
//                       the control at every paint
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "controls/range/AbstractProgressPainter.h"

class AFX_EXT_CLASS AbstractProgressCtrl : public CProgressCtrl
{
    DECLARE_DYNAMIC(AbstractProgressCtrl)
public:
    // marginX, marginY: the inset of the bar and of every cell, and the gap
    // between cells.
    AbstractProgressCtrl(int marginX, int marginY);
    virtual ~AbstractProgressCtrl();

    void SetPainter(AbstractProgressPainter* painter);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

    int m_marginX;
    int m_marginY;
    AbstractProgressPainter* m_painter;

private:
    // The complete client picture: trough, then cells or bar.
    void drawAll(CDC& dc, const CRect& clientRect);
    void drawBackGround(CDC& dc, const RECT& rect);
    void drawVerticalFillCell(CDC& dc, const RECT& rect);
    void drawVerticalNormalCell(CDC& dc, const RECT& rect);
    void drawVerticalSmoothBar(CDC& dc, const RECT& rect);
    void drawHorizontalFillCell(CDC& dc, const RECT& rect);
    void drawHorizontalNormalCell(CDC& dc, const RECT& rect);
    void drawHorizontalSmoothBar(CDC& dc, const RECT& rect);

    // The filled extent: the client width (horizontal) or height (vertical)
    // times the position's share of the range, 0 for an empty range.
    int getFilledExtent(int extent);

    void getHorizontalCellRect(int index, int pitch, int height, const RECT& clientRect, RECT& cellRect);
    void getVerticalCellRect(int index, int width, int pitch, const RECT& clientRect, RECT& cellRect);
    void getHorizontalSmoothBarRect(const RECT& clientRect, RECT& barRect);
    void getVerticalSmoothBarRect(const RECT& clientRect, RECT& barRect);

    void drawCells(CDC& dc, const RECT& clientRect);
    void drawHorizontalCells(CDC& dc, const RECT& clientRect);
    void drawVerticalCells(CDC& dc, const RECT& clientRect);
    void drawHorizontalSmooth(CDC& dc, const RECT& clientRect);
    void drawVerticalSmooth(CDC& dc, const RECT& clientRect);
};
