// Dialog data exchange: CDataExchange, UpdateData and the DDX_/DDV_ functions.
#include <afxwin.h>

#include <cwchar>

namespace {

// Thrown by CDataExchange::Fail, caught by UpdateData.
struct DataExchangeFailure
{
};

// For controls that are not edits: the edit flag stays off, so a later Fail moves the focus
// without selecting text.
HWND ItemOf(CDataExchange* pDX, int nIDC)
{
    return pDX->PrepareCtrl(nIDC);
}

}  // namespace

// One object accompanies a whole exchange. It carries the direction, TRUE for controls to
// variables, and the last prepared control, which Fail and DDV_MaxChars act on.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(NULL), m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    // Fail throws, so the lines below never see NULL and the last control stays the earlier one.
    if (hWndCtrl == NULL)
        Fail();                         // no such item
    m_hWndLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    // Must follow PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

// Does not return. Callers depend on this and carry on without a check, as if the value were good.
// When controls are being filled, the focus is left alone.
void CDataExchange::Fail()
{
    // Put the user back on the control that failed validation.
    if (m_bSaveAndValidate && m_hWndLastControl != NULL) {
        ::SetFocus(m_hWndLastControl);
        // Selects the whole text, so that typing replaces the rejected entry.
        if (m_bEditLastControl)
            ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw DataExchangeFailure();
}

// Runs the virtual DoDataExchange in the given direction and turns a Fail anywhere inside it into
// FALSE. Nothing is rolled back: variables stored before the failing control keep their new
// values.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    if (m_hWnd == NULL)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);

    // Notifications the controls send while they are filled are not dispatched.
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Saved rather than assumed to be NULL, so that an exchange started inside another one puts
    // back the outer lockout.
    HWND hWndOldLockout = pState->m_hLockoutNotifyWindow;
    pState->m_hLockoutNotifyWindow = m_hWnd;
    BOOL bOK = TRUE;
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        bOK = FALSE;
    }
    pState->m_hLockoutNotifyWindow = hWndOldLockout;
    return bOK;
}

// Without an override there is nothing to transfer, and UpdateData succeeds.
void CWnd::DoDataExchange(CDataExchange*)
{
}

/////////////////////////////////////////////////////////////////////////////

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // UpdateData runs repeatedly over a dialog's life, but a control may be subclassed only once.
    if (rControl.m_hWnd != NULL)
        return;                         // bound by an earlier exchange
    HWND hWndCtrl = ItemOf(pDX, nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        pDX->Fail();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int nLen = ::GetWindowTextLengthW(hWndCtrl);
        LPWSTR p = value.GetBuffer(nLen + 1);
        int n = ::GetWindowTextW(hWndCtrl, p, nLen + 1);
        // The length asked for beforehand can be larger than the real text, so the string is cut
        // to the count actually copied.
        value.ReleaseBuffer(n);
    } else {
        ::SetWindowTextW(hWndCtrl, value);
    }
}

namespace {

// Reads a whole number from an edit; fails the exchange on anything else.
long long ReadNumber(CDataExchange* pDX, HWND hWndCtrl, bool bSigned)
{
    WCHAR sz[64];
    ::GetWindowTextW(hWndCtrl, sz, 64);
    const WCHAR* p = sz;
    // Blanks are skipped by hand so that p stands on the sign, which the test for a minus below
    // needs.
    while (*p == L' ' || *p == L'\t')
        ++p;
    WCHAR* pEnd = NULL;
    long long n = bSigned ? std::wcstoll(p, &pEnd, 10) : (long long)std::wcstoull(p, &pEnd, 10);
    // An edit without digits leaves pEnd at p and fails. The minus needs its own test because
    // wcstoull accepts it and wraps: "-5" would become a huge number.
    if (pEnd == p || (!bSigned && *p == L'-'))
        pDX->Fail();
    while (*pEnd == L' ' || *pEnd == L'\t')
        ++pEnd;
    // Only blanks may follow the digits: "42 " is read as 42, while "42x" fails.
    if (*pEnd != 0)
        pDX->Fail();
    return n;
}

void WriteNumber(HWND hWndCtrl, long long n)
{
    // The longest 64-bit value takes 20 characters with its sign, plus the terminator, so 32 is
    // enough.
    WCHAR sz[32];
    wsprintfW(sz, L"%I64d", n);
    ::SetWindowTextW(hWndCtrl, sz);
}

}  // namespace

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)ReadNumber(pDX, hWndCtrl, true);
    else
        WriteNumber(hWndCtrl, value);
}

// Reads without a sign, and widens to 64 bits for writing, so 4000000000 is shown as such and not
// as a negative number.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (UINT)ReadNumber(pDX, hWndCtrl, false);
    else
        WriteNumber(hWndCtrl, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (long)ReadNumber(pDX, hWndCtrl, true);
    else
        WriteNumber(hWndCtrl, value);
}

// DWORD is unsigned long, a type distinct from UINT although equally wide, so it needs its own
// overload.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (DWORD)ReadNumber(pDX, hWndCtrl, false);
    else
        WriteNumber(hWndCtrl, value);
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = ItemOf(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0);
    else
        ::SendMessageW(hWndCtrl, BM_SETCHECK, (WPARAM)value, 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    // nIDC is the first radio button of a group: value is the index of the checked one, -1 for none.
    HWND hWndCtrl = ItemOf(pDX, nIDC);
    // Stays -1 if the loop finds no checked button.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int iButton = 0;
    do {
        // Only radio buttons are counted. In a group of radio, label, radio, the second radio
        // button has index 1, not 2.
        if (::SendMessageW(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = iButton;
            } else {
                ::SendMessageW(hWndCtrl, BM_SETCHECK, iButton == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            iButton++;
        }
        // The group test comes after the step to the next window because the first button normally
        // carries WS_GROUP itself; tested earlier, the loop would end before doing anything. It
        // ends at the next WS_GROUP control or the last sibling.
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != NULL && !(::GetWindowLongW(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

// An index of -1 means no selection in both directions: CB_GETCURSEL returns it, and CB_SETCURSEL
// clears the selection with it.
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = ItemOf(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWndCtrl, CB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = ItemOf(pDX, nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWndCtrl, LB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWndCtrl, LB_SETCURSEL, (WPARAM)index, 0);
}

// Filling first looks for a list entry that begins with value, ignoring case, so "par" selects
// "Paris". Only without a match is the text put into the control directly.
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = ItemOf(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        int nLen = ::GetWindowTextLengthW(hWndCtrl);
        LPWSTR p = value.GetBuffer(nLen + 1);
        int n = ::GetWindowTextW(hWndCtrl, p, nLen + 1);
        value.ReleaseBuffer(n);
    } else if (::SendMessageW(hWndCtrl, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCWSTR)value) == CB_ERR) {
        ::SetWindowTextW(hWndCtrl, value);
    }
}

void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = ItemOf(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        int nIndex = (int)::SendMessageW(hWndCtrl, LB_GETCURSEL, 0, 0);
        // Without a selection there is no text to ask for, so the variable becomes empty.
        if (nIndex == LB_ERR) {
            value.Empty();
            return;
        }
        int nLen = (int)::SendMessageW(hWndCtrl, LB_GETTEXTLEN, nIndex, 0);
        LPWSTR p = value.GetBuffer(nLen + 1);
        int n = (int)::SendMessageW(hWndCtrl, LB_GETTEXT, nIndex, (LPARAM)p);
        // LB_GETTEXT reports an error as a negative number, which is turned into an empty string
        // here.
        value.ReleaseBuffer(n < 0 ? 0 : n);
    } else {
        ::SendMessageW(hWndCtrl, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCWSTR)value);
    }
}

// Call it directly after the DDX call for the same control, since it works on the last one
// prepared. Saving checks the length, and exactly nChars is still accepted; filling makes an edit
// refuse longer input.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars)
            pDX->Fail();
    } else if (pDX->m_hWndLastControl != NULL && pDX->m_bEditLastControl) {
        ::SendMessageW(pDX->m_hWndLastControl, EM_LIMITTEXT, nChars, 0);
    }
}

// Both bounds are allowed values. Nothing is checked while filling, so an out-of-range start value
// is displayed.
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        pDX->Fail();
}
