// UQuestAPI, UTutorialAPI and UPetitionAPI: the quest list replayed between its start and end
// events, the quest target with its zone told to the engine, the tutorial marks with the request,
// and the petition requests.
#include "RequestNativesTest.h"

#include "ClassNatives.h"
#include "GameData.h"
#include "Binding/QuestAPI.h"
#include "GameData/NCDataManager.h"
#include "Handlers/WorldEventIDs.h"

#include <memory>

// The tests call the quest, tutorial and petition natives and check the requests sent, the UI
// events raised and the state left in the console and its data manager. Self starts at the
// UQuestAPI instance, and the tutorial and petition tests switch it to theirs. Quest names and
// zones are put into the global GQvGameData, which outlives the fixture, so TearDown clears it
// before the base tear-down; otherwise one test's data would be found by the next.
class QuestAPITest : public RequestNativesTest
{
protected:
    void SetUp() override
    {
        RequestNativesTest::SetUp();
        Self = Quests.get();
    }

    void TearDown() override
    {
        GQvGameData->Clear();
        RequestNativesTest::TearDown();
    }

    std::unique_ptr<UQuestAPI> Quests = std::make_unique<UQuestAPI>();
    std::unique_ptr<UTutorialAPI> Tutorials = std::make_unique<UTutorialAPI>();
    std::unique_ptr<UPetitionAPI> Petitions = std::make_unique<UPetitionAPI>();
};

TEST_F(QuestAPITest, TheQuestListIsReplayedBetweenItsStartAndEnd)
{
    Listen({QuestListStartEvent, QuestListStepEvent, QuestListEndEvent});
    ExpectSends({{TEXT("RequestQuestList"), {}, {}}});
    // With no quests the start and end events still come as a pair, with no step between them.
    EXPECT_EQ(EventCount(QuestListStartEvent), 1);
    EXPECT_EQ(EventCount(QuestListStepEvent), 0);
    EXPECT_EQ(EventCount(QuestListEndEvent), 1);

    // Name data is added for level 1 only, yet the steps of levels 2 and 3 are raised too.
    FQvQuestNameData Known;
    Known.bUsed = 1;
    Known.QuestID = 7;
    Known.Level = 1;
    GQvGameData->AddQuestNameData(Known);
    // Quest 7 is entered with 3, which gives three steps: levels 1 and 2 as completed and level 3
    // as not completed.
    Console->AddQuestIDToMyQuestInfo(7, 3);
    // A quest the client has no data of raises no step.
    Console->AddQuestIDToMyQuestInfo(9, 3);
    ExpectSends({{TEXT("RequestQuestList"), {}, {}}});
    EXPECT_TEXT_EQ(EventParams(QuestListStepEvent),
                   TArray<FString>({TEXT("QuestID=7 Level=1 Completed=1"), TEXT("QuestID=7 Level=2 Completed=1"),
                                    TEXT("QuestID=7 Level=3 Completed=0")}));
    // One end event comes from the empty listing and one from this one.
    EXPECT_EQ(EventCount(QuestListEndEvent), 2);
    ExpectSends({{TEXT("RequestDestroyQuest"), Ints({7}), {TEXT("RequestDestroyQuest 7")}}});
}

TEST_F(QuestAPITest, TheQuestTargetIsKeptAndItsZoneToldToTheEngine)
{
    const FVector Target{40000.f, 100.f, -50.f};
    FQvZoneData Zone;
    Zone.ZoneID = 20;
    // The zone is filed under the key worked out from Target, so the 20 in the request shows that
    // the native found the zone from the position.
    GQvGameData->SetZoneData(GQvGameData->GetZoneKey(Target), Zone);
    const auto Arguments = [&Target](UBOOL bOn) -> FArguments {
        // The inner lambda takes its own copy of Target, so the filler doesn't depend on the outer
        // reference. The three flags are on, shown in radar and show arrow; radar and arrow differ
        // so that a mix-up would show.
        return [bOn, Target](FScriptCall& Call) {
            Call.Bool(bOn).Bool(1).Bool(0).String(TEXT("Lantern of Tarrow")).Struct(Target).Int(612).Int(3);
        };
    };
    Listen({QuestOnEvent, QuestOffEvent, ChatMessage});
    ExpectSends({{TEXT("SetQuestTargetInfo"), Arguments(1), {TEXT("SendQuestTargetZone 20")}}});
    const NCDataManager& Data = *Console->GetDataManager();
    EXPECT_EQ(Data.bQuestOn, 1);
    EXPECT_EQ(Console->IsShowTargetInRadar(), 1);
    EXPECT_EQ(Console->IsShowArrow(), 0);
    EXPECT_TEXT_EQ(Console->GetTargetName(), FString(TEXT("Lantern of Tarrow")));
    EXPECT_EQ(Console->GetTargetPos(), Target);
    EXPECT_EQ(Console->GetQuestID(), 612);
    EXPECT_EQ(Data.QuestLevel, 3);
    EXPECT_EQ(EventCount(QuestOnEvent), 1);

    // Off, the zone is -1 whatever the position.
    ExpectSends({{TEXT("SetQuestTargetInfo"), Arguments(0), {TEXT("SendQuestTargetZone -1")}}});
    EXPECT_EQ(Data.bQuestOn, 0);
    EXPECT_EQ(EventCount(QuestOffEvent), 1);
    // Neither call so far has written a chat line; that changes with the debug setting below.
    EXPECT_EQ(EventCount(ChatMessage), 0);

    Console->GetDataManager()->SetQuestDebugInfo(0, 1);
    ExpectSends({{TEXT("SetQuestTargetInfo"), Arguments(1), {TEXT("SendQuestTargetZone 20")}}});
    // The line must match the native's text exactly, "ZondID" and the blanks inside the styled
    // pieces included. The position is written with one decimal.
    const FString Line = FString(TEXT("ZondID : ")) + StyledChatPiece(TEXT("20 "), 0xFF00FF00, 1) +
                         TEXT("QuestID/Level : ") + StyledChatPiece(TEXT("612 / 3 "), 0xFFFFFF00, 1) +
                         TEXT("TargetPos : ") + StyledChatPiece(TEXT("(40000.0, 100.0, -50.0)"), 0xFF00FFFF, 1);
    EXPECT_TEXT_EQ(EventParams(ChatMessage), TArray<FString>{ChatSystemLine(Line)});
}

TEST_F(QuestAPITest, ATutorialSeenIsSentAndMarkedWithinItsMarks)
{
    Self = Tutorials.get();
    NCDataManager* Data = Console->GetDataManager();
    // The marks are emptied first so that the loop below sees only what these requests set.
    Data->TutorialListClear();
    ExpectSends({
        {TEXT("RequestExSetTutorial"), Ints({9}), {TEXT("RequestExSetTutorial 9")}},
        {TEXT("RequestExSetTutorial"), Ints({1024}), {TEXT("RequestExSetTutorial 1024")}},
        {TEXT("RequestExSetTutorial"), Ints({-1}), {}},
    });
    // The marks cover 0 to 1023. Id 1024 was sent but lies past them, so it must leave no mark,
    // not even at a wrapped index such as 0.
    for (INT Index = 0; Index < 1024; ++Index)
        EXPECT_EQ(Data->TutorialListCheck(Index) != 0, Index == 9) << Index;
}

TEST_F(QuestAPITest, PetitionRequestsCarryTheTextAndValues)
{
    Self = Petitions.get();
    // The petition takes its text before its number, the feedback its number before its text.
    ExpectSends({
        {TEXT("RequestPetition"), [](FScriptCall& Call) { Call.String(TEXT("Stuck in a wall")).Int(3); },
         {TEXT("RequestPetition Stuck in a wall|3")}},
        {TEXT("RequestPetitionCancel"), {}, {TEXT("RequestPetitionCancel")}},
        {TEXT("RequestPetitionFeedBack"), [](FScriptCall& Call) { Call.Int(4).String(TEXT("Quick help")); },
         {TEXT("RequestPetitionFeedBack 4|Quick help")}},
    });
}

TEST_F(QuestAPITest, TheClassesBindTheirNatives)
{
    for (const TCHAR* Native : {TEXT("RequestDestroyQuest"), TEXT("RequestQuestList"), TEXT("SetQuestTargetInfo")})
        EXPECT_TRUE(TClassNatives<UQuestAPI>::Binds(Native)) << Utf8(Native);
    EXPECT_TRUE(TClassNatives<UTutorialAPI>::Binds(TEXT("RequestExSetTutorial")));
    for (const TCHAR* Native : {TEXT("RequestPetition"), TEXT("RequestPetitionCancel"), TEXT("RequestPetitionFeedBack")})
        EXPECT_TRUE(TClassNatives<UPetitionAPI>::Binds(Native)) << Utf8(Native);
}
