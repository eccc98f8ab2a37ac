// The window handle's natives of the tree, tooltips, scripts, frame windows and the UI editor.
#include "HandlesTest.h"
#include "ExactText.h"
#include "FileManager.h"
#include "GameFolder.h"

#include "Log.h"
#include "TempFolder.h"
#include "Controls/NCButton.h"
#include "Controls/NCFrameWnd.h"
#include "Handles/UButtonHandle.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Loader/XMLDocumentInfo.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCEditorInfo.h"
#include "Window/NWndUtil.h"
#include "Window/TooltipInfo.h"
#include "Binding/ScriptStructsControl.h"

namespace
{
// Main (a frame window) with the children First, an unnamed window and Second, and Deep under
// Second.
class WindowTreeNativesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd<NCFrameWnd>(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        First = AddWnd(TEXT("First"), Main, 10.f, 10.f);
        Unnamed = AddWnd(TEXT(""), Main);
        Second = AddWnd(TEXT("Second"), Main, 50.f, 50.f);
        Deep = AddWnd(TEXT("Deep"), Second);
        Handle = Main->GetScriptHandle();
    }

    static TArray<UWindowHandle*> ChildHandles(UWindowHandle* Of)
    {
        TArray<UWindowHandle*> Children;
        Children.AddItem(Of); // emptied by the native
        Run(Of, TEXT("GetChildWindowList"), [&](FScriptCall& Call) { Call.Variable(Children); });
        return Children;
    }

    NCWnd* Main = nullptr;
    NCWnd* First = nullptr;
    NCWnd* Unnamed = nullptr;
    NCWnd* Second = nullptr;
    NCWnd* Deep = nullptr;
    UWindowHandle* Handle = nullptr;
};

// The handle result of the native run on Self; Self itself when the native writes nothing.
UWindowHandle* HandleResult(UWindowHandle* Self, const TCHAR* Native,
                            const std::function<void(FScriptCall&)>& Arguments)
{
    UWindowHandle* Result = Self;
    HandlesTest::Run(Self, Native, Arguments, &Result);
    return Result;
}
}

TEST_F(WindowTreeNativesTest, TheChildListHoldsTheHandlesOfTheDirectChildrenInOrder)
{
    TArray<UWindowHandle*> Expected;
    for (NCChildNode* Node = Main->GetChildHead(); Node; Node = Node->Next)
    {
        if (UWindowHandle* Child = Cast<NCWnd>(Node->Handle->Window)->GetScriptHandle())
            Expected.AddItem(Child);
    }
    ASSERT_EQ(Expected.Num(), 2); // the unnamed child has no handle, Deep is a grandchild
    EXPECT_EQ(ChildHandles(Handle), Expected);

    // A missing window empties the array all the same.
    EXPECT_EQ(ChildHandles(HandleOf(TEXT("Ghost"))).Num(), 0);
}

TEST_F(WindowTreeNativesTest, AChildIsFoundByNameAmongTheChildrenThatHaveAHandle)
{
    // Two children named "Dup": the button, the first of them, is refused the plain handle of the name.
    HandleOf(TEXT("Main.Dup"), UWindowHandle::StaticClass());
    NCButton* Refused = AddWnd<NCButton>(TEXT("Dup"), Main);
    NCWnd* Later = AddWnd(TEXT("Dup"), Main);
    ASSERT_EQ(Refused->GetScriptHandle(), nullptr);

    const auto ByName = [](const TCHAR* Name) { return [Name](FScriptCall& Call) { Call.String(Name); }; };
    EXPECT_EQ(HandleResult(Handle, TEXT("GetChildWindow"), ByName(TEXT("dup"))), Later->GetScriptHandle());
    EXPECT_EQ(HandleResult(Handle, TEXT("GetChildWindow"), ByName(TEXT("Second"))), Second->GetScriptHandle());
    // Grandchildren and missing names leave the result as it was.
    EXPECT_EQ(HandleResult(Handle, TEXT("GetChildWindow"), ByName(TEXT("Deep"))), Handle);
}

TEST_F(WindowTreeNativesTest, ParentsAndAncestorsAreAnsweredThroughTheirHandles)
{
    UWindowHandle* DeepHandle = Deep->GetScriptHandle();
    EXPECT_EQ(HandleResult(DeepHandle, TEXT("GetParentWindowHandle"), [](FScriptCall&) {}), Second->GetScriptHandle());
    EXPECT_EQ(HandleResult(DeepHandle, TEXT("GetTopFrameWnd"), [](FScriptCall&) {}), Handle);
    FString Name;
    Run(DeepHandle, TEXT("GetParentWindowName"), &Name);
    EXPECT_TEXT_EQ(Name, TEXT("Second"));
    // A window under the root window answers the root window's handle.
    EXPECT_EQ(HandleResult(Handle, TEXT("GetParentWindowHandle"), [](FScriptCall&) {}), Root()->GetScriptHandle());
    // The root window has no parent: reported, nothing written.
    UWindowHandle* RootHandle = HandleOf(TEXT("RootAlias"));
    RootHandle->SetTargetWnd(Root());
    FLogCapture Log;
    EXPECT_EQ(HandleResult(RootHandle, TEXT("GetParentWindowHandle"), [](FScriptCall&) {}), RootHandle);
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - Failed to find window handle(Console)")));
}

// The other handle counts through its bound window only: a handle never used is no ancestor.
TEST_F(WindowTreeNativesTest, IsChildOfUsesTheOtherHandlesBoundWindow)
{
    UWindowHandle* ByPath = HandleOf(TEXT("Second"));
    ASSERT_NE(ByPath, Second->GetScriptHandle());
    struct FCase
    {
        const char* What;
        UObject* Other;
        UBOOL bExpected;
    };
    const FCase Cases[] = {
        {"the parent", Second->GetScriptHandle(), 1},
        {"the grandparent", Handle, 1},
        {"a sibling of the parent", First->GetScriptHandle(), 0},
        {"itself", Deep->GetScriptHandle(), 0},
        {"an unbound handle of the parent", ByPath, 0},
        {"None", nullptr, 0},
    };
    for (const FCase& Case : Cases)
    {
        UBOOL bAnswer = 7;
        Run(Deep->GetScriptHandle(), TEXT("IsChildOf"), [&](FScriptCall& Call) { Call.Object(Case.Other); }, &bAnswer);
        EXPECT_EQ(bAnswer, Case.bExpected) << Case.What;
    }
    EXPECT_EQ(ByPath->GetTargetWnd(), nullptr);
}

TEST_F(WindowTreeNativesTest, ChangeParentWindowAnswersTrueWheneverTheWindowExists)
{
    // The history records the steps of windows of a known control type.
    Second->SetControlType(1);
    GQvIsUIEditor = 1;
    UWindowHandle* SecondHandle = Second->GetScriptHandle();
    struct FCase
    {
        const char* What;
        UWindowHandle* Self;
        UObject* NewParent;
        UBOOL bExpected;
        NCWindowBase* ExpectedParent;
    };
    const FCase Cases[] = {
        {"to a sibling", SecondHandle, First->GetScriptHandle(), 1, First},
        {"to None", SecondHandle, nullptr, 1, First},
        {"under its own child", SecondHandle, Deep->GetScriptHandle(), 1, First},
        {"back to the frame", SecondHandle, Handle, 1, Main},
        {"a missing window", HandleOf(TEXT("Ghost")), Handle, 0, Main},
    };
    for (const FCase& Case : Cases)
    {
        UBOOL bAnswer = 7;
        Run(Case.Self, TEXT("ChangeParentWindow"), [&](FScriptCall& Call) { Call.Object(Case.NewParent); }, &bAnswer);
        EXPECT_EQ(bAnswer, Case.bExpected) << Case.What;
        EXPECT_EQ(Second->GetParentWnd(), Case.ExpectedParent) << Case.What;
    }
    // The editor recorded each move of the window with its old and new parents.
    EXPECT_EQ(Second->GetWindowRect(), (NCRect{50.f, 50.f, 100.f, 50.f}));
    const TArray<NUIEditorTask>& Tasks = NUIEditorTaskManager::GetObj()->GetTasks();
    ASSERT_EQ(Tasks.Num(), 4);
    EXPECT_EQ(Tasks[0].Type, NUIEditorTaskManager::TASK_ParentChanged);
    EXPECT_TEXT_EQ(Tasks[0].ControlName, TEXT("Main.Second"));
    EXPECT_TEXT_EQ(Tasks[0].OldValue.Text, TEXT("Console.Main"));
    EXPECT_TEXT_EQ(Tasks[0].NewValue.Text, TEXT("Main.First"));
    EXPECT_EQ(Tasks[1].NewValue.Text.Len(), 0);
}

namespace
{
// The level of a window in the tree, the root window being level 1.
INT TreeLevelOf(const NCWindowBase* Window)
{
    INT Level = 0;
    for (; Window; Window = Window->GetParentWnd())
        ++Level;
    return Level;
}
}

// Moves could chain windows deeper than the tree's walks can recurse: a move that would put the
// window, or the deepest window below it, past the deepest level is refused and logged.
TEST_F(WindowTreeNativesTest, ChangeParentWindowStopsAChainAtTheDeepestLevel)
{
    constexpr INT Deepest = NWndUtil::MaxPlacedWindowDepth;
    TArray<NCWnd*> Chain;
    for (INT Index = 0; Index < Deepest; ++Index)
        Chain.AddItem(AddWnd(*FString::Printf(TEXT("Link%d"), Index)));
    const auto Move = [](NCWnd* Window, NCWnd* NewParent) {
        UBOOL bAnswer = 0;
        Run(Window->GetScriptHandle(), TEXT("ChangeParentWindow"),
            [NewParent](FScriptCall& Call) { Call.Object(NewParent->GetScriptHandle()); }, &bAnswer);
        EXPECT_TRUE(bAnswer);
    };
    // Link0 lies at level 2; each link goes one level below the one before.
    FLogCapture Log;
    for (INT Index = 1; Index < Deepest; ++Index)
        Move(Chain[Index], Chain[Index - 1]);
    NCWnd* Last = Chain.Last();
    EXPECT_EQ(TreeLevelOf(Chain[Deepest - 2]), Deepest);
    EXPECT_EQ(Last->GetParentWnd(), Root());
    EXPECT_EQ(Log.Count(NAME_Warning), 1);
    EXPECT_TRUE(Log.Contains(*FString::Printf(TEXT("Window 'Link%d' is not placed under 'Link%d': it would lie deeper "
                                                   "than %d levels"),
                                              Deepest - 1, Deepest - 2, Deepest)));

    // A window moves with its children: the deepest of them counts.
    NCWnd* Leaf = AddWnd(TEXT("Leaf"), Last);
    Move(Last, Chain[Deepest - 3]);
    EXPECT_EQ(Last->GetParentWnd(), Root());
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
    Move(Last, Chain[Deepest - 4]);
    EXPECT_EQ(Last->GetParentWnd(), Chain[Deepest - 4]);
    EXPECT_EQ(TreeLevelOf(Leaf), Deepest);
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
}

// Controls added under the last one added could chain deeper than the tree's walks can recurse:
// none is made below the deepest level.
TEST_F(WindowTreeNativesTest, AddChildWndStopsAChainAtTheDeepestLevel)
{
    const INT ButtonType = XMLUIManager::GetXMLControlIndex(TEXT("Button"));
    const auto AddButton = [ButtonType](UWindowHandle* Parent) {
        return HandleResult(Parent, TEXT("AddChildWnd"), [ButtonType](FScriptCall& Call) { Call.Int(ButtonType); });
    };
    // Main lies at level 2.
    FLogCapture Log;
    UWindowHandle* Last = Handle;
    for (INT Level = 3; Level <= NWndUtil::MaxPlacedWindowDepth; ++Level)
    {
        Last = AddButton(Last);
        ASSERT_NE(Last, nullptr) << Level;
    }
    NCWnd* Deepest = Last->GetTargetWnd();
    EXPECT_EQ(TreeLevelOf(Deepest), NWndUtil::MaxPlacedWindowDepth);
    EXPECT_EQ(AddButton(Last), nullptr);
    EXPECT_EQ(Deepest->GetChildHead(), nullptr);
    EXPECT_EQ(Log.Count(NAME_Warning), 1);
    EXPECT_TRUE(Log.Contains(*FString::Printf(TEXT("is not placed under '%s': it would lie deeper than %d levels"),
                                              *Deepest->GetWindowName(), NWndUtil::MaxPlacedWindowDepth)));
}

TEST_F(WindowTreeNativesTest, AddChildWndMakesAControlOfTheTypeWithItsHandle)
{
    GQvIsUIEditor = 1;
    const INT ButtonType = XMLUIManager::GetXMLControlIndex(TEXT("Button"));
    struct FCase
    {
        INT Type;
        UBOOL bMade;
    };
    const FCase Cases[] = {{ButtonType, 1}, {0, 0}, {43, 0}};
    for (const FCase& Case : Cases)
    {
        NCChildNode* HeadBefore = Main->GetChildHead();
        UWindowHandle* Made =
            HandleResult(Handle, TEXT("AddChildWnd"), [&](FScriptCall& Call) { Call.Int(Case.Type); });
        if (!Case.bMade)
        {
            EXPECT_EQ(Made, nullptr) << Case.Type;
            EXPECT_EQ(Main->GetChildHead(), HeadBefore) << Case.Type;
            continue;
        }
        ASSERT_NE(Made, nullptr);
        EXPECT_TRUE(Made->IsA(UButtonHandle::StaticClass()));
        NCButton* Button = Cast<NCButton>(Made->GetTargetWnd());
        ASSERT_NE(Button, nullptr);
        EXPECT_EQ(Button->GetParentWnd(), Main);
        EXPECT_EQ(Button->GetControlType(), ButtonType);
    }
    const TArray<NUIEditorTask>& Tasks = NUIEditorTaskManager::GetObj()->GetTasks();
    ASSERT_EQ(Tasks.Num(), 1);
    EXPECT_EQ(Tasks[0].Type, NUIEditorTaskManager::TASK_WindowAdded);
}

TEST_F(WindowTreeNativesTest, DeleteChildWndDestroysTheDescendantItNames)
{
    UWindowHandle* DeepHandle = Deep->GetScriptHandle();
    const auto Delete = [this](const TCHAR* Name) {
        Run(Handle, TEXT("DeleteChildWnd"), [Name](FScriptCall& Call) { Call.String(Name); });
    };
    {
        FLogCapture Log;
        Delete(TEXT("Nowhere"));
        Delete(TEXT(""));
        EXPECT_TRUE(Log.Contains(TEXT("Can't Find Window Name : 'Nowhere'")));
        EXPECT_EQ(Second->GetChildHead()->Handle->Window, Deep);
    }
    // A dotted path below the window: the descendant leaves its own parent.
    Delete(TEXT("Second.Deep"));
    EXPECT_EQ(Second->GetChildHead(), nullptr);
    EXPECT_EQ(DeepHandle->GetTargetWnd(), nullptr);
    EXPECT_EQ(ChildHandles(Second->GetScriptHandle()).Num(), 0);
    // The handle stays registered and finds nothing now.
    EXPECT_EQ(HandleOf(TEXT("Main.Second.Deep")), DeepHandle);
    FString Name = TEXT("unwritten");
    Run(DeepHandle, TEXT("GetWindowName"), &Name);
    EXPECT_TEXT_EQ(Name, TEXT("unwritten"));
}

TEST_F(WindowTreeNativesTest, ChangeControlOrderMovesTheWindowAmongItsSiblings)
{
    // The history records the steps of windows of a known control type.
    Second->SetControlType(1);
    GQvIsUIEditor = 1;
    UWindowHandle* SecondHandle = Second->GetScriptHandle();
    ASSERT_EQ(Main->GetChildTail()->Handle->Window, Second);
    Run(SecondHandle, TEXT("ChangeControlOrder"), [](FScriptCall& Call) { Call.Int(1); });
    EXPECT_EQ(Main->GetChildHead()->Handle->Window, Second);
    Run(SecondHandle, TEXT("ChangeControlOrder"), [](FScriptCall& Call) { Call.Int(5); });
    EXPECT_EQ(Main->GetChildHead()->Handle->Window, Second);
    const TArray<NUIEditorTask>& Tasks = NUIEditorTaskManager::GetObj()->GetTasks();
    ASSERT_EQ(Tasks.Num(), 2);
    EXPECT_EQ(Tasks[0].Type, NUIEditorTaskManager::TASK_OrderChanged);
    EXPECT_EQ(Tasks[0].NewValue.Number, 1);
    EXPECT_EQ(Tasks[1].NewValue.Number, 5);
}

TEST_F(WindowTreeNativesTest, ScriptsFramesAndTheDocumentHeaderAreReachedThroughTheHandle)
{
    First->GetEditorInfo()->Script = TEXT("FirstScript");
    FString ScriptName;
    Run(First->GetScriptHandle(), TEXT("GetScriptName"), &ScriptName);
    EXPECT_TEXT_EQ(ScriptName, TEXT("FirstScript"));

    // Frame windows only.
    for (UWindowHandle* Self : {First->GetScriptHandle(), Handle})
        Run(Self, TEXT("SetShowAndHideAnimType"), [](FScriptCall& Call) { Call.Bool(1).Bool(1).Float(0.5f); });
    Run(Handle, TEXT("SetShowAndHideAnimType"), [](FScriptCall& Call) { Call.Bool(0).Bool(0).Float(2.f); });
    auto* Frame = static_cast<NCFrameWnd*>(Main);
    EXPECT_EQ(Frame->GetShowAnimType(), NCFrameWnd::ANIM_Position);
    EXPECT_EQ(Frame->GetShowAnimInfo()->Time, 0.5f);
    EXPECT_EQ(Frame->GetShowAnimInfo()->Direction, 1);
    EXPECT_EQ(Frame->GetHideAnimType(), NCFrameWnd::ANIM_Alpha);
    EXPECT_EQ(Frame->GetHideAnimInfo()->Time, 2.f);

    FString Header[] = {TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d")};
    const auto GetHeader = [&Header](FScriptCall& Call) {
        Call.Variable(Header[0]).Variable(Header[1]).Variable(Header[2]).Variable(Header[3]);
    };
    Run(Handle, TEXT("GetXMLDocumentInfo"), GetHeader);
    for (const FString& Text : Header)
        EXPECT_EQ(Text.Len(), 0);
    Run(Handle, TEXT("SetXMLDocumentInfo"), [](FScriptCall& Call) {
        Call.String(TEXT("comment")).String(TEXT("urn:pandrel:ui")).String(TEXT("xsi")).String(TEXT("Schema.xsd"));
    });
    Run(Handle, TEXT("GetXMLDocumentInfo"), GetHeader);
    const TCHAR* Expected[] = {TEXT("comment"), TEXT("urn:pandrel:ui"), TEXT("xsi"), TEXT("Schema.xsd")};
    for (INT Index = 0; Index < 4; ++Index)
        EXPECT_TEXT_EQ(Header[Index], Expected[Index]) << Index;
}

// The file natives take the file name as the editor gives it, and the writers work outside the UI
// editor too: a window given a document header is written as a skeleton into a folder outside the
// client's. Loading creates no window outside the UI editor, and a missing window or file name
// writes nothing.
TEST_F(WindowTreeNativesTest, EditorFileNativesWriteTheNamedFileAlsoOutsideTheEditor)
{
    Main->SetControlType(1);
    Run(Handle, TEXT("SetXMLDocumentInfo"), [](FScriptCall& Call) {
        Call.String(TEXT("")).String(TEXT("urn:pandrel:ui")).String(TEXT("")).String(TEXT(""));
    });
    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    const FString Skeleton = Elsewhere.File("Scripts/MainWnd.uc");
    const struct
    {
        UWindowHandle* Self;
        FString FileName;
        UBOOL bMade;
    } Cases[] = {
        {Handle, Skeleton, 1},
        {Handle, FString(), 0},
        {HandleOf(TEXT("Ghost")), Elsewhere.File("Ghost.uc"), 0},
    };
    for (const auto& Case : Cases)
    {
        UBOOL bMade = 7;
        Run(Case.Self, TEXT("MakeBaseUC"), [&](FScriptCall& Call) { Call.String(TEXT("MainWnd")).String(*Case.FileName); },
            &bMade);
        EXPECT_EQ(bMade, Case.bMade) << Utf8(Case.FileName);
    }
    FString Written;
    ASSERT_TRUE(appLoadFileToString(Written, *Skeleton));
    EXPECT_EQ(Written.InStr(TEXT("class MainWnd extends UICommonAPI;\r\n")), 0);
    EXPECT_EQ(GFileManager->FileSize(*Elsewhere.File("Ghost.uc")), -1);

    EXPECT_EQ(HandleResult(Handle, TEXT("LoadXMLWindow"), [&](FScriptCall& Call) { Call.String(*Skeleton); }), nullptr);
}

// Rotate passes its settings (the defaults for those left out) to a frame window; IsFront tells
// the side it shows; InitRotation ends the turn. Other windows are left alone and are "front".
TEST_F(WindowTreeNativesTest, FrameWindowsTurnOverThroughTheRotationNatives)
{
    auto* Frame = static_cast<NCFrameWnd*>(Main);
    const auto IsFront = [](UWindowHandle* Of) {
        UBOOL bFront = 7;
        Run(Of, TEXT("IsFront"), &bFront);
        return bFront;
    };
    EXPECT_EQ(IsFront(Handle), 1u);

    Run(Handle, TEXT("Rotate"), [](FScriptCall& Call) {
        for (INT Argument = 0; Argument < 7; ++Argument)
            Call.LeaveOut();
    });
    const FrameWndRotateInfo& Info = Frame->GetRotateInfo();
    EXPECT_TRUE(Info.bActive);
    EXPECT_TRUE(Info.bCapture);
    EXPECT_EQ(Info.Duration, 4000.f);
    EXPECT_EQ(Info.StartAlpha, 255);
    EXPECT_EQ(Info.EndAlpha, 255);
    EXPECT_TRUE(Info.bReverse);
    EXPECT_EQ(Info.Exponent, 10.0);
    EXPECT_EQ(Frame->GetAxisVector(), (FVector{0.f, 1.f, 0.f}));
    Run(Handle, TEXT("InitRotation"));
    EXPECT_FALSE(Info.bActive);
    EXPECT_EQ(Frame->GetAxisVector(), FVector());

    // A turn of no time ends at the second tick on the back side.
    Run(Handle, TEXT("Rotate"), [](FScriptCall& Call) {
        Call.Int(0).Int(0).Struct(FVector{1.f, 0.f, 0.f}).Int(200).Int(40).Int(0).Float(2.5f);
    });
    EXPECT_FALSE(Info.bCapture);
    EXPECT_EQ(Info.StartAlpha, 200);
    EXPECT_EQ(Info.EndAlpha, 40);
    EXPECT_FALSE(Info.bReverse);
    EXPECT_EQ(Info.Exponent, 2.5);
    EXPECT_EQ(Frame->GetAxisVector(), (FVector{1.f, 0.f, 0.f}));
    Frame->Tick(0.1f);
    Frame->Tick(0.1f);
    EXPECT_EQ(IsFront(Handle), 0u);
    Run(Handle, TEXT("InitRotation"));
    EXPECT_EQ(IsFront(Handle), 1u);

    // A window that is no frame window does not turn and answers false, as a missing one does.
    UWindowHandle* Plain = First->GetScriptHandle();
    Run(Plain, TEXT("Rotate"), [](FScriptCall& Call) {
        for (INT Argument = 0; Argument < 7; ++Argument)
            Call.LeaveOut();
    });
    EXPECT_EQ(First->GetAxisVector(), FVector());
    EXPECT_EQ(IsFront(Plain), 0u);
    EXPECT_EQ(IsFront(HandleOf(TEXT("Ghost"))), 0u);
}

// Every shortcut slot below the window loses its tooltip content; other windows keep theirs. An
// unbound handle looks nothing up.
TEST_F(WindowTreeNativesTest, ShortcutSlotsBelowTheWindowLoseTheirTooltipContent)
{
    NCShortcutItemWnd* Slot = AddWnd<NCShortcutItemWnd>(TEXT("Slot"), Second);
    NCShortcutItemWnd* DeepSlot = AddWnd<NCShortcutItemWnd>(TEXT("DeepSlot"), Deep);
    NCShortcutItemWnd* Outside = AddWnd<NCShortcutItemWnd>(TEXT("Outside"));
    FCustomTooltip Answer;
    Answer.DrawItems.AddItem(FDrawItemInfo());
    const auto Fill = [&Answer](NCWnd* Wnd) {
        TooltipInfo* Content = Wnd->GetTooltipInfo();
        EXPECT_NE(Content, nullptr);
        if (Content)
            Content->SetTooltipInfo(Answer);
        return Content;
    };
    TooltipInfo* SlotContent = Fill(Slot);
    TooltipInfo* DeepContent = Fill(DeepSlot);
    TooltipInfo* OutsideContent = Fill(Outside);
    TooltipInfo* FirstContent = Fill(First);
    ASSERT_TRUE(SlotContent && DeepContent && OutsideContent && FirstContent);

    // A handle of the name that is not bound yet leaves everything as it is.
    UWindowHandle* Unbound = NewObject<UWindowHandle>();
    Unbound->SetWindowNameWithFullPath(TEXT("Main"));
    Run(Unbound, TEXT("ClearAllChildShortcutItemTooltip"));
    EXPECT_EQ(Unbound->GetTargetWnd(), nullptr);
    EXPECT_TRUE(SlotContent->IsExistTooltipInfo());
    delete Unbound;

    Run(Handle, TEXT("ClearAllChildShortcutItemTooltip"));
    EXPECT_FALSE(SlotContent->IsExistTooltipInfo());
    EXPECT_FALSE(DeepContent->IsExistTooltipInfo());
    EXPECT_TRUE(OutsideContent->IsExistTooltipInfo());
    EXPECT_TRUE(FirstContent->IsExistTooltipInfo());
}

// Scripts build a window's tooltip content piece by piece or as a whole, and read it back.
TEST_F(WindowTreeNativesTest, TooltipNativesBuildTheWindowsTooltipContent)
{
    FDrawItemInfo Piece;
    Piece.Type = 2;
    Piece.Width = 40;
    Piece.Height = 12;
    Piece.TextureName = TEXT("Default.WhiteTexture");
    TooltipInfo* Content = Main->GetTooltipInfo();
    ASSERT_NE(Content, nullptr);

    Run(Handle, TEXT("InsertTooltipDrawItem"), [&](FScriptCall& Call) { Call.Struct(Piece); });
    Run(Handle, TEXT("InsertTooltipDrawItem"), [&](FScriptCall& Call) { Call.Struct(Piece); });
    EXPECT_EQ(Content->GetFullSize().Width, 0.f); // not measured yet
    EXPECT_FALSE(Content->IsExistTooltipInfo());
    Run(Handle, TEXT("SetTooltipCalculateSize"), [](FScriptCall& Call) { Call.Int(120); });
    EXPECT_EQ(Content->GetFullSize().Width, 120.f);
    EXPECT_EQ(Content->GetFullSize().Height, 12.f);

    FCustomTooltip Back;
    Run(Handle, TEXT("GetTooltipCustomType"), [&](FScriptCall& Call) { Call.Variable(Back); });
    ASSERT_EQ(Back.DrawItems.Num(), 2);
    EXPECT_EQ(Back.DrawItems[1].Width, 40);

    FCustomTooltip Whole;
    Whole.MinimumWidth = 0;
    Whole.HeadLineCount = 0;
    Whole.DrawItems.AddItem(Piece);
    Run(Handle, TEXT("SetTooltipCustomType"), [&](FScriptCall& Call) { Call.Struct(Whole); });
    EXPECT_TRUE(Content->IsExistTooltipInfo());
    EXPECT_EQ(Content->GetDrawList()->Num(), 1);
    // An answer without a minimum width or line count keeps the values after clearing.
    EXPECT_EQ(Content->GetMinimumWidth(), 0);
    EXPECT_EQ(Content->GetShortLineCount(), 1);
    EXPECT_EQ(Content->GetFullSize().Width, 40.f);

    Run(Handle, TEXT("ClearTooltip"));
    EXPECT_EQ(Content->GetDrawList(), nullptr);
    EXPECT_FALSE(Content->IsExistTooltipInfo());
}

// In the UI editor a document (here of the interface folder, named from the current folder) loads
// under the handle's window as a clone whose handle the native answers, and the editing history
// starts again; the clone saves back.
TEST_F(WindowTreeNativesTest, LoadXMLWindowAnswersTheCloneAndSaveXMLWindowWritesItBack)
{
    // The history records the steps of windows of a known control type.
    Second->SetControlType(1);
    FTestGameFolder Game("Loaded.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<QvUI xmlns=\"urn:pandrel:ui\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                       "xsi:schemaLocation=\"urn:pandrel:ui Schema.xsd\"><Window><DefaultProperty name=\"Loaded\">"
                                       "<Size><AbsoluteSize width=\"60\" height=\"40\"/></Size><Position/>"
                                       "</DefaultProperty></Window></QvUI>\n");
    GQvIsUIEditor = 1;
    Run(Second->GetScriptHandle(), TEXT("ChangeControlOrder"), [](FScriptCall& Call) { Call.Int(1); });
    ASSERT_EQ(NUIEditorTaskManager::GetObj()->GetTasks().Num(), 1);

    UWindowHandle* Loaded =
        HandleResult(Handle, TEXT("LoadXMLWindow"),
                     [](FScriptCall& Call) { Call.String(TEXT("..\\Interface\\Loaded.xml")); });
    ASSERT_NE(Loaded, nullptr);
    ASSERT_NE(Loaded, Handle);
    NCWnd* Clone = Loaded->GetTargetWnd();
    ASSERT_NE(Clone, nullptr);
    EXPECT_EQ(Clone->GetCloneID(), 1);
    EXPECT_EQ(Clone->GetParentWnd(), Main);
    EXPECT_EQ(NUIEditorTaskManager::GetObj()->GetTasks().Num(), 0);

    UBOOL bSaved = 7;
    Run(Loaded, TEXT("SaveXMLWindow"), [](FScriptCall& Call) { Call.String(TEXT("Saved.xml")); }, &bSaved);
    EXPECT_EQ(bSaved, 1u);
    EXPECT_NE(XMLUIManager::GetObj()->LoadXMLWindow(TEXT("Saved.xml"), Main), nullptr);
}
