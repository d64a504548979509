// afxdisp.h - OLE automation. The layer provides no automation classes; the header brings the platform's
// OLE declarations and AfxOleInit, so that code including it compiles.
#pragma once

#ifndef __AFXDISP_H__
#define __AFXDISP_H__

#include <afxwin.h>
#include <ole2.h>

// Initialises OLE for the calling thread; TRUE on success.
inline BOOL AfxOleInit()
{
    return SUCCEEDED(::OleInitialize(NULL));
}

#endif // __AFXDISP_H__
