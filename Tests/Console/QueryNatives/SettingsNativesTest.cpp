// The settings natives: keys of the ini files the scripts name and the player's options.
#include "QueryNativesTest.h"

#include "Config.h"
#include "OptionGlobals.h"
#include "TempFolder.h"

// The scripts name the file: any name the configuration cache knows, and any ini file on the disk,
// also one outside the client's folder.
TEST_F(QueryNativesTest, AnIniKeyIsReadFromTheFileTheScriptNames)
{
    // The lines end in a carriage return and a line feed here, while the next test uses line feeds
    // alone; keys must be read correctly from both.
    const char* const Text = "[Game]\r\nCount=7\r\n";
    for (const TCHAR* Given : {TEXT("Option.ini"), TEXT("AutoLogin.ini"), TEXT("Other.ini")})
        SetIniText(Given, Text);
    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    // This file is only written to disk and not set up by SetIniText, so the native has to load it
    // by its path.
    Elsewhere.WriteText("Tools.ini", Text);
    const FString OnDisk = Elsewhere.File("Tools.ini");
    const FString Missing = Elsewhere.File("Missing.ini");
    // File and key names match whatever their letter case, as the OPTION.INI case shows. The last
    // two cases fail for different reasons: a file without the key, and a path where no file
    // exists.
    const struct
    {
        FString FileName;
        const TCHAR* Key;
        UBOOL bFound;
    } Cases[] = {
        {TEXT("Option.ini"), TEXT("Count"), 1},    {TEXT("OPTION.INI"), TEXT("count"), 1},
        {TEXT("AutoLogin.ini"), TEXT("Count"), 1}, {TEXT("Other.ini"), TEXT("Count"), 1},
        {OnDisk, TEXT("Count"), 1},                {OnDisk, TEXT("Missing"), 0},
        {Missing, TEXT("Count"), 0},
    };
    for (const auto& Case : Cases)
    {
        // Starts at -1 for each case, so a key that is found must turn it into 7 and one that is
        // not must leave it at -1.
        INT Value = -1;
        const INT Found = CallInt(TEXT("GetINIInt"), [&](FScriptCall& Call) {
            Call.String(TEXT("Game")).String(Case.Key).Variable(Value).String(*Case.FileName);
        });
        EXPECT_EQ(Found, Case.bFound) << Utf8(Case.FileName) << " " << Utf8(Case.Key);
        EXPECT_EQ(Value, Case.bFound ? 7 : -1) << Utf8(Case.FileName) << " " << Utf8(Case.Key);
    }
    // Takes both temporary paths out of the configuration cache while their folder still exists,
    // so that nothing about them stays behind for later tests.
    for (const FString& File : {OnDisk, Missing})
        GConfig->Flush(1, *File);
}

TEST_F(QueryNativesTest, EachIniTypeReadsItsValueAndAMissingKeyLeavesTheVariable)
{
    // The word Yes has to be read as a true flag, so the expected value is 1 although no digit
    // stands in the file.
    SetIniText(TEXT("Option.ini"), "[Game]\nFlag=Yes\nRate=0.5\nName=Aria\n");
    const auto Read = [&](const TCHAR* Native, const TCHAR* Key, auto& Value) {
        return CallInt(Native, [&](FScriptCall& Call) {
            Call.String(TEXT("Game")).String(Key).Variable(Value).String(TEXT("Option.ini"));
        });
    };
    UBOOL Flag = 0;
    FLOAT Rate = 0.f;
    FString Name;
    EXPECT_EQ(Read(TEXT("GetINIBool"), TEXT("Flag"), Flag), 1);
    EXPECT_EQ(Read(TEXT("GetINIFloat"), TEXT("Rate"), Rate), 1);
    EXPECT_EQ(Read(TEXT("GetINIString"), TEXT("Name"), Name), 1);
    EXPECT_EQ(Flag, 1);
    EXPECT_FLOAT_EQ(Rate, 0.5f);
    EXPECT_TEXT_EQ(Name, TEXT("Aria"));

    // The variables still hold what the first reads found. The natives now answer 0, and the same
    // three values are expected again, so a miss may not reset them to zero or to an empty text.
    EXPECT_EQ(Read(TEXT("GetINIBool"), TEXT("Missing"), Flag), 0);
    EXPECT_EQ(Read(TEXT("GetINIFloat"), TEXT("Missing"), Rate), 0);
    EXPECT_EQ(Read(TEXT("GetINIString"), TEXT("Missing"), Name), 0);
    EXPECT_EQ(Flag, 1);
    EXPECT_FLOAT_EQ(Rate, 0.5f);
    EXPECT_TEXT_EQ(Name, TEXT("Aria"));
}

TEST_F(QueryNativesTest, AnOptionAnswersTheFileThenTheLiveSettingThenTheEmptyValue)
{
    // The three sources are tried one after another below: keys present in this text, then an
    // option absent from it that has a live setting, then a key that neither knows.
    SetIniText(TEXT("Option.ini"), "[GAME]\nLevel=3\nScale=1.5\nTitle=Hello\n");
    const auto Args = [](const TCHAR* Section, const TCHAR* Key) {
        return [=](FScriptCall& Call) { Call.String(Section).String(Key); };
    };
    EXPECT_EQ(CallInt(TEXT("GetOptionInt"), Args(TEXT("GAME"), TEXT("Level"))), 3);
    EXPECT_FLOAT_EQ(Call<FLOAT>(TEXT("GetOptionFloat"), Args(TEXT("GAME"), TEXT("Scale")), -7.f), 1.5f);
    EXPECT_TEXT_EQ(CallText(TEXT("GetOptionString"), Args(TEXT("GAME"), TEXT("Title"))), TEXT("Hello"));

    // The text above has no VIDEO section, so the 1 can only come from this global. It also
    // differs from the 0 that a missing option gives.
    GQvUseTrilinear = 1;
    EXPECT_EQ(CallInt(TEXT("GetOptionBool"), Args(TEXT("VIDEO"), TEXT("USETRILINEAR"))), 1);

    // The results start as -7 or the word unwritten, so the zeros and the empty text are real
    // answers. This differs from the ini natives, which leave the script's variable as it was when
    // the key is missing.
    EXPECT_EQ(CallInt(TEXT("GetOptionBool"), Args(TEXT("GAME"), TEXT("Missing"))), 0);
    EXPECT_EQ(CallInt(TEXT("GetOptionInt"), Args(TEXT("GAME"), TEXT("Missing"))), 0);
    EXPECT_FLOAT_EQ(Call<FLOAT>(TEXT("GetOptionFloat"), Args(TEXT("GAME"), TEXT("Missing")), -7.f), 0.f);
    EXPECT_TEXT_EQ(CallText(TEXT("GetOptionString"), Args(TEXT("GAME"), TEXT("Missing"))), TEXT(""));
}
