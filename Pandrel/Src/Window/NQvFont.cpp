/*
 * Loads texture fonts from a binary file and finds the glyph, variant mask or variant of a
 * character. LoadFont opens the file, LoadGlyphs reads its header, and ReadSets fills one of two
 * lists: plain sets for version 0, extended sets for version 1. A set covers a run of consecutive
 * characters, and a glyph lookup takes the first set in file order that has the character. A load
 * that fails on the file leaves the font empty, not half read.
 */
#include "Window/NQvFont.h"

#include "GlobalTempObjects.h"
#include "Texture.h"
#include "Window/NCObject.h"

#include <cstring>

IMPLEMENT_SCRIPT_CLASS(NQvFont)

namespace
{
constexpr INT TagBytes = 4;
constexpr ANSICHAR TagVersion0[TagBytes + 1] = "v1.0";
constexpr ANSICHAR TagVersion1[TagBytes + 1] = "v1.1";
constexpr INT SetHeaderBytes = 8;
constexpr INT VariantTableBytes = NCharSetEX::VariantCount * 4;
// The blending of the font materials: the frame-buffer blending and the flag bits they get.
constexpr BYTE FontBlending = 2;
constexpr DWORD FontBlendFlags = 0x1 | 0x2 | 0x4 | 0x8;
constexpr INT HighestVariantBit = 30;

// One of the two blend materials all fonts share (kind 1, or any other kind): made on first use
// and kept among the host's objects that live for the rest of the run.
UFinalBlend* SharedFontMaterial(INT Kind)
{
    static UFinalBlend* KindOneMaterial = nullptr;
    static UFinalBlend* OtherMaterial = nullptr;
    // A reference to the chosen static, so that the assignment below fills it and the next call
    // finds the material made.
    UFinalBlend*& Material = Kind == 1 ? KindOneMaterial : OtherMaterial;
    if (!Material)
    {
        Material = new UFinalBlend;
        UGlobalTempObjects<UFinalBlend>::AddGlobalObject(Material);
    }
    return Material;
}

// Gives the index of the highest set bit: 6 (binary 110) gives 2. The search starts at bit 30
// because bit 31 is the sign; 0 gives 0, just as 1 does.
INT HighestBit(INT Value)
{
    INT Bit = HighestVariantBit;
    while (Bit > 0 && !(Value & (1 << Bit)))
        --Bit;
    return Bit;
}

void ReadGlyph(FArchive& Ar, FQvFontGlyph& Glyph)
{
    Ar << Glyph.U << Glyph.UL << Glyph.V << Glyph.VL;
}
}

// Character sets.

UBOOL NCharSet::IsCountReadable(INT Count, INT RecordBytes, const FArchive& Ar)
{
    // Tested before an array is sized by Count, so a damaged file cannot ask for more records than
    // its remaining bytes can hold. The 64-bit product cannot overflow.
    return Count >= 0 && Count <= MaxGlyphs &&
           static_cast<SQWORD>(Count) * RecordBytes <= static_cast<SQWORD>(Ar.TotalSize() - Ar.Tell());
}

UBOOL NCharSet::Load(INT First, INT Count, FArchive& Ar)
{
    m_Glyphs.Empty();
    m_nFirst = First;
    // The count stays 0 until the read loop is done, so a set with a refused count covers no
    // character.
    m_nCount = 0;
    if (!IsCountReadable(Count, GlyphRecordBytes, Ar))
        return 0;
    m_Glyphs.Add(Count);
    for (FQvFontGlyph& Glyph : m_Glyphs)
        ReadGlyph(Ar, Glyph);
    m_nCount = Count;
    return !Ar.IsError();
}

UBOOL NCharSet::Covers(TCHAR Ch) const
{
    // With first 32 and count 96 the set covers 32 to 127. The sum is 64-bit because both numbers
    // come from the file and could pass the INT range.
    return Ch >= m_nFirst && static_cast<SQWORD>(Ch) < static_cast<SQWORD>(m_nFirst) + m_nCount;
}

const FQvFontGlyph* NCharSet::FindGlyph(TCHAR Ch) const
{
    if (!Covers(Ch) || m_Glyphs.Num() != m_nCount)
        return nullptr;
    const FQvFontGlyph& Glyph = m_Glyphs[Ch - m_nFirst];
    return Exists(Glyph) ? &Glyph : nullptr;
}

UBOOL NCharSetEX::LoadEX(INT First, INT Count, FArchive& Ar, const INT (&Variants)[VariantCount])
{
    m_GlyphsEX.Empty();
    m_nFirst = First;
    m_nCount = 0;
    std::memcpy(m_Variants, Variants, sizeof(m_Variants));
    if (!IsCountReadable(Count, GlyphRecordBytes, Ar))
        return 0;
    m_GlyphsEX.Add(Count);
    for (FGlyphEX& Record : m_GlyphsEX)
    {
        ReadGlyph(Ar, Record.Glyph);
        Ar << Record.VariantMask;
    }
    m_nCount = Count;
    return !Ar.IsError();
}

const NCharSetEX::FGlyphEX* NCharSetEX::FindRecord(TCHAR Ch) const
{
    return Covers(Ch) && m_GlyphsEX.Num() == m_nCount ? &m_GlyphsEX[Ch - m_nFirst] : nullptr;
}

const FQvFontGlyph* NCharSetEX::FindGlyphEX(TCHAR Ch) const
{
    const FGlyphEX* Record = FindRecord(Ch);
    return Record && Exists(Record->Glyph) ? &Record->Glyph : nullptr;
}

// Loading.

INT NQvFont::LoadFont(const TCHAR* TextureName, const TCHAR* FileName)
{
    guard(NQvFont::LoadFont);
    ClearFont();
    // Paths are wide on this system; GUnicodeOS only changes how the engine would convert them.
    FArchive* Reader = FileName ? GFileManager->CreateFileReader(FileName) : nullptr;
    if (!Reader)
    {
        debugf(NAME_Warning, TEXT("Font file %s cannot be opened"), FileName ? FileName : TEXT("(none)"));
        return -1;
    }
    const INT Result = LoadGlyphs(*Reader, FileName);
    delete Reader;
    if (Result != 0)
        return Result;
    const TCHAR* Name = TextureName ? TextureName : TEXT("");
    // A texture that is neither found nor loaded does not fail the load: the glyphs stay usable
    // and GetFontMaterial returns null.
    m_pTexture = FindEngineTexture(Name);
    if (!m_pTexture)
        m_pTexture = LoadEngineTexture(Name);
    // The native mark keeps the texture through the garbage collection of a UI compile.
    if (m_pTexture)
        m_pTexture->ObjectFlags |= RF_NativeObject;
    return 0;
    unguard;
}

INT NQvFont::Refuse(const TCHAR* SourceName, const TCHAR* Reason)
{
    debugf(NAME_Warning, TEXT("Font file %s refused: %s"), SourceName, Reason);
    ClearFont();
    return -1;
}

INT NQvFont::LoadGlyphs(FArchive& Ar, const TCHAR* SourceName)
{
    guard(NQvFont::LoadGlyphs);
    ClearFont();
    // Without a tag the first four bytes are header value A.
    ANSICHAR Tag[TagBytes] = {};
    Ar.Serialize(Tag, TagBytes);
    // Only "v1.1" makes version 1; "v1.0" and untagged files are version 0. The four bytes already
    // taken from an untagged file are copied into header value A, since they cannot be read again
    // from the current position.
    const UBOOL bTagged0 = std::memcmp(Tag, TagVersion0, TagBytes) == 0;
    const UBOOL bTagged1 = std::memcmp(Tag, TagVersion1, TagBytes) == 0;
    if (bTagged0 || bTagged1)
        Ar << m_nHeaderA;
    else
        std::memcpy(&m_nHeaderA, Tag, TagBytes);
    m_nVersion = bTagged1 ? 1 : 0;
    INT SetCount = 0;
    Ar << m_nHeaderB << SetCount;
    if (Ar.IsError())
        return Refuse(SourceName, TEXT("the header is incomplete"));
    // The least each set needs, glyphs not counted. A set count that needs more than the rest of
    // the file is refused before a set is made.
    const INT SetBytes = m_nVersion == 1 ? SetHeaderBytes + VariantTableBytes : SetHeaderBytes;
    if (SetCount < 0 || SetCount > MaxSets ||
        static_cast<SQWORD>(SetCount) * SetBytes > static_cast<SQWORD>(Ar.TotalSize() - Ar.Tell()))
        return Refuse(SourceName, TEXT("the set count does not fit the file"));
    m_nSetCount = SetCount;
    if (!ReadSets(Ar))
        return Refuse(SourceName, TEXT("a character set is incomplete or its glyph count does not fit the file"));
    return 0;
    unguard;
}

UBOOL NQvFont::ReadSets(FArchive& Ar)
{
    for (INT Index = 0; Index < m_nSetCount; ++Index)
    {
        INT First = 0, Count = 0;
        Ar << First << Count;
        if (m_nVersion == 0)
        {
            NCharSet* Set = new NCharSet;
            // The set joins the list before it loads, so that the ClearFont in Refuse also deletes
            // a set that failed.
            m_PlainSets.AddItem(Set);
            if (Ar.IsError() || !Set->Load(First, Count, Ar))
                return 0;
            continue;
        }
        INT Variants[NCharSetEX::VariantCount] = {};
        for (INT& Variant : Variants)
            Ar << Variant;
        NCharSetEX* Set = new NCharSetEX;
        m_ExtendedSets.AddItem(Set);
        if (Ar.IsError() || !Set->LoadEX(First, Count, Ar, Variants))
            return 0;
    }
    return 1;
}

void NQvFont::Destroy()
{
    ClearFont();
    Super::Destroy();
}

// Glyphs.

const FQvFontGlyph* NQvFont::GetGlyph(TCHAR Ch)
{
    if (m_nVersion == 0)
    {
        for (const NCharSet* Set : m_PlainSets)
        {
            if (const FQvFontGlyph* Glyph = Set->FindGlyph(Ch))
                return Glyph;
        }
        return nullptr;
    }
    for (const NCharSetEX* Set : m_ExtendedSets)
    {
        if (const FQvFontGlyph* Glyph = Set->FindGlyphEX(Ch))
            return Glyph;
    }
    return nullptr;
}

DWORD NQvFont::GetGlyphVariantMask(TCHAR Ch)
{
    for (const NCharSetEX* Set : m_ExtendedSets)
    {
        if (Set->FindGlyphEX(Ch))
            return Set->FindRecord(Ch)->VariantMask;
    }
    return 0;
}

// Bit is a mask, not an index: 4 selects entry 2 of the variant table. A set counts only if the
// character's record has the bit and the table entry is not negative; otherwise the next set is
// tried, and 0 is the answer when none fits.
INT NQvFont::GetGlyphVariant(TCHAR Ch, INT Bit)
{
    if (Bit <= 0)
        return 0;
    const INT Index = HighestBit(Bit);
    for (const NCharSetEX* Set : m_ExtendedSets)
    {
        const NCharSetEX::FGlyphEX* Record = Set->FindRecord(Ch);
        if (Record && (Record->VariantMask & static_cast<DWORD>(Bit)) && Set->GetVariant(Index) >= 0)
            return Set->GetVariant(Index);
    }
    return 0;
}

void NQvFont::ClearFont()
{
    for (NCharSet* Set : m_PlainSets)
        delete Set;
    for (NCharSetEX* Set : m_ExtendedSets)
        delete Set;
    m_PlainSets.Empty();
    m_ExtendedSets.Empty();
    m_nVersion = 0;
    m_nHeaderA = 0;
    m_nHeaderB = 0;
    m_nSetCount = 0;
    // Takes back the mark from LoadFont, so this font no longer holds the texture through a
    // garbage collection.
    if (m_pTexture)
        m_pTexture->ObjectFlags &= ~RF_NativeObject;
    m_pTexture = nullptr;
}

UMaterial* NQvFont::GetFontMaterial(INT Kind)
{
    if (!m_pTexture)
        return nullptr;
    UFinalBlend* Material = SharedFontMaterial(Kind);
    // Each call points the shared material at this font's texture, so a pointer kept from an
    // earlier call shows whichever font of that kind asked last.
    Material->Material = m_pTexture;
    Material->FrameBufferBlending = FontBlending;
    Material->Flags |= FontBlendFlags;
    Material->AlphaRef = 0;
    return Material;
}
