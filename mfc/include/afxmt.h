// afxmt.h - synchronisation objects.
//
//   CSyncObject        base of the kernel-object wrappers: Lock with a time-out, Unlock
//   CSemaphore         a counting semaphore
//   CMutex             a mutex (optionally named, shared between processes)
//   CEvent             an auto-reset or manual-reset event
//   CCriticalSection   a critical section (one process, no time-out, no handle)
//   CSingleLock        locks one synchronisation object for a scope; unlocks it when destroyed
//   CMultiLock         waits for any or all of several objects (and optionally for input); unlocks what it locked
//
// The object's handle is closed by its destructor. A lock object is an ordinary local variable: its destructor
// releases what it acquired.
#pragma once

#ifndef __AFXMT_H__
#define __AFXMT_H__

#include <afx.h>

/////////////////////////////////////////////////////////////////////////////
// CSyncObject

class AFX_VMFC_API CSyncObject : public CObject
{
    DECLARE_DYNAMIC(CSyncObject)
public:
    explicit CSyncObject(LPCTSTR pstrName);
    virtual ~CSyncObject();

    HANDLE m_hObject;
    operator HANDLE() const { return m_hObject; }

    // Waits until the object is signalled or dwTimeout milliseconds passed; TRUE when it was acquired
    // (an abandoned mutex is acquired too).
    virtual BOOL Lock(DWORD dwTimeout = INFINITE);
    virtual BOOL Unlock() = 0;
    virtual BOOL Unlock(LONG lCount, LPLONG lpPrevCount = NULL);

private:
    CSyncObject(const CSyncObject&) = delete;
    CSyncObject& operator=(const CSyncObject&) = delete;
};

/////////////////////////////////////////////////////////////////////////////
// CSemaphore, CMutex, CEvent

class AFX_VMFC_API CSemaphore : public CSyncObject
{
    DECLARE_DYNAMIC(CSemaphore)
public:
    CSemaphore(LONG lInitialCount = 1, LONG lMaxCount = 1, LPCTSTR pstrName = NULL,
               LPSECURITY_ATTRIBUTES lpsaAttributes = NULL);
    virtual ~CSemaphore();

    virtual BOOL Unlock();                                          // releases one count
    virtual BOOL Unlock(LONG lCount, LPLONG lprevCount = NULL);
};

class AFX_VMFC_API CMutex : public CSyncObject
{
    DECLARE_DYNAMIC(CMutex)
public:
    CMutex(BOOL bInitiallyOwn = FALSE, LPCTSTR lpszName = NULL, LPSECURITY_ATTRIBUTES lpsaAttribute = NULL);
    virtual ~CMutex();

    virtual BOOL Unlock();
};

class AFX_VMFC_API CEvent : public CSyncObject
{
    DECLARE_DYNAMIC(CEvent)
public:
    // bInitiallyOwn: the event starts signalled.
    CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE, LPCTSTR lpszName = NULL,
           LPSECURITY_ATTRIBUTES lpsaAttribute = NULL);
    virtual ~CEvent();

    BOOL SetEvent();
    BOOL PulseEvent();
    BOOL ResetEvent();
    virtual BOOL Unlock();                                          // nothing to release: TRUE
};

/////////////////////////////////////////////////////////////////////////////
// CCriticalSection

class AFX_VMFC_API CCriticalSection : public CSyncObject
{
    DECLARE_DYNAMIC(CCriticalSection)
public:
    CCriticalSection();
    virtual ~CCriticalSection();

    CRITICAL_SECTION m_sect;
    operator CRITICAL_SECTION*() { return &m_sect; }

    BOOL Lock();
    virtual BOOL Lock(DWORD dwTimeout);     // a critical section has no time-out: waits as Lock()
    virtual BOOL Unlock();
};

/////////////////////////////////////////////////////////////////////////////
// CSingleLock, CMultiLock

class AFX_VMFC_API CSingleLock
{
public:
    explicit CSingleLock(CSyncObject* pObject, BOOL bInitialLock = FALSE);
    ~CSingleLock();

    BOOL Lock(DWORD dwTimeOut = INFINITE);
    BOOL Unlock();
    BOOL Unlock(LONG lCount, LPLONG lPrevCount = NULL);
    BOOL IsLocked() { return m_bAcquired; }

protected:
    CSyncObject* m_pObject;
    HANDLE m_hObject;
    BOOL m_bAcquired;

private:
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
};

class AFX_VMFC_API CMultiLock
{
public:
    // At most MAXIMUM_WAIT_OBJECTS objects, none of them a CCriticalSection (it has no handle to wait on).
    CMultiLock(CSyncObject* ppObjects[], DWORD dwCount, BOOL bInitialLock = FALSE);
    ~CMultiLock();

    // WAIT_OBJECT_0 + i (all acquired, or object i acquired), WAIT_OBJECT_0 + count (input of dwWakeMask
    // arrived), WAIT_ABANDONED_0 + i, WAIT_TIMEOUT; (DWORD)-1 when the objects cannot be waited on.
    DWORD Lock(DWORD dwTimeOut = INFINITE, BOOL bWaitForAll = TRUE, DWORD dwWakeMask = 0);
    BOOL Unlock();
    BOOL Unlock(LONG lCount, LPLONG lPrevCount = NULL);
    BOOL IsLocked(DWORD dwItem);

protected:
    HANDLE m_hPreallocated[8];
    BOOL m_bPreallocated[8];
    CSyncObject* const* m_ppObjectArray;
    HANDLE* m_pHandleArray;
    BOOL* m_bLockedArray;
    DWORD m_dwCount;
    BOOL m_bValid;              // every object has a handle to wait on

private:
    CMultiLock(const CMultiLock&) = delete;
    CMultiLock& operator=(const CMultiLock&) = delete;
};

#endif // __AFXMT_H__
