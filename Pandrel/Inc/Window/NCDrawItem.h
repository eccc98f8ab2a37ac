// NCDrawItem: one piece of a draw-item list, the content of custom tooltips and draw panels: a
// blank gap, a text (which may hold links), a texture, a texture stretched across the list, or an
// item's name as an item link. Pieces go left to right in lines; a piece with the line-break
// flag, and a gap, start a new line.
#pragma once

#include "Engine.h"
#include "Binding/Package.h"
#include "TextControls/NCTextLink.h"

enum EDrawItemType : INT
{
    DRAWITEM_Gap = 0,
    DRAWITEM_Text = 1,
    DRAWITEM_Texture = 2,
    DRAWITEM_FullWidthTexture = 3,
    DRAWITEM_ItemName = 4,
};

enum EDrawItemAlign : INT
{
    DRAWITEM_AlignLeft = 0,
    DRAWITEM_AlignCenter = 1,
    DRAWITEM_AlignRight = 2,
};

struct PANDREL_API NCDrawItem
{
    DECLARE_GMALLOC_NEW

    INT Type = DRAWITEM_Text;
    INT OffsetX = 0;
    INT OffsetY = 0;
    UBOOL bLineBreak = 0;
    // A gap's height.
    INT BlankHeight = 0;
    // A text's system string (1 to 9,999; 10,000 or more shows an empty text) or, for an item
    // name, the item's class id.
    INT ID = 0;
    FString Text;
    DWORD Color = 0xFFFFFFFF;
    UBOOL bOneLine = 0;
    // Below 1: the list's width.
    INT WrapWidth = 0;
    // A font of the engine's font manager; empty for the default font.
    FString FontName;
    INT Align = DRAWITEM_AlignLeft;
    // A texture's drawn size, and the size of its source region from (0, 0).
    INT Width = 0;
    INT Height = 0;
    INT UL = 0;
    INT VL = 0;
    FString TextureName;
    UTexture* Texture = nullptr;
    // A parameter text whose "Type" names the piece's role; a condition of that type changes the
    // text or colour each time the piece is drawn (NWndUtil::DrawItemApplyCondition).
    FString Condition;
    // The text as a linked line, built by the control that shows the piece (a draw panel) so that
    // its links are clickable; empty where no control builds it (a tooltip shows the titles).
    NCTextLink Link;
};
