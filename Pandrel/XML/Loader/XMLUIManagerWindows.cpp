// XMLUIManager: the registry of live windows by name and the lookups by dotted name.
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"
#include "Loader/XMLUIManager.h"

namespace
{
// Null for a missing handle, and also when the handle's window is not an NCWnd.
NCWnd* WindowOf(NCWndHandle* Handle)
{
    return Handle ? Cast<NCWnd>(Handle->Window) : nullptr;
}

NCWnd* ConsoleRootWindow()
{
    return GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
}
}

// The window goes into whichever map is current: LoadXMLWindow points m_pCurrentNameMap at a local
// map while it loads a document. With no current map nothing is registered.
void XMLUIManager::AddWindow(NCWnd* Window, const FString& Name)
{
    if (m_pCurrentNameMap)
        m_pCurrentNameMap->Set(Name, Window);
}

INT XMLUIManager::RemoveWindow(const FString& Name)
{
    // Done even when there is no current map, so that the name does not stay among the windows to
    // destroy.
    if (m_pWindowsToDestroy)
        m_pWindowsToDestroy->erase(Name);
    return m_pCurrentNameMap ? m_pCurrentNameMap->Remove(Name) : 0;
}

// Changes only the map, not the window's own name. The old entry is found through GetWindowName,
// so the window must still have its old name when this is called.
INT XMLUIManager::RenameWindow(NCWindowBase* Window, const FString& NewName)
{
    guard(XMLUIManager::RenameWindow);
    NCWnd* Wnd = Cast<NCWnd>(Window);
    if (!Wnd || NewName.Len() == 0 || !m_pCurrentNameMap)
        return 0;
    // A name held by another window is refused; a window may be given the name it already has.
    NCWnd* Holder = m_pCurrentNameMap->FindRef(NewName);
    if (Holder && Holder != Wnd)
        return 0;
    m_pCurrentNameMap->Remove(Wnd->GetWindowName());
    m_pCurrentNameMap->Set(NewName, Wnd);
    return 1;
    unguard;
}

void XMLUIManager::AddCloneWindow(NCWnd* Window)
{
    if (Window)
        m_CloneMap.Add(Window->GetWindowName(), Window);
}

void XMLUIManager::RemoveCloneWindow(NCWnd* Window)
{
    // Several clones share one name, so the pair is removed and the others stay. The window must
    // still have the name it was added under.
    if (Window)
        m_CloneMap.RemovePair(Window->GetWindowName(), Window);
}

// A CloneID of 0 or less means the current name map. Clones count from 1: LoadXMLWindow gives each
// new one the number of clones already under its name plus 1.
NCWnd* XMLUIManager::GetWindow(const FString& Name, INT CloneID)
{
    guard(XMLUIManager::GetWindow);
    if (CloneID <= 0)
        return m_pCurrentNameMap ? m_pCurrentNameMap->FindRef(Name) : nullptr;
    TArray<NCWnd*> Clones;
    m_CloneMap.MultiFind(Name, Clones);
    for (NCWnd* Clone : Clones)
    {
        if (Clone->GetCloneID() == CloneID)
            return Clone;
    }
    return nullptr;
    unguard;
}

NCWnd* XMLUIManager::GetWindowPtr(const FString& Name, UBOOL bStrict)
{
    guard(XMLUIManager::GetWindowPtr);
    if (Name.Len() == 0)
    {
        PrintErrorMsg(TEXT("ControlName is NULL!! ~~~~~~~~"));
        return nullptr;
    }
    // The first search is silent because a window not created yet is no error; only the search
    // after the creation reports.
    if (NCWnd* Found = FindControl(Name, nullptr, 0, bStrict, 0))
        return Found;
    CreateParentWindow(Name);
    if (NCWnd* Found = FindControl(Name, nullptr, 0, bStrict, 1))
        return Found;
    PrintErrorMsg(TEXT("Maybe incorrect WindowName or ParentName!!!! Window Name : '%s'"), *Name);
    return nullptr;
    unguard;
}

// The reset has to come before the walk, which would otherwise fall back on the root left by an
// earlier search.
NCWnd* XMLUIManager::FindControl(const FString& Name, NCWindowBase* Parent, INT CloneID, UBOOL bStrict, UBOOL bReport)
{
    PresetFindControl(Name);
    return FindControlInternal(Name, Parent, CloneID, bStrict, bReport);
}

NCWnd* XMLUIManager::FindControlXML(const FString& Name, NCWindowBase* Parent, INT CloneID, UBOOL bReport)
{
    return FindControl(Name, Parent, CloneID, 1, bReport);
}

void XMLUIManager::PresetFindControl(const FString& Name)
{
    m_pSearchRoot = nullptr;
    m_strSearchedName = Name;
}

// In "Shop.List" a start of 0 gives 4 and a start of 5 gives 9. A segment that begins with a dot
// runs to the end of the name: in "Shop..Item" a start of 5 gives 10, the segment ".Item".
INT XMLUIManager::SegmentEnd(const FString& Name, INT Start)
{
    const INT Length = Name.Len();
    if (Start < Length && Name[Start] == TEXT('.'))
        return Length;
    INT End = Start;
    while (End < Length && Name[End] != TEXT('.'))
        ++End;
    return End;
}

// Walks the path one segment at a time, each below the window the previous one found.
NCWnd* XMLUIManager::FindControlInternal(const FString& Name, NCWindowBase* Parent, INT CloneID, UBOOL bStrict,
                                         UBOOL bReport)
{
    guard(XMLUIManager::FindControlInternal);
    NCWnd* Found = nullptr;
    for (INT Start = 0; Start < Name.Len();)
    {
        const INT End = SegmentEnd(Name, Start);
        const FString First = Name.Mid(Start, End - Start);
        Found = FindTopSegment(First, Parent, CloneID, bStrict, bReport);
        if (!Found)
        {
            if (bReport)
                PrintErrorMsg(TEXT("Can't Find Window Name : '%s', From Console. >>> Remove It!('%s')"), *First,
                              *m_strSearchedName);
            return nullptr;
        }
        Parent = Found;
        // Steps over the dot; after the last segment this passes the length and ends the loop. An
        // empty name never enters it and gives null.
        Start = End + 1;
    }
    return Found;
    unguard;
}

// One segment: a descendant of the parent, else a top-level window, else (unless strict) a
// descendant of the search root, which the first segment of a search fixes.
NCWnd* XMLUIManager::FindTopSegment(const FString& First, NCWindowBase* Parent, INT CloneID, UBOOL bStrict,
                                    UBOOL bReport)
{
    NCWnd* Found = Parent ? WindowOf(Parent->FindChildWnd(First, 1)) : nullptr;
    // Later segments come here too, so "List" in "Shop.List" may be a top-level window when "Shop"
    // has no such descendant.
    if (!Found)
        Found = GetWindow(First, CloneID);
    // True only for the first segment of a search begun without a parent. A search begun with one
    // keeps a null root and so has no fallback below.
    if (!Parent && !bStrict && !m_pSearchRoot)
    {
        m_pSearchRoot = Found;
        if (!Found)
        {
            m_pSearchRoot = ConsoleRootWindow();
            if (bReport)
                PrintErrorMsg(TEXT("Find Window Name : %s, From Console. >>> SLOW!('%s')"), *First, *m_strSearchedName);
        }
    }
    if (Found || bStrict || !m_pSearchRoot)
        return Found;
    // For "Shop.List.Item", an "Item" found neither below "List" nor at the top level is looked
    // for below "Shop", the root.
    Found = WindowOf(m_pSearchRoot->FindChildWnd(First, 1));
    if (Found && bReport)
        PrintErrorMsg(TEXT("Find Window Name : %s, From Console. >>> SLOW!('%s')"), *First, *m_strSearchedName);
    return Found;
}

NCWnd* XMLUIManager::FindChildControl(NCWindowBase* Window, const FString& Name)
{
    guard(XMLUIManager::FindChildControl);
    return Name.Len() > 0 ? FindChildControlFrom(Window, Name, 0) : nullptr;
    unguard;
}

// The path from Start on; leading segments that name the window itself are consumed here.
NCWnd* XMLUIManager::FindChildControlFrom(NCWindowBase* Window, const FString& Name, INT Start)
{
    if (!Window)
        return nullptr;
    // Repeated names are consumed together: at the window "Shop", "Shop.Shop.List" moves Start
    // from 0 to 10. A window that does not match is no failure, as its children are tried with the
    // same Start; the path may therefore leave out windows in between.
    for (;;)
    {
        const INT End = SegmentEnd(Name, Start);
        if (!(Window->GetWindowName() == Name.Mid(Start, End - Start)))
            break;
        // The last segment matched, with or without a closing dot. The result is still null if the
        // window is not an NCWnd.
        if (End + 1 >= Name.Len())
            return Cast<NCWnd>(Window);
        Start = End + 1;
    }
    // Depth first, and the first match in child order wins. Start is passed by value, so segments
    // consumed in one branch do not affect the next.
    for (NCChildNode* Node = Window->GetChildHead(); Node; Node = Node->Next)
    {
        if (NCWnd* Found = FindChildControlFrom(Node->Handle->Window, Name, Start))
            return Found;
    }
    return nullptr;
}

// The top frame around the window is searched first, so a control there wins over one of the same
// name elsewhere. Only then comes the general search, not strict and with reports.
NCWindowBase* XMLUIManager::FindControlInOrder(NCWindowBase* Window, const FString& Name)
{
    guard(XMLUIManager::FindControlInOrder);
    if (!Window || Name.Len() == 0)
        return nullptr;
    if (NCWindowBase* TopFrame = NWndUtil::GetTopFrameWnd(Window, 1))
    {
        if (NCWnd* Found = FindChildControl(TopFrame, Name))
            return Found;
    }
    return FindControl(Name, nullptr, 0, 0, 1);
    unguard;
}
