// NCLVData, NCLVDataRecord and NCLVColumn: cells and rows to and from the scripts' structures.
#include "TextControls/NCLVData.h"

#include "Texture.h"
#include "Window/NCObject.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr DWORD LVDataOpaque = 0xFF000000;

// A script colour as an opaque ARGB value: its alpha byte is ignored.
DWORD LVDataOpaqueColor(const FColor& Color)
{
    // Red 255, green 128 and blue 0 give 0xFF000000 + 0xFF0000 + 0x8000 = 0xFFFF8000.
    return LVDataOpaque + Color.R * 65536u + Color.G * 256u + Color.B;
}

UTexture* LVDataLoad(const FString& Name)
{
    // An empty name means no texture and does not reach the loader.
    return Name.Len() > 0 ? NCObject::LoadTexture(Name, 1) : nullptr;
}

void LVDataSetOverlay(NCLVData::FOverlay& Overlay, const FString& Name, const INT (&Values)[FLVData::OverlayValueCount])
{
    // The texture is replaced in any case, so an empty name or a failed load removes the overlay.
    // The values are then left alone, since a null texture marks the overlay as unused.
    Overlay.Texture = LVDataLoad(Name);
    if (!Overlay.Texture)
        return;
    for (INT Index = 0; Index < FLVData::OverlayValueCount; ++Index)
        Overlay.Values[Index] = Values[Index];
}
}

// NCLVData.

void NCLVData::Set(const FLVData& Script)
{
    bHasIcon = Script.bHasIcon;
    bStringBeforeIcon = Script.bStringFirst;
    SortPriority = Script.SortValue;
    Text = Script.szData;
    Data = Script.szReserved;
    Value1 = Script.nReserved1;
    Value2 = Script.nReserved2;
    Value3 = Script.nReserved3;
    ContentOffsetX = Script.IconOffsetX;
    SortKey = Script.szSubData;
    TextOffsetX = Script.TextOffsetX;
    Align = Script.TextAlignMode;
    // Without the flag the cell keeps the text colour it already had.
    if (Script.bUseTextColor)
        TextColor = LVDataOpaqueColor(Script.TextColor);

    if (Script.IconTexName.Len() > 0)
    {
        bNoTexture = 0;
        SetTexture(NCObject::LoadTexture(Script.IconTexName, 1), Script.IconWidth, Script.IconHeight, Script.IconUL,
                   Script.IconVL);
        LVDataSetOverlay(Overlays[0], Script.OverlayTexName1, Script.OverlayTexValues1);
        LVDataSetOverlay(Overlays[1], Script.OverlayTexName2, Script.OverlayTexValues2);
        LVDataSetOverlay(Overlays[2], Script.OverlayTexName3, Script.OverlayTexValues2);
        LVDataSetOverlay(Overlays[3], Script.OverlayTexName4, Script.OverlayTexValues2);
    }
    else
    {
        // A row object can be filled again, so a cell without an icon has to drop the main texture
        // and overlays of its earlier content.
        bNoTexture = 1;
        MainTexture = nullptr;
        TextureWidth = TextureHeight = 0;
        for (FOverlay& Overlay : Overlays)
            Overlay.Texture = nullptr;
    }

    // The first caption decides for the whole set: if it is empty, the other captions are not
    // looked at and all icons are cleared. Within a set, an empty caption leaves its slot
    // unchanged.
    if (Script.SlotTexts[0].Len() > 0)
    {
        for (INT Index = 0; Index < IconCount; ++Index)
        {
            if (Script.SlotTexts[Index].Len() == 0)
                continue;
            IconTexts[Index] = Script.SlotTexts[Index];
            // The script may give fewer icon textures than captions: such an icon has none.
            IconTextures[Index] = Index < Script.SlotTextures.Num() ? Script.SlotTextures[Index] : FLVTexture();
        }
        IconTextColor = LVDataOpaqueColor(Script.SlotTextColor);
    }
    else
    {
        for (INT Index = 0; Index < IconCount; ++Index)
        {
            IconTextures[Index].Texture = nullptr;
            IconTexts[Index] = FString();
        }
        IconTextColor = 0;
    }

    GaugeValue = Script.CellValue1;
    GaugeMax = Script.CellValue2;
    // Entries are added at the first free place, so the list must be emptied first or the new
    // textures would follow the old ones.
    ClearTextureInfo();
    for (const FLVTexture& Texture : Script.ExtraTextures)
        AddToTextureInfoList(Texture);
}

void NCLVData::Get(FLVData& Script) const
{
    Script.bHasIcon = bHasIcon ? 1 : 0;
    Script.SortValue = SortPriority;
    Script.szData = Text;
    Script.szReserved = Data;
    Script.nReserved1 = Value1;
    Script.nReserved2 = Value2;
    Script.nReserved3 = Value3;
    Script.szSubData = SortKey;
    Script.TextOffsetX = TextOffsetX;
    Script.TextAlignMode = static_cast<BYTE>(Align);
    Script.TextColor = FColor::FromDWORD(TextColor);
    GetTexture(Script.IconTexName, Script.IconWidth, Script.IconHeight, Script.IconUL, Script.IconVL);
    Script.IconOffsetX = ContentOffsetX;
    Script.OverlayTexName1 = NWndUtil::GetTextureName(Overlays[0].Texture);
    Script.OverlayTexName2 = NWndUtil::GetTextureName(Overlays[1].Texture);
    for (INT Index = 0; Index < FLVData::OverlayValueCount; ++Index)
    {
        Script.OverlayTexValues1[Index] = Overlays[0].Values[Index];
        Script.OverlayTexValues2[Index] = Overlays[1].Values[Index];
    }
    Script.OverlayTexName3 = NWndUtil::GetTextureName(Overlays[2].Texture);
    Script.OverlayTexName4 = NWndUtil::GetTextureName(Overlays[3].Texture);
    for (INT Index = 0; Index < IconCount; ++Index)
        Script.SlotTexts[Index] = IconTexts[Index];
    Script.SlotTextColor = FColor::FromDWORD(IconTextColor);
    Script.SlotTextures.Empty();
    for (INT Index = 0; Index < IconCount; ++Index)
    {
        if (!IconTextures[Index].Texture)
            continue;
        // The list grows only as far as the last icon with a texture, and gaps are filled so that
        // positions match the captions. Textures in slots 0 and 2 give three entries with an empty
        // one between them.
        while (Script.SlotTextures.Num() <= Index)
            Script.SlotTextures.AddItem(FLVTexture());
        Script.SlotTextures[Index] = IconTextures[Index];
    }
    Script.ExtraTextures.Empty();
    for (const FLVTexture& Entry : TextureList)
    {
        // Stopping at the first free entry is enough because AddToTextureInfoList fills the list
        // from the front without gaps.
        if (!Entry.Texture)
            break;
        Script.ExtraTextures.AddItem(Entry);
    }
}

void NCLVData::SetTexture(UTexture* Texture, INT Width, INT Height, INT SourceWidth, INT SourceHeight)
{
    // A null texture changes nothing: the earlier texture and its sizes remain.
    if (!Texture)
        return;
    MainTexture = Texture;
    TextureWidth = Width;
    TextureHeight = Height;
    TextureUL = SourceWidth;
    TextureVL = SourceHeight;
}

void NCLVData::GetTexture(FString& Name, INT& Width, INT& Height, INT& SourceWidth, INT& SourceHeight) const
{
    Name = NWndUtil::GetTextureName(MainTexture);
    Width = TextureWidth;
    Height = TextureHeight;
    SourceWidth = TextureUL;
    SourceHeight = TextureVL;
}

void NCLVData::ClearTextureInfo()
{
    // A null Texture is what marks an entry as free; its other fields keep their old values, so
    // readers have to test the pointer before using them.
    for (FLVTexture& Entry : TextureList)
        Entry.Texture = nullptr;
}

void NCLVData::AddToTextureInfoList(const FLVTexture& Texture)
{
    // The texture goes into the first free entry, and once the list is full further ones are
    // dropped silently. An entry copied with a null Texture still counts as free and is
    // overwritten by the next.
    for (FLVTexture& Entry : TextureList)
    {
        if (!Entry.Texture)
        {
            Entry = Texture;
            return;
        }
    }
}

INT NCLVData::GetTextureListWidth() const
{
    INT Width = 0;
    for (const FLVTexture& Entry : TextureList)
    {
        // Free entries may still hold an old width and must not be counted. Two used entries of
        // widths 16 and 24 give 40.
        if (Entry.Texture)
            Width += Entry.Width;
    }
    return Width;
}

// NCLVDataRecord.

NCLVData* NCLVDataRecord::GetCell(INT Index)
{
    // An index out of range gives null. The pointer looks into the Cells array, so it should not
    // be held while cells are added or removed.
    return Cells.IsValidIndex(Index) ? &Cells[Index] : nullptr;
}

const NCLVData* NCLVDataRecord::GetCell(INT Index) const
{
    return Cells.IsValidIndex(Index) ? &Cells[Index] : nullptr;
}

NCLVData* NCLVDataRecord::GetGaugeCell()
{
    // Null means either that the record uses no gauge or that GaugeColumn names no existing cell;
    // callers cannot tell which.
    return bUseGauge ? GetCell(GaugeColumn) : nullptr;
}

void NCLVDataRecord::SetRecordValues(const FLVDataRecord& Record)
{
    // Takes the values of the record itself and leaves its cells untouched. The script's 64-bit
    // numbers are cut to their low 32 bits.
    Data = Record.szReserved;
    Value1 = static_cast<INT>(Record.nReserved1.Get());
    Value2 = static_cast<INT>(Record.nReserved2.Get());
    Value3 = static_cast<INT>(Record.nReserved3.Get());
    bUseGauge = Record.bRecordFlag;
    GaugeColumn = Record.RecordValue;
    GaugeWidth = Record.RecordValue2;
    GaugeHeight = Record.RecordValue3;
    // The position in this array is the index under which each gauge texture name is stored, so
    // its order must be kept.
    const FString* Names[GaugeTextureCount] = {&Record.szReserved1, &Record.szReserved2, &Record.szReserved3,
                                               &Record.szReserved4, &Record.szReserved5, &Record.szReserved6};
    for (INT Index = 0; Index < GaugeTextureCount; ++Index)
        GaugeTextures[Index] = *Names[Index];
}

void NCLVDataRecord::Get(FLVDataRecord& Record) const
{
    Record.szReserved = Data;
    // Going through DWORD fills the upper half with zeros instead of the sign: -1 goes out as
    // 4294967295, and SetRecordValues turns that back into -1.
    Record.nReserved1 = FINT64(static_cast<SQWORD>(static_cast<DWORD>(Value1)));
    Record.nReserved2 = FINT64(static_cast<SQWORD>(static_cast<DWORD>(Value2)));
    Record.nReserved3 = FINT64(static_cast<SQWORD>(static_cast<DWORD>(Value3)));
    // Emptied first, so a reused script record ends with exactly one entry per cell, in cell
    // order. Each entry is added blank and then filled in place.
    Record.LVDataList.Empty();
    for (const NCLVData& Cell : Cells)
        Cell.Get(Record.LVDataList[Record.LVDataList.AddItem(FLVData())]);
}

// NCLVColumn.

void NCLVColumn::InitDefaultTabTextures()
{
    static const TCHAR* const Parts[TabPartCount] = {TEXT("QvUI_CH3.ListCtrl.tab1"), TEXT("QvUI_CH3.ListCtrl.tab2"),
                                                     TEXT("QvUI_CH3.ListCtrl.tab3")};
    // The pressed texture's name is the normal one with a suffix, as in
    // QvUI_CH3.ListCtrl.tab1_down. Only names are stored here; nothing is loaded.
    for (INT Part = 0; Part < TabPartCount; ++Part)
    {
        TabTextures[Part] = Parts[Part];
        TabDownTextures[Part] = FString(Parts[Part]) + TEXT("_down");
    }
}

void NCLVColumn::SetTabTex(const FString& Name, INT Part)
{
    // A part outside the range is ignored and the names already set stay as they are.
    if (Part >= 0 && Part < TabPartCount)
        TabTextures[Part] = Name;
}

void NCLVColumn::SetTabDownTex(const FString& Name, INT Part)
{
    if (Part >= 0 && Part < TabPartCount)
        TabDownTextures[Part] = Name;
}
