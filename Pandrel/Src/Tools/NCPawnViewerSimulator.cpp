/*
 * Runs a crowd of test characters that use skills, cancel them and get replaced at random, at
 * rates typed into edit boxes. The Run button reads the fields and spawns or trims the crowd; from
 * then on each paint of the page calls StepFrame. StepFrame measures the time since the last step
 * and gives each slot up to three chances in order: use a skill, cancel one, be replaced. Slots in
 * m_TestPCs may be empty after a failed spawn, so code that takes a pawn from one tests it first.
 */
#include "Tools/NCPawnViewerSimulator.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Level.h"
#include "TextControls/NCEditBox.h"
#include "Time.h"
#include "Tools/NPawnViewerDataManager.h"
#include "UserRecord.h"
#include "Window/NCGDevice.h"
#include "Window/WindowMessages.h"

#include <algorithm>

IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_Simulator)

namespace
{
const TCHAR* const SimulatorButtonTexture = TEXT("QvUI_ch3.button.SmallButton2");
const TCHAR* const SimulatorButtonDownTexture = TEXT("QvUI_ch3.button.SmallButton2_Down");
// Skills of this operate type are not for test characters.
constexpr BYTE SimulatorExcludedOperateType = 2;
// A pawn with this prime action is busy and starts no skill.
constexpr INT SimulatorBusyAction = 5;
// A bow user's skills; 0 is a plain attack.
constexpr INT SimulatorBowSkills[] = {56, 19, 24, 101, 0, 0};
constexpr INT SimulatorBowSkillCount = static_cast<INT>(sizeof(SimulatorBowSkills) / sizeof(SimulatorBowSkills[0]));
constexpr INT SimulatorPlainAttack = 0;
constexpr FLOAT SimulatorLabelHeight = 16.f;

struct FSimulatorBox
{
    FLOAT X;
    FLOAT Y;
    FLOAT Width;
};
// The edit boxes in field order, each 16 high.
constexpr FSimulatorBox SimulatorFieldBoxes[NCPawnViewer_Simulator::FIELD_Count] = {
    {100.f, 30.f, 60.f}, {100.f, 60.f, 60.f}, {100.f, 90.f, 60.f}, {100.f, 120.f, 60.f}, {70.f, 150.f, 30.f},
};

struct FSimulatorLabel
{
    const TCHAR* Text;
    FLOAT Left;
    FLOAT Top;
    FLOAT Width;
};
const FSimulatorLabel SimulatorLabels[] = {
    {TEXT("PC개수:"), 20.f, 30.f, 80.f},   {TEXT("스킬사용%:"), 20.f, 60.f, 80.f},
    {TEXT("스킬중단%:"), 20.f, 90.f, 80.f}, {TEXT("PC삭제%:"), 20.f, 120.f, 80.f},
    {TEXT("활%:"), 25.f, 150.f, 45.f},
};

// A random number from 0 up to 1 (not reaching it), from the host's random sequence.
FLOAT SimulatorFrand()
{
    return static_cast<FLOAT>(appRand()) / 32768.f;
}

// A random whole number from 0 to Count - 1, drawn as the viewer draws its choices.
INT SimulatorRandomIndex(INT Count)
{
    // The factor 0.99 keeps the result below Count: with 6 entries the product stays under 5.94,
    // so the highest index is 5. A Count of 0 gives 0, so the caller still has to check for an
    // empty list.
    return static_cast<INT>(SimulatorFrand() * 0.99f * static_cast<FLOAT>(Count));
}

APawn* SimulatorPlayerPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

ULevel* SimulatorLevel()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetLevel() : nullptr;
}

// The attack pattern of a plain attack, chosen by the target's slot: its parity and whether it
// is a multiple of 3.
DWORD SimulatorAttackPattern(INT Target)
{
    // Target 3 gets both bits, 5 only the odd one, 6 and 0 only the third one, and 4 none.
    return (Target % 2 ? APawn::AttackPatternOdd : 0) | (Target % 3 == 0 ? APawn::AttackPatternThird : 0);
}
}

INT NCPawnViewer_Simulator::OnCreate()
{
    guard(NCPawnViewer_Simulator::OnCreate);
    NCWnd::OnCreate();
    for (INT Field = 0; Field < FIELD_Count; ++Field)
    {
        const FSimulatorBox& Box = SimulatorFieldBoxes[Field];
        NCEditBox* Edit = new NCEditBox;
        Edit->SetControlID(0);
        Edit->SetPosition(Box.X, Box.Y, Box.Width, 16.f);
        // A box that could not be registered leaves its field null, and OnRunBtnClick then refuses
        // to start.
        if (RegisterChildWindow(Edit, NCWS_Shown))
            m_pFields[Field] = Edit;
        else
            delete Edit;
    }
    m_pRunButton = new NCButton(SimulatorButtonTexture, SimulatorButtonDownTexture, 0);
    m_pRunButton->SetControlID(RunButtonID);
    m_pRunButton->SetPosition(100.f, 180.f, 35.f, 16.f);
    if (RegisterChildWindow(m_pRunButton, NCWS_Shown))
    {
        m_pRunButton->SetButtonName(RunCaptionID);
    }
    else
    {
        delete m_pRunButton;
        m_pRunButton = nullptr;
    }

    m_Skills.Empty();
    for (const auto& Entry : GQvGameData->GetMagicSkillTable())
    {
        const FQvMagicSkillData& Skill = *Entry.Value;
        // Taking only level 1 rows keeps the other levels of a skill out of the list, and
        // TryUseSkill asks for level 1 data as well.
        if (!Skill.AnimName.IsEmpty() && Skill.SkillLevel == 1 && Skill.OperateType != SimulatorExcludedOperateType)
            m_Skills.AddItem(Skill.SkillID);
    }
    m_nSkillCount = m_Skills.Num();
    return 1;
    unguard;
}

INT NCPawnViewer_Simulator::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPawnViewer_Simulator::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == RunButtonID)
        return OnRunBtnClick() ? 1 : 0;
    return 0;
    unguard;
}

INT NCPawnViewer_Simulator::OnPaint(NCGDevice* Device)
{
    guard(NCPawnViewer_Simulator::OnPaint);
    NCWnd::OnPaint(Device);
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    FontDrawInfo* Font = GetFontDrawInfo();
    for (const FSimulatorLabel& Label : SimulatorLabels)
    {
        FTextSize Size;
        NCGDevice::GetTextSize(Label.Text, Size, 0);
        // Centres the label in its area: a text 50 wide in an area 80 wide from 20 starts at 20 +
        // 15 = 35.
        const INT X = static_cast<INT>(Label.Left + (Label.Width - Size.Width) / 2.f);
        const INT Y = static_cast<INT>(Label.Top + (SimulatorLabelHeight - Size.Height) / 2.f);
        Device->DrawTextW(X, Y, Label.Text, Font, 0);
    }
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    // Painting is the clock of the simulation, so a page that is not painted does not advance it.
    if (m_bRunning)
        StepFrame();
    return 1;
    unguard;
}

// The first press starts the simulation; later presses change the rates and bring the crowd to the
// new size. A count of 0 then removes every character. If any field is empty nothing changes.
INT NCPawnViewer_Simulator::OnRunBtnClick()
{
    guard(NCPawnViewer_Simulator::OnRunBtnClick);
    for (NCEditBox* Field : m_pFields)
    {
        // An empty box has no buffer.
        const TCHAR* Text = Field ? Field->GetBuffer() : nullptr;
        if (!Text || !*Text)
            return 1;
    }
    // A negative count stands for no characters.
    const INT Count = std::max(0, appAtoi(m_pFields[FIELD_PCCount]->GetBuffer()));
    // The rates are read before any spawn because SpawnTestPC passes the bow rate on to
    // CreatePawn.
    m_fSkillUseRate = appAtof(m_pFields[FIELD_SkillUse]->GetBuffer());
    m_fSkillCancelRate = appAtof(m_pFields[FIELD_SkillCancel]->GetBuffer());
    m_fPCDeleteRate = appAtof(m_pFields[FIELD_PCDelete]->GetBuffer());
    m_fBowRate = appAtof(m_pFields[FIELD_Bow]->GetBuffer());
    // Restarts the time measurement, so the next frame does not count the time before this press.
    m_LastTime = appSecondsQPC();
    if (!m_bRunning)
    {
        m_nPCCount = Count;
        for (INT Index = 0; Index < Count; ++Index)
            m_TestPCs.AddItem(SpawnTestPC());
        m_bRunning = 1;
        return 1;
    }
    // Surplus characters go from the end, so the remaining ones keep their slot numbers.
    while (m_TestPCs.Num() > Count)
    {
        DestroyPC(m_TestPCs.Last());
        m_TestPCs.Remove(m_TestPCs.Num() - 1);
    }
    while (m_TestPCs.Num() < Count)
        m_TestPCs.AddItem(SpawnTestPC());
    m_nPCCount = Count;
    return 1;
    unguard;
}

NCPawnViewer_Simulator::FTestPC NCPawnViewer_Simulator::SpawnTestPC()
{
    guard(NCPawnViewer_Simulator::SpawnTestPC);
    const NPawnViewerDataManager::FTestPawn Spawned = NPawnViewerDataManager::CreatePawn(m_fBowRate);
    // A failed spawn leaves an empty slot that acts on nobody and is nobody's target.
    if (!Spawned.Pawn)
        return FTestPC{};
    return FTestPC{Spawned.Pawn, Spawned.Kind};
    unguard;
}

void NCPawnViewer_Simulator::StepFrame()
{
    guard(NCPawnViewer_Simulator::StepFrame);
    const DOUBLE Now = appSecondsQPC();
    m_FrameTime = Now - m_LastTime;
    m_LastTime = Now;
    for (INT Index = 0; Index < m_nPCCount && Index < m_TestPCs.Num(); ++Index)
    {
        // At most one action succeeds per slot and frame. A return of 1 from the skill or cancel
        // step ends the slot's turn, so a replacement is only tried when both returned 0.
        if (!TryUseSkill(Index) && !TryCancelSkill(Index))
            TryReplacePC(Index);
    }
    unguard;
}

UBOOL NCPawnViewer_Simulator::PassesRate(FLOAT Rate) const
{
    // Rate is a percentage per second, spread over frames by their length. A rate of 50 in a frame
    // of 0.02 seconds gives 1, which beats a random number up to 100 about once in a hundred
    // frames. A rate of 0 or less does not pass.
    return static_cast<DOUBLE>(Rate) * m_FrameTime > 100.0 * static_cast<DOUBLE>(SimulatorFrand());
}

// Returns a slot number of m_TestPCs, or -1 when no other slot holds a usable pawn. Collecting the
// candidates first gives each of them about the same chance.
INT NCPawnViewer_Simulator::DrawTarget(INT Index) const
{
    TArray<INT> Candidates;
    for (INT Other = 0; Other < m_nPCCount && Other < m_TestPCs.Num(); ++Other)
    {
        if (Other != Index && m_TestPCs(Other).Kind != 0 && m_TestPCs(Other).Pawn)
            Candidates.AddItem(Other);
    }
    if (Candidates.Num() == 0)
        return -1;
    // The upper bound guards the array against float rounding that would reach the number of
    // candidates.
    const INT Pick = std::min(static_cast<INT>(SimulatorFrand() * static_cast<FLOAT>(Candidates.Num())),
                              Candidates.Num() - 1);
    return Candidates(Pick);
}

INT NCPawnViewer_Simulator::TryUseSkill(INT Index)
{
    guard(NCPawnViewer_Simulator::TryUseSkill);
    // The dice are thrown before the pawn is looked at, so a busy or empty slot uses up its chance
    // and goes on to the cancel step.
    if (Index < 0 || Index >= m_TestPCs.Num() || !PassesRate(m_fSkillUseRate))
        return 0;
    const FTestPC& PC = m_TestPCs(Index);
    APawn* Pawn = PC.Pawn;
    if (PC.Kind == 0 || !Pawn || Pawn->PrimeActionIs(SimulatorBusyAction))
        return 0;

    INT Skill = -1;
    if (PC.Kind == RandomClassPC)
    {
        const INT Pick = SimulatorRandomIndex(m_nSkillCount);
        if (Pick >= 0 && Pick < m_Skills.Num())
            Skill = m_Skills(Pick);
    }
    else if (PC.Kind == BowPC)
    {
        // Two of the six entries are the plain attack, so it comes up in about a third of the
        // draws.
        Skill = SimulatorBowSkills[SimulatorRandomIndex(SimulatorBowSkillCount)];
    }
    // No skill could be drawn, for instance from an empty list; the turn still counts as used.
    if (Skill < 0)
        return 1;

    // With nobody else to act on, the skill is not used.
    const INT Target = DrawTarget(Index);
    if (Target < 0)
        return 0;
    APawn* TargetPawn = m_TestPCs(Target).Pawn;
    AController* Controller = Pawn->Controller;

    if (Skill == SimulatorPlainAttack)
    {
        if (Controller)
        {
            Controller->ControllerFlags |= AController::AttackOrderFlags;
            Controller->Stop();
        }
        Pawn->NActionStop();
        // Action 2 is for a ranged weapon and 1 for the others.
        Pawn->SetPrimeActionID(Pawn->IsEquipRangeAttackItem() ? 2 : 1);
        Pawn->SetPrimeActionTarget(TargetPawn);
        Pawn->AttackPattern = SimulatorAttackPattern(Target);
        Pawn->PendingAttacks.Empty();
        Pawn->bAttackRequest = 1;
        return 1;
    }

    if (Controller)
        Controller->Stop();
    const FQvMagicSkillData* Data = GQvGameData->GetMSData(Skill, 1, 0);
    if (!Data)
        return 0;
    // When the skill is refused the prime action goes back to 0. The target is associated in
    // either case.
    if (!Pawn->SetMagicInfo(0, Skill, 1, 0, Data->HitTime, Data->HitTime, TargetPawn, 1.f, Data, 0, FName(), 0,
                            FName()))
        Pawn->SetPrimeActionID(0);
    Pawn->MagicInfo.AddAssociatedActor(TargetPawn);
    return 1;
    unguard;
}

// Does not check whether a skill is running; a passed dice roll with a pawn present is enough to
// call MagicCancel and end the turn.
INT NCPawnViewer_Simulator::TryCancelSkill(INT Index)
{
    guard(NCPawnViewer_Simulator::TryCancelSkill);
    if (Index < 0 || Index >= m_TestPCs.Num() || !PassesRate(m_fSkillCancelRate))
        return 0;
    APawn* Pawn = m_TestPCs(Index).Pawn;
    if (!Pawn)
        return 0;
    Pawn->MagicCancel();
    return 1;
    unguard;
}

INT NCPawnViewer_Simulator::TryReplacePC(INT Index)
{
    guard(NCPawnViewer_Simulator::TryReplacePC);
    // The first character always stays.
    if (Index <= 0 || Index >= m_TestPCs.Num())
        return 0;
    if (!PassesRate(m_fPCDeleteRate))
        return 1;
    // The new character takes over the same slot, so the crowd keeps its size. If the spawn fails
    // the slot stays empty, though it can be drawn for replacement again.
    DestroyPC(m_TestPCs(Index));
    m_TestPCs(Index) = SpawnTestPC();
    return 1;
    unguard;
}

void NCPawnViewer_Simulator::DestroyPC(FTestPC& PC)
{
    guard(NCPawnViewer_Simulator::DestroyPC);
    APawn* Pawn = PC.Pawn;
    // The slot lets go of the pawn first, so it does not keep a pointer to a destroyed actor.
    // Calling this on an empty slot does nothing.
    PC.Pawn = nullptr;
    if (!Pawn)
        return;
    const APawn* Player = SimulatorPlayerPawn();
    AController* Controller = Pawn->Controller;
    // The player's own controller is left out, because a test pawn may be the one the player
    // controls.
    if (Controller && (!Player || Controller != Player->Controller))
        Controller->ControllerFlags |= AController::ReleasePawnFlag;
    if (ULevel* Level = SimulatorLevel())
        Level->DestroyActor(Pawn);
    unguard;
}
