// CMFCVisualManager, CMFCVisualManagerWindows, CShellManager: present, creatable and without effect.
#include <afxcontrolbars.h>

namespace {

// The current manager, deleted when the layer is unloaded.
struct CurrentManager
{
    CMFCVisualManager* p = NULL;
    ~CurrentManager() { delete p; }
};

CurrentManager& Current()
{
    static CurrentManager s_current;
    return s_current;
}

}  // namespace

IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows, CMFCVisualManager)

CMFCVisualManager::CMFCVisualManager()
{
}

CMFCVisualManager::~CMFCVisualManager()
{
    // A manager deleted by other code empties the slot here, so GetInstance builds a fresh one
    // instead of returning a dangling pointer.
    if (Current().p == this)
        Current().p = NULL;
}

void AFXAPI CMFCVisualManager::SetDefaultManager(CRuntimeClass* pRTI)
{
    CMFCVisualManager* pManager = NULL;
    // A NULL class, or one not derived from CMFCVisualManager, leaves pManager NULL and the plain
    // base manager is used instead.
    if (pRTI != NULL && pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager)))
        pManager = static_cast<CMFCVisualManager*>(pRTI->CreateObject());
    if (pManager == NULL)
        pManager = new CMFCVisualManager;
    // The old manager's destructor sets the slot to NULL, so the new pointer has to be stored
    // after this delete, not before it.
    delete Current().p;
    Current().p = pManager;
}

CMFCVisualManager* AFXAPI CMFCVisualManager::GetInstance()
{
    if (Current().p == NULL)
        Current().p = new CMFCVisualManager;
    return Current().p;
}

CMFCVisualManagerWindows::CMFCVisualManagerWindows()
{
}

CMFCVisualManagerWindows::~CMFCVisualManagerWindows()
{
}

CShellManager::CShellManager()
{
}

CShellManager::~CShellManager()
{
}
