// The gallery's section for push buttons, check boxes, radio buttons, static
// text and group boxes: every control in every state, side by side.
#include "GallerySections.h"

#include <Vlm.h>

// Lays out a fixed grid of skinned controls, one column per look or alignment, in a 540 by 310
// area. This static object links itself into the gallery's section list before the dialog exists,
// and order 10 puts it ahead of the edits at 20. The dialog later calls GalleryAddButtons with the
// area it has chosen. That function creates each control through Add, which also puts it in the
// dialog's owned array, and the push button and check rows then fix their looks with Pin.
static GallerySection s_buttons(L"Buttons", 10, CSize(540, 310), &GalleryAddButtons);

namespace {

// Transient states (hot, pressed, focused) pinned for a still picture: the
// flags are set once and mouse tracking no longer changes them; a pinned
// focus mark is drawn over each finished paint, as the control draws it for
// the window that has the keyboard focus.
template <class Base>
class Pinned : public Base
{
public:
    Pinned() : m_focus(false) {}

    // Call this only once the window exists, because Invalidate needs a window handle. The hot and
    // pressed flags belong to Base, and the repaint shows them.
    void Pin(bool hot, bool pressed, bool focus)
    {
        // Base is a template parameter, so its members are found only through this->.
        this->m_hot = hot;
        this->m_pressed = pressed;
        m_focus = focus;
        this->Invalidate();
    }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Clicks and keys still reach Base; only these two messages are swallowed.
        if (message == WM_MOUSEMOVE || message == WM_MOUSELEAVE)
            return 0;
        LRESULT result = Base::WindowProc(message, wParam, lParam);
        // Base has to finish painting first, or its own drawing would cover the mark. The paint
        // cycle is over by then, hence a client DC of its own.
        if (message == WM_PAINT && m_focus) {
            CClientDC dc(this);
            CRect client;
            this->GetClientRect(&client);
            drawPinnedFocus(dc, client);
        }
        return result;
    }

    virtual void drawPinnedFocus(CDC& dc, const CRect& client) = 0;

    bool m_focus;
};

template <class Base>
class PinnedButton : public Pinned<Base>
{
protected:
    virtual void drawPinnedFocus(CDC& dc, const CRect& client)
    {
        CRect focus;
        this->getFocusRect(client, focus);
        this->m_painter->DrawFocus(dc, focus);
    }
};

template <class Base>
class PinnedCheck : public Pinned<Base>
{
protected:
    virtual void drawPinnedFocus(CDC& dc, const CRect& client)
    {
        CFont* pFont = this->GetFont();
        // getFocusRect is given this DC, so the control's font goes in first in place of the DC's
        // default one. The old font is put back before the DC is released.
        CFont* pOld = pFont ? dc.SelectObject(pFont) : NULL;
        CRect focus(client);
        this->getFocusRect(dc, client, focus);
        this->m_painter->DrawFocus(dc, focus);
        if (pOld)
            dc.SelectObject(pOld);
    }
};

struct Look {
    const wchar_t* caption;
    bool hot, pressed, focus, disabled;
};

// Pressed also sets hot, as the mouse is over a button while pressing it. Disabled pins nothing:
// it becomes WS_DISABLED when the control is created.
const Look s_looks[5] = {
    { L"Normal", false, false, false, false },
    { L"Hot", true, false, false, false },
    { L"Pressed", true, true, false, false },
    { L"Disabled", false, false, false, true },
    { L"Focused", false, false, true, false },
};

// Shared by all controls of the section, which take 49 ids, 5000 to 5048, and so stay below the
// edits section's 6000.
UINT s_nextId = 5000;

// Takes ownership of a control made with new: the dialog's OnDestroy destroys the window and
// deletes the object, so callers must not. The font is set after Create because it is sent to the
// window. Returning the caller's own type lets Pin or SetCheck follow.
template <class Control>
Control* Add(Control* pControl, CWnd* pParent, CObArray& owned, const wchar_t* caption, DWORD style,
             const CRect& rect)
{
    pControl->Create(caption, WS_CHILD | WS_VISIBLE | style, rect, pParent, s_nextId++);
    pControl->SetFont(pParent->GetFont());
    owned.Add(pControl);
    return pControl;
}

template <class Button>
void AddPushButtons(CWnd* pParent, CObArray& owned, CPoint origin)
{
    for (int i = 0; i < 5; ++i) {
        const Look& look = s_looks[i];
        // A step of 82 leaves 7 pixels between buttons 75 wide; the last one spans 328 to 403.
        CRect rect(CPoint(origin.x + i * 82, origin.y), CSize(75, 23));
        PinnedButton<Button>* p = Add(new PinnedButton<Button>, pParent, owned, look.caption,
                                      BS_PUSHBUTTON | (look.disabled ? WS_DISABLED : 0), rect);
        p->Pin(look.hot, look.pressed, look.focus);
    }
}

template <class Check>
void AddCheckRow(CWnd* pParent, CObArray& owned, CPoint origin, DWORD style, int check)
{
    for (int i = 0; i < 5; ++i) {
        const Look& look = s_looks[i];
        // The last column spans 424 to 524, inside the section's width of 540.
        CRect rect(CPoint(origin.x + i * 106, origin.y), CSize(100, 20));
        PinnedCheck<Check>* p = Add(new PinnedCheck<Check>, pParent, owned, look.caption,
                                    style | (look.disabled ? WS_DISABLED : 0), rect);
        p->SetCheck(check);
        p->Pin(look.hot, look.pressed, look.focus);
    }
}

}  // namespace

void GalleryAddButtons(CWnd* pParent, const CRect& area, CObArray& owned)
{
    CPoint o = area.TopLeft();

    // Push buttons of both kinds.
    AddPushButtons<VellumButton>(pParent, owned, CPoint(o.x, o.y));
    AddPushButtons<VellumButton2>(pParent, owned, CPoint(o.x, o.y + 28));

    // Check boxes: unchecked, checked, indeterminate; radio buttons:
    // unchecked, checked.
    AddCheckRow<VellumCheckBox>(pParent, owned, CPoint(o.x, o.y + 60), BS_AUTO3STATE, BST_UNCHECKED);
    AddCheckRow<VellumCheckBox>(pParent, owned, CPoint(o.x, o.y + 82), BS_AUTO3STATE, BST_CHECKED);
    // The indeterminate state needs a three-state style, which is why these rows use
    // BS_AUTO3STATE.
    AddCheckRow<VellumCheckBox>(pParent, owned, CPoint(o.x, o.y + 104), BS_AUTO3STATE, BST_INDETERMINATE);
    // Without the auto style the system does not clear the neighbours, so a whole row can show the
    // same check state.
    AddCheckRow<VellumRadioButton>(pParent, owned, CPoint(o.x, o.y + 130), BS_RADIOBUTTON, BST_UNCHECKED);
    AddCheckRow<VellumRadioButton>(pParent, owned, CPoint(o.x, o.y + 152), BS_RADIOBUTTON, BST_CHECKED);

    // Caption placement of check boxes and radio buttons: symbol at the right
    // (BS_LEFTTEXT), centred and right-aligned captions.
    struct PlacementSample { const wchar_t* text; DWORD style; bool radio; };
    const PlacementSample placements[5] = {
        { L"Left text", BS_AUTOCHECKBOX | BS_LEFTTEXT, false },
        { L"Centred", BS_AUTOCHECKBOX | BS_CENTER, false },
        { L"Right", BS_AUTOCHECKBOX | BS_RIGHT, false },
        { L"Left text", BS_AUTORADIOBUTTON | BS_LEFTTEXT, true },
        { L"Right", BS_AUTORADIOBUTTON | BS_RIGHT, true },
    };
    for (int i = 0; i < 5; ++i) {
        CRect rect(CPoint(o.x + i * 106, o.y + 178), CSize(100, 20));
        // Both casts are needed to give the two branches one common type. Add then works on a
        // CButton and reaches the real class through virtual calls.
        CButton* p = placements[i].radio ? static_cast<CButton*>(new VellumRadioButton)
                                         : static_cast<CButton*>(new VellumCheckBox);
        Add(p, pParent, owned, placements[i].text, placements[i].style, rect);
        p->SetCheck(BST_CHECKED);
    }
    // Makes room for the placement row, which ends at 198 from the top: the static texts now start
    // at 206 and the group boxes span 234 to 304, within the height of 310.
    o.y += 24;

    // Static text: the alignments, an ellipsis and the disabled look.
    struct StaticSample { const wchar_t* text; DWORD style; };
    const StaticSample statics[5] = {
        { L"Left text", SS_LEFT },
        { L"Centred text", SS_CENTER },
        { L"Right text", SS_RIGHT },
        { L"Ellipsis at the end of a long text", SS_LEFT | SS_ENDELLIPSIS },
        { L"Disabled text", SS_LEFT | WS_DISABLED },
    };
    for (int i = 0; i < 5; ++i) {
        CRect rect(CPoint(o.x + i * 106, o.y + 182), CSize(100, 18));
        Add(new VellumStatic, pParent, owned, statics[i].text, statics[i].style, rect);
    }

    // Group boxes: headings (left and centred caption), frames (left and
    // right caption).
    struct GroupSample { const wchar_t* text; DWORD style; bool frame; };
    const GroupSample groups[4] = {
        { L"Heading", BS_LEFT, false },
        { L"Centred heading", BS_CENTER, false },
        { L"Frame", BS_LEFT, true },
        { L"Right frame", BS_RIGHT, true },
    };
    for (int i = 0; i < 4; ++i) {
        // Four boxes at a step of 133 end at 526.
        CRect rect(CPoint(o.x + i * 133, o.y + 210), CSize(127, 70));
        CButton* p = groups[i].frame ? static_cast<CButton*>(new VellumGroupBox2)
                                     : static_cast<CButton*>(new VellumGroupBox);
        Add(p, pParent, owned, groups[i].text, BS_GROUPBOX | groups[i].style, rect);
    }
}
