// NCLVData, NCLVDataRecord and NCLVColumn: what a report list control keeps of its rows and what
// it is given for a column. A cell holds a text with its colour, alignment and offset, one main
// texture with four overlays, up to 16 small textures drawn left of the text, an icon strip of six
// icons with captions and, for one cell per row, a gauge. Cells are filled from and read back into
// the scripts' FLVData; rows from and into FLVDataRecord.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Binding/ScriptStructsControl.h"
#include "Window/TooltipInfo.h"

class NCStatusBarCtrl;
class UTexture;

class PANDREL_API NCLVData
{
public:
    static constexpr INT TextureListSize = 16;
    static constexpr INT IconCount = FLVData::SlotCount;
    static constexpr INT OverlayCount = 4;
    static constexpr DWORD DefaultTextColor = 0xFFDCDCDC;

    // One overlay: its texture and x, y, width, height, source width, source height.
    struct FOverlay
    {
        UTexture* Texture = nullptr;
        INT Values[FLVData::OverlayValueCount] = {};
    };

    // Fills the cell from a script cell. Icon positions beyond the script's icon textures get no
    // texture; texture-list elements beyond the 16th are dropped.
    void Set(const FLVData& Data);
    // Fills a script cell from the cell; the gauge values, the colour switch and the
    // string-before-icon switch are not written.
    void Get(FLVData& Data) const;
    // A null texture changes nothing.
    void SetTexture(UTexture* Texture, INT Width, INT Height, INT SourceWidth, INT SourceHeight);
    // The main texture's path name (empty without one) and its four values.
    void GetTexture(FString& Name, INT& Width, INT& Height, INT& SourceWidth, INT& SourceHeight) const;
    void ClearTextureInfo();
    // Into the first free entry; nothing when all 16 are used.
    void AddToTextureInfoList(const FLVTexture& Texture);
    // The summed width of the used texture-list entries.
    INT GetTextureListWidth() const;

    FString Text;
    UTexture* MainTexture = nullptr;
    FLVTexture TextureList[TextureListSize];
    DWORD TextColor = DefaultTextColor;
    FString SortKey;
    FString Data;
    INT Value1 = -1;
    INT Value2 = -1;
    INT Value3 = 0;
    FLVTexture IconTextures[IconCount];
    FString IconTexts[IconCount];
    DWORD IconTextColor = 0;
    UBOOL bStringBeforeIcon = 0;
    UBOOL bHasIcon = 0;
    INT ContentOffsetX = 0;
    INT TextureWidth = 0;
    INT TextureHeight = 0;
    INT TextureUL = 0;
    INT TextureVL = 0;
    INT TextOffsetX = 0;
    FOverlay Overlays[OverlayCount];
    UBOOL bNoTexture = 1;
    INT SortPriority = 0;
    INT Align = 1;
    INT GaugeValue = 0;
    INT GaugeMax = 0;
    NCStatusBarCtrl* Gauge = nullptr;
};

class PANDREL_API NCLVDataRecord
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT GaugeTextureCount = 6;

    explicit NCLVDataRecord(INT CellCount) { Cells.Add(CellCount); }
    NCLVDataRecord(const NCLVDataRecord&) = delete;
    NCLVDataRecord& operator=(const NCLVDataRecord&) = delete;

    INT GetCellCount() const { return Cells.Num(); }
    // The cell, or null for an index outside the row.
    NCLVData* GetCell(INT Index);
    const NCLVData* GetCell(INT Index) const;
    // The gauge's cell when the row has a gauge in one of its cells, else null.
    NCLVData* GetGaugeCell();
    // Takes the row's own values (data, three values, gauge settings) from a script record.
    void SetRecordValues(const FLVDataRecord& Record);
    // The record's values with zero high halves and one script cell per cell.
    void Get(FLVDataRecord& Record) const;

    TArray<NCLVData> Cells;
    FString Data;
    INT Value1 = -1;
    INT Value2 = -1;
    INT Value3 = 0;
    TooltipInfo Tooltip;
    INT GaugeColumn = 0;
    UBOOL bUseGauge = 0;
    INT GaugeWidth = 0;
    INT GaugeHeight = 0;
    // Fore left, fore middle, fore right, back left, back middle, back right.
    FString GaugeTextures[GaugeTextureCount];
};

// One column as given to NCListCtrl::AddColumn.
struct PANDREL_API NCLVColumn
{
    static constexpr INT TabPartCount = 3;

    NCLVColumn() { InitDefaultTabTextures(); }

    // The tab parts "QvUI_CH3.ListCtrl.tab1" to "tab3" and their "_down" forms.
    void InitDefaultTabTextures();
    // The name of a tab part (0 left, 1 middle, 2 right); an empty name empties it, another part
    // number does nothing.
    void SetTabTex(const FString& Name, INT Part);
    void SetTabDownTex(const FString& Name, INT Part);

    INT Width = 0;
    INT Height = 0;
    // A system string number; -1 marks the untitled filler column.
    INT Caption = -1;
    INT bClickEnable = 1;
    INT bNumber = 0;
    INT bAscend = 1;
    FString TabTextures[TabPartCount];
    FString TabDownTextures[TabPartCount];
    FString SingleTab;
    FString SingleTabDown;
};
