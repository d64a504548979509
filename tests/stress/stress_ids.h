// Resource identifiers of the stress program.
#pragma once

#define IDD_STRESS_DIALOG   101
#define IDR_STRESS_MENU     201
#define IDC_STRESS_BUTTON   1001
#define IDC_STRESS_CHECK    1002
#define IDC_STRESS_TEXT     1003
#define IDC_STRESS_GROUP    1004
