// The registry of live windows by name: adding, removing, renaming, clones, and destroying them all.
#include "UIManagerTest.h"

#include "Log.h"
#include "Handles/UWindowHandle.h"
#include "Loader/WindowHandleManager.h"

using NameRegistryTest = UIManagerTest;

TEST_F(NameRegistryTest, RenamingRefusesANameAnotherWindowHolds)
{
    NCWnd* Chat = AddNamedWnd(TEXT("Chat"));
    NCWnd* Party = AddNamedWnd(TEXT("Party"));
    struct FCase
    {
        NCWindowBase* Window;
        const TCHAR* NewName;
        INT Expected;
    };
    // A window may take the name it already has. "PARTY" is refused because names are compared
    // without regard to letter case and Party holds it; a null window and an empty name are
    // refused as well.
    const FCase Cases[] = {
        {Chat, TEXT("Chat"), 1},
        {Chat, TEXT("PARTY"), 0},
        {nullptr, TEXT("Free"), 0},
        {Chat, TEXT(""), 0},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(Manager()->RenameWindow(Case.Window, Case.NewName), Case.Expected) << FString(Case.NewName).ToUtf8();
    // The refused renames left both entries as they were.
    EXPECT_EQ(Manager()->GetWindow(TEXT("chat"), 0), Chat);
    EXPECT_EQ(Manager()->GetWindow(TEXT("party"), 0), Party);

    // The window's own rename goes through the registry.
    EXPECT_EQ(Chat->SetWindowName(TEXT("Whisper"), 1), 1);
    EXPECT_TEXT_EQ(Chat->GetWindowName(), FString(TEXT("Whisper")));
    EXPECT_EQ(Manager()->GetWindow(TEXT("Whisper"), 0), Chat);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Chat"), 0), nullptr);
    // When the registry refuses, the window keeps its own name too, so the window and the map do
    // not drift apart.
    EXPECT_EQ(Party->SetWindowName(TEXT("whisper"), 1), 0);
    EXPECT_TEXT_EQ(Party->GetWindowName(), FString(TEXT("Party")));

    FWindowNameMap* Current = Manager()->GetCurrentNameMap();
    // With no current map, renaming, removing and finding each answer failure, even though Party
    // is in the map that was set aside.
    Manager()->SetCurrentNameMap(nullptr);
    EXPECT_EQ(Manager()->RenameWindow(Party, TEXT("Free")), 0);
    EXPECT_EQ(Manager()->RemoveWindow(TEXT("Party")), 0);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Party"), 0), nullptr);
    Manager()->SetCurrentNameMap(Current);
    // The entry survived while its map was set aside, and it is removed under another letter case.
    EXPECT_EQ(Manager()->RemoveWindow(TEXT("PARTY")), 1);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Party"), 0), nullptr);
}

TEST_F(NameRegistryTest, TheCurrentMapCanBeSwappedForTheEditor)
{
    NCWnd* Live = AddNamedWnd(TEXT("Shop"));
    // This map lives on the stack, so the manager has to get its old map back before the test
    // returns; otherwise it would keep a pointer to a map that is gone.
    FWindowNameMap EditorMap;
    FWindowNameMap* Current = Manager()->GetCurrentNameMap();
    Manager()->SetCurrentNameMap(&EditorMap);
    // Two windows named "Shop" may stand under the root at once. The name map decides which one is
    // found, and each map holds its own.
    NCWnd* Loaded = AddWnd(TEXT("Shop"));
    Manager()->AddWindow(Loaded, TEXT("Shop"));
    EXPECT_EQ(Manager()->GetWindow(TEXT("Shop"), 0), Loaded);
    Manager()->SetCurrentNameMap(Current);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Shop"), 0), Live);
    EXPECT_EQ(EditorMap.Num(), 1);
}

TEST_F(NameRegistryTest, ClonesAreFoundByTheirCloneID)
{
    NCWnd* First = AddWnd(TEXT("Quest"));
    NCWnd* Second = AddWnd(TEXT("Quest"));
    First->SetCloneID(1);
    Manager()->AddCloneWindow(First);
    // A clone must match by name and ID: with clone 1 registered, asking for 2 finds nothing and
    // does not fall back to the other.
    EXPECT_EQ(Manager()->GetWindow(TEXT("quest"), 2), nullptr);
    Second->SetCloneID(2);
    Manager()->AddCloneWindow(Second);
    EXPECT_EQ(Manager()->GetWindow(TEXT("quest"), 1), First);
    EXPECT_EQ(Manager()->GetWindow(TEXT("quest"), 2), Second);
    // The third argument is the clone ID, so this search reaches the same window as the lookup
    // above.
    EXPECT_EQ(Manager()->FindControl(TEXT("Quest"), nullptr, 2, 1, 0), Second);
    Manager()->RemoveCloneWindow(Second);
    EXPECT_EQ(Manager()->GetWindow(TEXT("quest"), 2), nullptr);
    EXPECT_EQ(Manager()->GetWindow(TEXT("quest"), 0), nullptr); // clones are not in the name map
}

TEST_F(NameRegistryTest, DestroyingWindowsDeletesEveryNamedWindowAndEmptiesTheMaps)
{
    GQvShowUIScriptDebugInfo = 1;
    NCWnd* Chat = AddNamedWnd(TEXT("Chat"));
    // Input is a child of Chat and not in the map. It goes because its parent is deleted.
    AddWnd(TEXT("Input"), Chat);
    AddNamedWnd(TEXT("Party"));
    // Registered with the root but not in the map, so it has to be alive after the call.
    NCWnd* Unnamed = AddWnd(TEXT("Unnamed"));
    NCWnd* Clone = AddWnd(TEXT("Clone"));
    Clone->SetCloneID(1);
    Manager()->AddCloneWindow(Clone);

    // Started after the windows are made, so the log holds what DestroyWindows writes and nothing
    // of the setup.
    FLogCapture Log;
    EXPECT_EQ(Manager()->DestroyWindows(), 1);
    const TCHAR* Expected[] = {
        // The UI editor's selection is cleared first, which tells the scripts (none listens here).
        TEXT("Warning : UIScript not found, event id : 2930"),
        TEXT("XMLUI - Destroying windows..."), TEXT("- Destroying Window List"),     TEXT("\tChat"),
        TEXT("\tParty"),                        TEXT("- Start destroying"),          TEXT("XMLUI - \tDestroying Chat"),
        TEXT("XMLUI - \tDestroying Party"),     TEXT("XMLUI - Finished destroying windows."),
        // Then the shared definitions: the key-binding manager's groups, the constants and the styles.
        TEXT("XMLUI - Starting to destroy Shortcuts..."), TEXT("XMLUI - Finished destroying Shortcuts with no error."),
        TEXT("XMLUI - Starting to destroy Constant..."),  TEXT("XMLUI - Finished destroying Constant with no error."),
        TEXT("XMLUI - Starting to destroy Styles..."),    TEXT("XMLUI - Finished destroying Styles with no error."),
    };
    const TArray<FLogCapture::FLine> Lines = Log.Lines();
    // The whole log is compared, not a selection of it, so an additional message anywhere in the
    // teardown fails the test.
    ASSERT_EQ(Lines.Num(), static_cast<INT>(std::size(Expected)));
    for (INT Index = 0; Index < Lines.Num(); ++Index)
        EXPECT_TEXT_EQ(Lines[Index].Text, FString(Expected[Index]));

    EXPECT_EQ(Manager()->GetWindow(TEXT("Chat"), 0), nullptr);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Clone"), 1), nullptr);
    EXPECT_EQ(Root->FindChildWnd(TEXT("Chat"), 1), nullptr);
    EXPECT_EQ(Root->FindChildWnd(TEXT("Input"), 1), nullptr);
    EXPECT_NE(Root->FindChildWnd(TEXT("Unnamed"), 0), nullptr);
    EXPECT_EQ(Unnamed->GetParentWnd(), Root);
}

TEST_F(NameRegistryTest, ADestroyedWindowLeavesNoHandleBoundToIt)
{
    NCWnd* Chat = AddNamedWnd(TEXT("Chat"));
    NCWnd* Party = AddNamedWnd(TEXT("Party"));
    UWindowHandle* ChatHandle = WindowHandleManager::GetObj()->GetHandle(TEXT("Chat"), nullptr);
    UWindowHandle* PartyHandle = WindowHandleManager::GetObj()->GetHandle(TEXT("Party"), nullptr);
    ChatHandle->SetTargetWnd(Chat);
    PartyHandle->SetTargetWnd(Party);
    // The root lets go of the window before it is deleted, so it does not keep a pointer to it.
    // The handle is unbound by the window's destruction, with no call from the test.
    Root->UnRegisterChildWindow(Chat->GetHandle());
    delete Chat;
    EXPECT_EQ(ChatHandle->GetTargetWnd(), nullptr);
    EXPECT_EQ(PartyHandle->GetTargetWnd(), Party);
    // The handle itself stays registered under its name, so a script that holds it can be bound to
    // a later window of that name.
    EXPECT_EQ(WindowHandleManager::GetObj()->GetHandle(TEXT("Chat"), nullptr), ChatHandle);
}

// Handles leave a window's bound list from any place in it (rebound elsewhere, deleted); the
// window's destruction unbinds exactly the ones still bound to it.
TEST_F(NameRegistryTest, DestroyingAWindowUnbindsTheHandlesStillBoundToIt)
{
    NCWnd* Chat = AddNamedWnd(TEXT("Chat"));
    NCWnd* Party = AddNamedWnd(TEXT("Party"));
    UWindowHandle* Handles[5];
    // These handles are made directly and not by the handle manager, so the test owns them and
    // deletes them itself.
    for (UWindowHandle*& Handle : Handles)
    {
        Handle = new UWindowHandle;
        Handle->SetTargetWnd(Chat);
    }
    // Taken from the middle, from one end and, by deletion, from the other end of the five.
    // Handles 1 and 3 stay bound to Chat.
    Handles[2]->SetTargetWnd(Party);
    Handles[0]->SetTargetWnd(Party);
    delete Handles[4];
    Root->UnRegisterChildWindow(Chat->GetHandle());
    delete Chat;
    EXPECT_EQ(Handles[0]->GetTargetWnd(), Party);
    EXPECT_EQ(Handles[1]->GetTargetWnd(), nullptr);
    EXPECT_EQ(Handles[2]->GetTargetWnd(), Party);
    EXPECT_EQ(Handles[3]->GetTargetWnd(), nullptr);
    // Party now has handles 0 and 2, which reached it by rebinding. Its destruction has to find
    // them as well.
    Root->UnRegisterChildWindow(Party->GetHandle());
    delete Party;
    // The loop stops at 4 because the fifth handle was deleted above.
    for (INT Index = 0; Index < 4; ++Index)
    {
        EXPECT_EQ(Handles[Index]->GetTargetWnd(), nullptr) << Index;
        delete Handles[Index];
    }
}

// A destroyed window leaves the map only when the map holds it: a child sharing a top-level
// window's name takes nothing with it.
TEST_F(NameRegistryTest, ADestroyedWindowLeavesTheNameMapWhenItHoldsTheName)
{
    NCWnd* Chat = AddNamedWnd(TEXT("Chat"));
    NCWnd* Party = AddNamedWnd(TEXT("Party"));
    // The child carries the name "Chat" without being entered in the map, so the entry of that
    // name belongs to the other window.
    NCWnd* Namesake = AddWnd(TEXT("Chat"), Party);
    Party->UnRegisterChildWindow(Namesake->GetHandle());
    delete Namesake;
    // A removal by name alone would have taken the entry of the living window here.
    EXPECT_EQ(Manager()->GetWindow(TEXT("Chat"), 0), Chat);

    Root->UnRegisterChildWindow(Chat->GetHandle());
    delete Chat;
    EXPECT_EQ(Manager()->GetWindow(TEXT("Chat"), 0), nullptr);
    EXPECT_EQ(Manager()->FindControl(TEXT("Chat"), nullptr, 0, 1, 0), nullptr);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Party"), 0), Party);
}
