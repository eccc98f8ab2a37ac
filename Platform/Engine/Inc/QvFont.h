// UQvFont: the engine's bitmap font interface. The module implements it with its own class; the
// engine creates such a font, loads a glyph file and a font texture through it, and draws text
// from the glyphs it answers (UFontManager::CreateBitmapFont). Registered in the package "Engine".
#pragma once

#include "Subsystem.h"

class UMaterial;
class UTexture;

// Where one glyph lies in the font texture: its left column and width, its top row and height,
// in texels. A glyph is drawn from the top of its line and advances by its width.
struct FQvFontGlyph
{
    INT U = 0;
    INT UL = 0;
    INT V = 0;
    INT VL = 0;
};

class CORE_API UQvFont : public USubsystem, public FExec
{
    DECLARE_CLASS(UQvFont, USubsystem)

    // The font interface, in the engine's declaration order; the engine's bodies hold no font.
    // 0 when the glyph file was read, -1 when not.
    virtual INT LoadFont(const TCHAR* TextureName, const TCHAR* FileName);
    virtual UTexture* GetFontTexture();
    // Null for a character the font has no glyph for.
    virtual const FQvFontGlyph* GetGlyph(TCHAR Ch);
    virtual DWORD GetGlyphVariantMask(TCHAR Ch);
    virtual void ClearFont();
    // A material that draws the font texture; null without one.
    virtual UMaterial* GetFontMaterial(INT Kind);
    virtual UBOOL HasFontTexture();
    virtual INT GetGlyphVariant(TCHAR Ch, INT Bit);

    // The font runs no commands.
    UBOOL Exec(const TCHAR*, FOutputDevice&) override { return 0; }
};
