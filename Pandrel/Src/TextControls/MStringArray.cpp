// MStringArray: the multi-line edit's line store.
#include "TextControls/MStringArray.h"

// Clears its own links without deleting the neighbours; freeing nodes is left to
// MStringArray::Delete.
MString::~MString()
{
    m_pPrev = nullptr;
    m_pNext = nullptr;
    m_Str.Empty();
}

// The store starts with one empty line.
MStringArray::MStringArray()
{
    Add(-1);
}

MStringArray::~MStringArray()
{
    DeleteAll();
}

// A negative index gives the first line. An index past the end gives the array itself, seen as an
// MString, which is not one of the stored lines.
MString* MStringArray::operator()(INT Index)
{
    if (Index >= m_iNum)
        return this;
    return Seek(Index < 0 ? 0 : Index);
}

MString* MStringArray::Seek(INT Index)
{
    const INT Cached = m_iCurrent;
    if (Index == Cached)
        return m_pCurrent;
    INT Steps = 0;
    MString* (MStringArray::*Step)() = &MStringArray::Next;
    if (Index < Cached)
    {
        if (Cached - Index < Index)
        {
            Steps = Cached - Index;
            Step = &MStringArray::Prev;
        }
        else
        {
            m_pCurrent = m_pHead;
            m_iCurrent = 0;
            Steps = Index;
        }
    }
    else if (m_iNum - Index - 1 < Index - Cached)
    {
        m_pCurrent = m_pTail;
        m_iCurrent = m_iNum - 1;
        Steps = m_iNum - Index - 1;
        Step = &MStringArray::Prev;
    }
    else
    {
        Steps = Index - Cached;
    }
    for (INT Count = 0; Count < Steps; ++Count)
        (this->*Step)();
    return m_pCurrent;
}

// Finds a line without moving the cursor, so Add and Delete can adjust it themselves.
MString* MStringArray::PeekAt(INT Index)
{
    const INT Cached = m_iCurrent;
    MString* const CachedNode = m_pCurrent;
    MString* Node = Seek(Index);
    m_pCurrent = CachedNode;
    m_iCurrent = Cached;
    return Node;
}

// At the first line this returns null and the cursor stays where it is; Next does the same at the
// last line.
MString* MStringArray::Prev()
{
    if (!m_pCurrent || !m_pCurrent->m_pPrev)
        return nullptr;
    m_pCurrent = m_pCurrent->m_pPrev;
    if (m_iCurrent > 0)
        --m_iCurrent;
    return m_pCurrent;
}

MString* MStringArray::Next()
{
    if (!m_pCurrent || !m_pCurrent->m_pNext)
        return nullptr;
    m_pCurrent = m_pCurrent->m_pNext;
    if (m_iCurrent < m_iNum - 1)
        ++m_iCurrent;
    return m_pCurrent;
}

// Index -1 or the line count appends, a smaller one inserts before that line, and anything else is
// refused with 0.
INT MStringArray::Add(INT Index)
{
    if (Index != -1 && (Index < 0 || Index > m_iNum))
        return 0;
    MString* Node = new MString;
    if (m_iNum == 0)
    {
        m_pHead = m_pCurrent = m_pTail = Node;
        m_iCurrent = 0;
    }
    else if (Index == -1 || Index == m_iNum)
    {
        Node->m_pPrev = m_pTail;
        m_pTail->m_pNext = Node;
        m_pTail = Node;
    }
    else
    {
        MString* After = PeekAt(Index);
        Node->m_pPrev = After->m_pPrev;
        Node->m_pNext = After;
        if (After->m_pPrev)
            After->m_pPrev->m_pNext = Node;
        After->m_pPrev = Node;
        if (Index == 0)
            m_pHead = Node;
        // The cached node stays the same node, one place further on.
        if (m_iCurrent >= Index)
            ++m_iCurrent;
    }
    ++m_iNum;
    return 1;
}

void MStringArray::Delete(INT Index)
{
    if (Index < 0 || Index >= m_iNum)
        return;
    const INT Cached = m_iCurrent;
    MString* Node = PeekAt(Index);
    Node->m_Str.Empty();
    // The cursor is settled before the node is unlinked and freed. When a line above it goes, the
    // cursor keeps its node and its index drops by one.
    if (Index < Cached && Cached > 0)
    {
        m_iCurrent = Cached - 1;
    }
    else if (Index == Cached)
    {
        if (Node->m_pPrev)
        {
            m_pCurrent = Node->m_pPrev;
            m_iCurrent = Cached - 1;
        }
        else
        {
            m_pCurrent = Node->m_pNext;
        }
    }
    if (Node->m_pPrev)
        Node->m_pPrev->m_pNext = Node->m_pNext;
    if (Node->m_pNext)
        Node->m_pNext->m_pPrev = Node->m_pPrev;
    if (Index == 0)
        m_pHead = Node->m_pNext;
    if (Index == m_iNum - 1)
        m_pTail = Node->m_pPrev;
    delete Node;
    --m_iNum;
}

void MStringArray::DeleteAll()
{
    for (INT Count = m_iNum; Count > 0; --Count)
        Delete(0);
    m_pHead = m_pCurrent = m_pTail = nullptr;
    m_iCurrent = 0;
}

// Sums the line lengths without counting line breaks. It also leaves the cursor on the last line,
// so the index is set to match the node.
INT MStringArray::GetTotalDataSize()
{
    INT Total = 0;
    for (MString* Node = m_pHead; Node; Node = Node->m_pNext)
    {
        Total += Node->StrLen();
        m_pCurrent = Node;
    }
    if (m_iNum > 0)
        m_iCurrent = m_iNum - 1;
    return Total;
}
