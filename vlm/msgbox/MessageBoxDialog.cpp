#include "msgbox/MessageBoxDialog.h"

#include <stdlib.h>

#include "core/SkinBitmaps.h"
#include "res/msgbox_ids.h"

const UINT MessageBoxDialog::ICON_OFFSET_X;
const UINT MessageBoxDialog::BUTTON_WIDTH;
const UINT MessageBoxDialog::BUTTON_HEIGHT;
const UINT MessageBoxDialog::BUTTON_MARGIN_X;
const UINT MessageBoxDialog::TEXT_BUTTON_MARGIN;

namespace {

// Fixed places of the layout, in pixels.
const int ICON_TOP = 15;
const int ICON_SIZE = 32;
const int TEXT_LEFT = ICON_SIZE + 39;
const int TEXT_TOP = ICON_TOP + 10;
const int WINDOW_MARGIN = 15;

// Skin bitmaps of the icons, by (type & MB_ICONMASK) >> 4.
const UINT ICON_BITMAPS[] = {0, 13409, 13437, 13410, 13438};

// The button set of a type. Values past MB_RETRYCANCEL name no set; such a
// box is shown and answered as MB_OK.
UINT ButtonSet(UINT type)
{
    UINT set = type & MB_TYPEMASK;
    return set <= MB_RETRYCANCEL ? set : MB_OK;
}

// Per set: the caption string of each button (0 for a hidden button), and
// the result each button ends the dialog with.
struct ButtonSetInfo {
    int count;
    UINT captions[3];
    int results[3];
    bool cancellable;   // Escape, the close button and the system menu give IDCANCEL
};

const ButtonSetInfo BUTTON_SETS[] = {
    /* MB_OK */               {1, {IDS_VLM_MSGBOX_OK, 0, 0}, {IDOK, 0, 0}, false},
    /* MB_OKCANCEL */         {2, {IDS_VLM_MSGBOX_OK, IDS_VLM_MSGBOX_CANCEL, 0}, {IDOK, IDCANCEL, 0}, true},
    /* MB_ABORTRETRYIGNORE */ {3, {IDS_VLM_MSGBOX_ABORT, IDS_VLM_MSGBOX_RETRY, IDS_VLM_MSGBOX_IGNORE},
                               {IDABORT, IDRETRY, IDIGNORE}, false},
    /* MB_YESNOCANCEL */      {3, {IDS_VLM_MSGBOX_YES, IDS_VLM_MSGBOX_NO, IDS_VLM_MSGBOX_CANCEL},
                               {IDYES, IDNO, IDCANCEL}, true},
    /* MB_YESNO */            {2, {IDS_VLM_MSGBOX_YES, IDS_VLM_MSGBOX_NO, 0}, {IDYES, IDNO, 0}, false},
    /* MB_RETRYCANCEL */      {2, {IDS_VLM_MSGBOX_RETRY, IDS_VLM_MSGBOX_CANCEL, 0}, {IDRETRY, IDCANCEL, 0}, true},
};

const ButtonSetInfo& SetInfo(UINT type)
{
    return BUTTON_SETS[ButtonSet(type)];
}

bool IsShown(CWnd& wnd)
{
    return wnd.GetSafeHwnd() != NULL && (wnd.GetStyle() & WS_VISIBLE) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(MessageBoxDialog, VellumDialog)
    ON_BN_CLICKED(IDC_VLM_MSGBOX_BUTTON1, OnButton1)
    ON_BN_CLICKED(IDC_VLM_MSGBOX_BUTTON2, OnButton2)
    ON_BN_CLICKED(IDC_VLM_MSGBOX_BUTTON3, OnButton3)
END_MESSAGE_MAP()

MessageBoxDialog::MessageBoxDialog(const CString& text, const CString& caption, UINT type, CWnd* parent)
    : VellumDialog(IDD_VLM_MSGBOX, parent),
      m_message(text),
      m_caption(caption),
      m_type(type),
      m_parentWnd(parent)
{
}

MessageBoxDialog::~MessageBoxDialog()
{
}

void MessageBoxDialog::DoDataExchange(CDataExchange* pDX)
{
    VellumDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VLM_MSGBOX_BUTTON3, m_button3);
    DDX_Control(pDX, IDC_VLM_MSGBOX_BUTTON2, m_button2);
    DDX_Control(pDX, IDC_VLM_MSGBOX_BUTTON1, m_button1);
}

BOOL MessageBoxDialog::OnInitDialog()
{
    AbstractDialog::OnInitDialog();

    setIcon();
    setText();
    setLayout();

    if (!SetInfo(m_type).cancellable)
        ModifyStyle(WS_SYSMENU, 0);

    CString title = m_caption;
    if (title.IsEmpty()) {
        wchar_t path[MAX_PATH] = L"";
        wchar_t name[_MAX_FNAME] = L"";
        ::GetModuleFileNameW(NULL, path, MAX_PATH);
        path[MAX_PATH - 1] = L'\0';   // a truncated name may come unterminated
        _wsplitpath(path, NULL, NULL, name, NULL);
        title = name;
    }
    ::SetWindowTextW(m_hWnd, title);

    // The library's template, captions and bitmaps are loaded; while the box
    // is open the caller's resources are the current ones again.
    HINSTANCE hCallerResources = GetSavedResourceHandle();
    if (hCallerResources != NULL) {
        AfxSetResourceHandle(hCallerResources);
        SetSavedResourceHandle(NULL);
    }

    setDefaultButton();
    CenterWindow(m_parentWnd != NULL ? m_parentWnd : CWnd::GetDesktopWindow());
    ShowWindow(SW_SHOW);
    return FALSE;  // the focus is on the default button
}

void MessageBoxDialog::setIcon()
{
    UINT index = (m_type & MB_ICONMASK) >> 4;
    if (index == 0 || index >= sizeof(ICON_BITMAPS) / sizeof(ICON_BITMAPS[0]))
        return;
    CBitmap* bitmap = GetSkinBitmap(ICON_BITMAPS[index]);
    HBITMAP hBitmap = bitmap != NULL ? (HBITMAP)bitmap->GetSafeHandle() : NULL;
    if (hBitmap != NULL)
        SendDlgItemMessage(IDC_VLM_MSGBOX_ICON, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hBitmap);
}

void MessageBoxDialog::setText()
{
    // The message is shown as it is measured: an ampersand is itself, not a
    // mnemonic prefix.
    CWnd* text = GetDlgItem(IDC_VLM_MSGBOX_TEXT);
    if (text != NULL)
        text->ModifyStyle(0, SS_NOPREFIX);
    SetDlgItemText(IDC_VLM_MSGBOX_TEXT, m_message);
}

void MessageBoxDialog::setLayout()
{
    if (CWnd* icon = GetDlgItem(IDC_VLM_MSGBOX_ICON))
        icon->MoveWindow(ICON_OFFSET_X, ICON_TOP, ICON_SIZE, ICON_SIZE);

    // The message keeps its own line breaks and is not wrapped.
    CRect measured(0, 0, 0, 0);
    CDC dc;
    if (dc.CreateCompatibleDC(NULL)) {
        CFont* font = GetFont();
        CFont* oldFont = font != NULL ? dc.SelectObject(font) : NULL;
        dc.DrawText(m_message, &measured, DT_CALCRECT | DT_NOPREFIX);
        if (oldFont != NULL)
            dc.SelectObject(oldFont);
    }
    const int tw = measured.right;
    const int th = measured.bottom;

    CWnd* text = GetDlgItem(IDC_VLM_MSGBOX_TEXT);
    if (text != NULL)
        text->MoveWindow(TEXT_LEFT, TEXT_TOP, tw, th);

    CRect textRect(TEXT_LEFT, TEXT_TOP, TEXT_LEFT + tw, TEXT_TOP + th);
    setButtonLayout(textRect);

    CWnd* lastButton = &m_button1;
    if (IsShown(m_button3))
        lastButton = &m_button3;
    else if (IsShown(m_button2))
        lastButton = &m_button2;
    if (lastButton->GetSafeHwnd() == NULL)
        return;

    CRect window, textScreen(textRect), buttonScreen;
    GetWindowRect(&window);
    if (text != NULL)
        text->GetWindowRect(&textScreen);
    else
        ClientToScreen(&textScreen);
    lastButton->GetWindowRect(&buttonScreen);
    window.right = (textScreen.right > buttonScreen.right ? textScreen.right : buttonScreen.right) + WINDOW_MARGIN;
    window.bottom = buttonScreen.bottom + WINDOW_MARGIN;
    MoveWindow(&window);
}

void MessageBoxDialog::setButtonLayout(const RECT& textRect)
{
    const ButtonSetInfo& info = SetInfo(m_type);
    CButton* buttons[3] = {&m_button1, &m_button2, &m_button3};
    for (int i = 0; i < info.count; ++i)
        setButtonText(*buttons[i], info.captions[i]);
    switch (info.count) {
    case 1:
        setButtonLayout1(textRect);
        break;
    case 2:
        setButtonLayout2(textRect);
        break;
    default:
        setButtonLayout3(textRect);
        break;
    }
}

namespace {

// Places the first count buttons in a row below the text: from ICON_OFFSET_X
// when the span from there to the text's right edge is narrower than the
// row, else centred in that span. The other buttons are hidden.
void PlaceButtonRow(CWnd* const buttons[3], int count, const RECT& textRect, int left, int width, int height,
                    int gap, int top)
{
    const int row = count * width + (count - 1) * gap;
    int x = left;
    if (textRect.right - left >= row)
        x = (textRect.right + left - row) / 2;
    for (int i = 0; i < 3; ++i) {
        if (buttons[i]->GetSafeHwnd() == NULL)
            continue;
        if (i < count)
            buttons[i]->MoveWindow(x + i * (width + gap), top, width, height);
        else
            buttons[i]->ShowWindow(SW_HIDE);
    }
}

}  // namespace

void MessageBoxDialog::setButtonLayout1(const RECT& textRect)
{
    CWnd* const buttons[3] = {&m_button1, &m_button2, &m_button3};
    PlaceButtonRow(buttons, 1, textRect, ICON_OFFSET_X, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_MARGIN_X,
                   textRect.bottom + TEXT_BUTTON_MARGIN);
}

void MessageBoxDialog::setButtonLayout2(const RECT& textRect)
{
    CWnd* const buttons[3] = {&m_button1, &m_button2, &m_button3};
    PlaceButtonRow(buttons, 2, textRect, ICON_OFFSET_X, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_MARGIN_X,
                   textRect.bottom + TEXT_BUTTON_MARGIN);
}

void MessageBoxDialog::setButtonLayout3(const RECT& textRect)
{
    CWnd* const buttons[3] = {&m_button1, &m_button2, &m_button3};
    PlaceButtonRow(buttons, 3, textRect, ICON_OFFSET_X, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_MARGIN_X,
                   textRect.bottom + TEXT_BUTTON_MARGIN);
}

void MessageBoxDialog::setButtonText(CButton& button, UINT id)
{
    CString caption;
    caption.LoadString(id);
    if (button.GetSafeHwnd() != NULL)
        button.SetWindowText(caption);
}

void MessageBoxDialog::setDefaultButton()
{
    CWnd* target = &m_button1;
    switch (m_type & MB_DEFMASK) {
    case MB_DEFBUTTON2:
        if (IsShown(m_button2))
            target = &m_button2;
        break;
    case MB_DEFBUTTON3:
        if (IsShown(m_button3))
            target = &m_button3;
        break;
    }
    if (target->GetSafeHwnd() == NULL)
        return;
    // The focused button is the dialog's default button, so the default
    // moves with the focus as the dialog manager moves it.
    SetDefID(target->GetDlgCtrlID());
    target->SetFocus();
}

void MessageBoxDialog::OnOK()
{
    // Enter acts on the button that has the focus.
    HWND hFocus = ::GetFocus();
    if (hFocus == NULL)
        return;
    if (hFocus == m_button1.GetSafeHwnd())
        OnButton1();
    else if (hFocus == m_button2.GetSafeHwnd())
        OnButton2();
    else if (hFocus == m_button3.GetSafeHwnd())
        OnButton3();
}

void MessageBoxDialog::OnCancel()
{
    if (SetInfo(m_type).cancellable)
        CDialog::OnCancel();
}

void MessageBoxDialog::OnButton1()
{
    const ButtonSetInfo& info = SetInfo(m_type);
    if (info.count >= 1)
        EndDialog(info.results[0]);
}

void MessageBoxDialog::OnButton2()
{
    const ButtonSetInfo& info = SetInfo(m_type);
    if (info.count >= 2)
        EndDialog(info.results[1]);
}

void MessageBoxDialog::OnButton3()
{
    const ButtonSetInfo& info = SetInfo(m_type);
    if (info.count >= 3)
        EndDialog(info.results[2]);
}
