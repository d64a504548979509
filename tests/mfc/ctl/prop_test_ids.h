// Resource identifiers shared by prop_test.cpp and prop_test.rc.
#define IDD_PAGE_ONE    1001
#define IDC_PAGE_EDIT   1101
#define IDS_SHEET_TITLE 1201
#define IDS_PAGE_TITLE  1202
