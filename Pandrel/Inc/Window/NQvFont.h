// NQvFont: the module's bitmap font, the engine's UQvFont. A font is a texture and a glyph file;
// the glyphs lie in character sets, each a run of consecutive 16-bit character codes.
//
// Glyph file (little-endian, every integer signed 32-bit): a tag "v1.0" or "v1.1" (a file that
// starts otherwise has none and is read as "v1.0" from its first byte), header values A and B
// (kept for the engine's renderer), the set count, then the sets in order. A set is its first
// code and glyph count G; in "v1.1" files a variant table of 32 values follows; then G glyph
// records: four values (FQvFontGlyph: U, UL, V, VL), and in "v1.1" files a 32-bit variant mask.
// A set covers the codes First <= c < First + G; a glyph exists when its UL and VL are above 0.
//
// The counts come from the file: each is checked against the bytes that remain and against the
// largest sensible value before anything is allocated, and a file that is short, or whose counts
// are negative or impossible, is refused as a whole with a line in the log.
#pragma once

#include "Engine.h"
#include "Binding/ScriptClass.h"

// A plain character set: its first code, and one glyph per code.
class PANDREL_API NCharSet
{
public:
    DECLARE_GMALLOC_NEW

    // The sets and glyphs a file may declare at most: character codes are 16-bit.
    static constexpr INT MaxGlyphs = 0x10000;
    // The bytes of one glyph record.
    static constexpr INT GlyphRecordBytes = 16;

    NCharSet() = default;
    virtual ~NCharSet() = default;
    NCharSet(const NCharSet&) = delete;
    NCharSet& operator=(const NCharSet&) = delete;

    // Takes the first code and Count glyph records of 16 bytes from Ar. 0, and no glyphs, when
    // the count is negative, above MaxGlyphs or more than the bytes left hold.
    virtual UBOOL Load(INT First, INT Count, FArchive& Ar);

    UBOOL Covers(TCHAR Ch) const;
    // The existing glyph of a covered character; null otherwise.
    const FQvFontGlyph* FindGlyph(TCHAR Ch) const;

protected:
    static UBOOL IsCountReadable(INT Count, INT RecordBytes, const FArchive& Ar);
    static UBOOL Exists(const FQvFontGlyph& Glyph) { return Glyph.UL > 0 && Glyph.VL > 0; }

    INT m_nFirst = 0;
    INT m_nCount = 0;
    TArray<FQvFontGlyph> m_Glyphs;
};

// An extended character set: glyphs with a variant mask each, and a table of 32 variant values.
class PANDREL_API NCharSetEX : public NCharSet
{
public:
    static constexpr INT VariantCount = 32;
    // The bytes of one extended glyph record.
    static constexpr INT GlyphRecordBytes = 20;

    struct FGlyphEX
    {
        FQvFontGlyph Glyph;
        DWORD VariantMask = 0;
    };

    // Takes the first code, the variant table and Count glyph records of 20 bytes; as Load.
    UBOOL LoadEX(INT First, INT Count, FArchive& Ar, const INT (&Variants)[VariantCount]);

    // The record of a covered character (existing or not); null otherwise.
    const FGlyphEX* FindRecord(TCHAR Ch) const;
    const FQvFontGlyph* FindGlyphEX(TCHAR Ch) const;
    INT GetVariant(INT Index) const { return m_Variants[Index]; }

private:
    TArray<FGlyphEX> m_GlyphsEX;
    INT m_Variants[VariantCount] = {};
};

class PANDREL_API NQvFont : public UQvFont
{
    DECLARE_SCRIPT_CLASS(NQvFont, UQvFont)

    // The sets a file may declare at most.
    static constexpr INT MaxSets = 0x10000;

    // Frees the character sets, then the host's Destroy.
    void Destroy() override;

    // Reads the glyph file (a wide path, or one in the ANSI code page without GUnicodeOS), then
    // finds or loads the texture. 0, or -1 and an empty font when the file cannot be opened or
    // is refused. A font that was loaded before is emptied first.
    INT LoadFont(const TCHAR* TextureName, const TCHAR* FileName) override;
    UTexture* GetFontTexture() override { return m_pTexture; }
    const FQvFontGlyph* GetGlyph(TCHAR Ch) override;
    DWORD GetGlyphVariantMask(TCHAR Ch) override;
    void ClearFont() override;
    // One of two shared blend materials (one for kind 1, one for every other kind), set to draw
    // this font's texture; null without a texture.
    UMaterial* GetFontMaterial(INT Kind) override;
    UBOOL HasFontTexture() override { return m_pTexture != nullptr; }
    // The variant table entry of the highest bit of Bit in the first covering set whose glyph
    // shares a bit with Bit and whose entry is 0 or more; 0 when none, and for a Bit of 0 or
    // less (bit 31 names no entry).
    INT GetGlyphVariant(TCHAR Ch, INT Bit) override;

    // The glyph file's contents from an archive; SourceName names it in the log. 0, or -1 and
    // an empty font when it is refused.
    INT LoadGlyphs(FArchive& Ar, const TCHAR* SourceName);

    INT GetVersion() const { return m_nVersion; }
    INT GetHeaderValueA() const { return m_nHeaderA; }
    INT GetHeaderValueB() const { return m_nHeaderB; }
    INT GetSetCount() const { return m_nSetCount; }

private:
    UBOOL ReadSets(FArchive& Ar);
    INT Refuse(const TCHAR* SourceName, const TCHAR* Reason);

    UTexture* m_pTexture = nullptr;
    INT m_nVersion = 0;
    INT m_nHeaderA = 0;
    INT m_nHeaderB = 0;
    INT m_nSetCount = 0;
    TArray<NCharSet*> m_PlainSets;
    TArray<NCharSetEX*> m_ExtendedSets;
};
