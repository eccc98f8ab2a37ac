#include "TextureRegistry.h"

#include "DataDir.h"
#include "FileManager.h"
#include "FoldedNameMap.h"
#include "Log.h"
#include "Png.h"

#include <cstring>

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

    TFoldedNameMap<UTexture*> Textures;
    TFoldedNameMap<UTexture*> Placeholders;
    // Names no texture was found for: the textures folder is searched once per name (up to
    // MaxRememberedMissingTextures names).
    TFoldedNameMap<UBOOL> Missing;
    // Counts the replacements and clearings of textures.
    DWORD Generation = 0;
    // Packages with textures registered in memory since they were last saved.
    TFoldedNameMap<UBOOL> ChangedPackages;

    void Clear()
    {
        ++Generation;
        for (auto& Pair : Textures)
            delete Pair.second;
        for (auto& Pair : Placeholders)
            delete Pair.second;
        Textures.clear();
        Placeholders.clear();
        Missing.clear();
        ChangedPackages.clear();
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

// The warning that there is no such texture, which a quiet load leaves out. A file that is there
// and cannot be read is a fault and is logged by every load.
template <typename... TArgs>
void LoadWarning(UBOOL bQuiet, const TCHAR* Format, TArgs... Args)
{
    if (!bQuiet)
        debugf(NAME_Warning, Format, Args...);
}

DWORD ReadDword(const TArray<BYTE>& File, INT At)
{
    return DWORD(File[At]) | DWORD(File[At + 1]) << 8 | DWORD(File[At + 2]) << 16 | DWORD(File[At + 3]) << 24;
}

// A DDS file of DXT1 or DXT3 blocks: "DDS ", a 124-byte header (height at 12, width at 16, the
// pixel format's four-character code at 84), then the blocks; null, with a warning, for any other.
UTexture* ReadDDS(const FString& Name, const FString& Path)
{
    constexpr INT HeaderBytes = 128;
    TArray<BYTE> File;
    if (!appLoadFileToArray(File, *Path) || File.Num() < HeaderBytes || ReadDword(File, 0) != 0x20534444 ||
        ReadDword(File, 4) != 124)
    {
        debugf(NAME_Warning, TEXT("Texture %s: %s is no DDS file"), *Name, *Path);
        return nullptr;
    }
    const DWORD Code = ReadDword(File, 84);
    const ETextureFormat Format = Code == 0x31545844 ? TEXF_DXT1 : Code == 0x33545844 ? TEXF_DXT3 : TEXF_RGBA8;
    const DWORD Height = ReadDword(File, 12), Width = ReadDword(File, 16);
    if (Format == TEXF_RGBA8 || Width > DWORD(PNG_MAX_SIDE) || Height > DWORD(PNG_MAX_SIDE))
    {
        debugf(NAME_Warning, TEXT("Texture %s: %s holds no DXT1 or DXT3 picture of at most %d pixels a side"), *Name,
               *Path, PNG_MAX_SIDE);
        return nullptr;
    }
    TArray<BYTE> Blocks;
    Blocks.Add(File.Num() - HeaderBytes);
    std::memcpy(Blocks.GetData(), File.GetData() + HeaderBytes, static_cast<SIZE_T>(Blocks.Num()));
    return UTexture::CreateDXT(Name, Format, INT(Width), INT(Height), Blocks);
}

// Reads <data>/Textures/Package/.../Name.dds, the compressed form the engine keeps, else
// Name.png; null, with a warning, when neither is there or the file is unreadable.
UTexture* ReadTextureFile(const FString& Name, UBOOL bQuiet)
{
    TArray<FString> Parts;
    Name.ParseIntoArray(TEXT("."), &Parts);
    if (Parts.Num() < 2)
    {
        LoadWarning(bQuiet, TEXT("Texture name %s is not Package.Group.Name"), *Name);
        return nullptr;
    }
    const FString FileName = Parts.Last();
    const FString Folder = appDataDir() * TEXT("Textures");
    Parts.Last() = FileName + TEXT(".dds");
    const FString Compressed = appFindDataFile(Folder, Parts);
    if (!Compressed.IsEmpty())
        return ReadDDS(Name, Compressed);
    Parts.Last() = FileName + TEXT(".png");
    const FString Path = appFindDataFile(Folder, Parts);
    if (Path.IsEmpty())
    {
        LoadWarning(bQuiet, TEXT("Texture %s not found in %s"), *Name, *Folder);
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
    return FindEngineTexture(appNameView(Name));
}

UTexture* FindEngineTexture(std::u16string_view Name)
{
    return FindFoldedName(Registry().Textures, Name);
}

UTexture* LoadEngineTexture(const TCHAR* Name)
{
    return LoadEngineTexture(Name, 0);
}

UTexture* LoadEngineTexture(const TCHAR* Name, DWORD LoadFlags)
{
    if (UTexture* Found = FindEngineTexture(Name))
        return Found;
    const UBOOL bQuiet = (LoadFlags & (LOAD_NoWarn | LOAD_Quiet)) != 0;
    const FString Key(Name);
    if (Registry().Missing.contains(Key))
    {
        LoadWarning(bQuiet, TEXT("Texture %s not found in %s"), *Key, *(appDataDir() * TEXT("Textures")));
        return nullptr;
    }
    UTexture* Texture = MakeBuiltInTexture(Key);
    if (!Texture)
        Texture = ReadTextureFile(Key, bQuiet);
    if (Texture)
    {
        Registry().Textures.emplace(Key, Texture);
        return Texture;
    }
    if (Registry().Missing.size() >= static_cast<SIZE_T>(MaxRememberedMissingTextures))
        Registry().Missing.clear();
    Registry().Missing.emplace(Key, 1);
    return nullptr;
}

UTexture* LoadEngineTextureOrPlaceholder(const TCHAR* Name)
{
    if (UTexture* Placeholder = FindFoldedName(Registry().Placeholders, appNameView(Name)))
        return Placeholder;
    if (UTexture* Texture = LoadEngineTexture(Name))
        return Texture;
    const FString Key(Name);
    return Registry().Placeholders.emplace(Key, UTexture::CreatePlaceholder(Key)).first->second;
}

UTexture* RegisterEngineTexture(UTexture* Texture)
{
    UTexture*& Slot = Registry().Textures[Texture->GetName()];
    if (Slot != Texture && Slot)
    {
        delete Slot;
        ++Registry().Generation;
    }
    Slot = Texture;
    const FString& Name = Texture->GetName();
    const INT Dot = Name.InStr(TEXT("."));
    if (Dot > 0)
        Registry().ChangedPackages[Name.Left(Dot)] = 1;
    return Texture;
}

namespace
{
// The file a texture of a package is loaded from; empty when a part of the name cannot be a
// file's name.
FString PackageTextureFile(const FString& Name)
{
    TArray<FString> Parts;
    Name.ParseIntoArray(TEXT("."), &Parts);
    FString Path = appDataDir() * TEXT("Textures");
    for (const FString& Part : Parts)
    {
        if (Part.IsEmpty() || Part.InStr(TEXT("/")) != INDEX_NONE || Part.InStr(TEXT("\\")) != INDEX_NONE)
            return FString();
        Path = Path * Part;
    }
    return Parts.Num() < 2 ? FString() : Path + TEXT(".png");
}

// The texture's picture; a compressed one decoded.
FImage TexturePicture(const UTexture& Texture)
{
    if (Texture.GetFormat() == TEXF_RGBA8)
        return Texture.GetPixels();
    FImage Picture(Texture.GetUSize(), Texture.GetVSize());
    TArray<FColor> Decoded;
    if (Texture.ConvertDXT(Decoded))
        std::memcpy(Picture.GetData(), Decoded.GetData(), Decoded.Num() * sizeof(FColor));
    return Picture;
}

UBOOL SavePackageTexture(const UTexture& Texture)
{
    const FString Path = PackageTextureFile(Texture.GetName());
    if (Path.IsEmpty())
    {
        debugf(NAME_Warning, TEXT("Texture %s cannot be saved: its name is no file's name"), *Texture.GetName());
        return 0;
    }
    const INT Slash = Path.InStr(TEXT("/"), 1);
    if (Slash > 0)
        GFileManager->MakeDirectory(*Path.Left(Slash), 1);
    return appWritePng(Path, TexturePicture(Texture));
}
}

UBOOL appIsEngineTexturePackageChanged(const TCHAR* Package)
{
    return Registry().ChangedPackages.contains(FString(Package));
}

UBOOL appSaveEngineTexturePackage(const TCHAR* Package)
{
    const FString Prefix = FString(Package) + TEXT(".");
    UBOOL bSaved = 1;
    for (const auto& Pair : Registry().Textures)
    {
        if (Pair.first.Left(Prefix.Len()) == Prefix)
            bSaved &= SavePackageTexture(*Pair.second);
    }
    if (bSaved)
        Registry().ChangedPackages.erase(FString(Package));
    return bSaved;
}

void appResetEngineTextures()
{
    Registry().Clear();
}

DWORD appEngineTextureGeneration()
{
    return Registry().Generation;
}
