// The shortcut bar: its slots and pages, the receivers that fill it from the server's messages,
// the registration and deletion requests, auto soulshots, and the use of a slot with its delay
// and cool-time refusal over the fake clock.
#include "../HandlerTest.h"

#include "GameData.h"
#include "GameDataRecords.h"
#include "ItemData.h"
#include "ItemRecords.h"
#include "MagicSkillData.h"
#include "IconTimerTextures.h"
#include "ShortcutServicesRecorder.h"
#include "Time.h"
#include "Console/NCOptionManager.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCUserBookMarkManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "ItemWindows/NCCoolTimeIcon.h"

#include <limits>

namespace
{
// These numbers open the recorded lines, as in "640 ShortcutPage=21". SetUp listens to these four,
// and a test that needs another event has to add it.
constexpr INT SlotEvent = 630;
constexpr INT PageEvent = 640;
constexpr INT ListEvent = 650;
constexpr INT ChatEvent = 540;

// Might and Guard are skill ids, Sit is an action id, and Potion, SoulShot and Scroll are item
// class ids. A server id names one held item: 5001 and 5004 are both of the Potion class, the
// second one equipped.
constexpr INT Might = 100;
constexpr INT Guard = 101;
constexpr INT Sit = 10;
constexpr INT Potion = 1060;
constexpr INT SoulShot = 1835;
constexpr INT Scroll = 736;
constexpr INT PotionServerID = 5001;
constexpr INT SoulShotServerID = 5002;
constexpr INT ScrollServerID = 5003;
constexpr INT SwordServerID = 5004;
}

// Fills the bar as the server does, by playing receivers with a value stack, then checks the
// slots, the event lines and what using a slot causes. Skill, item, action and recipe uses end in
// the Services recorder, while registrations, deletions, pet items and bookmarks show up as
// network requests. Two clocks matter: cool times run on the fake clock, and the delay after a use
// advances by the seconds given to Tick.
class ShortcutBarTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        appUseFakeClock(100.0, 0);
        Console->SetShortcutUseServices(&Services);
        Services.SoulShots.AddItem(SoulShot);
        // Slots build their command from this text, as in "/useshortcut 2 3".
        GQvGameData->SetCommand(27, TEXT("useshortcut"));
        AddSkillData(Might, TEXT("Might"), 0);
        // Operate type 3 makes Guard Stance the toggle skill, which has a longer delay after a use
        // than the other kinds tested.
        AddSkillData(Guard, TEXT("Guard Stance"), 3);
        FQvActionData Action;
        Action.ActionID = Sit;
        Action.Name = TEXT("Sit");
        Action.IconName = TEXT("Icon.action_sit");
        GQvGameData->SetActionData(Action);
        // Actions 4 and 77 reuse the name and icon of Sit. Action 4 is there for its own short
        // delay, 77 for the tests that change an action's texts.
        for (const INT Id : {4, 77})
        {
            Action.ActionID = Id;
            GQvGameData->SetActionData(Action);
        }
        AddItemData(Potion, TEXT("Restorative"), 0);
        AddItemData(SoulShot, TEXT("Soulshot"), 0);
        // The scroll has a message number, 17, where the other items have 0. Using it sends no
        // request at once, as the test of each kind's handler shows.
        AddItemData(Scroll, TEXT("Recall Scroll"), 17);
        AddInventory(PotionServerID, Potion, 0);
        AddInventory(SoulShotServerID, SoulShot, 0);
        AddInventory(ScrollServerID, Scroll, 0);
        AddInventory(SwordServerID, Potion, 1);
        Recorder.Listen({SlotEvent, PageEvent, ListEvent, ChatEvent});
    }

    void TearDown() override
    {
        // The option manager is reached through a global pointer, so a lock left on here could
        // carry over into the next test.
        NCOptionManager::GetObjPtr()->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), 0);
        HandlerTest::TearDown();
    }

    static void AddSkillData(INT Id, const TCHAR* Name, BYTE OperateType)
    {
        FQvMagicSkillData Skill;
        Skill.SkillID = static_cast<WORD>(Id);
        Skill.SkillLevel = 1;
        Skill.Name = Name;
        Skill.TexName = FString::Printf(TEXT("Icon.skill%d"), Id);
        Skill.OperateType = OperateType;
        GQvGameData->SetMagicSkillData(Skill);
    }
    static void AddItemData(INT ClassID, const TCHAR* Name, SWORD PopMsgNum)
    {
        FQvItemDataBase Data;
        Data.Name = Name;
        Data.IconName = FString::Printf(TEXT("Icon.item%d"), ClassID);
        Data.ConsumeType = 2;
        Data.PopMsgNum = PopMsgNum;
        GQvItemData->SetItemData(ClassID, Data);
    }
    void AddInventory(INT ServerID, INT ClassID, SWORD Equipped)
    {
        ItemSlotRecord Record;
        Record.ServerID = ServerID;
        Record.ClassID = ClassID;
        Record.ItemType = 5;
        Record.ItemNum = 40;
        Record.Equipped = Equipped;
        Console->GetInventoryManager()->AddItem(Record);
    }

    void Play(const TCHAR* Receiver, std::initializer_list<FStackValue> Values)
    {
        QvParamStack Stack = MakeStack(Values);
        // A name the registry does not know fails the test. The assertion leaves just this helper,
        // so the calling test goes on after it.
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, Receiver, Stack)) << Utf8(Receiver);
    }
    // A skill message needs all ten values; the same message cut to four is ignored. Type 7, the
    // second skill kind, uses the same layout.
    void AddSkill(INT Slot, INT SkillID, INT Type = 2) { Play(TEXT("AddShortCutItem"), {Type, Slot, SkillID, 1, 0, 0, 1, 0, -1, 0}); }
    // Owner 1 is the player and 2 the pet. Group is the reuse group, with -1 for none. Remain and
    // Total are the cool time, and a Total of 0 starts none.
    void AddItem(INT Slot, INT ServerID, INT Owner = 1, INT Group = -1, INT Remain = 0, INT Total = 0)
    {
        Play(TEXT("AddShortCutItem"), {1, Slot, ServerID, Owner, Group, Remain, Total, 0, 0, 0});
    }
    // Actions, macros, recipes and bookmarks (types 3 to 6) take the short message of four values.
    void AddOther(INT Type, INT Slot, INT Id) { Play(TEXT("AddShortCutItem"), {Type, Slot, Id, 1}); }

    NCShortcutItemManager* Bar() { return Console->GetShortcutItemManager(); }
    NCShortCutItem* Slot(INT ShortcutID) { return Bar()->GetShortcutItem(ShortcutID); }
    TArray<FString> Sent() { return Requests(); }
    static TArray<FString> Lines(std::initializer_list<const TCHAR*> Texts)
    {
        TArray<FString> Out;
        for (const TCHAR* Text : Texts)
            Out.AddItem(Text);
        return Out;
    }
    INT UsedSlots()
    {
        INT Count = 0;
        // Walks the whole bar rather than the slots a test has filled, so a leftover anywhere is
        // counted.
        for (INT Id = 0; Id < NCShortcutItemManager::SlotCount; ++Id)
            Count += Slot(Id)->IsUsed() ? 1 : 0;
        return Count;
    }
    void Lock(INT bLocked) { NCOptionManager::GetObjPtr()->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), bLocked); }

    // Stands in for the services that carry out a use and lists the calls in order. Tests empty
    // Calls between steps and can set CancelledGroundTarget to have the next skill use taken up by
    // that.
    FShortcutServicesRecorder Services;
};

TEST_F(ShortcutBarTest, PagesWrapAroundAndRefuseNumbersOutsideTheBar)
{
    // Pages run from 0 to 21. A number outside is refused with 0, the page stays where it was and
    // no event is raised.
    EXPECT_EQ(Bar()->SetShortcutPage(22), 0);
    EXPECT_EQ(Bar()->SetShortcutPage(-1), 0);
    // Up lowers the page number, so from page 0 it wraps round to 21. The result tells that it
    // worked and is not the new page.
    EXPECT_EQ(Bar()->ShortcutPageUp(), 1);
    EXPECT_EQ(Bar()->GetShortcutPage(), 21);
    // The joypad turns pages by name.
    Play(TEXT("JoypadShortcutUpDown"), {0});
    EXPECT_EQ(Bar()->GetShortcutPage(), 0);
    // For the joypad 0 means down and 1 means up. The value 2 is ignored, which is why five turns
    // leave four page events.
    Play(TEXT("JoypadShortcutUpDown"), {2});
    Play(TEXT("JoypadShortcutUpDown"), {1});
    Bar()->ShortcutPageDown();
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("640 ShortcutPage=21"), TEXT("640 ShortcutPage=0"),
                                           TEXT("640 ShortcutPage=21"), TEXT("640 ShortcutPage=0")}));

    const struct
    {
        // A slot's number is page * 12 + position: 21 * 12 + 11 = 263 and 1 * 12 + 2 = 14.
        // Position 12 on page 0 is refused, although the sum would land on the first slot of page
        // 1.
        INT Page, Position, Expected;
    } Positions[] = {{22, 0, -1}, {0, 12, -1}, {-1, 0, -1}, {0, -1, -1}, {21, 11, 263}, {1, 2, 14}};
    for (const auto& Case : Positions)
    {
        const NCShortCutItem* Found = NConsoleWnd::GetShortcutItem(Case.Page, Case.Position);
        EXPECT_EQ(Found, Case.Expected < 0 ? nullptr : Slot(Case.Expected)) << Case.Page << "," << Case.Position;
    }
    // 264 is the first number past the last slot. Lookups answer such numbers with null, and
    // clearing or deleting answers with 0.
    for (const INT Bad : {-1, 264})
    {
        EXPECT_EQ(Slot(Bad), nullptr);
        EXPECT_EQ(Bar()->GetShortcutDelay(Bad), nullptr);
        EXPECT_EQ(Bar()->ClearShortcutItem(Bad), 0);
        EXPECT_EQ(Bar()->DeleteShortcutItem(Bad), 0);
    }
}

TEST_F(ShortcutBarTest, AFullListLeavesOnlyTheSlotsItSentWithoutEventsForTheDroppedOnes)
{
    Play(TEXT("ReceiveShortCutList"), {});
    for (const INT Id : {0, 1, 2, 3, 4})
        AddSkill(Id, Might);
    Play(TEXT("UpdateShortCutList"), {});
    // The first list has filled slots 0 to 4. Its events are dropped here so that the lines below
    // belong to the second list alone.
    Recorder.Clear();

    Play(TEXT("ReceiveShortCutList"), {});
    AddSkill(1, Might);
    AddOther(3, 14, Sit);
    AddItem(263, PotionServerID);
    Play(TEXT("UpdateShortCutList"), {});

    // Slots 0, 2, 3 and 4 were held before and are missing from the new list. They are emptied
    // without a 630 of their own, so a window must take 650 as the sign to start afresh.
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({TEXT("650"), TEXT("630 ShortcutType=2 ClassID=100 ServerID=0 ShortcutID=1"),
                          TEXT("630 ShortcutType=3 ClassID=10 ServerID=0 ShortcutID=14"),
                          TEXT("630 ShortcutType=1 ClassID=1060 ServerID=5001 ShortcutID=263")}));
    EXPECT_EQ(UsedSlots(), 3);
    EXPECT_FALSE(Slot(0)->IsUsed());
    // An unused slot has type -1, not 0.
    EXPECT_EQ(Slot(0)->GetShortcutType(), -1);
    // The records are kept apart from the slots and have to lose the dropped entries too.
    EXPECT_EQ(Console->GetShortcutRecords().Num(), 3);
}

TEST_F(ShortcutBarTest, EachKindTakesItsNamesIconAndCommandFromTheGameData)
{
    MacroRecord Macro(5);
    Macro.Name = TEXT("Buffs");
    Console->GetDataManager()->MacroAdd(Macro);
    FQvRecipeData Recipe;
    Recipe.Index = 9;
    // The two ids differ on purpose: a recipe slot takes its name from the recipe item, "Recall
    // Scroll", and its icon from the product, Icon.item1060.
    Recipe.RecipeItemID = Scroll;
    Recipe.ProductItemID = Potion;
    GQvGameData->SetRecipeData(Recipe);
    ItemSlotRecord PetFood;
    PetFood.ServerID = 7001;
    PetFood.ClassID = Potion;
    // Item 7001 is held by the pet alone, so a message with owner 2 has to look in the pet's
    // inventory to find it.
    Console->GetDataManager()->PetInventoryAddItem(PetFood);

    // The rows all fill slot 14, each replacing the one before. That slot is page 14 / 12 = 1,
    // position 14 % 12 = 2, and the command counts both from 1: "/useshortcut 2 3". A recipe slot
    // keeps class id 0.
    const struct
    {
        const char* What;
        std::initializer_list<FStackValue> Message;
        INT ClassID;
        const TCHAR* Name;
        const TCHAR* Icon;
    } Cases[] = {
        {"skill", {2, 14, Might, 1, 0, 0, 1, 0, -1, 0}, Might, TEXT("Might"), TEXT("Icon.skill100")},
        {"second skill kind", {7, 14, Guard, 1, 0, 0, 1, 0, -1, 0}, Guard, TEXT("Guard Stance"), TEXT("Icon.skill101")},
        {"action", {3, 14, Sit, 1}, Sit, TEXT("Sit"), TEXT("Icon.action_sit")},
        {"macro", {4, 14, 5, 1}, 5, TEXT("Buffs"), TEXT("QvUI.MacroWnd.MACRO_ICON1")},
        {"recipe", {5, 14, 9, 1}, 0, TEXT("Recall Scroll"), TEXT("Icon.item1060")},
        {"inventory item", {1, 14, PotionServerID, 1, -1, 0, 0, 0, 0, 0}, Potion, TEXT("Restorative"), TEXT("Icon.item1060")},
        {"equipped item", {1, 14, SwordServerID, 1, -1, 0, 0, 0, 0, 0}, Potion, TEXT("Restorative"), TEXT("Icon.item1060")},
        {"pet's item", {1, 14, 7001, 2, -1, 0, 0, 0, 0, 0}, Potion, TEXT("Restorative"), TEXT("Icon.item1060")},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        QvParamStack Stack = MakeStack(Case.Message);
        Console->AddShortCutItem(Stack);
        const NCShortCutItem* Item = Slot(14);
        EXPECT_TRUE(Item->IsUsed()) << Case.What;
        EXPECT_EQ(Item->ClassID, Case.ClassID) << Case.What;
        EXPECT_TEXT_EQ(Item->Name, Case.Name) << Case.What;
        EXPECT_TEXT_EQ(Item->IconName, Case.Icon) << Case.What;
        EXPECT_TEXT_EQ(Item->MacroCommand, TEXT("/useshortcut 2 3")) << Case.What;
        EXPECT_NE(Item->GetIconTex(), nullptr) << Case.What;
        EXPECT_EQ(Recorder.Count(SlotEvent), 1) << Case.What;
    }
}

TEST_F(ShortcutBarTest, MacroSlotsCarryTheMacrosDescriptionAndActionSlotsBothTextures)
{
    MacroRecord Macro(5);
    Macro.Name = TEXT("Buffs");
    Macro.Description = TEXT("before the raid");
    Console->GetDataManager()->MacroAdd(Macro);
    FQvActionData Action;
    Action.ActionID = 77;
    Action.Name = TEXT("Wave");
    Action.Description = TEXT("waves a hand");
    Action.IconName = TEXT("Icon.action_wave");
    Action.IconNameEx1 = TEXT("Icon.action_wave_on");
    GQvGameData->SetActionData(Action);

    AddOther(4, 1, 5);
    AddOther(3, 2, 77);
    EXPECT_TEXT_EQ(Slot(1)->Description, TEXT("before the raid"));
    EXPECT_TEXT_EQ(Slot(2)->Description, TEXT("waves a hand"));
    EXPECT_TEXT_EQ(Slot(2)->IconName, TEXT("Icon.action_wave"));
    EXPECT_TEXT_EQ(Slot(2)->IconNameEx1, TEXT("Icon.action_wave_on"));

    Macro.Name = TEXT("Heals");
    Macro.Description = TEXT("after the raid");
    // The macro's new texts are stored first, since the message that follows carries just the
    // macro's id and a 2 for a change; the slot reads the texts again from the data manager.
    Console->GetDataManager()->MacroModify(Macro);
    Play(TEXT("UpdateShortCutMacro"), {5, 2});
    EXPECT_TEXT_EQ(Slot(1)->Name, TEXT("Heals"));
    EXPECT_TEXT_EQ(Slot(1)->Description, TEXT("after the raid"));
}

TEST_F(ShortcutBarTest, AnItemNobodyHoldsAndAShortMessageChangeNothing)
{
    const struct
    {
        const char* What;
        std::initializer_list<FStackValue> Message;
    } Cases[] = {
        {"unknown item", {1, 3, 9999, 1, -1, 0, 0, 0, 0, 0}},
        {"player's item asked of the pet", {1, 3, PotionServerID, 2, -1, 0, 0, 0, 0, 0}},
        {"short skill message", {2, 3, Might, 1}},
        {"text for a number", {3, 3, TEXT("Sit"), 1}},
    };
    for (const auto& Case : Cases)
    {
        QvParamStack Stack = MakeStack(Case.Message);
        Console->AddShortCutItem(Stack);
        // Slot, record and event are checked together, because a refused message must not leave
        // one of them changed without the others.
        EXPECT_FALSE(Slot(3)->IsUsed()) << Case.What;
        EXPECT_EQ(Console->GetShortcutRecords().Num(), 0) << Case.What;
        EXPECT_EQ(Recorder.Events.Num(), 0) << Case.What;
    }
}

TEST_F(ShortcutBarTest, RegistrationAndDeletionRequestsStopWhileTheBarIsLocked)
{
    AddSkill(5, Might);
    AddOther(6, 7, 2);
    AddOther(6, 8, 3);
    Engine.GetNetworkHandler()->ClearRequests();

    QvParamStack Register = MakeStack({2, 5, Might, 1, 0, 1, 0, 0});
    EXPECT_EQ(Console->RequestShortCutReg(Register), 1);
    // Exchanges two bookmark ids on the bar: slot 7 held 2 and is registered with 3, slot 8 held 3
    // and is registered with 2.
    Bar()->ModifyBookMarkID(2, 3);
    EXPECT_EQ(Bar()->DeleteShortcutItem(5), 1);
    EXPECT_TEXT_EQ(Sent(), Lines({TEXT("RequestShortCutReg 2|5|100|1|0|1|0|0"), TEXT("RequestShortCutReg 6|7|3|-1|0|1"),
                                  TEXT("RequestShortCutReg 6|8|2|-1|0|1"), TEXT("RequestShortCutDel 5")}));
    // Deleting frees the slot and drops the record at once, without waiting for the server's
    // answer.
    EXPECT_EQ(Console->GetShortcutRecords().Find(5), nullptr);
    EXPECT_FALSE(Slot(5)->IsUsed());
    // A deletion by the player is told with type 0 and ids of -1. A slot emptied by a change on
    // the server is told with type -1 and ids of 0, so listeners have to know both forms.
    EXPECT_TEXT_EQ(Recorder.Params(SlotEvent).Last(), TEXT("ShortcutType=0 ClassID=-1 ServerID=-1 ShortcutID=5"));

    Engine.GetNetworkHandler()->ClearRequests();
    Recorder.Clear();
    Lock(1);
    EXPECT_EQ(Console->RequestShortCutReg(Register), 0);
    // Under the lock the deletion still returns 1, yet the slot stays and nothing is sent, so the
    // result does not tell whether the slot is gone. A refused registration does return 0.
    EXPECT_EQ(Bar()->DeleteShortcutItem(7), 1);
    EXPECT_TRUE(Slot(7)->IsUsed());
    // The lock stops the player's changes, not the server's: a message still fills slot 9 and
    // raises its event.
    AddSkill(9, Might);
    EXPECT_EQ(Sent().Num(), 0);
    EXPECT_TRUE(Slot(9)->IsUsed());
    EXPECT_EQ(Recorder.Count(SlotEvent), 1);
}

TEST_F(ShortcutBarTest, AutoSoulshotsSurviveReAddingAndSwitchOffWithTheirLastSlot)
{
    AddItem(0, SoulShotServerID);
    AddItem(1, SoulShotServerID);
    // Auto use is switched by class id, so both slots that hold the soulshot turn on together.
    Bar()->SetAutoSoulShot(SoulShot, 1);
    EXPECT_TRUE(Slot(0)->IsAutoEquip() && Slot(1)->IsAutoEquip());
    AddItem(0, SoulShotServerID);
    EXPECT_TRUE(Slot(0)->IsAutoEquip());
    // Another item in the slot ends its auto state. Slot 0 stays on, and slot 2 takes the state
    // over from it below.
    AddItem(1, PotionServerID);
    EXPECT_FALSE(Slot(1)->IsAutoEquip());
    AddItem(2, SoulShotServerID);
    EXPECT_TRUE(Slot(2)->IsAutoEquip()) << "another slot holds the soulshot with auto on";

    Bar()->DeleteShortcutItem(0);
    EXPECT_EQ(Services.Calls.Num(), 0) << "slot 2 still holds the soulshot";
    // With slot 0 deleted and slot 1 holding a potion, slot 2 is the last one with the soulshot.
    // Removing it is what sends the request to switch auto use off.
    Bar()->DeleteShortcutItem(2);
    EXPECT_TEXT_EQ(Services.Calls, Lines({TEXT("RequestAutoSoulShot 1835 0")}));

    Bar()->SetAutoSoulShot(Potion, 1);
    // Class 0 names no item. After this call slot 1, which holds the potion, is off however the
    // call before left it.
    Bar()->SetAutoSoulShot(0, 0);
    EXPECT_FALSE(Slot(1)->IsAutoEquip());
}

TEST_F(ShortcutBarTest, ASlotStaysBusyForItsKindsDelayAfterAUse)
{
    const struct
    {
        const char* What;
        INT Type;
        INT Id;
        // The number of 16 ms ticks after which the slot is free again. 13 ticks are 208 ms where
        // 12 are 192, so that delay ends between the two; 63 ticks put the toggle skill's delay at
        // about a second.
        INT FreeOnTick;
    } Cases[] = {
        {"toggle skill", 2, Guard, 63}, {"soulshot", 1, SoulShotServerID, 21}, {"action 4", 3, 4, 1},
        {"other action", 3, Sit, 13},   {"other item", 1, PotionServerID, 13}, {"second skill kind", 7, Might, 13},
    };
    for (const auto& Case : Cases)
    {
        if (Case.Type == 1)
            AddItem(20, Case.Id);
        else if (Case.Type == 3)
            AddOther(3, 20, Case.Id);
        else
            AddSkill(20, Case.Id, Case.Type);
        // The player has learned neither the skills nor the actions, so those slots would be
        // inactive; the test switches the slot on by hand.
        Bar()->SetActivity(20, 1);
        Console->UseShortcut(20, 0, 0);
        const ShortcutDelayInfo* Delay = Bar()->GetShortcutDelay(20);
        ASSERT_TRUE(Delay->bBusy) << Case.What;
        INT Ticks = 0;
        // Delay points at the slot's own record, so the loop sees Tick change it. The limit of 100
        // lies above the longest delay, 63, and keeps a slot that stays busy from hanging the
        // test.
        while (Delay->bBusy && Ticks < 100)
        {
            Bar()->Tick(0.016f);
            ++Ticks;
        }
        EXPECT_EQ(Ticks, Case.FreeOnTick) << Case.What;
    }
}

// A frame time below zero (or not a number) advances no slot's delay; one too long to count in
// milliseconds ends it.
TEST_F(ShortcutBarTest, AFrameTimeOutOfRangeAdvancesNoDelayOrEndsIt)
{
    AddOther(3, 20, Sit);
    Bar()->SetActivity(20, 1);
    Console->UseShortcut(20, 0, 0);
    const ShortcutDelayInfo* Delay = Bar()->GetShortcutDelay(20);
    // 0.1 s counts as 100 ms, less than the action's delay of about 200 ms, so the slot is still
    // busy with a known Elapsed to compare against.
    Bar()->Tick(0.1f);
    ASSERT_TRUE(Delay->bBusy);
    for (const FLOAT Seconds : {-0.5f, -std::numeric_limits<FLOAT>::infinity(), std::numeric_limits<FLOAT>::quiet_NaN()})
    {
        Bar()->Tick(Seconds);
        EXPECT_TRUE(Delay->bBusy) << Seconds;
        EXPECT_EQ(Delay->Elapsed, 100u) << Seconds;
    }
    // 1e30 s would be 1e33 ms, more than an integer counter can hold, so the time must be limited
    // before it is converted.
    Bar()->Tick(1e30f);
    EXPECT_FALSE(Delay->bBusy);
}

TEST_F(ShortcutBarTest, ASkillSlotIsBusyWhileItsCoolTimeRunsAndABusyUseTellsTheTimeLeft)
{
    FQvSystemMsgData Message;
    Message.Format = TEXT("$s1: $s2 s left.");
    GQvGameData->SetSystemMsgData(2303, Message);
    AddSkill(0, Might);
    Bar()->SetActivity(0, 1);
    // The result is 0 although the skill was passed on. In the handler test a use that just
    // cancels a ground target returns 1.
    EXPECT_EQ(Console->UseShortcut(0, 0, 0), 0);
    EXPECT_TEXT_EQ(Services.Calls, Lines({TEXT("ProcessUseSkill 100 0 0")}));
    Bar()->Tick(0.016f);
    EXPECT_FALSE(Bar()->GetShortcutDelay(0)->bBusy) << "a cool time never started counts as ended";

    Console->UseShortcut(0, 0, 0);
    // The cool time has to start before the next Tick. Without a running one, that Tick would free
    // the slot, as it did above.
    Console->GetDataManager()->CoolTimeStart(Might, 2, 0.f, -1, 9.5f);
    Bar()->Tick(0.016f);
    Console->UseShortcut(0, 0, 0);
    // The third use finds the slot busy: the count stays at 2 and the chat tells the time left,
    // with 9.5 s cut to 9.
    EXPECT_EQ(Services.Calls.Num(), 2);
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(ChatEvent).Last(), TEXT("Msg")), TEXT("Might: 9 s left."));
    appAdvanceFakeClock(11.0);
    // Moving the clock past the cool time does not free the slot by itself; Tick is what compares
    // the two and clears the busy mark.
    Bar()->Tick(0.016f);
    EXPECT_FALSE(Bar()->GetShortcutDelay(0)->bBusy);
    Console->UseShortcut(0, 0, 0);
    EXPECT_EQ(Services.Calls.Num(), 3);
}

TEST_F(ShortcutBarTest, TheCoolTimeMessageSplitsTheRemainingSecondsIntoHoursMinutesAndSeconds)
{
    // The message is picked by the largest unit needed: 2303 for seconds, 2304 with minutes, 2305
    // with hours. The skill's name comes first in each.
    const struct
    {
        INT Id;
        const TCHAR* Format;
    } Messages[] = {{2303, TEXT("[$s1] $s2")}, {2304, TEXT("[$s1] $s2:$s3")}, {2305, TEXT("[$s1] $s2:$s3:$s4")}};
    for (const auto& Each : Messages)
    {
        FQvSystemMsgData Record;
        Record.Format = Each.Format;
        GQvGameData->SetSystemMsgData(Each.Id, Record);
    }
    NCDataManager* Data = Console->GetDataManager();
    // This only adds the record. Until it is started the skill may be used, just like one without
    // a record, while an id of -1 is refused.
    Data->CoolTimeAddItem(Might, 2, -1);
    EXPECT_EQ(Console->CheckCooltime(2, Might), 1) << "not started";
    EXPECT_EQ(Console->CheckCooltime(2, Guard), 1) << "no record";
    EXPECT_EQ(Console->CheckCooltime(2, -1), 0);
    const struct
    {
        // 3725.5 s less one hour leaves 125 s, which is 2 minutes and 5 seconds, told as 1:2:5
        // without leading zeros. Half seconds are dropped.
        FLOAT Seconds;
        const TCHAR* Text;
    } Cases[] = {{3725.5f, TEXT("[Might] 1:2:5")}, {65.5f, TEXT("[Might] 1:5")}, {9.5f, TEXT("[Might] 9")}};
    for (const auto& Case : Cases)
    {
        Data->CoolTimeStart(Might, 2, 0.f, -1, Case.Seconds);
        EXPECT_EQ(Console->CheckCooltime(2, Might), 0);
        EXPECT_TEXT_EQ(ChatParam(Recorder.Params(ChatEvent).Last(), TEXT("Msg")), Case.Text);
    }
    const INT Told = Recorder.Count(ChatEvent);
    // The last case ran for 9.5 s, so 9.7 s is just past its end, and no Tick has run since. The
    // use is still refused, but without a chat line, as there is no time left to tell.
    appAdvanceFakeClock(9.7);
    EXPECT_EQ(Console->CheckCooltime(2, Might), 0) << "no time left refuses silently";
    EXPECT_EQ(Recorder.Count(ChatEvent), Told);
}

TEST_F(ShortcutBarTest, EachKindIsUsedThroughItsHandler)
{
    MacroRecord Macro(5);
    Console->GetDataManager()->MacroAdd(Macro);
    ItemSlotRecord PetFood;
    PetFood.ServerID = 7001;
    PetFood.ClassID = Potion;
    Console->GetDataManager()->PetInventoryAddItem(PetFood);
    AddItem(0, PotionServerID);
    AddItem(1, 7001, 2);
    AddItem(2, ScrollServerID);
    AddSkill(3, Might);
    AddOther(3, 4, Sit);
    AddOther(4, 5, 5);
    AddOther(5, 6, 9);
    AddOther(6, 7, 2);
    Engine.GetNetworkHandler()->ClearRequests();

    // The slot itself is passed instead of its number, and the 1 after it arrives as the first
    // flag of the skill and action calls.
    for (INT Id = 0; Id <= 7; ++Id)
        Console->UseShortcut(Slot(Id), 1, 0);
    // The scroll in slot 2 appears in neither list. Pet items and bookmarks bypass the services
    // and go to the network, and the macro shows up only as running.
    EXPECT_TEXT_EQ(Services.Calls, Lines({TEXT("RequestUseItem 5001"), TEXT("ProcessUseSkill 100 1 0"),
                                          TEXT("UseAction 10 1 0"), TEXT("RequestRecipeItemMakeInfo 9")}));
    EXPECT_TEXT_EQ(Sent(), Lines({TEXT("RequestPetUseItem 7001"), TEXT("RequestTeleportBookMark 2")}));
    EXPECT_TRUE(Console->GetDataManager()->MacroGetByMacroID(5)->IsRunning());

    Services.Calls.Empty();
    // With a ground target cancelled, the use is spent on that: it returns 1 and the skill is not
    // called.
    Services.CancelledGroundTarget = 1;
    EXPECT_EQ(Console->UseShortcut(Slot(3), 0, 0), 1);
    EXPECT_EQ(Services.Calls.Num(), 0);
}

TEST_F(ShortcutBarTest, AnItemMessageStartsItsCoolTimeOnlyWithTimeLeft)
{
    NCDataManager* Data = Console->GetDataManager();
    // The soulshot joins reuse group 7 without being started, so the test can see whether the
    // potion's cool time sets off the rest of the group.
    Data->CoolTimeAddItem(SoulShot, 1, 7);
    // 12 s left of a total of 0 starts nothing; the same 12 s of 30 below do start the potion's
    // cool time.
    AddItem(0, PotionServerID, 1, 7, 12, 0);
    EXPECT_FALSE(Data->IsCoolTimeProgressing(Potion, 1));
    AddItem(0, PotionServerID, 1, 7, 12, 30);
    NCCoolTimeIcon* Record = nullptr;
    ASSERT_EQ(Data->CoolTimeFindItem(Potion, 1, &Record), 1);
    EXPECT_EQ(Record->GetRemainingTime(), 12);
    EXPECT_TRUE(Data->IsCoolTimeProgressing(SoulShot, 1)) << "its reuse group starts with it";

    // The longest cool time the server can send is told in the INT range.
    AddItem(0, PotionServerID, 1, 7, MAXINT, MAXINT);
    // Record was looked up before this message, so the running cool time is updated in place and
    // not replaced by a new record.
    EXPECT_EQ(Record->GetRemainingTime(), MAXINT);
    EXPECT_EQ(Record->GetTotalTime(), MAXINT);
    EXPECT_EQ(Console->CheckCooltime(1, Potion), 0);
}

TEST_F(ShortcutBarTest, ActivityFollowsTheItemUsabilitySkillsAndBasicActions)
{
    AddItem(0, PotionServerID);
    AddItem(1, SoulShotServerID);
    AddItem(2, ScrollServerID);
    NCInventoryManager* Inventory = Console->GetInventoryManager();
    ItemSlotRecord Unusable;
    // No held item has server id 9000, the held scroll being 5003. The scroll slot still goes
    // inactive, so the disabled list works by class.
    Unusable.ServerID = 9000;
    Unusable.ClassID = Scroll;
    Unusable.Usable = 0;
    Inventory->AddDisabledItemList(Unusable);
    const struct
    {
        INT Mode;
        std::initializer_list<INT> Listed;
        UBOOL Potion, SoulShot, Scroll;
    } Cases[] = {{0, {}, 1, 1, 0}, {0, {SoulShot}, 1, 0, 0}, {1, {SoulShot, Scroll}, 0, 1, 1}};
    // Mode 0 bars the listed classes and mode 1 allows just the listed ones. In the first two rows
    // the scroll is off through the disabled list alone; in the last one, being listed in mode 1
    // turns it on in spite of that.
    for (const auto& Case : Cases)
    {
        TArray<INT> Listed;
        for (const INT ClassID : Case.Listed)
            Listed.AddItem(ClassID);
        Inventory->SetItemUsability(Case.Mode, Listed);
        // The argument is the shortcut type to work out again: 1 for items here, 3 for actions
        // below.
        Console->UpdateShortcutActivity(1);
        EXPECT_EQ(Slot(0)->IsActivity(), Case.Potion) << Case.Mode;
        EXPECT_EQ(Slot(1)->IsActivity(), Case.SoulShot) << Case.Mode;
        EXPECT_EQ(Slot(2)->IsActivity(), Case.Scroll) << Case.Mode;
    }

    AddSkill(3, Might);
    EXPECT_FALSE(Slot(3)->IsActivity()) << "the player lacks the skill";
    // The object is handed over with the list and not deleted by the test.
    NCSkillStateCache::FCurrentSkill* Learned = new NCSkillStateCache::FCurrentSkill;
    Learned->SkillID = Might;
    TArray<NCSkillStateCache::FCurrentSkill*> Skills;
    Skills.AddItem(Learned);
    Console->GetDataManager()->SetCurrentSkill(Skills);
    // Learning the skill does not reach the slot by itself; the user info message makes the bar
    // work out its activity again.
    Play(TEXT("OnUserInfoUpdate"), {});
    EXPECT_TRUE(Slot(3)->IsActivity());

    AddOther(3, 4, Sit);
    EXPECT_FALSE(Slot(4)->IsActivity());
    TArray<INT> Basic;
    Basic.AddItem(Sit);
    Console->GetDataManager()->SetBasicAction(Basic);
    Console->UpdateShortcutActivity(3);
    EXPECT_TRUE(Slot(4)->IsActivity());
    Console->UseShortcut(4, 0, 0);
    EXPECT_TEXT_EQ(Services.Calls.Last(), TEXT("UseAction 10 0 0"));
}

TEST_F(ShortcutBarTest, ServerChangesOfItemsAndMacrosReachTheirSlots)
{
    MacroRecord Macro(5);
    Macro.Name = TEXT("Buffs");
    Console->GetDataManager()->MacroAdd(Macro);
    AddItem(0, PotionServerID);
    AddOther(4, 1, 5);
    AddOther(4, 2, 5);
    Recorder.Clear();
    Engine.GetNetworkHandler()->ClearRequests();

    ItemSlotRecord Fewer;
    Fewer.ServerID = PotionServerID;
    Fewer.ClassID = Potion;
    Fewer.ItemNum = 7;
    Console->GetInventoryManager()->UpdateItem(Fewer);
    // The message carries just the server id, so the inventory must be changed first. The same
    // message updates the slot while the item is held and empties it once the item is gone.
    Play(TEXT("UpdateShortCutItem"), {PotionServerID});
    EXPECT_EQ(Slot(0)->ItemNum, 7);
    Console->GetInventoryManager()->DeleteInvenItem(PotionServerID);
    Play(TEXT("UpdateShortCutItem"), {PotionServerID});
    EXPECT_FALSE(Slot(0)->IsUsed());

    Macro.Name = TEXT("Heals");
    Console->GetDataManager()->MacroModify(Macro);
    // Macro id 0 stands for every macro: slots 1 and 2 are both renamed and each raises its event.
    Play(TEXT("UpdateShortCutMacro"), {0, 2});
    EXPECT_TEXT_EQ(Slot(2)->Name, TEXT("Heals"));
    // A 0 as the second value means the macro was deleted. Each slot that held it is emptied and a
    // deletion is sent to the server for it.
    Play(TEXT("UpdateShortCutMacro"), {5, 0});
    EXPECT_TEXT_EQ(Sent(), Lines({TEXT("RequestShortCutDel 1"), TEXT("RequestShortCutDel 2")}));
    EXPECT_FALSE(Slot(1)->IsUsed() || Slot(2)->IsUsed());
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({TEXT("630 ShortcutType=1 ClassID=1060 ServerID=5001 ShortcutID=0"),
                          TEXT("630 ShortcutType=-1 ClassID=0 ServerID=0 ShortcutID=0"),
                          TEXT("630 ShortcutType=4 ClassID=5 ServerID=0 ShortcutID=1"),
                          TEXT("630 ShortcutType=4 ClassID=5 ServerID=0 ShortcutID=2"),
                          TEXT("630 ShortcutType=-1 ClassID=0 ServerID=0 ShortcutID=1"),
                          TEXT("630 ShortcutType=-1 ClassID=0 ServerID=0 ShortcutID=2")}));
}

TEST_F(ShortcutBarTest, ALanguageChangeRenamesEachKindFromItsOwnSourceAndLeavesOtherKindsAlone)
{
    MacroRecord Buffs(5);
    Buffs.Name = TEXT("Buffs");
    Console->GetDataManager()->MacroAdd(Buffs);
    MacroRecord Gone(6);
    Gone.Name = TEXT("Gone");
    Console->GetDataManager()->MacroAdd(Gone);
    FQvRecipeData Recipe;
    Recipe.Index = 9;
    Recipe.RecipeItemID = Scroll;
    Recipe.ProductItemID = Potion;
    GQvGameData->SetRecipeData(Recipe);
    NCUserBookMarkManager* BookMarks = NCUserBookMarkManager::GetObjPtr();
    // The bookmark has a name, "Village square", and an icon title, "Home"; the slot must show the
    // second.
    BookMarks->initialize(1, 1);
    BookMarks->addBookMarkSlot(1, FVector(), TEXT("Village square"), 3, TEXT("Home"));

    const struct
    {
        const char* What;
        std::initializer_list<FStackValue> Message;
        const TCHAR* Name;
        // How many slot events the language change may raise for this slot. The rows stand in slot
        // order, because the checking loop uses a row's index as its slot number.
        INT Events;
    } Cases[] = {
        {"item", {1, 0, PotionServerID, 1, -1, 0, 0, 0, 0, 0}, TEXT("Heiltrank"), 1},
        {"skill", {2, 1, Might, 1, 0, 0, 1, 0, -1, 0}, TEXT("Macht"), 1},
        {"second skill kind", {7, 2, Guard, 1, 0, 0, 1, 0, -1, 0}, TEXT("Wacht"), 1},
        {"action", {3, 3, Sit, 1}, TEXT("Sitzen"), 1},
        {"action now named by an empty text", {3, 4, 77, 1}, TEXT(""), 1},
        {"macro", {4, 5, 5, 1}, TEXT("Segen"), 1},
        {"macro no longer known keeps its name", {4, 6, 6, 1}, TEXT("Gone"), 1},
        {"bookmark takes its icon title", {6, 7, 1, 1}, TEXT("Home"), 1},
        {"recipe is skipped", {5, 8, 9, 1}, TEXT("Recall Scroll"), 0},
    };
    for (const auto& Case : Cases)
    {
        QvParamStack Stack = MakeStack(Case.Message);
        Console->AddShortCutItem(Stack);
    }
    AddItemData(Potion, TEXT("Heiltrank"), 0);
    // This renames the item behind the recipe slot as well, so the recipe row proves that its slot
    // keeps the old name.
    AddItemData(Scroll, TEXT("Rueckrufrolle"), 17);
    AddSkillData(Might, TEXT("Macht"), 0);
    AddSkillData(Guard, TEXT("Wacht"), 3);
    for (const auto& [Id, Name] : {std::pair{Sit, TEXT("Sitzen")}, std::pair{77, TEXT("")}})
    {
        FQvActionData Action;
        Action.ActionID = Id;
        Action.Name = Name;
        GQvGameData->SetActionData(Action);
    }
    Buffs.Name = TEXT("Segen");
    Console->GetDataManager()->MacroModify(Buffs);
    // Macro 6 is gone before the language changes, so its slot has no source for a new name. It
    // keeps the old one but still raises an event.
    Console->GetDataManager()->MacroDel(6);
    Recorder.Clear();

    Console->ResetConsoleLanguage();
    const TArray<FString> Raised = Recorder.Params(SlotEvent);
    for (INT ShortcutID = 0; ShortcutID < static_cast<INT>(std::size(Cases)); ++ShortcutID)
    {
        const auto& Case = Cases[ShortcutID];
        const FString Tail = FString::Printf(TEXT("ShortcutID=%d"), ShortcutID);
        INT Events = 0;
        // The key is compared together with the number, so "ShortcutID=1" would not match a line
        // that ends in "ShortcutID=11".
        for (INT Index = 0; Index < Raised.Num(); ++Index)
            Events += Raised(Index).Right(Tail.Len()) == Tail ? 1 : 0;
        EXPECT_TEXT_EQ(Slot(ShortcutID)->Name, Case.Name) << Case.What;
        EXPECT_EQ(Events, Case.Events) << Case.What;
    }
    // The bookmark manager is shared through a global pointer, so its slots are removed before the
    // next test.
    BookMarks->deleteAllSlot();
}

TEST_F(ShortcutBarTest, AutoMacroRepeatsOneMacroAndTheJoypadStopsIt)
{
    Console->GetDataManager()->MacroAdd(MacroRecord(5));
    Console->GetDataManager()->MacroAdd(MacroRecord(6));
    AddOther(4, 0, 5);
    AddOther(4, 1, 6);
    Bar()->SetAutoMacro(5, 1);
    EXPECT_TRUE(Slot(0)->IsAutoEquip());
    EXPECT_TRUE(Console->GetDataManager()->MacroGetByMacroID(5)->IsAutoRepeat());
    // One macro at a time can repeat: switching 6 on takes the mark off slot 0.
    Bar()->SetAutoMacro(6, 1);
    EXPECT_FALSE(Slot(0)->IsAutoEquip());
    EXPECT_TRUE(Slot(1)->IsAutoEquip());
    // The joypad first ends the repeating macro 6 and then uses slot 0, which starts macro 5.
    Play(TEXT("UseJoyPadShortcut"), {0});
    EXPECT_FALSE(Slot(1)->IsAutoEquip());
    EXPECT_FALSE(Console->GetDataManager()->MacroGetByMacroID(6)->IsRunning());
    EXPECT_TRUE(Console->GetDataManager()->MacroGetByMacroID(5)->IsRunning()) << "the joypad used slot 0";
}

TEST_F(ShortcutBarTest, AKeyTextureTheEngineReplacesIsLoadedAgain)
{
    UTexture* First = RegisterTestTexture(TEXT("QvUI_CT1.ShortcutWnd_DF_Key_F1"), 14, 10);
    EXPECT_EQ(Bar()->GetShortCutTexture(TEXT("QvUI_CT1.ShortcutWnd_DF_Key_F1")), First);
    // The same name now belongs to a new texture, so a pointer kept from the first lookup has to
    // be dropped. A name without a texture gives null.
    UTexture* Second = RegisterTestTexture(TEXT("QvUI_CT1.ShortcutWnd_DF_Key_F1"), 12, 10);
    EXPECT_EQ(Bar()->GetShortCutTexture(TEXT("QvUI_CT1.ShortcutWnd_DF_Key_F1")), Second);
    EXPECT_EQ(Bar()->GetShortCutTexture(TEXT("QvUI_CT1.ShortcutWnd_DF_Key_None")), nullptr);
}

TEST_F(ShortcutBarTest, EquipUsesOnlyAWearableItemWhoseGameDataIsAWeaponOrArmour)
{
    const struct
    {
        INT ServerID, ItemType;
        BYTE Kind;
        // Two things must agree: an inventory type of 0, 1 or 2 and a game data kind of weapon or
        // armour. 6003 has a wearable type but the wrong kind; 6004 and 6005 are weapons whose
        // types, 5 and -1, are not wearable.
        UBOOL bSent;
    } Cases[] = {
        {6000, 0, QVITEM_Weapon, 1}, {6001, 1, QVITEM_Armor, 1}, {6002, 2, QVITEM_Armor, 1},
        {6003, 2, QVITEM_Etc, 0},    {6004, 5, QVITEM_Weapon, 0}, {6005, -1, QVITEM_Weapon, 0},
    };
    for (const auto& Case : Cases)
    {
        FQvItemDataBase Data;
        Data.Name = TEXT("Gear");
        Data.ItemKind = Case.Kind;
        GQvItemData->SetItemData(Case.ServerID + 1000, Data);
        ItemSlotRecord Record;
        Record.ServerID = Case.ServerID;
        Record.ClassID = Case.ServerID + 1000;
        Record.ItemType = static_cast<SWORD>(Case.ItemType);
        Record.ItemNum = 1;
        Console->GetInventoryManager()->AddItem(Record);
        AddItem(0, Case.ServerID);
        Engine.GetNetworkHandler()->ClearRequests();
        Console->Equip(0);
        EXPECT_TEXT_EQ(Sent(), Case.bSent ? Lines({*FString::Printf(TEXT("RequestUseItem %d|0"), Case.ServerID)})
                                          : TArray<FString>())
            << Case.ServerID;
    }
    Engine.GetNetworkHandler()->ClearRequests();
    AddSkill(1, Might);
    // In turn a skill slot, an empty slot and numbers on both sides of the bar; none of them may
    // send a request.
    for (const INT Empty : {1, 2, -1, 264})
        Console->Equip(Empty);
    EXPECT_TEXT_EQ(Sent(), TArray<FString>());
}

TEST_F(ShortcutBarTest, OnlyASkillSlotAnswersItsSkillsUsability)
{
    AddItem(0, PotionServerID);
    AddSkill(1, Might);
    AddSkill(2, Guard, 7);
    const struct
    {
        INT ShortcutID;
        UBOOL bUsable;
        // The skill id written for the caller, -1 when the slot does not answer. The second skill
        // kind in slot 2 counts as not answering, although it holds a skill.
        INT SkillID;
    } Cases[] = {{0, 0, -1}, {1, 1, Might}, {2, 0, -1}, {3, 0, -1}, {-1, 0, -1}};
    for (const auto& Case : Cases)
    {
        // The start value matches no expected id, so a call that leaves it unwritten fails.
        INT SkillID = 1234;
        EXPECT_EQ(Console->IsShortcutItemUsable(Case.ShortcutID, SkillID), Case.bUsable) << Case.ShortcutID;
        EXPECT_EQ(SkillID, Case.SkillID) << Case.ShortcutID;
    }
    // Half of a 10 s cool time has passed. The slot is then not usable but still tells its skill
    // id, so a caller can tell a waiting skill from a slot without one.
    Console->GetDataManager()->CoolTimeAddItem(Might, 2, 0);
    Console->GetDataManager()->CoolTimeStart(Might, 2, 5.f, 0, 10.f);
    INT SkillID = 0;
    EXPECT_FALSE(Console->IsShortcutItemUsable(1, SkillID));
    EXPECT_EQ(SkillID, Might);
}

TEST_F(ShortcutBarTest, TheSkillListAndTheUltimatePointsReachTheSkillSlots)
{
    Recorder.Listen({5150});
    AddSkill(0, Might);
    AddSkill(1, Guard, 7);
    AddSkill(2, Guard);
    // Type, level, sub-level, skill id, lock, can-enchant, reuse share group.
    Play(TEXT("EachSkillInfo"), {1, 4, 2, Might, 0, 0, 0});
    Play(TEXT("EachSkillInfo"), {1, 3, 0, Guard, 0, 0, 0});
    // Level and sub-level for each slot. Guard sits in slots 1 and 2 as different kinds, and its
    // one message must reach both.
    const INT Expected[][2] = {{4, 2}, {3, 0}, {3, 0}};
    for (INT Id = 0; Id < 3; ++Id)
    {
        EXPECT_EQ(Slot(Id)->Level, Expected[Id][0]) << Id;
        EXPECT_EQ(Slot(Id)->SubLevel, Expected[Id][1]) << Id;
    }

    EXPECT_FALSE(Slot(0)->IsActivity());
    auto* Learned = new NCSkillStateCache::FCurrentSkill;
    Learned->SkillID = Might;
    TArray<NCSkillStateCache::FCurrentSkill*> Skills;
    Skills.AddItem(Learned);
    Console->GetDataManager()->SetCurrentSkill(Skills);
    Recorder.Clear();
    // The message does more than pass the points on: it also has the skill slots look again at
    // what the player has learned. That raises no slot event, so the 5150 line stands alone.
    Play(TEXT("OnUpdateUltimateSkillPointBarEachWindow"), {100, 700});
    EXPECT_TRUE(Slot(0)->IsActivity());
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("5150 ServerID=100 CurrentUltimateSkillPoint=700")}));
}
