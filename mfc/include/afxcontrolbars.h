// afxcontrolbars.h - the classes of the extended user interface that a dialog application touches at
// start-up. The layer draws no visual managers and has no shell namespace support: the objects exist, can be
// created and deleted, and change nothing.
//
//   CMFCVisualManager, CMFCVisualManagerWindows   SetDefaultManager(RUNTIME_CLASS(...)) records the manager
//   CShellManager                                  created and deleted by InitInstance
//
// Like the feature pack it stands for, the header also brings CDialogEx (afxdialogex.h).
#pragma once

#ifndef __AFXCONTROLBARS_H__
#define __AFXCONTROLBARS_H__

#include <afxwin.h>
#include <afxext.h>
#include <afxdialogex.h>

class AFX_VMFC_API CMFCVisualManager : public CObject
{
    DECLARE_DYNCREATE(CMFCVisualManager)
public:
    CMFCVisualManager();
    virtual ~CMFCVisualManager();

    // Makes an object of the class (derived from CMFCVisualManager) the current manager; another class, or
    // NULL, makes the default manager current.
    static void AFXAPI SetDefaultManager(CRuntimeClass* pRTI);
    // The current manager (created on first use).
    static CMFCVisualManager* AFXAPI GetInstance();
};

class AFX_VMFC_API CMFCVisualManagerWindows : public CMFCVisualManager
{
    DECLARE_DYNCREATE(CMFCVisualManagerWindows)
public:
    CMFCVisualManagerWindows();
    virtual ~CMFCVisualManagerWindows();
};

class AFX_VMFC_API CShellManager : public CObject
{
public:
    CShellManager();
    virtual ~CShellManager();
};

#endif // __AFXCONTROLBARS_H__
