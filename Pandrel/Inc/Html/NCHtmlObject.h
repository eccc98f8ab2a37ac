// NCHtmlObject: a node of a page's layout tree: a frame (the body or a table cell), a table or an
// inline unit. Also the page-wide loading state: the horizontal and vertical alignment stacks and
// the font stack that CENTER, TD and FONT push while a page loads; the viewer empties them when it
// releases a page (ClearHtmlPageState).
#pragma once

#include "Html/Dtdef.h"
#include "Html/NCHtmlControlHost.h"
#include "Window/NCGeometry.h"
#include "Window/ReadNesting.h"

#include <algorithm>

class NCGDevice;

// The farthest a node lies from its parent's origin, and the largest size it takes, in pixels.
// A position in the viewer adds up those of a table and a cell for each level a page nests, and
// must stay a whole 32-bit number (a sum past that range is undefined behaviour): so the numbers
// a page gives, and the sums the layout makes of them, stop at these ends.
inline constexpr INT GHtmlMaxCoordinate = (1 << 30) / (2 * GMaxReadNesting);

inline INT HtmlSaturated(SQWORD Value)
{
    return static_cast<INT>(std::clamp<SQWORD>(Value, -GHtmlMaxCoordinate, GHtmlMaxCoordinate));
}

enum NCHAlignType : INT
{
    NCHALIGN_None = 0,
    NCHALIGN_Center = 1,
    NCHALIGN_Left = 2,
    NCHALIGN_Right = 3,
};

enum NCVAlignType : INT
{
    NCVALIGN_None = 0,
    NCVALIGN_Center = 1,
    NCVALIGN_Top = 2,
    NCVALIGN_Bottom = 3,
};

PANDREL_API extern TArray<NCHAlignType> GHtmlHAlignStack;
PANDREL_API extern TArray<NCVAlignType> GHtmlVAlignStack;
PANDREL_API extern TArray<FontDrawInfo> GHtmlFontStack;
// Empties the three stacks and clears the inline-attribute record.
PANDREL_API void ClearHtmlPageState();

class PANDREL_API NCHtmlObject
{
public:
    DECLARE_GMALLOC_NEW

    NCHtmlObject(NCHtmlObject* InParent, NCHtmlControlHost* InWindow);
    virtual ~NCHtmlObject() = default;
    NCHtmlObject(const NCHtmlObject&) = delete;
    NCHtmlObject& operator=(const NCHtmlObject&) = delete;

    virtual void Align(INT Width) = 0;
    virtual void AlignPosition(INT Width, INT Height) = 0;
    virtual void Draw(NCGDevice* Device) = 0;
    virtual UBOOL IsRatioWidth() const = 0;
    virtual INT GetRatioWidth(INT Total) const = 0;
    virtual void Release() = 0;

    // Copies the tops of the two alignment stacks into the node.
    void SetAlignType();
    static NCHAlignType GetHAlign();
    static NCVAlignType GetVAlign();
    // The node's position in the viewer.
    NCPoint GetWndRelativePosition() const;
    // Centre: the second x takes x; right: x and the second x become Width less the node's width.
    void SetHAlignPosition(INT Width);
    // A run of text, not a frame, table or other unit.
    UBOOL IsTextUnit() const { return Kind == TEXTCODE; }

    INT Kind = TAG_NONE;
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    FLOAT SecondX = 0.f;
    FLOAT SecondY = 0.f;
    NCHtmlObject* Parent = nullptr;
    NCHtmlControlHost* Window = nullptr;
    INT LinkEndX = 0;
    INT Width = 0;
    INT Height = 0;
    INT MinWidth = 0;
    INT WrapWidth = 0;
    NCHAlignType HAlign = NCHALIGN_None;
    NCVAlignType VAlign = NCVALIGN_None;
    INT Padding = 0;
    INT Spacing = 0;
    INT Border = 0;
    INT VOffset = 0;
    FString Tooltip;
    INT ItemTooltipID = 0;
    FString ViewTarget;
    NCHtmlObject* PrevUnit = nullptr;
    NCHtmlObject* NextUnit = nullptr;
};

// The page's view types, by name: "Normal" 0, "Tutorial" 1, "QuestTutorial" 2, any other 3.
PANDREL_API INT ConvertStringToHtmlViewTypeName(const FString& Name);
