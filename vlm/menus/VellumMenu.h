// VellumMenu  the skin's popup menu: an AbstractMenu drawn by the embedded
//             VellumMenuPainter. Load or attach a menu, call Vellum() once,
//             show it with TrackPopupMenu; the object must outlive every
//             display of the menu.
#pragma once

#include "menus/AbstractMenu.h"
#include "menus/VellumMenuPainter.h"

class AFX_EXT_CLASS VellumMenu : public AbstractMenu
{
public:
    VellumMenu();
    virtual ~VellumMenu();

protected:
    virtual AbstractMenu* createNewMenu();

    VellumMenuPainter m_menuPainter;
};
