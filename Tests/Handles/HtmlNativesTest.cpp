// The HTML viewer's natives through its handle, run as compiled script code runs them, and the
// expansion of NPC-string tags in page texts.
#include "ExactText.h"
#include "HandlesTest.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Handles/UHtmlHandle.h"
#include "Html/NCBBSHtmlViewer.h"

namespace
{
// "Main" with the viewer "Page", the board viewer "Board" and the plain window "Plain".
class HtmlNativesTest : public HandlesTest
{
protected:
    // Both viewers are reached in two ways: natives run on the handles, and the effect is then
    // checked on the window objects themselves.
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Viewer = AddWnd<NCHtmlViewer>(TEXT("Page"), Main, 0.f, 0.f, 316.f, 200.f);
        Board = AddWnd<NCBBSHtmlViewer>(TEXT("Board"), Main, 0.f, 0.f, 316.f, 200.f);
        AddWnd(TEXT("Plain"), Main);
        // The names are the full paths that AddWnd composed from parent and child.
        Handle = Cast<UHtmlHandle>(HandleOf(TEXT("Main.Page"), UHtmlHandle::StaticClass()));
        BoardHandle = Cast<UHtmlHandle>(HandleOf(TEXT("Main.Board"), UHtmlHandle::StaticClass()));
        ASSERT_TRUE(Handle && BoardHandle);
    }

    static void Load(UHtmlHandle* Target, const TCHAR* Page)
    {
        Run(Target, TEXT("LoadHtmlFromString"), [Page](FScriptCall& Call) { Call.String(Page); });
    }
    static UBOOL IsLocked(UHtmlHandle* Target)
    {
        // The preset 7 counts as locked, so a native that writes nothing fails the checks that
        // expect an unlocked page.
        UBOOL bLocked = 7;
        Run(Target, TEXT("IsPageLock"), &bLocked);
        return bLocked;
    }

    NCWnd* Main = nullptr;
    NCHtmlViewer* Viewer = nullptr;
    NCBBSHtmlViewer* Board = nullptr;
    UHtmlHandle* Handle = nullptr;
    UHtmlHandle* BoardHandle = nullptr;
};
}

TEST_F(HtmlNativesTest, PagesLoadMeasureAndClearThroughTheHandle)
{
    GQvGameData->SetTableName(QVNAMES_NpcString, 1200, TEXT("Hello $s1"));
    Load(Handle, TEXT("<html><fstring p1=\"Ann\">1200</fstring><br><edit var=a width=50 height=15></html>"));
    ASSERT_TRUE(Viewer->IsLoaded());
    // Of the text, the line break and the edit field, the edit field alone becomes a control.
    ASSERT_EQ(Viewer->GetControls().size(), 1u);
    INT Height = 0;
    Run(Handle, TEXT("GetFrameMaxHeight"), &Height);
    EXPECT_EQ(Height, Viewer->GetFrameHeight());
    EXPECT_GT(Height, 0);

    Run(Handle, TEXT("Clear"));
    EXPECT_FALSE(Viewer->IsLoaded());
    // Height still holds the positive value from before, so the 0 below must have been written by
    // this call.
    Run(Handle, TEXT("GetFrameMaxHeight"), &Height);
    EXPECT_EQ(Height, 0);
}

TEST_F(HtmlNativesTest, ControllerExecutionSendsABypassForThePage)
{
    // The preset 9 differs from the expected 2, which shows that the native wrote its result.
    BYTE Result = 9;
    Run(Handle, TEXT("ControllerExecution"), [](FScriptCall& Call) { Call.String(TEXT("BYPASS -h npc_2 menu")); },
        &Result);
    EXPECT_EQ(Result, 2);
    const TArray<FNetworkRequest>& Requests = Engine.GetNetworkHandler()->GetRequests();
    // This must hold before the first request is indexed. The request carries "npc_2 menu": the
    // leading "BYPASS -h " is not sent on.
    ASSERT_EQ(Requests.Num(), 1);
    EXPECT_TEXT_EQ(Requests[0].Operation, TEXT("RequestBypassToServer"));
    EXPECT_TEXT_EQ(Requests[0].Arguments[0], TEXT("npc_2 menu"));
}

TEST_F(HtmlNativesTest, OnlyBoardViewersHaveAPageLockAndBoardData)
{
    // On a plain viewer the native reads its argument and changes nothing, so the same call is
    // then made on the board viewer for contrast.
    Run(Handle, TEXT("SetPageLock"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_FALSE(IsLocked(Handle));
    Run(BoardHandle, TEXT("SetPageLock"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_TRUE(IsLocked(BoardHandle));
    Load(BoardHandle, TEXT("<html>board</html>"));
    EXPECT_FALSE(IsLocked(BoardHandle)) << "a page from a text clears the lock";

    Run(BoardHandle, TEXT("SetHtmlBuffData"), [](FScriptCall& Call) { Call.String(TEXT("<html>whole</html>")); });
    EXPECT_TRUE(Board->IsLoaded());
    // The board viewer has just loaded the same text, so the difference lies in the kind of viewer
    // and not in the data.
    Run(Handle, TEXT("SetHtmlBuffData"), [](FScriptCall& Call) { Call.String(TEXT("<html>whole</html>")); });
    EXPECT_FALSE(Viewer->IsLoaded()) << "a plain viewer takes no board data";
}

// Strings are entered in the table first, then each page is expanded and compared as a whole text.
TEST_F(HtmlNativesTest, NpcStringTagsExpandLeftToRightWithTheirParametersAndNestedTags)
{
    GQvGameData->SetTableName(QVNAMES_NpcString, 1200, TEXT("Take $s1 to $s2."));
    GQvGameData->SetTableName(QVNAMES_NpcString, 1004, TEXT("the letter"));
    // String 9 consists of nothing but a tag for 1004, so expanding it takes two steps: 9 gives
    // the tag, and the tag gives "the letter".
    GQvGameData->SetTableName(QVNAMES_NpcString, 9, TEXT("<fstring>1004</fstring>"));
    // A string that names itself is expanded down to the nesting bound, then left as it is.
    GQvGameData->SetTableName(QVNAMES_NpcString, 7, TEXT("x<fstring>7</fstring>"));
    // A parameter that is not given leaves its place empty, so 1200 alone reads "Take  to ." with
    // two spaces. A p2 written before p1 is not used. A value such as "#1004" is replaced by that
    // string, while "#abc" has no number and stays as text. For string 7 each expansion adds one
    // "x": eight are made, and the ninth tag is left standing. Unclosed or stray tags stay as they
    // are.
    const struct
    {
        const TCHAR* Page;
        const TCHAR* Expanded;
    } Cases[] = {
        {TEXT("no tags"), TEXT("no tags")},
        {TEXT("a<fstring>1200</fstring>b"), TEXT("aTake  to .b")},
        {TEXT("<fstring p1=\"x\" p2=\"y\">1200</fstring>"), TEXT("Take x to y.")},
        {TEXT("<fstring p2=\"y\" p1=\"x\">1200</fstring>"), TEXT("Take x to .")},
        {TEXT("<fstring p1=\"#1004\">1200</fstring>"), TEXT("Take the letter to .")},
        {TEXT("<fstring p1=\"#abc\">1200</fstring>"), TEXT("Take #abc to .")},
        {TEXT("<fstring>0</fstring>"), TEXT("Invalid npcstringidx. Must be greater than 0")},
        {TEXT("<fstring>x1</fstring>"), TEXT("Invalid npcstringidx. Must be greater than 0")},
        {TEXT("<fstring>1004</fstring>,<fstring>1004</fstring>"), TEXT("the letter,the letter")},
        {TEXT("<fstring>9</fstring>"), TEXT("the letter")},
        {TEXT("<fstring p1=\"#9\">1200</fstring>"), TEXT("Take the letter to .")},
        {TEXT("<fstring>7</fstring>!"), TEXT("xxxxxxxx<fstring>7</fstring>!")},
        {TEXT("open <fstring>1004"), TEXT("open <fstring>1004")},
        {TEXT("</fstring><fstring>1004</fstring>"), TEXT("</fstring>the letter")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(UHtmlHandle::SubstituteFstringTag(Case.Page), Case.Expanded) << Utf8(Case.Page);

    // Every tag of the page itself is expanded, however many the page holds.
    FString Many;
    FString ManyExpanded;
    // Tags written in the page must not count against the bound on tags that strings bring in,
    // which the last part of this test checks.
    for (INT Index = 0; Index < 1100; ++Index)
    {
        Many += TEXT("<fstring>1004</fstring>;");
        ManyExpanded += TEXT("the letter;");
    }
    EXPECT_TEXT_EQ(UHtmlHandle::SubstituteFstringTag(Many), ManyExpanded);

    // A string that brings in itself four times stops at the page's bound on the tags that
    // strings bring in.
    GQvGameData->SetTableName(QVNAMES_NpcString, 8,
                              TEXT("<fstring>8</fstring><fstring>8</fstring><fstring>8</fstring><fstring>8</fstring>"));
    // The nesting bound alone would not keep this small: with four tags per string, eight levels
    // would give 4 to the power of 8, or 65536 tags.
    const FString Bounded = UHtmlHandle::SubstituteFstringTag(TEXT("<fstring>8</fstring>"));
    // One tag "<fstring>8</fstring>" has 20 characters and the string holds four, so an expansion
    // yields 80 characters. The limit is that amount for each tag the bound allows.
    EXPECT_LE(Bounded.Len(), 4 * 20 * UHtmlHandle::MaxBroughtInTags);
}
