// VellumTabCtrl  the skin's tab control: an AbstractTabCtrl drawn by the
//                embedded VellumTabPainter.
#pragma once

#include "controls/headers/AbstractTabCtrl.h"
#include "controls/headers/VellumTabPainter.h"

class AFX_EXT_CLASS VellumTabCtrl : public AbstractTabCtrl
{
    DECLARE_DYNAMIC(VellumTabCtrl)
public:
    VellumTabCtrl();
    virtual ~VellumTabCtrl();

protected:
    DECLARE_MESSAGE_MAP()

    VellumTabPainter m_tabPainter;
};
