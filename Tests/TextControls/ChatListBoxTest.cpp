// The chat list: its three scroll modes, the row cap that drops the oldest row, rows that keep
// their links whole and wrap by screen lines, the wheel and buttons, and its first layout.
#include "TextControlsTest.h"

#include "ExactText.h"
#include "Chat/NCChatListBox.h"
#include "Controls/NCSliderBar.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"

#include <functional>

namespace
{
// 200 wide less the 23-pixel inset: 17 characters of 10 pixels fit on a line.
constexpr FLOAT ChatListWidth = 200.f;
constexpr INT CharsPerLine = 17;

FString Repeated(INT Count)
{
    FString Text;
    for (INT Index = 0; Index < Count; ++Index)
        Text += TEXT('w');
    return Text;
}

WPARAM ChatWheel(INT Delta)
{
    return static_cast<WPARAM>(static_cast<UINT>(Delta & 0xFFFF) << 16);
}

// What the view shows: the mode, the first row, the line offset in it, the lines above the
// view and the lines in all.
struct FChatView
{
    INT State;
    INT StartRow;
    INT Offset;
    INT Above;
    INT Total;

    bool operator==(const FChatView&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const FChatView& View)
{
    return Out << "{state " << View.State << ", start " << View.StartRow << ", offset " << View.Offset << ", above "
               << View.Above << ", total " << View.Total << "}";
}

class ChatListBoxTest : public TextControlsTest
{
public:
    void SetUp() override
    {
        TextControlsTest::SetUp();
        List = new NCChatListBox;
        List->SetWindowName(TEXT("Chat"), 0);
        List->SetFullPathName(TEXT("TextFrame.Chat"));
        List->SetPosition(20.f, 20.f, ChatListWidth, 140.f);
        ASSERT_NE(Frame->RegisterChildWindow(List, NCWS_Shown), nullptr);
    }

    FChatView View() const
    {
        return FChatView{List->GetScrollState(), List->GetStartRow(), List->GetScrollOffset(), List->GetLinesAbove(),
                         List->GetTotalLines()};
    }

    // Rows "R<n>" of one line each, numbered on from the rows already added.
    void AddRows(INT Count)
    {
        for (INT Index = 0; Index < Count; ++Index, ++Added)
            List->AddString(*FString::Printf(TEXT("R%d"), Added), 0xFF102030, Added, 0);
    }

    // A row of exactly Lines screen lines.
    void AddRowOfLines(INT Lines)
    {
        List->AddString(*Repeated(CharsPerLine * (Lines - 1) + 1), 0xFF102030, -1, 0);
        ++Added;
    }

    NCChatListBox* List = nullptr;
    INT Added = 0;
};
}

TEST_F(ChatListBoxTest, TheViewFollowsTheNewestLineUntilThePlayerScrollsUp)
{
    ASSERT_EQ(List->GetShowRow(), 9);
    const struct
    {
        const char* Step;
        std::function<void(ChatListBoxTest&)> Run;
        FChatView Expected;
        UBOOL bScrollable;
    } Steps[] = {
        {"five rows do not fill the view", [](ChatListBoxTest& T) { T.AddRows(5); }, {CSS_NotFilled, 0, 0, 0, 5}, 0},
        {"nine rows fill it", [](ChatListBoxTest& T) { T.AddRows(4); }, {CSS_Bottom, 0, 0, 0, 9}, 0},
        {"the tenth row moves the view down one line", [](ChatListBoxTest& T) { T.AddRows(1); },
         {CSS_Bottom, 1, 0, 1, 10}, 0},
        {"the Up button scrolls up one line", [](ChatListBoxTest& T) { T.List->OnUpBtnClick(); },
         {CSS_Scrollable, 0, 0, 0, 10}, 1},
        {"an eleventh row leaves the view where it is", [](ChatListBoxTest& T) { T.AddRows(1); },
         {CSS_Scrollable, 0, 0, 0, 11}, 1},
        {"the Down button scrolls down one line", [](ChatListBoxTest& T) { T.List->OnDownBtnClick(); },
         {CSS_Scrollable, 1, 0, 1, 11}, 1},
        {"and once more reaches the last line", [](ChatListBoxTest& T) { T.List->OnDownBtnClick(); },
         {CSS_Bottom, 2, 0, 2, 11}, 0},
        {"at the bottom the Down button does nothing", [](ChatListBoxTest& T) { T.List->OnDownBtnClick(); },
         {CSS_Bottom, 2, 0, 2, 11}, 0},
        {"after a clear the list starts afresh", [](ChatListBoxTest& T) {
             T.List->Clear();
             T.AddRows(1);
         },
         {CSS_NotFilled, 0, 0, 0, 1}, 0},
    };
    for (const auto& Step : Steps)
    {
        Step.Run(*this);
        EXPECT_EQ(View(), Step.Expected) << Step.Step;
        EXPECT_EQ(List->ISScrollable(), Step.bScrollable) << Step.Step;
        EXPECT_EQ(List->GetSliderBar()->GetCurrentPos(), Step.Expected.Above) << Step.Step;
    }
    EXPECT_EQ(List->GetRowCount(), 1);
}

TEST_F(ChatListBoxTest, TheWheelScrollsByWholeNotches)
{
    AddRows(20);
    ASSERT_EQ(View(), (FChatView{CSS_Bottom, 11, 0, 11, 20}));
    const struct
    {
        INT Delta;
        INT Above;
    } Cases[] = {{240, 9}, {-120, 10}, {60, 10}, {-60, 10}, {-1200, 11}, {0x7FFF, 0}};
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(List->OnMouseWheel(ChatWheel(Case.Delta), 0), 1);
        EXPECT_EQ(List->GetLinesAbove(), Case.Above) << Case.Delta;
        EXPECT_EQ(List->GetStartRow(), Case.Above) << Case.Delta;
    }
}

TEST_F(ChatListBoxTest, AFullListDropsItsOldestRowAndKeepsTheView)
{
    AddRowOfLines(2);
    AddRows(NCChatListBox::DefaultMaxRow - 1);
    // The two lines of the first row are above the view with 190 rows after it.
    ASSERT_EQ(View(), (FChatView{CSS_Bottom, 191, 0, 192, 201}));

    // At the bottom the view stays at the bottom and the range loses the dropped row's lines.
    AddRows(1);
    EXPECT_EQ(List->GetRowCount(), NCChatListBox::DefaultMaxRow);
    EXPECT_TEXT_EQ(List->GetRow(0)->Text, TEXT("R1"));
    EXPECT_EQ(View(), (FChatView{CSS_Bottom, 191, 0, 191, 200}));
    EXPECT_EQ(List->GetSliderBar()->GetRange(), 200);

    // Scrolled up, the view keeps showing the same row while the oldest goes.
    List->OnMouseWheel(ChatWheel(120 * 5), 0);
    ASSERT_EQ(View(), (FChatView{CSS_Scrollable, 186, 0, 186, 200}));
    const FString Shown = List->GetRow(186)->Text;
    AddRows(1);
    EXPECT_EQ(View(), (FChatView{CSS_Scrollable, 185, 0, 185, 200}));
    EXPECT_TEXT_EQ(List->GetRow(185)->Text, Shown);
}

TEST_F(ChatListBoxTest, ARowKeepsItsLinkWholeAndCountsItsScreenLines)
{
    FString Sword;
    TextLinkInfo(TLT_ItemKind, 57, static_cast<INT>(0xFF00FF00), TEXT("Sword of Dawn"), TEXTLINK_Link, 0)
        .MakeTextLink(Sword, 1);
    const struct
    {
        const char* Label;
        FString Text;
        const TCHAR* Shown;
        INT Lines;
    } Cases[] = {
        {"a short line", TEXT("hello"), TEXT("hello"), 1},
        {"a line of two screen lines", Repeated(CharsPerLine + 3), nullptr, 2},
        {"an item link that fits with its mark", TEXT("A ") + Sword, TEXT("A Sword of Dawn"), 1},
        {"an item link that wraps", TEXT("Ann: ") + Sword, TEXT("Ann: Sword of Dawn"), 2},
        {"an item link whose mark does not fit behind it", TEXT("Ann:") + Sword, TEXT("Ann:Sword of Dawn"), 2},
    };
    for (const auto& Case : Cases)
    {
        List->Clear();
        List->AddString(*Case.Text, 0xFFFFFFFF, -1, 0);
        ASSERT_EQ(List->GetRowCount(), 1) << Case.Label;
        const NCChatLBData* Row = List->GetChatLBData(0);
        if (Case.Shown)
        {
            EXPECT_TEXT_EQ(Row->Text, Case.Shown) << Case.Label;
        }
        EXPECT_EQ(Row->LineCount, Case.Lines) << Case.Label;
        EXPECT_EQ(List->GetTotalLines(), Case.Lines) << Case.Label;
    }
    // The link is one piece of the row, with its whole title.
    const NCChatLBData* Row = List->GetChatLBData(0);
    ASSERT_EQ(Row->Link.GetItemCount(), 2);
    EXPECT_TRUE(Row->Link.GetItem(1)->IsItemType());
    EXPECT_TEXT_EQ(Row->Link.GetItem(1)->GetText(0), TEXT("Sword of Dawn"));
}

TEST_F(ChatListBoxTest, EmptyTextsAddNoRow)
{
    List->AddString(nullptr, 0, -1, 0);
    List->AddString(TEXT(""), 0, -1, 0);
    EXPECT_EQ(List->GetRowCount(), 0);
    EXPECT_EQ(View(), (FChatView{CSS_NotFilled, 0, 0, 0, 0}));
}

TEST_F(ChatListBoxTest, AWindowWithoutHeightIsGivenADefaultSizeOnItsFirstLayout)
{
    List->NCTextListBox::SetWindowSize(ChatListWidth, 0.f);
    EXPECT_TRUE(List->UpdateShowRow());
    EXPECT_FLOAT_EQ(List->GetWindowRect().Width, 400.f);
    EXPECT_FLOAT_EQ(List->GetWindowRect().Height, 200.f);
    // Lines of the 12-pixel font and its gap of 1: (200 - 14) / 13.
    EXPECT_EQ(List->GetShowRow(), 14);
}

TEST_F(ChatListBoxTest, AWiderWindowLaysTheRowsOutAgain)
{
    AddRowOfLines(3);
    AddRows(9);
    ASSERT_EQ(View(), (FChatView{CSS_Bottom, 1, 0, 3, 12}));
    List->SetWindowSize(ChatListWidth + 2 * CharsPerLine * 10, 140.f);
    // Now every row takes one line; the view is laid out for the height again and stays at the end.
    EXPECT_EQ(List->GetTotalLines(), 10);
    EXPECT_EQ(List->GetChatLBData(0)->LineCount, 1);
    EXPECT_EQ(List->GetScrollState(), CSS_Bottom);
    EXPECT_EQ(List->GetTotalLines() - List->GetLinesAbove(), List->GetShowRow());
}

// In the real default font (lines 15 pixels high, 12 of them the font's height), a newest line that
// wraps over three screen lines is drawn whole above the list's bottom edge.
TEST_F(ChatListBoxTest, TheNewestLineWrappedOverThreeLinesStaysWholeInView)
{
    UFontManager& Fonts = *Engine.GetFontManager();
    const FONTID Sans = Fonts.CreateFontFace(TEXT("Sans"), TEXT("DejaVuSans.ttf"), 12, 0, nullptr);
    ASSERT_TRUE(Sans.IsValid());
    List->SetFontIDByName(TEXT("Sans"), 0);
    // Seven screen lines of the font's line height and the gap the list gives it, and no more.
    List->SetWindowSize(ChatListWidth, static_cast<FLOAT>(14 + 7 * (Fonts.GetMaxHeight(Sans) + 1)));
    ASSERT_EQ(List->GetShowRow(), 7);
    AddRows(4);
    List->AddString(TEXT("The caravan leaves the north camp at dawn and still needs two archers and a healer."),
                    0xFFFFFFFF, -1, 0);
    ASSERT_EQ(List->GetChatLBData(List->GetRowCount() - 1)->LineCount, 3);
    Paint();
    const TArray<FCanvasCall> Texts = CallsOf(COP_DrawText);
    ASSERT_GT(Texts.Num(), 0);
    const FCanvasCall& Newest = Texts.Last();
    EXPECT_TEXT_EQ(Newest.Text, TEXT("The caravan leaves the north camp at dawn and still needs two archers and a healer."));
    const NCRect Rect = List->GetWindowRect();
    EXPECT_LE(Newest.Y + Newest.Height, Rect.Y + Rect.Height);
    EXPECT_LE(Newest.Y + Newest.Height, static_cast<FLOAT>(Newest.Clip.Y + Newest.Clip.Height));
}
