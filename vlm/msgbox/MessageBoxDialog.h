// MessageBoxDialog  the dialog behind VellumMessageBox: the library's own
//                   template, an icon from the skin, the message laid out at
//                   its measured size and a row of one to three skinned push
//                   buttons whose captions come from the library's string
//                   table in the language of the calling thread.
//
// Button sets (type & 0xF) MB_OK ... MB_RETRYCANCEL are shown as the
// platform's box shows them. The values 6 to 15 name no set; a box with one
// of them behaves as MB_OK.
//
// Like the platform's box it keeps to the work area of its monitor: a long
// message wraps at three quarters of the work area's width, a long title
// widens the box, and a box that would still be too tall cuts the message.
// MB_HELP adds a Help button that sends WM_HELP to the owner (F1 does the
// same), MB_RIGHT and MB_RTLREADING apply to the message, MB_TOPMOST (and
// MB_SYSTEMMODAL) keep the box above other windows, MB_SETFOREGROUND makes
// it the foreground window, the icon's sound is played, and Ctrl+C or
// Ctrl+Insert copy title, message and button captions to the clipboard in
// the platform's text layout.
#pragma once

#include "frames/VellumDialog.h"
#include "controls/buttons/VellumButton.h"

class AFX_EXT_CLASS MessageBoxDialog : public VellumDialog
{
public:
    MessageBoxDialog(const CString& text, const CString& caption, UINT type, CWnd* parent);
    virtual ~MessageBoxDialog();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    afx_msg void OnButton1();
    afx_msg void OnButton2();
    afx_msg void OnButton3();
    afx_msg void OnHelpButton();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg LRESULT OnCopy(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void setIcon();
    void setText();
    void setLayout();
    void setButtonLayout(const RECT& textRect);
    void setButtonLayout1(const RECT& textRect);
    void setButtonLayout2(const RECT& textRect);
    void setButtonLayout3(const RECT& textRect);
    void setButtonText(CButton& button, UINT id);
    void setDefaultButton();
    void createHelpButton();
    CString getTitle();
    HMONITOR getMonitor();
    void centerOnMonitor();
    void sendHelp();
    void copyToClipboard();

    static const UINT ICON_OFFSET_X = 15;
    static const UINT BUTTON_WIDTH = 88;
    static const UINT BUTTON_HEIGHT = 21;
    static const UINT BUTTON_MARGIN_X = 6;
    static const UINT TEXT_BUTTON_MARGIN = 14;

    VellumButton m_button3;
    VellumButton m_button2;
    VellumButton m_button1;
    CString m_message;
    CString m_caption;
    UINT m_type;
    CWnd* m_parentWnd;
    VellumButton m_helpButton;   // created at run time for MB_HELP
};
