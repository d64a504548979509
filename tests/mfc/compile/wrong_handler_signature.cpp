// Must not compile: a handler whose signature does not match its message-map entry is rejected, in the
// &Class::Handler form as in the bare form. Compiled once per entry by tests/mfc/CMakeLists.txt.
#include <afxwin.h>

class CSignatureDlg : public CDialog
{
public:
    afx_msg void OnClicked(int);            // BN_CLICKED handlers take no arguments
    afx_msg void OnMessage(WPARAM);         // ON_MESSAGE handlers are LRESULT (WPARAM, LPARAM)
    afx_msg HCURSOR OnGood();
    afx_msg void OnOk();
    afx_msg LRESULT OnApp(WPARAM, LPARAM);
    afx_msg HCURSOR OnQueryDragIcon();
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSignatureDlg, CDialog)
    // Right signatures, in both forms.
    ON_BN_CLICKED(2, &CSignatureDlg::OnOk)
    ON_BN_CLICKED(3, OnOk)
    ON_MESSAGE(WM_APP + 1, &CSignatureDlg::OnApp)
    ON_MESSAGE(WM_APP + 2, OnApp)
    ON_WM_QUERYDRAGICON()
#if WRONG_ENTRY == 1
    ON_BN_CLICKED(1, &CSignatureDlg::OnClicked)
#elif WRONG_ENTRY == 2
    ON_BN_CLICKED(1, OnClicked)
#elif WRONG_ENTRY == 3
    ON_MESSAGE(WM_APP, &CSignatureDlg::OnMessage)
#elif WRONG_ENTRY == 4
    ON_MESSAGE(WM_APP, OnGood)
#endif
END_MESSAGE_MAP()
