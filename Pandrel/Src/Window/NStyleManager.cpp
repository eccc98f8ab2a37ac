/*
 * Owns font styles by name and remembers the last one looked up. Two reserved names also feed the
 * level colour and a separate copy of the link font. A stored style belongs to the manager until
 * it is replaced or Clear deletes it, so a pointer may be stored under one name only.
 */
#include "Window/NStyleManager.h"

namespace
{
const TCHAR* const LevelColorStyleName = TEXT("__SystemStyleLevelColor");
const TCHAR* const LinkStyleName = TEXT("__SystemStyleLink");

// Colours up to 0xFFFFFF have no alpha and count as none.
constexpr DWORD NoColorLimit = 0xFFFFFF;
}

void NStyleManager::AddStyleData(const FString& Name, FontDrawInfo* Style)
{
    if (Name.IsEmpty() || !Style)
        return;
    if (FontDrawInfo** Existing = Styles.Find(Name))
    {
        // Storing the same pointer again must not delete it.
        if (*Existing != Style)
            delete *Existing;
        if (CachedStyle == *Existing)
            ForgetCachedStyle();
    }
    Styles.Set(Name, Style);
    // A colour such as 0x00FFFFFF leaves the earlier level colour in place.
    if (Name == LevelColorStyleName && Style->Color > NoColorLimit)
        LevelColor = Style->Color;
    if (Name == LinkStyleName)
    {
        delete LinkFont;
        LinkFont = new FontDrawInfo(*Style);
    }
}

FontDrawInfo* NStyleManager::GetStyleData(const FString& Name)
{
    if (CachedStyle && CachedName == Name)
        return CachedStyle;
    FontDrawInfo* Found = Styles.FindRef(Name);
    if (Found)
    {
        CachedName = Name;
        CachedStyle = Found;
    }
    return Found;
}

void NStyleManager::Clear()
{
    for (auto& Pair : Styles)
        delete Pair.Value;
    Styles.Empty();
    delete LinkFont;
    LinkFont = nullptr;
    LevelColor = DefaultLevelColor;
    ForgetCachedStyle();
}

void NStyleManager::ForgetCachedStyle()
{
    CachedName.Empty();
    CachedStyle = nullptr;
}
