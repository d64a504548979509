// What the stress program drives: one row per skinned class, each with its
// platform twin. A row makes a subject, skinned or twin; a subject opens one
// window (a control in the host, or a dialog owned by it) and closes it.
//
// A new control is one row in SubjectTable.cpp:
//     ControlRow<VellumFoo, CFoo>("VellumFoo", L"PlatformClass", style, families)
// creates a window of the platform class in the host and binds it to a
// VellumFoo object (SubclassWindow, as a dialog item is bound), or to a CFoo
// object for the twin; Bind can add what the class needs once its window
// exists (Vellum() for edits and lists).
#pragma once

#include <afxwin.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Storm.h"

namespace stress {

class Subject {
public:
    virtual ~Subject() {}
    // Creates and shows the window, or does the whole cycle for subjects
    // without a lasting window (a modal box); the window, or NULL.
    virtual HWND Open(CWnd& host) = 0;
    // Destroys the window and the objects that belong to it.
    virtual void Close() = 0;
};

struct Row {
    std::string name;           // the skinned class
    std::string twin;           // its platform twin
    unsigned families;          // StormFamily bits for its storm
    DWORD buttonStyle;          // what BM_SETSTYLE toggles around
    bool storm;                 // false: cycles only (the window does not last)
    std::function<Subject*(bool skinned)> make;
    const char* knownGrowth = nullptr;   // a growth found and not yet mended: printed, not failed
};

const std::vector<Row>& Rows();

/////////////////////////////////////////////////////////////////////////////
// Controls bound to a window of a platform class

const UINT kControlId = 1000;

template <class T>
class ControlSubject : public Subject {
public:
    ControlSubject(const wchar_t* className, DWORD style, std::function<void(T&)> bind)
        : m_className(className), m_style(style), m_bind(bind)
    {
    }
    ~ControlSubject() { Close(); }

    HWND Open(CWnd& host)
    {
        HWND hWnd = ::CreateWindowExW(0, m_className, L"&Caption", WS_CHILD | WS_VISIBLE | WS_TABSTOP | m_style, 10,
                                      10, 120, 24, host.m_hWnd, (HMENU)(UINT_PTR)kControlId, NULL, NULL);
        if (hWnd == NULL)
            return NULL;
        m_object.reset(new T);
        if (!m_object->SubclassWindow(hWnd)) {
            ::DestroyWindow(hWnd);
            m_object.reset();
            return NULL;
        }
        m_object->SendMessage(WM_SETFONT, host.SendMessage(WM_GETFONT), TRUE);
        if (m_bind)
            m_bind(*m_object);
        return hWnd;
    }
    void Close()
    {
        if (m_object && m_object->m_hWnd != NULL)
            m_object->DestroyWindow();
        m_object.reset();
    }

private:
    const wchar_t* m_className;
    DWORD m_style;
    std::function<void(T&)> m_bind;
    std::unique_ptr<T> m_object;
};

template <class Skinned, class Twin>
Row ControlRow(const char* name, const char* twin, const wchar_t* className, DWORD style, unsigned families,
               std::function<void(CWnd&)> bind = nullptr)
{
    Row row;
    row.name = name;
    row.twin = twin;
    row.families = families;
    row.buttonStyle = style & 0x0F;
    row.storm = true;
    row.make = [className, style, bind](bool skinned) -> Subject* {
        if (skinned)
            return new ControlSubject<Skinned>(className, style, [bind](Skinned& w) { if (bind) bind(w); });
        return new ControlSubject<Twin>(className, style, nullptr);
    };
    return row;
}

/////////////////////////////////////////////////////////////////////////////
// Modeless dialogs from a template of the program

// A dialog that stays open whatever reaches it (Enter, Escape, the close
// command): the storm decides when it goes.
template <class Base>
class StayingDialog : public Base {
public:
    explicit StayingDialog(UINT nIDTemplate) : Base(nIDTemplate, NULL) {}

protected:
    virtual void OnOK() {}
    virtual void OnCancel() {}
};

template <class D>
class DialogSubject : public Subject {
public:
    explicit DialogSubject(UINT nIDTemplate) : m_template(nIDTemplate) {}
    ~DialogSubject() { Close(); }

    HWND Open(CWnd& host)
    {
        m_dialog.reset(new StayingDialog<D>(m_template));
        if (!m_dialog->Create(m_template, &host)) {
            m_dialog.reset();
            return NULL;
        }
        m_dialog->ShowWindow(SW_SHOWNA);
        return m_dialog->m_hWnd;
    }
    void Close()
    {
        if (m_dialog && m_dialog->m_hWnd != NULL)
            m_dialog->DestroyWindow();
        m_dialog.reset();
    }

private:
    UINT m_template;
    std::unique_ptr<StayingDialog<D>> m_dialog;
};

template <class Skinned, class Twin>
Row DialogRow(const char* name, const char* twin, UINT nIDTemplate)
{
    Row row;
    row.name = name;
    row.twin = twin;
    row.families = STORM_CAPTION;
    row.buttonStyle = 0;
    row.storm = true;
    row.make = [nIDTemplate](bool skinned) -> Subject* {
        if (skinned)
            return new DialogSubject<Skinned>(nIDTemplate);
        return new DialogSubject<Twin>(nIDTemplate);
    };
    return row;
}

}  // namespace stress
