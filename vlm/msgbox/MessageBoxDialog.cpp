#include "msgbox/MessageBoxDialog.h"

#include <stdlib.h>
#include <string.h>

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

// A message wider than this share of the work area's width is wrapped.
const int WRAP_SHARE_NUMERATOR = 3;
const int WRAP_SHARE_DENOMINATOR = 4;

// The separator line of the clipboard text, as the platform's box writes it.
const wchar_t CLIPBOARD_LINE[] = L"---------------------------\r\n";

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

inline int Larger(int a, int b) { return a > b ? a : b; }
inline int Smaller(int a, int b) { return a < b ? a : b; }

// The work area of a monitor; the primary work area when there is none.
CRect WorkAreaOf(HMONITOR hMonitor)
{
    MONITORINFO info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    if (hMonitor != NULL && ::GetMonitorInfoW(hMonitor, &info))
        return CRect(info.rcWork);
    CRect work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// The rectangle DrawText gives the text with the format (DT_CALCRECT
// included) in the font, starting from a rectangle of the given width.
CRect MeasureText(CFont* font, const CString& text, UINT format, int width)
{
    CRect measured(0, 0, width, 0);
    CDC dc;
    if (dc.CreateCompatibleDC(NULL)) {
        CFont* oldFont = font != NULL ? dc.SelectObject(font) : NULL;
        dc.DrawText(text, &measured, format);
        if (oldFont != NULL)
            dc.SelectObject(oldFont);
    }
    return measured;
}

// A button caption without its mnemonic marks ("&Yes" is "Yes", "&&" is "&").
CString WithoutMnemonics(const CString& caption)
{
    CString plain;
    for (int i = 0; i < caption.GetLength(); ++i) {
        if (caption[i] == L'&' && i + 1 < caption.GetLength())
            ++i;
        else if (caption[i] == L'&')
            continue;
        plain += caption[i];
    }
    return plain;
}

}  // namespace

BEGIN_MESSAGE_MAP(MessageBoxDialog, VellumDialog)
    ON_BN_CLICKED(IDC_VLM_MSGBOX_BUTTON1, OnButton1)
    ON_BN_CLICKED(IDC_VLM_MSGBOX_BUTTON2, OnButton2)
    ON_BN_CLICKED(IDC_VLM_MSGBOX_BUTTON3, OnButton3)
    ON_BN_CLICKED(IDHELP, OnHelpButton)
    ON_WM_HELPINFO()
    ON_MESSAGE(WM_COPY, OnCopy)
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
    if (m_type & MB_HELP)
        createHelpButton();
    setLayout();

    if (!SetInfo(m_type).cancellable)
        ModifyStyle(WS_SYSMENU, 0);

    ::SetWindowTextW(m_hWnd, getTitle());
    if (m_type & MB_RTLREADING)
        ModifyStyleEx(0, WS_EX_RTLREADING);

    // The library's template, captions and bitmaps are loaded; while the box
    // is open the caller's resources are the current ones again.
    HINSTANCE hCallerResources = GetSavedResourceHandle();
    if (hCallerResources != NULL) {
        AfxSetResourceHandle(hCallerResources);
        SetSavedResourceHandle(NULL);
    }

    setDefaultButton();
    centerOnMonitor();
    if (m_type & (MB_TOPMOST | MB_SYSTEMMODAL))
        SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
    if (m_type & MB_SETFOREGROUND)
        SetForegroundWindow();
    ::MessageBeep(m_type & MB_ICONMASK);
    return FALSE;  // the focus is on the default button
}

CString MessageBoxDialog::getTitle()
{
    if (!m_caption.IsEmpty())
        return m_caption;
    wchar_t path[MAX_PATH] = L"";
    wchar_t name[_MAX_FNAME] = L"";
    ::GetModuleFileNameW(NULL, path, MAX_PATH);
    path[MAX_PATH - 1] = L'\0';   // a truncated name may come unterminated
    _wsplitpath(path, NULL, NULL, name, NULL);
    return CString(name);
}

HMONITOR MessageBoxDialog::getMonitor()
{
    // The owner's monitor; without one, the monitor of the window that was
    // active when the box was asked for.
    HWND hReference = m_parentWnd != NULL ? m_parentWnd->GetSafeHwnd() : NULL;
    if (hReference == NULL) {
        hReference = ::GetActiveWindow();
        if (hReference == m_hWnd)
            hReference = NULL;
    }
    if (hReference == NULL)
        hReference = ::GetWindow(m_hWnd, GW_OWNER);
    if (hReference == NULL) {
        POINT origin = {0, 0};
        return ::MonitorFromPoint(origin, MONITOR_DEFAULTTOPRIMARY);
    }
    return ::MonitorFromWindow(hReference, MONITOR_DEFAULTTONEAREST);
}

void MessageBoxDialog::centerOnMonitor()
{
    if (m_parentWnd != NULL && m_parentWnd->GetSafeHwnd() != NULL) {
        // Over the parent, kept inside the work area of the parent's monitor.
        CenterWindow(m_parentWnd);
        return;
    }
    CRect work = WorkAreaOf(getMonitor());
    CRect window;
    GetWindowRect(&window);
    int x = work.left + Larger(work.Width() - window.Width(), 0) / 2;
    int y = work.top + Larger(work.Height() - window.Height(), 0) / 2;
    SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    if (text != NULL) {
        text->ModifyStyle(0, SS_NOPREFIX | ((m_type & MB_RIGHT) ? SS_RIGHT : 0));
        if (m_type & MB_RTLREADING)
            text->ModifyStyleEx(0, WS_EX_RTLREADING);
    }
    SetDlgItemText(IDC_VLM_MSGBOX_TEXT, m_message);
}

void MessageBoxDialog::setLayout()
{
    if (CWnd* icon = GetDlgItem(IDC_VLM_MSGBOX_ICON))
        icon->MoveWindow(ICON_OFFSET_X, ICON_TOP, ICON_SIZE, ICON_SIZE);

    // The box keeps to the work area of its monitor. Its right and bottom
    // edges lie 15 pixels beyond the content, measured from the client
    // area's origin.
    const CRect work = WorkAreaOf(getMonitor());
    CRect window;
    GetWindowRect(&window);
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    const int frameLeft = origin.x - window.left;
    const int frameTop = origin.y - window.top;
    const int maxRight = work.Width() - frameLeft;
    const int maxBottom = work.Height() - frameTop;

    // The message keeps its own line breaks; a line too long for the box is
    // wrapped at word breaks.
    UINT format = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS;
    if (m_type & MB_RTLREADING)
        format |= DT_RTLREADING;
    const int wrapWidth = Larger(work.Width() * WRAP_SHARE_NUMERATOR / WRAP_SHARE_DENOMINATOR - frameLeft
                                 - TEXT_LEFT - WINDOW_MARGIN, BUTTON_WIDTH);
    CRect measured = MeasureText(GetFont(), m_message, format, 0);
    if (measured.right > wrapWidth) {
        measured = MeasureText(GetFont(), m_message, format | DT_WORDBREAK, wrapWidth);
        measured.right = Smaller(measured.right, wrapWidth);   // a single word longer than a line is cut
    }
    const int tw = measured.right;
    // A message too tall for the work area is cut; the buttons stay inside.
    const int th = Smaller(measured.bottom, Larger(maxBottom - TEXT_TOP - (int)TEXT_BUTTON_MARGIN
                                                   - (int)BUTTON_HEIGHT - WINDOW_MARGIN, 0));

    CWnd* text = GetDlgItem(IDC_VLM_MSGBOX_TEXT);
    if (text != NULL)
        text->MoveWindow(TEXT_LEFT, TEXT_TOP, tw, th);

    // The width: the text or the button row, or the title where that is
    // wider, up to the work area.
    const int buttons = SetInfo(m_type).count + (m_helpButton.GetSafeHwnd() != NULL ? 1 : 0);
    const int row = buttons * BUTTON_WIDTH + (buttons - 1) * BUTTON_MARGIN_X;
    int right = Larger(TEXT_LEFT + tw, ICON_OFFSET_X + row) + WINDOW_MARGIN;
    CString title = getTitle();
    if (!title.IsEmpty()) {
        CRect titleExtent = MeasureText(&m_captionFont, title, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX, 0);
        // The title runs from 3 pixels right of the frame to the caption
        // buttons' reserved width.
        const int fx = ::GetSystemMetrics(SM_CXDLGFRAME);
        const int titleWindowWidth = 2 * fx + 3 + titleExtent.Width() + m_buttonWidth * m_buttonCount + 1;
        right = Larger(right, titleWindowWidth - frameLeft);
    }
    right = Smaller(right, maxRight);

    // The row is centred between the left margin and the right edge of the
    // content: the text's right edge, or the box's margin when the title
    // made the box wider.
    CRect textRect(TEXT_LEFT, TEXT_TOP, TEXT_LEFT + tw, TEXT_TOP + th);
    CRect rowSpan(textRect);
    rowSpan.right = Larger(textRect.right, right - WINDOW_MARGIN);
    setButtonLayout(rowSpan);

    CWnd* lastButton = &m_button1;
    if (IsShown(m_button3))
        lastButton = &m_button3;
    else if (IsShown(m_button2))
        lastButton = &m_button2;
    if (lastButton->GetSafeHwnd() == NULL)
        return;
    CRect buttonRect;
    lastButton->GetWindowRect(&buttonRect);
    ScreenToClient(&buttonRect);
    window.right = origin.x + right;
    window.bottom = origin.y + buttonRect.bottom + WINDOW_MARGIN;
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

// Places the first count buttons, and the Help button when there is one, in
// a row below the text: from ICON_OFFSET_X when the span from there to the
// text's right edge is narrower than the row, else centred in that span. The
// other buttons are hidden.
void PlaceButtonRow(CWnd* const buttons[3], int count, CWnd* help, const RECT& textRect, int left, int width,
                    int height, int gap, int top)
{
    const int shown = count + (help != NULL ? 1 : 0);
    const int row = shown * width + (shown - 1) * gap;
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
    if (help != NULL)
        help->MoveWindow(x + count * (width + gap), top, width, height);
}

// The Help button of the row, when the box has one.
CWnd* HelpButtonOf(CWnd& help)
{
    return help.GetSafeHwnd() != NULL ? &help : NULL;
}

}  // namespace

void MessageBoxDialog::setButtonLayout1(const RECT& textRect)
{
    CWnd* const buttons[3] = {&m_button1, &m_button2, &m_button3};
    PlaceButtonRow(buttons, 1, HelpButtonOf(m_helpButton), textRect, ICON_OFFSET_X, BUTTON_WIDTH, BUTTON_HEIGHT,
                   BUTTON_MARGIN_X, textRect.bottom + TEXT_BUTTON_MARGIN);
}

void MessageBoxDialog::setButtonLayout2(const RECT& textRect)
{
    CWnd* const buttons[3] = {&m_button1, &m_button2, &m_button3};
    PlaceButtonRow(buttons, 2, HelpButtonOf(m_helpButton), textRect, ICON_OFFSET_X, BUTTON_WIDTH, BUTTON_HEIGHT,
                   BUTTON_MARGIN_X, textRect.bottom + TEXT_BUTTON_MARGIN);
}

void MessageBoxDialog::setButtonLayout3(const RECT& textRect)
{
    CWnd* const buttons[3] = {&m_button1, &m_button2, &m_button3};
    PlaceButtonRow(buttons, 3, HelpButtonOf(m_helpButton), textRect, ICON_OFFSET_X, BUTTON_WIDTH, BUTTON_HEIGHT,
                   BUTTON_MARGIN_X, textRect.bottom + TEXT_BUTTON_MARGIN);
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
    // MB_DEFBUTTON1 ... MB_DEFBUTTON4 count the shown buttons from the left
    // (the Help button is the last); a button that is not there leaves the
    // focus on the first.
    CWnd* shown[4];
    int count = 0;
    CWnd* const candidates[4] = {&m_button1, &m_button2, &m_button3, &m_helpButton};
    for (int i = 0; i < 4; ++i) {
        if (IsShown(*candidates[i]))
            shown[count++] = candidates[i];
    }
    UINT index = (m_type & MB_DEFMASK) >> 8;
    CWnd* target = index < (UINT)count ? shown[index] : &m_button1;
    if (target->GetSafeHwnd() == NULL)
        return;
    // The focused button is the dialog's default button, so the default
    // moves with the focus as the dialog manager moves it.
    SetDefID(target->GetDlgCtrlID());
    target->SetFocus();
}

void MessageBoxDialog::createHelpButton()
{
    CString caption;
    caption.LoadString(IDS_VLM_MSGBOX_HELP);
    CRect rect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT);
    // Created after the template's buttons, so it is the last in the tab order.
    if (!m_helpButton.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, this, IDHELP))
        return;
    m_helpButton.SetFont(GetFont(), FALSE);
}

void MessageBoxDialog::sendHelp()
{
    // To the owner, as the platform's box does; the box stays open.
    HWND hOwner = m_parentWnd != NULL ? m_parentWnd->GetSafeHwnd() : NULL;
    if (hOwner == NULL)
        hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    if (hOwner == NULL)
        return;
    HELPINFO info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = ::GetDlgCtrlID(m_hWnd);
    info.hItemHandle = m_hWnd;
    info.dwContextId = ::GetWindowContextHelpId(m_hWnd);
    ::GetCursorPos(&info.MousePos);
    ::SendMessageW(hOwner, WM_HELP, 0, (LPARAM)&info);
}

void MessageBoxDialog::OnHelpButton()
{
    sendHelp();
}

BOOL MessageBoxDialog::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // F1: the same as the Help button when there is one.
    if (m_type & MB_HELP) {
        sendHelp();
        return TRUE;
    }
    return AbstractDialog::OnHelpInfo(pHelpInfo);
}

void MessageBoxDialog::copyToClipboard()
{
    // The platform's layout: title, message and the captions of the shown
    // buttons (without mnemonic marks, each followed by three spaces),
    // between separator lines.
    CString title, message, captions;
    GetWindowText(title);
    GetDlgItemText(IDC_VLM_MSGBOX_TEXT, message);
    CWnd* const buttons[4] = {&m_button1, &m_button2, &m_button3, &m_helpButton};
    for (int i = 0; i < 4; ++i) {
        if (!IsShown(*buttons[i]))
            continue;
        CString caption;
        buttons[i]->GetWindowText(caption);
        captions += WithoutMnemonics(caption) + L"   ";
    }
    CString all = CString(CLIPBOARD_LINE) + title + L"\r\n" + CLIPBOARD_LINE + message + L"\r\n" + CLIPBOARD_LINE
                  + captions + L"\r\n" + CLIPBOARD_LINE;

    if (!::OpenClipboard(m_hWnd))
        return;
    ::EmptyClipboard();
    const SIZE_T bytes = (SIZE_T)(all.GetLength() + 1) * sizeof(WCHAR);
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (hText != NULL) {
        void* pText = ::GlobalLock(hText);
        if (pText != NULL) {
            memcpy(pText, (LPCWSTR)all, bytes);
            ::GlobalUnlock(hText);
            if (::SetClipboardData(CF_UNICODETEXT, hText) == NULL)
                ::GlobalFree(hText);   // the clipboard did not take it
        } else {
            ::GlobalFree(hText);
        }
    }
    ::CloseClipboard();
}

LRESULT MessageBoxDialog::OnCopy(WPARAM, LPARAM)
{
    copyToClipboard();
    return 0;
}

BOOL MessageBoxDialog::PreTranslateMessage(MSG* pMsg)
{
    // Ctrl+C and Ctrl+Insert anywhere in the box copy it.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == 'C' || pMsg->wParam == VK_INSERT)
        && ::GetKeyState(VK_CONTROL) < 0 && m_hWnd != NULL
        && (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        copyToClipboard();
        return TRUE;
    }
    return VellumDialog::PreTranslateMessage(pMsg);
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
    else if (hFocus == m_helpButton.GetSafeHwnd())
        sendHelp();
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
