// ScrollBarParent  the companion of a scroll bar hook on a list view or tree
//                  view: it sits on the parent window and repaints the
//                  child's skinned bars after each custom-draw notification
//                  of the child (the platform redraws the bars meanwhile).
//                  Library-internal.
#pragma once

#include "core/SubclassWnd.h"

class AbstractScrollBarPaintHook;

class ScrollBarParent : public CSubclassWnd
{
    DECLARE_DYNAMIC(ScrollBarParent)
public:
    ScrollBarParent();
    virtual ~ScrollBarParent();

    // With a child: hooks the child's parent window and keeps the child's
    // handle and the hook. With NULL: unhooks, when a child is kept. TRUE.
    BOOL HookParent(CWnd* pChild, AbstractScrollBarPaintHook* pHook);

    HWND GetChild() const { return m_hWndChild; }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    AbstractScrollBarPaintHook* m_hook;     // not owned
    HWND m_hWndChild;

private:
    // The parent is hooked through this object of its own, which only
    // carries the handle: the parent's object from CWnd::FromHandle may be
    // a temporary one that idle processing deletes.
    CWnd m_parent;
};
