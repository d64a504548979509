/*
 * Gives the sheet tests the ids of their page templates and controls.
 */
#pragma once
#define IDD_SHEET_PAGE_ONE   301
#define IDD_SHEET_PAGE_TWO   302
#define IDD_SHEET_PAGE_HUGE  303
#define IDC_PAGE_TEXT        3001
#define IDC_PAGE_CHANGE      3002
#define IDC_PAGE_CLOSE       3003
