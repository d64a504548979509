// Uses the installed package as a host application would: the class layer
// and the library's umbrella header.
#include <afxwin.h>
#include <Vlm.h>

#include <cstdio>

int main()
{
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW))
        return 1;
    CString text;
    text.Format(L"%s %d", L"package", 42);
    BOOL luna = VellumAPI::EnableLuna(false);
    std::printf("%ls luna=%d\n", (LPCTSTR)text, luna);
    return text == L"package 42" && luna ? 0 : 2;
}
