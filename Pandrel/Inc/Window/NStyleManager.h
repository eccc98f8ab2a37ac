// NStyleManager: the registry of named text styles (font, colour, line type) that the UI
// definition declares and windows, definition properties and HTML pages refer to by name. Two
// reserved names set the colour of level numbers and the font of HTML links.
#pragma once

#include "Engine.h"
#include "Binding/Package.h"

class PANDREL_API NStyleManager : public TSingleton<NStyleManager>
{
public:
    static constexpr DWORD DefaultLevelColor = 0xFFFFCC00;

    NStyleManager() = default;
    ~NStyleManager() override { Clear(); }
    NStyleManager(const NStyleManager&) = delete;
    NStyleManager& operator=(const NStyleManager&) = delete;

    // Registers Style under Name and takes ownership of it; a style registered before under the
    // same name is freed. Ignored for an empty name or a null style.
    void AddStyleData(const FString& Name, FontDrawInfo* Style);
    // The style of that name, or null.
    FontDrawInfo* GetStyleData(const FString& Name);
    // The link font, or null when no "__SystemStyleLink" style was registered.
    FontDrawInfo* GetStyleLinkFont() const { return LinkFont; }
    DWORD GetStyleLevelColor() const { return LevelColor; }
    // Frees every style and the link font and restores the default level colour.
    void Clear();

private:
    void ForgetCachedStyle();

    TMap<FString, FontDrawInfo*> Styles;
    DWORD LevelColor = DefaultLevelColor;
    FontDrawInfo* LinkFont = nullptr;
    // The last style found and its name: repeated lookups of one name skip the map.
    FString CachedName;
    FontDrawInfo* CachedStyle = nullptr;
};
