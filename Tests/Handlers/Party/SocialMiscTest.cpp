// The small social operations: couple actions, the ban information's hours, the forced rename
// dialog in game, the chat-selection prompt shown once, the one-line queries, and the requests
// (the ban information of the lobby's selected character).
#include "PartyTest.h"

#include "Config.h"
#include "Level.h"
#include "GameData/NServerItemManager.h"
#include "TextControls/NCEditBox.h"

// Checks small receivers whose effects land in different places: recorded script events, the last
// Flash value event, the data manager, a dialog box, the configuration or the item manager. Each
// test plays a receiver and then looks where its result is kept. The rename tests go further and
// answer the dialog, following the question through to the request it sends. The ban request is
// tested both without a lobby and with a selected lobby character, because an id of 0 is treated
// differently in the two.
class SocialMiscTest : public PartyTest
{
protected:
    void SetUp() override
    {
        PartyTest::SetUp();
        Recorder.Listen({PCCafeCouponEvent, CoupleActionAskEvent, TypeAndValueEvent, ChatSelectionPromptEvent});
    }

    // The ban object is read from the Flash manager and not from the recorder. Only the latest
    // value event is available, so call this directly after the Play it belongs to.
    static std::string LastFlashObject()
    {
        const GFxUIManager::FValueEvent& Event = GFxUIManager::GetObj()->GetLastValueEvent();
        return std::to_string(Event.EventID) + " " + DescribeFlashParams(Event.Params);
    }
};

TEST_F(SocialMiscTest, OneEventReceiversRaiseTheirKeys)
{
    PlayCases({
        {TEXT("OnShowPCCafeCouponShowUI"), {}, {TEXT("530")}},
        {TEXT("ShowAskCoupleAction"), {10, 501}, {TEXT("4900 ActionID=10 requestUserID=501")}},
        {TEXT("OnTypeAndValue"), {3, -4}, {TEXT("10040 Type=3 Value=-4")}},
    });
}

TEST_F(SocialMiscTest, TheTutorialMarksArriveAsTheBytesOfTheirBitSet)
{
    // The first mark is the highest bit of the first byte.
    Play(TEXT("SetTutorialList"), {0x80, 0x01});
    // Marks count from the top bit of each byte: 0x80 in the first byte is mark 0, and 0x01 in the
    // second is mark 8 + 7 = 15. Mark 16 lies past the two bytes and reads as unset. The checks
    // compare with 0 because a set mark need not read as 1.
    EXPECT_NE(Data()->TutorialListCheck(0), 0);
    EXPECT_EQ(Data()->TutorialListCheck(1), 0);
    EXPECT_NE(Data()->TutorialListCheck(15), 0);
    EXPECT_EQ(Data()->TutorialListCheck(16), 0);
    Play(TEXT("SetTutorialList"), {-1});
    EXPECT_NE(Data()->TutorialListCheck(0), 0) << "a value that is no byte changes nothing";
}

// Seconds are divided by 3600 and rounded down, then raised to 1 if the result is 0. So 7200 gives
// 2, 7199 gives 1, and 3599 and 0 both give 1.
TEST_F(SocialMiscTest, TheBanHoursAreWholeHoursAndAtLeastOne)
{
    // The last case expects this text as its comment.
    GQvGameData->SetSystemString(DefaultBanCommentString, TEXT("Ask support"));
    const struct
    {
        INT Seconds;
        const TCHAR* Comment;
        const char* Expected;
    } Cases[] = {
        {3599, TEXT("Spam"), "20240 {BanStatus=1 BanDate=100 BanHour=1 BanEnd=200 Comment='Spam'}"},
        {7200, TEXT("Spam"), "20240 {BanStatus=1 BanDate=100 BanHour=2 BanEnd=200 Comment='Spam'}"},
        {7199, TEXT("Spam"), "20240 {BanStatus=1 BanDate=100 BanHour=1 BanEnd=200 Comment='Spam'}"},
        {0, TEXT(""), "20240 {BanStatus=1 BanDate=100 BanHour=1 BanEnd=200 Comment='Ask support'}"},
    };
    for (const auto& Case : Cases)
    {
        // The seconds are played after the end date, but the object shows BanHour between BanDate
        // and BanEnd.
        Play(TEXT("OnReceiveUserBanInfo"), {1, 100, 200, Case.Seconds, Case.Comment});
        EXPECT_EQ(LastFlashObject(), Case.Expected) << Case.Seconds;
    }
}

// The second value played selects the question: 0 asks with the rename prompt and the name filled
// in, 2 with message 2125. It is kept in reserved slot 2, and the first value in slot 0. Accepting
// the preset unchanged sends it as the new name.
TEST_F(SocialMiscTest, TheForcedRenameAsksInGameWithTheNameAsPreset)
{
    Play(TEXT("OnExNeedToChangeName"), {1, 0, TEXT("Brann")});
    ASSERT_EQ(DialogBox()->GetDialogID(), ChangeNameDialogID);
    EXPECT_TEXT_EQ(DialogBox()->GetMessage(), TEXT("Choose a new name for Brann."));
    EXPECT_TEXT_EQ(DialogBox()->GetEditText(), TEXT("Brann"));
    EXPECT_TRUE(DialogBox()->IsUsingEditBox());
    EXPECT_EQ(DialogBox()->GetReserved()[0], 1);
    EXPECT_EQ(DialogBox()->GetReserved()[2], 0);
    DialogBox()->OnOKBtnClick();
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestChangeCharacterName 1|Brann|0")}));

    Play(TEXT("OnExNeedToChangeName"), {1, 2, TEXT("Brann")});
    EXPECT_TEXT_EQ(DialogBox()->GetMessage(), TEXT("message 2125  "));
    EXPECT_EQ(DialogBox()->GetReserved()[2], 2);
}

// A name the check refuses is not sent: the question comes again in its box, as the refusal of
// kind 1 (message 2125), offering the name first offered.
TEST_F(SocialMiscTest, AnInvalidNewNameAsksAgainWithTheNameFirstOffered)
{
    Play(TEXT("OnExNeedToChangeName"), {1, 0, TEXT("Brann")});
    // Characters go in one at a time, as the keyboard would deliver them, and land after the
    // preset, giving "Brann&x".
    for (const TCHAR* Ch = TEXT("&x"); *Ch; ++Ch)
        DialogBox()->GetEditBox()->DispatchWndMsg(WM_CHAR, static_cast<WPARAM>(*Ch), 0);
    // Without this check a failed entry would leave the valid name "Brann", and the refusal below
    // would not be tested at all.
    ASSERT_TEXT_EQ(DialogBox()->GetEditText(), TEXT("Brann&x"));
    DialogBox()->OnOKBtnClick();
    EXPECT_EQ(Requests().Num(), 0);
    EXPECT_TRUE(DialogBox()->IsShowWindow(0));
    EXPECT_EQ(DialogBox()->GetDialogID(), ChangeNameDialogID);
    EXPECT_TEXT_EQ(DialogBox()->GetMessage(), TEXT("message 2125  "));
    // The typed characters are gone: the box starts over from the offered name, so the single "a"
    // typed next makes "Branna".
    EXPECT_TEXT_EQ(DialogBox()->GetEditText(), TEXT("Brann"));
    EXPECT_EQ(DialogBox()->GetReserved()[2], 1);
    DialogBox()->GetEditBox()->DispatchWndMsg(WM_CHAR, static_cast<WPARAM>(TEXT('a')), 0);
    DialogBox()->OnOKBtnClick();
    // The last value is 0 although reserved slot 2 now holds 1, so the request does not take it
    // from that slot.
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestChangeCharacterName 1|Branna|0")}));
    EXPECT_FALSE(DialogBox()->IsShowWindow(0));
}

TEST_F(SocialMiscTest, TheChatSelectionPromptIsShownOnceWhenTheLocalizationAsks)
{
    Play(TEXT("ShowChatSelectionPrompt"), {});
    EXPECT_EQ(Recorder.Lines().Num(), 0);
    // The first call came before this switch and raised nothing; of the two that follow, only one
    // may raise the prompt.
    GQvLocalizationEnterChattingSelectMode = 1;
    Play(TEXT("ShowChatSelectionPrompt"), {});
    Play(TEXT("ShowChatSelectionPrompt"), {});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("10041")}));
    EXPECT_EQ(GIsEnterChattingSelectMode, 1);
    // Starting from 0 makes sure that the 1 found below was read from the configuration, where the
    // choice is stored besides the global flag.
    UBOOL bSaved = 0;
    EXPECT_TRUE(GConfig->GetBool(TEXT("CommunIcation"), TEXT("EnterChattingSelectMode"), bSaved, TEXT("Option.ini")));
    EXPECT_EQ(bSaved, 1);
}

TEST_F(SocialMiscTest, LinkedItemsAreKeptForTheirTooltips)
{
    Play(TEXT("AddItemLinkData"), {TEXT("serverID=7001 classID=57 itemNum=5")});
    EXPECT_NE(NServerItemManager::GetObj()->GetServerItemData(7001), nullptr);
    // A linked item can be looked up by its server id, but it does not count as one the player
    // has.
    EXPECT_EQ(Console->HasItemOfClass(57), 0);
}

TEST_F(SocialMiscTest, SmallRequestsSendTheirValuesInOrder)
{
    SendCases({
        {[](NConsoleWnd& C) { C.RequestUserBanInfo(0); }, TEXT("RequestUserBanInfo 0")},
        {[](NConsoleWnd& C) { C.RequestUserBanInfo(77); }, TEXT("RequestUserBanInfo 77")},
        {[](NConsoleWnd& C) { C.RequestBuySellUIClose(); }, TEXT("RequestBuySellUIClose")},
        {[](NConsoleWnd& C) { C.AnswerCoupleAction(10, 501, 1); }, TEXT("AnswerCoupleAction 10|501|1")},
        {[](NConsoleWnd& C) {
             QvParamStack Stack = MakeStack({5});
             C.RequestExSetTutorial(Stack);
         },
         TEXT("RequestExSetTutorial 5")},
        {[](NConsoleWnd& C) {
             QvParamStack Stack = MakeStack({1, TEXT("Brann"), 0});
             C.RequestChangeCharacterName(Stack);
         },
         TEXT("RequestChangeCharacterName 1|Brann|0")},
    });
}

TEST_F(SocialMiscTest, TheBanInformationOfNoCharacterIsTheLobbySelections)
{
    // A character is selected by its pawn, which walks in the lobby's level.
    ULevel Level;
    // The view now points to a local object, so the pointer has to be reset before this test
    // returns.
    Engine.GetWorldView()->Level = &Level;
    User First;
    First.CharacterID = 9001;
    First.PawnClassName = TEXT("Lobby.First");
    User Second;
    Second.CharacterID = 9002;
    Second.PawnClassName = TEXT("Lobby.Second");
    TMap<FString, User> Characters;
    Characters.Set(TEXT("First"), First);
    Characters.Set(TEXT("Second"), Second);
    Console->AddAllLobbyCharacter(Characters);
    Console->SelectLobbyCharacter(1);
    // The expected id comes from the console, not from a fixed 9002, so the test does not depend
    // on the order in which the map's entries receive their indexes.
    const User* Selected = Console->GetLobbyUser(1);
    // Drops whatever adding and selecting the characters may have sent, leaving only the ban
    // request to compare.
    Engine.GetNetworkHandler()->ClearRequests();
    Console->RequestUserBanInfo(0);
    EXPECT_TEXT_EQ(Requests(),
                   Lines({*FString::Printf(TEXT("RequestUserBanInfo %d"), Selected ? Selected->CharacterID : -1)}));
    // The characters go first, while the level their pawns walk in is still set.
    Console->ClearAllLobbyCharacter();
    Engine.GetWorldView()->Level = nullptr;
}
