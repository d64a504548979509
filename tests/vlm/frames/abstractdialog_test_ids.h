/*
 * Defines distinct integer ids as macros, in separate ranges starting at 101, 200 and 1001.
 */
#pragma once
#define IDD_CLOSE_ONLY      101
#define IDD_ALL_BUTTONS     102
#define IDD_MIN_ONLY        103
#define IDD_MAX_NO_SYSMENU  104
#define IDD_HELP            105
#define IDD_HUGE            106
#define IDD_WITH_MENU       107
#define IDR_DIALOG_MENU     200
/* Being a macro, this cannot be included before dialogshapes_test.cpp's own constant ID_OPEN =
   40001, which would expand to 1001 = 40001. */
#define ID_OPEN             1001
#define ID_CHECKED          1002
#define ID_DEEP             1003
#define ID_CUT              1004
#define ID_RADIO            1005
