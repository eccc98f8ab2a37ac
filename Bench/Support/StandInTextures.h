// The skins that controls load by name (frame pieces, check box states ...) are in the game's
// packages; the sample data holds few of them. After a start with its log captured, every texture
// the engine reported missing ("Texture <name> not found in <folder>") gets a small grey stand-in,
// so that later starts find every texture as the game does instead of searching the textures
// folder and logging warnings for every control.
#pragma once

#include "Core.h"
#include "TextureRegistry.h"

namespace StandInTextures
{
// The name in a missing-texture line, or an empty text for any other line.
inline FString MissingTextureName(const FString& Line)
{
    static const FString Start = TEXT("Texture ");
    const INT End = Line.InStr(TEXT(" not found in "));
    if (End <= Start.Len() || !Line.Left(Start.Len()).Equals(Start))
        return FString();
    return Line.Mid(Start.Len(), End - Start.Len());
}

// The names of the textures the captured lines report missing, each once.
inline TArray<FString> MissingNames(const FLogCapture& Log)
{
    TArray<FString> Names;
    for (const FLogCapture::FLine& Line : Log.Lines())
    {
        const FString Name = MissingTextureName(Line.Text);
        if (!Name.IsEmpty() && Names.FindItemIndex(Name) == INDEX_NONE)
            Names.AddItem(Name);
    }
    return Names;
}

// Registers a stand-in for every named texture the engine does not hold; gives how many.
inline int Supply(const TArray<FString>& Names)
{
    constexpr INT StandInSize = 8;
    int Supplied = 0;
    for (const FString& Name : Names)
    {
        if (FindEngineTexture(*Name))
            continue;
        RegisterEngineTexture(new UTexture(Name, FImage(StandInSize, StandInSize, FColor(128, 128, 128))));
        ++Supplied;
    }
    return Supplied;
}

// Registers a stand-in for every texture the captured lines report missing; gives how many.
inline int SupplyMissing(const FLogCapture& Log)
{
    return Supply(MissingNames(Log));
}
}
