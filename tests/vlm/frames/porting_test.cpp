// What a ported dialog relies on: a host OnPaint that still hands the paint
// to the platform (the base-class call of generated code) keeps the skin's
// background, and VellumSubclassDlgItems binds the skinned class of each
// child's kind, leaves the other children and the host's own objects alone,
// and deletes its objects with the dialog.
#include <gtest/gtest.h>


#include <Vlm.h>

#include "VlmTest.h"

using vlmtest::Image;

namespace {

const UINT IDD_CHILDREN = 101, IDD_PAINT = 102, IDC_BOUND = 1001;
const COLORREF CLIENT_GREY = RGB(215, 221, 224);
const COLORREF RED = RGB(255, 0, 0);

// A dialog whose OnPaint is written against another base class.
class HostPaintDialog : public VellumDialog
{
public:
    enum Paint { PlatformPaint, OwnPaintDC };
    HostPaintDialog(UINT id, Paint paint) : VellumDialog(id, NULL), m_bkColor(CLR_INVALID), m_paint(paint) {}
    COLORREF m_bkColor;     // of the host's paint DC, after the erase

protected:
    afx_msg void OnPaint()
    {
        if (m_paint == PlatformPaint) {
            CDialog::OnPaint();     // the platform's paint, as the old base did it
        } else {
            // Drawing of its own (the iconic branch of generated code).
            CPaintDC dc(this);
            m_bkColor = dc.GetBkColor();
            dc.FillSolidRect(10, 10, 20, 20, RED);
        }
    }
    DECLARE_MESSAGE_MAP()

private:
    Paint m_paint;
};

BEGIN_MESSAGE_MAP(HostPaintDialog, VellumDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

template <class Dialog>
void Show(Dialog& dlg)
{
    dlg.SetWindowPos(&CWnd::wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    dlg.UpdateWindow();
    vlmtest::PumpFor(100);
}

enum Kind { Unbound, Button, CheckBox, RadioButton, GroupBox2, Static, Host };

Kind KindOf(HWND hChild, const CWnd& hostBound)
{
    CWnd* p = CWnd::FromHandlePermanent(hChild);
    if (p == NULL)
        return Unbound;
    if (p == &hostBound)
        return Host;
    if (dynamic_cast<VellumButton*>(p) != NULL)
        return Button;
    if (dynamic_cast<VellumCheckBox*>(p) != NULL)
        return CheckBox;
    if (dynamic_cast<VellumRadioButton*>(p) != NULL)
        return RadioButton;
    if (dynamic_cast<VellumGroupBox2*>(p) != NULL)
        return GroupBox2;
    if (dynamic_cast<VellumStatic*>(p) != NULL)
        return Static;
    return Unbound;
}

HWND ChildByText(HWND hDialog, const wchar_t* text)
{
    for (HWND h = ::GetWindow(hDialog, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
        wchar_t buffer[64] = L"";
        ::GetWindowTextW(h, buffer, 64);
        if (wcscmp(buffer, text) == 0)
            return h;
    }
    return NULL;
}

// A dialog that binds one button itself, as DDX_Control does.
class ChildrenDialog : public VellumDialog
{
public:
    ChildrenDialog() : VellumDialog(IDD_CHILDREN, NULL) {}
    VellumButton2 m_bound;

protected:
    virtual void DoDataExchange(CDataExchange* pDX)
    {
        VellumDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_BOUND, m_bound);
    }
};

}  // namespace

TEST(HostPaint, BackgroundStaysSkinnedWhateverTheHostPaints)
{
    const struct {
        HostPaintDialog::Paint paint;
        const char* name;
    } cases[] = {
        {HostPaintDialog::PlatformPaint, "OnPaint calls the platform's paint"},
        {HostPaintDialog::OwnPaintDC, "OnPaint draws with a CPaintDC of its own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostPaintDialog dlg(IDD_PAINT, c.paint);
        ASSERT_TRUE(dlg.Create(IDD_PAINT));
        Show(dlg);
        // Paint again after the whole client was invalidated, with and
        // without the erase flag.
        for (BOOL erase : {TRUE, FALSE}) {
            dlg.InvalidateRect(NULL, erase);
            dlg.UpdateWindow();
            vlmtest::PumpMessages();
            Image img = vlmtest::GrabClient(dlg.m_hWnd);
            ASSERT_GT(img.Width(), 40);
            CRect all(0, 0, img.Width(), img.Height());
            if (c.paint == HostPaintDialog::PlatformPaint) {
                EXPECT_TRUE(img.IsUniform(all, CLIENT_GREY)) << "erase " << erase;
            } else {
                EXPECT_TRUE(img.IsUniform(CRect(10, 10, 30, 30), RED));
                if (erase) {
                    EXPECT_EQ(dlg.m_bkColor, RGB(255, 255, 255)) << "the erase left the DC as it was";
                }
                EXPECT_EQ(img.Count(all, CLIENT_GREY), all.Width() * all.Height() - 400) << "erase " << erase;
            }
        }
        dlg.DestroyWindow();
    }
    vlmtest::PumpMessages();
}

TEST(SubclassDlgItems, EachKindGetsItsSkinnedClass)
{
    ChildrenDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_CHILDREN));
    const struct {
        const wchar_t* text;
        Kind kind;
    } table[] = {
        {L"Default", Button},        {L"Push", Button},          {L"Bound", Host},
        {L"Auto check", CheckBox},   {L"Check", CheckBox},       {L"Three", CheckBox},
        {L"Auto three", CheckBox},   {L"Auto radio", RadioButton}, {L"Radio", RadioButton},
        {L"Group", GroupBox2},       {L"Left label", Static},    {L"Centre label", Static},
        {L"Right label", Static},    {L"No wrap", Static},
        {L"Owner", Unbound},         {L"Push-like", Unbound},    {L"Icon button", Unbound},
        {L"Simple", Unbound},        {L"Etched", Unbound},       {L"Frame", Unbound},
        {L"Owner static", Unbound},
    };
    int expected = 0;
    for (const auto& row : table)
        expected += row.kind != Unbound && row.kind != Host;

    EXPECT_EQ(VellumSubclassDlgItems(&dlg), expected);
    for (const auto& row : table) {
        HWND h = ChildByText(dlg.m_hWnd, row.text);
        ASSERT_TRUE(h != NULL) << row.text;
        EXPECT_EQ(KindOf(h, dlg.m_bound), row.kind) << row.text;
    }
    for (UINT id : {1013u, 1014u, 1015u})
        EXPECT_EQ(CWnd::FromHandlePermanent(dlg.GetDlgItem(id)->GetSafeHwnd()), nullptr) << id;
    // Nothing is bound twice; no dialog, nothing bound.
    EXPECT_EQ(VellumSubclassDlgItems(&dlg), 0);
    EXPECT_EQ(VellumSubclassDlgItems(NULL), 0);
    CWnd unattached;
    EXPECT_EQ(VellumSubclassDlgItems(&unattached), 0);

    // The bound controls draw the skin: the push button's face is not the
    // platform's.
    Show(dlg);
    HWND hPush = ChildByText(dlg.m_hWnd, L"Push");
    Image push = vlmtest::GrabClient(hPush);
    EXPECT_EQ(push.Count(CRect(0, 0, push.Width(), push.Height()), ::GetSysColor(COLOR_BTNFACE)), 0);
    Image label = vlmtest::GrabClient(ChildByText(dlg.m_hWnd, L"Left label"));
    EXPECT_GT(label.Count(CRect(0, 0, label.Width(), label.Height()), CLIENT_GREY), 0);
    dlg.DestroyWindow();
    vlmtest::PumpMessages();
}

TEST(SubclassDlgItems, ObjectsGoWithTheDialog)
{
    // The same dialogs without the call measure what the platform keeps.
    auto growthOver = [](bool skin) {
        auto cycle = [skin] {
            ChildrenDialog dlg;
            if (!dlg.Create(IDD_CHILDREN))
                return;
            if (skin)
                VellumSubclassDlgItems(&dlg);
            Show(dlg);
            dlg.DestroyWindow();
            vlmtest::PumpMessages();
            AfxDeleteTempMaps();    // what the idle time of a message loop does
        };
        // The first dialogs load the skin bitmaps, which stay cached.
        cycle();
        cycle();
        vlmtest::GdiLeakProbe probe;
        long before = vlmtest::CountBusyHeapBlocks();
        for (int i = 0; i < 20; ++i)
            cycle();
        EXPECT_LE(probe.Growth(), 2) << "skinned " << skin;
        return vlmtest::CountBusyHeapBlocks() - before;
    };
    long platform = growthOver(false);
    long skinned = growthOver(true);
    // The thirteen objects of a dialog, left behind, would add 13 blocks a
    // dialog; less than one a dialog is the platform's own variation.
    EXPECT_LT(skinned - platform, 20) << "platform " << platform << ", skinned " << skinned;

    // A child destroyed on its own takes its object with it.
    ChildrenDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_CHILDREN));
    VellumSubclassDlgItems(&dlg);
    HWND hPush = ChildByText(dlg.m_hWnd, L"Push");
    ASSERT_TRUE(CWnd::FromHandlePermanent(hPush) != NULL);
    ::DestroyWindow(hPush);
    EXPECT_EQ(CWnd::FromHandlePermanent(hPush), nullptr);
    dlg.DestroyWindow();
}
