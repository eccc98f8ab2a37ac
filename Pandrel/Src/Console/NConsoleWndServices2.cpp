// More of the console's small services: styled chat lines, the option window, console commands,
// the time-measure manager's entry points, the rendering device and the resolution, the joypad radar and target, the server's key
// bindings, the shortcut delete request, the quest target switch, the end of a game's data,
// macros, a Flash movie opened by its file path, and the interface operations that do nothing.
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "GameEngine.h"
#include "Chat/NCChatManager.h"
#include "Window/NCConsole.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "Window/NCParam.h"
#include "Handlers/NCShortcutManager.h"
#include "NetworkHandler.h"
#include "Console/NConsoleWnd.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Tools/NCTimeMeasureManager.h"

namespace
{
// Gives the client one place to reach the console's helpers. Many calls test a member pointer and
// forward to it, so without that object they do nothing or return -1, 0 or null. Changes the UI
// has to hear of, such as a new resolution, the quest switch or pasted text, leave through
// ExecuteUIEvent, with any values packed by NCParam. The engine's first viewport leads to the
// canvas and to console commands, while the quest, radar, arrow and macro calls share the data
// manager.
constexpr INT OptionOpenSound = 5;
constexpr INT OptionCloseSound = 6;
constexpr INT JoypadNext = 1;
constexpr INT JoypadPrevious = 0;
constexpr DWORD FlashFromFileStyle = 2;

// The hit to take instead of the first: the one after or before the current target.
INT ChooseJoypadHit(const TArray<APawn*>& Hits, INT CurrentTargetID, INT Direction)
{
    // Without a current target the first hit is taken. Index 0 is valid only because
    // GetJoypadTargetUser has already returned on an empty hit list.
    if (CurrentTargetID <= 0)
        return 0;
    INT Current = INDEX_NONE;
    // Finding the target changes Current, which also ends the loop, so the first match counts.
    for (INT Index = 0; Index < Hits.Num() && Current == INDEX_NONE; ++Index)
    {
        if (Hits[Index]->ObjectID == CurrentTargetID)
            Current = Index;
    }
    // The current target is no longer among the hits, so the choice starts over from the first
    // one.
    if (Current == INDEX_NONE)
        return 0;
    // Both directions wrap around. With 3 hits, the next after index 2 is 0 and the one before
    // index 0 is 2; a single hit gives itself again.
    if (Direction == JoypadNext)
        return Current + 1 < Hits.Num() ? Current + 1 : 0;
    if (Direction == JoypadPrevious)
        return Current > 0 ? Current - 1 : Hits.Num() - 1;
    // Any other direction takes the first hit and does not keep the current target.
    return 0;
}
}

// Styled chat lines.

INT NConsoleWnd::AddStyledMessage(const FString& Text, INT Style, DWORD Color, INT Flag)
{
    return m_pChatManager ? m_pChatManager->AddStyledMessage(Text, Style, Color, Flag) : INDEX_NONE;
}

void NConsoleWnd::ClearStyledMessage()
{
    if (m_pChatManager)
        m_pChatManager->ClearStyledMessage();
}

void NConsoleWnd::PrintStyledMessage()
{
    if (m_pChatManager)
        m_pChatManager->PrintStyledMessage();
}

// The time-measure manager's entry points.

INT NConsoleWnd::AddTimeData(const FString& Name)
{
    // A caller may hand this -1 on to the other measure calls: while there is no manager they
    // ignore the index.
    return m_pTimeMeasureManager ? m_pTimeMeasureManager->AddTimeData(Name) : -1;
}

void NConsoleWnd::MeasureTimeOn(INT Index)
{
    if (m_pTimeMeasureManager)
        m_pTimeMeasureManager->MeasureTimeOn(Index);
}

void NConsoleWnd::MeasureTimeOff(INT Index)
{
    if (m_pTimeMeasureManager)
        m_pTimeMeasureManager->MeasureTimeOff(Index);
}

void NConsoleWnd::MeasureTimeStart(INT Index)
{
    if (m_pTimeMeasureManager)
        m_pTimeMeasureManager->MeasureTimeStart(Index);
}

void NConsoleWnd::MeasureTimeEnd(INT Index)
{
    if (m_pTimeMeasureManager)
        m_pTimeMeasureManager->MeasureTimeEnd(Index);
}

void NConsoleWnd::PrintTime()
{
    if (m_pTimeMeasureManager)
        m_pTimeMeasureManager->PrintTime();
}

void NConsoleWnd::PDTCheckStart(INT Category, INT Packet)
{
    if (m_pTimeMeasureManager)
        m_pTimeMeasureManager->PDTCheckStart(Category, Packet);
}

void NConsoleWnd::PDTCheckEnd(INT Category, INT Packet)
{
    if (!m_pTimeMeasureManager)
        return;
    // The measurement is ended before the report is printed. Each end prints on its own, so no
    // separate PrintTime call is needed for packet checks.
    m_pTimeMeasureManager->PDTCheckEnd(Category, Packet);
    m_pTimeMeasureManager->PrintTime();
}

// The option window and console commands.

void NConsoleWnd::ShowOptionWnd()
{
    guard(NConsoleWnd::ShowOptionWnd);
    GFxFlashWnd* Window = GFxFlashWnd::FindByName(TEXT("OptionWnd"));
    if (!Window)
        return;
    // The window's own shown state decides, so the call is a toggle: one call opens the window,
    // the next closes it. No flag is kept here that could drift from what is on screen.
    if (Window->IsShowWindow(0))
    {
        PlayConsoleSound(OptionCloseSound);
        Window->HideWindow();
        return;
    }
    PlayConsoleSound(OptionOpenSound);
    Window->ShowWindow();
    // Focus is given after the window is shown; the closing branch returned earlier and leaves the
    // focus alone.
    Window->SetFocus();
    unguard;
}

INT NConsoleWnd::PassCommandToUnreal(const FString& Command)
{
    guard(NConsoleWnd::PassCommandToUnreal);
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    // Output of the command goes to the global log. The result is that of Exec, or 0 when there is
    // no engine or viewport to run it.
    return Viewport ? Viewport->Exec(*Command, *GLog) : 0;
    unguard;
}

// The rendering device and the resolution.

void NConsoleWnd::NotifyLostDevice()
{
    GFxUIManager::GetObj()->OnLostDevice();
}

INT NConsoleWnd::NotifyResetDevice(void*)
{
    // The unnamed pointer argument is ignored: the device comes from the engine's client, so both
    // must exist before the Flash manager can be reset.
    if (!m_pEngine || !m_pEngine->GetClient())
        return 0;
    return GFxUIManager::GetObj()->ResetDevice(m_pEngine->GetClient()->GetRenderDevice());
}

void NConsoleWnd::NotifyResolutionChanged(INT Width, INT Height)
{
    guard(NConsoleWnd::NotifyResolutionChanged);
    // The canvas adapts before the event goes out, so handlers of the event already run against
    // the updated canvas. The event is sent even when there is no canvas.
    if (UCanvas* Canvas = GetCanvasPointer())
        Canvas->HandleResolutionChange();
    NCParam Param;
    Param.AddParam(TEXT("NewWidth"), Width);
    Param.AddParam(TEXT("NewHeight"), Height);
    ExecuteUIEvent(ResolutionChangedEvent, Param.GetText());
    unguard;
}

UCanvas* NConsoleWnd::GetCanvasPointer()
{
    // Null when either the engine or its first viewport is absent, so callers have to test the
    // result as NotifyResolutionChanged does.
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    return Viewport ? Viewport->GetCanvas() : nullptr;
}

// Joypad.

void NConsoleWnd::SetJoypadRadar(INT Left, INT Top, INT Right, INT Bottom)
{
    if (m_pConsole)
        m_pConsole->SetJoypadRadar(Left, Top, Right, Bottom);
}

User* NConsoleWnd::GetJoypadTargetUser(FLOAT Range, INT CurrentTargetID, INT Direction, INT Aim1, INT Aim2,
                                       INT Aim3, INT Aim4)
{
    guard(NConsoleWnd::GetJoypadTargetUser);
    ULevel* Level = m_pEngine ? m_pEngine->GetWorldView()->Level : nullptr;
    // The player's own pawn is not used in the search, but without one there is no targeting at
    // all.
    if (!GetPlayerSelfPawn() || !Level)
        return nullptr;
    // The cast drops the fraction of the range: 899.9 is tested as 899.
    const TArray<APawn*> Hits = Level->MultiHitTest(Aim1, Aim2, Aim3, Aim4, static_cast<INT>(Range));
    if (!Hits.Num())
        return nullptr;
    // The hit is turned into user data through its ObjectID, the same number CurrentTargetID is
    // compared with. Passing back the ID of the last result therefore steps through the hits.
    return GetUserDataInfo(Hits[ChooseJoypadHit(Hits, CurrentTargetID, Direction)]->ObjectID);
    unguard;
}

// Key bindings, quests and macros.

void NConsoleWnd::ReceiveKeyMapping(const BYTE* Data, INT Size)
{
    if (m_pShortcutManager)
        m_pShortcutManager->ReceiveData(Data, Size);
}

void NConsoleWnd::SetQuestOn(UBOOL bOn)
{
    guard(NConsoleWnd::SetQuestOn);
    if (m_pDataManager)
    {
        // Any non-zero argument is stored as exactly 1. Switching off also resets the arrow's
        // target type, while switching on leaves that type as it was.
        m_pDataManager->bQuestOn = bOn ? 1 : 0;
        if (!bOn)
            m_pDataManager->Arrow3DTargetType = 0;
    }
    // Sent outside the data manager test, so the UI hears of the switch even when there is no
    // manager to store it.
    ExecuteUIEvent(bOn ? QuestOnEvent : QuestOffEvent, FString());
    unguard;
}

void NConsoleWnd::SetShowTargetInRadar(INT bShow)
{
    if (m_pDataManager)
        m_pDataManager->ShowTargetInRadar = bShow;
}

void NConsoleWnd::SetShowArrow(INT bShow)
{
    if (m_pDataManager)
        m_pDataManager->ShowArrow = bShow;
}

void NConsoleWnd::ClearGamingData()
{
    guard(NConsoleWnd::ClearGamingData);
    // This goes through the setter and not straight to the field, so the arrow's target type is
    // reset and the UI receives the quest-off event too.
    SetQuestOn(0);
    SetShowTargetInRadar(0);
    SetShowArrow(0);
    NCPeriodItemManager::GetObjPtr()->DeleteAllItem();
    // The castle records go; the map itself lives until the console shuts down.
    DeleteCastleMoralityInfo();
    // The selection is dropped before the list is emptied, so the index does not outlive the entry
    // it pointed to.
    m_GoodsInventory.SetSelectedIndex(-1);
    m_GoodsInventory.SetState(NCGoodsInventoryManager::GIS_NoList);
    m_GoodsInventory.ClearItemList();
    unguard;
}

void NConsoleWnd::UseMacro(INT MacroID)
{
    if (m_pDataManager)
        m_pDataManager->MacroSetUsed(MacroID);
}

void NConsoleWnd::PasteEvent(const FString& WindowName, const FString& Text)
{
    guard(NConsoleWnd::PasteEvent);
    NCParam Param;
    Param.AddParam(TEXT("WindowName"), WindowName);
    Param.AddParam(TEXT("Clipboard"), Text);
    ExecuteUIEvent(PastedTextEvent, Param.GetText());
    unguard;
}

UBOOL NConsoleWnd::ShowFlashFromFilePath(const FString& FilePath, UBOOL bNewInstance)
{
    guard(NConsoleWnd::ShowFlashFromFilePath);
    // Folder starts as a copy of the whole path because the name extraction works on it together
    // with Extension. Both then go to the window's constructor.
    FString Folder = FilePath;
    FString Extension;
    // A path that names no movie gives an empty name: its window is made all the same and stays
    // empty, as its movie cannot be loaded.
    const FString Name = GFxUIManager::ExtractFlashNameFromFilePath(Folder, Extension);
    // A movie that is already loaded is shown again under its name, unless the caller asks for a
    // new instance.
    if (!bNewInstance && GFxUIManager::GetObj()->IsLoaded(FName(*Name)))
    {
        if (auto* Existing = Cast<GFxFlashWnd>(UObject::StaticFindObject(
                GFxFlashWnd::StaticClass(), UObject::GetTransientPackage(), *Name, 1)))
            Existing->ShowWindow();
        return 1;
    }
    // The object gets the movie's name in the transient package, the same name and package the
    // lookup above searches. That is how a later call can find this window.
    auto* Window = new (UObject::GetTransientPackage(), *Name, GFxFlashWnd::ObjectFlags)
        GFxFlashWnd(Name, bNewInstance, Folder, Extension);
    if (m_pConsole)
        m_pConsole->RegisterChildWindow(Window, FlashFromFileStyle);
    Window->SetFocus();
    return 1;
    unguard;
}
