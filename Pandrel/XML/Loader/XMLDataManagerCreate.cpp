// XMLDataManager: the script objects of the window definitions, and the creation of live windows
// from the definitions in batches (selection, creation, re-parenting, load messages, state
// entry, saved placement).
#include "Loader/XMLDataManager.h"

#include "Window/NCConsole.h"
#include "Window/NWndUtil.h"
#include "Controls/NCFrameWnd.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "Elements/XMLWindowData.h"

namespace
{
// The class path formats of the language variants, by GLanguageType.
constexpr const TCHAR* LanguageClassFormats[] = {
    TEXT("%s.%s_k"),  TEXT("%s.%s_e"),  TEXT("%s.%s_j"),  TEXT("%s.%s_tw"), TEXT("%s.%s_cn"),
    TEXT("%s.%s_th"), TEXT("%s.%s_ph"), TEXT("%s.%s_id"), TEXT("%s.%s_ru"), TEXT("%s.%s_eu"),
    TEXT("%s.%s_de"), TEXT("%s.%s_fr"), TEXT("%s.%s_pl"), TEXT("%s.%s_tr"),
};
// GLanguageType indexes the table directly: 14 formats, so 0 to 13 are valid. A new language must
// be added at its own index, or the later ones take the wrong suffix.
constexpr INT LanguageCount = static_cast<INT>(sizeof(LanguageClassFormats) / sizeof(LanguageClassFormats[0]));

// Host object flag of the script objects.
constexpr DWORD ScriptObjectFlag = 0x4000000;

XMLUIManager* Manager()
{
    return XMLUIManager::GetObj();
}

UBOOL HasRootParent(NCWnd* Window)
{
    return Window && Cast<NCConsole>(Window->GetParentWnd()) != nullptr;
}

// Whether Window is Descendant itself or one of the windows above it.
UBOOL IsSelfOrAncestor(const NCWindowBase* Window, const NCWindowBase* Descendant)
{
    // Walks up from Descendant. If A contains B, moving A under B starts at B, steps up to A and
    // returns 1; moving B under A starts at A, does not meet B and returns 0.
    for (const NCWindowBase* Step = Descendant; Step; Step = Step->GetParentWnd())
    {
        if (Step == Window)
            return 1;
    }
    return 0;
}
}

// Type 1 and the name Foo give the package's path to Foo_e. Whether such a class exists is for
// FindScriptClass to find out.
FString XMLDataManager::GetScriptNameWithLanguage(const FString& Name)
{
    if (GLanguageType < 0 || GLanguageType >= LanguageCount)
    {
        check(false);
        return FString();
    }
    return FString::Printf(LanguageClassFormats[GLanguageType], ScriptPackage, *Name);
}

// The language variant is only looked up among objects already in memory, so the script package
// has to be loaded first, as CreateFrameWndScript does. The plain name is the fallback and is
// loaded on demand; null comes back when neither is found.
UClass* XMLDataManager::FindScriptClass(const FString& Name)
{
    const FString LanguageName = GetScriptNameWithLanguage(Name);
    UClass* Class = Cast<UClass>(UObject::StaticFindObject(UClass::StaticClass(), nullptr, *LanguageName, 0, 1));
    if (!Class)
        Class = UObject::StaticLoadClass(UUIScript::StaticClass(), nullptr,
                                         *FString::Printf(TEXT("%s.%s"), ScriptPackage, *Name), nullptr, 0, nullptr);
    return Class;
}

UUIScript* XMLDataManager::CreateScript(const FString& Name)
{
    guard(XMLDataManager::CreateScript);
    if (Name.IsEmpty())
        return nullptr;
    UClass* Class = FindScriptClass(Name);
    if (!Class)
        return nullptr;
    // The object is named like its class.
    auto* Script = Cast<UUIScript>(UObject::StaticConstructObject(Class, UObject::GetTransientPackage(),
                                                                  FName(Class->GetName(), FNAME_Add), 0, nullptr,
                                                                  GError, nullptr));
    if (!Script)
        return nullptr;
    // AddToRoot keeps the garbage collector from taking the object. InitExecution has to come
    // before the first event, which CreateFrameWndScript sends soon after.
    Script->SetFlags(ScriptObjectFlag);
    Script->AddToRoot();
    Script->InitExecution();
    return Script;
    unguard;
}

// Gives definitions their script objects ahead of their windows: a script registers its events
// here, and GetCreateWindowArrayByUIScript later finds the windows through that object. Returns 0
// only when the package cannot be loaded; a definition without a usable script is passed over.
UBOOL XMLDataManager::CreateFrameWndScript()
{
    guard(XMLDataManager::CreateFrameWndScript);
    if (!UObject::LoadPackage(nullptr, ScriptPackage, 0, 0))
        return 0;
    const INT Count = m_WindowDataList.Num();
    for (INT Index = 0; Index < Count; ++Index)
    {
        XMLWindowData* Data = m_WindowDataList[Index];
        UUIScript* Script = CreateScript(Data->GetScript());
        if (!Script)
            continue;
        Script->SetWindowExists(0);
        Script->eventOnRegisterEvent();
        Data->SetScriptObject(Script);
        Data->SetCreated(0);
    }
    return 1;
    unguard;
}

// Does not look for Data in Out, so a definition selected by two routes is listed twice. Once the
// first entry is created, CreateWindowsOnCondition only reports the second.
void XMLDataManager::SelectForCreation(XMLWindowData* Data, TArray<XMLWindowData*>& Out)
{
    if (Data && !Data->IsCreated())
        Out.AddItem(Data);
}

UBOOL XMLDataManager::IsListed(const TArray<XMLWindowData*>& List, const FString& Name)
{
    for (const XMLWindowData* Data : List)
    {
        if (Data->GetNameText() == Name)
            return 1;
    }
    return 0;
}

void XMLDataManager::GetCreateWindowArrayByState(const FString& State, TArray<XMLWindowData*>& Out)
{
    guard(XMLDataManager::GetCreateWindowArrayByState);
    // Names compare ignoring letter case.
    for (XMLWindowData* Data : m_WindowDataList)
    {
        if (Data && !Data->IsCreated() && Data->GetState() == State && !Data->GetHidden())
            Out.AddItem(Data);
    }
    // Then the windows of another state whose parent was selected; most windows have no parent,
    // the cheaper test, so it comes first.
    for (XMLWindowData* Data : m_WindowDataList)
    {
        if (!Data || Data->IsCreated())
            continue;
        const FString Parent = Data->GetParent();
        // Windows of State had their turn above, so leaving them out here avoids double entries.
        // Out grows during this pass: with A selected, B under A and C under B are both picked if
        // B stands before C in the list.
        if (!Parent.IsEmpty() && !(Data->GetState() == State) && IsListed(Out, Parent))
            Out.AddItem(Data);
    }
    unguard;
}

// Goes one level deep: the named window, then those that name it as parent or drawer owner. Two
// passes put the window ahead of its dependants in Out, which is also the order of creation.
void XMLDataManager::GetCreateWindowArrayByName(const FString& Name, TArray<XMLWindowData*>& Out)
{
    guard(XMLDataManager::GetCreateWindowArrayByName);
    if (Name.IsEmpty())
        return;
    for (XMLWindowData* Data : m_WindowDataList)
    {
        if (Data && Data->GetNameText() == Name && !(Data->GetParent() == Name))
            SelectForCreation(Data, Out);
    }
    for (XMLWindowData* Data : m_WindowDataList)
    {
        if (!Data || Data->GetNameText() == Name)
            continue;
        if (Data->GetParent() == Name)
            SelectForCreation(Data, Out);
        if (Data->GetDrawerOwnerWindow() == Name)
            SelectForCreation(Data, Out);
    }
    unguard;
}

// Finds by map lookup what the first pass of GetCreateWindowArrayByName would select. Null stands
// for an empty or unknown name, a window already created, or one that names itself as its parent.
XMLWindowData* XMLDataManager::FindWindowToCreate(const FString& Name) const
{
    // Window names are unique among the loaded definitions.
    XMLWindowData* Data = Name.IsEmpty() ? nullptr : m_WindowDataMap.FindRef(Name);
    return Data && !Data->IsCreated() && !(Data->GetParent() == Name) ? Data : nullptr;
}

void XMLDataManager::GetCreateWindowArrayByUIScript(UUIScript* Script, TArray<XMLWindowData*>& Out)
{
    guard(XMLDataManager::GetCreateWindowArrayByUIScript);
    for (XMLWindowData* Data : m_WindowDataList)
    {
        if (!Data || Data->IsCreated() || Data->GetScriptObject() != Script)
            continue;
        // Starts one level up, the parent taking precedence over the drawer owner. A script on B,
        // a child of A, thus selects A and A's other children too, as far as they are not created
        // yet.
        if (!Data->GetParent().IsEmpty())
            GetCreateWindowArrayByName(Data->GetParent(), Out);
        else if (!Data->GetDrawerOwnerWindow().IsEmpty())
            GetCreateWindowArrayByName(Data->GetDrawerOwnerWindow(), Out);
        else
            GetCreateWindowArrayByName(Data->GetNameText(), Out);
    }
    unguard;
}

// Re-parenting waits until the whole list is created, since a window may name a parent that comes
// later in it. Load messages follow, because DispatchLOADMSGToWindowMap picks windows by the
// parent they ended up with. The result is 1 even if windows failed: failures are only counted and
// logged.
UBOOL XMLDataManager::CreateWindowsOnCondition(const TArray<XMLWindowData*>& List, TMap<FString, NCWnd*>* NameMap)
{
    guard(XMLDataManager::CreateWindowsOnCondition);
    if (List.Num() == 0)
        return 1;
    m_ParentInfo.Empty();
    TArray<FXMLCreatedWindow> Created;
    INT Errors = 0;
    for (XMLWindowData* Data : List)
    {
        if (Data->IsCreated())
            Manager()->PrintMsg(TEXT("%s is already created window, so not create~"), *Data->GetNameText());
        else if (CreateWindowWithWindowData(Data, NameMap))
            Created.AddItem(FXMLCreatedWindow{Data->GetNameText(), Data->GetWnd()});
        else
            ++Errors;
    }
    ProcessParentInfo(NameMap);
    m_ParentInfo.Empty();
    DispatchLOADMSGToWindowMap(Created);
    DispatchEventOnEnterState(List);
    // Placement comes last, after the scripts have handled loading and state entry, so it acts on
    // whatever they left. The lists are then emptied, or the next batch would arrange the same
    // windows again.
    RearrangePosNewlyCreatedWnd();
    m_SavePosWnds.Empty();
    m_SaveSizeWnds.Empty();
    if (Errors == 0)
        Manager()->PrintMsgOutput(TEXT("Finished creating windows with no error."));
    else
        Manager()->PrintErrorMsg(TEXT("Finished creating windows with %d errors"), Errors);
    return 1;
    unguard;
}

// The created flag is set only on success, so a later request can select a failed definition
// again.
UBOOL XMLDataManager::CreateWindowWithWindowData(XMLWindowData* Data, TMap<FString, NCWnd*>* NameMap)
{
    guard(XMLDataManager::CreateWindowWithWindowData);
    Manager()->PrintMsgOutput(TEXT("Creating %s..."), *Data->GetNameText());
    m_pCreatingData = Data;
    if (!Data->PreCreate())
    {
        Manager()->PrintErrorMsg(TEXT("XMLDataManager:Window(%s) pre-creation failed!!"), *Data->GetNameText());
        return 0;
    }
    if (!Data->Create(NameMap, nullptr))
    {
        TakeDownFailedWindow(Data, NameMap);
        Manager()->PrintErrorMsg(TEXT("XMLDataManager:Window(%s) creation failed!!"), *Data->GetNameText());
        return 0;
    }
    m_pCreatingData = nullptr;
    Data->SetCreated(1);
    return 1;
    unguard;
}

// A half-built window would stay registered and keep its name, so that every later request
// fails as a duplicate; it is removed whole instead. The script object stays the definition's,
// registered for its events: the frame lets go of it first, and the next event tries again.
void XMLDataManager::TakeDownFailedWindow(XMLWindowData* Data, TMap<FString, NCWnd*>* NameMap)
{
    guard(XMLDataManager::TakeDownFailedWindow);
    NCWnd* Window = Data->GetWnd();
    if (!Window)
        return;
    // Another window may hold the same name; its entry must stay.
    if (NameMap && NameMap->FindRef(Data->GetNameText()) == Window)
        NameMap->Remove(Data->GetNameText());
    // Runs from the end because Remove shifts later entries down: taking out index 2 of 4 moves
    // entry 3 to 2, which has already been visited. A forward walk would skip it.
    for (INT Index = m_ParentInfo.Num() - 1; Index >= 0; --Index)
    {
        if (m_ParentInfo[Index].Window == Window)
            m_ParentInfo.Remove(Index);
    }
    // Both lists are walked at the end of the batch, where a pointer left in them would be used
    // after the delete below.
    m_SavePosWnds.RemoveItem(Window);
    m_SaveSizeWnds.RemoveItem(Window);
    if (NCFrameWnd* Frame = Cast<NCFrameWnd>(Window))
        Frame->ReleaseScript();
    // This has to happen while the object still exists: the parent knows the window by a handle
    // that is read from it.
    if (NCWindowBase* Parent = Window->GetParentWnd())
        Parent->UnRegisterChildWindow(Window->GetHandle());
    else
        Window->Destroy();
    delete Window;
    unguard;
}

// Records the parent by name, since it may not exist yet; ProcessParentInfo does the move. There
// is one entry per window, so a second call with another name replaces the first and the window
// moves once.
void XMLDataManager::AddParentInfo(NCWnd* Window, const FString& ParentName)
{
    if (!Window || ParentName.IsEmpty())
        return;
    for (FXMLParentInfo& Info : m_ParentInfo)
    {
        if (Info.Window == Window)
        {
            Info.ParentName = ParentName;
            return;
        }
    }
    m_ParentInfo.AddItem(FXMLParentInfo{Window, ParentName});
}

// Moves windows in the order they were recorded, each check seeing the tree as the earlier moves
// left it. An entry that cannot be carried out is skipped and its window stays where it is.
void XMLDataManager::ProcessParentInfo(TMap<FString, NCWnd*>* NameMap)
{
    guard(XMLDataManager::ProcessParentInfo);
    for (const FXMLParentInfo& Info : m_ParentInfo)
    {
        NCWnd* Window = Info.Window;
        NCWindowBase* OldParent = Window ? Window->GetParentWnd() : nullptr;
        if (!OldParent)
            continue;
        NCWnd* NewParent = Manager()->FindControlXML(Info.ParentName, nullptr, 0, 1);
        if (!NewParent)
            continue;
        // A window moved under itself or one of its own children would close a loop in the tree.
        if (IsSelfOrAncestor(Window, NewParent))
        {
            Manager()->PrintErrorMsg(TEXT("XMLDataManager:Window(%s) cannot be moved under %s, which it contains!!"),
                                     *Window->GetWindowName(), *Info.ParentName);
            continue;
        }
        // A window that would lie too deep for the tree's walks stays where it is (logged).
        if (!NWndUtil::FitsUnder(Window, NewParent))
            continue;
        // The checks above all come before the first change, so a window does not leave its old
        // parent without a new one to go to.
        NCWndHandle* Handle = Window->GetHandle();
        OldParent->DeleteChild(Handle);
        NewParent->AddChild(Handle);
        // OldParent was read before the move, so it still tells where the window came from. Only a
        // move from the console into another window drops the NameMap entry.
        const UBOOL bWasTopLevel = Cast<NCConsole>(OldParent) != nullptr;
        if (NameMap && !Cast<NCConsole>(NewParent) && bWasTopLevel)
        {
            Manager()->PrintMsgOutput(TEXT("remove %s in WindowsNameMap"), *Window->GetWindowName());
            NameMap->Remove(Window->GetWindowName());
        }
        Window->MoveChildWindow(0.f, 0.f);
    }
    unguard;
}

// Outside the editor, only windows that sit directly under the console after re-parenting get the
// messages. Each window receives both before the next one has its turn.
UBOOL XMLDataManager::DispatchLOADMSGToWindowMap(const TArray<FXMLCreatedWindow>& Windows)
{
    guard(XMLDataManager::DispatchLOADMSGToWindowMap);
    for (const FXMLCreatedWindow& Entry : Windows)
    {
        if (!GQvIsUIEditor && !HasRootParent(Entry.Window))
            continue;
        Entry.Window->DispatchWndMsg(WM_NC_LOAD, 0, 0);
        Entry.Window->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0);
    }
    return 1;
    unguard;
}

// The state in force now decides, not the one the batch was selected for: windows of state X
// created while the console is in Y get no event here.
UBOOL XMLDataManager::DispatchEventOnEnterState(const TArray<XMLWindowData*>& List)
{
    guard(XMLDataManager::DispatchEventOnEnterState);
    const FString Current = GConsoleWnd ? GConsoleWnd->GetUIState() : FString();
    for (XMLWindowData* Data : List)
    {
        // A definition that failed has no window of this batch.
        NCWnd* Window = Data->IsCreated() ? Data->GetWnd() : nullptr;
        if (!HasRootParent(Window))
            continue;
        UUIScript* Script = Window->GetUIScript();
        // A window without a state enters the empty state while no state is set.
        if (Script && Data->GetState() == Current)
            Script->eventOnEnterState(FName(*Current, FNAME_Add));
    }
    return 1;
    unguard;
}

void XMLDataManager::RearrangePosNewlyCreatedWnd()
{
    guard(XMLDataManager::RearrangePosNewlyCreatedWnd);
    for (NCWnd* Window : m_SavePosWnds)
        Window->ArrangePosition();
    for (NCWnd* Window : m_SaveSizeWnds)
        Window->ArrangeSize();
    unguard;
}
