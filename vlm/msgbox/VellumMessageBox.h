// VellumMessageBox  the skinned replacement of the platform's message box:
//                   a modal MessageBoxDialog with the given text, caption and
//                   MB_ style bits, answering IDOK ... IDNO as the platform's
//                   box does.
//
// The text may be given as a string or as the identifier of a string
// resource; the identifier is loaded from the resources that are current for
// the caller (not from the library). An empty caption shows the name of the
// executable. Without a parent the box is centred on the monitor of the
// active window. MB_TASKMODAL without a parent disables the thread's other
// top-level windows while the box is open.
#pragma once

#include <afxwin.h>

AFX_EXT_API int VellumMessageBox(const CString& text, const CString& caption, UINT type, CWnd* parent);
AFX_EXT_API int VellumMessageBox(UINT textId, const CString& caption, UINT type, CWnd* parent);
AFX_EXT_API int VellumMessageBox(const CString& text, const CString& caption, UINT type);
AFX_EXT_API int VellumMessageBox(UINT textId, const CString& caption, UINT type);
