// The option and ini setters: values written through the option manager and into ini files read
// back equal through the getters, before and after the files are written to disk; the clipping
// levels read back as the level set; an ini key goes into the file the script names.
#include "QueryNativesTest.h"

#include "Config.h"
#include "FileManager.h"
#include "OptionGlobals.h"
#include "TempFolder.h"

// Sends values through the setter natives and reads them back through the getters, first from the
// configuration cache and then, once WriteToDiskAndForget has emptied it, from the files. Where a
// getter alone would not prove enough, the tests look directly at GConfig, at the live option
// globals or at the text of the file. The cache and the globals are shared by all these calls, so
// within a test the order of writing, flushing and reading matters.
class SettingSetterNativesTest : public QueryNativesTest
{
protected:
    // The lambda keeps the two pointers and not the characters, so the texts must live until the
    // call is made. String literals do.
    static FArguments SectionKey(const TCHAR* Section, const TCHAR* Key)
    {
        return [=](FScriptCall& Call) { Call.String(Section).String(Key); };
    }
    static FArguments Level(INT Value)
    {
        return [=](FScriptCall& Call) { Call.Int(Value); };
    }
    // Writes the files and drops them from the cache, so that the next read comes from disk.
    static void WriteToDiskAndForget(const TCHAR* File) { GConfig->Flush(1, File); }
};

TEST_F(SettingSetterNativesTest, OptionsWrittenReadBackEqualAlsoFromTheFiles)
{
    // None of the values is 0 or empty, which is what the option getters answer for a missing key,
    // so a write that got lost cannot pass for a good one. The fraction 1.25 is exact in binary.
    CallInt(TEXT("SetOptionInt"), [](FScriptCall& Call) { Call.String(TEXT("Game")).String(TEXT("Level")).Int(4); });
    CallInt(TEXT("SetOptionFloat"),
            [](FScriptCall& Call) { Call.String(TEXT("Game")).String(TEXT("Scale")).Float(1.25f); });
    CallInt(TEXT("SetOptionString"),
            [](FScriptCall& Call) { Call.String(TEXT("Game")).String(TEXT("Title")).String(TEXT("Aria")); });
    CallInt(TEXT("SetOptionBool"), [](FScriptCall& Call) { Call.String(TEXT("Game")).String(TEXT("Flag")).Bool(1); });
    CallInt(TEXT("SetChatFilterBool"),
            [](FScriptCall& Call) { Call.String(TEXT("Filter")).String(TEXT("Trade")).Bool(1); });

    // The cached round has to come first, because the flush in the second round drops the values
    // from memory.
    for (const bool bFromDisk : {false, true})
    {
        SCOPED_TRACE(bFromDisk ? "from disk" : "from the cache");
        if (bFromDisk)
        {
            // The chat filter is kept in a file of its own. If only one of the two were flushed,
            // the other's values would still be answered from the cache.
            WriteToDiskAndForget(TEXT("Option.ini"));
            WriteToDiskAndForget(TEXT("ChatFilter.ini"));
        }
        EXPECT_EQ(CallInt(TEXT("GetOptionInt"), SectionKey(TEXT("Game"), TEXT("Level"))), 4);
        // The result starts as -7, so a native that never wrote its answer would fail here.
        EXPECT_FLOAT_EQ(Call<FLOAT>(TEXT("GetOptionFloat"), SectionKey(TEXT("Game"), TEXT("Scale")), -7.f), 1.25f);
        EXPECT_TEXT_EQ(CallText(TEXT("GetOptionString"), SectionKey(TEXT("Game"), TEXT("Title"))), TEXT("Aria"));
        EXPECT_EQ(CallInt(TEXT("GetOptionBool"), SectionKey(TEXT("Game"), TEXT("Flag"))), 1);
        EXPECT_EQ(CallInt(TEXT("GetChatFilterBool"), SectionKey(TEXT("Filter"), TEXT("Trade"))), 1);
    }
}

TEST_F(SettingSetterNativesTest, AnOptionIsAppliedToItsLiveSettingAsWellAsStored)
{
    CallInt(TEXT("SetOptionInt"),
            [](FScriptCall& Call) { Call.String(TEXT("VIDEO")).String(TEXT("RENDERACTORLIMITOPT")).Int(3); });
    EXPECT_EQ(GQvRenderActorLimitOpt, 3);
    INT Stored = 0;
    // Read straight from the configuration, because the option getters fall back on the live
    // setting and could answer 3 even if nothing had been stored.
    EXPECT_TRUE(GConfig->GetInt(TEXT("VIDEO"), TEXT("RENDERACTORLIMITOPT"), Stored, TEXT("Option.ini")));
    EXPECT_EQ(Stored, 3);
}

TEST_F(SettingSetterNativesTest, EveryClippingLevelReadsBackAsItself)
{
    // Levels 0 to 4 are the whole accepted range; the test after this one shows 5 and -1 being
    // refused.
    for (INT Value = 0; Value <= 4; ++Value)
    {
        SCOPED_TRACE(Value);
        CallInt(TEXT("SetTerrainClippingRange"), Level(Value));
        CallInt(TEXT("SetPawnClippingRange"), Level(Value));
        EXPECT_EQ(CallInt(TEXT("GetOptionInt"), SectionKey(TEXT("VIDEO"), TEXT("TerrainClippingRange"))), Value);
        EXPECT_EQ(CallInt(TEXT("GetOptionInt"), SectionKey(TEXT("VIDEO"), TEXT("PawnClippingRange"))), Value);
    }
    // The loop ended with level 4, so these are the ranges that level leaves in the file. They
    // stand in a section of their own, apart from the level numbers read back above.
    FLOAT Actor = 0.f, Lod = 0.f;
    EXPECT_TRUE(GConfig->GetFloat(TEXT("ClippingRange"), TEXT("Actor"), Actor, TEXT("Option.ini")));
    EXPECT_TRUE(GConfig->GetFloat(TEXT("ClippingRange"), TEXT("StaticMeshLod"), Lod, TEXT("Option.ini")));
    EXPECT_FLOAT_EQ(Actor, 4.0f);
    EXPECT_FLOAT_EQ(Lod, 4.0f);
}

TEST_F(SettingSetterNativesTest, AClippingLevelOutOfRangeChangesNothing)
{
    CallInt(TEXT("SetTerrainClippingRange"), Level(1));
    CallInt(TEXT("SetPawnClippingRange"), Level(1));
    // The nearest values outside the range on either side. Level 1 was set before them so that
    // there is a known state to keep.
    for (const INT Value : {5, -1})
    {
        CallInt(TEXT("SetTerrainClippingRange"), Level(Value));
        CallInt(TEXT("SetPawnClippingRange"), Level(Value));
    }
    // The ranges belonging to level 1: 7.0 for the terrain and 2.5 for pawns. A refused level must
    // leave these live values alone as well as the stored level.
    EXPECT_FLOAT_EQ(GQvOriginTerrainCR, 7.0f);
    EXPECT_FLOAT_EQ(GQvOriginPawnCR, 2.5f);
    EXPECT_EQ(CallInt(TEXT("GetOptionInt"), SectionKey(TEXT("VIDEO"), TEXT("TerrainClippingRange"))), 1);
}

TEST_F(SettingSetterNativesTest, IniKeysWrittenReadBackEqualAlsoFromTheFile)
{
    const TCHAR* const File = TEXT("WindowsInfo.ini");
    // The natives take section, key, value and file in that order. Only the type of the value
    // differs, so the caller passes a function that adds it between the key and the file.
    const auto Write = [&](const TCHAR* Native, const TCHAR* Key, const FArguments& Value) {
        CallInt(Native, [&](FScriptCall& Call) {
            Call.String(TEXT("Chat")).String(Key);
            Value(Call);
            Call.String(File);
        });
    };
    Write(TEXT("SetINIBool"), TEXT("Flag"), [](FScriptCall& Call) { Call.Bool(1); });
    // The negative sign has to survive being written out as text, as does the blank inside the
    // string value further down.
    Write(TEXT("SetINIInt"), TEXT("Width"), [](FScriptCall& Call) { Call.Int(-320); });
    Write(TEXT("SetINIFloat"), TEXT("Alpha"), [](FScriptCall& Call) { Call.Float(0.75f); });
    Write(TEXT("SetINIString"), TEXT("Tab"), [](FScriptCall& Call) { Call.String(TEXT("Party Trade")); });

    for (const bool bFromDisk : {false, true})
    {
        SCOPED_TRACE(bFromDisk ? "from disk" : "from the cache");
        if (bFromDisk)
            WriteToDiskAndForget(File);
        // Unlike the option getters, these return whether the key was found and put the value into
        // a variable, whose type follows from the caller's argument.
        const auto Read = [&](const TCHAR* Native, const TCHAR* Key, auto& Value) {
            return CallInt(Native, [&](FScriptCall& Call) {
                Call.String(TEXT("Chat")).String(Key).Variable(Value).String(File);
            });
        };
        // Fresh variables in each round, so values read from the cache cannot stand in for ones
        // that failed to load from disk.
        UBOOL Flag = 0;
        INT Width = 0;
        FLOAT Alpha = 0.f;
        FString Tab;
        EXPECT_EQ(Read(TEXT("GetINIBool"), TEXT("Flag"), Flag), 1);
        EXPECT_EQ(Read(TEXT("GetINIInt"), TEXT("Width"), Width), 1);
        EXPECT_EQ(Read(TEXT("GetINIFloat"), TEXT("Alpha"), Alpha), 1);
        EXPECT_EQ(Read(TEXT("GetINIString"), TEXT("Tab"), Tab), 1);
        EXPECT_EQ(Flag, 1);
        EXPECT_EQ(Width, -320);
        EXPECT_FLOAT_EQ(Alpha, 0.75f);
        EXPECT_TEXT_EQ(Tab, TEXT("Party Trade"));
    }
}

// The scripts name the file: a key goes into any file of that name, also one outside the client's
// folder, which is written there when it is refreshed.
TEST_F(SettingSetterNativesTest, IniKeysGoIntoTheFileTheScriptNames)
{
    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    const FString OnDisk = Elsewhere.File("Tools.ini");
    // The first file is a bare name, the second a full path into the temporary folder; both must
    // work the same way for writing and reading.
    for (const FString& File : {FString(TEXT("Other.ini")), OnDisk})
    {
        CallInt(TEXT("SetINIInt"),
                [&](FScriptCall& Call) { Call.String(TEXT("Game")).String(TEXT("Count")).Int(7).String(*File); });
        INT Value = -1;
        EXPECT_EQ(CallInt(TEXT("GetINIInt"),
                          [&](FScriptCall& Call) {
                              Call.String(TEXT("Game")).String(TEXT("Count")).Variable(Value).String(*File);
                          }),
                  1)
            << Utf8(File);
        EXPECT_EQ(Value, 7) << Utf8(File);
    }
    // Brings the key from the cache to the disk. Until then GetINIInt can answer 7 without the
    // file holding it.
    CallInt(TEXT("RefreshINI"), [&](FScriptCall& Call) { Call.String(*OnDisk); });
    FString Written;
    // Loads the text without going through the configuration cache, so the two searches below
    // prove what is really in the file.
    ASSERT_TRUE(appLoadFileToString(Written, *OnDisk, GFileManager));
    EXPECT_NE(Written.InStr(TEXT("[Game]")), INDEX_NONE);
    EXPECT_NE(Written.InStr(TEXT("Count=7")), INDEX_NONE);
}
