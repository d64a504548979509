/*
 * Gives the menu and each submenu object its own embedded painter.
 */
#include "menus/VellumMenu.h"

VellumMenu::VellumMenu()
{
    setPainter(&m_menuPainter);
}

VellumMenu::~VellumMenu()
{
}

AbstractMenu* VellumMenu::createNewMenu()
{
    return new VellumMenu;
}
