// NCChatWhisperInfo: the recently used whisper partners, oldest first, and the cursor of the
// chat line's recall keys, which step through them once the whisper prefix was typed alone.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCChatWhisperInfo
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT MaxNames = 64;
    // Names this long or longer are no character names.
    static constexpr INT MaxNameLength = 24;

    // Makes Name the newest partner: a known name (letter case ignored) moves to the end, a new
    // one is appended, dropping the oldest when the list is full. Empty, too long or '-'-led
    // names are ignored.
    void AddWhisperName(const FString& Name);
    // Starts the recall; Shown is the newest partner, false when there is none.
    UBOOL Attach(FString& Name);
    // Steps the recall one partner older or newer. Shown is the partner now chosen, empty when
    // the step went past the newest; false when the step shows nothing.
    UBOOL Change(UBOOL bOlder, FString& Name);
    // Ends the recall and forgets every partner.
    void Clear();

    const TArray<FString>& GetNames() const { return m_Names; }
    INT GetCursor() const { return m_nCursor; }
    UBOOL IsAttached() const { return m_bAttached; }

private:
    TArray<FString> m_Names;
    INT m_nCursor = -1;
    UBOOL m_bAttached = 0;
};
