// The board viewer: pieces merged into list, read and write pages, action clicks, the page lock and
// the board's form limits; and the confirmation messages of page controls.
#include "HtmlViewerTest.h"

#include "AudioSubsystem.h"
#include "Console/NConsoleWnd.h"
#include "WinLocale.h"

#include <vector>

namespace
{
using FBoardViewerTest = FHtmlViewerTest;

FString Piece(const TCHAR* Key, const FString& Data)
{
    return FString(Key) + FString(TEXT("\x0008")) + Data;
}

FString Values(std::initializer_list<const TCHAR*> Items)
{
    FString Joined;
    for (const TCHAR* Item : Items)
    {
        if (!Joined.IsEmpty())
            Joined += TEXT("\x0008");
        Joined += Item;
    }
    return Joined;
}

// The texts of the page's plain runs, joined.
FString PageText(NCHtmlViewer* Viewer)
{
    FString Text;
    if (!Viewer->GetRootFrame())
        return Text;
    for (NCHtmlObject* Child : Viewer->GetRootFrame()->GetChildren())
    {
        if (NCHtmlTagInfo* Unit = dynamic_cast<NCHtmlTagInfo*>(Child))
            Text += Unit->Text;
    }
    return Text;
}
}

TEST_F(FBoardViewerTest, ListPiecesInAnyOrderMakeOnePageAndAFourthStartsAnewCount)
{
    NCBBSHtmlViewer* Board = AddViewer<NCBBSHtmlViewer>();
    Board->SetHtmlBuffData(Piece(TEXT("103"), TEXT("c</html>")));
    Board->SetHtmlBuffData(Piece(TEXT("101"), TEXT("<html>a")));
    EXPECT_FALSE(Board->IsLoaded());
    Board->SetHtmlBuffData(Piece(TEXT("102 "), TEXT("b")));
    ASSERT_TRUE(Board->IsLoaded());
    EXPECT_EQ(Board->GetPageMode(), BOARDPAGE_List);
    EXPECT_TEXT_EQ(PageText(Board), TEXT("abc"));

    Board->SetHtmlBuffData(Piece(TEXT("101"), TEXT("<html>x</html>")));
    Board->SetHtmlBuffData(Piece(TEXT("999"), TEXT("ignored")));
    Board->SetHtmlBuffData(Piece(TEXT("102\t"), TEXT("ignored")));
    Board->SetHtmlBuffData(Piece(TEXT("103\t"), TEXT("ignored")));
    EXPECT_TEXT_EQ(PageText(Board), TEXT("abc"))
        << "one piece of a new list and unknown keys (only spaces end a key) change nothing";
    Board->SetHtmlBuffData(TEXT("<html>whole</html>"));
    EXPECT_EQ(Board->GetPageMode(), BOARDPAGE_Whole);
    EXPECT_TEXT_EQ(PageText(Board), TEXT("whole"));
}

TEST_F(FBoardViewerTest, AReadPageFillsAsManyFieldsAsItHasValuesAndShowsThemAsText)
{
    NCBBSHtmlViewer* Board = AddViewer<NCBBSHtmlViewer>();
    const FString Template = TEXT("<html><!--ROOT_BID-->|<!--THREAD_ORDER-->|<!--BID-->|<!--STEP-->|<!--COMMENT--></html>");
    Board->SetHtmlBuffData(Piece(TEXT("1"), TEXT("<html>old</html>")));
    Board->SetHtmlBuffData(Piece(TEXT("2"), Values({TEXT("x")})));
    Board->SetHtmlBuffData(Piece(TEXT("1"), Template));
    Board->SetHtmlBuffData(Piece(TEXT("2"), Values({TEXT("7  "), TEXT("<a action=\"bypass x\">8</a>"), TEXT("9")})));
    ASSERT_TRUE(Board->IsLoaded()) << "four read pieces, whatever their keys, make the page";
    EXPECT_EQ(Board->GetPageMode(), BOARDPAGE_Read);
    EXPECT_TEXT_EQ(PageText(Board), TEXT("7|<a action=\"bypass x\">8</a>|9||"))
        << "a marker without a value stays, as a comment";
    EXPECT_TRUE(Board->GetControls().empty()) << "a value cannot add a link";
}

// A post's title merged into an attribute cannot end it and give the tag an action, whatever
// quoting the template uses (the dialect quotes with '"' only), nor name an attribute where the
// template puts a name; nor can a writer's name made of the characters that no text uses mislead
// the merge about where the title goes.
TEST_F(FBoardViewerTest, AReadValueInsideATagCannotAddALinkWhateverTheQuoting)
{
    const struct
    {
        const TCHAR* Template;
        const TCHAR* Title;
    } Cases[] = {
        {TEXT("<html><a tooltip=<!--TITLE-->>post</a></html>"), TEXT("x action=bypass_evil")},
        {TEXT("<html><a tooltip='<!--TITLE-->'>post</a></html>"), TEXT("x' action='bypass_evil")},
        {TEXT("<html><a tooltip=\"<!--TITLE-->\">post</a></html>"), TEXT("x\" action=\"bypass_evil")},
        {TEXT("<html><a tooltip='re: <!--TITLE-->'>post</a></html>"), TEXT("action=bypass_evil")},
        {TEXT("<html><a tooltip=x\t<!--TITLE-->>post</a></html>"), TEXT("action=bypass_evil")},
        {TEXT("<html><!--WRITER--><a tooltip=<!--TITLE-->>post</a></html>"), TEXT("x action=bypass_evil")},
    };
    for (const auto& Case : Cases)
    {
        NCBBSHtmlViewer* Board = AddViewer<NCBBSHtmlViewer>();
        Board->SetHtmlBuffData(Piece(TEXT("1"), Case.Template));
        Board->SetHtmlBuffData(Piece(TEXT("2"), Values({TEXT("0"), TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4"), TEXT("5"),
                                                        TEXT("6"), TEXT("7"), TEXT("8"), TEXT("9"), TEXT("\xFFFF\xFFFE"),
                                                        Case.Title})));
        Board->SetHtmlBuffData(Piece(TEXT("3"), TEXT("")));
        Board->SetHtmlBuffData(Piece(TEXT("4"), TEXT("")));
        ASSERT_TRUE(Board->IsLoaded()) << Utf8(Case.Template);
        EXPECT_TRUE(Board->GetControls().empty()) << Utf8(Case.Template);
    }
}

// Where the value goes decides how it is written: as text it keeps its blanks and its markup
// shows as text; in a value its blanks become no-break spaces; where a name goes it is left out.
TEST(BoardMerge, AFieldValueIsWrittenForWhereItsMarkerSits)
{
    const struct
    {
        const TCHAR* Template;
        const TCHAR* Merged;
    } Cases[] = {
        {TEXT("<td><!--TITLE--></td>"), TEXT("<td>a b&lt;i&gt;&amp;&quot;</td>")},
        {TEXT("<a tooltip=<!--TITLE-->>"), TEXT("<a tooltip=a\x00A0" "b&lt;i&gt;&amp;&quot;>")},
        {TEXT("<a tooltip=\"<!--TITLE-->\">"), TEXT("<a tooltip=\"a\x00A0" "b&lt;i&gt;&amp;&quot;\">")},
        {TEXT("<title><!--TITLE--></title>"), TEXT("<title>a\x00A0" "b&lt;i&gt;&amp;&quot;</title>")},
        {TEXT("<a <!--TITLE-->>"), TEXT("<a >")},
        {TEXT("<!-- <!--TITLE--> -->"), TEXT("<!--  -->")},
    };
    for (const auto& Case : Cases)
    {
        FString Page = Case.Template;
        EXPECT_TRUE(NCBBSHtmlViewer::MergeField(Page, 11, TEXT("a b<i>&\"")));
        EXPECT_TEXT_EQ(Page, Case.Merged) << Utf8(Case.Template);
    }
    // In a quoted value, a value the page reads back whole goes in as it is: attribute values are
    // read as written, so entities or no-break spaces would reach the server as they are.
    FString Quoted = TEXT("<a action=\"bypass bbs_search <!--TITLE-->\">find</a>");
    EXPECT_TRUE(NCBBSHtmlViewer::MergeField(Quoted, 11, TEXT("two words&more")));
    EXPECT_TEXT_EQ(Quoted, TEXT("<a action=\"bypass bbs_search two words&more\">find</a>"));
    // A marker behind another field's marker, not merged yet, is still read as in its value.
    FString Behind = TEXT("<img src=<!--CONTENT--> width=<!--TITLE--> height=2>");
    EXPECT_TRUE(NCBBSHtmlViewer::MergeField(Behind, 11, TEXT("3 on=x")));
    EXPECT_TEXT_EQ(Behind, TEXT("<img src=<!--CONTENT--> width=3\x00A0on=x height=2>"));
    // An empty value cannot let an unquoted value take the next attribute.
    FString Empty = TEXT("<img width=<!--TITLE--> height=2>");
    EXPECT_TRUE(NCBBSHtmlViewer::MergeField(Empty, 11, TEXT("")));
    EXPECT_TEXT_EQ(Empty, TEXT("<img width=\x00A0 height=2>"));
    // A NUL in the value would end the page for its reader: it is left out.
    FString WithNul = TEXT("<td><!--TITLE--></td><br>");
    EXPECT_TRUE(NCBBSHtmlViewer::MergeField(WithNul, 11, FString(TEXT("a\0b"), 3)));
    EXPECT_TEXT_EQ(WithNul, TEXT("<td>ab</td><br>"));
    FString Page = TEXT("<html></html>");
    EXPECT_FALSE(NCBBSHtmlViewer::MergeField(Page, 11, TEXT("x")));
    EXPECT_TEXT_EQ(Page, TEXT("<html></html>"));
}

// The values piece is walked with the module's separator walk: spaces at a value's end go but never
// its first character, a leading or trailing separator adds nothing, and neither do two in a row.
TEST(BoardMerge, AValuesPieceSplitsAsTheSeparatorWalkSplitsIt)
{
    const struct
    {
        const TCHAR* Piece;
        std::vector<const TCHAR*> Values;
    } Cases[] = {
        {TEXT(""), {}},
        {TEXT("\x0008"), {}},
        {TEXT(" "), {TEXT(" ")}},
        {TEXT("\x0008" "a  "), {TEXT("a")}},
        {TEXT("a\x0008\x0008" "b"), {TEXT("a"), TEXT("b")}},
        {TEXT("a\x0008" " "), {TEXT("a"), TEXT(" ")}},
        {TEXT("a\x0008"), {TEXT("a")}},
        {TEXT("7\x0008" "8\x0008" "9\x0008"), {TEXT("7"), TEXT("8"), TEXT("9")}},
    };
    for (const auto& Case : Cases)
    {
        const TArray<FString> Values = NCBBSHtmlViewer::SplitValues(Case.Piece);
        ASSERT_EQ(Values.Num(), static_cast<INT>(Case.Values.size())) << Utf8(Case.Piece);
        for (INT Index = 0; Index < Values.Num(); ++Index)
            EXPECT_TEXT_EQ(Values[Index], Case.Values[Index]) << Utf8(Case.Piece);
    }
}

TEST_F(FBoardViewerTest, AWritePagePutsTheWriterAndTitleIntoItsEditBoxesAndTheContentIntoItsMultiEdit)
{
    NCBBSHtmlViewer* Board = AddViewer<NCBBSHtmlViewer>();
    Board->SetHtmlBuffData(Piece(TEXT("1001"), TEXT("<html><!--BID--><edit var=w width=90 height=15>"
                                                    "<edit var=Title width=90 height=15>"
                                                    "<multiedit var=Content width=100 height=40></html>")));
    Board->SetHtmlBuffData(Piece(TEXT("1002"),
                                 Values({TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4"), TEXT("5"), TEXT("6"), TEXT("7"),
                                         TEXT("8"), TEXT("9"), TEXT("10"), TEXT("Ann"), TEXT("Hello"), TEXT("Body")})));
    ASSERT_EQ(Board->GetControls().size(), 3u);
    EXPECT_EQ(Board->GetPageMode(), BOARDPAGE_Write);
    EXPECT_TEXT_EQ(PageText(Board), TEXT("3"));
    EXPECT_TEXT_EQ(ControlAt<NCHtmlEdit>(Board, 0)->GetData(), TEXT("Ann"));
    EXPECT_TEXT_EQ(ControlAt<NCHtmlEdit>(Board, 1)->GetData(), TEXT("Hello"));
    EXPECT_TEXT_EQ(ControlAt<NCHtmlMultiEdit>(Board, 2)->GetData(), TEXT("Body"));
}

TEST_F(FBoardViewerTest, APendingRequestLocksThePageUntilTheTimerOrTheNextPage)
{
    NCBBSHtmlViewer* Board = AddViewer<NCBBSHtmlViewer>();
    ASSERT_TRUE(Board->LoadHtmlFromString(TEXT("<html><button value=Go action=\"bypass bbs_read 1\" width=60 "
                                               "height=20><a cmd=\"/sit\">sit</a></html>")));
    NCHtmlButton* Button = ControlAt<NCHtmlButton>(Board, 0);
    ASSERT_NE(Button, nullptr);
    Button->OnClickButton();
    EXPECT_TRUE(Board->IsPageLock());
    Button->OnClickButton();
    EXPECT_TEXT_EQ(Requests(), HtmlLines({TEXT("RequestBypassToServer bbs_read 1")})) << "the locked page sends nothing";

    Board->OnTimer(NCBBSHtmlViewer::UnlockTimerID);
    EXPECT_FALSE(Board->IsPageLock());
    Button->OnClickButton();
    EXPECT_EQ(Network().GetRequests().Num(), 2);
    ASSERT_TRUE(Board->LoadHtmlFromString(TEXT("<html>next</html>")));
    EXPECT_FALSE(Board->IsPageLock());
}

TEST_F(FBoardViewerTest, EveryActionOfAnUnlockedPageClicksAndAnEmptyOneSendsNothing)
{
    NCBBSHtmlViewer* Board = AddViewer<NCBBSHtmlViewer>();
    ASSERT_TRUE(Board->LoadHtmlFromString(TEXT("<html><a action=\"bypass bbs_read 1\">read</a></html>")));
    NCHtmlAction* Action = ControlAt<NCHtmlAction>(Board, 0);
    ASSERT_NE(Action, nullptr);
    UAudioSubsystem* Audio = Engine.GetAudioSubsystem();
    const TCHAR* const Click = TEXT("PlaySound InterfaceSound.click_01 0");

    struct FCase
    {
        const TCHAR* Text;
        const TCHAR* Request;
        UBOOL bClicks;
    };
    const FCase Cases[] = {
        {TEXT(""), nullptr, 1},
        {TEXT("bypass bbs_read 1"), TEXT("RequestBypassToServer bbs_read 1"), 1},
        {TEXT(""), nullptr, 0}, // the request just sent locks the page
    };
    for (const FCase& Case : Cases)
    {
        Network().ClearRequests();
        Audio->ClearCalls();
        EXPECT_EQ(Board->OnAction(Case.Text, Action), 1);
        EXPECT_TEXT_EQ(Requests(), Case.Request ? HtmlLines({Case.Request}) : TArray<FString>());
        EXPECT_TEXT_EQ(Audio->GetCalls(), Case.bClicks ? HtmlLines({Click}) : TArray<FString>());
    }
}

TEST_F(FBoardViewerTest, FormValuesFollowTheBoardLimits)
{
    DefineSystemMessages({327, 328, 329, 330, 2007, 2008, 2009});
    Events.Listen({ScriptMessageEvent});
    NCBBSHtmlViewer* Board = AddViewer<NCBBSHtmlViewer>();
    ASSERT_TRUE(Board->LoadHtmlFromString(TEXT("<html><edit var=Title width=90 height=15>"
                                               "<multiedit var=Content width=100 height=40></html>")));
    NCHtmlEdit* Title = ControlAt<NCHtmlEdit>(Board, 0);
    NCHtmlMultiEdit* Content = ControlAt<NCHtmlMultiEdit>(Board, 1);
    ASSERT_TRUE(Title && Content);
    Title->SetString(*FString(std::u16string(160, u'a')));
    EXPECT_EQ(Board->GetData(TEXT("Title")).Len(), 160);
    EXPECT_TRUE(ShownMessages().Num() == 0);
    Title->SetString(*FString(std::u16string(161, u'a')));
    EXPECT_TEXT_EQ(Board->GetData(TEXT("Title")), TEXT(""));
    EXPECT_EQ(ShownMessages(), TArray<INT>({327}));
    Title->SetString(TEXT("a&b"));
    EXPECT_TEXT_EQ(Board->GetData(TEXT("Title")), TEXT("a&b")) << "the board takes \"&\"";
    EXPECT_TEXT_EQ(Board->GetData(TEXT("title")), TEXT("a&b")) << "names compare ignoring case";
    EXPECT_TEXT_EQ(Board->GetData(TEXT("Content")), TEXT(""));
    EXPECT_EQ(ShownMessages(), TArray<INT>({2008}));

    // Lengths are bytes in the system's code page: Cyrillic takes two bytes on the Korean one, and
    // Hangul, which the Cyrillic one lacks, one default byte.
    const struct
    {
        UINT CodePage;
        std::u16string Text;
        UBOOL bAccepted;
    } CodePageCases[] = {{949, std::u16string(80, u'\x0414'), 1},
                         {949, std::u16string(81, u'\x0414'), 0},
                         {1251, std::u16string(160, u'\xAC00'), 1}};
    for (const auto& Case : CodePageCases)
    {
        Win32Stub_SetAnsiCodePage(Case.CodePage);
        Title->SetString(*FString(Case.Text));
        EXPECT_EQ(Board->GetData(TEXT("Title")).Len(), Case.bAccepted ? static_cast<INT>(Case.Text.size()) : 0)
            << Case.CodePage << " " << Case.Text.size();
        EXPECT_EQ(ShownMessages(), Case.bAccepted ? TArray<INT>() : TArray<INT>({327})) << Case.CodePage;
    }
    Win32Stub_ResetLocale();
}

// Fields sharing a name: each accepted value replaces the one before; the first empty or refused
// one shows its message and ends the search with the value found so far.
TEST_F(FBoardViewerTest, FieldsSharingANameGiveTheLastValueBeforeTheFirstRefusal)
{
    DefineSystemMessages({327, 328});
    Events.Listen({ScriptMessageEvent});
    NCBBSHtmlViewer* Board = AddViewer<NCBBSHtmlViewer>();
    ASSERT_TRUE(Board->LoadHtmlFromString(TEXT("<html><edit var=Title width=90 height=15>"
                                               "<edit var=Title width=90 height=15>"
                                               "<edit var=Title width=90 height=15></html>")));
    NCHtmlEdit* Fields[] = {ControlAt<NCHtmlEdit>(Board, 0), ControlAt<NCHtmlEdit>(Board, 1),
                            ControlAt<NCHtmlEdit>(Board, 2)};
    ASSERT_TRUE(Fields[0] && Fields[1] && Fields[2]);
    const FString TooLong(std::u16string(161, u'a'));
    const struct
    {
        FString Values[3];
        const TCHAR* Result;
        INT Message;
    } Cases[] = {{{TEXT("a&b"), TEXT("b"), TEXT("c")}, TEXT("c"), 0},
                 {{TEXT("a&b"), TEXT(""), TEXT("c")}, TEXT("a&b"), 328},
                 {{TEXT("a&b"), TooLong, TEXT("c")}, TEXT("a&b"), 327},
                 {{TEXT("a&b"), TEXT("b"), TEXT("   ")}, TEXT("b"), 328},
                 {{TEXT(""), TEXT("b"), TEXT("c")}, TEXT(""), 328}};
    for (const auto& Case : Cases)
    {
        for (INT Index = 0; Index < 3; ++Index)
            Fields[Index]->SetString(*Case.Values[Index]);
        EXPECT_TEXT_EQ(Board->GetData(TEXT("Title")), Case.Result) << Utf8(Case.Values[1]);
        EXPECT_EQ(ShownMessages(), Case.Message ? TArray<INT>({Case.Message}) : TArray<INT>()) << Utf8(Case.Values[1]);
    }
}

TEST_F(FBoardViewerTest, ConfirmationMessagesTakeTheirSystemMessageForms)
{
    FQvSystemMsgData Message;
    Message.Format = TEXT("Give $s1 away?");
    GQvGameData->SetSystemMsgData(10, Message);
    GQvGameData->SetTableName(QVNAMES_NpcString, 55, TEXT("the ring"));
    const struct
    {
        const TCHAR* Message;
        const TCHAR* Shown;
    } Cases[] = {
        {TEXT("Are you sure?"), TEXT("Are you sure?")},
        {TEXT("10"), TEXT("Give  away?")},
        {TEXT("10;the sword"), TEXT("Give the sword away?")},
        {TEXT("10;a;b;the bow"), TEXT("Give the bow away?")},
        {TEXT("10;S;the axe"), TEXT("Give the axe away?")},
        {TEXT("10;F;55"), TEXT("Give the ring away?")},
        {TEXT("10;F;-1"), TEXT("Give invalid npcstring idx away?")},
        {TEXT("10;F;77"), TEXT("Give Invalid npcstring idx. SetHtmlDialogMsg away?")},
        {TEXT("10;X;y"), TEXT("10;X;y")},
        {TEXT("0;S;x"), TEXT("0;S;x")},
        {TEXT("-3;x"), TEXT("-3;x")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(SetHtmlDialogMsg(Case.Message), Case.Shown) << Utf8(Case.Message);
}
