// The entry point of a GUI host of the class layer: the application object (a global CWinApp) is already
// constructed; AfxWinMain initialises it and runs it.
#include <afxwin.h>

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow)
{
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
