/*
 * Keeps the names of recent whisper partners, oldest first, and lets the chat line step through
 * them. AddWhisperName keeps a name once, at the newest end, and puts the shared cursor on it.
 * Attach hands out the newest name and must come before Change, which returns 0 until then and
 * again after Clear.
 */
#include "Chat/NCChatWhisperInfo.h"

#include <algorithm>

void NCChatWhisperInfo::AddWhisperName(const FString& Name)
{
    guard(NCChatWhisperInfo::AddWhisperName);
    if (Name.IsEmpty() || Name.Len() >= MaxNameLength || Name[0] == u'-')
        return;
    for (INT Index = 0; Index < m_Names.Num(); ++Index)
    {
        if (m_Names[Index] == Name)
        {
            m_Names.Remove(Index);
            break;
        }
    }
    if (m_Names.Num() >= MaxNames)
        m_Names.Remove(0);
    m_Names.AddItem(Name);
    m_nCursor = m_Names.Num() - 1;
    unguard;
}

UBOOL NCChatWhisperInfo::Attach(FString& Name)
{
    m_bAttached = 1;
    if (m_Names.Num() == 0)
        return 0;
    Name = m_Names.Last();
    return 1;
}

UBOOL NCChatWhisperInfo::Change(UBOOL bOlder, FString& Name)
{
    guard(NCChatWhisperInfo::Change);
    if (!m_bAttached)
        return 0;
    const INT Newest = m_Names.Num() - 1;
    if (bOlder)
    {
        m_nCursor = std::max(m_nCursor - 1, 0);
        if (!m_Names.IsValidIndex(m_nCursor))
            return 0;
        Name = m_Names[m_nCursor];
        return 1;
    }
    // With three names, newer moves the cursor from 2 to 3 and blanks the name; older then returns
    // to 2, the newest.
    if (m_nCursor == Newest)
    {
        ++m_nCursor;
        Name.Empty();
        return 1;
    }
    if (m_nCursor > Newest)
        return 0;
    m_nCursor = std::min(m_nCursor + 1, Newest);
    if (!m_Names.IsValidIndex(m_nCursor))
        return 0;
    Name = m_Names[m_nCursor];
    return 1;
    unguard;
}

void NCChatWhisperInfo::Clear()
{
    m_bAttached = 0;
    m_Names.Empty();
}
