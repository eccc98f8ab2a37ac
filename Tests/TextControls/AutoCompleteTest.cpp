// The auto-complete list: the Hangul-aware prefix test, the history and search lists, and the
// edit box that opens, places, steps and takes the list.
#include "ExactText.h"
#include "TextControlsTest.h"

#include "TextControls/NCAutoCompleteWnd.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"

namespace
{
// Exercises the auto-complete list at two levels: the Hangul matching functions are called
// directly with tables of syllables, while the history, search lists and edit box are driven
// through a real box in the frame. AddListBox has to run first in each fixture test, because List
// is null until the box hands over the list it owns. Tests then fill the history through Remember
// or the list's own methods, type or click, and read back the shown entries, the box's text and
// the journal.
class AutoCompleteTest : public TextControlsTest
{
public:
    // Only Y varies between callers. With the default the box's top lies 20 below the frame's,
    // which the expected list positions build on.
    NCEditBox* AddListBox(FLOAT Y = 20.f)
    {
        Box = AddBox(new NCEditBox(0, 0, 1, 0, 0, 1), 200.f, 20.f, 20.f, Y);
        List = Box->GetAutoCompleteWnd();
        EXPECT_NE(List, nullptr);
        return Box;
    }

    // Later texts count as newer, so the last one given is the first the list offers.
    void Remember(std::initializer_list<const TCHAR*> Texts)
    {
        for (const TCHAR* Entry : Texts)
            List->AddItemToHistory(Entry);
    }

    NCEditBox* Box = nullptr;
    NCAutoCompleteWnd* List = nullptr;
};
}

TEST(HangulMatchTest, ASyllableBeingComposedMatchesWhatItCanStillBecome)
{
    // Composition is the syllable still being typed, Back the text after the caret, and Rest the
    // part of an entry that both must match. A vowel may only grow into a compound that starts
    // with it: go can become gwa, ga cannot. A final consonant may also move on to start the next
    // syllable, so gal matches ga followed by a syllable in r/l, but not ga na.
    const struct
    {
        const char* Label;
        const TCHAR* Composition;
        const TCHAR* Back;
        const TCHAR* Rest;
        UBOOL bMatch;
    } Cases[] = {
        {"initial alone, itself", TEXT("\u3131"), TEXT(""), TEXT("\u3131x"), 1},
        {"initial alone, ga", TEXT("\u3131"), TEXT(""), TEXT("\uAC00"), 1},
        {"initial alone, gak", TEXT("\u3131"), TEXT(""), TEXT("\uAC01"), 1},
        {"initial alone, gyo", TEXT("\u3131"), TEXT(""), TEXT("\uAD50"), 1},
        {"initial alone, na", TEXT("\u3131"), TEXT(""), TEXT("\uB098"), 0},
        {"ga, gak", TEXT("\uAC00"), TEXT(""), TEXT("\uAC01"), 1},
        {"ga, gan", TEXT("\uAC00"), TEXT(""), TEXT("\uAC04"), 1},
        {"ga, gwa", TEXT("\uAC00"), TEXT(""), TEXT("\uACFC"), 0},
        {"go, gok", TEXT("\uACE0"), TEXT(""), TEXT("\uACE1"), 1},
        {"go, gwa", TEXT("\uACE0"), TEXT(""), TEXT("\uACFC"), 1},
        {"go, gwae", TEXT("\uACE0"), TEXT(""), TEXT("\uAD18"), 1},
        {"go, goe", TEXT("\uACE0"), TEXT(""), TEXT("\uAD34"), 1},
        {"go, gyo", TEXT("\uACE0"), TEXT(""), TEXT("\uAD50"), 0},
        {"geu, gui", TEXT("\uADF8"), TEXT(""), TEXT("\uAE14"), 1},
        {"gal, gal", TEXT("\uAC08"), TEXT(""), TEXT("\uAC08"), 1},
        {"gal, galg", TEXT("\uAC08"), TEXT(""), TEXT("\uAC09"), 1},
        {"gal, galh", TEXT("\uAC08"), TEXT(""), TEXT("\uAC0F"), 1},
        {"gal, gam", TEXT("\uAC08"), TEXT(""), TEXT("\uAC10"), 0},
        {"gal, ga ru", TEXT("\uAC08"), TEXT(""), TEXT("\uAC00\uB8E8"), 1},
        {"gal, ga na", TEXT("\uAC08"), TEXT(""), TEXT("\uAC00\uB098"), 0},
        {"gaps, ga bs", TEXT("\uAC12"), TEXT(""), TEXT("\uAC11\uC0AC"), 1},
        {"text after the caret follows", TEXT("\uAC00"), TEXT("z"), TEXT("\uAC01z"), 1},
        {"text after the caret differs", TEXT("\uAC00"), TEXT("z"), TEXT("\uAC01y"), 0},
        {"letters match as text", TEXT("ab"), TEXT("c"), TEXT("ABcd"), 1},
        {"no composition", TEXT(""), TEXT("c"), TEXT("cd"), 1},
        {"rest too short", TEXT("ab"), TEXT("c"), TEXT("ab"), 0},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(NCAutoCompleteWnd::MatchHangulTyping(Case.Composition, Case.Back, Case.Rest), Case.bMatch)
            << Case.Label;
}

// A precomposed syllable's code is its open form plus the number of its final, so the results can
// be checked by arithmetic. For gal, 0xAC08, the open form is 0xAC00 and the double finals that
// begin with its l run from 0xAC09 to 0xAC0F, seven in all. A syllable that already has a double
// final gives up only the second part: galg splits into gal and g.
TEST(HangulMatchTest, SplittingAFinalKeepsTheFirstPartOfADoubleFinal)
{
    const struct
    {
        TCHAR Syllable;
        TCHAR Open;
        TCHAR Consonant;
        TCHAR FirstDouble;
        INT DoubleCount;
    } Cases[] = {
        {0xAC01, 0xAC00, 0x3131, 0xAC03, 1}, // gak: g grows into gs
        {0xAC04, 0xAC00, 0x3134, 0xAC05, 2}, // gan
        {0xAC08, 0xAC00, 0x3139, 0xAC09, 7}, // gal
        {0xAC11, 0xAC00, 0x3142, 0xAC12, 1}, // gab
        {0xAC07, 0xAC00, 0x3137, 0, 0},      // gad
        {0xAC09, 0xAC08, 0x3131, 0, 0},      // galg: gal + g
        {0xAC12, 0xAC11, 0x3145, 0, 0},      // gabs: gab + s
    };
    for (const auto& Case : Cases)
    {
        TCHAR Open = 0, Consonant = 0, FirstDouble = 0;
        // Starting at -1 makes the rows that expect 0 prove that the call wrote the count.
        INT DoubleCount = -1;
        ASSERT_TRUE(NCAutoCompleteWnd::SplitFinalConsonant(Case.Syllable, Open, Consonant, FirstDouble, DoubleCount));
        EXPECT_EQ(Open, Case.Open) << std::hex << static_cast<INT>(Case.Syllable);
        EXPECT_EQ(Consonant, Case.Consonant) << std::hex << static_cast<INT>(Case.Syllable);
        EXPECT_EQ(FirstDouble, Case.FirstDouble) << std::hex << static_cast<INT>(Case.Syllable);
        EXPECT_EQ(DoubleCount, Case.DoubleCount) << std::hex << static_cast<INT>(Case.Syllable);
    }
    // Only the return value matters here, so one variable can serve all three character results. A
    // syllable without a final and a Latin letter both have nothing to split off.
    TCHAR Unused = 0;
    INT Count = 0;
    EXPECT_FALSE(NCAutoCompleteWnd::SplitFinalConsonant(0xAC00, Unused, Unused, Unused, Count));
    EXPECT_FALSE(NCAutoCompleteWnd::SplitFinalConsonant(TEXT('a'), Unused, Unused, Unused, Count));
}

// Adding returns true only for a new entry. E0 equals e0 when case is ignored, so it moves to the
// end in its new spelling and the count stays 30. That leaves e1 as the oldest, and adding "new"
// pushes it out, which is why e2 comes first afterwards.
TEST_F(AutoCompleteTest, TheHistoryKeeps30DistinctEntriesNewestLast)
{
    AddListBox();
    for (INT Entry = 0; Entry < 30; ++Entry)
        EXPECT_TRUE(List->AddItemToHistory(FString::Printf(TEXT("e%d"), Entry)));
    EXPECT_FALSE(List->AddItemToHistory(TEXT("E0"))) << "an equal entry moves";
    EXPECT_TEXT_EQ(List->GetHistory().Last(), TEXT("E0"));
    EXPECT_TRUE(List->AddItemToHistory(TEXT("new")));
    EXPECT_EQ(List->GetHistory().Num(), 30);
    EXPECT_TEXT_EQ(List->GetHistory()[0], TEXT("e2")) << "the oldest went";
    EXPECT_FALSE(List->AddItemToHistory(TEXT("")));
}

// Twelve history entries match but only ten are shown, k11 down to k2, so no place remains for
// kname from search list 1.
TEST_F(AutoCompleteTest, TypingShowsTenMatchesHistoryFirstAndNamesOnce)
{
    AddListBox();
    for (INT Entry = 0; Entry < 12; ++Entry)
        List->AddItemToHistory(FString::Printf(TEXT("k%d"), Entry));
    List->AddItemToAdditionalSearchList(TEXT("kname"), 1);
    EXPECT_TRUE(List->FillListWithTyping(TEXT("k"), TEXT(""), TEXT("")));
    EXPECT_EQ(List->GetShownCount(), 10);
    EXPECT_TEXT_EQ(List->GetShownList()[0], TEXT("k11")) << "newest first";
    EXPECT_FALSE(List->GetShownList().ContainsItem(TEXT("kname"))) << "the search lists are not consulted";

    // Clearing the history leaves the search lists alone: kname, added before, still turns up in
    // the next result.
    List->ClearHistory();
    Remember({TEXT("kim"), TEXT("lee")});
    TArray<FString> Names;
    Names.AddItem(TEXT("KIM"));
    Names.AddItem(TEXT("kang"));
    // KIM is dropped because the history already supplied kim, compared without case. The rest
    // follow in the order history, list 1, list 2, and lee fails the prefix.
    List->FillSearchList(Names, 2);
    List->FillListWithTyping(TEXT("k"), TEXT(""), TEXT(""));
    EXPECT_EQ(List->GetShownList(), Lines({TEXT("kim"), TEXT("kname"), TEXT("kang")}));

    // Removing list 2 takes its names with it, so deleting kang finds nothing, while kname can
    // still be deleted from list 1.
    List->RemoveAdditionalSearchList(2);
    EXPECT_FALSE(List->DeleteItemFromSearchList(TEXT("kang"), 2));
    EXPECT_TRUE(List->DeleteItemFromSearchList(TEXT("kname"), 1));
    List->FillListWithTyping(TEXT("k"), TEXT(""), TEXT(""));
    EXPECT_EQ(List->GetShownList(), Lines({TEXT("kim")}));
}

// The first arrow key only opens the list; the following ones step through it. Below the box the
// newest entry is on top, so Down gives two, then one, then the player's own text, empty here.
TEST_F(AutoCompleteTest, UpAndDownOpenTheHistoryAboveOrBelowAndStepBackToTheOwnText)
{
    AddListBox();
    Remember({TEXT("one"), TEXT("two")});
    Type(TEXT("{Enter}"));
    Type(TEXT("{Down}"));
    ASSERT_TRUE(Box->IsListShown());
    EXPECT_TRUE(List->IsDownList());
    // The list starts at the box's bottom edge, 120 + 20 = 140, and its two rows of 17 pixels make
    // the height of 34.
    EXPECT_EQ(List->GetWindowRect(), (NCRect{120.f, 140.f, 200.f, 34.f})) << "below the box, two rows";

    Type(TEXT("{Down}"));
    EXPECT_TEXT_EQ(Text(Box), TEXT("two|")) << "entry 1 is the newest";
    Type(TEXT("{Down}{Down}"));
    EXPECT_TEXT_EQ(Text(Box), TEXT("|")) << "past the last: the own text";

    // The list has to be closed before the mode changes, so that the next Up opens it anew, now
    // above the box: 120 - 34 = 86.
    Type(TEXT("{Escape}"));
    Box->SetExpandMode(0);
    Type(TEXT("{Up}"));
    EXPECT_FALSE(List->IsDownList());
    EXPECT_EQ(List->GetWindowRect().Y, 86.f) << "above the box";
    Type(TEXT("{Up}"));
    EXPECT_TEXT_EQ(Text(Box), TEXT("two|")) << "above, Up takes the bottom row first: the newest";
}

TEST_F(AutoCompleteTest, AListThatWouldLeaveTheScreenOpensOnTheOtherSide)
{
    // The box's bottom edge ends up 20 pixels above the screen's, too little for three rows of 17.
    // The list therefore opens upwards although its mode was left alone, 51 pixels above the box's
    // top.
    Frame->SetPosition(static_cast<FLOAT>(FrameX), static_cast<FLOAT>(GSEKScreenY - 60), 400.f, 50.f);
    AddListBox();
    Remember({TEXT("a1"), TEXT("a2"), TEXT("a3")});
    Type(TEXT("a"));
    ASSERT_TRUE(Box->IsListShown());
    EXPECT_FALSE(List->IsDownList());
    EXPECT_EQ(List->GetWindowRect().Y, Box->GetWindowRect().Y - 51.f);
}

// The list follows each keystroke: alz matches nothing and hides it, and deleting the z brings it
// back.
TEST_F(AutoCompleteTest, TypingRefreshesTheListAndAClickTakesAnEntryAndCompletes)
{
    AddListBox();
    Remember({TEXT("alpha"), TEXT("beta"), TEXT("alps")});
    Type(TEXT("al"));
    EXPECT_EQ(List->GetShownList(), Lines({TEXT("alps"), TEXT("alpha")}));
    Type(TEXT("z"));
    EXPECT_FALSE(Box->IsListShown());
    Type(TEXT("{Back}"));
    ASSERT_TRUE(Box->IsListShown());

    // Typing has already written to the journal; emptying it leaves just what the click causes.
    Journal().Empty();
    const NCRect Row = List->GetWindowRect();
    // One row height of 17 plus 5 lands inside the second row, alpha, since the newer alps is on
    // top. Taking it also makes it the newest history entry.
    Click(static_cast<INT>(Row.X) + 10, static_cast<INT>(Row.Y) + 17 + 5);
    EXPECT_TEXT_EQ(Text(Box), TEXT("alpha|"));
    EXPECT_FALSE(Box->IsListShown());
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 21 1"), TEXT("OnCompleteEditBox Edit")}));
    EXPECT_TEXT_EQ(List->GetHistory().Last(), TEXT("alpha"));
}

// Stepping onto an entry replaces the box's text, links included, so the box must keep its own
// text in link form to restore it. The item count is 1 both for the plain entry and for the
// restored link, so only the non-null GetTextLink at the end tells them apart.
TEST_F(AutoCompleteTest, SteppingBackToTheOwnTextBringsItsLinksBack)
{
    AddListBox();
    Box->SetEnableTextLink(1);
    Remember({TEXT("Sword of kings")});
    FString Link;
    TextLinkInfo(TLT_ItemKind, 57, 0, TEXT("Sword"), TEXTLINK_Link, 0).MakeTextLink(Link, 1);
    Box->SetString(*Link);
    Type(TEXT("{Down}"));
    ASSERT_TRUE(Box->IsListShown());
    Type(TEXT("{Down}"));
    EXPECT_TEXT_EQ(FString(Box->GetBuffer()), TEXT("Sword of kings"));
    EXPECT_EQ(Box->GetForeLink().GetItemCount(), 1);
    Type(TEXT("{Down}"));
    EXPECT_TEXT_EQ(FString(Box->GetBuffer()), Link) << "the own text, its link whole";
    ASSERT_EQ(Box->GetForeLink().GetItemCount(), 1);
    EXPECT_NE(Box->GetForeLink().GetItem(0)->GetTextLink(), nullptr);
}
