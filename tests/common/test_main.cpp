// Shared main of every test program: a console host of the class layer.
#include <afxwin.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!AfxWinInit(::GetModuleHandleW(NULL), NULL, ::GetCommandLineW(), SW_SHOW)) {
        fprintf(stderr, "AfxWinInit failed\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
