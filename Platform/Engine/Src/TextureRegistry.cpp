#include "TextureRegistry.h"

#include "DataDir.h"
#include "Log.h"
#include "Map.h"
#include "Png.h"

namespace
{
struct FBuiltInTexture
{
    const TCHAR* Name;
    FColor Color;
};

constexpr INT BuiltInSize = 4;
const FBuiltInTexture BuiltInTextures[] = {
    {TEXT("Default.BlackTexture"), FColor(0, 0, 0)},
    {TEXT("Default.WhiteTexture"), FColor(255, 255, 255)},
    {TEXT("Default.GrayTexture"), FColor(128, 128, 128)},
};

// Owns the textures; keys compare without regard to letter case.
class FTextureRegistry
{
public:
    FTextureRegistry() = default;
    FTextureRegistry(const FTextureRegistry&) = delete;
    FTextureRegistry& operator=(const FTextureRegistry&) = delete;
    ~FTextureRegistry() { Clear(); }

    TMap<FString, UTexture*> Textures;
    TMap<FString, UTexture*> Placeholders;
    // Names no texture was found for: the textures folder is searched once per name.
    TMap<FString, UBOOL> Missing;

    void Clear()
    {
        for (auto& Pair : Textures)
            delete Pair.Value;
        for (auto& Pair : Placeholders)
            delete Pair.Value;
        Textures.Empty();
        Placeholders.Empty();
        Missing.Empty();
    }
};

FTextureRegistry& Registry()
{
    static FTextureRegistry Instance;
    return Instance;
}

UTexture* MakeBuiltInTexture(const FString& Name)
{
    for (const FBuiltInTexture& BuiltIn : BuiltInTextures)
    {
        if (Name == BuiltIn.Name)
            return new UTexture(BuiltIn.Name, FImage(BuiltInSize, BuiltInSize, BuiltIn.Color));
    }
    return nullptr;
}

// Reads <data>/Textures/Package/.../Name.png; null, with a warning, when absent or unreadable.
UTexture* ReadTextureFile(const FString& Name)
{
    TArray<FString> Parts;
    Name.ParseIntoArray(TEXT("."), &Parts);
    if (Parts.Num() < 2)
    {
        debugf(NAME_Warning, TEXT("Texture name %s is not Package.Group.Name"), *Name);
        return nullptr;
    }
    Parts.Last() += TEXT(".png");
    const FString Folder = appDataDir() * TEXT("Textures");
    const FString Path = appFindDataFile(Folder, Parts);
    if (Path.IsEmpty())
    {
        debugf(NAME_Warning, TEXT("Texture %s not found in %s"), *Name, *Folder);
        return nullptr;
    }
    FImage Pixels;
    if (!appReadPng(Path, Pixels))
    {
        debugf(NAME_Warning, TEXT("Texture %s could not be read from %s"), *Name, *Path);
        return nullptr;
    }
    return new UTexture(Name, std::move(Pixels));
}
}

UTexture* FindEngineTexture(const TCHAR* Name)
{
    return Registry().Textures.FindRef(FString(Name));
}

UTexture* LoadEngineTexture(const TCHAR* Name)
{
    const FString Key(Name);
    if (UTexture* Found = Registry().Textures.FindRef(Key))
        return Found;
    if (Registry().Missing.Find(Key))
    {
        debugf(NAME_Warning, TEXT("Texture %s not found in %s"), *Key, *(appDataDir() * TEXT("Textures")));
        return nullptr;
    }
    UTexture* Texture = MakeBuiltInTexture(Key);
    if (!Texture)
        Texture = ReadTextureFile(Key);
    if (Texture)
        Registry().Textures.Set(Key, Texture);
    else
        Registry().Missing.Set(Key, 1);
    return Texture;
}

UTexture* LoadEngineTextureOrPlaceholder(const TCHAR* Name)
{
    const FString Key(Name);
    if (UTexture* Placeholder = Registry().Placeholders.FindRef(Key))
        return Placeholder;
    if (UTexture* Texture = LoadEngineTexture(Name))
        return Texture;
    return Registry().Placeholders.Set(Key, UTexture::CreatePlaceholder(Key));
}

UTexture* RegisterEngineTexture(UTexture* Texture)
{
    if (UTexture* Previous = Registry().Textures.FindRef(Texture->GetName()))
    {
        if (Previous != Texture)
            delete Previous;
    }
    return Registry().Textures.Set(Texture->GetName(), Texture);
}

void appResetEngineTextures()
{
    Registry().Clear();
}
