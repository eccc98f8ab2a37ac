// The console's camera modes (the special camera of scenes, the GM camera, the NPC zoom), each a
// UI state of its own; the replay's end and the text dialogs; the path map message; and the
// console side of the pawn, NPC and skill viewers: their lists, their windows made anew, and the
// pawn viewer shown, its selected character mounted, read and copied.
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/WorldEventIDs.h"
#include "ItemData.h"
#include "ItemRecords.h"
#include "PlayerController.h"
#include "Tools/NCNpcViewerWnd.h"
#include "Tools/NCPawnViewCharacterSelectWnd.h"
#include "Tools/NCPawnViewerHairChangeWnd.h"
#include "Tools/NCPawnViewerWnd.h"
#include "Tools/NMSViewerDataManager.h"
#include "UserRecord.h"
#include "Viewport.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// The server type that returns to the arena's game states, and the arena state of a battle.
constexpr INT CameraArenaServerType = 3;
constexpr INT CameraArenaBattleState = 5;
// The controller's control flag bit held while the camera zooms on an NPC.
constexpr DWORD CameraNpcZoomFlag = 0x1;

constexpr INT ReplayQuitDialogID = 27;
constexpr INT ReplayQuitMessageID = 1337;
constexpr INT TextMessageDialogID = 63;

// The pawn viewer's item tabs: weapons, armour by the slot it is worn on, everything else.
constexpr INT PawnViewerWeaponTab = 5;
constexpr INT PawnViewerOtherTab = 6;

INT PawnViewerArmorTab(INT Slot)
{
    switch (Slot)
    {
    case 6:
        return 4;
    case 8:
    case 9:
    case 33:
        return 0;
    case 32:
        return 2;
    case 34:
        return 1;
    case 35:
        return 3;
    default:
        return PawnViewerOtherTab;
    }
}

// The game state the UI returns to when a camera mode ends.
const TCHAR* CameraGameState()
{
    return GQvServerType == CameraArenaServerType ? TEXT("ArenaGamingState") : TEXT("GamingState");
}

// Where a viewer made anew stands: the root window's point 3 offset by (-1, 100), then free to move.
constexpr INT ViewerAnchorPoint = 3;
const NCPoint ViewerAnchorOffset{-1.f, 100.f};

// Replaces the root window's viewer in Slot with a new window of that size and title.
template <typename TViewer>
TViewer* ReplaceViewer(NCConsole& Root, NCWnd*& Slot, FLOAT Width, FLOAT Height, const TCHAR* Title)
{
    if (Slot)
    {
        NCWnd* Old = Slot;
        Slot = nullptr;
        Root.UnRegisterChildWindow(Old->GetHandle());
        delete Old;
    }
    auto* Viewer = new TViewer;
    Viewer->SetAnchor(ViewerAnchorPoint, ViewerAnchorOffset);
    Viewer->ClearAnchor();
    Viewer->SetWindowSize(Width, Height);
    if (!Root.RegisterChildWindow(Viewer, 0))
    {
        delete Viewer;
        return nullptr;
    }
    Viewer->SetWindowTitle(FString(Title));
    Slot = Viewer;
    return Viewer;
}
}

void NConsoleWnd::StartSpecialCameraMode()
{
    guard(NConsoleWnd::StartSpecialCameraMode);
    SetUIState(TEXT("SpecialCameraState"), 0);
    unguard;
}

void NConsoleWnd::FinishSpecialCameraMode()
{
    guard(NConsoleWnd::FinishSpecialCameraMode);
    if (m_pEngine && m_pEngine->IsPlayingScene())
        return;
    if (!GIsDaDerIzive)
        SetUIState(TEXT("PawnViewerState"), 1);
    else if (GQvServerType == CameraArenaServerType)
        SetUIState(GetArenaState() == CameraArenaBattleState ? TEXT("ArenaBattleState") : TEXT("ArenaGamingState"), 0);
    else
        SetUIState(TEXT("GamingState"), 0);
    unguard;
}

void NConsoleWnd::StartGMCameraMode()
{
    guard(NConsoleWnd::StartGMCameraMode);
    SetUIState(TEXT("GMCameraState"), 0);
    unguard;
}

void NConsoleWnd::FinishGMCameraMode()
{
    guard(NConsoleWnd::FinishGMCameraMode);
    SetUIState(CameraGameState(), 0);
    unguard;
}

void NConsoleWnd::StartNpcZoomMode()
{
    guard(NConsoleWnd::StartNpcZoomMode);
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    if (Viewport && Viewport->Actor)
        Viewport->Actor->ControlFlags |= CameraNpcZoomFlag;
    SetUIState(TEXT("NpcZoomCameraState"), 0);
    unguard;
}

void NConsoleWnd::FinishNpcZoomMode()
{
    guard(NConsoleWnd::FinishNpcZoomMode);
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    if (Viewport && Viewport->Actor)
        Viewport->Actor->ControlFlags &= ~CameraNpcZoomFlag;
    SetUIState(CameraGameState(), 0);
    unguard;
}

void NConsoleWnd::ShowReplayQuitDialogBox()
{
    guard(NConsoleWnd::ShowReplayQuitDialogBox);
    ExecuteUIEvent(ReplayQuitEvent, FString());
    ExecuteUIEvent(ObserverModeOffEvent, FString());
    NCDialogBoxInfo Info;
    Info.DialogID = ReplayQuitDialogID;
    Info.SetMessage(ReplayQuitMessageID);
    ShowDialogBox(&Info);
    unguard;
}

void NConsoleWnd::ShowTextMessageDialogBox(const TCHAR* Text)
{
    guard(NConsoleWnd::ShowTextMessageDialogBox);
    NCDialogBoxInfo Info;
    Info.DialogID = TextMessageDialogID;
    Info.SetMessage(Text);
    ShowDialogBox(&Info);
    unguard;
}

void NConsoleWnd::RequestPathMapAsMethod(const TCHAR* Message)
{
    guard(NConsoleWnd::RequestPathMapAsMethod);
    NCParam Param;
    if (Message)
        Param.AddParam(TEXT("Message"), FString(Message));
    ExecuteUIEvent(PathMapMessageEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::RequestLoadItemForPawnViewer()
{
    guard(NConsoleWnd::RequestLoadItemForPawnViewer);
    if (!GQvItemData)
        return;
    for (const auto& Row : GQvItemData->GetRows())
    {
        const FQvItemDataBase& Data = *Row.Value;
        ItemSlotRecord Item;
        Item.ClassID = Row.Key;
        Item.ItemType = Data.ItemKind;
        INT Tab = PawnViewerOtherTab;
        if (Data.ItemKind == QVITEM_Weapon)
        {
            Tab = PawnViewerWeaponTab;
            Item.SlotBitType = Data.WeaponType;
        }
        else if (Data.ItemKind == QVITEM_Armor)
        {
            Tab = PawnViewerArmorTab(Data.BodyPart);
            Item.SlotBitType = Data.BodyPart;
        }
        NCParam Param;
        NWndUtil::ItemInfoToNCParam(Item, Param);
        Param.AddParam(TEXT("TabNum"), Tab);
        ExecuteUIEvent(PawnViewerItemEvent, Param.GetText());
    }
    unguard;
}

void NConsoleWnd::ReloadPawnViewer()
{
    guard(NConsoleWnd::ReloadPawnViewer);
    if (!m_pConsole)
        return;
    // The old viewer's character selection window stands under the root window; it goes with
    // the viewer.
    if (auto* Old = Cast<NCPawnViewerWnd>(m_pConsole->GetNativeWindows().PawnViewerWnd))
    {
        if (NCPawnView_CharacterSelectWnd* Select = Old->GetCharacterSelectWnd())
        {
            m_pConsole->UnRegisterChildWindow(Select->GetHandle());
            delete Select;
        }
    }
    ReplaceViewer<NCPawnViewerWnd>(*m_pConsole, m_pConsole->GetNativeWindows().PawnViewerWnd, 290.f, 630.f,
                                   TEXT("PAWNVIEWER"));
    unguard;
}

namespace
{
NCPawnViewerWnd* ConsolePawnViewer(NCConsole* Root)
{
    return Root ? Cast<NCPawnViewerWnd>(Root->GetPawnViewerWnd()) : nullptr;
}
}

void NConsoleWnd::ShowPawnViewer()
{
    guard(NConsoleWnd::ShowPawnViewer);
    NCPawnViewerWnd* Viewer = ConsolePawnViewer(m_pConsole);
    if (!Viewer)
        return;
    NCPawnView_CharacterSelectWnd* Select = Viewer->GetCharacterSelectWnd();
    Viewer->ShowWindow();
    if (Select)
        Select->ShowWindow();
    Viewer->AddAllItem();
    if (Select)
        Select->OnNameComboBox(0);
    if (auto* Hair = Cast<NCPawnViewer_HairChangeWnd>(Viewer->GetToolPage(1)))
        Hair->LoadUserAppearance();
    Viewer->OnFaceRotationCheck();
    unguard;
}

User* NConsoleWnd::GetSelectedUserInPawnViewMode()
{
    NCPawnViewerWnd* Viewer = ConsolePawnViewer(m_pConsole);
    const NCPawnView_CharacterSelectWnd* Select = Viewer ? Viewer->GetCharacterSelectWnd() : nullptr;
    // An index below 0 is no selection.
    if (!Select || Select->GetSelectedRosterIndex() < 0)
        return nullptr;
    User* Selected = Viewer->GetRosterRecord(Select->GetSelectedRosterIndex());
    return Selected ? Selected : Viewer->GetRosterRecord(0);
}

User* NConsoleWnd::GetPawnViewerSelfUser()
{
    return GIsDaDerIzive ? nullptr : GetSelectedUserInPawnViewMode();
}

void NConsoleWnd::OnRideInPawnviewer(INT A, INT B, INT C, INT D, INT E)
{
    guard(NConsoleWnd::OnRideInPawnviewer);
    User* Rider = GetPawnViewerSelfUser();
    if (!m_pEngine || !Rider)
        return;
    // A record keeps the pawn it was last dressed on, which a later spawn may have destroyed:
    // any pawn but the player's own counts as none.
    if (!Rider->Pawn || Rider->Pawn != GetPlayerSelfPawn())
    {
        Rider->Pawn = GetPlayerSelfPawn();
        if (!Rider->Pawn)
            return;
        Rider->SetPawnResource(0);
    }
    m_pEngine->MountPawn(Rider, A, B, C, Rider->Pawn->Location, D, E);
    unguard;
}

void NConsoleWnd::CopyPawnInPawnViewer()
{
    guard(NConsoleWnd::CopyPawnInPawnViewer);
    if (NCPawnViewerWnd* Viewer = ConsolePawnViewer(m_pConsole))
        Viewer->DuplicatePawn();
    unguard;
}

void NConsoleWnd::ReloadNPCViewer()
{
    guard(NConsoleWnd::ReloadNPCViewer);
    if (!m_pConsole)
        return;
    if (NCNpcViewerWnd* Viewer = ReplaceViewer<NCNpcViewerWnd>(
            *m_pConsole, m_pConsole->GetNativeWindows().NpcViewerWnd, 240.f, 275.f, TEXT("NpcViewerState")))
        Viewer->HideWindow();
    unguard;
}

void NConsoleWnd::ShowMSViewer()
{
    guard(NConsoleWnd::ShowMSViewer);
    NMSViewerDataManager::GetObjPtr()->AddAllItem();
    ExecuteUIEvent(NMSViewerDataManager::ListSentEvent, FString());
    unguard;
}

void NConsoleWnd::ClearMSViewerData()
{
    guard(NConsoleWnd::ClearMSViewerData);
    ExecuteUIEvent(NMSViewerDataManager::DataClearedEvent, FString());
    NMSViewerDataManager::GetObjPtr()->SetIsLoaded(0);
    unguard;
}

void NConsoleWnd::ShowNPCViewer()
{
    guard(NConsoleWnd::ShowNPCViewer);
    NCNpcViewerWnd* Viewer = GetNpcViewerWnd();
    if (!Viewer)
        return;
    // The window shows its character panel with itself.
    Viewer->ShowWindow();
    Viewer->AddAllItem();
    unguard;
}

NCNpcViewerWnd* NConsoleWnd::GetNpcViewerWnd() const
{
    return m_pConsole ? Cast<NCNpcViewerWnd>(m_pConsole->GetNpcViewerWnd()) : nullptr;
}

namespace
{
// The engine passes a text (a message of one text), or for the path map possibly none (a message
// without values).
template <void (NConsoleWnd::*Receiver)(const TCHAR*), UBOOL bOptional>
void PlayText(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    if (bOptional && Values.Remaining() == 0)
    {
        (Console.*Receiver)(nullptr);
        return;
    }
    const FString Text = Values.ReadText();
    if (Values.IsValid())
        (Console.*Receiver)(*Text);
}

const UBOOL CameraModeReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             FReceiverEntry{TEXT("ShowTextMessageDialogBox"), TEXT("t"),
                            PlayText<&NConsoleWnd::ShowTextMessageDialogBox, 0>},
             FReceiverEntry{TEXT("RequestPathMapAsMethod"), TEXT("+"), PlayText<&NConsoleWnd::RequestPathMapAsMethod, 1>},
             ArgsReceiver<&NConsoleWnd::StartSpecialCameraMode>(TEXT("StartSpecialCameraMode")),
             ArgsReceiver<&NConsoleWnd::FinishSpecialCameraMode>(TEXT("FinishSpecialCameraMode")),
             ArgsReceiver<&NConsoleWnd::StartGMCameraMode>(TEXT("StartGMCameraMode")),
             ArgsReceiver<&NConsoleWnd::FinishGMCameraMode>(TEXT("FinishGMCameraMode")),
             ArgsReceiver<&NConsoleWnd::StartNpcZoomMode>(TEXT("StartNpcZoomMode")),
             ArgsReceiver<&NConsoleWnd::FinishNpcZoomMode>(TEXT("FinishNpcZoomMode")),
             ArgsReceiver<&NConsoleWnd::ShowReplayQuitDialogBox>(TEXT("ShowReplayQuitDialogBox")),
             ArgsReceiver<&NConsoleWnd::ShowMSViewer>(TEXT("ShowMSViewer")),
             ArgsReceiver<&NConsoleWnd::ClearMSViewerData>(TEXT("ClearMSViewerData")),
             ArgsReceiver<&NConsoleWnd::ShowNPCViewer>(TEXT("ShowNPCViewer")),
             ArgsReceiver<&NConsoleWnd::ShowPawnViewer>(TEXT("ShowPawnViewer")),
             ArgsReceiver<&NConsoleWnd::ReloadPawnViewer>(TEXT("ReloadPawnViewer")),
             ArgsReceiver<&NConsoleWnd::ReloadNPCViewer>(TEXT("ReloadNPCViewer")),
             ArgsReceiver<&NConsoleWnd::DeleteCharacterViewportUserPawn>(TEXT("DeleteCharacterViewportUserPawn")),
             ArgsReceiver<&NConsoleWnd::OnRideInPawnviewer>(TEXT("OnRideInPawnviewer")),
             ArgsReceiver<&NConsoleWnd::CopyPawnInPawnViewer>(TEXT("CopyPawnInPawnViewer")),
             ArgsReceiver<&NConsoleWnd::OnFishing>(TEXT("OnFishing")),
             ArgsReceiver<&NConsoleWnd::OnAutoFishAvailable>(TEXT("OnAutoFishAvailable")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
