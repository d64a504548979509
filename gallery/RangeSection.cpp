// The gallery's section for progress bars, sliders and spin buttons, and a
// sizable skinned dialog of its own with a size grip.
//
// Progress bars: cells and continuous bars at several positions, both
// orientations; the gallery steps the glow of the "animated" bars on a
// timer, and two bars stay at fixed glow frames so that every still picture
// shows two frames of the glow. Sliders and spin buttons: every look in
// both orientations; the states of all but the first of each row are
// pinned. The sizable dialog is saved as NAME-grip.png: before and after a
// real drag of its grip.
#include "Gallery.h"
#include "GallerySections.h"

#include <Vlm.h>

void GalleryAddRange(CWnd* pParent, const CRect& area, CObArray& owned);
static bool SaveGripSnapshot(CWnd* pGallery, const CString& path);

static GallerySection s_range(L"Range controls", 40, CSize(640, 270), &GalleryAddRange);
static GallerySnapshot s_gripShot(L"grip", &SaveGripSnapshot);

namespace {

UINT s_nextId = 6000;

// ---- progress bars and the glow timer

// Steps the glow of its bars on a timer. A hidden child of the gallery.
class GlowStepper : public CWnd
{
public:
    enum { TIMER_ID = 41, INTERVAL = 40 };

    void Add(VellumProgressCtrl* pBar) { m_bars.Add(pBar); }

    BOOL Create(CWnd* pParent)
    {
        if (!CWnd::Create(NULL, L"glow", WS_CHILD, CRect(0, 0, 0, 0), pParent, s_nextId++))
            return FALSE;
        SetTimer(TIMER_ID, INTERVAL, NULL);
        return TRUE;
    }

protected:
#if _MFC_VER >= 0x0800
    afx_msg void OnTimer(UINT_PTR nIDEvent)
#else
    afx_msg void OnTimer(UINT nIDEvent)
#endif
    {
        if (nIDEvent != TIMER_ID)
            return;
        for (INT_PTR i = 0; i < m_bars.GetSize(); ++i) {
            VellumProgressCtrl* pBar = static_cast<VellumProgressCtrl*>(m_bars[i]);
            if (pBar->GetSafeHwnd() == NULL)
                continue;
            pBar->Animation();
            pBar->Invalidate(FALSE);
        }
    }
    afx_msg void OnDestroy()
    {
        KillTimer(TIMER_ID);
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()

private:
    CPtrArray m_bars;
};

BEGIN_MESSAGE_MAP(GlowStepper, CWnd)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

VellumProgressCtrl* AddBar(CWnd* pParent, CObArray& owned, DWORD style, const CRect& rect, int percent,
                           int glowFrame)
{
    VellumProgressCtrl* pBar = new VellumProgressCtrl;
    pBar->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | style, rect, pParent, s_nextId++);
    pBar->SetRange32(0, 100);
    pBar->SetPos(percent);
    for (int i = 0; i < glowFrame; ++i)
        pBar->Animation();
    owned.Add(pBar);
    return pBar;
}

void AddLabel(CWnd* pParent, CObArray& owned, const wchar_t* text, const CRect& rect)
{
    VellumStatic* pLabel = new VellumStatic;
    pLabel->Create(text, WS_CHILD | WS_VISIBLE | SS_LEFT, rect, pParent, s_nextId++);
    owned.Add(pLabel);
}

// ---- pinned looks

// A slider whose thumb stays hot and pressed as set.
class PinnedSlider : public VellumSliderCtrl
{
public:
    void Pin(bool hot, bool pressed)
    {
        m_thumbHot = hot;
        m_thumbPressed = pressed;
        Invalidate();
    }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSELEAVE ||
            message == WM_MOUSEHOVER)
            return 0;
        return VellumSliderCtrl::WindowProc(message, wParam, lParam);
    }
};

// A spin button whose buttons stay hot and pressed as set.
class PinnedSpin : public VellumSpinButtonCtrl
{
public:
    void Pin(bool firstHot, bool firstPressed, bool secondHot, bool secondPressed)
    {
        m_upLeftHot = firstHot;
        m_upLeftPressed = firstPressed;
        m_downRightHot = secondHot;
        m_downRightPressed = secondPressed;
        Invalidate();
    }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSELEAVE)
            return 0;
        return VellumSpinButtonCtrl::WindowProc(message, wParam, lParam);
    }
};

struct Look {
    const wchar_t* caption;
    bool live, hot, pressed, disabled;
};

const Look s_looks[4] = {
    { L"Normal", true, false, false, false },
    { L"Hot", false, true, false, false },
    { L"Pressed", false, true, true, false },
    { L"Disabled", false, false, false, true },
};

CSliderCtrl* AddSlider(CWnd* pParent, CObArray& owned, const Look& look, DWORD style, const CRect& rect, int pos)
{
    CSliderCtrl* pSlider;
    if (look.live) {
        pSlider = new VellumSliderCtrl;
    } else {
        pSlider = new PinnedSlider;
    }
    pSlider->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | style | (look.disabled ? WS_DISABLED : 0), rect, pParent,
                    s_nextId++);
    pSlider->SetRange(0, 100);
    pSlider->SetPos(pos);
    if (!look.live)
        static_cast<PinnedSlider*>(pSlider)->Pin(look.hot, look.pressed);
    owned.Add(pSlider);
    return pSlider;
}

// An edit with its spin button beside it, the spin counting in the edit.
void AddSpin(CWnd* pParent, CObArray& owned, const Look& look, bool horizontal, const CRect& editRect, int value)
{
    CEdit* pEdit = new CEdit;
    pEdit->CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_RIGHT | (look.disabled ? WS_DISABLED : 0),
                    editRect, pParent, s_nextId++);
    pEdit->SetFont(pParent->GetFont());
    owned.Add(pEdit);

    CSpinButtonCtrl* pSpin = look.live ? new VellumSpinButtonCtrl : new PinnedSpin;
    const DWORD style = UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | (horizontal ? UDS_HORZ : 0) |
                        (look.disabled ? WS_DISABLED : 0);
    CRect spinRect = horizontal ? CRect(editRect.right + 2, editRect.top + 2, editRect.right + 36, editRect.bottom - 2)
                                : CRect(editRect.right + 2, editRect.top, editRect.right + 19, editRect.bottom);
    pSpin->Create(WS_CHILD | WS_VISIBLE | style, spinRect, pParent, s_nextId++);
    pSpin->SetBuddy(pEdit);
    pSpin->SetRange32(0, 999);
    pSpin->SetPos32(value);
    if (!look.live) {
        // The hot and pressed looks on the button that raises the value.
        bool hot = look.hot, pressed = look.pressed;
        if (horizontal)
            static_cast<PinnedSpin*>(pSpin)->Pin(false, false, hot, pressed);
        else
            static_cast<PinnedSpin*>(pSpin)->Pin(hot, pressed, false, false);
    }
    owned.Add(pSpin);
}

// ---- the sizable dialog

// A sizable skinned dialog from a template in memory: a line of text and a
// size grip kept in its bottom-right corner.
class GripDialog : public VellumDialog
{
public:
    GripDialog() : VellumDialog(0) {}

    BOOL CreateSizable(CWnd* pOwner)
    {
        // DLGTEMPLATE, no menu, the default class, the title; no controls.
        static const wchar_t title[] = L"Sizable dialog";
        WORD buffer[64] = { 0 };
        DLGTEMPLATE* pTemplate = reinterpret_cast<DLGTEMPLATE*>(buffer);
        pTemplate->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        pTemplate->cx = 150;
        pTemplate->cy = 70;
        WORD* pWord = reinterpret_cast<WORD*>(pTemplate + 1);
        *pWord++ = 0;   // menu
        *pWord++ = 0;   // class
        memcpy(pWord, title, sizeof(title));
        return CreateIndirect(pTemplate, pOwner);
    }

    VellumResizeBox m_grip;
    VellumStatic m_text;

protected:
    virtual BOOL OnInitDialog()
    {
        VellumDialog::OnInitDialog();
        CRect client;
        GetClientRect(&client);
        m_text.Create(L"Drag the grip in the corner to resize.", WS_CHILD | WS_VISIBLE | SS_LEFT,
                      CRect(10, 10, client.right - 10, 30), this, 100);
        m_grip.Create(WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN, client, this, 101);
        placeGrip();
        return TRUE;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        VellumDialog::OnSize(nType, cx, cy);
        placeGrip();
    }
    void placeGrip()
    {
        if (m_grip.GetSafeHwnd() == NULL)
            return;
        CRect client;
        GetClientRect(&client);
        const int cx = ::GetSystemMetrics(SM_CXVSCROLL), cy = ::GetSystemMetrics(SM_CYHSCROLL);
        m_grip.SetWindowPos(NULL, client.right - cx, client.bottom - cy, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        m_grip.Invalidate();
        if (m_text.GetSafeHwnd() != NULL)
            m_text.SetWindowPos(NULL, 0, 0, client.Width() - 20, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    virtual void PostNcDestroy();
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GripDialog, VellumDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

GripDialog* s_gripDialog = NULL;

void GripDialog::PostNcDestroy()
{
    if (s_gripDialog == this)
        s_gripDialog = NULL;
    VellumDialog::PostNcDestroy();
}

void MouseInput(DWORD flags, CPoint screen = CPoint(0, 0))
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        in.mi.dx = MulDiv(screen.x, 65536, ::GetSystemMetrics(SM_CXSCREEN)) + 1;
        in.mi.dy = MulDiv(screen.y, 65536, ::GetSystemMetrics(SM_CYSCREEN)) + 1;
    }
    ::SendInput(1, &in, sizeof(in));
}

// The drag of the grip: the platform's sizing loop runs inside the press
// and dispatches this thread timer, which moves the mouse and releases it.
CPoint s_dragStart;
int s_dragStep = 0;

void CALLBACK DragStep(HWND, UINT, UINT_PTR, DWORD)
{
    ++s_dragStep;
    if (s_dragStep <= 6)
        MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, s_dragStart + CPoint(20 * s_dragStep, 10 * s_dragStep));
    else if (s_dragStep == 7)
        MouseInput(MOUSEEVENTF_LEFTUP);
}

}  // namespace

void GalleryAddRange(CWnd* pParent, const CRect& area, CObArray& owned)
{
    const CPoint o = area.TopLeft();

    // Progress bars: cells at 0, 30, 65 and 100 per cent; continuous bars,
    // animated and at glow frames 12 and 30; upright bars beside them.
    AddLabel(pParent, owned, L"Progress: cells", CRect(o.x, o.y, o.x + 200, o.y + 16));
    AddLabel(pParent, owned, L"Glow: animated, frames 12 and 30", CRect(o.x + 215, o.y, o.x + 430, o.y + 16));
    GlowStepper* pStepper = new GlowStepper;
    pStepper->Create(pParent);
    owned.Add(pStepper);
    const int cellPercents[4] = { 0, 30, 65, 100 };
    for (int i = 0; i < 4; ++i)
        AddBar(pParent, owned, 0, CRect(CPoint(o.x, o.y + 20 + i * 22), CSize(200, 16)), cellPercents[i], 0);
    pStepper->Add(AddBar(pParent, owned, PBS_SMOOTH, CRect(CPoint(o.x + 215, o.y + 20), CSize(200, 16)), 55, 0));
    AddBar(pParent, owned, PBS_SMOOTH, CRect(CPoint(o.x + 215, o.y + 42), CSize(200, 16)), 80, 12);
    AddBar(pParent, owned, PBS_SMOOTH, CRect(CPoint(o.x + 215, o.y + 64), CSize(200, 16)), 100, 30);
    AddBar(pParent, owned, PBS_SMOOTH, CRect(CPoint(o.x + 215, o.y + 86), CSize(200, 16)), 20, 30);
    const int upright = o.x + 440;
    AddBar(pParent, owned, PBS_VERTICAL, CRect(CPoint(upright, o.y + 4), CSize(16, 98)), 40, 0);
    AddBar(pParent, owned, PBS_VERTICAL, CRect(CPoint(upright + 24, o.y + 4), CSize(16, 98)), 100, 0);
    pStepper->Add(AddBar(pParent, owned, PBS_VERTICAL | PBS_SMOOTH, CRect(CPoint(upright + 48, o.y + 4), CSize(16, 98)),
                         60, 0));
    AddBar(pParent, owned, PBS_VERTICAL | PBS_SMOOTH, CRect(CPoint(upright + 72, o.y + 4), CSize(16, 98)), 85, 12);
    AddBar(pParent, owned, PBS_VERTICAL | PBS_SMOOTH, CRect(CPoint(upright + 96, o.y + 4), CSize(16, 98)), 30, 30);

    // Sliders: normal (live), hot, pressed, disabled; horizontal in two
    // columns, upright beside them.
    const int sliders = o.y + 114;
    AddLabel(pParent, owned, L"Sliders: normal, hot, pressed, disabled", CRect(o.x, sliders, o.x + 300, sliders + 16));
    for (int i = 0; i < 4; ++i) {
        CRect rect(CPoint(o.x + (i % 2) * 160, sliders + 20 + (i / 2) * 36), CSize(150, 30));
        AddSlider(pParent, owned, s_looks[i], TBS_HORZ | TBS_NOTICKS, rect, 20 + i * 20);
    }
    for (int i = 0; i < 4; ++i) {
        CRect rect(CPoint(o.x + 330 + i * 38, sliders + 4), CSize(30, 100));
        AddSlider(pParent, owned, s_looks[i], TBS_VERT | TBS_NOTICKS, rect, 20 + i * 20);
    }

    // Spin buttons with their buddy edits: upright and side by side, in the
    // same four looks.
    const int spins = o.y + 222;
    AddLabel(pParent, owned, L"Spin buttons", CRect(o.x, spins, o.x + 100, spins + 16));
    for (int i = 0; i < 4; ++i) {
        AddSpin(pParent, owned, s_looks[i], false, CRect(CPoint(o.x + 100 + i * 130, spins - 4), CSize(40, 22)), 10 + i);
        AddSpin(pParent, owned, s_looks[i], true, CRect(CPoint(o.x + 100 + i * 130, spins + 22), CSize(40, 22)), 20 + i);
    }

    // The sizable dialog with its grip, a window of its own beside the
    // gallery; in snapshot mode it stays hidden (it would cover the
    // gallery's pictures) until its own picture is taken.
    GripDialog* pDialog = new GripDialog;
    if (pDialog->CreateSizable(pParent)) {
        s_gripDialog = pDialog;
        CRect gallery;
        pParent->GetWindowRect(&gallery);
        const bool snapshots = wcsstr(::GetCommandLineW(), L"--snapshot") != NULL;
        pDialog->SetWindowPos(NULL, gallery.right + 16, gallery.top, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (snapshots ? 0 : SWP_SHOWWINDOW));
    }
    owned.Add(pDialog);
}

// The sizable dialog before and after its grip is dragged 120 by 60 pixels
// with the real mouse, one picture above the other.
static bool SaveGripSnapshot(CWnd*, const CString& path)
{
    GripDialog* pDialog = s_gripDialog;
    if (pDialog == NULL || pDialog->GetSafeHwnd() == NULL)
        return false;
    pDialog->SetWindowPos(&CWnd::wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    pDialog->SetForegroundWindow();
    PumpFor(300);

    Picture pictures[2];
    if (!GrabWindowPicture(pDialog, pictures[0]))
        return false;

    CRect grip;
    pDialog->m_grip.GetWindowRect(&grip);
    s_dragStart = grip.CenterPoint();
    s_dragStep = 0;
    ::SetCursorPos(s_dragStart.x, s_dragStart.y);
    PumpFor(50);
    UINT_PTR timer = ::SetTimer(NULL, 0, 40, &DragStep);
    MouseInput(MOUSEEVENTF_LEFTDOWN);
    PumpFor(600);
    ::KillTimer(NULL, timer);
    PumpFor(200);

    if (!GrabWindowPicture(pDialog, pictures[1]))
        return false;
    pDialog->ShowWindow(SW_HIDE);
    return pictures[1].width > pictures[0].width && SaveStackedPng(path, pictures, 2);
}
