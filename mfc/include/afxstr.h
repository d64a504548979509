// afxstr.h - CString, the layer's (wide) string.
//
// A CString is one pointer to its characters; the length and the capacity sit
// in a header just before them, and the characters always end with a zero.
// So a CString reads as an LPCTSTR wherever one is wanted. Every CString owns
// its buffer (copies are deep), which makes GetBuffer and LockBuffer plain
// operations. Narrow strings are converted with the ANSI code page.
#pragma once

#ifndef __AFXSTR_H__
#define __AFXSTR_H__

#include <windows.h>
#include <tchar.h>
#include <stdarg.h>
#include <afxver_.h>

struct CStringData
{
    int nDataLength;    // characters, without the terminating zero
    int nAllocLength;   // capacity, without the terminating zero
    int nLocks;         // LockBuffer count (informational)
    int nReserved;

    wchar_t* data() { return reinterpret_cast<wchar_t*>(this + 1); }
};

class AFX_VMFC_API CString
{
public:
    typedef wchar_t XCHAR;
    typedef wchar_t* PXSTR;
    typedef const wchar_t* PCXSTR;
    typedef char YCHAR;
    typedef const char* PCYSTR;

    // Construction. A string argument made with MAKEINTRESOURCE loads that
    // string resource.
    CString();
    CString(const CString& stringSrc);
    CString(CString&& stringSrc);
    CString(LPCWSTR lpsz);
    CString(LPCSTR lpsz);
    CString(const unsigned char* lpsz);
    CString(LPCWSTR lpch, int nLength);
    CString(LPCSTR lpch, int nLength);
    explicit CString(wchar_t ch, int nRepeat = 1);
    explicit CString(char ch, int nRepeat = 1);
    ~CString();

    // Size and characters
    int GetLength() const { return GetData()->nDataLength; }
    int GetAllocLength() const { return GetData()->nAllocLength; }
    BOOL IsEmpty() const { return GetData()->nDataLength == 0; }
    void Empty();
    wchar_t GetAt(int nIndex) const;
    void SetAt(int nIndex, wchar_t ch);
    wchar_t operator[](int nIndex) const { return GetAt(nIndex); }
    operator LPCWSTR() const { return m_pszData; }
    LPCWSTR GetString() const { return m_pszData; }
    void Truncate(int nNewLength);
    void Preallocate(int nLength);
    void FreeExtra();

    // Assignment and concatenation
    CString& operator=(const CString& stringSrc);
    CString& operator=(CString&& stringSrc);
    CString& operator=(LPCWSTR lpsz);
    CString& operator=(LPCSTR lpsz);
    CString& operator=(const unsigned char* lpsz);
    CString& operator=(wchar_t ch);
    CString& operator=(char ch);
    CString& operator+=(const CString& string);
    CString& operator+=(LPCWSTR lpsz);
    CString& operator+=(LPCSTR lpsz);
    CString& operator+=(wchar_t ch);
    CString& operator+=(char ch);
    void SetString(LPCWSTR lpsz);
    void SetString(LPCWSTR lpch, int nLength);
    void Append(const CString& strSrc);
    void Append(LPCWSTR lpsz);
    void Append(LPCWSTR lpch, int nLength);
    void AppendChar(wchar_t ch);

    // Comparison (Compare is ordinal, Collate follows the locale)
    int Compare(LPCWSTR lpsz) const;
    int CompareNoCase(LPCWSTR lpsz) const;
    int Collate(LPCWSTR lpsz) const;
    int CollateNoCase(LPCWSTR lpsz) const;

    // Extraction
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCWSTR lpszCharSet) const;
    CString SpanExcluding(LPCWSTR lpszCharSet) const;
    // The next token after iStart (delimiters skipped); iStart becomes -1 and
    // the result empty when no token is left.
    CString Tokenize(LPCWSTR pszTokens, int& iStart) const;

    // Searching (-1 when not found)
    int Find(wchar_t ch, int nStart = 0) const;
    int Find(LPCWSTR lpszSub, int nStart = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(LPCWSTR lpszCharSet) const;

    // Changing the characters
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(wchar_t chOld, wchar_t chNew);
    int Replace(LPCWSTR lpszOld, LPCWSTR lpszNew);
    int Remove(wchar_t chRemove);
    int Insert(int nIndex, wchar_t ch);
    int Insert(int nIndex, LPCWSTR pstr);
    int Delete(int nIndex, int nCount = 1);
    CString& Trim();
    CString& Trim(wchar_t chTarget);
    CString& Trim(LPCWSTR pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t chTarget);
    CString& TrimLeft(LPCWSTR pszTargets);
    CString& TrimRight();
    CString& TrimRight(wchar_t chTarget);
    CString& TrimRight(LPCWSTR pszTargets);

    // Formatting, with the conventions of the Microsoft C runtime: %s and %c
    // take wide arguments, %hs and %hc narrow ones.
    void AFX_CDECL Format(LPCWSTR lpszFormat, ...);
    void AFX_CDECL Format(UINT nFormatID, ...);
    void FormatV(LPCWSTR lpszFormat, va_list argList);
    void AFX_CDECL AppendFormat(LPCWSTR lpszFormat, ...);
    void AFX_CDECL AppendFormat(UINT nFormatID, ...);
    void AppendFormatV(LPCWSTR lpszFormat, va_list argList);
    // FormatMessage inserts (%1, %2!d! ...).
    void AFX_CDECL FormatMessage(LPCWSTR lpszFormat, ...);
    void AFX_CDECL FormatMessage(UINT nFormatID, ...);
    void FormatMessageV(LPCWSTR lpszFormat, va_list* pArgList);

    // String resources. LoadString(nID) looks in the module that
    // AfxFindStringResourceHandle answers. FALSE (and an empty string) when
    // the string does not exist.
    BOOL LoadString(UINT nID);
    BOOL LoadString(HINSTANCE hInstance, UINT nID);

    // Direct access to the buffer. GetBuffer(n) answers room for at least n
    // characters and the terminating zero; ReleaseBuffer(-1) takes the length
    // up to the first zero.
    LPWSTR GetBuffer();
    LPWSTR GetBuffer(int nMinBufLength);
    LPWSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void ReleaseBufferSetLength(int nNewLength);
    LPWSTR LockBuffer();
    void UnlockBuffer();

    static int PASCAL StringLength(LPCWSTR psz) { return psz ? (int)wcslen(psz) : 0; }

private:
    CStringData* GetData() const { return reinterpret_cast<CStringData*>(m_pszData) - 1; }
    void Reserve(int nLength, bool bKeep);     // room for nLength characters
    void SetLength(int nLength);
    void AssignWide(LPCWSTR lpch, int nLength);
    void AssignNarrow(LPCSTR lpch, int nLength);
    void Release();
    void AppendFormatSlots(LPCWSTR lpszFormat, va_list argList);

    LPWSTR m_pszData;
};

typedef CString CStringW;

// Concatenation
AFX_VMFC_API CString AFXAPI operator+(const CString& string1, const CString& string2);
AFX_VMFC_API CString AFXAPI operator+(const CString& string, LPCWSTR lpsz);
AFX_VMFC_API CString AFXAPI operator+(LPCWSTR lpsz, const CString& string);
AFX_VMFC_API CString AFXAPI operator+(const CString& string, LPCSTR lpsz);
AFX_VMFC_API CString AFXAPI operator+(LPCSTR lpsz, const CString& string);
AFX_VMFC_API CString AFXAPI operator+(const CString& string, wchar_t ch);
AFX_VMFC_API CString AFXAPI operator+(wchar_t ch, const CString& string);
AFX_VMFC_API CString AFXAPI operator+(const CString& string, char ch);
AFX_VMFC_API CString AFXAPI operator+(char ch, const CString& string);

// Comparison, both ways
AFX_VMFC_API bool AFXAPI operator==(const CString& s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator==(const CString& s1, LPCWSTR s2);
AFX_VMFC_API bool AFXAPI operator==(LPCWSTR s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator==(const CString& s1, wchar_t ch);
AFX_VMFC_API bool AFXAPI operator==(wchar_t ch, const CString& s2);
AFX_VMFC_API bool AFXAPI operator!=(const CString& s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator!=(const CString& s1, LPCWSTR s2);
AFX_VMFC_API bool AFXAPI operator!=(LPCWSTR s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator!=(const CString& s1, wchar_t ch);
AFX_VMFC_API bool AFXAPI operator!=(wchar_t ch, const CString& s2);
AFX_VMFC_API bool AFXAPI operator<(const CString& s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator<(const CString& s1, LPCWSTR s2);
AFX_VMFC_API bool AFXAPI operator<(LPCWSTR s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator>(const CString& s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator>(const CString& s1, LPCWSTR s2);
AFX_VMFC_API bool AFXAPI operator>(LPCWSTR s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator<=(const CString& s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator<=(const CString& s1, LPCWSTR s2);
AFX_VMFC_API bool AFXAPI operator<=(LPCWSTR s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator>=(const CString& s1, const CString& s2);
AFX_VMFC_API bool AFXAPI operator>=(const CString& s1, LPCWSTR s2);
AFX_VMFC_API bool AFXAPI operator>=(LPCWSTR s1, const CString& s2);

#endif // __AFXSTR_H__
