// Run-time class information of the collections of afxcoll.h.
#include <afx.h>
#include <afxcoll.h>

// Gives one collection class its run-time class record, with CObject as base, and its out-of-line
// destructor, so both are emitted once, here. IMPLEMENT_DYNAMIC lets IsKindOf recognise the class
// but does not make it creatable by name or serializable.
#define _AFX_COLL_IMPLEMENT(class_name) \
    IMPLEMENT_DYNAMIC(class_name, CObject) \
    class_name::~class_name() {}

_AFX_COLL_IMPLEMENT(CPtrArray)
_AFX_COLL_IMPLEMENT(CObArray)
_AFX_COLL_IMPLEMENT(CDWordArray)
_AFX_COLL_IMPLEMENT(CWordArray)
_AFX_COLL_IMPLEMENT(CUIntArray)
_AFX_COLL_IMPLEMENT(CByteArray)
_AFX_COLL_IMPLEMENT(CStringArray)
_AFX_COLL_IMPLEMENT(CPtrList)
_AFX_COLL_IMPLEMENT(CObList)
_AFX_COLL_IMPLEMENT(CStringList)
_AFX_COLL_IMPLEMENT(CMapPtrToPtr)
_AFX_COLL_IMPLEMENT(CMapPtrToWord)
_AFX_COLL_IMPLEMENT(CMapWordToPtr)
_AFX_COLL_IMPLEMENT(CMapWordToOb)
_AFX_COLL_IMPLEMENT(CMapStringToPtr)
_AFX_COLL_IMPLEMENT(CMapStringToOb)
_AFX_COLL_IMPLEMENT(CMapStringToString)
