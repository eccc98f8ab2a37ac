// The NPC viewer: its window with the weapon and search panes, and its character panel, which
// lists the game data's NPCs, turns the player into one of them or into a mesh, and tunes the
// player's pawn. Both are driven through the console, the controls' notifications and mouse
// messages, and checked on the recorded engine and canvas.
#include "ViewerTest.h"

#include "Canvas.h"
#include "ItemData.h"
#include "SkeletalMesh.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCComboBox.h"
#include "Controls/NCTabControl.h"
#include "ItemWindows/NCItem.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NCNpcViewCharacterSelectList.h"
#include "Tools/NCNpcViewCharacterSelectWnd.h"
#include "Tools/NCNpcViewInvenItemWnd.h"
#include "Tools/NCNpcViewerWnd.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/WindowMessages.h"

#include <memory>
#include <stdexcept>

namespace
{
using NpcPanel = NCNpcView_CharacterSelectWnd;
}

// Fixture for the viewer tests. It adds items, meshes and NPCs to what ViewerTest sets up, and
// helpers that act on the controls and read back the panes and the list. A test sets a control's
// text or check first and then notifies the window, because the helpers that set a control send no
// notification themselves. Results show up in the call records of the level, the pawns and the
// viewer's User record, and these gather until a test takes or empties them.
class NpcViewerTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        // The base class has to run first, since the console that Viewer() asks comes from it. The
        // viewer is asserted before the panel because CharacterPanel() goes through the viewer
        // pointer, and a failed ASSERT leaves SetUp at once.
        ViewerTest::SetUp();
        ASSERT_NE(Viewer(), nullptr);
        ASSERT_NE(CharacterPanel(), nullptr);
    }
    void TearDown() override
    {
        // The meshes are deleted last, after the base teardown, so that nothing it does can meet a
        // mesh that is already gone. The item table is global and is emptied so that one test's
        // items do not turn up in the next one's panes.
        ViewerTest::TearDown();
        GQvItemData->Clear();
        for (USkeletalMesh* Mesh : Meshes)
            delete Mesh;
    }

    // Asked of the console on each call instead of being kept, so the helpers go on working after
    // a test has called ReloadNPCViewer.
    NCNpcViewerWnd* Viewer() const { return Console->GetNpcViewerWnd(); }
    NpcPanel* CharacterPanel() const { return Viewer()->GetCharacterPanel(); }
    NCNpcView_CharacterSelect_List* List() const { return CharacterPanel()->GetList(); }

    // Sends what a control would send its parent: the control's id in WPARAM and a value in
    // LPARAM. The value's meaning depends on the control: 1 is Enter for an edit box, the new
    // state for a check box, the row for the combo box. The control itself is not changed by this.
    static INT Notify(NCWnd* Window, INT ControlID, INT Value = 0)
    {
        return Window->DispatchWndMsg(WM_NC_NOTIFY, static_cast<WPARAM>(ControlID), static_cast<LPARAM>(Value));
    }
    void SetBox(NpcPanel::EPanelBox Box, const TCHAR* Text) const { CharacterPanel()->GetBox(Box)->SetString(Text); }
    void SetCheck(NpcPanel::EPanelCheck Check, UBOOL bOn) const { CharacterPanel()->GetCheck(Check)->SetChecked(bOn); }

    // Slot becomes the row's BodyPart, which decides the hand an equipped weapon goes into. An
    // empty Name makes a row that the viewer leaves out.
    static void AddItem(INT ClassID, BYTE Kind, const TCHAR* Name, BYTE Slot = 0, const TCHAR* Icon = TEXT(""))
    {
        FQvItemDataBase Row;
        Row.ItemKind = Kind;
        Row.Name = Name;
        Row.BodyPart = Slot;
        Row.IconName = Icon;
        GQvItemData->SetItemData(ClassID, Row);
    }
    // A skeletal mesh the engine loads by "Package.Name"; deleted after the test.
    USkeletalMesh* AddMesh(const TCHAR* PackageName, const TCHAR* Name)
    {
        // The placement arguments give the mesh its package and its name, so that AddMesh("Props",
        // "Statue") is found as "Props.Statue".
        USkeletalMesh* Mesh = new (UObject::CreatePackage(nullptr, PackageName), Name) USkeletalMesh;
        Meshes.AddItem(Mesh);
        return Mesh;
    }
    // Owns the meshes made by AddMesh; TearDown deletes them.
    TArray<USkeletalMesh*> Meshes;

    // The default pawn class only has to be something other than "None", because AddAllCharacter
    // skips NPCs with that class.
    static void AddMeshNpc(INT NpcID, const TCHAR* Name, const TCHAR* Mesh, const TCHAR* PawnClass = TEXT("Npcs.Any"))
    {
        FQvNpcData Npc{FString(Name)};
        Npc.MeshName = Mesh;
        Npc.PawnClassName = PawnClass;
        GQvGameData->SetNpcData(NpcID, Npc);
    }

    // The names of the items of a pane, in order.
    TArray<FString> PaneNames(INT Pane) const
    {
        // Pane 0 holds all weapons, pane 1 the results of the last search.
        TArray<FString> Names;
        const NCNpcView_InvenItemWnd* Items = Viewer()->GetItemPane(Pane);
        for (INT Index = 0; Index < Items->GetItemNum(); ++Index)
            Names.AddItem(Items->GetItem(Index)->Name);
        return Names;
    }
    TArray<FString> Rows() const
    {
        TArray<FString> Texts;
        for (INT Row = 0; Row < List()->GetRowCount(); ++Row)
        {
            FString Text;
            List()->GetText(Row, Text);
            Texts.AddItem(Text);
        }
        return Texts;
    }
    // A left click on a row of the NPC list (a double click when bDouble).
    void ClickRow(INT Row, UBOOL bDouble = 0) const
    {
        // The point is in the same coordinates as the window's rectangle, 5 to the right of its
        // left edge and 2 below the top of the row: row 2 is hit at Y + 2 + 2 * RowHeight. This
        // counts from the first row, so it fits a list that is not scrolled.
        const NCRect Rect = List()->GetWindowRect();
        const LPARAM Point = MakePointLParam(static_cast<INT>(Rect.X) + 5,
                                             static_cast<INT>(Rect.Y) + 2 + NCListBox::RowHeight * Row);
        // The button press comes before the double click, as it does with a real mouse, so the row
        // is already selected when the double click arrives.
        List()->OnLButtonDown(0, Point);
        if (bDouble)
            List()->OnLButtonDblClick(0, Point);
    }
    // The player's pawn as a pawn of the level, so that replacing it destroys it.
    APawn* PutPlayerInLevel()
    {
        // The fixture's PlayerPawn is not one of the level's pawns, so tests that expect a
        // DestroyPawn call need this one instead.
        APawn* Pawn = Level.SpawnPawn(TEXT("Pawn.Player"), PlayerSpot, FRotator(), nullptr);
        PlayerController.Pawn = Pawn;
        // Drops the record of this spawn, so that the first call a test reads is one the viewer
        // made.
        Level.Calls.Empty();
        return Pawn;
    }
    APawn* PlayerPawnNow() const { return Console->GetPlayerSelfPawn(); }
};

TEST_F(NpcViewerTest, ShowingTheViewerShowsItsPanelAndListsEveryWeaponOnce)
{
    // The root window makes the viewer 240 wide, as wide as its background, and 275 high.
    EXPECT_FLOAT_EQ(Viewer()->GetWindowRect().Width, 240.f);
    EXPECT_FLOAT_EQ(Viewer()->GetWindowRect().Height, 275.f);
    // Checking both the count and the last name shows that the list is not cut short. The armour,
    // the arrow and the nameless weapon added below must not raise the count above 85.
    for (INT Weapon = 0; Weapon < 85; ++Weapon)
        AddItem(1000 + Weapon, QVITEM_Weapon, *FString::Printf(TEXT("Blade %d"), Weapon));
    AddItem(2000, QVITEM_Armor, TEXT("Mail"));
    AddItem(3000, QVITEM_Etc, TEXT("Arrow"));
    AddItem(4000, QVITEM_Weapon, TEXT(""));

    Console->ShowNPCViewer();
    EXPECT_TRUE(Viewer()->IsShowWindow(0));
    EXPECT_TRUE(CharacterPanel()->IsShowWindow(0));
    const TArray<FString> Names = PaneNames(0);
    ASSERT_EQ(Names.Num(), 85);
    EXPECT_TEXT_EQ(Names[0], TEXT("Blade 0"));
    EXPECT_TEXT_EQ(Names[84], TEXT("Blade 84"));

    // Showing the viewer a second time must fill the pane anew or leave it alone: appending would
    // give 170 items.
    Console->ShowNPCViewer();
    EXPECT_EQ(PaneNames(0).Num(), 85);
    // The panel is a window of its own, so hiding the viewer has to hide it as well.
    Viewer()->HideWindow();
    EXPECT_FALSE(Viewer()->IsShowWindow(0));
    EXPECT_FALSE(CharacterPanel()->IsShowWindow(0));
}

TEST_F(NpcViewerTest, ReloadingTheViewerLeavesOneCharacterPanel)
{
    // Counts the panels among the console window's children; Cast gives null for every other kind
    // of window. Because the panel hangs there and not under the viewer, a reload that replaced
    // only the viewer would leave the old panel behind and the count would grow to 3 after two
    // reloads.
    auto PanelCount = [this] {
        INT Count = 0;
        for (NCChildNode* Node = Console->GetConsole()->GetChildHead(); Node; Node = Node->Next)
            Count += Cast<NpcPanel>(Node->Handle->Window) != nullptr;
        return Count;
    };
    EXPECT_EQ(PanelCount(), 1);
    Console->ReloadNPCViewer();
    Console->ReloadNPCViewer();
    EXPECT_EQ(PanelCount(), 1);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_NE(CharacterPanel(), nullptr);
    // A reload builds the panel hidden; it appears only when the viewer is shown.
    EXPECT_FALSE(CharacterPanel()->IsShowWindow(0));
}

TEST_F(NpcViewerTest, TheSearchListsWeaponsAndEtcItemsWhoseNameHoldsTheText)
{
    AddItem(1, QVITEM_Weapon, TEXT("Iron Sword"));
    AddItem(2, QVITEM_Armor, TEXT("Iron Mail"));
    AddItem(3, QVITEM_Etc, TEXT("Iron Arrow"));
    // Lower case on purpose: the item search tells cases apart, so "Iron" does not find this one.
    // The armour above holds the text but is of a kind the search passes over.
    AddItem(4, QVITEM_Weapon, TEXT("iron dagger"));
    AddItem(5, QVITEM_Weapon, TEXT("Bone Club"));

    // An empty box leaves the pane as it was.
    Notify(Viewer(), NCNpcViewerWnd::SearchButtonID);
    EXPECT_EQ(PaneNames(1).Num(), 0);

    Viewer()->GetSearchBox()->SetString(TEXT("Iron"));
    // The box also notifies about things other than Enter. Only the value 1 may start a search, so
    // 6 leaves the pane empty although the box already holds a text that would match.
    Notify(Viewer(), NCNpcViewerWnd::SearchBoxID, 6);
    EXPECT_EQ(PaneNames(1).Num(), 0);
    Notify(Viewer(), NCNpcViewerWnd::SearchBoxID, 1);
    EXPECT_TEXT_EQ(PaneNames(1), Lines({TEXT("Iron Sword"), TEXT("Iron Arrow")}));
    // A search brings its own pane to the front; tab 1 is the pane with the results.
    EXPECT_EQ(Viewer()->GetTabControl()->GetTopIndex(), 1);

    // Each search replaces the last one's results.
    Viewer()->GetSearchBox()->SetString(TEXT("Club"));
    Notify(Viewer(), NCNpcViewerWnd::SearchButtonID);
    EXPECT_TEXT_EQ(PaneNames(1), Lines({TEXT("Bone Club")}));
    // A text that matches nothing empties the pane, unlike an empty text, which starts no search
    // at all.
    Viewer()->GetSearchBox()->SetString(TEXT("Nothing"));
    Notify(Viewer(), NCNpcViewerWnd::SearchButtonID);
    EXPECT_EQ(PaneNames(1).Num(), 0);
}

TEST_F(NpcViewerTest, ItemsAreConvertedWithTheirKindsValuesAndAnIconThatLoads)
{
    RegisterEngineTexture(new UTexture(TEXT("Icon.Sword"), FImage(4, 4)));
    RegisterEngineTexture(new UTexture(TEXT("Icon.NoImage"), FImage(4, 4)));
    FQvItemDataBase Weapon;
    Weapon.ItemKind = QVITEM_Weapon;
    Weapon.Name = TEXT("Sword");
    Weapon.IconName = TEXT("Icon.Sword");
    Weapon.PAttack = 12;
    Weapon.Weight = 1500;
    Weapon.WeaponType = 3;
    Weapon.SoulshotCount = 2;
    Weapon.BodyPart = 39;
    FQvItemDataBase Arrow;
    Arrow.ItemKind = QVITEM_Etc;
    Arrow.Name = TEXT("Arrow");
    Arrow.IconName = TEXT("Icon.Missing");
    // A negative value shows that the sign survives the conversion.
    Arrow.ConsumeType = -2;
    Arrow.EtcItemType = 5;
    // Both flags are set in the data so that the conversion has to choose; the arrow wins.
    Arrow.bArrow = 1;
    Arrow.bRecipe = 1;
    FQvItemDataBase Nameless;

    NCItemInfo Info;
    ASSERT_TRUE(NCNpcViewerWnd::MakeItemInfo(10, Weapon, Info));
    EXPECT_TEXT_EQ(Info.IconName, TEXT("Icon.Sword"));
    EXPECT_EQ(Info.ClassID, 10);
    EXPECT_EQ(Info.ItemType, 0);
    EXPECT_FLOAT_EQ(Info.pAttack, 12.f);
    EXPECT_EQ(Info.Weight, 1500);
    EXPECT_EQ(Info.WeaponType, 3);
    EXPECT_EQ(Info.SoulshotCount, 2);
    // The body part is handed on unchanged as the slot, the value that EquipItem later takes to
    // pick a hand.
    EXPECT_EQ(Info.SlotBitType, 39);

    NCItemInfo EtcInfo;
    ASSERT_TRUE(NCNpcViewerWnd::MakeItemInfo(11, Arrow, EtcInfo));
    // The fallback replaces the name as well as the texture, so the two always agree in the
    // converted item.
    EXPECT_TEXT_EQ(EtcInfo.IconName, TEXT("Icon.NoImage"));
    ASSERT_NE(EtcInfo.IconTex, nullptr);
    EXPECT_TEXT_EQ(EtcInfo.IconTex->GetName(), TEXT("Icon.NoImage"));
    EXPECT_EQ(EtcInfo.ConsumeType, -2);
    EXPECT_EQ(EtcInfo.ItemSubType, 5);
    // An arrow is not also a recipe.
    EXPECT_EQ(EtcInfo.bArrow, 1);
    EXPECT_EQ(EtcInfo.bRecipe, 0);

    // A row without a name is refused, and the caller's info keeps its initial values, seen here
    // by the class id staying 0.
    NCItemInfo Untouched;
    EXPECT_FALSE(NCNpcViewerWnd::MakeItemInfo(12, Nameless, Untouched));
    EXPECT_EQ(Untouched.ClassID, 0);
}

TEST_F(NpcViewerTest, WeaponsGoIntoTheHandsOfTheNpcThePlayerBecame)
{
    User& Record = Viewer()->GetViewerRecord();
    APawn NpcPawn;
    // Any id other than 0 marks the pawn as an NPC; with 0 it counts as the player's own
    // character, whose hands are left alone.
    NpcPawn.NpcID = 30;
    const struct
    {
        // Each case is a run of equips, slot first and item second, with the items expected in the
        // hands afterwards. Slot 7 takes both hands but is stored in the right one, 39 is the
        // right hand and 40 the left. Putting on the item a hand already holds takes it off. In
        // the third case 101 and 102 are held, then the two-handed 100 replaces the right one and
        // clears the left, leaving 100 and 0.
        const char* Case;
        std::initializer_list<std::pair<SQWORD, INT>> Equips;
        INT Right;
        INT Left;
    } Cases[] = {
        {"both hands twice", {{7, 100}, {7, 100}}, 0, 0},
        {"right then left", {{39, 101}, {40, 102}}, 101, 102},
        {"both hands clear the left", {{39, 101}, {40, 102}, {7, 100}}, 100, 0},
        {"left twice", {{40, 102}, {40, 102}}, 0, 0},
        {"another slot", {{40, 102}, {10, 103}}, 0, 102},
    };
    for (const auto& Case : Cases)
    {
        // The record outlives a case, so hands and calls are reset; otherwise an item left over
        // from the case before could be toggled off instead of put on.
        Record.ItemClassIDs[User::RightHandWeaponSlot] = 0;
        Record.ItemClassIDs[User::LeftHandWeaponSlot] = 0;
        Record.Pawn = &NpcPawn;
        Record.EngineCalls.Empty();
        for (const auto& [Slot, ClassID] : Case.Equips)
            Viewer()->EquipItem(Slot, ClassID);
        EXPECT_EQ(Record.ItemClassIDs[User::RightHandWeaponSlot], Case.Right) << Case.Case;
        EXPECT_EQ(Record.ItemClassIDs[User::LeftHandWeaponSlot], Case.Left) << Case.Case;
        // Each equip reaches the engine once, including taking an item off and slot 10, which
        // changes neither hand.
        EXPECT_EQ(Record.EngineCalls.Num(), static_cast<INT>(Case.Equips.size())) << Case.Case;
    }

    // The player's own character (NPC id 0) and no pawn at all keep their hands.
    NpcPawn.NpcID = 0;
    // The last case left the right hand at 0, so a 101 that got through either of these two calls
    // would be seen there.
    Viewer()->EquipItem(39, 101);
    Record.Pawn = nullptr;
    Viewer()->EquipItem(39, 101);
    EXPECT_EQ(Record.ItemClassIDs[User::RightHandWeaponSlot], 0);
    Record.Pawn = &NpcPawn;
}

TEST_F(NpcViewerTest, ARightClickOnAPaneItemEquipsAndSelectsIt)
{
    AddItem(1, QVITEM_Weapon, TEXT("Spear"), 7);
    AddItem(2, QVITEM_Weapon, TEXT("Knife"), 40);
    Viewer()->AddAllItem();
    User& Record = Viewer()->GetViewerRecord();
    APawn NpcPawn;
    NpcPawn.NpcID = 30;
    Record.Pawn = &NpcPawn;
    NCNpcView_InvenItemWnd* Pane = Viewer()->GetItemPane(0);
    const NCRect Rect = Pane->GetWindowRect();
    // The distance from one icon's left edge to the next. The second item starts one such step
    // after a margin of 1, and the extra 4 puts the click inside the icon.
    const INT Pitch = Pane->GetIconWidth() + NCNpcView_InvenItemWnd::GapX;
    const LPARAM Second = MakePointLParam(static_cast<INT>(Rect.X) + 1 + Pitch + 4, static_cast<INT>(Rect.Y) + 5);
    EXPECT_EQ(Pane->DispatchWndMsg(WM_RBUTTONDOWN, 0, Second), 1);
    EXPECT_EQ(Record.ItemClassIDs[User::LeftHandWeaponSlot], 2);
    EXPECT_TRUE(Pane->GetItem(1)->IsSelected());
    // A double click on the same item takes it off again; a click beside the items does nothing.
    Pane->DispatchWndMsg(0x203, 0, Second);
    EXPECT_EQ(Record.ItemClassIDs[User::LeftHandWeaponSlot], 0);
    // Three steps along is the fourth place, and the pane holds only two items.
    Pane->DispatchWndMsg(WM_RBUTTONDOWN, 0, MakePointLParam(static_cast<INT>(Rect.X) + 1 + 3 * Pitch + 4,
                                                            static_cast<INT>(Rect.Y) + 5));
    // One call for the right click and one for the double click; the click beside the items adds
    // none.
    EXPECT_EQ(Record.EngineCalls.Num(), 2);
}

TEST_F(NpcViewerTest, TheCategoryOfAnNpcFollowsItsMeshAndTheCheckBoxes)
{
    // The prefix of the mesh name decides the category, whatever its case, and a name that fits
    // none of the prefixes falls under CHK_Etc. "quorvanedecos" counts as an NPC, not as Etc.
    const struct
    {
        const TCHAR* Mesh;
        NpcPanel::EPanelCheck Category;
    } Cases[] = {
        {TEXT("QUORVANEMONSTERS.Wolf"), NpcPanel::CHK_Monster},  {TEXT("QuorvaneNpcs.Guard"), NpcPanel::CHK_Npc},
        {TEXT("quorvanedecos.Banner"), NpcPanel::CHK_Npc},       {TEXT("Pc.DarkElf.Male"), NpcPanel::CHK_Pc},
        {TEXT("Pc.Fighter.Female"), NpcPanel::CHK_Pc},           {TEXT("Props.Barrel"), NpcPanel::CHK_Etc},
    };
    const NpcPanel::EPanelCheck Categories[] = {NpcPanel::CHK_Monster, NpcPanel::CHK_Npc, NpcPanel::CHK_Pc, NpcPanel::CHK_Etc};
    for (const auto& Case : Cases)
    {
        for (NpcPanel::EPanelCheck Category : Categories)
            SetCheck(Category, 1);
        EXPECT_TRUE(CharacterPanel()->CheckNpcCategory(Case.Mesh)) << Utf8(Case.Mesh);
        // Only the NPC's own category shows it while another box is off.
        for (NpcPanel::EPanelCheck Off : Categories)
        {
            // Switches on every category but one. With the monster box off the wolf must vanish,
            // and with any of the other three off it must stay, which shows that just one box
            // governs each mesh.
            for (NpcPanel::EPanelCheck Category : Categories)
                SetCheck(Category, Category != Off);
            EXPECT_EQ(CharacterPanel()->CheckNpcCategory(Case.Mesh), Off != Case.Category ? 1 : 0)
                << Utf8(Case.Mesh) << " off " << Off;
        }
    }
    EXPECT_FALSE(CharacterPanel()->CheckNpcCategory(FString()));
}

TEST_F(NpcViewerTest, TheListShowsTheNpcsOfTheCheckedCategories)
{
    AddMeshNpc(3, TEXT("Wolf"), TEXT("QuorvaneMonsters.Wolf"), TEXT("Monsters.Wolf"));
    AddMeshNpc(1, TEXT("Guard"), TEXT("QuorvaneNpcs.Guard"), TEXT("Npcs.Guard"));
    // Two NPCs that AddAllCharacter leaves out: Shade has no mesh, and the next one has the class
    // "None".
    AddMeshNpc(2, TEXT("Shade"), TEXT(""), TEXT("Npcs.Shade"));
    AddMeshNpc(4, TEXT("Unused"), TEXT("Props.Barrel"), TEXT("None"));

    Viewer()->AddAllCharacter();
    // Rows come in the order in which the NPCs were added, not by id, and the id is padded to five
    // places.
    EXPECT_TEXT_EQ(Rows(), Lines({TEXT("[    3] Wolf"), TEXT("[    1] Guard")}));
    // The row's data is the NPC id, which ties a row to its NPC even when the text shows a mesh or
    // class name.
    EXPECT_EQ(List()->GetItemData(1), 1);
    Notify(CharacterPanel(), NpcPanel::ShowAllButtonID);
    // The button is less strict than AddAllCharacter: it also lists the NPC with the class "None",
    // making three. Shade stays out because an empty mesh name has no category.
    EXPECT_EQ(Rows().Num(), 3);

    SetCheck(NpcPanel::CHK_Monster, 0);
    Notify(CharacterPanel(), NpcPanel::ShowAllButtonID);
    EXPECT_TEXT_EQ(Rows(), Lines({TEXT("[    1] Guard"), TEXT("[    4] Unused")}));
    for (NpcPanel::EPanelCheck Category : {NpcPanel::CHK_Npc, NpcPanel::CHK_Pc, NpcPanel::CHK_Etc})
        SetCheck(Category, 0);
    Notify(CharacterPanel(), NpcPanel::ShowAllButtonID);
    EXPECT_EQ(Rows().Num(), 0);
}

TEST_F(NpcViewerTest, MeshAndClassNamesExcludeEachOtherAndRenameTheRows)
{
    AddMeshNpc(1, TEXT("Guard"), TEXT("QuorvaneNpcs.Guard"), TEXT("Npcs.Guard"));
    Viewer()->AddAllCharacter();

    // Both steps are needed: the first changes the box, the second tells the panel, which then
    // rewrites the rows already listed.
    SetCheck(NpcPanel::CHK_Mesh, 1);
    Notify(CharacterPanel(), NpcPanel::MeshCheckID, 1);
    EXPECT_TEXT_EQ(Rows(), Lines({TEXT("QuorvaneNpcs.Guard")}));
    SetCheck(NpcPanel::CHK_Class, 1);
    Notify(CharacterPanel(), NpcPanel::ClassCheckID, 1);
    // The panel clears the other box itself; the test never does. The rows can therefore show only
    // one kind of name at a time.
    EXPECT_FALSE(CharacterPanel()->GetCheck(NpcPanel::CHK_Mesh)->IsChecked());
    EXPECT_TEXT_EQ(Rows(), Lines({TEXT("Npcs.Guard")}));
    SetCheck(NpcPanel::CHK_Class, 0);
    Notify(CharacterPanel(), NpcPanel::ClassCheckID, 0);
    EXPECT_TEXT_EQ(Rows(), Lines({TEXT("[    1] Guard")}));
}

TEST_F(NpcViewerTest, TheSearchEndsAtAnIdAndOtherwiseMatchesLabelsOrMeshNames)
{
    // The name holds "12" although the id is 5, so this row is found by its label before the
    // search reaches NPC 12.
    AddMeshNpc(5, TEXT("Trader 12"), TEXT("QuorvaneNpcs.Trader"));
    AddMeshNpc(12, TEXT("Guard"), TEXT("QuorvaneNpcs.Guard"));
    AddMeshNpc(120, TEXT("Wolf"), TEXT("QuorvaneMonsters.Wolf12"));
    const struct
    {
        const char* Case;
        const TCHAR* Text;
        UBOOL bMesh;
        std::initializer_list<const TCHAR*> Rows;
    } Cases[] = {
        // Rows found before the id stay; the search ends there, before "[  120] Wolf".
        {"an id", TEXT("12"), 0, {TEXT("[    5] Trader 12"), TEXT("[   12] Guard")}},
        {"a label", TEXT("trader"), 0, {TEXT("[    5] Trader 12")}},
        {"mesh names", TEXT("quorvanenpcs"), 1, {TEXT("QuorvaneNpcs.Trader"), TEXT("QuorvaneNpcs.Guard")}},
        {"nothing", TEXT("Dragon"), 0, {}},
    };
    for (const auto& Case : Cases)
    {
        // Set without a notification: the search reads the box when it runs, then matches and
        // shows mesh names instead of labels. The label and mesh cases also show that this search
        // ignores case, unlike the item search.
        SetCheck(NpcPanel::CHK_Mesh, Case.bMesh);
        SetBox(NpcPanel::BOX_Search, Case.Text);
        Notify(CharacterPanel(), NpcPanel::SearchBoxID, 1);
        EXPECT_TEXT_EQ(Rows(), Lines(Case.Rows)) << Case.Case;
    }
    // An empty search leaves the list as it was.
    SetBox(NpcPanel::BOX_Search, TEXT("12"));
    Notify(CharacterPanel(), NpcPanel::SearchButtonID);
    SetBox(NpcPanel::BOX_Search, TEXT(""));
    Notify(CharacterPanel(), NpcPanel::SearchButtonID);
    // The two rows are those of the search for "12" just before.
    EXPECT_EQ(Rows().Num(), 2);
}

TEST_F(NpcViewerTest, ClickingARowShowsTheNpcsNamesAndTextures)
{
    FQvNpcData Npc{FString(TEXT("Guard"))};
    Npc.MeshName = TEXT("QuorvaneNpcs.Guard");
    Npc.PawnClassName = TEXT("Npcs.Guard");
    Npc.TextureNames = {TEXT("Tex.GuardBody"), TEXT(""), TEXT("Tex.GuardHead")};
    GQvGameData->SetNpcData(7, Npc);
    Viewer()->AddAllCharacter();

    ClickRow(0);
    EXPECT_TEXT_EQ(CharacterPanel()->GetInfoLine(0), TEXT("QuorvaneNpcs.Guard"));
    EXPECT_TEXT_EQ(CharacterPanel()->GetInfoLine(1), TEXT("Tex.GuardBody"));
    EXPECT_TEXT_EQ(CharacterPanel()->GetInfoLine(2), TEXT(""));
    EXPECT_TEXT_EQ(CharacterPanel()->GetInfoLine(3), TEXT("Tex.GuardHead"));
    EXPECT_TEXT_EQ(CharacterPanel()->GetInfoLine(4), TEXT(""));
    SetCheck(NpcPanel::CHK_Class, 1);
    ClickRow(0);
    EXPECT_TEXT_EQ(CharacterPanel()->GetInfoLine(0), TEXT("Guard"));
}

TEST_F(NpcViewerTest, ADoubleClickTurnsThePlayerIntoTheNpc)
{
    USkeletalMesh* Mesh = AddMesh(TEXT("QuorvaneNpcs"), TEXT("Guard"));
    Mesh->DefaultAnimSequences = {TEXT("Wait"), TEXT("Walk"), TEXT("Atk01")};
    // Pawns spawned from this class get the mesh, and the animation box is later filled from the
    // mesh's sequences.
    Level.PawnClassMeshes.Set(TEXT("Npcs.Guard"), Mesh);
    FQvNpcData Npc{FString(TEXT("Guard"))};
    Npc.MeshName = TEXT("QuorvaneNpcs.Guard");
    Npc.PawnClassName = TEXT("Npcs.Guard");
    Npc.Scale = 1.5f;
    GQvGameData->SetNpcData(7, Npc);
    Viewer()->AddAllCharacter();
    PutPlayerInLevel();
    FLogCapture Log;

    ClickRow(0, 1);
    APawn* Guard = PlayerPawnNow();
    ASSERT_NE(Guard, nullptr);
    EXPECT_TEXT_EQ(Guard->ClassName, TEXT("Npcs.Guard"));
    const TArray<FString> Calls = TakeLevelCalls();
    ASSERT_GE(Calls.Num(), 3);
    EXPECT_TEXT_EQ(Calls[0], TEXT("SpawnController Engine.PlayerController"));
    // The new pawn starts 60 above the player's height of 300. The old pawn is destroyed only
    // after the new one exists, so a failed spawn can leave the player as he was.
    EXPECT_TEXT_EQ(Calls[1], TEXT("SpawnPawn Npcs.Guard 100 200 360 0"));
    EXPECT_TEXT_EQ(Calls[2], TEXT("DestroyPawn Pawn.Player"));
    EXPECT_TRUE(Log.Contains(TEXT("PawnClass = Npcs.Guard")));

    // The link has to hold in both directions. The new pawn is attached to the player's existing
    // controller, not to the one spawned in the first call.
    EXPECT_EQ(PlayerController.Pawn, Guard);
    EXPECT_EQ(Guard->LocalController, &PlayerController);
    EXPECT_EQ(Guard->Role, 4);
    EXPECT_EQ(Guard->NpcID, 7);
    EXPECT_FLOAT_EQ(Guard->DrawScale, 1.5f);
    EXPECT_TEXT_EQ(Guard->Calls, Lines({TEXT("SetPhysicsState 1 0 (0,0,1)")}));
    User& Record = Viewer()->GetViewerRecord();
    EXPECT_EQ(Record.Pawn, Guard);
    // The record takes the NPC id as well as the pawn, and the engine is asked once to set up the
    // pawn's resources.
    EXPECT_EQ(Record.TransformNpcID, 7);
    EXPECT_TEXT_EQ(Record.EngineCalls, Lines({TEXT("SetPawnResource 0")}));

    // The value boxes and the animations follow the new pawn.
    EXPECT_TEXT_EQ(CharacterPanel()->GetBox(NpcPanel::BOX_AnimRate)->GetBuffer(), TEXT("1"));
    EXPECT_TEXT_EQ(CharacterPanel()->GetBox(NpcPanel::BOX_Speed)->GetBuffer(), TEXT("0"));
    EXPECT_TEXT_EQ(CharacterPanel()->GetBox(NpcPanel::BOX_Scale)->GetBuffer(), TEXT("1.500000"));
    EXPECT_TEXT_EQ(CharacterPanel()->GetBox(NpcPanel::BOX_CollisionHeight)->GetBuffer(), TEXT("44.000000"));
    NCComboBox* Animations = CharacterPanel()->GetAniCombo();
    ASSERT_EQ(Animations->GetNumOfItems(), 3);
    FString Second;
    Animations->GetString(1, Second);
    EXPECT_TEXT_EQ(Second, TEXT("Walk"));

    // Now a weapon can be put in its hand.
    Viewer()->EquipItem(39, 55);
    EXPECT_EQ(Record.ItemClassIDs[User::RightHandWeaponSlot], 55);
}

TEST_F(NpcViewerTest, AnNpcWhoseClassDoesNotLoadIsLoggedAndNotSpawned)
{
    AddMeshNpc(7, TEXT("Ghost"), TEXT("QuorvaneNpcs.Ghost"), TEXT("Npcs.Missing"));
    Level.UnknownClasses.AddItem(TEXT("Npcs.Missing"));
    Viewer()->AddAllCharacter();
    PutPlayerInLevel();
    FLogCapture Log;

    ClickRow(0, 1);
    EXPECT_TRUE(Log.Contains(TEXT("PawnClass = Npcs.Missing")));
    // The controller is spawned before the class is tried, so it is the only call. No pawn is
    // spawned, and none is destroyed either.
    EXPECT_TEXT_EQ(TakeLevelCalls(), Lines({TEXT("SpawnController Engine.PlayerController")}));
    ASSERT_EQ(Level.GetControllers().Num(), 1);
    EXPECT_TEXT_EQ(Level.GetControllers()[0]->PawnClassName, TEXT(""));
    // The NPC id is recorded even though the player keeps his old pawn.
    EXPECT_EQ(Viewer()->GetViewerRecord().TransformNpcID, 7);
    EXPECT_TEXT_EQ(PlayerPawnNow()->ClassName, TEXT("Pawn.Player"));
}

TEST_F(NpcViewerTest, WithoutAPlayerControllerClassTheTurnIsAnInternalError)
{
    AddMeshNpc(7, TEXT("Guard"), TEXT("QuorvaneNpcs.Guard"), TEXT("Npcs.Guard"));
    Viewer()->AddAllCharacter();
    Level.UnknownClasses.AddItem(TEXT("Engine.PlayerController"));
    // Throwing from the hook leaves the failed check at once, so the code after it never runs with
    // a null controller. The text compared is the checked expression, which ties the failure to
    // this one check.
    const FFailAssertHook Previous = appSetFailAssertHook([](const ANSICHAR* Expr, const ANSICHAR*, INT) {
        EXPECT_STREQ(Expr, "pController");
        throw std::runtime_error("check");
    });
    // EXPECT and not ASSERT, so that the test goes on to the next line and restores the hook even
    // when nothing is thrown.
    EXPECT_ANY_THROW(ClickRow(0, 1));
    appSetFailAssertHook(Previous);
    EXPECT_EQ(PlayerPawnNow(), &PlayerPawn);
}

TEST_F(NpcViewerTest, AMeshSpawnMakesAPlainPawnWithDefaultCollision)
{
    AddMesh(TEXT("Props"), TEXT("Statue"));
    PutPlayerInLevel();

    // A mesh that does not load changes nothing.
    SetBox(NpcPanel::BOX_MeshName, TEXT("Props.Missing"));
    Notify(CharacterPanel(), NpcPanel::MeshSpawnButtonID);
    EXPECT_EQ(TakeLevelCalls().Num(), 0);

    SetBox(NpcPanel::BOX_MeshName, TEXT("Props.Statue"));
    Notify(CharacterPanel(), NpcPanel::MeshSpawnButtonID);
    APawn* Pawn = PlayerPawnNow();
    ASSERT_NE(Pawn, nullptr);
    EXPECT_TEXT_EQ(Pawn->ClassName, NpcPanel::MeshSpawnPawnClass);
    // The size boxes have not been touched by this test yet, so these are the sizes a mesh spawn
    // uses by itself.
    EXPECT_FLOAT_EQ(Pawn->CollisionHeight, 25.f);
    EXPECT_FLOAT_EQ(Pawn->CollisionRadius, 30.f);
    EXPECT_EQ(Pawn->NpcID, 0);
    User& Record = Viewer()->GetViewerRecord();
    EXPECT_EQ(Record.Pawn, Pawn);
    // A mesh belongs to no NPC, so the id is 0 and no pawn resources are set. With that id
    // EquipItem leaves the hands alone too.
    EXPECT_EQ(Record.TransformNpcID, 0);
    EXPECT_EQ(Record.EngineCalls.Num(), 0);

    SetBox(NpcPanel::BOX_MeshSpawnHeight, TEXT("40"));
    SetBox(NpcPanel::BOX_MeshSpawnRadius, TEXT("12.5"));
    Notify(CharacterPanel(), NpcPanel::MeshSpawnButtonID);
    // The pawn is asked for again because the second spawn has replaced the one held in Pawn.
    EXPECT_FLOAT_EQ(PlayerPawnNow()->CollisionHeight, 40.f);
    EXPECT_FLOAT_EQ(PlayerPawnNow()->CollisionRadius, 12.5f);
}

TEST_F(NpcViewerTest, ApplyingValuesTunesThePlayersPawn)
{
    const std::unique_ptr<USkeletalMeshInstance> OwnedInstance(new USkeletalMeshInstance);
    USkeletalMeshInstance& Instance = *OwnedInstance;
    // The base rate scales both results: a speed of 300 gives a ground speed of 300 * 0.5 = 150,
    // and an animation rate of 2 gives a play rate of 2 * 0.5 = 1. The pawn's AnimRate and the
    // panel's speed keep the typed values.
    Instance.BaseRate = 0.5f;
    PlayerPawn.MeshInstance = &Instance;
    SetBox(NpcPanel::BOX_AnimRate, TEXT("2"));
    SetBox(NpcPanel::BOX_Speed, TEXT("300"));
    // Zero and negative sizes are not taken over: the pawn keeps its scale of 1 and its radius of
    // 20. Enter in the speed box applies the other boxes too, so these two are read as well.
    SetBox(NpcPanel::BOX_Scale, TEXT("0"));
    SetBox(NpcPanel::BOX_CollisionRadius, TEXT("-5"));
    Notify(CharacterPanel(), NpcPanel::SpeedBoxID, 1);
    EXPECT_FLOAT_EQ(PlayerPawn.GroundSpeed, 150.f);
    EXPECT_EQ(CharacterPanel()->GetSpeed(), 300);
    EXPECT_FLOAT_EQ(PlayerPawn.AnimRate, 2.f);
    EXPECT_FLOAT_EQ(Instance.PlayRate, 1.f);
    // Nothing changed the pawn's size or state: it is not dropped.
    EXPECT_FLOAT_EQ(PlayerPawn.DrawScale, 1.f);
    EXPECT_FLOAT_EQ(PlayerPawn.CollisionRadius, 20.f);
    EXPECT_EQ(TakeLevelCalls().Num(), 0);

    // A new collision height and state drop the pawn: traces widen by the height until one hits.
    Level.FloorHitTime = 0.25f;
    SetBox(NpcPanel::BOX_CollisionHeight, TEXT("10"));
    SetBox(NpcPanel::BOX_PawnState, TEXT("3"));
    Notify(CharacterPanel(), NpcPanel::ApplyButtonID);
    EXPECT_EQ(PlayerPawn.PawnState, 3);
    EXPECT_TEXT_EQ(PlayerPawn.Calls, Lines({TEXT("ChangePawnState 3")}));
    // The trace ends at 290, the pawn's height of 300 less the new collision height of 10. A
    // quarter of the way from 310 down to 290 is 305, where the pawn is moved. The first trace
    // hits, so there is no second, wider one.
    EXPECT_TEXT_EQ(TakeLevelCalls(), Lines({TEXT("SingleLineCheck 100 200 290 flags 134 extent 20 20 10"),
                                            TEXT("FarMoveActor 100 200 305 1 0 0")}));
    // The collision-height box's own Enter applies too.
    SetBox(NpcPanel::BOX_CollisionHeight, TEXT("12"));
    Notify(CharacterPanel(), NpcPanel::CollisionHeightBoxID, 1);
    EXPECT_FLOAT_EQ(PlayerPawn.CollisionHeight, 12.f);
    // The instance is freed when the test ends, but PlayerPawn belongs to the fixture and lives
    // on, so the pointer is cleared first.
    PlayerPawn.MeshInstance = nullptr;
}

TEST_F(NpcViewerTest, AComboRowPlaysItsAnimationAtThePanelsRate)
{
    NCComboBox* Animations = CharacterPanel()->GetAniCombo();
    Animations->AddString(TEXT("Wait"));
    Animations->AddString(TEXT("Run"));
    PlayerPawn.AnimFlags = 0x3;
    SetBox(NpcPanel::BOX_AnimRate, TEXT("1.5"));
    // Applying makes the typed 1.5 the panel's rate, which the animation played below then uses.
    Notify(CharacterPanel(), NpcPanel::ApplyButtonID);
    Notify(CharacterPanel(), NpcPanel::AniComboID, 1);
    // There are only rows 0 and 1, so row 2 must play nothing; the single call expected below is
    // the one for "Run".
    Notify(CharacterPanel(), NpcPanel::AniComboID, 2);
    EXPECT_TEXT_EQ(PlayerPawn.Calls, Lines({TEXT("PlayAnimation 0 Run 1.500 0.000 1 0 0")}));
    // Playing clears the lowest bit of the flags, turning 3 into 2, and sets 0x40 in the second
    // set.
    EXPECT_EQ(PlayerPawn.AnimFlags, 0x2u);
    EXPECT_EQ(PlayerPawn.AnimFlags2, 0x40u);
}

TEST_F(NpcViewerTest, TheEffectScaleComesFromItsFourBoxes)
{
    SetBox(NpcPanel::BOX_EffectFactor, TEXT("2"));
    SetBox(NpcPanel::BOX_EffectX, TEXT("1.5"));
    // Text that is no number counts as 0, and the axes beside it keep their values.
    SetBox(NpcPanel::BOX_EffectY, TEXT("x"));
    SetBox(NpcPanel::BOX_EffectZ, TEXT("3"));
    Notify(CharacterPanel(), NpcPanel::EffectApplyButtonID);
    EXPECT_FLOAT_EQ(PlayerPawn.EffectScaleFactor, 2.f);
    // The factor is stored next to the scale and not multiplied into it: X stays 1.5 and does not
    // become 3.
    EXPECT_EQ(PlayerPawn.EffectScale, (FVector{1.5f, 0.f, 3.f}));
}

TEST_F(NpcViewerTest, TheSpawnButtonPlacesTheSelectedNpcWhereThePlayerStands)
{
    AddMeshNpc(7, TEXT("Guard"), TEXT("QuorvaneNpcs.Guard"), TEXT("Npcs.Guard"));
    Viewer()->AddAllCharacter();
    // Without a selected row nothing is placed.
    Notify(CharacterPanel(), NpcPanel::SpawnButtonID);
    EXPECT_EQ(CharacterPanel()->GetNpcSetting().GetArrangement().Num(), 0);
    ClickRow(0);
    Notify(CharacterPanel(), NpcPanel::SpawnButtonID);
    ASSERT_EQ(CharacterPanel()->GetNpcSetting().GetSpawnedPawns().Num(), 1);
    EXPECT_EQ(CharacterPanel()->GetNpcSetting().GetSpawnedPawns()[0]->NpcID, 7);
    // The mesh-name box's notifications reach no button.
    Notify(CharacterPanel(), NpcPanel::MeshNameBoxID, 1);
    Notify(CharacterPanel(), NpcPanel::FirstTextureBoxID + 1, 1);
    EXPECT_FALSE(CharacterPanel()->GetCheck(NpcPanel::CHK_Class)->IsChecked());
    EXPECT_EQ(CharacterPanel()->GetNpcSetting().GetSpawnedPawns().Num(), 1);
}

TEST_F(NpcViewerTest, ThePanelPaintsItsTexturesInfoLinesAndLabels)
{
    RegisterEngineTexture(new UTexture(TEXT("sek.cbui168"), FImage(8, 8)));
    RegisterEngineTexture(new UTexture(TEXT("sek.cbui144"), FImage(8, 8)));
    RegisterEngineTexture(new UTexture(TEXT("QvUI.QuestWnd.questBack3"), FImage(8, 8)));
    // SetUp built the windows before these textures were registered, so they are built again now.
    // The list is filled afterwards, because the reload brings a new panel.
    Console->ReloadNPCViewer();
    AddMeshNpc(7, TEXT("Guard"), TEXT("QuorvaneNpcs.Guard"), TEXT("Npcs.Guard"));
    Viewer()->AddAllCharacter();
    ClickRow(0);

    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    NCGDevice* Device = Console->GetVirtualWndMain()->GetGDevice();
    Device->RegisterDevice(Canvas);
    // Only calls made by the two paints below are to be examined. The device must hold the canvas
    // while they run and gives it up afterwards.
    Canvas->ClearCalls();
    CharacterPanel()->OnPaint(Device);
    Viewer()->OnPaint(Device);
    Device->UnRegisterDevice();

    const NCRect Rect = CharacterPanel()->GetWindowRect();
    TArray<FString> Tiles;
    TArray<FString> Texts;
    for (const FCanvasCall& Call : Canvas->GetCalls())
    {
        // Null when the call's material is not a texture; such tiles are skipped, which also keeps
        // the name from being read through a null pointer.
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        if (Call.Op == COP_DrawTile && Texture)
            Tiles.AddItem(FString::Printf(TEXT("%s %g %g %g %g / %g %g"), *Texture->GetName(), Call.X, Call.Y,
                                          Call.Width, Call.Height, Call.UL, Call.VL));
        if (Call.Op == COP_DrawText)
            Texts.AddItem(FString::Printf(TEXT("%s %g %g"), *Call.Text, Call.X - Rect.X, Call.Y - Rect.Y));
    }
    const NCRect ViewerRect = Viewer()->GetWindowRect();
    EXPECT_TRUE(Tiles.ContainsItem(FString::Printf(TEXT("sek.cbui168 %g %g 350 20 / 240 20"), Rect.X, Rect.Y)));
    // The body starts where the title strip of height 20 ends. Both are stretched: the strip from
    // 240 to 350 in width, the body from 242 by 155 to 350 by 608.
    EXPECT_TRUE(Tiles.ContainsItem(FString::Printf(TEXT("sek.cbui144 %g %g 350 608 / 242 155"), Rect.X, Rect.Y + 20)));
    EXPECT_TRUE(Tiles.ContainsItem(
        FString::Printf(TEXT("QvUI.QuestWnd.questBack3 %g %g 240 185 / 240 185"), ViewerRect.X, ViewerRect.Y + 35)));
    EXPECT_TRUE(Texts.ContainsItem(TEXT("QuorvaneNpcs.Guard 10 301")));
    EXPECT_TRUE(Texts.ContainsItem(TEXT("Tex4 5 498")));
    EXPECT_TRUE(Texts.ContainsItem(TEXT("ColliR 100 518")));
    INT PawnStateLabels = 0;
    // InStr gives 0 only when the text starts with the pattern, so this counts the labels drawn at
    // X 10 whatever their Y, and the label must be drawn exactly once.
    for (const FString& Text : Texts)
        PawnStateLabels += Text.InStr(TEXT("PawnSt 10 ")) == 0;
    EXPECT_EQ(PawnStateLabels, 1);
}
