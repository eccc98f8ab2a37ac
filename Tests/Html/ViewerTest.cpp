// The HTML viewer: loading pages from strings and files, its controls and their ids and tab ring,
// the form values, and the clicks on links, actions and buttons against the recording network
// object.
#include "HtmlViewerTest.h"
#include "WinLocale.h"

#include "Controls/NCSliderBar.h"
#include "Html/NCHtmlScrollParts.h"
#include "Html/NCNPCHtmlViewer.h"
#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
using FViewerTest = FHtmlViewerTest;

// Four controls in page order: edit a, edit b, combo box c and multi-line edit d. The combo box
// stands between the text fields to show that the tab ring passes over it.
const TCHAR* const FieldsPage = TEXT("<html><body><edit var=a width=50 height=15><br><edit var=b width=50 height=15>"
                                     "<br><combobox var=c list=x;y width=50><br><multiedit var=d width=100 height=40>"
                                     "</body></html>");

// Writes a page file as UTF-16LE.
void WritePage(const std::filesystem::path& Path, const FString& Text)
{
    // Binary mode matters: in text mode Windows would put a carriage return before every 0x0A byte
    // and shift the two-byte characters after it.
    std::ofstream File(Path, std::ios::binary);
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        const TCHAR Ch = Text[Index];
        // Low byte first, and no byte order mark in front, so the loader has to read such a file
        // without one.
        File.put(static_cast<char>(Ch & 0xFF));
        File.put(static_cast<char>(Ch >> 8));
    }
}
}

TEST_F(FViewerTest, ControlIdsKeepGrowingOverPagesAndTheFieldsFormATabRing)
{
    NCHtmlViewer* Viewer = AddViewer();
    ASSERT_TRUE(Viewer->LoadHtmlFromString(FieldsPage));
    ASSERT_EQ(Viewer->GetControls().size(), 4u);
    NControl* First = ControlAt<NCHtmlEdit>(Viewer, 0);
    NControl* Second = ControlAt<NCHtmlEdit>(Viewer, 1);
    NControl* Multi = ControlAt<NCHtmlMultiEdit>(Viewer, 3);
    ASSERT_TRUE(First && Second && Multi && ControlAt<NCHtmlComboBox>(Viewer, 2));
    // Ids start at 1 in a new viewer and follow the page order, so the control at index 0 has id
    // 1.
    for (INT Index = 0; Index < 4; ++Index)
        EXPECT_EQ(Viewer->GetControls()[Index].first, Index + 1);
    EXPECT_EQ(First->GetControlID(), 1);
    // The ring runs a, b, d and back to a. The combo box c at index 2 is not part of it, and the
    // previous order closes the same way, from a to d.
    EXPECT_EQ(First->GetNextOrder(), Second);
    EXPECT_EQ(Second->GetNextOrder(), Multi);
    EXPECT_EQ(Multi->GetNextOrder(), First);
    EXPECT_EQ(First->GetPreOrder(), Multi);
    EXPECT_TEXT_EQ(First->GetScriptVarName(), TEXT("a"));
    EXPECT_FALSE(Viewer->IsFromFile());

    // Loading a second page into the same viewer replaces the four controls, but the id count goes
    // on from them: the only field here gets 5, not 1.
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><edit var=e width=50 height=15></html>")));
    ASSERT_EQ(Viewer->GetControls().size(), 1u);
    EXPECT_EQ(Viewer->GetControls()[0].first, 5) << "ids are never handed out again";
    EXPECT_EQ(Viewer->GetControls()[0].second->GetNextOrder(), nullptr) << "a single field gets no tab order";
    EXPECT_GT(Viewer->GetFrameHeight(), 0);

    Viewer->ReleaseHtml();
    EXPECT_TRUE(Viewer->GetControls().empty());
    EXPECT_EQ(Viewer->GetFrameHeight(), 0);
}

TEST_F(FViewerTest, APageThatFailsTheCheckerIsReplacedByItsMessages)
{
    NCHtmlViewer* Viewer = AddViewer();
    // A TD directly in a TABLE, without a TR, fails the check. The load returns false, yet the
    // viewer counts as loaded because it now holds the page of messages. Callers cannot take false
    // to mean that the old page is still there.
    EXPECT_FALSE(Viewer->LoadHtmlFromString(TEXT("<html><table><td>cell</td></table></html>")));
    EXPECT_TRUE(Viewer->IsLoaded()) << "the error page is shown";
    ASSERT_NE(Viewer->GetRootFrame(), nullptr);
    EXPECT_FALSE(Viewer->IsFromFile());
}

// A page of any length is shown, the fields after its long text too.
TEST_F(FViewerTest, ALongPageIsShownWhole)
{
    NCHtmlViewer* Viewer = AddViewer();
    // The field comes after 300000 letters, so finding it proves that the text was neither cut nor
    // ended the parse early.
    const FString Long = FString(TEXT("<html>")) + FString(std::u16string(300000, u'x').c_str()) +
                         TEXT("<edit var=after width=50 height=15></html>");
    EXPECT_TRUE(Viewer->LoadHtmlFromString(Long));
    ASSERT_EQ(Viewer->GetControls().size(), 1u);
    EXPECT_TEXT_EQ(Viewer->GetControls()[0].second->GetScriptVarName(), TEXT("after"));
}

TEST_F(FViewerTest, PageLevelAttributesSetTheBackgroundAndTheScrollBarUntilTheTitle)
{
    NCHtmlViewer* Viewer = AddViewer();
    // The same viewer takes all four pages, so each load also has to undo the scroll bar setting
    // of the page before it.
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html noscrollbar=0><body>x</body></html>")));
    EXPECT_FALSE(Viewer->IsShowScrollBar()) << "NOSCROLLBAR hides the bar whatever its value";
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><body scroll=no>x</body></html>")));
    EXPECT_FALSE(Viewer->IsShowScrollBar());
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><body scroll=yes>x</body></html>")));
    EXPECT_TRUE(Viewer->IsShowScrollBar());
    // The page before left the bar shown. If NOSCROLLBAR were still read after the title, it would
    // be hidden here.
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<title>T</title><html noscrollbar>x</html>")));
    EXPECT_TRUE(Viewer->IsShowScrollBar()) << "attributes after the title are not read";
    EXPECT_NE(Viewer->GetRootFrame(), nullptr) << "the page is still laid out";
}

TEST_F(FViewerTest, TextAniOneAnimatesThePagesTextUntilTheViewerIsClicked)
{
    // Only the value 1 turns the animation on: "yes" does not, nor does a 1 that comes after the
    // title.
    const struct
    {
        const TCHAR* Page;
        UBOOL bAnimated;
    } Cases[] = {{TEXT("<html textani=1>x</html>"), 1},
                 {TEXT("<html textani=yes>x</html>"), 0},
                 {TEXT("<html>x</html>"), 0},
                 {TEXT("<title>T</title><html textani=1>x</html>"), 0}};
    for (const auto& Case : Cases)
    {
        NCHtmlViewer* Viewer = AddViewer();
        // The canvas outlives the viewers of the cases. Its list is emptied before the load
        // because loading an animated page records a special call of its own, checked below.
        Canvas()->ClearSpecialCalls();
        ASSERT_TRUE(Viewer->LoadHtmlFromString(Case.Page));
        EXPECT_EQ(Viewer->IsTextAnimation(), Case.bAnimated) << FString(Case.Page).ToUtf8();
        EXPECT_EQ(Canvas()->IsTextAnim(), Case.bAnimated) << FString(Case.Page).ToUtf8();
        if (Case.bAnimated)
        {
            ASSERT_EQ(Canvas()->GetSpecialCalls().Num(), 1);
            EXPECT_FLOAT_EQ(Canvas()->GetSpecialCalls()[0].X, 0.007f);
        }

        // Both lists are emptied together, so that the plain calls counted in a special call's
        // PlainCallsBefore match the indexes in GetCalls().
        Canvas()->ClearCalls();
        Canvas()->ClearSpecialCalls();
        Viewer->OnPaint(Device());
        // Finds the index of the first text call. The loop ends as soon as it has one.
        INT FirstText = INDEX_NONE;
        for (INT Index = 0; Index < Canvas()->GetCalls().Num() && FirstText == INDEX_NONE; ++Index)
            if (Canvas()->GetCalls()[Index].Op == COP_DrawText)
                FirstText = Index;
        ASSERT_NE(FirstText, INDEX_NONE);
        const TArray<FCanvasSpecialCall>& Specials = Canvas()->GetSpecialCalls();
        if (Case.bAnimated)
        {
            ASSERT_EQ(Specials.Num(), 2) << FString(Case.Page).ToUtf8();
            EXPECT_EQ(Specials[0].Op, CSOP_StartTextAnim);
            // PlainCallsBefore is compared with an index. With the first text at index 3, a start
            // with 3 calls before it still comes ahead of the text, while the end needs at least 4
            // to come after it.
            EXPECT_LE(Specials[0].PlainCallsBefore, FirstText) << "begun before the page's text";
            EXPECT_EQ(Specials[1].Op, CSOP_EndTextAnim);
            EXPECT_GT(Specials[1].PlainCallsBefore, FirstText) << "ended after it";
        }
        else
            EXPECT_EQ(Specials.Num(), 0) << FString(Case.Page).ToUtf8();

        // Emptied again so that only the click's call is left. The click makes one special call
        // with 0.02 in every case, also for a page that was never animated.
        Canvas()->ClearSpecialCalls();
        Viewer->OnLButtonDown(0, 0);
        EXPECT_FALSE(Viewer->IsTextAnimation());
        EXPECT_FALSE(Canvas()->IsTextAnim()) << "a click stops the canvas's animation";
        ASSERT_EQ(Canvas()->GetSpecialCalls().Num(), 1);
        EXPECT_FLOAT_EQ(Canvas()->GetSpecialCalls()[0].X, 0.02f);
        Viewer->OnPaint(Device());
        // The one call is still the click's: painting added neither a start nor an end.
        EXPECT_EQ(Canvas()->GetSpecialCalls().Num(), 1) << "nor does the next paint animate";
    }
}

TEST_F(FViewerTest, PagesLoadFromFilesOfTheHtmlFolderOnly)
{
    // The layout is a game folder with Html and System side by side. The test runs from System,
    // and the viewer finds the page in the Html folder next to it.
    FTempFolder Game;
    WritePage(Game.File("Html/shop.htm").ToUtf8(), TEXT("<html><a link=next.htm>next</a></html>"));
    // This file really exists beside the Html folder, so a refusal of "../secret.htm" comes from
    // the path and not from a missing file.
    WritePage(Game.File("secret.htm").ToUtf8(), TEXT("<html>outside</html>"));
    // The working folder belongs to the whole process. It is kept here and put back at the end so
    // that later tests do not run inside the temporary folder.
    const std::filesystem::path Before = std::filesystem::current_path();
    std::filesystem::create_directories(Game.File("System/x").ToUtf8());
    std::filesystem::current_path(Game.File("System").ToUtf8());

    NCHtmlViewer* Viewer = AddViewer();
    EXPECT_TRUE(Viewer->LoadHtml(TEXT("shop.htm")));
    EXPECT_TRUE(Viewer->IsFromFile());
    // The one link of shop.htm shows that the right page was read. The refusals below compare with
    // the same count.
    ASSERT_EQ(Viewer->GetControls().size(), 1u);
    // Refused are steps to the parent with either slash, an absolute path, a drive prefix, another
    // extension and a page that is not there.
    for (const TCHAR* Refused : {TEXT("../secret.htm"), TEXT("..\\secret.htm"), TEXT("/etc/passwd"), TEXT("C:x.htm"),
                                 TEXT("shop.txt"), TEXT("missing.htm")})
    {
        EXPECT_FALSE(Viewer->LoadHtml(Refused)) << Utf8(Refused);
        // A page that cannot be opened leaves the shown one alone, unlike a page that fails the
        // checker, which is replaced by its messages.
        EXPECT_EQ(Viewer->GetControls().size(), 1u) << "the page stays: " << Utf8(Refused);
    }
    std::filesystem::current_path(Before);
}

// The client names its own text pages by their folder beside the system folder; only a plain page
// name right after one of those folders is taken.
TEST_F(FViewerTest, PagesOfTheTextFoldersLoadByTheirClientPaths)
{
    // The three files have one, two and three links, so the number of controls tells which of them
    // was loaded.
    FTempFolder Game;
    WritePage(Game.File("qvtext/help.htm").ToUtf8(), TEXT("<html><a link=a.htm>a</a></html>"));
    WritePage(Game.File("qvtext_Vintrel/help.htm").ToUtf8(), TEXT("<html><a link=a.htm>a</a><a link=b.htm>b</a></html>"));
    WritePage(Game.File("secret.htm").ToUtf8(), TEXT("<html><a link=a.htm>a</a><a link=b.htm>b</a><a link=c.htm>c</a></html>"));
    const std::filesystem::path Before = std::filesystem::current_path();
    std::filesystem::create_directories(Game.File("System").ToUtf8());
    std::filesystem::current_path(Game.File("System").ToUtf8());

    NCHtmlViewer* Viewer = AddViewer();
    // Either slash works, and the folder and page names match whatever their case: the last path
    // is in capitals and finds qvtext/help.htm, with one link.
    const struct
    {
        const TCHAR* Path;
        size_t Links;
    } Loaded[] = {{TEXT("..\\qvtext\\help.htm"), 1},
                  {TEXT("..\\qvtext_Vintrel\\help.htm"), 2},
                  {TEXT("../QVTEXT/HELP.htm"), 1}};
    for (const auto& Case : Loaded)
    {
        EXPECT_TRUE(Viewer->LoadHtml(Case.Path)) << Utf8(Case.Path);
        EXPECT_EQ(Viewer->GetControls().size(), Case.Links) << Utf8(Case.Path);
    }
    // In order: a step back out of the folder, a subfolder, a folder that is not a text folder, no
    // page name at all, and a text folder without the leading "..\".
    for (const TCHAR* Refused : {TEXT("..\\qvtext\\..\\secret.htm"), TEXT("..\\qvtext\\x\\help.htm"),
                                 TEXT("..\\other\\help.htm"), TEXT("..\\qvtext\\"), TEXT("qvtext\\help.htm")})
    {
        EXPECT_FALSE(Viewer->LoadHtml(Refused)) << Utf8(Refused);
        // The last page loaded above has one link and secret.htm has three, so a count of 1 also
        // shows that the outside file was not taken.
        EXPECT_EQ(Viewer->GetControls().size(), 1u) << "the page stays: " << Utf8(Refused);
    }
    std::filesystem::current_path(Before);
}

TEST_F(FViewerTest, FormValuesFollowTheLengthAndCharacterRules)
{
    // The two messages that the value rules show have to exist before GetData is called, and the
    // script event is listened to so that ShownMessages can report them.
    DefineSystemMessages({204, 329});
    Events.Listen({ScriptMessageEvent});
    NCHtmlViewer* Viewer = AddViewer();
    ASSERT_TRUE(Viewer->LoadHtmlFromString(
        TEXT("<html><edit var=name width=50 height=15><edit var=count type=number width=50 height=15>"
             "<multiedit var=text width=100 height=40><combobox var=pick list=;;a;;b; sel=b width=50></html>")));
    NCHtmlEdit* Name = ControlAt<NCHtmlEdit>(Viewer, 0);
    NCHtmlEdit* Count = ControlAt<NCHtmlEdit>(Viewer, 1);
    NCHtmlMultiEdit* Text = ControlAt<NCHtmlMultiEdit>(Viewer, 2);
    ASSERT_TRUE(Name && Count && Text);
    // The empty items of ";;a;;b;" are skipped and SEL picks by text, so the value is "b".
    EXPECT_TEXT_EQ(Viewer->GetData(TEXT("pick")), TEXT("b"));
    EXPECT_TEXT_EQ(Viewer->GetData(TEXT("PICK")), TEXT("b")) << "names compare ignoring case";
    // A number field shows digit grouping, but its value goes out without the commas.
    Count->SetString(TEXT("1,234"));
    EXPECT_TEXT_EQ(Viewer->GetData(TEXT("count")), TEXT("1234"));

    // Message is 0 where nothing may be shown. Sixteen letters pass and seventeen are refused with
    // 204, as is "&"; only spaces give 329; an empty field gives an empty value without a message.
    // A refused value is returned as empty text, so the result alone does not tell it from an
    // empty field.
    const struct
    {
        const TCHAR* Value;
        const TCHAR* Result;
        INT Message;
    } EditCases[] = {{TEXT(""), TEXT(""), 0},
                     {TEXT("abcdefghijklmnop"), TEXT("abcdefghijklmnop"), 0},
                     {TEXT("abcdefghijklmnopq"), TEXT(""), 204},
                     {TEXT("   "), TEXT(""), 329},
                     {TEXT("a&b"), TEXT(""), 204}};
    for (const auto& Case : EditCases)
    {
        Name->SetString(Case.Value);
        EXPECT_TEXT_EQ(Viewer->GetData(TEXT("name")), Case.Result) << Utf8(Case.Value);
        // Each case expects only its own message, so ShownMessages has to report what came since
        // the last time it was asked.
        EXPECT_EQ(ShownMessages(), Case.Message ? TArray<INT>({Case.Message}) : TArray<INT>()) << Utf8(Case.Value);
    }
    // Lengths are bytes in the system's code page: eight Cyrillic letters are 16 bytes on the
    // Korean one, nine are 18.
    Win32Stub_SetAnsiCodePage(949);
    // Eight letters of two bytes are exactly the 16 that are allowed, so all eight come back. Nine
    // would pass if characters were counted, but their 18 bytes are refused.
    Name->SetString(*FString(std::u16string(8, u'\x0414')));
    EXPECT_EQ(Viewer->GetData(TEXT("name")).Len(), 8);
    Name->SetString(*FString(std::u16string(9, u'\x0414')));
    EXPECT_TEXT_EQ(Viewer->GetData(TEXT("name")), TEXT(""));
    EXPECT_EQ(ShownMessages(), TArray<INT>({204}));
    // The code page is set for the whole stub, so it is put back before the remaining checks.
    Win32Stub_ResetLocale();
    // A single letter in a multi-line field is refused with 329. The next insert adds to the text
    // already there, so the field then holds "x&y" and passes.
    Text->InsertString(TEXT("x"));
    EXPECT_TEXT_EQ(Viewer->GetData(TEXT("text")), TEXT(""));
    EXPECT_EQ(ShownMessages(), TArray<INT>({329}));
    Text->InsertString(TEXT("&y"));
    EXPECT_TEXT_EQ(Viewer->GetData(TEXT("text")), TEXT("x&y")) << "multi-line values may hold \"&\"";
    // An empty name and a name that no field has both give empty text.
    EXPECT_TEXT_EQ(Viewer->GetData(TEXT("")), TEXT(""));
    EXPECT_TEXT_EQ(Viewer->GetData(TEXT("nobody")), TEXT(""));
}

TEST_F(FViewerTest, ComboBoxListsSkipEmptyItemsAndSelectByText)
{
    NCHtmlViewer* Viewer = AddViewer();
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><combobox var=c list=a;;b; width=50></html>")));
    NCHtmlComboBox* Combo = ControlAt<NCHtmlComboBox>(Viewer, 0);
    ASSERT_NE(Combo, nullptr);
    // "a;;b;" makes two items, a and b. Without SEL the first is selected, so a fresh combo box
    // already has a value to send.
    EXPECT_EQ(Combo->GetSelectedNum(), 0) << "no selected item selects the first";
    EXPECT_TEXT_EQ(Combo->GetData(), TEXT("a"));
    // This combo box belongs to no viewer. SetListString does the same work as the page's LIST and
    // SEL, here with a selection that is not in the list.
    NCHtmlComboBox Other;
    Other.SetListString(TEXT("a;;b;"), TEXT("c"));
    EXPECT_EQ(Other.GetSelectedNum(), -1) << "an item that is not there selects nothing";
    EXPECT_TEXT_EQ(Other.GetData(), TEXT(""));
}

TEST_F(FViewerTest, ActionsAndButtonsSendTheirBypassWithTheFormValuesAndMayHideThePage)
{
    // The dialog is the host window and holds the viewer that loads the page. The page goes into
    // the inner one, while "-h" acts on the host, which is why the visibility checks below ask
    // Dialog.
    NCNPCHtmlViewer* Dialog = AddViewer<NCNPCHtmlViewer>(320.f, 300.f);
    NCHtmlViewer* Viewer = Dialog->GetViewer();
    ASSERT_NE(Viewer, nullptr);
    ASSERT_TRUE(Viewer->LoadHtmlFromString(
        TEXT("<html><a action=\"bypass -h npc_1 talk\">Talk</a><br><edit var=qty width=50 height=15><br>"
             "<button value=Buy action=\"bypass npc_1 buy $qty $none\" width=60 height=20></html>")));
    NCHtmlAction* Action = ControlAt<NCHtmlAction>(Viewer, 0);
    NCHtmlEdit* Quantity = ControlAt<NCHtmlEdit>(Viewer, 1);
    NCHtmlButton* Button = ControlAt<NCHtmlButton>(Viewer, 2);
    ASSERT_TRUE(Action && Quantity && Button);
    ASSERT_EQ(Action->GetHitAreas().Num(), 1);

    Quantity->SetString(TEXT("5"));
    Button->OnClickButton();
    // The word "bypass" is not sent, $qty is replaced by the field's current value, and $none,
    // which names no field, leaves nothing behind: "npc_1 buy 5".
    EXPECT_TEXT_EQ(Requests(), HtmlLines({TEXT("RequestBypassToServer npc_1 buy 5")}));
    EXPECT_TRUE(Dialog->IsShowWindow(0));

    // Without this the button's request would still be first in the list compared below.
    Network().ClearRequests();
    // A link is clicked through the areas laid over its text, not through the action control
    // itself. The request drops both "bypass" and "-h", while the stored link text keeps the
    // action as the page wrote it.
    Action->GetHitAreas()[0]->OnLButtonDown(0, 0);
    EXPECT_TEXT_EQ(Requests(), HtmlLines({TEXT("RequestBypassToServer npc_1 talk")}));
    EXPECT_TEXT_EQ(FHtmlLinkText::Get(), TEXT("bypass -h npc_1 talk"));
    EXPECT_FALSE(Dialog->IsShowWindow(0)) << "\"-h\" hides the host window";
}

TEST_F(FViewerTest, AFilePageHandlesOnlyAddressActionsAndAStringPageLoadsAButtonThatIsNoCommand)
{
    NCHtmlViewer* Viewer = AddViewer();
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><button value=Go action=\"next.htm\" width=60 height=20>"
                                                "</html>")));
    // The page has to be there before the click, as the button found here is used without a
    // further check.
    ASSERT_NE(ControlAt<NCHtmlButton>(Viewer, 0), nullptr);
    ControlAt<NCHtmlButton>(Viewer, 0)->OnClickButton();
    // "next.htm" does not begin with "bypass", so nothing goes to the server and the text is tried
    // as a page instead.
    EXPECT_TRUE(Requests().Num() == 0);
    EXPECT_TEXT_EQ(FHtmlLinkText::Get(), TEXT("next.htm")) << "taken as a page name (none in the test's folder)";
    EXPECT_EQ(Viewer->GetControls().size(), 1u) << "the page stays when the named page cannot be read";
}

TEST_F(FViewerTest, LinksLoadInPlaceOrOpenTheTutorialViewerByTheirViewTarget)
{
    // Opening a tutorial page is announced by this event and not done by the viewer itself, so the
    // test only has to catch the event and read its parameters.
    Events.Listen({2431});
    NCHtmlViewer* Viewer = AddViewer();
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><a link=t1.htm viewtarget=Tutorial>a</a><br>"
                                                "<a link=n1.htm viewtarget=Normal>b</a></html>")));
    NCHtmlLinker* Tutorial = ControlAt<NCHtmlLinker>(Viewer, 0);
    ASSERT_TRUE(Tutorial && Tutorial->GetHitAreas().Num() == 1);
    Tutorial->GetHitAreas()[0]->OnLButtonDown(0, 0);
    ASSERT_EQ(Events.Count(2431), 1);
    INT Type = 0;
    FString File;
    NCParamParse(Events.Params(2431)[0]).GetValue(TEXT("ViewerType"), Type);
    NCParamParse(Events.Params(2431)[0]).GetValue(TEXT("HtmlFile"), File);
    // Type 1 belongs to the tutorial target, and the page name is passed on as the link wrote it.
    EXPECT_EQ(Type, 1);
    EXPECT_TEXT_EQ(File, TEXT("t1.htm"));

    Viewer->SetViewType(HTMLVIEW_Tutorial);
    // The first link's event is dropped, so that the count of 0 below speaks only of the second
    // click.
    Events.Clear();
    ControlAt<NCHtmlLinker>(Viewer, 1)->GetHitAreas()[0]->OnLButtonDown(0, 0);
    EXPECT_EQ(Events.Count(2431), 0) << "a Normal target from a tutorial viewer opens nothing";
    EXPECT_TRUE(Requests().Num() == 0);
}

TEST_F(FViewerTest, AnActionWithAConfirmationSendsOnlyWhenThePlayerConfirms)
{
    // The question is a system message with a place for a text. The MSG attribute "1203;the
    // potion" gives its number and then the text for $s1, which makes "Drink the potion?".
    FQvSystemMsgData Question;
    Question.Format = TEXT("Drink $s1?");
    GQvGameData->SetSystemMsgData(1203, Question);
    NCHtmlViewer* Viewer = AddViewer();
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><a action=\"bypass drink\" msg=\"1203;the potion\">d</a>"
                                                "</html>")));
    NCHtmlAction* Action = ControlAt<NCHtmlAction>(Viewer, 0);
    ASSERT_TRUE(Action && Action->GetHitAreas().Num() == 1);
    NControl* Area = Action->GetHitAreas()[0];
    Area->OnLButtonDown(0, 0);
    // The first click only opens the question. The bypass must wait for the answer.
    EXPECT_TRUE(Requests().Num() == 0);
    ASSERT_NE(DialogBox(), nullptr);
    EXPECT_EQ(DialogBox()->GetDialogID(), NCHtmlButton::ConfirmDialogKind);
    EXPECT_TRUE(DialogBox()->IsShowWindow(0));
    // The hit area of an action is an NCActionLinker, and it keeps the finished question text.
    EXPECT_TEXT_EQ(static_cast<NCActionLinker*>(Area)->GetDialogMessage(), TEXT("Drink the potion?"));

    // The player's consent is played by sending ConfirmMsg straight to the clicked area's handle.
    // The dialog box itself is not clicked.
    NControl::SendMessageW(Area->GetHandle(), NCHtmlButton::ConfirmMsg, 0, 0);
    EXPECT_TEXT_EQ(Requests(), HtmlLines({TEXT("RequestBypassToServer drink")}));

    // The question is opened a second time and left unanswered. Releasing the page has to close
    // it, or a later answer would be meant for a link that is gone.
    Area->OnLButtonDown(0, 0);
    ASSERT_TRUE(DialogBox()->IsShowWindow(0));
    Viewer->ReleaseHtml();
    EXPECT_FALSE(DialogBox()->IsShowWindow(0)) << "the confirmation goes with its page";
}

TEST_F(FViewerTest, CommandLinksNeverRunBuilderLines)
{
    // One leading slash is a player's command. Two or more are refused.
    EXPECT_TRUE(NCFileLinker::IsPageCommandAllowed(TEXT("/sit")));
    EXPECT_FALSE(NCFileLinker::IsPageCommandAllowed(TEXT("//kill")));
    EXPECT_FALSE(NCFileLinker::IsPageCommandAllowed(TEXT("///reload")));
}

// Links that continue a line are clicked on their own text: a click on the text before them, or on
// the other link of the line, is not theirs.
TEST_F(FViewerTest, ALinkThatContinuesALineIsClickedOnItsOwnText)
{
    NCHtmlViewer* Viewer = AddViewer();
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html>aaaa<a action=\"bypass one\">bb</a><a action=\"bypass two\">cc"
                                                "</a><br>dd<a link=far.htm>eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee</a>"
                                                "</html>")));
    Canvas()->ClearCalls();
    // The page has to be painted first: the points below are taken from the text calls that this
    // paint records.
    Viewer->OnPaint(Device());
    // The screen point over letter Letter of line Line of the drawn text Text (the first line starts
    // at the text's first-line start, the next ones at its x).
    const auto Over = [this](const TCHAR* Text, INT Letter, INT Line = 0) {
        // The text is found by exact match, so every string given here has to be one whole drawn
        // piece. The point is the middle of the letter: letter 1 of "bb" lies one and a half
        // advances after the start of its first line. Later lines leave out FirstLineX and go down
        // by LineHeight + 2 each.
        for (const FCanvasCall& Call : Canvas()->GetCalls())
            if (Call.Op == COP_DrawText && Call.Text == Text)
                return MakePointLParam(static_cast<INT>(Call.X) + (Line ? 0 : Call.FirstLineX) + Letter * Advance +
                                           Advance / 2,
                                       static_cast<INT>(Call.Y) + LineHeight / 2 + Line * (LineHeight + 2));
        // The failure is recorded without leaving the test, and the lambda still needs a point to
        // return.
        ADD_FAILURE() << Utf8(Text) << " was not drawn";
        return MakePointLParam(0, 0);
    };
    // This has to be the same text as in the page, letter for letter, or Over does not find it.
    const TCHAR* const Far = TEXT("eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee");
    // All points are worked out from one paint, before the first click. The long link starts after
    // "dd" and breaks once: letter 27 is still on its first line, and on the second line letter 10
    // is its last, so the point of letter 11 hits nothing.
    const struct
    {
        LPARAM Point;
        const TCHAR* Clicked;
    } Cases[] = {
        {Over(TEXT("aaaa"), 0), TEXT("")},       {Over(TEXT("aaaa"), 3), TEXT("")},
        {Over(TEXT("bb"), 0), TEXT("bypass one")}, {Over(TEXT("bb"), 1), TEXT("bypass one")},
        {Over(TEXT("cc"), 0), TEXT("bypass two")}, {Over(TEXT("cc"), 1), TEXT("bypass two")},
        {Over(TEXT("dd"), 1), TEXT("")},        {Over(Far, 0), TEXT("far.htm")},
        {Over(Far, 27), TEXT("far.htm")},         {Over(Far, 0, 1), TEXT("far.htm")},
        {Over(Far, 10, 1), TEXT("far.htm")},      {Over(Far, 11, 1), TEXT("")},
    };
    for (const auto& Case : Cases)
    {
        // The link text keeps its last value, so without this a click that hits nothing would show
        // the link of the case before.
        FHtmlLinkText::Clear();
        // The click goes in as window messages to the console, so finding the control under the
        // point is tested too. The move is processed before the button goes down, as with a real
        // mouse.
        Console->DispatchWndMsg(GConsoleHwnd, WM_MOUSEMOVE, 0, Case.Point);
        Console->PostProcessMessage();
        Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONDOWN, MK_LBUTTON, Case.Point);
        Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONUP, 0, Case.Point);
        EXPECT_TEXT_EQ(FHtmlLinkText::Get(), Case.Clicked)
            << static_cast<INT>(Case.Point & 0xFFFF) << "," << static_cast<INT>(Case.Point >> 16);
    }
}

TEST_F(FViewerTest, ALinkCoversOneTwoOrThreeLinesByItsHeight)
{
    // Lines are the font's height plus 6: more than half a line over one line makes two.
    const struct
    {
        INT Height;
        INT Lines;
    } Cases[] = {{18, 1}, {27, 1}, {28, 2}, {45, 2}, {46, 3}, {80, 3}};
    for (const auto& Case : Cases)
        EXPECT_EQ(NCDynamicLinker::CountLines(Case.Height, 12), Case.Lines) << Case.Height;
}

TEST_F(FViewerTest, ControlsMoveWithThePageAndAClickOnOneAboveTheViewScrollsBackToIt)
{
    // The view is only 60 pixels high, so the field and the ten lines after it do not fit and the
    // page can scroll.
    NCHtmlViewer* Viewer = AddViewer(316.f, 60.f);
    FString Page = TEXT("<html><edit var=a width=50 height=15>");
    for (INT Line = 0; Line < 10; ++Line)
        Page += TEXT("<br>line");
    Page += TEXT("</html>");
    ASSERT_TRUE(Viewer->LoadHtmlFromString(Page));
    // Painted before the field's position is read for the first time, as that position is what
    // later ones are compared with.
    Viewer->OnPaint(Device());
    NCHtmlEdit* Edit = ControlAt<NCHtmlEdit>(Viewer, 0);
    ASSERT_NE(Edit, nullptr);
    const FLOAT Top = Edit->GetClientRect().Y;
    // Asks for the page's full height to get as far down as the viewer allows. The offset is
    // negative once the page has moved up.
    Viewer->SetScrollPosition(Viewer->GetMaxHeight());
    ASSERT_LT(Viewer->GetScrollOffsetY(), 0.f);
    EXPECT_FLOAT_EQ(Edit->GetClientRect().Y, Top + Viewer->GetScrollOffsetY()) << "controls move with the page";

    // The field is now above the view. Clicking it brings the page back to the top, where the
    // field stood at first.
    Edit->OnLButtonDown(0, 0);
    EXPECT_FLOAT_EQ(Viewer->GetScrollOffsetY(), 0.f);
    EXPECT_FLOAT_EQ(Edit->GetClientRect().Y, Top);
    Edit->OnLButtonDown(0, 0);
    EXPECT_FLOAT_EQ(Viewer->GetScrollOffsetY(), 0.f) << "a visible field does not scroll";
}

TEST_F(FViewerTest, AScrollRequestLandsOnWholeUnitsAndTheSliderFollowsTheOffsetReached)
{
    // Text lines before the field put its top off the scroll unit's grid for some counts.
    for (INT LinesBefore : {0, 1, 2, 3})
    {
        NCHtmlViewer* Viewer = AddViewer(316.f, 60.f);
        FString Page = TEXT("<html>");
        for (INT Line = 0; Line < LinesBefore; ++Line)
            Page += TEXT("line<br>");
        Page += TEXT("<edit var=a width=50 height=15>");
        for (INT Line = 0; Line < 20; ++Line)
            Page += TEXT("<br>line");
        Page += TEXT("</html>");
        ASSERT_TRUE(Viewer->LoadHtmlFromString(Page));
        Viewer->OnPaint(Device());
        NCHtmlEdit* Edit = ControlAt<NCHtmlEdit>(Viewer, 0);
        ASSERT_NE(Edit, nullptr);
        Viewer->SetScrollPosition(Viewer->GetMaxHeight());
        Edit->OnLButtonDown(0, 0);

        // The offset is negative when scrolled down, so it is turned round to compare it with the
        // slider's position.
        const INT Offset = static_cast<INT>(-Viewer->GetScrollOffsetY());
        EXPECT_EQ(Offset % Viewer->GetScrollUnit(), 0) << LinesBefore;
        ASSERT_NE(Viewer->GetSliderBar(), nullptr);
        // The slider has to show the offset that was really reached. If it took the requested one,
        // the next move of the slider would start from a place where the page is not.
        EXPECT_EQ(Viewer->GetSliderBar()->GetCurrentPos(), Offset) << LinesBefore;
    }
}

TEST_F(FViewerTest, AMultiLineFieldsScrollBarDrawsClippedToTheViewerAndOnlyItsThumb)
{
    // The field is 100 pixels high in a view of 60, so its scroll bar reaches below the viewer and
    // has to be cut there.
    NCHtmlViewer* Viewer = AddViewer(316.f, 60.f);
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><multiedit var=d width=100 height=100></html>")));
    Viewer->OnPaint(Device());
    NCHtmlMultiEdit* Edit = ControlAt<NCHtmlMultiEdit>(Viewer, 0);
    ASSERT_NE(Edit, nullptr);
    NCHtmlPushButton* Up = Cast<NCHtmlPushButton>(Edit->GetUpButton());
    NCHtmlPushButton* Down = Cast<NCHtmlPushButton>(Edit->GetDownButton());
    NCHtmlSliderBar* Slider = Cast<NCHtmlSliderBar>(Edit->GetSliderBar());
    ASSERT_TRUE(Up && Down && Slider);
    // The parts find their page from inside the field, and that window's rectangle is the one they
    // are clipped to.
    EXPECT_EQ(FindHtmlPageWindow(*Slider), Viewer);

    const FCanvasClip ViewerClip{10, 20, 316, 60};
    // The casts give both list entries one type, which the braced list of the loop needs.
    for (NCWnd* Button : {static_cast<NCWnd*>(Up), static_cast<NCWnd*>(Down)})
    {
        const FPaintedControl Painted = PaintAlone(*Button);
        ASSERT_EQ(Painted.Clips.Num(), 1);
        EXPECT_EQ(Painted.Clips[0], ViewerClip) << "cut by the viewer, not by the button's own rectangle";
    }
    const TArray<FString> UpTiles = PaintAlone(*Up).Tiles;
    ASSERT_EQ(UpTiles.Num(), 1);
    // A tile's text starts with its texture name. The space at the end of the searched name keeps
    // a longer name with the same beginning from matching.
    EXPECT_EQ(UpTiles[0].InStr(TEXT("QvUI_CH3.ScrollBar.ScrollBarUpBtn ")), 0) << UpTiles[0].ToUtf8();

    Slider->SetMaxColumn(20, 7);
    Slider->SetCurrentColumn(13);
    const INT X = static_cast<INT>(Slider->GetWindowRect().X);
    // The thumb's position counts from the top of the slider, so the window's own y is added to
    // get the screen position.
    const INT Top = static_cast<INT>(Slider->GetWindowRect().Y) + Slider->GetThumbPos();
    const INT Length = Slider->GetThumbLength();
    // The two end pieces take 8 pixels each. A thumb of 16 or less would leave no height for the
    // middle piece expected below.
    ASSERT_GT(Length, 16);
    const FPaintedControl Painted = PaintAlone(*Slider);
    ASSERT_EQ(Painted.Clips.Num(), 1);
    EXPECT_EQ(Painted.Clips[0], ViewerClip);
    // The order is that of drawing: top, bottom, then middle. With a length of 40 the bottom piece
    // starts at Top + 32, and the middle one is 24 high from Top + 8, so the three meet without a
    // gap or an overlap.
    TArray<FString> Thumb;
    Thumb.AddItem(FString::Printf(TEXT("QvUI_CH3.ScrollBar.SliderBarTop %d %d 15 8"), X, Top));
    Thumb.AddItem(FString::Printf(TEXT("QvUI_CH3.ScrollBar.SliderBarBottom %d %d 15 8"), X, Top + Length - 8));
    Thumb.AddItem(FString::Printf(TEXT("QvUI_CH3.ScrollBar.SliderBarCenter %d %d 15 %d"), X, Top + 8, Length - 16));
    EXPECT_TEXT_EQ(Painted.Tiles, Thumb) << "only the thumb";
}

TEST_F(FViewerTest, AComboBoxHeaderDrawsWithTheInputBoxPiecesEnabledOrNot)
{
    NCHtmlViewer* Viewer = AddViewer();
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><combobox var=c list=x;y width=80></html>")));
    Viewer->OnPaint(Device());
    NCHtmlComboBox* Combo = ControlAt<NCHtmlComboBox>(Viewer, 0);
    ASSERT_NE(Combo, nullptr);
    const struct
    {
        UBOOL bEnabled;
        const TCHAR* Suffix;
    } Cases[] = {{1, TEXT("")}, {0, TEXT("_disable")}};
    for (const auto& Case : Cases)
    {
        Combo->SetEnable(Case.bEnabled);
        // Keeps the names of the header's own tiles in drawing order. A tile's text is its texture
        // name, a space and its numbers, so cutting at the first space leaves the name, and tiles
        // from other texture groups, such as the drop button's if it has one, are left out.
        TArray<FString> Pieces;
        for (const FString& Tile : PaintAlone(*Combo).Tiles)
            if (Tile.InStr(TEXT("QvUI_CH3.Etc.")) == 0)
                Pieces.AddItem(Tile.Left(Tile.InStr(TEXT(" "))));
        TArray<FString> Expected;
        // The header is made of three pieces drawn in the order 1 to 3. Disabled, each name gets
        // the suffix, so the first is inputbox1_disable.
        for (INT Piece = 1; Piece <= 3; ++Piece)
            Expected.AddItem(FString::Printf(TEXT("QvUI_CH3.Etc.inputbox%d%s"), Piece, Case.Suffix));
        EXPECT_TEXT_EQ(Pieces, Expected) << Case.bEnabled;
    }
}
