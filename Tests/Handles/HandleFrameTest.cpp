// The handle frame: binding by name at the first native, unbinding when windows are destroyed,
// class conflicts, clone handles, the class glue and the registration of the handle and API classes.
#include "HandlesTest.h"
#include "ExactText.h"

#include "Log.h"
#include "Binding/ScriptTable.h"
#include "Controls/NCButton.h"
#include "Controls/NCFrameWnd.h"

#include <string_view>

using HandleFrameTest = HandlesTest;

namespace
{
// Must match the logged text character for character, odd wording included, because the lines are
// compared whole.
constexpr const TCHAR* LookupFailure = TEXT("Maybe incorrect WindowName or ParentName!!!! Window Name : '%s'");

// Counts the log lines equal to the failure message for this very name. For "Ghost" the line has
// to end in "Window Name : 'Ghost'", so failures for other names and unrelated lines are left out.
INT CountLookupFailures(const FLogCapture& Log, const TCHAR* Name)
{
    const FString Expected = TEXT("XMLUI ERROR - ") + FString::Printf(LookupFailure, Name);
    INT Count = 0;
    for (const FLogCapture::FLine& Line : Log.Lines())
        Count += Line.Text.Equals(Expected);
    return Count;
}
}

TEST_F(HandleFrameTest, AHandleAskedByNameBindsAtItsFirstNativeAndAgainAfterItsWindowGoes)
{
    NCWnd* Inventory = AddWnd<NCFrameWnd>(TEXT("Inventory"));
    NCWnd* ItemWnd = AddWnd(TEXT("ItemWnd"), Inventory);
    NCWnd* Slot = AddWnd(TEXT("Slot"), ItemWnd);
    // A shorter path than the window's own full name: the window keeps its own handle.
    UWindowHandle* Handle = HandleOf(TEXT("Inventory.Slot"));
    // The window's own handle goes by the full path "Inventory.ItemWnd.Slot", so the shorter path
    // yields a second handle. Without this check the test could be looking at a handle bound from
    // the start.
    ASSERT_NE(Handle, Slot->GetScriptHandle());
    EXPECT_EQ(Handle->GetTargetWnd(), nullptr);

    // Reading the name runs a native, and that native does the lookup and binds the handle, as the
    // next check shows.
    EXPECT_TEXT_EQ(WindowNameThrough(Handle), TEXT("Slot"));
    EXPECT_EQ(Handle->GetTargetWnd(), Slot);

    // Removing the window clears the target at once, before another native runs.
    RemoveWnd(Slot);
    EXPECT_EQ(Handle->GetTargetWnd(), nullptr);
    {
        FLogCapture Log;
        // "unwritten" is what remains when the native finds no window. Exactly one failure is
        // logged, so one native makes one lookup.
        EXPECT_TEXT_EQ(WindowNameThrough(Handle), TEXT("unwritten"));
        EXPECT_EQ(CountLookupFailures(Log, TEXT("Inventory.Slot")), 1);
    }
    // The same handle object finds the new window under the old name, so a script may keep a
    // handle while its window is removed and created anew.
    NCWnd* NewSlot = AddWnd(TEXT("Slot"), ItemWnd);
    EXPECT_TEXT_EQ(WindowNameThrough(Handle), TEXT("Slot"));
    EXPECT_EQ(Handle->GetTargetWnd(), NewSlot);
}

TEST_F(HandleFrameTest, AnUnknownNameIsLookedUpAtEveryNativeUntilItsWindowsCreationBindsIt)
{
    UWindowHandle* Handle = HandleOf(TEXT("Ghost"));
    {
        FLogCapture Log;
        // Two calls log two failures: a failed lookup is not remembered, and each native tries
        // again. The 7 shows that the result is left alone meanwhile.
        for (INT Call = 0; Call < 2; ++Call)
        {
            UBOOL bShown = 7;
            Run(Handle, TEXT("IsCurrentState"), &bShown);
            EXPECT_EQ(bShown, 7u);
        }
        EXPECT_EQ(CountLookupFailures(Log, TEXT("Ghost")), 2);
    }
    // Here the handle's name equals the window's full name, so the new window takes the existing
    // handle as its own and is bound before any native runs.
    NCWnd* Ghost = AddWnd<NCFrameWnd>(TEXT("Ghost"));
    EXPECT_EQ(Ghost->GetScriptHandle(), Handle);
    EXPECT_EQ(Handle->GetTargetWnd(), Ghost);
    UBOOL bCurrent = 7;
    Run(Handle, TEXT("IsCurrentState"), &bCurrent);
    EXPECT_EQ(bCurrent, 1u);
}

TEST_F(HandleFrameTest, AControlWhoseNameHoldsAPlainHandleGetsNone)
{
    NCWnd* Main = AddWnd<NCFrameWnd>(TEXT("Main"));
    // Asked for before the button exists, so the name "Main.Ok" is already taken by a handle of
    // the base class when the button looks for its own.
    UWindowHandle* Plain = HandleOf(TEXT("Main.Ok"), UWindowHandle::StaticClass());
    // Has to be in place before the button is created, since the class conflict is logged during
    // creation.
    FLogCapture Log;
    NCButton* Ok = AddWnd<NCButton>(TEXT("Ok"), Main);
    EXPECT_EQ(Ok->GetScriptHandle(), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("GetWindowHanle(Main.Ok) : ButtonHandle Fail!!! It's 'WindowHandle' type. ")));
    // The plain handle still reaches the button through its name.
    EXPECT_TEXT_EQ(WindowNameThrough(Plain), TEXT("Ok"));
    EXPECT_EQ(Plain->GetTargetWnd(), Ok);
}

// However a window goes, no handle keeps it: each handle that was bound to it is unbound, and
// its natives then find nothing (run under AddressSanitizer, a stale window would be reached).
TEST_F(HandleFrameTest, ADestroyedWindowLeavesNoHandleBoundToIt)
{
    struct FCase
    {
        const char* What;
        // A plain function pointer, so the lambdas can capture nothing and receive the test and
        // both windows as arguments.
        void (*Destroy)(HandleFrameTest& Test, NCWnd* Main, NCWnd* Leaf);
    };
    const FCase Cases[] = {
        {"unregistered and deleted", [](HandleFrameTest& Test, NCWnd*, NCWnd* Leaf) { Test.RemoveWnd(Leaf); }},
        {"deleted by a native of its parent",
         [](HandleFrameTest&, NCWnd* Main, NCWnd*)
         {
             Run(Main->GetScriptHandle(), TEXT("DeleteChildWnd"),
                 [](FScriptCall& Call) { Call.String(TEXT("Leaf")); });
         }},
        {"deleted with its parent", [](HandleFrameTest& Test, NCWnd* Main, NCWnd*) { Test.RemoveWnd(Main); }},
        {"a clone, deleted",
         [](HandleFrameTest& Test, NCWnd*, NCWnd* Leaf)
         {
             // The clone ID gives the leaf a new private handle, so Own, fetched earlier, is no
             // longer the window's handle when the window goes. It must still end up unbound.
             Leaf->SetCloneID(1);
             Test.RemoveWnd(Leaf);
         }},
    };
    for (const FCase& Case : Cases)
    {
        NCWnd* Main = AddWnd<NCFrameWnd>(TEXT("Main"));
        NCWnd* Leaf = AddWnd(TEXT("Leaf"), Main);
        // Fetched before the window is destroyed, since the window cannot be asked afterwards.
        UWindowHandle* Own = Leaf->GetScriptHandle();
        UWindowHandle* ByShortName = HandleOf(TEXT("Leaf"));
        // Run for its side effect: the native binds the handle. Otherwise ByShortName would have
        // no target from the start, and the null check after Destroy would prove nothing.
        WindowNameThrough(ByShortName);
        ASSERT_EQ(ByShortName->GetTargetWnd(), Leaf) << Case.What;

        Case.Destroy(*this, Main, Leaf);
        for (UWindowHandle* Handle : {Own, ByShortName})
        {
            EXPECT_EQ(Handle->GetTargetWnd(), nullptr) << Case.What;
            // Filled beforehand, because GetRect without a window is expected to write an empty
            // rectangle, unlike the natives that leave their result as it was.
            FRect Rect = FilledRect();
            Run(Handle, TEXT("GetRect"), &Rect);
            EXPECT_EQ(AsNCRect(Rect), NCRect()) << Case.What;
        }
        // Main is already gone in the case that deletes it, so it is looked up instead of using
        // the old pointer. Removing it frees the name for the next case.
        if (NCWnd* Left = Manager()->GetWindow(TEXT("Main"), 0))
            RemoveWnd(Left);
    }
}

TEST_F(HandleFrameTest, ACloneIDGivesTheSubtreePrivateRootedHandles)
{
    NCWnd* Main = AddWnd<NCFrameWnd>(TEXT("Main"));
    NCButton* Ok = AddWnd<NCButton>(TEXT("Ok"), Main);
    // Kept from before the clone ID is set, to compare with the private handles that replace them.
    UWindowHandle* Registered[] = {Main->GetScriptHandle(), Ok->GetScriptHandle()};

    // Set on Main alone, yet the loop below finds the ID and a new handle on its child Ok as well.
    Main->SetCloneID(3);
    UWindowHandle* First[] = {Main->GetScriptHandle(), Ok->GetScriptHandle()};
    NCWnd* Windows[] = {Main, Ok};
    for (INT Index = 0; Index < 2; ++Index)
    {
        UWindowHandle* Clone = First[Index];
        ASSERT_NE(Clone, nullptr);
        EXPECT_NE(Clone, Registered[Index]);
        EXPECT_EQ(Clone->GetClass(), Registered[Index]->GetClass());
        // A rooted object is kept by the garbage collector, and the empty name checked below keeps
        // the clone's handle from being addressed by name.
        EXPECT_TRUE(Clone->IsRooted());
        EXPECT_EQ(Clone->GetTargetWnd(), Windows[Index]);
        EXPECT_EQ(Clone->GetWindowNameWithFullPath().Len(), 0);
        EXPECT_EQ(Windows[Index]->GetCloneID(), 3);
        // The name still addresses the handle of the first window of that name.
        EXPECT_EQ(HandleOf(*Windows[Index]->GetFullPathNameW()), Registered[Index]);
    }

    // Created after the first private handles, so it records what the change from 3 to 4 destroys.
    FObjectCapture Capture;
    Main->SetCloneID(4);
    for (INT Index = 0; Index < 2; ++Index)
    {
        // The first private handle is gone by now, so its pointer serves just as a key for the
        // count and must not be dereferenced. One destruction is expected for it and none for the
        // registered handle.
        EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, First[Index]), 1);
        EXPECT_NE(Windows[Index]->GetScriptHandle(), Registered[Index]);
        EXPECT_EQ(Windows[Index]->GetScriptHandle()->GetTargetWnd(), Windows[Index]);
        EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Registered[Index]), 0);
    }
}

TEST_F(HandleFrameTest, CopyingAScriptTakesOverOnlyBitZeroOfItsFlagWord)
{
    struct FCase
    {
        DWORD Target;
        DWORD Source;
        DWORD Assigned;
    };
    // The assigned value is (Target & ~1) | (Source & 1). In the first row 0 takes bit zero of
    // 0xFFFFFFFF and becomes 1; in the second 0xFFFFFFFE takes a 0 and stays; in the third it
    // takes a 1 and becomes 0xFFFFFFFF.
    const FCase Cases[] = {{0u, 0xFFFFFFFFu, 1u}, {0xFFFFFFFEu, 0u, 0xFFFFFFFEu}, {0xFFFFFFFEu, 1u, 0xFFFFFFFFu}};
    UWindowHandle* Owner = HandleOf(TEXT("Owner"));
    for (const FCase& Case : Cases)
    {
        UUIScript* Source = NewObject<UUIScript>();
        UUIScript* Target = NewObject<UUIScript>();
        Source->m_dwScriptFlags = Case.Source;
        Source->SetOwnerWndHandle(Owner);
        Target->m_dwScriptFlags = Case.Target;
        *Target = *Source;
        EXPECT_EQ(Target->m_dwScriptFlags, Case.Assigned) << Case.Target << " " << Case.Source;
        EXPECT_EQ(Target->m_pOwnerWndHandle, Owner);

        // A copy-constructed script has no earlier flags to keep, so just bit zero of the source
        // remains: 1, 0 and 1 for the three rows. The owner handle is copied in both ways.
        UUIScript* Copy = new UUIScript(*Source);
        EXPECT_EQ(Copy->m_dwScriptFlags, Case.Source & 1u);
        EXPECT_EQ(Copy->m_pOwnerWndHandle, Owner);
        for (UUIScript* Script : {Source, Target, Copy})
            delete Script;
    }
}

TEST_F(HandleFrameTest, ACopiedHandleIsBoundToTheSameWindowAndUnboundWithIt)
{
    NCWnd* Main = AddWnd<NCFrameWnd>(TEXT("Main"));
    UWindowHandle* Original = Main->GetScriptHandle();
    // Copy construction and assignment are separate code paths, so both are tried; each has to
    // take over the window as well as its name.
    UWindowHandle* Copy = new UWindowHandle(*Original);
    UWindowHandle* Assigned = NewObject<UWindowHandle>();
    *Assigned = *Original;
    for (UWindowHandle* Handle : {Copy, Assigned})
    {
        EXPECT_EQ(Handle->GetTargetWnd(), Main);
        EXPECT_TEXT_EQ(Handle->GetWindowNameWithFullPath(), TEXT("Main"));
    }
    // The copies are not the window's own handle, yet they must be unbound too; one that had
    // merely copied the pointer would still refer to the deleted window.
    RemoveWnd(Main);
    for (UWindowHandle* Handle : {Original, Copy, Assigned})
        EXPECT_EQ(Handle->GetTargetWnd(), nullptr);
    // The two copies belong to the test. Original came from the window and is not deleted here.
    delete Copy;
    delete Assigned;
}

TEST(HandleClassesTest, EveryHandleAndControlAPIClassIsRegistered)
{
    INT Registered = 0;
    for (const FScriptClassRow& Row : GScriptClassTable)
    {
        const std::u16string_view Name = Row.Name;
        // Picks the handle and API classes by their names alone, so a class added to the table
        // under such a name is checked without a change here.
        if (!Name.ends_with(u"Handle") && !Name.starts_with(u"UUIAPI_"))
            continue;
        // The table holds C++ names, and the class is registered without the leading letter:
        // UButtonHandle is looked up as ButtonHandle. SuperName + 1 below drops the letter in the
        // same way.
        const FString Path = FString(TEXT("Pandrel.")) + FString(Name.substr(1));
        UClass* Class = UObject::StaticLoadClass(UObject::StaticClass(), nullptr, *Path, nullptr, 0, nullptr);
        ASSERT_NE(Class, nullptr) << Path.ToUtf8();
        EXPECT_TEXT_EQ(FString(Class->SuperClass->GetName()), Row.SuperName + 1) << Path.ToUtf8();
        ++Registered;
    }
    // If the filter matched no row, the loop would check nothing and the test would pass; this
    // line rules that out.
    EXPECT_GT(Registered, 0);
}
