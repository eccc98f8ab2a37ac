// The records of the engine's TrueType text: font identifiers, font drawing descriptions, face
// properties, the font sections of mixed-font text and measured sizes.
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"

// Identifies a font of the font manager; the default identifier is not valid.
struct FONTID
{
    INT Id = INDEX_NONE;

    FONTID() = default;
    explicit FONTID(INT InId) : Id(InId) {}
    UBOOL IsValid() const { return Id >= 0; }
    bool operator==(const FONTID&) const = default;
};

enum EFontLineType : INT
{
    FLT_NotGiven = 0,
    FLT_None = 1,
    FLT_UnderLine = 2,
    FLT_LineThrough = 3,
};

// How a text is drawn: font, colour (ARGB; a colour whose alpha byte is 0 counts as none, and
// the font manager's default colour is used), option flags, line type, and two values carried
// for callers that set them (this engine does not interpret them). Windows and text items keep
// theirs on the heap, so it comes from GMalloc's pool.
struct FontDrawInfo
{
    DECLARE_GMALLOC_NEW

    FONTID Font;
    DWORD Color = 0;
    INT Flags = 0;
    INT LineType = FLT_NotGiven;
    FLOAT ExtraValue = 0.f;
    INT bUseLineBreak = 0;

    FontDrawInfo() = default;
    FontDrawInfo(FONTID InFont, DWORD InColor, INT InFlags, INT InLineType, FLOAT InExtraValue, INT InUseLineBreak)
        : Font(InFont), Color(InColor), Flags(InFlags), LineType(InLineType), ExtraValue(InExtraValue),
          bUseLineBreak(InUseLineBreak)
    {
    }

    UBOOL HasColor() const { return (Color >> 24) != 0; }
    // Takes from Other its font when valid, its colour when it has one and its line type when given.
    void CopyOnlyValid(const FontDrawInfo& Other);
    bool operator==(const FontDrawInfo&) const = default;
};

// Drawing properties of a face: a property flag, an outline (stroke; volume 0 thin, 1 thick)
// and a shadow with its offset. The property flag is carried, not interpreted.
struct FontProperty
{
    INT PropertyFlag = 0;
    INT Stroke = 0;
    INT StrokeVolume = 0;
    INT Shadow = 0;
    INT ShadowOffsetX = 0;
    INT ShadowOffsetY = 0;
};

// One run of a mixed-font text: the characters after the previous section up to and including
// LastIndex are drawn with Info.
struct FFontSection
{
    INT LastIndex = 0;
    FontDrawInfo Info;
};

// A measured size in pixels.
struct FTextSize
{
    FLOAT Width = 0.f;
    FLOAT Height = 0.f;
};
