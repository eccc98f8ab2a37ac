// The combo box: entries and their refusals, search, opening and closing, selection by click,
// keys and wheel with its notification and script event, paint, and the edit variant.
#include "ControlsTest.h"
#include "ExactText.h"

#include "GameData.h"
#include "Controls/NCComboBox.h"
#include "TextControls/NCEditBox.h"
#include "Window/WindowMessages.h"

namespace
{
constexpr INT ComboId = 17;
// The frame at (100, 100); the combo box at (20, 20) in it, 160 x 20.
constexpr INT ComboLeft = 120;
constexpr INT ComboTop = 120;
constexpr INT HeaderHeight = 20;
constexpr WPARAM UpKey = 0x26;
constexpr WPARAM DownKey = 0x28;

struct FComboSelectedParms
{
    FString WindowName;
    INT Index;
};

class ComboBoxTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsScriptClass()->DeclareScriptFunction(
            TEXT("OnComboBoxItemSelected"), sizeof(FComboSelectedParms), [](UObject*, void* Parms) {
                const auto& Selected = ParmsAs<FComboSelectedParms>(Parms);
                Note(FString::Printf(TEXT("OnComboBoxItemSelected %s %d"), *Selected.WindowName, Selected.Index));
            });
        ControlsTest::SetUp();
        Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 200.f);
        Combo = AddCombo(new NCComboBox);
    }

    template <typename T>
    T* AddCombo(T* Control)
    {
        Control->SetWindowName(TEXT("Combo"), 0);
        Control->SetControlID(ComboId);
        Control->SetPosition(20.f, 20.f, 160.f, static_cast<FLOAT>(HeaderHeight));
        EXPECT_NE(Frame->RegisterChildWindow(Control, NCWS_Shown), nullptr);
        Journal().Empty();
        return Control;
    }

    void AddFruits()
    {
        for (const TCHAR* Text : {TEXT("Apple"), TEXT("Banana"), TEXT("Cherry")})
            Combo->AddString(Text);
    }

    void Click(INT X, INT Y)
    {
        MoveTo(X, Y);
        Press(X, Y);
        Release(X, Y);
    }

    FString Shown(INT Index) const
    {
        FString Text;
        Combo->GetString(Index, Text);
        return Text;
    }

    TArray<FString> PaintedTexts()
    {
        Paint();
        TArray<FString> Texts;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawText)
                Texts.AddItem(FString::Printf(TEXT("%s %d"), *Call.Text, static_cast<INT>(Call.X) - ComboLeft));
        }
        return Texts;
    }

    NCControlsTestFrame* Frame = nullptr;
    NCComboBox* Combo = nullptr;
};
}

TEST_F(ComboBoxTest, EntriesAreAddedUnlessTheirFormRefusesTheirValue)
{
    GQvGameData->SetSystemString(5, TEXT("Five"));
    Combo->AddString(static_cast<const TCHAR*>(nullptr));
    Combo->AddString(TEXT(""));
    Combo->AddString(TEXT(""), 4);
    Combo->AddString(TEXT("kept"), 4);
    Combo->AddString(-1);
    Combo->AddString(5, 6);
    Combo->AddString(12000);
    Combo->AddStringSystemMsg(-3);
    Combo->AddStringWithColor(TEXT(""), 0xFF00FF00);
    Combo->AddStringWithFileExt(TEXT("Files"), TArray<FString>({TEXT("txt"), TEXT("ini")}));
    Combo->AddStringWithIcon(TEXT("no icon"), nullptr);
    ASSERT_EQ(Combo->GetNumOfItems(), 5);
    EXPECT_TEXT_EQ(Shown(0), FString());
    EXPECT_TEXT_EQ(Shown(1), FString(TEXT("kept")));
    EXPECT_TEXT_EQ(Shown(2), FString(TEXT("Five")));
    EXPECT_TEXT_EQ(Shown(3), FString());
    EXPECT_TEXT_EQ(Combo->GetItem(4)->GetShownString(), FString(TEXT("Files (*.txt;*.ini)")));
    EXPECT_EQ(Combo->GetReserved(1), 4);
    EXPECT_EQ(Combo->GetReserved(2), 6);
    for (INT Index : {-1, 5})
    {
        EXPECT_EQ(Combo->GetItem(Index), nullptr);
        EXPECT_EQ(Combo->GetReserved(Index), -1);
        FString Text = TEXT("old");
        EXPECT_FALSE(Combo->GetString(Index, Text));
        EXPECT_TRUE(Text.IsEmpty());
    }
    EXPECT_EQ(Combo->GetSelectedNum(), -1);
}

TEST_F(ComboBoxTest, FindItemMatchesTheStartOfTheShownTextInAnyCase)
{
    for (const TCHAR* Text : {TEXT("ABC"), TEXT("abd"), TEXT(""), TEXT("Sword")})
        Combo->AddString(Text);
    const struct
    {
        const TCHAR* Text;
        INT Found;
    } Cases[] = {{TEXT("ab"), 0}, {TEXT("ABD"), 1}, {TEXT("sw"), 3}, {TEXT(""), 2}, {TEXT("x"), -1}, {nullptr, -1}};
    for (const auto& Case : Cases)
        EXPECT_EQ(Combo->FindItem(Case.Text), Case.Found) << (Case.Text ? Utf8(Case.Text) : "null");
    Combo->RemoveItem(2);
    EXPECT_EQ(Combo->FindItem(TEXT("")), -1);
}

// The list opens below the header, a row per entry; the frame carries the expand-mode style
// while it is open, so that the pointer reaches rows beyond it.
TEST_F(ComboBoxTest, OpeningGrowsTheWindowByARowPerEntryAndMarksTheAncestors)
{
    Combo->SetExpandMode(1);
    EXPECT_EQ(Combo->GetWindowRect().Height, HeaderHeight);
    Combo->SetExpandMode(0);
    AddFruits();
    Combo->SetExpandMode(1);
    EXPECT_EQ(Combo->GetWindowRect().Height, 71.f);
    EXPECT_TRUE(Frame->HasWindowStyle(NCWS_ExpandMode));
    EXPECT_FALSE(Root()->HasWindowStyle(NCWS_ExpandMode));
    Combo->SetExpandMode(0);
    EXPECT_EQ(Combo->GetWindowRect().Height, HeaderHeight);
    EXPECT_FALSE(Frame->HasWindowStyle(NCWS_ExpandMode));
}

TEST_F(ComboBoxTest, AClickOnAnEntrySelectsItNotifiesOnceAndCloses)
{
    AddFruits();
    Click(ComboLeft + 20, ComboTop + 5);
    ASSERT_TRUE(Combo->IsExpandMode());
    EXPECT_TRUE(Journal().Num() == 0);
    const INT SecondRowY = ComboTop + HeaderHeight + NCComboBox::DefaultRowHeight + 3;
    MoveTo(ComboLeft + 20, SecondRowY);
    EXPECT_EQ(Combo->GetHoverNum(), 1);
    Press(ComboLeft + 20, SecondRowY);
    EXPECT_EQ(Combo->GetSelectedNum(), 1);
    EXPECT_FALSE(Combo->IsExpandMode());
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("0x501 17 1"), TEXT("OnComboBoxItemSelected Combo 1")}));

    // The expand button toggles the list; a disabled combo box stays closed.
    Combo->DispatchWndMsg(WM_NC_NOTIFY, NCComboBox::ExpandButtonID, 0);
    EXPECT_TRUE(Combo->IsExpandMode());
    Combo->DispatchWndMsg(WM_NC_NOTIFY, NCComboBox::ExpandButtonID, 0);
    Combo->SetEnable(0);
    Combo->DispatchWndMsg(WM_NC_NOTIFY, NCComboBox::ExpandButtonID, 0);
    EXPECT_FALSE(Combo->IsExpandMode());
}

// One key press steps once; the wheel steps one entry whatever its notches, and only while the
// combo box holds the focus.
TEST_F(ComboBoxTest, KeysAndTheWheelStepOneEntryAtATime)
{
    AddFruits();
    Combo->SetFocus();
    const struct
    {
        UINT Msg;
        WPARAM wParam;
        INT Selected;
    } Steps[] = {
        {WM_KEYDOWN, UpKey, -1},
        {WM_KEYDOWN, DownKey, 0},
        {WM_KEYDOWN, UpKey, 0},
        {WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<UINT>(-3 * 120) << 16), 1},
        {WM_KEYDOWN, DownKey, 2},
        {WM_KEYDOWN, DownKey, 2},
        {WM_MOUSEWHEEL, static_cast<WPARAM>((3 * 120) << 16), 1},
    };
    for (const auto& Step : Steps)
    {
        Combo->DispatchWndMsg(Step.Msg, Step.wParam, 0);
        EXPECT_EQ(Combo->GetSelectedNum(), Step.Selected) << Step.Msg << " " << Step.wParam;
    }
    EXPECT_TEXT_EQ(JournalOf(TEXT("OnComboBoxItemSelected")),
                   Lines({TEXT("OnComboBoxItemSelected Combo 0"), TEXT("OnComboBoxItemSelected Combo 1"),
                          TEXT("OnComboBoxItemSelected Combo 2"), TEXT("OnComboBoxItemSelected Combo 1")}));
    Frame->SetFocus();
    Combo->DispatchWndMsg(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<UINT>(-120) << 16), 0);
    EXPECT_EQ(Combo->GetSelectedNum(), 1);
}

// The selection and the pointed row stay with their entries when an entry before them goes;
// removing the selected entry leaves the header empty rather than showing its neighbour. An
// index out of range shows nothing.
// Removal closes the gap but leaves both indexes alone: the header shows the entry that moved into
// the selected place, and nothing once that place is past the end.
TEST_F(ComboBoxTest, RemovalLeavesTheIndexesAloneAndClearForgetsThem)
{
    for (const TCHAR* Text : {TEXT("Apple"), TEXT("Banana"), TEXT("Cherry"), TEXT("Date")})
        Combo->AddString(Text);
    Combo->SetSelectedNum(2);
    Combo->SetExpandMode(1);
    MoveTo(ComboLeft + 40, ComboTop + HeaderHeight + 2 * 17 + 5);
    EXPECT_EQ(Combo->GetHoverNum(), 2);
    Combo->RemoveItem(0);
    EXPECT_EQ(Combo->GetSelectedNum(), 2);
    EXPECT_EQ(Combo->GetHoverNum(), 2);
    Combo->SetExpandMode(0);
    EXPECT_TEXT_EQ(PaintedTexts(), TArray<FString>({TEXT("Date 5")}));
    Combo->SetSelectedNum(1);
    Combo->RemoveItem(1);
    EXPECT_EQ(Combo->GetSelectedNum(), 1);
    EXPECT_TEXT_EQ(PaintedTexts(), TArray<FString>({TEXT("Date 5")}));
    Combo->RemoveItem(1);
    EXPECT_EQ(Combo->GetSelectedNum(), 1);
    EXPECT_TRUE(PaintedTexts().Num() == 0);
    Combo->SetSelectedNum(7);
    EXPECT_EQ(Combo->GetSelectedNum(), 7);
    EXPECT_TRUE(PaintedTexts().Num() == 0);
    Combo->Clear();
    EXPECT_EQ(Combo->GetSelectedNum(), -1);
    EXPECT_EQ(Combo->GetNumOfItems(), 0);
    EXPECT_TRUE(Journal().Num() == 0);
}

TEST_F(ComboBoxTest, TheHeaderShowsTheSelectedEntryOverItsBackground)
{
    AddFruits();
    Combo->SetSelectedNum(2);
    const TArray<FString> Tiles = PaintedTiles();
    EXPECT_TRUE(Tiles.ContainsItem(TEXT("QvUI_CH3.Etc.textbox1 120 122 8 17 255")));
    EXPECT_TRUE(Tiles.ContainsItem(TEXT("QvUI_CH3.Etc.textbox2 128 122 144 17 255")));
    EXPECT_TRUE(Tiles.ContainsItem(TEXT("QvUI_CH3.Etc.textbox3 272 122 8 17 255")));
    EXPECT_TRUE(Tiles.ContainsItem(TEXT("QvUI_CT1.ComboBox.combobox_DF_BTN 264 123 15 15 255")));
    EXPECT_TEXT_EQ(PaintedTexts(), TArray<FString>({TEXT("Cherry 5")}));
    Combo->SetEnable(0);
    EXPECT_TRUE(PaintedTiles().ContainsItem(TEXT("QvUI_CH3.Etc.textbox1_disable 120 122 8 17 255")));
}

// The box has one gap unit, 30 pixels, until an entry with an icon is drawn in the open list: from
// there on, in that paint and every later one, every entry indents 8 pixels per unit.
TEST_F(ComboBoxTest, TheGapUnitDropsForGoodOnceAnIconEntryIsDrawn)
{
    Combo->AddStringWithGap(TEXT("A"), 1);
    Combo->AddStringWithIconWithGap(TEXT("B"), TEXT("SampleUI.Tree.Leaf"), 1);
    Combo->AddStringWithGap(TEXT("C"), 1);
    Combo->AddStringWithIconWithGap(TEXT("D"), TEXT("SampleUI.Tree.Leaf"), 2);
    Combo->AddStringWithGap(TEXT("E"), 2);
    Combo->SetFocus();
    Combo->SetExpandMode(1);
    EXPECT_EQ(Combo->GetGapUnit(), 30);
    EXPECT_TEXT_EQ(PaintedTexts(), TArray<FString>({TEXT("A 35"), TEXT("B 31"), TEXT("C 13"), TEXT("D 39"), TEXT("E 21")}));
    EXPECT_EQ(Combo->GetGapUnit(), 8);
    EXPECT_TEXT_EQ(PaintedTexts(), TArray<FString>({TEXT("A 13"), TEXT("B 31"), TEXT("C 13"), TEXT("D 39"), TEXT("E 21")}));
    TArray<INT> IconLefts;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        if (Call.Op == COP_DrawTile && Call.Width == 19.f)
            IconLefts.AddItem(static_cast<INT>(Call.X) - ComboLeft);
    }
    EXPECT_EQ(IconLefts, TArray<INT>({10, 18}));

    // Emptying the box keeps the unit.
    Combo->Clear();
    Combo->AddStringWithGap(TEXT("F"), 1);
    EXPECT_TEXT_EQ(PaintedTexts(), TArray<FString>({TEXT("F 13")}));
}

// The edit variant: Enter selects the first entry the typed text begins, Escape keeps the
// selection; both hide the field.
TEST_F(ComboBoxTest, TheEditFieldSearchesOnEnterAndHidesOnEscape)
{
    RemoveWnd(Combo);
    auto* Edit = AddCombo(new NCComboEditBox);
    Combo = Edit;
    for (const TCHAR* Text : {TEXT("Axe"), TEXT("Sword"), TEXT("sword two")})
        Edit->AddString(Text);
    ASSERT_NE(Edit->GetEditBox(), nullptr);
    EXPECT_FALSE(Edit->GetEditBox()->IsShowWindow(0));
    Edit->SetEditMode(1);
    EXPECT_TRUE(Edit->GetEditBox()->IsShowWindow(0));
    Edit->GetEditBox()->AddString(TEXT("Sw"), 1);
    Edit->DispatchWndMsg(WM_NC_NOTIFY, NCComboEditBox::EditBoxID, 1);
    EXPECT_EQ(Edit->GetSelectedNum(), 1);
    EXPECT_FALSE(Edit->GetEditBox()->IsShowWindow(0));
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("0x501 17 1")}));

    Edit->SetEditMode(1);
    EXPECT_TEXT_EQ(FString(Edit->GetEditBox()->GetBuffer()), FString(TEXT("Sword")));
    Edit->DispatchWndMsg(WM_NC_NOTIFY, NCComboEditBox::EditBoxID, 9);
    EXPECT_EQ(Edit->GetSelectedNum(), 2);
    Edit->DispatchWndMsg(WM_NC_NOTIFY, NCComboEditBox::EditBoxID, 7);
    EXPECT_EQ(Edit->GetSelectedNum(), 2);
    EXPECT_FALSE(Edit->GetEditBox()->IsShowWindow(0));
}
