// The gallery's section for skinned edits and their scroll bars: multi-line
// edits with both bars (one normal, one disabled), a single-line edit of
// each kind, and bars pinned in the hot-arrow, pressed-arrow and
// dragged-thumb looks.
#include "GallerySections.h"

#include <Vlm.h>

static void GalleryAddEdits(CWnd* pParent, const CRect& area, CObArray& owned);

static GallerySection s_edits(L"Edits and scroll bars", 20, CSize(540, 270), &GalleryAddEdits);

namespace {

// A scroll bar hook whose look is pinned for a still picture: mouse moves
// and leaves no longer change it.
class PinnedScrollBarHook : public VellumScrollBarPaintHook
{
public:
    PinnedScrollBarHook() : m_pinned(false) {}

    // Hot: the part under a screen point, as a mouse move over it makes it.
    void PinHot(CPoint screenPoint)
    {
        OnNcMouseMove(HTVSCROLL, screenPoint);
        m_pinned = true;
    }
    // Pressed: a part code, as a press on it shows it.
    void PinPressed(int part)
    {
        m_pressedPart = part;
        m_pinned = true;
        PaintScrollBars(false);
    }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (m_pinned && (message == WM_NCMOUSEMOVE || message == WM_NCMOUSELEAVE))
            return 0;
        return VellumScrollBarPaintHook::WindowProc(message, wParam, lParam);
    }

private:
    bool m_pinned;
};

// A plain multi-line edit carrying a pinned hook.
class PinnedBarEdit : public CEdit
{
public:
    PinnedScrollBarHook m_hook;
};

UINT s_nextId = 6000;

// Numbered lines of a text: long ones that scroll sideways, or short ones,
// few enough for a thumb of some length in a small edit.
CString SampleText(int lines, bool longLines = true)
{
    CString text;
    for (int i = 1; i <= lines; ++i) {
        CString line;
        line.Format(longLines ? L"Line %d of a text that is longer than the edit is wide\r\n" : L"Line %d\r\n", i);
        text += line;
    }
    return text;
}

// VellumEdit's strips are its frame: the edit itself has none. VellumEdit2
// paints its own in the non-client area of a client edge.
template <class Edit>
Edit* AddEdit(CWnd* pParent, CObArray& owned, const CRect& rect, DWORD style, const CString& text,
              DWORD exStyle = 0)
{
    Edit* pEdit = new Edit;
    pEdit->CreateEx(exStyle, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, rect, pParent,
                    s_nextId++);
    pEdit->SetFont(pParent->GetFont());
    pEdit->SetWindowText(text);
    owned.Add(pEdit);
    return pEdit;
}

const DWORD MULTILINE = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL;

}  // namespace

static void GalleryAddEdits(CWnd* pParent, const CRect& area, CObArray& owned)
{
    const CPoint o = area.TopLeft();

    // Multi-line edits with both bars: normal, and disabled.
    VellumEdit* pNormal = AddEdit<VellumEdit>(pParent, owned, CRect(CPoint(o.x + 1, o.y + 1), CSize(250, 130)),
                                              MULTILINE, SampleText(30));
    pNormal->Vellum();
    pNormal->LineScroll(4, 0);
    VellumEdit* pDisabled = AddEdit<VellumEdit>(pParent, owned, CRect(CPoint(o.x + 275, o.y + 1), CSize(250, 130)),
                                                MULTILINE | WS_DISABLED, SampleText(30));
    pDisabled->Vellum();

    // A single-line edit of each kind.
    VellumEdit* pLine = AddEdit<VellumEdit>(pParent, owned, CRect(CPoint(o.x + 1, o.y + 147), CSize(250, 17)),
                                            ES_AUTOHSCROLL, L"VellumEdit: strips around the edit");
    pLine->Vellum();
    VellumEdit2* pLine2 = AddEdit<VellumEdit2>(pParent, owned, CRect(CPoint(o.x + 275, o.y + 145), CSize(250, 21)),
                                               ES_AUTOHSCROLL, L"VellumEdit2: its own frame", WS_EX_CLIENTEDGE);
    pLine2->Vellum();

    // Bars pinned in the transient looks: hot up arrow, pressed down arrow,
    // dragged thumb.
    for (int i = 0; i < 3; ++i) {
        const CRect rect(CPoint(o.x + i * 180, o.y + 180), CSize(165, 85));
        PinnedBarEdit* pEdit = AddEdit<PinnedBarEdit>(pParent, owned, rect, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER,
                                                      SampleText(12, false));
        pEdit->m_hook.HookWindow(pEdit);
        CRect window;
        pEdit->GetWindowRect(&window);
        CRect client;
        pEdit->GetClientRect(&client);
        pEdit->ClientToScreen(&client);
        const int barCentreX = client.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2;
        if (i == 0) {
            pEdit->m_hook.PinHot(CPoint(barCentreX, client.top + 5));
        } else if (i == 1) {
            pEdit->LineScroll(2);
            pEdit->m_hook.PinPressed(AbstractScrollBarPaintHook::PART_DOWN);
        } else {
            pEdit->LineScroll(4);
            pEdit->m_hook.PinPressed(AbstractScrollBarPaintHook::PART_VTHUMB);
        }
    }
}
