// Typed chat lines: chat types by tab and prefix, whispers and the recall of recent partners,
// builder and unknown commands, variables completed in plain text with links kept whole, and the
// tick that drains the flood marks once a second.
#include "ChatTest.h"

#include "OptionGlobals.h"
#include "Chat/NCChatManager.h"
#include "TextControls/TextLinkInfo.h"

namespace
{
class ChatInputTest : public ChatTest
{
public:
    void SetUp() override
    {
        ChatTest::SetUp();
        SetCommand(TEXT("/target"), 40);
        // These names feed the variables: %t becomes Goblin, and %p1 becomes Mask, because a party
        // member's virtual name goes before the real one, Ann.
        Recorder.Target = Creature(11, TEXT("Goblin"));
        Recorder.Party[0] = Creature(21, TEXT("Ann"));
        Recorder.Party[0].VirtualName = TEXT("Mask");
    }
    void TearDown() override
    {
        // The flag is global and the prefix test ends with it set, so it is cleared for the tests
        // that follow.
        GIsOldChat = 0;
        ChatTest::TearDown();
    }

    // What one line from a tab sends, journalled.
    TArray<FString> Sent(const TCHAR* Line, INT TabKind)
    {
        Journal().Empty();
        Chat.ProcessChatLine(Line, TabKind);
        return Journal();
    }

    // The recall text UI event 560 shows.
    static FString RecallEvent(const TCHAR* Shown)
    {
        return FString::Printf(TEXT("Event 560 String=\x7F%s\x7F"), Shown);
    }

    static FString ItemLink(const TCHAR* Title)
    {
        FString Link;
        TextLinkInfo(1, 57, static_cast<INT>(0xFFFFD700), Title, TEXTLINK_Link, 0).MakeTextLink(Link, 1);
        return Link;
    }

    NCChatManager Chat{&Recorder};
};
}

TEST_F(ChatInputTest, TheTabChoosesTheChatTypeAndAPrefixOverridesIt)
{
    // The number after "Say" is the chat type. The whisper partner comes next and is empty here,
    // hence the two blanks. Tab 2 gives type 3, but "!" on the same tab gives 1. Tabs 10 and -1
    // fall back to 0. The doubled backquote must be told from the single one: they give 15 and 16.
    // With old chat on, tab 2 no longer counts and "~" stays in the text.
    const struct
    {
        UBOOL bOldChat;
        INT TabKind;
        const TCHAR* Line;
        const TCHAR* Said;
    } Cases[] = {
        {0, 0, TEXT("hello"), TEXT("Say 0  hello")},
        {0, 2, TEXT("hello"), TEXT("Say 3  hello")},
        {0, 2, TEXT("!hello"), TEXT("Say 1  hello")},
        {0, 2, TEXT("~hello"), TEXT("Say 0  hello")},
        {0, 2, TEXT("\xFF5Ehello"), TEXT("Say 0  hello")},
        {0, 1, TEXT("hello"), TEXT("Say 8  hello")},
        {0, 3, TEXT("hello"), TEXT("Say 4  hello")},
        {0, 4, TEXT("hello"), TEXT("Say 9  hello")},
        {0, 5, TEXT("hello"), TEXT("Say 17  hello")},
        {0, 6, TEXT("hello"), TEXT("Say 16  hello")},
        {0, 7, TEXT("hello"), TEXT("Say 1  hello")},
        {0, 8, TEXT("hello"), TEXT("Say 20  hello")},
        {0, 9, TEXT("hello"), TEXT("Say 25  hello")},
        {0, 10, TEXT("hello"), TEXT("Say 0  hello")},
        {0, -1, TEXT("hello"), TEXT("Say 0  hello")},
        {0, 0, TEXT("#hi"), TEXT("Say 3  hi")},
        {0, 0, TEXT("\xFF20hi"), TEXT("Say 4  hi")},
        {0, 0, TEXT("*hi"), TEXT("Say 7  hi")},
        {0, 0, TEXT("+hi"), TEXT("Say 8  hi")},
        {0, 0, TEXT("$hi"), TEXT("Say 9  hi")},
        {0, 0, TEXT("``text"), TEXT("Say 15  text")},
        {0, 0, TEXT("\x2018\x2018text"), TEXT("Say 15  text")},
        {0, 0, TEXT("`text"), TEXT("Say 16  text")},
        {0, 0, TEXT("%hi"), TEXT("Say 17  hi")},
        {0, 0, TEXT("^hi"), TEXT("Say 20  hi")},
        {0, 0, TEXT("&hi"), TEXT("Say 25  hi")},
        {1, 2, TEXT("hello"), TEXT("Say 0  hello")},
        {1, 2, TEXT("~hello"), TEXT("Say 0  ~hello")},
        {1, 0, TEXT("!hello"), TEXT("Say 1  hello")},
        {1, 0, TEXT("``text"), TEXT("Say 15  text")},
    };
    for (const auto& Case : Cases)
    {
        GIsOldChat = Case.bOldChat;
        // A chat of its own for each line, so the lines do not add up to a flood.
        NCChatManager Fresh(&Recorder);
        Journal().Empty();
        Fresh.ProcessChatLine(Case.Line, Case.TabKind);
        EXPECT_TEXT_EQ(Journal(), Lines({Case.Said}))
            << Utf8(Case.Line) << " tab " << Case.TabKind << " old " << Case.bOldChat;
    }
}

TEST_F(ChatInputTest, ALonePrefixOrAnEmptyLineSendsNothing)
{
    for (const TCHAR* Line : {TEXT(""), TEXT("!"), TEXT("``"), TEXT("#"), TEXT("~")})
        EXPECT_TEXT_EQ(Sent(Line, 0), Lines({})) << Utf8(Line);
}

TEST_F(ChatInputTest, AWhisperNamesItsPartnerBehindThePrefix)
{
    // The partner's name ends at the first blank. The full-width quotation mark and the
    // ideographic space do the same work as the plain ones.
    EXPECT_TEXT_EQ(Sent(TEXT("\"Bob hi there"), 0), Lines({TEXT("Say 2 Bob hi there")}));
    EXPECT_TEXT_EQ(Sent(TEXT("\xFF02" "Ann\x3000" "hello"), 0), Lines({TEXT("Say 2 Ann hello")}));
    EXPECT_TEXT_EQ(Sent(TEXT("\"Bob"), 0), Lines({}));
    EXPECT_TEXT_EQ(Sent(TEXT("\"Bob "), 0), Lines({}));
    EXPECT_TEXT_EQ(Sent(TEXT("\" hi"), 0), Lines({TEXT("Say 2  \" hi")})) << "no name: the line as typed";
    // Bob comes first: had the two lines without text recorded him again, he would have moved
    // behind Ann.
    ASSERT_TEXT_EQ(Chat.GetWhisperInfo().GetNames(), Lines({TEXT("Bob"), TEXT("Ann")}));
}

TEST_F(ChatInputTest, TheRecallKeepsSixtyFourPartnersAndMovesARepeatedOneToTheEnd)
{
    for (INT Index = 0; Index < 65; ++Index)
        Chat.AddWhisperName(FString::Printf(TEXT("Name%d"), Index));
    const TArray<FString>& Names = Chat.GetWhisperInfo().GetNames();
    ASSERT_EQ(Names.Num(), 64);
    EXPECT_TEXT_EQ(Names[0], TEXT("Name1"));

    // Names are compared without regard to case: Name5, at index 4, is taken out and the new
    // spelling goes to the end, so Name6 moves up to index 4 and the number stays 64.
    Chat.AddWhisperName(TEXT("NAME5"));
    EXPECT_EQ(Names.Num(), 64);
    EXPECT_TEXT_EQ(Names.Last(), TEXT("NAME5"));
    EXPECT_TEXT_EQ(Names[4], TEXT("Name6"));
    EXPECT_EQ(Chat.GetWhisperInfo().GetCursor(), 63);

    // An empty name, one that starts with "-" and one of 24 letters are not recorded.
    for (const TCHAR* Ignored : {TEXT(""), TEXT("-Bob"), TEXT("ABCDEFGHIJKLMNOPQRSTUVWX")})
        Chat.AddWhisperName(Ignored);
    EXPECT_TEXT_EQ(Names.Last(), TEXT("NAME5"));
}

TEST_F(ChatInputTest, UpAndDownStepThroughThePartnersOnceThePrefixWasTypedAlone)
{
    // As the events below show, 4 steps to older partners and 5 to newer ones; 3 starts the
    // recall, and before it 4 does nothing.
    Chat.OnChatEditBox(4);
    EXPECT_TEXT_EQ(Journal(), Lines({})) << "no recall before the prefix is typed";
    for (const TCHAR* Name : {TEXT("Ann"), TEXT("Bob"), TEXT("Cid")})
        Chat.AddWhisperName(Name);

    Chat.OnChatEditBox(3);
    Chat.OnChatEditBox(4);
    Chat.OnChatEditBox(4);
    Chat.OnChatEditBox(4);
    Chat.OnChatEditBox(5);
    Chat.OnChatEditBox(5);
    Chat.OnChatEditBox(5);
    Chat.OnChatEditBox(5);
    Chat.OnChatEditBox(6);
    // The nine calls give seven events. Stepping back goes from the newest, Cid, to Ann; the turn
    // shows Ann once more before going forward, and the last event holds the prefix alone.
    const TArray<FString> Shown = {RecallEvent(TEXT("\"Cid ")), RecallEvent(TEXT("\"Bob ")), RecallEvent(TEXT("\"Ann ")),
                                   RecallEvent(TEXT("\"Ann ")), RecallEvent(TEXT("\"Bob ")), RecallEvent(TEXT("\"Cid ")),
                                   RecallEvent(TEXT("\""))};
    EXPECT_TEXT_EQ(Journal(), Shown);

    Chat.ClearWhisperName();
    Journal().Empty();
    Chat.OnChatEditBox(4);
    EXPECT_TEXT_EQ(Journal(), Lines({})) << "leaving the chat ends the recall";
    EXPECT_EQ(Chat.GetWhisperInfo().GetNames().Num(), 0);
}

TEST_F(ChatInputTest, BuilderLinesNeedAuthorityAndAClientLineThatRanIsRecalled)
{
    // Without authority a builder line is dropped and does not go out as chat either.
    EXPECT_TEXT_EQ(Sent(TEXT("//summon 100"), 0), Lines({}));
    EXPECT_TEXT_EQ(Sent(TEXT("///reload"), 0), Lines({}));

    Recorder.BuilderAuthority = 1;
    // Two slashes send the line to the server and three to the client, in both cases without the
    // slashes. The recall entry follows the run, so it depends on the client's answer.
    EXPECT_TEXT_EQ(Sent(TEXT("//summon 100"), 0), Lines({TEXT("ServerBuilder summon 100")}));
    EXPECT_TEXT_EQ(Sent(TEXT("///reload ui"), 0), Lines({TEXT("ClientBuilder reload ui"), TEXT("Recall reload ui")}));
    EXPECT_TEXT_EQ(Sent(TEXT("///zq login me secret"), 0), Lines({TEXT("ClientBuilder zq login me secret")}))
        << "a line with a password is never kept";
    Recorder.bClientBuilderRuns = 0;
    EXPECT_TEXT_EQ(Sent(TEXT("///reload"), 0), Lines({TEXT("ClientBuilder reload")}));
}

TEST_F(ChatInputTest, AnUnknownCommandIsAnsweredLocallyAndAKnownOneIsCarriedOut)
{
    // Both the message text and the typed line hold "%s", and both come out as they are: neither
    // may be used as a format string.
    SetSystemMessage(2910, TEXT("Unknown %s command"));
    EXPECT_TEXT_EQ(Sent(TEXT("/dance %s"), 0), Lines({TEXT("Message -1 2 [/dance %s] Unknown %s command")}));
    EXPECT_TEXT_EQ(Sent(TEXT("/target Goblin"), 0), Lines({TEXT("Command 40 Goblin")}));
}

TEST_F(ChatInputTest, VariablesAreCompletedInPlainTextOnly)
{
    // A variable has to be a whole word, so %party2 stays. The name is written with one blank
    // after it and a comma behind the variable is dropped: "%t, go" becomes "Goblin go". A word
    // that begins with "$" is left alone, and a line without variables keeps its comma and double
    // blanks.
    const struct
    {
        const TCHAR* Line;
        const TCHAR* Completed;
    } Cases[] = {
        {TEXT("hi  %t, go"), TEXT("hi  Goblin go")},
        {TEXT("%p1 and %party2"), TEXT("Mask and %party2")},
        {TEXT("no variables,  here"), TEXT("no variables,  here")},
        {TEXT("$%t"), TEXT("$%t")},
        {TEXT("$ %t"), TEXT("$ Goblin ")},
        {TEXT(""), TEXT("")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Chat.CompleteSentenceWithoutPDV(Case.Line), Case.Completed) << Utf8(Case.Line);
}

TEST_F(ChatInputTest, AnItemLinkGoesOutWholeWhateverItHolds)
{
    // The title holds variables and a comma, which would be changed in plain text. The %t outside
    // the link is completed and those inside stay.
    const FString Link = ItemLink(TEXT("%t Sword, of %p1"));
    const FString Line = TEXT("!sell %t ") + Link + TEXT(" cheap");
    const FString Body = TEXT("sell Goblin ") + Link + TEXT(" cheap");
    EXPECT_TEXT_EQ(Sent(*Line, 0), TArray<FString>({TEXT("Say 1  ") + Body}));

    TArray<TextLinkInfo> Pieces;
    TextLinkInfo::ParseTextLinks(Body, Pieces);
    ASSERT_EQ(Pieces.Num(), 3);
    EXPECT_TEXT_EQ(Pieces[1].Title, TEXT("%t Sword, of %p1"));
    EXPECT_EQ(Pieces[1].ID, 57);
}

TEST_F(ChatInputTest, ALongLineIsCutWithoutSplittingALink)
{
    const FString Link = ItemLink(TEXT("Sword"));
    // The 2040 zeros leave too little room for the link. It is dropped whole, and the "tail"
    // behind it goes too, so the result is the filler.
    const FString Filler = FString::Printf(TEXT("%02040d"), 0);
    const FString Completed = Chat.CompleteSentenceWithoutPDV(Filler + Link + TEXT("tail"));
    EXPECT_TEXT_EQ(Completed, Filler) << "the link would not fit whole";

    const FString Long = FString::Printf(TEXT("%03000d"), 0);
    EXPECT_EQ(Chat.CompleteSentenceWithoutPDV(Long).Len(), NCChatManager::MaxSentenceLength);
}

// A link that the typed line holds within the limit is never lost to what its variables become:
// the completed text before it gives up its end instead.
TEST_F(ChatInputTest, ALinkTheTypedLineHoldsSurvivesVariablesThatFillTheLine)
{
    const FString Link = ItemLink(TEXT("Sword"));
    FString Line;
    // 300 times "%t " is 900 characters as typed but 2100 once each has become "Goblin ".
    for (INT Index = 0; Index < 300; ++Index)
        Line += TEXT("%t ");
    const FString Completed = Chat.CompleteSentenceWithoutPDV(Line + Link + TEXT(" tail"));
    EXPECT_EQ(Completed.Len(), NCChatManager::MaxSentenceLength);
    EXPECT_NE(Completed.InStr(Link), INDEX_NONE) << "the link went out whole";
    EXPECT_TEXT_EQ(Completed.Left(14), TEXT("Goblin Goblin "));
    EXPECT_TEXT_EQ(Completed.Right(Link.Len()), Link) << "the text after the link has no room left";
}

TEST_F(ChatInputTest, FloodCheckedTypesAreHeldWhileChatIsLimitedAndTheTickFreesThem)
{
    SetSystemMessage(966, TEXT("wait $s1 s"));
    // After seven equal lines the next one is held; the 65 seconds take the place of $s1 in
    // message 966.
    for (INT Line = 0; Line < 7; ++Line)
        Chat.ProcessChatLine(TEXT("0123456789"), 0);
    EXPECT_TEXT_EQ(Sent(TEXT("0123456789"), 0), Lines({TEXT("Message 1078"), TEXT("Message -1 2 wait 65 s")}));
    EXPECT_TEXT_EQ(Sent(TEXT("#party still talks"), 0), Lines({TEXT("Say 3  party still talks")}));
    EXPECT_EQ(JournalCount(TEXT("Say 1  shout")), 0);
    EXPECT_EQ(Sent(TEXT("\"Bob held"), 0).Num(), 1) << "whispers are checked too";

    // A frame clock of 0.25 s: whole seconds are counted, the fraction carried.
    Journal().Empty();
    // 264 frames of 0.25 s make exactly 66 seconds. The last second is reached but not exceeded,
    // so 65 are counted, which is the waiting time announced above. 0.25 is exact in binary, so no
    // rounding shifts the count.
    for (INT Frame = 0; Frame < 4 * 66; ++Frame)
        Chat.Tick(0.25f);
    EXPECT_EQ(Chat.GetElapsedSeconds(), 65) << "a second counts once the time exceeds it";
    EXPECT_FALSE(Chat.GetChatMark().GetChatLimit());
    EXPECT_EQ(JournalCount(TEXT("Message 965")), 1);
    EXPECT_TEXT_EQ(Sent(TEXT("free again"), 0), Lines({TEXT("Say 0  free again")}));
}
