// Bad input to the skinned controls and to the public functions: a missing
// painter, null and deleted fonts, zero and huge sizes, null and very long
// texts, out-of-range states, unknown identifiers. Each case must leave the
// host running, draw harmlessly and hold no GDI object or heap block after.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <functional>
#include <string>

#include "ControlHost.h"
#include "Census.h"

using vlmtest::Census;

namespace {

const UINT kId = 100;

// A census after the queue has run dry and the temporary objects are gone.
Census Settled()
{
    vlmtest::PumpMessages();
    AfxDeleteTempMaps();
    return Census::Take();
}

// Every look a control can be painted in, each painted at once, and a print.
void PaintEveryLook(HWND w)
{
    auto paint = [w] { ::RedrawWindow(w, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW); };
    paint();
    ::SendMessageW(w, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    paint();
    ::SendMessageW(w, BM_SETSTATE, TRUE, 0);
    paint();
    ::SendMessageW(w, BM_SETSTATE, FALSE, 0);
    ::SendMessageW(w, WM_MOUSELEAVE, 0, 0);
    ::SetFocus(w);
    paint();
    ::EnableWindow(w, FALSE);
    paint();
    ::EnableWindow(w, TRUE);
    vlmtest::Canvas canvas(60, 30);
    ::SendMessageW(w, WM_PRINTCLIENT, (WPARAM)canvas.dc().m_hDC, PRF_CLIENT | PRF_ERASEBKGND);
    paint();
}

struct ControlKind {
    const char* name;
    std::function<CWnd*(ControlHost&, const wchar_t* text, const CRect& rect)> make;
    std::function<void(CWnd*)> dropPainter;
};

template <class T, class A>
ControlKind Kind(const char* name, DWORD style)
{
    ControlKind k;
    k.name = name;
    k.make = [style](ControlHost& host, const wchar_t* text, const CRect& rect) -> CWnd* {
        T* control = new T;
        if (!control->Create(text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, rect, &host, kId)) {
            delete control;
            return NULL;
        }
        return control;
    };
    k.dropPainter = [](CWnd* w) { static_cast<A*>(w)->SetPainter(NULL); };
    return k;
}


struct Condition {
    const char* name;
    const wchar_t* text;                     // the caption it is created with
    CRect rect;
    std::function<void(CWnd*, const ControlKind&)> apply;
};

HFONT DeletedFont()
{
    HFONT font = ::CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma");
    ::DeleteObject(font);
    return font;
}

const std::wstring& LongText()
{
    static const std::wstring text(100000, L'W');
    return text;
}

const CRect kNormal(10, 10, 130, 34);

const Condition kConditions[] = {
    {"no painter", L"&Caption", kNormal, [](CWnd* w, const ControlKind& k) { k.dropPainter(w); }},
    {"null font", L"&Caption", kNormal, [](CWnd* w, const ControlKind&) { w->SendMessage(WM_SETFONT, 0, TRUE); }},
    {"deleted font", L"&Caption", kNormal,
     [](CWnd* w, const ControlKind&) { w->SendMessage(WM_SETFONT, (WPARAM)DeletedFont(), TRUE); }},
    {"zero size", L"&Caption", CRect(10, 10, 10, 10), nullptr},
    {"zero width", L"&Caption", CRect(10, 10, 10, 40), nullptr},
    {"huge size", L"&Caption", CRect(0, 0, 30000, 30000), nullptr},
    {"null text", NULL, kNormal, [](CWnd* w, const ControlKind&) { w->SendMessage(WM_SETTEXT, 0, 0); }},
    {"very long text", L"x", kNormal,
     [](CWnd* w, const ControlKind&) { w->SendMessage(WM_SETTEXT, 0, (LPARAM)LongText().c_str()); }},
    {"out-of-range check and state", L"&Caption", kNormal,
     [](CWnd* w, const ControlKind&) {
         w->SendMessage(BM_SETCHECK, 77, 0);
         w->SendMessage(BM_SETSTATE, 5, 0);
         w->SendMessage(BM_SETSTYLE, 0xFFFF, TRUE);
     }},
};

const ControlKind kKinds[] = {
    Kind<VellumButton, AbstractButton>("VellumButton", BS_PUSHBUTTON),
    Kind<VellumButton2, AbstractButton>("VellumButton2", BS_DEFPUSHBUTTON),
    Kind<VellumCheckBox, AbstractRadioCheckButton>("VellumCheckBox", BS_AUTO3STATE),
    Kind<VellumRadioButton, AbstractRadioCheckButton>("VellumRadioButton", BS_AUTORADIOBUTTON),
    Kind<VellumStatic, AbstractStatic>("VellumStatic", SS_LEFT),
    Kind<VellumGroupBox, AbstractGroupBox>("VellumGroupBox", BS_GROUPBOX),
    Kind<VellumGroupBox2, AbstractGroupBox>("VellumGroupBox2", BS_GROUPBOX),
};

}  // namespace

// Each control under each condition: created, painted in every look,
// printed and destroyed twice; the second round holds nothing afterwards.
TEST(BadInput, ControlsUnderEveryConditionDrawHarmlesslyAndHoldNothing)
{
    ControlHost host;
    for (const ControlKind& kind : kKinds) {
        for (const Condition& c : kConditions) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            Census before;
            for (int round = 0; round < 2; ++round) {
                if (round == 1)
                    before = Settled();
                CWnd* control = kind.make(host, c.text, c.rect);
                ASSERT_TRUE(control != NULL);
                if (c.apply)
                    c.apply(control, kind);
                PaintEveryLook(control->m_hWnd);
                EXPECT_TRUE(::IsWindow(control->m_hWnd));
                control->DestroyWindow();
                delete control;
            }
            Census growth = Settled() - before;
            EXPECT_EQ(0, growth.GdiTotal()) << growth.Describe();
            EXPECT_LE(growth.heapBytes, 0) << growth.Describe();
            EXPECT_EQ(0, growth.windows);
        }
    }
}

// The check-box and radio-button painters with state codes beyond 11 and
// rectangles that are empty or inverted draw without failing or leaking.
TEST(BadInput, PaintersTakeOutOfRangeStatesAndDegenerateRectangles)
{
    VellumCheckBoxPainter check;
    VellumRadioButtonPainter radio;
    AbstractRadioCheckPainter* painters[] = {&check, &radio};
    const UINT states[] = {12, 15, 255, 0x7FFFFFFF, 0xFFFFFFFF};
    const CRect rects[] = {CRect(0, 0, 0, 0), CRect(20, 20, 5, 5), CRect(-50, -50, 10, 10)};
    vlmtest::Canvas canvas(40, 40);
    Census before = Settled();
    for (AbstractRadioCheckPainter* p : painters) {
        for (UINT state : states) {
            for (const CRect& rc : rects) {
                p->DrawBackGround(canvas.dc(), rc, state);
                p->DrawSymbol(canvas.dc(), rc, state);
                p->DrawTextW(canvas.dc(), rc, CString(L"&Text"), DT_LEFT | DT_SINGLELINE, state);
                p->DrawTextW(canvas.dc(), rc, CString(), 0xFFFFFFFF & ~DT_CALCRECT, state);
                p->DrawFocus(canvas.dc(), rc);
            }
        }
    }
    Census growth = Settled() - before;
    EXPECT_EQ(0, growth.GdiTotal()) << growth.Describe();
}

// Identifiers the skin does not have give an empty bitmap (cached like any
// other, so asking again costs nothing), and drawing it reports failure.
TEST(BadInput, UnknownSkinIdentifiersGiveNothingToDraw)
{
    const unsigned unknown[] = {0, 1, 13016, 13634, 65535, 0xFFFFFFFF};
    vlmtest::Canvas canvas(40, 40);
    Census before;
    for (int round = 0; round < 2; ++round) {
        if (round == 1)
            before = Settled();
        for (unsigned id : unknown) {
            SCOPED_TRACE(id);
            CBitmap* bitmap = GetSkinBitmap(id);
            ASSERT_TRUE(bitmap != NULL);
            EXPECT_TRUE(bitmap->GetSafeHandle() == NULL);
            EXPECT_FALSE(BitmapDrawer::Draw1(canvas.dc(), CRect(0, 0, 30, 30), *bitmap));
            EXPECT_FALSE(BitmapDrawer::DrawCenter(canvas.dc(), CRect(0, 0, 30, 30), *bitmap));
        }
        EXPECT_FALSE(DrawNinePart(canvas.dc(), CRect(0, 0, 30, 30), 0xFFFFFFF0));
    }
    Census growth = Settled() - before;
    EXPECT_EQ(0, growth.GdiTotal()) << growth.Describe();
    EXPECT_LE(growth.heapBytes, 0) << growth.Describe();
}

namespace {

// Ends whatever skinned box is up, once it has painted.
void CALLBACK EndBoxTick(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = ::GetActiveWindow();
    CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(box));
    if (dialog == NULL)
        return;
    ::RedrawWindow(box, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    dialog->EndDialog(IDCANCEL);
}

struct BoxCase {
    const char* name;
    std::function<int()> show;
};

CString LongLine() { return CString(L'M', 20000); }

CString ManyLines()
{
    CString text;
    for (int i = 0; i < 2000; ++i)
        text += L"line\n";
    return text;
}

const BoxCase kBoxes[] = {
    {"empty text and caption", [] { return VellumMessageBox(CString(), CString(), MB_OK); }},
    {"one very long line", [] { return VellumMessageBox(LongLine(), L"Long", MB_OKCANCEL | MB_ICONHAND); }},
    {"two thousand lines", [] { return VellumMessageBox(ManyLines(), L"Lines", MB_YESNO); }},
    {"unknown text identifier", [] { return VellumMessageBox(65000u, L"Unknown", MB_OK); }},
    {"unsupported button set", [] { return VellumMessageBox(L"Set 15", L"Bits", 0x0F); }},
    {"every type bit", [] { return VellumMessageBox(L"All bits", L"Bits", 0xFFFFFFFF); }},
    {"unknown icon bits", [] { return VellumMessageBox(L"Icon 0x70", L"Bits", MB_OKCANCEL | 0x70); }},
    {"default button beyond the set", [] { return VellumMessageBox(L"Default 4", L"Bits", MB_OK | 0x300); }},
};

}  // namespace

// Message boxes with texts, identifiers and type bits the box has no use for
// come up, end, and leave nothing behind.
TEST(BadInput, MessageBoxesWithUnusableArgumentsComeUpEndAndHoldNothing)
{
    vlmtest::Watchdog watchdog(120000);
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.name);
        Census before;
        for (int round = 0; round < 2; ++round) {
            if (round == 1)
                before = Settled();
            UINT_PTR timer = ::SetTimer(NULL, 0, 30, &EndBoxTick);
            c.show();
            ::KillTimer(NULL, timer);
        }
        Census growth = Settled() - before;
        EXPECT_EQ(0, growth.GdiTotal()) << growth.Describe();
        EXPECT_EQ(0, growth.windows) << growth.Describe();
        EXPECT_LE(growth.heapBytes, 0) << growth.Describe();
    }
}
