// NCChatChannelManager: the chat channels, owned by the console: the text colour of each channel,
// as the UI definition lists them. A channel's colour is found by its position in that list.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCChatChannelManager
{
public:
    DECLARE_GMALLOC_NEW

    // The colour of a channel when the definition gives none at all.
    static constexpr DWORD DefaultChannelColor = 0xFFFFFFFF;

    struct FChannelColor
    {
        INT Index;
        DWORD Color;
    };

    // Appends the pair; its position.
    INT AddChannelColor(INT Index, DWORD Color) { return m_Colors.AddItem(FChannelColor{Index, Color}); }
    // The colour of the n-th pair added (the stored channel index is not consulted); the first
    // pair's colour for a position outside the list, the default colour when the list is empty.
    DWORD GetChannelColor(INT Position) const
    {
        if (m_Colors.Num() == 0)
            return DefaultChannelColor;
        return m_Colors.IsValidIndex(Position) ? m_Colors[Position].Color : m_Colors[0].Color;
    }
    const TArray<FChannelColor>& GetChannelColors() const { return m_Colors; }

private:
    TArray<FChannelColor> m_Colors;
};
