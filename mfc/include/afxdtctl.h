// afxdtctl.h - date and time controls.
//
//   CDateTimeCtrl    date and time picker (DATETIMEPICK_CLASS)
//   CMonthCalCtrl    month calendar (MONTHCAL_CLASS)
#pragma once

#ifndef __AFXDTCTL_H__
#define __AFXDTCTL_H__

#include <afxwin.h>
#include <commctrl.h>

// Registers the date classes of the common controls and creates the control of that class.
inline BOOL _AfxCreateDateCtrl(CWnd& wnd, LPCTSTR lpszClass, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                               UINT nID)
{
    INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_DATE_CLASSES };
    ::InitCommonControlsEx(&icc);
    return wnd.CWnd::Create(lpszClass, NULL, dwStyle, rect, pParentWnd, nID);
}

class CDateTimeCtrl : public CWnd
{
public:
    CDateTimeCtrl() {}

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
    {
        return _AfxCreateDateCtrl(*this, DATETIMEPICK_CLASS, dwStyle, rect, pParentWnd, nID);
    }
    // GDT_VALID, GDT_NONE or GDT_ERROR.
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const { return DateTime_GetSystemtime(m_hWnd, pTimeDest); }
    BOOL SetTime(LPSYSTEMTIME pTimeNew = NULL)
    {
        return DateTime_SetSystemtime(m_hWnd, pTimeNew != NULL ? GDT_VALID : GDT_NONE, pTimeNew);
    }
    BOOL SetFormat(LPCTSTR pstrFormat) { return DateTime_SetFormat(m_hWnd, pstrFormat); }
};

class CMonthCalCtrl : public CWnd
{
public:
    CMonthCalCtrl() {}

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
    {
        return _AfxCreateDateCtrl(*this, MONTHCAL_CLASS, dwStyle, rect, pParentWnd, nID);
    }
    BOOL GetCurSel(LPSYSTEMTIME pDateTime) const { return MonthCal_GetCurSel(m_hWnd, pDateTime); }
    BOOL SetCurSel(const LPSYSTEMTIME pDateTime) { return MonthCal_SetCurSel(m_hWnd, pDateTime); }
};

#endif // __AFXDTCTL_H__
