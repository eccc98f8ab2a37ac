// NWndUtil: textures by name, gauge bars and macro captions.
#include "Window/NCGDevice.h"
#include "Window/NCObject.h"
#include "Window/NWndUtil.h"
#include "Window/KeptTexture.h"
#include "Texture.h"
#include "TextureRegistry.h"

#include <algorithm>

namespace
{
constexpr INT MacroTextFlags = 32;
constexpr INT MacroTextMaxLength = 4;
// The centres of the four caption cells over a macro icon.
const struct
{
    INT X, Y;
} MacroTextCells[MacroTextMaxLength] = {{10, 11}, {23, 11}, {10, 24}, {23, 24}};

// A texture found by its name carries the native-object mark; null passes through.
UTexture* MarkFound(UTexture* Texture)
{
    if (Texture)
        Texture->ObjectFlags |= RF_NativeObject;
    return Texture;
}
}

FString NWndUtil::GetTextureName(const UTexture* Texture)
{
    return Texture ? Texture->GetName() : FString();
}

// Looks among the textures that can already be found before trying to load one. An empty name
// skips both steps. On failure the result is null when bFallback is 0, otherwise a warning is
// logged and the black default texture is looked up instead.
UTexture* NWndUtil::LoadTexture(const FString& Name, INT bFallback)
{
    guard(NWndUtil::LoadTexture);
    if (Name.Len() > 0)
    {
        if (UTexture* Found = FindEngineTexture(Name.View()))
            return MarkFound(Found);
        if (UTexture* Loaded = LoadEngineTexture(*Name))
            return MarkFound(Loaded);
    }
    if (!bFallback)
        return nullptr;
    debugf(NAME_Warning, TEXT("Can not find Texture : %s"), *Name);
    return FindEngineTexture(TEXT("Default.BlackTexture"));
    unguard;
}

UTexture* NWndUtil::LoadTexture(std::u16string_view Name, std::u16string_view Suffix, INT bFallback)
{
    // Joining on the stack spares building a string when the texture can already be found. The
    // buffer gets no terminator, so the lookup takes a view with an explicit length. Names over
    // 256 characters, and those not found, go through the other overload, which may load them.
    TCHAR Joined[256];
    const SIZE_T Length = Name.size() + Suffix.size();
    if (Length <= std::size(Joined))
    {
        std::char_traits<TCHAR>::copy(Joined, Name.data(), Name.size());
        std::char_traits<TCHAR>::copy(Joined + Name.size(), Suffix.data(), Suffix.size());
        if (UTexture* Found = FindEngineTexture(std::u16string_view(Joined, Length)))
            return MarkFound(Found);
    }
    return LoadTexture(JoinTexts(Name, Suffix), bFallback);
}

UTexture* FKeptTexture::Load(INT bFallback)
{
    const DWORD Current = appEngineTextureGeneration();
    // The kept pointer is reused only while the engine's texture generation is unchanged; after a
    // change it is looked up again before use. What the LoadTexture call below returns is not
    // kept, so the next call starts with the lookup once more.
    if (!Texture || Generation != Current)
    {
        Texture = MarkFound(FindEngineTexture(Name));
        Generation = Current;
    }
    return Texture ? Texture : NWndUtil::LoadTexture(Name, bFallback);
}

// Left cap L, middle M and right cap R make up the filled width; a part is drawn only from the
// start onwards, each in the part of the texture that belongs to it.
void NWndUtil::DrawGauge(NCGDevice* Device, UTexture* Left, UTexture* Middle, UTexture* Right, INT CapWidth,
                         INT TextureHeight, INT Start, INT FillWidth, INT Height, INT FullWidth, BYTE Alpha)
{
    guard(NWndUtil::DrawGauge);
    if (!Device)
        return;
    // With all three textures present the parts add up to FillWidth. For caps of 10 in a full
    // width of 100, a fill of 95 gives left 10, right 10 - 5 = 5 and middle 80, while a fill of 6
    // gives left 6 and nothing else.
    const INT LeftWidth = Left && FillWidth > 0 ? std::min(FillWidth, CapWidth) : 0;
    const INT RightWidth = Right && FullWidth - FillWidth < CapWidth ? CapWidth - (FullWidth - FillWidth) : 0;
    const INT MiddleWidth = Middle ? FillWidth - LeftWidth - RightWidth : 0;
    if (LeftWidth > 0 && Start < CapWidth)
        Device->DrawTexture(Start, 0, LeftWidth - Start, Height, Start, 0, LeftWidth - Start, TextureHeight, Left,
                            Alpha, 0);
    if (MiddleWidth > 0 && Start < FullWidth - CapWidth)
    {
        // In the same gauge a Start of 30 skips the left cap and moves the middle in by 20, so it
        // is drawn at x 30 and is 60 wide. The source stays the same CapWidth strip, stretched to
        // whatever width is left.
        const INT MiddleStart = Start >= LeftWidth ? Start - LeftWidth : 0;
        Device->DrawTexture(LeftWidth + MiddleStart, 0, MiddleWidth - MiddleStart, Height, 0, 0, CapWidth,
                            TextureHeight, Middle, Alpha, 0);
    }
    if (RightWidth > 0 && Start < FullWidth)
    {
        // The right cap keeps its fixed place at the end of the full width and is uncovered from
        // its left edge. With a Start of 92 and a fill of 95 it is drawn at 92, 3 wide, from
        // texture column 2.
        const INT RightStart = Start >= FullWidth - CapWidth ? Start - (FullWidth - CapWidth) : 0;
        Device->DrawTexture(FullWidth - CapWidth + RightStart, 0, RightWidth - RightStart, Height, RightStart, 0,
                            RightWidth - RightStart, TextureHeight, Right, Alpha, 0);
    }
    unguard;
}

void NWndUtil::DrawGaugeTicks(NCGDevice* Device, UTexture* Texture, INT Count, INT TickWidth, INT TickHeight,
                              INT FullWidth)
{
    guard(NWndUtil::DrawGaugeTicks);
    if (!Device || !Texture)
        return;
    // Count ticks divide the width into Count + 1 equal gaps, so no tick falls on either end: 3
    // ticks over 100 are spaced 25 apart.
    const FLOAT Spacing = static_cast<FLOAT>(FullWidth) / static_cast<FLOAT>(Count + 1);
    // Each tick shows the whole texture, scaled to the tick's size.
    const INT TextureWidth = Texture->GetUSize();
    const INT TextureHeight = Texture->GetVSize();
    for (INT Index = 1; Index <= Count; ++Index)
    {
        // The added half makes the cast below round to the nearest pixel instead of down. A first
        // tick 5 wide at spacing 25 gets 25.5 - 2.5 = 23.
        const FLOAT Centre = Spacing * static_cast<FLOAT>(Index) + 0.5f;
        const INT X = static_cast<INT>(Centre - static_cast<FLOAT>(TickWidth) * 0.5f);
        Device->DrawTexture(X, 0, TickWidth, TickHeight, 0, 0, TextureWidth, TextureHeight, Texture,
                            static_cast<BYTE>(255), 0);
    }
    unguard;
}

void NWndUtil::DrawMacroText(NCGDevice* Device, INT X, INT Y, FColor Color, const FString& Text)
{
    guard(NWndUtil::DrawMacroText);
    // A text of more than four characters is not drawn at all rather than cut short, which also
    // keeps Index inside MacroTextCells.
    if (!Device || Text.Len() == 0 || Text.Len() > MacroTextMaxLength)
        return;
    FontDrawInfo Info;
    Info.Color = Color.DWColor();
    Info.Flags = MacroTextFlags;
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        // Characters are measured one at a time, because each is centred on its own cell. With X
        // at 100, a character 8 wide in the second cell starts at 100 + 23 - 4 = 119.
        const FString Character = Text.Mid(Index, 1);
        FTextSize Size;
        NCGDevice::GetTextSize(*Character, Size, 0);
        const INT CellX = X + MacroTextCells[Index].X - static_cast<INT>(Size.Width * 0.5f);
        const INT CellY = Y + MacroTextCells[Index].Y - static_cast<INT>(Size.Height * 0.5f);
        Device->DrawTextW(CellX, CellY, *Character, &Info, 0);
    }
    unguard;
}
