/*
 * Resource and control identifiers for the dialog that the destruction tests destroy.
 */
#pragma once
#define IDD_DOOMED      101
#define IDR_DOOMED_MENU 201
#define IDC_DOOMED_OK   1001
