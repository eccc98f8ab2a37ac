// The action window natives: which actions each list raises, with what text, after its start
// event; and the name of a social action.
#include "FeatureNativesTest.h"
#include "PlayerPawn.h"

#include "Binding/ActionAPI.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "PetRecord.h"
#include "UIEventRecorder.h"

namespace
{
constexpr INT ActionTestPetClass = 9001;
// SetUp gives this class summon grade 3 and the next one grade 4, the two sides of the grade
// condition in the summon test. The pet class gets no such data.
constexpr INT ActionTestLowSummonClass = 9002;
constexpr INT ActionTestHighSummonClass = 9003;

// One action for SetActions. The type decides which list can raise it: 1 to 4 the player's, 5 the
// pet's, 6 and 7 the common summon list, 8 the summon skill list. A positive code names a class
// that may use the action; a negative one stands for a condition.
struct FActionRow
{
    INT ActionID;
    INT Type;
    std::vector<INT> Codes;
    const TCHAR* Command;
    INT SocialIndex;
};
}

// Builds a small world around one player whose User and pawn are members of the fixture. The
// engine holds only their addresses, so they have to be taken out again before the fixture goes.
class ActionNativesTest : public FeatureNativesTest
{
protected:
    void SetUp() override
    {
        FeatureNativesTest::SetUp();
        Player.ID = 77;
        Player.Pawn = &Pawn;
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        Engine.GetWorldView()->PlayerID = Player.ID;
        Pawn.ObjectID = Player.ID;
        SetPlayerPawn(Engine, &Pawn);
        FQvNpcData Low;
        Low.SummonGrade = 3;
        GQvGameData->SetNpcData(ActionTestLowSummonClass, Low);
        FQvNpcData High;
        High.SummonGrade = 4;
        GQvGameData->SetNpcData(ActionTestHighSummonClass, High);
        // The events come in pairs, a start event and the event of each listed action: 1300 and
        // 1310, 1320 and 1330, 1340 and 1350, 1351 and 1352. An event missing here would not be
        // recorded, and its list would look empty.
        Events.Listen({1300, 1310, 1320, 1330, 1340, 1350, 1351, 1352});
    }
    // Undoes SetUp while the engine still exists, so that neither the world view nor the engine
    // keeps a pointer to Player or Pawn.
    void TearDown() override
    {
        Events.DeleteListeners();
        Engine.GetWorldView()->Users.Remove(Player.ID);
        Engine.GetWorldView()->PlayerID = 0;
        SetPlayerPawn(Engine, nullptr);
        FeatureNativesTest::TearDown();
    }

    // The actions as the table and the basic action list hold them, in the given order.
    void SetActions(std::initializer_list<FActionRow> Rows)
    {
        TArray<INT> IDs;
        for (const FActionRow& Row : Rows)
        {
            FQvActionData Action;
            Action.ActionID = Row.ActionID;
            Action.Type = Row.Type;
            // The name follows from the id, so the social name test can tell by "A13" which action
            // was picked.
            Action.Name = FString::Printf(TEXT("A%d"), Row.ActionID);
            Action.IconName = TEXT("icon");
            Action.IconNameEx1 = TEXT("icon2");
            Action.Description = TEXT("d");
            Action.Command = Row.Command;
            Action.SocialIndex = Row.SocialIndex;
            for (const INT Code : Row.Codes)
                Action.RequirementCodes.AddItem(Code);
            GQvGameData->SetActionData(Action);
            IDs.AddItem(Row.ActionID);
        }
        // The table holds the definitions, while this list holds which actions are basic and in
        // what order; the events are expected in the same order.
        Console->GetDataManager()->SetBasicAction(IDs);
    }

    // The class ids and commands of the listed actions of one event, as "id:command".
    TArray<FString> Listed(INT EventID) const
    {
        TArray<FString> Found;
        for (const FString& Param : Events.Params(EventID))
            Found.AddItem(ChatParam(Param, TEXT("ClassID")) + TEXT(":") + ChatParam(Param, TEXT("Command")));
        return Found;
    }

    // The earlier events are cleared, so entry 0 must be the start event of this call, and it
    // carries no parameters. A failed ASSERT leaves only this helper, not the test that called it.
    void RunList(const TCHAR* Native, INT StartEvent, const FArguments& Arguments = {})
    {
        Events.Clear();
        RunOn<UActionAPI>(Native, Arguments);
        ASSERT_GE(Events.Events.Num(), 1);
        EXPECT_EQ(Events.Events[0].EventID, StartEvent);
        EXPECT_TRUE(Events.Events[0].Param.IsEmpty());
    }

    User Player;
    APawn Pawn;
    APawn Mount;
    FUIEventRecorder Events;
};

TEST_F(ActionNativesTest, ThePlayerListKeepsTheActionsThePlayerMeets)
{
    // 37 is kept only for class 53, 40 only with a mount or a pet out, and 41 only with
    // companions. 50 belongs to the pet list and must not show up in any case.
    SetActions({{1, 1, {}, TEXT("sit"), 0},
                {2, 4, {}, TEXT(""), 3},
                {37, 2, {}, TEXT("craft"), 0},
                {40, 3, {-1}, TEXT("ride"), 0},
                {41, 3, {-3}, TEXT("call"), 0},
                {50, 5, {-2}, TEXT("petonly"), 0}});
    struct FCase
    {
        const char* Name;
        INT ClassID;
        UBOOL bMount;
        INT PresenceMarker;
        INT CompanionCount;
        TArray<FString> Expected;
    };
    // Action 2 has no command text and still gets the bare slash here, whereas the pet list leaves
    // such a command empty.
    const FCase Cases[] = {
        {"plain player", 0, 0, 0, 0, {TEXT("1:/sit"), TEXT("2:/")}},
        {"item creator", 53, 0, 0, 0, {TEXT("1:/sit"), TEXT("2:/"), TEXT("37:/craft")}},
        {"rider", 0, 1, 0, 0, {TEXT("1:/sit"), TEXT("2:/"), TEXT("40:/ride")}},
        {"pet out", 0, 0, 1, 0, {TEXT("1:/sit"), TEXT("2:/"), TEXT("40:/ride")}},
        {"with companions", 0, 0, 0, 2, {TEXT("1:/sit"), TEXT("2:/"), TEXT("41:/call")}},
    };
    for (const FCase& Case : Cases)
    {
        Player.CurrentClassID = Case.ClassID;
        Pawn.LinkedCompanion = Case.bMount ? &Mount : nullptr;
        Pawn.LinkedCompanionCount = Case.CompanionCount;
        // The console knows a pet in every case, even for the plain player. Only the presence
        // marker set on the next line decides whether the pet counts as out.
        Console->SetPetInfo(2, 5, ActionTestPetClass, 0, 0);
        Console->GetPetInfo()->SetAt(ConsoleInfoCache::PetPresencePosition, Case.PresenceMarker);
        RunList(TEXT("RequestActionList"), 1300);
        EXPECT_TEXT_EQ(Listed(1310), Case.Expected) << Case.Name;
    }
    // These are the events of the last case, since RunList clears the recorder before each call.
    const TArray<FString> Params = Events.Params(1310);
    ASSERT_GE(Params.Num(), 1);
    EXPECT_TEXT_EQ(ChatParam(Params[0], TEXT("ServerID")), FString(TEXT("0")));
    EXPECT_TEXT_EQ(ChatParam(Params[0], TEXT("IconNameEx1")), FString(TEXT("icon2")));
}

TEST_F(ActionNativesTest, ThePetListNeedsAPetAndGivesNoCommandWithoutAWord)
{
    // 60 is open to any pet and 61 names this pet's class. 62 names another class and 63 is a
    // summon action, so neither may be listed.
    SetActions({{60, 5, {-2}, TEXT(""), 0},
                {61, 5, {ActionTestPetClass}, TEXT("bite"), 0},
                {62, 5, {ActionTestLowSummonClass}, TEXT("other"), 0},
                {63, 6, {-2}, TEXT("summon"), 0}});
    struct FCase
    {
        const char* Name;
        INT Kind;
        INT ServerID;
        TArray<FString> Expected;
    };
    const FCase Cases[] = {
        {"pet", 2, 5, {TEXT("60:"), TEXT("61:/bite")}},
        {"no pet", 2, -1, {}},
        {"not a pet", 1, 5, {}},
    };
    for (const FCase& Case : Cases)
    {
        Console->SetPetInfo(Case.Kind, Case.ServerID, ActionTestPetClass, 0, 0);
        // The start event is required in the cases without a pet as well, so an empty list is
        // still announced.
        RunList(TEXT("RequestPetActionList"), 1320);
        EXPECT_TEXT_EQ(Listed(1330), Case.Expected) << Case.Name;
        // Unlike the player's actions, those of the pet carry no ServerID. When nothing is listed
        // an empty string takes the place of the first entry, which avoids reading past the end.
        EXPECT_TRUE(ChatParam(Events.Params(1330).Num() ? Events.Params(1330)[0] : FString(), TEXT("ServerID")).IsEmpty());
    }
}

TEST_F(ActionNativesTest, TheSummonListsFollowTheClassGradeAndCodes)
{
    SetActions({{70, 6, {-2}, TEXT("follow"), 0},
                {71, 6, {ActionTestLowSummonClass}, TEXT("low"), 0},
                {72, 6, {-4}, TEXT("weak"), 0},
                {73, 7, {-2}, TEXT("any"), 0},
                {74, 8, {ActionTestHighSummonClass}, TEXT("strike"), 0},
                {75, 5, {-2}, TEXT("pet"), 0}});
    struct FCase
    {
        const char* Name;
        INT SummonServerID;
        TArray<FString> Expected;
    };
    // No summon is known to the console yet, so the start event has to be the only one.
    RunList(TEXT("RequestSummonedCommonActionList"), 1340, IDs({}, {11}));
    EXPECT_EQ(Events.Events.Num(), 1) << "no summons";

    Console->SetSummonInfo(11, 1, 11, ActionTestLowSummonClass, 0, 0);
    Console->SetSummonInfo(12, 1, 12, ActionTestHighSummonClass, 0, 0);
    Console->SetSummonInfo(13, 1, 13, ActionTestHighSummonClass, 0, 0);
    // 70 and 73 suit any summon and 71 only its own class. 72 is given at grade 3 but not at grade
    // 4. An id that belongs to no summon lists nothing.
    const FCase Cases[] = {
        {"grade 3", 11, {TEXT("70:/follow"), TEXT("71:/low"), TEXT("72:/weak"), TEXT("73:/any")}},
        {"grade 4", 12, {TEXT("70:/follow"), TEXT("73:/any")}},
        {"unknown summon", 99, {}},
    };
    for (const FCase& Case : Cases)
    {
        RunList(TEXT("RequestSummonedCommonActionList"), 1340, IDs({}, {Case.SummonServerID}));
        EXPECT_TEXT_EQ(Listed(1350), Case.Expected) << Case.Name;
    }

    RunList(TEXT("RequestSummonedAllSkillActionList"), 1351);
    // This list takes no summon id and goes through all of them: 74 comes twice, once each for
    // summons 12 and 13, which share the class it names.
    EXPECT_TEXT_EQ(Listed(1352), (TArray<FString>{TEXT("74:/strike"), TEXT("74:/strike")}));
}

TEST_F(ActionNativesTest, NegativeIdsGetNoCommandAndLongCommandsAreCut)
{
    const FString Long(std::u16string(1100, u'x').c_str());
    // The action with the negative id is still listed, but without its command "neg". The other
    // one has 1100 letters, 1101 with the slash, and is cut to 1023 characters, the slash
    // included.
    SetActions({{-5, 6, {-2}, TEXT("neg"), 0}, {80, 6, {-2}, *Long, 0}});
    Console->SetSummonInfo(11, 1, 11, ActionTestHighSummonClass, 0, 0);
    RunList(TEXT("RequestSummonedCommonActionList"), 1340, IDs({}, {11}));
    const TArray<FString> Params = Events.Params(1350);
    ASSERT_EQ(Params.Num(), 2);
    EXPECT_TRUE(ChatParam(Params[0], TEXT("Command")).IsEmpty());
    const FString Command = ChatParam(Params[1], TEXT("Command"));
    EXPECT_EQ(Command.Len(), 1023);
    EXPECT_EQ(Command[0], TEXT('/'));
}

TEST_F(ActionNativesTest, TheSocialNameComesFromTheFirstSocialActionOfTheIndex)
{
    // 12 has the right index but is not of the social type 4, so it is passed over. 13 and 14 both
    // fit, and the first one wins.
    SetActions({{12, 1, {}, TEXT(""), 7}, {13, 4, {}, TEXT(""), 7}, {14, 4, {}, TEXT(""), 7}});
    struct FCase
    {
        INT SocialIndex;
        const TCHAR* Expected;
    };
    for (const FCase& Case : {FCase{7, TEXT("A13")}, FCase{8, TEXT("kept")}})
    {
        // Index 8 belongs to no action, and the name must then stay as the caller set it.
        FString Name(TEXT("kept"));
        RunOn<UActionAPI>(TEXT("GetActionNameBySocialIndex"), [&](FScriptCall& Call) {
            Call.Int(Case.SocialIndex);
            Call.Variable(Name);
        });
        EXPECT_TEXT_EQ(Name, FString(Case.Expected)) << Case.SocialIndex;
    }
}
