/*
 * Fetches system metrics and prepares the structures and font that menu measuring and drawing use.
 */
#include "menus/MenuHelpers.h"

#include <string.h>

namespace {

// NONCLIENTMETRICSW without iPaddedBorderWidth.
const UINT NONCLIENTMETRICS_SIZE = 500;

}  // namespace

bool AFXAPI GetNonClientMetrics(NONCLIENTMETRICSW& ncm)
{
    memset(&ncm, 0, sizeof(ncm));
    ncm.cbSize = NONCLIENTMETRICS_SIZE;
    return ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, NONCLIENTMETRICS_SIZE, &ncm, 0) != FALSE;
}

void AFXAPI InitMenuItemInfo(MENUITEMINFOW& info, UINT mask)
{
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = mask;
}

MenuFontScope::MenuFontScope(CDC& dc)
    : m_dc(dc), m_pOldFont(NULL)
{
    NONCLIENTMETRICSW ncm;
    // If either step fails, m_pOldFont stays NULL and the destructor leaves the DC alone.
    if (GetNonClientMetrics(ncm) && m_font.CreateFontIndirect(&ncm.lfMenuFont))
        m_pOldFont = m_dc.SelectObject(&m_font);
}

MenuFontScope::~MenuFontScope()
{
    // The old font goes back first, as a font must not be deleted while a DC holds it.
    if (m_pOldFont != NULL)
        m_dc.SelectObject(m_pOldFont);
    // m_font deletes its font.
}
