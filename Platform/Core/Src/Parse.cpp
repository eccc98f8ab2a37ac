/*
 * Picks commands, keyed values and tokens out of text. ParseCommand and ParsePatialCommand move
 * the caller's pointer past a match and leave it alone on failure. The Parse overloads look for a
 * key in the stream and leave Value unchanged when it is absent. ParseToken consumes one token per
 * call, and ParseParam runs it over a pointer of its own to find a whole word.
 */
#include "Parse.h"

#include "App.h"

#include <algorithm>

namespace
{
// Characters from 0x80 up count as word characters, so letters outside ASCII also continue a word.
bool IsCommandWordCharacter(TCHAR Ch) { return appIsAlnum(Ch) || Ch == u'_' || Ch >= 0x80; }

const TCHAR* SkipBlanks(const TCHAR* P)
{
    while (appIsSpace(*P))
        ++P;
    return P;
}

// The text right after Match in Stream, or null when Match is absent.
const TCHAR* FindValue(const TCHAR* Stream, const TCHAR* Match)
{
    const TCHAR* Found = appStrfind(Stream, Match);
    // The value begins directly after Match, so a key written with "=" must have the sign in
    // Match.
    return Found ? Found + appStrlen(Match) : nullptr;
}

// A quoted value without its quotes, or the characters up to a blank or comma.
FString ReadValueText(const TCHAR* P)
{
    if (*P == u'"')
    {
        const TCHAR* End = ++P;
        // A missing closing quote lets the value run to the end of the text.
        while (*End && *End != u'"')
            ++End;
        return FString(P, static_cast<INT>(End - P));
    }
    const TCHAR* End = P;
    // In "Name=Bob,Age=3" the key "Name=" gives "Bob".
    while (*End && !appIsSpace(*End) && *End != u',')
        ++End;
    return FString(P, static_cast<INT>(End - P));
}

// The body of a quoted token; P is just after the opening quote and ends after the closing one.
void ReadQuotedToken(const TCHAR*& P, FString& Arg, UBOOL UseEscape)
{
    for (; *P && *P != u'"'; ++P)
    {
        // A backslash is dropped only before a quote or another backslash, so the one in "C:\Dir"
        // stays. Stepping onto the escaped quote here also keeps the loop from taking it as the
        // end.
        if (UseEscape && *P == u'\\' && (P[1] == u'"' || P[1] == u'\\'))
            ++P;
        Arg += *P;
    }
    if (*P == u'"')
        ++P;
}
}

UBOOL ParseCommand(const TCHAR** Stream, const TCHAR* Match)
{
    if (!Stream || !*Stream || !Match || !*Match)
        return FALSE;
    const TCHAR* Start = SkipBlanks(*Stream);
    const INT Length = appStrlen(Match);
    if (appStrnicmp(Start, Match, Length) != 0)
        return FALSE;
    // Demands a word end: "GET" accepts "GET X" but not "GETALL". A Match that ends in a symbol
    // needs no such boundary.
    if (IsCommandWordCharacter(Match[Length - 1]) && IsCommandWordCharacter(Start[Length]))
        return FALSE;
    *Stream = SkipBlanks(Start + Length);
    return TRUE;
}

// Works like ParseCommand without the word end: "GET" accepts "GETALL" and leaves "ALL".
UBOOL ParsePatialCommand(const TCHAR** Stream, const TCHAR* Match)
{
    if (!Stream || !*Stream || !Match || !*Match)
        return FALSE;
    const TCHAR* Start = SkipBlanks(*Stream);
    const INT Length = appStrlen(Match);
    if (appStrnicmp(Start, Match, Length) != 0)
        return FALSE;
    *Stream = SkipBlanks(Start + Length);
    return TRUE;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FString& Value)
{
    const TCHAR* Found = FindValue(Stream, Match);
    if (!Found)
        return FALSE;
    // A key followed by a blank still succeeds, with an empty Value.
    Value = ReadValueText(Found);
    return TRUE;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, INT& Value)
{
    const TCHAR* Found = FindValue(Stream, Match);
    if (!Found)
        return FALSE;
    // Success means that the key was found; the text after it is not checked to be a number.
    Value = appAtoi(Found);
    return TRUE;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, DWORD& Value)
{
    const TCHAR* Found = FindValue(Stream, Match);
    if (!Found)
        return FALSE;
    // Reading 64 bits first lets out-of-range input be clamped, not wrapped: -5 becomes 0 and
    // 5000000000 becomes 4294967295.
    Value = static_cast<DWORD>(std::clamp<SQWORD>(appAtoI64(Found), 0, 0xFFFFFFFF));
    return TRUE;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, FLOAT& Value)
{
    const TCHAR* Found = FindValue(Stream, Match);
    if (!Found)
        return FALSE;
    Value = appAtof(Found);
    return TRUE;
}

UBOOL Parse(const TCHAR* Stream, const TCHAR* Match, SQWORD& Value)
{
    const TCHAR* Found = FindValue(Stream, Match);
    if (!Found)
        return FALSE;
    Value = appAtoI64(Found);
    return TRUE;
}

UBOOL ParseUBOOL(const TCHAR* Stream, const TCHAR* Match, UBOOL& OnOff)
{
    FString Text;
    if (!Parse(Stream, Match, Text))
        return FALSE;
    if (Text == TEXT("true") || Text == TEXT("yes") || Text == TEXT("on"))
        OnOff = TRUE;
    else if (Text == TEXT("false") || Text == TEXT("no") || Text == TEXT("off"))
        OnOff = FALSE;
    else
        OnOff = appAtoi(*Text) != 0;
    return TRUE;
}

UBOOL ParseToken(const TCHAR*& Str, FString& Arg, UBOOL UseEscape)
{
    Arg.Empty();
    if (!Str)
        return FALSE;
    Str = SkipBlanks(Str);
    if (*Str == u'"')
    {
        ++Str;
        ReadQuotedToken(Str, Arg, UseEscape);
        // An empty pair of quotes is a token too: TRUE with an empty Arg, unlike the FALSE at the
        // end of the text.
        return TRUE;
    }
    const TCHAR* Start = Str;
    // Only a blank ends an unquoted token; a quote or comma inside it is kept.
    while (*Str && !appIsSpace(*Str))
        ++Str;
    Arg.AppendChars(Start, static_cast<INT>(Str - Start));
    return Str > Start;
}

FString ParseToken(const TCHAR*& Str, UBOOL UseEscape)
{
    FString Token;
    // The result flag is dropped, so an empty quoted token and the end of the text both come back
    // as an empty string.
    ParseToken(Str, Token, UseEscape);
    return Token;
}

UBOOL ParseParam(const TCHAR* Stream, const TCHAR* Param)
{
    if (!Param || !*Param)
        return FALSE;
    const TCHAR* P = Stream;
    FString Word;
    while (ParseToken(P, Word, FALSE))
    {
        const TCHAR* Name = *Word;
        // Drops a single dash, so "-log" and "log" both match "log", while "--log" and "-log=1" do
        // not.
        if (*Name == u'-')
            ++Name;
        if (appStricmp(Name, Param) == 0)
            return TRUE;
    }
    return FALSE;
}
