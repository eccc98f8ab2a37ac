// The world and content natives that read the game data: the current zone's name, the fixed
// player-killing text, dynamic contents and the entries of event contents.
#include "QueryNativesTest.h"

#include "Binding/ScriptStructsContent.h"

namespace
{
// Fixture for natives that copy a content record into a script structure. Entry builds a record
// from a tag and a number, ExpectEntry derives the same values again from the same pair, and
// Untouched fills the structure with markers that show whether a failed lookup wrote to it.
class ContentNativesTest : public QueryNativesTest
{
protected:
    // Each field gets a value of its own, so a swapped copy shows. Entry("step", 7) holds "step
    // first", "step second", 7, the list {7, 8} and the list {"step"}.
    static FQvContentInfoEntry Entry(const TCHAR* Tag, INT Value)
    {
        FQvContentInfoEntry Info;
        Info.Text1 = FString::Printf(TEXT("%s first"), Tag);
        Info.Text2 = FString::Printf(TEXT("%s second"), Tag);
        Info.Value = Value;
        Info.Values = {Value, Value + 1};
        Info.Texts = {FString(Tag)};
        return Info;
    }

    // The formats and the Value + 1 must stay in step with Entry, since the expected values are
    // built here a second time.
    static void ExpectEntry(const FContentInfoFields& Info, const TCHAR* Tag, INT Value)
    {
        EXPECT_TEXT_EQ(Info.ContentText1, FString::Printf(TEXT("%s first"), Tag));
        EXPECT_TEXT_EQ(Info.ContentText2, FString::Printf(TEXT("%s second"), Tag));
        EXPECT_EQ(Info.ContentValue, Value);
        EXPECT_EQ(Info.ContentValues, (TArray<INT>{Value, Value + 1}));
        EXPECT_TEXT_EQ(Info.ContentTexts, TArray<FString>{FString(Tag)});
    }

    static FContentInfoFields Untouched()
    {
        FContentInfoFields Info;
        Info.ContentName = TEXT("kept");
        Info.ContentText1 = TEXT("kept");
        Info.ContentValue = -3;
        return Info;
    }
};
}

TEST_F(ContentNativesTest, TheCurrentZoneIsNamedByTheZoneTable)
{
    GQvGameData->SetTableName(QVNAMES_Zone, 12, TEXT("Harbour"));
    // The table already names zone 12 but the player is not in it yet, so the name is still empty.
    EXPECT_TEXT_EQ(CallText(TEXT("GetCurrentZoneName")), FString());
    GQvGameData->CurrentZoneID = 12;
    EXPECT_TEXT_EQ(CallText(TEXT("GetCurrentZoneName")), TEXT("Harbour"));
    GQvGameData->ChinaPkString = TEXT("Fight fair.");
    EXPECT_TEXT_EQ(CallText(TEXT("GetChinaPkString")), TEXT("Fight fair."));
}

TEST_F(ContentNativesTest, ADynamicContentIsCopiedWholeOrLeavesTheStructureAlone)
{
    FQvDynamicContentData Content;
    Content.Name = TEXT("Campaign");
    Content.Info = Entry(TEXT("step"), 7);
    GQvGameData->SetDynamicContentData(3, 2, Content);

    FDynamicContentInfo Info;
    // Only the part shared by both content structures is assigned, through a reference to the
    // base. The fields that FDynamicContentInfo adds keep their defaults.
    static_cast<FContentInfoFields&>(Info) = Untouched();
    const auto Get = [&](INT ContentID, INT Key) {
        return CallInt(TEXT("GetDynamicContentInfo"), [&](FScriptCall& Call) { Call.Int(ContentID).Int(Key).Variable(Info); });
    };
    // Content 3 exists but key 1 does not, so both numbers have to match. The miss goes first
    // because a hit would overwrite the markers.
    EXPECT_EQ(Get(3, 1), 0);
    EXPECT_TEXT_EQ(Info.ContentName, TEXT("kept"));
    EXPECT_EQ(Info.ContentValue, -3);

    EXPECT_EQ(Get(3, 2), 1);
    EXPECT_TEXT_EQ(Info.ContentName, TEXT("Campaign"));
    ExpectEntry(Info, TEXT("step"), 7);
}

// The name is written before the index is checked. With two entries, index 2 and index -1 answer 0
// and leave the value at -3, but the name is already "Festival". Only the unknown content 6 leaves
// the name alone as well.
TEST_F(ContentNativesTest, AnEventContentEntryOutOfRangeAnswersFalseAfterWritingTheName)
{
    FQvEventContentData Content;
    Content.Name = TEXT("Festival");
    Content.Entries = {Entry(TEXT("zero"), 10), Entry(TEXT("one"), 20)};
    GQvGameData->SetEventContentData(5, 1, Content);
    const struct
    {
        INT ContentID;
        INT EntryIndex;
        INT Found;
        const TCHAR* Name;
    } Cases[] = {
        {5, 1, 1, TEXT("Festival")}, {5, 2, 0, TEXT("Festival")}, {5, -1, 0, TEXT("Festival")}, {6, 0, 0, TEXT("kept")},
    };
    for (const auto& Case : Cases)
    {
        // The structure is made anew on each pass, so what the successful first case wrote cannot
        // be taken for the result of a later one.
        FEventContentInfo Info;
        static_cast<FContentInfoFields&>(Info) = Untouched();
        EXPECT_EQ(CallInt(TEXT("GetEventContentInfo"),
                          [&](FScriptCall& Call) { Call.Int(Case.ContentID).Int(1).Int(Case.EntryIndex).Variable(Info); }),
                  Case.Found)
            << Case.ContentID << " " << Case.EntryIndex;
        EXPECT_TEXT_EQ(Info.ContentName, Case.Name);
        if (Case.Found)
            ExpectEntry(Info, TEXT("one"), 20);
        else
            EXPECT_EQ(Info.ContentValue, -3);
    }
}
