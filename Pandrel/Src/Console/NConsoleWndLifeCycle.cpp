// The console's life cycle: start-up (Initialize, the XML UI and the Flash UI), the notice of a
// destroyed window, and the teardown (Finalize).
#include "Flash/GFxUIManager.h"
#include "GameEngine.h"
#include "Html/NCHtmlFrame.h"
#include "Chat/NCChatChannelManager.h"
#include "Chat/NCChatManager.h"
#include "Window/NCConsole.h"
#include "Console/NCConstantManager.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "GameData/NCPledgeDataManager.h"
#include "Handlers/NConsoleGameServices.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCShortcutManager.h"
#include "Handlers/NCMacroItemTransition.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "Overlays/NCTargetNameManager.h"
#include "Tools/NCSceneEditorItem.h"
#include "Tools/NCTimeMeasureManager.h"
#include "Web/WebBrowserSystem.h"
#include "Window/NCTooltipManager.h"
#include "Tools/NCTrackerManager.h"
#include "Tools/NCWindowDebugInfoWnd.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"
#include "Console/NConsoleWnd.h"
#include "Html/NCHtmlFrame.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCIME.h"
#include "Handlers/NPersonalConnectionDataManager.h"
#include "GameData/UIDataManager.h"
#include "Loader/XMLUIManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "PledgeManagerBase.h"
#include "Tools/NCPawnViewerWnd.h"
#include "Html/QvWordWrapperWnd.h"

// Brings the console up once, keeps its records free of destroyed windows, and takes everything
// down again. Initialize makes the virtual main window and the root window first, then the
// managers, then the XML UI and the Flash UI, because each stage uses what the one before it made.
// A failed UI stage is only logged and start-up goes on. Finalize runs only after a completed
// Initialize and destroys the windows before the managers. The flag m_bInitialized ties the two
// together: a second Initialize returns 1 at once, and a second Finalize does nothing.
INT NConsoleWnd::Initialize(HWND Window)
{
    guard(NConsoleWnd::Initialize);
    if (m_bInitialized)
        return 1;
    GConsoleHwnd = Window;
    GConsoleWnd = this;
    UViewport* Viewport = m_pEngine ? m_pEngine->GetFirstViewport() : nullptr;
    GConsoleCanvas = Viewport ? Viewport->GetCanvas() : nullptr;

    m_pVirtualWndMain = new NCVirtualWndMain;
    m_pVirtualWndMain->LoadCursors();
    m_pConsole = NCConsole::CreateRootWindow(m_pVirtualWndMain);
    if (m_pConsole)
        m_pConsole->CreateNativeWindows();
    m_pTrackerManager = new NCTrackerManager;
    check(m_pTrackerManager);
    m_pCastleInfoMap = std::make_unique<FCastleInfoMap>();
    if (GQvThaiHtmlMode)
    {
        SetUIState(TEXT("ThaiHtmlWordWrapState"), 0);
        // The wrapper window registers with m_pVirtualWndMain, so it can only be made after that
        // object exists.
        CreateWordWrapperWnd();
    }
    // Has to come before InitializeXMLUI, which ends by calling m_pChatManager.
    CreateManagers();

    if (!InitializeXMLUI())
        debugf(TEXT("ERROR - Initializing XMLUI failed!!"));
    if (!InitializeGFxUI(0))
        debugf(TEXT("ERROR - Initializing GFxUI failed!!"));
    // Runs after both UI stages, because DefaultPosition walks the top-level windows that exist at
    // that moment. It is left out in full screen, without a viewport and when GIsOnlyQvConsole is
    // set.
    if (!GIsOnlyQvConsole && Viewport && !IsFullScreen())
        DefaultPosition();

    MoveCameraByState(QCS_None, QCS_Login);
    SetState(QCS_Login);
    SetEnvTypeByState(QCS_Login);
    EnterFirstUIState();
    m_pInfoCache = new ConsoleInfoCache;
    UpdateJoypadStatus();
    m_bInitialized = 1;
    m_pCastleMoralityMap = new TMap<INT, INT>;
    auto* PawnViewer = m_pConsole ? Cast<NCPawnViewerWnd>(m_pConsole->GetPawnViewerWnd()) : nullptr;
    if (!GIsDaDerIzive && PawnViewer)
        PawnViewer->InitCharacter();
    return 1;
    unguard;
}

// The managers after the root window, in the order the rest of the module expects them.
void NConsoleWnd::CreateManagers()
{
    m_pShortcutManager = new NCShortcutManager;
    check(m_pShortcutManager);
    m_pShortcutItemManager = new NCShortcutItemManager;
    check(m_pShortcutItemManager);
    // Kept from the host's garbage collection (a UI script compile ends with one) while the console holds it.
    m_pShortcutItemManager->AddToRoot();
    // One object serves behind three pointers. Only m_pGameServices owns it; the other two are
    // aliases, which DeleteManagers sets to null without deleting.
    m_pGameServices = new NConsoleGameServices(*this);
    m_pMacroGameServices = m_pGameServices;
    m_pShortcutUseServices = m_pGameServices;
    m_pConstantManager = new NCConstantManager;
    check(m_pConstantManager);
    m_pDataManager = new NCDataManager;
    check(m_pDataManager);
    // Rooted for the same reason as the shortcut item manager; DeleteManagers takes it off the
    // root before deleting it.
    m_pDataManager->AddToRoot();

    m_pInventoryManager = new NCInventoryManager;
    m_pTooltipManager = new NCTooltipManager;
    m_pPledgeDataManager = new NCPledgeDataManager;
    m_pPersonalConnectionData = new NPersonalConnectionDataManager;
    m_pTimeMeasureManager = new NCTimeMeasureManager;
    m_pChatManager = new NCXMLChatManager;

    m_pChatChannelManager = new NCChatChannelManager;
    NCTargetNameManager::Initialize();
    NCPeriodItemManager::Initialize();
}

// Loads the XML definitions, makes the windows from them, then makes the UI data manager. Either
// of the first two steps failing returns 0 before the data manager is made and before the chat
// windows are initialised, so m_pUIDataManager can still be null after start-up.
INT NConsoleWnd::InitializeXMLUI()
{
    guard(NConsoleWnd::InitializeXMLUI);
    XMLUIManager* UIManager = XMLUIManager::GetObjPtr();
    if (!UIManager->LoadXML(0))
    {
        UIManager->PrintErrorMsg(TEXT("NConsoleWnd:Failed to load XML"));
        return 0;
    }
    if (!UIManager->CreateWindows())
    {
        UIManager->PrintErrorMsg(TEXT("NConsoleWnd:Failed to create windows"));
        return 0;
    }
    // The windows exist: the shared definitions have been handed to their managers.
    UIManager->GetDataManager().DestroyData();
    UClass* DataClass = UObject::StaticLoadClass(UUIDataManager::StaticClass(), nullptr, TEXT("Pandrel.UIDataManager"),
                                                 nullptr, 0, nullptr);
    m_pUIDataManager = Cast<UUIDataManager>(UObject::StaticConstructObject(
        DataClass, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    if (m_pUIDataManager)
    {
        m_pUIDataManager->Initialize();
        // Rooting keeps the object from garbage collection while only this class's pointer holds
        // it. Finalize reverses it with RemoveFromRoot.
        m_pUIDataManager->AddToRoot();
    }
    m_pChatManager->InitChatWndInfo();
    return 1;
    unguard;
}

// Returns 0 without an engine or a client, since the render device comes from the client. A
// nonzero bAlreadySetUp skips only the Init call; the preload, script and window steps still run.
INT NConsoleWnd::InitializeGFxUI(INT bAlreadySetUp)
{
    guard(NConsoleWnd::InitializeGFxUI);
    if (!m_pEngine || !m_pEngine->GetClient())
        return 0;
    GGFxEnable = 1;
    GFxUIManager* FlashUI = GFxUIManager::GetObjPtr();
    if (!bAlreadySetUp && !FlashUI->Init(m_pEngine->GetClient()->GetRenderDevice()))
        return 0;
    // The steps run from left to right and stop at the first that fails, so no window is made when
    // the preload or the script creation failed.
    return FlashUI->PreloadFlashes() && FlashUI->CreateGFxWndScriptFromUIPackage() && FlashUI->CreateAllWindows();
    unguard;
}

// Removes every reference to the window that the console tracks here: UI state, drag and drop,
// timers, tracker, tooltip, debug overlay, viewport and save lists, and ticking windows. A new
// member that stores a window pointer needs its own clearing step here, or it would dangle once
// the window is gone.
void NConsoleWnd::OnDestroyWnd(NCWindowBase* Window)
{
    guard(NConsoleWnd::OnDestroyWnd);
    m_StateManager.UnregisterUIState(Window);
    if (m_pDraggingWnd == Window)
        m_pDraggingWnd = nullptr;
    UObject* Dragged = nullptr;
    NCWindowBase* DragSource = nullptr;
    // The drag ends if the window is either the thing dragged or the place it came from, since
    // both pointers are kept in the drag state.
    if (GetDragDropState(&Dragged, &DragSource) != DDS_None && (Dragged == Window || DragSource == Window))
        SetDragDropState(DDS_None, nullptr, nullptr, nullptr);
    // Timers are marked as killed instead of removed, so the array keeps its length and its
    // indexes.
    for (NCTimerInfo& Timer : m_Timers)
    {
        if (Timer.Owner == Window)
            Timer.bKilled = 1;
    }
    // A due timer of this window that has not been notified yet in the running pass never is.
    for (NCTimerInfo& Firing : m_FiringTimers)
    {
        if (Firing.Owner == Window)
            Firing.Owner = nullptr;
    }
    if (m_pTrackerManager)
        m_pTrackerManager->ForgetWindow(Window);
    if (m_pConsole)
    {
        m_pConsole->ForgetToolTipWnd(Window);
        if (NCWindowDebugInfoManagerWnd* Overlay = m_pConsole->GetNativeWindows().WindowDebugInfoManagerWnd)
            Overlay->ForgetWindow(Window);
    }
    // These lists and the fish viewport hold NCWnd pointers, so other kinds of window cannot be in
    // them.
    if (NCWnd* Drawable = Cast<NCWnd>(Window))
    {
        m_CharacterViewportWnds.RemoveItem(Drawable);
        if (m_pFishViewportWnd == Drawable)
            m_pFishViewportWnd = nullptr;
        RemoveSavePositionWnd(Drawable);
        RemoveSaveSizeWnd(Drawable);
    }
    // Walks from the end because Remove moves the later entries down; going forward would skip the
    // entry after each removed one.
    for (INT Index = m_TickingWindows.Num() - 1; Index >= 0; --Index)
    {
        if (static_cast<NCWindowBase*>(m_TickingWindows[Index]) == Window)
            m_TickingWindows.Remove(Index);
    }
    unguard;
}

// The order matters: the window tree and the word wrapper unregister through m_pVirtualWndMain,
// which DeleteManagers deletes, so both must go first. The UI data manager goes before the
// windows, and clearing m_bInitialized near the end lets Initialize run again.
void NConsoleWnd::Finalize()
{
    guard(NConsoleWnd::Finalize);
    if (!m_bInitialized)
        return;
    m_Timers.Empty();
    DeleteCastleMoralityInfo();
    GConsoleHwnd = nullptr;
    ClearLobbySelectedCharacterInfo();
    NCTargetNameManager::Finalize();
    // The scene editor's data lives as long as the console: only its steps go.
    if (m_pSceneEditorData)
        m_pSceneEditorData->Destroy();
    if (m_pUIDataManager)
    {
        // The manager's own teardown runs while it is still rooted; it leaves the root just before
        // the delete, so the root set keeps no pointer to a deleted object.
        m_pUIDataManager->UIDataManagerDestroy();
        m_pUIDataManager->RemoveFromRoot();
        delete m_pUIDataManager;
        m_pUIDataManager = nullptr;
    }
    DestroyWindowTree();
    DestroyWordWrapperWnd();
    NCEditBox::StaticExit();
    NCCoolTimeIcon::StaticExit();
    NCMacroItemTransition::StaticExit();
    NWndUtil::StaticExit();
    // Writes WindowsInfo.ini out after the windows are gone, so values set in it up to this point
    // are included.
    GConfig->Flush(0, TEXT("WindowsInfo.ini"));
    DeleteManagers();
    TSingleton<inGameBrowser::awesomium::WebBrowserSystem>::GetObjPtr()->Finalize();
    m_bInitialized = 0;
    m_bXMLTooltip = 0;
    m_pXMLTooltipItem = nullptr;
    unguard;
}

// A top-level tool window of its own, in the middle of the screen.
void NConsoleWnd::CreateWordWrapperWnd()
{
    constexpr FLOAT WordWrapperSize = 300.f;
    auto* Window = new QvWordWrapperWnd;
    Window->SetPosition(GSEKScreenX * 0.5f, GSEKScreenY * 0.5f, WordWrapperSize, WordWrapperSize);
    NCWndHandle* Handle = m_pVirtualWndMain->RegisterPandrel(Window, NCWS_Shown, nullptr);
    // A refused registration leaves no owner for the window, so it is deleted here.
    // m_pWordWrapperWnd is not set, and DestroyWordWrapperWnd then has nothing to do.
    if (!Handle)
    {
        delete Window;
        return;
    }
    Window->SetHandle(Handle);
    m_pWordWrapperWnd = Window;
}

void NConsoleWnd::DestroyWordWrapperWnd()
{
    if (!m_pWordWrapperWnd)
        return;
    // The handle is read from the window, so unregistering has to come before the delete.
    m_pVirtualWndMain->UnRegisterPandrel(m_pWordWrapperWnd->GetHandle());
    delete m_pWordWrapperWnd;
    m_pWordWrapperWnd = nullptr;
}

// Unregistering the root window destroys the whole tree, depth first.
void NConsoleWnd::DestroyWindowTree()
{
    if (!m_pConsole)
        return;
    NCIME::Uninitialize();
    m_pVirtualWndMain->UnRegisterPandrel(m_pConsole->GetHandle());
    delete m_pConsole;
    m_pConsole = nullptr;
    // The engine and the global each keep a console pointer of their own, and both are cleared
    // together with the tree.
    if (m_pEngine)
        m_pEngine->Console = nullptr;
    GQvConsole = nullptr;
}

// Takes the pointer by reference, so the member itself becomes null and a second call is harmless.
// Deleting null does nothing, which covers managers that were not made.
template <typename T>
static void DeleteAndClear(T*& Pointer)
{
    delete Pointer;
    Pointer = nullptr;
}

// Expects the window tree and the word wrapper to be gone already, because m_pVirtualWndMain is
// among the first objects deleted. Rooted managers leave the root before their delete.
void NConsoleWnd::DeleteManagers()
{
    DeleteAndClear(m_pTrackerManager);
    DeleteAndClear(m_pVirtualWndMain);
    DeleteAndClear(m_pShortcutManager);
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->RemoveFromRoot();
    DeleteAndClear(m_pShortcutItemManager);
    m_pMacroGameServices = nullptr;
    m_pShortcutUseServices = nullptr;
    DeleteAndClear(m_pGameServices);
    DeleteAndClear(m_pConstantManager);
    m_pDataManager->RemoveFromRoot();
    DeleteAndClear(m_pDataManager);
    DeleteAndClear(m_pInventoryManager);
    DeleteAndClear(m_pTooltipManager);
    DeleteAndClear(m_pPledgeDataManager);
    DeleteAndClear(m_pPersonalConnectionData);
    DeleteAndClear(m_pTimeMeasureManager);
    DeleteAndClear(m_pPledgeManager);
    DeleteAndClear(m_pChatManager);
    DeleteAndClear(m_pChatChannelManager);
    DeleteAndClear(m_pInfoCache);
    DeleteAndClear(m_pCastleMoralityMap);
    DeleteAndClear(m_pNpcHtmlFrame);
}
