// The chat natives: keyword marking of chat lines, chat prefixes, system messages composed
// with parameters, channel colours and the clipboard.
#include "QueryNativesTest.h"

#include "Clipboard.h"
#include "Chat/NCChatChannelManager.h"
#include "TextControls/TextLinkInfo.h"

namespace
{
// The link text of one piece, between its markers.
FString LinkText(const TextLinkInfo& Piece)
{
    FString Text;
    Piece.MakeTextLink(Text, 1);
    return Text;
}

// A keyword's mark as the filter writes it.
FString KeywordMark(const TCHAR* Title)
{
    // The tests compare marked lines as exact text, so these values must match what the filter
    // writes, including the underline value 2.
    return LinkText(TextLinkInfo(0, -1, 0, Title, TEXTLINK_Styled, 2));
}

TextLinkInfo ItemLink(const TCHAR* Title, INT Underline)
{
    // Underline is the one part the caller chooses, because a match is expected to change it from
    // 0 to 2 and leave the rest of the link as it was.
    return TextLinkInfo(1, 57, 0xFFAA00, Title, TEXTLINK_Link, Underline);
}

TextLinkInfo WebLink(const TCHAR* Title)
{
    TextLinkInfo Link(0, -2, 0x3366FF, Title, TEXTLINK_WebLink, 1);
    Link.URL = TEXT("https://example.org/");
    return Link;
}
}

// Each test sends chat text or a chat type to a native by its script name and compares the
// returned text, the out text or the recorded server requests. Filter wraps the keyword native,
// whose argument list has a fixed length.
class ChatNativesTest : public QueryNativesTest
{
protected:
    // Runs the filter on the line; the marked line goes to Marked.
    INT Filter(const FString& Line, std::initializer_list<const TCHAR*> Keywords, FString& Marked)
    {
        // The out text comes first, then the line, then the keywords. Marked is passed as a
        // variable so that the native can write to it.
        return CallInt(TEXT("ChatNotificationFilter"), [&](FScriptCall& Call) {
            Call.Variable(Marked).String(*Line);
            for (const TCHAR* Keyword : Keywords)
                Call.String(Keyword);
            // The native is given four keywords, so shorter lists are filled up with empty ones,
            // which search nothing. A list of more than four would send surplus arguments.
            for (size_t Index = Keywords.size(); Index < 4; ++Index)
                Call.String(TEXT(""));
        });
    }
};

TEST_F(ChatNativesTest, TheFilterMarksKeywordsTheLongestFirst)
{
    // In "xabcy" the longer "abc" is marked first; "ab" is then found inside that mark and splits
    // it into "ab" and "c", which makes 2 matches. A link counts once however often the word
    // occurs in its title. The web link turns into its title only in a line with a match, while a
    // line without one keeps its links. "h e" finds the "he" in "the" but not "HE".
    const struct
    {
        const char* Name;
        FString Line;
        std::initializer_list<const TCHAR*> Keywords;
        INT Matches;
        FString Marked;
    } Cases[] = {
        {"no keyword in the line keeps it as it is, links and all",
         FString(TEXT("buy ")) + LinkText(ItemLink(TEXT("Sword"), 0)) + TEXT(" now"), {TEXT("axe"), TEXT("bow")}, 0,
         FString(TEXT("buy ")) + LinkText(ItemLink(TEXT("Sword"), 0)) + TEXT(" now")},
        {"a shorter keyword inside a longer one's mark splits it", FString(TEXT("xabcy")), {TEXT("ab"), TEXT("abc")},
         2, FString(TEXT("x")) + KeywordMark(TEXT("ab")) + KeywordMark(TEXT("c")) + TEXT("y")},
        {"every occurrence in a plain piece counts", FString(TEXT("ab ab")), {TEXT("ab")}, 2,
         KeywordMark(TEXT("ab")) + TEXT(" ") + KeywordMark(TEXT("ab"))},
        {"a web link elsewhere becomes its title", FString(TEXT("see ")) + LinkText(WebLink(TEXT("Site"))) + TEXT(" hero"),
         {TEXT("hero")}, 1, FString(TEXT("see Site ")) + KeywordMark(TEXT("hero"))},
        {"a link counts once and is underlined", LinkText(ItemLink(TEXT("herohero"), 0)), {TEXT("hero")}, 1,
         LinkText(ItemLink(TEXT("herohero"), 2))},
        {"blanks are ignored, letter case is not", FString(TEXT("the HE")), {TEXT("h e")}, 1,
         FString(TEXT("t")) + KeywordMark(TEXT("he")) + TEXT(" HE")},
        {"empty keywords search nothing", FString(TEXT("abc")), {TEXT(""), TEXT("")}, 0, FString(TEXT("abc"))},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The stale text shows that the native replaces the out text, also when nothing matches.
        FString Marked = TEXT("stale");
        EXPECT_EQ(Filter(Case.Line, Case.Keywords, Marked), Case.Matches);
        EXPECT_TEXT_EQ(Marked, Case.Marked);
    }
}

TEST_F(ChatNativesTest, AnEmptyLineHasNoMatchesAndAnEmptyMarkedLine)
{
    FString Marked = TEXT("stale");
    // With an empty line the out text must be cleared, not left at its old value.
    EXPECT_EQ(Filter(FString(), {TEXT("a")}, Marked), 0);
    EXPECT_TEXT_EQ(Marked, FString());
}

TEST_F(ChatNativesTest, EachChatTypeHasItsPrefix)
{
    // Types -1, 5 and 26 give an empty prefix. Types 15 and 16 differ only in the number of
    // backticks, two against one.
    const struct
    {
        INT ChatType;
        const TCHAR* Prefix;
    } Cases[] = {
        {-1, TEXT("")}, {0, TEXT("~")}, {2, TEXT("\"")}, {5, TEXT("")},   {9, TEXT("$")},
        {15, TEXT("``")}, {16, TEXT("`")}, {17, TEXT("%")}, {25, TEXT("&")}, {26, TEXT("")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TEXT_EQ(CallText(TEXT("GetChatPrefix"), [&](FScriptCall& Call) { Call.Int(Case.ChatType); }),
                       FString(Case.Prefix))
            << Case.ChatType;
    }
}

TEST_F(ChatNativesTest, AMessageEndedAsTextIsReturnedAndItsParametersAreUsedUp)
{
    SetMessage(12, TEXT("$s1 found"));
    // The \x7F bytes enclose the parameter's value. The escape ends before "gold" only because g
    // is not a hexadecimal digit; a word starting with a to f would be read as part of the escape.
    CallInt(TEXT("AddSystemMessageParam"), [](FScriptCall& Call) { Call.String(TEXT("Type=0 param1=\x7Fgold\x7F")); });
    const auto End = [](INT Id, UBOOL bTextOnly) {
        // Captured by copy, because the returned lambda outlives the call of End and references to
        // its parameters would dangle.
        return [=](FScriptCall& Call) { Call.Int(Id).Bool(bTextOnly); };
    };
    EXPECT_TEXT_EQ(CallText(TEXT("EndSystemMessageParam"), End(12, 1)), FString(TEXT("gold found")));
    // The same message is ended a second time without a new parameter, so "gold" must be gone.
    EXPECT_EQ(CallText(TEXT("EndSystemMessageParam"), End(12, 1)).InStr(TEXT("gold")), INDEX_NONE);
    // Without the text-only flag the native returns empty text even for the known message 12.
    // Message 10000 returns empty text even with the flag.
    EXPECT_TEXT_EQ(CallText(TEXT("EndSystemMessageParam"), End(12, 0)), FString());
    EXPECT_TEXT_EQ(CallText(TEXT("EndSystemMessageParam"), End(10000, 1)), FString());
}

TEST_F(ChatNativesTest, AChannelOutOfRangeHasTheFirstChannelsColour)
{
    NCChatChannelManager* Channels = Console->GetChatChannelManager();
    ASSERT_NE(Channels, nullptr);
    // The returned index is kept because the list need not be empty here. The second colour is
    // expected directly after it.
    const INT First = Channels->AddChannelColor(0, 0xFF112233);
    Channels->AddChannelColor(1, 0xFF445566);
    const auto Colour = [&](INT Channel) {
        return Call<FColor>(TEXT("GetChatColorByType"), [=](FScriptCall& Call) { Call.Int(Channel); }, FColor())
            .DWColor();
    };
    EXPECT_EQ(Colour(First + 1), 0xFF445566u);
    // The fallback is compared with channel 0 and not with First, so the check holds wherever the
    // new colours were placed. Num() is the first index past the end.
    EXPECT_EQ(Colour(-1), Channels->GetChannelColor(0));
    EXPECT_EQ(Colour(Channels->GetChannelColors().Num()), Channels->GetChannelColor(0));
}

TEST_F(ChatNativesTest, TheClipboardKeepsItsTextWhenAnEmptyTextIsCopied)
{
    // Clears the stub first, so that the text pasted below can only come from this test.
    ClipboardStub_Reset();
    CallInt(TEXT("ClipboardCopy"), [](FScriptCall& Call) { Call.String(TEXT("party at 8")); });
    CallInt(TEXT("ClipboardCopy"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    EXPECT_TEXT_EQ(CallText(TEXT("ClipboardPaste")), FString(TEXT("party at 8")));
}

TEST_F(ChatNativesTest, AnActionRunsTheChatCommandBoundToIt)
{
    GQvGameData->SetCommandAction(112, TEXT("DuelSurrender"));
    // The second argument is left out here, while the call below passes one.
    CallInt(TEXT("ExecuteCommandFromAction"), [](FScriptCall& Call) { Call.String(TEXT("DuelSurrender")).LeaveOut(); });
    CallInt(TEXT("ExecuteCommandFromAction"),
            [](FScriptCall& Call) { Call.String(TEXT("NoSuchAction")).String(TEXT("x")); });
    EXPECT_EQ(Requests(TEXT("RequestDuelSurrender")).Num(), 1);
    // The unknown action runs command -1, sent to the server as it is.
    EXPECT_TEXT_EQ(Requests(TEXT("RequestCommandChannelAction")), (TArray<FString>{TEXT("-1")}));
    // Two calls, two requests: neither action may send anything beyond the request checked above.
    EXPECT_EQ(Network().GetRequests().Num(), 2);
}
