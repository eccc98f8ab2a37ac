#include "Chat/NCTextBuffer.h"

#include <algorithm>

namespace
{
TCHAR* AllocateText(INT Capacity)
{
    return static_cast<TCHAR*>(GMalloc->Malloc(sizeof(TCHAR) * Capacity, EMallocTag::New));
}
}

INT NCTextBuffer::Prepend(const TCHAR* Text)
{
    const INT Added = Text ? static_cast<INT>(std::char_traits<TCHAR>::length(Text)) : 0;
    if (Added == 0)
        return 0;
    if (!m_pText)
    {
        m_nCapacity = GrowStep;
        m_pText = AllocateText(m_nCapacity);
        m_nLength = 0;
    }
    if (m_nLength + Added < m_nCapacity)
    {
        std::copy_backward(m_pText, m_pText + m_nLength, m_pText + m_nLength + Added);
        std::copy_n(Text, Added, m_pText);
    }
    else
    {
        // Grows by a step for a short text, by the text's length for a longer one: either leaves
        // room for the zero, as the held length was below the old capacity.
        m_nCapacity += Added <= GrowStep ? GrowStep : Added;
        TCHAR* Grown = AllocateText(m_nCapacity);
        std::copy_n(Text, Added, Grown);
        std::copy_n(m_pText, m_nLength, Grown + Added);
        GMalloc->Free(m_pText);
        m_pText = Grown;
    }
    m_nLength += Added;
    m_pText[m_nLength] = 0;
    return Added;
}

void NCTextBuffer::Free()
{
    if (m_pText)
        GMalloc->Free(m_pText);
    m_pText = nullptr;
    m_nLength = 0;
}
