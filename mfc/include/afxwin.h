// afxwin.h - windows, messages, menus, dialogs, the application and extension modules.
//
//   CCmdTarget, CCmdUI        command routing and message maps
//   message-map macros        DECLARE_MESSAGE_MAP, BEGIN_MESSAGE_MAP, END_MESSAGE_MAP, ON_WM_..., ON_MESSAGE,
//                             ON_COMMAND, ON_NOTIFY, ON_CONTROL, reflection (..._REFLECT)
//   CWnd                      a window: handle maps, creation hook, subclassing, dispatch, reflection, wrappers
//   CMenu                     a menu (its own handle map), owner-drawn items through DrawItem/MeasureItem
//   CDialog, CDataExchange    modal and modeless dialogs, dialog data exchange (DDX_...)
//   CWinThread, CWinApp       message loop with idle processing, the application object
//   AFX_EXTENSION_MODULE,     extension modules and the resource search through them
//   CDynLinkLibrary
//
// Handlers keep the signatures of the 7.1 class library (UINT OnNcHitTest(CPoint), void OnTimer(UINT)); a
// handler of another type does not compile. WM_MOUSELEAVE, WM_MOUSEHOVER and WM_NCMOUSELEAVE are normally handled
// with ON_MESSAGE; ON_WM_MOUSELEAVE and friends exist with the later signatures for convenience.
#pragma once

#ifndef __AFXWIN_H__
#define __AFXWIN_H__

#include <afx.h>
#include <commctrl.h>
#include <afxgdi.h>
#include <afxstat_.h>

class CCmdTarget;
class CCmdUI;
class CWnd;
class CMenu;
class CDialog;
class CDataExchange;
class CWinThread;
class CWinApp;
class CScrollBar;
struct CCreateContext;

#ifndef afx_msg
#define afx_msg
#endif
#define AFX_MSG_CALL

// MFC code calls GetSafeHwnd and friends through null pointers; the barrier keeps the compiler from assuming
// that `this` is never null.
template <class T> inline const T* _AfxSafeThis(const T* p)
{
    __asm__("" : "+r"(p));
    return p;
}

/////////////////////////////////////////////////////////////////////////////
// Message maps

typedef void (AFX_MSG_CALL CCmdTarget::*AFX_PMSG)(void);
typedef void (AFX_MSG_CALL CWnd::*AFX_PMSGW)(void);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;      // window message (WM_REFLECT_BASE + message for reflected ones, 0xC000 for registered)
    UINT nCode;         // notification code, or the control-colour kind
    UINT nID;           // first control / command ID (0 for window messages)
    UINT nLastID;       // last ID of a range
    UINT_PTR nSig;      // signature (AfxSig_...), or the address of the registered message's variable
    AFX_PMSG pfn;       // the handler, cast back by the dispatcher according to nSig
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();   // through a function, so that maps chain across modules
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Handler signatures (the key the dispatcher uses to crack a message).
enum AfxSig
{
    AfxSig_end = 0,

    // commands and notifications (CCmdTarget::OnCmdMsg)
    AfxSigCmd_v,            // void ()
    AfxSigCmd_b,            // BOOL ()                   ON_CONTROL_REFLECT_EX
    AfxSigCmd_RANGE,        // void (UINT)               ON_COMMAND_RANGE, ON_CONTROL_RANGE
    AfxSigCmd_EX,           // BOOL (UINT)               ON_COMMAND_EX
    AfxSigCmdUI,            // void (CCmdUI*)            ON_UPDATE_COMMAND_UI(_RANGE)
    AfxSigNotify_v,         // void (NMHDR*, LRESULT*)   ON_NOTIFY, ON_NOTIFY_REFLECT
    AfxSigNotify_b,         // BOOL (NMHDR*, LRESULT*)   ON_NOTIFY_REFLECT_EX
    AfxSigNotify_RANGE,     // void (UINT, NMHDR*, LRESULT*)
    AfxSigNotify_EX,        // BOOL (UINT, NMHDR*, LRESULT*)

    // window messages (CWnd::OnWndMsg)
    AfxSig_l_w_l,           // LRESULT (WPARAM, LPARAM)
    AfxSig_v_v,             // void ()
    AfxSig_u_v,             // UINT ()
    AfxSig_i_CREATE,        // int (LPCREATESTRUCT)
    AfxSig_b_CREATE,        // BOOL (LPCREATESTRUCT)
    AfxSig_b_D,             // BOOL (CDC*)
    AfxSig_v_b_NCCALC,      // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_u_p,             // UINT (CPoint)
    AfxSig_b_b,             // BOOL (BOOL)
    AfxSig_v_u_W_b,         // void (UINT, CWnd*, BOOL)
    AfxSig_v_b_dw,          // void (BOOL, DWORD)
    AfxSig_v_u_p,           // void (UINT, CPoint)
    AfxSig_v_u_u_u,         // void (UINT, UINT, UINT)
    AfxSig_v_W,             // void (CWnd*)
    AfxSig_v_b,             // void (BOOL)
    AfxSig_v_u_i_i,         // void (UINT, int, int)
    AfxSig_v_u_pr,          // void (UINT, LPRECT)
    AfxSig_v_i_i,           // void (int, int)
    AfxSig_v_b_u,           // void (BOOL, UINT)
    AfxSig_v_POS,           // void (WINDOWPOS*)
    AfxSig_v_u,             // void (UINT)
    AfxSig_b_W_u_u,         // BOOL (CWnd*, UINT, UINT)
    AfxSig_i_W_u_u,         // int (CWnd*, UINT, UINT)
    AfxSig_v_u_l,           // void (UINT, LPARAM)
    AfxSig_v_M,             // void (CMenu*)
    AfxSig_v_M_u_b,         // void (CMenu*, UINT, BOOL)
    AfxSig_v_u_u_M,         // void (UINT, UINT, HMENU)
    AfxSig_l_u_u_M,         // LRESULT (UINT, UINT, CMenu*)
    AfxSig_v_i_DRAW,        // void (int, LPDRAWITEMSTRUCT)
    AfxSig_v_i_MEASURE,     // void (int, LPMEASUREITEMSTRUCT)
    AfxSig_i_i_COMPARE,     // int (int, LPCOMPAREITEMSTRUCT)
    AfxSig_v_i_DELETE,      // void (int, LPDELETEITEMSTRUCT)
    AfxSig_h_D_W_u,         // HBRUSH (CDC*, CWnd*, UINT)
    AfxSig_v_u_u_SB,        // void (UINT, UINT, CScrollBar*)
    AfxSig_b_u_s_p,         // BOOL (UINT, short, CPoint)
    AfxSig_v_W_p,           // void (CWnd*, CPoint)
    AfxSig_v_MINMAX,        // void (MINMAXINFO*)
    AfxSig_v_u_s,           // void (UINT, LPCTSTR)
    AfxSig_v_s,             // void (LPCTSTR)
    AfxSig_b_HELPINFO,      // BOOL (HELPINFO*)
    AfxSig_v_u_u,           // void (UINT, UINT)         LOWORD, HIWORD of wParam
    AfxSig_v_i_STYLE,       // void (int, LPSTYLESTRUCT)
    AfxSig_hc_v,            // HCURSOR ()

    // reflected messages (reach the child through ReflectChildNotify)
    AfxSig_h_D_u,           // HBRUSH (CDC*, UINT)       WM_CTLCOLOR_REFLECT
    AfxSig_v_DRAW,          // void (LPDRAWITEMSTRUCT)
    AfxSig_v_MEASURE,       // void (LPMEASUREITEMSTRUCT)
    AfxSig_i_COMPARE,       // int (LPCOMPAREITEMSTRUCT)
    AfxSig_v_DELETE,        // void (LPDELETEITEMSTRUCT)
};

// Message numbers used by the maps.
#define WM_REFLECT_BASE 0xBC00      // WM_REFLECT_BASE + message: the message as reflected to the child
#define CN_COMMAND 0                // nCode of a command
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
#define CN_EVENT 0xFFFFFFFA
#ifndef WM_MOUSEHOVER
#define WM_MOUSEHOVER 0x02A1
#endif
#ifndef WM_MOUSELEAVE
#define WM_MOUSELEAVE 0x02A3
#endif
#ifndef WM_NCMOUSEHOVER
#define WM_NCMOUSEHOVER 0x02A0
#endif
#ifndef WM_NCMOUSELEAVE
#define WM_NCMOUSELEAVE 0x02A2
#endif
#ifndef WM_CHANGEUISTATE
#define WM_CHANGEUISTATE 0x0127
#endif

// The colour request as reflected to the child (lParam of WM_REFLECT_BASE + WM_CTLCOLOR).
struct AFX_CTLCOLOR
{
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};

// WM_CTLCOLOR: not a platform message, the key of ON_WM_CTLCOLOR entries; WM_CTLCOLORMSGBOX .. WM_CTLCOLORSTATIC
// reach them with nCtlColor = message - WM_CTLCOLORMSGBOX (CTLCOLOR_MSGBOX .. CTLCOLOR_STATIC).
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        (void)sizeof(ThisClass*); \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = \
        {

#define END_MESSAGE_MAP() \
            { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 } \
        }; \
        static const AFX_MSGMAP messageMap = { &TheBaseClass::GetThisMessageMap, &_messageEntries[0] }; \
        return &messageMap; \
    }

// Casts of a handler to the entry's pointer; the static_cast to the exact member type is what rejects a handler
// of the wrong signature. Macros that name a handler take it as MFC documents, &CMyDlg::OnBnClickedOk, or as the
// bare member name (OnBnClickedOk), which names the member of the class whose map it is.
template <class F> using _AfxWndHandler = F CWnd::*;
template <class F> using _AfxCmdHandler = F CCmdTarget::*;
#define _AFX_WND_HANDLER(type, fn) ((AFX_PMSG)(AFX_PMSGW)(static_cast<_AfxWndHandler<type>>(fn)))
#define _AFX_CMD_HANDLER(type, fn) ((AFX_PMSG)(static_cast<_AfxCmdHandler<type>>(fn)))

// Window messages
#define _AFX_ON_WM(msg, sig, type, fn) { msg, 0, 0, 0, sig, _AFX_WND_HANDLER(type, &ThisClass::fn) },

#define ON_WM_CREATE()          _AFX_ON_WM(WM_CREATE, AfxSig_i_CREATE, int(LPCREATESTRUCT), OnCreate)
#define ON_WM_NCCREATE()        _AFX_ON_WM(WM_NCCREATE, AfxSig_b_CREATE, BOOL(LPCREATESTRUCT), OnNcCreate)
#define ON_WM_DESTROY()         _AFX_ON_WM(WM_DESTROY, AfxSig_v_v, void(), OnDestroy)
#define ON_WM_NCDESTROY()       _AFX_ON_WM(WM_NCDESTROY, AfxSig_v_v, void(), OnNcDestroy)
#define ON_WM_CLOSE()           _AFX_ON_WM(WM_CLOSE, AfxSig_v_v, void(), OnClose)
#define ON_WM_PAINT()           _AFX_ON_WM(WM_PAINT, AfxSig_v_v, void(), OnPaint)
#define ON_WM_NCPAINT()         _AFX_ON_WM(WM_NCPAINT, AfxSig_v_v, void(), OnNcPaint)
#define ON_WM_ERASEBKGND()      _AFX_ON_WM(WM_ERASEBKGND, AfxSig_b_D, BOOL(CDC*), OnEraseBkgnd)
#define ON_WM_NCCALCSIZE()      _AFX_ON_WM(WM_NCCALCSIZE, AfxSig_v_b_NCCALC, void(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize)
#define ON_WM_NCHITTEST()       _AFX_ON_WM(WM_NCHITTEST, AfxSig_u_p, UINT(CPoint), OnNcHitTest)
#define ON_WM_NCACTIVATE()      _AFX_ON_WM(WM_NCACTIVATE, AfxSig_b_b, BOOL(BOOL), OnNcActivate)
#define ON_WM_ACTIVATE()        _AFX_ON_WM(WM_ACTIVATE, AfxSig_v_u_W_b, void(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_ACTIVATEAPP()     _AFX_ON_WM(WM_ACTIVATEAPP, AfxSig_v_b_dw, void(BOOL, DWORD), OnActivateApp)
#define ON_WM_MOUSEACTIVATE()   _AFX_ON_WM(WM_MOUSEACTIVATE, AfxSig_i_W_u_u, int(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_MOUSEMOVE()       _AFX_ON_WM(WM_MOUSEMOVE, AfxSig_v_u_p, void(UINT, CPoint), OnMouseMove)
#define ON_WM_LBUTTONDOWN()     _AFX_ON_WM(WM_LBUTTONDOWN, AfxSig_v_u_p, void(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP()       _AFX_ON_WM(WM_LBUTTONUP, AfxSig_v_u_p, void(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK()   _AFX_ON_WM(WM_LBUTTONDBLCLK, AfxSig_v_u_p, void(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN()     _AFX_ON_WM(WM_RBUTTONDOWN, AfxSig_v_u_p, void(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP()       _AFX_ON_WM(WM_RBUTTONUP, AfxSig_v_u_p, void(UINT, CPoint), OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK()   _AFX_ON_WM(WM_RBUTTONDBLCLK, AfxSig_v_u_p, void(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN()     _AFX_ON_WM(WM_MBUTTONDOWN, AfxSig_v_u_p, void(UINT, CPoint), OnMButtonDown)
#define ON_WM_MBUTTONUP()       _AFX_ON_WM(WM_MBUTTONUP, AfxSig_v_u_p, void(UINT, CPoint), OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK()   _AFX_ON_WM(WM_MBUTTONDBLCLK, AfxSig_v_u_p, void(UINT, CPoint), OnMButtonDblClk)
#define ON_WM_NCMOUSEMOVE()     _AFX_ON_WM(WM_NCMOUSEMOVE, AfxSig_v_u_p, void(UINT, CPoint), OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN()   _AFX_ON_WM(WM_NCLBUTTONDOWN, AfxSig_v_u_p, void(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP()     _AFX_ON_WM(WM_NCLBUTTONUP, AfxSig_v_u_p, void(UINT, CPoint), OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() _AFX_ON_WM(WM_NCLBUTTONDBLCLK, AfxSig_v_u_p, void(UINT, CPoint), OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN()   _AFX_ON_WM(WM_NCRBUTTONDOWN, AfxSig_v_u_p, void(UINT, CPoint), OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP()     _AFX_ON_WM(WM_NCRBUTTONUP, AfxSig_v_u_p, void(UINT, CPoint), OnNcRButtonUp)
#define ON_WM_MOUSEWHEEL()      _AFX_ON_WM(WM_MOUSEWHEEL, AfxSig_b_u_s_p, BOOL(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_MOUSEHOVER()      _AFX_ON_WM(WM_MOUSEHOVER, AfxSig_v_u_p, void(UINT, CPoint), OnMouseHover)
#define ON_WM_MOUSELEAVE()      _AFX_ON_WM(WM_MOUSELEAVE, AfxSig_v_v, void(), OnMouseLeave)
#define ON_WM_NCMOUSEHOVER()    _AFX_ON_WM(WM_NCMOUSEHOVER, AfxSig_v_u_p, void(UINT, CPoint), OnNcMouseHover)
#define ON_WM_NCMOUSELEAVE()    _AFX_ON_WM(WM_NCMOUSELEAVE, AfxSig_v_v, void(), OnNcMouseLeave)
#define ON_WM_CAPTURECHANGED()  _AFX_ON_WM(WM_CAPTURECHANGED, AfxSig_v_W, void(CWnd*), OnCaptureChanged)
#define ON_WM_CANCELMODE()      _AFX_ON_WM(WM_CANCELMODE, AfxSig_v_v, void(), OnCancelMode)
#define ON_WM_KEYDOWN()         _AFX_ON_WM(WM_KEYDOWN, AfxSig_v_u_u_u, void(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP()           _AFX_ON_WM(WM_KEYUP, AfxSig_v_u_u_u, void(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR()            _AFX_ON_WM(WM_CHAR, AfxSig_v_u_u_u, void(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSKEYDOWN()      _AFX_ON_WM(WM_SYSKEYDOWN, AfxSig_v_u_u_u, void(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_SYSKEYUP()        _AFX_ON_WM(WM_SYSKEYUP, AfxSig_v_u_u_u, void(UINT, UINT, UINT), OnSysKeyUp)
#define ON_WM_SYSCHAR()         _AFX_ON_WM(WM_SYSCHAR, AfxSig_v_u_u_u, void(UINT, UINT, UINT), OnSysChar)
#define ON_WM_GETDLGCODE()      _AFX_ON_WM(WM_GETDLGCODE, AfxSig_u_v, UINT(), OnGetDlgCode)
#define ON_WM_QUERYDRAGICON()   _AFX_ON_WM(WM_QUERYDRAGICON, AfxSig_hc_v, HCURSOR(), OnQueryDragIcon)
#define ON_WM_SETFOCUS()        _AFX_ON_WM(WM_SETFOCUS, AfxSig_v_W, void(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS()       _AFX_ON_WM(WM_KILLFOCUS, AfxSig_v_W, void(CWnd*), OnKillFocus)
#define ON_WM_ENABLE()          _AFX_ON_WM(WM_ENABLE, AfxSig_v_b, void(BOOL), OnEnable)
#define ON_WM_SIZE()            _AFX_ON_WM(WM_SIZE, AfxSig_v_u_i_i, void(UINT, int, int), OnSize)
#define ON_WM_SIZING()          _AFX_ON_WM(WM_SIZING, AfxSig_v_u_pr, void(UINT, LPRECT), OnSizing)
#define ON_WM_MOVE()            _AFX_ON_WM(WM_MOVE, AfxSig_v_i_i, void(int, int), OnMove)
#define ON_WM_MOVING()          _AFX_ON_WM(WM_MOVING, AfxSig_v_u_pr, void(UINT, LPRECT), OnMoving)
#define ON_WM_SHOWWINDOW()      _AFX_ON_WM(WM_SHOWWINDOW, AfxSig_v_b_u, void(BOOL, UINT), OnShowWindow)
#define ON_WM_WINDOWPOSCHANGING() _AFX_ON_WM(WM_WINDOWPOSCHANGING, AfxSig_v_POS, void(WINDOWPOS*), OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED()  _AFX_ON_WM(WM_WINDOWPOSCHANGED, AfxSig_v_POS, void(WINDOWPOS*), OnWindowPosChanged)
#define ON_WM_STYLECHANGING()   _AFX_ON_WM(WM_STYLECHANGING, AfxSig_v_i_STYLE, void(int, LPSTYLESTRUCT), OnStyleChanging)
#define ON_WM_STYLECHANGED()    _AFX_ON_WM(WM_STYLECHANGED, AfxSig_v_i_STYLE, void(int, LPSTYLESTRUCT), OnStyleChanged)
#define ON_WM_GETMINMAXINFO()   _AFX_ON_WM(WM_GETMINMAXINFO, AfxSig_v_MINMAX, void(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_TIMER()           _AFX_ON_WM(WM_TIMER, AfxSig_v_u, void(UINT), OnTimer)
#define ON_WM_SETCURSOR()       _AFX_ON_WM(WM_SETCURSOR, AfxSig_b_W_u_u, BOOL(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_SYSCOMMAND()      _AFX_ON_WM(WM_SYSCOMMAND, AfxSig_v_u_l, void(UINT, LPARAM), OnSysCommand)
#define ON_WM_INITMENU()        _AFX_ON_WM(WM_INITMENU, AfxSig_v_M, void(CMenu*), OnInitMenu)
#define ON_WM_MENUCHAR()        _AFX_ON_WM(WM_MENUCHAR, AfxSig_l_u_u_M, LRESULT(UINT, UINT, CMenu*), OnMenuChar)
#define ON_WM_INITMENUPOPUP()   _AFX_ON_WM(WM_INITMENUPOPUP, AfxSig_v_M_u_b, void(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_MENUSELECT()      _AFX_ON_WM(WM_MENUSELECT, AfxSig_v_u_u_M, void(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_CONTEXTMENU()     _AFX_ON_WM(WM_CONTEXTMENU, AfxSig_v_W_p, void(CWnd*, CPoint), OnContextMenu)
#define ON_WM_DRAWITEM()        _AFX_ON_WM(WM_DRAWITEM, AfxSig_v_i_DRAW, void(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM()     _AFX_ON_WM(WM_MEASUREITEM, AfxSig_v_i_MEASURE, void(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_COMPAREITEM()     _AFX_ON_WM(WM_COMPAREITEM, AfxSig_i_i_COMPARE, int(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
#define ON_WM_DELETEITEM()      _AFX_ON_WM(WM_DELETEITEM, AfxSig_v_i_DELETE, void(int, LPDELETEITEMSTRUCT), OnDeleteItem)
#define ON_WM_CTLCOLOR()        _AFX_ON_WM(WM_CTLCOLOR, AfxSig_h_D_W_u, HBRUSH(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_HSCROLL()         _AFX_ON_WM(WM_HSCROLL, AfxSig_v_u_u_SB, void(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL()         _AFX_ON_WM(WM_VSCROLL, AfxSig_v_u_u_SB, void(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_PARENTNOTIFY()    _AFX_ON_WM(WM_PARENTNOTIFY, AfxSig_v_u_l, void(UINT, LPARAM), OnParentNotify)
#define ON_WM_SETTINGCHANGE()   _AFX_ON_WM(WM_SETTINGCHANGE, AfxSig_v_u_s, void(UINT, LPCTSTR), OnSettingChange)
#define ON_WM_WININICHANGE()    _AFX_ON_WM(WM_WININICHANGE, AfxSig_v_s, void(LPCTSTR), OnWinIniChange)
#define ON_WM_SYSCOLORCHANGE()  _AFX_ON_WM(WM_SYSCOLORCHANGE, AfxSig_v_v, void(), OnSysColorChange)
#define ON_WM_HELPINFO()        _AFX_ON_WM(WM_HELP, AfxSig_b_HELPINFO, BOOL(HELPINFO*), OnHelpInfo)
#define ON_WM_CHANGEUISTATE()   _AFX_ON_WM(WM_CHANGEUISTATE, AfxSig_v_u_u, void(UINT, UINT), OnChangeUIState)

// Reflected window messages (handled by the control that sent them)
#define ON_WM_CTLCOLOR_REFLECT() \
    { WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, AfxSig_h_D_u, _AFX_WND_HANDLER(HBRUSH(CDC*, UINT), &ThisClass::CtlColor) },
#define ON_WM_DRAWITEM_REFLECT() \
    { WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, 0, AfxSig_v_DRAW, _AFX_WND_HANDLER(void(LPDRAWITEMSTRUCT), &ThisClass::DrawItem) },
#define ON_WM_MEASUREITEM_REFLECT() \
    { WM_REFLECT_BASE + WM_MEASUREITEM, 0, 0, 0, AfxSig_v_MEASURE, _AFX_WND_HANDLER(void(LPMEASUREITEMSTRUCT), &ThisClass::MeasureItem) },
#define ON_WM_COMPAREITEM_REFLECT() \
    { WM_REFLECT_BASE + WM_COMPAREITEM, 0, 0, 0, AfxSig_i_COMPARE, _AFX_WND_HANDLER(int(LPCOMPAREITEMSTRUCT), &ThisClass::CompareItem) },
#define ON_WM_DELETEITEM_REFLECT() \
    { WM_REFLECT_BASE + WM_DELETEITEM, 0, 0, 0, AfxSig_v_DELETE, _AFX_WND_HANDLER(void(LPDELETEITEMSTRUCT), &ThisClass::DeleteItem) },
#define ON_WM_HSCROLL_REFLECT() \
    { WM_REFLECT_BASE + WM_HSCROLL, 0, 0, 0, AfxSig_v_u_u, _AFX_WND_HANDLER(void(UINT, UINT), &ThisClass::HScroll) },
#define ON_WM_VSCROLL_REFLECT() \
    { WM_REFLECT_BASE + WM_VSCROLL, 0, 0, 0, AfxSig_v_u_u, _AFX_WND_HANDLER(void(UINT, UINT), &ThisClass::VScroll) },
#define ON_WM_PARENTNOTIFY_REFLECT() \
    { WM_REFLECT_BASE + WM_PARENTNOTIFY, 0, 0, 0, AfxSig_v_u_l, _AFX_WND_HANDLER(void(UINT, LPARAM), &ThisClass::ParentNotify) },

// User-defined and registered messages
#define ON_MESSAGE(message, memberFxn) \
    { message, 0, 0, 0, AfxSig_l_w_l, _AFX_WND_HANDLER(LRESULT(WPARAM, LPARAM), memberFxn) },
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    { 0xC000, 0, 0, 0, (UINT_PTR)(UINT*)(&nMessageVariable), \
      _AFX_WND_HANDLER(LRESULT(WPARAM, LPARAM), memberFxn) },

// Commands
#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSigCmd_v, _AFX_CMD_HANDLER(void(), memberFxn) },
#define ON_COMMAND_EX(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSigCmd_EX, _AFX_CMD_HANDLER(BOOL(UINT), memberFxn) },
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(idLast), AfxSigCmd_RANGE, \
      _AFX_CMD_HANDLER(void(UINT), memberFxn) },
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (WORD)(id), (WORD)(id), AfxSigCmdUI, \
      _AFX_CMD_HANDLER(void(CCmdUI*), memberFxn) },
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (WORD)(id), (WORD)(idLast), AfxSigCmdUI, \
      _AFX_CMD_HANDLER(void(CCmdUI*), memberFxn) },

// Control notifications (WM_COMMAND from a control)
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    { WM_COMMAND, (WORD)(wNotifyCode), (WORD)(id), (WORD)(id), AfxSigCmd_v, \
      _AFX_CMD_HANDLER(void(), memberFxn) },
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_COMMAND, (WORD)(wNotifyCode), (WORD)(id), (WORD)(idLast), AfxSigCmd_RANGE, \
      _AFX_CMD_HANDLER(void(UINT), memberFxn) },

#define ON_BN_CLICKED(id, memberFxn)     ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn)    ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn)   ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn)    ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn)   ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn)      ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn)      ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_ERRSPACE(id, memberFxn)    ON_CONTROL(EN_ERRSPACE, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn)     ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn)     ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn)     ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_LBN_ERRSPACE(id, memberFxn)   ON_CONTROL(LBN_ERRSPACE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn)  ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn)     ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn)  ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn)   ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn)  ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_ERRSPACE(id, memberFxn)   ON_CONTROL(CBN_ERRSPACE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn)  ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn)     ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn)   ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn)  ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn)   ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn)    ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn)   ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn)    ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn)     ON_CONTROL(STN_DBLCLK, id, memberFxn)

// WM_NOTIFY
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(id), AfxSigNotify_v, \
      _AFX_CMD_HANDLER(void(NMHDR*, LRESULT*), memberFxn) },
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(idLast), AfxSigNotify_RANGE, \
      _AFX_CMD_HANDLER(void(UINT, NMHDR*, LRESULT*), memberFxn) },
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(id), AfxSigNotify_EX, \
      _AFX_CMD_HANDLER(BOOL(UINT, NMHDR*, LRESULT*), memberFxn) },

// Reflected notifications (WM_COMMAND and WM_NOTIFY handled by the control that sent them)
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    { WM_REFLECT_BASE + WM_COMMAND, (WORD)(wNotifyCode), 0, 0, AfxSigCmd_v, \
      _AFX_CMD_HANDLER(void(), memberFxn) },
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
    { WM_REFLECT_BASE + WM_COMMAND, (WORD)(wNotifyCode), 0, 0, AfxSigCmd_b, \
      _AFX_CMD_HANDLER(BOOL(), memberFxn) },
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    { WM_REFLECT_BASE + WM_NOTIFY, (WORD)(int)(wNotifyCode), 0, 0, AfxSigNotify_v, \
      _AFX_CMD_HANDLER(void(NMHDR*, LRESULT*), memberFxn) },
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
    { WM_REFLECT_BASE + WM_NOTIFY, (WORD)(int)(wNotifyCode), 0, 0, AfxSigNotify_b, \
      _AFX_CMD_HANDLER(BOOL(NMHDR*, LRESULT*), memberFxn) },

/////////////////////////////////////////////////////////////////////////////
// CCmdTarget

// pExtra of OnCmdMsg for WM_NOTIFY handlers.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg when a caller only asks whether a handler exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

class AFX_VMFC_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    virtual ~CCmdTarget();

    // Routes a command (nCode CN_COMMAND / CN_UPDATE_COMMAND_UI / a control notification, MAKELONG(code, WM_NOTIFY)
    // for WM_NOTIFY, MAKELONG(code, WM_REFLECT_BASE + msg) for reflected ones) to this object's message map.
    // With pHandlerInfo, only reports whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    DECLARE_MESSAGE_MAP()
};

// Walks a map chain for a window-message entry (nID and nCode 0) of message; NULL if none.
AFX_VMFC_API const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg,
                                                                 UINT nCode, UINT nID);

/////////////////////////////////////////////////////////////////////////////
// CCmdUI: the state of one command's user interface (menu item or control)

class AFX_VMFC_API CCmdUI
{
public:
    UINT m_nID;
    UINT m_nIndex;          // menu item index
    CMenu* m_pMenu;         // the menu of the item, or NULL
    CMenu* m_pSubMenu;      // the item's popup, or NULL
    CWnd* m_pOther;         // the control, or NULL
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
    UINT m_nIndexMax;
    CMenu* m_pParentMenu;

    CCmdUI();
    virtual ~CCmdUI() {}

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget for the state; with no update handler and bDisableIfNoHndler, disables the item unless a
    // command handler exists.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

/////////////////////////////////////////////////////////////////////////////
// CWnd

// m_nFlags
#define WF_TOOLTIPS         0x0001
#define WF_TEMPHIDE         0x0002
#define WF_STAYDISABLED     0x0004
#define WF_MODALLOOP        0x0008  // inside RunModalLoop
#define WF_CONTINUEMODAL    0x0010  // RunModalLoop goes on while set
#define WF_OLECTLCONTAINER  0x0100
#define WF_TRACKINGTOOLTIPS 0x0400
#define WF_STAYACTIVE       0x0020  // the frame keeps the look of an active window
#define WF_NOPOPMSG         0x0040
#define WF_MODALDISABLE     0x0080
#define WF_KEEPMINIACTIVE   0x0200
#define WF_NOWIN32ISDIALOG  0x0800

// RunModalLoop flags
#define MLF_NOIDLEMSG       0x0001  // no WM_ENTERIDLE to the parent
#define MLF_NOKICKIDLE      0x0002  // no WM_KICKIDLE to the window
#define MLF_SHOWONIDLE      0x0004  // show the window at the first idle time

// Control-colour kinds of WM_CTLCOLOR (as for the 16-bit message)
#ifndef CTLCOLOR_MSGBOX
#define CTLCOLOR_MSGBOX     0
#define CTLCOLOR_EDIT       1
#define CTLCOLOR_LISTBOX    2
#define CTLCOLOR_BTN        3
#define CTLCOLOR_DLG        4
#define CTLCOLOR_SCROLLBAR  5
#define CTLCOLOR_STATIC     6
#define CTLCOLOR_MAX        7
#endif

// Old-style window messages sent by the layer (see afxpriv.h for the private ones)
#define AFX_IDW_PANE_FIRST  0xE900

class AFX_VMFC_API CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)
public:
    HWND m_hWnd;

    // Placeholders for SetWindowPos's pWndInsertAfter.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    CWnd();
    virtual ~CWnd();

    operator HWND() const { return GetSafeHwnd(); }
    HWND GetSafeHwnd() const
    {
        const CWnd* p = _AfxSafeThis(this);
        return p == NULL ? NULL : p->m_hWnd;
    }
    BOOL operator==(const CWnd& wnd) const { return wnd.m_hWnd == m_hWnd; }
    BOOL operator!=(const CWnd& wnd) const { return wnd.m_hWnd != m_hWnd; }

    // Handle maps
    static CWnd* PASCAL FromHandle(HWND hWnd);            // permanent object, else a temporary one
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HWND hWndNew);
    HWND Detach();

    // Subclassing
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Creation and destruction
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                          LPVOID lpParam = NULL);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = NULL);
    virtual BOOL DestroyWindow();

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    enum AdjustType { adjustBorder = 0, adjustOutside = 1 };
    virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder);

    // Message dispatch
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    // Reflection
    BOOL SendChildNotifyLastMsg(LRESULT* pResult = NULL);

    // Command UI
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    // Modal loops
    int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    // Styles
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    static BOOL PASCAL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    static BOOL PASCAL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);

    // Text and font
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // Geometry
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void CenterWindow(CWnd* pAlternateOwner = NULL);
    int SetWindowRgn(HRGN hRgn, BOOL bRedraw);
    int GetWindowRgn(HRGN hRgn) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);

    // Painting
    CDC* GetDC();
    CDC* GetWindowDC();
    CDC* GetDCEx(CRgn* prgnClip, DWORD flags);
    int ReleaseDC(CDC* pDC);
    CDC* BeginPaint(LPPAINTSTRUCT lpPaint);
    void EndPaint(LPPAINTSTRUCT lpPaint);
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void ValidateRgn(CRgn* pRgn);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, CRgn* prgnUpdate = NULL,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    int GetUpdateRgn(CRgn* pRgn, BOOL bErase = FALSE);
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL FlashWindow(BOOL bInvert);

    // State
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    CWnd* SetFocus();
    static CWnd* PASCAL GetFocus();
    CWnd* SetCapture();
    static CWnd* PASCAL GetCapture();
    static CWnd* PASCAL GetActiveWindow();
    CWnd* SetActiveWindow();
    static CWnd* PASCAL GetForegroundWindow();
    BOOL SetForegroundWindow();
    void BringWindowToTop();
    static CWnd* PASCAL GetDesktopWindow();
    static CWnd* PASCAL FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName);
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;

    // Timers
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD));
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Relatives
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const;
    CWnd* GetParentOwner() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    CWnd* GetTopWindow() const;
    CWnd* GetLastActivePopup() const;
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* ChildWindowFromPoint(POINT point) const;
    static CWnd* PASCAL WindowFromPoint(POINT point);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);
    static CWnd* PASCAL GetSafeOwner(CWnd* pParent = NULL, HWND* pWndTop = NULL);

    // Dialog items
    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = NULL, BOOL bSigned = TRUE) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    BOOL IsDialogMessage(LPMSG lpMsg);
    BOOL ExecuteDlgInit(LPCTSTR lpszResourceName);
    BOOL ExecuteDlgInit(LPVOID lpResource);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Menus
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetSystemMenu(BOOL bRevert) const;
    void DrawMenuBar();
    BOOL HiliteMenuItem(CMenu* pMenu, UINT nIDHiliteItem, UINT nHilite);

    // Scroll bars
    int GetScrollPos(int nBar) const;
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    int GetScrollLimit(int nBar);
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const;
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = NULL, LPCRECT lpClipRect = NULL);

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = NULL, UINT nType = MB_OK);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // The object's flags (WF_...)
    UINT m_nFlags;

protected:
    WNDPROC m_pfnSuper;             // the window's procedure before AfxWndProc; DefWindowProc calls it

    // Message dispatch
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual WNDPROC* GetSuperWndProcAddr();

    LRESULT Default();                                  // the current message, to DefWindowProc
    static const MSG* PASCAL GetCurrentMessage();

    // Reflection
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    static BOOL PASCAL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = NULL);

    virtual void DoDataExchange(CDataExchange* pDX);

    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();
    virtual void OnFinalRelease() {}

    // Default message handlers: each passes the current message on (Default()).
    afx_msg int OnCreate(LPCREATESTRUCT) { return (int)Default(); }
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT) { return (BOOL)Default(); }
    afx_msg void OnDestroy() { Default(); }
    afx_msg void OnNcDestroy();
    afx_msg void OnClose() { Default(); }
    afx_msg void OnPaint() { Default(); }
    afx_msg void OnNcPaint() { Default(); }
    afx_msg BOOL OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
    afx_msg void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
    afx_msg UINT OnNcHitTest(CPoint) { return (UINT)Default(); }
    afx_msg BOOL OnNcActivate(BOOL) { return (BOOL)Default(); }
    afx_msg void OnActivate(UINT, CWnd*, BOOL) { Default(); }
    afx_msg void OnActivateApp(BOOL, DWORD) { Default(); }
    afx_msg int OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
    afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonDblClk(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonDblClk(UINT, CPoint) { Default(); }
    afx_msg void OnMButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnMButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnMButtonDblClk(UINT, CPoint) { Default(); }
    afx_msg void OnNcMouseMove(UINT, CPoint) { Default(); }
    afx_msg void OnNcLButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnNcLButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnNcLButtonDblClk(UINT, CPoint) { Default(); }
    afx_msg void OnNcRButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnNcRButtonUp(UINT, CPoint) { Default(); }
    afx_msg BOOL OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
    afx_msg void OnMouseHover(UINT, CPoint) { Default(); }
    afx_msg void OnMouseLeave() { Default(); }
    afx_msg void OnNcMouseHover(UINT, CPoint) { Default(); }
    afx_msg void OnNcMouseLeave() { Default(); }
    afx_msg void OnCaptureChanged(CWnd*) { Default(); }
    afx_msg void OnCancelMode() { Default(); }
    afx_msg void OnKeyDown(UINT, UINT, UINT) { Default(); }
    afx_msg void OnKeyUp(UINT, UINT, UINT) { Default(); }
    afx_msg void OnChar(UINT, UINT, UINT) { Default(); }
    afx_msg void OnSysKeyDown(UINT, UINT, UINT) { Default(); }
    afx_msg void OnSysKeyUp(UINT, UINT, UINT) { Default(); }
    afx_msg void OnSysChar(UINT, UINT, UINT) { Default(); }
    afx_msg UINT OnGetDlgCode() { return (UINT)Default(); }
    afx_msg HCURSOR OnQueryDragIcon() { return (HCURSOR)Default(); }
    afx_msg void OnSetFocus(CWnd*) { Default(); }
    afx_msg void OnKillFocus(CWnd*) { Default(); }
    afx_msg void OnEnable(BOOL) { Default(); }
    afx_msg void OnSize(UINT, int, int) { Default(); }
    afx_msg void OnSizing(UINT, LPRECT) { Default(); }
    afx_msg void OnMove(int, int) { Default(); }
    afx_msg void OnMoving(UINT, LPRECT) { Default(); }
    afx_msg void OnShowWindow(BOOL, UINT) { Default(); }
    afx_msg void OnWindowPosChanging(WINDOWPOS*) { Default(); }
    afx_msg void OnWindowPosChanged(WINDOWPOS*) { Default(); }
    afx_msg void OnStyleChanging(int, LPSTYLESTRUCT) { Default(); }
    afx_msg void OnStyleChanged(int, LPSTYLESTRUCT) { Default(); }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    afx_msg void OnTimer(UINT) { Default(); }
    afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
    afx_msg void OnSysCommand(UINT, LPARAM) { Default(); }
    afx_msg void OnInitMenu(CMenu*) { Default(); }
    afx_msg void OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
    afx_msg void OnMenuSelect(UINT, UINT, HMENU) { Default(); }
    afx_msg LRESULT OnMenuChar(UINT, UINT, CMenu*) { return Default(); }
    afx_msg void OnContextMenu(CWnd*, CPoint) { Default(); }
    afx_msg void OnSettingChange(UINT, LPCTSTR) { Default(); }
    afx_msg void OnWinIniChange(LPCTSTR) { Default(); }
    afx_msg void OnSysColorChange() { Default(); }
    afx_msg void OnChangeUIState(UINT, UINT) { Default(); }
    afx_msg BOOL OnHelpInfo(HELPINFO*);
    // These reflect the message to the control that sent it first (see OnChildNotify).
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    afx_msg void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    explicit CWnd(HWND hWnd);       // the wndTop... placeholders
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    friend struct _AFX_WND_ACCESS;
    friend LRESULT AFXAPI AfxCallWndProc(CWnd*, HWND, UINT, WPARAM, LPARAM);
protected:
    int m_nModalResult;             // RunModalLoop's result (EndModalLoop)
};

// The window procedure of every window a CWnd object is attached to.
AFX_VMFC_API LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
AFX_VMFC_API WNDPROC AFXAPI AfxGetAfxWndProc();
AFX_VMFC_API LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// Creation hook: the next window created on this thread is attached to pWnd and subclassed before its first
// message (WM_NCCREATE), whatever its class. AfxUnhookWindowCreate answers FALSE if no window was attached.
AFX_VMFC_API void AFXAPI AfxHookWindowCreate(CWnd* pWnd);
AFX_VMFC_API BOOL AFXAPI AfxUnhookWindowCreate();

// Registers (once) a window class with DefWindowProc as its procedure; answers its name, which stays valid.
AFX_VMFC_API LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0, HBRUSH hbrBackground = 0,
                                                HICON hIcon = 0);
AFX_VMFC_API BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);

/////////////////////////////////////////////////////////////////////////////
// CMenu

class AFX_VMFC_API CMenu : public CObject
{
    DECLARE_DYNCREATE(CMenu)
public:
    HMENU m_hMenu;

    CMenu();
    virtual ~CMenu();           // destroys the menu it holds

    operator HMENU() const { return GetSafeHmenu(); }
    HMENU GetSafeHmenu() const
    {
        const CMenu* p = _AfxSafeThis(this);
        return p == NULL ? NULL : p->m_hMenu;
    }
    BOOL operator==(const CMenu& menu) const { return menu.m_hMenu == m_hMenu; }
    BOOL operator!=(const CMenu& menu) const { return menu.m_hMenu != m_hMenu; }

    static CMenu* PASCAL FromHandle(HMENU hMenu);
    static CMenu* PASCAL FromHandlePermanent(HMENU hMenu);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    BOOL LoadMenu(UINT nIDResource);
    BOOL LoadMenuIndirect(const void* lpMenuTemplate);
    BOOL DestroyMenu();

    CMenu* GetSubMenu(int nPos) const;
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    BOOL GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    BOOL SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    BOOL GetMenuInfo(LPMENUINFO lpcmi) const;
    BOOL SetMenuInfo(LPCMENUINFO lpcmi);

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp);
    BOOL InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked);

    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    BOOL HiliteMenuItem(CWnd* pWnd, UINT nIDHiliteItem, UINT nHilite);
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE);
    UINT GetDefaultItem(UINT gmdiFlags, BOOL fByPos = FALSE);

    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = NULL);
    BOOL TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm);

    // Owner-drawn items (MF_OWNERDRAW); reached from CWnd::OnDrawItem/OnMeasureItem of the window the menu
    // belongs to, for a menu with a permanent CMenu object.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

private:
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
};

/////////////////////////////////////////////////////////////////////////////
// Dialog data exchange

class AFX_VMFC_API CDataExchange
{
public:
    BOOL m_bSaveAndValidate;    // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;

    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    HWND PrepareCtrl(int nIDC);             // the item's window (remembered for Fail)
    HWND PrepareEditCtrl(int nIDC);
    void Fail();                            // ends the exchange: UpdateData answers FALSE
    void PrepareOleCtrl(int) {}
};

AFX_VMFC_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
AFX_VMFC_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
AFX_VMFC_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
AFX_VMFC_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
AFX_VMFC_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
AFX_VMFC_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
AFX_VMFC_API void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
AFX_VMFC_API void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
AFX_VMFC_API void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
AFX_VMFC_API void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
AFX_VMFC_API void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
AFX_VMFC_API void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
AFX_VMFC_API void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);
AFX_VMFC_API void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);

/////////////////////////////////////////////////////////////////////////////
// CDialog

class AFX_VMFC_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~CDialog();

    // Modeless
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    virtual BOOL CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);

    // Modal
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    BOOL InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Operations
    void MapDialogRect(LPRECT lpRect) const;
    void SetHelpID(UINT nIDR) { m_nIDHelp = nIDR; }
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;

    virtual BOOL OnInitDialog();
    virtual void OnSetFont(CFont*) {}
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    UINT m_nIDHelp;
    LPCTSTR m_lpszTemplateName;     // a resource name or MAKEINTRESOURCE of an ID
    HGLOBAL m_hDialogTemplate;      // memory template (InitModalIndirect with a handle)
    LPCDLGTEMPLATE m_lpDialogTemplate;
    void* m_lpDialogInit;
    CWnd* m_pParentWnd;
    HWND m_hWndTop;                 // the top-level window disabled by DoModal

    virtual void OnOK();
    virtual void OnCancel();
    virtual void PreInitDialog() {}

    // Creates the window from a template (the object is attached by the creation hook).
    BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);
    HWND PreModal();
    void PostModal();

    afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct();
    friend struct _AFX_WND_ACCESS;
};

AFX_VMFC_API INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

/////////////////////////////////////////////////////////////////////////////
// CWinThread, CWinApp

typedef UINT (AFX_CDECL* AFX_THREADPROC)(LPVOID);

class AFX_VMFC_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    // A worker thread object: its thread runs pfnThreadProc(pParam) and ends with the function's result.
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    virtual ~CWinThread();      // closes the thread handle

    // Starts the thread of this object (CREATE_SUSPENDED: it waits for ResumeThread).
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
    DWORD SuspendThread();
    DWORD ResumeThread();
    int GetThreadPriority();
    BOOL SetThreadPriority(int nPriority);
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

    LPVOID m_pThreadParams;
    AFX_THREADPROC m_pfnThreadProc;

    CWnd* m_pMainWnd;
    CWnd* m_pActiveWnd;
    BOOL m_bAutoDelete;
    HANDLE m_hThread;
    DWORD m_nThreadID;
    MSG m_msgCur;

    operator HANDLE() const
    {
        const CWinThread* p = _AfxSafeThis(this);
        return p == NULL ? NULL : p->m_hThread;
    }

    virtual CWnd* GetMainWnd();
    virtual BOOL InitInstance();
    virtual int Run();                          // the message loop; answers ExitInstance's code at WM_QUIT
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();                 // one message; FALSE at WM_QUIT
    virtual BOOL OnIdle(LONG lCount);           // lCount 0: update the UI; 1: delete temporary objects
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual int ExitInstance();
    virtual BOOL ProcessMessageFilter(int code, LPMSG lpMsg);
    virtual void Delete();
};

class AFX_VMFC_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    virtual ~CWinApp();

    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCTSTR m_pszAppName;
    LPCTSTR m_pszExeName;
    LPCTSTR m_pszHelpFilePath;
    LPCTSTR m_pszProfileName;
    LPCTSTR m_pszRegistryKey;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    virtual BOOL OnIdle(LONG lCount);
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;
    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;

    // Fills m_pszAppName and m_pszExeName (AfxWinInit does it).
    void SetCurrentHandles();

    // Settings: the layer keeps no profile or registry settings of its own. SetRegistryKey records the key and
    // names the profile after the application (m_pszRegistryKey, m_pszProfileName); LoadStdProfileSettings
    // (the recent-file list) has nothing to load.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    // The restart manager is not used: the flags are kept for the application to read.
    DWORD m_dwRestartManagerSupportFlags;

    // ID_HELP and friends: there is no help system; the commands do nothing.
    afx_msg void OnHelp();
    afx_msg void OnHelpFinder();
    afx_msg void OnHelpIndex();
    afx_msg void OnContextHelp();

private:
    CString m_strAppName;
    CString m_strExeName;
    CString m_strRegistryKey;
    CString m_strProfileName;
};

// CWinApp::m_dwRestartManagerSupportFlags
#define AFX_RESTART_MANAGER_SUPPORT_RESTART         0x01
#define AFX_RESTART_MANAGER_SUPPORT_RECOVERY        0x02
#define AFX_RESTART_MANAGER_AUTOSAVE_AT_RESTART     0x04
#define AFX_RESTART_MANAGER_AUTOSAVE_AT_INTERVAL    0x08
#define AFX_RESTART_MANAGER_REOPEN_PREVIOUS_FILES   0x10
#define AFX_RESTART_MANAGER_RESTORE_AUTOSAVED_FILES 0x20
#define AFX_RESTART_MANAGER_SUPPORT_NO_AUTOSAVE \
    (AFX_RESTART_MANAGER_SUPPORT_RESTART | AFX_RESTART_MANAGER_SUPPORT_RECOVERY | \
     AFX_RESTART_MANAGER_REOPEN_PREVIOUS_FILES)
#define AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS \
    (AFX_RESTART_MANAGER_SUPPORT_NO_AUTOSAVE | AFX_RESTART_MANAGER_AUTOSAVE_AT_RESTART | \
     AFX_RESTART_MANAGER_AUTOSAVE_AT_INTERVAL | AFX_RESTART_MANAGER_RESTORE_AUTOSAVED_FILES)
#define AFX_RESTART_MANAGER_SUPPORT_RESTART_ASPECTS \
    (AFX_RESTART_MANAGER_SUPPORT_RESTART | AFX_RESTART_MANAGER_AUTOSAVE_AT_RESTART | \
     AFX_RESTART_MANAGER_REOPEN_PREVIOUS_FILES | AFX_RESTART_MANAGER_RESTORE_AUTOSAVED_FILES)
#define AFX_RESTART_MANAGER_SUPPORT_RECOVERY_ASPECTS \
    (AFX_RESTART_MANAGER_SUPPORT_RECOVERY | AFX_RESTART_MANAGER_AUTOSAVE_AT_INTERVAL | \
     AFX_RESTART_MANAGER_REOPEN_PREVIOUS_FILES | AFX_RESTART_MANAGER_RESTORE_AUTOSAVED_FILES)

// OLE controls in dialogs are not supported; the call is accepted and does nothing.
AFX_VMFC_API void AFXAPI AfxEnableControlContainer();

AFX_VMFC_API CWinApp* AFXAPI AfxGetApp();
AFX_VMFC_API CWinThread* AFXAPI AfxGetThread();

// A worker thread running pfnThreadProc(pParam), or a user-interface thread of a class derived from CWinThread
// (created with its CreateObject; the thread runs InitInstance, then Run, then ExitInstance). The object deletes
// itself when its thread ends unless m_bAutoDelete was cleared (start it CREATE_SUSPENDED to clear it in time).
// NULL when the thread cannot be started.
AFX_VMFC_API CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                                               int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                                               DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
AFX_VMFC_API CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                                               UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                               LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
// Ends the calling thread (deleting its thread object when bDelete and m_bAutoDelete); does not return.
AFX_VMFC_API void AFXAPI AfxEndThread(UINT nExitCode, BOOL bDelete = TRUE);
AFX_VMFC_API CWnd* AFXAPI AfxGetMainWnd();
AFX_VMFC_API LPCTSTR AFXAPI AfxGetAppName();
AFX_VMFC_API BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
AFX_VMFC_API void AFXAPI AfxWinTerm();
AFX_VMFC_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
AFX_VMFC_API int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
AFX_VMFC_API int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
AFX_VMFC_API BOOL AFXAPI AfxPumpMessage();
AFX_VMFC_API BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg);

/////////////////////////////////////////////////////////////////////////////
// Extension modules

struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass;
    void* pFirstSharedFactory;
};

// One extension module in the module state's chain (newest first). The constructor links it, the destructor
// unlinks it.
class AFX_VMFC_API CDynLinkLibrary : public CCmdTarget
{
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
    virtual ~CDynLinkLibrary();

    HMODULE m_hModule;
    HMODULE m_hResource;
    CRuntimeClass* m_pFirstSharedClass;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL;

private:
    void Link();
};

AFX_VMFC_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
AFX_VMFC_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);
AFX_VMFC_API HINSTANCE AFXAPI AfxLoadLibrary(LPCTSTR lpszModuleName);
AFX_VMFC_API BOOL AFXAPI AfxFreeLibrary(HINSTANCE hInstLib);

#if __has_include(<afxwinctl_.h>)
#include <afxwinctl_.h>
#endif

#endif // __AFXWIN_H__
