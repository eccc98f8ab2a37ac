// Laying out and drawing name plates: rows stacked on the anchor, rows centred, the balloon row's
// offset, and what each element kind draws.
#include "NamePlateTest.h"

#include "Canvas.h"
#include "GameData.h"
#include "Overlays/HeadDisplayElements.h"
#include "SceneNode.h"
#include "Texture.h"
#include "Window/NWndUtil.h"

using namespace HeadDisplay;

// Fixture for tests that lay out rows of cells and read back what the canvas recorded. A drawing
// test gives Plates() a layout from MakeRows, sets flags in Plate.Condition, places the plate with
// InitializeActor, calls Draw and compares Positions with pixels worked out by hand.
class NamePlateLayoutTest : public FNamePlateTest
{
protected:
    // A layout of rows, each given as (max height, cells).
    static Layout MakeRows(INT StartingPoint, std::initializer_list<std::pair<INT, std::initializer_list<Cell>>> Rows)
    {
        // StartingPoint is a row index counted from 0 in the order given. That row ends on the
        // anchor, earlier rows stack above it and later rows hang below.
        Layout Made;
        Made.SetStaringPoint(StartingPoint);
        INT Position = 0;
        for (const auto& [MaxHeight, Cells] : Rows)
        {
            Made.AddRow(Row{{}, MaxHeight});
            for (const Cell& Each : Cells)
                Made.AddCell(Position, Each);
            ++Position;
        }
        return Made;
    }

    // The recorded draws of one operation, as (x, y) pairs.
    TArray<std::pair<FLOAT, FLOAT>> Positions(ECanvasOp Op) const
    {
        TArray<std::pair<FLOAT, FLOAT>> Found;
        for (const FCanvasCall& Call : Calls())
        {
            if (Call.Op == Op)
                Found.AddItem({Call.X, Call.Y});
        }
        return Found;
    }

    void Draw(const ActorHeadDisplayInfo& Plate)
    {
        // Clearing first leaves this draw alone in Calls(), so Calls()[1] and Calls().Last() can
        // be read as its second and last draws.
        Canvas()->ClearCalls();
        Plates()->DrawLayout(Canvas(), nullptr, Plate, 0);
    }

    FPlateRecord Plate;
};

TEST_F(NamePlateLayoutTest, RowsStackUpFromTheAnchorAndHangBelowIt)
{
    // Row 1 is the starting row, so its 12 high text spans 288 to 300 and ends on the anchor. Row
    // 0 goes above it at 276 and row 2 begins at 300. The list also fixes the drawing order:
    // starting row, upwards, then below.
    Plates()->MakeLayout(MakeRows(1, {{0, {{ET_Name}}}, {0, {{ET_Name}}}, {0, {{ET_Name}}}}));
    Plate.Condition.Name = 1;
    Plate.InitializeActor(ScreenLocation{500.f, 300.f, 0.5f}, 0);
    Draw(Plate);
    // "Abc" is 30 x 12 in the fixed font, centred: 15 to the left.
    EXPECT_EQ(Positions(COP_DrawText),
              (TArray<std::pair<FLOAT, FLOAT>>{{485.f, 288.f}, {485.f, 276.f}, {485.f, 300.f}}));
}

TEST_F(NamePlateLayoutTest, ARowIsCentredOnTheAnchor)
{
    // The cell's size, not the 4 by 4 image, decides the place. Half of 101 taken from 500 would
    // be 449.5, and the tile is expected on the whole pixel 450; its top is 300 - 10 = 290.
    Plates()->MakeLayout(MakeRows(0, {{0, {{ET_TargetingMark, 0, 0, 0, 101, 10}}}}));
    Plates()->AddElementImageState(ET_TargetingMark, ElementImageStateInfo(1, nullptr, 0, 0, 4, 4),
                                   TEXT("Default.WhiteTexture"));
    Plate.Condition.TargetingMark = 1;
    Plate.InitializeActor(ScreenLocation{500.f, 300.f, 0.5f}, 1);
    Draw(Plate);
    EXPECT_EQ(Positions(COP_DrawDepthTile), (TArray<std::pair<FLOAT, FLOAT>>{{450.f, 290.f}}));
    EXPECT_EQ(Calls().Last().ExtraFloat, 0.5f) << "drawn at the plate's depth";
    EXPECT_EQ(Calls().Last().Color, FColor(255, 255, 255, 255));
}

TEST_F(NamePlateLayoutTest, RowHeightsAndTheBalloonRowOffset)
{
    User Speaker;
    Plate.Target = &Speaker;
    Plate.Condition.ChatBox = 1;
    Plate.Condition.TargetingMark = 1;
    // The offset spans the rows beneath the balloon's row down to the starting row: 12 + 14 gives
    // -26, negative because it is upwards. A balloon in the starting row or below it gives 0, and
    // so does a cell whose box type, 2, is not the one the speaker uses.
    struct FCase
    {
        const char* Name;
        Layout Rows;
        INT Offset;
    } const Cases[] = {
        {"balloon two rows up", MakeRows(2, {{0, {{ET_ChatBox, 1}}}, {12, {}}, {14, {}}}), -26},
        {"balloon in the starting row", MakeRows(0, {{0, {{ET_ChatBox, 1}}}, {12, {}}}), 0},
        {"balloon of another type", MakeRows(1, {{0, {{ET_ChatBox, 2}}}, {12, {}}}), 0},
        {"balloon in a row below", MakeRows(0, {{12, {}}, {0, {{ET_ChatBox, 1}}}}), 0},
    };
    for (const FCase& Case : Cases)
    {
        Plates()->MakeLayout(Case.Rows);
        // No case expects 99, so the cases that expect 0 pass only if the function writes the 0
        // itself.
        INT Offset = 99;
        Plates()->CalculateLayoutOffset(Plate, Canvas(), Offset);
        EXPECT_EQ(Offset, Case.Offset) << Case.Name;
    }
    // Widths add up, 8 + 9 = 17, while the height is the 30 given to the row and not the 40 of its
    // taller cell.
    Plates()->MakeLayout(MakeRows(0, {{30, {{ET_TargetingMark, 0, 0, 0, 8, 12}, {ET_TargetingMark, 0, 0, 0, 9, 40}}}}));
    const INT Order = 0;
    HeadDisplayInfo Info{Plates()->GetElements(), nullptr, &Order, 0, &Plate, nullptr, Canvas()};
    FLOAT Width = 0.f, Height = 0.f;
    Plates()->CalculateSizeOfRow(Info, 0, Width, Height);
    EXPECT_EQ(Width, 17.f);
    EXPECT_EQ(Height, 30.f);
}

TEST_F(NamePlateLayoutTest, ACellOffsetMovesTheElementLocation)
{
    const INT Order = 0;
    const HeadDisplayInfo Info{Plates()->GetElements(), nullptr, &Order, 0, &Plate, nullptr, Canvas()};
    ScreenLocation Out;
    Plates()->GetElement(ET_Name)->CalculateLocation(Cell{ET_Name, 0, -10, 4}, Info, ScreenLocation{100.5f, 50.f, 0.3f},
                                                     Out);
    EXPECT_EQ(Out.X, 90.5f);
    EXPECT_EQ(Out.Y, 54.f);
    EXPECT_EQ(Out.Z, 0.3f);
}

namespace
{
// Fails inside the protected DoDraw, so the exception has to leave through the base class's public
// Draw. It is showable whatever the plate's condition, as the test sets no flags.
class FThrowingDrawElement : public Element
{
public:
    FThrowingDrawElement() : Element(ET_Name) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo&) const override { return 1; }

protected:
    void DoDraw(const DrawContext&) const override { throw QvException(FString(TEXT("draw failed"))); }
};
}

TEST_F(NamePlateLayoutTest, AnExceptionWhileDrawingLeavesTheElementsNameInTheUnwindHistory)
{
    FThrowingDrawElement Failing;
    const HeadDisplayInfo Info{Plates()->GetElements(), nullptr, nullptr, 0, &Plate, nullptr, Canvas()};
    const Cell Drawn{ET_Name};
    // The history is global, so older text would spoil the exact comparison; emptying it again at
    // the end keeps this failure out of later tests.
    GErrorHist.Empty();
    EXPECT_THROW(Failing.Draw(DrawContext{Info, 0.f, 0.f, 0.f, Drawn, nullptr}), QvException);
    EXPECT_TEXT_EQ(GErrorHist, FString(TEXT("HeadDisplay::Element::Draw")));
    GErrorHist.Empty();
}

TEST_F(NamePlateLayoutTest, StatusBarsFillByValue)
{
    // Fill is in pixels of a 40 wide frame. Breath counts down, so 2 of 8 elapsed leaves 6 / 8 *
    // 40 = 30. A maximum or duration of 0 gives a full bar in place of a division by zero, and 150
    // of 100, which would be 60, is held to 40.
    struct FCase
    {
        const char* Name;
        INT Kind;
        INT HP, MaxHP;
        FLOAT Duration, Elapsed;
        FLOAT Fill;
    } const Cases[] = {
        {"half the hit points", StatusBarElement::Bar_HP, 50, 100, 0.f, 0.f, 20.f},
        {"no maximum is full", StatusBarElement::Bar_HP, 50, 0, 0.f, 0.f, 40.f},
        {"negative is empty", StatusBarElement::Bar_HP, -5, 100, 0.f, 0.f, 0.f},
        {"over the maximum is the frame width", StatusBarElement::Bar_HP, 150, 100, 0.f, 0.f, 40.f},
        {"breath a quarter gone", StatusBarElement::Bar_Breath, 0, 0, 8.f, 2.f, 30.f},
        {"breath without a duration is full", StatusBarElement::Bar_Breath, 0, 0, 0.f, 0.f, 40.f},
        {"hunger without a maximum is full", StatusBarElement::Bar_Hunger, 0, 0, 0.f, 0.f, 40.f},
    };
    for (const FCase& Case : Cases)
    {
        User Target;
        Target.HP = Case.HP;
        Target.MaxHP = Case.MaxHP;
        Target.BreathDuration = Case.Duration;
        Target.BreathElapsed = Case.Elapsed;
        const FLOAT Value = StatusBarElement::GetValue(Case.Kind, &Target, 40.f);
        EXPECT_EQ(StatusBarElement::GetValueWidth(Value, 40.f), Case.Fill) << Case.Name;
    }
    User Pet;
    Pet.Food = 1;
    Pet.MaxFood = 4;
    EXPECT_EQ(StatusBarElement::GetValue(StatusBarElement::Bar_Hunger, &Pet, 40.f), 10.f);
    // Showing all elements replaces the real value by a full bar: the pet's 1 of 4 food gave 10
    // before and gives 40 now.
    Plates()->SetShowAllElement(1);
    EXPECT_EQ(StatusBarElement::GetValue(StatusBarElement::Bar_Hunger, &Pet, 40.f), 40.f);
}

TEST_F(NamePlateLayoutTest, TheGaugeIsCutNotStretched)
{
    User Target;
    Target.HP = 25;
    Target.MaxHP = 100;
    Plate.Target = &Target;
    Plate.Condition.StatusBar.HPBar = 1;
    Plates()->AddElementImageState(ET_StatusBar, ElementImageStateInfo(0, nullptr, 2, 10, 42, 14), TEXT("Default.WhiteTexture"));
    Plates()->AddElementImageState(ET_StatusBar, ElementImageStateInfo(1, nullptr, 0, 0, 40, 4), TEXT("Default.WhiteTexture"));
    Plates()->MakeLayout(MakeRows(0, {{0, {{ET_StatusBar, StatusBarElement::Bar_HP, 0, 0, 40, 4}}}}));
    Plate.InitializeActor(ScreenLocation{100.f, 100.f, 0.5f}, 0);
    Draw(Plate);
    ASSERT_EQ(Positions(COP_DrawDepthTile).Num(), 2);
    // The frame, image state 1, is drawn first and the gauge, state 0, second; U of 2 is the left
    // edge of the gauge's own texture area. At 25 of 100 hit points both the width and UL are 10,
    // where a stretched gauge would keep a UL of 40.
    const FCanvasCall& Gauge = Calls()[1];
    EXPECT_EQ(Gauge.Width, 10.f);
    EXPECT_EQ(Gauge.Height, 4.f);
    EXPECT_EQ(Gauge.U, 2.f);
    EXPECT_EQ(Gauge.UL, 10.f);
}

TEST_F(NamePlateLayoutTest, CastingBarTypesAndEmptySlots)
{
    UTexture* Icon = new UTexture(TEXT("Icon.Skill.skill0101"), FImage(4, 4));
    UTexture* Empty = new UTexture(TEXT("Icon.Skill.SKILL0000"), FImage(4, 4));
    // The type is 0 for flag A, 8 for B and 4 for C, plus 2 when hostile. A goes before B and B
    // before C: all three set give 0, B with C gives 8.
    struct FCase
    {
        const char* Name;
        UBOOL bA, bB, bC, bHostile;
        UTexture* SlotIcon;
        UBOOL bInUse;
        INT Type;
    } const Cases[] = {
        {"flag A", 1, 1, 1, 0, Icon, 1, 0},   {"flag A, hostile", 1, 0, 0, 1, Icon, 1, 2},
        {"flag B", 0, 1, 1, 0, Icon, 1, 8},   {"flag B, hostile", 0, 1, 0, 1, Icon, 1, 10},
        {"flag C", 0, 0, 1, 0, Icon, 1, 4},   {"flag C, hostile", 0, 0, 1, 1, Icon, 1, 6},
        {"no flag", 0, 0, 0, 0, Icon, 0, 0},  {"the empty icon in capitals", 1, 0, 0, 0, Empty, 0, 0},
        {"no icon", 1, 0, 0, 0, nullptr, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        User Caster;
        // Even with flag A set, the slot is not in use without an icon or with the empty one,
        // whose name is matched without regard to case.
        Caster.CastingSlots[1] = User::FCastingSlot{Case.bA, 1.f, 0.f, {}, Case.bB, Case.bC, Case.SlotIcon};
        EXPECT_EQ(CastingBarElement::IsUsingSkillSlot(&Caster, 1), Case.bInUse) << Case.Name;
        EXPECT_EQ(CastingBarElement::GetCastingBarType(Caster, 1, Case.bHostile), Case.Type) << Case.Name;
    }
    delete Icon;
    delete Empty;
}

TEST_F(NamePlateLayoutTest, WarMarksByRelation)
{
    // One mark is returned however many bits are set: red and blue with a penalty give 16, blue
    // alone 5. A penalty by itself gives none. The player's own bits have marks of their own, so
    // bPlayer is part of each case.
    struct FCase
    {
        const char* Name;
        UBOOL bPlayer;
        INT Relation, Penalty, Dominion;
        INT Mark;
    } const Cases[] = {
        {"red, blue, master and penalty", 0, 0x1000000 | 0x800000 | 0x2000000, 1, 0, 16},
        {"blue", 0, 0x800000, 0, 0, 5},
        {"the player's blue and master", 1, 0x4000 | 0x10000, 0, 0, 7},
        {"dominion war", 0, 0x80000, 0, 8, 1},
        {"dominion war of index 9", 0, 0x100000, 0, 9, 0},
        {"comrade attacker, pledge master", 0, 0x800 | 0x200 | 0x400 | 0x80, 0, 0, 3},
        {"comrade defender with penalty", 0, 0x800 | 0x200, 1, 0, 10},
        {"the player's siege defender", 1, 0x80, 0, 0, 9},
        {"enemy attacker", 0, 0x1000 | 0x200 | 0x400, 0, 0, 13},
        {"enemy defender, pledge master", 0, 0x1000 | 0x200 | 0x80, 0, 0, 15},
        {"war declared both ways", 0, 0x4000 | 0x8000, 0, 0, 19},
        {"war declared one way", 0, 0x4000, 0, 0, 20},
        {"the player's own bits of a declared war", 1, 0x4000 | 0x8000 | 0x10000, 0, 0, 15},
        {"nothing", 0, 0, 1, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        INT Index = -1;
        EXPECT_EQ(WarMarkElement::ConvertWarRelationToMarkType(Case.bPlayer, Case.Relation, Case.Penalty, Case.Dominion,
                                                                Index),
                  Case.Mark)
            << Case.Name;
    }
}

TEST_F(NamePlateLayoutTest, NineNamedCastlesFillTheDominionTable)
{
    // Castle ids run from 0 to 33 in steps of 3, so they are not the table's indexes. The castle
    // with id 6 has no first texture name, which leaves eleven, more than the table takes: index 8
    // is filled and index 9 gives null.
    for (INT CastleID = 0; CastleID < 12; ++CastleID)
        GQvGameData->SetCastleData(CastleID * 3, FQvCastleData{1, CastleID == 2 ? FString() : FString(TEXT("Default.WhiteTexture")),
                                                               TEXT("Default.GrayTexture")});
    WarMarkElement Marks;
    Marks.Initialize();
    EXPECT_NE(Marks.GetDominionTexture(8, 1), nullptr);
    EXPECT_EQ(Marks.GetDominionTexture(8, 0), NWndUtil::LoadTexture(TEXT("Default.WhiteTexture"), 1));
    EXPECT_EQ(Marks.GetDominionTexture(9, 0), nullptr);
}

TEST_F(NamePlateLayoutTest, TheQuestMarkTakesTheLocationOnlyInItsDepthWindow)
{
    FQuestMarkObject Mark;
    APawn Body;
    Body.QuestMark = &Mark;
    User Target;
    Target.Pawn = &Body;
    Plate.Target = &Target;
    const INT Order = 0;
    const HeadDisplayInfo Info{Plates()->GetElements(), nullptr, &Order, 0, &Plate, nullptr, Canvas()};
    // Both ends lie outside the window: 0.7 and 1.0 are refused, 0.75 is taken.
    for (const auto& [Depth, bTaken] : {std::pair{0.75f, true}, std::pair{0.7f, false}, std::pair{1.0f, false}})
    {
        // Reset in place, so Body.QuestMark stays valid and the flag set by the taken depth does
        // not show in the refused ones after it.
        Mark = FQuestMarkObject();
        ScreenLocation Out;
        Plates()->GetElement(ET_QuestMark)->CalculateLocation(Cell{ET_QuestMark}, Info, ScreenLocation{12.f, 34.f, Depth}, Out);
        EXPECT_EQ(Mark.Flags & 1, bTaken ? 1u : 0u) << Depth;
        EXPECT_EQ(Mark.ScreenX, bTaken ? 12.f : 0.f) << Depth;
    }
}

TEST_F(NamePlateLayoutTest, ChatBoxTypesByStoreMode)
{
    // Modes 0 and 7 are plain chat, which the shop setting leaves alone. ShowShopMsg of 1 hides
    // shop boxes whose StoreMark is -1, and 2 hides them whatever the mark; a hidden box has 0 for
    // both types. Enabling follows the mark and not the setting, so an unmatched sale can be shown
    // and still be disabled.
    struct FCase
    {
        const char* Name;
        SWORD StoreMode;
        INT StoreMark, ShowShopMsg, BoxType, MessageType;
        UBOOL bEnabled;
    } const Cases[] = {
        {"chat", 0, 0, 0, 1, 1, 1},
        {"observer", 7, 0, 0, 1, 1, 1},
        {"private sale", 1, 0, 0, 2, 3, 1},
        {"private buy", 3, 0, 0, 2, 4, 1},
        {"workshop", 5, 0, 0, 2, 5, 1},
        {"package sale", 8, 0, 0, 2, 6, 1},
        {"an unmatched sale, matched only", 1, -1, 1, 0, 0, 0},
        {"an unmatched chat, matched only", 0, -1, 1, 1, 1, 0},
        {"an unmatched sale shown", 1, -1, 0, 2, 3, 0},
        {"shop messages off", 1, 1, 2, 0, 0, 1},
        {"an unmatched sale, shop messages off", 1, -1, 2, 0, 0, 1},
        {"another mode", 9, 0, 0, 0, 0, 1},
    };
    for (const FCase& Case : Cases)
    {
        User Target;
        Target.StoreMode = Case.StoreMode;
        Target.StoreMark = Case.StoreMark;
        GQvShowShopMsg = Case.ShowShopMsg;
        EXPECT_EQ(ChatBoxElement::GetChatBoxType(Target), Case.BoxType) << Case.Name;
        EXPECT_EQ(ChatBoxElement::GetMessageType(Target), Case.MessageType) << Case.Name;
        EXPECT_EQ(ChatBoxElement::IsEnableChatBox(Target), Case.bEnabled) << Case.Name;
    }
}

TEST_F(NamePlateLayoutTest, ReservedTypeNamesOfTheElements)
{
    // Names are looked up within the given element type, so HPBar gives 0 under ET_Name, as an
    // unknown name does.
    struct FCase
    {
        INT Type;
        const TCHAR* Name;
        INT Reserved;
    } const Cases[] = {
        {ET_StatusBar, TEXT("BowBar"), 3},          {ET_StatusBar, TEXT("Unknown"), 0},
        {ET_CastingBar, TEXT("SecondCastingBar"), 1}, {ET_CastingBar, TEXT("Third"), 0},
        {ET_ChatBox, TEXT("PrivateStoreMessageBox"), 2}, {ET_ChatBox, TEXT("Other"), 0},
        {ET_Name, TEXT("HPBar"), 0},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Plates()->ConverStringToReservedTypeOfEelment(Case.Type, Case.Name), Case.Reserved) << Utf8(Case.Name);
    EXPECT_EQ(NCTargetNameManager::ConverStringToElementType(TEXT("APGradeRight")), 16);
    EXPECT_EQ(NCTargetNameManager::ConverStringToElementType(TEXT("Names")), 0);
}

TEST_F(NamePlateLayoutTest, ACharacterPlateIsDrawnAtOnceOffline)
{
    Plates()->MakeLayout(MakeRows(0, {{0, {{ET_Name}}}, {0, {{ET_StatusBar, StatusBarElement::Bar_HP, 0, 0, 40, 4}}}}));
    Plates()->AddElementImageState(ET_StatusBar, ElementImageStateInfo(0, nullptr, 0, 0, 40, 4), TEXT("Default.WhiteTexture"));
    Plates()->AddElementImageState(ET_StatusBar, ElementImageStateInfo(1, nullptr, 0, 0, 40, 4), TEXT("Default.GrayTexture"));
    Plates()->m_bShowNPC = 1;
    GQvGameData->SetNpcData(0, FQvNpcData(TEXT("Orc"), 1));
    User& Npc = Scene->Other;
    Npc.bNPC = 1;
    Npc.HP = 30;
    Npc.MaxHP = 40;
    // The camera looks along X from the head's own Y of 20 and Z of 80, so the head lies on the
    // view axis and lands on the centre, 512, 384, whatever the distance.
    FCameraSceneNode Camera(Engine.GetFirstViewport(), FVector{-200.f, 20.f, 80.f}, FRotator{}, 90.f);
    DWORD NameColor = 0xFFFFFFFF, NickColor = 0xFFFFFFFF;
    Console->ReadyForReservedTargetName();
    Canvas()->ClearCalls();
    const INT Offset = Console->DrawTargetName(&Camera, nullptr, FVector{110.f, 20.f, 80.f}, NameColor, &Npc, 0, 0,
                                               NickColor);
    EXPECT_EQ(Offset, 0);
    // The head projects to the screen's centre; the name's row ends there, the bar hangs below.
    EXPECT_EQ(Positions(COP_DrawText), (TArray<std::pair<FLOAT, FLOAT>>{{512.f - 30.f, 384.f - 12.f}}));
    // Frame and gauge share the left edge 512 - 40 / 2 = 492. The gauge comes last, and 30 of 40
    // hit points make it 30 wide.
    EXPECT_EQ(Positions(COP_DrawDepthTile), (TArray<std::pair<FLOAT, FLOAT>>{{492.f, 384.f}, {492.f, 384.f}}));
    EXPECT_EQ(Calls().Last().Width, 30.f);
}
