// AbstractMenu  a popup menu whose items, in every submenu at any depth, are
//               owner-drawn through a painter. The object on which Vellum()
//               is called owns the item data and one menu object per
//               submenu; each item is drawn as it was when it was converted.
#pragma once

#include <afxwin.h>
#include <afxtempl.h>

#include "menus/AbstractMenuPainter.h"

class AFX_EXT_CLASS AbstractMenu : public CMenu
{
public:
    // The owner-draw data of one item (its address is the item data).
    class AFX_EXT_CLASS MenuData
    {
    public:
        MenuData(const CString& text, UINT state) : m_text(text), m_state(state) {}
        virtual ~MenuData() {}

        CString m_text;     // the item's text before conversion; empty for a separator
        UINT m_state;       // GetMenuState before conversion (MF_GRAYED, MF_CHECKED, MFT_RADIOCHECK used)
    };

    AbstractMenu();
    virtual ~AbstractMenu();

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    // Converts the attached menu and all its submenus to owner-draw. Items
    // converted before are left as they are, so a second call only picks up
    // items added since.
    virtual void Vellum();

protected:
    // A new heap object of the concrete menu class, without a menu handle;
    // the caller owns it.
    virtual AbstractMenu* createNewMenu() = 0;

    void setPainter(AbstractMenuPainter* painter);

    CArray<AbstractMenu*, AbstractMenu*> m_subMenus;
    CArray<MenuData*, MenuData*> m_menuData;
    AbstractMenuPainter* m_painter;
    CFont m_font;
    DRAWTEXTPARAMS m_drawTextParams;

private:
    AbstractMenu(const AbstractMenu&);
    AbstractMenu& operator=(const AbstractMenu&);

    virtual void changeToOwnerDraw(AbstractMenu* pMenu);
    bool isSeparator(const MenuData& data) const;

    // The item data of a request if it is data of this object's tree, else NULL.
    MenuData* findMenuData(ULONG_PTR itemData) const;
    // The object of the tree attached to a submenu handle, or NULL.
    AbstractMenu* findSubMenu(HMENU hMenu) const;

    AbstractMenu* m_root;   // the object that owns this one's data (itself for a root)
    int m_depth;            // nesting of the conversion running on this root
};
