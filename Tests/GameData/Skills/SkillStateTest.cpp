// The player's buffs with the magic attribute state they switch on, the toggle actions of the
// action groups, and the learned skills.
#include "../GameDataTest.h"
#include "SkillFixtures.h"

#include "TextureRegistry.h"
#include "Controls/NCStatusIconCtrl.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"

namespace
{
// Gives the data manager buffs, mixed toggles, actions and learned skills, and reads back the
// state it derives from them. MixToggle and AddAction write to the engine's tables, while AddBuff
// and SetSkills hand their items to Data. The tables must be filled before Data receives the ids,
// because a toggle's attribute and an action's group are found there. Textures are registered with
// the engine and not with Data, so TearDown resets them separately.
class FSkillStateTest : public FDataManagerTest
{
protected:
    void TearDown() override
    {
        FDataManagerTest::TearDown();
        appResetEngineTextures();
    }

    void AddBuff(const MagicSkillUniqueKey& Key)
    {
        auto* Buff = new NCStatusIconItem;
        Buff->ClassID = Key.SkillID;
        Buff->Level = Key.Level;
        Buff->SubLevel = Key.SubLevel;
        Data->BuffAddList(Buff);
    }
    // A mixed magic toggle of the attribute, as skill id 900 + attribute at level 1.
    static INT MixToggle(BYTE Attribute)
    {
        FQvMagicSkillData Row = SkillRow(900 + Attribute, 1);
        Row.MixMagicAttribute = Attribute;
        GQvGameData->SetMagicSkillData(Row);
        return Row.SkillID;
    }
    void AddAction(INT ActionID, INT Group)
    {
        FQvActionData Action;
        Action.ActionID = ActionID;
        Action.ToggleGroup = Group;
        GQvGameData->SetActionData(Action);
    }
    // Keeps the order given, which decides the look-up by name when two skills share one.
    void SetSkills(std::initializer_list<std::pair<INT, const TCHAR*>> Skills)
    {
        TArray<NCSkillStateCache::FCurrentSkill*> Nodes;
        for (const auto& [ID, Name] : Skills)
        {
            auto* Node = new NCSkillStateCache::FCurrentSkill;
            Node->SkillID = ID;
            Node->Name = Name;
            Nodes.AddItem(Node);
        }
        Data->SetCurrentSkill(Nodes);
    }
};
}

TEST_F(FSkillStateTest, ABuffCoversARequiredEffectAtItsLevelAndSubLevelOrAbove)
{
    struct FRow
    {
        MagicSkillUniqueKey Buff;
        UBOOL bCovers;
    };
    const MagicSkillUniqueKey Required{5, 3, 0};
    // A higher sub-level does not make up for a lower level: {5, 2, 9} does not cover {5, 3, 0}.
    // Another skill id does not cover it at any level shown.
    const FRow Rows[] = {{{5, 4, 1}, 1}, {{5, 3, 0}, 1}, {{5, 2, 9}, 0}, {{6, 9, 9}, 0}};
    for (const FRow& Row : Rows)
    {
        Data->BuffClearList();
        AddBuff(Row.Buff);
        // Starts with a key that is neither the buff nor empty, so the check below proves that a
        // miss resets it.
        MagicSkillUniqueKey Found{1, 1, 1};
        EXPECT_EQ(Data->FindBuff(Required, Found), Row.bCovers) << Row.Buff.SkillID << " " << Row.Buff.Level;
        EXPECT_EQ(Found, Row.bCovers ? Row.Buff : MagicSkillUniqueKey());
        EXPECT_EQ(Data->HaveBuff(Required), Row.bCovers);
    }
    // The buff of the last row is still in the list, so index 0 gives its id 6, and an index past
    // the end gives -1.
    EXPECT_EQ(Data->BuffGetClassID(0), 6);
    EXPECT_EQ(Data->BuffGetClassID(1), -1);
}

TEST_F(FSkillStateTest, TheSixMixedTogglesTogetherSwitchOnEveryAttribute)
{
    TArray<INT> IDs;
    for (BYTE Attribute = 1; Attribute <= 6; ++Attribute)
        IDs.AddItem(MixToggle(Attribute));
    IDs.AddItem(42); // a skill the engine lacks is skipped
    for (const TCHAR* Name : {TEXT("Icon.icon_panel.toggle_all_panel"), TEXT("Icon.icon_panel.toggle_fire_panel")})
        RegisterEngineTexture(new UTexture(Name, FImage(2, 2)));
    Data->UpdateMagicAttributeState(IDs);
    EXPECT_EQ(Data->GetMagicAttributeState(), NCSkillStateCache::AllAttributes);
    ASSERT_NE(Data->GetMixMagicToggleIcon(), nullptr);
    EXPECT_TEXT_EQ(Data->GetMixMagicToggleIcon()->GetName(), TEXT("Icon.icon_panel.toggle_all_panel"));

    Data->BuffClearList();
    // Clearing the buffs also switches the attributes off and takes the icon away.
    EXPECT_EQ(Data->GetMagicAttributeState(), 0);
    EXPECT_EQ(Data->GetMixMagicToggleIcon(), nullptr);
    // These are attributes 1, 5, 2, 3 and 4. With 6 missing the set is not complete, and the state
    // is the last one given, 4, not the highest.
    Data->UpdateMagicAttributeState(TArray<INT>{IDs[0], IDs[4], IDs[1], IDs[2], IDs[3]});
    EXPECT_EQ(Data->GetMagicAttributeState(), 4);
    ASSERT_NE(Data->GetMixMagicToggleIcon(), nullptr);
    EXPECT_TEXT_EQ(Data->GetMixMagicToggleIcon()->GetName(), TEXT("Icon.icon_panel.toggle_fire_panel"));
}

// All six attributes switched on start the all-attribute effect over, once it was loaded; other
// states leave it running.
TEST_F(FSkillStateTest, AllSixAttributesRestartTheLoadedAllAttributeEffect)
{
    TArray<INT> IDs;
    for (BYTE Attribute = 1; Attribute <= 6; ++Attribute)
        IDs.AddItem(MixToggle(Attribute));
    UTexture* Effect = new UTexture(TEXT("Qv_SKILLTIME.AttachToggleStart.AttachToggleStart_00"), FImage(2, 2));
    RegisterEngineTexture(Effect);
    Data->UpdateMagicAttributeState(IDs);
    EXPECT_EQ(Effect->AnimationResets, 0) << "not loaded yet";
    // This call loads the effect, and from here on a restart can reach it.
    ASSERT_EQ(Data->GetAttachToggleStartTexture(), Effect);
    // Moves the animation off its start, so that a restart shows as a return to 0.
    Effect->AnimPosition = 3.f;
    Data->BuffClearList();
    Data->UpdateMagicAttributeState(TArray<INT>{IDs[0], IDs[1]});
    EXPECT_EQ(Effect->AnimationResets, 0);
    Data->BuffClearList();
    Data->UpdateMagicAttributeState(IDs);
    EXPECT_EQ(Effect->AnimationResets, 1);
    EXPECT_EQ(Effect->AnimPosition, 0.f);
}

TEST_F(FSkillStateTest, OneToggleActionOfEachGroupIsSelected)
{
    AddAction(10, 7);
    AddAction(11, 7);
    AddAction(12, 0);
    AddAction(20, 8);
    // The first action listed in each group starts out selected: 10 for group 7 and 20 for group
    // 8.
    Data->SetBasicAction(TArray<INT>{10, 11, 12, 20});
    EXPECT_EQ(Data->GetBasicAction(), (TArray<INT>{10, 11, 12, 20}));
    EXPECT_EQ(Data->IsExistSelectedToggleAction(10), 1);
    EXPECT_EQ(Data->IsExistSelectedToggleAction(11), 0);
    EXPECT_EQ(Data->IsExistSelectedToggleAction(20), 1);
    // Group 0 is no toggle group, so action 12 gives -1 like an unknown action, while 0 means a
    // toggle that is not selected.
    EXPECT_EQ(Data->IsExistSelectedToggleAction(12), -1);
    EXPECT_EQ(Data->IsExistSelectedToggleAction(99), -1);

    // Selecting 11 takes the selection from 10, its partner in group 7, and leaves group 8 alone.
    Data->ChangeCurrentSelectedToggleAction(11);
    EXPECT_EQ(Data->IsExistSelectedToggleAction(10), 0);
    EXPECT_EQ(Data->IsExistSelectedToggleAction(11), 1);
    EXPECT_EQ(Data->IsExistSelectedToggleAction(20), 1);
    // An unknown action changes nothing, so 11 stays selected.
    Data->ChangeCurrentSelectedToggleAction(99);
    EXPECT_EQ(Data->IsExistSelectedToggleAction(11), 1);
    // A restart keeps the actions and the quest arrow.
    Data->bQuestOn = 1;
    Data->Arrow3DTargetType = 2;
    Data->Clear();
    EXPECT_EQ(Data->IsExistSelectedToggleAction(11), 1);
    EXPECT_EQ(Data->bQuestOn, 1);
    EXPECT_EQ(Data->Arrow3DTargetType, 2);
}

TEST_F(FSkillStateTest, LearnedSkillsAreFoundByIdAndByName)
{
    SetSkills({{3, TEXT("Might")}, {8, TEXT("Shield")}, {5, TEXT("Might")}});
    // The 99 shows that the call replaces the array's content and does not add to it.
    TArray<INT> IDs{99};
    Data->GetCurrtSkillIDs(IDs);
    EXPECT_EQ(IDs, (TArray<INT>{3, 8, 5}));
    EXPECT_TRUE(Data->IsContainsCurrentSkill(8));
    // Asks for the same skill again, then for one earlier in the list, as an answer must not
    // depend on the look-up before it.
    EXPECT_TRUE(Data->IsContainsCurrentSkill(8));
    EXPECT_TRUE(Data->IsContainsCurrentSkill(3));
    EXPECT_FALSE(Data->IsContainsCurrentSkill(4));
    // Skills 3 and 5 share this name, and the first in list order is given. An unknown name gives
    // 0.
    EXPECT_EQ(Data->GetCurrentSkillID(TEXT("Might")), 3);
    EXPECT_EQ(Data->GetCurrentSkillID(TEXT("Unknown")), 0);

    // A new list replaces the old one entirely, so 8, found a moment ago, must no longer be known.
    SetSkills({{4, TEXT("Haste")}});
    EXPECT_FALSE(Data->IsContainsCurrentSkill(8));
    EXPECT_TRUE(Data->IsContainsCurrentSkill(4));
    // Unlike the toggle actions, the learned skills do not survive this call.
    Data->Clear();
    EXPECT_FALSE(Data->IsContainsCurrentSkill(4));
}
