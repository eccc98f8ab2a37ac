// The builder commands that show something on the screen: the quest circles of both minimaps and
// the screen effects spawned on the player's controller.
#include "WorldBuilderTest.h"

#include "Actor.h"
#include "Level.h"
#include "Loader/XMLUIManager.h"
#include "Overlays/NCMinimapWnd.h"
#include "Window/NCConsole.h"

class ScreenCommandsTest : public WorldBuilderTest
{
protected:
    void SetUp() override
    {
        WorldBuilderTest::SetUp();
        Engine.GetWorldView()->Level = &Level;
        FActorResources::Get().Reset();
    }
    void TearDown() override
    {
        WorldBuilderTest::TearDown();
        Engine.GetWorldView()->Level = nullptr;
        FActorResources::Get().Reset();
    }

    // A minimap under a top-level window of that name, as the UI definitions make it.
    NCMinimapWnd* AddMinimap(const TCHAR* WindowName)
    {
        auto* Frame = new NCWnd;
        Frame->SetWindowName(WindowName, 0);
        Console->GetConsole()->RegisterChildWindow(Frame, NCWS_Shown);
        XMLUIManager::GetObj()->AddWindow(Frame, WindowName);
        auto* Minimap = new NCMinimapWnd;
        Minimap->SetWindowName(TEXT("Minimap"), 0);
        Frame->RegisterChildWindow(Minimap, NCWS_Shown);
        return Minimap;
    }

    ULevel Level;
};

TEST_F(ScreenCommandsTest, QuestCirclesAreShownOnBothMinimapsUntilOff)
{
    NCMinimapWnd* const Minimaps[] = {AddMinimap(TEXT("MinimapWnd")), AddMinimap(TEXT("MinimapWnd_Expand"))};
    const TCHAR* const Shown = TEXT("\uD018\uC2A4\uD2B8 \uC601\uC5ED \uD45C\uC2DC");
    const struct
    {
        const TCHAR* Line;
        UBOOL bShown;
        INT Size;
        UBOOL bAtPlayer;
        TArray<FVector> Places;
        TArray<FString> Notices;
    } Cases[] = {
        {TEXT("showquestcircle type=2 100 -200 300"), 1, 2, 0, {FVector{100.f, -200.f, 300.f}}, {Shown}},
        // Without a height the circle follows the player.
        {TEXT("showquestcircle type=1 5 6"), 1, 1, 1, {FVector{100.f, -200.f, 300.f}}, {Shown}},
        {TEXT("showquestcircle"),
         1,
         1,
         1,
         {FVector{100.f, -200.f, 300.f}},
         {TEXT("\uC785\uB825 \uC608\uC2DC : showquestcircle type=\uC22B\uC790 x y z"),
          TEXT("\uC885\uB8CC \uC2DC : showquestcircle off")}},
        {TEXT("showquestcircle off"), 0, 1, 0, {}, {}},
    };
    for (const auto& Case : Cases)
    {
        Type(Case.Line);
        for (const NCMinimapWnd* Minimap : Minimaps)
        {
            EXPECT_EQ(Minimap->IsBuilderQuestCircleShown(), Case.bShown) << Utf8(Case.Line);
            EXPECT_EQ(Minimap->GetBuilderQuestCircleSize(), Case.Size) << Utf8(Case.Line);
            EXPECT_EQ(Minimap->IsBuilderQuestCircleAtPlayer(), Case.bAtPlayer) << Utf8(Case.Line);
            EXPECT_EQ(Minimap->GetBuilderQuestCircles(), Case.Places) << Utf8(Case.Line);
        }
        if (Case.Notices.Num() > 0)
        {
            EXPECT_TEXT_EQ(Notices(), Case.Notices) << Utf8(Case.Line);
        }
    }
    // "off" does not take the line: it goes on to the later stages.
    NCBuilderCommandManager& Commands = Console->GetBuilderCommandManager();
    EXPECT_EQ(Commands.ProcessBuilderCommand(TEXT("showquestcircle off")), 0);
    EXPECT_EQ(Commands.ProcessBuilderCommand(TEXT("showquestcircle type=0 1 2 3")), 1);
}

TEST_F(ScreenCommandsTest, AScreenEffectIsSpawnedOnTheControllerWhenItsClassLoads)
{
    PlayerController.Location = FVector{1.f, 2.f, 3.f};
    EXPECT_EQ(Type(TEXT("screeneffect QuorvaneEffect.gs_flymove_eff_a")), 1);
    EXPECT_TEXT_EQ(Level.Calls,
                   Lines({TEXT("SpawnActor QuorvaneEffect.gs_flymove_eff_a (1,2,3) 0 0 0 0 0 Controller")}));
    ASSERT_EQ(Level.GetActors().Num(), 1);
    const AActor* Effect = Level.GetActors()[0];
    EXPECT_TEXT_EQ(Effect->Calls, Lines({TEXT("SetBase Controller (0,0,1) 1"), TEXT("SetAttachment 10 0 (0,0,1)")}));
    EXPECT_EQ(Effect->ActorFlags, 0x4u);

    // An unknown class is answered, not spawned.
    Level.Calls.Empty();
    EXPECT_EQ(Type(TEXT("screeneffect Effects.NoSuchEffect")), 1);
    EXPECT_TEXT_EQ(Level.Calls, Lines({}));
    EXPECT_TEXT_EQ(FActorResources::Get().Loads, Lines({TEXT("LoadClass QuorvaneEffect.gs_flymove_eff_a 2000"),
                                                        TEXT("LoadClass Effects.NoSuchEffect 2000")}));

    // Without the player's controller (and so without the player's pawn and builder rights, which
    // the console checks first) the command loads nothing, and still takes the line: it goes on
    // to no later stage.
    UViewport* Viewport = Engine.GetFirstViewport();
    Viewport->Actor = nullptr;
    Viewport->Commands.Empty();
    FActorResources::Get().Loads.Empty();
    EXPECT_TRUE(Console->GetBuilderCommandManager().ProcessBuilderCommand(TEXT("screeneffect QuorvaneEffect.gs_flymove_eff_a")));
    EXPECT_TEXT_EQ(FActorResources::Get().Loads, Lines({}));
    EXPECT_TEXT_EQ(Viewport->Commands, Lines({}));
}
