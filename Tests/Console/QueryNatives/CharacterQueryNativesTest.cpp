// The character, item and game-state natives: the target and other users (a target under a
// virtual name hides its clan), faction standings, the player's clan pictures, the lobby's
// characters, stackable item types, chat prefixes and the player's posture.
#include "QueryNativesTest.h"
#include "WorldPlayer.h"

#include "GameData.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "Viewport.h"
#include "Binding/ScriptStructsCharacter.h"
#include "Binding/ScriptStructsContent.h"

#include <memory>
#include <vector>

namespace
{
// Each test seeds users, tables or console state, calls a native by its script name and compares
// the result with what was seeded. The fixture owns the user records, while the world view holds
// only raw pointers to them, so AddUser registers each record and TearDown takes it out again.
// Results come back either as a plain number or in an out structure filled beforehand, which also
// shows what a failed call leaves untouched.
class CharacterQueryNativesTest : public QueryNativesTest
{
protected:
    void TearDown() override
    {
        // The world view's map keeps raw pointers into Users, so the entries must go before the
        // vector frees the records.
        for (const auto& Record : Users)
            Engine.GetWorldView()->Users.Remove(Record->ID);
        QueryNativesTest::TearDown();
    }

    User& AddUser(INT ID, INT ClanID)
    {
        // The vector holds pointers, not records, so the returned reference and the pointer in the
        // world view stay valid when later users make the vector grow.
        User& Record = *Users.emplace_back(std::make_unique<User>());
        Record.ID = ID;
        Record.ClanID = ClanID;
        Engine.GetWorldView()->Users.Set(ID, &Record);
        return Record;
    }

    // Runs a native with an out structure passed in as Info; its bool result.
    template <typename T>
    UBOOL CallWithOut(const TCHAR* Native, const FArguments& Leading, T& Info)
    {
        // Any result other than zero counts as true, so -7 itself would read as true.
        return Call<INT>(
                   Native,
                   [&](FScriptCall& Call) {
                       // An empty Leading is skipped, which lets callers pass {} for natives that
                       // take only the out structure. The structure always comes after the leading
                       // arguments.
                       if (Leading)
                           Leading(Call);
                       Call.Variable(Info);
                   },
                   -7) != 0;
    }

    std::vector<std::unique_ptr<User>> Users;
};
}

TEST_F(CharacterQueryNativesTest, ATargetUnderAVirtualNameHidesItsClanButTheUserRecordDoesNot)
{
    // User 31 carries a disguise, user 32 does not. Both are in a clan, so only the disguise can
    // explain a different answer.
    AddUser(31, 5).DisguiseType = 4;
    AddUser(32, 6);
    // 77 is the value put into Info before the call, and it survives when no target is found: with
    // nothing selected (0) and with a selected pawn that has no user record (99). The disguised 31
    // is found but shows clan -1, while 32 shows its real clan 6.
    const struct
    {
        INT SelectedID;
        UBOOL bFound;
        INT ClanID;
    } Cases[] = {{0, 0, 77}, {99, 0, 77}, {31, 1, -1}, {32, 1, 6}};
    FWorldPlayerPawn Player(Engine, 1);
    for (const auto& Case : Cases)
    {
        APawn Selected;
        Selected.ObjectID = Case.SelectedID;
        // ID 0 means no selection, so a null pointer is passed although the pawn exists.
        Player.Select(Case.SelectedID ? &Selected : nullptr);
        FUserInfo Info;
        Info.nClanID = 77;
        EXPECT_EQ(CallWithOut(TEXT("GetTargetInfo"), {}, Info), Case.bFound) << Case.SelectedID;
        EXPECT_EQ(Info.nClanID, Case.ClanID) << Case.SelectedID;
    }
    FUserInfo Info;
    // The lookup by ID ignores the disguise: user 31 gives clan 5 here, where the target query
    // gave -1.
    EXPECT_TRUE(CallWithOut(TEXT("GetUserInfo"), [](FScriptCall& Call) { Call.Int(31); }, Info));
    EXPECT_EQ(Info.nClanID, 5);
    EXPECT_EQ(Info.nID, 31);
    // Put back to 77 because the previous call wrote 5. The unknown user 99 must leave it alone.
    Info.nClanID = 77;
    EXPECT_FALSE(CallWithOut(TEXT("GetUserInfo"), [](FScriptCall& Call) { Call.Int(99); }, Info));
    EXPECT_EQ(Info.nClanID, 77);
}

TEST_F(CharacterQueryNativesTest, FactionStandingsFollowTheFactionTableAndAreEmptyWithoutAUser)
{
    // The IDs are added out of numeric order, so the result 8, 3 shows that the list follows the
    // table's order and is not sorted.
    for (const INT FactionID : {8, 3})
    {
        FQvFactionData Faction;
        Faction.FactionID = FactionID;
        GQvGameData->SetFactionData(Faction);
    }
    User& Record = AddUser(40, 0);
    // Only faction 3 gets a standing. Faction 8 must still be listed, with level 0.
    QvUserFactionInfo Standing;
    Standing.FactionID = 3;
    Standing.Level = 4;
    Record.FactionInfos.AddItem(Standing);

    TArray<FQvUserFactionUIInfo> List;
    // The list starts with one stale entry. A count of 2 after the call shows that the native
    // replaces the contents, since appending would give 3.
    List.AddItem(FQvUserFactionUIInfo());
    CallWithOut(TEXT("GetUserFactionInfoList"), [](FScriptCall& Call) { Call.Int(40); }, List);
    ASSERT_EQ(List.Num(), 2);
    EXPECT_EQ(List[0].FactionID, 8);
    EXPECT_EQ(List[0].FactionLevel, 0);
    EXPECT_EQ(List[1].FactionID, 3);
    EXPECT_EQ(List[1].FactionLevel, 4);

    // No user 41 exists. The two entries left by the previous call must be cleared, not kept.
    CallWithOut(TEXT("GetUserFactionInfoList"), [](FScriptCall& Call) { Call.Int(41); }, List);
    EXPECT_EQ(List.Num(), 0);
}

TEST_F(CharacterQueryNativesTest, ClanPicturesNeedAClanWhoseRecordIsCachedWithThePicture)
{
    User& Player = AddUser(50, 0);
    const FWorldPlayerPawn PlayerBody(Engine, Player.ID);
    // The two clans differ only in the second value, 11 against 0, and only clan 60 is expected to
    // have a crest.
    Console->AddPledgeInfo(60, 11, 0, 0, 0, 0, 1);
    Console->AddPledgeInfo(61, 0, 0, 0, 0, 0, 1);
    // The cases go from no clan (0), through a clan with no cached record (62) and a record
    // without the picture (61), to one that has it (60).
    const struct
    {
        INT ClanID;
        UBOOL bCrest;
    } Cases[] = {{0, 0}, {62, 0}, {61, 0}, {60, 1}};
    for (const auto& Case : Cases)
    {
        Player.ClanID = Case.ClanID;
        EXPECT_EQ(CallInt(TEXT("HasClanCrest")) != 0, Case.bCrest != 0) << Case.ClanID;
        // The emblem stays false even for clan 60, so a crest alone must not count as an emblem.
        EXPECT_FALSE(CallInt(TEXT("HasClanEmblem"))) << Case.ClanID;
    }
}

TEST_F(CharacterQueryNativesTest, LobbyCharacterQueriesAnswerFalsePastTheList)
{
    // One record is reused for both entries. The zeros expected for entry 0 hold only if the list
    // took its own copy before the fields were changed for entry 1.
    User Character;
    Character.ActivateState = 1;
    Console->AddLobbyCharacterInfo(0, Character);
    Character.ActivateState = 2;
    Character.Discipline = 1;
    Character.DeleteTimeLeft = 3600;
    Console->AddLobbyCharacterInfo(1, Character);
    // Activation state 1 answers 0 and state 2 answers 1. Indices 2 and -1 lie just outside the
    // two entries and must answer 0 to all three queries.
    const struct
    {
        INT Index;
        INT bActivate, bDiscipline, bDelete;
    } Cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const auto& Case : Cases)
    {
        const auto Index = [&](FScriptCall& Call) { Call.Int(Case.Index); };
        EXPECT_EQ(CallInt(TEXT("IsActivateCharacter"), Index), Case.bActivate) << Case.Index;
        EXPECT_EQ(CallInt(TEXT("IsDisciplineCharacter"), Index), Case.bDiscipline) << Case.Index;
        EXPECT_EQ(CallInt(TEXT("IsScheduledToDeleteCharacter"), Index), Case.bDelete) << Case.Index;
    }
}

TEST_F(CharacterQueryNativesTest, StackableTypesAndChatPrefixes)
{
    for (const auto& [Type, bStackable] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {-1, 0}})
    {
        // A plain copy, because a lambda cannot capture a structured binding before C++20.
        const INT ItemType = Type;
        EXPECT_EQ(CallInt(TEXT("IsStackableItem"), [&](FScriptCall& Call) { Call.Int(ItemType); }), bStackable)
            << ItemType;
    }
    // A type accepts its plain prefix and, where listed, a wide or curly form: type 0 takes both
    // "~" and U+FF5E, type 15 two backticks or two U+2018. The whole text must fit, so type 16
    // refuses two backticks. Type 5 has no prefix and therefore matches only the empty text.
    const struct
    {
        INT ChatType;
        const TCHAR* Prefix;
        UBOOL bSame;
    } Cases[] = {
        {0, TEXT("~"), 1},         {0, u"\uFF5E", 1},   {1, TEXT("~"), 0},  {2, TEXT("\""), 1}, {2, u"\u201D", 1},
        {15, TEXT("``"), 1},       {15, u"\u2018\u2018", 1}, {16, TEXT("``"), 0}, {25, TEXT("&"), 1}, {26, TEXT("&"), 0},
        {-1, TEXT("~"), 0},        {5, TEXT(""), 1},    {5, TEXT("~"), 0},  {9, u"\uFF04", 1},
    };
    for (const auto& Case : Cases)
    {
        const UBOOL bSame = CallInt(TEXT("IsSameChatPrefix"), [&](FScriptCall& Call) {
            Call.Int(Case.ChatType);
            Call.String(Case.Prefix);
        });
        EXPECT_EQ(bSame, Case.bSame) << Case.ChatType << " " << Utf8(Case.Prefix);
    }
}

TEST_F(CharacterQueryNativesTest, ThePlayerStandsWithoutAControllerOrInTheStandingPosture)
{
    UViewport* Viewport = Engine.GetFirstViewport();
    ASSERT_NE(Viewport, nullptr);
    AQuorvanePlayerController Controller;
    EXPECT_TRUE(CallInt(TEXT("IsPlayerStand")));
    Viewport->Actor = &Controller;
    // A newly built controller counts as standing without Posture being set. Only the explicit 0
    // below turns the answer to false.
    EXPECT_TRUE(CallInt(TEXT("IsPlayerStand")));
    Controller.Posture = 0;
    EXPECT_FALSE(CallInt(TEXT("IsPlayerStand")));
    // Controller is a local, so the viewport must drop its pointer before the test ends. The
    // checks above are EXPECTs, so this line is reached even when one of them fails.
    Viewport->Actor = nullptr;
}
