// The script structure of one piece of a draw-item list, as scripts fill it for draw panels and
// custom tooltips. The rules of script structures are those of ScriptStructsItem.h.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

struct PANDREL_API FDrawItemInfo
{
    // 0 blank gap, 1 text, 2 texture, 3 full-width texture, 4 item name with its link.
    BYTE Type = 0;
    INT OffsetX = 0;
    INT OffsetY = 0;
    DWORD bLineBreak : 1 = 0;
    INT BlankHeight = 0;
    // Type 1: a system string shown instead of Text; type 4: the item class id.
    INT ID = 0;
    FString Text;
    // 0 keeps the piece's default colour.
    INT Color = -1;
    DWORD bOneLine : 1 = 0;
    INT WrapWidth = 0;
    FString FontName;
    INT Width = 0;
    INT Height = 0;
    INT UL = 0;
    INT VL = 0;
    FString TextureName;
    // A parameter text carried with the piece: its "Type" names the piece's role, and a condition
    // of that type changes the piece's text or colour when it is drawn.
    FString Tag;
    // 0 left, 1 centre, 2 right.
    BYTE Align = 0;
};
