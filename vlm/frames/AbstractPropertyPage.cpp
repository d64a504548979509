/*
 * Moves the page's whole background drawing into WM_PAINT, where PaintBuffered gets the painter's
 * picture through drawClient, and answers the erase message without drawing.
 */
#include "frames/AbstractPropertyPage.h"

#include "core/PaintCycle.h"

namespace {

// The page-structure size of the class library's first page layout.
const DWORD PAGE_STRUCT_SIZE = 52;

}  // namespace

IMPLEMENT_DYNAMIC(AbstractPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(AbstractPropertyPage, CPropertyPage)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

AbstractPropertyPage::AbstractPropertyPage(UINT nIDTemplate)
    : CPropertyPage(nIDTemplate, 0, PAGE_STRUCT_SIZE), m_painter(NULL)
{
}

AbstractPropertyPage::~AbstractPropertyPage()
{
}

void AbstractPropertyPage::SetPainter(AbstractDialogPainter* painter)
{
    m_painter = painter;
}

void AbstractPropertyPage::DoDataExchange(CDataExchange*)
{
}

BOOL AbstractPropertyPage::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, so no default brush fill flickers before OnPaint.
    return TRUE;
}

void AbstractPropertyPage::OnPaint()
{
    MemberPaint<AbstractPropertyPage> target(*this, &AbstractPropertyPage::drawClient);
    // drawClient uses m_painter unchecked, so the target is passed only when a painter is set.
    PaintBuffered(*this, m_painter != NULL ? &target : NULL);
}

void AbstractPropertyPage::drawClient(CDC& dc, const CRect& client)
{
    m_painter->DrawClient(dc, client);
}
