// Script structures of custom-drawn controls: the pieces of draw panels and custom tooltips, the
// records and cells of list controls, the nodes of tree controls and the icons of status icon
// controls. The rules of script structures are those of ScriptStructsItem.h. A bool that follows
// a byte starts a new word (the unnamed zero-width field before it).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class UTexture;

// One piece of a draw-item list.
struct PANDREL_API FDrawItemInfo
{
    FDrawItemInfo();
    FDrawItemInfo(const FDrawItemInfo&);
    FDrawItemInfo& operator=(const FDrawItemInfo&);
    ~FDrawItemInfo();

    // 0 blank gap, 1 text, 2 texture, 3 full-width texture, 4 item name with item link.
    BYTE Type = 0;
    INT OffsetX = 0;
    INT OffsetY = 0;
    DWORD bLineBreak : 1 = 0;
    DWORD LineBreakWordRest : 31 = 0;
    INT BlankHeight = 0;
    // Text pieces: the system string shown instead of Text; item names: the item class id.
    INT ID = 0;
    FString Text;
    // 0 keeps the piece's default of -1.
    INT Color = -1;
    DWORD bOneLine : 1 = 0;
    DWORD OneLineWordRest : 31 = 0;
    INT WrapWidth = 0;
    FString FontName;
    INT Width = 0;
    INT Height = 0;
    INT UL = 0;
    INT VL = 0;
    FString TextureName;
    // Given back unchanged.
    FString Tag;
    // 0 left, 1 centre, 2 right.
    BYTE Align = 0;
};

// A tooltip made of draw pieces.
struct PANDREL_API FCustomTooltip
{
    FCustomTooltip();
    FCustomTooltip(const FCustomTooltip&);
    FCustomTooltip& operator=(const FCustomTooltip&);
    ~FCustomTooltip();

    INT MinimumWidth = 0;
    // The leading lines that also make the short form of the tooltip.
    INT HeadLineCount = 1;
    TArray<FDrawItemInfo> DrawItems;
};

// One texture placed in a list cell.
struct PANDREL_API FLVTexture
{
    FLVTexture();
    FLVTexture(const FLVTexture&) = default;
    FLVTexture& operator=(const FLVTexture&);

    UTexture* Texture = nullptr;
    INT OffsetX = 0;
    INT OffsetY = 0;
    INT Width = 0;
    INT Height = 0;
    INT U = 0;
    INT V = 0;
    INT UL = 0;
    INT VL = 0;
};

// One cell of a list record. Each bool has a word of its own.
struct PANDREL_API FLVData
{
    static constexpr INT SlotCount = 6;
    static constexpr INT OverlayValueCount = 6;

    FLVData();
    FLVData(const FLVData&);
    FLVData& operator=(const FLVData&);
    ~FLVData();

    DWORD bHasIcon : 1 = 0;
    DWORD HasIconWordRest : 31 = 0;
    INT SortValue = 0;
    DWORD bStringFirst : 1 = 0;
    DWORD StringFirstWordRest : 31 = 0;
    FString szData;
    FString szReserved;
    FString szSubData;
    INT TextOffsetX = 0;
    BYTE TextAlignMode = 1;
    DWORD : 0;
    DWORD bUseTextColor : 1 = 0;
    DWORD UseTextColorWordRest : 31 = 0;
    FColor TextColor;
    INT nReserved1 = 0;
    INT nReserved2 = 0;
    INT nReserved3 = 0;
    FString SlotTexts[SlotCount];
    TArray<FLVTexture> SlotTextures;
    FColor SlotTextColor;
    FString IconTexName;
    INT IconWidth = 0;
    INT IconHeight = 0;
    INT IconUL = 0;
    INT IconVL = 0;
    INT IconOffsetX = 0;
    FString OverlayTexName1;
    INT OverlayTexValues1[OverlayValueCount] = {};
    FString OverlayTexName2;
    // Also placed the third and fourth overlays.
    INT OverlayTexValues2[OverlayValueCount] = {};
    FString OverlayTexName3;
    FString OverlayTexName4;
    TArray<FLVTexture> ExtraTextures;
    INT CellValue1 = 0;
    INT CellValue2 = 0;
};

// One record (row) of a list control.
struct PANDREL_API FLVDataRecord
{
    FLVDataRecord();
    FLVDataRecord(const FLVDataRecord&);
    FLVDataRecord& operator=(const FLVDataRecord&);
    ~FLVDataRecord();

    TArray<FLVData> LVDataList;
    FString szReserved;
    FINT64 nReserved1;
    FINT64 nReserved2;
    FINT64 nReserved3;
    DWORD bRecordFlag : 1 = 0;
    DWORD RecordFlagWordRest : 31 = 0;
    INT RecordValue = 0;
    FString szReserved1;
    FString szReserved2;
    FString szReserved3;
    FString szReserved4;
    FString szReserved5;
    FString szReserved6;
    INT RecordValue2 = 0;
    INT RecordValue3 = 0;
};

// One node of a tree control; its three decoration groups go to the node's setters in order.
struct PANDREL_API FXMLTreeNodeInfo
{
    FXMLTreeNodeInfo();
    FXMLTreeNodeInfo(const FXMLTreeNodeInfo&);
    FXMLTreeNodeInfo& operator=(const FXMLTreeNodeInfo&);
    ~FXMLTreeNodeInfo();

    FString strName;
    INT nOffSetX = 0;
    INT nOffSetY = 0;
    INT bDrawBackground = 0;
    INT bDrawStripe = 0;
    INT nStripeHeight = 18;
    INT BackTexValues[5] = {};
    FString ExpandTexName1;
    FString ExpandTexName2;
    INT ExpandTexValues[8] = {};
    INT bShowButton = 0;
    // Width, height, x offset and y offset of the expand button.
    INT ButtonValues[4] = {};
    FString ButtonTexCollapsed;
    FString ButtonTexExpanded;
    FString ButtonTexCollapsedOver;
    FString ButtonTexExpandedOver;
    // Starts with both counts 0.
    FCustomTooltip Tooltip;
    DWORD bTooltipFlag : 1 = 0;
    DWORD TooltipFlagWordRest : 31 = 0;
};

// One piece of a tree node's line.
struct PANDREL_API FXMLTreeNodeItemInfo
{
    FXMLTreeNodeItemInfo();
    FXMLTreeNodeItemInfo(const FXMLTreeNodeItemInfo&);
    FXMLTreeNodeItemInfo& operator=(const FXMLTreeNodeItemInfo&);
    ~FXMLTreeNodeItemInfo();

    // 0 blank, 1 text, 2 texture.
    BYTE eType = 0;
    INT nOffSetX = 0;
    INT nOffSetY = 0;
    DWORD bLineBreak : 1 = 0;
    DWORD bPieceFlag : 1 = 0;
    DWORD FlagWordRest : 30 = 0;
    INT nBlankHeight = 0;
    INT nID = 0;
    FString strText;
    // 0 keeps the default.
    INT nTextColor = -1;
    DWORD bOneLine : 1 = 0;
    DWORD OneLineWordRest : 31 = 0;
    BYTE TextValue1 = 0;
    INT TextValue2 = 0;
    INT TextValue3 = 0;
    INT nTexWidth = 0;
    INT nTexHeight = 0;
    INT nTexUWidth = 0;
    INT nTexVHeight = 0;
    FString strTexName1;
    FString strTexName2;
    FString strTexName3;
    // A text piece with a positive first value sets both on its node.
    INT LineValue1 = 0;
    INT LineValue2 = 0;
};

// One icon of a status icon control.
struct PANDREL_API FStatusIconInfo
{
    FStatusIconInfo();
    FStatusIconInfo(const FStatusIconInfo&);
    FStatusIconInfo& operator=(const FStatusIconInfo&);
    ~FStatusIconInfo();

    INT IconID = 0;
    FString Name;
    FString IconName;
    // The icon's size in pixels.
    INT IconValue = 0;
    FString Description;
    FString BackTexName;
    // Remaining time of the effect.
    INT RemainValue = 0;
    // The skill id, level and sub-level.
    INT ClassID = 0;
    INT Reserved = 0;
    INT Level = 0;
    INT SubLevel = 0;
    // Always show the remaining time.
    DWORD bIconFlag1 : 1 = 0;
    // Shown.
    DWORD bIconFlag2 : 1 = 0;
    // Blinking.
    DWORD bIconFlag3 : 1 = 0;
    DWORD bIconFlag4 : 1 = 0;
    DWORD IconFlagWordRest : 28 = 0;
    // On return, the debuff type.
    INT SkillValue = 0;
    INT IconValue2 = 0;
    // Hide the remaining time.
    DWORD bIconFlag5 : 1 = 1;
    DWORD IconFlag5WordRest : 31 = 0;
};
