// The shortcut bar's slot window: its key labels, clicks and right clicks, dragging a shortcut
// out by the 30-pixel rule, registering what is dropped on it by the window it comes from, and
// its tooltip.
#include "ControlsTest.h"

#include "GameData.h"
#include "IconTimerTextures.h"
#include "MacroGameServicesRecorder.h"
#include "ItemRecords.h"
#include "MagicSkillData.h"
#include "NetworkRequests.h"
#include "ShortcutServicesRecorder.h"
#include "UIEventRecorder.h"
#include "Time.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/ScriptStructsControl.h"
#include "Console/NCOptionManager.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Window/NCDrawItem.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/NCTooltipManager.h"
#include "Window/TooltipInfo.h"
#include "Window/UIEventIDs.h"

namespace
{
constexpr INT SkillID = 1068;
constexpr INT SoulShotClass = 1835;
// Differs from the class id on purpose: a shortcut to the item carries this server id, while the
// auto soulshot request carries the class id, so the expected texts show which of the two was
// used.
constexpr INT SoulShotServerID = 7002;
// The first slot's screen rectangle: the bar frame at (100, 100), the slot at (10, 10) in it.
constexpr INT SlotLeft = 110;
constexpr INT SlotTop = 110;
// The slots start at 10 and 60 inside the bar, so the first spans x 110 to 146 and the second 160
// to 196. SlotLeft + 55 = 165 is therefore five pixels inside the second slot.
constexpr INT SlotSize = 36;
}

// Puts two slots on one bar frame and reads results at the edges: uses in Services.Calls, requests
// to the server in Requests(), script events in Events. Shortcuts come in through the console as
// the parameter lists that Fill builds.
class ShortcutSlotTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because everything below works on Console, and the bar must
        // exist before AddSlot registers the slots in it.
        ControlsTest::SetUp();
        Console->SetShortcutUseServices(&Services);
        Services.SoulShots.AddItem(SoulShotClass);
        FQvMagicSkillData Skill;
        Skill.SkillID = SkillID;
        Skill.SkillLevel = 1;
        Skill.Name = TEXT("Might");
        GQvGameData->SetMagicSkillData(Skill);
        // Ties the two ids together: the shortcut message names server id 7002 and the expected
        // request names class 1835, and this record holds both.
        ItemSlotRecord Shot;
        Shot.ServerID = SoulShotServerID;
        Shot.ClassID = SoulShotClass;
        Shot.ItemType = 5;
        Console->GetInventoryManager()->AddItem(Shot);
        DeclareRightClick();
        Bar = AddFrame(TEXT("ShortcutWnd"), NewScript(), 100.f, 100.f, 200.f, 60.f);
        First = AddSlot(TEXT("Shortcut1"), 10.f, 0);
        Second = AddSlot(TEXT("Shortcut2"), 60.f, 1);
    }
    void TearDown() override
    {
        // The option manager is reached through a static accessor, so a lock set by the drag test
        // would otherwise carry over into later tests.
        NCOptionManager::GetObjPtr()->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), 0);
        ControlsTest::TearDown();
    }

    // ShortcutID serves twice here: as the slot's position on the bar and as the number of the
    // shortcut it shows. The two can differ, as when the second slot is later given shortcut 13
    // but keeps position 1.
    NCShortcutItemWnd* AddSlot(const TCHAR* Name, FLOAT X, INT ShortcutID)
    {
        auto* Slot = new NCShortcutItemWnd;
        Slot->SetWindowName(Name, 0);
        Slot->SetPosition(X, 10.f, static_cast<FLOAT>(SlotSize), static_cast<FLOAT>(SlotSize));
        EXPECT_NE(Bar->RegisterChildWindow(Slot, NCWS_Shown), nullptr);
        Slot->SetShortcutSlotID(ShortcutID);
        Slot->SetItem(ShortcutID);
        return Slot;
    }
    // Pushes the values in the order given. The first is the kind (1 item, 2 skill, 4 macro in
    // these tests), the second the shortcut number and the third the id, so {4, 1, 5, 1} puts
    // macro 5 on shortcut 1.
    void Fill(std::initializer_list<SQWORD> Message)
    {
        QvParamStack Stack;
        for (const SQWORD Value : Message)
            Stack.PushBack(Value);
        Console->AddShortCutItem(Stack);
    }
    void FillSkill(INT ShortcutID) { Fill({2, ShortcutID, SkillID, 1, 0, 0, 1, 0, -1, 0}); }
    // Gives one text line per request the handler holds. Tests that look at several rounds call
    // ClearRequests between them, so that a line belongs to the round being checked.
    TArray<FString> Requests() { return NetworkRequestLines(*Engine.GetNetworkHandler()); }
    // The left button pressed in the first slot, dragged to (X, Y) and released there.
    void DragFirstTo(INT X, INT Y)
    {
        Tick(30, SixtiethSecond);
        Press(SlotLeft + 5, SlotTop + 5);
        MoveTo(X, Y, 1);
        Release(X, Y);
        // Puts the drag state back to none whatever the release left behind, so the next drag in a
        // loop starts from the same state.
        Console->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
    }
    NCShortcutItemManager* Manager() { return Console->GetShortcutItemManager(); }

    FShortcutServicesRecorder Services;
    FUIEventRecorder Events;
    // The scripts' right click, journaled while a test listens (the script class is shared by the
    // suite's other tests, whose journals do not expect it).
    static bool& ListeningToRightClicks()
    {
        // One flag for the whole process, which outlives the fixture, so a test that sets it must
        // clear it again. It is reached through a static function because the script handler is a
        // lambda that captures nothing.
        static bool bListening = false;
        return bListening;
    }
    static void DeclareRightClick()
    {
        // Only the size of this struct is used, to declare how large the parameter block is. The
        // handler ignores the values.
        struct FRightClickParms
        {
            UWindowHandle* Handle;
            INT X;
            INT Y;
        };
        // SetUp calls this for every test, but the static initializer runs the declaration just
        // once, on the first call. A plain call would declare the function again on the shared
        // class each time.
        static const bool bDeclared = [] {
            ControlsScriptClass()->DeclareScriptFunction(TEXT("OnRButtonDown"), sizeof(FRightClickParms),
                                                         [](UObject*, void*) {
                                                             if (ListeningToRightClicks())
                                                                 Note(TEXT("OnRButtonDown"));
                                                         });
            return true;
        }();
        (void)bDeclared;
    }

    NCControlsTestFrame* Bar = nullptr;
    NCShortcutItemWnd* First = nullptr;
    NCShortcutItemWnd* Second = nullptr;
};

TEST_F(ShortcutSlotTest, AKeyLabelShowsTheModifiersAndTheKeyOrTheEllipsis)
{
    for (const TCHAR* Name : {TEXT("Ellipsis"), TEXT("AND"), TEXT("CTRL"), TEXT("ALT")})
        RegisterTestTexture(FString(TEXT("QvUI_CT1.ShortcutWnd_DF_Key_")) + Name, 12, 11);
    // The key's texture has another size than the modifiers' 12 x 11, so the expected tiles tell
    // the two apart.
    RegisterTestTexture(TEXT("QvUI_CT1.ShortcutWnd_DF_Key_F1"), 14, 10);
    // With CTRL and F1, the modifier takes its 12 x 11 texture at x 0, the AND sign is drawn 5 x 9
    // at x 11 whatever its texture's size, and the key follows at 11 + 5 = 16. Two modifiers
    // replace the whole label, key included, with the ellipsis. SHIFT has no texture registered
    // here, so the key stands alone at x 0 with no gap left for it.
    const struct
    {
        const char* What;
        const TCHAR* Key;
        const TCHAR* First;
        const TCHAR* Second;
        TArray<FString> Tiles;
    } Cases[] = {
        {"key only", TEXT("F1"), TEXT(""), TEXT(""), Lines({TEXT("QvUI_CT1.ShortcutWnd_DF_Key_F1 0 0 14 10")})},
        {"key and a modifier", TEXT("F1"), TEXT("CTRL"), TEXT(""),
         Lines({TEXT("QvUI_CT1.ShortcutWnd_DF_Key_CTRL 0 0 12 11"), TEXT("QvUI_CT1.ShortcutWnd_DF_Key_AND 11 0 5 9"),
                TEXT("QvUI_CT1.ShortcutWnd_DF_Key_F1 16 0 14 10")})},
        {"both modifiers", TEXT("F1"), TEXT("CTRL"), TEXT("ALT"), Lines({TEXT("QvUI_CT1.ShortcutWnd_DF_Key_Ellipsis 0 0 12 11")})},
        {"a modifier without texture", TEXT("F1"), TEXT("SHIFT"), TEXT(""), Lines({TEXT("QvUI_CT1.ShortcutWnd_DF_Key_F1 0 0 14 10")})},
    };
    NCGDevice* Device = Console->GetVirtualWndMain()->GetGDevice();
    // The label is drawn by a direct call instead of a full paint, so the device must be given the
    // canvas by hand and let go of it at the end.
    Device->RegisterDevice(Canvas());
    for (const auto& Case : Cases)
    {
        FShortcutCommandItem Command;
        Command.Key = Case.Key;
        Command.subkey1 = Case.First;
        Command.subkey2 = Case.Second;
        Canvas()->ClearCalls();
        First->DrawShortCutCommandTexture(Device, Command);
        Device->Flush();
        TArray<FString> Tiles;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            // The cast gives null for a call without a material as well as for a material that is
            // no texture, so both drop out of the list.
            if (const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material))
                Tiles.AddItem(FString::Printf(TEXT("%s %d %d %d %d"), *Texture->GetName(), INT(Call.X), INT(Call.Y),
                                              INT(Call.Width), INT(Call.Height)));
        }
        EXPECT_TEXT_EQ(Tiles, Case.Tiles) << Case.What;
    }
    Device->UnRegisterDevice();
}

TEST_F(ShortcutSlotTest, AClickUsesTheShortcutOrHandsItsNumberToTheScripts)
{
    FillSkill(0);
    First->SetItem(0);
    // The shortcut must be active for the click to count; the end of this test shows that an
    // inactive one ignores the same click.
    Manager()->SetActivity(0, 1);
    Press(SlotLeft + 5, SlotTop + 5);
    Release(SlotLeft + 5, SlotTop + 5);
    EXPECT_TEXT_EQ(Services.Calls, Lines({TEXT("ProcessUseSkill 1068 0 0")}));

    Events.Listen({NCShortcutItemWnd::ReservedShortcutClickEvent});
    First->SetUseReservedShortcut(1);
    // Clears the busy mark, so that one left by the first click cannot be the reason why the
    // second click uses nothing.
    Manager()->GetShortcutDelay(0)->bBusy = 0;
    Press(SlotLeft + 5, SlotTop + 5);
    Release(SlotLeft + 5, SlotTop + 5);
    // Still the one call from the first click: in reserved mode the click raises the event with
    // the shortcut's number and the manager remembers that number, but the skill is not used.
    EXPECT_EQ(Services.Calls.Num(), 1);
    EXPECT_TEXT_EQ(Events.Lines(), Lines({TEXT("3801 Slot=0")}));
    EXPECT_EQ(Manager()->GetReservedShortcutItemNo(), 0);

    Manager()->SetActivity(0, 0);
    Press(SlotLeft + 5, SlotTop + 5);
    Release(SlotLeft + 5, SlotTop + 5);
    EXPECT_EQ(Events.Events.Num(), 1) << "an inactive slot does nothing";
}

TEST_F(ShortcutSlotTest, ARightClickSwitchesAutoSoulshotsAndAutoMacros)
{
    Console->GetDataManager()->MacroAdd(MacroRecord(5));
    // The message names the item by server id; the click has to get from there to class 1835,
    // which the request carries.
    Fill({1, 0, SoulShotServerID, 1, -1, 0, 0, 0, 0, 0});
    Fill({4, 1, 5, 1});
    First->SetItem(0);
    Second->SetItem(1);
    Send(WM_RBUTTONDOWN, 0, MakePointLParam(SlotLeft + 5, SlotTop + 5));
    EXPECT_TEXT_EQ(Services.Calls, Lines({TEXT("RequestAutoSoulShot 1835 1")}));
    // The test turns the state on itself instead of relying on the request to do so. The next
    // click reads that state and asks for the opposite, hence the 0 at the end of the request.
    Manager()->SetAutoSoulShot(SoulShotClass, 1);
    Send(WM_RBUTTONDOWN, 0, MakePointLParam(SlotLeft + 5, SlotTop + 5));
    EXPECT_TEXT_EQ(Services.Calls.Last(), TEXT("RequestAutoSoulShot 1835 0"));

    Send(WM_RBUTTONDOWN, 0, MakePointLParam(SlotLeft + 55, SlotTop + 5));
    // A macro's right click flips two flags together, auto equip on the shortcut and auto repeat
    // on the macro itself. It makes no service call, so the count below stays at the two soulshot
    // requests.
    EXPECT_TRUE(Manager()->GetShortcutItem(1)->IsAutoEquip());
    EXPECT_TRUE(Console->GetDataManager()->MacroGetByMacroID(5)->IsAutoRepeat());
    Send(WM_RBUTTONDOWN, 0, MakePointLParam(SlotLeft + 55, SlotTop + 5));
    EXPECT_FALSE(Manager()->GetShortcutItem(1)->IsAutoEquip());
    EXPECT_EQ(Services.Calls.Num(), 2);
}

// A slot's right click does the slot's own work only: the window's script hears no right click of
// it, bound or not, while a right click on the bar frame itself reaches the bar's script.
TEST_F(ShortcutSlotTest, ARightClickOnASlotRaisesNoScriptRightClick)
{
    Fill({4, 1, 5, 1});
    Second->SetItem(1);
    ListeningToRightClicks() = true;
    Journal().Empty();
    // The bar covers x 100 to 300 and y 100 to 160, and the slots end at x 196 and y 146, so this
    // point hits the frame alone. The count of one proves that the handler is heard, without which
    // the zero below would mean nothing.
    Send(WM_RBUTTONDOWN, 0, MakePointLParam(250, 140));
    EXPECT_EQ(JournalCount(TEXT("OnRButtonDown")), 1) << "the bar frame's own right click";
    Journal().Empty();
    Send(WM_RBUTTONDOWN, 0, MakePointLParam(SlotLeft + 5, SlotTop + 5));
    Send(WM_RBUTTONDOWN, 0, MakePointLParam(SlotLeft + 55, SlotTop + 5));
    ListeningToRightClicks() = false;
    EXPECT_EQ(JournalCount(TEXT("OnRButtonDown")), 0);
}

TEST_F(ShortcutSlotTest, AShortcutDraggedOutIsRemovedOnlyBeyondThirtyPixelsWhereNoWindowLies)
{
    // The first slot spans 110 to 146 both ways, so the limits lie at 80 and 176. Dropping at y
    // 166 is outside the bar, which ends at 160, but within 30 pixels, so the shortcut stays. At y
    // 186 or x 70 it is past the limit with no window there and is removed. At x 230 it is far
    // enough from the slot but still over the bar, which ends at 300, so it stays. A locked bar
    // keeps it at any of these distances.
    const struct
    {
        const char* What;
        INT X, Y;
        INT bLocked;
        UBOOL bRemoved;
    } Cases[] = {
        {"20 pixels below", SlotLeft + 5, SlotTop + SlotSize + 20, 0, 0},
        {"40 pixels below", SlotLeft + 5, SlotTop + SlotSize + 40, 0, 1},
        {"40 pixels left", SlotLeft - 40, SlotTop + 5, 0, 1},
        {"over the bar window", SlotLeft + 120, SlotTop + 5, 0, 0},
        {"40 pixels below a locked bar", SlotLeft + 5, SlotTop + SlotSize + 40, 1, 0},
    };
    for (const auto& Case : Cases)
    {
        // Filled anew in each round, since a round that removes the shortcut leaves nothing for
        // the next one to drag.
        FillSkill(0);
        Engine.GetNetworkHandler()->ClearRequests();
        NCOptionManager::GetObjPtr()->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), Case.bLocked);
        DragFirstTo(Case.X, Case.Y);
        EXPECT_EQ(Requests().FindItemIndex(TEXT("RequestShortCutDel 0")) != INDEX_NONE, Case.bRemoved) << Case.What;
        // The manager's own entry is emptied together with the request; no answer from the server
        // is fed in before this check.
        EXPECT_EQ(Manager()->GetShortcutItem(0)->IsUsed(), !Case.bRemoved) << Case.What;
    }
}

TEST_F(ShortcutSlotTest, ADropRegistersByTheSourceWindow)
{
    auto* Dropped = new NCItem;
    // DragSrcName picks the kind of shortcut, and its case counts: "petinvenwnd" registers
    // nothing. Items and the recipe are registered by server id, the skill and the actions by
    // class id, so an inventory item with server id 0 sends no request. The pet's item differs
    // from the player's own only in the last field, 2 against 1. Action 20 ends in a 2 that action
    // 30 does not have.
    const struct
    {
        const char* What;
        const TCHAR* Source;
        INT SubType, ClassID, ServerID, ItemType;
        const TCHAR* Request;
    } Cases[] = {
        {"inventory item", TEXT("InventoryItem"), 0, 1060, 501, 5, TEXT("RequestShortCutReg 1|0|501|-1|0|1")},
        {"inventory item without server id", TEXT("InventoryItem"), 0, 1060, 0, 5, nullptr},
        {"pet's item", TEXT("PetInvenWnd"), 0, 1060, 502, 5, TEXT("RequestShortCutReg 1|0|502|-1|0|2")},
        {"skill", TEXT("SkillItem"), 2, SkillID, 0, -1, TEXT("RequestShortCutReg 2|0|1068|-1|0|1|0|0")},
        {"pet action 20", TEXT("PetActionWnd"), 3, 20, 0, -1, TEXT("RequestShortCutReg 3|0|20|-1|0|2")},
        {"pet action 30", TEXT("PetActionWnd"), 3, 30, 0, -1, TEXT("RequestShortCutReg 3|0|30|-1|0")},
        {"recipe", TEXT("RecipeItem"), 5, 0, 9, -1, TEXT("RequestShortCutReg 5|0|9|-1|0|1")},
        {"name of no source", TEXT("petinvenwnd"), 0, 1060, 502, 5, nullptr},
    };
    for (const auto& Case : Cases)
    {
        Engine.GetNetworkHandler()->ClearRequests();
        // One item object serves all the cases, so it is cleared first to keep fields of the
        // previous case out of this one.
        Dropped->Clear();
        Dropped->DragSrcName = Case.Source;
        Dropped->ItemSubType = Case.SubType;
        Dropped->ClassID = Case.ClassID;
        Dropped->ServerID = Case.ServerID;
        Dropped->ItemType = Case.ItemType;
        // The bar frame is given as the source window, not a slot, which keeps these cases apart
        // from the moves between slots tested below.
        Console->SetDragDropState(1, Dropped, nullptr, Bar);
        First->DispatchWndMsg(WM_NC_DROPITEM, reinterpret_cast<WPARAM>(Dropped), 0);
        Console->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
        // The whole list is compared, so a case without an expected text passes only if no request
        // at all was sent.
        EXPECT_TEXT_EQ(Requests(), Case.Request ? Lines({Case.Request}) : TArray<FString>()) << Case.What;
    }
    // The test made the item and deletes it, after the loop has taken it out of the console's drag
    // state.
    delete Dropped;
}

TEST_F(ShortcutSlotTest, ASlotsShortcutDroppedOnAnotherMovesOrSwaps)
{
    FillSkill(0);
    DragFirstTo(SlotLeft + 55, SlotTop + 5);
    // The second slot is empty, so this is a move: the skill is registered at 1 first, and then
    // shortcut 0 is deleted.
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestShortCutReg 2|1|1068|1|0|1|0|0"), TEXT("RequestShortCutDel 0")}));

    // The move emptied shortcut 0, so it is filled again; with macro 5 on shortcut 1 the next drop
    // meets an occupied slot.
    FillSkill(0);
    Fill({4, 1, 5, 1});
    Engine.GetNetworkHandler()->ClearRequests();
    NCShortCutItem* Dragged = Manager()->GetShortcutItem(0);
    // The drop message is sent by hand here, without a mouse drag before it, so the test sets this
    // field itself. Its 0 matches the number under which the displaced macro is registered.
    Dragged->DragSrcReserved = 0;
    Console->SetDragDropState(1, Dragged, nullptr, First);
    Second->DispatchWndMsg(WM_NC_DROPITEM, reinterpret_cast<WPARAM>(Dragged), 0);
    Console->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
    // A swap is two registrations and no deletion: the skill goes to 1 and the macro to 0, each
    // overwriting what was there.
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestShortCutReg 2|1|1068|1|0|1|0|0"),
                                      TEXT("RequestShortCutReg 4|0|5|-1|0|1|0|0")}));

    Engine.GetNetworkHandler()->ClearRequests();
    // The source window is the very slot that receives the drop, and that alone sets this case
    // apart: nothing is registered or deleted.
    Console->SetDragDropState(1, Manager()->GetShortcutItem(0), nullptr, First);
    First->DispatchWndMsg(WM_NC_DROPITEM, 0, 0);
    Console->SetDragDropState(NConsoleWnd::DDS_None, nullptr, nullptr, nullptr);
    EXPECT_EQ(Requests().Num(), 0) << "dropped on itself";
}

TEST_F(ShortcutSlotTest, TheSlotIdKeepsOnlyBarPositions)
{

    // The valid id is set first so that a refusal can be seen: 264 and -1 are both ignored and
    // 263, the highest id accepted, stays.
    First->SetShortcutSlotID(263);
    First->SetShortcutSlotID(264);
    First->SetShortcutSlotID(-1);
    EXPECT_EQ(First->GetShortcutSlotID(), 263);
    // A number out of range makes SetItem return 0 and leaves the slot without an item. After
    // Clear the shortcut id is -1, and DeleteItem then has nothing to delete and returns 0 too.
    EXPECT_EQ(First->SetItem(300), 0);
    EXPECT_EQ(First->GetItem(), nullptr);
    First->Clear();
    EXPECT_EQ(First->GetShortcutID(), -1);
    EXPECT_EQ(First->DeleteItem(), 0);
}

// The post paint fills the slot's tooltip lines of energy and reuse delay from the item and draws
// the description over the slot. A skill's slot keeps the description it has (an item of the
// inventory asks for its description anew at every paint).
TEST_F(ShortcutSlotTest, ThePostPaintDrawsTheTooltipWithTheItemsEnergyAndReuseDelay)
{
    appUseFakeClock(100.0, 0);
    FillSkill(0);
    ASSERT_TRUE(First->SetItem(0));
    NCShortCutItem* Item = First->GetItem();
    Item->RemainReuseDelay = 10.f;
    // The delay counts from this moment, which equals the fake clock's start. Each round moves the
    // clock on by two seconds without setting it back, so the rounds expect 10 - 2 = 8 and 10 - 4
    // = 6 seconds.
    Item->ReceivedAppSec = 100.f;
    const struct
    {
        const char* What;
        INT MaxEnergy;
        UBOOL bEnergyShown;
        FLOAT RemainingSeconds;
    } Cases[] = {{"an item with energy", 100, 1, 8.f}, {"an item without an energy maximum", 0, 0, 6.f}};
    NCGDevice* Device = Console->GetVirtualWndMain()->GetGDevice();
    Device->RegisterDevice(Canvas());
    for (const auto& Case : Cases)
    {
        // Both lines start with placeholder values in their tags. The paint finds them by their
        // type and writes the item's current values into the condition text.
        FDrawItemInfo EnergyLine;
        EnergyLine.Type = 1;
        EnergyLine.Tag = TEXT("Type=CurrentEnergy Current=0 Max=0");
        FDrawItemInfo ReuseLine;
        ReuseLine.Type = 1;
        ReuseLine.Tag = TEXT("Type=ReuseDelay Value=10");
        FCustomTooltip Content;
        Content.DrawItems.AddItem(EnergyLine);
        Content.DrawItems.AddItem(ReuseLine);
        TooltipInfo* Info = First->GetTooltipInfo();
        Info->SetTooltipInfo(Content);
        // Gives the hand-made content the tooltip manager's current language version, so that it
        // does not differ from what the manager would use.
        Info->SetLanguageVer(Console->GetTooltipManager()->GetLanguageVer());
        // Read before the paint, because without an energy maximum the line must come out exactly
        // as it was.
        const FString EnergyBefore = Info->GetDrawItem(TEXT("CurrentEnergy"))->Condition;
        Item->ZB_CurrentEnergy = 50;
        Item->ZB_MaxEnergy = Case.MaxEnergy;
        appAdvanceFakeClock(2.0);

        Canvas()->ClearCalls();
        First->OnPostPaint(Device);
        const NCDrawItem* Energy = Info->GetDrawItem(TEXT("CurrentEnergy"));
        const NCDrawItem* Reuse = Info->GetDrawItem(TEXT("ReuseDelay"));
        ASSERT_NE(Energy, nullptr) << Case.What;
        ASSERT_NE(Reuse, nullptr) << Case.What;
        // The expected text is built with the same parameter class instead of being spelled out,
        // so the test does not depend on how a number is formatted.
        NCParam Shown;
        Shown.AddParam(TEXT("Type"), FString(TEXT("CurrentEnergy")));
        Shown.AddParam(TEXT("Current"), 50);
        // A fixed 100 is enough, since this text is compared only in the case whose maximum is
        // 100.
        Shown.AddParam(TEXT("Max"), 100);
        EXPECT_TEXT_EQ(Energy->Condition, Case.bEnergyShown ? Shown.GetText() : EnergyBefore) << Case.What;
        NCParam Remaining;
        Remaining.AddParam(TEXT("Type"), FString(TEXT("ReuseDelay")));
        Remaining.AddParam(TEXT("Value"), Case.RemainingSeconds);
        EXPECT_TEXT_EQ(Reuse->Condition, Remaining.GetText()) << Case.What;
        TArray<FString> Texts;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (!Call.Text.IsEmpty())
                Texts.AddItem(Call.Text);
        }
        EXPECT_EQ(Texts.ContainsItem(FString(TEXT("  50/100"))), Case.bEnergyShown) << Case.What;
    }
    Device->UnRegisterDevice();
    // The clock is global, so the real one must come back for the tests that follow.
    appUseRealClock();
}

// The tooltip is asked for by the slot's bar position, whatever page of shortcuts the bar shows.
TEST_F(ShortcutSlotTest, TheTooltipIsAskedForByTheSlotsBarPosition)
{
    // Shortcut 13 goes into the slot at position 1, so the two numbers differ and the 1 expected
    // below can only be the position.
    FillSkill(13);
    ASSERT_TRUE(Second->SetItem(13));
    Events.Listen({TooltipRequestEvent});
    NCGDevice* Device = Console->GetVirtualWndMain()->GetGDevice();
    Device->RegisterDevice(Canvas());
    Second->OnPostPaint(Device);
    Device->UnRegisterDevice();
    const TArray<FString> Requests = Events.Params(TooltipRequestEvent);
    ASSERT_EQ(Requests.Num(), 1);
    EXPECT_TEXT_EQ(ChatParam(Requests[0], TEXT("TooltipType")), TEXT("Shortcut"));
    EXPECT_TEXT_EQ(ChatParam(Requests[0], TEXT("ShortcutID")), TEXT("1"));
}

// A macro slot shows the icon of the skill its running macro's current command uses while the
// command waits out its delay (a toggle skill waits a step), and only for a skill the player has.
TEST_F(ShortcutSlotTest, ARunningMacroShowsTheIconOfItsCurrentSkill)
{
    // Another id than SkillID, so that learning only SkillID later leaves the player without the
    // macro's skill.
    constexpr INT ToggleID = 1069;
    constexpr BYTE ToggleOperateType = 3;
    FQvMagicSkillData Toggle;
    Toggle.SkillID = ToggleID;
    Toggle.SkillLevel = 1;
    Toggle.OperateType = ToggleOperateType;
    Toggle.TexName = TEXT("Icon.SkillToggle");
    GQvGameData->SetMagicSkillData(Toggle);
    RegisterTestTexture(TEXT("Icon.SkillToggle"));
    RegisterTestTexture(TEXT("QvUI.MacroWnd.MACRO_ICON105"));
    MacroRecord Record(5);
    Record.EntryCount = 1;
    Record.Entries[0].Number = 1;
    Record.Entries[0].Kind = NCMacroItem::KindSkill;
    Record.Entries[0].ValueA = ToggleID;
    NCDataManager* Data = Console->GetDataManager();
    Data->MacroAdd(Record);
    Fill({4, 1, 5, 1});
    ASSERT_TRUE(Second->SetItem(1));
    // The skill's use reaches a recorder, not the game.
    FMacroGameServicesRecorder MacroServices;
    // The recorder is a local of this test and the console is given its address, so the former
    // services are kept here and put back at the end.
    NCMacroGameServices* GameServices = Console->GetMacroGameServices();
    Console->SetMacroGameServices(&MacroServices);
    // Paints anew on each call and looks for the skill's texture among the draws, so every check
    // sees the state at that moment.
    auto ShowsSkillIcon = [&] {
        Paint();
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
            if (Texture && Texture->GetName() == TEXT("Icon.SkillToggle"))
                return true;
        }
        return false;
    };
    // Sets the whole list of skills the player has, so learning one id drops those learned before.
    auto Learn = [&](std::initializer_list<INT> SkillIDs) {
        TArray<NCSkillStateCache::FCurrentSkill*> Skills;
        for (const INT ID : SkillIDs)
        {
            auto* Learned = new NCSkillStateCache::FCurrentSkill;
            Learned->SkillID = ID;
            Skills.AddItem(Learned);
        }
        Data->SetCurrentSkill(Skills);
    };
    Learn({ToggleID});
    EXPECT_FALSE(ShowsSkillIcon()) << "the macro is not running";

    // A tick of zero seconds starts the first command without using up any of its wait, so the
    // icon is still due when the slot is painted.
    Data->MacroSetUsed(5)->Tick(0.f);
    EXPECT_TRUE(ShowsSkillIcon());
    Learn({SkillID});
    EXPECT_FALSE(ShowsSkillIcon()) << "the player lacks the skill";

    // The skill is given back before the stop, so the missing icon can be put down to the stopped
    // run alone.
    Learn({ToggleID});
    Data->MacroGetByMacroID(5)->StopMacroExecution();
    EXPECT_FALSE(ShowsSkillIcon()) << "the run was stopped";
    Console->SetMacroGameServices(GameServices);
}

// When a running macro moves on to another command, its slot plays the transition over the icon
// box (brightened, after the skill icon) for 0.3 seconds; the slot shows the cool time of the
// macro's command.
TEST_F(ShortcutSlotTest, AMacroSlotPlaysTheTransitionAndShowsItsCommandsCoolTime)
{
    // Two times are at work here: the macro advances by the seconds passed to its Tick, the
    // transition by this clock. That lets the test move one without the other.
    appUseFakeClock(1000.0, 0);
    RegisterIconTimerTextures();
    constexpr INT ToggleID = 1069;
    FQvMagicSkillData Toggle;
    Toggle.SkillID = ToggleID;
    Toggle.SkillLevel = 1;
    Toggle.OperateType = 3;
    Toggle.TexName = TEXT("Icon.SkillToggle");
    GQvGameData->SetMagicSkillData(Toggle);
    RegisterTestTexture(TEXT("Icon.SkillToggle"));
    RegisterTestTexture(TEXT("QvUI.MacroWnd.MACRO_ICON105"));
    MacroRecord Record(6);
    // Both commands use the same skill, so the icon stays the same and only the change of command
    // can set off the transition. Number counts from 1, while the macro's current index counts
    // from 0.
    for (INT Index = 0; Index < 2; ++Index)
    {
        MacroRecordEntry& Entry = Record.Entries[Record.EntryCount++];
        Entry.Number = Index + 1;
        Entry.Kind = NCMacroItem::KindSkill;
        Entry.ValueA = ToggleID;
    }
    NCDataManager* Data = Console->GetDataManager();
    Data->MacroAdd(Record);
    auto* Learned = new NCSkillStateCache::FCurrentSkill;
    Learned->SkillID = ToggleID;
    TArray<NCSkillStateCache::FCurrentSkill*> Skills;
    Skills.AddItem(Learned);
    Data->SetCurrentSkill(Skills);
    Fill({4, 1, 6, 1});
    ASSERT_TRUE(Second->SetItem(1));
    FMacroGameServicesRecorder MacroServices;
    NCMacroGameServices* GameServices = Console->GetMacroGameServices();
    Console->SetMacroGameServices(&MacroServices);
    // The skill icon's draw and the transition frame's, when painted.
    auto PaintSlot = [&](const FCanvasCall*& Icon, const FCanvasCall*& Frame) {
        Paint();
        // Both are reset on each paint, since they point into the canvas's list of calls and a
        // frame or icon not drawn this time must read as null.
        Icon = Frame = nullptr;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
            const FString Name = Texture ? Texture->GetName() : FString();
            if (Name == TEXT("Icon.SkillToggle"))
                Icon = &Call;
            else if (Name.InStr(TEXT("Qv_SkillTime.CooltimeEnd.")) == 0)
            {
                // The calls are walked in drawing order, so an icon already found here means that
                // the frame was drawn after it.
                EXPECT_NE(Icon, nullptr) << "the frame is drawn over the icon";
                Frame = &Call;
            }
        }
    };
    const FCanvasCall* Icon = nullptr;
    const FCanvasCall* Frame = nullptr;
    NCMacro* Macro = Data->MacroSetUsed(6);
    Macro->Tick(0.f);
    PaintSlot(Icon, Frame);
    EXPECT_NE(Icon, nullptr);
    EXPECT_EQ(Frame, nullptr) << "the first command is no change";

    // Long enough to pass the first command's wait; the index of 1 confirms that the second
    // command is now the current one.
    Macro->Tick(1.5f);
    ASSERT_EQ(Macro->GetCurrentIndex(), 1);
    PaintSlot(Icon, Frame);
    ASSERT_NE(Icon, nullptr);
    ASSERT_NE(Frame, nullptr);
    EXPECT_EQ(Frame->Op, COP_DrawBrightenTile);
    // The constant does not fit a signed INT, so it is cast to compare as the signed value the
    // call holds.
    EXPECT_EQ(Frame->ExtraInt, static_cast<INT>(0xFF008080));
    EXPECT_EQ(Frame->X, Icon->X);
    EXPECT_EQ(Frame->Y, Icon->Y);
    EXPECT_EQ(Frame->Width, Icon->Width);
    EXPECT_EQ(Frame->Height, Icon->Height);
    // Just past the 0.3 seconds of the effect. The macro is not ticked, so it stays on its second
    // command and the icon must still be there.
    appAdvanceFakeClock(0.31);
    PaintSlot(Icon, Frame);
    EXPECT_NE(Icon, nullptr);
    EXPECT_EQ(Frame, nullptr) << "the effect is over";

    // Stopped, the slot shows the cool time of the macro's skill.
    Macro->StopMacroExecution();
    // The entry is added before its cool time is started, under the same skill id and the same
    // second argument in both calls.
    Data->CoolTimeAddItem(ToggleID, 2, -1);
    Data->CoolTimeStart(ToggleID, 2, 20.f, -1, 40.f);
    Paint();
    INT Sweeps = 0;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        // The condition is a bool that adds 1 or 0. One sweep is expected in all, as only the
        // second slot holds the macro and the first shows nothing that cools down.
        Sweeps += Texture && Texture->GetName().InStr(TEXT("Qv_SkillTime.Rotation_Type.")) == 0;
    }
    EXPECT_EQ(Sweeps, 1);

    // The services, the timer textures and the clock all reach beyond this test, so each is put
    // back.
    Console->SetMacroGameServices(GameServices);
    ResetIconTimerTextures();
    appUseRealClock();
}
