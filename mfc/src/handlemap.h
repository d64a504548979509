// handlemap.h - per-thread maps from a Win32 handle to its C++ wrapper
// (internal to the layer).
//
// A permanent entry is made by the wrapper's Attach and removed by its Detach.
// FromHandle answers the permanent object of a handle, else a temporary one
// that it makes with the map's creation function; temporaries live until
// DeleteTemp, which AfxDeleteTempMaps calls for every map registered for the
// thread (at idle time, unless the maps are locked).
//
// Each map getter (afxMapHWND, afxMapHMENU, afxMapHDC, afxMapHGDIOBJ) is
// defined by the source of the wrapped class: it keeps a thread-local
// CHandleMap*, creates it on demand with its creation functions and registers
// it with AfxRegisterTempMap.
#pragma once

#include <afx.h>
#include <unordered_map>

class CHandleMap
{
public:
    typedef CObject* (*PFNCREATE)(HANDLE h);      // new temporary wrapper with its handle member(s) set
    typedef void (*PFNDELETETEMP)(CObject* p);    // clear the handle member(s), then delete the temporary

    CHandleMap(PFNCREATE pfnCreate, PFNDELETETEMP pfnDelete);
    ~CHandleMap();                                // deletes the remaining temporaries

    CObject* FromHandle(HANDLE h);                // NULL for NULL
    CObject* LookupPermanent(HANDLE h) const;
    CObject* LookupTemporary(HANDLE h) const;
    void SetPermanent(HANDLE h, CObject* pObject);
    void RemoveHandle(HANDLE h);                  // from the permanent map (temporaries stay until DeleteTemp)
    void DeleteTemp();

    int GetPermanentCount() const { return (int)m_permanentMap.size(); }
    int GetTemporaryCount() const { return (int)m_temporaryMap.size(); }

private:
    CHandleMap(const CHandleMap&) = delete;
    CHandleMap& operator=(const CHandleMap&) = delete;

    typedef std::unordered_map<HANDLE, CObject*> Map;
    PFNCREATE m_pfnCreate;
    PFNDELETETEMP m_pfnDelete;
    Map m_permanentMap;
    Map m_temporaryMap;
};

// The current thread's maps; NULL unless bCreate or already made.
CHandleMap* AFXAPI afxMapHWND(BOOL bCreate = FALSE);
CHandleMap* AFXAPI afxMapHMENU(BOOL bCreate = FALSE);
CHandleMap* AFXAPI afxMapHDC(BOOL bCreate = FALSE);
CHandleMap* AFXAPI afxMapHGDIOBJ(BOOL bCreate = FALSE);

// Adds a map to the current thread's list, emptied by AfxDeleteTempMaps. A map
// leaves the list when it is destroyed.
void AFXAPI AfxRegisterTempMap(CHandleMap* pMap);
