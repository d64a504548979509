// afxres.h - identifiers of the class layer shared by programs and their resource scripts (also read by the
// resource compiler): IDC_STATIC, the standard command identifiers (ID_APP_ABOUT, ID_HELP ...), the
// application strings (AFX_IDS_APP_TITLE ...). A resource script includes afxres.rc for the layer's
// standard resources.
#pragma once

#ifndef __AFXRES_H__
#define __AFXRES_H__

#ifdef RC_INVOKED
#include <winresrc.h>
#else
#include <windows.h>
#endif

#ifndef IDC_STATIC
// The guard lets a definition from the platform headers stand. Labels that code never looks up can
// all share this value; a control that must be found by ID needs one of its own.
#define IDC_STATIC (-1)
#endif

// Application strings
#define AFX_IDS_APP_TITLE           0xE000
// String IDs stay below 0xE100, where the command IDs begin, so a command's ID can also name its
// prompt string without a clash.
#define AFX_IDS_IDLEMESSAGE         0xE001
#define AFX_IDS_HELPMODEMESSAGE     0xE002
#define AFX_IDS_APP_TITLE_EMBEDDING 0xE003
#define AFX_IDS_COMPANY_NAME        0xE004
#define AFX_IDS_OBJ_TITLE_INPLACE   0xE005

// Standard commands
#define ID_FILE_NEW                 0xE100
// The message-map macros cast IDs to WORD, so each command value has to fit in 16 bits.
#define ID_FILE_OPEN                0xE101
#define ID_FILE_CLOSE               0xE102
#define ID_FILE_SAVE                0xE103
#define ID_FILE_SAVE_AS             0xE104
#define ID_FILE_PAGE_SETUP          0xE105
#define ID_FILE_PRINT_SETUP         0xE106
#define ID_FILE_PRINT               0xE107
#define ID_FILE_PRINT_DIRECT        0xE108
#define ID_FILE_PRINT_PREVIEW       0xE109
// Only the first ID of this block is named; 0xE110 to 0xE11F leaves 16 consecutive values before
// ID_EDIT_CLEAR.
#define ID_FILE_MRU_FILE1           0xE110
#define ID_EDIT_CLEAR               0xE120
#define ID_EDIT_CLEAR_ALL           0xE121
#define ID_EDIT_COPY                0xE122
#define ID_EDIT_CUT                 0xE123
#define ID_EDIT_FIND                0xE124
#define ID_EDIT_PASTE               0xE125
// 0xE126 and 0xE127 are skipped; closing the gap would change IDs already compiled into programs
// and resources.
#define ID_EDIT_REPEAT              0xE128
#define ID_EDIT_REPLACE             0xE129
#define ID_EDIT_SELECT_ALL          0xE12A
#define ID_EDIT_UNDO                0xE12B
#define ID_EDIT_REDO                0xE12C
#define ID_WINDOW_NEW               0xE130
#define ID_WINDOW_ARRANGE           0xE131
#define ID_WINDOW_CASCADE           0xE132
#define ID_WINDOW_TILE_HORZ         0xE133
#define ID_WINDOW_TILE_VERT         0xE134
#define ID_WINDOW_SPLIT             0xE135
#define ID_APP_ABOUT                0xE140
#define ID_APP_EXIT                 0xE141
#define ID_HELP_INDEX               0xE142
#define ID_HELP_FINDER              0xE143
#define ID_HELP_USING               0xE144
#define ID_CONTEXT_HELP             0xE145
#define ID_HELP                     0xE146
#define ID_DEFAULT_HELP             0xE147
#define ID_NEXT_PANE                0xE150
#define ID_PREV_PANE                0xE151
// The view commands sit in their own block, away from the 0xE1xx commands.
#define ID_VIEW_TOOLBAR             0xE800
#define ID_VIEW_STATUS_BAR          0xE801

// Prompts of the system-menu commands (afxres.rc)
#define AFX_IDS_SCFIRST             0xEF00
// Each prompt ID is AFX_IDS_SCFIRST + ((SC_ code - 0xF000) >> 4). SC_SIZE is 0xF000, so its offset
// is 0 and it equals the base.
#define AFX_IDS_SCSIZE              0xEF00
#define AFX_IDS_SCMOVE              0xEF01
#define AFX_IDS_SCMINIMIZE          0xEF02
#define AFX_IDS_SCMAXIMIZE          0xEF03
#define AFX_IDS_SCNEXTWINDOW        0xEF04
#define AFX_IDS_SCPREVWINDOW        0xEF05
#define AFX_IDS_SCCLOSE             0xEF06
// The jump from 0xEF06 follows the same formula: SC_RESTORE is 0xF120, which gives offset 0x12.
#define AFX_IDS_SCRESTORE           0xEF12
#define AFX_IDS_SCTASKLIST          0xEF13

#endif // __AFXRES_H__
