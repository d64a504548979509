// VellumGroupBox  the group box drawn as a heading by VellumGroupBoxPainter
#pragma once

#include "controls/static/AbstractGroupBox.h"
#include "controls/static/VellumGroupBoxPainter.h"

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
