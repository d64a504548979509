// Helpers of every owner-drawn menu (the dialog menu bar and popup menus):
//
//   GetNonClientMetrics  the system's non-client metrics (caption and menu fonts)
//   MenuFontScope        the system menu font, made and selected for a scope
//   InitMenuItemInfo     a MENUITEMINFOW cleared, sized and given its mask
//
//   {
//       MenuFontScope font(dc);                  // selected now, restored and deleted at exit
//       MENUITEMINFOW info;
//       InitMenuItemInfo(info, MIIM_FTYPE | MIIM_DATA);
//       ::GetMenuItemInfoW(hMenu, pos, TRUE, &info);
//       ...
//   }
//
// The DrawTextEx parameters of menu text are InitMenuTextParams in
// core/DrawHelpers.h.
#pragma once

#include <afxwin.h>

// SPI_GETNONCLIENTMETRICS in the size every platform version accepts (without
// iPaddedBorderWidth). ncm is cleared first; false when the call fails.
AFX_EXT_API bool AFXAPI GetNonClientMetrics(NONCLIENTMETRICSW& ncm);

AFX_EXT_API void AFXAPI InitMenuItemInfo(MENUITEMINFOW& info, UINT mask);

class AFX_EXT_CLASS MenuFontScope
{
public:
    // Makes the menu font of the non-client metrics and selects it into dc;
    // without metrics or font the DC keeps its own.
    explicit MenuFontScope(CDC& dc);
    ~MenuFontScope();

private:
    MenuFontScope(const MenuFontScope&);
    MenuFontScope& operator=(const MenuFontScope&);

    CDC& m_dc;
    CFont m_font;
    CFont* m_pOldFont;
};
