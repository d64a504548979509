// CHandleMap and the per-thread list of maps emptied at idle time.
#include <afx.h>

#include "handlemap.h"

#include <algorithm>
#include <vector>

namespace {

struct TempMapState
{
    std::vector<CHandleMap*> maps;   // every map of the thread
    int nLockCount = 0;              // AfxLockTempMaps nesting
};

thread_local TempMapState t_tempMaps;

void DeleteTempsOfThread()
{
    // Copy first: a deletion function may create or destroy a map.
    std::vector<CHandleMap*> maps = t_tempMaps.maps;
    for (CHandleMap* pMap : maps) {
        if (std::find(t_tempMaps.maps.begin(), t_tempMaps.maps.end(), pMap) != t_tempMaps.maps.end())
            pMap->DeleteTemp();
    }
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CHandleMap

CHandleMap::CHandleMap(PFNCREATE pfnCreate, PFNDELETETEMP pfnDelete)
    : m_pfnCreate(pfnCreate), m_pfnDelete(pfnDelete)
{
}

CHandleMap::~CHandleMap()
{
    DeleteTemp();
    std::vector<CHandleMap*>& maps = t_tempMaps.maps;
    maps.erase(std::remove(maps.begin(), maps.end(), this), maps.end());
}

CObject* CHandleMap::FromHandle(HANDLE h)
{
    if (h == NULL)
        return NULL;
    if (CObject* pObject = LookupPermanent(h))
        return pObject;
    if (CObject* pObject = LookupTemporary(h))
        return pObject;
    if (m_pfnCreate == NULL)
        return NULL;
    CObject* pTemp = (*m_pfnCreate)(h);
    if (pTemp != NULL)
        m_temporaryMap[h] = pTemp;
    return pTemp;
}

CObject* CHandleMap::LookupPermanent(HANDLE h) const
{
    Map::const_iterator it = m_permanentMap.find(h);
    return it != m_permanentMap.end() ? it->second : NULL;
}

CObject* CHandleMap::LookupTemporary(HANDLE h) const
{
    Map::const_iterator it = m_temporaryMap.find(h);
    return it != m_temporaryMap.end() ? it->second : NULL;
}

void CHandleMap::SetPermanent(HANDLE h, CObject* pObject)
{
    if (h == NULL)
        return;
    if (pObject == NULL) {
        m_permanentMap.erase(h);
        return;
    }
    m_permanentMap[h] = pObject;
}

void CHandleMap::RemoveHandle(HANDLE h)
{
    // Only the permanent entry: a temporary object made for the same handle
    // (a DC handed to WM_ERASEBKGND inside BeginPaint, before CPaintDC
    // attaches it) lives until DeleteTemp, like every temporary; dropping it
    // here would lose it.
    m_permanentMap.erase(h);
}

void CHandleMap::DeleteTemp()
{
    // Take the whole map first: a deletion function that reaches FromHandle
    // starts a new generation instead of changing the one being deleted.
    while (!m_temporaryMap.empty()) {
        Map temps;
        temps.swap(m_temporaryMap);
        for (Map::value_type& entry : temps) {
            if (m_pfnDelete != NULL)
                (*m_pfnDelete)(entry.second);
            else
                delete entry.second;
        }
    }
}

/////////////////////////////////////////////////////////////////////////////
// Temporary maps of the thread

void AFXAPI AfxRegisterTempMap(CHandleMap* pMap)
{
    if (pMap == NULL)
        return;
    std::vector<CHandleMap*>& maps = t_tempMaps.maps;
    if (std::find(maps.begin(), maps.end(), pMap) == maps.end())
        maps.push_back(pMap);
}

void AFXAPI AfxDeleteTempMaps()
{
    if (t_tempMaps.nLockCount == 0)
        DeleteTempsOfThread();
}

void AFXAPI AfxLockTempMaps()
{
    t_tempMaps.nLockCount++;
}

BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps)
{
    if (t_tempMaps.nLockCount != 0 && --t_tempMaps.nLockCount == 0) {
        if (bDeleteTemps)
            DeleteTempsOfThread();
        return TRUE;
    }
    return FALSE;
}
