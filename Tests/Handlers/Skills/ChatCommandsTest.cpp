// The chat commands of the command table: what each id asks of the server or the player's
// character, its arguments and targets, the answers to missing ones, and the ids that go to the
// server unchanged.
#include "../HandlerTest.h"

#include "GameData.h"
#include "OptionGlobals.h"
#include "TargetingScene.h"
#include "Chat/NCChatCommands.h"
#include "Chat/NCChatManager.h"
#include "Chat/NConsoleCmdParser.h"
#include "Console/NCOptionManager.h"

namespace
{
// Who the player has selected for a case.
enum class ETarget
{
    None,
    Player,
    Npc,
};
}

// Runs chat commands by their number and compares the requests and system messages they cause. The
// scene lives for a whole test, so flags set on its characters stay until they are reset, whereas
// Run replaces the selection and the records each time.
class ChatCommandsTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // Needs the engine of the base fixture, so it is built after the base SetUp and, in
        // TearDown, destroyed before the base takes its parts down.
        Scene = std::make_unique<FTargetingScene>(Engine);
        ListenMessages({80, 185, 187, 204, 510, 511, 1256, 1400, 1530, 3066, 3221, 6040});
    }
    void TearDown() override
    {
        Scene.reset();
        HandlerTest::TearDown();
    }

    // The player and the NPC are one character with the NPC flag switched, so the ID is the same
    // for both. Its pet and servant flags are not reset here.
    void SelectTarget(ETarget Target)
    {
        Scene->Other.bNPC = Target == ETarget::Npc;
        Scene->Select(Target == ETarget::None ? nullptr : &Scene->Other);
    }

    // The requests of one command with the arguments typed after its word.
    TArray<FString> Run(INT CommandID, const TCHAR* Arguments, ETarget Target = ETarget::None)
    {
        SelectTarget(Target);
        // Cleared after the selection, so that only the command's own effects remain. They stay
        // readable until the next Run, which is why ShownMessages() is called after it.
        Engine.GetNetworkHandler()->ClearRequests();
        Recorder.Clear();
        NConsoleCmdParser Parser;
        // "/word" only fills the place of the command word. The number passed to ExecuteCommand
        // picks the command, and the parser supplies what follows the word.
        Parser.SetString(FString(TEXT("/word ")) + Arguments);
        NCChatCommands(*Console, Parser).ExecuteCommand(CommandID);
        return Requests();
    }

    std::unique_ptr<FTargetingScene> Scene;
};

TEST_F(ChatCommandsTest, EachCommandAsksForItsRequestWithItsArguments)
{
    // A typed name wins over the selection: command 36 adds Corvin although an NPC is selected.
    // Without a name, 16 and 44 take the selected player, while 45 wants a typed name and answers
    // with message 1256. Command 30 both sends its request and shows message 510. Of two
    // neighbouring large ids, 0x10000001 is silent and 0x10000000 goes to the server as 268435456.
    const struct
    {
        INT CommandID;
        const TCHAR* Arguments;
        ETarget Target;
        TArray<FString> Requests;
        TArray<INT> Messages;
    } Cases[] = {
        {11, TEXT(""), ETarget::Player, {TEXT("RequestTrade 200")}, {}},
        {11, TEXT(""), ETarget::None, {}, {}},
        {16, TEXT("Corvin"), ETarget::None, {TEXT("RequestInviteParty Corvin|0")}, {}},
        {16, TEXT(""), ETarget::Player, {TEXT("RequestInviteParty Brenna|0")}, {}},
        {16, TEXT(""), ETarget::Npc, {}, {185}},
        {18, TEXT(""), ETarget::None, {}, {187}},
        {85, TEXT(""), ETarget::Player, {TEXT("RequestChangePartyLeader Brenna")}, {}},
        {85, TEXT(""), ETarget::None, {}, {1400}},
        {30, TEXT(""), ETarget::Player, {TEXT("RequestByChatCommand30 200")}, {510}},
        {30, TEXT(""), ETarget::Npc, {}, {511}},
        {36, TEXT(""), ETarget::None, {}, {1256}},
        {36, TEXT("Corvin"), ETarget::Npc, {TEXT("RequestAddFriend Corvin")}, {}},
        {44, TEXT(""), ETarget::Player, {TEXT("RequestBlock 0|Brenna")}, {}},
        {45, TEXT(""), ETarget::Player, {}, {1256}},
        {59, TEXT(""), ETarget::None, {TEXT("RequestActionUse 37|0|0")}, {}},
        {94, TEXT(""), ETarget::Npc, {}, {1530}},
        {95, TEXT("Corvin"), ETarget::None, {TEXT("RequestCommandChannelBanParty Corvin")}, {}},
        {112, TEXT(""), ETarget::None, {TEXT("RequestDuelSurrender")}, {}},
        // The waiting-substitute registration sends nothing.
        {146, TEXT(""), ETarget::None, {}, {}},
        {147, TEXT(""), ETarget::None, {}, {}},
        // Ids without client work go to the server as they are; the silent ones do nothing.
        {52, TEXT("any"), ETarget::None, {TEXT("RequestCommandChannelAction 52")}, {}},
        {158, TEXT(""), ETarget::None, {TEXT("RequestCommandChannelAction 158")}, {}},
        {40, TEXT(""), ETarget::None, {}, {}},
        {97, TEXT(""), ETarget::None, {}, {}},
        {0x10000001, TEXT(""), ETarget::None, {}, {}},
        {0x10000000, TEXT(""), ETarget::None, {TEXT("RequestCommandChannelAction 268435456")}, {}},
        {-1, TEXT(""), ETarget::None, {TEXT("RequestCommandChannelAction -1")}, {}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TEXT_EQ(Run(Case.CommandID, Case.Arguments, Case.Target), Case.Requests) << Case.CommandID;
        EXPECT_EQ(ShownMessages(), Case.Messages) << Case.CommandID;
    }
}

TEST_F(ChatCommandsTest, ANicknameIsCheckedBeforeItIsSent)
{
    // The request carries the player's own name ahead of the nickname, so the expected text
    // depends on it.
    Scene->Player.Name = TEXT("Aldric");
    GQvGameData->AddFilteredWord(TEXT("rude"));
    EXPECT_TEXT_EQ(Run(98, TEXT("Warden")), Lines({TEXT("RequestGiveNickName Aldric|Warden")}));
    EXPECT_TEXT_EQ(Run(98, TEXT("")), Lines({TEXT("RequestGiveNickName Aldric|")}));
    // Seventeen letters are too long and bring up message 80. An empty nickname, in contrast, is
    // passed on.
    EXPECT_TEXT_EQ(Run(98, TEXT("abcdefghijklmnopq")), Lines({}));
    EXPECT_EQ(ShownMessages(), TArray<INT>{80});
    // The filtered word is only part of the nickname, and that is enough to refuse it with message
    // 204.
    EXPECT_TEXT_EQ(Run(98, TEXT("so rude")), Lines({}));
    EXPECT_EQ(ShownMessages(), TArray<INT>{204});
}

TEST_F(ChatCommandsTest, ADuelNeedsANameOfUpToSixteenCharacters)
{
    EXPECT_TEXT_EQ(Run(111, TEXT(""), ETarget::Player), Lines({TEXT("RequestDuelStart Brenna|0")}));
    // Command 113 sends the same request as 111 with a 1 in place of the 0, as the party duel
    // action does.
    EXPECT_TEXT_EQ(Run(113, TEXT("Corvin")), Lines({TEXT("RequestDuelStart Corvin|1")}));
    EXPECT_TEXT_EQ(Run(111, TEXT(""), ETarget::Npc), Lines({}));
    // A pet is no opponent; a servant that is no pet is.
    Scene->Other.bPet = 1;
    EXPECT_TEXT_EQ(Run(111, TEXT(""), ETarget::Player), Lines({}));
    // Reset by hand because SelectTarget changes the NPC flag only; left set, it would also block
    // the servant case.
    Scene->Other.bPet = 0;
    Scene->Other.bServant = 1;
    EXPECT_TEXT_EQ(Run(111, TEXT(""), ETarget::Player), Lines({TEXT("RequestDuelStart Brenna|0")}));
    EXPECT_TEXT_EQ(Run(111, TEXT("abcdefghijklmnopq")), Lines({}));
}

// Commands that are the player's basic actions: ids 4, 5 and 57 take action 0 and ids 6, 7 and 58
// action 1, whatever is targeted (action 2 would attack the target).
TEST_F(ChatCommandsTest, BasicActionCommandsUseTheirAction)
{
    // The two numbers after the action are flags, both 0 except for command 23, which sends action
    // 14 with both set.
    const struct
    {
        INT CommandID;
        const TCHAR* Request;
    } Cases[] = {
        {4, TEXT("RequestActionUse 0|0|0")},   {5, TEXT("RequestActionUse 0|0|0")},
        {57, TEXT("RequestActionUse 0|0|0")},  {6, TEXT("RequestActionUse 1|0|0")},
        {7, TEXT("RequestActionUse 1|0|0")},   {58, TEXT("RequestActionUse 1|0|0")},
        {19, TEXT("RequestActionUse 10|0|0")}, {23, TEXT("RequestActionUse 14|1|1")},
        {51, TEXT("RequestActionUse 31|0|0")}, {125, TEXT("RequestActionUse 70|0|0")},
        {163, TEXT("RequestActionUse 89|0|0")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Run(Case.CommandID, TEXT(""), ETarget::Player), Lines({Case.Request})) << Case.CommandID;
}

TEST_F(ChatCommandsTest, ACommandNamingThePlayerItselfIsRefused)
{
    // The name is compared without regard to case: "aldric" counts as the player Aldric and gives
    // message 3221.
    EXPECT_TEXT_EQ(Run(131, TEXT("aldric")), Lines({}));
    EXPECT_EQ(ShownMessages(), TArray<INT>{3221});
    // With no name typed the command falls back to the selected player.
    EXPECT_TEXT_EQ(Run(131, TEXT(""), ETarget::Player), Lines({TEXT("RequestByChatCommand131 Brenna")}));
}

TEST_F(ChatCommandsTest, LectureMarksTakeOnOrOffOnly)
{
    // The word is accepted in either case and becomes 1 or 0 behind the command's own number.
    // Anything else sends nothing and shows message 6040.
    EXPECT_TEXT_EQ(Run(1001, TEXT("ON")), Lines({TEXT("RequstZB_LectureMark 1001|1")}));
    EXPECT_TEXT_EQ(Run(1002, TEXT("off")), Lines({TEXT("RequstZB_LectureMark 1002|0")}));
    EXPECT_TEXT_EQ(Run(1001, TEXT("yes")), Lines({}));
    EXPECT_EQ(ShownMessages(), TArray<INT>{6040});
    // This command's result is read from the local option. bShown starts at 0, so the 1 has to
    // come from the option manager.
    Run(1003, TEXT("on"));
    INT bShown = 0;
    NCOptionManager::GetObjPtr()->GetOptionBool(TEXT("Game"), TEXT("IsQvShowLectureMark"), bShown);
    EXPECT_EQ(bShown, 1);
}

TEST_F(ChatCommandsTest, TargetingByNameOrVariable)
{
    // A variable ends the walk and targets its creature; names are joined from the tokens.
    EXPECT_TEXT_EQ(Run(12, TEXT("%self Brenna")), Run(12, TEXT("Aldric")));
    EXPECT_EQ(Run(12, TEXT("brenna")).Num(), 1);
    // The two words are joined into one name that matches nobody, so no request is sent. Typing no
    // name at all gives message 1256.
    EXPECT_TEXT_EQ(Run(12, TEXT("Nobody Here")), Lines({}));
    Run(12, TEXT(""));
    EXPECT_EQ(ShownMessages(), TArray<INT>{1256});
}

TEST_F(ChatCommandsTest, WhileAGroundSkillIsPlacedACommandOnlyCancelsIt)
{
    // Marks a ground skill as being placed. The command is used up by cancelling it; with the
    // value back at 0 the same command reaches the server.
    Scene->PlayerPawn.PrimeAction = 6;
    EXPECT_TEXT_EQ(Run(52, TEXT("")), Lines({}));
    Scene->PlayerPawn.PrimeAction = 0;
    EXPECT_TEXT_EQ(Run(52, TEXT("")), Lines({TEXT("RequestCommandChannelAction 52")}));
}

TEST_F(ChatCommandsTest, AnActionNameRunsItsCommand)
{
    // Ties the action name to command 112, so that running the name gives the same request as the
    // command itself.
    GQvGameData->SetCommandAction(112, TEXT("DuelSurrender"));
    Engine.GetNetworkHandler()->ClearRequests();
    Console->ExecuteCommandFromAction(TEXT("DuelSurrender"), FString());
    Console->ExecuteCommandFromAction(TEXT("NoSuchAction"), TEXT("x"));
    // An unknown action name runs command -1, which goes to the server like any id without client work.
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestDuelSurrender"), TEXT("RequestCommandChannelAction -1")}));
}
