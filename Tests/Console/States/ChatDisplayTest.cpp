// Received chat lines on their way to the chat window: the kinds passed on as others, the length
// cut that keeps links whole, web links only from announcement tags, the whisper names remembered,
// and the chat balloons.
#include "StatesTest.h"

#include "ExactText.h"
#include "GameData.h"
#include "HostConsole.h"
#include "UIEventRecorder.h"
#include "ParamStack.h"
#include "UserRecord.h"
#include "Chat/NCChatConsole.h"
#include "Chat/NCChatManager.h"
#include "GameData/NCDataManager.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/UIEventIDs.h"

namespace
{
// A line enters through Display as the parameters of a received message and is read back from the
// events recorded on the chat window's side. The recorder keeps them in order, so the last one
// belongs to the latest line shown.
class ChatDisplayTest : public StatesTest
{
protected:
    void SetUp() override
    {
        // The recorder starts listening after the base has set up, so events raised during the
        // start are not among those the tests count.
        StatesTest::SetUp();
        Events.Listen({ChatMessageEvent, SayEvent});
    }

    // Pushes the values in the order DisplayChatMsg2 takes them: the speaker's id, the kind, the
    // name and the text. The id is fixed at 9, which the balloon test relies on when it registers
    // its player. The result is 1 for a line that was shown and 0 for one that was dropped.
    INT Display(INT Kind, const TCHAR* Name, const FString& Text)
    {
        QvParamStack Stack;
        Stack.PushBack(SQWORD(9));
        Stack.PushBack(SQWORD(Kind));
        Stack.PushBack(Name);
        Stack.PushBack(Text);
        // A whisper, kind 2, carries two more values. The 40 comes back as the Level parameter of
        // the event.
        if (Kind == 2)
        {
            Stack.PushBack(SQWORD(3));
            Stack.PushBack(SQWORD(40));
        }
        return Console->DisplayChatMsg2(Stack);
    }

    // The pieces of the last line that reached the chat window.
    TArray<TextLinkInfo> LastPieces(const TCHAR* Key = TEXT("Msg")) const
    {
        // At least one event must have been recorded, since the last one is read without a check.
        // The default key holds the line with its link markup; "FilteredMsg" holds it as plain
        // text.
        TArray<TextLinkInfo> Pieces;
        TextLinkInfo::ParseTextLinks(ChatParam(Events.Events.Last().Param, Key), Pieces);
        return Pieces;
    }

    // Within this fixture the name means this recorder and not the Events that other tests take
    // from StatesTest.
    FUIEventRecorder Events;
};

FString WebLink(const TCHAR* Title)
{
    TextLinkInfo Link(5, -2, 0, Title, TEXTLINK_WebLink, 2);
    // The constructor takes no URL, so it has to be set before MakeTextLink writes the link out.
    Link.URL = TEXT("http://example.org/x");
    FString Out;
    Link.MakeTextLink(Out, 1);
    return Out;
}
}

TEST_F(ChatDisplayTest, KindsArePassedOnAndWhisperersRemembered)
{
    // Kind 5 reaches the window as type 0, and kind 11 below as type 1.
    EXPECT_EQ(Display(5, TEXT("Bob"), TEXT("hi")), 1);
    EXPECT_TEXT_EQ(ChatParam(Events.Events.Last().Param, TEXT("Type")), TEXT("0"));
    EXPECT_EQ(Display(11, TEXT("Bob"), TEXT("hi")), 1);
    EXPECT_TEXT_EQ(ChatParam(Events.Events.Last().Param, TEXT("Type")), TEXT("1"));
    EXPECT_EQ(Display(2, TEXT("Ann"), TEXT("psst")), 1);
    EXPECT_TEXT_EQ(ChatParam(Events.Events.Last().Param, TEXT("Level")), TEXT("40"));
    // Bob's ordinary lines left no name here; the whisper alone did.
    EXPECT_EQ(Console->GetChatManager()->GetWhisperInfo().GetNames(), TArray<FString>({TEXT("Ann")}));
    // An empty text is refused and raises no event, so the count stays at the three lines shown
    // before.
    EXPECT_EQ(Display(0, TEXT("Bob"), TEXT("")), 0);
    EXPECT_EQ(Events.Events.Num(), 3);
}

TEST_F(ChatDisplayTest, ASpeakerOfAnotherWorldShowsWithTheWorldsNameAndAnswersGoToItsID)
{
    GQvGameData->SetTableName(QVNAMES_World, 3, TEXT("Cedar"));
    EXPECT_EQ(Display(2, TEXT("Ann@3"), TEXT("psst")), 1);
    EXPECT_NE(ChatParam(Events.Events.Last().Param, TEXT("Msg")).InStr(TEXT("Ann@Cedar")), INDEX_NONE);
    EXPECT_EQ(Console->GetChatManager()->GetWhisperInfo().GetNames(), TArray<FString>({TEXT("Ann@Cedar")}));
    // The shown name is turned back on the way out: "Ann@3" became "Ann@Cedar" for the player, and
    // the request carries "Ann@3" again.
    NCConsoleChatServices::Get().SendChatMsgToServer(2, TEXT("hi"), TEXT("Ann@Cedar"));
    EXPECT_EQ(Requests(TEXT("RequestSay")), TArray<FString>{TEXT("2|hi|Ann@3")});
}

TEST_F(ChatDisplayTest, ALongLineIsCutButItsLinksStayWhole)
{
    FString Long;
    for (INT Index = 0; Index < 2000; ++Index)
        Long += TEXT('x');
    Display(0, TEXT("Bob"), Long);
    // The cut counts the text without the speaker's prefix: 5 characters of "Bob: " and 1023 of
    // the 2000.
    EXPECT_EQ(LastPieces(TEXT("FilteredMsg"))[0].Title.Len(), FString(TEXT("Bob: ")).Len() + 1023);

    FString Sword;
    TextLinkInfo(2, 57, 0, TEXT("Sword of Dawn"), TEXTLINK_Link, 0).MakeTextLink(Sword, 1);
    // The 1015 characters fit, but the link's title of 13 would bring the text to 1028, over the
    // limit of 1023. The link is dropped as a whole instead of being cut in the middle. What stays
    // is the name and one piece of ": " plus the 1015 characters, hence the 2 added below.
    Display(0, TEXT("Bob"), Long.Left(1015) + Sword);
    const TArray<TextLinkInfo> Pieces = LastPieces();
    ASSERT_EQ(Pieces.Num(), 2);
    EXPECT_EQ(Pieces[1].Title.Len(), 1015 + 2);
}

TEST_F(ChatDisplayTest, WebLinksComeOnlyFromTheTagsOfAnnouncements)
{
    // The tag splits the text around it: the web link is the third piece and the words after it
    // are the fourth.
    Display(7, TEXT("Notice"), TEXT("See [=http://example.org/a Our page=] now"));
    TArray<TextLinkInfo> Pieces;
    TextLinkInfo::ParseTextLinks(ChatParam(Events.Events.Last().Param, TEXT("Message")), Pieces);
    ASSERT_EQ(Pieces.Num(), 4);
    EXPECT_EQ(Pieces[2].Kind, TEXTLINK_WebLink);
    EXPECT_TEXT_EQ(Pieces[2].URL, TEXT("http://example.org/a"));
    EXPECT_TEXT_EQ(Pieces[2].Title, TEXT("Our page"));

    // A player's line keeps its tag as text, and a web link it carries shows as its title.
    Display(0, TEXT("Eve"), TEXT("[=http://evil Click=] ") + WebLink(TEXT("here")));
    EXPECT_TEXT_EQ(ChatParam(Events.Events.Last().Param, TEXT("FilteredMsg")), TEXT("Eve: [=http://evil Click=] here"));
    for (const TextLinkInfo& Piece : LastPieces())
        EXPECT_NE(Piece.Kind, TEXTLINK_WebLink);
}

TEST_F(ChatDisplayTest, TheURLTagBecomesOneLinkPerTag)
{
    // The first space parts the URL from the title. Without a space the URL serves as its own
    // title, and an empty part before the space is skipped, so "[= def=]" uses "def" for both.
    const struct
    {
        const TCHAR* Text;
        const TCHAR* URL;
        const TCHAR* Title;
    } Cases[] = {
        {TEXT("[=abc def=]"), TEXT("abc"), TEXT("def")},
        {TEXT("[=abc=]"), TEXT("abc"), TEXT("abc")},
        {TEXT("[= def=]"), TEXT("def"), TEXT("def")},
    };
    for (const auto& Case : Cases)
    {
        TArray<TextLinkInfo> Pieces;
        TextLinkInfo::ParseTextLinks(NConsoleWnd::ApplyURLTag(Case.Text), Pieces);
        ASSERT_EQ(Pieces.Num(), 1) << FString(Case.Text).ToUtf8();
        EXPECT_TEXT_EQ(Pieces[0].URL, Case.URL);
        EXPECT_TEXT_EQ(Pieces[0].Title, Case.Title);
    }
    // A closing mark that stands before the opening one makes no tag, and the text comes back
    // unchanged.
    EXPECT_TEXT_EQ(NConsoleWnd::ApplyURLTag(TEXT("a =] b [= c")), TEXT("a =] b [= c"));
    EXPECT_EQ(NConsoleWnd::NeedToHideName(1), 0);
    EXPECT_EQ(NConsoleWnd::NeedToHideName(20), 1);
}

// The text of a converted link is not searched for tags again: a link text holding "[=" keeps
// the link before it whole, and tags nested in each other do not double the line per level.
TEST_F(ChatDisplayTest, ALinkTextHoldingATagOpeningStaysTheTextOfItsLink)
{
    TArray<TextLinkInfo> Pieces;
    // The first "[=" pairs with the first "=]", so the tag's content is "a [=b": URL "a", title
    // "[=b". The search goes on behind that closing mark, where " c=]" has no opening and stays
    // text.
    TextLinkInfo::ParseTextLinks(NConsoleWnd::ApplyURLTag(TEXT("[=a [=b=] c=]")), Pieces);
    TArray<FString> Links;
    for (const TextLinkInfo& Piece : Pieces)
    {
        if (Piece.Kind == TEXTLINK_WebLink)
            Links.AddItem(Piece.URL + TEXT("|") + Piece.Title);
    }
    EXPECT_TEXT_EQ(Links, TArray<FString>({TEXT("a|[=b")}));
    ASSERT_GT(Pieces.Num(), 0);
    EXPECT_TEXT_EQ(Pieces.Last().Title, TEXT(" c=]"));

    FString Nested;
    // Forty levels add four characters each, 160 in all. If converted text were searched again,
    // the line would double with each level and pass the limit of 1000 long before the last one.
    for (INT Level = 0; Level < 40; ++Level)
        Nested = TEXT("[=") + Nested + TEXT("=]");
    EXPECT_LT(NConsoleWnd::ApplyURLTag(Nested).Len(), 1000);
}

// A player's long line is cut for the balloon, an NPC's is not; a blocked speaker shows none, and
// each balloon ends once more than five seconds have passed since its line.
TEST_F(ChatDisplayTest, ChatBalloonsShowTheLineForFiveSeconds)
{
    APawn PlayerPawn, NpcPawn, BlockedPawn;
    User Player, Npc, Blocked;
    Player.Pawn = &PlayerPawn;
    Npc.Pawn = &NpcPawn;
    Npc.bNPC = 1;
    Blocked.Pawn = &BlockedPawn;
    Blocked.ChatBalloonBlocked = 1;
    // The view keeps pointers to these local users, so the list has to be emptied before the test
    // returns.
    Engine.GetWorldView()->Users.Set(9, &Player);
    Engine.GetWorldView()->Users.Set(10, &Npc);
    Engine.GetWorldView()->Users.Set(11, &Blocked);
    const FString Forty = TEXT("0123456789012345678901234567890123456789");
    NCXMLChatManager* Chat = Console->GetChatManager();
    // The clock counts whole seconds: 10.5 reads as 10, and that is the time the lines below are
    // stamped with.
    Chat->Tick(10.5f);
    Display(0, TEXT("Bob"), Forty);
    Chat->AddChatMessage(10, TEXT("Guard"), Forty, 0, 0, -1, 0);
    Chat->AddChatMessage(11, TEXT("Quiet"), Forty, 0, 0, -1, 0);
    // The 40 characters are cut to 31 and three dots are added, 34 in all.
    EXPECT_TEXT_EQ(PlayerPawn.ChatBalloonText, Forty.Left(31) + TEXT("..."));
    EXPECT_EQ(PlayerPawn.ChatBalloonChangeCount, 1);
    EXPECT_TEXT_EQ(NpcPawn.ChatBalloonText, Forty);
    EXPECT_TEXT_EQ(BlockedPawn.ChatBalloonText, TEXT(""));
    // Exactly 31 characters still fit and get no dots. The new line takes the place of the old one
    // in the open balloon, so the change count stays at 1.
    Chat->AddChatMessage(9, TEXT("Bob"), Forty.Left(31), 0, 0, -1, 0);
    EXPECT_TEXT_EQ(PlayerPawn.ChatBalloonText, Forty.Left(31));
    EXPECT_EQ(PlayerPawn.ChatBalloonChangeCount, 1);
    // Set at second 10: still there at 15, gone at 16.
    Chat->Tick(5.f);
    EXPECT_EQ(Chat->GetElapsedSeconds(), 15);
    // One entry each for the player and the NPC: the player's second line replaced the first, and
    // the blocked speaker has none. At 15 exactly five seconds have passed, which is not yet more
    // than five.
    EXPECT_EQ(Chat->GetChatMsgInfos().Num(), 2);
    EXPECT_TEXT_EQ(PlayerPawn.ChatBalloonText, Forty.Left(31));
    // The clock reaches 16.5, read as 16. Six seconds have passed, so both balloons end and their
    // texts are cleared.
    Chat->Tick(1.f);
    EXPECT_EQ(Chat->GetChatMsgInfos().Num(), 0);
    EXPECT_TEXT_EQ(PlayerPawn.ChatBalloonText, TEXT(""));
    EXPECT_TEXT_EQ(NpcPawn.ChatBalloonText, TEXT(""));
    Engine.GetWorldView()->Users.Empty();
}
