// The builder commands of the camera, the player's pawn, the spawned test pawns and the scenes:
// the engine calls they make, what they set on the pawns and levels, and their notices.
#include "WorldBuilderTest.h"

#include "ClientSpawnedPawnManager.h"
#include "DefaultCharacters.h"
#include "Level.h"
#include "WorldDebugGlobals.h"
#include "Console/NCOptionManager.h"

class SceneCommandsTest : public WorldBuilderTest
{
protected:
    void SetUp() override
    {
        WorldBuilderTest::SetUp();
        Engine.GetWorldView()->Level = &Level;
        Scene->PlayerPawn.ObjectName = TEXT("Aldric");
        // Different names let a notice show which pawn it is about; the animation test expects
        // this one.
        Scene->OtherPawn.ObjectName = TEXT("Brenna");
    }
    void TearDown() override
    {
        // Detached before the base tears down and before the Level member is destroyed, so the
        // view never holds the address of a dead level.
        Engine.GetWorldView()->Level = nullptr;
        WorldBuilderTest::TearDown();
    }

    INT EnterChattingFilter()
    {
        // Neither of the filter's two values, so a lookup that writes nothing cannot pass for off
        // or on.
        INT Value = -1;
        NCOptionManager::GetObj()->GetChatFilterBool(TEXT("Global"), TEXT("EnterChatting"), Value);
        return Value;
    }

    ULevel Level;
};

TEST_F(SceneCommandsTest, TheFreeCameraTakesTheKeysFromTheChatLineOnlyWhenNobodyIsTyping)
{
    // Entering sets the chat filter and leaving clears it, each together with the camera mode.
    // Each of the two lines also adds one entry to the view targets checked below.
    EXPECT_EQ(Type(TEXT("FreeCam")), 1);
    EXPECT_EQ(GFreeCameraMode, 1);
    EXPECT_EQ(EnterChattingFilter(), 1);
    EXPECT_EQ(Type(TEXT("FreeCam")), 1);
    EXPECT_EQ(GFreeCameraMode, 0);
    EXPECT_EQ(EnterChattingFilter(), 0);
    EXPECT_TEXT_EQ(PlayerController.ViewTargets, Lines({TEXT("Controller"), TEXT("100")}));

    // Entered while typing: the filter is left alone both ways, even once typing has ended.
    GIsEnterChatting = 1;
    Type(TEXT("FreeCam"));
    GIsEnterChatting = 0;
    Type(TEXT("FreeCam"));
    EXPECT_EQ(EnterChattingFilter(), 0);
    EXPECT_EQ(GFreeCameraMode, 0);

    // The mode is 0 here, so a toggle that ignored the missing pawn would leave it at 1.
    PlayerController.Pawn = nullptr;
    Type(TEXT("FreeCam"));
    EXPECT_EQ(GFreeCameraMode, 0);
}

TEST_F(SceneCommandsTest, TheWorldEffectsAndScenesReachTheEngine)
{
    // Left-out numbers reach the engine as 0 for the earthquake, but as -1 for the voice option of
    // a scene. Without a scene number nothing is played, though the notice still appears with -1.
    // An unknown event word is taken and does nothing.
    const struct
    {
        const TCHAR* Line;
        TArray<FString> Calls;
        TArray<FString> Notices;
    } Cases[] = {
        {TEXT("EarthQuake Density=3 Time=5"), {TEXT("EarthQuake (10,20,30) 3 5 0")}, {}},
        {TEXT("EarthQuake"), {TEXT("EarthQuake (10,20,30) 0 0 0")}, {}},
        {TEXT("circular_space REMOVE"), {TEXT("CircularEnclosedSpaceTest (10,20,30) 150 1")}, {}},
        {TEXT("circular_space"), {TEXT("CircularEnclosedSpaceTest (10,20,30) 150 0")}, {}},
        {TEXT("playscene 12 1"), {TEXT("PlaySceneManager 12 1")}, {TEXT("Playing SceneID=12 VoiceOption=1")}},
        {TEXT("playscene 12"), {TEXT("PlaySceneManager 12 -1")}, {TEXT("Playing SceneID=12 VoiceOption=-1")}},
        {TEXT("playscene"), {}, {TEXT("Playing SceneID=-1 VoiceOption=-1")}},
        {TEXT("CserthEvent buff"), {TEXT("EventEffect 4")}, {}},
        {TEXT("CserthEvent debuff"), {TEXT("EventEffect 5")}, {}},
        {TEXT("CserthEvent other"), {}, {}},
        {TEXT("ChangeScrMode"),
         {},
         {TEXT("FullScreenMode : mode=0"), TEXT("FakeFullScreenMode : mode=1"), TEXT("FloatingWindow : mode=2")}},
    };
    for (const auto& Case : Cases)
    {
        // Without this, each row would also see the calls of the rows before it.
        Engine.SceneCalls.Empty();
        EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Engine.SceneCalls, Case.Calls) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Notices(), Case.Notices) << Utf8(Case.Line);
    }
}

TEST_F(SceneCommandsTest, ThePawnCommandsChangeThePlayersPawn)
{
    APawn& Pawn = Scene->PlayerPawn;
    // The repeated name is needed.
    Type(TEXT("ChangeBodyColor Clear"));
    EXPECT_FALSE(Pawn.bColorScaled);
    EXPECT_EQ(Type(TEXT("ChangeBodyColor ChangeBodyColor r=10 g=20 b=30")), 1);
    EXPECT_TRUE(Pawn.bColorScaled);
    EXPECT_EQ(Pawn.ColorScale, FColor(10, 20, 30));
    EXPECT_EQ(Type(TEXT("ChangeBodyColor ChangeBodyColor Clear")), 1);
    EXPECT_FALSE(Pawn.bColorScaled);

    // A pawn without a visibility bound ignores the height; the same line works once the flag is
    // set below.
    Type(TEXT("ModifyVisBound height=80"));
    EXPECT_EQ(Pawn.VisBoundHeight, 0.f);
    Pawn.bHasVisBound = 1;
    Type(TEXT("ModifyVisBound height=80"));
    // A line without a height keeps the 80 instead of storing zero.
    Type(TEXT("ModifyVisBound"));
    EXPECT_EQ(Pawn.VisBoundHeight, 80.f);

    Type(TEXT("WeaponEnchant val=16 op1=3"));
    // Giving only the second option must leave the value 16 and the first option 3 from the line
    // before.
    Type(TEXT("WeaponEnchant op2=9"));
    EXPECT_EQ(Pawn.WeaponEnchantValue, 16);
    EXPECT_EQ(Pawn.WeaponEnchantOptions[0], 3);
    EXPECT_EQ(Pawn.WeaponEnchantOptions[1], 9);

    Type(TEXT("PlaySheathingAnim"));
    // The social action is the same for both states and only its last argument differs: 1 while
    // the flag is clear, 0 once it is set.
    Pawn.StateFlags = APawn::SheathedStateFlag;
    Type(TEXT("PlaySheathingAnim"));
    Type(TEXT("ArmorEnchant apply"));
    // The list covers the whole test in order. ClearRenderData appears once although "Clear" was
    // typed twice, so the line without the repeated name never reached the pawn.
    EXPECT_TEXT_EQ(Pawn.Calls, Lines({TEXT("ClearRenderData"), TEXT("ProcessPCSocialAction 19 1"),
                                      TEXT("ProcessPCSocialAction 19 0"), TEXT("ApplyExtrudeMeshRenderType 0")}));
}

TEST_F(SceneCommandsTest, TheFullArmourEffectIsForcedOnlyWhenTheGameDataHasIt)
{
    // The effect is split over two objects: the flag is set on the pawn and the effect number on
    // the user it points to, so the two must be linked first.
    Scene->PlayerPawn.SelfUser = &Scene->Player;
    FQvFullArmorEnchantEffectData Effect;
    // Only the number made from 1 and 7 is registered. Enchant 6 therefore finds no data and
    // leaves the flag off, while 7 finds it.
    Effect.EffectID = FQvGameData::MakeFullArmorEnchantEffectID(1, 7);
    GQvGameData->SetFullArmorEnchantEffectData(Effect);

    Type(TEXT("ArmorEnchant force enchant=6"));
    EXPECT_FALSE(Scene->PlayerPawn.bFullArmorEnchantEffect);
    EXPECT_EQ(Type(TEXT("ArmorEnchant force enchant=7")), 1);
    EXPECT_TRUE(Scene->PlayerPawn.bFullArmorEnchantEffect);
    EXPECT_EQ(Scene->Player.FullArmorEnchantEffectID, Effect.EffectID);
}

TEST_F(SceneCommandsTest, TheAnimationNameIsThatOfTheTarget)
{
    Scene->OtherPawn.CurAnimName = TEXT("Run01");
    Type(TEXT("aniname"));
    EXPECT_TEXT_EQ(Notices(), Lines({TEXT("In first, Select your target")}));
    PlayerController.Target = &Scene->OtherPawn;
    Type(TEXT("aniname"));
    EXPECT_TEXT_EQ(Notices(), Lines({TEXT("Brenna 's Current anim name : Run01")}));
}

TEST_F(SceneCommandsTest, TheSpawnedTestPawnsAreOrderedOnlyWhileThereAreAny)
{
    UClientSpawnedPawnManager* Pawns = UClientSpawnedPawnManager::GetObj();
    // No pawns are spawned yet, so neither the skill nor the abnormal state may reach the manager.
    Type(TEXT("rs Add=4"));
    Type(TEXT("aas Type=2"));
    EXPECT_TEXT_EQ(Pawns->Calls, Lines({}));

    Pawns->SpawnedPawnNum = 2;
    const struct
    {
        const TCHAR* Line;
        TArray<FString> Calls;
        TArray<FString> Notices;
    } Cases[] = {
        {TEXT("rs auto"), {}, {TEXT("\uC5F0\uC18D\uC2A4\uD0AC\uC0AC\uC6A9 \uCF2C")}},
        {TEXT("rs auto"), {}, {TEXT("\uC5F0\uC18D\uC2A4\uD0AC\uC0AC\uC6A9 \uB054")}},
        {TEXT("rs Add=1"), {TEXT("AddSkillId 1")},
         {TEXT("\uD074\uB77C\uC5D0\uC11C \uC815\uD574\uC9C4 \uB79C\uB364\uC2A4\uD0AC \uC0AC\uC6A9")}},
        {TEXT("rs Add=1201"), {TEXT("AddSkillId 1201")}, {TEXT("\uC0AC\uC6A9 \uC2A4\uD0AC \uBC88\uD638 \uCD94\uAC00 : 1201")}},
        {TEXT("rs clear"), {TEXT("ClearSkillArray")}, {}},
        {TEXT("aas Type=0"), {TEXT("AddAbnormal 0 -1.00")}, {TEXT("Clear All Abnormal")}},
        {TEXT("aas Type=3 Cycle=1.5"), {TEXT("AddAbnormal 3 1.50")}, {TEXT("Add Abnormal 3 - Cycle : 1.50 s")}},
    };
    for (const auto& Case : Cases)
    {
        Pawns->Calls.Empty();
        EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Pawns->Calls, Case.Calls) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Notices(), Case.Notices) << Utf8(Case.Line);
    }
    // The same line made a call in the table above and the pawn count is still 2, so the editor
    // flag alone stops it.
    GIsEditor = 1;
    Pawns->Calls.Empty();
    Type(TEXT("rs clear"));
    EXPECT_TEXT_EQ(Pawns->Calls, Lines({}));
}

TEST_F(SceneCommandsTest, TheLevelCommandsChangeTheCurrentLevel)
{
    // A second level in the streamed list shows that the speed is applied there as well as to the
    // current level.
    ULevel Streamed;
    Level.StreamedLevels.AddItem(&Streamed);
    EXPECT_EQ(Type(TEXT("gamespeed 2.5")), 1);
    EXPECT_EQ(Level.SpeedFactor, 2.5f);
    EXPECT_EQ(Streamed.SpeedFactor, 2.5f);
    // Without a number the speed goes back to 1 instead of keeping 2.5.
    Type(TEXT("gamespeed"));
    EXPECT_EQ(Streamed.SpeedFactor, 1.f);

    FQvBeautyShopCamera& Camera = Level.GameInfo.BeautyShopCamera;
    // The tilt flag alone is not enough: until the level says it has a beauty shop camera, the
    // angle is ignored.
    Camera.bTiltAngle = 1;
    Type(TEXT("camtilt angle=30"));
    EXPECT_EQ(Camera.TiltAngle, 0);
    Camera.bTiltAngle = 0;
    Level.GameInfo.bHasBeautyShopCamera = 1;
    Camera.CurrentStep = 2;
    // The positions and limits are stored while the tilt flag is off, but the angle is not. The
    // limits go to the entry of the current step, here index 2.
    EXPECT_EQ(Type(TEXT("camtilt angle=30 posz=12 posy=-4 movemax=90 movemin=10")), 1);
    EXPECT_EQ(Camera.TiltAngle, 0);
    EXPECT_EQ(Camera.PosZ, 12.f);
    EXPECT_EQ(Camera.PosY, -4.f);
    EXPECT_EQ(Camera.MoveMax[2], 90);
    EXPECT_EQ(Camera.MoveMin[2], 10);
    Camera.bTiltAngle = 1;
    Type(TEXT("camtilt angle=30"));
    EXPECT_EQ(Camera.TiltAngle, 30);

    // Gives the level one controller and one pawn, tied to each other and known to the game info,
    // so the empty lists after "changelevel" show a real removal.
    AController* Controller = Level.SpawnController(TEXT("Engine.PlayerController"));
    APawn* LevelPawn = Level.SpawnPawn(TEXT("Engine.Pawn"), FVector(), FRotator(), Controller);
    LevelPawn->Controller = Controller;
    Level.GameInfo.PlayerPawn = LevelPawn;
    // Drops what earlier lines recorded, so that DetachLevel has to be the only call.
    Engine.SceneCalls.Empty();
    EXPECT_EQ(Type(TEXT("changelevel")), 1);
    EXPECT_EQ(Level.GetPawns().Num(), 0);
    EXPECT_EQ(Level.GetControllers().Num(), 0);
    EXPECT_EQ(Level.GameInfo.Resets, 1);
    EXPECT_EQ(Level.LevelFlags, ULevel::DetachedFlag);
    EXPECT_TEXT_EQ(Engine.SceneCalls, Lines({TEXT("DetachLevel")}));
    EXPECT_TEXT_EQ(Notices(), Lines({TEXT("\uBDF0\uD2F0\uC0F5\uC0C1\uD0DC:0")}));
}

TEST_F(SceneCommandsTest, ASampleCharacterIndexOutsideTheTableIsRefused)
{
    // The two nearest wrong values: 82 is one past the last index, 81, and -1 is just below the
    // first.
    for (const INT Index : {82, -1})
    {
        const FString Line = FString::Printf(TEXT("createchar_change Index=%d"), Index);
        Type(*Line);
        EXPECT_TEXT_EQ(Notices(), Lines({*FString::Printf(TEXT("Invalid Index(%d). [0~81]"), Index)})) << Index;
    }
    // Still -1, so a refused index is not remembered as the character shown.
    EXPECT_EQ(Console->GetShownDefaultCharacterIndex(), -1);
}

TEST_F(SceneCommandsTest, ASampleCharacterOfAnotherRaceFadesTheOldRaceOutFirst)
{
    // The stand-in's table gives indices 0 and 1 the first race and 2 the second.
    const struct
    {
        const TCHAR* Line;
        TArray<FString> Events;
    } Cases[] = {
        {TEXT("createchar_change Index=1"), {TEXT("TriggerEvent HUMAN_FadeIn 0")}},
        {TEXT("createchar_change Index=0"), {TEXT("TriggerEvent HUMAN_FadeIn 0")}},
        {TEXT("createchar_change Index=2"),
         {TEXT("TriggerEvent HUMAN_FadeOut 0"), TEXT("NextSceneEvent HUMAN_FadeOut ELF_FadeIn 0")}},
    };
    for (const auto& Case : Cases)
    {
        PlayerController.Events.Empty();
        EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(PlayerController.Events, Case.Events) << Utf8(Case.Line);
    }
    EXPECT_EQ(Console->GetShownDefaultCharacterIndex(), 2);
}
