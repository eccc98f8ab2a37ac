// The scene data on its own: where steps go in, the actions made on demand, copying a step, the
// scene names and the escaping of texts written into a scene's source.
#include "ExactText.h"
#include "Printers.h"
#include "Tools/NCSceneEditorItem.h"

#include <gtest/gtest.h>

// These tests drive the scene data directly, with no console or natives. A scene holds a list of
// steps, and a step holds its own NPC and PC action lists, which grow when an action is asked for
// at the end index. Calls with an index outside the list are ignored or give null. The later tests
// check that copying a step replaces the target's content without sharing actions, and that text
// escaping keeps a string inside one literal.
TEST(SceneDataTest, StepsGoInOnlyWithinTheList)
{
    NCSceneEditorItem Scene;
    Scene.Init();
    Scene.AddItem();
    Scene.GetItem(0)->Time = 1;
    const struct
    {
        INT Index;
        INT Count;
    } Cases[] = {{1, 2}, {3, 2}, {-1, 2}, {0, 3}};
    // The step with Time 1 starts alone. Index 1 is the end and appends, 3 and -1 are refused, and
    // 0 inserts in front, so the marked step ends up at index 1 of 3.
    for (const auto& Case : Cases)
    {
        Scene.AddItem(Case.Index);
        EXPECT_EQ(Scene.GetCount(), Case.Count) << Case.Index;
    }
    EXPECT_EQ(Scene.GetItem(1)->Time, 1);
    EXPECT_EQ(Scene.GetItem(3), nullptr);
    Scene.RemoveItem(3);
    Scene.RemoveItem(0);
    EXPECT_EQ(Scene.GetCount(), 2);
    EXPECT_EQ(Scene.GetItem(0)->Time, 1);
}

TEST(SceneDataTest, ActionsAreMadeOnlyAtTheEndOfTheirList)
{
    NCSceneItem Step;
    Step.Init();
    EXPECT_EQ(Step.GetNpcItem(1), nullptr);
    EXPECT_EQ(Step.GetNpcItemCount(), 0);
    NCSceneNpcItem* First = Step.GetNpcItem(0);
    ASSERT_NE(First, nullptr);
    // Asking again returns the same action, so reading an existing index never adds one.
    EXPECT_EQ(Step.GetNpcItem(0), First);
    EXPECT_EQ(Step.GetNpcItem(-1), nullptr);
    NCScenePcItem* Pc = Step.GetPcItem(0);
    ASSERT_NE(Pc, nullptr);
    for (INT Slot = 0; Slot < NCScenePcItem::ItemSlotCount; ++Slot)
        EXPECT_EQ(Pc->Items[Slot], -1) << Slot;
    Step.RemovePcItem(1);
    EXPECT_EQ(Step.GetPcItemCount(), 1);
}

TEST(SceneDataTest, ACopiedStepHoldsExactlyTheSourcesContent)
{
    NCSceneItem Source;
    Source.Init();
    Source.Time = 4;
    Source.Desc = TEXT("enter");
    Source.GetCameraItem()->Fov = 60.f;
    Source.GetNpcItem(0)->NpcID = 7;

    NCSceneItem Target;
    Target.Init();
    Target.GetMusicItem()->MusicName = TEXT("old");
    // The index must rise from 0, because each call can only make the action at the current end.
    for (INT Index = 0; Index < 3; ++Index)
        Target.GetNpcItem(Index)->NpcID = 100 + Index;
    Target.GetPcItem(0)->Race = 2;
    Target.CopyFrom(&Source);

    EXPECT_EQ(Target.Time, 4);
    EXPECT_TEXT_EQ(Target.Desc, TEXT("enter"));
    EXPECT_EQ(Target.GetCameraItem()->Fov, 60.f);
    EXPECT_TEXT_EQ(Target.GetMusicItem()->MusicName, TEXT(""));
    ASSERT_EQ(Target.GetNpcItemCount(), 1);
    EXPECT_EQ(Target.GetNpcItem(0)->NpcID, 7);
    EXPECT_EQ(Target.GetPcItemCount(), 0);
    // The copy is the target's own.
    Source.GetNpcItem(0)->NpcID = 8;
    EXPECT_EQ(Target.GetNpcItem(0)->NpcID, 7);
}

TEST(SceneDataTest, SourceTextsKeepToOneStringLiteral)
{
    // CR, LF and tab each become one blank, so the CR LF pair leaves two.
    EXPECT_TEXT_EQ(NCSceneEditorItem::EscapeSourceText(TEXT("a \"b\" \\c\r\nd\te")),
                   TEXT("a \\\"b\\\" \\\\c  d e"));
}
