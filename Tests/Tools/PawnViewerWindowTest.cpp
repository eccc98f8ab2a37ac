// The pawn viewer's main window, its character selection and animation mixing windows and its item
// panes: the character spawned in place of the player's pawn, the items sorted into tabs and put on
// by the slot rules, the dressed character kept in the ini file, and the world commands.
#include "ViewerTest.h"

#include "Config.h"
#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCComboBox.h"
#include "Handlers/NCReceiverRegistry.h"
#include "ItemData.h"
#include "ItemWindows/NCItem.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCListBox.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Tools/NCNpcViewCharacterSelectWnd.h"
#include "Tools/NCNpcViewerWnd.h"
#include "Tools/NCPawnViewCharacterSelectWnd.h"
#include "Tools/NCPawnViewInvenWnd.h"
#include "Tools/NCPawnViewerHairChangeWnd.h"
#include "Tools/NCPawnViewerSimulationMesh.h"
#include "Tools/NCPawnViewerSimulationMeshPages.h"
#include "Tools/NCPawnViewerSimulator.h"
#include "Tools/NCPawnViewerWnd.h"
#include "Viewport.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The fixture runs the real viewer window, made with the console, against global item data and an
// ini file on disk. Tests work it through notifications and read back windows, roster records and
// recorded engine calls.
class PawnViewerWindowTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        // The viewer's ini file is written in a folder of the test's own.
        std::string Template = (std::filesystem::temp_directory_path() / "pandrel-pawnviewer-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters, so it needs the string's own
        // writable buffer. Each test gets a new folder and cannot meet an ini file left by
        // another.
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
        // The old directory is remembered before the change, since TearDown has to go back to it.
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(Folder);
        // The item table is global, so items added by an earlier test would otherwise show up in
        // this one's tabs.
        GQvItemData->Clear();
        ViewerTest::SetUp();
        // Whether a map change has happened yet is kept by the class and not by a window, so it
        // would carry over from one test to the next.
        NCPawnViewerWnd::ResetFirstMapChange();
        FQvGameData::FCharacterKindNames& Names = GQvGameData->CharacterKindNames;
        for (const TCHAR* Race : {TEXT("Ash"), TEXT("Birch"), TEXT("Cedar"), TEXT("Dune"), TEXT("Elm")})
            Names.RaceNames.AddItem(Race);
        Names.FurtherRaceNames[0] = TEXT("Fir");
        Names.FurtherRaceNames[1] = TEXT("Gale");
        Names.GenderNames[0] = TEXT("M");
        Names.GenderNames[1] = TEXT("F");
        Names.ClassKindNames[0] = TEXT("Fighter");
        Names.ClassKindNames[1] = TEXT("Mystic");
        // The viewer was made with the console, before the names were known.
        ASSERT_NE(Viewer(), nullptr);
        ASSERT_NE(Select(), nullptr);
        // The rows added without names are removed first; AddAllCharacter then fills the list anew
        // with the names set above.
        Select()->GetNameComboBox()->Clear();
        Viewer()->AddAllCharacter();
    }
    void TearDown() override
    {
        // The pawn lets go of the mesh before it is deleted. In tests that never called
        // GiveSequences, Mesh is null and the delete does nothing.
        PlayerPawn.MeshInstance = nullptr;
        delete Mesh;
        ViewerTest::TearDown();
        GQvItemData->Clear();
        // The flush comes while the test's folder is still the working directory, so that pending
        // ini data doesn't end up in the previous one.
        GConfig->Flush(1);
        // The folder is left before it is removed, so the process isn't standing in a directory
        // that no longer exists.
        std::filesystem::current_path(Previous);
        std::filesystem::remove_all(Folder);
    }

    // The window is looked up afresh at each call. A reload replaces the viewer, so a pointer kept
    // across it would be stale.
    NCPawnViewerWnd* Viewer() const { return Cast<NCPawnViewerWnd>(Console->GetConsole()->GetPawnViewerWnd()); }
    NCPawnView_CharacterSelectWnd* Select() const { return Viewer()->GetCharacterSelectWnd(); }
    // The roster holds records 0 to 81; the tests expect null for index 82.
    User* Record(INT Index) const { return Viewer()->GetRosterRecord(Index); }

    // Puts an item into the global table under its class id. The viewer learns of it when
    // AddAllItem runs, so tests add their items first.
    static void AddItem(INT ClassID, const TCHAR* Name, BYTE Kind, BYTE Slot, BYTE HandKind = 0)
    {
        FQvItemDataBase Item;
        Item.Name = Name;
        Item.ItemKind = Kind;
        Item.BodyPart = Slot;
        Item.HandKind = HandKind;
        GQvItemData->SetItemData(ClassID, Item);
    }
    static void SetText(NCEditBox* Edit, const TCHAR* Text)
    {
        Edit->Clear();
        Edit->SetString(Text);
    }
    // The names of the items in the tab's grid, in order.
    TArray<FString> GridNames(INT Tab) const
    {
        TArray<FString> Names;
        NCPawnView_InvenItemWnd* Grid = Viewer()->GetItemGrid(Tab);
        for (INT Index = 0; Index < Grid->GetItemNum(); ++Index)
            Names.AddItem(Grid->GetItem(Index)->Name);
        return Names;
    }
    static TArray<FString> ListRows(NCListBox* List)
    {
        TArray<FString> Rows;
        for (INT Row = 0; Row < List->GetRowCount(); ++Row)
        {
            FString Text;
            List->GetText(Row, Text);
            Rows.AddItem(Text);
        }
        return Rows;
    }
    // Points the list's row as a click would.
    static void PointRow(NCListBox* List, INT Row)
    {
        // The point lies 2 pixels inside the row: row 1 is tested at the list's top plus one
        // RowHeight plus 2. Asking the list for the row at that point is also what makes it the
        // pointed row for the calls that follow.
        const NCRect Rect = List->GetWindowRect();
        ASSERT_EQ(List->GetPointedNum(static_cast<INT>(Rect.X) + 2, static_cast<INT>(Rect.Y) + Row * NCListBox::RowHeight + 2),
                  Row);
    }
    // The player's pawn with a mesh of these sequences (30 frames each).
    void GiveSequences(APawn& Pawn, std::initializer_list<const TCHAR*> Names)
    {
        // One mesh instance serves the whole test. A second call appends its sequences to those
        // already there.
        if (!Mesh)
            Mesh = new USkeletalMeshInstance;
        Pawn.MeshInstance = Mesh;
        for (const TCHAR* Name : Names)
            Mesh->Sequences.AddItem(FMeshAnimSequence{Name, 30.f});
    }

    // Made by GiveSequences, deleted after the test.
    USkeletalMeshInstance* Mesh = nullptr;
    std::filesystem::path Folder;
    std::filesystem::path Previous;
};

TEST_F(PawnViewerWindowTest, TheViewerHoldsItsPagesPanesAndTheListOfCharacterKinds)
{
    const auto* Pages = Viewer();
    // Cast returns null for a window of another class, so each check covers both the page's
    // presence and its type. The indexes are fixed: the mix tests below fetch their page as number
    // 0.
    EXPECT_NE(Cast<NCPawnViewer_MixAnimWnd>(Pages->GetToolPage(0)), nullptr);
    EXPECT_NE(Cast<NCPawnViewer_HairChangeWnd>(Pages->GetToolPage(1)), nullptr);
    EXPECT_NE(Cast<NCPawnViewer_Simulator>(Pages->GetToolPage(2)), nullptr);
    EXPECT_NE(Cast<NCPawnViewer_SimulationMesh>(Pages->GetToolPage(3)), nullptr);
    EXPECT_NE(Cast<NCPawnViewer_SimulationMeshForce>(Pages->GetToolPage(4)), nullptr);
    EXPECT_NE(Cast<NCPawnViewer_SimulationMeshOffset>(Pages->GetToolPage(5)), nullptr);
    for (INT Tab = 0; Tab < NCPawnViewerWnd::ItemTabCount; ++Tab)
    {
        ASSERT_NE(Pages->GetItemGrid(Tab), nullptr);
        // This is the capacity of an empty grid; loading items may raise it.
        EXPECT_EQ(Pages->GetItemGrid(Tab)->GetMaxItem(), 80);
        EXPECT_NE(Pages->GetItemTextPane(Tab)->GetListBox(), nullptr);
    }
    EXPECT_TRUE(Pages->GetGraphicViewCheck()->IsChecked());
    EXPECT_TRUE(Pages->GetInfiniteZoomCheck()->IsChecked());
    EXPECT_FALSE(Pages->GetTimeStopCheck()->IsChecked());
    EXPECT_FALSE(Pages->GetFaceRotationCheck()->IsChecked());
    // The selection window stands under the root window, not under the viewer.
    EXPECT_FALSE(Select()->IsChildOf(Viewer()));
    // Nothing is selected until a character is chosen, and -1 is the mark for that.
    EXPECT_EQ(Select()->GetSelectedRosterIndex(), -1);

    NCComboBox* Names = Select()->GetNameComboBox();
    // Seven races with two genders and two class kinds would give 28 rows. There are 24, so not
    // every combination exists; between Dune's last row 15 and Fir's first row 18 just two are
    // left.
    ASSERT_EQ(Names->GetNumOfItems(), 24);
    const struct
    {
        INT Row;
        const TCHAR* Text;
        INT MeshType;
    } Rows[] = {
        {0, TEXT("AshMFighter"), 0},  {3, TEXT("AshFMystic"), 9},   {6, TEXT("BirchMMystic"), 6},
        {15, TEXT("DuneFMystic"), 13}, {18, TEXT("FirMFighter"), 14}, {23, TEXT("GaleFMystic"), 17},
    };
    for (const auto& Row : Rows)
    {
        FString Text;
        Names->GetString(Row.Row, Text);
        EXPECT_TEXT_EQ(Text, Row.Text);
        // The reserved value of a row is its mesh type, which is not the row number: row 3 has
        // type 9. Item meshes are looked up by this type.
        EXPECT_EQ(Names->GetReserved(Row.Row), Row.MeshType) << Row.Row;
    }
    // Each record takes its class from the class table.
    EXPECT_TEXT_EQ(FString(Record(3)->GetClassNameW()), TEXT("Pawn.Race1Sex1"));
    // The roster ends after record 81, far beyond the 24 rows of the name list.
    EXPECT_EQ(Record(82), nullptr);
}

TEST_F(PawnViewerWindowTest, ChoosingACharacterSpawnsItOnceInPlaceOfThePlayersPawn)
{
    // Takes away the calls made so far, so the next comparison sees those of the choice alone.
    TakeLevelCalls();
    EXPECT_EQ(Select()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnView_CharacterSelectWnd::ID_NameCombo, 3), 1);
    EXPECT_TEXT_EQ(TakeLevelCalls(),
                   Lines({TEXT("SpawnController Engine.PlayerController"), TEXT("SpawnPawn Pawn.Race1Sex1 100 200 330 0")}));
    APawn* Spawned = Console->GetPlayerSelfPawn();
    // Fatal, because what follows has to look at a new pawn and not at the fixture's own.
    ASSERT_NE(Spawned, &PlayerPawn);
    // The change of pawn is complete when controller, pawn and roster record point at one another;
    // the record's Pawn is checked as well.
    EXPECT_EQ(PlayerController.Pawn, Spawned);
    EXPECT_EQ(Spawned->LocalController, &PlayerController);
    EXPECT_EQ(Record(3)->Pawn, Spawned);
    // The record is applied to the new pawn, and once more by the hair page loading its look.
    EXPECT_TEXT_EQ(Record(3)->EngineCalls, Lines({TEXT("SetPawnResource 0"), TEXT("SetPawnResource 0")}));
    EXPECT_TEXT_EQ(Spawned->Calls, Lines({TEXT("SetPhysicsState 1 0 (0,0,1)"), TEXT("ResetPawnState"),
                                          TEXT("PlayAnimation 0 WaitCurrent 1.000 0.000 1 0 0")}));
    EXPECT_EQ(Select()->GetSelectedRosterIndex(), 3);
    EXPECT_EQ(Select()->GetNameComboBox()->GetSelectedNum(), 3);

    // The same row again, or a row outside the roster, spawns nothing.
    EXPECT_EQ(Select()->OnNameComboBox(3), 1);
    // A row past the end is handled with 1 but keeps the earlier selection, as the checks below
    // show.
    EXPECT_EQ(Select()->OnNameComboBox(82), 1);
    EXPECT_EQ(TakeLevelCalls().Num(), 0);
    EXPECT_EQ(Select()->GetSelectedRosterIndex(), 3);
}

TEST_F(PawnViewerWindowTest, TheAnimationListFollowsTheSortChosen)
{
    // The names mix upper and lower case and are in no sorted order, so each of the three sorts
    // gives a different list.
    GiveSequences(PlayerPawn, {TEXT("Social01"), TEXT("AtkRun"), TEXT("Walk02"), TEXT("run01"), TEXT("Wait"),
                               TEXT("Atk01"), TEXT("Idle")});
    // Sort 0 keeps the mesh's order and sort 2 goes by name without regard to case. Sort 1
    // collects names pass by pass: run, walk, atk, wait, social, then the rest, with the mesh's
    // order inside a pass.
    const struct
    {
        INT Sort;
        TArray<FString> Rows;
    } Cases[] = {
        {0, Lines({TEXT("Social01"), TEXT("AtkRun"), TEXT("Walk02"), TEXT("run01"), TEXT("Wait"), TEXT("Atk01"),
                   TEXT("Idle")})},
        // A name with both "run" and "atk" comes in the "run" pass.
        {1, Lines({TEXT("AtkRun"), TEXT("run01"), TEXT("Walk02"), TEXT("Atk01"), TEXT("Wait"), TEXT("Social01"),
                   TEXT("Idle")})},
        {2, Lines({TEXT("Atk01"), TEXT("AtkRun"), TEXT("Idle"), TEXT("run01"), TEXT("Social01"), TEXT("Wait"),
                   TEXT("Walk02")})},
    };
    for (const auto& Case : Cases)
    {
        Select()->GetSortComboBox()->SetSelectedNum(Case.Sort);
        EXPECT_EQ(Select()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnView_CharacterSelectWnd::ID_SortCombo, Case.Sort), 1);
        EXPECT_TEXT_EQ(ListRows(Select()->GetAnimationList()), Case.Rows) << Case.Sort;
    }
    // An equal name goes before the one already placed.
    TArray<FString> Sorted;
    // "A" goes before "b"; then "a" equals "A" when case is ignored and is put in front of it,
    // which gives a, A, b.
    NCPawnView_CharacterSelectWnd::SortedInsertAnimSeqsByName(Lines({TEXT("b"), TEXT("A"), TEXT("a")}), Sorted);
    EXPECT_TEXT_EQ(Sorted, Lines({TEXT("a"), TEXT("A"), TEXT("b")}));
}

TEST_F(PawnViewerWindowTest, PlayPausesThePlayingRowAndResumesAtTheChosenSpeed)
{
    GiveSequences(PlayerPawn, {TEXT("Run"), TEXT("Jump")});
    // A rate other than 1 makes it visible in the recorded call where the speed came from.
    PlayerPawn.DefaultAnimRate = 0.5f;
    Select()->AddAnimations();
    // The buttons act on the row last pointed at, here Jump.
    PointRow(Select()->GetAnimationList(), 1);
    // An empty speed box plays at the pawn's own rate.
    EXPECT_EQ(Select()->OnAnimPlayBtnClick(), 1);
    EXPECT_TEXT_EQ(PlayerPawn.Calls, Lines({TEXT("PlayAnimation 0 Jump 0.500 0.000 0 1 0")}));
    // The caption names what the next press will do: 대기 (wait) while the row plays, 재생 (play)
    // while it is paused.
    EXPECT_TEXT_EQ(Select()->GetPlayButton()->GetButtonName(), TEXT("대기"));
    SetText(Select()->GetSpeedEdit(), TEXT("2.5"));
    Select()->OnAnimPlayBtnClick();
    // The speed typed before this press has no effect yet. The press pauses by setting the mesh's
    // rate to 0, and the 2.5 is used by the next one.
    EXPECT_EQ(PlayerPawn.MeshInstance->GetAnimRate(0), 0.f);
    EXPECT_TEXT_EQ(Select()->GetPlayButton()->GetButtonName(), TEXT("재생"));
    Select()->OnAnimPlayBtnClick();
    EXPECT_EQ(PlayerPawn.MeshInstance->GetAnimRate(0), 2.5f);
    // Pausing and resuming change the rate on the mesh instance and start no animation, so the
    // first PlayAnimation is still the single call.
    EXPECT_EQ(PlayerPawn.Calls.Num(), 1);

    // Stop plays the wait animation; go-to-frame plays the row at the frame box's frame, 0 when empty.
    PlayerPawn.Calls.Empty();
    Select()->OnAnimStopBtnClick();
    Select()->OnAnimFrameBtnClick();
    SetText(Select()->GetFrameEdit(), TEXT("12"));
    Select()->OnAnimFrameBtnClick();
    // A go-to-frame press plays the row and then sets the frame, so two presses give two pairs of
    // calls. They use rate 1.000 although the speed box still holds 2.5.
    EXPECT_TEXT_EQ(PlayerPawn.Calls,
                   Lines({TEXT("PlayAnimation 0 Wait 1.000 0.000 1 0 0"), TEXT("PlayAnimation 0 Jump 1.000 0.000 1 1 0"),
                          TEXT("SetAnimFrame 0 0.0 0"), TEXT("PlayAnimation 0 Jump 1.000 0.000 1 1 0"),
                          TEXT("SetAnimFrame 0 12.0 0")}));
}

TEST_F(PawnViewerWindowTest, MixPlayHandsTwoOrThreeSequencesToTheSkillAction)
{
    GiveSequences(PlayerPawn, {TEXT("Atk01"), TEXT("Atk02"), TEXT("Atk03")});
    PlayerPawn.ObjectID = 7;
    // These are end times counted from the start of the mix, not lengths. The result texts further
    // down are worked out from them.
    PlayerPawn.SkillAnimEndTimes[0] = 1.f;
    PlayerPawn.SkillAnimEndTimes[1] = 2.5f;
    Select()->AddAnimations();
    auto* Mix = Cast<NCPawnViewer_MixAnimWnd>(Viewer()->GetToolPage(0));
    ASSERT_NE(Mix, nullptr);
    EXPECT_TEXT_EQ(FString(Mix->GetHitTimeEdit()->GetBuffer()), TEXT("1.8"));
    for (INT Slot = 0; Slot < 2; ++Slot)
    {
        // The slot takes its name from the animation list's pointed row, so the row is pointed at
        // before the slot's button is pressed.
        PointRow(Select()->GetAnimationList(), Slot);
        EXPECT_EQ(Mix->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_MixAnimWnd::ID_SetSlot0 + Slot, 0), 1);
    }
    // Without a hit time nothing plays.
    SetText(Mix->GetHitTimeEdit(), TEXT("0"));
    // A hit time of 0 stops the play before any call reaches the pawn, although both slots are
    // filled.
    Mix->OnPlayBtnClick();
    EXPECT_EQ(PlayerPawn.Calls.Num(), 0);

    SetText(Mix->GetHitTimeEdit(), TEXT("1.2"));
    EXPECT_EQ(Mix->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_MixAnimWnd::ID_PlayButton, 0), 1);
    const FNMagicInfo& Info = PlayerPawn.MagicInfo;
    EXPECT_EQ(Info.Kind, 9);
    EXPECT_EQ(Info.HitTime, 1.2f);
    // The pawn is its own target, which is why the target call below carries its ObjectID 7.
    EXPECT_EQ(Info.Target, &PlayerPawn);
    EXPECT_EQ(Info.Words[1], 0x50000u);
    EXPECT_EQ(Info.LoopIndex, -1);
    // The third slot was left empty, so just two sequences are handed over.
    EXPECT_EQ(Info.SequenceCount, 2);
    EXPECT_TEXT_EQ(Info.SequenceNames[1], TEXT("Atk02"));
    EXPECT_TEXT_EQ(PlayerPawn.Calls,
                   Lines({TEXT("InitSkillAnimTime"), TEXT("SetPrimeActionID 5"), TEXT("SetPrimeActionTarget 7")}));
    EXPECT_TEXT_EQ(Mix->GetResultText(0), TEXT("Frame:30, Ea:1.000, Due:1.000sec"));
    // Due is the end time and Ea the share of this sequence: 2.500 - 1.000 = 1.500. The 30 frames
    // come from GiveSequences.
    EXPECT_TEXT_EQ(Mix->GetResultText(1), TEXT("Frame:30, Ea:1.500, Due:2.500sec"));

    // A cleared slot is empty again.
    Mix->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_MixAnimWnd::ID_ClearSlot0 + 1, 0);
    // A cleared slot has a null buffer, not an empty string.
    EXPECT_EQ(Mix->GetNameEdit(1)->GetBuffer(), nullptr);
}

// A pawn with the NPC state flag takes its slot names from the NPC viewer's animation box.
TEST_F(PawnViewerWindowTest, AnNpcsMixSlotTakesTheAnimationChosenInTheNpcViewer)
{
    auto* Mix = Cast<NCPawnViewer_MixAnimWnd>(Viewer()->GetToolPage(0));
    ASSERT_NE(Mix, nullptr);
    ASSERT_NE(Console->GetNpcViewerWnd(), nullptr);
    // The names come from another window's combo box, so the NPC viewer has to exist even though
    // this test never shows it.
    NCComboBox* Combo = Console->GetNpcViewerWnd()->GetCharacterPanel()->GetAniCombo();
    ASSERT_NE(Combo, nullptr);
    Combo->AddString(TEXT("Wait"));
    Combo->AddString(TEXT("Cast"));
    Combo->SetSelectedNum(1);
    // The bit is added to the pawn's flags. The animation list of the character selection, used by
    // the test above, plays no part from here on.
    PlayerPawn.StateFlags |= 0x200;
    EXPECT_EQ(Mix->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_MixAnimWnd::ID_SetSlot0, 0), 1);
    EXPECT_TEXT_EQ(FString(Mix->GetNameEdit(0)->GetBuffer()), TEXT("Cast"));
    Combo->SetSelectedNum(-1);
    EXPECT_EQ(Mix->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_MixAnimWnd::ID_SetSlot0 + 1, 0), 1);
    EXPECT_EQ(Mix->GetNameEdit(1)->GetBuffer(), nullptr) << "nothing chosen: the slot stays empty";
}

TEST_F(PawnViewerWindowTest, ItemsFallIntoTheirTabsAndTheSearchFindsNamesAndClassIds)
{
    AddItem(0, TEXT("Plain Stone"), QVITEM_Etc, 0);
    // For armour the slot number decides the tab: 9, 34, 32, 35 and 6 go to tabs 0 to 4. Slot 36
    // has no tab of its own and joins the rest in tab 6, and weapons share tab 5 whatever their
    // slot.
    AddItem(11, TEXT("Iron Helm"), QVITEM_Armor, 6);
    AddItem(12, TEXT("Iron Robe"), QVITEM_Armor, 9);
    AddItem(13, TEXT("Iron Greaves"), QVITEM_Armor, 34);
    AddItem(14, TEXT("Iron Gloves"), QVITEM_Armor, 32);
    AddItem(15, TEXT("Iron Boots"), QVITEM_Armor, 35);
    AddItem(16, TEXT("Iron Cloak"), QVITEM_Armor, 36);
    // Hand kind 3 takes only a weapon held in both hands.
    AddItem(21, TEXT("Twin Knife"), QVITEM_Weapon, 39, 3);
    AddItem(22, TEXT("Twin Blades"), QVITEM_Weapon, 7, 3);
    AddItem(23, TEXT("Oak Bow"), QVITEM_Weapon, 7, 5);
    AddItem(24, TEXT("Elm Bow"), QVITEM_Weapon, 7, 5);
    // A nameless item is added empty, and a nameless weapon is remembered for its hand kind.
    AddItem(25, TEXT(""), QVITEM_Weapon, 7, 1);
    Viewer()->AddAllItem();
    EXPECT_TRUE(Viewer()->IsItemsLoaded());
    EXPECT_TEXT_EQ(GridNames(0), Lines({TEXT("Iron Robe")}));
    EXPECT_TEXT_EQ(GridNames(1), Lines({TEXT("Iron Greaves")}));
    EXPECT_TEXT_EQ(GridNames(2), Lines({TEXT("Iron Gloves")}));
    EXPECT_TEXT_EQ(GridNames(3), Lines({TEXT("Iron Boots")}));
    EXPECT_TEXT_EQ(GridNames(4), Lines({TEXT("Iron Helm")}));
    EXPECT_TEXT_EQ(GridNames(5), Lines({TEXT("Twin Knife"), TEXT("Twin Blades"), TEXT("Oak Bow"), TEXT("Elm Bow"),
                                        TEXT("")}));
    // The nameless item becomes a blank cell with class id 0, not the 25 it was added under. The
    // cell still counts, so grid and text list keep the same row numbers.
    EXPECT_EQ(Viewer()->GetItemGrid(5)->GetItem(4)->ClassID, 0);
    EXPECT_TEXT_EQ(GridNames(6), Lines({TEXT("Plain Stone"), TEXT("Iron Cloak")}));
    EXPECT_TEXT_EQ(ListRows(Viewer()->GetItemTextPane(5)->GetListBox()), GridNames(5));
    // The capacity grew from 80 by the five items added.
    EXPECT_EQ(Viewer()->GetItemGrid(5)->GetMaxItem(), 85);
    // Item 21 comes first with hand kind 3 but sits in slot 39, so it is passed over for item 22
    // in slot 7.
    EXPECT_EQ(Viewer()->GetFirstWeapon(3), 22);
    // Of the two bows the first one met is kept.
    EXPECT_EQ(Viewer()->GetFirstWeapon(5), 23);
    EXPECT_EQ(Viewer()->GetFirstWeapon(1), 25);
    // A hand kind without a weapon gives -1, since 0 is a valid class id.
    EXPECT_EQ(Viewer()->GetFirstWeapon(2), -1);
    // A second load adds nothing.
    Viewer()->AddAllItem();
    EXPECT_EQ(GridNames(5).Num(), 5);

    // The search is case-sensitive; a text that is no number also finds class id 0.
    Viewer()->OnItemTabChanged(5);
    // The search works on the current tab as well as on the result tab 7, which is why tab 5 was
    // chosen first.
    SetText(Viewer()->GetSearchEdit(), TEXT("Bow"));
    EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_FindEdit, NCEditBox::NOTIFY_Complete), 1);
    // "Bow" read as a number is 0, which matches the class id of Plain Stone. That item isn't in
    // tab 5, so the filtered tab shows just the two bows.
    EXPECT_TEXT_EQ(GridNames(7), Lines({TEXT("Plain Stone"), TEXT("Oak Bow"), TEXT("Elm Bow")}));
    EXPECT_TEXT_EQ(GridNames(5), Lines({TEXT("Oak Bow"), TEXT("Elm Bow")}));
    SetText(Viewer()->GetSearchEdit(), TEXT("13"));
    Viewer()->OnFindBtnClick();
    // Here the text is a number and finds class id 13. No weapon matches it, so tab 5 ends up
    // empty.
    EXPECT_TEXT_EQ(GridNames(7), Lines({TEXT("Iron Greaves")}));
    EXPECT_EQ(GridNames(5).Num(), 0);

    // Reloading fills the tabs again and leaves the search results.
    EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_ReloadItemButton, 0), 1);
    // The five weapons are back although the search had emptied this tab.
    EXPECT_EQ(GridNames(5).Num(), 5);
    EXPECT_TEXT_EQ(GridNames(7), Lines({TEXT("Iron Greaves")}));
}

TEST_F(PawnViewerWindowTest, TheTabAndViewChecksShowOneItemPane)
{
    // The selection window is not the viewer's child, so showing and hiding the viewer has to pass
    // the change on to it.
    Viewer()->ShowWindow();
    EXPECT_TRUE(Select()->IsShowWindow(0));
    EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_ItemTabControl, 2), 1);
    for (INT Tab = 0; Tab < NCPawnViewerWnd::ItemTabCount; ++Tab)
    {
        EXPECT_EQ(Viewer()->GetItemGrid(Tab)->IsShowWindow(0), Tab == 2) << Tab;
        EXPECT_FALSE(Viewer()->GetItemTextPane(Tab)->IsShowWindow(0)) << Tab;
    }
    // Setting the check box in code is followed by its notification, which is where the panes are
    // switched.
    Viewer()->GetGraphicViewCheck()->SetChecked(0);
    EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_GraphicViewCheck, 0), 1);
    for (INT Tab = 0; Tab < NCPawnViewerWnd::ItemTabCount; ++Tab)
    {
        EXPECT_FALSE(Viewer()->GetItemGrid(Tab)->IsShowWindow(0)) << Tab;
        // The tab chosen in the graphic view stays chosen: the text pane of tab 2 takes the place
        // of its grid.
        EXPECT_EQ(Viewer()->GetItemTextPane(Tab)->IsShowWindow(0), Tab == 2) << Tab;
    }
    Viewer()->HideWindow();
    EXPECT_FALSE(Select()->IsShowWindow(0));
}

TEST_F(PawnViewerWindowTest, TheEquipButtonPutsOnTheRememberedWeaponOfTheHandKind)
{
    AddItem(31, TEXT("Great Axe"), QVITEM_Weapon, 7, 2);
    // This weapon belongs to slot 39 while the others here belong to slot 7, so the cases cover
    // weapons for one hand and for both.
    AddItem(32, TEXT("Short Sword"), QVITEM_Weapon, 39, 1);
    AddItem(33, TEXT("Claws"), QVITEM_Weapon, 7, 7);
    AddItem(34, TEXT(""), QVITEM_Weapon, 7, 4);
    Viewer()->AddAllItem();
    // The button dresses the selected record, so a character has to be chosen before the cases
    // run.
    Select()->OnNameComboBox(0);
    User* Character = Record(0);
    // The cases build on each other. Entry 2 follows entry 1, so the sword in slot 39 has to be
    // removed when the axe goes into slot 7.
    const struct
    {
        INT Entry;
        INT Slot7, Slot39, Slot40;
    } Cases[] = {
        {1, 0, 32, 0},
        // A weapon held in both hands empties both hands.
        {2, 31, 0, 0},
        {1, 0, 32, 0},
        // Entry 6 stands for hand kind 7.
        {6, 33, 0, 0},
        // A nameless weapon is remembered as any other.
        {4, 34, 0, 0},
        // Bare hands, and a hand kind without a weapon, empty all three.
        {0, 0, 0, 0},
        {3, 0, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        // A value no item has is put into slot 40 before each press, so clearing it can be told
        // from leaving it alone.
        Character->ItemClassIDs[40] = 99;
        Viewer()->GetHandKindCombo()->SetSelectedNum(Case.Entry);
        Character->EngineCalls.Empty();
        EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_EquipWeaponButton, 0), 1);
        EXPECT_EQ(Character->ItemClassIDs[7], Case.Slot7) << Case.Entry;
        EXPECT_EQ(Character->ItemClassIDs[39], Case.Slot39) << Case.Entry;
        // Entry 1 is the exception: a weapon for one hand leaves slot 40 as it was, so the 99
        // stays.
        EXPECT_EQ(Character->ItemClassIDs[40], Case.Entry == 1 ? 99 : Case.Slot40) << Case.Entry;
        // The record is applied once per press, even when the press does no more than empty the
        // hands.
        EXPECT_TEXT_EQ(Character->EngineCalls, Lines({TEXT("SetPawnResource 0")}));
    }
}

TEST_F(PawnViewerWindowTest, SavedEquipmentComesBackWithTheLoadButtonAndTheLookOnlyAtStartUp)
{
    Select()->OnNameComboBox(5);
    User* Character = Record(5);
    // The order pairs slots with ids: slot 6 gets 100 and slot 7, the last, gets 108. This is why
    // ST_RLHAND reads 108 below.
    const INT Slots[] = {6, 39, 40, 32, 33, 34, 35, 36, 7};
    for (INT Index = 0; Index < 9; ++Index)
        Character->ItemClassIDs[Slots[Index]] = 100 + Index;
    Character->SetHairStyle(2);
    Character->SetHairColor(3);
    Character->SetFaceStyle(4);
    EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_SaveButton, 0), 1);
    // The file is written and read again from the disk.
    INT Value = 0;
    EXPECT_TRUE(GConfig->GetInt(NCPawnViewerWnd::IniSection, TEXT("ST_RLHAND"), Value, NCPawnViewerWnd::IniFile));
    EXPECT_EQ(Value, 108);
    // The key "Race" holds the roster index of the saved character.
    EXPECT_TRUE(GConfig->GetInt(NCPawnViewerWnd::IniSection, TEXT("Race"), Value, NCPawnViewerWnd::IniFile));
    EXPECT_EQ(Value, 5);
    UBOOL bLoadItem = 0;
    // Saving does not write this key. Start-up therefore ignores the saved character until the key
    // is set by hand, as the test does further down.
    EXPECT_FALSE(GConfig->GetBool(NCPawnViewerWnd::IniSection, TEXT("LoadItem"), bLoadItem, NCPawnViewerWnd::IniFile));

    // The reset empties the worn slots; the load restores them but not the look. Both dress the
    // record's own pawn and leave the player's pawn alone.
    APawn Stand;
    // The record gets a pawn other than the player's, so a load or reset that spawned or swapped
    // pawns would show in the check below.
    Character->Pawn = &Stand;
    // The saved style is 2. Setting it to 0 before the load makes it visible that the load leaves
    // the look alone.
    Character->SetHairStyle(0);
    Character->EngineCalls.Empty();
    EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_ResetButton, 0), 1);
    for (INT Slot : Slots)
        EXPECT_EQ(Character->ItemClassIDs[Slot], 0) << Slot;
    EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_LoadButton, 0), 1);
    for (INT Index = 0; Index < 9; ++Index)
        EXPECT_EQ(Character->ItemClassIDs[Slots[Index]], 100 + Index) << Slots[Index];
    EXPECT_EQ(Character->GetHairStyle(), 0);
    EXPECT_EQ(Character->Pawn, &Stand);
    // One call is from the reset and one from the load.
    EXPECT_TEXT_EQ(Character->EngineCalls, Lines({TEXT("SetPawnResource 0"), TEXT("SetPawnResource 0")}));

    // At start-up without "LoadItem" record 0 is spawned bare; with it the saved character comes
    // back with its look.
    for (INT& ClassID : Character->ItemClassIDs)
        ClassID = 0;
    // The worn items and the face are wiped first, so whatever comes back can have come from the
    // file alone.
    Character->SetFaceStyle(0);
    TakeLevelCalls();
    Viewer()->InitCharacter();
    // Call 1 is the pawn; as in the spawning test, call 0 is its controller. The height is 360
    // where a first spawn shows 330, because the pawn replaced here had itself been spawned by the
    // viewer.
    EXPECT_TEXT_EQ(TakeLevelCalls()[1], TEXT("SpawnPawn Pawn.Race0Sex0 100 200 360 0"));
    EXPECT_EQ(Select()->GetSelectedRosterIndex(), 0);
    EXPECT_EQ(Character->ItemClassIDs[7], 0);
    GConfig->SetBool(NCPawnViewerWnd::IniSection, TEXT("LoadItem"), 1, NCPawnViewerWnd::IniFile);
    Viewer()->InitCharacter();
    EXPECT_EQ(Select()->GetSelectedRosterIndex(), 5);
    // With LoadItem set, the start-up brings back items and look together, unlike the Load button.
    EXPECT_EQ(Character->ItemClassIDs[7], 108);
    EXPECT_EQ(Character->GetHairStyle(), 2);
    EXPECT_EQ(Character->GetFaceStyle(), 4);
    // The record no longer points at the local Stand pawn but at the one just spawned.
    EXPECT_EQ(Character->Pawn, Console->GetPlayerSelfPawn());

    // A saved character outside the roster is refused.
    GConfig->SetInt(NCPawnViewerWnd::IniSection, TEXT("Race"), 82, NCPawnViewerWnd::IniFile);
    // Index 82 is the first one past the roster's end. The earlier calls are dropped so that an
    // empty list proves nothing was spawned.
    TakeLevelCalls();
    Viewer()->InitCharacter();
    EXPECT_EQ(TakeLevelCalls().Num(), 0);
}

TEST_F(PawnViewerWindowTest, TheItemInfoShowsTheMeshFromItsFirstDot)
{
    // Armour keeps its mesh and texture names per mesh type, while a weapon keeps plain lists. The
    // test needs one item of each because the texts are taken from different places.
    FQvItemDataBase Robe;
    Robe.Name = TEXT("Robe");
    Robe.ItemKind = QVITEM_Armor;
    FQvItemDataBase::FMeshSet RobeMeshes;
    RobeMeshes.MeshName = TEXT("Cloth.Robe_A");
    RobeMeshes.TexNames[0] = TEXT("Cloth.RobeTex");
    RobeMeshes.TexNames[1] = TEXT("Cloth.RobeSpec");
    // The key 9 is the mesh type of roster row 3, the row passed to SetItemInfo below.
    Robe.MeshSets.Set(9, RobeMeshes);
    GQvItemData->SetItemData(40, Robe);
    FQvItemDataBase Staff;
    Staff.Name = TEXT("Staff");
    Staff.ItemKind = QVITEM_Weapon;
    Staff.MeshNames.AddItem(TEXT("StaffMesh"));
    Staff.TexNames.AddItem(TArray<FString>{TEXT("Wood.Staff"), TEXT("Wood.StaffGlow")});
    Staff.Attribution = -1;
    GQvItemData->SetItemData(41, Staff);
    // Row 3 has mesh type 9.
    Viewer()->SetItemInfo(40, 3);
    // The text starts at the dot and includes it, so the package name in front is dropped. Texture
    // names are shown whole.
    EXPECT_TEXT_EQ(FString(Viewer()->GetMeshNameText()), TEXT(".Robe_A"));
    EXPECT_TEXT_EQ(FString(Viewer()->GetTexNameText(1)), TEXT("Cloth.RobeSpec"));
    // The flag is set so that the next SetItemInfo can be seen to clear it; PawnFlags is 0
    // afterwards.
    PlayerPawn.PawnFlags = APawn::NoCollisionCheckFlag;
    Viewer()->SetItemInfo(41, 3);
    // A name without a dot is shown as it is.
    EXPECT_TEXT_EQ(FString(Viewer()->GetMeshNameText()), TEXT("StaffMesh"));
    EXPECT_TEXT_EQ(FString(Viewer()->GetTexNameText(0)), TEXT("Wood.Staff"));
    EXPECT_TEXT_EQ(FString(Viewer()->GetTexNameText(1)), TEXT("Wood.StaffGlow"));
    EXPECT_EQ(PlayerPawn.PawnFlags, 0u);
    // An item the game data does not have changes nothing.
    Viewer()->SetItemInfo(42, 3);
    // The texts of the last known item stay and are not emptied.
    EXPECT_TEXT_EQ(FString(Viewer()->GetMeshNameText()), TEXT("StaffMesh"));
}

TEST_F(PawnViewerWindowTest, AnItemWhoseIconDoesNotLoadShowsTheNoImageIcon)
{
    // Just these two textures are registered, so the name Icon.NotThere cannot be resolved.
    RegisterEngineTexture(new UTexture(TEXT("Icon.Axe"), FImage(4, 4)));
    RegisterEngineTexture(new UTexture(TEXT("Icon.NoImage"), FImage(4, 4)));
    FQvItemDataBase Axe;
    Axe.ItemKind = QVITEM_Weapon;
    Axe.Name = TEXT("Axe");
    Axe.IconName = TEXT("Icon.Axe");
    GQvItemData->SetItemData(50, Axe);
    // The second item is a copy of the first and differs in its names alone, so the icon name is
    // what makes the two cells differ.
    FQvItemDataBase Lost = Axe;
    Lost.Name = TEXT("Lost Axe");
    Lost.IconName = TEXT("Icon.NotThere");
    GQvItemData->SetItemData(51, Lost);
    Viewer()->AddAllItem();
    NCPawnView_InvenItemWnd* Grid = Viewer()->GetItemGrid(5);
    ASSERT_EQ(Grid->GetItemNum(), 2);
    const NCItem* Kept = Grid->GetItem(0);
    EXPECT_TEXT_EQ(Kept->IconName, TEXT("Icon.Axe"));
    ASSERT_NE(Kept->GetIconTex(), nullptr);
    EXPECT_TEXT_EQ(Kept->GetIconTex()->GetName(), TEXT("Icon.Axe"));
    const NCItem* Missing = Grid->GetItem(1);
    // The fallback replaces the item's icon name too, not just its texture, so both have to be
    // checked.
    EXPECT_TEXT_EQ(Missing->IconName, TEXT("Icon.NoImage"));
    ASSERT_NE(Missing->GetIconTex(), nullptr);
    EXPECT_TEXT_EQ(Missing->GetIconTex()->GetName(), TEXT("Icon.NoImage"));
}

TEST_F(PawnViewerWindowTest, TheGridsSlotRulesPutOnAndTakeOff)
{
    // Id 50 is the item being put on, and other numbers are items already worn. Slot 8 or 9 armour
    // lands in slot 33: 8 empties 34 and leaves 32, while 9 empties 34, 32 and 35. Slot 10 fills
    // both 37 and 10.
    const struct
    {
        INT ItemSlot;
        std::vector<std::pair<INT, INT>> Before;
        std::vector<std::pair<INT, INT>> After;
    } Cases[] = {
        {7, {{39, 5}, {40, 6}}, {{7, 50}, {39, 0}, {40, 0}}},
        {7, {{7, 50}}, {{7, 0}}},
        {8, {{34, 5}, {32, 6}}, {{33, 50}, {34, 0}, {32, 6}, {8, 0}}},
        {9, {{34, 5}, {32, 6}, {35, 7}}, {{33, 50}, {34, 0}, {32, 0}, {35, 0}}},
        {9, {{33, 50}}, {{33, 0}}},
        {10, {{38, 5}}, {{37, 50}, {10, 50}, {38, 0}}},
        {10, {{37, 50}, {10, 50}, {38, 5}}, {{37, 0}, {10, 0}, {38, 0}}},
        {37, {{10, 5}}, {{37, 50}, {10, 0}}},
        {38, {{10, 5}, {37, 5}}, {{38, 50}, {10, 0}, {37, 0}}},
        {38, {{10, 5}, {37, 6}}, {{38, 50}, {10, 0}, {37, 6}}},
        {40, {{7, 5}}, {{40, 50}, {7, 0}}},
        {33, {{33, 9}}, {{33, 50}}},
    };
    for (const auto& Case : Cases)
    {
        // Each case starts from a new character, so what is not listed under Before is not carried
        // over from an earlier row.
        User Character;
        for (const auto& Slot : Case.Before)
            Character.ItemClassIDs[Slot.first] = Slot.second;
        // Emptying comes before putting on and must spare the item's own slot. If 7 already holds
        // 50 and were emptied here, the next call would put the item on again and not take it off.
        NCPawnView_InvenItemWnd::ClearProperSlot(Character, Case.ItemSlot);
        // The same id already in the slot takes the item off; another id is replaced, as 9 by 50
        // in slot 33. For slot 38 with 5 in both 10 and 37, both are emptied; with 6 in 37, that
        // slot keeps its item.
        NCPawnView_InvenItemWnd::EquipOrUnequipProperSlot(Character, Case.ItemSlot, 50);
        for (const auto& Slot : Case.After)
            EXPECT_EQ(Character.ItemClassIDs[Slot.first], Slot.second) << Case.ItemSlot << " slot " << Slot.first;
    }
}

TEST_F(PawnViewerWindowTest, ARightClickOrDoubleClickDressesWhileTheTextViewTogglesTheSlotItself)
{
    AddItem(61, TEXT("Great Axe"), QVITEM_Weapon, 7, 2);
    AddItem(62, TEXT("Sky Robe"), QVITEM_Armor, 8);
    Viewer()->AddAllItem();
    Select()->OnNameComboBox(0);
    User* Character = Record(0);
    // The pawn spawned by the choice is kept, because the weapon ids are checked on the body as
    // well as on the record.
    APawn* Body = Character->Pawn;
    ASSERT_NE(Body, nullptr);
    NCPawnView_InvenItemWnd* Weapons = Viewer()->GetItemGrid(5);
    const NCRect Cell = Weapons->GetWindowRect();
    // A point 4 pixels inside the grid's corner falls into its first cell.
    const LPARAM FirstCell = MakePointLParam(static_cast<INT>(Cell.X) + 4, static_cast<INT>(Cell.Y) + 4);
    Character->ItemClassIDs[39] = 9;
    EXPECT_EQ(Weapons->OnRButtonDown(0, FirstCell), 1);
    EXPECT_EQ(Character->ItemClassIDs[7], 61);
    // The old 9 is gone, but slot 39 does not end at 0 as with the slot rules alone: the click
    // writes the axe into it as well.
    EXPECT_EQ(Character->ItemClassIDs[39], 61);
    EXPECT_EQ(Body->WeaponClassID, 61);
    // The item was added without mesh names, so the info text is empty.
    EXPECT_TEXT_EQ(FString(Viewer()->GetMeshNameText()), TEXT(""));
    // The double click takes it off again.
    EXPECT_EQ(Weapons->DispatchWndMsg(0x203, 0, FirstCell), 1);
    // 0x203 is the Windows message for a double click of the left button. It runs the same toggle,
    // and since slot 7 holds 61 the axe comes off.
    EXPECT_EQ(Character->ItemClassIDs[7], 0);
    EXPECT_EQ(Character->ItemClassIDs[39], 0);
    EXPECT_EQ(Body->WeaponClassID, 0);
    // The pawn remembers the weapon it had before the change.
    EXPECT_EQ(Body->PreviousWeaponClassID, 61);

    // The same armour of slot 8: the grid puts it on the chest, the list on slot 8.
    NCPawnView_InvenItemWnd* Chest = Viewer()->GetItemGrid(0);
    const NCRect ChestCell = Chest->GetWindowRect();
    Chest->OnRButtonDown(0, MakePointLParam(static_cast<INT>(ChestCell.X) + 4, static_cast<INT>(ChestCell.Y) + 4));
    // The grid goes through the slot rules, which turn slot 8 into slot 33.
    EXPECT_EQ(Character->ItemClassIDs[33], 62);
    EXPECT_EQ(Character->ItemClassIDs[8], 0);
    // The list's notification carries no tab, so the tab it belongs to is made the current one
    // first.
    Viewer()->OnItemTabChanged(0);
    NCPawnView_InvenTextWnd* Names = Viewer()->GetItemTextPane(0);
    EXPECT_EQ(Names->DispatchWndMsg(WM_NC_NOTIFY, NCPawnView_InvenTextWnd::ListControlID, 0), 1);
    // The list skips the rules and writes to the item's own slot. The robe is then in 8 and 33 at
    // once, because nothing empties the chest.
    EXPECT_EQ(Character->ItemClassIDs[8], 62);
    EXPECT_EQ(Character->ItemClassIDs[33], 62);

    // A click beside the items changes nothing.
    Weapons->OnRButtonDown(0, MakePointLParam(static_cast<INT>(Cell.X) + 200, static_cast<INT>(Cell.Y) + 100));
    // Slot 7 was empty after the double click, so a click that still hit the axe would have put 61
    // back.
    EXPECT_EQ(Character->ItemClassIDs[7], 0);
}

TEST_F(PawnViewerWindowTest, ADragReleasedOutsideTheGridPlacesTheItemInTheWorld)
{
    AddItem(61, TEXT("Great Axe"), QVITEM_Weapon, 7, 2);
    Viewer()->AddAllItem();
    // The engine reports this as the place under the pointer, and it is where the dropped item
    // should appear.
    Engine.PointerLocation = FVector{1.f, 2.f, 3.f};
    NCPawnView_InvenItemWnd* Weapons = Viewer()->GetItemGrid(5);
    const NCRect Rect = Weapons->GetWindowRect();
    const LPARAM Inside = MakePointLParam(static_cast<INT>(Rect.X) + 4, static_cast<INT>(Rect.Y) + 4);
    // 300 pixels below the grid's top edge lies outside it.
    const LPARAM Outside = MakePointLParam(static_cast<INT>(Rect.X) + 4, static_cast<INT>(Rect.Y) + 300);
    // A press arms the drag of the pressed item.
    for (LPARAM Release : {Inside, Outside})
    {
        // Both rounds press on the axe. The first lets go inside the grid and places nothing; the
        // second lets go outside.
        Weapons->OnLButtonDown(0, Inside);
        Weapons->OnLButtonUp(0, Release);
    }
    // One call for two drags, with class id 61 at the pointer's location.
    EXPECT_TEXT_EQ(Engine.ViewerCalls, Lines({TEXT("PlaceItem 0 61 1 (1,2,3) (0,0,0)")}));
    // The lock has to be released after both drags, whether or not an item was placed.
    EXPECT_EQ(GDragCursorLock, 0);
}

TEST_F(PawnViewerWindowTest, TheFirstMapChangeOpensTheMapByNameAndLaterOnesTeleport)
{
    // Set before the button is pressed, since the test is about map changes in this mode.
    GIsQvSeamless = 1;
    SetText(Viewer()->GetMapXEdit(), TEXT("21"));
    SetText(Viewer()->GetMapYEdit(), TEXT("99"));
    EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_TeleportButton, 0), 1);
    EXPECT_TEXT_EQ(Engine.ExecCommands, Lines({TEXT("open 21_99.unr")}));
    // The first change goes through the console command alone and doesn't move the pawn as well.
    EXPECT_EQ(Engine.TeleportCalls.Num(), 0);
    // Enter in the map Y box does the same.
    Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_MapYEdit, NCEditBox::NOTIFY_Complete);
    // The goal is the middle of the map tile, with 32768 units to a tile: (21 - 20 + 0.5) * 32768
    // = 49152 and (99 - 18 + 0.5) * 32768 = 2670592.
    EXPECT_TEXT_EQ(Engine.TeleportCalls, Lines({TEXT("49152.0 2670592.0 -1000.0 0 1 0")}));
    // 99 is accepted above and 100 is refused, so neither list of calls grows.
    SetText(Viewer()->GetMapYEdit(), TEXT("100"));
    Viewer()->OnTeleportMapBtnClick();
    EXPECT_EQ(Engine.TeleportCalls.Num(), 1);
    EXPECT_EQ(Engine.ExecCommands.Num(), 1);
}

TEST_F(PawnViewerWindowTest, TheTimeOfDayStopsAtItsMinuteAndTheHourChangesOnlyWhileItRuns)
{
    Engine.GetFirstViewport()->Commands.Empty();
    UGameEngine::FEnvManager* Env = Engine.GetEnvManager();
    // 13 hours and 25 minutes as a fraction of hours.
    Env->TimeOfDay = 13.0 + 25.0 / 60.0;
    Viewer()->GetTimeStopCheck()->SetChecked(1);
    EXPECT_EQ(Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_TimeStopCheck, 1), 1);
    EXPECT_EQ(Env->Hour, 13);
    EXPECT_EQ(Env->Minute, 25);
    // Stopping splits the time into hour and minute and sets the seconds to 0.
    EXPECT_EQ(Env->Second, 0.f);
    EXPECT_EQ(Env->TimeRatio, 0.f);
    SetText(Viewer()->GetHourEdit(), TEXT("24"));
    Viewer()->OnChangeTimeBtnClick();
    // 24 is a valid hour, as the end of the test shows, so it is the stopped clock that holds the
    // command back.
    EXPECT_EQ(Engine.GetFirstViewport()->Commands.Num(), 0);

    Viewer()->GetTimeStopCheck()->SetChecked(0);
    Viewer()->OnTimeStopCheck();
    // Starting the clock again sets the ratio to 6; 0 stood for a clock at rest.
    EXPECT_EQ(Env->TimeRatio, 6.f);
    Viewer()->OnChangeTimeBtnClick();
    SetText(Viewer()->GetHourEdit(), TEXT("25"));
    Viewer()->OnChangeTimeBtnClick();
    // The running clock takes 24 and refuses 25, so one command is left from the two presses.
    EXPECT_TEXT_EQ(Engine.GetFirstViewport()->Commands, Lines({TEXT("settime time=24")}));
}

TEST_F(PawnViewerWindowTest, CameraFaceAttackAndColourCommandsSetTheirEngineValues)
{
    PlayerController.CameraDistances[0] = 300.f;
    PlayerController.CameraDistances[1] = 900.f;
    // The box is checked from the start, so this first call gives the far zoom limit.
    Viewer()->OnInfiniteZoomCheck();
    EXPECT_EQ(PlayerController.MaxZoomDistance, 1000000.f);
    Viewer()->GetInfiniteZoomCheck()->SetChecked(0);
    Viewer()->OnInfiniteZoomCheck();
    EXPECT_EQ(PlayerController.MaxZoomDistance, 250.f);
    // Taking the check away also brings the current distances, 300 and 900, to the new limit of
    // 250. Otherwise the camera would stay beyond it.
    EXPECT_EQ(PlayerController.CameraDistances[0], 250.f);
    EXPECT_EQ(PlayerController.CameraDistances[1], 250.f);

    Viewer()->GetFaceRotationCheck()->SetChecked(1);
    Viewer()->OnFaceRotationCheck();
    EXPECT_EQ(PlayerPawn.PawnFlags, APawn::FaceRotationFlag);
    Viewer()->GetFaceRotationCheck()->SetChecked(0);
    // Clearing the check removes the flag again, so the pawn's flags are back at 0 and not just
    // changed.
    Viewer()->OnFaceRotationCheck();
    EXPECT_EQ(PlayerPawn.PawnFlags, 0u);

    Viewer()->OnAttackModeBtnClick();
    EXPECT_EQ(PlayerController.ControlFlags & AQuorvanePlayerController::AttackModeFlag,
              AQuorvanePlayerController::AttackModeFlag);
    APawn Target;
    Target.ObjectID = 42;
    // Without a target this press does nothing, so the calls below come from the second press.
    Viewer()->OnTargetAttackedBtnClick();
    PlayerController.Target = &Target;
    Viewer()->OnTargetAttackedBtnClick();
    EXPECT_TEXT_EQ(PlayerPawn.Calls, Lines({TEXT("FaceRotation (0,0,0)"), TEXT("Action_Attack 42 1 0 0 1 0 0 0 1")}));
    // Target is a local pawn, so the controller must not keep its address after the test.
    PlayerController.Target = nullptr;

    // The selection sends its colour as the notification's value, and all four bytes have to
    // arrive unchanged.
    Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_ColorSelection, 0xFF102030);
    Viewer()->GetUseColorCheck()->SetChecked(1);
    Viewer()->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewerWnd::ID_UseColorCheck, 1);
    EXPECT_EQ(Engine.ColorVariationColor, 0xFF102030u);
    EXPECT_EQ(Engine.ColorVariationFlags, 1u);
}

TEST_F(PawnViewerWindowTest, ChangingCharacterTakesOverTheTarget)
{
    APawn Target;
    Target.ObjectID = 42;
    // This index is what selects the roster record once the pawn is taken over.
    Target.CharacterIndex = 7;
    Viewer()->OnChangeCharacterBtnClick();
    // With no target there is nobody to possess.
    EXPECT_EQ(PlayerController.MoveCalls.Num(), 0);
    PlayerController.Target = &Target;
    Viewer()->OnChangeCharacterBtnClick();
    EXPECT_TEXT_EQ(PlayerController.MoveCalls, Lines({TEXT("Possess 42")}));
    EXPECT_EQ(PlayerController.Pawn, &Target);
    // The selection window follows the possessed pawn, in both its record and the row shown.
    EXPECT_EQ(Select()->GetSelectedRosterIndex(), 7);
    EXPECT_EQ(Select()->GetNameComboBox()->GetSelectedNum(), 7);
    // The local Target is about to go out of scope, so the controller is given back the fixture's
    // pawn.
    PlayerController.Target = nullptr;
    PlayerController.Pawn = &PlayerPawn;
}

TEST_F(PawnViewerWindowTest, TheConsoleShowsCopiesAndMountsTheSelectedCharacter)
{
    // No selection (below 0) is nobody; a selection past the roster's end picks the first record.
    const std::pair<INT, INT> Selections[] = {{-1, -1}, {5, 5}, {81, 81}, {82, 0}, {500, 0}};
    // Both console calls have to agree on the record: 81 is the last valid index, while 82 and 500
    // fall back to record 0.
    for (const auto& [Index, Picked] : Selections)
    {
        Select()->SetSelectedRosterIndex(Index);
        EXPECT_EQ(Console->GetSelectedUserInPawnViewMode(), Record(Picked)) << Index;
        EXPECT_EQ(Console->GetPawnViewerSelfUser(), Record(Picked)) << Index;
    }
    Console->ShowPawnViewer();
    EXPECT_TRUE(Viewer()->IsShowWindow(0));
    // The loop left the selection at 500, and showing the viewer brings it back to record 0.
    EXPECT_EQ(Select()->GetSelectedRosterIndex(), 0);
    EXPECT_EQ(Console->GetPawnViewerSelfUser(), Record(0));
    // During a network login the viewer's character is nobody's.
    GIsDaDerIzive = 1;
    EXPECT_EQ(Console->GetPawnViewerSelfUser(), nullptr);
    // The login hides the record from one of the two calls; the selection itself is untouched.
    EXPECT_EQ(Console->GetSelectedUserInPawnViewMode(), Record(0));
    // The flag is global and is put back at once, so the calls below are made as before.
    GIsDaDerIzive = 0;

    // The id is the first number of the Mount call, which ties the call to this record.
    Record(0)->ID = 5;
    // The engine plays both by name.
    QvParamStack Ride;
    // The values are handed on in the order pushed: 1, 2 and 3 before the location, 4 and 5 after
    // it.
    for (const SQWORD Value : {1, 2, 3, 4, 5})
        Ride.PushBack(Value);
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("OnRideInPawnviewer"), Ride));
    EXPECT_TEXT_EQ(Engine.ViewerCalls, Lines({TEXT("Mount 5 1 2 3 (100,200,330) 4 5")}));

    // The copy stands beside the player, dropped on the floor found below.
    Level.FloorHitTime = 0.5f;
    // Drops the calls made by showing the viewer, so the four counted below belong to the copy.
    TakeLevelCalls();
    // Taken by value, so it keeps the state before the copy is made.
    const TArray<FString> RecordCalls = Record(0)->EngineCalls;
    QvParamStack NoValues;
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("CopyPawnInPawnViewer"), NoValues));
    const TArray<FString> Calls = TakeLevelCalls();
    // Fatal because entries 1 and 3 are read next.
    ASSERT_EQ(Calls.Num(), 4);
    EXPECT_TEXT_EQ(Calls[1], TEXT("SpawnPawn Pawn.Race0Sex0 100 200 330 0"));
    // The last call moves the copy from its spawn height of 330 to 355, the height worked out from
    // the floor hit.
    EXPECT_TEXT_EQ(Calls[3], TEXT("FarMoveActor 100 200 355 0 0 0"));
    // The copy's record is a copy: the roster record is not applied again.
    EXPECT_TEXT_EQ(Record(0)->EngineCalls, RecordCalls);
}

// Nobody mounts without a selected character. A record whose pawn a later spawn destroyed rides
// the player's pawn, never the destroyed one.
TEST_F(PawnViewerWindowTest, RidingNeedsASelectedCharacterOnALivePawn)
{
    QvParamStack Ride;
    for (const SQWORD Value : {1, 2, 3, 4, 5})
        Ride.PushBack(Value);
    // The ride is asked for by name and the handler is found, yet nothing reaches the engine
    // because nobody is selected.
    Select()->SetSelectedRosterIndex(-1);
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("OnRideInPawnviewer"), Ride));
    EXPECT_EQ(Engine.ViewerCalls.Num(), 0);

    ASSERT_EQ(Select()->OnNameComboBox(3), 1);
    // The second choice spawns a new pawn in place of the first, so record 3 is left without a
    // living pawn of its own.
    ASSERT_EQ(Select()->OnNameComboBox(5), 1);
    APawn* Player = Console->GetPlayerSelfPawn();
    ASSERT_EQ(Record(5)->Pawn, Player);
    // A location of its own shows in the Mount call whose pawn was used.
    Player->Location = FVector{7.f, 8.f, 9.f};
    Record(3)->ID = 33;
    // This sets the index alone and spawns nothing. Going through the combo box would give record
    // 3 a fresh pawn and spoil the case.
    Select()->SetSelectedRosterIndex(3);
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("OnRideInPawnviewer"), Ride));
    // The id is that of record 3, the location that of the player's pawn.
    EXPECT_TEXT_EQ(Engine.ViewerCalls, Lines({TEXT("Mount 33 1 2 3 (7,8,9) 4 5")}));
    // The ride also repairs the record, which now points at the living pawn.
    EXPECT_EQ(Record(3)->Pawn, Player);
}

TEST_F(PawnViewerWindowTest, AReloadedViewerTakesItsSelectionWindowAlong)
{
    // The old viewer is shrunk: the reloaded one has the viewer's own size again.
    Viewer()->SetWindowSize(10.f, 10.f);
    // The windows are looked up again after this; pointers taken before the reload are of no use.
    Console->ReloadPawnViewer();
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_FLOAT_EQ(Viewer()->GetWindowRect().Width, 290.f);
    NCWindowBase* Root = Console->GetConsole();
    INT Viewers = 0;
    INT Selections = 0;
    for (NCChildNode* Node = Root->GetChildHead(); Node; Node = Node->Next)
    {
        // A node may have no handle. Its window then counts as null, which Cast turns into null
        // and neither count goes up.
        NCWindowBase* Window = Node->Handle ? Node->Handle->Window : nullptr;
        Viewers += Cast<NCPawnViewerWnd>(Window) ? 1 : 0;
        Selections += Cast<NCPawnView_CharacterSelectWnd>(Window) ? 1 : 0;
    }
    EXPECT_EQ(Viewers, 1);
    // The selection window hangs under the root beside the viewer, so it would not go away with
    // the viewer's children. A count of 2 would mean the old one was left behind.
    EXPECT_EQ(Selections, 1);
    EXPECT_NE(Select(), nullptr);
}
