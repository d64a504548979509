// afxcoll.h - the collections of pointers, words and strings.
//
//   arrays   CPtrArray, CObArray, CDWordArray, CWordArray, CUIntArray, CByteArray, CStringArray
//   lists    CPtrList, CObList, CStringList
//   maps     CMapPtrToPtr, CMapPtrToWord, CMapWordToPtr, CMapStringToPtr, CMapStringToString
//
// Each is the matching collection template of afxtempl.h with run-time class
// information; the API is the template's (Add, GetAt, GetNext, Lookup,
// GetNextAssoc...), which is the one documented for these classes.
#pragma once

#ifndef __AFXCOLL_H__
#define __AFXCOLL_H__

#include <afx.h>
#include <afxtempl.h>

#define _AFX_COLL_ARRAY(class_name, TYPE, ARG_TYPE) \
    class AFX_VMFC_API class_name : public CArray<TYPE, ARG_TYPE> \
    { \
        DECLARE_DYNAMIC(class_name) \
    public: \
        class_name() {} \
        virtual ~class_name(); \
    };

#define _AFX_COLL_LIST(class_name, TYPE, ARG_TYPE) \
    class AFX_VMFC_API class_name : public CList<TYPE, ARG_TYPE> \
    { \
        DECLARE_DYNAMIC(class_name) \
    public: \
        explicit class_name(INT_PTR nBlockSize = 10) : CList<TYPE, ARG_TYPE>(nBlockSize) {} \
        virtual ~class_name(); \
    };

#define _AFX_COLL_MAP(class_name, KEY, ARG_KEY, VALUE, ARG_VALUE) \
    class AFX_VMFC_API class_name : public CMap<KEY, ARG_KEY, VALUE, ARG_VALUE> \
    { \
        DECLARE_DYNAMIC(class_name) \
    public: \
        explicit class_name(INT_PTR nBlockSize = 10) : CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>(nBlockSize) {} \
        virtual ~class_name(); \
    };

_AFX_COLL_ARRAY(CPtrArray, void*, void*)
_AFX_COLL_ARRAY(CObArray, CObject*, CObject*)
_AFX_COLL_ARRAY(CDWordArray, DWORD, DWORD)
_AFX_COLL_ARRAY(CWordArray, WORD, WORD)
_AFX_COLL_ARRAY(CUIntArray, UINT, UINT)
_AFX_COLL_ARRAY(CByteArray, BYTE, BYTE)
_AFX_COLL_ARRAY(CStringArray, CString, LPCTSTR)

_AFX_COLL_LIST(CPtrList, void*, void*)
_AFX_COLL_LIST(CObList, CObject*, CObject*)
_AFX_COLL_LIST(CStringList, CString, LPCTSTR)

_AFX_COLL_MAP(CMapPtrToPtr, void*, void*, void*, void*)
_AFX_COLL_MAP(CMapPtrToWord, void*, void*, WORD, WORD)
_AFX_COLL_MAP(CMapWordToPtr, WORD, WORD, void*, void*)
_AFX_COLL_MAP(CMapWordToOb, WORD, WORD, CObject*, CObject*)
_AFX_COLL_MAP(CMapStringToPtr, CString, LPCTSTR, void*, void*)
_AFX_COLL_MAP(CMapStringToOb, CString, LPCTSTR, CObject*, CObject*)
_AFX_COLL_MAP(CMapStringToString, CString, LPCTSTR, CString, LPCTSTR)

#endif // __AFXCOLL_H__
