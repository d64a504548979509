// Identifiers of the message-box resources of Vlm.dll: the dialog template,
// its controls and the button captions. Shared by msgbox.rc and the code that
// runs the box; plain #defines so that the resource compiler reads it too.
#ifndef VLM_RES_MSGBOX_IDS_H
#define VLM_RES_MSGBOX_IDS_H

// Dialog template (one per language, identical except for the font).
#define IDD_VLM_MSGBOX          13054

// Controls of the template.
#define IDC_VLM_MSGBOX_ICON     13000   // static, SS_BITMAP
#define IDC_VLM_MSGBOX_TEXT     13001   // static, the message
#define IDC_VLM_MSGBOX_BUTTON1  13002
#define IDC_VLM_MSGBOX_BUTTON2  13003
#define IDC_VLM_MSGBOX_BUTTON3  13008

// Button captions; the values are those of the result codes they stand for
// (IDOK ... IDNO, IDHELP).
#define IDS_VLM_MSGBOX_OK       1
#define IDS_VLM_MSGBOX_CANCEL   2
#define IDS_VLM_MSGBOX_ABORT    3
#define IDS_VLM_MSGBOX_RETRY    4
#define IDS_VLM_MSGBOX_IGNORE   5
#define IDS_VLM_MSGBOX_YES      6
#define IDS_VLM_MSGBOX_NO       7
#define IDS_VLM_MSGBOX_HELP     9

#endif // VLM_RES_MSGBOX_IDS_H
