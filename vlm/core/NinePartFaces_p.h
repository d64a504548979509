// The composed pictures of nine-part frames, kept by set and size so that a
// repaint of the same face is one blit. Library-internal: DrawNinePart uses
// them; the skin store drops them with the skin bitmaps.
#pragma once

#include <afxwin.h>

// Draws the set's frame over rect from a composed picture of its size,
// composing it on first use. False when the face cannot be kept (too large,
// not every pixel covered by the pieces, a stretch mode other than the
// default, or no memory): the caller then draws the pieces itself.
bool DrawComposedNinePart(CDC& dc, const RECT& rect, UINT firstId, CBitmap* const pieces[]);

// Deletes every composed picture.
void ReleaseNinePartFaces();
