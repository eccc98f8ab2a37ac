/*
 * A draw item carries a condition string that can replace its text or its colour, and these tests
 * check the outcome for each condition type. The fixture registers a set, the unit letters for
 * times and two worn pieces; the conditions and the set checks read that shared state through the
 * game data and the console's inventory. Param builds a condition from key and value pairs, and
 * Apply runs it on a fresh item whose known text and colour show whether anything was changed.
 */
#include "GameData/NCInventoryManager.h"
#include "ExactText.h"
#include "TextTest.h"
#include "Window/NCDrawItem.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"

#include <string>

namespace
{
constexpr INT SetID = 100;
// No condition here yields this colour, so finding it afterwards means the colour was left alone.
constexpr DWORD Unchanged = 0xFF123456;

ItemSlotRecord Equipped(INT ServerID, INT ClassID, INT Enchant)
{
    ItemSlotRecord Record;
    Record.ServerID = ServerID;
    Record.ClassID = ClassID;
    Record.Enchanted = Enchant;
    Record.Equipped = 1;
    return Record;
}

// A set of class 100: effect 0 has two slots (classes 100 and 101) and steps needing 1 and 2
// pieces; effect 1 has one slot (class 102) and one step; its enchant effect needs level 3.
// Pieces 100 (enchant 4) and 101 (enchant 2) are worn.
class DrawItemConditionTest : public FTextTest
{
protected:
    void SetUp() override
    {
        FTextTest::SetUp();
        FQvSetItemData Set;
        Set.Effects.Add(2);
        Set.Effects[0].SlotCandidates = {{100}, {101}};
        Set.Effects[0].RequiredPieceCounts = {1, 2};
        Set.Effects[1].SlotCandidates = {{102}};
        Set.Effects[1].RequiredPieceCounts = {1};
        Set.EnchantConditionalCounts = {3};
        GQvGameData->SetSetItemData(SetID, Set);
        // These strings are the unit letters that appear in the expected times, such as 1D 1H 1M.
        GQvGameData->SetSystemString(1109, TEXT("D"));
        GQvGameData->SetSystemString(1110, TEXT("H"));
        GQvGameData->SetSystemString(1111, TEXT("M"));
        Inventory()->AddItem(Equipped(1, 100, 4));
        Inventory()->AddItem(Equipped(2, 101, 2));
    }

    NCInventoryManager* Inventory() const { return Console->GetInventoryManager(); }

    struct FApplied
    {
        FString Text;
        DWORD Color;
    };

    // The piece's text and colour after its condition.
    static FApplied Apply(const FString& Condition)
    {
        NCDrawItem Item;
        Item.Text = TEXT("before");
        Item.Color = Unchanged;
        Item.Condition = Condition;
        NWndUtil::DrawItemApplyCondition(Item);
        return {Item.Text, Item.Color};
    }
};

// The text comes from NCParam itself, so the tests do not depend on how it writes its pairs.
FString Param(std::initializer_list<std::pair<const TCHAR*, const TCHAR*>> Pairs)
{
    NCParam Text;
    for (const auto& [Key, Value] : Pairs)
        Text.AddParam(Key, FString(Value));
    return Text.GetText();
}
}

TEST_F(DrawItemConditionTest, SetItemChecksCountTheWornPieces)
{
    // The arguments are set, effect and slot: slot 1 of effect 0 asks for class 101, which is
    // worn. An empty slot or an unknown set gives -1.
    EXPECT_EQ(NWndUtil::GetEquitSetItemID(SetID, 0, 1), 101);
    EXPECT_EQ(NWndUtil::GetEquitSetItemID(SetID, 1, 0), -1);
    EXPECT_EQ(NWndUtil::GetEquitSetItemID(999, 0, 0), -1);
    EXPECT_EQ(NWndUtil::IsActivateSetEffect(SetID, 0, 0), 1);
    // Step 1 needs two pieces, and classes 100 and 101 make two.
    EXPECT_EQ(NWndUtil::IsActivateSetEffect(SetID, 0, 1), 1);
    EXPECT_EQ(NWndUtil::IsActivateSetEffect(SetID, 1, 0), 0);
    // Effect 0 has steps 0 and 1 only; an index past them counts as inactive.
    EXPECT_EQ(NWndUtil::IsActivateSetEffect(SetID, 0, 5), 0);
    // One piece below the level is enough to fail: class 100 has enchant 4, but class 101 has 2
    // and the level is 3.
    EXPECT_EQ(NWndUtil::IsActivateEnchantSetEffect(SetID, 0), 0);
    Inventory()->Clear();
    Inventory()->AddItem(Equipped(1, 100, 4));
    Inventory()->AddItem(Equipped(2, 101, 3));
    EXPECT_EQ(NWndUtil::IsActivateEnchantSetEffect(SetID, 0), 1);
    // An enchant effect without a level needs every slot filled only.
    EXPECT_EQ(NWndUtil::IsActivateEnchantSetEffect(SetID, 1), 1);
}

TEST_F(DrawItemConditionTest, ConditionsSetTheTextOrColour)
{
    ItemSlotRecord Stack;
    Stack.ClassID = 55;
    Stack.ItemNum = 3;
    Inventory()->AddItem(Stack);
    // The same record is added again with another type and count. Both stacks have class 55, so
    // the count is 3 + 4 = 7, and the worn item of that class adds nothing to it.
    Stack.ItemType = 3;
    Stack.ItemNum = 4;
    Inventory()->AddItem(Stack);
    Inventory()->AddItem(Equipped(9, 55, 0));

    // Colours are given as red, green and blue, and the result is opaque: 0,255,0 becomes
    // 0xFF00FF00.
    const TCHAR* const Green = TEXT("0,255,0");
    const TCHAR* const Red = TEXT("255,0,0");
    // 90061 seconds are 86400 + 3600 + 60 + 1: the remaining time shows the largest unit only,
    // while the period lists days, hours and minutes and drops the second. Energy is red at 0 and
    // 5 of 100 but not at 50, and a maximum of 0 leaves the item as it was. Conditions that choose
    // between two colours need both of them well formed, or nothing changes. Server ID 8 belongs
    // to no worn item, so that piece gets the normal colour.
    const struct
    {
        const char* Name;
        FString Condition;
        const TCHAR* Text;
        DWORD Color;
    } Cases[] = {
        {"remaining time", Param({{TEXT("Type"), TEXT("RemainTime")}, {TEXT("Value"), TEXT("90061")}}), TEXT("1D"), Unchanged},
        {"period", Param({{TEXT("Type"), TEXT("PeriodTime")}, {TEXT("Value"), TEXT("90061")}}), TEXT("1D 1H 1M"), Unchanged},
        {"value missing", Param({{TEXT("Type"), TEXT("RemainTime")}}), TEXT("before"), Unchanged},
        {"inventory count", Param({{TEXT("Type"), TEXT("InventoryCount")}, {TEXT("ClassID"), TEXT("55")}}), TEXT("7"), Unchanged},
        {"energy low", Param({{TEXT("Type"), TEXT("CurrentEnergy")}, {TEXT("Current"), TEXT("5")}, {TEXT("Max"), TEXT("100")}}), TEXT("  5/100"), 0xFFFF0000},
        {"energy empty", Param({{TEXT("Type"), TEXT("CurrentEnergy")}, {TEXT("Current"), TEXT("0")}, {TEXT("Max"), TEXT("100")}}), TEXT("  0/100"), 0xFFFF0000},
        {"energy", Param({{TEXT("Type"), TEXT("CurrentEnergy")}, {TEXT("Current"), TEXT("50")}, {TEXT("Max"), TEXT("100")}}), TEXT("  50/100"), 0xFFB09B79},
        {"energy without maximum", Param({{TEXT("Type"), TEXT("CurrentEnergy")}, {TEXT("Current"), TEXT("5")}, {TEXT("Max"), TEXT("0")}}), TEXT("before"), Unchanged},
        {"worn set piece", Param({{TEXT("Type"), TEXT("Equip")}, {TEXT("SetItemNum"), TEXT("0")}, {TEXT("ServerID"), TEXT("1")}, {TEXT("ClassID"), TEXT("100")}, {TEXT("CurTypeID"), TEXT("1")}, {TEXT("EnableColor"), Green}, {TEXT("NormalColor"), Red}}), TEXT("before"), 0xFF00FF00},
        {"set piece not worn", Param({{TEXT("Type"), TEXT("Equip")}, {TEXT("SetItemNum"), TEXT("0")}, {TEXT("ServerID"), TEXT("8")}, {TEXT("ClassID"), TEXT("100")}, {TEXT("CurTypeID"), TEXT("1")}, {TEXT("EnableColor"), Green}, {TEXT("NormalColor"), Red}}), TEXT("before"), 0xFFFF0000},
        {"equip colour missing", Param({{TEXT("Type"), TEXT("Equip")}, {TEXT("SetItemNum"), TEXT("0")}, {TEXT("ServerID"), TEXT("1")}, {TEXT("ClassID"), TEXT("100")}, {TEXT("CurTypeID"), TEXT("1")}, {TEXT("EnableColor"), Green}}), TEXT("before"), Unchanged},
        {"colour of two components", Param({{TEXT("Type"), TEXT("Equip")}, {TEXT("SetItemNum"), TEXT("0")}, {TEXT("ServerID"), TEXT("1")}, {TEXT("ClassID"), TEXT("100")}, {TEXT("CurTypeID"), TEXT("1")}, {TEXT("EnableColor"), TEXT("0,255")}, {TEXT("NormalColor"), Red}}), TEXT("before"), Unchanged},
        {"active set effect", Param({{TEXT("Type"), TEXT("SetEffect")}, {TEXT("ServerID"), TEXT("1")}, {TEXT("ClassID"), TEXT("100")}, {TEXT("EffectID"), TEXT("0")}, {TEXT("SetEffectIndex"), TEXT("1")}, {TEXT("EnableColor"), Green}, {TEXT("NormalColor"), Red}}), TEXT("before"), 0xFF00FF00},
        {"set effect after an inactive one", Param({{TEXT("Type"), TEXT("SetEffect")}, {TEXT("ServerID"), TEXT("1")}, {TEXT("ClassID"), TEXT("100")}, {TEXT("EffectID"), TEXT("1")}, {TEXT("SetEffectIndex"), TEXT("0")}, {TEXT("EnableColor"), Green}, {TEXT("NormalColor"), Red}}), TEXT("before"), 0xFFFF0000},
        {"enchant effect below its level", Param({{TEXT("Type"), TEXT("EnchantEffect")}, {TEXT("ServerID"), TEXT("1")}, {TEXT("ClassID"), TEXT("100")}, {TEXT("SetEnchantEffectIndex"), TEXT("0")}, {TEXT("EnableColor"), Green}, {TEXT("NormalColor"), Red}}), TEXT("before"), 0xFFFF0000},
        {"unknown type", Param({{TEXT("Type"), TEXT("Weather")}, {TEXT("Value"), TEXT("1")}}), TEXT("before"), Unchanged},
        {"no condition", FString(), TEXT("before"), Unchanged},
    };
    for (const auto& Case : Cases)
    {
        const FApplied Item = Apply(Case.Condition);
        EXPECT_TEXT_EQ(Item.Text, Case.Text) << Case.Name << ": " << Item.Text.ToUtf8();
        EXPECT_EQ(Item.Color, Case.Color) << Case.Name;
    }
    // The expected text comes from the helper itself, so this checks that the condition passes its
    // value on, not how the time is written.
    EXPECT_TEXT_EQ(Apply(Param({{TEXT("Type"), TEXT("ToppingRemainTime")}, {TEXT("Value"), TEXT("3660")}}))
                    .Text, NWndUtil::MakeToppingBuffTimeStr(3660));
    // The fraction is dropped, not rounded: 3660.9 gives the text of 3660.
    EXPECT_TEXT_EQ(Apply(Param({{TEXT("Type"), TEXT("ReuseDelay")}, {TEXT("Value"), TEXT("3660.9")}}))
                    .Text, NWndUtil::MakeToppingBuffTimeStr(3660));
}
