// Skill availability: each condition kind by table (the player's state against the skill's
// conditions gives the failing bits), the values cached between change reports, the level-blind
// availability answer, and one UI event per frame in which a condition changed.
#include "../GameDataTest.h"
#include "SkillFixtures.h"

#include "Controls/NCStatusIconCtrl.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "ParamStack.h"

namespace
{
namespace MSC = MagicSkillCondition;

// Puts the player, a target, the inventory and the buffs into a chosen state and checks which
// condition bits the skill manager reports as failing. The table rows go through Evaluate, which
// registers a skill, applies a state and computes the bits on the spot. The later tests mostly
// work by the frame: a change report names the condition kinds, ApplyCondition takes the reports
// up and stores the result, and GetSkillAvailability reads what was stored. There a changed state
// shows only after its own report and a pass.
constexpr MagicSkillUniqueKey WatchedSkill{500, 1, 0};

// The player's and the target's state for one row.
struct FSkillUserState
{
    // FSkillWorld sets the maximum to 100, so HP and MP figures read directly as percentages.
    INT HP = 100;
    INT MP = 100;
    INT TargetHP = 100;
    UBOOL bTarget = 0;
    UBOOL bSecondHandItem = 0;
    // A negative value means no weapon, and Apply then leaves the weapon slot null.
    INT WeaponType = -1;
    SQWORD Items = 0;
    // Apply adds this buff only when its SkillID is not 0.
    MagicSkillUniqueKey CasterBuff;
    MagicSkillUniqueKey TargetBuff;
};

struct FSkillConditionRow
{
    const char* Name;
    FQvMSConditionData Condition;
    FSkillUserState State;
    // The failing bits expected from Evaluate, with 0 when no condition fails.
    INT Bits;
};

// In the rows, kind 1 looks at the caster's HP, 2 at the caster's MP and 4 at the target's HP.
// Mode 0 asks for a value below the percentage, and mode 1 for one at or above it.
FQvMSConditionData StatCondition(BYTE Kind, BYTE Percent, BYTE Mode)
{
    FQvMSConditionData Condition;
    Condition.StatKind = Kind;
    Condition.StatPercent = Percent;
    Condition.StatMode = Mode;
    return Condition;
}

// The rows use kind 1 for an item in the second hand, which needs no list, and kind 2 for a weapon
// whose type is among WeaponTypes.
FQvMSConditionData EquipCondition(BYTE Kind, std::initializer_list<BYTE> WeaponTypes = {})
{
    FQvMSConditionData Condition;
    Condition.EquipKind = Kind;
    for (const BYTE Type : WeaponTypes)
        Condition.WeaponTypes.AddItem(Type);
    return Condition;
}

// The two MP parts add up, so 3 fixed and 10 scaled need 13 MP while no cost change applies. The
// item class is 900, the one Apply puts in the inventory, and is set only when a count is asked
// for.
FQvMSConditionData CostCondition(WORD Hp, WORD FixedMp, WORD ScaledMp, WORD Items = 0)
{
    FQvMSConditionData Condition;
    Condition.HpCost = Hp;
    Condition.FixedMpCost = FixedMp;
    Condition.ScaledMpCost = ScaledMp;
    Condition.ItemCost = Items;
    Condition.ItemCostClassID = Items ? 900 : 0;
    return Condition;
}

// An empty list leaves that side without a required effect. Where a list holds several effects,
// one of them is enough.
FQvMSConditionData EffectCondition(std::initializer_list<MagicSkillUniqueKey> Caster, std::initializer_list<MagicSkillUniqueKey> Target)
{
    FQvMSConditionData Condition;
    for (const MagicSkillUniqueKey& Key : Caster)
        Condition.CasterEffects.AddItem(Key);
    for (const MagicSkillUniqueKey& Key : Target)
        Condition.TargetEffects.AddItem(Key);
    return Condition;
}

// Each row starts from the default state and changes only what it tests. Change is a plain
// function pointer, so a lambda passed here cannot capture anything.
FSkillUserState StateWith(void (*Change)(FSkillUserState&))
{
    FSkillUserState State;
    Change(State);
    return State;
}

class FSkillAvailabilityTest : public FGameDataConsoleTest
{
protected:
    void SetUp() override
    {
        FGameDataConsoleTest::SetUp();
        // Needs the Engine of the base set-up, because the world registers its player and target
        // there.
        World = std::make_unique<FSkillWorld>(Engine);
        Skills = NMagicSkillDataManager::GetObj();
        FQvItemDataBase Shield;
        Shield.ItemKind = QVITEM_Armor;
        SecondHand = Shield;
        Weapon.ItemKind = QVITEM_Weapon;
    }
    void TearDown() override
    {
        // Must come before the base tear-down: the destructor of FSkillWorld takes its users and
        // its pawn out of the engine, which otherwise would keep pointers to them.
        World.reset();
        FGameDataConsoleTest::TearDown();
    }

    void AddBuff(const MagicSkillUniqueKey& Key)
    {
        auto* Buff = new NCStatusIconItem;
        Buff->ClassID = Key.SkillID;
        Buff->Level = Key.Level;
        Buff->SubLevel = Key.SubLevel;
        Console->GetDataManager()->BuffAddList(Buff);
    }

    // Sets every part of the state, also the parts a row leaves at their defaults, so nothing of
    // the row before remains.
    void Apply(const FSkillUserState& State)
    {
        World->Player.HP = State.HP;
        World->Player.MP = State.MP;
        World->Target.HP = State.TargetHP;
        World->SelectTarget(State.bTarget);
        // The slots point at the fixture's own items, which therefore have to live as long as the
        // world uses them.
        World->Player.WeaponItems[MSC::MagicSkillConditionChecker::SecondHandSlot] = State.bSecondHandItem ? &SecondHand : nullptr;
        // The default -1 becomes 255 here, but the slot below is then null and does not lead to
        // this weapon.
        Weapon.WeaponType = static_cast<BYTE>(State.WeaponType);
        World->Player.WeaponItems[MSC::MagicSkillConditionChecker::WeaponSlot] = State.WeaponType >= 0 ? &Weapon : nullptr;
        // Cleared before adding, or the items of an earlier row would count towards this one.
        Console->GetInventoryManager()->Clear();
        if (State.Items)
            Console->GetInventoryManager()->AddItem(Record(1, 900, State.Items));
        Console->GetDataManager()->BuffClearList();
        if (State.CasterBuff.SkillID)
            AddBuff(State.CasterBuff);
        // The target's buffs are kept in its user record, while the player's go through the data
        // manager, so the two are emptied separately.
        World->Target.Buffs.Empty();
        if (State.TargetBuff.SkillID)
            World->Target.Buffs.AddItem(State.TargetBuff);
    }

    // The bits of the skill with the condition, registered afresh in the state.
    INT Evaluate(const FQvMSConditionData& Condition, const FSkillUserState& State)
    {
        // Drops the registration of the row before, since all rows use the same key.
        Skills->ClearCondition();
        // The conditions must be in place before the registration, which passes over a skill that
        // has none.
        AddConditionedSkill(WatchedSkill, Condition);
        Skills->RegisterToCheckCondition(WatchedSkill);
        Apply(State);
        // Computes directly from the current state, without a change report or a frame pass.
        return Skills->ComputeSkillAvailability(WatchedSkill);
    }

    std::unique_ptr<FSkillWorld> World;
    NMagicSkillDataManager* Skills = nullptr;
    FQvItemDataBase SecondHand;
    FQvItemDataBase Weapon;
};
}

TEST_F(FSkillAvailabilityTest, EachConditionFailsWithItsOwnBit)
{
    // A buff satisfies this with the same skill id at level 2 or above: {5, 3, 0} and {5, 2, 4}
    // pass, {5, 1, 0} fails.
    const MagicSkillUniqueKey Required{5, 2, 0};
    // The limits differ by kind. A stat at exactly 30% counts as at least 30% and not as below it.
    // HP must exceed its cost, so 100 HP fails a cost of 100 and passes 99. MP and items need only
    // equal theirs: 13 MP pays 3 + 10, and 3 items meet a count of 3. A condition on the target
    // fails when no target is selected.
    const FSkillConditionRow Rows[] = {
        {"no condition", FQvMSConditionData(), FSkillUserState(), 0},
        {"caster HP below 30%, at 29%", StatCondition(1, 30, 0), StateWith([](FSkillUserState& S) { S.HP = 29; }), 0},
        {"caster HP below 30%, at 30%", StatCondition(1, 30, 0), StateWith([](FSkillUserState& S) { S.HP = 30; }), MSC::CONDITION_Stat},
        {"caster HP at least 30%, at 29%", StatCondition(1, 30, 1), StateWith([](FSkillUserState& S) { S.HP = 29; }), MSC::CONDITION_Stat},
        {"caster HP at least 30%, at 30%", StatCondition(1, 30, 1), StateWith([](FSkillUserState& S) { S.HP = 30; }), 0},
        {"caster MP below 50%, at 40%", StatCondition(2, 50, 0), StateWith([](FSkillUserState& S) { S.MP = 40; }), 0},
        {"target HP without a target", StatCondition(4, 30, 1), FSkillUserState(), MSC::CONDITION_Stat},
        {"target HP below 30%, target at 20%", StatCondition(4, 30, 0), StateWith([](FSkillUserState& S) { S.bTarget = 1, S.TargetHP = 20; }), 0},
        {"unknown stat kind", StatCondition(0, 30, 0), FSkillUserState(), 0},
        {"second-hand item missing", EquipCondition(1), FSkillUserState(), MSC::CONDITION_EquipItem},
        {"second-hand item worn", EquipCondition(1), StateWith([](FSkillUserState& S) { S.bSecondHandItem = 1; }), 0},
        {"weapon type listed", EquipCondition(2, {3, 5}), StateWith([](FSkillUserState& S) { S.WeaponType = 5; }), 0},
        {"weapon type not listed", EquipCondition(2, {3, 5}), StateWith([](FSkillUserState& S) { S.WeaponType = 4; }), MSC::CONDITION_EquipItem},
        {"no weapon", EquipCondition(2, {3, 5}), FSkillUserState(), MSC::CONDITION_EquipItem},
        {"HP equal to the HP cost", CostCondition(100, 0, 0), FSkillUserState(), MSC::CONDITION_Cost},
        {"HP above the HP cost", CostCondition(99, 0, 0), FSkillUserState(), 0},
        {"MP equal to the MP cost", CostCondition(0, 3, 10), StateWith([](FSkillUserState& S) { S.MP = 13; }), 0},
        {"MP below the MP cost", CostCondition(0, 3, 10), StateWith([](FSkillUserState& S) { S.MP = 12; }), MSC::CONDITION_Cost},
        {"too few items", CostCondition(0, 0, 0, 3), StateWith([](FSkillUserState& S) { S.Items = 2; }), MSC::CONDITION_Cost},
        {"enough items", CostCondition(0, 0, 0, 3), StateWith([](FSkillUserState& S) { S.Items = 3; }), 0},
        {"caster effect at a higher level", EffectCondition({Required}, {}), StateWith([](FSkillUserState& S) { S.CasterBuff = {5, 3, 0}; }), 0},
        {"caster effect at a lower level", EffectCondition({Required}, {}), StateWith([](FSkillUserState& S) { S.CasterBuff = {5, 1, 0}; }),
         MSC::CONDITION_CasterAbnormalStatus},
        {"one caster effect of the list", EffectCondition({{7, 1, 0}, Required}, {}), StateWith([](FSkillUserState& S) { S.CasterBuff = {5, 2, 0}; }), 0},
        {"target effect without a target", EffectCondition({}, {Required}), FSkillUserState(), MSC::CONDITION_TargetAbnormalStatus},
        {"target effect on the target", EffectCondition({}, {Required}),
         StateWith([](FSkillUserState& S) { S.bTarget = 1, S.TargetBuff = {5, 2, 4}; }), 0},
        {"target effect missing", EffectCondition({}, {Required}), StateWith([](FSkillUserState& S) { S.bTarget = 1; }),
         MSC::CONDITION_TargetAbnormalStatus},
    };
    for (const FSkillConditionRow& Row : Rows)
        EXPECT_EQ(Evaluate(Row.Condition, Row.State), Row.Bits) << Row.Name;
}

TEST_F(FSkillAvailabilityTest, AChangedMPCostScalesTheScaledPartOfItsMagicType)
{
    // A rise of 50 percent for magic type 2 turns the scaled 10 into 15 and leaves the fixed 3
    // alone, so the skill costs 18 MP: 18 is enough and 17 is not.
    Skills->OnChangedMPCost(2, 50.0);
    Skills->ClearCondition();
    AddConditionedSkill(WatchedSkill, CostCondition(0, 3, 10), 2);
    Skills->RegisterToCheckCondition(WatchedSkill);
    FSkillUserState State;
    State.MP = 18;
    Apply(State);
    EXPECT_EQ(Skills->ComputeSkillAvailability(WatchedSkill), 0);
    World->Player.MP = 17;
    EXPECT_EQ(Skills->ComputeSkillAvailability(WatchedSkill), MSC::CONDITION_Cost);
    // Another magic type pays the plain cost.
    AddConditionedSkill(WatchedSkill, CostCondition(0, 3, 10), 1);
    // The key stays registered while its row is replaced, and the new magic type counts at once.
    // The cost is 3 + 10 = 13, within the 17 MP left.
    EXPECT_EQ(Skills->ComputeSkillAvailability(WatchedSkill), 0);
    // A change past any MP asks for more than the player has, whatever that is.
    Skills->OnChangedMPCost(1, 1e15);
    // The scaled part grows to about 1e14, far beyond an INT, and must not wrap round to a small
    // or negative cost. With MAXINT - 1 MP, even a cost held at MAXINT is still one too many.
    World->Player.MP = MAXINT - 1;
    EXPECT_EQ(Skills->ComputeSkillAvailability(WatchedSkill), MSC::CONDITION_Cost);
}

TEST_F(FSkillAvailabilityTest, SkillsWithoutConditionsAreNeverWatched)
{
    GQvGameData->SetMagicSkillData(SkillRow(600, 1));
    Skills->RegisterToCheckCondition({600, 1, 0});
    // The skill has a data row but no condition data, so the registration adds nothing.
    EXPECT_EQ(Skills->GetConditionManager().GetRegisteredCount(), 0);
    EXPECT_EQ(Skills->ComputeSkillAvailability({600, 1, 0}), 0);
    // With conditions but not registered: 0 too.
    AddConditionedSkill({601, 1, 0}, CostCondition(1000, 0, 0));
    // The player's 100 HP cannot meet a cost of 1000, so this 0 means that the skill is not
    // watched, not that its conditions are met.
    EXPECT_EQ(Skills->ComputeSkillAvailability({601, 1, 0}), 0);
}

TEST_F(FSkillAvailabilityTest, OneEventPerFrameInWhichAConditionChanged)
{
    Recorder.Listen({NMagicSkillDataManager::SkillAvailabilityChangedEvent});
    // Without a reported change the pass sends no event.
    Skills->ApplyCondition();
    EXPECT_EQ(Recorder.Count(NMagicSkillDataManager::SkillAvailabilityChangedEvent), 0);
    Skills->OnChangedCondition(MSC::CONDITION_Stat);
    Skills->OnChangedCondition(MSC::CONDITION_Cost);
    Skills->ApplyCondition();
    // The first pass uses up both reports and sends one event for them, so this second pass has
    // nothing to send.
    Skills->ApplyCondition();
    EXPECT_EQ(Recorder.Count(NMagicSkillDataManager::SkillAvailabilityChangedEvent), 1);
    // The event carries no parameters, so it does not tell a listener which skill or condition
    // changed.
    EXPECT_TEXT_EQ(Recorder.Params(NMagicSkillDataManager::SkillAvailabilityChangedEvent)[0], TEXT(""));
}

TEST_F(FSkillAvailabilityTest, TheFramePassStoresFailingSkillsAndAnswersLevelBlind)
{
    AddConditionedSkill({700, 2, 0}, CostCondition(1000, 0, 0));
    AddConditionedSkill({701, 1, 0}, FQvMSConditionData());
    Skills->RegisterToCheckCondition({700, 2, 0});
    Skills->RegisterToCheckCondition({701, 1, 0});
    // Reports every kind, so that this first pass evaluates all the conditions of both skills.
    Skills->OnChangedCondition(MSC::CONDITION_All);
    Skills->ApplyCondition();
    EXPECT_EQ(Skills->GetSkillAvailability({700, 2, 0}), MSC::CONDITION_Cost);
    // The bits are stored under the full key. Only level 2 was registered, so level 1 has none,
    // and 0 here does not mean that the skill can be used.
    EXPECT_EQ(Skills->GetSkillAvailability({700, 1, 0}), 0);
    // This answer goes by the skill id alone: the failure stored for level 2 makes level 1
    // unavailable too.
    EXPECT_FALSE(Skills->IsSkillAvailable({700, 1, 0}));
    EXPECT_TRUE(Skills->IsSkillAvailable({701, 1, 0}));
    Skills->ClearCondition();
    // With the stored failures cleared the skill counts as available again, though its cost of
    // 1000 HP is no nearer to being met.
    EXPECT_TRUE(Skills->IsSkillAvailable({700, 2, 0}));
}

TEST_F(FSkillAvailabilityTest, FoundStatusEffectsStayCachedUntilTheirSideChanges)
{
    AddConditionedSkill(WatchedSkill, EffectCondition({{5, 1, 0}}, {}));
    Skills->RegisterToCheckCondition(WatchedSkill);
    FSkillUserState State;
    State.CasterBuff = {5, 1, 0};
    Apply(State);
    Skills->OnChangedCondition(MSC::CONDITION_All);
    Skills->ApplyCondition();
    EXPECT_EQ(Skills->GetSkillAvailability(WatchedSkill), 0);
    Console->GetDataManager()->BuffClearList();
    // The buff is gone, but only a stat change is reported, so the pass keeps the effect it found
    // before and the bits stay 0.
    Skills->OnChangedCondition(MSC::CONDITION_Stat);
    Skills->ApplyCondition();
    EXPECT_EQ(Skills->GetSkillAvailability(WatchedSkill), 0);
    // Only the report for the caster's side makes the pass look for the effect again. Code that
    // changes the player's buffs has to see that this report is made, or the old answer stands.
    Skills->OnChangedCondition(MSC::CONDITION_CasterAbnormalStatus);
    Skills->ApplyCondition();
    EXPECT_EQ(Skills->GetSkillAvailability(WatchedSkill), MSC::CONDITION_CasterAbnormalStatus);
}

TEST_F(FSkillAvailabilityTest, ItemCountsAreReadOnceBetweenCostChanges)
{
    AddConditionedSkill(WatchedSkill, CostCondition(0, 0, 0, 3));
    Skills->RegisterToCheckCondition(WatchedSkill);
    FSkillUserState State;
    State.Items = 3;
    Apply(State);
    Skills->OnChangedCondition(MSC::CONDITION_All);
    Skills->ApplyCondition();
    EXPECT_EQ(Skills->GetSkillAvailability(WatchedSkill), 0);
    // The count of 3 read in the first pass stays in use after this, until a cost change is
    // reported.
    Console->GetInventoryManager()->Clear();
    Skills->OnChangedCondition(MSC::CONDITION_Stat);
    Skills->ApplyCondition();
    EXPECT_EQ(Skills->GetSkillAvailability(WatchedSkill), 0);
    // Now the items are counted again: 0 of the 3 needed, so the cost fails.
    Skills->OnChangedCondition(MSC::CONDITION_Cost);
    Skills->ApplyCondition();
    EXPECT_EQ(Skills->GetSkillAvailability(WatchedSkill), MSC::CONDITION_Cost);
}

// A skill on the shortcut bar takes its availability at each frame pass with a change: it greys
// when the player's HP falls to its HP cost and comes back when the HP rises again.
TEST_F(FSkillAvailabilityTest, AShortcutBarSkillGreysWhileItsCostIsNotMet)
{
    AddConditionedSkill(WatchedSkill, CostCondition(50, 0, 0));
    Skills->RegisterToCheckCondition(WatchedSkill);
    QvParamStack Slot;
    // The handler takes its values by position, so their order matters. The third is the id of the
    // watched skill.
    for (const INT Value : {2, 3, static_cast<INT>(WatchedSkill.SkillID), 1, 0, 0, 1, 0, -1, 0})
        Slot.PushBack(static_cast<SQWORD>(Value));
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("AddShortCutItem"), Slot));
    // Fetched once and kept, because the passes below have to update this same item in place.
    const NCShortCutItem* OnBar = Console->GetShortcutItemManager()->GetShortcutItem(3);
    ASSERT_NE(OnBar, nullptr);
    const struct
    {
        INT HP;
        INT Disabled;
    } Frames[] = {{100, 0}, {50, MSC::CONDITION_Cost}, {51, 0}};
    for (const auto& Frame : Frames)
    {
        World->Player.HP = Frame.HP;
        // Has to come after the HP is set and before the pass, which takes the cost up again only
        // when a change was reported.
        Console->OnUpdateSkillIconByCost();
        Skills->ApplyCondition();
        // The item holds the failing bits themselves, not just 0 or 1. At 50 HP the cost of 50
        // fails, and at 51 it is met.
        EXPECT_EQ(OnBar->iSkillDisabled, Frame.Disabled) << Frame.HP;
    }
}
