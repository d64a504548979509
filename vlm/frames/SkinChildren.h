// VellumSubclassDlgItems  skins the ordinary controls of a dialog in one call
//
// Walks the direct children of the dialog and binds each that has no object
// of its own yet to an object of the skinned class of its kind:
//
//   class "Button"  BS_PUSHBUTTON, BS_DEFPUSHBUTTON              VellumButton
//                   BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE,
//                   BS_AUTO3STATE                                VellumCheckBox
//                   BS_RADIOBUTTON, BS_AUTORADIOBUTTON           VellumRadioButton
//                   BS_GROUPBOX                                  VellumGroupBox2 (a frame, as the platform draws it)
//   class "Static"  SS_LEFT, SS_CENTER, SS_RIGHT,
//                   SS_LEFTNOWORDWRAP                            VellumStatic
//
// Every other child keeps the platform's drawing: owner-drawn buttons,
// buttons with BS_PUSHLIKE, BS_BITMAP or BS_ICON, pictures, frames, etched
// lines and SS_SIMPLE statics, and controls of any other class (edits, lists,
// combo boxes, common controls). Labels with IDC_STATIC are bound like any
// other static: the binding goes by window, not by identifier.
//
// The objects belong to the library: each is deleted when its window is
// destroyed, normally together with the dialog. Controls the host bound
// itself (DDX_Control, SubclassDlgItem) are left alone, so call this after
// the base class's OnInitDialog, where DDX_Control has run; a second call
// binds only controls created since. Answers the number of controls bound;
// 0 for NULL or a dialog without a window.
#pragma once

#include <afxwin.h>

AFX_EXT_API int VellumSubclassDlgItems(CWnd* pDialog);
