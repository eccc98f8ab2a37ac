// NCTooltip: draws a tooltip's content as a framed box kept inside the screen: the full content
// above a point, the short form (its first lines), or the full content with the compared
// equipped items' contents to its right. Every window owns one for its own tooltip.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Window/TooltipInfo.h"

#include <memory>

class NCGDevice;
class UTexture;

class PANDREL_API NCTooltip
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT PieceCount = 9;
    using FPieces = UTexture* [PieceCount];

    // Both sets of background pieces are looked up, and held, when a box is first drawn (every
    // window owns a drawer, few ever draw one); a piece that does not load is not drawn.
    NCTooltip() = default;
    NCTooltip(const NCTooltip&) = delete;
    NCTooltip& operator=(const NCTooltip&) = delete;

    // The nine pieces (corners, edges, centre) around the rectangle, with the drawer's alpha.
    void DrawTooltipBackground(NCGDevice* Device, const FPieces& Pieces, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height);
    // The full content, its box's bottom-left corner at (X, Y) from the origin; a box that does
    // not fit above goes to the screen's top and 32 pixels right. Width and Height are not read.
    void DrawTooltip(NCGDevice* Device, const TooltipInfo* Info, FLOAT X, FLOAT Y, FLOAT OriginX, FLOAT OriginY,
                     FLOAT Width, FLOAT Height);
    // The short form in the device's current origin (OriginX, OriginY on the screen); a box that
    // does not fit above the point goes below it.
    void DrawSimpleTooltip(NCGDevice* Device, const TooltipInfo* Info, INT X, INT Y, FLOAT OriginX, FLOAT OriginY);
    // The full content, then each compared content (null ones skipped) to its right.
    void DrawComparedTooltip(NCGDevice* Device, const TooltipInfo* Info, const TArray<TooltipInfo*>& Compared,
                             FLOAT X, FLOAT Y, FLOAT OriginX, FLOAT OriginY);

    // The plain box's nine pieces, for windows that draw a box around their own text.
    const FPieces& PlainBackground() { return PlainPieces(); }
    // The content windows build their tooltip into.
    TooltipInfo* GetTooltipInfo() { return &m_Info; }
    void SetAlpha(BYTE Alpha) { m_byAlpha = Alpha; }
    BYTE GetAlpha() const { return m_byAlpha; }

private:
    // One box with its content: origin, clip, background and the whole list, flush, origin back.
    void DrawBox(NCGDevice* Device, const FPieces& Pieces, const TooltipInfo* Info, FLOAT X, FLOAT Top,
                 FLOAT BoxWidth, FLOAT BoxHeight, FLOAT OriginX, FLOAT OriginY);
    const FPieces& PlainPieces();
    const FPieces& WornPieces();

    struct FPieceSets
    {
        FPieces Plain = {};
        FPieces Worn = {};
    };
    std::unique_ptr<FPieceSets> m_pPieces;
    TooltipInfo m_Info;
    BYTE m_byAlpha = 255;
};
