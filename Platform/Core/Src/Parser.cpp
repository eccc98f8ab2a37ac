/*
 * Cuts a line into tokens at the characters in m_Separators. SetString stores the line and returns
 * its first token, and GetNextToken continues from m_Pos until it returns null.
 */
#include "Parser.h"

FString* FParser::SetString(const FString& Line)
{
    m_Line = Line;
    m_Pos = 0;
    return GetNextToken();
}

FString* FParser::GetNextToken()
{
    const INT Start = SkipSeparators(m_Pos);
    if (Start >= m_Line.Len())
    {
        m_Pos = m_Line.Len();
        return nullptr;
    }
    INT End = Start;
    while (End < m_Line.Len() && !IsSeparator(m_Line[End]))
        ++End;
    m_Token = m_Line.Mid(Start, End - Start);
    m_Pos = End;
    // Points to the parser's own buffer, which the next token overwrites.
    return &m_Token;
}

FString FParser::GetRemainStr() const
{
    // Does not move m_Pos; separators inside the remainder are kept.
    return m_Line.Mid(SkipSeparators(m_Pos));
}

UBOOL FParser::IsSeparator(TCHAR Ch) const
{
    for (INT Index = 0; Index < m_Separators.Len(); ++Index)
    {
        if (m_Separators[Index] == Ch)
            return 1;
    }
    return 0;
}

INT FParser::SkipSeparators(INT Pos) const
{
    while (Pos < m_Line.Len() && IsSeparator(m_Line[Pos]))
        ++Pos;
    return Pos;
}
