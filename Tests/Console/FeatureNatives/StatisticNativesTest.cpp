// UStatisticAPI: the table of contents of the game data's statistic tree, depth first under
// numbered labels, whole however deep the tree and finite for a cyclic one, one entry's details and
// title, and the three requests.
#include "FeatureNativesTest.h"

#include "ClassNatives.h"
#include "UIEventRecorder.h"
#include "GameData.h"
#include "Binding/StatisticAPI.h"

#include <string>
#include <vector>

namespace
{
// Builds small statistic trees in the global game data and compares the text the natives make of
// them. SetTree writes one root record and the entries, whose names, units and flags all derive
// from their IDs, so an expected text can be worked out from the IDs alone. TableOfContent and
// CallWithID then run a native and return its text in readable form. SetTree adds records without
// removing earlier ones, so a test that builds several trees has to clear the game data before
// each.
constexpr INT StatisticTestRootID = 1;

struct FStatisticTestEntry
{
    INT ID;
    TArray<INT> ChildIDs;
};
}

class StatisticNativesTest : public FeatureNativesTest
{
protected:
    // The root with RootChildren, then the entries; an entry is named "S<id>", its unit "u<id>",
    // its unit type the id plus one, and it is zero-invisible for an odd id.
    static void SetTree(const TArray<INT>& RootChildren, const std::vector<FStatisticTestEntry>& Entries)
    {
        // The root gets a name but no unit; the name is seen again as the root's title.
        FQvStatisticData Root;
        Root.ID = StatisticTestRootID;
        Root.Name = TEXT("All");
        Root.ChildIDs = RootChildren;
        // Marks the record the table of contents starts from; the entries below leave the flag
        // alone.
        Root.bRoot = 1;
        GQvGameData->SetStatisticData(Root);
        for (const FStatisticTestEntry& Entry : Entries)
        {
            FQvStatisticData Record;
            Record.ID = Entry.ID;
            Record.Name = FString::Printf(TEXT("S%d"), Entry.ID);
            Record.Unit = FString::Printf(TEXT("u%d"), Entry.ID);
            Record.UnitType = Entry.ID + 1;
            Record.ZeroInvisible = Entry.ID % 2;
            Record.ChildIDs = Entry.ChildIDs;
            GQvGameData->SetStatisticData(Record);
        }
    }

    FString TableOfContent()
    {
        // "unset" differs from every text the tests expect, so an empty result cannot be confused
        // with a native that gave none.
        return FUIEventRecorder::Readable(CallOn<UStatisticAPI, FString>(TEXT("GetTableOfContent"), {}, TEXT("unset")));
    }

    FString CallWithID(const TCHAR* Native, INT StatisticID)
    {
        return FUIEventRecorder::Readable(CallOn<UStatisticAPI, FString>(Native, Ints({StatisticID}), TEXT("unset")));
    }
};

TEST_F(StatisticNativesTest, TheTableOfContentListsTheTreeDepthFirst)
{
    struct FCase
    {
        const char* Name;
        TArray<INT> RootChildren;
        std::vector<FStatisticTestEntry> Entries;
        const TCHAR* Expected;
    };
    // Each Size counts the child IDs in the record, including those left out. With children 99 and
    // 20, where 99 is unknown, the size is 2 and the only entry is Content_1, so a reader has to
    // expect gaps. An entry is left out only when it is already on the path down from the root,
    // which is why 30 appears under both 10 and 20, while 10 is dropped beneath itself and beneath
    // 11.
    const FCase Cases[] = {
        {"an empty root", {}, {}, TEXT("Content_Size=0")},
        {"a category before a statistic",
         {10, 20},
         {{10, {11}}, {11, {}}, {20, {}}},
         TEXT("Content_Size=2 Content_0_ID=10 Content_0_Name=|S10| Content_0_UnitType=11 Content_0_Size=1 "
              "Content_0_0_ID=11 Content_0_0_Name=|S11| Content_0_0_UnitType=12 Content_0_0_Size=0 "
              "Content_1_ID=20 Content_1_Name=|S20| Content_1_UnitType=21 Content_1_Size=0")},
        {"an entry under two categories is listed under each",
         {10, 20},
         {{10, {30}}, {20, {30}}, {30, {}}},
         TEXT("Content_Size=2 Content_0_ID=10 Content_0_Name=|S10| Content_0_UnitType=11 Content_0_Size=1 "
              "Content_0_0_ID=30 Content_0_0_Name=|S30| Content_0_0_UnitType=31 Content_0_0_Size=0 "
              "Content_1_ID=20 Content_1_Name=|S20| Content_1_UnitType=21 Content_1_Size=1 "
              "Content_1_0_ID=30 Content_1_0_Name=|S30| Content_1_0_UnitType=31 Content_1_0_Size=0")},
        // Left out, each keeping its siblings' labels: an unknown child, the entry itself, its
        // parent, and the root.
        {"an unknown child",
         {99, 20},
         {{20, {}}},
         TEXT("Content_Size=2 Content_1_ID=20 Content_1_Name=|S20| Content_1_UnitType=21 Content_1_Size=0")},
        {"a cycle through a category",
         {10},
         {{10, {10, 11}}, {11, {10, StatisticTestRootID}}},
         TEXT("Content_Size=1 Content_0_ID=10 Content_0_Name=|S10| Content_0_UnitType=11 Content_0_Size=2 "
              "Content_0_1_ID=11 Content_0_1_Name=|S11| Content_0_1_UnitType=12 Content_0_1_Size=2")},
        {"the root under itself", {StatisticTestRootID}, {}, TEXT("Content_Size=1")},
    };
    for (const FCase& Case : Cases)
    {
        // Entries of the case before would otherwise remain and could make an unknown child known.
        GQvGameData->Clear();
        SetTree(Case.RootChildren, Case.Entries);
        EXPECT_TEXT_EQ(TableOfContent(), FString(Case.Expected)) << Case.Name;
    }
}

TEST_F(StatisticNativesTest, WithoutARootTheTableOfContentIsEmpty)
{
    EXPECT_TEXT_EQ(TableOfContent(), FString());
    // An entry alone, without the root flag, must not be taken for the root.
    FQvStatisticData Entry;
    Entry.ID = 10;
    GQvGameData->SetStatisticData(Entry);
    EXPECT_TEXT_EQ(TableOfContent(), FString());
}

// After the child of Content_10 the label has to return to Content_11. Cutting a fixed two
// characters, enough for "_0", would leave part of "_10" behind.
TEST_F(StatisticNativesTest, ATwoDigitChildNumberIsRemovedWhole)
{
    TArray<INT> RootChildren;
    for (INT ID = 100; ID < 112; ++ID)
        RootChildren.AddItem(ID);
    // A child's number is its ID less 100, so 110 is number 10 and the only one with a child.
    SetTree(RootChildren, {{100, {}}, {101, {}}, {102, {}}, {103, {}}, {104, {}}, {105, {}}, {106, {}},
                           {107, {}}, {108, {}}, {109, {}}, {110, {5}}, {111, {}}, {5, {}}});
    const std::string Text = TableOfContent().ToUtf8();
    EXPECT_NE(Text.find("Content_10_Size=1 Content_10_0_ID=5 Content_10_0_Name=|S5| Content_10_0_UnitType=6 "
                        "Content_10_0_Size=0 Content_11_ID=111"),
              std::string::npos)
        << Text;
}

TEST_F(StatisticNativesTest, ADeepChainIsListedToItsEnd)
{
    // A chain 10 -> 11 -> ... 300 levels down.
    constexpr INT Levels = 300;
    std::vector<FStatisticTestEntry> Chain;
    // The IDs run from 10 to 309, and the last gets no child, which ends the chain.
    for (INT ID = 10; ID < 10 + Levels; ++ID)
        Chain.push_back({ID, ID + 1 < 10 + Levels ? TArray<INT>{ID + 1} : TArray<INT>{}});
    SetTree({10}, Chain);
    // One "_0" for each level after the first: 299 of them, which makes a label of 607 characters.
    std::string Deepest = "Content_0";
    for (INT Level = 1; Level < Levels; ++Level)
        Deepest += "_0";
    const std::string Text = TableOfContent().ToUtf8();
    // The closing space keeps 309 from matching the start of a longer number.
    EXPECT_NE(Text.find(Deepest + "_ID=" + std::to_string(10 + Levels - 1) + " "), std::string::npos);
    EXPECT_NE(Text.find(Deepest + "_Size=0"), std::string::npos);
    // Nothing may be listed below the last entry.
    EXPECT_EQ(Text.find(Deepest + "_0_ID"), std::string::npos);
}

// A title joins the names on the way down with "-" and leaves the root's out: 11 gives "S10-S11"
// and 10 gives just "S10". The root itself has the title "All" but no details, and the unknown 77
// gives empty text for both.
TEST_F(StatisticNativesTest, AnEntryGivesItsDetailsAndTitle)
{
    SetTree({10}, {{10, {11}}, {11, {}}});
    struct FCase
    {
        INT StatisticID;
        const TCHAR* Info;
        const TCHAR* Title;
    };
    const FCase Cases[] = {
        {11, TEXT("ID=11 Name=|S11| Unit=|u11| UnitType=12 ZeroInvisible=1"), TEXT("S10-S11")},
        {10, TEXT("ID=10 Name=|S10| Unit=|u10| UnitType=11 ZeroInvisible=0"), TEXT("S10")},
        {StatisticTestRootID, TEXT(""), TEXT("All")},
        {77, TEXT(""), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_TEXT_EQ(CallWithID(TEXT("GetContentInfo"), Case.StatisticID), FString(Case.Info)) << Case.StatisticID;
        EXPECT_TEXT_EQ(CallWithID(TEXT("GetTitleNameOfStatistic"), Case.StatisticID), FString(Case.Title))
            << Case.StatisticID;
    }
}

TEST_F(StatisticNativesTest, RequestsGoToTheServer)
{
    ExpectSendsOn<UStatisticAPI>({
        {TEXT("RequestUserStatistics"), {}, {TEXT("RequestUserStatistics")}},
        {TEXT("RequestWorldStatistics"), Ints({7}), {TEXT("RequestWorldStatistics 7")}},
        {TEXT("RequestHotLinkStatistics"), Ints({8}), {TEXT("RequestHotLinkStatistics 8")}},
    });
}
