// The handles of the scene editor's item controls through the call builder: a step's groups
// into a control and back, the action lists saved to exactly the control's copies, bad step
// indexes, and a handle taken before its control exists.
#include "HandlesTest.h"

#include "ExactText.h"
#include "Handles/USceneCameraCtrlHandle.h"
#include "Handles/USceneMusicCtrlHandle.h"
#include "Handles/USceneNpcCtrlHandle.h"
#include "Handles/UScenePcCtrlHandle.h"
#include "Handles/USceneScreenCtrlHandle.h"
#include "Tools/NCSceneCtrls.h"
#include "Tools/NCSceneEditorItem.h"

namespace
{
class SceneCtrlNativesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        // Must come before Scene() is used, since the steps are added to the data set up here.
        Console->InitSceneEditorData();
        // Two steps make 0 and 1 the valid indexes, and 2 the first one past the end, which the
        // tests use as a bad index.
        for (INT Step = 0; Step < 2; ++Step)
            Scene()->AddItem();
    }

    NCSceneEditorItem* Scene() const { return Console->GetSceneEditorData(); }
    NCSceneItem* Step(INT Index) const { return Scene()->GetItem(Index); }

    // Runs the handle's native with the step index.
    void RunWithStep(UWindowHandle* Handle, const TCHAR* Native, INT Index)
    {
        // The index is captured by value, so the lambda does not depend on this call's variables.
        Run(Handle, Native, [=](FScriptCall& Call) { Call.Int(Index); });
    }

    // Creates the control first and then asks for its handle by path, for example "Main.Camera".
    // The handle may be null and is not checked here, so each test asserts it before use.
    template <typename TCtrl, typename THandle>
    std::pair<TCtrl*, UWindowHandle*> AddCtrl(const TCHAR* Name)
    {
        TCtrl* Ctrl = AddWnd<TCtrl>(Name, Main);
        return {Ctrl, HandleOf(*FString::Printf(TEXT("Main.%s"), Name), THandle::StaticClass())};
    }

    NCWnd* Main = nullptr;
};

// Reads the ids in the order of the step's list, so comparing two arrays checks count, order and
// content in one go.
TArray<INT> NpcIDs(NCSceneItem& Step)
{
    TArray<INT> IDs;
    for (INT Index = 0; Index < Step.GetNpcItemCount(); ++Index)
        IDs.AddItem(Step.GetNpcItem(Index)->NpcID);
    return IDs;
}
}

TEST_F(SceneCtrlNativesTest, GroupsGoFromAStepIntoTheControlAndBack)
{
    auto [Camera, CameraHandle] = AddCtrl<NCSceneCameraCtrl, USceneCameraCtrlHandle>(TEXT("Camera"));
    auto [Screen, ScreenHandle] = AddCtrl<NCSceneScreenCtrl, USceneScreenCtrlHandle>(TEXT("Screen"));
    auto [Music, MusicHandle] = AddCtrl<NCSceneMusicCtrl, USceneMusicCtrlHandle>(TEXT("Music"));
    ASSERT_NE(CameraHandle, nullptr);
    ASSERT_NE(ScreenHandle, nullptr);
    ASSERT_NE(MusicHandle, nullptr);

    // A step without a camera gets a default one, and the buffer its zeros.
    Camera->GetItem()->Dist = 99;
    RunWithStep(CameraHandle, TEXT("UpdateCameraData"), 1);
    EXPECT_EQ(Camera->GetItem()->Dist, 0);
    Camera->GetItem()->Dist = 250;
    Camera->GetItem()->UseCamera = 2;
    // The buffer was filled from step 1 but is saved to step 0. Step 1 must keep its Dist of 0, so
    // the buffer and the steps share no object.
    RunWithStep(CameraHandle, TEXT("SaveCameraData"), 0);
    EXPECT_EQ(Step(0)->GetCameraItem()->Dist, 250);
    EXPECT_EQ(Step(0)->GetCameraItem()->UseCamera, 2);
    EXPECT_EQ(Step(1)->GetCameraItem()->Dist, 0);

    Step(1)->GetScreenItem()->MsgText = TEXT("The end");
    RunWithStep(ScreenHandle, TEXT("UpdateScreenData"), 1);
    EXPECT_TEXT_EQ(Screen->GetItem()->MsgText, TEXT("The end"));
    Screen->GetItem()->SlideTexName = TEXT("Slide.One");
    RunWithStep(ScreenHandle, TEXT("SaveScreenData"), 0);
    EXPECT_TEXT_EQ(Step(0)->GetScreenItem()->SlideTexName, TEXT("Slide.One"));

    Music->GetItem()->Volume = 70;
    RunWithStep(MusicHandle, TEXT("SaveMusicData"), 1);
    EXPECT_EQ(Step(1)->GetMusicItem()->Volume, 70);

    // A step index outside the scene keeps the buffers and the steps as they are.
    for (const INT Bad : {2, -1})
    {
        RunWithStep(CameraHandle, TEXT("UpdateCameraData"), Bad);
        RunWithStep(MusicHandle, TEXT("UpdateMusicData"), Bad);
        RunWithStep(ScreenHandle, TEXT("SaveScreenData"), Bad);
    }
    // Still the 250 set by hand before the save: an update with a bad index does not reset the
    // buffer.
    EXPECT_EQ(Camera->GetItem()->Dist, 250);
    EXPECT_EQ(Music->GetItem()->Volume, 70);
    // Saving to a bad index must not add a step either.
    EXPECT_EQ(Scene()->GetCount(), 2);
}

TEST_F(SceneCtrlNativesTest, SavingAListLeavesTheStepWithExactlyTheControlsCopies)
{
    auto [Npc, Handle] = AddCtrl<NCSceneNpcCtrl, USceneNpcCtrlHandle>(TEXT("Npcs"));
    ASSERT_NE(Handle, nullptr);
    // The cases pair the control's copies with the items already in the step: none against 3
    // empties the step, 4 against 2 makes it grow, 2 against 5 drops the surplus three, and 1
    // against 0 fills an empty step. The last case leaves the single id 7 that the update checks
    // below rely on, so the order of the rows matters.
    const struct
    {
        TArray<INT> Copies;
        INT StepItems;
    } Cases[] = {{{}, 3}, {{1, 2, 3, 4}, 2}, {{5, 6}, 5}, {{7}, 0}};
    for (const auto& Case : Cases)
    {
        // Clears what the previous case saved, so that StepItems alone decides how many items the
        // step starts with.
        Step(0)->Destroy();
        for (INT Index = 0; Index < Case.StepItems; ++Index)
            Step(0)->GetNpcItem(Index)->NpcID = 100 + Index;
        Npc->Clear();
        for (const INT ID : Case.Copies)
        {
            // The item lives only for this pass of the loop, so the control has to keep a copy of
            // its own.
            NCSceneNpcItem Item;
            Item.NpcID = ID;
            Npc->AddItem(Item);
        }
        RunWithStep(Handle, TEXT("SaveNpcData"), 0);
        EXPECT_EQ(NpcIDs(*Step(0)), Case.Copies) << Case.StepItems;
    }

    // Updating twice gives one copy of each action; a step that is not there leaves no copy.
    RunWithStep(Handle, TEXT("UpdateNpcData"), 0);
    RunWithStep(Handle, TEXT("UpdateNpcData"), 0);
    ASSERT_EQ(Npc->GetCount(), 1);
    EXPECT_EQ(Npc->GetItem(0)->NpcID, 7);
    // The ids match but the objects differ: editing the control's copy must not change the step
    // before it is saved.
    EXPECT_NE(Npc->GetItem(0), Step(0)->GetNpcItem(0));
    // Unlike the single camera and music buffers, which keep their content on a bad index, the
    // list is emptied.
    RunWithStep(Handle, TEXT("UpdateNpcData"), 2);
    EXPECT_EQ(Npc->GetCount(), 0);
}

TEST_F(SceneCtrlNativesTest, PlayerCharactersAreSavedAndUpdatedAsTheNpcsAre)
{
    auto [Pc, Handle] = AddCtrl<NCScenePcCtrl, UScenePcCtrlHandle>(TEXT("Pcs"));
    ASSERT_NE(Handle, nullptr);
    // Gives the step an old item with a non-zero Race. After the save it must read 0, as in the
    // new items, so nothing of the old one may remain.
    Step(1)->GetPcItem(0)->Race = 4;
    for (INT Copy = 0; Copy < 4; ++Copy)
    {
        NCScenePcItem Item;
        // Each copy carries its own number in the cloak slot, so item 3 holding 3 shows that the
        // order was kept.
        Item.Items[NCScenePcItem::ItemCloak] = Copy;
        Pc->AddItem(Item);
    }
    RunWithStep(Handle, TEXT("SavePcData"), 1);
    ASSERT_EQ(Step(1)->GetPcItemCount(), 4);
    EXPECT_EQ(Step(1)->GetPcItem(0)->Race, 0);
    EXPECT_EQ(Step(1)->GetPcItem(3)->Items[NCScenePcItem::ItemCloak], 3);
    // Step 0 has no player characters, so the update replaces the four copies with an empty list.
    RunWithStep(Handle, TEXT("UpdatePcData"), 0);
    EXPECT_EQ(Pc->GetCount(), 0);
}

TEST_F(SceneCtrlNativesTest, AHandleTakenBeforeItsControlWorksOnceTheControlExists)
{
    UWindowHandle* Early = HandleOf(TEXT("Main.Camera"), USceneCameraCtrlHandle::StaticClass());
    ASSERT_NE(Early, nullptr);
    // Captures the log from here on, as a save without its control has to be silent as well as
    // harmless.
    FLogCapture Log;
    RunWithStep(Early, TEXT("SaveCameraData"), 0);
    EXPECT_EQ(Log.Lines().Num(), 0);

    NCSceneCameraCtrl* Camera = AddWnd<NCSceneCameraCtrl>(TEXT("Camera"), Main);
    Camera->GetItem()->Pitch = -300;
    // The same handle object is used again, not a fresh one: it has to find the window by its path
    // at the time of the call, after failing to do so before.
    RunWithStep(Early, TEXT("SaveCameraData"), 0);
    EXPECT_EQ(Step(0)->GetCameraItem()->Pitch, -300);
}
