// The pawn viewer's crowd test page: its boxes and run button, the skills test characters may use,
// starting and resizing the crowd, and each frame's skill uses, attacks, cancels and replacements
// at their rates per second, scaled by the frame time of a fake clock.
#include "ViewerTest.h"

#include "Time.h"
#include "Controls/NCButton.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NCPawnViewerSimulator.h"
#include "Window/WindowMessages.h"

namespace
{
using FTestPC = NCPawnViewer_Simulator::FTestPC;

// Holds one page inside a plain parent window and drives it by hand. Rates are chances per second,
// so the tests use 0 or 100 percent with one-second frames wherever the outcome has to be certain
// despite the random choices.
class PawnViewerCrowdTestPageTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        // The clock moves only when a test advances it, so the frame time the page measures is
        // exact.
        appUseFakeClock(1000.0, 0);
        // Fills the class table that new characters are drawn from, with 0 as the second value
        // throughout, so the class names the tests compare do not depend on loaded game data.
        for (INT Index = 0; Index < DefaultCharacterCount; ++Index)
            GPawnClassType[Index] = NPawnClassType{Index, 0, Index};
        Parent = new NCWnd;
        Parent->SetPosition(0.f, 0.f, 300.f, 300.f);
        ASSERT_NE(Console->GetConsole()->RegisterChildWindow(Parent, NCWS_Shown), nullptr);
    }

    void TearDown() override
    {
        // The windows are torn down while the fake clock still runs; the real clock comes back
        // last, for the tests that follow.
        ViewerTest::TearDown();
        appUseRealClock();
    }

    static void AddSkill(WORD SkillID, BYTE Level, WORD SubLevel, BYTE OperateType, const TCHAR* Anim,
                         FLOAT HitTime = 1.5f)
    {
        // Sub level, level, operate type and animation name decide whether the page may use the
        // skill. The hit time comes back in the SetMagicInfo line of a cast.
        FQvMagicSkillData Skill;
        Skill.SkillID = SkillID;
        Skill.SkillLevel = Level;
        Skill.SkillSubLevel = SubLevel;
        Skill.OperateType = OperateType;
        Skill.AnimName = Anim;
        Skill.HitTime = HitTime;
        GQvGameData->SetMagicSkillData(Skill);
    }

    NCPawnViewer_Simulator* CreatePage()
    {
        // Kept out of SetUp because the page gathers its usable skills as it is made: a test has
        // to call AddSkill first.
        Page = new NCPawnViewer_Simulator;
        Page->SetPosition(0.f, 53.f, 290.f, 236.f);
        // An ASSERT cannot be used in a function that returns a value, so a failed registration is
        // only reported here.
        EXPECT_NE(Parent->RegisterChildWindow(Page, NCWS_Shown), nullptr);
        return Page;
    }

    // Fills the five boxes and presses the run button.
    void Run(const TCHAR* Count, const TCHAR* Use, const TCHAR* Cancel, const TCHAR* Delete, const TCHAR* Bow)
    {
        // The order must match EField, since the loop below uses the array index as the field
        // number.
        const TCHAR* Texts[] = {Count, Use, Cancel, Delete, Bow};
        for (INT Field = 0; Field < NCPawnViewer_Simulator::FIELD_Count; ++Field)
            Page->GetField(static_cast<NCPawnViewer_Simulator::EField>(Field))->SetString(Texts[Field]);
        // Sends the page the notification of its run button directly; a result of 1 means the page
        // handled it.
        EXPECT_EQ(Page->DispatchWndMsg(WM_NC_NOTIFY, NCPawnViewer_Simulator::RunButtonID, 0), 1);
    }

    // One frame of the given length.
    void Frame(DOUBLE Seconds = 1.0)
    {
        // The clock has to move before the step, which scales the rates by the time passed: 100
        // percent over one second is certain, over no time impossible.
        appAdvanceFakeClock(Seconds);
        Page->StepFrame();
    }

    TArray<APawn*> Pawns() const
    {
        // A copy in slot order, so a test can compare the crowd before and after a step.
        TArray<APawn*> Found;
        for (const FTestPC& PC : Page->GetTestPCs())
            Found.AddItem(PC.Pawn);
        return Found;
    }

    void ForgetPawnCalls()
    {
        for (const FTestPC& PC : Page->GetTestPCs())
        {
            PC.Pawn->Calls.Empty();
            PC.Pawn->bAttackRequest = 0;
            // A marker, not a real attack: an attack order must clear the list, which could not be
            // seen if it were already empty.
            PC.Pawn->PendingAttacks = {7};
            PC.Pawn->MagicInfo.AssociatedActors.Empty();
            PC.Pawn->Controller->Calls.Empty();
            PC.Pawn->Controller->ControllerFlags = 0;
        }
    }

    NCWnd* Parent = nullptr;
    NCPawnViewer_Simulator* Page = nullptr;
};
}

// Three of the six skills remain. Skill 11 starts at level 2, 12 has operate type 2 and 13 has no
// animation name. Skill 10 is listed twice because its two sub levels are separate records.
TEST_F(PawnViewerCrowdTestPageTest, ThePageHasFiveBoxesARunButtonAndTheUsableSkills)
{
    AddSkill(10, 1, 0, 0, TEXT("Cast"));
    AddSkill(10, 1, 1, 0, TEXT("Cast"));
    AddSkill(11, 2, 0, 0, TEXT("Cast"));
    AddSkill(12, 1, 0, 2, TEXT("Cast"));
    AddSkill(13, 1, 0, 1, TEXT(""));
    AddSkill(14, 1, 0, 1, TEXT("Shoot"));
    CreatePage();

    TArray<FString> Places;
    for (NCChildNode* Node = Page->GetChildHead(); Node; Node = Node->Next)
    {
        NControl* Child = static_cast<NControl*>(Node->Handle->Window);
        const NCRect Rect = Child->GetWindowRect();
        // The page sits at y 53 in its parent, so that is taken off to get positions within the
        // page; its x is 0 and needs no correction.
        Places.AddItem(FString::Printf(TEXT("%d %g %g %g %g"), Child->GetControlID(), Rect.X, Rect.Y - 53.f,
                                       Rect.Width, Rect.Height));
    }
    EXPECT_EQ(Places, Lines({TEXT("0 100 30 60 16"), TEXT("0 100 60 60 16"), TEXT("0 100 90 60 16"),
                             TEXT("0 100 120 60 16"), TEXT("0 70 150 30 16"), TEXT("275 100 180 35 16")}));
    EXPECT_EQ(Page->GetRunButton()->GetButtonNameIndex(), NCPawnViewer_Simulator::RunCaptionID);
    EXPECT_EQ(Page->GetSkills(), (TArray<INT>{10, 10, 14}));

    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    Canvas->ClearCalls();
    Console->ConsolePostRender(Canvas);
    TArray<FString> Labels;
    for (const FCanvasCall& Call : Canvas->GetCalls())
    {
        if (Call.Op == COP_DrawText)
            Labels.AddItem(Call.Text);
    }
    // The Korean captions read PC count, skill use, skill stop, PC delete and bow, in the order of
    // Run's arguments.
    EXPECT_EQ(Labels, Lines({TEXT("PC개수:"), TEXT("스킬사용%:"), TEXT("스킬중단%:"), TEXT("PC삭제%:"), TEXT("활%:")}));
}

TEST_F(PawnViewerCrowdTestPageTest, AnEmptyBoxKeepsTheTestFromStarting)
{
    CreatePage();
    // Just the cancel box is empty. The other four hold valid numbers, so one empty box is enough
    // to refuse the whole run.
    Run(TEXT("5"), TEXT("0"), TEXT(""), TEXT("0"), TEXT("0"));
    EXPECT_FALSE(Page->IsRunning());
    EXPECT_EQ(Page->GetTestPCs().Num(), 0);
    EXPECT_EQ(TakeLevelCalls().Num(), 0);
}

TEST_F(PawnViewerCrowdTestPageTest, WithAllRatesZeroTheCrowdOnlyStandsAndIdles)
{
    CreatePage();
    Run(TEXT("10"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("50"));
    EXPECT_TRUE(Page->IsRunning());
    EXPECT_EQ(Page->GetPCCount(), 10);
    ASSERT_EQ(Page->GetTestPCs().Num(), 10);
    // Drops the calls made while the crowd was spawned, so the check after the frames sees only
    // what the frames did.
    TakeLevelCalls();
    for (INT Step = 0; Step < 5; ++Step)
        Frame();
    EXPECT_EQ(TakeLevelCalls().Num(), 0);
    for (const FTestPC& PC : Page->GetTestPCs())
    {
        ASSERT_NE(PC.Pawn, nullptr);
        // A bow rate of 50 gives a random mix, so either kind is accepted; standing idle must not
        // depend on it.
        EXPECT_TRUE(PC.Kind == NCPawnViewer_Simulator::RandomClassPC || PC.Kind == NCPawnViewer_Simulator::BowPC);
        // The pawns' calls were not cleared, so these two lines date from the spawn and five
        // seconds of frames added nothing.
        EXPECT_TEXT_EQ(PC.Pawn->Calls, Lines({TEXT("SetPhysicsState 1 0 (0,0,1)"),
                                              TEXT("PlayAnimation 0 Wait 1.000 0.000 1 0 0")}));
        EXPECT_EQ(PC.Pawn->Controller->Calls.Num(), 0);
        EXPECT_GE(PC.Pawn->Location.Y, PlayerSpot.Y);
        EXPECT_FLOAT_EQ(PC.Pawn->Location.Z, PlayerSpot.Z + 50.f);
    }
}

TEST_F(PawnViewerCrowdTestPageTest, TheCountGrowsAndShrinksAtTheEndOfTheCrowd)
{
    CreatePage();
    Run(TEXT("10"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("0"));
    // Remembered so that the later runs can be checked for keeping the same pawns, not merely the
    // same number.
    const TArray<APawn*> First = Pawns();
    Run(TEXT("15"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("0"));
    EXPECT_EQ(Page->GetPCCount(), 15);
    ASSERT_EQ(Page->GetTestPCs().Num(), 15);
    for (INT Index = 0; Index < 10; ++Index)
        EXPECT_EQ(Page->GetTestPCs()(Index).Pawn, First(Index)) << Index;

    TakeLevelCalls();
    Run(TEXT("3"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("0"));
    EXPECT_EQ(Page->GetPCCount(), 3);
    EXPECT_EQ(Pawns(), (TArray<APawn*>{First(0), First(1), First(2)}));
    // Going from 15 to 3 removes 12 pawns at one level call each, and spawns none.
    EXPECT_EQ(TakeLevelCalls().Num(), 12);
    EXPECT_EQ(Level.GetPawns().Num(), 3);

    // A negative count empties the crowd and the test keeps running without anyone.
    Run(TEXT("-4"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("0"));
    EXPECT_EQ(Page->GetPCCount(), 0);
    EXPECT_EQ(Page->GetTestPCs().Num(), 0);
    EXPECT_EQ(Level.GetPawns().Num(), 0);
    EXPECT_TRUE(Page->IsRunning());
    // A frame must also get through an empty crowd, where there is no character to step or to pick
    // as a target.
    Frame();
}

TEST_F(PawnViewerCrowdTestPageTest, TheBowRateDecidesTheKindOfEveryNewCharacter)
{
    // The classes a bow character may be made from; the test checks that no other is picked, not
    // that all six turn up.
    const TArray<FString> BowClasses = {TEXT("Pawn.Race0Sex0"), TEXT("Pawn.Race1Sex0"), TEXT("Pawn.Race4Sex0"),
                                        TEXT("Pawn.Race5Sex0"), TEXT("Pawn.Race7Sex0"), TEXT("Pawn.Race8Sex0")};
    CreatePage();
    Run(TEXT("20"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("100"));
    for (const FTestPC& PC : Page->GetTestPCs())
    {
        EXPECT_EQ(PC.Kind, NCPawnViewer_Simulator::BowPC);
        EXPECT_TRUE(BowClasses.ContainsItem(PC.Pawn->ClassName)) << Utf8(PC.Pawn->ClassName);
    }
    // The bow rate of the run applies to the characters added.
    Run(TEXT("40"), TEXT("0"), TEXT("0"), TEXT("0"), TEXT("0"));
    // Starts at 20 because the first twenty were made at a rate of 100 percent; the new rate of 0
    // is checked on the added ones.
    for (INT Index = 20; Index < 40; ++Index)
        EXPECT_EQ(Page->GetTestPCs()(Index).Kind, NCPawnViewer_Simulator::RandomClassPC) << Index;
}

TEST_F(PawnViewerCrowdTestPageTest, ReplacedCharactersGetANewPawnInTheirSlotExceptTheFirst)
{
    CreatePage();
    Run(TEXT("6"), TEXT("0"), TEXT("0"), TEXT("100"), TEXT("0"));
    const TArray<APawn*> Before = Pawns();
    // Taken before the frame, because a replaced pawn can no longer be asked for its controller.
    TArray<AController*> Controllers;
    for (APawn* Pawn : Before)
        Controllers.AddItem(Pawn->Controller);

    // No time passes: no rate comes up.
    Page->StepFrame();
    // The delete rate is 100 percent, but multiplied by a frame time of zero it comes to no chance
    // at all.
    EXPECT_EQ(Pawns(), Before);

    // Each pawn of the crowd carries a mark: a replaced slot's new pawn has none.
    const FString Mark = TEXT("standing before the frame");
    // Pointers alone would not prove a replacement, since a new pawn may be given the address of
    // the one just destroyed. A mark in the call list cannot carry over.
    for (APawn* Pawn : Before)
        Pawn->Calls.AddItem(Mark);
    TakeLevelCalls();
    Frame();
    const TArray<APawn*> After = Pawns();
    ASSERT_EQ(After.Num(), 6);
    EXPECT_EQ(After(0), Before(0));
    EXPECT_TRUE(After(0)->Calls.ContainsItem(Mark));
    // The first slot is spared even at a certain rate, and the release flag on the old controller
    // shows which pawns were let go.
    EXPECT_EQ(Controllers(0)->ControllerFlags & AController::ReleasePawnFlag, 0u);
    for (INT Index = 1; Index < 6; ++Index)
    {
        ASSERT_NE(After(Index), nullptr);
        EXPECT_FALSE(After(Index)->Calls.ContainsItem(Mark)) << Index;
        EXPECT_NE(Controllers(Index)->ControllerFlags & AController::ReleasePawnFlag, 0u) << Index;
    }
    // Each replaced pawn is gone from the level, not only from the page's list; otherwise 11 would
    // stand here.
    EXPECT_EQ(Level.GetPawns().Num(), 6);
    EXPECT_EQ(Page->GetPCCount(), 6);
}

TEST_F(PawnViewerCrowdTestPageTest, CancelsComeUpAtTheirRateEveryPaintWhileRunning)
{
    CreatePage();
    // Cancel and delete are both certain to come up, which shows their order: the cancel wins and
    // nobody is replaced.
    Run(TEXT("4"), TEXT("0"), TEXT("100"), TEXT("100"), TEXT("0"));
    ForgetPawnCalls();
    appAdvanceFakeClock(1.0);
    // Goes through the console's painting instead of StepFrame, to show that a paint alone moves
    // the test on.
    Console->ConsolePostRender(Engine.GetFirstViewport()->GetCanvas());
    for (const FTestPC& PC : Page->GetTestPCs())
        EXPECT_TEXT_EQ(PC.Pawn->Calls, Lines({TEXT("MagicCancel")}));
    EXPECT_EQ(Level.GetPawns().Num(), 4) << "a cancel is the character's one action in the frame";
}

TEST_F(PawnViewerCrowdTestPageTest, SkillUsersCastAUsableSkillOnAnotherCharacter)
{
    // The only usable skill, so the random choice is fixed and the expected line can be exact; its
    // hit time of 2.5 is found there as 2.50.
    AddSkill(14, 1, 0, 1, TEXT("Shoot"), 2.5f);
    CreatePage();
    Run(TEXT("3"), TEXT("100"), TEXT("0"), TEXT("0"), TEXT("0"));
    ForgetPawnCalls();
    // Set up after the crowd exists: slot 1 will refuse the skill it is given, and slot 2 is busy
    // with another action. Slot 0 is the plain case.
    Page->GetTestPCs()(1).Pawn->bRefusesMagicInfo = 1;
    Page->GetTestPCs()(2).Pawn->PrimeAction = 5;
    Frame();

    for (INT Index = 0; Index < 2; ++Index)
    {
        APawn* Pawn = Page->GetTestPCs()(Index).Pawn;
        // Holds for the refusing slot 1 as well: its target is recorded and its controller stopped
        // before the refusal shows.
        ASSERT_EQ(Pawn->MagicInfo.AssociatedActors.Num(), 1) << Index;
        APawn* Target = Pawn->MagicInfo.AssociatedActors(0);
        EXPECT_NE(Target, Pawn);
        EXPECT_TRUE(Pawns().ContainsItem(Target));
        EXPECT_TEXT_EQ(Pawn->Controller->Calls, Lines({TEXT("Stop")}));
        ASSERT_GE(Pawn->Calls.Num(), 1);
        EXPECT_TEXT_EQ(Pawn->Calls(0), TEXT("SetMagicInfo 0 14 1 0 2.50 2.50 0 1.00"));
    }
    // A refused skill clears the prime action; a busy character starts nothing.
    EXPECT_TEXT_EQ(Page->GetTestPCs()(1).Pawn->Calls(1), TEXT("SetPrimeActionID 0"));
    EXPECT_EQ(Page->GetTestPCs()(2).Pawn->Calls.Num(), 0);

    // A skill without its record only stops the character.
    GQvGameData->Clear();
    // The page still has skill 14 in its own list, so it picks it again and finds no record, after
    // the character has already been stopped.
    ForgetPawnCalls();
    Frame();
    EXPECT_EQ(Page->GetTestPCs()(0).Pawn->Calls.Num(), 0);
    EXPECT_TEXT_EQ(Page->GetTestPCs()(0).Pawn->Controller->Calls, Lines({TEXT("Stop")}));
}

TEST_F(PawnViewerCrowdTestPageTest, BowUsersAttackOrUseTheirSkillsOnOthers)
{
    // The skills bow characters draw from. They share level and hit time, so the expected lines
    // differ only in the skill number.
    for (const WORD Skill : {56, 19, 24, 101})
        AddSkill(Skill, 1, 0, 0, TEXT("Shoot"), 1.f);
    CreatePage();
    Run(TEXT("4"), TEXT("100"), TEXT("0"), TEXT("0"), TEXT("100"));
    // Gives one character a ranged attack item, which turns its prime action from 1 into 2 below.
    Page->GetTestPCs()(1).Pawn->bRangeAttackItem = 1;
    const TArray<FString> BowSkillLines = {TEXT("SetMagicInfo 0 56 1 0 1.00 1.00 0 1.00"),
                                           TEXT("SetMagicInfo 0 19 1 0 1.00 1.00 0 1.00"),
                                           TEXT("SetMagicInfo 0 24 1 0 1.00 1.00 0 1.00"),
                                           TEXT("SetMagicInfo 0 101 1 0 1.00 1.00 0 1.00")};
    INT Attacks = 0;
    INT Skills = 0;
    // Attack or skill is a random choice, so 30 frames of four characters give 120 tries, enough
    // for both to turn up.
    for (INT Step = 0; Step < 30; ++Step)
    {
        // Without this reset an attack request from an earlier frame would make a later skill use
        // look like an attack.
        ForgetPawnCalls();
        Frame();
        for (INT Index = 0; Index < 4; ++Index)
        {
            APawn* Pawn = Page->GetTestPCs()(Index).Pawn;
            if (Pawn->bAttackRequest)
            {
                ++Attacks;
                const INT Target = Pawns().FindItemIndex(Pawn->PrimeActionTarget);
                ASSERT_GE(Target, 0);
                EXPECT_NE(Target, Index);
                // The pattern follows from the target's slot: 0 gives the third flag, 1 the odd
                // flag, 2 neither and 3 both.
                EXPECT_EQ(Pawn->AttackPattern, (Target % 2 ? APawn::AttackPatternOdd : 0u) |
                                                   (Target % 3 == 0 ? APawn::AttackPatternThird : 0u));
                EXPECT_EQ(Pawn->PrimeAction, Index == 1 ? 2 : 1);
                EXPECT_EQ(Pawn->PendingAttacks.Num(), 0);
                EXPECT_EQ(Pawn->Controller->ControllerFlags, AController::AttackOrderFlags);
                EXPECT_TEXT_EQ(Pawn->Controller->Calls, Lines({TEXT("Stop")}));
                // Three calls in a fixed order; the middle one is counted, but its text is not
                // checked.
                ASSERT_EQ(Pawn->Calls.Num(), 3);
                EXPECT_TEXT_EQ(Pawn->Calls(0), TEXT("NActionStop"));
                EXPECT_TEXT_EQ(Pawn->Calls(2),
                               FString::Printf(TEXT("SetPrimeActionTarget %d"), Pawn->PrimeActionTarget->ObjectID));
            }
            else
            {
                ++Skills;
                ASSERT_GE(Pawn->Calls.Num(), 1);
                EXPECT_TRUE(BowSkillLines.ContainsItem(Pawn->Calls(0))) << Utf8(Pawn->Calls(0));
            }
        }
    }
    EXPECT_GT(Attacks, 0);
    EXPECT_GT(Skills, 0);
}

TEST_F(PawnViewerCrowdTestPageTest, ALoneCharacterHasNobodyToActOn)
{
    AddSkill(14, 1, 0, 1, TEXT("Shoot"));
    CreatePage();
    // Use and delete are both certain to come up, and a bow rate of 50 lets the character be of
    // either kind. It still has no target, and as the first slot it is not replaced.
    Run(TEXT("1"), TEXT("100"), TEXT("0"), TEXT("100"), TEXT("50"));
    ForgetPawnCalls();
    APawn* Alone = Page->GetTestPCs()(0).Pawn;
    Frame();
    EXPECT_EQ(Page->GetTestPCs()(0).Pawn, Alone);
    EXPECT_EQ(Alone->Calls.Num(), 0);
    // Not even a Stop: the search for a target comes to nothing before the character is touched.
    EXPECT_EQ(Alone->Controller->Calls.Num(), 0);
}
