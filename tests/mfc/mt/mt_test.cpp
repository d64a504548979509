// Threads and synchronisation objects of the class layer: AfxBeginThread in both forms, CWinThread's
// members, and the lock classes as their documentation describes them.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <afxmt.h>

namespace {

// Each worker gets its own record, but the mutex, event and counter it points to are locals of the
// test. The test must therefore wait for the thread to end before it returns.
struct WorkerData
{
    CMutex* pMutex;
    // May be NULL, and then the worker announces nothing.
    CEvent* pStarted;
    LONG* pCounter;
    int loops;
    DWORD threadId;
};

UINT AFX_CDECL CountUnderMutex(LPVOID pParam)
{
    WorkerData* p = static_cast<WorkerData*>(pParam);
    p->threadId = ::GetCurrentThreadId();
    if (p->pStarted != NULL)
        p->pStarted->SetEvent();
    for (int i = 0; i < p->loops; ++i) {
        // TRUE makes the constructor wait without a time limit, and the destructor releases the
        // mutex at the end of each round. The read, the sleep and the write below thus run as one
        // step for the other workers.
        CSingleLock lock(p->pMutex, TRUE);
        // Not atomic on purpose: only the mutex keeps the count right.
        LONG v = *p->pCounter;
        ::Sleep(0);
        *p->pCounter = v + 1;
    }
    return 7;
}

}  // namespace

// Three workers of 200 rounds each must bring the counter to exactly 600. An update lost between
// one worker's read and its write would leave it lower.
TEST(Threads, WorkerThreadsCountUnderOneMutex)
{
    CMutex mutex;
    LONG counter = 0;
    WorkerData data[3];
    CWinThread* threads[3];
    for (int i = 0; i < 3; ++i) {
        // threadId starts at 0, so the check for 0 below shows that the suspended worker has not
        // reached its first statement.
        data[i] = WorkerData{&mutex, NULL, &counter, 200, 0};
        // Suspended, so that m_bAutoDelete is cleared before the thread can end.
        threads[i] = AfxBeginThread(CountUnderMutex, &data[i], THREAD_PRIORITY_BELOW_NORMAL, 0, CREATE_SUSPENDED);
        ASSERT_NE(threads[i], nullptr);
        threads[i]->m_bAutoDelete = FALSE;
        EXPECT_EQ(threads[i]->GetThreadPriority(), THREAD_PRIORITY_BELOW_NORMAL);
        EXPECT_EQ(data[i].threadId, 0u) << "a suspended thread does not run";
    }
    // ResumeThread returns the suspend count from before the call: 1 for a thread created
    // suspended.
    for (CWinThread* t : threads)
        EXPECT_EQ(t->ResumeThread(), 1u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(::WaitForSingleObject(threads[i]->m_hThread, 10000), WAIT_OBJECT_0);
        DWORD code = 0;
        ::GetExitCodeThread(threads[i]->m_hThread, &code);
        EXPECT_EQ(code, 7u);
        EXPECT_EQ(data[i].threadId, threads[i]->m_nThreadID);
        // With m_bAutoDelete off the object outlives its thread, which keeps m_hThread valid for
        // the wait and the exit code. In return the test has to delete it.
        delete threads[i];
    }
    EXPECT_EQ(counter, 600);
}

TEST(Threads, SuspendResumeAndPriority)
{
    CEvent started;
    CMutex mutex;
    LONG counter = 0;
    WorkerData data{&mutex, &started, &counter, 1, 0};
    CSingleLock hold(&mutex, TRUE);     // the worker blocks on its first loop
    ASSERT_TRUE(hold.IsLocked());
    CWinThread* pThread = AfxBeginThread(CountUnderMutex, &data, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    pThread->m_bAutoDelete = FALSE;
    EXPECT_TRUE(pThread->SetThreadPriority(THREAD_PRIORITY_ABOVE_NORMAL));
    EXPECT_EQ(pThread->GetThreadPriority(), THREAD_PRIORITY_ABOVE_NORMAL);
    EXPECT_EQ(pThread->ResumeThread(), 1u);
    ASSERT_TRUE(started.Lock(5000));
    // Both calls return the previous suspend count: 0 for the running thread, then 1. The worker
    // cannot end in between, because it needs the mutex that hold still owns.
    EXPECT_EQ(pThread->SuspendThread(), 0u);
    EXPECT_EQ(pThread->ResumeThread(), 1u);
    // Must come before the wait below, since the worker can only finish its single round once the
    // mutex is free.
    EXPECT_TRUE(hold.Unlock());
    EXPECT_FALSE(hold.IsLocked());
    ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(counter, 1);
    delete pThread;
}

TEST(Threads, AutoDeletingWorkerDeletesItself)
{
    // The object's destructor runs on the worker; the event says it did.
    struct Flag { CEvent done; };
    // A local class cannot use the automatic variables of its function, so the destructor reaches
    // the event through this static pointer.
    static Flag* s_flag;
    class CTrackedThread : public CWinThread
    {
    public:
        CTrackedThread(AFX_THREADPROC pfn, LPVOID p) : CWinThread(pfn, p) {}
        virtual ~CTrackedThread() { s_flag->done.SetEvent(); }
    };
    Flag flag;
    s_flag = &flag;
    // m_bAutoDelete keeps its default of TRUE, so the thread deletes this object when it ends. The
    // test must not delete it, nor touch it once the thread may have finished.
    CTrackedThread* pThread = new CTrackedThread([](LPVOID) -> UINT { return 0; }, NULL);
    ASSERT_TRUE(pThread->CreateThread());
    EXPECT_TRUE(flag.done.Lock(5000));
}

// A user-interface thread: InitInstance, a message loop until WM_QUIT, ExitInstance's code.
class CCounterThread : public CWinThread
{
    DECLARE_DYNCREATE(CCounterThread)
public:
    // The framework creates the thread object from its runtime class without arguments, so the
    // test and the thread share their data through statics. s_pReady has to be set before the
    // thread is resumed.
    static CEvent* s_pReady;
    static LONG s_messages;
    static bool s_initOnThread;
    static bool s_exited;

    virtual BOOL InitInstance()
    {
        s_initOnThread = AfxGetThread() == this && m_nThreadID == ::GetCurrentThreadId();
        MSG msg;
        ::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE);     // the queue exists before anyone posts
        s_pReady->SetEvent();
        return TRUE;
    }
    virtual BOOL PreTranslateMessage(MSG* pMsg)
    {
        // Messages posted to a thread carry no window handle, so DispatchMessage would have no
        // window procedure to call. They are counted here, and TRUE keeps them from being
        // dispatched.
        if (pMsg->hwnd == NULL && pMsg->message == WM_APP) {
            ::InterlockedIncrement(&s_messages);
            return TRUE;
        }
        return CWinThread::PreTranslateMessage(pMsg);
    }
    virtual int ExitInstance()
    {
        s_exited = true;
        // The base class's result is dropped: the thread ends with 42, not with the 0 that the
        // test passes in WM_QUIT.
        CWinThread::ExitInstance();
        return 42;
    }
};
IMPLEMENT_DYNCREATE(CCounterThread, CWinThread)
CEvent* CCounterThread::s_pReady;
LONG CCounterThread::s_messages;
bool CCounterThread::s_initOnThread;
bool CCounterThread::s_exited;

TEST(Threads, UserInterfaceThreadRunsItsLoop)
{
    CEvent ready(FALSE, TRUE);
    CCounterThread::s_pReady = &ready;
    CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(CCounterThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    EXPECT_TRUE(pThread->IsKindOf(RUNTIME_CLASS(CCounterThread)));
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    ASSERT_TRUE(ready.Lock(5000));
    EXPECT_TRUE(CCounterThread::s_initOnThread);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(pThread->PostThreadMessage(WM_APP, 0, 0));
    // Posted after the five WM_APP messages and taken from the queue in that order, so all five
    // are counted before the loop ends.
    EXPECT_TRUE(pThread->PostThreadMessage(WM_QUIT, 0, 0));
    ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeThread(pThread->m_hThread, &code);
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(CCounterThread::s_messages, 5);
    EXPECT_TRUE(CCounterThread::s_exited);
    delete pThread;
    // A class that is not a thread class starts nothing.
    EXPECT_EQ(AfxBeginThread(RUNTIME_CLASS(CObject)), nullptr);
    EXPECT_EQ(AfxBeginThread((AFX_THREADPROC)NULL, NULL), nullptr);
}

TEST(SyncObjects, TimeOutsAndStates)
{
    // Another thread's view of an object: can it be locked within 0 ms?
    struct Probe
    {
        // A mutex can be locked again by the thread that owns it, so ownership only shows from a
        // second thread. The probe's lock is released when its CSingleLock goes out of scope,
        // leaving a mutex free again.
        static bool CanLock(CSyncObject* p)
        {
            struct Arg { CSyncObject* p; BOOL got; } arg{p, FALSE};
            HANDLE h = ::CreateThread(NULL, 0, [](LPVOID v) -> DWORD {
                Arg* a = static_cast<Arg*>(v);
                CSingleLock lock(a->p);
                a->got = lock.Lock(0);
                return 0;
            }, &arg, 0, NULL);
            ::WaitForSingleObject(h, 5000);
            ::CloseHandle(h);
            return arg.got != FALSE;
        }
    };

    CMutex owned(TRUE);
    EXPECT_FALSE(Probe::CanLock(&owned)) << "an initially owned mutex belongs to its creator";
    EXPECT_TRUE(owned.Unlock());
    EXPECT_TRUE(Probe::CanLock(&owned));

    CEvent autoEvent;
    EXPECT_FALSE(autoEvent.Lock(0));
    EXPECT_TRUE(autoEvent.SetEvent());
    EXPECT_TRUE(autoEvent.Lock(0));
    EXPECT_FALSE(autoEvent.Lock(0)) << "an auto-reset event resets when a wait ends";

    CEvent manual(TRUE, TRUE);
    EXPECT_TRUE(manual.Lock(0));
    EXPECT_TRUE(manual.Lock(0)) << "a manual-reset event stays signalled";
    EXPECT_TRUE(manual.ResetEvent());
    EXPECT_FALSE(manual.Lock(0));

    // Starts at 2 of at most 3. Two locks bring the count to 0 and the third times out. Unlock(2)
    // raises it from 0 to 2, a further Unlock(2) would make 4 and is refused without changing it,
    // and the last Unlock() reaches 3.
    CSemaphore semaphore(2, 3);
    EXPECT_TRUE(semaphore.Lock(0));
    EXPECT_TRUE(semaphore.Lock(0));
    EXPECT_FALSE(semaphore.Lock(0));
    LONG previous = -1;
    EXPECT_TRUE(semaphore.Unlock(2, &previous));
    EXPECT_EQ(previous, 0);
    EXPECT_FALSE(semaphore.Unlock(2)) << "more than the maximum count";
    EXPECT_TRUE(semaphore.Unlock());

    CCriticalSection section;
    {
        CSingleLock lock(&section, TRUE);
        EXPECT_TRUE(lock.IsLocked());
    }
    EXPECT_TRUE(section.Lock());
    EXPECT_TRUE(section.Unlock());
    EXPECT_EQ(section.m_hObject, (HANDLE)NULL);
}

TEST(SyncObjects, SingleLockReleasesOnDestruction)
{
    CMutex mutex;
    {
        // Without the second argument the constructor only remembers the mutex and locks nothing.
        CSingleLock lock(&mutex);
        EXPECT_FALSE(lock.IsLocked());
        EXPECT_TRUE(lock.Lock(1000));
        EXPECT_TRUE(lock.IsLocked());
    }
    // Released by the destructor: another thread gets it at once.
    HANDLE h = ::CreateThread(NULL, 0, [](LPVOID v) -> DWORD {
        return ::WaitForSingleObject(*static_cast<HANDLE*>(v), 0) == WAIT_OBJECT_0 ? 1 : 0;
    }, &mutex.m_hObject, 0, NULL);
    ::WaitForSingleObject(h, 5000);
    DWORD code = 0;
    ::GetExitCodeThread(h, &code);
    ::CloseHandle(h);
    EXPECT_EQ(code, 1u);
}

TEST(SyncObjects, MultiLockAnyAllAndInput)
{
    CEvent first, second(FALSE, TRUE);
    CSemaphore semaphore(0, 1);
    CSyncObject* objects[] = {&first, &second, &semaphore};
    CMultiLock lock(objects, 3);

    EXPECT_EQ(lock.Lock(0, FALSE), (DWORD)WAIT_TIMEOUT);
    second.SetEvent();
    // The result gives the index of the object that ended the wait, here 1 for second. Being a
    // manual-reset event, second stays signalled for the wait on all three further down.
    EXPECT_EQ(lock.Lock(0, FALSE), WAIT_OBJECT_0 + 1);
    EXPECT_TRUE(lock.IsLocked(1));
    EXPECT_FALSE(lock.IsLocked(0));
    EXPECT_EQ(lock.Lock(0, TRUE), (DWORD)WAIT_TIMEOUT) << "all three are not signalled";
    first.SetEvent();
    semaphore.Unlock();
    EXPECT_EQ(lock.Lock(0, TRUE), WAIT_OBJECT_0);
    for (DWORD i = 0; i < 3; ++i)
        EXPECT_TRUE(lock.IsLocked(i));
    // Gives the semaphore its count back, from 0 to 1, while the events are left as the wait left
    // them.
    EXPECT_TRUE(lock.Unlock());
    EXPECT_FALSE(lock.IsLocked(2));
    // Also brings the count back to 0. With first reset by the wait and second reset below, only
    // input can then end the next wait.
    EXPECT_TRUE(semaphore.Lock(0)) << "Unlock released the semaphore's count";

    // Input in the queue ends a wait that asks for it.
    second.ResetEvent();
    ::PostThreadMessageW(::GetCurrentThreadId(), WM_APP, 0, 0);
    // Input is reported as one past the last object, which is 3 for three objects. The wait leaves
    // the message in the queue, so the loop below removes it.
    EXPECT_EQ(lock.Lock(1000, FALSE, QS_POSTMESSAGE), WAIT_OBJECT_0 + 3);
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
    }

    // A critical section has no handle to wait on: the lock fails instead of waiting.
    CCriticalSection section;
    CSyncObject* withSection[] = {&first, &section};
    CMultiLock invalid(withSection, 2);
    EXPECT_EQ(invalid.Lock(0), (DWORD)-1);
}
