/*
 * Keeps font faces under names and ids, and creates them from font files, fixed blocks or bitmap
 * fonts. The create methods check their input, build a face and pass it to AddFace, which takes
 * ownership; replacing a font or calling Clean deletes its face. Changes to the fonts, the default
 * or a line gap take a new layout generation, so a layout made under an older number can be
 * recognised as stale.
 */
#include "FontManager.h"

#include "DataDir.h"
#include "Log.h"
#include "SystemFonts.h"

namespace
{
constexpr INT MaxBitmapFontHeight = 256;

// The last layout generation handed out, to any manager.
INT LastLayoutGeneration = 0;

// The file name after the last folder separator of either kind.
FString BaseFileName(const FString& Path)
{
    // Start ends just past the last separator, so "Fonts\a.ttf" gives "a.ttf" and a path ending in
    // a separator gives an empty name.
    INT Start = 0;
    for (INT Index = 0; Index < Path.Len(); ++Index)
    {
        if (Path[Index] == '/' || Path[Index] == '\\')
            Start = Index + 1;
    }
    return Path.Mid(Start);
}

// Any folder in FileName is dropped. The Fonts folder of the data directory is searched before the
// installed fonts, so a file there wins over an installed one.
FString FindFontFile(const FString& FileName)
{
    const FString Name = BaseFileName(FileName);
    FString Path = appFindDataFile(appDataDir() * TEXT("Fonts"), TArray<FString>{Name});
    if (Path.IsEmpty() && !Name.IsEmpty())
        Path = appFindSystemFontFile(Name);
    return Path;
}
}

FONTID UFontManager::CreateFontFace(const TCHAR* Name, const TCHAR* FileName, INT Size, INT FaceIndex,
                                    const FontProperty* Property)
{
    const FString Path = FindFontFile(FString(FileName));
    if (Path.IsEmpty())
    {
        debugf(NAME_Warning, TEXT("Font %s: file %s not found"), Name, FileName);
        return FONTID();
    }
    FFontFace* Face = appCreateFreeTypeFace(Path, Size, FaceIndex);
    if (!Face)
        return FONTID();
    // The property is copied into the face; null leaves the face's own in place.
    if (Property)
        Face->Property = *Property;
    return AddFace(Name, Face);
}

FONTID UFontManager::CreateFixedFont(const TCHAR* Name, INT Advance, INT Height)
{
    // An advance of 0 is allowed and gives a font that takes no room and draws nothing.
    if (Advance < 0 || Height < 1)
    {
        debugf(NAME_Warning, TEXT("Font %s: advance %d or height %d out of range"), Name, Advance, Height);
        return FONTID();
    }
    return AddFace(Name, new FFixedAdvanceFace(Advance, Height));
}

// Font must outlive the face, which reads glyphs and texture from it on demand.
FONTID UFontManager::CreateBitmapFont(const TCHAR* Name, UQvFont* Font, INT Height)
{
    if (!Font || Height < 1 || Height > MaxBitmapFontHeight)
    {
        debugf(NAME_Warning, TEXT("Font %s: no bitmap font, or height %d out of range"), Name, Height);
        return FONTID();
    }
    return AddFace(Name, new FBitmapFontFace(Font, Height));
}

// The counter is shared by all managers, so a number from one is not handed out again by another.
INT UFontManager::NewLayoutGeneration()
{
    return ++LastLayoutGeneration;
}

void UFontManager::ChangeLayout()
{
    LayoutGeneration = NewLayoutGeneration();
}

FONTID UFontManager::AddFace(const TCHAR* Name, FFontFace* Face)
{
    ChangeLayout();
    for (FFontEntry& Entry : Fonts)
    {
        if (Entry.Name == Name)
        {
            // A name already in use keeps its id, so stored ids show the new face. Pointers to the
            // old face from GetFace are dead from here on.
            delete Entry.Face;
            Entry.Face = Face;
            return Entry.Id;
        }
    }
    FFontEntry Entry;
    Entry.Name = Name;
    Entry.Id = FONTID(NextId++);
    Entry.Face = Face;
    Fonts.AddItem(Entry);
    return Entry.Id;
}

const UFontManager::FFontEntry* UFontManager::FindEntry(FONTID Font) const
{
    for (const FFontEntry& Entry : Fonts)
    {
        if (Entry.Id == Font)
            return &Entry;
    }
    return nullptr;
}

FONTID UFontManager::GetFont(const TCHAR* Name) const
{
    for (const FFontEntry& Entry : Fonts)
    {
        if (Entry.Name == Name)
            return Entry.Id;
    }
    return FONTID();
}

FString UFontManager::GetFontName(FONTID Font) const
{
    const FFontEntry* Entry = FindEntry(Font);
    return Entry ? Entry->Name : FString();
}

// An unknown name returns 0 and leaves the default font and colour as they were.
UBOOL UFontManager::SetDefault(const TCHAR* Name, DWORD Color)
{
    const FONTID Font = GetFont(Name);
    if (!Font.IsValid())
        return 0;
    DefaultFont = Font;
    DefaultColor = Color;
    ChangeLayout();
    return 1;
}

// An unknown id gets the default font's face, or null when there is no default. The height and
// line gap getters do not fall back this way and return 0.
FFontFace* UFontManager::GetFace(FONTID Font) const
{
    const FFontEntry* Entry = FindEntry(Font);
    if (!Entry)
        Entry = FindEntry(DefaultFont);
    return Entry ? Entry->Face : nullptr;
}

INT UFontManager::GetHeight(FONTID Font) const
{
    const FFontEntry* Entry = FindEntry(Font);
    return Entry ? Entry->Face->GetHeight() : 0;
}

INT UFontManager::GetMaxHeight(FONTID Font) const
{
    const FFontEntry* Entry = FindEntry(Font);
    return Entry ? Entry->Face->GetMaxHeight() : 0;
}

INT UFontManager::GetLineGap(FONTID Font) const
{
    const FFontEntry* Entry = FindEntry(Font);
    return Entry ? Entry->Face->LineGap : 0;
}

void UFontManager::SetLineGap(FONTID Font, INT LineGap)
{
    if (const FFontEntry* Entry = FindEntry(Font))
    {
        Entry->Face->LineGap = LineGap;
        ChangeLayout();
    }
}

// Unlike SetLineGap, this starts no new layout generation.
void UFontManager::SetUnderLineOffset(FONTID Font, INT Offset)
{
    if (const FFontEntry* Entry = FindEntry(Font))
        Entry->Face->UnderLineOffset = Offset;
}

// The faces and ids stay; glyphs are rendered again when next asked for.
void UFontManager::ClearFontCache()
{
    for (FFontEntry& Entry : Fonts)
        Entry.Face->ClearCache();
}

// NextId is not reset, so ids from before do not match fonts added later. DefaultColor also keeps
// its value.
void UFontManager::Clean()
{
    for (FFontEntry& Entry : Fonts)
        delete Entry.Face;
    Fonts.Empty();
    DefaultFont = FONTID();
    ChangeLayout();
}
