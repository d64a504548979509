// The per-thread off-screen surface behind PaintBuffered. Library-internal:
// the library entry sets it up and tears it down.
#pragma once

#include <afxwin.h>

// At module attach: the thread-local slot of the surfaces.
bool InitPaintSurfaces();
// At module detach, after ReleaseThreadSurface of the detaching thread.
void TermPaintSurfaces();
