// The lobby window: name plates over the lobby characters, the deletion countdown, the lobby's
// dialog box and the gate for game start, creation, deletion, renaming and the secondary password.
#include "GameData.h"
#include "GameEngine.h"
#include "LobbySpots.h"
#include "Console/NCLobbyWnd.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

#include <algorithm>

IMPLEMENT_SCRIPT_CLASS(NCLobbyWnd)

namespace
{
constexpr INT LobbyWndFullAccountMessage = 77;
constexpr INT LobbyWndLimitMessage = 2037;
constexpr INT LobbyWndDeactivatedMessage = 6091;
constexpr INT LobbyWndNameTakenMessage = 2109;
constexpr INT LobbyWndNameRefusedMessage = 2110;
constexpr INT LobbyWndShutDownMessage = 3316;
constexpr INT LobbyWndShutDownInMessage = 3376;
constexpr INT LobbyWndDialogOKCaption = 184;
constexpr INT LobbyWndDialogCancelCaption = 185;
constexpr INT LobbyWndDeletionCaption = 1108;
constexpr INT LobbyWndDeactivatedCaption = 5099;
constexpr INT LobbyWndClearNameEvent = 3023;
constexpr INT LobbyWndRenameEvent = 3026;
constexpr INT LobbyWndSecondaryAuthEvent = 5613;
constexpr INT LobbyWndRenameDialogID = 71;
constexpr UINT LobbyWndNotifyMsg = 0x501;
constexpr WPARAM LobbyWndNotifyParam = 0x10001;
constexpr INT LobbyWndMusicChannel = 6;
constexpr FLOAT LobbyWndMusicFade = 1.5f;
constexpr DWORD LobbyWndPlateColor = 0xFFDCDCDC;

// Without game data the text is empty, so callers can pass the result on without a check of their
// own.
FString LobbyWndMessage(INT Id)
{
    return GQvGameData ? GQvGameData->GetSystemMsgFormat(Id) : FString();
}

FString LobbyWndString(INT Id)
{
    return GQvGameData ? GQvGameData->GetSystemString(Id) : FString();
}

// Value 1 is the gap in the range: it gets neither the plate under PaintCharacterName nor the
// message from ShowDeactivateReason.
UBOOL IsDeactivationReason(INT Reason)
{
    return Reason == 0 || Reason == 2 || Reason == 3 || Reason == 4;
}

// A non-null result proves that GConsoleWnd exists. Tick and GameStart rely on this when they call
// GConsoleWnd without testing it again.
User* LobbyWndCharacter(INT Index)
{
    return GConsoleWnd ? GConsoleWnd->GetLobbyUser(Index) : nullptr;
}
}

NCLobbyWnd* NCLobbyWnd::Create(NCWindowBase* Root)
{
    guard(NCLobbyWnd::Create);
    auto* Window = new NCLobbyWnd;
    Window->SetWindowName(TEXT("LobbyWnd"), 0);
    // Until registration succeeds the window belongs to this function, so a null Root or a refused
    // registration deletes it and the caller gets null.
    if (!Root || !Root->RegisterChildWindow(Window, LobbyWindowStyle))
    {
        delete Window;
        return nullptr;
    }
    // The screen less the bottom bar, kept so when the screen changes size.
    Window->SetAnchor(ANCHOR_TopLeft, NCPoint{0.f, 0.f});
    Window->SetWindowSizeRel(1.f, 1.f, 0, -BottomBarHeight, nullptr);
    return Window;
    unguard;
}

INT NCLobbyWnd::OnCreate()
{
    guard(NCLobbyWnd::OnCreate);
    NCWnd::OnCreate();
    auto* Box = new NCModalessDialogBox;
    Box->SetWindowName(TEXT("LobbyDialogBox"), 0);
    // A refused dialog box does not fail the lobby window: creation still returns 1, and the code
    // that uses m_pDialogBox tests it for null.
    if (!RegisterChildWindow(Box, DialogBoxStyle))
    {
        delete Box;
        return 1;
    }
    m_pDialogBox = Box;
    Box->SetAnchor(ANCHOR_CenterCenter, NCPoint{0.f, 0.f});
    Box->SetButtonName(LobbyWndDialogOKCaption, LobbyWndDialogCancelCaption);
    // The box stays hidden until NeedToChangeName fills it in and shows it.
    Box->HideWindow();
    return 1;
    unguard;
}

INT NCLobbyWnd::OnDestroy()
{
    m_pDialogBox = nullptr;
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    // The console's entry is cleared only while it still points at this window, so a different
    // lobby window stored there is kept.
    if (Root && Root->GetNativeWindows().LobbyWnd == this)
        Root->GetNativeWindows().LobbyWnd = nullptr;
    return NCWnd::OnDestroy();
}

void NCLobbyWnd::ShowWindow()
{
    guard(NCLobbyWnd::ShowWindow);
    NCWnd::ShowWindow();
    // Starts the countdown clock from zero, so a fraction left from an earlier showing is not
    // charged to a character.
    m_fTickTime = 0.f;
    NConsoleWnd::EnableTick(this);
    HidePopup();
    // Reopens the gate in GameStart for a fresh visit to the lobby.
    m_bGameStartRequested = 0;
    unguard;
}

void NCLobbyWnd::HideWindow()
{
    guard(NCLobbyWnd::HideWindow);
    NCWnd::HideWindow();
    m_fTickTime = 0.f;
    // With ticking off, the DeleteTimeLeft values stand still while the lobby is hidden.
    NConsoleWnd::DisableTick(this);
    unguard;
}

void NCLobbyWnd::HidePopup()
{
    if (m_pDialogBox)
        m_pDialogBox->HideWindow();
}

// The whole seconds that passed go to the first character counting down; the others find less
// than a second left and wait for a later tick.
void NCLobbyWnd::Tick(FLOAT DeltaSeconds)
{
    guard(NCLobbyWnd::Tick);
    NCWnd::Tick(DeltaSeconds);
    m_fTickTime += DeltaSeconds;
    for (INT Index = 0; Index < MAX_SELECT_SLOT_NUM; ++Index)
    {
        User* Character = LobbyWndCharacter(Index);
        if (!Character || !Character->Pawn || Character->DeleteTimeLeft <= 0 || Character->bHold ||
            m_fTickTime < 1.f)
            continue;
        // Only whole seconds are taken and the fraction stays for later ticks. With m_fTickTime at
        // 2.3, DeleteTimeLeft drops by 2 and about 0.3 remains, so no time is lost to rounding.
        const SQWORD WholeSeconds = static_cast<SQWORD>(m_fTickTime);
        Character->DeleteTimeLeft -= WholeSeconds;
        m_fTickTime -= static_cast<FLOAT>(WholeSeconds);
        // A value at or below zero also fails the test at the top of the loop, so the request is
        // not repeated on the next tick while the value stays there.
        if (Character->DeleteTimeLeft <= 0)
            GConsoleWnd->RequestGotoLobby();
    }
    unguard;
}

FColor NCLobbyWnd::NameColor(INT Alignment, UBOOL bChaotic)
{
    // A positive alignment wins over bChaotic and gives green that brightens with the value: 5000
    // gives 100 + 50 = 150, and 15500 reaches the cap of 255. The cap comes before the cast
    // because a BYTE would wrap, turning 300 into 44.
    if (Alignment > 0)
        return FColor(0, static_cast<BYTE>(std::min(255, 100 + Alignment / 100)), 0, 255);
    // The alignment is zero or negative here, so subtracting it raises the red: -5000 gives 100 +
    // 50 = 150. A negative alignment without bChaotic falls through to white.
    if (bChaotic)
        return FColor(static_cast<BYTE>(std::min(255, 100 - Alignment / 100)), 0, 0, 255);
    return FColor(255, 255, 255, 255);
}

void NCLobbyWnd::PaintCharacterName(NCGDevice* Device, const User& Character)
{
    // The pawn must exist; OnPaint checks that before it calls here.
    const APawn* Pawn = Character.Pawn;
    FVector Point = Pawn->Location;
    // The name floats above the pawn in world units: a CollisionHeight of 24 puts it 12 + 10 = 22
    // above Location. Three mesh types get a little more height below.
    Point.Z += Pawn->CollisionHeight * 0.5f + 10.f;
    const INT MeshType = Character.GetMeshType();
    if (MeshType == 0 || MeshType == 15)
        Point.Z += 4.f;
    else if (MeshType == 14)
        Point.Z += 2.f;
    Device->Draw3DCoordText(Point, NameColor(Character.Alignment, Character.IsChaotic()), Character.Name, 0, 0, 0, 0,
                            0);
    const FColor PlateColor = FColor::FromDWORD(LobbyWndPlateColor);
    // The same conditions as in Tick, so the time is shown just for characters whose countdown can
    // run.
    if (Character.DeleteTimeLeft > 0 && !Character.bHold)
    {
        Point.Z += 10.f;
        const FString Text = FString::Printf(TEXT("%s : %s"), *LobbyWndString(LobbyWndDeletionCaption),
                                             *NWndUtil::MakeTimeStr(Character.DeleteTimeLeft, TIMETEXT_DaysHoursMinutes));
        Device->Draw3DCoordText(Point, PlateColor, Text, 0, 0, 0, 0, 0);
    }
    if (IsDeactivationReason(Character.ActivateState))
    {
        // Point has already moved up if the deletion line was drawn, so the lines stack: this one
        // sits 19 above the name with a countdown and 9 above it without.
        Point.Z += 9.f;
        Device->Draw3DCoordText(Point, PlateColor, LobbyWndString(LobbyWndDeactivatedCaption), 0, 0, 0, 0, 0);
    }
}

INT NCLobbyWnd::OnPaint(NCGDevice* Device)
{
    guard(NCLobbyWnd::OnPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetClip(Rect);
    Device->SetOrg(Rect.X, Rect.Y);
    for (INT Index = 0; Index < MAX_SELECT_SLOT_NUM; ++Index)
    {
        const User* Character = LobbyWndCharacter(Index);
        if (Character && Character->Pawn)
            PaintCharacterName(Device, *Character);
    }
    // Puts the origin back, so that whatever is drawn next does not inherit this window's offset.
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

INT NCLobbyWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCLobbyWnd::DispatchWndMsg);
    // The base class sees the message first and its result is not used. The return value depends
    // solely on the notify pair tested below, and both halves of the pair must match.
    NCWnd::DispatchWndMsg(Msg, wParam, lParam);
    if (Msg == LobbyWndNotifyMsg && wParam == LobbyWndNotifyParam)
        return OnControlNotify(wParam, lParam);
    return 0;
    unguard;
}

INT NCLobbyWnd::OnControlNotify(WPARAM, LPARAM)
{
    return 1;
}

void NCLobbyWnd::FadeLobbyMusic()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (UAudioSubsystem* Audio = Engine ? Engine->GetAudioSubsystem() : nullptr)
        Audio->StopMusic(LobbyWndMusicChannel, LobbyWndMusicFade);
}

INT NCLobbyWnd::OnNewCharacterBtnClick()
{
    guard(NCLobbyWnd::OnNewCharacterBtnClick);
    if (!GConsoleWnd)
        return 0;
    // The limit is tested before the repeat guard, so a full account gets its message on each
    // click. The text depends on whether CharacterCreateInfo has changed the limit from the
    // default.
    if (GConsoleWnd->GetLobbyCharacterCount() >= m_nCharacterLimit)
    {
        GConsoleWnd->SendMessageToUIMessageWnd(LobbyWndMessage(
            m_nCharacterLimit == DefaultCharacterLimit ? LobbyWndFullAccountMessage : LobbyWndLimitMessage));
        return 1;
    }
    // Keeps a second click from sending another request while one is pending or the map is
    // changing.
    if (GConsoleWnd->GetState() == QCS_MapChange || m_bNewCharacterRequested)
        return 0;
    m_bNewCharacterRequested = 1;
    GConsoleWnd->RequestNewCharacter();
    return 1;
    unguard;
}

void NCLobbyWnd::CharacterCreateInfo(INT Count, INT Flag)
{
    // A Flag of 1 ignores Count and restores the default: (5, 1) gives DefaultCharacterLimit,
    // while (5, 0) gives 5.
    m_nCharacterLimit = Flag == 1 ? DefaultCharacterLimit : Count;
}

INT NCLobbyWnd::OnGameCancelBtnClick()
{
    guard(NCLobbyWnd::OnGameCancelBtnClick);
    FadeLobbyMusic();
    if (GConsoleWnd)
        GConsoleWnd->GotoLogin();
    ClearCharacterName();
    // Leaving for the login screen drops a pending start, so the next visit is not blocked by it.
    m_bGameStartRequested = 0;
    return 1;
    unguard;
}

INT NCLobbyWnd::OnSelect(INT Index)
{
    if (GConsoleWnd)
        GConsoleWnd->SelectLobbyCharacter(Index);
    return 1;
}

void NCLobbyWnd::GameStart(INT Index)
{
    guard(NCLobbyWnd::GameStart);
    // Blocks a repeated start until the flag is cleared by the selection reply, a deactivation
    // notice, a cancel or the next ShowWindow.
    if (m_bGameStartRequested)
        return;
    m_bGameStartRequested = 1;
    const User* Character = LobbyWndCharacter(Index);
    if (!Character || Character->DeleteTimeLeft > 0 || Character->bHold)
        return;
    FadeLobbyMusic();
    // The character's details are saved before the request goes out, while the lobby entry is
    // known to be valid.
    GConsoleWnd->SaveLobbySelectedCharacterInfo(Character);
    GConsoleWnd->RequestGameStart(Index);
    unguard;
}

void NCLobbyWnd::ReceiveCharacterSelectedPacket()
{
    guard(NCLobbyWnd::ReceiveCharacterSelectedPacket);
    ClearCharacterName();
    if (GConsoleWnd)
        GConsoleWnd->StopIntroMusic();
    m_bGameStartRequested = 0;
    unguard;
}

void NCLobbyWnd::ClearCharacterName()
{
    ExecuteUIEvent(LobbyWndClearNameEvent, FString());
}

void NCLobbyWnd::NeedToChangeName(INT Kind, const FString& Name)
{
    guard(NCLobbyWnd::NeedToChangeName);
    // The scripts get the rename event even when the dialog box could not be created, since the
    // null test comes further down.
    ExecuteUIEvent(LobbyWndRenameEvent, FString());
    NCDialogBoxInfo Info;
    Info.DialogID = LobbyWndRenameDialogID;
    Info.bFirstDialog = 0;
    Info.bUseEditBox = 1;
    Info.EditType = 0;
    Info.Reserved[0] = 0;
    // The reserved fields travel with the dialog so that its answer can be matched to a character.
    // The slot is the one last stored by SecondaryAuthBeginProcess, so that call has to come
    // first.
    Info.Reserved[1] = m_nSecondaryAuthCharacter;
    Info.Reserved[2] = Kind;
    Info.SetReserved(*Name);
    // Kind 0 means the name is taken and the message has the name filled in; any other kind uses
    // the fixed refusal text.
    if (Kind != 0)
        Info.SetComposedMessage(LobbyWndMessage(LobbyWndNameRefusedMessage));
    else
    {
        FString Text;
        NConsoleWnd::MakeFullSystemMsg(Text, LobbyWndMessage(LobbyWndNameTakenMessage), Name, FString(), FString(),
                                       FString(), FString());
        Info.SetComposedMessage(Text);
    }
    if (!m_pDialogBox)
        return;
    m_pDialogBox->SetDialogBox(Info);
    m_pDialogBox->ShowWindow();
    m_pDialogBox->SetFocus();
    unguard;
}

void NCLobbyWnd::SecondaryAuthBeginProcess(INT Action, INT Index)
{
    guard(NCLobbyWnd::SecondaryAuthBeginProcess);
    // A negative slot returns before anything is stored, so an action that is already pending
    // keeps its slot.
    if (Index < 0)
        return;
    // The action and slot are stored before the check is requested, because
    // SecondaryAuthEndProcess takes no arguments and reads them back from here.
    m_nSecondaryAuthAction = Action;
    m_nSecondaryAuthCharacter = Index;
    if (GConsoleWnd)
        GConsoleWnd->RequestExSecondaryAuthCheck();
    unguard;
}

void NCLobbyWnd::SecondaryAuthEndProcess()
{
    guard(NCLobbyWnd::SecondaryAuthEndProcess);
    // A start goes through GameStart, so the deletion, hold and repeat checks still apply. A
    // deletion is requested directly, and any other action just raises the event below.
    if (m_nSecondaryAuthAction == SAA_GameStart)
        GameStart(m_nSecondaryAuthCharacter);
    else if (m_nSecondaryAuthAction == SAA_Delete && GConsoleWnd)
        GConsoleWnd->RequestCharacterDelete(m_nSecondaryAuthCharacter);
    // Straight to the scripts: not forwarded to the Flash UI and not counted.
    NCParam Param;
    Param.AddParam(TEXT("Type"), 3);
    XMLUIManager::GetObj()->ExecuteUIEvent(LobbyWndSecondaryAuthEvent, Param.GetText());
    unguard;
}

void NCLobbyWnd::SecondaryAuthShutDownClient(INT Seconds)
{
    guard(NCLobbyWnd::SecondaryAuthShutDownClient);
    FString Text;
    // Zero seconds picks the message without a time; otherwise the remaining time is formatted
    // into the text.
    if (Seconds == 0)
        Text = LobbyWndMessage(LobbyWndShutDownMessage);
    else
        NConsoleWnd::MakeFullSystemMsg(Text, LobbyWndMessage(LobbyWndShutDownInMessage),
                                       NWndUtil::ConvertTimeToString(static_cast<FLOAT>(Seconds)), FString(),
                                       FString(), FString(), FString());
    if (GConsoleWnd)
        GConsoleWnd->ShowWarningMessage(*Text, 1, 1);
    unguard;
}

void NCLobbyWnd::ShowDeactivateReason(INT Reason)
{
    guard(NCLobbyWnd::ShowDeactivateReason);
    if (IsDeactivationReason(Reason) && GConsoleWnd)
        GConsoleWnd->SendMessageToUIMessageWnd(LobbyWndMessage(LobbyWndDeactivatedMessage));
    // Cleared for every reason, even one that shows no message, so that the player can try to
    // start again.
    m_bGameStartRequested = 0;
    unguard;
}
