
// Wizard.h : main header file for the PROJECT_NAME application
//

#pragma once

#ifndef __AFXWIN_H__
	#error "include 'pch.h' before including this file for PCH"
#endif

#include "Resource.h"		// main symbols


// CWizardApp:
// See Wizard.cpp for the implementation of this class
//

class CWizardApp : public CWinApp
{
public:
	CWizardApp();

// Overrides
public:
	virtual BOOL InitInstance();
	virtual int ExitInstance();

// Implementation

	DECLARE_MESSAGE_MAP()
};

extern CWizardApp theApp;
