// Script structures filled from the platform: folder and drive listings, local times, event alarm
// timestamps, and minimap regions read from parameter texts and checked before they are added.
#include "StructuresTest.h"

#include "ScopedTimeZone.h"
#include "TempFolder.h"
#include "Binding/ScriptStructFill.h"
#include "Overlays/MinimapRegion.h"
#include "Window/NCParam.h"

#include <limits>
#include <vector>

namespace
{
// Folders get the mark " (folder)" and files stay bare, so one comparison of text lists checks
// names, kinds and order together.
std::vector<std::string> Shown(const TArray<FFileNameInfo>& Entries)
{
    std::vector<std::string> Result;
    for (const FFileNameInfo& Entry : Entries)
        Result.push_back(Utf8(Entry.Name) + (Entry.bFile ? "" : " (folder)"));
    return Result;
}

std::vector<std::string> Shown(const TArray<FDriveInfo>& Drives)
{
    std::vector<std::string> Result;
    for (const FDriveInfo& Drive : Drives)
        Result.push_back(Utf8(Drive.Name));
    return Result;
}

std::vector<INT> Parts(const FQvUITime& Time)
{
    return {Time.Year, Time.Month, Time.Day, Time.Hour, Time.Min, Time.Sec, Time.DayOfWeek, Time.DayOfYear};
}
}

TEST_F(FStructuresTest, AFolderListsItsFoldersThenItsFilesOfTheGivenExtensions)
{
    FTempFolder Folder;
    // The two files in subfolders are there to make the folders maps and zeta. Neither inner.txt
    // nor x.txt appears in an expected list, so the listing must not go below the folder asked
    // for.
    for (const char* File : {"alpha.txt", "beta.TXT", "gamma.dat", "noext", "trail.", "maps/inner.txt", "zeta/deep/x.txt"})
        Folder.WriteText(File, "x");
    struct FCase
    {
        const char* What;
        TArray<FString> Extensions;
        std::vector<std::string> Files;
    };
    // Extensions are given without the dot and compared without regard to case: "TXT" finds
    // alpha.txt and beta.TXT. A "*" among the extensions takes all five files, and the empty
    // extension takes both a name without a dot and one that ends in a dot. The folders are listed
    // in each case.
    const FCase Cases[] = {
        {"one extension, any letter case", {TEXT("TXT")}, {"alpha.txt", "beta.TXT"}},
        {"a wildcard among others", {TEXT("dat"), TEXT("*")}, {"alpha.txt", "beta.TXT", "gamma.dat", "noext", "trail."}},
        {"the empty extension", {TEXT("")}, {"noext", "trail."}},
        {"no extension listed", {}, {}},
    };
    for (const FCase& Case : Cases)
    {
        std::vector<std::string> Expected = {"\\maps (folder)", "\\zeta (folder)"};
        Expected.insert(Expected.end(), Case.Files.begin(), Case.Files.end());
        EXPECT_EQ(Shown(ListFolderEntries(Folder.Get(), Case.Extensions)), Expected) << Case.What;
    }
}

TEST_F(FStructuresTest, AFolderThatCannotBeFoundListsNothingAndSaysSo)
{
    FTempFolder Folder;
    Folder.WriteText("a.txt", "x");
    // The second path already ends in a star. It is taken as a folder's name and not as a pattern,
    // so it finds nothing although a.txt lies in the folder, and its message ends in two stars.
    for (const FString& Asked : {Folder.Get() + TEXT("\\missing"), Folder.Get() + TEXT("\\*")})
    {
        FLogCapture Log;
        EXPECT_EQ(ListFolderEntries(Asked, {TEXT("*")}).Num(), 0) << Utf8(Asked);
        const FString Line = FString::Printf(
            TEXT("XMLUI ERROR - can't find any files or directories in this folder : %s\\*."), *Asked);
        EXPECT_TRUE(Log.Contains(*Line)) << Utf8(Asked);
    }
}

// The fixed ones from A to Z, then the root of this system's file tree, which has no letters.
TEST_F(FStructuresTest, DrivesAreTheFixedOnesFromAToZThenTheFileTreesRoot)
{
    EXPECT_EQ(Shown(ListFixedDrives()), (std::vector<std::string>{"/"}));
    // The z is given in lower case and before D, yet it is listed as "Z:\" after "D:\". The CD-ROM
    // and the network drive are left out.
    Win32Stub_SetDriveType(TEXT('z'), DRIVE_FIXED);
    Win32Stub_SetDriveType(TEXT('D'), DRIVE_FIXED);
    Win32Stub_SetDriveType(TEXT('E'), DRIVE_CDROM);
    Win32Stub_SetDriveType(TEXT('C'), DRIVE_REMOTE);
    EXPECT_EQ(Shown(ListFixedDrives()), (std::vector<std::string>{"D:\\", "Z:\\", "/"}));
}

TEST_F(FStructuresTest, ATimeIsBrokenIntoLocalParts)
{
    const FScopedTimeZone Zone("UTC");
    FQvUITime Time;
    ASSERT_TRUE(FillUITime(1516354200, Time)); // 2018-01-19 09:30:00, a Friday
    // The month counts from 1, the day of the week from Sunday as 0 and the day of the year from
    // 0, so Friday 19 January reads 1, 5 and 18.
    EXPECT_EQ(Parts(Time), (std::vector<INT>{2018, 1, 19, 9, 30, 0, 5, 18}));

    // Zero and the largest value are refused. A refused time must leave the structure as it was:
    // the year set beforehand is still 1999 and the other parts still hold 0.
    for (const SQWORD Refused : {SQWORD(0), std::numeric_limits<SQWORD>::max()})
    {
        FQvUITime Kept;
        Kept.Year = 1999;
        EXPECT_FALSE(FillUITime(Refused, Kept));
        EXPECT_EQ(Parts(Kept), (std::vector<INT>{1999, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(FStructuresTest, AnEventAlarmStartsAtItsLocalDateAndTime)
{
    struct FCase
    {
        const char* Zone;
        INT Date;
        INT Time;
        INT Expected;
    };
    // The date is yymmdd and the time hhmm as plain integers, so leading zeros are lost: 101 is
    // 000101, 1 January 2000. "KST-9" lies nine hours ahead of UTC, so the same local time comes
    // 32400 seconds earlier. The end of 2099, about 4.1 billion seconds, does not fit an INT and
    // is held at the largest one.
    const FCase Cases[] = {
        {"UTC", 180119, 930, 1516354200},
        {"KST-9", 180119, 930, 1516354200 - 9 * 3600},
        {"UTC", 101, 0, 946684800},
        {"UTC", 991231, 2359, std::numeric_limits<INT>::max()},
    };
    for (const FCase& Case : Cases)
    {
        const FScopedTimeZone Zone(Case.Zone);
        EXPECT_EQ(MakeEventAlarmTimeStamp(Case.Date, Case.Time), Case.Expected) << Case.Zone << " " << Case.Date;
    }
}

TEST_F(FStructuresTest, AMinimapRegionIsReadFromItsParameterText)
{
    NCParam Param;
    // 257 does not fit a byte: the region ends up with type 257 - 256 = 1.
    Param.AddParam(TEXT("RegionType"), 257);
    Param.AddParam(TEXT("Index"), 12);
    Param.AddParam(TEXT("WorldX"), -1000);
    Param.AddParam(TEXT("WorldY"), 2000);
    Param.AddParam(TEXT("WorldZ"), -30);
    Param.AddParam(TEXT("BtnTexNormal"), FString(TEXT("Map.Normal")));
    Param.AddParam(TEXT("BtnTexPushed"), FString(TEXT("Map.Pushed")));
    Param.AddParam(TEXT("BtnTexOver"), FString(TEXT("Map.Over")));
    Param.AddParam(TEXT("BtnWidth"), 16);
    Param.AddParam(TEXT("BtnHeight"), 18);
    Param.AddParam(TEXT("Description"), FString(TEXT("Harbour of the north")));
    Param.AddParam(TEXT("DescOffsetX"), 4);
    Param.AddParam(TEXT("DescOffsetY"), -2);
    Param.AddParam(TEXT("DescFontName"), FString(TEXT("GameDefault")));
    Param.AddParam(TEXT("DescFontColor"), FString(TEXT("255,0,0")));
    Param.AddParam(TEXT("Tooltip"), FString(TEXT("Ships leave at dawn")));

    FMinimapRegionInfo Region;
    // No parameter names ExtraX, so this value has to come through the reading unchanged.
    Region.IconData.ExtraX = 7;
    ReadMinimapRegionInfo(Param, Region);
    const FMinimapRegionIconData& Icon = Region.IconData;
    EXPECT_EQ(Region.RegionType, 1);
    EXPECT_EQ(Region.Index, 12);
    EXPECT_EQ(std::vector<INT>({Icon.WorldX, Icon.WorldY, Icon.WorldZ, Icon.BtnWidth, Icon.BtnHeight, Icon.DescOffsetX,
                                Icon.DescOffsetY, Icon.ExtraX}),
              std::vector<INT>({-1000, 2000, -30, 16, 18, 4, -2, 7}));
    EXPECT_EQ(std::vector<std::string>({Utf8(Icon.BtnTexNormal), Utf8(Icon.BtnTexPushed), Utf8(Icon.BtnTexOver),
                                        Utf8(Region.Description), Utf8(Icon.DescFontName), Utf8(Region.Tooltip)}),
              std::vector<std::string>({"Map.Normal", "Map.Pushed", "Map.Over", "Harbour of the north", "GameDefault",
                                        "Ships leave at dawn"}));
    EXPECT_EQ(Region.DescFontColor.DWColor(), 0xFFFF0000u);
}

TEST_F(FStructuresTest, AMinimapRegionColourNeedsThreeParts)
{
    struct FCase
    {
        const char* Text;
        DWORD Expected;
    };
    // A part above 255 keeps its low byte: 300 - 256 = 44, which is 2C. A text with fewer or more
    // than three parts gives opaque black and not a partial colour.
    const FCase Cases[] = {
        {"0,128,255", 0xFF0080FFu}, {"300,0,1", 0xFF2C0001u}, {"1,2", 0xFF000000u},
        {"1,2,3,4", 0xFF000000u},   {"", 0xFF000000u},       {"blue", 0xFF000000u},
    };
    for (const FCase& Case : Cases)
    {
        NCParam Param;
        Param.AddParam(TEXT("DescFontColor"), FString::FromUtf8(Case.Text));
        FMinimapRegionInfo Region;
        Region.DescFontColor = FColor(1, 1, 1, 1);
        ReadMinimapRegionInfo(Param, Region);
        EXPECT_EQ(Region.DescFontColor.DWColor(), Case.Expected) << Case.Text;
    }

    FMinimapRegionInfo Untouched;
    Untouched.Index = 5;
    Untouched.Tooltip = TEXT("kept");
    // A text without any region key leaves the index and the tooltip alone, but the colour still
    // reads as opaque black, as it does for an empty colour text.
    ReadMinimapRegionInfo(NCParam(TEXT("Other=1")), Untouched);
    EXPECT_EQ(Untouched.Index, 5);
    EXPECT_EQ(Utf8(Untouched.Tooltip), "kept");
    EXPECT_EQ(Untouched.DescFontColor.DWColor(), 0xFF000000u);
}

// A bare value may hold the delimiter; a region's text never does, so that every parameter text
// written from the region reads back the same region.
TEST_F(FStructuresTest, AMinimapRegionsTextsLeaveTheDelimiterOut)
{
    FMinimapRegionInfo Region;
    // The literal is split because a hex escape takes in each hex digit that follows, and D and b
    // are such digits. Description and BtnTexOver are bare values that lose their delimiter.
    // Tooltip opens with a delimiter, so its value ends at the next one, at once, and "Deep" is
    // not part of it.
    ReadMinimapRegionInfo(NCParam(TEXT("Description=Bay\x007F Tooltip=\x007F\x007F" "Deep BtnTexOver=a\x007F" "b")), Region);
    EXPECT_EQ(Utf8(Region.Description), "Bay");
    EXPECT_EQ(Utf8(Region.Tooltip), "");
    EXPECT_EQ(Utf8(Region.IconData.BtnTexOver), "ab");

    NCParam Written;
    Written.AddParam(TEXT("Description"), Region.Description);
    Written.AddParam(TEXT("BtnTexOver"), Region.IconData.BtnTexOver);
    FMinimapRegionInfo Again;
    ReadMinimapRegionInfo(Written, Again);
    EXPECT_EQ(Utf8(Again.Description), "Bay");
    EXPECT_EQ(Utf8(Again.IconData.BtnTexOver), "ab");
}

TEST_F(FStructuresTest, AMinimapTakesRegionsOfKnownKindsUpToItsLimit)
{
    // The refusals are script debug lines.
    const char* TooMany = "XMLUI - So many region information added. You should erase region informations "
                          "when information added.";
    const char* BadKind = "XMLUI - Invalid region infomation type. Check available type num. 'MRT_MAX'";
    // The flag is global, so its value is put back at the end; the expectations below do not leave
    // the test early.
    const UBOOL bWasShowing = GQvShowUIScriptDebugInfo;
    GQvShowUIScriptDebugInfo = 1;
    struct FCase
    {
        BYTE RegionType;
        INT PresentCount;
        UBOOL bTaken;
        const char* Line;
    };
    // Kind 8 is taken and 9 is refused. A count of 1000 still lets one more in and 1001 does not.
    // The last case breaks both rules and gets the line about the number, so the count is checked
    // before the kind.
    const FCase Cases[] = {
        {8, 1000, 1, nullptr},
        {0, 1001, 0, TooMany},
        {9, 0, 0, BadKind},
        {255, 1001, 0, TooMany},
    };
    for (const FCase& Case : Cases)
    {
        FLogCapture Log;
        FMinimapRegionInfo Region;
        Region.RegionType = Case.RegionType;
        EXPECT_EQ(CanAddMinimapRegion(Region, Case.PresentCount), Case.bTaken) << INT(Case.RegionType);
        if (Case.Line)
            EXPECT_TRUE(Log.Contains(*FString::FromUtf8(Case.Line))) << Case.Line;
        else
            EXPECT_EQ(Log.Lines().Num(), 0);
        EXPECT_EQ(Log.Count(NAME_Warning), 0) << "no error line";
    }
    GQvShowUIScriptDebugInfo = bWasShowing;
}
