// The skill viewer's data: the skill rows it sends to the viewer's list, its searches, playing a
// skill from the player's pawn, and the measurement of a played skill's emitters.
#include "ViewerTest.h"

#include "ClientSpawnedPawnManager.h"
#include "SkillEffect.h"
#include "Time.h"
#include "Tools/NMSViewerDataManager.h"

#include <functional>

// Drives NMSViewerDataManager through its singleton: skill rows go into GQvGameData, and the tests
// read back what the manager sends or does. Lists and searches are judged by the events the
// Recorder catches: 4400 carries a row, 4410 ends a showing of the viewer, 4420 follows a clear,
// 4430 is the profiling report, and 4431 comes when a profiled skill has been played. Playing is
// judged by the calls noted on the player's pawn, its controller and the skill effect. Profiling
// depends on order: start it, execute the skill, update frame by frame, then end the skill to get
// the report.
class MSViewerDataTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        SavedSecondsPerCycle = GSecondsPerCycle;
        // One cycle counts as a microsecond, so the emitters' counters turn into round
        // milliseconds: 3000 + 1000 cycles cost 4. The value is global, hence the saved copy that
        // TearDown puts back.
        GSecondsPerCycle = 1.0 / 1000000.0;
        Recorder.Listen({4400, 4410, 4420, 4430, 4431});
        PlayerPawn.ObjectID = 1;
        PlayerPawn.Controller = &PlayerControl;
        Target.ObjectID = 2;
        Engine.SkillEffects.AddItem(&Effect);
        // A skill finds this effect by its VisualEffect text, so FX_Arc plays it, while FX_Missing
        // in a later test finds nothing.
        Effect.Name = TEXT("FX_Arc");
    }
    void TearDown() override
    {
        GSecondsPerCycle = SavedSecondsPerCycle;
        // PlayerControl is a member of this fixture, so the pawn must let go of it before the
        // fixture is destroyed.
        PlayerPawn.Controller = nullptr;
        Recorder.DeleteListeners();
        ViewerTest::TearDown();
    }

    static NMSViewerDataManager* Data() { return NMSViewerDataManager::GetObjPtr(); }

    // SkillID and Level have no default and are given in each row. Designated initialisers must
    // follow the order of declaration; what a row leaves out stays zero or an empty text.
    struct FSkillRow
    {
        WORD SkillID;
        BYTE Level;
        WORD SubLevel = 0;
        BYTE OperateType = 0;
        BYTE IsMagic = 0;
        BYTE Debuff = 0;
        BYTE CastStyle = 0;
        const TCHAR* Name = TEXT("");
        const TCHAR* VisualEffect = TEXT("");
    };
    static void AddSkill(const FSkillRow& Row)
    {
        FQvMagicSkillData Skill;
        Skill.SkillID = Row.SkillID;
        Skill.SkillLevel = Row.Level;
        Skill.SkillSubLevel = Row.SubLevel;
        Skill.OperateType = Row.OperateType;
        Skill.IsMagic = Row.IsMagic;
        Skill.Debuff = Row.Debuff;
        Skill.CastStyle = Row.CastStyle;
        Skill.Name = Row.Name;
        Skill.VisualEffect = Row.VisualEffect;
        // The same hit time for each skill added here; it comes back as "HitTime:1.5" in a list
        // row and as 1.50 in the noted SetMagicInfo calls.
        Skill.HitTime = 1.5f;
        GQvGameData->SetMagicSkillData(Skill);
    }

    // The rows sent since the last look as "<id> Lv<level> T<type>", then forgotten.
    TArray<FString> TakeRows()
    {
        TArray<FString> Rows;
        for (const FString& Param : Recorder.Params(4400))
            Rows.AddItem(FString::Printf(TEXT("%s Lv%s T%s"), *ChatParam(Param, TEXT("ClassID")),
                                         *ChatParam(Param, TEXT("Level")), *ChatParam(Param, TEXT("Type"))));
        // This forgets the events of the other ids too, so a test that cares about 4410 or 4431
        // has to look before taking the rows.
        Recorder.Clear();
        return Rows;
    }

    // An emitter class whose template holds Particles particles.
    struct FTestEmitterClass
    {
        // Class points at the Template inside the same object, so an instance must stay where it
        // was built: a copy's Class would still point at the first one's Template.
        FTestEmitterClass(const TCHAR* Name, INT Particles)
        {
            Class.Name = Name;
            Template.ClassName = Name;
            Template.ParticleCount = Particles;
            Class.DefaultObject = &Template;
        }
        AEmitter Template;
        FEmitterClass Class;
    };

    // Plays the skill while profiling, and measures one frame.
    void PlayProfiled(INT SkillID, INT bWithSpawnedPawns = 0)
    {
        // Profiling has to be on when the skill is executed, because that is when its emitters are
        // registered: tests read the entries right after this returns. Live costs are sampled
        // later, by UpdateSkillEffectCycle.
        Data()->StartEmitterProfiling();
        Data()->ExecuteSkill(SkillID, 1, 0, bWithSpawnedPawns);
    }
    // A value of the profiling report.
    FString Reported(const TCHAR* Key) const
    {
        const TArray<FString> Reports = Recorder.Params(4430);
        // With no report, or more than one, the placeholder text makes the caller's comparison
        // fail instead of reading a value from the wrong report.
        return Reports.Num() == 1 ? ChatParam(Reports(0), Key) : FString(TEXT("<no single report>"));
    }

    DOUBLE SavedSecondsPerCycle = 0.0;
    FUIEventRecorder Recorder;
    AController PlayerControl;
    APawn Target;
    UQvSkillEffect Effect;
};

TEST_F(MSViewerDataTest, TheWholeListIsSentOncePerLoadedPeriodWithEachSkillsCategory)
{
    // The type sent depends on several fields: OperateType 1 gives 1, or 2 with Debuff set;
    // OperateType 3 gives 3, or 4 with IsMagic 3; OperateType 2 gives 5, and 0 gives 0.
    const FSkillRow Skills[] = {
        {.SkillID = 10, .Level = 3, .OperateType = 1}, {.SkillID = 10, .Level = 1, .OperateType = 1},
        {.SkillID = 10, .Level = 2, .OperateType = 1}, {.SkillID = 11, .Level = 1, .OperateType = 3, .IsMagic = 3},
        {.SkillID = 12, .Level = 1, .OperateType = 3}, {.SkillID = 13, .Level = 1, .OperateType = 1, .Debuff = 1},
        {.SkillID = 14, .Level = 1, .OperateType = 2}, {.SkillID = 15, .Level = 1},
        // Apart from its run, a skill counts again.
        {.SkillID = 10, .Level = 4, .OperateType = 1},
    };
    for (const FSkillRow& Row : Skills)
        AddSkill(Row);

    Console->ShowMSViewer();
    // Seven rows and the closing 4410. Nine entries make seven rows because the first three are
    // one run of skill 10.
    EXPECT_EQ(Recorder.Events.Num(), 8);
    EXPECT_EQ(Recorder.Events(7).EventID, 4410);
    // The last row comes from the lone level 4 entry of skill 10, yet it says level 1: the level
    // sent is the lowest the skill has anywhere in the data, not the lowest of the run.
    EXPECT_TEXT_EQ(TakeRows(), Lines({TEXT("10 Lv1 T1"), TEXT("11 Lv1 T4"), TEXT("12 Lv1 T3"), TEXT("13 Lv1 T2"),
                                      TEXT("14 Lv1 T5"), TEXT("15 Lv1 T0"), TEXT("10 Lv1 T1")}));
    // The rows have already been sent, so showing the viewer again sends just the closing event.
    Console->ShowMSViewer();
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("4410")}));
    Recorder.Clear();

    Console->ClearMSViewerData();
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("4420")}));
    Recorder.Clear();
    // The clear also resets the mark that the list was sent, so the same seven rows go out again.
    Data()->AddAllItem();
    EXPECT_EQ(TakeRows().Num(), 7);
}

TEST_F(MSViewerDataTest, ARowCarriesTheSkillsTextsInOrder)
{
    // Filled in by hand, since FSkillRow has no animation, icon or description.
    FQvMagicSkillData Skill;
    Skill.SkillID = 7;
    Skill.SkillLevel = 2;
    Skill.SkillSubLevel = 101;
    Skill.IsMagic = 1;
    Skill.CastStyle = 4;
    Skill.HitTime = 0.7f;
    Skill.AnimName = TEXT("CastA");
    Skill.VisualEffect = TEXT("FX_Arc");
    Skill.TexName = TEXT("icon.arc");
    Skill.Name = TEXT("Amber Arc");
    Skill.Description = TEXT("Burns.");
    GQvGameData->SetMagicSkillData(Skill);
    // The second skill shows what unset fields look like: the animation prints as None, and the
    // icon and the visual effect stay empty.
    AddSkill({.SkillID = 8, .Level = 1, .IsMagic = 5, .Name = TEXT("Plain")});

    Data()->AddAllItem();
    // The description starts with a generated line, then a backslash and the letter n as two
    // characters, then the skill's own text. For skill 8 nothing follows them.
    EXPECT_TEXT_EQ(
        Recorder.Lines(),
        Lines({TEXT("4400 ClassID=7 ServerID=0 Name=|Amber Arc| AdditionalName=|Lv.2, AnimName:CastA, HitTime:0.7, "
                    "Skill_Visual_Effect:FX_Arc| IconName=|icon.arc| IconPanel=|| Command=|| Type=0 Level=2 "
                    "SubLevel=101 Lock=0 Description=|is_magic:[M 마법], ID=7, cast_style:4 \\nBurns.|"),
               TEXT("4400 ClassID=8 ServerID=0 Name=|Plain| AdditionalName=|Lv.1, AnimName:None, HitTime:1.5, "
                    "Skill_Visual_Effect:| IconName=|| IconPanel=|| Command=|| Type=0 Level=1 SubLevel=0 Lock=0 "
                    "Description=|is_magic:[E 기타], ID=8, cast_style:0 \\n|")}));
}

TEST_F(MSViewerDataTest, SearchesSendTheLowestLevelOfEachMatchingSkillAsSearched)
{
    // Skill 20 is stored with level 2 first, so a search that took the first match would send the
    // wrong level. Skill 22 has just level 3, which is then its lowest.
    const FSkillRow Skills[] = {
        {.SkillID = 20, .Level = 2, .CastStyle = 1, .Name = TEXT("Frost Arc"), .VisualEffect = TEXT("FX_Frost")},
        {.SkillID = 20, .Level = 1, .CastStyle = 1, .Name = TEXT("Frost Arc"), .VisualEffect = TEXT("FX_Frost")},
        {.SkillID = 21, .Level = 1, .CastStyle = 2, .Name = TEXT("Stone Wall"), .VisualEffect = TEXT("FX_Frost")},
        {.SkillID = 22, .Level = 3, .CastStyle = 1, .Name = TEXT("Arcing Bolt"), .VisualEffect = TEXT("FX_Bolt")},
    };
    for (const FSkillRow& Row : Skills)
        AddSkill(Row);

    // Rows found by a search carry type 6 instead of the skill's category. A name matches by a
    // part of it, so "Arc" finds "Frost Arc" and "Arcing Bolt"; a visual effect has to match
    // whole, so "FX_" finds none.
    const struct
    {
        const char* Case;
        std::function<void()> Search;
        TArray<FString> Rows;
    } Cases[] = {
        {"id", [] { Data()->AddSkillByID(20); }, Lines({TEXT("20 Lv1 T6")})},
        {"unknown id", [] { Data()->AddSkillByID(99); }, {}},
        {"name", [] { Data()->AddSkillByName(TEXT("Arc")); }, Lines({TEXT("20 Lv1 T6"), TEXT("22 Lv3 T6")})},
        {"cast style", [] { Data()->AddSkillByType(1); }, Lines({TEXT("20 Lv1 T6"), TEXT("22 Lv3 T6")})},
        {"visual effect", [] { Data()->AddSkillByVisualEffect(TEXT("FX_Frost")); },
         Lines({TEXT("20 Lv1 T6"), TEXT("21 Lv1 T6")})},
        {"part of a visual effect", [] { Data()->AddSkillByVisualEffect(TEXT("FX_")); }, {}},
    };
    for (const auto& Case : Cases)
    {
        Case.Search();
        EXPECT_TEXT_EQ(TakeRows(), Case.Rows) << Case.Case;
    }
}

TEST_F(MSViewerDataTest, LevelListsGainOnlyWhatTheyLack)
{
    const std::pair<BYTE, WORD> Keys[] = {{2, 0}, {1, 0}, {2, 101}, {3, 102}};
    for (const auto& [SkillLevel, SkillSubLevel] : Keys)
        AddSkill({.SkillID = 30, .Level = SkillLevel, .SubLevel = SkillSubLevel});
    // Another skill's levels, which must not turn up in the lists of skill 30.
    AddSkill({.SkillID = 31, .Level = 9, .SubLevel = 109});

    // The list starts with a level the skill lacks, to show that the call adds to the caller's
    // lists and does not empty them.
    TArray<INT> Levels{5};
    TArray<INT> SubLevels;
    for (INT Pass = 0; Pass < 2; ++Pass)
    {
        // New values are appended in the order of the data: 2, 1, then 3, as the second 2 is
        // already there. The second pass finds nothing to add.
        Data()->GetSkillLevelListByID(30, Levels, SubLevels);
        EXPECT_EQ(Levels, (TArray<INT>{5, 2, 1, 3})) << Pass;
        EXPECT_EQ(SubLevels, (TArray<INT>{0, 101, 102})) << Pass;
    }
}

TEST_F(MSViewerDataTest, AnInstantSkillPlaysItsEffectOnTheSelectedTarget)
{
    AddSkill({.SkillID = 40, .Level = 1, .CastStyle = 0, .VisualEffect = TEXT("FX_Arc")});
    AddSkill({.SkillID = 41, .Level = 1, .CastStyle = 0});
    AddSkill({.SkillID = 42, .Level = 1, .CastStyle = 0, .VisualEffect = TEXT("FX_Missing")});
    PlayerControl.Target = &Target;

    // Three ways to play nothing: skill 41 names no effect, 42 names one the engine does not hold,
    // and 99 does not exist. Skill 40 at level 2 below is a fourth, as just level 1 was added.
    for (const INT Silent : {41, 42, 99})
        Data()->ExecuteSkill(Silent, 1, 0, 0);
    Data()->ExecuteSkill(40, 2, 0, 0);
    EXPECT_EQ(Effect.Calls.Num(), 0);

    Data()->ExecuteSkill(40, 1, 0, 0);
    PlayerControl.Target = nullptr;
    Data()->ExecuteSkill(40, 1, 0, 0);
    // The first two numbers are the object ids of caster and target: with no target selected, the
    // caster (1) stands in for the target (2).
    EXPECT_TEXT_EQ(Effect.Calls, Lines({TEXT("TransientEffect 1 2 40 1 0"), TEXT("TransientEffect 1 1 40 1 0")}));
    // The effect is played directly, so the pawn is given no cast.
    EXPECT_EQ(PlayerPawn.GetMagicInfo(), nullptr);

    // A target that takes no skill stops it.
    PlayerControl.Target = &Target;
    Target.ActorFlags = APawn::NoSkillTargetFlag;
    Data()->ExecuteSkill(40, 1, 0, 0);
    EXPECT_EQ(Effect.Calls.Num(), 2);
    EXPECT_EQ(Recorder.Count(4431), 0);
}

TEST_F(MSViewerDataTest, AGroundSkillWithTheCursorOnShowsItsAreaAndIsNotMeasured)
{
    const struct
    {
        BYTE CastStyle;
        const TCHAR* PrimeAction;
    } Cases[] = {
        {12, TEXT("SetPrimeActionID 6")}, {23, TEXT("SetPrimeActionID 11")}, {25, TEXT("SetPrimeActionID 11")}};
    Data()->SetGroundSkillCursor(1);
    for (const auto& Case : Cases)
    {
        // Each case stores skill 50 anew with another cast style, so the data of the case before
        // is dropped first, the area entry included.
        GQvGameData->Clear();
        GQvGameData->AddMSAffectData({50, 1, TEXT("Decal.Ring"), 300});
        AddSkill({.SkillID = 50, .Level = 1, .CastStyle = Case.CastStyle});
        PlayerPawn.Calls.Empty();
        Engine.ProjectedRegionCalls.Empty();
        PlayProfiled(50);
        EXPECT_TEXT_EQ(PlayerPawn.Calls, Lines({TEXT("NActionStop"), Case.PrimeAction})) << Case.CastStyle;
        EXPECT_EQ(PlayerPawn.PendingSkillID, 50);
        // The region takes its texture and its size of 300 from the area data added for this
        // skill.
        EXPECT_TEXT_EQ(Engine.ProjectedRegionCalls, Lines({TEXT("Create Decal.Ring (100,200,300)"), TEXT("Size 300")}));
    }
    // Profiling was started in each case, but choosing a place on the ground casts nothing, so no
    // measurement was announced.
    EXPECT_EQ(Recorder.Count(4431), 0);

    // With the cursor off the skill is cast.
    Data()->SetGroundSkillCursor(0);
    PlayerPawn.Calls.Empty();
    // The skill left from the last case, cast style 25, is now cast at once, with no area shown.
    Data()->ExecuteSkill(50, 1, 0, 0);
    ASSERT_EQ(PlayerPawn.Calls.Num(), 2);
    EXPECT_TEXT_EQ(PlayerPawn.Calls(1), TEXT("SetMagicInfo 0 50 1 0 1.50 1.50 1 1.00"));
}

TEST_F(MSViewerDataTest, AnotherSkillIsCastOnTheTargetAndTheSpawnedPawns)
{
    AddSkill({.SkillID = 60, .Level = 1, .CastStyle = 2});
    PlayerControl.Target = &Target;
    APawn Spawned;
    Spawned.ObjectID = 3;
    UClientSpawnedPawnManager* Manager = UClientSpawnedPawnManager::GetObjPtr();
    // The empty slot is counted in SpawnedPawnNum but must be skipped: the associated actors below
    // hold the target and the one real pawn.
    Manager->Pawns = {&Spawned, nullptr};
    Manager->SpawnedPawnNum = 2;

    for (const INT bWithSpawned : {0, 1})
    {
        Data()->ExecuteSkill(60, 1, 0, bWithSpawned);
        // The controller's calls are not emptied between the rounds, so one call per cast gives 1
        // and then 2. The pawn's calls add up likewise to the four lines checked at the end.
        EXPECT_EQ(PlayerControl.Calls.Num(), bWithSpawned + 1);
        const FNMagicInfo* Info = PlayerPawn.GetMagicInfo();
        ASSERT_NE(Info, nullptr);
        EXPECT_EQ(Info->SkillID, 60);
        EXPECT_EQ(Info->Target, &Target);
        EXPECT_EQ(Info->Flags, FNMagicInfo::PlayedByHandFlag);
        EXPECT_EQ(Info->AssociatedActors,
                  bWithSpawned ? (TArray<APawn*>{&Target, &Spawned}) : (TArray<APawn*>{&Target}));
    }
    EXPECT_TEXT_EQ(PlayerPawn.Calls, Lines({TEXT("NActionStop"), TEXT("SetMagicInfo 0 60 1 0 1.50 1.50 2 1.00"),
                                            TEXT("NActionStop"), TEXT("SetMagicInfo 0 60 1 0 1.50 1.50 2 1.00")}));
}

TEST_F(MSViewerDataTest, EmittersAreRegisteredInListOrderPerTargetAndByTheSimpleSwitch)
{
    AddSkill({.SkillID = 70, .Level = 1, .CastStyle = 2});
    PlayerControl.Target = &Target;
    APawn SpawnedA;
    APawn SpawnedB;
    UClientSpawnedPawnManager::GetObjPtr()->Pawns = {&SpawnedA, &SpawnedB};
    UClientSpawnedPawnManager::GetObjPtr()->SpawnedPawnNum = 2;
    // Skill 70 names no visual effect; the emitter lists that get registered come from the effect
    // held by the pawn.
    PlayerPawn.MagicSkillEffect = &Effect;

    FTestEmitterClass Classes[] = {{TEXT("Fx.L0"), 10}, {TEXT("Fx.L1"), 11}, {TEXT("Fx.L2"), 12},
                                   {TEXT("Fx.L3"), 13}, {TEXT("Fx.L4"), 14}, {TEXT("Fx.L5"), 15}};
    FTestEmitterClass Simple(TEXT("Fx.Simple"), 1);
    UQvEffectEmitter Descriptions[6];
    for (INT List = 0; List < 6; ++List)
    {
        Descriptions[List].EmitterClass = &Classes[List].Class;
        Effect.EmitterLists[List].AddItem(&Descriptions[List]);
    }
    // List 2 spawns on every target; list 4 holds an empty slot too.
    Descriptions[2].Flags = UQvEffectEmitter::PerTargetFlag;
    Effect.EmitterLists[4].AddItem(nullptr);

    PlayProfiled(70, 1);
    EXPECT_EQ(Recorder.Count(4431), 1);
    const auto& Measured = Data()->GetProfilingData();
    TArray<FString> Names;
    for (const auto& Entry : Measured.Emitters)
        Names.AddItem(FString::Printf(TEXT("%s@%s"), *Entry.Name,
                                      Entry.Owner == &PlayerPawn ? TEXT("caster")
                                      : Entry.Owner == &Target   ? TEXT("target")
                                                                 : TEXT("spawned")));
    // The lists are taken in the order 0, 2, 5, 1, 3, 4. The description in list 2 gives an entry
    // for the target and for both spawned pawns; the others give one on the caster.
    EXPECT_TEXT_EQ(Names, Lines({TEXT("Fx.L0@caster"), TEXT("Fx.L2@target"), TEXT("Fx.L2@spawned"),
                                 TEXT("Fx.L2@spawned"), TEXT("Fx.L5@caster"), TEXT("Fx.L1@caster"),
                                 TEXT("Fx.L3@caster"), TEXT("Fx.L4@caster")}));
    EXPECT_EQ(Measured.TargetNum, 3);
    // Seven descriptions, and two more for the per-target one on three targets.
    EXPECT_EQ(Measured.EmitterNum, 9);
    // Particles are counted per entry, so the 12 of list 2 count three times: 99 in all.
    EXPECT_EQ(Measured.ParticleNum, 10 + 12 * 3 + 15 + 11 + 13 + 14);

    // With the simple switch on, only descriptions with a simple class count.
    GQvbSpawnSimpleEmitter = 1;
    Descriptions[3].SimpleEmitterClass = &Simple.Class;
    // The new run replaces the former entries. Descriptions without a simple class are left out,
    // not registered with their normal class.
    PlayProfiled(70);
    Names.Empty();
    for (const auto& Entry : Data()->GetProfilingData().Emitters)
        Names.AddItem(Entry.Name);
    EXPECT_TEXT_EQ(Names, Lines({TEXT("Fx.Simple")}));
    EXPECT_EQ(Data()->GetProfilingData().ParticleNum, 1);
}

TEST_F(MSViewerDataTest, ProfilingAveragesEachLiveEmitterAndReportsOnceTheSkillIsOver)
{
    AddSkill({.SkillID = 80, .Level = 1, .CastStyle = 2});
    PlayerPawn.MagicSkillEffect = &Effect;
    FTestEmitterClass Class(TEXT("Fx.Spark"), 40);
    UQvEffectEmitter Description;
    Description.EmitterClass = &Class.Class;
    Effect.EmitterLists[0].AddItem(&Description);

    PlayProfiled(80);
    // The live emitter shows up on the caster.
    auto* Live = new AEmitter;
    // The class name matches the one registered from the description, which lets the manager find
    // the entry this live emitter belongs to.
    Live->ClassName = TEXT("Fx.Spark");
    PlayerPawn.AttachedEffects.AddItem(Live);
    // The lambda returns a copy of the first entry as it stands at the time of the call, so each
    // check below sees the latest values.
    const auto& Entry = [] { return Data()->GetProfilingData().Emitters(0); };
    // The average is a running one: the first cost is taken as it is, and each later one is
    // averaged with the value so far. Costs 4, 2 and 6 give 4, then (4 + 2) / 2 = 3, then (3 + 6)
    // / 2 = 4.5.
    const std::tuple<DWORD, DWORD, FLOAT, FLOAT> Frames[] = {
        {3000, 1000, 4.f, 4.f}, {1500, 500, 3.f, 4.f}, {5000, 1000, 4.5f, 6.f}};
    for (const auto& [Update, Render, Average, Largest] : Frames)
    {
        Live->CycleCounters[0] = Update;
        Live->CycleCounters[1] = Render;
        Data()->UpdateSkillEffectCycle();
        EXPECT_FLOAT_EQ(Entry().AvgCost, Average);
        EXPECT_FLOAT_EQ(Entry().MaxCost, Largest);
    }
    EXPECT_EQ(Entry().ObjectIndex, Live->GetIndex());

    // Over while the emitter lives: measured, no report yet. Once it is on its way out, the report.
    PlayerPawn.GetMagicInfo()->Active = 0;
    Recorder.Clear();
    Data()->UpdateSkillEffectCycle();
    // The counters still hold the last frame's cost of 6, so one more sample gives (4.5 + 6) / 2 =
    // 5.25.
    EXPECT_FLOAT_EQ(Entry().AvgCost, 5.25f);
    EXPECT_EQ(Recorder.Count(4430), 0);
    Live->ObjectFlags = AEmitter::PendingKillFlag;
    Data()->UpdateSkillEffectCycle();
    EXPECT_FALSE(Data()->IsProfilingEmitter());
    // The average is still 5.25, so the emitter on its way out was not sampled again.
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({TEXT("4430 EmitterNum=1 EmitterName_0=|Fx.Spark| EmitterParticleNum_0=40 "
                               "AvgEmitterFrameRate_0=5.250000 MaxEmitterFrameRate_0=6.000000 FrameRate=5.250000 "
                               "TargetNum=1 MaxEmitterNum=1 MaxEmitterParticleNum=40")}));
    // The entries stay after the report.
    EXPECT_EQ(Data()->GetProfilingData().Emitters.Num(), 1);
    // The pawn's list holds a plain pointer to the emitter, so it is emptied before the emitter is
    // deleted.
    PlayerPawn.AttachedEffects.Empty();
    delete Live;
}

TEST_F(MSViewerDataTest, ASkillWithoutEmittersReportsNoneAndAnInterruptReportsNothing)
{
    AddSkill({.SkillID = 90, .Level = 1, .CastStyle = 2});
    PlayerPawn.MagicSkillEffect = &Effect;

    PlayProfiled(90);
    // After the interrupt, the end of the skill no longer brings a report, though the same steps
    // without it do so below.
    Data()->InterruptEmitterProfiling();
    PlayerPawn.GetMagicInfo()->Active = 0;
    Data()->UpdateSkillEffectCycle();
    EXPECT_EQ(Recorder.Count(4430), 0);

    PlayProfiled(90);
    Data()->UpdateSkillEffectCycle();
    // There is no emitter to wait for, but the active skill alone holds the report back.
    EXPECT_EQ(Recorder.Count(4430), 0);
    PlayerPawn.GetMagicInfo()->Active = 0;
    Data()->UpdateSkillEffectCycle();
    EXPECT_TEXT_EQ(Reported(TEXT("EmitterNum")), TEXT("0"));
    EXPECT_TEXT_EQ(Reported(TEXT("TargetNum")), TEXT("1"));
}
