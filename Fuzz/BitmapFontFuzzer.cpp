// Reads the input as a bitmap font's glyph file (NQvFont::LoadGlyphs) and asks for the glyphs of
// the low, middle and top codes of the 16-bit code space. A refused file must leave the font
// empty, and every glyph a loaded one answers has a width and height above 0.
#include "Window/NQvFont.h"

#include <cstdlib>

namespace
{
NQvFont* Font()
{
    static NQvFont* Instance = [] {
        GLog->bEchoToStderr = 0;
        return new NQvFont;
    }();
    return Instance;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    NQvFont* Subject = Font();
    FBufferReader Reader(Data, static_cast<INT>(Size));
    const INT Result = Subject->LoadGlyphs(Reader, TEXT("fuzz"));
    if (Result != 0 && (Result != -1 || Subject->GetSetCount() != 0))
        std::abort();
    for (INT Index = 0; Index < 160; ++Index)
    {
        // 0 to 127, 44024 to 44039 and 65520 to 65535.
        const INT Code = Index < 128 ? Index : Index < 144 ? 44024 + Index - 128 : 65520 + Index - 144;
        const TCHAR Ch = static_cast<TCHAR>(Code);
        const FQvFontGlyph* Glyph = Subject->GetGlyph(Ch);
        if ((Glyph && (Result != 0 || Glyph->UL <= 0 || Glyph->VL <= 0)) ||
            (Subject->GetGlyphVariantMask(Ch) && !Glyph))
            std::abort();
        Subject->GetGlyphVariant(Ch, Code);
    }
    return 0;
}
