// afxpriv.h - private messages and helpers of the class layer that code written for it may use.
#pragma once

#ifndef __AFXPRIV_H__
#define __AFXPRIV_H__

#include <afxwin.h>

#define WM_QUERYAFXWNDPROC  0x0360  // answered 1 by AfxWndProc
#define WM_SIZEPARENT       0x0361
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI  0x0363  // wParam: bDisableIfNoHandler; sent at idle time to the main window and below
#define WM_INITIALUPDATE    0x0364
#define WM_COMMANDHELP      0x0365
#define WM_HELPHITTEST      0x0366
#define WM_EXITHELPMODE     0x0367
#define WM_RECALCPARENT     0x0368
#define WM_SIZECHILD        0x0369
#define WM_KICKIDLE         0x036A  // sent by RunModalLoop while the queue is empty: wParam MSGF_DIALOGBOX, lParam count
#define WM_QUERYCENTERWND   0x036B
#define WM_DISABLEMODAL     0x036C
#define WM_FLOATSTATUS      0x036D
#define WM_ACTIVATETOPLEVEL 0x036E
#define WM_RESERVED_036F    0x036F
#define WM_RESERVED_0370    0x0370
#define WM_RESERVED_0371    0x0371
#define WM_RESERVED_0372    0x0372
#define WM_SOCKET_NOTIFY    0x0373
#define WM_SOCKET_DEAD      0x0374
#define WM_POPMESSAGESTRING 0x0375
#define WM_HELPPROMPTADDR   0x0376

#endif // __AFXPRIV_H__
