// FParser: the host's tokenizer of typed lines. A line is split at any of its separator
// characters; runs of separators count as one. Tokens are handed out one at a time in storage
// the parser owns, which callers may rewrite (a name written over a variable) until they ask for
// the next token.
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

class CORE_API FParser
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~FParser() = default;

    // The characters that separate tokens.
    void SetSperator(const TCHAR* Separators) { m_Separators = Separators; }
    // Starts a new line; its first token, or null when it has none.
    FString* SetString(const FString& Line);
    // The next token of the line, or null at its end.
    FString* GetNextToken();
    // The rest of the line behind the last token handed out, as typed, without the separators
    // that lead it.
    FString GetRemainStr() const;
    // Where in the line the next token begins (the line's length at its end).
    INT GetNextTokenPos() const { return SkipSeparators(m_Pos); }
    const FString& GetString() const { return m_Line; }

private:
    UBOOL IsSeparator(TCHAR Ch) const;
    INT SkipSeparators(INT Pos) const;

    FString m_Separators;
    FString m_Line;
    FString m_Token;
    // Just behind the last token handed out.
    INT m_Pos = 0;
};
