// The pawn viewer's natives through the call builder, on the viewer tools' small world: the
// viewed pawn's animations, the hair and face lists, the test users and test pawns, the skill
// viewer's natives and the engine switches.
#include "ViewerTest.h"

#include "ClassNatives.h"
#include "GameData/UIDataClasses.h"
#include "ItemData.h"
#include "Tools/NMSViewerDataManager.h"
#include "Tools/NPawnViewerDataManager.h"

using PawnViewerNatives = TClassNatives<UUIDATA_PAWNVIEWER>;

// Calls natives by name with arguments built in a callback, then compares the answer, the events
// sent to the interface and the calls logged by the stub pawn, mesh, level and engine. The
// player's pawn starts with a mesh instance already running "Run01", and many tests change the
// same pawn and manager step by step, so the order of the calls inside a test matters.
class PawnViewerNativesTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Mesh = new USkeletalMeshInstance;
        // Tests see only these events: 4320 carries hair rows, 4330 face rows, 4350 opens an
        // animation list, 4360 is one of its rows, and 4400 follows an added skill.
        Recorder.Listen({4320, 4330, 4350, 4360, 4400});
        PlayerPawn.MeshInstance = Mesh;
        PlayerPawn.CurAnimName = TEXT("Run01");
        PlayerPawn.DefaultAnimRate = 1.5f;
        // The channel runs at the pawn's default rate, so "Run01" counts as playing from the start
        // of each test.
        Mesh->ChannelRates[0] = 1.5f;
    }
    void TearDown() override
    {
        // Without this, a mesh or texture made for one test could still be found by its path in
        // the next one.
        for (UObject* Made : Objects)
            Made->ConditionalDestroy();
        Recorder.DeleteListeners();
        // The pawn must not be left pointing at the mesh that is deleted next.
        PlayerPawn.MeshInstance = nullptr;
        delete Mesh;
        ViewerTest::TearDown();
    }

    // Unwritten is a value the native is not expected to give, such as 9, -1 or "x", so that a
    // written zero or empty string can be told from no answer at all.
    template <typename T>
    static T Answer(const TCHAR* Native, const FNativeArguments& Arguments = {}, const T& Unwritten = T())
    {
        return PawnViewerNatives::Call<T>(Native, Arguments, Unwritten);
    }
    static UBOOL CallBool(const TCHAR* Native, const FNativeArguments& Arguments = {})
    {
        // 7 is neither 0 nor 1, so a native that writes no answer fails a check for either.
        return Answer<UBOOL>(Native, Arguments, 7);
    }
    // The values are copied into the callback because the array behind an initializer_list is gone
    // once the calling expression ends, while the returned callback may be stored and run later.
    static FNativeArguments Ints(std::initializer_list<INT> Values)
    {
        return [Copy = TArray<INT>(Values)](FScriptCall& Call) {
            for (const INT Value : Copy)
                Call.Int(Value);
        };
    }
    // The numbers are copied but the text is kept as a pointer, so it must outlive the callback.
    // The string literals passed in these tests do.
    static FNativeArguments Text(const TCHAR* Value, std::initializer_list<INT> Rest = {})
    {
        return [Value, Copy = TArray<INT>(Rest)](FScriptCall& Call) {
            Call.String(Value);
            for (const INT Number : Copy)
                Call.Int(Number);
        };
    }

    // An object the engine finds at the path ("Package.Group.Name"), made for the test.
    void MakeObject(const TCHAR* Path)
    {
        // Each part is made inside the one before it: "A.B.C" gives A, then B in A, then C in B.
        TArray<FString> Parts;
        FString(Path).ParseIntoArray(TEXT("."), &Parts);
        UObject* Outer = nullptr;
        for (const FString& Part : Parts)
            Outer = UObject::CreatePackage(Outer, *Part);
        // Only the innermost object, the one the full path names, is kept for TearDown to destroy.
        Objects.AddItem(Outer);
    }

    // Reading also empties the recorder, so each check sees only the events since the last one.
    TArray<FString> TakeEvents()
    {
        TArray<FString> Lines = Recorder.Lines();
        Recorder.Clear();
        return Lines;
    }

    FUIEventRecorder Recorder;
    USkeletalMeshInstance* Mesh = nullptr;
    TArray<UObject*> Objects;
};

TEST_F(PawnViewerNativesTest, AGroupedAnimationListFollowsTheKeywordsThenTheRest)
{
    // Four names contain a keyword and "Pose" contains none. Grouping puts run first, then attack,
    // wait and social names, and leaves "Pose" for the end. "FastRUN" shows that a keyword matches
    // inside a name and in capitals.
    for (const TCHAR* Name : {TEXT("WaitIdle"), TEXT("Pose"), TEXT("FastRUN"), TEXT("SocialBow"), TEXT("Atk02")})
        Mesh->Sequences.AddItem({Name, 10.f});

    EXPECT_EQ(CallBool(TEXT("AddAnimationList"), [](FScriptCall& Call) { Call.Bool(1); }), 1);
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("4350"), TEXT("4360 AnimName=|FastRUN|"), TEXT("4360 AnimName=|Atk02|"),
                                        TEXT("4360 AnimName=|WaitIdle|"), TEXT("4360 AnimName=|SocialBow|"),
                                        TEXT("4360 AnimName=|Pose|")}));
    // Without grouping, the rows keep the order in which the mesh holds its sequences.
    EXPECT_EQ(CallBool(TEXT("AddAnimationList"), [](FScriptCall& Call) { Call.Bool(0); }), 1);
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("4350"), TEXT("4360 AnimName=|WaitIdle|"), TEXT("4360 AnimName=|Pose|"),
                                        TEXT("4360 AnimName=|FastRUN|"), TEXT("4360 AnimName=|SocialBow|"),
                                        TEXT("4360 AnimName=|Atk02|")}));

    // The refusal comes before the first event, so not even the opening 4350 is sent and an
    // existing list is not cleared for nothing.
    Mesh->bHasAnimSet = 0;
    EXPECT_EQ(CallBool(TEXT("AddAnimationList"), [](FScriptCall& Call) { Call.Bool(1); }), 0);
    EXPECT_EQ(TakeEvents().Num(), 0);
}

TEST_F(PawnViewerNativesTest, AnAnimationIsPlayedPausedAndResumedAtTheDefaultRate)
{
    Mesh->Sequences.AddItem({TEXT("Run01"), 24.f});
    Mesh->ChannelFrames[0] = 6.f;
    // The answers seen here are 0 for an animation that is not the current one, 1 for playing and
    // 2 for paused; 9 would mean that nothing was written.
    const auto State = [] { return Answer<INT>(TEXT("GetSelectedAnimationState"), Text(TEXT("Run01"), {0}), 9); };
    const auto Rate = [](FLOAT Value) {
        return [Value](FScriptCall& Call) { Call.String(TEXT("Run01")).Float(Value); };
    };

    // "Run01" is already playing, so the request is refused and the pawn receives no call.
    EXPECT_EQ(CallBool(TEXT("PlayAnimation"), [](FScriptCall& Call) { Call.String(TEXT("Run01")).Float(0.f).Int(1); }),
              0);
    EXPECT_EQ(PlayerPawn.Calls.Num(), 0);
    EXPECT_EQ(State(), 1);
    // Resume works only on a paused animation and pause only on a running one, so repeating either
    // answers 0.
    EXPECT_EQ(CallBool(TEXT("ResumeAnimation"), Rate(0.f)), 0);
    EXPECT_EQ(CallBool(TEXT("PauseAnimation"), Text(TEXT("Run01"), {0})), 1);
    EXPECT_EQ(State(), 2);
    EXPECT_EQ(CallBool(TEXT("PauseAnimation"), Text(TEXT("Run01"), {0})), 0);
    EXPECT_EQ(CallBool(TEXT("ResumeAnimation"), Rate(0.f)), 1);
    // A requested rate of 0 stands for the pawn's default, which SetUp made 1.5.
    EXPECT_FLOAT_EQ(Mesh->GetAnimRate(0), 1.5f);
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Answer<INT>(TEXT("GetSelectedAnimationState"), Text(TEXT("Walk"), {0}), 9), 0);
    EXPECT_FLOAT_EQ(Answer<FLOAT>(TEXT("GetPawnCurrentFrame"), {}, -1.f), 6.f);
    EXPECT_FLOAT_EQ(Answer<FLOAT>(TEXT("GetPawnFrameCount"), {}, -1.f), 24.f);
    EXPECT_EQ(CallBool(TEXT("IsPlayingAnimation")), 1);

    EXPECT_EQ(CallBool(TEXT("PlayAnimation"), [](FScriptCall& Call) { Call.String(TEXT("Walk")).Float(0.f).Int(1); }),
              1);
    // Stopping starts the waiting animation, at rate 1 and not at the default 1.5, so the log
    // below ends with a second PlayAnimation.
    PawnViewerNatives::Run(TEXT("StopAnimation"), {});
    EXPECT_TEXT_EQ(PlayerPawn.Calls, Lines({TEXT("PlayAnimation 0 Walk 1.500 0.000 1 0 0"),
                                            TEXT("PlayAnimation 0 Wait 1.000 0.000 1 0 0")}));

    // Without a mesh instance the count is a written 0, not the -1 passed in, and pausing is
    // refused.
    PlayerPawn.MeshInstance = nullptr;
    EXPECT_FLOAT_EQ(Answer<FLOAT>(TEXT("GetPawnFrameCount"), {}, -1.f), 0.f);
    EXPECT_EQ(CallBool(TEXT("PauseAnimation"), Text(TEXT("Run01"), {0})), 0);
}

TEST_F(PawnViewerNativesTest, BlendedPlaySwitchesWithEachCall)
{
    // The last two arguments are left out, and both animations then play at the pawn's default
    // rate of 1.5.
    const FNativeArguments Blend = [](FScriptCall& Call) {
        Call.String(TEXT("Run01")).String(TEXT("Atk01")).String(TEXT("Spine")).Float(0.5f).LeaveOut().LeaveOut();
    };
    // The first call turns blending on: "Run01" goes to channel 0 and "Atk01" to channel 1,
    // blended from the bone "Spine" with weight 0.5. The two flags change together, one set and
    // the other cleared.
    PawnViewerNatives::Run(TEXT("PlayBlendingAnim"), Blend);
    EXPECT_TRUE(PlayerPawn.PawnFlags & APawn::BlendingAnimFlag);
    EXPECT_FALSE(PlayerPawn.AnimFlags & APawn::PlainAnimFlag);
    EXPECT_TEXT_EQ(Mesh->Calls, Lines({TEXT("SetBlendParams 1 0.50 0.00 1.00 Spine 1")}));
    // The same arguments now turn blending off, and both channels go back to waiting. The blend
    // names are ignored on this call.
    PawnViewerNatives::Run(TEXT("PlayBlendingAnim"), Blend);
    EXPECT_FALSE(PlayerPawn.PawnFlags & APawn::BlendingAnimFlag);
    EXPECT_TRUE(PlayerPawn.AnimFlags & APawn::PlainAnimFlag);
    EXPECT_TEXT_EQ(PlayerPawn.Calls,
                   Lines({TEXT("PlayAnimation 0 Run01 1.500 0.000 1 0 0"),
                          TEXT("PlayAnimation 1 Atk01 1.500 0.000 1 0 0"),
                          TEXT("PlayAnimation 0 Wait 1.000 0.000 1 0 0"),
                          TEXT("PlayAnimation 1 Wait 1.000 0.000 1 0 0")}));
}

TEST_F(PawnViewerNativesTest, PawnAndControllerNativesAnswerNeutrallyWithoutThem)
{
    APawn Target;
    // The number turns up again in the logged attack, which shows that the target is named by its
    // object ID.
    Target.ObjectID = 8;
    Target.MeshType = 5;
    PlayerController.Target = &Target;
    PlayerPawn.PawnFlags = APawn::NpcPawnFlag;

    EXPECT_EQ(CallBool(TEXT("IsNPCPawn")), 1);
    // 1 turns the face rotation on and 2 turns it off, and both answer 1. Only one FaceRotation
    // line is logged for the two calls.
    EXPECT_EQ(CallBool(TEXT("RotateFace"), Ints({1})), 1);
    EXPECT_TRUE(PlayerPawn.PawnFlags & APawn::FaceRotationFlag);
    EXPECT_EQ(CallBool(TEXT("RotateFace"), Ints({2})), 1);
    EXPECT_FALSE(PlayerPawn.PawnFlags & APawn::FaceRotationFlag);
    EXPECT_EQ(CallBool(TEXT("AttackTarget")), 1);
    EXPECT_TEXT_EQ(PlayerPawn.Calls, Lines({TEXT("FaceRotation (0,0,0)"), TEXT("Action_Attack 8 1 0 0 1 0 0 0 1")}));
    EXPECT_EQ(CallBool(TEXT("ToggleAttackMode")), 1);
    EXPECT_EQ(PlayerController.ControlFlags, AQuorvanePlayerController::AttackModeFlag);
    EXPECT_EQ(CallBool(TEXT("ToggleAttackMode")), 1);
    EXPECT_EQ(PlayerController.ControlFlags, 0u);
    // The controller moves over to the target, and the answer is the target's model type, 5. From
    // here on PlayerPawn is no longer the controlled pawn.
    EXPECT_EQ(Answer<INT>(TEXT("ChangeCharacter")), 5);
    EXPECT_EQ(PlayerController.Pawn, &Target);

    PlayerController.Target = nullptr;
    // No target gives -1, which cannot be mistaken for a model type.
    EXPECT_EQ(Answer<INT>(TEXT("ChangeCharacter")), -1);
    EXPECT_EQ(CallBool(TEXT("AttackTarget")), 0);
    RemovePlayer();
    for (const TCHAR* Native : {TEXT("IsNPCPawn"), TEXT("AttackTarget"), TEXT("IsPlayingAnimation")})
        EXPECT_EQ(CallBool(Native), 0) << Utf8(Native);
    EXPECT_EQ(CallBool(TEXT("RotateFace"), Ints({1})), 0);
    EXPECT_EQ(CallBool(TEXT("AddFaceTextureToComboBox")), 0);
    EXPECT_EQ(CallBool(TEXT("SetPawnResourceSelectedCharacter"), Ints({0})), 0);
    // The "x" must be overwritten with an empty string; leaving the answer unwritten would fail.
    EXPECT_TEXT_EQ(Answer<FString>(TEXT("GetFrontHairTextureString"), Ints({1, 2, 3}), FString(TEXT("x"))), TEXT(""));
}

TEST_F(PawnViewerNativesTest, HairMeshesFoundFillTheListsAndNoMeshEndsThem)
{
    PlayerPawn.MeshType = 3;
    // The hair number follows a fixed "00", so 2 is written "m002" and 11 is "m0011", not "m011".
    // The ending "_ah" marks a front part and "_bh" a rear part, and "m04" comes from the native's
    // argument 4.
    MakeObject(TEXT("DarkElf.FDarkElf_m002_m04_ah"));
    MakeObject(TEXT("DarkElf.FDarkElf_m0011_m04_ah"));
    MakeObject(TEXT("DarkElf.FDarkElf_m0011_m04_bh"));
    FLogCapture Log;

    EXPECT_EQ(CallBool(TEXT("AddHairMeshToComboBox"), Ints({4})), 1);
    // Numbers are tried in rising order, each with its front part before its rear part, and a
    // number without a mesh leaves no row. The two closing rows are sent after all meshes.
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("4320 Type=|Front| Name=|FDarkElf_m002_m04_ah|"),
                                        TEXT("4320 Type=|Front| Name=|FDarkElf_m0011_m04_ah|"),
                                        TEXT("4320 Type=|Rear| Name=|FDarkElf_m0011_m04_bh|"),
                                        TEXT("4320 Type=|Front| Name=|No Mesh|"),
                                        TEXT("4320 Type=|Rear| Name=|No Mesh|")}));
    EXPECT_TRUE(Log.Contains(TEXT("HAIRTEST 2 - FDarkElf_m0011_m04_ah")));
    // The user data natives turn a list position into a hair number, and the index natives go the
    // other way: front position 1 holds 11, so 11 is found at 1. No rear mesh has number 2, hence
    // -1. An argument of -1 in this table means a call without arguments.
    const struct
    {
        const TCHAR* Native;
        INT Argument;
        INT Expected;
    } Reads[] = {
        {TEXT("GetFrontHairUserData"), 0, 2},         {TEXT("GetFrontHairUserData"), 1, 11},
        {TEXT("GetRearHairUserData"), 0, 11},         {TEXT("GetFrontHairUserData"), 15, 0},
        {TEXT("GetIndexFrontHairMeshUserData"), 11, 1}, {TEXT("GetIndexRearHairMeshUserData"), 2, -1},
        {TEXT("GetMaxHairMesh"), -1, 15},
    };
    for (const auto& Read : Reads)
        EXPECT_EQ(Answer<INT>(Read.Native, Read.Argument < 0 ? FNativeArguments() : Ints({Read.Argument}), 99),
                  Read.Expected)
            << Utf8(Read.Native) << " " << Read.Argument;
    // A position holding 15 is free and taken for any number.
    NPawnViewerDataManager::GetObjPtr()->SetRearHairUserData(4, 15);
    // The same search gave -1 above. Position 4 now holds 15, so it is returned although it does
    // not hold 2.
    EXPECT_EQ(Answer<INT>(TEXT("GetIndexRearHairMeshUserData"), Ints({2}), 99), 4);

    // Nothing found still ends with the two rows; an NPC or an unknown model type gets none.
    EXPECT_EQ(CallBool(TEXT("AddHairMeshToComboBox"), Ints({7})), 1);
    // No object here has an "m07" part, yet the native still answers 1.
    EXPECT_TEXT_EQ(TakeEvents(),
                   Lines({TEXT("4320 Type=|Front| Name=|No Mesh|"), TEXT("4320 Type=|Rear| Name=|No Mesh|")}));
    PlayerPawn.MeshType = 18;
    EXPECT_EQ(CallBool(TEXT("AddHairMeshToComboBox"), Ints({4})), 0);
    // The model type is put back to a known one, so the NPC flag is the only reason left to
    // refuse.
    PlayerPawn.MeshType = 3;
    PlayerPawn.PawnFlags = APawn::NpcPawnFlag;
    EXPECT_EQ(CallBool(TEXT("AddHairMeshToComboBox"), Ints({4})), 0);
    EXPECT_EQ(TakeEvents().Num(), 0);
}

TEST_F(PawnViewerNativesTest, FaceTexturesAndHairTextureNamesFollowTheModel)
{
    PlayerPawn.MeshType = 14;
    // Faces are looked up in the package's "face" group, and the number after "t" becomes the
    // row's user data: "t03" gives 3.
    MakeObject(TEXT("MVaskar.face.MVaskar_m000_t03_f"));
    EXPECT_EQ(CallBool(TEXT("AddFaceTextureToComboBox")), 1);
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("4330 Name=|MVaskar_m000_t03_f|")}));
    EXPECT_EQ(NPawnViewerDataManager::GetObjPtr()->GetFaceUserData(0), 3);

    // The name is only put together and not looked up, since no such object was made. The numbers
    // fill the three fields in order: 1, 2, 3 gives "m001", "t02" and "m03".
    EXPECT_TEXT_EQ(Answer<FString>(TEXT("GetFrontHairTextureString"), Ints({1, 2, 3})),
                   TEXT("MVaskar.MVaskar_m001_t02_m03_ah"));
    EXPECT_TEXT_EQ(Answer<FString>(TEXT("GetRearHairTextureString"), Ints({4, 5, 6})),
                   TEXT("MVaskar.MVaskar_m004_t05_m06_bh"));
}

TEST_F(PawnViewerNativesTest, TestUsersAreReadAndDressedByIndex)
{
    NPawnViewerDataManager* Data = NPawnViewerDataManager::GetObjPtr();
    // Three different values, so a native that read the wrong field would be caught.
    Data->GetCharacterData(0)->FaceStyle = 4;
    Data->GetCharacterData(0)->HairStyle = 5;
    Data->GetCharacterData(0)->HairColor = 6;
    // 18 and -1 are outside the roster and answer with the record of index 0, while 17, used
    // below, still has a record of its own.
    for (const INT Index : {0, 18, -1})
    {
        EXPECT_EQ(Answer<INT>(TEXT("GetSelectedCharacterFaceStyle"), Ints({Index})), 4) << Index;
        EXPECT_EQ(Answer<INT>(TEXT("GetSelectedCharacterHairStyle"), Ints({Index})), 5) << Index;
        EXPECT_EQ(Answer<INT>(TEXT("GetSelectedCharacterHairColor"), Ints({Index})), 6) << Index;
    }
    EXPECT_EQ(CallBool(TEXT("SetSelectedCharacterFaceStyle"), Ints({17, 2})), 1);
    EXPECT_EQ(Data->GetCharacterData(17)->FaceStyle, 2);
    EXPECT_EQ(CallBool(TEXT("SetPawnResourceSelectedCharacter"), Ints({17})), 1);
    // Dressing a test user links its record to the player's current pawn before its resource is
    // set; no new pawn is spawned for it.
    EXPECT_EQ(Data->GetCharacterData(17)->Pawn, &PlayerPawn);
    EXPECT_TEXT_EQ(Data->GetCharacterData(17)->EngineCalls, Lines({TEXT("SetPawnResource 0")}));
}

TEST_F(PawnViewerNativesTest, ALoadedTestUserReplacesTheViewedPawnAndASummonedOneStandsBeside)
{
    EXPECT_EQ(CallBool(TEXT("LoadSelectedCharacter"), Ints({2})), 1);
    APawn* Loaded = Console->GetPlayerSelfPawn();
    ASSERT_NE(Loaded, nullptr);
    ASSERT_NE(Loaded, &PlayerPawn);
    // The link has to be right from both ends: the controller holds the new pawn, and the pawn
    // holds the controller.
    EXPECT_EQ(PlayerController.Pawn, Loaded);
    EXPECT_EQ(Loaded->LocalController, &PlayerController);
    EXPECT_FLOAT_EQ(Loaded->Location.Z, PlayerSpot.Z + 30.f);
    EXPECT_EQ(NPawnViewerDataManager::GetObjPtr()->GetCharacterData(2)->Pawn, Loaded);
    // The order is part of the check: physics first, then the setup after the spawn, then the
    // waiting animation.
    EXPECT_TEXT_EQ(Loaded->Calls, Lines({TEXT("SetPhysicsState 1 0 (0,0,1)"), TEXT("PostSpawnSetup"),
                                         TEXT("PlayAnimation 0 Wait 1.000 0.000 1 0 0")}));

    Level.FloorHitTime = 0.5f;
    TakeLevelCalls();
    EXPECT_EQ(CallBool(TEXT("SummonNewCharacter"), Ints({3})), 1);
    ASSERT_EQ(Level.GetPawns().Num(), 2);
    // Dropped from 50 above the viewed pawn: the first check, widened by 30 each way, hits half-way.
    const APawn* Summoned = Level.GetPawns()(1);
    // The fall covers the 50 units down to the viewed pawn's height, and a hit at 0.5 stops it
    // after 25, so 25 remain.
    EXPECT_FLOAT_EQ(Summoned->Location.Z, Loaded->Location.Z + 25.f);
    EXPECT_EQ(PlayerController.Pawn, Loaded);

    // The next load now fails at the spawn. The pawn in use must survive that, so it may be given
    // up only after its replacement exists.
    Level.UnknownClasses.AddItem(Loaded->ClassName);
    EXPECT_EQ(CallBool(TEXT("LoadSelectedCharacter"), Ints({2})), 0);
    EXPECT_EQ(Console->GetPlayerSelfPawn(), Loaded);
}

TEST_F(PawnViewerNativesTest, AControllerThatCannotBeSpawnedFailsTheInternalCheck)
{
    Level.UnknownClasses.AddItem(TEXT("Engine.PlayerController"));
    // Static because the hook below is a lambda without captures, which can reach only variables
    // of static storage.
    static const ANSICHAR* FailedExpression = nullptr;
    static const ANSICHAR* FailedFile = nullptr;
    // Statics keep their values if the test runs again in the same process, so they are cleared
    // each time.
    FailedExpression = FailedFile = nullptr;
    const FFailAssertHook Previous = appSetFailAssertHook([](const ANSICHAR* Expr, const ANSICHAR* File, INT) {
        FailedExpression = Expr;
        FailedFile = File;
    });
    // The hook returns, so the native carries on past the failed check and has to answer 0 by
    // itself.
    EXPECT_EQ(CallBool(TEXT("LoadSelectedCharacter"), Ints({2})), 0);
    // Put back before the checks, so the hook does not stay in place for later code.
    appSetFailAssertHook(Previous);
    EXPECT_STREQ(FailedExpression, "pController");
    EXPECT_STREQ(FailedFile, "UIScript\\UIDATA_PAWNVIEWER");
    EXPECT_EQ(Console->GetPlayerSelfPawn(), &PlayerPawn);
}

TEST_F(PawnViewerNativesTest, ATestPawnAttacksAnotherSlotAndNeedsOne)
{
    NPawnViewerDataManager* Data = NPawnViewerDataManager::GetObjPtr();
    for (INT Count = 0; Count < 3; ++Count)
        EXPECT_EQ(CallBool(TEXT("CreateTestPawn"), [](FScriptCall& Call) { Call.Float(100.f); }), 1);
    APawn* Attacker = Data->GetTestPawn(0);
    ASSERT_NE(Attacker, nullptr);

    // Only slot 0 below the count: no slot to aim at.
    EXPECT_EQ(CallBool(TEXT("UseSkill"), [](FScriptCall& Call) { Call.Int(0).Int(1).Float(100.f); }), 0);
    // With -1 no attack is made although slots 1 and 2 could be aimed at, and slot 7 holds no pawn
    // to attack with.
    EXPECT_EQ(CallBool(TEXT("UseSkill"), [](FScriptCall& Call) { Call.Int(0).Int(3).Float(-1.f); }), 0);
    EXPECT_EQ(CallBool(TEXT("UseSkill"), [](FScriptCall& Call) { Call.Int(7).Int(3).Float(100.f); }), 0);

    // Until a plain attack is drawn (the class pawns' skills are not in the empty game data).
    UBOOL bAttacked = 0;
    // What is drawn varies from call to call, so the call is repeated; the limit of 200 keeps a
    // broken draw from looping forever.
    for (INT Try = 0; Try < 200 && !bAttacked; ++Try)
        bAttacked = CallBool(TEXT("UseSkill"), [](FScriptCall& Call) { Call.Int(0).Int(3).Float(100.f); });
    ASSERT_TRUE(bAttacked);
    const APawn* Aimed = Attacker->PrimeActionTarget;
    ASSERT_NE(Aimed, nullptr);
    // The count of 3 allows slots 0 to 2, and the attacker's own slot must not be chosen.
    EXPECT_TRUE(Aimed == Data->GetTestPawn(1) || Aimed == Data->GetTestPawn(2));
    EXPECT_EQ(Attacker->PrimeAction, 1);
    // The pattern follows the slot number of the target: slot 1 is odd and sets the flag, slot 2
    // is even and leaves 0.
    EXPECT_EQ(Attacker->AttackPattern, Aimed == Data->GetTestPawn(1) ? APawn::AttackPatternOdd : 0u);

    // Slot 9 does not exist, yet both natives answer 1, so the answer does not tell whether a pawn
    // was changed.
    EXPECT_EQ(CallBool(TEXT("DestroyTestPawn"), Ints({9})), 1);
    EXPECT_EQ(CallBool(TEXT("ReCreateTestPawn"), [](FScriptCall& Call) { Call.Int(9).Float(0.f); }), 1);
    for (const TCHAR* Native : {TEXT("StopSkill"), TEXT("DeletePC"), TEXT("ReserveTestPawn")})
        EXPECT_EQ(CallBool(Native, Ints({1})), 1) << Utf8(Native);
}

TEST_F(PawnViewerNativesTest, SkillViewerNativesReachTheSkillData)
{
    for (const auto& [SkillLevel, SkillSubLevel] : {std::pair<BYTE, WORD>{2, 0}, std::pair<BYTE, WORD>{1, 101}})
    {
        FQvMagicSkillData Skill;
        Skill.SkillID = 40;
        Skill.SkillLevel = SkillLevel;
        Skill.SkillSubLevel = SkillSubLevel;
        GQvGameData->SetMagicSkillData(Skill);
    }
    // The 9 must be gone afterwards: the native replaces the contents of both arrays and does not
    // append to them.
    TArray<INT> Levels{9};
    TArray<INT> SubLevels{9};
    PawnViewerNatives::Run(TEXT("GetSkillLevelListByID"),
                           [&](FScriptCall& Call) { Call.Int(40).Variable(Levels).Variable(SubLevels); });
    // The two arrays belong together by index, here level 2 with sublevel 0 and level 1 with
    // sublevel 101. They are not sorted by level.
    EXPECT_EQ(Levels, (TArray<INT>{2, 1}));
    EXPECT_EQ(SubLevels, (TArray<INT>{0, 101}));

    PawnViewerNatives::Run(TEXT("AddSkillByID"), Ints({40}));
    // The skill has two stored records, but adding it by ID sends a single event.
    EXPECT_EQ(Recorder.Count(4400), 1);
    PawnViewerNatives::Run(TEXT("ExecuteEmitterProfiling"), {});
    EXPECT_EQ(CallBool(TEXT("IsProfilingEmitter")), 1);
    PawnViewerNatives::Run(TEXT("StopEmitterProfiling"), {});
    EXPECT_EQ(CallBool(TEXT("IsProfilingEmitter")), 0);
    PawnViewerNatives::Run(TEXT("SetGroundSkillCursor"), Ints({1}));
    EXPECT_EQ(NMSViewerDataManager::GetObjPtr()->GetGroundSkillCursor(), 1);
    PawnViewerNatives::Run(TEXT("SetSimpleEmitter"), Ints({1}));
    EXPECT_EQ(GQvbSpawnSimpleEmitter, 1);
}

TEST_F(PawnViewerNativesTest, EngineSwitchesTeleportTimeAndZoom)
{
    EXPECT_EQ(CallBool(TEXT("QvTeleport"), Ints({9, 9})), 1);
    // The same 9 gives a different coordinate on each axis, so the two arguments are not converted
    // alike and must not be swapped.
    EXPECT_TEXT_EQ(Engine.TeleportCalls, Lines({TEXT("-344064.0 -278528.0 -1000.0 0 1 0")}));

    // The clock counts hours, so 6.5125 is 6:30:45: 0.5125 * 60 = 30.75 minutes, and 0.75 * 60 =
    // 45 seconds. 7 + 1/60 has no exact float, and plain cutting could turn it into 7:00 and
    // almost 60 seconds. The ratio is 0 while time is stopped and 6 while it runs.
    const struct
    {
        FLOAT Clock;
        UBOOL bStop;
        BYTE Hour;
        BYTE Minute;
        FLOAT Second;
        FLOAT Ratio;
    } Times[] = {{13.25f, 1, 13, 15, 0.f, 0.f}, {7.f + 1.f / 60.f, 0, 7, 1, 0.f, 6.f}, {6.5125f, 1, 6, 30, 45.f, 0.f}};
    for (const auto& Time : Times)
    {
        Engine.EnvManager.Clock = Time.Clock;
        EXPECT_EQ(CallBool(TEXT("StopTime"), [&](FScriptCall& Call) { Call.Bool(Time.bStop); }), 1);
        EXPECT_EQ(Engine.EnvManager.Hour, Time.Hour) << Time.Clock;
        EXPECT_EQ(Engine.EnvManager.Minute, Time.Minute) << Time.Clock;
        EXPECT_NEAR(Engine.EnvManager.Second, Time.Second, 0.01f) << Time.Clock;
        EXPECT_FLOAT_EQ(Engine.EnvManager.TimeRatio, Time.Ratio) << Time.Clock;
    }

    PlayerController.CameraDistances[0] = 100.f;
    PlayerController.CameraDistances[1] = 900.f;
    EXPECT_EQ(CallBool(TEXT("UnlimitZoom"), [](FScriptCall& Call) { Call.Bool(1); }), 1);
    EXPECT_FLOAT_EQ(PlayerController.MaxZoomDistance, 1000000.f);
    // Lifting the limit raises only the maximum; the current distances stay as they are.
    EXPECT_FLOAT_EQ(PlayerController.CameraDistances[1], 900.f);
    EXPECT_EQ(CallBool(TEXT("UnlimitZoom"), [](FScriptCall& Call) { Call.Bool(0); }), 1);
    EXPECT_FLOAT_EQ(PlayerController.MaxZoomDistance, 250.f);
    // Restoring the limit sets both distances to 250. The first one was 100, within the limit, so
    // this is a reset and not a clamp.
    EXPECT_FLOAT_EQ(PlayerController.CameraDistances[0], 250.f);
    EXPECT_FLOAT_EQ(PlayerController.CameraDistances[1], 250.f);

    PawnViewerNatives::Run(TEXT("SpawnDummyPawn"), Ints({12}));
    PawnViewerNatives::Run(TEXT("ClearDummyPawn"), {});
    EXPECT_TEXT_EQ(Engine.DummyPawnCalls, Lines({TEXT("OnSpawnPc 12 -1 -1"), TEXT("OnDespawnPCs")}));
    GIsQvSeamless = 1;
    EXPECT_EQ(CallBool(TEXT("IsQvSeamless")), 1);
}

// The tool is the developer's: a console command runs whoever the player is, and its answer is
// the viewport's.
TEST_F(PawnViewerNativesTest, ConsoleCommandsRunThroughTheFirstViewport)
{
    UViewport* Viewport = Engine.GetFirstViewport();
    // The stub viewport answers 0 for commands in this list.
    Viewport->UnknownCommands.AddItem(TEXT("nonsense"));
    const struct
    {
        const TCHAR* Command;
        UBOOL bKnown;
    } Cases[] = {{TEXT("stat fps"), 1}, {TEXT("nonsense"), 0}};
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(CallBool(TEXT("ExecuteCommand"), [&](FScriptCall& Call) { Call.String(Case.Command); }), Case.bKnown)
            << Utf8(Case.Command);
    }
    // The unknown command got there as well, so its 0 is the viewport's own answer and not a
    // refusal beforehand.
    EXPECT_TEXT_EQ(Viewport->Commands, Lines({TEXT("stat fps"), TEXT("nonsense")}));
}

TEST_F(PawnViewerNativesTest, ItemNamesComeFromTheItemRecord)
{
    FQvItemDataBase Sword;
    Sword.MeshNames = {TEXT("Weapons.sword_m"), TEXT("Weapons.sword_m2")};
    // The second texture set has two entries and the first only one, so the same sub index can be
    // valid in one set and past the end in the other.
    Sword.TexNames = {TArray<FString>{TEXT("Weapons.sword_t")}, TArray<FString>{TEXT("Weapons.sword2_t"), TEXT("Weapons.sword2_glow")}};
    GQvItemData->SetItemData(5, Sword);
    // The first number goes before the item ID and any others after it, to match the natives'
    // argument order: index, ID and, for textures, sub index.
    const auto Item = [](INT ClassID, std::initializer_list<INT> Rest) {
        return [ClassID, Copy = TArray<INT>(Rest)](FScriptCall& Call) {
            Call.Int(Copy(0));
            FItemID ID;
            ID.ClassID = ClassID;
            Call.Struct(ID);
            for (INT Index = 1; Index < Copy.Num(); ++Index)
                Call.Int(Copy(Index));
        };
    };
    EXPECT_TEXT_EQ(Answer<FString>(TEXT("GetItemMeshName"), Item(5, {1})), TEXT("Weapons.sword_m2"));
    // Item 6 has no record, so the "x" must be replaced by an empty string.
    EXPECT_TEXT_EQ(Answer<FString>(TEXT("GetItemMeshName"), Item(6, {0}), FString(TEXT("x"))), TEXT(""));
    // The first number picks the texture set and the second an entry in it. {0, 1} runs past a set
    // of one and {2, 0} past the two sets; both give an empty name.
    const struct
    {
        INT Index, SubIndex;
        const TCHAR* Texture;
    } Textures[] = {{0, 0, TEXT("Weapons.sword_t")}, {1, 1, TEXT("Weapons.sword2_glow")}, {0, 1, TEXT("")}, {2, 0, TEXT("")}};
    for (const auto& Case : Textures)
        EXPECT_TEXT_EQ(Answer<FString>(TEXT("GetItemTextureName"), Item(5, {Case.Index, Case.SubIndex}), FString(TEXT("x"))),
                       Case.Texture)
            << Case.Index << "," << Case.SubIndex;
    EXPECT_TEXT_EQ(Answer<FString>(TEXT("GetItemTextureName"), Item(6, {0, 0}), FString(TEXT("x"))), TEXT(""));
}
