/*
 * Fills a minimap region from parameter text and decides whether one more may be added. A text,
 * region type or font colour whose key is absent keeps the value the caller passed in. The two
 * public functions do not call each other, so reading a region does not check its type. A refused
 * region is reported through the script debug message.
 */
#include "Overlays/MinimapRegion.h"

#include "Window/NCParam.h"
#include "Loader/XMLUIManager.h"

namespace
{
const FColor OpaqueBlack(0, 0, 0, 255);

// Takes exactly three numbers: "255,128,0" gives that colour with full opacity, while two or four
// parts give opaque black.
FColor ParseFontColor(const FString& Text)
{
    TArray<FString> Parts;
    if (Text.ParseIntoArray(TEXT(","), &Parts) != 3)
        return OpaqueBlack;
    return FColor(static_cast<BYTE>(appAtoi(*Parts[0])), static_cast<BYTE>(appAtoi(*Parts[1])),
                  static_cast<BYTE>(appAtoi(*Parts[2])), 255);
}

// A text of the region. A bare value may hold the delimiter, which no parameter text written from
// the region could carry (a wrapped value ends at it, and what follows would read as more pairs),
// so the region keeps the text without it.
void ReadRegionText(const NCParamParse& Param, const TCHAR* Key, FString& Out)
{
    FString Value;
    if (!Param.GetValue(Key, Value))
        return;
    // The delimiter is a single character, and Substitute needs a terminated string.
    const TCHAR Delimiter[] = {Param.GetDelimiter(), 0};
    Out = Value.Substitute(Delimiter, TEXT(""));
}
}

void ReadMinimapRegionInfo(const NCParamParse& Param, FMinimapRegionInfo& Out)
{
    guard(ReadMinimapRegionInfo);
    // Read through an INT because the field is a BYTE.
    INT RegionType = Out.RegionType;
    if (Param.GetValue(TEXT("RegionType"), RegionType))
        Out.RegionType = static_cast<BYTE>(RegionType);
    Param.GetValue(TEXT("Index"), Out.Index);
    FMinimapRegionIconData& Icon = Out.IconData;
    Param.GetValue(TEXT("WorldX"), Icon.WorldX);
    Param.GetValue(TEXT("WorldY"), Icon.WorldY);
    Param.GetValue(TEXT("WorldZ"), Icon.WorldZ);
    ReadRegionText(Param, TEXT("BtnTexNormal"), Icon.BtnTexNormal);
    ReadRegionText(Param, TEXT("BtnTexPushed"), Icon.BtnTexPushed);
    ReadRegionText(Param, TEXT("BtnTexOver"), Icon.BtnTexOver);
    Param.GetValue(TEXT("BtnWidth"), Icon.BtnWidth);
    Param.GetValue(TEXT("BtnHeight"), Icon.BtnHeight);
    ReadRegionText(Param, TEXT("Description"), Out.Description);
    Param.GetValue(TEXT("DescOffsetX"), Icon.DescOffsetX);
    Param.GetValue(TEXT("DescOffsetY"), Icon.DescOffsetY);
    ReadRegionText(Param, TEXT("DescFontName"), Icon.DescFontName);
    FString FontColor;
    if (Param.GetValue(TEXT("DescFontColor"), FontColor))
        Out.DescFontColor = ParseFontColor(FontColor);
    ReadRegionText(Param, TEXT("Tooltip"), Out.Tooltip);
    unguard;
}

UBOOL CanAddMinimapRegion(const FMinimapRegionInfo& Region, INT PresentCount)
{
    guard(CanAddMinimapRegion);
    if (PresentCount > MaxMinimapRegions)
    {
        XMLUIManager::GetObj()->PrintScriptDebugMsg(
            TEXT("So many region information added. You should erase region informations when information added."));
        return 0;
    }
    // The type is an unsigned byte, so this one test covers the whole range: 0 to RegionTypeCount
    // - 1 pass.
    if (Region.RegionType >= FMinimapRegionInfo::RegionTypeCount)
    {
        XMLUIManager::GetObj()->PrintScriptDebugMsg(
            TEXT("Invalid region infomation type. Check available type num. 'MRT_MAX'"));
        return 0;
    }
    return 1;
    unguard;
}
