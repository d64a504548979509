// CString: one pointer to zero-terminated wide characters, with the length
// and the capacity in a CStringData header just before them.
#include <afx.h>

#include <wchar.h>
#include <wctype.h>

// The Microsoft C runtime's formatting functions (%s and %c take wide
// arguments in the wide functions). The underscore names are never redirected
// to MinGW's ISO implementations.
extern "C" {
_CRTIMP int __cdecl _vsnwprintf(wchar_t* buffer, size_t count, const wchar_t* format, va_list argptr);
_CRTIMP int __cdecl _vscwprintf(const wchar_t* format, va_list argptr);
}

namespace {

// The shared empty string. It is never written: every function that writes
// characters first gets a buffer of its own (Reserve).
struct NilString
{
    // The characters must follow the header directly, because GetData and data() step between the
    // two by the header's size.
    CStringData header;
    wchar_t ch[2];
};
// Allocate stores this in nReserved, and CStringCopyAt tests it before it accepts a pointer as a
// CString buffer.
const int kHeaderMark = 0x43537472;      // marks the header of every CString buffer
// Length and capacity are 0 and the characters are zeros, so an empty CString costs no allocation
// and can still be read as a terminated string.
NilString s_nil = {{0, 0, 0, kHeaderMark}, {0, 0}};

inline CStringData* NilData()
{
    return &s_nil.header;
}

// nAlloc counts characters without the terminator, which is added here: for nAlloc 10 the block is
// the header plus 22 bytes, as wchar_t has 2 bytes on Windows. The new buffer holds an empty
// string. Callers need no NULL test, since a failed malloc ends the process.
CStringData* Allocate(int nAlloc)
{
    size_t nBytes = sizeof(CStringData) + (size_t(nAlloc) + 1) * sizeof(wchar_t);
    CStringData* p = static_cast<CStringData*>(::malloc(nBytes));
    if (p == NULL)
        ::abort();          // out of memory: nothing sensible is left to do
    p->nDataLength = 0;
    p->nAllocLength = nAlloc;
    p->nLocks = 0;
    p->nReserved = kHeaderMark;
    p->data()[0] = 0;
    return p;
}

// The shared empty string is static storage and must not reach free, so buffers are released
// through this function and not by a direct call.
inline void Free(CStringData* p)
{
    if (p != NilData())
        ::free(p);
}

// NULL counts as length 0, which AssignWide and Append then treat as no text.
inline int SafeLength(LPCWSTR psz)
{
    return psz != NULL ? (int)wcslen(psz) : 0;
}

// The C runtime comparisons need a real pointer, so NULL is turned into an empty string for them.
inline LPCWSTR SafeString(LPCWSTR psz)
{
    return psz != NULL ? psz : L"";
}

// Length of the wide form of a narrow string in the ANSI code page.
int WideLength(LPCSTR lpch, int nLength)
{
    // MultiByteToWideChar rejects a length of 0 and takes -1 as a request to read up to a
    // terminator, so neither is passed on.
    if (lpch == NULL || nLength <= 0)
        return 0;
    // Without an output buffer the call just counts. The explicit input length keeps a terminator
    // out of the count.
    return ::MultiByteToWideChar(CP_ACP, 0, lpch, nLength, NULL, 0);
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// Buffer management

void CString::Reserve(int nLength, bool bKeep)
{
    // After this call the string owns a buffer for nLength characters plus the terminator, and it
    // may be written. If a new buffer is needed, bKeep decides whether the old text is carried
    // over, and pointers into the old buffer become invalid.
    if (nLength < 0)
        nLength = 0;
    CStringData* pOld = GetData();
    // The shared empty string fails this test even for length 0, so it is replaced before a caller
    // writes. A buffer that is large enough stays as it is, and its text is not cleared.
    if (pOld != NilData() && nLength <= pOld->nAllocLength)
        return;
    int nAlloc = nLength;
    int nKeep = bKeep ? pOld->nDataLength : 0;
    if (pOld != NilData() && bKeep) {
        // With capacity 100, a request for 101 allocates 150, while a request for 400 allocates
        // 400. A string that leaves the shared empty buffer gets just what it asked for.
        int nGrown = pOld->nAllocLength + pOld->nAllocLength / 2;   // appends stay amortised
        if (nGrown > nAlloc)
            nAlloc = nGrown;
    }
    // The kept text fits: its length is within the old capacity, and that was less than nLength or
    // there was no text at all.
    CStringData* pNew = Allocate(nAlloc);
    if (nKeep > 0)
        wmemcpy(pNew->data(), pOld->data(), nKeep);
    pNew->nDataLength = nKeep;
    pNew->data()[nKeep] = 0;
    // The lock count moves along, so a later UnlockBuffer still finds the count that LockBuffer
    // raised.
    pNew->nLocks = pOld->nLocks;
    Free(pOld);
    m_pszData = pNew->data();
}

// Sets the length and writes the terminator there, but makes no room: with capacity 5, a request
// for 8 gives 5. Callers therefore reserve first. The shared empty string is left untouched.
void CString::SetLength(int nLength)
{
    CStringData* pData = GetData();
    if (pData == NilData())
        return;
    if (nLength < 0)
        nLength = 0;
    if (nLength > pData->nAllocLength)
        nLength = pData->nAllocLength;
    pData->nDataLength = nLength;
    m_pszData[nLength] = 0;
}

// Ends on the shared empty string, so the object stays usable and a second call frees nothing.
void CString::Release()
{
    Free(GetData());
    m_pszData = NilData()->data();
}

// The source needs no terminator, since nLength decides. NULL or empty input keeps the present
// buffer for reuse, whereas Empty gives it back.
void CString::AssignWide(LPCWSTR lpch, int nLength)
{
    if (lpch == NULL || nLength <= 0) {
        SetLength(0);
        return;
    }
    CStringData* pData = GetData();
    // Reserve could free the characters that lpch points to, so a source inside this string is
    // moved within the buffer. With "abcdef", lpch at index 2 and nLength 10, the count is cut to
    // 4 and the result is "cdef". The ranges can overlap, hence wmemmove.
    if (pData != NilData() && lpch >= m_pszData && lpch <= m_pszData + pData->nDataLength) {
        // A part of this string.
        if (nLength > pData->nDataLength - int(lpch - m_pszData))
            nLength = pData->nDataLength - int(lpch - m_pszData);
        wmemmove(m_pszData, lpch, nLength);
        SetLength(nLength);
        return;
    }
    // The old text is about to be overwritten, so growing need not copy it.
    Reserve(nLength, false);
    wmemcpy(m_pszData, lpch, nLength);
    SetLength(nLength);
}

// Works in two passes: the first counts the wide characters, the second fills a buffer of that
// size. Bytes and wide characters can differ in number in a multibyte code page, so nLength cannot
// serve as the size.
void CString::AssignNarrow(LPCSTR lpch, int nLength)
{
    int nWide = WideLength(lpch, nLength);
    if (nWide <= 0) {
        SetLength(0);
        return;
    }
    Reserve(nWide, false);
    ::MultiByteToWideChar(CP_ACP, 0, lpch, nLength, m_pszData, nWide);
    SetLength(nWide);
}

/////////////////////////////////////////////////////////////////////////////
// Construction

CString::CString() : m_pszData(NilData()->data())
{
}

// m_pszData must lead to a valid header before AssignWide looks at it, hence the start on the
// shared empty string. The text is copied, so later changes to one string do not show in the
// other.
CString::CString(const CString& stringSrc) : m_pszData(NilData()->data())
{
    AssignWide(stringSrc.m_pszData, stringSrc.GetLength());
}

// Takes the buffer over without copying. The source goes back to the shared empty string, or both
// destructors would free the same block.
CString::CString(CString&& stringSrc) : m_pszData(stringSrc.m_pszData)
{
    stringSrc.m_pszData = NilData()->data();
}

// A pointer value from 1 to 65535 is a resource ID made with MAKEINTRESOURCE, not an address, so
// it must be recognised before anything reads through it. If the resource is not found the string
// is empty.
CString::CString(LPCWSTR lpsz) : m_pszData(NilData()->data())
{
    if (lpsz != NULL && IS_INTRESOURCE(lpsz))
        LoadString(LOWORD((ULONG_PTR)lpsz));
    else
        AssignWide(lpsz, SafeLength(lpsz));
}

// The resource ID rule of the wide constructor holds here too; real text is converted from the
// ANSI code page.
CString::CString(LPCSTR lpsz) : m_pszData(NilData()->data())
{
    if (lpsz != NULL && IS_INTRESOURCE(lpsz))
        LoadString(LOWORD((ULONG_PTR)lpsz));
    else if (lpsz != NULL)
        AssignNarrow(lpsz, (int)strlen(lpsz));
}

CString::CString(const unsigned char* lpsz) : CString(reinterpret_cast<LPCSTR>(lpsz))
{
}

// The length counts and not a terminator, so zeros inside the range are stored. Compare, Find and
// other members built on the C string functions stop at the first of them.
CString::CString(LPCWSTR lpch, int nLength) : m_pszData(NilData()->data())
{
    AssignWide(lpch, nLength);
}

CString::CString(LPCSTR lpch, int nLength) : m_pszData(NilData()->data())
{
    AssignNarrow(lpch, nLength);
}

// A count of 0 or less leaves the shared empty string in place. A zero character with a positive
// count is stored as counted text.
CString::CString(wchar_t ch, int nRepeat) : m_pszData(NilData()->data())
{
    if (nRepeat > 0) {
        Reserve(nRepeat, false);
        wmemset(m_pszData, ch, nRepeat);
        SetLength(nRepeat);
    }
}

CString::CString(char ch, int nRepeat) : m_pszData(NilData()->data())
{
    // The byte is converted once and the wide result repeated, so a character that takes two bytes
    // in the code page cannot be made this way.
    wchar_t wch = 0;
    if (ch != 0)
        ::MultiByteToWideChar(CP_ACP, 0, &ch, 1, &wch, 1);
    if (nRepeat > 0) {
        Reserve(nRepeat, false);
        wmemset(m_pszData, wch, nRepeat);
        SetLength(nRepeat);
    }
}

CString::~CString()
{
    Free(GetData());
}

/////////////////////////////////////////////////////////////////////////////
// Size and characters

void CString::Empty()
{
    // This gives the memory back; SetLength(0) would keep it.
    Release();
}

// An index equal to the length is valid and reads the terminator, so GetAt(3) on "abc" returns 0.
wchar_t CString::GetAt(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex <= GetLength());
    if (nIndex < 0 || nIndex > GetLength())
        return 0;
    return m_pszData[nIndex];
}

// The upper bound is one lower than in GetAt, so the terminator cannot be overwritten. For an
// empty string no index passes, which also protects the shared one.
void CString::SetAt(int nIndex, wchar_t ch)
{
    ASSERT(nIndex >= 0 && nIndex < GetLength());
    if (nIndex < 0 || nIndex >= GetLength())
        return;
    m_pszData[nIndex] = ch;
}

// A length at or above the present one changes nothing, so TrimRight can call this when there is
// nothing to trim.
void CString::Truncate(int nNewLength)
{
    if (nNewLength >= 0 && nNewLength < GetLength())
        SetLength(nNewLength);
}

// Raises the capacity while text and length stay, so later appends up to nLength need no new
// buffer.
void CString::Preallocate(int nLength)
{
    Reserve(nLength, true);
}

// Moves the text to a buffer of exactly its length, after which pointers from GetBuffer are no
// longer valid.
void CString::FreeExtra()
{
    CStringData* pData = GetData();
    if (pData == NilData() || pData->nAllocLength == pData->nDataLength)
        return;
    // An empty string can use the shared one, so no small block is allocated for it.
    if (pData->nDataLength == 0) {
        Release();
        return;
    }
    CStringData* pNew = Allocate(pData->nDataLength);
    // The one extra character is the terminator.
    wmemcpy(pNew->data(), m_pszData, pData->nDataLength + 1);
    pNew->nDataLength = pData->nDataLength;
    Free(pData);
    m_pszData = pNew->data();
}

/////////////////////////////////////////////////////////////////////////////
// Assignment and concatenation

CString& CString::operator=(const CString& stringSrc)
{
    if (this != &stringSrc)
        AssignWide(stringSrc.m_pszData, stringSrc.GetLength());
    return *this;
}

CString& CString::operator=(CString&& stringSrc)
{
    // Without this test a string moved onto itself would free the very buffer it goes on using.
    if (this != &stringSrc) {
        Free(GetData());
        m_pszData = stringSrc.m_pszData;
        stringSrc.m_pszData = NilData()->data();
    }
    return *this;
}

// A small pointer value loads a string resource, as in the constructor; SetString takes the
// pointer as text.
CString& CString::operator=(LPCWSTR lpsz)
{
    if (lpsz != NULL && IS_INTRESOURCE(lpsz))
        LoadString(LOWORD((ULONG_PTR)lpsz));
    else
        AssignWide(lpsz, SafeLength(lpsz));
    return *this;
}

// NULL goes on to AssignNarrow with length 0, which makes the string empty.
CString& CString::operator=(LPCSTR lpsz)
{
    if (lpsz != NULL && IS_INTRESOURCE(lpsz))
        LoadString(LOWORD((ULONG_PTR)lpsz));
    else
        AssignNarrow(lpsz, lpsz != NULL ? (int)strlen(lpsz) : 0);
    return *this;
}

CString& CString::operator=(const unsigned char* lpsz)
{
    return *this = reinterpret_cast<LPCSTR>(lpsz);
}

// A zero character makes the string empty instead of storing a counted zero.
CString& CString::operator=(wchar_t ch)
{
    AssignWide(&ch, ch != 0 ? 1 : 0);
    return *this;
}

CString& CString::operator=(char ch)
{
    return *this = CString(ch);
}

CString& CString::operator+=(const CString& string)
{
    Append(string.m_pszData, string.GetLength());
    return *this;
}

CString& CString::operator+=(LPCWSTR lpsz)
{
    Append(lpsz, SafeLength(lpsz));
    return *this;
}

// The temporary does the conversion, so a narrow pointer value that is a resource ID appends the
// loaded string.
CString& CString::operator+=(LPCSTR lpsz)
{
    return *this += CString(lpsz);
}

CString& CString::operator+=(wchar_t ch)
{
    AppendChar(ch);
    return *this;
}

CString& CString::operator+=(char ch)
{
    return *this += CString(ch);
}

// No resource ID test is made, so lpsz must be NULL or point to zero-terminated text.
void CString::SetString(LPCWSTR lpsz)
{
    AssignWide(lpsz, SafeLength(lpsz));
}

void CString::SetString(LPCWSTR lpch, int nLength)
{
    AssignWide(lpch, nLength);
}

void CString::Append(const CString& strSrc)
{
    Append(strSrc.m_pszData, strSrc.GetLength());
}

void CString::Append(LPCWSTR lpsz)
{
    Append(lpsz, SafeLength(lpsz));
}

// The other Append forms, AppendChar, the += operators and the formatting functions end here. NULL
// or a count of 0 or less adds nothing and allocates nothing.
void CString::Append(LPCWSTR lpch, int nLength)
{
    if (lpch == NULL || nLength <= 0)
        return;
    int nOldLength = GetLength();
    // The characters may be a part of this string: find them again after growing.
    INT_PTR nOffset = -1;
    // With "abc" and lpch at index 1, a count of 5 is cut to 2 and the result is "abcbc". An lpch
    // at the terminator leaves nothing to add.
    if (GetData() != NilData() && lpch >= m_pszData && lpch <= m_pszData + nOldLength) {
        nOffset = lpch - m_pszData;
        if (nLength > nOldLength - nOffset)
            nLength = int(nOldLength - nOffset);
        if (nLength <= 0)
            return;
    }
    Reserve(nOldLength + nLength, true);
    if (nOffset >= 0)
        lpch = m_pszData + nOffset;
    wmemmove(m_pszData + nOldLength, lpch, nLength);
    SetLength(nOldLength + nLength);
}

void CString::AppendChar(wchar_t ch)
{
    // A zero is dropped, because storing it would end the text early for the C string functions.
    Append(&ch, ch != 0 ? 1 : 0);
}

CString AFXAPI operator+(const CString& string1, const CString& string2)
{
    CString s;
    // The room for both parts is taken at once, so the two appends do not allocate again.
    s.Preallocate(string1.GetLength() + string2.GetLength());
    s.Append(string1);
    s.Append(string2);
    return s;
}

CString AFXAPI operator+(const CString& string, LPCWSTR lpsz)
{
    CString s(string);
    s.Append(lpsz);
    return s;
}

CString AFXAPI operator+(LPCWSTR lpsz, const CString& string)
{
    CString s(lpsz);
    s.Append(string);
    return s;
}

CString AFXAPI operator+(const CString& string, LPCSTR lpsz)
{
    CString s(string);
    s += lpsz;
    return s;
}

CString AFXAPI operator+(LPCSTR lpsz, const CString& string)
{
    CString s(lpsz);
    s.Append(string);
    return s;
}

CString AFXAPI operator+(const CString& string, wchar_t ch)
{
    CString s(string);
    s.AppendChar(ch);
    return s;
}

CString AFXAPI operator+(wchar_t ch, const CString& string)
{
    CString s(ch, 1);
    s.Append(string);
    return s;
}

CString AFXAPI operator+(const CString& string, char ch)
{
    CString s(string);
    s += ch;
    return s;
}

CString AFXAPI operator+(char ch, const CString& string)
{
    CString s(ch, 1);
    s.Append(string);
    return s;
}

/////////////////////////////////////////////////////////////////////////////
// Comparison

int CString::Compare(LPCWSTR lpsz) const
{
    // Compares character values up to the first zero. NULL counts as empty, so an empty string and
    // NULL compare equal.
    return wcscmp(m_pszData, SafeString(lpsz));
}

int CString::CompareNoCase(LPCWSTR lpsz) const
{
    return _wcsicmp(m_pszData, SafeString(lpsz));
}

// The order follows the C runtime's current locale, so it can differ from Compare and change after
// setlocale.
int CString::Collate(LPCWSTR lpsz) const
{
    return wcscoll(m_pszData, SafeString(lpsz));
}

int CString::CollateNoCase(LPCWSTR lpsz) const
{
    return _wcsicoll(m_pszData, SafeString(lpsz));
}

// Unequal lengths settle it first. A string "ab" with a stored zero after it therefore differs
// from "ab" here, although Compare returns 0 for the two.
bool AFXAPI operator==(const CString& s1, const CString& s2) { return s1.GetLength() == s2.GetLength() && s1.Compare(s2) == 0; }
bool AFXAPI operator==(const CString& s1, LPCWSTR s2) { return s1.Compare(s2) == 0; }
bool AFXAPI operator==(LPCWSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
// The length test keeps "aa" from being equal to 'a'.
bool AFXAPI operator==(const CString& s1, wchar_t ch) { return s1.GetLength() == 1 && s1[0] == ch; }
bool AFXAPI operator==(wchar_t ch, const CString& s2) { return s2.GetLength() == 1 && s2[0] == ch; }
bool AFXAPI operator!=(const CString& s1, const CString& s2) { return !(s1 == s2); }
bool AFXAPI operator!=(const CString& s1, LPCWSTR s2) { return s1.Compare(s2) != 0; }
bool AFXAPI operator!=(LPCWSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
bool AFXAPI operator!=(const CString& s1, wchar_t ch) { return !(s1 == ch); }
bool AFXAPI operator!=(wchar_t ch, const CString& s2) { return !(s2 == ch); }
bool AFXAPI operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
bool AFXAPI operator<(const CString& s1, LPCWSTR s2) { return s1.Compare(s2) < 0; }
// The operands are swapped in the call, so the sign is turned round: L"a" < s holds when
// s.Compare(L"a") is above 0.
bool AFXAPI operator<(LPCWSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
bool AFXAPI operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
bool AFXAPI operator>(const CString& s1, LPCWSTR s2) { return s1.Compare(s2) > 0; }
bool AFXAPI operator>(LPCWSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
bool AFXAPI operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
bool AFXAPI operator<=(const CString& s1, LPCWSTR s2) { return s1.Compare(s2) <= 0; }
bool AFXAPI operator<=(LPCWSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
bool AFXAPI operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
bool AFXAPI operator>=(const CString& s1, LPCWSTR s2) { return s1.Compare(s2) >= 0; }
bool AFXAPI operator>=(LPCWSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }

/////////////////////////////////////////////////////////////////////////////
// Extraction

CString CString::Mid(int nFirst) const
{
    // The other Mid sorts out a start that is out of range. With length 5, a start of 8 gives a
    // count of -3, which becomes 0, and a start of -2 gives 7, which becomes 5.
    return Mid(nFirst, GetLength() - nFirst);
}

CString CString::Mid(int nFirst, int nCount) const
{
    int nLength = GetLength();
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    if (nFirst > nLength)
        nFirst = nLength;
    // nFirst is within the string by now, so the subtraction cannot go below 0. Adding nFirst and
    // nCount instead could overflow for a count such as INT_MAX.
    if (nCount > nLength - nFirst)
        nCount = nLength - nFirst;
    if (nFirst == 0 && nCount == nLength)
        return *this;
    return CString(m_pszData + nFirst, nCount);
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    if (nCount < 0)
        nCount = 0;
    // The count is cut before it is subtracted: Right(9) on four characters becomes Mid(0, 4).
    int nLength = GetLength();
    if (nCount > nLength)
        nCount = nLength;
    return Mid(nLength - nCount, nCount);
}

CString CString::SpanIncluding(LPCWSTR lpszCharSet) const
{
    return Left((int)wcsspn(m_pszData, SafeString(lpszCharSet)));
}

CString CString::SpanExcluding(LPCWSTR lpszCharSet) const
{
    // With a NULL or empty set nothing stops the scan and the whole string is returned, while
    // SpanIncluding returns an empty one.
    return Left((int)wcscspn(m_pszData, SafeString(lpszCharSet)));
}

// The caller starts with iStart 0 and repeats until it is -1. For "a,,b" and ",", the first call
// returns "a" and sets iStart to 2, the second skips the comma there, returns "b" and sets 5, and
// the third finds 5 past the length 4 and sets -1. Empty tokens are not returned.
CString CString::Tokenize(LPCWSTR pszTokens, int& iStart) const
{
    int nLength = GetLength();
    if (iStart < 0 || iStart >= nLength) {
        iStart = -1;
        return CString();
    }
    // Without delimiters the rest is a single token. iStart goes to the length, so the next call
    // reports the end.
    if (pszTokens == NULL || *pszTokens == 0) {
        CString rest = Mid(iStart);
        iStart = nLength;
        return rest;
    }
    int nFirst = iStart + (int)wcsspn(m_pszData + iStart, pszTokens);
    // Nothing but delimiters was left, so this is the end and not an empty token.
    if (nFirst >= nLength) {
        iStart = -1;
        return CString();
    }
    int nCount = (int)wcscspn(m_pszData + nFirst, pszTokens);
    iStart = nFirst + nCount + 1;
    return Mid(nFirst, nCount);
}

/////////////////////////////////////////////////////////////////////////////
// Searching

int CString::Find(wchar_t ch, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    // wcschr would find the terminator for a zero, so that search is refused.
    if (nStart >= GetLength() || ch == 0)
        return -1;
    LPCWSTR p = wcschr(m_pszData + nStart, ch);
    return p != NULL ? int(p - m_pszData) : -1;
}

int CString::Find(LPCWSTR lpszSub, int nStart) const
{
    if (lpszSub == NULL)
        return -1;
    if (nStart < 0)
        nStart = 0;
    // A start equal to the length is allowed, unlike in the character search: an empty lpszSub is
    // found there and the length is returned.
    if (nStart > GetLength())
        return -1;
    LPCWSTR p = wcsstr(m_pszData + nStart, lpszSub);
    return p != NULL ? int(p - m_pszData) : -1;
}

int CString::ReverseFind(wchar_t ch) const
{
    // wcsrchr would otherwise report the terminator's place.
    if (ch == 0)
        return -1;
    LPCWSTR p = wcsrchr(m_pszData, ch);
    return p != NULL ? int(p - m_pszData) : -1;
}

int CString::FindOneOf(LPCWSTR lpszCharSet) const
{
    if (lpszCharSet == NULL)
        return -1;
    LPCWSTR p = wcspbrk(m_pszData, lpszCharSet);
    return p != NULL ? int(p - m_pszData) : -1;
}

/////////////////////////////////////////////////////////////////////////////
// Changing the characters

CString& CString::MakeUpper()
{
    // Reserve would allocate a buffer even for an empty string, so that case is left out. The
    // Windows call changes the characters in place and the length stays.
    if (!IsEmpty()) {
        Reserve(GetLength(), true);
        ::CharUpperBuffW(m_pszData, GetLength());
    }
    return *this;
}

CString& CString::MakeLower()
{
    if (!IsEmpty()) {
        Reserve(GetLength(), true);
        ::CharLowerBuffW(m_pszData, GetLength());
    }
    return *this;
}

CString& CString::MakeReverse()
{
    // For length 0 or 1 the loop does not run, so the shared empty string is not written.
    for (int i = 0, j = GetLength() - 1; i < j; i++, j--) {
        wchar_t t = m_pszData[i];
        m_pszData[i] = m_pszData[j];
        m_pszData[j] = t;
    }
    return *this;
}

int CString::Replace(wchar_t chOld, wchar_t chNew)
{
    // Equal characters would be counted as changes although nothing changes, and a zero does not
    // count as text to search for.
    if (chOld == chNew || chOld == 0)
        return 0;
    int nCount = 0;
    for (int i = 0, n = GetLength(); i < n; i++) {
        if (m_pszData[i] == chOld) {
            m_pszData[i] = chNew;
            nCount++;
        }
    }
    // A zero cuts the string, as it would in a C string.
    if (chNew == 0 && nCount > 0)
        SetLength((int)wcslen(m_pszData));
    return nCount;
}

int CString::Replace(LPCWSTR lpszOld, LPCWSTR lpszNew)
{
    int nOldLength = SafeLength(lpszOld);
    // An empty pattern would match at every place without moving pStart, and the loop would not
    // end.
    if (nOldLength == 0)
        return 0;
    int nNewLength = SafeLength(lpszNew);
    int nCount = 0;
    // The result grows in a separate string, so lpszOld and lpszNew may point into this one. The
    // search goes on behind each match and does not look at inserted text: in "aaa", replacing
    // "aa" with "b" gives "ba" and a count of 1.
    CString result;
    LPCWSTR pStart = m_pszData;
    LPCWSTR pEnd = m_pszData + GetLength();
    for (;;) {
        LPCWSTR pFound = wcsstr(pStart, lpszOld);
        if (pFound == NULL)
            break;
        // Room is taken at the first match, so a search that finds nothing allocates nothing.
        if (nCount == 0)
            result.Preallocate(GetLength());
        result.Append(pStart, int(pFound - pStart));
        result.Append(lpszNew, nNewLength);
        pStart = pFound + nOldLength;
        nCount++;
    }
    if (nCount == 0)
        return 0;
    // Adds the text behind the last match.
    result.Append(pStart, int(pEnd - pStart));
    *this = static_cast<CString&&>(result);
    return nCount;
}

int CString::Remove(wchar_t chRemove)
{
    int nLength = GetLength();
    // j is the next place to fill and never passes i, so no character is overwritten before it is
    // read. Removing 'a' from "banana" leaves j at 3, and the return value is also 3.
    int j = 0;
    for (int i = 0; i < nLength; i++) {
        if (m_pszData[i] != chRemove)
            m_pszData[j++] = m_pszData[i];
    }
    int nCount = nLength - j;
    if (nCount > 0)
        SetLength(j);
    return nCount;
}

int CString::Insert(int nIndex, wchar_t ch)
{
    // A zero character becomes an empty string, which inserts nothing.
    return Insert(nIndex, CString(ch, ch != 0 ? 1 : 0));
}

int CString::Insert(int nIndex, LPCWSTR pstr)
{
    int nLength = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    // An index past the end appends.
    if (nIndex > nLength)
        nIndex = nLength;
    CString insert(pstr);       // pstr may point into this string
    int nInsert = insert.GetLength();
    if (nInsert > 0) {
        Reserve(nLength + nInsert, true);
        // The tail must move before the gap is filled, and its old and new places can overlap.
        // Inserting "XY" at 1 in "abc" moves "bc" to index 3, then fills 1 and 2 for "aXYbc".
        wmemmove(m_pszData + nIndex + nInsert, m_pszData + nIndex, nLength - nIndex);
        wmemcpy(m_pszData + nIndex, insert.m_pszData, nInsert);
        SetLength(nLength + nInsert);
    }
    return GetLength();
}

int CString::Delete(int nIndex, int nCount)
{
    int nLength = GetLength();
    if (nIndex < 0)
        nIndex = 0;
    // A negative index was raised to 0 without lowering the count. Nothing is moved or written
    // when the count is not positive or the index is at or past the end.
    if (nCount > 0 && nIndex < nLength) {
        if (nCount > nLength - nIndex)
            nCount = nLength - nIndex;
        // For "abcdef" with index 1 and count 2, the three characters "def" move to index 1 and
        // the length becomes 4, giving "adef".
        wmemmove(m_pszData + nIndex, m_pszData + nIndex + nCount, nLength - nIndex - nCount);
        SetLength(nLength - nCount);
    }
    return GetLength();
}

namespace {

// Number of leading (bLeft) or trailing characters for which pred is true.
template<class PRED>
int CountSpan(LPCWSTR p, int nLength, bool bLeft, PRED pred)
{
    // The bound is tested before pred, so the result lies between 0 and nLength and can go
    // straight to Delete or Truncate. For "  a " it is 2 from the left and 1 from the right.
    int n = 0;
    if (bLeft) {
        while (n < nLength && pred(p[n]))
            n++;
    } else {
        while (n < nLength && pred(p[nLength - 1 - n]))
            n++;
    }
    return n;
}

}  // namespace

CString& CString::TrimLeft()
{
    Delete(0, CountSpan(m_pszData, GetLength(), true, [](wchar_t c) { return iswspace(c) != 0; }));
    return *this;
}

CString& CString::TrimLeft(wchar_t chTarget)
{
    Delete(0, CountSpan(m_pszData, GetLength(), true, [=](wchar_t c) { return c == chTarget; }));
    return *this;
}

CString& CString::TrimLeft(LPCWSTR pszTargets)
{
    // A NULL or empty set trims nothing. wcschr also finds the terminator of pszTargets, so the
    // test for zero keeps a zero stored in the text from counting as a target.
    if (pszTargets != NULL && *pszTargets != 0)
        Delete(0, CountSpan(m_pszData, GetLength(), true,
                            [=](wchar_t c) { return c != 0 && wcschr(pszTargets, c) != NULL; }));
    return *this;
}

CString& CString::TrimRight()
{
    Truncate(GetLength() - CountSpan(m_pszData, GetLength(), false, [](wchar_t c) { return iswspace(c) != 0; }));
    return *this;
}

CString& CString::TrimRight(wchar_t chTarget)
{
    Truncate(GetLength() - CountSpan(m_pszData, GetLength(), false, [=](wchar_t c) { return c == chTarget; }));
    return *this;
}

CString& CString::TrimRight(LPCWSTR pszTargets)
{
    if (pszTargets != NULL && *pszTargets != 0)
        Truncate(GetLength() - CountSpan(m_pszData, GetLength(), false,
                                         [=](wchar_t c) { return c != 0 && wcschr(pszTargets, c) != NULL; }));
    return *this;
}

CString& CString::Trim()
{
    // The right end goes first, as it needs no move, and TrimLeft then has fewer characters to
    // shift.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(wchar_t chTarget)
{
    return TrimRight(chTarget).TrimLeft(chTarget);
}

CString& CString::Trim(LPCWSTR pszTargets)
{
    return TrimRight(pszTargets).TrimLeft(pszTargets);
}


/////////////////////////////////////////////////////////////////////////////
// CString arguments of the formatting functions
//
// MSVC passes an 8-byte class through "..." by value, so Format(L"%s", str)
// sees the character pointer. GCC passes a class with a copy constructor by
// reference to a temporary copy on the caller's stack instead. The
// formatting functions therefore look at every wide-string argument: when it
// is the address of a CString on this thread's stack, they format that
// CString's characters.

#ifdef _WIN64
namespace {

// Sets the size of the arrays in AppendFormatV. When a format needs more slots, the scan returns
// FALSE and the arguments are passed on as they came.
const int kMaxSlots = 64;

// The stack slots the arguments of a format take (each one 8 bytes on x64);
// bWideString marks the ones read as a wide string. FALSE when the format is
// one this scan does not understand.
BOOL ScanFormat(LPCWSTR p, bool* bWideString, int& nSlots)
{
    // Follows the order of a printf field: flags, width, precision, size prefix, type. For L"%*d
    // %s" it fills three slots with false, false, true.
    nSlots = 0;
    while (*p) {
        if (*p++ != L'%')
            continue;
        if (*p == L'%') {
            p++;
            continue;
        }
        while (*p && wcschr(L"-+0 #", *p))
            p++;
        if (*p == L'*') {
            // A star takes its number from an argument, so it needs a slot of its own; without it
            // the later marks would sit on the wrong arguments.
            if (nSlots == kMaxSlots) return FALSE;
            bWideString[nSlots++] = false;
            p++;
        }
        while (*p >= L'0' && *p <= L'9')
            p++;
        if (*p == L'.') {
            p++;
            if (*p == L'*') {
                if (nSlots == kMaxSlots) return FALSE;
                bWideString[nSlots++] = false;
                p++;
            }
            while (*p >= L'0' && *p <= L'9')
                p++;
        }
        bool bNarrow = false;
        bool bWide = false;
        for (;;) {
            if (*p == L'h') { bNarrow = true; p++; }
            else if (*p == L'l' || *p == L'w') { bWide = true; p++; }
            else if (*p == L'L' || *p == L'z' || *p == L'j' || *p == L't') p++;
            else if (*p == L'I') {
                p++;
                // The digits of I32 and I64 belong to the prefix. Left in place, the 3 or 6 would
                // be read as the type letter.
                if ((p[0] == L'3' && p[1] == L'2') || (p[0] == L'6' && p[1] == L'4'))
                    p += 2;
            }
            else break;
        }
        // The end of the format is tested first because wcschr would match the terminator. After
        // an unknown type the number of slots is uncertain, so the scan gives up.
        if (*p == 0 || !wcschr(L"cCdiouxXeEfFgGaAnpsSZ", *p))
            return FALSE;
        if (nSlots == kMaxSlots)
            return FALSE;
        // This marks %s, %ls and %ws. %hs takes narrow text and stays unmarked, as does %S.
        bWideString[nSlots++] = *p == L's' && (bWide || !bNarrow);
        p++;
    }
    return TRUE;
}

// The characters of the CString at p when p is the address of a CString on
// the current thread's stack, else NULL.
LPCWSTR CStringCopyAt(const void* p)
{
    // The thread's own block gives the range of its stack. Text on the heap or in constants lies
    // outside it and is turned away before anything is read.
    const NT_TIB* pTib = reinterpret_cast<const NT_TIB*>(::NtCurrentTeb());
    const char* pLow = static_cast<const char*>(pTib->StackLimit);
    const char* pHigh = static_cast<const char*>(pTib->StackBase);
    const char* pc = static_cast<const char*>(p);
    if (pc < pLow || pc + sizeof(void*) > pHigh || (reinterpret_cast<UINT_PTR>(pc) & 7) != 0)
        return NULL;
    // A CString is a single pointer, so the slot is read as the address of its characters. It can
    // still be any value, such as part of a plain character array on the stack.
    LPCWSTR psz = *reinterpret_cast<LPCWSTR const*>(pc);
    // The shared empty string is accepted before the alignment test, because static storage need
    // not have the 8-byte alignment asked for below.
    if (psz == s_nil.ch)
        return psz;
    if (psz == NULL || (reinterpret_cast<UINT_PTR>(psz) & 7) != 0)
        return NULL;
    const char* pHeader = reinterpret_cast<const char*>(psz) - sizeof(CStringData);
    MEMORY_BASIC_INFORMATION mbi;
    // The memory is queried before the header is read, since an arbitrary address could fault. A
    // guard page must not be touched either: reading it raises an exception and removes the guard.
    if (::VirtualQuery(pHeader, &mbi, sizeof(mbi)) == 0 || mbi.State != MEM_COMMIT ||
        (mbi.Protect & (PAGE_GUARD | PAGE_NOACCESS)) != 0 ||
        (mbi.Protect & (PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                        PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY)) == 0)
        return NULL;
    // State and protection hold for the region up to this end, so the header, and later the text
    // with its terminator, must lie before it.
    const char* pRegionEnd = static_cast<const char*>(mbi.BaseAddress) + mbi.RegionSize;
    if (pHeader + sizeof(CStringData) > pRegionEnd)
        return NULL;
    const CStringData* pData = reinterpret_cast<const CStringData*>(pHeader);
    // The mark and a sensible length must both fit. The length has to be checked here because the
    // next test uses it to find the terminator.
    if (pData->nReserved != kHeaderMark || pData->nDataLength < 0 || pData->nDataLength > pData->nAllocLength)
        return NULL;
    if (reinterpret_cast<const char*>(psz + pData->nDataLength + 1) > pRegionEnd || psz[pData->nDataLength] != 0)
        return NULL;
    return psz;
}

}  // namespace
#endif

/////////////////////////////////////////////////////////////////////////////
// Formatting

void CString::FormatV(LPCWSTR lpszFormat, va_list argList)
{
    // Into a new buffer: the arguments may be this string's own characters.
    CString result;
    // A NULL format adds nothing, so this string then ends up empty.
    result.AppendFormatV(lpszFormat, argList);
    *this = static_cast<CString&&>(result);
}

void CString::AppendFormatV(LPCWSTR lpszFormat, va_list argList)
{
    if (lpszFormat == NULL)
        return;
    va_list args;
#ifdef _WIN64
    // A copy of the arguments with CString copies replaced by their characters.
    static_assert(sizeof(va_list) == sizeof(char*), "va_list is a pointer to the argument slots");
    bool bWideString[kMaxSlots];
    UINT_PTR slots[kMaxSlots];
    int nSlots = 0;
    // If the scan fails or the format takes no arguments, the list goes on unchanged at the end of
    // the function.
    if (ScanFormat(lpszFormat, bWideString, nSlots) && nSlots > 0) {
        bool bChanged = false;
        // Reading from a copy leaves argList at its first argument for the plain path below.
        va_copy(args, argList);
        for (int i = 0; i < nSlots; i++) {
            // An argument takes 8 bytes whatever its type, so reading it as UINT_PTR copies the
            // raw bits, those of a double included.
            slots[i] = va_arg(args, UINT_PTR);
            if (bWideString[i] && slots[i] != 0) {
                if (LPCWSTR psz = CStringCopyAt(reinterpret_cast<const void*>(slots[i]))) {
                    slots[i] = reinterpret_cast<UINT_PTR>(psz);
                    bChanged = true;
                }
            }
        }
        va_end(args);
        if (bChanged) {
            // On x64 a va_list is just a pointer to the slots, so the changed array can take its
            // place.
            AppendFormatSlots(lpszFormat, reinterpret_cast<va_list>(slots));
            return;
        }
    }
#endif
    AppendFormatSlots(lpszFormat, argList);
}

void CString::AppendFormatSlots(LPCWSTR lpszFormat, va_list argList)
{
    va_list args;
    // The arguments are read twice, once to count and once to print, and a va_list cannot be
    // reused after the first reading.
    va_copy(args, argList);
    // The count leaves out the terminator and is negative on an error. With no output or an error
    // the string stays as it was.
    int nCount = _vscwprintf(lpszFormat, args);
    va_end(args);
    if (nCount <= 0)
        return;
    // The text is printed into a string of its own, since the arguments may point into this one
    // and growing it would move them.
    CString formatted;
    formatted.Reserve(nCount, false);
    va_copy(args, argList);
    // The extra character is the terminator's place, which Allocate adds to the capacity.
    int nWritten = _vsnwprintf(formatted.m_pszData, size_t(nCount) + 1, lpszFormat, args);
    va_end(args);
    if (nWritten < 0 || nWritten > nCount)
        nWritten = nCount;
    formatted.SetLength(nWritten);
    Append(formatted);
}

void AFX_CDECL CString::Format(LPCWSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

void AFX_CDECL CString::Format(UINT nFormatID, ...)
{
    CString format;
    // If the ID is not found, format is empty and this string becomes empty too.
    format.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(format, args);
    va_end(args);
}

void AFX_CDECL CString::AppendFormat(LPCWSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    AppendFormatV(lpszFormat, args);
    va_end(args);
}

void AFX_CDECL CString::AppendFormat(UINT nFormatID, ...)
{
    CString format;
    // If the ID is not found, format is empty and nothing is appended.
    format.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::FormatMessageV(LPCWSTR lpszFormat, va_list* pArgList)
{
    LPWSTR pBuffer = NULL;
    // The format uses the numbered inserts of FormatMessage, such as %1, and not printf types.
    // With ALLOCATE_BUFFER the system writes the address of its own buffer to pBuffer, hence the
    // cast. This string changes only afterwards, so the format may be its own text.
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, lpszFormat, 0, 0,
                               reinterpret_cast<LPWSTR>(&pBuffer), 0, pArgList);
    if (n == 0 || pBuffer == NULL)
        Empty();
    else
        AssignWide(pBuffer, (int)n);
    // The system allocated the buffer with LocalAlloc, so LocalFree and not free must release it,
    // after the copy is made.
    if (pBuffer != NULL)
        ::LocalFree(pBuffer);
}

void AFX_CDECL CString::FormatMessage(LPCWSTR lpszFormat, ...)
{
    if (lpszFormat == NULL) {
        Empty();
        return;
    }
    va_list args;
    va_start(args, lpszFormat);
    FormatMessageV(lpszFormat, &args);
    va_end(args);
}

void AFX_CDECL CString::FormatMessage(UINT nFormatID, ...)
{
    CString format;
    // A missing ID leaves the string empty, as a NULL format does in the other overload.
    if (!format.LoadString(nFormatID)) {
        Empty();
        return;
    }
    va_list args;
    va_start(args, nFormatID);
    FormatMessageV(format, &args);
    va_end(args);
}

/////////////////////////////////////////////////////////////////////////////
// String resources

BOOL CString::LoadString(UINT nID)
{
    HINSTANCE hInstance = AfxFindStringResourceHandle(nID);
    if (hInstance == NULL) {
        // The old text goes even on failure, so a caller that ignores the result does not show it
        // by mistake.
        Empty();
        return FALSE;
    }
    return LoadString(hInstance, nID);
}

BOOL CString::LoadString(HINSTANCE hInstance, UINT nID)
{
    // Strings are stored in blocks of 16, each a length followed by its
    // characters; reading the block directly takes strings of any length.
    Empty();
    // String IDs have 16 bits, and MAKEINTRESOURCEW would silently cut a larger one to a different
    // ID.
    if (nID > 0xFFFF)
        return FALSE;
    // Blocks are numbered from 1. ID 100 is in block (100 >> 4) + 1 = 7, at place 100 & 15 = 4.
    HRSRC hResource = ::FindResourceW(hInstance, MAKEINTRESOURCEW((nID >> 4) + 1), MAKEINTRESOURCEW(6) /* RT_STRING */);
    if (hResource == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInstance, hResource);
    const WCHAR* p = hGlobal != NULL ? static_cast<const WCHAR*>(::LockResource(hGlobal)) : NULL;
    if (p == NULL)
        return FALSE;
    // The resource size is in bytes, so it is turned into characters to give the end of the block.
    const WCHAR* pEnd = p + ::SizeofResource(hInstance, hResource) / sizeof(WCHAR);
    // An entry takes its length word and its characters, so this steps to the next one. An unused
    // ID still has a length word, holding 0.
    for (UINT i = 0; i < (nID & 15) && p < pEnd; i++)
        p += 1 + *p;
    // A length of 0 marks an unused ID, so an empty string and a missing one both return FALSE.
    if (p >= pEnd || *p == 0)
        return FALSE;
    int nLength = *p;
    if (p + 1 + nLength > pEnd)
        nLength = int(pEnd - p - 1);
    // Strings in a block have no terminator, so the length must be passed along.
    AssignWide(p + 1, nLength);
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// Direct access to the buffer

LPWSTR CString::GetBuffer()
{
    // An empty string gets a buffer of its own here, because the caller may write through the
    // pointer. There is room for the present length and the terminator, no more.
    Reserve(GetLength(), true);
    return m_pszData;
}

LPWSTR CString::GetBuffer(int nMinBufLength)
{
    // The terminator's place comes on top of nMinBufLength. The length is not changed, so a caller
    // that writes text of another length must call ReleaseBuffer afterwards.
    Reserve(nMinBufLength > GetLength() ? nMinBufLength : GetLength(), true);
    return m_pszData;
}

LPWSTR CString::GetBufferSetLength(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = 0;
    Reserve(nNewLength, true);
    // The length holds at once, without ReleaseBuffer. Characters beyond the old text have no
    // defined value until the caller writes them.
    SetLength(nNewLength);
    return m_pszData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    CStringData* pData = GetData();
    // GetBuffer does not hand out the shared empty string, so there is no written text to measure.
    if (pData == NilData())
        return;
    // A negative length asks for the text to be measured. The scan stops at the capacity, so text
    // without a terminator gets the full capacity as its length.
    if (nNewLength < 0)
        nNewLength = (int)wcsnlen(m_pszData, size_t(pData->nAllocLength));
    SetLength(nNewLength);
}

void CString::ReleaseBufferSetLength(int nNewLength)
{
    // ReleaseBuffer would take a negative length as a request to measure, so it becomes 0 here.
    ReleaseBuffer(nNewLength < 0 ? 0 : nNewLength);
}

LPWSTR CString::LockBuffer()
{
    // GetBuffer comes first, so the count is raised in this string's own header and not in the
    // shared one.
    LPWSTR p = GetBuffer();
    GetData()->nLocks++;
    return p;
}

void CString::UnlockBuffer()
{
    CStringData* pData = GetData();
    // The count stops at 0, so an unlock without a matching lock changes nothing.
    if (pData != NilData() && pData->nLocks > 0)
        pData->nLocks--;
}
