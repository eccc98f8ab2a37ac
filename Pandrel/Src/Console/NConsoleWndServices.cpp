// The console's small services: PK and joypad state, the viewport, the cursor, the language
// reset, screen modes, sounds, dragging, the mark flag, key-binding and other requests, and the
// cursor over the 3D world.
#include "GameEngine.h"
#include "ItemData.h"
#include "Window/NCParam.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCShortcutManager.h"
#include "Window/NCTooltipManager.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "UserHardWareInformation.h"

#include <iterator>

namespace
{
// The numbers that ChangeFullScreenMode accepts and GetScreenMode returns.
enum EScreenMode : INT
{
    SCREEN_Full = 0,
    SCREEN_FakeFull = 1,
    SCREEN_Window = 2,
};

// Indexes passed to IsSpecialKeyPressed, so they must agree with the shortcut manager's numbering.
enum ESpecialKey : INT
{
    SPECIALKEY_PK = 0,
    SPECIALKEY_StandingAttack = 1,
};

// An age-limit code: a server for ages 15 and up.
constexpr INT AgeLimit15 = 0;
constexpr INT NoLanguage = 0;

// The console's sounds, by index.
const TCHAR* const ConsoleSounds[] = {
    TEXT("InterfaceSound.click_01"),
    TEXT("itemsound.click_2"),
    TEXT("itemsound.click_failed"),
    TEXT("itemsound.pickup"),
    TEXT("itemsound.trash_basket"),
    TEXT("itemsound.window_open"),
    TEXT("itemsound.window_close"),
    TEXT("itemsound.quest_tutorial"),
    TEXT("itemSound.itemdrop_etc_paper"),
    TEXT("itemSound.cooltime_end"),
    TEXT("itemSound.petition"),
    TEXT("InterfaceSound.charstat_open_01"),
    TEXT("InterfaceSound.charstat_close_01"),
    TEXT("InterfaceSound.inventory_open_01"),
    TEXT("InterfaceSound.inventory_close_01"),
    TEXT("InterfaceSound.map_open_01"),
    TEXT("InterfaceSound.map_close_01"),
    TEXT("InterfaceSound.system_open_01"),
    TEXT("InterfaceSound.system_close_01"),
    TEXT("InterfaceSound.workshop_open_01"),
    TEXT("InterfaceSound.workshop_close_01"),
    TEXT(""),
};
// Taken from the table, so the bound follows when a sound is added. Callers use positions, so a
// name inserted in the middle would shift the indexes after it.
constexpr INT ConsoleSoundCount = static_cast<INT>(std::size(ConsoleSounds));

// Rejects null, an empty text and None, Unreal's text for an unset name.
UBOOL IsSoundName(const TCHAR* Name)
{
    return Name && *Name && !(FString(Name) == TEXT("None"));
}

void RaiseEmptyEvent(INT EventID)
{
    ExecuteUIEvent(EventID, FString());
}
}

// PK and joypad.

INT NConsoleWnd::IsStandingAttack()
{
    return m_pShortcutManager && m_pShortcutManager->IsSpecialKeyPressed(SPECIALKEY_StandingAttack) ? 1 : 0;
}

// With GLanguageType 0 on a server for ages 15 and up, PK mode is off whatever the key or
// m_bPKMode says. Otherwise either of the two is enough to turn it on.
INT NConsoleWnd::IsPKMode()
{
    if (GLanguageType == NoLanguage && IsLimitContentForYoungUsers())
        return 0;
    const UBOOL bKeyHeld = m_pShortcutManager && m_pShortcutManager->IsSpecialKeyPressed(SPECIALKEY_PK);
    return bKeyHeld || m_bPKMode ? 1 : 0;
}

void NConsoleWnd::UpdateJoypadStatus()
{
    guard(NConsoleWnd::UpdateJoypadStatus);
    NCParam Param;
    Param.AddParam(TEXT("OnOff"), GQvCanUseJoystick && GQvUsingJoystick ? 1 : 0);
    ExecuteUIEvent(JoypadStatusEvent, Param.GetText());
    unguard;
}

// On and off are two separate events without parameters, unlike the joypad status, which is one
// event carrying a value.
void NConsoleWnd::SetJoyPadEx1On(UBOOL bOn)
{
    RaiseEmptyEvent(bOn ? JoypadEx1OnEvent : JoypadEx1OffEvent);
}

void NConsoleWnd::SetJoyPadEx2On(UBOOL bOn)
{
    RaiseEmptyEvent(bOn ? JoypadEx2OnEvent : JoypadEx2OffEvent);
}

// Viewport, cursor and language.

INT NConsoleWnd::GetViewportSize(INT& Width, INT& Height)
{
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    // Width and Height keep the caller's values on this path, so the result must be checked before
    // they are used.
    if (!Viewport)
        return 0;
    Width = Viewport->GetCanvas()->GetWidth();
    Height = Viewport->GetCanvas()->GetHeight();
    return 1;
}

AQuorvanePlayerController* NConsoleWnd::GetPlayerController() const
{
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    return Viewport ? Viewport->Actor : nullptr;
}

void NConsoleWnd::SetQvCursor(INT Index, UTexture* Texture, UTexture* DragTexture)
{
    guard(NConsoleWnd::SetQvCursor);
    // While GDragCursorLock is set a cursor change is dropped, not queued, so it has to be
    // requested again later.
    if (!GDragCursorLock && m_pVirtualWndMain)
        m_pVirtualWndMain->SetCursorShape(Index, Texture, DragTexture);
    unguard;
}

// The caches are emptied before the event and the window message go out, so text rebuilt in
// response does not come from entries in the old language. The shortcut items and tooltips are
// reset last.
void NConsoleWnd::ResetConsoleLanguage()
{
    guard(NConsoleWnd::ResetConsoleLanguage);
    NMagicSkillDataManager::GetObj()->ResetCache();
    // Amounts converted in the old language must not come back from the cache.
    NWndUtil::NumberTextCache.Clear();
    RaiseEmptyEvent(LanguageChangedEvent);
    if (m_pVirtualWndMain)
        m_pVirtualWndMain->DispatchSystemMessage(WM_NC_LANGUAGECHANGED, 0, 0);
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->ResetItemLanguage();
    if (m_pTooltipManager)
        m_pTooltipManager->ResetItemLanguage();
    unguard;
}

// Screen modes.

INT NConsoleWnd::GetScreenMode()
{
    const QvUserHardWareInformation* Info = QvUserHardWareInformation::GetObj();
    // Full screen is tested first because bFakeFullScreen can still be set at the same time:
    // switching from fake to full screen does not clear it.
    if (Info->bFullScreen)
        return SCREEN_Full;
    return Info->bFakeFullScreen ? SCREEN_FakeFull : SCREEN_Window;
}

// Records the wanted mode and raises the changed flags; the display itself is not switched here.
// From full screen to fake, bFullScreen becomes 0 and both changed flags are set. From fake to
// full screen, only bFullScreen and its changed flag are touched.
void NConsoleWnd::ChangeFullScreenMode(INT Mode)
{
    guard(NConsoleWnd::ChangeFullScreenMode);
    QvUserHardWareInformation* Info = QvUserHardWareInformation::GetObj();
    const UBOOL bWantFull = Mode == SCREEN_Full;
    if (Mode != SCREEN_Full && Mode != SCREEN_FakeFull && Mode != SCREEN_Window)
        return;
    if (Info->bFullScreen != bWantFull)
    {
        Info->bFullScreen = bWantFull;
        Info->bFullScreenChanged = 1;
    }
    // The second condition covers a fake flag left set from before full screen: the flag alone
    // would look unchanged, yet the move to fake full screen must still be reported.
    if (Mode == SCREEN_FakeFull && (!Info->bFakeFullScreen || Info->bFullScreenChanged))
    {
        Info->bFakeFullScreen = 1;
        Info->bFakeFullScreenChanged = 1;
    }
    if (Mode == SCREEN_Window && Info->bFakeFullScreen)
    {
        Info->bFakeFullScreen = 0;
        Info->bFakeFullScreenChanged = 1;
    }
    unguard;
}

// Fake full screen counts as not full, so toggling from it gives full screen, and toggling again
// gives a plain window.
void NConsoleWnd::ToggleFullScreenMode()
{
    ChangeFullScreenMode(QvUserHardWareInformation::GetObj()->bFullScreen ? SCREEN_Window : SCREEN_Full);
}

// Only reads bFullScreenChanged and does not reset it, so repeated calls raise the event again
// while the flag is set.
void NConsoleWnd::NotifyFullScreenChanged()
{
    // The Flash value tree is empty: the movies read the mode themselves.
    if (QvUserHardWareInformation::GetObj()->bFullScreenChanged)
        ExecuteGFxEvent(FullScreenChangedEvent, nullptr);
}

// Sounds.

void NConsoleWnd::PlayConsoleSound(INT Index)
{
    // The table has 22 entries, so 0 to 21 are valid; 22 is logged and ignored instead of reading
    // past the end.
    if (Index < 0 || Index >= ConsoleSoundCount)
    {
        debugf(NAME_Warning, TEXT("PlayConsoleSound: sound index %d is outside the sound table; ignored"), Index);
        return;
    }
    PlayConsoleSound(ConsoleSounds[Index], 0);
}

void NConsoleWnd::PlayConsoleSound(const TCHAR* Name, INT Flag)
{
    UAudioSubsystem* Audio = m_pEngine ? m_pEngine->GetAudioSubsystem() : nullptr;
    if (Audio && IsSoundName(Name))
        Audio->PlaySound(Name, Flag);
}

void NConsoleWnd::PlayConsoleVoice(const TCHAR* Name)
{
    UAudioSubsystem* Audio = m_pEngine ? m_pEngine->GetAudioSubsystem() : nullptr;
    if (Audio && IsSoundName(Name))
        Audio->PlayVoice(Name);
}

void NConsoleWnd::PlayConsoleSoundWithFadeMusic(const TCHAR* Name, FLOAT FadeOutSeconds, FLOAT FadeInSeconds)
{
    // The name does not pass through IsSoundName here: null becomes an empty text, and the call
    // with its fade times still reaches the audio subsystem.
    if (UAudioSubsystem* Audio = m_pEngine ? m_pEngine->GetAudioSubsystem() : nullptr)
        Audio->PlaySoundWithMusicFade(Name ? Name : TEXT(""), FadeOutSeconds, FadeInSeconds);
}

void NConsoleWnd::StopConsoleMusic()
{
    if (UAudioSubsystem* Audio = m_pEngine ? m_pEngine->GetAudioSubsystem() : nullptr)
        Audio->StopMusic(0, 0.f);
}

// Dragging and the mark flag.

void NConsoleWnd::SetCurrentDraggingWnd(NCWindowBase* Window)
{
    guard(NConsoleWnd::SetCurrentDraggingWnd);
    if (Window == m_pDraggingWnd)
        return;
    NCWindowBase* Previous = m_pDraggingWnd;
    // Stored before the message goes out, so a handler that reads or sets the dragging window
    // already works with the new one. A null Window ends the drag.
    m_pDraggingWnd = Window;
    if (Previous)
        Previous->DispatchWndMsg(WM_NC_DRAGITEMEND, 0, 0);
    unguard;
}

// Saves the value passed in, not the current GIsQvMark, and then clears the mark. A second call
// before the restore replaces the saved value.
void NConsoleWnd::SetPrevQvMark(INT Value)
{
    m_nSavedQvMark = Value;
    m_bSavedQvMark = 1;
    GIsQvMark = 0;
}

void NConsoleWnd::RestorePrevQvMark()
{
    // Each save is restored at most once; a further call leaves GIsQvMark as it is.
    if (!m_bSavedQvMark)
        return;
    GIsQvMark = m_nSavedQvMark;
    m_bSavedQvMark = 0;
}

// Requests and notices.

INT NConsoleWnd::RequestKeyMapping()
{
    // This and the other requests in this group return the handler's result, or 0 without an
    // engine, when nothing is sent.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestKeyMapping() : 0;
}

INT NConsoleWnd::RequestSaveKeyMapping(const BYTE* Data, INT Size)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestSaveKeyMapping(Data, Size) : 0;
}

INT NConsoleWnd::RequestPledgePower(INT Grade, INT Action, const BYTE* Privileges)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestPledgePower(Grade, Action, Privileges) : 0;
}

INT NConsoleWnd::RequestMultiSellChoose(QvParamStack& Stack)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestMultiSellChoose(Stack) : 0;
}

INT NConsoleWnd::RequestLinkedItemInfo(QvParamStack& Stack)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestLinkedItemInfo(Stack) : 0;
}

INT NConsoleWnd::RequestAuthLogin(const FString& Account, const FString& Password, INT OneTimePassword)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestAuthLogin(Account, Password, OneTimePassword) : 0;
}

INT NConsoleWnd::RequestServerList()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestServerList() : 0;
}

void NConsoleWnd::SendVideoCaptureStartEvent()
{
    RaiseEmptyEvent(VideoCaptureStartEvent);
}

void NConsoleWnd::SendVideoCaptureEndEvent()
{
    RaiseEmptyEvent(VideoCaptureEndEvent);
}

void NConsoleWnd::SendVideoCaptureFailDiskSpaceEvent()
{
    RaiseEmptyEvent(VideoCaptureFailDiskSpaceEvent);
}

void NConsoleWnd::RaiseUIEvent3340()
{
    RaiseEmptyEvent(UIEvent3340);
}

// Server, items and NPCs.

void NConsoleWnd::SetServerAgeLimit(INT AgeLimit)
{
    guard(NConsoleWnd::SetServerAgeLimit);
    // Stored before the event, so a handler reading the field gets the new limit. The value is a
    // code, not an age: 0 means 15 and up.
    m_nServerAgeLimit = AgeLimit;
    NCParam Param;
    Param.AddParam(TEXT("ServerAgeLimit"), AgeLimit);
    ExecuteUIEvent(ServerAgeLimitEvent, Param.GetText());
    unguard;
}

INT NConsoleWnd::IsLimitContentForYoungUsers()
{
    return GetServerAgeLimit() == AgeLimit15 ? 1 : 0;
}

// Returns the item's own text, not a copy, so the pointer must not outlive the item data or a
// change of the name. A negative or unknown id gives null.
const TCHAR* NConsoleWnd::GetItemName(INT ClassID)
{
    const FQvItemDataBase* Item = ClassID >= 0 ? GQvItemData->GetItemData(ClassID) : nullptr;
    return Item ? *Item->Name : nullptr;
}

FString NConsoleWnd::GetAdditionalItemName(INT ClassID)
{
    const FQvItemDataBase* Item = GQvItemData->GetItemData(ClassID);
    return Item ? Item->AdditionalName : FString();
}

// Id 0 counts as having no additional name and is answered without a lookup.
INT NConsoleWnd::HasAdditionalName(INT ClassID)
{
    return ClassID != 0 && !GetAdditionalItemName(ClassID).IsEmpty() ? 1 : 0;
}

// The class's name is the system string the data manager's class table points at: none for a
// class without one, empty for an index past the system strings.
const TCHAR* NConsoleWnd::GetClassType(INT ClassID)
{
    // Without a data manager the index is 0, which gives null just as for a class without a name.
    const INT Index = m_pDataManager ? m_pDataManager->GetClassNameSysStringIndexByClassIndex(ClassID) : 0;
    if (Index == 0)
        return nullptr;
    const FString* Name = Index < FQvGameData::MaxSystemStrings ? GQvGameData->FindSystemString(Index) : nullptr;
    return Name ? **Name : TEXT("");
}

INT NConsoleWnd::IsHPShowableNPC(INT NpcID)
{
    // An id without NPC data counts as not showing HP.
    const FQvNpcData* Npc = GQvGameData->GetNpcData(NpcID);
    return Npc ? Npc->bShowHP : 0;
}
