// The console's reloads: the UI (definition, windows and Flash UI) and the Flash UI alone, asked
// for now and run by the next Tick, and the conversion of the definition documents.
#include "Flash/GFxUIManager.h"
#include "Chat/NCChatManager.h"
#include "Window/NCConsole.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"
#include "Commandlet.h"
#include "Parse.h"

namespace
{
const TCHAR* const ReloadSkipCompile = TEXT("SkipCompile");
const TCHAR* const ReloadWindowsInfoIni = TEXT("WindowsInfo.ini");
const TCHAR* const ReloadBanner = TEXT("***********************************************************************");
const TCHAR* const FlashConverterClass = TEXT("Editor.GFxConvertCommandlet");

// Log kinds of the Flash package build.
constexpr INT FlashBuildNoteKind = 795;
constexpr INT FlashBuildErrorKind = 789;

// Sets a host flag for the lifetime of the guard.
class FHostFlagScope
{
public:
    explicit FHostFlagScope(UBOOL& InFlag) : Flag(InFlag), Saved(InFlag) { Flag = 1; }
    ~FHostFlagScope() { Flag = Saved; }
    FHostFlagScope(const FHostFlagScope&) = delete;
    FHostFlagScope& operator=(const FHostFlagScope&) = delete;

private:
    UBOOL& Flag;
    UBOOL Saved;
};

// The converter's answer: 0 failed, -1 nothing to convert, anything else converted. A converter
// that cannot be loaded failed.
INT RunFlashConverter(const FString& Options)
{
    UClass* Class =
        UObject::StaticLoadClass(UCommandlet::StaticClass(), nullptr, FlashConverterClass, nullptr, 0, nullptr);
    if (!Class)
        return 0;
    auto* Converter = Cast<UCommandlet>(
        UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    if (!Converter)
        return 0;
    Converter->InitExecution();
    const INT Result = Converter->Main(Options.IsEmpty() ? nullptr : *Options);
    delete Converter;
    return Result;
}
}

void NConsoleWnd::RequestReloadUI()
{
    m_bReloadUIPending = 1;
    m_ReloadOptions = ReloadSkipCompile;
}

void NConsoleWnd::RequestReloadUIFull()
{
    m_bReloadUIPending = 1;
}

void NConsoleWnd::RequestReloadFlash(const FString& Options)
{
    m_bReloadFlashPending = 1;
    m_ReloadOptions = Options;
}

INT NConsoleWnd::ReloadUI(INT bKeepOptions)
{
    guard(NConsoleWnd::ReloadUI);
    XMLUIManager* UIManager = XMLUIManager::GetObjPtr();
    UIManager->PrintMsg(ReloadBanner);
    UIManager->PrintMsg(TEXT("Reloading XMLUI..."));
    SaveWndInfo();
    if (!bKeepOptions)
        m_ReloadOptions = ReloadSkipCompile;
    // Nothing may keep pointing at a window of the old UI: the state lists are built again, the
    // native windows first.
    ClearStateWindowLists();
    if (m_pConsole)
        m_pConsole->RegisterUIStateNativeWindows();
    GFxUIManager::GetObjPtr()->DestroyAllWindows();
    m_CharacterViewportWnds.Empty();
    GConfig->Flush(0, ReloadWindowsInfoIni);
    if (!UIManager->ReloadUIScripts(m_ReloadOptions))
    {
        UIManager->PrintErrorMsg(TEXT("Failed to reload XMLUI!!"));
        return 0;
    }
    m_pChatManager->InitChatWndInfo();
    UIManager->PrintMsg(TEXT("Reloading GFxUI..."));
    ReloadFlash(m_ReloadOptions);
    ReArrangeSavedWnd();
    OnUserInfoUpdate();
    OnUserEquipSlotUpdate();
    m_ReloadOptions.Empty();
    return 1;
    unguard;
}

INT NConsoleWnd::ReloadFlash(const FString& Options)
{
    guard(NConsoleWnd::ReloadFlash);
    debugf(NAME_Log, ReloadBanner);
    debugf(NAME_Log, TEXT("Reloading Flash..."));
    DestroyGFxSystem();
    if (!EnableGFxSystem(Options))
    {
        debugf(NAME_Critical, TEXT("Failed to build GFx System"));
        return 0;
    }
    debugf(NAME_Log, TEXT("Finished reloading Flash."));
    debugf(NAME_Log, ReloadBanner);
    return 1;
    unguard;
}

void NConsoleWnd::DestroyGFxSystem()
{
    guard(NConsoleWnd::DestroyGFxSystem);
    GFxUIManager* FlashUI = GFxUIManager::GetObjPtr();
    FlashUI->DestroyAllWindows();
    FlashUI->DestroyAllUGFx();
    GConfig->Flush(0, ReloadWindowsInfoIni);
    unguard;
}

INT NConsoleWnd::EnableGFxSystem(const FString& Options)
{
    guard(NConsoleWnd::EnableGFxSystem);
    if (!BuildGFxPackage(Options))
    {
        debugf(NAME_Log, TEXT("Failed to reload Flash!!"));
        return 0;
    }
    if (!InitializeGFxUI(1))
    {
        debugf(NAME_Log, TEXT("Failed to initialize GFxUI!!"));
        return 0;
    }
    // Leaving the state and entering it again shows its windows, the new Flash windows among them.
    const FString Current = m_StateManager.GetCurrentStateName();
    m_StateManager.SetState(TEXT("None"), 1);
    m_StateManager.SetState(Current, 1);
    return 1;
    unguard;
}

INT NConsoleWnd::BuildGFxPackage(const FString& Options)
{
    guard(NConsoleWnd::BuildGFxPackage);
    FHostFlagScope Recompiling(GIsDynamicRecompile);
    const TCHAR* Stream = *Options;
    const INT Result = ParseCommand(&Stream, TEXT("skipcompile")) ? -1 : RunFlashConverter(Options);
    if (Result == 0)
    {
        debugf(FlashBuildErrorKind, TEXT("Failed packaging!!"));
        return 0;
    }
    debugf(FlashBuildNoteKind, Result == -1 ? TEXT("Skipped packaging. No flash change detected.")
                                            : TEXT("Succeeded packaging with no error."));
    return 1;
    unguard;
}

INT NConsoleWnd::XMLConvert()
{
    guard(NConsoleWnd::XMLConvert);
    XMLUIManager* UIManager = XMLUIManager::GetObjPtr();
    UIManager->SetForceCreateNewData(1);
    if (!UIManager->CompileUIScripts())
    {
        UIManager->PrintErrorMsg(TEXT("NConsoleWnd:Failed to compile scripts"));
        return 0;
    }
    if (!UIManager->LoadXML(1))
    {
        UIManager->PrintErrorMsg(TEXT("NConsoleWnd:Failed to load XML"));
        return 0;
    }
    return 1;
    unguard;
}

