// The checker: which pages pass, and the messages of the ones that fail.
#include "HtmlTest.h"

namespace
{
// Reads pages into element lists, hands them to a checker and compares both its verdict and its
// collected messages, which are joined by "<br>". A case with an empty error is a page that must
// pass. The message texts are also tested on a rule directly, and those cases leave the page null.
struct FCheckCase
{
    const TCHAR* Page;
    const TCHAR* Error;
};
} // namespace

using FHtmlCheckerTest = FHtmlTest;

TEST_F(FHtmlCheckerTest, TablesMustNestAndStartWithARow)
{
    // Row and cell tags outside a table pass, and so does a table left open once its row has
    // begun. Before that row, text and comments are skipped but a tag such as B is refused. In
    // "<table><tr></td>" the TD end meets the open TR and gives two messages, the mismatch first
    // and the nesting one after it.
    const FCheckCase Cases[] = {
        {TEXT("<html><body>no tables <b>here</b></body></html>"), TEXT("")},
        {TEXT("<table><tr><td>x</td></tr></table>"), TEXT("")},
        {TEXT("<table>text<!-- c --><tr><td></td></tr></table>"), TEXT("")},
        {TEXT("<table></table>"), TEXT("")},
        {TEXT("<tr></tr>"), TEXT("")},
        {TEXT("</table></tr></td>"), TEXT("")},
        {TEXT("<table><tr><td>"), TEXT("")},
        {TEXT("<table><td></td></table>"), TEXT("TR tag required instead of TD<br>Invalid start tag - TABLE")},
        {TEXT("<table><b>"), TEXT("TR tag required instead of B<br>Invalid start tag - TABLE")},
        {TEXT("<table><tr><td><tr></tr>"),
         TEXT("Tags not match - closed by TR while started with TD<br>"
              "Nested tags not match - closed by TR while started with TD")},
        {TEXT("<table><tr></td>"),
         TEXT("Tags not match - closed by TD while started with TR<br>"
              "Nested tags not match - closed by TD while started with TR")},
        {TEXT("<table>only text"), TEXT("TR tag required instead of TABLE<br>Invalid start tag - TABLE")},
    };
    for (const FCheckCase& Case : Cases)
    {
        HTMLChecker Checker;
        EXPECT_EQ(Checker.CheckElementList(&Read(Case.Page)), FString(Case.Error).IsEmpty()) << FString(Case.Page).ToUtf8();
        EXPECT_TEXT_EQ(Checker.GetError(), Case.Error) << FString(Case.Page).ToUtf8();
    }
}

// The start and end rules of the general rule pass every tag, so messages of kinds 2 and 3 come
// only from a rule that refuses: a subclass shows their texts.
TEST_F(FHtmlCheckerTest, FormatsEveryMessageKind)
{
    struct FRule : HTMLGeneralRule
    {
        using HTMLGeneralRule::SetErrorMessage;
    };
    const FCheckCase Cases[] = {
        {nullptr, TEXT("Nested tags not match - closed by TD while started with TR")},
        {nullptr, TEXT("Invalid start tag - FONT")},
        {nullptr, TEXT("Invalid end tag - A")},
        {nullptr, TEXT("Tags not match - closed by TABLE while started with TR")},
        {nullptr, TEXT("TR tag required instead of TD")},
    };
    // Row Kind - 1 belongs to the case of the same index. Kinds 1 and 4 name the closing tag first
    // and the started one second; the other kinds print just the first, so their 0 is a filler.
    const INT Arguments[][2] = {{TD, TR}, {FONT, 0}, {A, 0}, {TABLE, TR}, {TD, 0}};
    for (INT Kind = 1; Kind <= 5; ++Kind)
    {
        FRule Rule;
        Rule.SetErrorMessage(Kind, Arguments[Kind - 1][0], Arguments[Kind - 1][1]);
        EXPECT_TEXT_EQ(Rule.GetError(), Cases[Kind - 1].Error);
    }
    // Both calls go to one rule, which shows that a later message is appended, not written over
    // the earlier one.
    FRule Unhandled;
    Unhandled.SetErrorMessage(1, TD, 47);
    Unhandled.SetErrorMessage(9, TD, TR);
    EXPECT_TEXT_EQ(Unhandled.GetError(),
                   TEXT("The error is not handled properly<br>The error is not handled properly"));
}

TEST_F(FHtmlCheckerTest, PassesTablesNestedAsDeepAsThePageGoes)
{
    // Nothing is closed here: 900 open tags must still pass without a message.
    FString Page;
    for (INT Depth = 0; Depth < 300; ++Depth)
        Page += TEXT("<table><tr><td>");
    HTMLChecker Checker;
    EXPECT_TRUE(Checker.CheckElementList(&Read(*Page))) << Checker.GetError().ToUtf8();
    EXPECT_TEXT_EQ(Checker.GetError(), TEXT(""));
    EXPECT_TEXT_EQ(HTMLChecker::MakeErrorPage(TEXT("x")), TEXT("<HTML><BODY>x</BODY></HTML>"));

    // A null list is refused with a message of its own.
    HTMLChecker Empty;
    EXPECT_FALSE(Empty.CheckElementList(nullptr));
    EXPECT_TEXT_EQ(Empty.GetError(), TEXT("No element found"));
}
