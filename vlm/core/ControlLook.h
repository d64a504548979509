// The flags-to-look mapping of a control family.
//
// A control collects its behaviour flags in one place and hands them to the
// one look function of its family; the drawing code reads only the look. Each
// family keeps its look enum and function in a file of its own (for example
// controls/buttons/ButtonLook.h), so that every path that draws (WM_PAINT,
// WM_PRINTCLIENT, WM_DRAWITEM) shows the same face for the same state.
//
//   // ButtonLook.h
//   enum PushButtonLook { PUSH_NORMAL, PUSH_HOT, PUSH_DOWN, PUSH_DISABLED };
//   PushButtonLook PushButtonLookOf(UINT lookFlags);
//
//   // AbstractButton.cpp
//   UINT flags = LookFlagsOf(*this, m_hot, m_pressed);
//   switch (PushButtonLookOf(flags)) {
//   case PUSH_HOT: m_painter->DrawHot(dc, rect, text); break;
//   ...
//   }
#pragma once

#include <afxwin.h>

enum LookFlag {
    LOOK_FLAG_HOT = 0x01,
    LOOK_FLAG_PRESSED = 0x02,
    LOOK_FLAG_FOCUSED = 0x04,
    LOOK_FLAG_DISABLED = 0x08,
    LOOK_FLAG_CHECKED = 0x10,
    LOOK_FLAG_INDETERMINATE = 0x20
};

// hot and pressed as given, FOCUSED when the window has the keyboard focus,
// DISABLED when it is disabled. The check flags are the family's to add.
AFX_EXT_API UINT AFXAPI LookFlagsOf(const CWnd& wnd, bool hot, bool pressed);
// The same with the focus as the control itself records it (a button's
// BST_FOCUS state, for example): asking the system for the focus window costs
// a round trip to the window manager on some systems, on every paint.
AFX_EXT_API UINT AFXAPI LookFlagsOf(const CWnd& wnd, bool hot, bool pressed, bool focused);

// Keyboard cues, as the platform's controls show them: the window's UI state
// (WM_QUERYUISTATE, changed by WM_UPDATEUISTATE) hides the focus outline with
// UISF_HIDEFOCUS and the mnemonic underlines with UISF_HIDEACCEL.
//
//   if (ShowsFocusCue(*this)) m_painter->DrawFocus(dc, focusRect);
//   m_painter->DrawNormal(dc, rect, CueText(*this, text));

// TRUE when the window has the keyboard focus and shows its outline.
AFX_EXT_API BOOL AFXAPI ShowsFocusCue(const CWnd& wnd);
// The same with the focus as the control records it (see LookFlagsOf).
AFX_EXT_API BOOL AFXAPI ShowsFocusCue(const CWnd& wnd, bool focused);
// The text to draw with mnemonic prefixes: while the underlines are hidden,
// without its mnemonic marks ("&&", an escaped ampersand, stays). The same
// pixels as DT_HIDEPREFIX, which not every DrawText honours.
AFX_EXT_API CString AFXAPI CueText(const CWnd& wnd, const CString& text);
