// Reads minimap region markers from fuzzed parameter texts, as the scripts hand them to the
// minimap: each line is one text. A region read from a text, written again with its keys, must
// read back as the same region, and the check before adding it must hold for any kind.
#include "Binding/ScriptStructsContent.h"
#include "Overlays/MinimapRegion.h"
#include "Window/NCParam.h"

#include <cstdlib>
#include <string>

namespace
{
// Builds the text form of a region for the second read. The keys must be the ones
// ReadMinimapRegionInfo looks up: a field left out or misnamed here would be lost, and SameRegion
// would then fail for an input that sets it.
NCParam Written(const FMinimapRegionInfo& Region)
{
    const FMinimapRegionIconData& Icon = Region.IconData;
    NCParam Param;
    Param.AddParam(TEXT("RegionType"), static_cast<INT>(Region.RegionType));
    Param.AddParam(TEXT("Index"), Region.Index);
    Param.AddParam(TEXT("WorldX"), Icon.WorldX);
    Param.AddParam(TEXT("WorldY"), Icon.WorldY);
    Param.AddParam(TEXT("WorldZ"), Icon.WorldZ);
    Param.AddParam(TEXT("BtnTexNormal"), Icon.BtnTexNormal);
    Param.AddParam(TEXT("BtnTexPushed"), Icon.BtnTexPushed);
    Param.AddParam(TEXT("BtnTexOver"), Icon.BtnTexOver);
    Param.AddParam(TEXT("BtnWidth"), Icon.BtnWidth);
    Param.AddParam(TEXT("BtnHeight"), Icon.BtnHeight);
    Param.AddParam(TEXT("Description"), Region.Description);
    Param.AddParam(TEXT("DescOffsetX"), Icon.DescOffsetX);
    Param.AddParam(TEXT("DescOffsetY"), Icon.DescOffsetY);
    Param.AddParam(TEXT("DescFontName"), Icon.DescFontName);
    const FColor& Color = Region.DescFontColor;
    // The colour goes out as three decimal numbers, so red 255, green 128, blue 0 becomes
    // "255,128,0". Alpha is not written, so the reader has to supply it.
    Param.AddParam(TEXT("DescFontColor"), FString::Printf(TEXT("%d,%d,%d"), Color.R, Color.G, Color.B));
    Param.AddParam(TEXT("Tooltip"), Region.Tooltip);
    return Param;
}

// Compares the same fields that Written puts out, so a field added to one belongs in the other
// too.
UBOOL SameRegion(const FMinimapRegionInfo& A, const FMinimapRegionInfo& B)
{
    const FMinimapRegionIconData& I = A.IconData;
    const FMinimapRegionIconData& J = B.IconData;
    return A.RegionType == B.RegionType && A.Index == B.Index && A.Description == B.Description &&
           A.DescFontColor == B.DescFontColor && A.Tooltip == B.Tooltip && I.BtnTexNormal == J.BtnTexNormal &&
           I.BtnTexOver == J.BtnTexOver && I.BtnTexPushed == J.BtnTexPushed && I.WorldX == J.WorldX &&
           I.WorldY == J.WorldY && I.WorldZ == J.WorldZ && I.BtnWidth == J.BtnWidth && I.BtnHeight == J.BtnHeight &&
           I.DescOffsetX == J.DescOffsetX && I.DescOffsetY == J.DescOffsetY && I.DescFontName == J.DescFontName;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    GLog->bEchoToStderr = 0;
    // The explicit size keeps what follows a zero byte in the input.
    const FString Input = FString::FromUtf8(std::string(reinterpret_cast<const char*>(Data), Size));
    TArray<FString> Lines;
    Input.ParseIntoArray(TEXT("\n"), &Lines);
    for (const FString& Line : Lines)
    {
        FMinimapRegionInfo Region;
        ReadMinimapRegionInfo(NCParam(Line), Region);
        // Whatever colour the text gives, alpha must be 255, since the written form cannot carry
        // another value.
        if (Region.DescFontColor.A != 255)
            std::abort();
        // A fresh region, so that a value missed by the second read cannot be hidden by one left
        // from the first.
        FMinimapRegionInfo Again;
        ReadMinimapRegionInfo(Written(Region), Again);
        if (!SameRegion(Region, Again))
            std::abort();
        // The text can give a kind outside the known ones. With a count of 0 the kind alone
        // decides the answer; with a count of MaxMinimapRegions + 1 even a known kind must be
        // refused.
        const UBOOL bKnownKind = Region.RegionType < FMinimapRegionInfo::RegionTypeCount;
        if (CanAddMinimapRegion(Region, 0) != bKnownKind || CanAddMinimapRegion(Region, MaxMinimapRegions + 1))
            std::abort();
    }
    return 0;
}
