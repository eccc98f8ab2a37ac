// USceneEditorAPI through the call builder: the step list and its events, a step's time,
// description and rate, the natives without a scene, the compiler and reload requests.
#include "SceneEditorTest.h"
#include "WorldPlayer.h"

#include "ScriptCompilerRecorder.h"
#include "UserRecord.h"
#include "Viewport.h"
#include "Loader/XMLUIManager.h"

namespace
{
FScriptCall& SceneStep(FScriptCall& Call, INT Index, INT Time, const TCHAR* Desc, FLOAT Rate)
{
    // The order is the native's parameter order: step index, time, description, rate.
    return Call.Int(Index).Int(Time).String(Desc).Float(Rate);
}
}

TEST_F(SceneEditorTest, EveryChangeOfTheStepListRaisesTheWholeList)
{
    Call(TEXT("InitSceneEditorData"));
    Call(TEXT("AddScene"), Ints({-1}));
    // Two calls give one event, so the init itself raises nothing. Adding the first step sends the
    // scene settings as a header with IsNew=1; later lists carry only IsNew=0 and the steps.
    EXPECT_TEXT_EQ(TakeEvents(), TArray<FString>({TEXT(
                                     "4500 IsNew=1 IsEscapable=1 IsShowMyPC=0 IsShowOtherPCs=1 IsForceToPlay=0 "
                                     "PlayRate=1.000000 NearClippingPlane=-1.000000 FarClippingPlane=-1.000000 "
                                     "TotalCount=1 Time0=0 Desc0=|| SceneItemPlayRate0=1.000000")}));
    Call(TEXT("AddScene"), Ints({-1}));
    Call(TEXT("SaveCurSceneTimeAndDesc"), [](FScriptCall& C) { SceneStep(C, 0, 7, TEXT("first"), 2.f); });
    // Two steps have the indexes 0 and 1, so saving to step 2 changes nothing and raises no event.
    // The list below still shows Time0=0 because it was raised before step 0 was saved.
    Call(TEXT("SaveCurSceneTimeAndDesc"), [](FScriptCall& C) { SceneStep(C, 2, 9, TEXT("none"), 1.f); });
    EXPECT_TEXT_EQ(TakeEvents(),
                   TArray<FString>({TEXT("4500 IsNew=0 TotalCount=2 Time0=0 Desc0=|| SceneItemPlayRate0=1.000000 "
                                         "Time1=0 Desc1=|| SceneItemPlayRate1=1.000000"),
                                    TEXT("4530 Index=0 Time=7 Desc=|first| PlayRate=2.000000")}));

    // A copy of step 0 at 0 goes before its source; one at 99 goes to the end.
    Call(TEXT("CopyScene"), Ints({0, 0}));
    Call(TEXT("CopyScene"), Ints({0, 99}));
    ASSERT_EQ(Scene()->GetCount(), 4);
    // After the first copy the list is first, first, empty. The second copy lands behind the empty
    // step, which leaves index 2 as the only one without the description.
    for (INT Index : {0, 1, 3})
        EXPECT_TEXT_EQ(Scene()->GetItem(Index)->Desc, TEXT("first")) << Index;
    EXPECT_EQ(Scene()->GetItem(3)->SceneItemPlayRate, 2.f);
    EXPECT_EQ(Events.Count(SceneListEvent), 2);

    // Bad indexes change nothing and raise nothing; an index outside the list adds no step but
    // still answers with the list.
    Events.Clear();
    // With four steps, 4 is one past the last valid source. A target of -1 is refused here,
    // although AddScene takes -1 as "at the end" and a target of 99 was accepted above.
    Call(TEXT("CopyScene"), Ints({4, 0}));
    Call(TEXT("CopyScene"), Ints({0, -1}));
    Call(TEXT("DeleteScene"), Ints({-1}));
    Call(TEXT("DeleteScene"), Ints({4}));
    EXPECT_EQ(Events.Count(SceneListEvent), 0);
    // Only -1 stands for the end, so -2 is refused like 9 and 5. Index 5 is one past the end index
    // 4, the nearest value that must fail.
    for (const INT Index : {9, 5, -2})
        Call(TEXT("AddScene"), Ints({Index}));
    EXPECT_EQ(Scene()->GetCount(), 4);
    EXPECT_EQ(Events.Count(SceneListEvent), 3);
    // An index of a step inserts a new one before it; the end index adds one after the last.
    Call(TEXT("AddScene"), Ints({3}));
    ASSERT_EQ(Scene()->GetCount(), 5);
    EXPECT_TEXT_EQ(Scene()->GetItem(3)->Desc, TEXT(""));
    EXPECT_TEXT_EQ(Scene()->GetItem(4)->Desc, TEXT("first"));
    Call(TEXT("AddScene"), Ints({5}));
    ASSERT_EQ(Scene()->GetCount(), 6);
    EXPECT_TEXT_EQ(Scene()->GetItem(4)->Desc, TEXT("first"));
    EXPECT_TEXT_EQ(Scene()->GetItem(5)->Desc, TEXT(""));

    // The last step stays.
    for (INT Step = 0; Step < 6; ++Step)
        Call(TEXT("DeleteScene"), Ints({0}));
    EXPECT_EQ(Scene()->GetCount(), 1);
    EXPECT_TEXT_EQ(Scene()->GetItem(0)->Desc, TEXT(""));
    // Counted since the events were cleared: three refused additions, two successful ones and five
    // deletions. The refused sixth deletion raises no list.
    EXPECT_EQ(Events.Count(SceneListEvent), 10);
}

// The end index is a place to insert at: on an empty scene index 0 adds the first step, with the
// header; on a scene of two steps index 2 adds the third.
TEST_F(SceneEditorTest, AddingAtTheEndIndexAddsAStep)
{
    Call(TEXT("InitSceneEditorData"));
    Call(TEXT("AddScene"), Ints({0}));
    EXPECT_TEXT_EQ(TakeEvents(), TArray<FString>({TEXT(
                                     "4500 IsNew=1 IsEscapable=1 IsShowMyPC=0 IsShowOtherPCs=1 IsForceToPlay=0 "
                                     "PlayRate=1.000000 NearClippingPlane=-1.000000 FarClippingPlane=-1.000000 "
                                     "TotalCount=1 Time0=0 Desc0=|| SceneItemPlayRate0=1.000000")}));
    Call(TEXT("SaveCurSceneTimeAndDesc"), [](FScriptCall& C) { SceneStep(C, 0, 5, TEXT("one"), 1.f); });
    Call(TEXT("AddScene"), Ints({1}));
    Call(TEXT("SaveCurSceneTimeAndDesc"), [](FScriptCall& C) { SceneStep(C, 1, 6, TEXT("two"), 1.f); });
    // Drops the events of the setup, so that the comparison below sees the last addition alone.
    TakeEvents();
    // Index 2 equals the step count, the highest index that still adds. The new step comes with
    // time 0, an empty description and rate 1, and the earlier steps keep their values.
    Call(TEXT("AddScene"), Ints({2}));
    EXPECT_TEXT_EQ(TakeEvents(),
                   TArray<FString>({TEXT("4500 IsNew=0 TotalCount=3 Time0=5 Desc0=|one| SceneItemPlayRate0=1.000000 "
                                         "Time1=6 Desc1=|two| SceneItemPlayRate1=1.000000 "
                                         "Time2=0 Desc2=|| SceneItemPlayRate2=1.000000")}));
}

TEST_F(SceneEditorTest, GettersWriteOnlyForAStepThatExists)
{
    Call(TEXT("InitSceneEditorData"));
    Call(TEXT("AddScene"), Ints({-1}));
    Call(TEXT("SaveCurSceneTimeAndDesc"), [](FScriptCall& C) { SceneStep(C, 0, 12, TEXT("walk in"), 0.5f); });
    for (const INT Index : {0, 1, -1})
    {
        // The start values differ from everything stored in the step, so an untouched variable can
        // be told from one the native wrote. Index 1 is the end index: it is good for adding but
        // not for reading.
        INT Time = -3;
        FString Desc = TEXT("kept");
        FLOAT Rate = 9.f;
        Call(TEXT("GetCurSceneTimeAndDesc"), [&](FScriptCall& C) { C.Int(Index).Variable(Time).Variable(Desc); });
        Call(TEXT("GetCurScenePlayRate"), [&](FScriptCall& C) { C.Int(Index).Variable(Rate); });
        EXPECT_EQ(Time, Index == 0 ? 12 : -3) << Index;
        EXPECT_TEXT_EQ(Desc, Index == 0 ? TEXT("walk in") : TEXT("kept")) << Index;
        EXPECT_EQ(Rate, Index == 0 ? 0.5f : 9.f) << Index;
    }
}

// InitSceneEditorData is left out on purpose here, since it is the call that makes the scene;
// without it Scene() stays null.
TEST_F(SceneEditorTest, WithoutASceneTheNativesDoNothing)
{
    Call(TEXT("AddScene"), Ints({-1}));
    Call(TEXT("SetSceneInfoAttribute"), [](FScriptCall& C) {
        C.Int(1).Int(1).Int(1).Int(1).Float(2.f).Float(3.f).Float(4.f);
    });
    Call(TEXT("PlayScene"), Ints({0, 5, 0, 1, 0}));
    EXPECT_EQ(Scene(), nullptr);
    EXPECT_EQ(Save(TEXT("Opening")), 0);
    EXPECT_EQ(Engine.ScenePlays.Num(), 0);
    EXPECT_EQ(TakeEvents().Num(), 0);
}

TEST_F(SceneEditorTest, InitKeepsTheSceneButClearsItsStepsAndSettings)
{
    Call(TEXT("InitSceneEditorData"));
    NCSceneEditorItem* First = Scene();
    Call(TEXT("AddScene"), Ints({-1}));
    Call(TEXT("SetSceneInfoAttribute"), [](FScriptCall& C) {
        C.Int(1).Int(0).Int(1).Int(0).Float(2.f).Float(3.f).Float(4.f);
    });
    // The second integer is IsEscapable and the last float the far plane. Both differ from the
    // defaults 1 and -1, so the second init has something to undo.
    EXPECT_EQ(Scene()->IsEscapable, 0);
    EXPECT_EQ(Scene()->FarClippingPlane, 4.f);
    Call(TEXT("InitSceneEditorData"));
    // The same object is reused, so a pointer to the scene stays good over a new init. Pointers to
    // its steps do not, because the list is emptied.
    EXPECT_EQ(Scene(), First);
    EXPECT_EQ(Scene()->GetCount(), 0);
    EXPECT_EQ(Scene()->IsEscapable, 1);
    EXPECT_EQ(Scene()->FarClippingPlane, -1.f);
}

TEST_F(SceneEditorTest, TheCompilerRunsOverTheScenePackageAndReloadGoesToTheViewport)
{
    UMakeCommandlet::NextResult = 3;
    // The compiler's result comes back unchanged as the native's return value. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((CallOn<USceneEditorAPI, INT>(TEXT("IsReloadSceneData"), {}, -7)), 3);
    EXPECT_TEXT_EQ(UMakeCommandlet::LastParams, TEXT("QuorvaneSceneInfo"));
    EXPECT_NE(UMakeCommandlet::LastFlags & 0x4000000, 0u);
    // The result is static and outlives the test, so it is set back to 1 for the tests that run
    // afterwards.
    UMakeCommandlet::NextResult = 1;

    // Emptied first, so that the list below holds only what the reload sends.
    Engine.GetFirstViewport()->Commands.Empty();
    Call(TEXT("ReloadSceneData"));
    EXPECT_TEXT_EQ(Engine.GetFirstViewport()->Commands, TArray<FString>({TEXT("ReloadSceneInfo")}));
}

TEST_F(SceneEditorTest, TheBuilderCommandsToggleTheEditorWindow)
{
    User Builder;
    Builder.BuilderLevel = 1;
    Engine.GetWorldView()->Users.Set(9, &Builder);
    // The pawn carries the same ID, 9, under which the builder was entered among the users.
    const FWorldPlayerPawn BuilderBody(Engine, 9);
    NCStateJournalWnd* Window = AddWnd(TEXT("SceneEditorWnd"), 0);
    XMLUIManager::GetObj()->AddWindow(Window, TEXT("SceneEditorWnd"));
    // The window must start hidden because the commands toggle it: the first call shows it and the
    // second hides it again, which also leaves the right start for the short command name.
    Window->HideWindow();
    for (const TCHAR* Line : {TEXT("SceneEditor"), TEXT("sce")})
    {
        Console->ExecuteClientBuilderCommand(Line);
        EXPECT_TRUE(Window->IsShowWindow(0)) << Utf8(Line);
        Console->ExecuteClientBuilderCommand(Line);
        EXPECT_FALSE(Window->IsShowWindow(0)) << Utf8(Line);
    }
    // The window manager and the user list both outlive this test. The window is taken out by
    // name, and the users are emptied because the entry points to the local Builder.
    XMLUIManager::GetObj()->RemoveWindow(TEXT("SceneEditorWnd"));
    Engine.GetWorldView()->Users.Empty();
}

TEST_F(SceneEditorTest, TheScenePlayersNoticesBecomeUIEvents)
{
    Console->SendUIEventScenePlayStart(12);
    Console->SendUIEventScenePlay(3);
    QvParamStack Stack;
    // ShowSlide reads the stack by position, so the order of the pushes is the contract: type,
    // time and direction, then the texture name, then the two sizes and the two ratios. Distinct
    // values make a swapped pair show up in the event text.
    for (const SQWORD Value : {4, 1500, 2})
        Stack.PushBack(Value);
    Stack.PushBack(TEXT("Slide.Tex"));
    for (const SQWORD Value : {512, 256, 30, 80})
        Stack.PushBack(Value);
    Console->ShowSlide(Stack);
    EXPECT_TEXT_EQ(TakeEvents(),
                   TArray<FString>({TEXT("4560 SceneID=12"), TEXT("4570 SceneIndex=3"),
                                    TEXT("4550 Type=4 Time=1500 Dir=2 TexName=|Slide.Tex| USize=512 VSize=256 "
                                         "MoveRatio=30 WndRatio=80")}));
}
