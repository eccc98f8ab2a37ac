/*
 * Asks Fontconfig for the host's fonts in two ways: by exact file name, and by a character the
 * face must cover. The name search lists the fonts anew on each call. The character search goes
 * through a map guarded by CacheLock, which also remembers misses as empty optionals, so a
 * character that no face covers is searched for once.
 */
#include "SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace
{
FString FileNameOf(const char* Path)
{
    const FString Full = FString::FromUtf8(Path);
    INT Start = 0;
    for (INT Index = 0; Index < Full.Len(); ++Index)
    {
        if (Full[Index] == '/')
            Start = Index + 1;
    }
    // A path without a slash leaves Start at 0 and comes back whole.
    return Full.Mid(Start);
}

// A face as the cache keeps it: plain strings, which outlive the host allocator at exit.
struct FCachedFace
{
    std::string Path;
    int FaceIndex = 0;
};

// Fontconfig's answers never change within a run; the per-character ones are asked for while
// painting, so each is looked up once.
std::mutex CacheLock;
std::unordered_map<TCHAR, std::optional<FCachedFace>> FacesByChar;

std::optional<FCachedFace> LookUpFaceForChar(TCHAR Ch)
{
    std::optional<FCachedFace> Found;
    FcCharSet* Chars = FcCharSetCreate();
    FcCharSetAddChar(Chars, Ch);
    FcPattern* Pattern = FcPatternCreate();
    FcPatternAddCharSet(Pattern, FC_CHARSET, Chars);
    // The family is a preference for the sort, not a filter, so faces of other families can still
    // be found.
    FcPatternAddString(Pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddBool(Pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontSort, which expects a pattern completed by the
    // configuration and the defaults.
    FcConfigSubstitute(nullptr, Pattern, FcMatchPattern);
    FcDefaultSubstitute(Pattern);
    FcResult Result = FcResultNoMatch;
    // The sorted list puts the faces that cover the character first; the first that does is taken.
    if (FcFontSet* Sorted = FcFontSort(nullptr, Pattern, FcFalse, nullptr, &Result))
    {
        for (int Index = 0; Index < Sorted->nfont && !Found; ++Index)
        {
            FcCharSet* FaceChars = nullptr;
            FcChar8* File = nullptr;
            int FaceIndex = 0;
            // Coverage is tested for each face because the sorted list also holds faces that lack
            // the character.
            if (FcPatternGetCharSet(Sorted->fonts[Index], FC_CHARSET, 0, &FaceChars) != FcResultMatch ||
                !FcCharSetHasChar(FaceChars, Ch) ||
                FcPatternGetString(Sorted->fonts[Index], FC_FILE, 0, &File) != FcResultMatch)
                continue;
            // When the pattern has no index, FaceIndex stays 0, the first face of the file.
            FcPatternGetInteger(Sorted->fonts[Index], FC_INDEX, 0, &FaceIndex);
            // File points into the font set, so the path is copied into a std::string before
            // FcFontSetDestroy frees it.
            Found = FCachedFace{reinterpret_cast<const char*>(File), FaceIndex};
        }
        FcFontSetDestroy(Sorted);
    }
    FcPatternDestroy(Pattern);
    FcCharSetDestroy(Chars);
    return Found;
}
}

FString appFindSystemFontFile(const FString& FileName)
{
    FString Found;
    // An empty pattern matches every font Fontconfig knows.
    FcPattern* Pattern = FcPatternCreate();
    FcObjectSet* Wanted = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* Fonts = FcFontList(nullptr, Pattern, Wanted))
    {
        for (int Index = 0; Index < Fonts->nfont && Found.IsEmpty(); ++Index)
        {
            FcChar8* File = nullptr;
            if (FcPatternGetString(Fonts->fonts[Index], FC_FILE, 0, &File) == FcResultMatch &&
                FileNameOf(reinterpret_cast<const char*>(File)) == FileName)
                Found = FString::FromUtf8(reinterpret_cast<const char*>(File));
        }
        FcFontSetDestroy(Fonts);
    }
    FcObjectSetDestroy(Wanted);
    FcPatternDestroy(Pattern);
    return Found;
}

UBOOL appFindSystemFontForChar(TCHAR Ch, FSystemFontFace& Out)
{
    // The lock is held during the lookup too, so two threads asking for the same new character do
    // not both search.
    std::lock_guard<std::mutex> Guard(CacheLock);
    auto Found = FacesByChar.find(Ch);
    if (Found == FacesByChar.end())
        Found = FacesByChar.emplace(Ch, LookUpFaceForChar(Ch)).first;
    // Out is left untouched when no face was found.
    if (!Found->second)
        return 0;
    Out.Path = FString::FromUtf8(Found->second->Path);
    Out.FaceIndex = Found->second->FaceIndex;
    return 1;
}
