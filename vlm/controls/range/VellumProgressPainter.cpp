#include "controls/range/VellumProgressPainter.h"

#include "core/BitmapDrawer.h"
#include "core/DrawHelpers.h"
#include "core/SkinBitmaps.h"
#include "core/SkinPalette.h"

namespace {

const COLORREF FILL_CELL_COLOR = SkinPalette::SELECTION_BLUE;
const COLORREF EDGE_COLOR = SkinPalette::WHITE;

// The glow frames' identifiers: frames 0..29, 30..58 and 59 come from three
// runs of the skin.
UINT frameId(int frame, UINT firstRun, UINT secondRun, UINT last)
{
    if (frame < 30)
        return firstRun + frame;
    if (frame < 59)
        return secondRun + (frame - 30);
    return last;
}

}  // namespace

VellumProgressPainter::VellumProgressPainter()
    : m_frameIndex(0)
{
    for (int i = 0; i < FRAME_COUNT; ++i) {
        m_horizontalFrames[i] = GetSkinBitmap(frameId(i, 13365, 13569, 13568));
        m_verticalFrames[i] = GetSkinBitmap(frameId(i, 13538, 13599, 13598));
    }
}

VellumProgressPainter::VellumProgressPainter(const VellumProgressPainter& other)
    : AbstractProgressPainter(other)
{
    copyFrom(other);
}

VellumProgressPainter& VellumProgressPainter::operator=(const VellumProgressPainter& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

VellumProgressPainter::~VellumProgressPainter()
{
    // The frames belong to the skin bitmap store.
}

void VellumProgressPainter::copyFrom(const VellumProgressPainter& other)
{
    for (int i = 0; i < FRAME_COUNT; ++i) {
        m_horizontalFrames[i] = other.m_horizontalFrames[i];
        m_verticalFrames[i] = other.m_verticalFrames[i];
    }
    m_frameIndex = other.m_frameIndex;
}

void VellumProgressPainter::Animation()
{
    m_frameIndex = (m_frameIndex + 1) % FRAME_COUNT;
}

void VellumProgressPainter::DrawBackGround(CDC& dc, const RECT& rect)
{
    DrawNinePart(dc, rect, TROUGH_SET);
}

void VellumProgressPainter::DrawVerticalFillCell(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, FILL_CELL_COLOR);
}

void VellumProgressPainter::DrawVerticalNormalCell(CDC&, const RECT&)
{
    // The trough shows through an empty cell.
}

void VellumProgressPainter::DrawVerticalSmoothBar(CDC& dc, const RECT& rect)
{
    if (m_verticalFrames[m_frameIndex] != NULL)
        BitmapDrawer::Draw1(dc, rect, *m_verticalFrames[m_frameIndex]);
}

void VellumProgressPainter::DrawHorizontalFillCell(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, FILL_CELL_COLOR);
}

void VellumProgressPainter::DrawHorizontalNormalCell(CDC&, const RECT&)
{
    // The trough shows through an empty cell.
}

void VellumProgressPainter::DrawHorizontalSmoothBar(CDC& dc, const RECT& rect)
{
    if (m_horizontalFrames[m_frameIndex] != NULL)
        BitmapDrawer::Draw1(dc, rect, *m_horizontalFrames[m_frameIndex]);
}

void VellumProgressPainter::DrawEdge(CDC& dc, const RECT& rect)
{
    // The one-pixel outline of the rectangle, as a hollow Rectangle with a
    // white pen draws it.
    DrawOutline(dc, rect, EDGE_COLOR);
}
