//{{NO_DEPENDENCIES}}
// Microsoft Visual C++ generated include file.
// Used by Wizard.rc
//
#define IDM_ABOUTBOX                    0x0010
#define IDD_ABOUTBOX                    100
#define IDS_ABOUTBOX                    101
#define IDD_WIZARD_DIALOG               102
#define IDS_RC2_MARK                    103
#define IDR_MAINFRAME                   128
#define IDC_COUNT                       1000
#define IDC_RESULT                      1001
#define IDC_TWO_THREADS                 1002
#define IDC_COPYRIGHT                   1003

// Next default values for new objects
//
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        130
#define _APS_NEXT_COMMAND_VALUE         32771
#define _APS_NEXT_CONTROL_VALUE         1004
#define _APS_NEXT_SYMED_VALUE           104
#endif
#endif
