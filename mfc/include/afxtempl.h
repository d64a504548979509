// afxtempl.h - the collection templates, header only.
//
//   CArray<TYPE, ARG_TYPE>                    growable array
//   CList<TYPE, ARG_TYPE>                     doubly linked list, POSITION based
//   CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>      chained hash table (HashKey, CompareElements)
//   CTypedPtrArray<BASE_CLASS, TYPE>          type-safe views of the pointer
//   CTypedPtrList<BASE_CLASS, TYPE>           collections of afxcoll.h
//   CTypedPtrMap<BASE_CLASS, KEY, VALUE>
//
// Elements are constructed, copied and destroyed as C++ objects, so any
// copyable type (CString among them) is a valid element. An index out of range
// is a fault of the caller (ASSERT).
#pragma once

#ifndef __AFXTEMPL_H__
#define __AFXTEMPL_H__

#include <afx.h>
#include <new>
#include <utility>

/////////////////////////////////////////////////////////////////////////////
// Element helpers

template<class TYPE, class ARG_TYPE>
AFX_INLINE BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    // Relies on == between the two types, so a CMap with CString keys and LPCWSTR arguments
    // compares characters, while two plain pointers compare by address.
    return *pElement1 == *pElement2;
}

// The cast to DWORD_PTR takes integers, pointers and handles; any other key type needs its own
// specialisation. Keys that CompareElements finds equal must hash alike, because a map searches
// just the one bucket the hash selects. For example 0x1230 gives 0x123 ^ 0x1230 = 0x1313, which is
// bucket 4 of 17.
template<class ARG_KEY>
AFX_INLINE UINT AFXAPI HashKey(ARG_KEY key)
{
    // Pointers and handles are aligned: drop the low bits, keep them for small integers.
    DWORD_PTR k = (DWORD_PTR)key;
    return (UINT)((k >> 4) ^ k ^ (k >> 32 >> 3));
}

// Multiplies by 33 and adds each character: "ab" gives 97 * 33 + 98 = 3299. Overflow simply wraps,
// as the arithmetic is unsigned. NULL and the empty string both hash to 0, and upper and lower
// case hash differently.
AFX_INLINE UINT AFXAPI _AfxHashString(LPCWSTR key)
{
    UINT nHash = 0;
    if (key != NULL)
        while (*key)
            nHash = (nHash << 5) + nHash + *key++;
    return nHash;
}

// CMap calls HashKey<ARG_KEY> with the type spelled out, so each string argument type needs an
// exact specialisation; an LPCWSTR without one would be hashed by its address instead of its
// characters.
template<> AFX_INLINE UINT AFXAPI HashKey<LPCWSTR>(LPCWSTR key) { return _AfxHashString(key); }
template<> AFX_INLINE UINT AFXAPI HashKey<LPWSTR>(LPWSTR key) { return _AfxHashString(key); }
template<> AFX_INLINE UINT AFXAPI HashKey<const CString&>(const CString& key) { return _AfxHashString(key); }
template<> AFX_INLINE UINT AFXAPI HashKey<CString>(CString key) { return _AfxHashString(key); }
// Runs the same computation as the wide version, so plain ASCII text hashes alike in both.
template<> AFX_INLINE UINT AFXAPI HashKey<LPCSTR>(LPCSTR key)
{
    UINT nHash = 0;
    // The unsigned char cast keeps characters from 0x80 up from being sign-extended: 0xE9 adds
    // 233, not -23.
    if (key != NULL)
        while (*key)
            nHash = (nHash << 5) + nHash + (unsigned char)*key++;
    return nHash;
}

/////////////////////////////////////////////////////////////////////////////
// CArray

template<class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    // Allocates nothing; the first SetSize to a size above 0 obtains the buffer.
    CArray() : m_pData(NULL), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}
    // A capacity of 0 makes SetCapacity destroy every element and release the buffer.
    virtual ~CArray() { SetCapacity(0, 0); }

    INT_PTR GetSize() const { return m_nSize; }
    INT_PTR GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    INT_PTR GetUpperBound() const { return m_nSize - 1; }

    // New elements are value-initialised (zero for plain types).
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        // Elements below both the old and the new size survive, but growth may move them to
        // another buffer, after which pointers and references into the array are stale. A negative
        // nGrowBy leaves the growth step as it was.
        ASSERT(nNewSize >= 0);
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        if (nNewSize < 0)
            nNewSize = 0;
        // Capacity comes first: SetCapacity moves the existing elements and leaves the room behind
        // them as raw memory, which the next loop turns into objects.
        if (nNewSize > m_nMaxSize)
            SetCapacity(GrownCapacity(nNewSize), m_nSize);
        for (INT_PTR i = m_nSize; i < nNewSize; i++)
            ::new ((void*)(m_pData + i)) TYPE();
        // Runs only when shrinking, and must come before m_nSize changes, since m_nSize still
        // marks the end of the live elements. The capacity stays for later growth.
        for (INT_PTR i = nNewSize; i < m_nSize; i++)
            (m_pData + i)->~TYPE();
        m_nSize = nNewSize;
        // An array shrunk to nothing gives its buffer back, so RemoveAll also frees memory and a
        // reserved capacity does not outlive it.
        if (m_nSize == 0)
            SetCapacity(0, 0);
    }

    // Reallocates to exactly m_nSize elements, moving them, so references into the array become
    // stale.
    void FreeExtra()
    {
        if (m_nSize != m_nMaxSize)
            SetCapacity(m_nSize, m_nSize);
    }
    void RemoveAll() { SetSize(0, -1); }

    // The index is guarded by ASSERT alone, and so it is for ElementAt and operator[], which come
    // through here; SetAt also tests the index itself and ignores one out of range.
    const TYPE& GetAt(INT_PTR nIndex) const { ASSERT(nIndex >= 0 && nIndex < m_nSize); return m_pData[nIndex]; }
    TYPE& GetAt(INT_PTR nIndex) { ASSERT(nIndex >= 0 && nIndex < m_nSize); return m_pData[nIndex]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement)
    {
        ASSERT(nIndex >= 0 && nIndex < m_nSize);
        if (nIndex >= 0 && nIndex < m_nSize)
            m_pData[nIndex] = newElement;
    }
    const TYPE& ElementAt(INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& ElementAt(INT_PTR nIndex) { return GetAt(nIndex); }
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    // Replaces an existing element or grows the array to reach nIndex. Any gap is filled with
    // value-initialised elements: index 5 in an array of 2 creates elements 2 to 4 and leaves a
    // size of 6.
    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        ASSERT(nIndex >= 0);
        if (nIndex < 0)
            return;
        if (nIndex >= m_nSize) {
            TYPE copy(newElement);      // newElement may live in this array
            // Growing may free the buffer that newElement refers to, so from here on only the copy
            // is used.
            SetSize(nIndex + 1, -1);
            m_pData[nIndex] = std::move(copy);
        } else {
            m_pData[nIndex] = newElement;
        }
    }
    // The old size is the index of the new element, which sends SetAtGrow down its growing branch.
    INT_PTR Add(ARG_TYPE newElement)
    {
        INT_PTR nIndex = m_nSize;
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    // Returns the index of the first appended element. TYPE needs a default constructor, because
    // SetSize builds the new elements before they are assigned.
    INT_PTR Append(const CArray& src)
    {
        ASSERT(this != &src);
        INT_PTR nOldSize = m_nSize;
        // Appending an array to itself is refused: SetSize would change src.m_nSize, the bound of
        // the copying loop, as well.
        if (this == &src)
            return nOldSize;
        SetSize(m_nSize + src.m_nSize, -1);
        for (INT_PTR i = 0; i < src.m_nSize; i++)
            m_pData[nOldSize + i] = src.m_pData[i];
        return nOldSize;
    }
    // Resizes first and then assigns, so elements that already exist are overwritten in place and
    // the buffer is reused when it is large enough. An empty src releases the buffer.
    void Copy(const CArray& src)
    {
        if (this == &src)
            return;
        SetSize(src.m_nSize, -1);
        for (INT_PTR i = 0; i < src.m_nSize; i++)
            m_pData[i] = src.m_pData[i];
    }

    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return GetAt(nIndex); }

    // Inserting past the end grows the array first.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        ASSERT(nIndex >= 0 && nCount > 0);
        if (nIndex < 0 || nCount <= 0)
            return;
        // Taken before SetSize and the shifting loop, either of which could free or overwrite the
        // element that newElement refers to.
        TYPE copy(newElement);          // newElement may live in this array
        if (nIndex >= m_nSize) {
            SetSize(nIndex + nCount, -1);
        } else {
            INT_PTR nOldSize = m_nSize;
            SetSize(m_nSize + nCount, -1);
            // Goes from the last element down so that none is overwritten before it has moved.
            // Inserting 2 at index 1 of 3 elements moves 2 to 4, then 1 to 3, and leaves slots 1
            // and 2 for the copies.
            for (INT_PTR i = nOldSize - 1; i >= nIndex; i--)
                m_pData[i + nCount] = std::move(m_pData[i]);
        }
        for (INT_PTR i = 0; i < nCount; i++)
            m_pData[nIndex + i] = copy;
    }
    // Does nothing for a NULL or empty source, or for the array itself, whose elements would shift
    // while they are being read.
    void InsertAt(INT_PTR nStartIndex, CArray* pNewArray)
    {
        ASSERT(pNewArray != NULL && pNewArray != this && nStartIndex >= 0);
        if (pNewArray == NULL || pNewArray == this || nStartIndex < 0 || pNewArray->GetSize() == 0)
            return;
        // Opens the whole gap in one step by filling it with the source's first element, so the
        // remaining elements are shifted once; the loop then overwrites the copies from the second
        // on.
        InsertAt(nStartIndex, pNewArray->GetAt(0), pNewArray->GetSize());
        for (INT_PTR i = 1; i < pNewArray->GetSize(); i++)
            SetAt(nStartIndex + i, pNewArray->GetAt(i));
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        ASSERT(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= m_nSize);
        if (nIndex < 0 || nCount <= 0 || nIndex >= m_nSize)
            return;
        // A count that runs past the end is cut to the elements that remain. It is tested by
        // subtraction, so a huge nCount cannot overflow.
        if (nCount > m_nSize - nIndex)
            nCount = m_nSize - nIndex;
        // Closes the gap from the front: removing 2 at index 1 of 5 elements moves 3 to 1 and 4 to
        // 2. SetSize(3) then destroys the two left over at the end.
        for (INT_PTR i = nIndex + nCount; i < m_nSize; i++)
            m_pData[i - nCount] = std::move(m_pData[i]);
        SetSize(m_nSize - nCount, -1);
    }

protected:
    // Slots 0 to m_nSize - 1 hold constructed objects; those from there up to m_nMaxSize are raw
    // memory that must be constructed before it is assigned to. NULL while the capacity is 0.
    TYPE* m_pData;
    INT_PTR m_nSize;
    INT_PTR m_nMaxSize;
    // Elements added to the capacity at each growth; 0 lets GrownCapacity choose.
    INT_PTR m_nGrowBy;

private:
    // Answers the larger of the requested size and the current capacity plus the step, so repeated
    // Add calls do not reallocate each time. From empty, one Add gives room for 4 and the fifth
    // makes it 8; a full array of 100 grows to 112, as 100 / 8 is 12.
    INT_PTR GrownCapacity(INT_PTR nNewSize) const
    {
        INT_PTR nGrowBy = m_nGrowBy;
        if (nGrowBy == 0) {
            // Grow by an eighth of the size, at least 4 and at most 1024 elements.
            nGrowBy = m_nSize / 8;
            nGrowBy = nGrowBy < 4 ? 4 : (nGrowBy > 1024 ? 1024 : nGrowBy);
        }
        INT_PTR nCapacity = m_nMaxSize + nGrowBy;
        return nNewSize > nCapacity ? nNewSize : nCapacity;
    }
    // Moves the first nKeep elements into a buffer of nCapacity elements.
    void SetCapacity(INT_PTR nCapacity, INT_PTR nKeep)
    {
        // nKeep must exceed neither m_nSize nor nCapacity. The new buffer is allocated before
        // anything is touched, so a failed allocation that throws leaves the elements as they
        // were.
        TYPE* pNew = NULL;
        if (nCapacity > 0) {
            pNew = static_cast<TYPE*>(::operator new(size_t(nCapacity) * sizeof(TYPE)));
            for (INT_PTR i = 0; i < nKeep; i++)
                ::new ((void*)(pNew + i)) TYPE(std::move(m_pData[i]));
        }
        // Covers all the old elements, including those just moved from, which are still objects
        // that need their destructor.
        for (INT_PTR i = 0; i < m_nSize; i++)
            (m_pData + i)->~TYPE();
        ::operator delete(m_pData);
        m_pData = pNew;
        // Only the moved elements count as live now; SetSize constructs from this index on.
        m_nSize = nKeep;
        m_nMaxSize = nCapacity;
    }
};

/////////////////////////////////////////////////////////////////////////////
// CList

template<class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
protected:
    // A POSITION is the address of such a node. It therefore stays valid while other elements are
    // added or removed, and ends when its own node is deleted.
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
        explicit CNode(ARG_TYPE value) : pNext(NULL), pPrev(NULL), data(value) {}
    };

public:
    explicit CList(INT_PTR nBlockSize = 10)
        : m_pNodeHead(NULL), m_pNodeTail(NULL), m_nCount(0), m_nBlockSize(nBlockSize) {}
    virtual ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { ASSERT(m_pNodeHead != NULL); return m_pNodeHead->data; }
    const TYPE& GetHead() const { ASSERT(m_pNodeHead != NULL); return m_pNodeHead->data; }
    TYPE& GetTail() { ASSERT(m_pNodeTail != NULL); return m_pNodeTail->data; }
    const TYPE& GetTail() const { ASSERT(m_pNodeTail != NULL); return m_pNodeTail->data; }

    // The list must not be empty. The value is moved out first because Unlink deletes the node
    // that holds it.
    TYPE RemoveHead()
    {
        ASSERT(m_pNodeHead != NULL);
        CNode* pNode = m_pNodeHead;
        TYPE value(std::move(pNode->data));
        Unlink(pNode);
        return value;
    }
    TYPE RemoveTail()
    {
        ASSERT(m_pNodeTail != NULL);
        CNode* pNode = m_pNodeTail;
        TYPE value(std::move(pNode->data));
        Unlink(pNode);
        return value;
    }

    // A NULL neighbour tells Link that the new node becomes that end of the list.
    POSITION AddHead(ARG_TYPE newElement) { return (POSITION)Link(new CNode(newElement), NULL, m_pNodeHead); }
    POSITION AddTail(ARG_TYPE newElement) { return (POSITION)Link(new CNode(newElement), m_pNodeTail, NULL); }
    void AddHead(CList* pNewList)
    {
        ASSERT(pNewList != NULL && pNewList != this);
        if (pNewList == NULL || pNewList == this)
            return;
        // Walks the source backwards so that its order is kept: putting A, B in front of C adds B,
        // then A, giving A, B, C. The source keeps its elements, as they are copied.
        for (CNode* p = pNewList->m_pNodeTail; p != NULL; p = p->pPrev)
            AddHead(p->data);
    }
    void AddTail(CList* pNewList)
    {
        ASSERT(pNewList != NULL && pNewList != this);
        if (pNewList == NULL || pNewList == this)
            return;
        for (CNode* p = pNewList->m_pNodeHead; p != NULL; p = p->pNext)
            AddTail(p->data);
    }
    void RemoveAll()
    {
        CNode* p = m_pNodeHead;
        while (p != NULL) {
            // The link has to be read before the node is deleted.
            CNode* pNext = p->pNext;
            delete p;
            p = pNext;
        }
        m_pNodeHead = m_pNodeTail = NULL;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return (POSITION)m_pNodeHead; }
    POSITION GetTailPosition() const { return (POSITION)m_pNodeTail; }
    // Returns the element at rPosition and moves rPosition on, to NULL after the last one;
    // rPosition must not be NULL on entry. Having moved on already, a loop that saved the old
    // position can pass it to RemoveAt and carry on.
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* pNode = (CNode*)rPosition;
        rPosition = (POSITION)pNode->pNext;
        return pNode->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* pNode = (CNode*)rPosition;
        rPosition = (POSITION)pNode->pNext;
        return pNode->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* pNode = (CNode*)rPosition;
        rPosition = (POSITION)pNode->pPrev;
        return pNode->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* pNode = (CNode*)rPosition;
        rPosition = (POSITION)pNode->pPrev;
        return pNode->data;
    }

    TYPE& GetAt(POSITION position) { return ((CNode*)position)->data; }
    const TYPE& GetAt(POSITION position) const { return ((CNode*)position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { ((CNode*)pos)->data = newElement; }
    // Deletes the node, so a position the caller still holds for this element must not be used
    // again.
    void RemoveAt(POSITION position)
    {
        ASSERT(position != NULL);
        if (position != NULL)
            Unlink((CNode*)position);
    }

    // NULL position: at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        if (position == NULL)
            return AddHead(newElement);
        CNode* pOld = (CNode*)position;
        return (POSITION)Link(new CNode(newElement), pOld->pPrev, pOld);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        if (position == NULL)
            return AddTail(newElement);
        CNode* pOld = (CNode*)position;
        return (POSITION)Link(new CNode(newElement), pOld, pOld->pNext);
    }

    // A linear search from the head, or from the element after startAfter. Passing the last result
    // back in therefore finds the next match instead of the same one.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = NULL) const
    {
        CNode* p = startAfter == NULL ? m_pNodeHead : ((CNode*)startAfter)->pNext;
        for (; p != NULL; p = p->pNext)
            if (CompareElements(&p->data, &searchValue))
                return (POSITION)p;
        return NULL;
    }
    // Walks nIndex links from the head, so the cost grows with the index; an index out of range
    // gives NULL.
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return NULL;
        CNode* p = m_pNodeHead;
        while (nIndex-- > 0)
            p = p->pNext;
        return (POSITION)p;
    }

protected:
    // Both ends are NULL exactly when the list is empty. The first node has no pPrev and the last
    // no pNext.
    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    INT_PTR m_nCount;
    INT_PTR m_nBlockSize;

private:
    // Puts pNode between two neighbours that must be adjacent, or NULL at an end of the list. For
    // an empty list both are NULL, and the node becomes head and tail at once.
    CNode* Link(CNode* pNode, CNode* pPrev, CNode* pNext)
    {
        pNode->pPrev = pPrev;
        pNode->pNext = pNext;
        if (pPrev != NULL) pPrev->pNext = pNode; else m_pNodeHead = pNode;
        if (pNext != NULL) pNext->pPrev = pNode; else m_pNodeTail = pNode;
        m_nCount++;
        return pNode;
    }
    // The mirror of Link: each neighbour, or the head or tail in its place, is made to bypass the
    // node. Deleting comes last because the links are read from the node itself.
    void Unlink(CNode* pNode)
    {
        if (pNode->pPrev != NULL) pNode->pPrev->pNext = pNode->pNext; else m_pNodeHead = pNode->pNext;
        if (pNode->pNext != NULL) pNode->pNext->pPrev = pNode->pPrev; else m_pNodeTail = pNode->pPrev;
        m_nCount--;
        delete pNode;
    }
};

/////////////////////////////////////////////////////////////////////////////
// CMap

template<class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
public:
    // CTypedPtrMap reads these names from its base class to declare its own parameters and
    // temporaries.
    typedef KEY BASE_KEY;
    typedef ARG_KEY BASE_ARG_KEY;
    typedef VALUE BASE_VALUE;
    typedef ARG_VALUE BASE_ARG_VALUE;

    // What callers see of an entry. The key is const because changing it in place would leave the
    // entry in the bucket of its old hash; the value may be changed freely.
    class CPair
    {
    public:
        const KEY key;
        VALUE value;
    protected:
        explicit CPair(ARG_KEY keyval) : key(keyval), value() {}
    };

protected:
    class CAssoc : public CPair
    {
    public:
        CAssoc* pNext;
        // The full hash, kept so that Next can work out the entry's bucket without hashing the key
        // again.
        UINT nHashValue;
        CAssoc(ARG_KEY keyval, UINT nHash) : CPair(keyval), pNext(NULL), nHashValue(nHash) {}
    };

public:
    // Only the number of buckets is set here; the table itself is allocated by the first insertion
    // or by InitHashTable.
    explicit CMap(INT_PTR nBlockSize = 10)
        : m_pHashTable(NULL), m_nHashTableSize(17), m_nCount(0), m_nBlockSize(nBlockSize) {}
    virtual ~CMap() { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // Copies the value out. When the key is missing rValue is left untouched and nothing is added,
    // unlike operator[].
    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        CAssoc* pAssoc = Find(key);
        if (pAssoc == NULL)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    // Points at the entry inside the map, so the pointer ends with the removal of that key or with
    // RemoveAll.
    const CPair* PLookup(ARG_KEY key) const { return Find(key); }
    CPair* PLookup(ARG_KEY key) { return Find(key); }

    // The value of key, added (value-initialised) when missing.
    VALUE& operator[](ARG_KEY key)
    {
        if (CAssoc* pAssoc = Find(key))
            return pAssoc->value;
        // Without a table the map is empty, so InitHashTable's condition holds.
        if (m_pHashTable == NULL)
            InitHashTable(m_nHashTableSize, TRUE);
        UINT nHash = HashKey<ARG_KEY>(key);
        CAssoc* pAssoc = new CAssoc(key, nHash);
        // The new entry goes to the front of its chain. The number of buckets never changes here,
        // so a map far larger than its table gets long chains and slow searches.
        CAssoc*& rBucket = m_pHashTable[nHash % m_nHashTableSize];
        pAssoc->pNext = rBucket;
        rBucket = pAssoc;
        m_nCount++;
        return pAssoc->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_pHashTable == NULL)
            return FALSE;
        // Points at the link that leads to the current entry, first the bucket and then the
        // previous entry's pNext, so that removing the first entry of a chain needs no special
        // case.
        CAssoc** ppPrev = &m_pHashTable[HashKey<ARG_KEY>(key) % m_nHashTableSize];
        for (CAssoc* pAssoc = *ppPrev; pAssoc != NULL; pAssoc = pAssoc->pNext) {
            if (CompareElements(&pAssoc->key, &key)) {
                *ppPrev = pAssoc->pNext;
                delete pAssoc;
                m_nCount--;
                return TRUE;
            }
            ppPrev = &pAssoc->pNext;
        }
        return FALSE;
    }
    // Frees the table too but keeps m_nHashTableSize, so the next insertion allocates the same
    // number of buckets again.
    void RemoveAll()
    {
        if (m_pHashTable != NULL) {
            for (UINT i = 0; i < m_nHashTableSize; i++) {
                CAssoc* p = m_pHashTable[i];
                while (p != NULL) {
                    CAssoc* pNext = p->pNext;
                    delete p;
                    p = pNext;
                }
            }
            delete[] m_pHashTable;
            m_pHashTable = NULL;
        }
        m_nCount = 0;
    }

    // The marker stands for "before the first entry"; First turns it into a real entry when the
    // iteration begins.
    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        CAssoc* pAssoc = First(rNextPosition);
        ASSERT(pAssoc != NULL);
        if (pAssoc == NULL) {
            rNextPosition = NULL;
            return;
        }
        // Moves on before the caller gets the entry, so the key just returned may be removed
        // during the iteration. Removing the entry that comes next would leave the position
        // dangling. Entries come in bucket order, not in the order they were added.
        rNextPosition = (POSITION)Next(pAssoc);
        rKey = pAssoc->key;
        rValue = pAssoc->value;
    }
    const CPair* PGetFirstAssoc() const { return First(BEFORE_START_POSITION); }
    CPair* PGetFirstAssoc() { return First(BEFORE_START_POSITION); }
    // Answers NULL after the last entry. pAssoc must come from this map, as it is cast back to the
    // full entry to reach its link and hash.
    const CPair* PGetNextAssoc(const CPair* pAssoc) const { return Next((CAssoc*)pAssoc); }
    CPair* PGetNextAssoc(const CPair* pAssoc) { return Next((CAssoc*)pAssoc); }

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Sets the number of buckets (a prime somewhat larger than the expected
    // count works best); only while the map is empty.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
        ASSERT(m_nCount == 0 && hashSize > 0);
        // Entries are placed by hash modulo the table size, so changing the size of a filled map
        // would make them unreachable.
        if (m_nCount != 0 || hashSize == 0)
            return;
        delete[] m_pHashTable;
        m_pHashTable = NULL;
        // With bAllocNow FALSE only the size is recorded, and operator[] allocates the table on
        // the first insertion.
        if (bAllocNow) {
            m_pHashTable = new CAssoc*[hashSize];
            for (UINT i = 0; i < hashSize; i++)
                m_pHashTable[i] = NULL;
        }
        m_nHashTableSize = hashSize;
    }

protected:
    // An array of chain heads, NULL for an empty bucket. While it is NULL itself, m_nCount is 0.
    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    INT_PTR m_nCount;
    INT_PTR m_nBlockSize;

private:
    // Hashes the key to a bucket and compares along that chain only. An unallocated table means
    // the key is missing.
    CAssoc* Find(ARG_KEY key) const
    {
        if (m_pHashTable == NULL)
            return NULL;
        for (CAssoc* p = m_pHashTable[HashKey<ARG_KEY>(key) % m_nHashTableSize]; p != NULL; p = p->pNext)
            if (CompareElements(&p->key, &key))
                return p;
        return NULL;
    }
    // Resolves a POSITION: any value but the start marker already is the address of an entry, or
    // NULL at the end.
    CAssoc* First(POSITION pos) const
    {
        if (pos != BEFORE_START_POSITION)
            return (CAssoc*)pos;
        if (m_pHashTable == NULL)
            return NULL;
        for (UINT i = 0; i < m_nHashTableSize; i++)
            if (m_pHashTable[i] != NULL)
                return m_pHashTable[i];
        return NULL;
    }
    CAssoc* Next(const CAssoc* pAssoc) const
    {
        if (pAssoc == NULL)
            return NULL;
        if (pAssoc->pNext != NULL)
            return pAssoc->pNext;
        // The chain has ended, so the search goes on in the bucket after this entry's own. With
        // hash 35 and 17 buckets the entry is in bucket 1 and the scan starts at 2.
        for (UINT i = pAssoc->nHashValue % m_nHashTableSize + 1; i < m_nHashTableSize; i++)
            if (m_pHashTable[i] != NULL)
                return m_pHashTable[i];
        return NULL;
    }
};

/////////////////////////////////////////////////////////////////////////////
// Type-safe pointer collections over CPtrArray/CObArray, CPtrList/CObList and
// the pointer maps of afxcoll.h

template<class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS
{
public:
    // The wrapper adds no data, only casts. TYPE must be a pointer type that the base collection's
    // stored pointer can be cast to.
    TYPE GetAt(INT_PTR nIndex) const { return (TYPE)BASE_CLASS::GetAt(nIndex); }
    // Reinterprets the stored pointer slot itself as a TYPE, so assigning through the reference
    // changes the array. No address is adjusted here, so over CObArray the CObject part must lie
    // at the start of the class TYPE points to.
    TYPE& ElementAt(INT_PTR nIndex) { return (TYPE&)BASE_CLASS::ElementAt(nIndex); }
    void SetAt(INT_PTR nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
    void SetAtGrow(INT_PTR nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
    INT_PTR Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    INT_PTR Append(const CTypedPtrArray<BASE_CLASS, TYPE>& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray<BASE_CLASS, TYPE>& src) { BASE_CLASS::Copy(src); }
    void InsertAt(INT_PTR nIndex, TYPE newElement, INT_PTR nCount = 1)
    {
        BASE_CLASS::InsertAt(nIndex, newElement, nCount);
    }
    void InsertAt(INT_PTR nStartIndex, CTypedPtrArray<BASE_CLASS, TYPE>* pNewArray)
    {
        BASE_CLASS::InsertAt(nStartIndex, pNewArray);
    }
    TYPE* GetData() { return (TYPE*)BASE_CLASS::GetData(); }
    const TYPE* GetData() const { return (const TYPE*)BASE_CLASS::GetData(); }
    TYPE operator[](INT_PTR nIndex) const { return (TYPE)BASE_CLASS::operator[](nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return (TYPE&)BASE_CLASS::operator[](nIndex); }
};

// These methods hide the base's methods of the same name, so elements go in and come out as TYPE.
// The non-const accessors return references to the stored slot, the const ones a converted copy of
// the pointer.
template<class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS
{
public:
    explicit CTypedPtrList(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    TYPE& GetHead() { return (TYPE&)BASE_CLASS::GetHead(); }
    TYPE GetHead() const { return (TYPE)BASE_CLASS::GetHead(); }
    TYPE& GetTail() { return (TYPE&)BASE_CLASS::GetTail(); }
    TYPE GetTail() const { return (TYPE)BASE_CLASS::GetTail(); }
    TYPE RemoveHead() { return (TYPE)BASE_CLASS::RemoveHead(); }
    TYPE RemoveTail() { return (TYPE)BASE_CLASS::RemoveTail(); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
    void AddHead(CTypedPtrList<BASE_CLASS, TYPE>* pNewList) { BASE_CLASS::AddHead(pNewList); }
    void AddTail(CTypedPtrList<BASE_CLASS, TYPE>* pNewList) { BASE_CLASS::AddTail(pNewList); }
    TYPE& GetNext(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetNext(rPosition); }
    TYPE GetNext(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetNext(rPosition); }
    TYPE& GetPrev(POSITION& rPosition) { return (TYPE&)BASE_CLASS::GetPrev(rPosition); }
    TYPE GetPrev(POSITION& rPosition) const { return (TYPE)BASE_CLASS::GetPrev(rPosition); }
    TYPE& GetAt(POSITION position) { return (TYPE&)BASE_CLASS::GetAt(position); }
    TYPE GetAt(POSITION position) const { return (TYPE)BASE_CLASS::GetAt(position); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
    POSITION InsertBefore(POSITION position, TYPE newElement) { return BASE_CLASS::InsertBefore(position, newElement); }
    POSITION InsertAfter(POSITION position, TYPE newElement) { return BASE_CLASS::InsertAfter(position, newElement); }
};

// Casts values to and from the base map's types; the key and value types of the base come from its
// BASE_ typedefs.
template<class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS
{
public:
    explicit CTypedPtrMap(INT_PTR nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    BOOL Lookup(typename BASE_CLASS::BASE_ARG_KEY key, VALUE& rValue) const
    {
        // The base lookup needs a variable of its own value type, which a VALUE& cannot stand in
        // for, so the result goes through a temporary. rValue is left alone when the key is
        // missing.
        typename BASE_CLASS::BASE_VALUE value;
        if (!BASE_CLASS::Lookup(key, value))
            return FALSE;
        rValue = (VALUE)value;
        return TRUE;
    }
    // Gives the base map's value slot as a VALUE&, so assigning to the result stores into the map.
    VALUE& operator[](typename BASE_CLASS::BASE_ARG_KEY key) { return (VALUE&)BASE_CLASS::operator[](key); }
    void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, newValue); }
    BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey(key); }
    void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const
    {
        // Temporaries of the base's types receive the entry, for the same reason as in Lookup, and
        // are then cast to KEY and VALUE.
        typename BASE_CLASS::BASE_KEY key;
        typename BASE_CLASS::BASE_VALUE value;
        BASE_CLASS::GetNextAssoc(rPosition, key, value);
        rKey = (KEY)key;
        rValue = (VALUE)value;
    }
};

#endif // __AFXTEMPL_H__
