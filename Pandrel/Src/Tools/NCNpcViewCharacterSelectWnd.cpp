// The NPC viewer's character panel: its controls, the NPC list's filling and search, turning the
// player into an NPC or a mesh, the values tuned on the player's pawn, and its painting.
#include "Tools/NCNpcViewCharacterSelectWnd.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Level.h"
#include "PlayerController.h"
#include "SkeletalMesh.h"
#include "UserRecord.h"
#include "WorldView.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCComboBox.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCTextBox.h"
#include "Tools/NCNpcViewCharacterSelectList.h"
#include "Tools/NCNpcViewerWnd.h"
#include "Tools/ViewerSpawn.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCNpcView_CharacterSelectWnd)

namespace
{
const TCHAR* const NpcPanelButtonTexture = TEXT("QvUI_ch3.button.SmallButton2");
const TCHAR* const NpcPanelButtonDownTexture = TEXT("QvUI_ch3.button.SmallButton2_Down");
const TCHAR* const NpcPanelEffectButtonTexture = TEXT("QvUI_CT1.Button.Button_DF");
const TCHAR* const NpcPanelEffectButtonDownTexture = TEXT("QvUI_CT1.Button.Button_DF_Click");
const TCHAR* const NpcPanelTitleTexture = TEXT("sek.cbui168");
const TCHAR* const NpcPanelBackTexture = TEXT("sek.cbui144");
const TCHAR* const NpcPanelTitle = TEXT("NpcViewer");
const TCHAR* const NpcPanelSpawnCaption = TEXT("소 환");
const TCHAR* const NpcPanelSaveCaption = TEXT("저 장");
const TCHAR* const NpcPanelLoadCaption = TEXT("로 드");
constexpr INT NpcPanelSearchCaption = 420;
constexpr INT NpcPanelShowAllCaption = 422;
constexpr INT NpcPanelApplyCaption = 218;
// The mesh markers of the categories.
const TCHAR* const NpcMonsterMarker = TEXT("quorvanemonsters");
// Either marker makes the mesh an NPC mesh.
const TCHAR* const NpcNpcMarkers[] = {TEXT("quorvanenpcs"), TEXT("quorvanedecos")};
// The dot is part of the match: "Orc." is found in "MOrc.Body" but not in "OrcShield".
const TCHAR* const NpcPcMarkers[] = {TEXT("Fighter."), TEXT("Magic."),  TEXT("Dwarf."),   TEXT("Elf."),    TEXT("DarkElf."),
                                     TEXT("Orc."),     TEXT("Shaman."), TEXT("Vaskar."), TEXT("Zuroded.")};
// Turning the player into a pawn: the new pawn appears this far above the player and is dropped
// from this far above itself.
constexpr FLOAT NpcBecomeRaise = 60.f;
constexpr FLOAT NpcDropRaise = 50.f;
constexpr BYTE NpcPawnActorState = 4;
constexpr INT NpcPawnWalkingMode = 1;
constexpr FLOAT NpcMeshSpawnDefaultHeight = 25.f;
constexpr FLOAT NpcMeshSpawnDefaultRadius = 30.f;
// Applying collision or scale drops the pawn: at most this many traces, each wider by the
// collision height.
constexpr INT NpcApplyDropTries = 30;
constexpr DWORD NpcApplyTraceFlags = 0x86;
// Playing an animation: the flag bits cleared and set first.
constexpr DWORD NpcAnimClearedFlag = 0x1;
constexpr DWORD NpcAnimSetFlag = 0x40;
// Painting.
constexpr INT NpcPanelTitleHeight = 20;
constexpr INT NpcPanelTitleU = 240;
constexpr INT NpcPanelBackU = 242;
constexpr INT NpcPanelBackV = 155;
constexpr INT NpcPanelInfoX = 10;
constexpr INT NpcPanelInfoY = 301;
constexpr INT NpcPanelInfoStep = 16;
constexpr INT NpcPanelLabelRow = 16;

// Ignores case, as appStristr does.
UBOOL NpcMeshHas(const FString& Mesh, const TCHAR* Marker)
{
    return appStristr(*Mesh, Marker) != nullptr;
}

UGameEngine* NpcPanelEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

ULevel* NpcPanelLevel()
{
    UGameEngine* Engine = NpcPanelEngine();
    return Engine ? Engine->GetLevel() : nullptr;
}

APawn* NpcPanelPlayerPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

// Null when the viewer window is not there; the callers then carry on without updating a record.
User* NpcPanelViewerRecord()
{
    NCNpcViewerWnd* Viewer = GConsoleWnd ? GConsoleWnd->GetNpcViewerWnd() : nullptr;
    return Viewer ? &Viewer->GetViewerRecord() : nullptr;
}

// A player controller for a new pawn of the player; failing to make one is an internal error.
AController* NpcSpawnController(ULevel& Level)
{
    AController* pController = SpawnViewerController(Level);
    if (!pController)
        appFailAssert("pController", "Src\\NNpcViewCharacterSelectWnd.cpp", __LINE__);
    return pController;
}

// The new pawn, owned by its controller, replaces the player's pawn: the old pawn goes, the local
// player's controller drives the new one, which walks.
void NpcTakeOverPlayer(ULevel& Level, APawn& NewPawn, APawn* OldPawn, AQuorvanePlayerController& Player)
{
    // The callers have to read the old pawn's location before this point.
    if (OldPawn)
        Level.DestroyActor(OldPawn);
    Player.Pawn = &NewPawn;
    NewPawn.LocalController = &Player;
    NewPawn.Role = NpcPawnActorState;
    NewPawn.SetPhysicsState(NpcPawnWalkingMode, 0, FVector{0.f, 0.f, 1.f});
}

void NpcDropPawn(ULevel& Level, APawn& Pawn)
{
    // A copy, so the raise does not move the pawn itself: with the pawn at Z 160 the drop starts
    // at 210.
    FVector Top = Pawn.Location;
    Top.Z += NpcDropRaise;
    DropViewerPawnOnGround(Level, Pawn, Top, Pawn.Location);
}
}

NCNpcView_CharacterSelectWnd::NCNpcView_CharacterSelectWnd() = default;

// Null when the window refuses the box. GetBoxText and SetBoxText accept a null slot, so one
// missing box does not stop the panel.
NCEditBox* NCNpcView_CharacterSelectWnd::AddEditBox(INT ID, INT X, INT Y, INT Width, INT Height)
{
    auto* Box = new NCEditBox;
    // A panel of many boxes keeps no caret timers running for the boxes without the focus.
    Box->SetCaretTimerWhileFocused(1);
    Box->SetControlID(ID);
    Box->SetPosition(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    if (RegisterChildWindow(Box, NCWS_Shown))
        return Box;
    delete Box;
    return nullptr;
}

// Null on refusal, so callers test the result before setting a caption.
NCButton* NCNpcView_CharacterSelectWnd::AddButton(INT ID, INT X, INT Y, INT Width, INT Height, const TCHAR* Normal,
                                                  const TCHAR* Pushed)
{
    auto* Button = new NCButton(FString(Normal), FString(Pushed), 0);
    Button->SetControlID(ID);
    Button->SetPosition(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Width),
                        static_cast<FLOAT>(Height));
    if (RegisterChildWindow(Button, NCWS_Shown))
        return Button;
    delete Button;
    return nullptr;
}

NCCheckBox* NCNpcView_CharacterSelectWnd::AddCheckBox(INT ID, const TCHAR* Caption, UBOOL bChecked, INT X, INT Y,
                                                      INT Width, INT Height)
{
    auto* Check = new NCCheckBox(Caption, bChecked, 0, 0);
    Check->SetControlID(ID);
    Check->SetPosition(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    if (RegisterChildWindow(Check, NCWS_Shown))
        return Check;
    delete Check;
    return nullptr;
}

NCTextBox* NCNpcView_CharacterSelectWnd::AddStaticText(const TCHAR* Text, INT X, INT Y, INT Width, INT Height)
{
    auto* Box = new NCTextBox;
    Box->SetText(FString(Text));
    Box->SetPosition(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    if (RegisterChildWindow(Box, NCWS_Shown))
        return Box;
    delete Box;
    return nullptr;
}

// Builds the panel at fixed pixel positions. OnPaint draws the labels at positions of its own, so
// moving a control here means moving its label there. A control that is refused leaves its pointer
// null and the rest are still created.
INT NCNpcView_CharacterSelectWnd::OnCreate()
{
    guard(NCNpcView_CharacterSelectWnd::OnCreate);
    NCWnd::OnCreate();
    auto* Combo = new NCComboBox;
    Combo->SetControlID(AniComboID);
    Combo->SetPosition(25.f, 30.f, 125.f, 18.f);
    if (RegisterChildWindow(Combo, NCWS_Shown))
        m_pAniCombo = Combo;
    else
        delete Combo;
    // Both start unticked, so rows show id and name at first; the handlers keep at most one of the
    // two ticked.
    m_pChecks[CHK_Mesh] = AddCheckBox(MeshCheckID, TEXT("Mesh"), 0, 160, 32, 60, 16);
    m_pChecks[CHK_Class] = AddCheckBox(ClassCheckID, TEXT("Class"), 0, 220, 32, 100, 16);

    auto* List = new NCNpcView_CharacterSelect_List;
    List->SetPosition(10.f, 50.f, 285.f, 250.f);
    if (RegisterChildWindow(List, NCWS_Shown))
        m_pList = List;
    else
        delete List;

    m_pBoxes[BOX_Search] = AddEditBox(SearchBoxID, 10, 380, 80, 16);
    // The buttons that share the row at y 380; only slot, ID, place and width differ.
    const struct
    {
        EPanelButton Button;
        INT ID;
        INT X;
        INT Width;
    } RowButtons[] = {
        {BTN_Search, SearchButtonID, 95, 34}, {BTN_ShowAll, ShowAllButtonID, 135, 52},
        {BTN_Spawn, SpawnButtonID, 190, 34},  {BTN_Save, SaveButtonID, 227, 34},
        {BTN_Load, LoadButtonID, 264, 34},
    };
    for (const auto& Entry : RowButtons)
        m_pButtons[Entry.Button] =
            AddButton(Entry.ID, Entry.X, 380, Entry.Width, 16, NpcPanelButtonTexture, NpcPanelButtonDownTexture);
    // Captions are given either as a number or, further down, as text.
    if (m_pButtons[BTN_Search])
        m_pButtons[BTN_Search]->SetButtonName(NpcPanelSearchCaption);
    if (m_pButtons[BTN_ShowAll])
        m_pButtons[BTN_ShowAll]->SetButtonName(NpcPanelShowAllCaption);
    if (m_pButtons[BTN_Spawn])
        m_pButtons[BTN_Spawn]->SetButtonName(FString(NpcPanelSpawnCaption));
    if (m_pButtons[BTN_Save])
        m_pButtons[BTN_Save]->SetButtonName(FString(NpcPanelSaveCaption));
    if (m_pButtons[BTN_Load])
        m_pButtons[BTN_Load]->SetButtonName(FString(NpcPanelLoadCaption));

    // Category boxes have ID 0, which DispatchWndMsg does not handle: a changed tick takes effect
    // only at the next search or Show All. All four start ticked, which lists every NPC that has a
    // mesh name.
    m_pChecks[CHK_Monster] = AddCheckBox(0, TEXT("Monster"), 1, 10, 400, 100, 16);
    m_pChecks[CHK_Npc] = AddCheckBox(0, TEXT("NPC"), 1, 110, 400, 80, 16);
    m_pChecks[CHK_Pc] = AddCheckBox(0, TEXT("PC"), 1, 190, 400, 60, 16);
    m_pChecks[CHK_Etc] = AddCheckBox(0, TEXT("Etc"), 1, 250, 400, 80, 16);

    m_pBoxes[BOX_MeshName] = AddEditBox(MeshNameBoxID, 60, 418, 230, 16);
    // Boxes at y 438, 458, 478 and 498. The slot and the ID are both computed from the first, so
    // the four texture entries have to stay consecutive in each enumeration.
    for (INT Texture = 0; Texture < 4; ++Texture)
        m_pBoxes[BOX_Texture1 + Texture] = AddEditBox(FirstTextureBoxID + Texture, 60, 438 + 20 * Texture, 230, 16);
    m_pBoxes[BOX_MeshSpawnHeight] = AddEditBox(MeshSpawnHeightBoxID, 60, 518, 32, 16);
    m_pBoxes[BOX_MeshSpawnRadius] = AddEditBox(MeshSpawnRadiusBoxID, 160, 518, 32, 16);
    m_pButtons[BTN_MeshSpawn] =
        AddButton(MeshSpawnButtonID, 200, 518, 34, 16, NpcPanelButtonTexture, NpcPanelButtonDownTexture);
    if (m_pButtons[BTN_MeshSpawn])
        m_pButtons[BTN_MeshSpawn]->SetButtonName(FString(NpcPanelSpawnCaption));

    m_pEffectTexts[0] = AddStaticText(TEXT("EffScaleFac"), 5, 532, 80, 16);
    m_pBoxes[BOX_EffectFactor] = AddEditBox(0, 88, 532, 30, 16);
    const TCHAR* const AxisNames[] = {TEXT("X"), TEXT("Y"), TEXT("Z")};
    // Puts the axis labels at x 123, 168 and 213, each with its box 10 pixels further right. The
    // X, Y and Z slots have to be consecutive, as they are counted from BOX_EffectX.
    for (INT Axis = 0; Axis < 3; ++Axis)
    {
        m_pEffectTexts[1 + Axis] = AddStaticText(AxisNames[Axis], 123 + 45 * Axis, 532, 10, 16);
        // ID 0 means that typing here triggers nothing; the values are read when the effect button
        // is clicked.
        m_pBoxes[BOX_EffectX + Axis] = AddEditBox(0, 133 + 45 * Axis, 532, 30, 16);
    }
    m_pButtons[BTN_EffectApply] = AddButton(EffectApplyButtonID, 258, 532, 40, 16, NpcPanelEffectButtonTexture,
                                            NpcPanelEffectButtonDownTexture);
    if (m_pButtons[BTN_EffectApply])
        m_pButtons[BTN_EffectApply]->SetButtonName(NpcPanelApplyCaption);

    m_pBoxes[BOX_Speed] = AddEditBox(SpeedBoxID, 60, 550, 80, 16);
    m_pBoxes[BOX_AnimRate] = AddEditBox(AnimRateBoxID, 210, 550, 80, 16);
    m_pBoxes[BOX_CollisionHeight] = AddEditBox(CollisionHeightBoxID, 60, 570, 80, 16);
    m_pBoxes[BOX_CollisionRadius] = AddEditBox(CollisionRadiusBoxID, 210, 570, 80, 16);
    m_pBoxes[BOX_Scale] = AddEditBox(ScaleBoxID, 60, 590, 80, 16);
    m_pButtons[BTN_Apply] = AddButton(ApplyButtonID, 210, 610, 32, 16, NpcPanelButtonTexture, NpcPanelButtonDownTexture);
    if (m_pButtons[BTN_Apply])
        m_pButtons[BTN_Apply]->SetButtonName(NpcPanelApplyCaption);
    m_pBoxes[BOX_PawnState] = AddEditBox(PawnStateBoxID, 60, 610, 80, 16);

    SetWindowTitle(FString(NpcPanelTitle));
    m_pTitleTexture = LoadTexture(NpcPanelTitleTexture, 1);
    m_pBackTexture = LoadTexture(NpcPanelBackTexture, 1);
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnDestroy()
{
    guard(NCNpcView_CharacterSelectWnd::OnDestroy);
    // The viewer is told first, while the pointer to it is still set, so that it does not keep a
    // pointer to a destroyed panel.
    if (m_pOwnerViewer)
        m_pOwnerViewer->ForgetCharacterPanel(this);
    m_pOwnerViewer = nullptr;
    m_pList = nullptr;
    m_pAniCombo = nullptr;
    // The pointers are only cleared, not deleted; a later call then finds null and does nothing.
    for (NCEditBox*& Box : m_pBoxes)
        Box = nullptr;
    for (NCButton*& Button : m_pButtons)
        Button = nullptr;
    for (NCCheckBox*& Check : m_pChecks)
        Check = nullptr;
    for (NCTextBox*& Text : m_pEffectTexts)
        Text = nullptr;
    return NCWnd::OnDestroy();
    unguard;
}

INT NCNpcView_CharacterSelectWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCNpcView_CharacterSelectWnd::DispatchWndMsg);
    // The base class comes first; only notifications it leaves unhandled are matched to controls
    // below.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    // The meaning depends on the sender: a notification code for an edit box, the chosen row for
    // the animation combo.
    const INT Value = static_cast<INT>(lParam);
    switch (static_cast<INT>(wParam))
    {
    case SearchBoxID:
        return OnSearchEditBox(Value);
    case SearchButtonID:
        return OnSearchBtnClick();
    case ShowAllButtonID:
        return OnShowAllBtnClick();
    // The tuning boxes share one handler, since applying reads all of them together.
    case AnimRateBoxID:
    case SpeedBoxID:
    case CollisionHeightBoxID:
    case CollisionRadiusBoxID:
    case ScaleBoxID:
    case PawnStateBoxID:
        return OnApplyEditBox(Value);
    case ApplyButtonID:
        return OnApplyBtnClick();
    case SpawnButtonID:
        return OnSpawnBtnClick();
    case MeshCheckID:
        return OnMeshCheckBox();
    case SaveButtonID:
        return OnSaveNpcSettingBtnClick();
    case LoadButtonID:
        return OnLoadNpcSettingBtnClick();
    case ClassCheckID:
        return OnClassCheckBox();
    case MeshSpawnButtonID:
        return OnMeshSpawnBtnClick();
    case EffectApplyButtonID:
        return OnEffectScaleApplyBtnClick();
    case AniComboID:
        return OnAniNameCombo(Value);
    default:
        return 0;
    }
    unguard;
}

// A missing box and a missing buffer both read as empty text, so callers need only one test.
FString NCNpcView_CharacterSelectWnd::GetBoxText(EPanelBox Box) const
{
    NCEditBox* Edit = m_pBoxes[Box];
    const TCHAR* Text = Edit ? Edit->GetBuffer() : nullptr;
    return Text ? FString(Text) : FString();
}

void NCNpcView_CharacterSelectWnd::SetBoxText(EPanelBox Box, const FString& Text)
{
    if (NCEditBox* Edit = m_pBoxes[Box])
        Edit->SetString(*Text);
}

UBOOL NCNpcView_CharacterSelectWnd::IsChecked(EPanelCheck Check) const
{
    return m_pChecks[Check] && m_pChecks[Check]->IsChecked();
}

// Decides whether the category ticks let an NPC into the list. The first matching marker wins, so
// the order matters: "QuorvaneMonsters.Orc.Body" holds both the monster marker and "Orc.", and
// counts as a monster. A mesh without a known marker falls under Etc.
UBOOL NCNpcView_CharacterSelectWnd::CheckNpcCategory(const FString& MeshName) const
{
    // Tested before the shortcut below, so an NPC without a mesh name is left out even with all
    // four boxes ticked.
    if (MeshName.IsEmpty())
        return 0;
    // Saves the marker searches; with all four ticked each branch would answer 1 anyway.
    if (IsChecked(CHK_Monster) && IsChecked(CHK_Npc) && IsChecked(CHK_Pc) && IsChecked(CHK_Etc))
        return 1;
    if (NpcMeshHas(MeshName, NpcMonsterMarker))
        return IsChecked(CHK_Monster);
    for (const TCHAR* Marker : NpcNpcMarkers)
    {
        if (NpcMeshHas(MeshName, Marker))
            return IsChecked(CHK_Npc);
    }
    for (const TCHAR* Marker : NpcPcMarkers)
    {
        if (NpcMeshHas(MeshName, Marker))
            return IsChecked(CHK_Pc);
    }
    return IsChecked(CHK_Etc);
}

// The id is padded to five places, so 42 gives "[   42]" before the name and rows line up in a
// fixed-width font. Searching by text runs over this same label, brackets and id included.
FString NCNpcView_CharacterSelectWnd::GetNpcLabel(INT NpcID)
{
    return FString::Printf(TEXT("[%5d] %s"), NpcID, *GQvGameData->GetNpcName(NpcID));
}

// The mesh name wins if both flags are set.
FString NCNpcView_CharacterSelectWnd::GetRowText(INT NpcID, const FQvNpcData& Npc, UBOOL bMesh, UBOOL bClass)
{
    if (bMesh)
        return Npc.MeshName;
    if (bClass)
        return Npc.PawnClassName;
    return GetNpcLabel(NpcID);
}

// Refills the list from the whole NPC table under the current ticks. Each row stores its NPC id as
// item data, which selection, spawning and ToggleNames rely on instead of the row's text.
void NCNpcView_CharacterSelectWnd::FillList(UBOOL bSkipUnnamed)
{
    guard(NCNpcView_CharacterSelectWnd::FillList);
    if (!m_pList)
        return;
    m_pList->Clear();
    const UBOOL bMesh = IsChecked(CHK_Mesh);
    const UBOOL bClass = IsChecked(CHK_Class);
    for (const auto& Entry : GQvGameData->GetNpcTable())
    {
        const FQvNpcData& Npc = Entry.Value;
        // A class of the none-name marks a record the game data leaves unused.
        if (bSkipUnnamed && (Npc.PawnClassName.IsEmpty() || Npc.PawnClassName == FString(TEXT("None"))))
            continue;
        if (!CheckNpcCategory(Npc.MeshName))
            continue;
        m_pList->AddString(*GetRowText(Entry.Key, Npc, bMesh, bClass), NCNpcView_CharacterSelect_List::RowColor,
                           Entry.Key);
    }
    // Runs after the last row is added, because the slider's range is taken from the row count.
    m_pList->ShowFromFirstRow();
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnShowAllBtnClick()
{
    // Passing 0 keeps unused records in the list, though the category ticks still apply.
    FillList(0);
    return 1;
}

INT NCNpcView_CharacterSelectWnd::OnSearchEditBox(INT Value)
{
    // Other notifications from the box are accepted without starting a search.
    if (Value == 1)
        OnSearchBtnClick();
    return 1;
}

INT NCNpcView_CharacterSelectWnd::OnSearchBtnClick()
{
    guard(NCNpcView_CharacterSelectWnd::OnSearchBtnClick);
    const FString Text = GetBoxText(BOX_Search);
    // An empty search leaves the current rows as they are.
    if (Text.IsEmpty() || !m_pList)
        return 1;
    m_pList->Clear();
    const INT Number = appAtoi(*Text);
    const UBOOL bMesh = IsChecked(CHK_Mesh);
    const DWORD Color = NCNpcView_CharacterSelect_List::RowColor;
    for (const auto& Entry : GQvGameData->GetNpcTable())
    {
        const FQvNpcData& Npc = Entry.Value;
        // Comes before the id test, so an NPC in an unticked category is not found by its id
        // either.
        if (!CheckNpcCategory(Npc.MeshName))
            continue;
        // A search for "12" also lists NPC 112, since the text is looked for anywhere in the
        // label. If the table reaches 12 itself, that row is added and the search stops.
        const FString Label = GetNpcLabel(Entry.Key);
        if (Number == Entry.Key)
        {
            // The NPC of that id ends the search; rows found before it stay.
            m_pList->AddString(*Label, Color, Entry.Key);
            break;
        }
        // With Mesh ticked the text is looked for in mesh names; the Class tick has no say in a
        // search.
        if (bMesh)
        {
            if (appStristr(*Npc.MeshName, *Text))
                m_pList->AddString(*Npc.MeshName, Color, Entry.Key);
        }
        else if (appStristr(*Label, *Text))
        {
            m_pList->AddString(*Label, Color, Entry.Key);
        }
    }
    m_pList->ShowFromFirstRow();
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnMeshCheckBox()
{
    guard(NCNpcView_CharacterSelectWnd::OnMeshCheckBox);
    // Ticking Mesh unticks Class; unticking Mesh leaves Class alone. The rows are then renamed in
    // place, without running the filter again.
    if (IsChecked(CHK_Mesh) && m_pChecks[CHK_Class])
        m_pChecks[CHK_Class]->SetChecked(0);
    if (m_pList)
        m_pList->ToggleNames(IsChecked(CHK_Mesh), IsChecked(CHK_Class));
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnClassCheckBox()
{
    guard(NCNpcView_CharacterSelectWnd::OnClassCheckBox);
    if (IsChecked(CHK_Class) && m_pChecks[CHK_Mesh])
        m_pChecks[CHK_Mesh]->SetChecked(0);
    if (m_pList)
        m_pList->ToggleNames(IsChecked(CHK_Mesh), IsChecked(CHK_Class));
    return 1;
    unguard;
}

void NCNpcView_CharacterSelectWnd::ShowSelectedRowInfo()
{
    guard(NCNpcView_CharacterSelectWnd::ShowSelectedRowInfo);
    const INT Row = m_pList ? m_pList->GetSelectedRow() : -1;
    // A missing list gives row -1, so the first test also protects the use of m_pList after it.
    if (Row < 0 || Row >= m_pList->GetRowCount())
        return;
    const INT NpcID = m_pList->GetItemData(Row);
    const FQvNpcData* Npc = GQvGameData->GetNpcData(NpcID);
    if (!Npc)
        return;
    // The first line shows what the rows do not: the name while they show meshes or classes,
    // otherwise the mesh.
    const FString First =
        IsChecked(CHK_Mesh) || IsChecked(CHK_Class) ? GQvGameData->GetNpcName(NpcID) : Npc->MeshName;
    m_InfoLines[0] = First.Left(InfoLineLength - 1);
    for (INT Line = 1; Line < InfoLineCount; ++Line)
    {
        const INT Texture = Line - 1;
        m_InfoLines[Line] =
            Texture < Npc->TextureNames.Num() ? Npc->TextureNames[Texture].Left(InfoLineLength - 1) : FString();
    }
    unguard;
}

// Takes the speed from the new pawn, cut to a whole number, and puts the rate back to 1. Both
// members are set along with their boxes because Apply and the animation combo work from the
// members.
void NCNpcView_CharacterSelectWnd::FillSpeedAndRate(const APawn& Pawn)
{
    m_nSpeed = static_cast<INT>(Pawn.GroundSpeed);
    SetBoxText(BOX_Speed, FString::Printf(TEXT("%d"), m_nSpeed));
    m_fAnimRate = 1.f;
    SetBoxText(BOX_AnimRate, FString(TEXT("1")));
}

void NCNpcView_CharacterSelectWnd::FillAnimations()
{
    if (!m_pAniCombo)
        return;
    // Emptied before the tests, so a pawn without a skeletal mesh shows no sequences of the
    // previous one.
    m_pAniCombo->Clear();
    // Reads the player's current pawn, so callers fill the combo only after the new pawn has taken
    // over.
    const APawn* Player = NpcPanelPlayerPawn();
    if (!Player || !Player->SkeletalMesh)
        return;
    for (const FString& Sequence : Player->SkeletalMesh->DefaultAnimSequences)
        m_pAniCombo->AddString(*Sequence);
}

// Replaces the player's pawn with one of the selected NPC's class. The old pawn is removed only
// once the new one exists, so a failed spawn leaves the player as before. After the takeover the
// pawn is scaled, dropped to the ground, and its values are shown in the boxes for tuning.
void NCNpcView_CharacterSelectWnd::BecomeSelectedNpc()
{
    guard(NCNpcView_CharacterSelectWnd::BecomeSelectedNpc);
    const INT Row = m_pList ? m_pList->GetSelectedRow() : -1;
    if (Row < 0 || Row >= m_pList->GetRowCount())
        return;
    const INT NpcID = m_pList->GetItemData(Row);
    const FQvNpcData* Npc = GQvGameData->GetNpcData(NpcID);
    ULevel* Level = NpcPanelLevel();
    APawn* OldPawn = NpcPanelPlayerPawn();
    AQuorvanePlayerController* Player = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    if (!Npc || !Level || !OldPawn || !Player)
        return;
    AController* Controller = NpcSpawnController(*Level);
    if (!Controller)
        return;
    User* Viewer = NpcPanelViewerRecord();
    if (Viewer)
        Viewer->TransformNpcID = NpcID;
    // A class that does not load leaves the controller without a pawn class, and nothing spawns.
    const UBOOL bClassLoaded = Level->IsKnownClass(Npc->PawnClassName);
    Controller->PawnClassName = bClassLoaded ? Npc->PawnClassName : FString();
    debugf(TEXT("PawnClass = %s"), *Npc->PawnClassName);
    if (!bClassLoaded)
        return;
    // The old pawn still stands there during the spawn, so the new one appears 60 above it: from Z
    // 100 it starts at 160, and the drop then begins at 210.
    FVector Location = OldPawn->Location;
    Location.Z += NpcBecomeRaise;
    APawn* Pawn = Level->SpawnPawn(Npc->PawnClassName, Location, FRotator(), Controller);
    if (!Pawn)
        return;
    NpcTakeOverPlayer(*Level, *Pawn, OldPawn, *Player);
    Pawn->NpcID = NpcID;
    // A scale of 0 or less in the game data leaves the pawn's own scale in place.
    if (Npc->Scale > 0.f)
        Pawn->DrawScale = Npc->Scale;
    if (Viewer)
    {
        // The record gets its pawn before SetPawnResource is called on it; the NPC id was set
        // earlier.
        Viewer->Pawn = Pawn;
        Viewer->SetPawnResource(0);
    }
    NpcDropPawn(*Level, *Pawn);
    FillSpeedAndRate(*Pawn);
    // Read back from the pawn instead of from the game data, so the boxes start with the values
    // actually in use.
    SetBoxText(BOX_CollisionRadius, FString::Printf(TEXT("%f"), Pawn->CollisionRadius));
    SetBoxText(BOX_CollisionHeight, FString::Printf(TEXT("%f"), Pawn->CollisionHeight));
    SetBoxText(BOX_Scale, FString::Printf(TEXT("%f"), Pawn->DrawScale));
    SetBoxText(BOX_PawnState, FString::Printf(TEXT("%d"), Pawn->PawnState));
    FillAnimations();
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnMeshSpawnBtnClick()
{
    guard(NCNpcView_CharacterSelectWnd::OnMeshSpawnBtnClick);
    const FString MeshName = GetBoxText(BOX_MeshName);
    // A name that loads no mesh ends here, before a controller or pawn is created.
    if (MeshName.IsEmpty() || !UObject::StaticLoadObject(UMesh::StaticClass(), nullptr, *MeshName, nullptr, 0, nullptr))
        return 1;
    ULevel* Level = NpcPanelLevel();
    APawn* OldPawn = NpcPanelPlayerPawn();
    AQuorvanePlayerController* Player = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    if (!Level || !OldPawn || !Player)
        return 1;
    AController* Controller = NpcSpawnController(*Level);
    if (!Controller)
        return 1;
    User* Viewer = NpcPanelViewerRecord();
    // 0 marks the player as no particular NPC; the pawn's own NpcID is cleared to match below.
    if (Viewer)
        Viewer->TransformNpcID = 0;
    if (!Level->IsKnownClass(MeshSpawnPawnClass))
        return 1;
    Controller->PawnClassName = MeshSpawnPawnClass;
    // Unlike BecomeSelectedNpc, this spawns exactly where the old pawn stands, without raising the
    // new one.
    APawn* Pawn = Level->SpawnPawn(MeshSpawnPawnClass, OldPawn->Location, FRotator(), Controller);
    if (!Pawn)
        return 1;
    NpcTakeOverPlayer(*Level, *Pawn, OldPawn, *Player);
    Pawn->NpcID = 0;
    if (Viewer)
        Viewer->Pawn = Pawn;
    const FString Height = GetBoxText(BOX_MeshSpawnHeight);
    const FString Radius = GetBoxText(BOX_MeshSpawnRadius);
    // An empty box means the default, 25 for the height and 30 for the radius. Both are set before
    // the drop, so the pawn is dropped with its final size.
    Pawn->CollisionHeight = Height.IsEmpty() ? NpcMeshSpawnDefaultHeight : appAtof(*Height);
    Pawn->CollisionRadius = Radius.IsEmpty() ? NpcMeshSpawnDefaultRadius : appAtof(*Radius);
    NpcDropPawn(*Level, *Pawn);
    FillSpeedAndRate(*Pawn);
    FillAnimations();
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnApplyEditBox(INT Value)
{
    if (Value == 1)
        OnApplyBtnClick();
    return 1;
}

// Writes the tuning boxes to the player's pawn. A box that is empty, not a number, or not above 0
// reads as "leave this alone". A change of size, scale or state may leave the pawn off the floor,
// so those changes set bDrop and the pawn is put down again at the end.
INT NCNpcView_CharacterSelectWnd::OnApplyBtnClick()
{
    guard(NCNpcView_CharacterSelectWnd::OnApplyBtnClick);
    APawn* Pawn = NpcPanelPlayerPawn();
    if (!Pawn)
        return 1;
    const FLOAT Rate = appAtof(*GetBoxText(BOX_AnimRate));
    // Handled before the speed, which is divided by the rate set here.
    if (Rate > 0.f)
    {
        m_fAnimRate = Rate;
        Pawn->AnimRate = Rate;
        if (Pawn->MeshInstance)
            Pawn->MeshInstance->PlayRate = Pawn->MeshInstance->BaseRate * Rate;
    }
    const FLOAT Speed = appAtof(*GetBoxText(BOX_Speed));
    if (Speed > 0.f)
    {
        m_nSpeed = static_cast<INT>(Speed);
        // The box holds the speed at the chosen rate: 120 at rate 2 stores a GroundSpeed of 60.
        // The fraction is cut first, so 120.9 counts as 120.
        Pawn->GroundSpeed = m_fAnimRate > 0.f ? static_cast<FLOAT>(m_nSpeed) / m_fAnimRate : static_cast<FLOAT>(m_nSpeed);
    }
    UBOOL bDrop = 0;
    const struct
    {
        EPanelBox Box;
        FLOAT* Field;
    } Values[] = {
        {BOX_CollisionRadius, &Pawn->CollisionRadius},
        {BOX_CollisionHeight, &Pawn->CollisionHeight},
        {BOX_Scale, &Pawn->DrawScale},
    };
    // Only a positive value that differs from the field is written; an unchanged box causes no
    // drop.
    for (const auto& Entry : Values)
    {
        const FLOAT Value = appAtof(*GetBoxText(Entry.Box));
        if (Value > 0.f && Value != *Entry.Field)
        {
            *Entry.Field = Value;
            bDrop = 1;
        }
    }
    const INT State = appAtoi(*GetBoxText(BOX_PawnState));
    // State 0 cannot be set from here, since 0 is also what an empty box reads as.
    if (State > 0 && State != Pawn->PawnState)
    {
        Pawn->PawnState = State;
        Pawn->eventChangePawnState(State);
        bDrop = 1;
    }
    ULevel* Level = NpcPanelLevel();
    if (!bDrop || !Level)
        return 1;
    // Wider traces around the pawn until one finds the floor; the pawn stands where it hits.
    FVector Top = Pawn->Location;
    // Top and Bottom start at the pawn and move apart on each try. At Z 100 with a collision
    // height of 25 the first trace spans 125 to 75, the second 150 to 50, the thirtieth 850 to
    // -650. If none hits, the pawn stays where it is.
    FVector Bottom = Pawn->Location;
    // The trace has the pawn's own size, so the hit gives a place for the whole body and not just
    // for a point.
    const FVector Extent{Pawn->CollisionRadius, Pawn->CollisionRadius, Pawn->CollisionHeight};
    for (INT Try = 0; Try < NpcApplyDropTries; ++Try)
    {
        Top.Z += Pawn->CollisionHeight;
        Bottom.Z -= Pawn->CollisionHeight;
        FCheckResult Hit;
        // The check answers 0 on a hit; a hit at height 0 is the engine's empty result.
        if (Level->SingleLineCheck(Hit, Bottom, Top, NpcApplyTraceFlags, Extent) || Hit.Location.Z == 0.f)
            continue;
        Level->FarMoveActor(Pawn, Hit.Location, 1, 0, 0);
        break;
    }
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnSpawnBtnClick()
{
    guard(NCNpcView_CharacterSelectWnd::OnSpawnBtnClick);
    const APawn* Player = NpcPanelPlayerPawn();
    const INT Row = m_pList ? m_pList->GetSelectedRow() : -1;
    if (!Player || Row < 0 || Row >= m_pList->GetRowCount())
        return 1;
    // Adds an NPC at the player's place and leaves the player's own pawn alone. The placement is
    // recorded in m_NpcSetting, which the save button writes out.
    m_NpcSetting.SpawnActorAtMyLocation(m_pList->GetItemData(Row), Player->Location, Player->Rotation);
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnSaveNpcSettingBtnClick()
{
    m_NpcSetting.SaveNPCSettingToINI();
    return 1;
}

INT NCNpcView_CharacterSelectWnd::OnLoadNpcSettingBtnClick()
{
    // The result is ignored: without a player pawn or a saved section the click brings in no NPCs.
    m_NpcSetting.LoadNPCFromINI();
    return 1;
}

INT NCNpcView_CharacterSelectWnd::OnAniNameCombo(INT Row)
{
    guard(NCNpcView_CharacterSelectWnd::OnAniNameCombo);
    FString Name;
    // Clearing and refilling the combo can leave a row that no longer exists, so the row is
    // checked before its name is read.
    if (!m_pAniCombo || Row < 0 || Row >= m_pAniCombo->GetNumOfItems() || !m_pAniCombo->GetString(Row, Name))
        return 1;
    APawn* Pawn = NpcPanelPlayerPawn();
    if (!Pawn)
        return 1;
    Pawn->AnimFlags &= ~NpcAnimClearedFlag;
    Pawn->AnimFlags2 |= NpcAnimSetFlag;
    // Plays at the rate last applied, which FillSpeedAndRate resets to 1 for each new pawn.
    Pawn->PlayAnimation(0, Name, m_fAnimRate, 0.f, 1, 0, 0);
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnEffectScaleApplyBtnClick()
{
    guard(NCNpcView_CharacterSelectWnd::OnEffectScaleApplyBtnClick);
    APawn* Pawn = NpcPanelPlayerPawn();
    if (!Pawn)
        return 1;
    // Unlike the tuning boxes, these values are written as they read, so an empty box sets 0.
    Pawn->EffectScaleFactor = appAtof(*GetBoxText(BOX_EffectFactor));
    Pawn->EffectScale = FVector{appAtof(*GetBoxText(BOX_EffectX)), appAtof(*GetBoxText(BOX_EffectY)),
                                appAtof(*GetBoxText(BOX_EffectZ))};
    return 1;
    unguard;
}

INT NCNpcView_CharacterSelectWnd::OnPaint(NCGDevice* Device)
{
    guard(NCNpcView_CharacterSelectWnd::OnPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetClip(Rect);
    // Drawing below is relative to the panel's corner, matching the positions given to the
    // controls in OnCreate.
    Device->SetOrg(Rect.X, Rect.Y);
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    Device->DrawTexture(0, 0, Width, NpcPanelTitleHeight, 0, 0, NpcPanelTitleU, NpcPanelTitleHeight, m_pTitleTexture,
                        static_cast<BYTE>(255), 0);
    // The background fills what the title strip leaves, and both come before the text so as not to
    // cover it.
    Device->DrawTexture(0, NpcPanelTitleHeight, Width, Height - NpcPanelTitleHeight, 0, 0, NpcPanelBackU,
                        NpcPanelBackV, m_pBackTexture, static_cast<BYTE>(255), 0);
    FontDrawInfo* Font = GetFontDrawInfo();
    // The first line is at y 301, just under the list, which ends at 300; the following ones are
    // 16 pixels apart.
    for (INT Line = 0; Line < InfoLineCount; ++Line)
        Device->DrawTextW(NpcPanelInfoX, NpcPanelInfoY + NpcPanelInfoStep * Line, *m_InfoLines[Line], Font, 0);
    const TCHAR* const BoxLabels[] = {TEXT("Mesh"), TEXT("Tex1"), TEXT("Tex2"), TEXT("Tex3"), TEXT("Tex4")};
    // The same 418 and 20-pixel step as the mesh and texture boxes in OnCreate, which keeps each
    // label beside its box.
    for (INT Label = 0; Label < 5; ++Label)
        Device->DrawTextW(5, 418 + 20 * Label, BoxLabels[Label], Font, 0);
    Device->DrawTextW(5, 518, TEXT("ColliH"), Font, 0);
    Device->DrawTextW(100, 518, TEXT("ColliR"), Font, 0);
    const struct
    {
        const TCHAR* Text;
        INT X;
        INT Y;
    } RowLabels[] = {
        {TEXT("Speed"), 10, 550}, {TEXT("AnimRate"), 150, 550}, {TEXT("ColliH"), 10, 570},
        {TEXT("ColliR"), 150, 570}, {TEXT("Scale"), 10, 590},   {TEXT("PawnSt"), 10, 610},
    };
    for (const auto& Label : RowLabels)
    {
        FTextSize Size;
        NCGDevice::GetTextSize(Label.Text, Size, 0);
        // Centres the label in the 16-pixel row of its box: text 12 high is moved down by 2.
        Device->DrawTextW(Label.X, Label.Y + (NpcPanelLabelRow - static_cast<INT>(Size.Height)) / 2, Label.Text, Font,
                          0);
    }
    // Resets the origin so that whatever is drawn next is not offset by this panel.
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
