// The per-thread off-screen surface behind PaintBuffered. Library-internal:
// the library entry sets it up and tears it down.
#pragma once

#include <afxwin.h>

// At module attach: the thread-local slot of the surfaces.
bool InitPaintSurfaces();
// At module detach, after ReleaseThreadSurface of the detaching thread.
void TermPaintSurfaces();

// The calling thread's memory DC for the source bitmaps of blits (made once,
// compatible with the first target); NULL when there is none. The caller
// selects its bitmap and selects the previous one back before returning.
CDC* ThreadBlitSource(CDC& target);
