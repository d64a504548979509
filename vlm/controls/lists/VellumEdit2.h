// VellumEdit2  a skinned edit whose one-pixel frame is its own non-client
//              area (VellumEdit2Painter), with skinned scroll bars once the
//              host calls Vellum().
#pragma once

#include "controls/lists/AbstractEdit2.h"
#include "controls/lists/VellumEdit2Painter.h"
#include "scrollbars/VellumScrollBarPaintHook.h"

class AFX_EXT_CLASS VellumEdit2 : public AbstractEdit2
{
    DECLARE_DYNAMIC(VellumEdit2)
public:
    VellumEdit2();
    virtual ~VellumEdit2();

    // Joins the frame to the bars and skins the scroll bars. Nothing
    // without a window.
    void Vellum();

protected:
    DECLARE_MESSAGE_MAP()

    VellumEdit2Painter m_edit2Painter;
    VellumScrollBarPaintHook2 m_scrollBarHook;
};
