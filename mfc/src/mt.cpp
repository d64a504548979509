// Synchronisation objects: CSyncObject, CSemaphore, CMutex, CEvent, CCriticalSection, CSingleLock, CMultiLock.
#include <afxmt.h>

/////////////////////////////////////////////////////////////////////////////
// CSyncObject

IMPLEMENT_DYNAMIC(CSyncObject, CObject)

CSyncObject::CSyncObject(LPCTSTR)
    : m_hObject(NULL)
{
}

// The handle is closed here for the derived classes, whose own destructors leave it alone. A
// critical section never sets m_hObject, so nothing is closed for it.
CSyncObject::~CSyncObject()
{
    if (m_hObject != NULL) {
        ::CloseHandle(m_hObject);
        m_hObject = NULL;
    }
}

BOOL CSyncObject::Lock(DWORD dwTimeout)
{
    if (m_hObject == NULL)
        return FALSE;
    DWORD dwRet = ::WaitForSingleObject(m_hObject, dwTimeout);
    // WAIT_ABANDONED means that the previous owner of a mutex ended without releasing it. The
    // caller owns the mutex now and must release it, so this counts as success, though the data it
    // guards may be half changed. A time-out or a failed wait gives FALSE.
    return dwRet == WAIT_OBJECT_0 || dwRet == WAIT_ABANDONED;
}

BOOL CSyncObject::Unlock(LONG, LPLONG)
{
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CSemaphore

IMPLEMENT_DYNAMIC(CSemaphore, CSyncObject)

CSemaphore::CSemaphore(LONG lInitialCount, LONG lMaxCount, LPCTSTR pstrName, LPSECURITY_ATTRIBUTES lpsaAttributes)
    : CSyncObject(pstrName)
{
    ASSERT(lMaxCount > 0);
    ASSERT(lInitialCount <= lMaxCount);
    // If creation fails, m_hObject stays NULL, and Lock and Unlock then return FALSE.
    m_hObject = ::CreateSemaphoreW(lpsaAttributes, lInitialCount, lMaxCount, pstrName);
}

CSemaphore::~CSemaphore()
{
}

BOOL CSemaphore::Unlock()
{
    return Unlock(1, NULL);
}

BOOL CSemaphore::Unlock(LONG lCount, LPLONG lpPrevCount)
{
    // The release is all or nothing: with a maximum of 3 and a count of 2, releasing 2 fails and
    // the count stays 2.
    return m_hObject != NULL && ::ReleaseSemaphore(m_hObject, lCount, lpPrevCount);
}

/////////////////////////////////////////////////////////////////////////////
// CMutex

IMPLEMENT_DYNAMIC(CMutex, CSyncObject)

CMutex::CMutex(BOOL bInitiallyOwn, LPCTSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute)
    : CSyncObject(lpszName)
{
    // If a mutex of this name exists already, it is opened and bInitiallyOwn has no effect, so the
    // caller must not assume ownership.
    m_hObject = ::CreateMutexW(lpsaAttribute, bInitiallyOwn, lpszName);
}

CMutex::~CMutex()
{
}

BOOL CMutex::Unlock()
{
    // Only the owning thread can release a mutex, once for each successful wait.
    return m_hObject != NULL && ::ReleaseMutex(m_hObject);
}

/////////////////////////////////////////////////////////////////////////////
// CEvent

IMPLEMENT_DYNAMIC(CEvent, CSyncObject)

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset, LPCTSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute)
    : CSyncObject(lpszName)
{
    // For an event bInitiallyOwn is the initial signalled state. CreateEventW takes the
    // manual-reset flag before it, the reverse of this constructor's order.
    m_hObject = ::CreateEventW(lpsaAttribute, bManualReset, bInitiallyOwn, lpszName);
}

CEvent::~CEvent()
{
}

BOOL CEvent::SetEvent()
{
    return m_hObject != NULL && ::SetEvent(m_hObject);
}

BOOL CEvent::PulseEvent()
{
    return m_hObject != NULL && ::PulseEvent(m_hObject);
}

BOOL CEvent::ResetEvent()
{
    return m_hObject != NULL && ::ResetEvent(m_hObject);
}

BOOL CEvent::Unlock()
{
    // There is nothing to give back after waiting on an event: an auto-reset event was reset by
    // the wait itself, and a manual-reset one stays signalled until ResetEvent. TRUE lets the lock
    // classes clear their held flag.
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CCriticalSection

IMPLEMENT_DYNAMIC(CCriticalSection, CSyncObject)

CCriticalSection::CCriticalSection()
    : CSyncObject(NULL)
{
    ::InitializeCriticalSection(&m_sect);
}

CCriticalSection::~CCriticalSection()
{
    ::DeleteCriticalSection(&m_sect);
}

// The owning thread may enter again without blocking, but each Lock then needs its own Unlock.
BOOL CCriticalSection::Lock()
{
    ::EnterCriticalSection(&m_sect);
    return TRUE;
}

// EnterCriticalSection has no time-out, so the argument is ignored and even a time-out of 0 waits
// until the section is free.
BOOL CCriticalSection::Lock(DWORD)
{
    return Lock();
}

BOOL CCriticalSection::Unlock()
{
    ::LeaveCriticalSection(&m_sect);
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CSingleLock

CSingleLock::CSingleLock(CSyncObject* pObject, BOOL bInitialLock)
    : m_pObject(pObject), m_hObject(pObject != NULL ? pObject->m_hObject : NULL), m_bAcquired(FALSE)
{
    ASSERT(pObject != NULL);
    if (bInitialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    // Releases the object only if this lock still holds it. The object must therefore outlive the
    // lock.
    Unlock();
}

BOOL CSingleLock::Lock(DWORD dwTimeOut)
{
    if (m_pObject == NULL)
        return FALSE;
    ASSERT(!m_bAcquired);
    // Holds are not counted: a second Lock does not wait on the object again, and one Unlock ends
    // the hold.
    if (m_bAcquired)
        return TRUE;
    m_bAcquired = m_pObject->Lock(dwTimeOut);
    return m_bAcquired;
}

BOOL CSingleLock::Unlock()
{
    if (m_pObject != NULL && m_bAcquired)
        m_bAcquired = !m_pObject->Unlock();
    // TRUE when the object is no longer held.
    return !m_bAcquired;
}

BOOL CSingleLock::Unlock(LONG lCount, LPLONG lPrevCount)
{
    if (m_pObject != NULL && m_bAcquired)
        m_bAcquired = !m_pObject->Unlock(lCount, lPrevCount);
    return !m_bAcquired;
}

/////////////////////////////////////////////////////////////////////////////
// CMultiLock

CMultiLock::CMultiLock(CSyncObject* ppObjects[], DWORD dwCount, BOOL bInitialLock)
    : m_ppObjectArray(ppObjects), m_pHandleArray(m_hPreallocated), m_bLockedArray(m_bPreallocated),
      m_dwCount(dwCount), m_bValid(ppObjects != NULL && dwCount > 0 && dwCount <= MAXIMUM_WAIT_OBJECTS)
{
    ASSERT(m_bValid);
    // A count of 0 keeps the loops here and in Unlock away from the arrays when the arguments are
    // unusable.
    if (!m_bValid)
        m_dwCount = 0;
    // Small sets use the arrays inside the object; only larger ones need the heap.
    if (m_dwCount > sizeof(m_hPreallocated) / sizeof(m_hPreallocated[0])) {
        m_pHandleArray = new HANDLE[m_dwCount];
        m_bLockedArray = new BOOL[m_dwCount];
    }
    for (DWORD i = 0; i < m_dwCount; ++i) {
        CSyncObject* pObject = ppObjects[i];
        // A critical section has no handle and cannot take part.
        ASSERT(pObject != NULL && !pObject->IsKindOf(RUNTIME_CLASS(CCriticalSection)));
        m_pHandleArray[i] = pObject != NULL ? pObject->m_hObject : NULL;
        m_bLockedArray[i] = FALSE;
        // One missing handle would make the whole wait fail, so it invalidates the lock as a whole
        // and Lock refuses to wait.
        if (m_pHandleArray[i] == NULL)
            m_bValid = FALSE;
    }
    if (bInitialLock)
        Lock();
}

CMultiLock::~CMultiLock()
{
    Unlock();
    // Both arrays are switched to the heap together, so testing one pointer decides for both.
    // Unlock has to come first because it still reads the flags.
    if (m_pHandleArray != m_hPreallocated) {
        delete[] m_pHandleArray;
        delete[] m_bLockedArray;
    }
}

DWORD CMultiLock::Lock(DWORD dwTimeOut, BOOL bWaitForAll, DWORD dwWakeMask)
{
    // This is the same value as WAIT_FAILED, so callers can test for both failures at once.
    if (!m_bValid || m_dwCount == 0)
        return (DWORD)-1;
    DWORD dwResult;
    if (dwWakeMask == 0)
        dwResult = ::WaitForMultipleObjects(m_dwCount, m_pHandleArray, bWaitForAll, dwTimeOut);
    else
        dwResult = ::MsgWaitForMultipleObjects(m_dwCount, m_pHandleArray, bWaitForAll, dwTimeOut, dwWakeMask);

    DWORD dwIndex;
    // With 3 objects, WAIT_OBJECT_0 + 0 to + 2 name an object, while WAIT_OBJECT_0 + 3 reports
    // input from the message wait and falls through to the plain return.
    if (dwResult >= WAIT_OBJECT_0 && dwResult < WAIT_OBJECT_0 + m_dwCount)
        dwIndex = dwResult - WAIT_OBJECT_0;
    else if (dwResult >= WAIT_ABANDONED_0 && dwResult < WAIT_ABANDONED_0 + m_dwCount)
        dwIndex = dwResult - WAIT_ABANDONED_0;
    else
        return dwResult;        // time-out, input, or failure: nothing acquired

    // When waiting for all, success means that every object was acquired, so the index is not
    // needed. Otherwise only the object at dwIndex was acquired, even if others were signalled
    // too.
    if (bWaitForAll) {
        for (DWORD i = 0; i < m_dwCount; ++i)
            m_bLockedArray[i] = TRUE;
    } else {
        m_bLockedArray[dwIndex] = TRUE;
    }
    return dwResult;
}

BOOL CMultiLock::Unlock()
{
    for (DWORD i = 0; i < m_dwCount; ++i) {
        // Only objects recorded as acquired are released; releasing another could disturb a hold
        // that this lock does not own.
        if (m_bLockedArray[i])
            m_bLockedArray[i] = !m_ppObjectArray[i]->Unlock();
    }
    return TRUE;
}

BOOL CMultiLock::Unlock(LONG lCount, LPLONG lPrevCount)
{
    BOOL bGotOne = FALSE;
    for (DWORD i = 0; i < m_dwCount; ++i) {
        if (m_bLockedArray[i]) {
            // Only a semaphore can be released by a count, so other held objects stay held.
            // lPrevCount is written anew for each semaphore, which leaves the value of the last
            // one.
            CSemaphore* pSemaphore = DYNAMIC_DOWNCAST(CSemaphore, m_ppObjectArray[i]);
            if (pSemaphore != NULL) {
                bGotOne = TRUE;
                m_bLockedArray[i] = !m_ppObjectArray[i]->Unlock(lCount, lPrevCount);
            }
        }
    }
    return bGotOne;
}

BOOL CMultiLock::IsLocked(DWORD dwObject)
{
    ASSERT(dwObject < m_dwCount);
    // Reports what this lock has recorded, not the state of the object itself, which another
    // thread may hold. An index out of range gives FALSE.
    return dwObject < m_dwCount && m_bLockedArray[dwObject];
}
