// VellumEdit2Painter  the skin's non-client frame of VellumEdit2: a
//                     one-pixel outline with its inside filled, and the
//                     pixels that join it to the skinned scroll bars of the
//                     edit it is given.
#pragma once

#include "controls/lists/AbstractEdit2.h"

class AFX_EXT_CLASS VellumEdit2Painter : public AbstractEdit2Painter
{
public:
    VellumEdit2Painter();
    VellumEdit2Painter(const VellumEdit2Painter& other);
    VellumEdit2Painter& operator=(const VellumEdit2Painter& other);
    virtual ~VellumEdit2Painter();

    // The edit whose scroll-bar style decides the joining pixels; not owned.
    void SetVellumEdit2(CEdit* pEdit);

    virtual void DrawEdge(CDC& dc, const RECT& rect, bool enabled, bool readOnly);

private:
    CEdit* m_edit;
};
