/*
 * Implements UQvFont as a font with nothing loaded: loading returns -1, lookups return null or 0,
 * and clearing has nothing to do.
 */
#include "QvFont.h"

IMPLEMENT_CLASS(UQvFont, 0, TEXT("Engine"))

INT UQvFont::LoadFont(const TCHAR*, const TCHAR*)
{
    return -1;
}

UTexture* UQvFont::GetFontTexture()
{
    return nullptr;
}

const FQvFontGlyph* UQvFont::GetGlyph(TCHAR)
{
    return nullptr;
}

DWORD UQvFont::GetGlyphVariantMask(TCHAR)
{
    return 0;
}

void UQvFont::ClearFont()
{
}

UMaterial* UQvFont::GetFontMaterial(INT)
{
    return nullptr;
}

UBOOL UQvFont::HasFontTexture()
{
    return 0;
}

INT UQvFont::GetGlyphVariant(TCHAR, INT)
{
    return 0;
}
