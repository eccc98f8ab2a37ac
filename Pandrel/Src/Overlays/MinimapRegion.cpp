#include "Overlays/MinimapRegion.h"

#include "Window/NCParam.h"
#include "Loader/XMLUIManager.h"

namespace
{
const FColor OpaqueBlack(0, 0, 0, 255);

FColor ParseFontColor(const FString& Text)
{
    TArray<FString> Parts;
    if (Text.ParseIntoArray(TEXT(","), &Parts) != 3)
        return OpaqueBlack;
    return FColor(static_cast<BYTE>(appAtoi(*Parts[0])), static_cast<BYTE>(appAtoi(*Parts[1])),
                  static_cast<BYTE>(appAtoi(*Parts[2])), 255);
}
}

void ReadMinimapRegionInfo(const NCParamParse& Param, FMinimapRegionInfo& Out)
{
    guard(ReadMinimapRegionInfo);
    INT RegionType = Out.RegionType;
    if (Param.GetValue(TEXT("RegionType"), RegionType))
        Out.RegionType = static_cast<BYTE>(RegionType);
    Param.GetValue(TEXT("Index"), Out.Index);
    FMinimapRegionIconData& Icon = Out.IconData;
    Param.GetValue(TEXT("WorldX"), Icon.WorldX);
    Param.GetValue(TEXT("WorldY"), Icon.WorldY);
    Param.GetValue(TEXT("WorldZ"), Icon.WorldZ);
    Param.GetValue(TEXT("BtnTexNormal"), Icon.BtnTexNormal);
    Param.GetValue(TEXT("BtnTexPushed"), Icon.BtnTexPushed);
    Param.GetValue(TEXT("BtnTexOver"), Icon.BtnTexOver);
    Param.GetValue(TEXT("BtnWidth"), Icon.BtnWidth);
    Param.GetValue(TEXT("BtnHeight"), Icon.BtnHeight);
    Param.GetValue(TEXT("Description"), Out.Description);
    Param.GetValue(TEXT("DescOffsetX"), Icon.DescOffsetX);
    Param.GetValue(TEXT("DescOffsetY"), Icon.DescOffsetY);
    Param.GetValue(TEXT("DescFontName"), Icon.DescFontName);
    FString FontColor;
    if (Param.GetValue(TEXT("DescFontColor"), FontColor))
        Out.DescFontColor = ParseFontColor(FontColor);
    Param.GetValue(TEXT("Tooltip"), Out.Tooltip);
    unguard;
}

UBOOL CanAddMinimapRegion(const FMinimapRegionInfo& Region, INT PresentCount)
{
    guard(CanAddMinimapRegion);
    if (PresentCount > MaxMinimapRegions)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(
            TEXT("So many region information added. You should erase region informations when information added."));
        return 0;
    }
    if (Region.RegionType >= FMinimapRegionInfo::RegionTypeCount)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(
            TEXT("Invalid region infomation type. Check available type num. 'MRT_MAX'"));
        return 0;
    }
    return 1;
    unguard;
}
