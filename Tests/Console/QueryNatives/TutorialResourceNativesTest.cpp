// The tutorial, UI definition and resource natives: tutorial pages and the tutorial list of the
// game data, control-type codes and textures by name.
#include "QueryNativesTest.h"

#include "GameData.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Binding/ScriptStructsClientData.h"

namespace
{
// Feeds tutorial pages into the game data and reads them back through the script natives, as a
// list of tutorials and as single page bodies. Two further tests need no such data: they translate
// control types between names and codes, and ask for textures that do not exist. Most checks are
// about the answer for something missing, so results and out-parameters start with values that a
// wrong answer would leave behind or change.
class TutorialResourceNativesTest : public QueryNativesTest
{
protected:
    // The record's values are derived from its key, so a test can work out what to expect:
    // tutorial 7, page 2 gets the values 70 and 700 and the body value 1002.
    static void AddPage(INT TutorialID, INT Page, const TCHAR* Name, INT Excluded = 0)
    {
        FQvTutorialName Record;
        Record.TutorialID = TutorialID;
        Record.Name = Name;
        Record.Excluded = Excluded;
        Record.Value1 = TutorialID * 10;
        Record.Value2 = TutorialID * 100;
        Record.Page = Page;
        Record.Body = FString::Printf(TEXT("%s page %d"), Name, Page);
        Record.BodyValue = Page + 1000;
        GQvGameData->AddTutorialPage(Record);
    }

    TArray<FTutorialIndex> Indices()
    {
        TArray<FTutorialIndex> List;
        // The list goes in with one entry already in it, so a native that appended without
        // emptying it first would return one entry too many.
        List.AddItem(FTutorialIndex());
        Call<INT>(TEXT("GetTutorialIndices"), [&](FScriptCall& Call) { Call.Variable(List); }, 0);
        return List;
    }
};
}

TEST_F(TutorialResourceNativesTest, TheTutorialListHasOneEntryPerListedTutorialWithItsHighestPage)
{
    EXPECT_EQ(Indices().Num(), 0);
    // The pages of tutorial 7 arrive as 1, 3, 2, so the highest page is not the last one added.
    // The name must still be that of the first page added, and the negative id and the excluded
    // tutorial must not be listed.
    AddPage(7, 1, TEXT("Moving"));
    AddPage(3, 1, TEXT("Fighting"));
    AddPage(7, 3, TEXT("Moving again"));
    AddPage(7, 2, TEXT("Moving once more"));
    AddPage(-2, 1, TEXT("Hidden"));
    AddPage(9, 1, TEXT("Excluded"), 1);
    AddPage(9, 2, TEXT("Excluded"), 1);
    const TArray<FTutorialIndex> List = Indices();
    ASSERT_EQ(List.Num(), 2);
    // Tutorial 7 comes before 3: the list follows the order of adding, not the ids.
    EXPECT_EQ(List[0].TutorialID, 7);
    EXPECT_EQ(List[0].TutorialMaxValue, 3);
    EXPECT_TEXT_EQ(List[0].TutorialName, TEXT("Moving"));
    EXPECT_EQ(List[0].TutorialValue1, 70);
    EXPECT_EQ(List[0].TutorialValue2, 700);
    EXPECT_EQ(List[1].TutorialID, 3);
    EXPECT_EQ(List[1].TutorialMaxValue, 1);
}

TEST_F(TutorialResourceNativesTest, ATutorialPageIsFoundByItsKeyOrTheBodyIsLeftAlone)
{
    AddPage(7, 2, TEXT("Moving"));
    // The second row swaps the two halves of the key and the third asks for a page that was not
    // added; both must miss.
    const struct
    {
        INT First, Second;
        INT bFound;
        const TCHAR* Body;
        INT Value;
    } Cases[] = {{7, 2, 1, TEXT("Moving page 2"), 1002}, {2, 7, 0, TEXT("as passed"), 5}, {7, 3, 0, TEXT("as passed"), 5}};
    for (const auto& Case : Cases)
    {
        // The body is preset anew for each case, so a miss that cleared or overwrote it would
        // show.
        FTutorialBody Body;
        Body.Body = TEXT("as passed");
        Body.BodyValue = 5;
        const INT Found = Call<INT>(TEXT("GetTutorialBody"),
                                    [&](FScriptCall& Call) { Call.Int(Case.First).Int(Case.Second).Variable(Body); }, -7);
        EXPECT_EQ(Found, Case.bFound) << Case.First << " " << Case.Second;
        EXPECT_TEXT_EQ(Body.Body, Case.Body);
        EXPECT_EQ(Body.BodyValue, Case.Value);
    }
}

TEST_F(TutorialResourceNativesTest, ControlTypeCodesAndNamesGoBothWays)
{
    // A name without a code, here Slider or the empty text, gives 0, and in the table below code 0
    // gives the empty text in return.
    const struct
    {
        const TCHAR* Name;
        BYTE Code;
    } Names[] = {{TEXT("Tab"), 7}, {TEXT("Window"), 1}, {TEXT("SceneMusicCtrl"), 42}, {TEXT("Slider"), 0}, {TEXT(""), 0}};
    for (const auto& Case : Names)
        EXPECT_EQ(Call<BYTE>(TEXT("GetXMLControlIndex"), [&](FScriptCall& Call) { Call.String(Case.Name); }, 99), Case.Code)
            << Utf8(Case.Name);
    const struct
    {
        BYTE Code;
        const TCHAR* Name;
    } Codes[] = {{7, TEXT("Tab")}, {36, TEXT("FlashCtrl")}, {0, TEXT("")}, {43, TEXT("")}, {255, TEXT("")}};
    for (const auto& Case : Codes)
        EXPECT_TEXT_EQ(CallText(TEXT("GetXMLControlString"), [&](FScriptCall& Call) { Call.Byte(Case.Code); }), Case.Name);
}

TEST_F(TutorialResourceNativesTest, AMissingTextureIsTheBlackTextureAndLogged)
{
    UTexture* Black = LoadEngineTexture(TEXT("Default.BlackTexture"));
    // Without this check a null fallback would equal a null result and the comparison below would
    // pass for nothing.
    ASSERT_NE(Black, nullptr);
    for (const TCHAR* Name : {TEXT(""), TEXT("NoPackage.NoGroup.NoTexture")})
    {
        FLogCapture Log;
        UTexture* Texture =
            Call<UTexture*>(TEXT("GetTexture"), [&](FScriptCall& Call) { Call.String(Name); }, nullptr);
        EXPECT_EQ(Texture, Black) << Utf8(Name);
        EXPECT_TRUE(Log.Contains(*FString::Printf(TEXT("Can not find Texture : %s"), Name))) << Utf8(Name);
    }
}
