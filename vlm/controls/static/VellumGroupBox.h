// VellumGroupBoxPainter  a heading: the caption on top, a grey line across
//                        the width 4 pixels below it
// VellumGroupBox         the group box drawn as such a heading
#pragma once

#include "controls/static/AbstractGroupBox.h"

class AFX_EXT_CLASS VellumGroupBoxPainter : public AbstractGroupBoxPainter
{
public:
    VellumGroupBoxPainter();
    VellumGroupBoxPainter(const VellumGroupBoxPainter& other);
    VellumGroupBoxPainter& operator=(const VellumGroupBoxPainter& other);
    virtual ~VellumGroupBoxPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect);
    virtual void DrawLine(CDC& dc, const RECT& rect);
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT alignment);
};

class AFX_EXT_CLASS VellumGroupBox : public AbstractGroupBox
{
public:
    VellumGroupBox();
    virtual ~VellumGroupBox();

protected:
    // The line 4 pixels below the caption's height.
    virtual void getLineRect(CDC& dc, const RECT& clientRect, RECT& lineRect);
    // A left-aligned caption stands 2 pixels from the edge.
    virtual void getTextRect(CDC& dc, const RECT& clientRect, const CString& text, RECT& textRect);

    DECLARE_MESSAGE_MAP()

    VellumGroupBoxPainter m_groupBoxPainter;
};
