/*
 * Feeds a skill viewer: it sends skill records to the interface as events, plays a chosen skill on
 * the player's pawn and measures what its emitters cost. The searches walk the skill table and
 * send the lowest level of the matching ids through SendSkillToUI. For a measurement
 * StartEmitterProfiling must come before ExecuteSkill, which then lists the emitters the effect is
 * expected to spawn in m_Profiling. UpdateSkillEffectCycle has to be called repeatedly: it binds
 * those entries to live emitters, samples their cost and sends the report once the skill is over
 * and none is left alive.
 */
#include "Tools/NMSViewerDataManager.h"

#include "ClientSpawnedPawnManager.h"
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Level.h"
#include "Time.h"
#include "UserRecord.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// Skills of these cast styles are aimed at a spot on the ground; the prime action that aims
// them: 6 for style 12, 11 for the others.
constexpr BYTE GroundCastStyles[] = {12, 23, 25};
constexpr BYTE GroundCastStyleOfAreaAim = 12;
constexpr INT AreaAimAction = 6;
constexpr INT GroundAimAction = 11;
// A skill with an instant effect.
constexpr BYTE InstantCastStyle = 0;
// The order in which an effect's six emitter lists are measured, which numbers the report's
// emitters.
constexpr INT EmitterListOrder[UQvSkillEffect::EmitterListCount] = {0, 2, 5, 1, 3, 4};

UBOOL IsGroundCastStyle(BYTE CastStyle)
{
    for (const BYTE Style : GroundCastStyles)
        if (Style == CastStyle)
            return 1;
    return 0;
}

const TCHAR* MagicKindLabel(BYTE IsMagic)
{
    // The labels read physical, magic, song/dance and other; 2 has no case of its own and so
    // counts as other.
    switch (IsMagic)
    {
    case 0:
        return TEXT("P 물리");
    case 1:
        return TEXT("M 마법");
    case 3:
        return TEXT("송/댄스");
    default:
        return TEXT("E 기타");
    }
}

APawn* PlayerPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

UGameEngine* Engine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

// A cycle count of an emitter in milliseconds.
DOUBLE CyclesToMilliseconds(DWORD Cycles)
{
    return static_cast<DOUBLE>(Cycles) * GSecondsPerCycle * 1000.0;
}
}

// Test sees just the first row of each run of equal ids, while the row sent is the id's lowest
// level. With rows 7/3, 7/1 and 9/1 (id/level), Test gets 7/3 and 9/1, and 7/1 and 9/1 are sent.
// An id is sent at most once only as long as its rows lie next to each other in the table.
template <typename TTest>
void NMSViewerDataManager::SendMatchingSkills(INT bSearched, TTest&& Test) const
{
    if (!GQvGameData)
        return;
    // One walk of the table finds the lowest level of every id and the ids to send, so the cost
    // grows with the table and not with its square.
    TMap<INT, const FQvMagicSkillData*> Lowest;
    TArray<INT> Matching;
    UBOOL bFirst = 1;
    INT PreviousID = 0;
    for (const auto& Entry : GQvGameData->GetMagicSkillTable())
    {
        const FQvMagicSkillData* Skill = Entry.Value;
        const INT SkillID = Skill->SkillID;
        // A reference into the map, so assigning to Kept updates the entry. On equal levels the
        // row met first stays.
        const FQvMagicSkillData*& Kept = Lowest.FindOrAdd(SkillID);
        if (!Kept || Skill->SkillLevel < Kept->SkillLevel)
            Kept = Skill;
        const UBOOL bConsidered = bFirst || SkillID != PreviousID;
        bFirst = 0;
        PreviousID = SkillID;
        if (bConsidered && Test(*Skill))
            Matching.AddItem(SkillID);
    }
    // Sending waits for the end of the walk, because a lower level may still turn up in a later
    // row.
    for (const INT SkillID : Matching)
        SendSkillToUI(Lowest.FindRef(SkillID), bSearched);
}

void NMSViewerDataManager::AddAllItem()
{
    guard(NMSViewerDataManager::AddAllItem);
    // A second call sends nothing, so the full list is not added twice.
    if (m_bLoaded)
        return;
    SendMatchingSkills(0, [](const FQvMagicSkillData&) { return true; });
    m_bLoaded = 1;
    unguard;
}

void NMSViewerDataManager::AddSkillByID(INT SkillID)
{
    guard(NMSViewerDataManager::AddSkillByID);
    if (const FQvMagicSkillData* Skill = GetLowestLevelMSDataByID(SkillID))
        SendSkillToUI(Skill, 1);
    unguard;
}

void NMSViewerDataManager::AddSkillByName(const FString& Text)
{
    guard(NMSViewerDataManager::AddSkillByName);
    // Text may match any part of the name, whereas AddSkillByVisualEffect compares the whole
    // string.
    SendMatchingSkills(1, [&Text](const FQvMagicSkillData& Skill) { return Skill.Name.InStr(Text) != INDEX_NONE; });
    unguard;
}

void NMSViewerDataManager::AddSkillByType(INT CastStyle)
{
    guard(NMSViewerDataManager::AddSkillByType);
    SendMatchingSkills(1, [CastStyle](const FQvMagicSkillData& Skill) { return Skill.CastStyle == CastStyle; });
    unguard;
}

void NMSViewerDataManager::AddSkillByVisualEffect(const FString& Name)
{
    guard(NMSViewerDataManager::AddSkillByVisualEffect);
    SendMatchingSkills(1, [&Name](const FQvMagicSkillData& Skill) { return Skill.VisualEffect == Name; });
    unguard;
}

// Levels and sublevels are collected apart, not as pairs: rows 1/0, 1/1 and 2/0 give levels 1, 2
// and sublevels 0, 1, although 2/1 does not exist. Both arrays are added to, not emptied first.
void NMSViewerDataManager::GetSkillLevelListByID(INT SkillID, TArray<INT>& Levels, TArray<INT>& SubLevels)
{
    guard(NMSViewerDataManager::GetSkillLevelListByID);
    if (!GQvGameData)
        return;
    for (const auto& Entry : GQvGameData->GetMagicSkillTable())
    {
        const FQvMagicSkillData& Skill = *Entry.Value;
        if (Skill.SkillID != SkillID)
            continue;
        Levels.AddUniqueItem(Skill.SkillLevel);
        SubLevels.AddUniqueItem(Skill.SkillSubLevel);
    }
    unguard;
}

// Gives null for an unknown id or without game data, which AddSkillByID takes as nothing to send.
const FQvMagicSkillData* NMSViewerDataManager::GetLowestLevelMSDataByID(INT SkillID) const
{
    if (!GQvGameData)
        return nullptr;
    const FQvMagicSkillData* Lowest = nullptr;
    for (const auto& Entry : GQvGameData->GetMagicSkillTable())
    {
        const FQvMagicSkillData* Skill = Entry.Value;
        if (Skill->SkillID == SkillID && (!Lowest || Skill->SkillLevel < Lowest->SkillLevel))
            Lowest = Skill;
    }
    return Lowest;
}

// The order of the checks decides. IsMagic 3 beats everything, and a debuff beats OperateType 1
// but not 3: OperateType 1 with a debuff gives 2, without one it gives 1. What is left is 0 for
// OperateType 0 and 5 for the rest.
INT NMSViewerDataManager::GetProperSkillIndex(const FQvMagicSkillData* Skill)
{
    if (Skill->IsMagic == 3)
        return 4;
    if (Skill->OperateType == 3)
        return 3;
    if (Skill->Debuff != 0)
        return 2;
    if (Skill->OperateType == 1)
        return 1;
    return Skill->OperateType != 0 ? 5 : 0;
}

void NMSViewerDataManager::SendSkillToUI(const FQvMagicSkillData* Skill, INT bSearched) const
{
    if (!Skill)
        return;
    FString Description;
    Skill->MakeDescription(Description);
    NCParam Param;
    Param.AddParam(TEXT("ClassID"), static_cast<INT>(Skill->SkillID));
    Param.AddParam(TEXT("ServerID"), 0);
    Param.AddParam(TEXT("Name"), FString(Skill->GetName()));
    Param.AddParam(TEXT("AdditionalName"),
                   FString::Printf(TEXT("Lv.%d, AnimName:%s, HitTime:%1.1f, Skill_Visual_Effect:%s"),
                                   static_cast<INT>(Skill->SkillLevel),
                                   Skill->AnimName.IsEmpty() ? TEXT("None") : *Skill->AnimName,
                                   static_cast<DOUBLE>(Skill->HitTime), *Skill->VisualEffect));
    Param.AddParam(TEXT("IconName"), Skill->TexName);
    Param.AddParam(TEXT("IconPanel"), FString());
    Param.AddParam(TEXT("Command"), FString());
    // A search result carries one fixed type in place of its category.
    Param.AddParam(TEXT("Type"), bSearched ? SearchedSkillType : GetProperSkillIndex(Skill));
    Param.AddParam(TEXT("Level"), static_cast<INT>(Skill->SkillLevel));
    Param.AddParam(TEXT("SubLevel"), static_cast<INT>(Skill->SkillSubLevel));
    Param.AddParam(TEXT("Lock"), 0);
    // The "\n" stays two characters: the viewer's script turns it into a line break.
    Param.AddParam(TEXT("Description"),
                   FString::Printf(TEXT("is_magic:[%s], ID=%d, cast_style:%d \\n%s"), MagicKindLabel(Skill->IsMagic),
                                   static_cast<INT>(Skill->SkillID), static_cast<INT>(Skill->CastStyle), *Description));
    ExecuteUIEvent(SkillRowEvent, Param.GetText());
}

// The cast style picks one of three paths: an instant effect is played directly, a ground skill
// only shows its area, and the rest is cast through the pawn's magic info. Without
// m_GroundSkillCursor a ground skill is cast like the rest. The first and last paths leave Effect
// and Affected for the profiling at the end.
void NMSViewerDataManager::ExecuteSkill(INT SkillID, INT Level, INT SubLevel, const INT& bWithSpawnedPawns)
{
    guard(NMSViewerDataManager::ExecuteSkill);
    const FQvMagicSkillData* Record = GQvGameData ? GQvGameData->GetMSData(SkillID, Level, SubLevel) : nullptr;
    APawn* Caster = PlayerPawn();
    // Without a pawn of its own the player has nothing to play the skill with.
    if (!Record || !Caster)
        return;
    // With no target selected the caster plays the skill on itself.
    APawn* Target = Caster->Controller ? Caster->Controller->Target : nullptr;
    if (!Target)
        Target = Caster;
    if (Target->ActorFlags & APawn::NoSkillTargetFlag)
        return;

    UGameEngine* Host = Engine();
    TArray<APawn*> Affected;
    UQvSkillEffect* Effect = nullptr;
    if (Record->CastStyle == InstantCastStyle)
    {
        if (Record->VisualEffect.IsEmpty() || !Host)
            return;
        Effect = Host->GetSkillEffect(Record->VisualEffect);
        if (!Effect)
            return;
        Effect->TransientEffect(Caster, Target, SkillID, Level, SubLevel);
        Affected.AddItem(Target);
    }
    else if (IsGroundCastStyle(Record->CastStyle) && m_GroundSkillCursor)
    {
        // Aimed at the ground: show the area the skill would cover; nothing is cast.
        Caster->NActionStop();
        Caster->PendingSkillID = SkillID;
        Caster->SetPrimeActionID(Record->CastStyle == GroundCastStyleOfAreaAim ? AreaAimAction : GroundAimAction);
        FString Decal;
        INT Range = 0;
        if (NConsoleWnd::GetMSAffectData(SkillID, 0, Decal, Range) && Host)
        {
            Host->CreateProjectedRegionEffect(Decal, Caster->Location);
            Host->SetProjRegionEffectSize(static_cast<FLOAT>(Range));
        }
        // Returning here also skips the profiling below, as no effect has been started.
        return;
    }
    else
    {
        if (Caster->Controller)
            Caster->Controller->PreMagicAction();
        Caster->NActionStop();
        // Has to come before GetMagicInfo, whose result is then given the targets and supplies the
        // effect to profile.
        Caster->SetMagicInfo(0, SkillID, Level, SubLevel, Record->HitTime, Record->HitTime, Target, 1.f, Record, 0,
                             FName(), 0, FName());
        FNMagicInfo* Info = Caster->GetMagicInfo();
        if (!Info)
            return;
        Info->AddAssociatedActor(Target);
        Affected.AddItem(Target);
        // The spawned pawns go into two lists: the magic info's own, and Affected, from which the
        // profiling counts the emitters made per target.
        if (bWithSpawnedPawns)
        {
            const UClientSpawnedPawnManager* Spawned = UClientSpawnedPawnManager::GetObjPtr();
            for (INT Index = 0; Index < Spawned->GetSpawnedPawnNum(); ++Index)
                if (APawn* Pawn = Spawned->GetSpecifiedPawn(Index))
                {
                    Info->AddAssociatedActor(Pawn);
                    Affected.AddItem(Pawn);
                }
        }
        Info->Flags |= FNMagicInfo::PlayedByHandFlag;
        Effect = Info->SkillEffect;
    }

    // Effect can still be null here if the magic info carries none, and then there is nothing to
    // measure.
    if (Effect && m_Profiling.bProfiling)
    {
        ExecuteUIEvent(ProfilingSkillEvent, FString());
        ComputeSkillEffect(*Effect, Caster, Affected);
    }
    unguard;
}

void NMSViewerDataManager::StartEmitterProfiling()
{
    m_Profiling.Clear();
    m_Profiling.bProfiling = 1;
}

// Drops the figures without a report, unlike FinishEmitterProfiling, which sends one.
void NMSViewerDataManager::InterruptEmitterProfiling()
{
    m_Profiling.Clear();
    m_Profiling.bProfiling = 0;
}

void NMSViewerDataManager::ComputeSkillEffect(UQvSkillEffect& Effect, APawn* Caster, TArray<APawn*>& Targets)
{
    // The target count is overwritten, while the emitter and particle totals add up over the six
    // lists and over repeated calls.
    m_Profiling.TargetNum = Targets.Num();
    for (const INT List : EmitterListOrder)
        ComputeEffectEmitter(Effect.EmitterLists[List], Caster, Targets);
}

void NMSViewerDataManager::ComputeEffectEmitter(TArray<UQvEffectEmitter*>& List, APawn* Caster, TArray<APawn*>& Targets)
{
    // Counted before the checks below, so an emitter without a usable class still adds to
    // EmitterNum but gets no entry in Emitters.
    m_Profiling.EmitterNum += List.Num();
    for (const UQvEffectEmitter* Description : List)
    {
        if (!Description)
            continue;
        const FEmitterClass* Class =
            GQvbSpawnSimpleEmitter ? Description->SimpleEmitterClass : Description->EmitterClass;
        if (!Class || !Class->DefaultObject)
            continue;
        if (Description->Flags & UQvEffectEmitter::PerTargetFlag)
        {
            // One is already counted, so only the further targets are added: a list of 3 with one
            // per-target emitter and 4 targets gives 3 + 3 = 6.
            m_Profiling.EmitterNum += Targets.Num() - 1;
            for (APawn* Target : Targets)
                AddEmitterCycle(*Class->DefaultObject, Target);
        }
        else
            AddEmitterCycle(*Class->DefaultObject, Caster);
    }
}

void NMSViewerDataManager::AddEmitterCycle(const AEmitter& Template, APawn* Owner)
{
    m_Profiling.ParticleNum += Template.ParticleCount;
    SkillProfilingData::FEmitterCycle Entry;
    // The class name is the key by which UpdateSkillEmitterObjects finds the live emitter on
    // Owner; the template only supplies the name and the particle count.
    Entry.Name = Template.ClassName;
    Entry.ParticleNum = Template.ParticleCount;
    Entry.Owner = Owner;
    m_Profiling.Emitters.AddItem(Entry);
}

// An entry goes through three states. With ObjectIndex -1 it has not been seen yet, and its
// owner's attached effects are searched by class name. Once found it has an index and bFound set.
// When the emitter ends, bFound is cleared but the index stays, so the entry is not bound again to
// a later emitter of the same class.
void NMSViewerDataManager::UpdateSkillEmitterObjects()
{
    for (SkillProfilingData::FEmitterCycle& Entry : m_Profiling.Emitters)
    {
        if (Entry.ObjectIndex == -1)
        {
            if (!Entry.Owner)
                continue;
            for (const AEmitter* Attached : Entry.Owner->AttachedEffects)
                if (Attached && Attached->ClassName == Entry.Name)
                {
                    Entry.bFound = 1;
                    Entry.ObjectIndex = Attached->GetIndex();
                    break;
                }
        }
        else if (Entry.bFound)
        {
            const AEmitter* Live = AEmitter::FindByIndex(Entry.ObjectIndex);
            // The name is compared as well, because the index may by now belong to another
            // emitter.
            if (!Live || Live->ClassName != Entry.Name || (Live->ObjectFlags & AEmitter::PendingKillFlag))
                Entry.bFound = 0;
        }
    }
}

void NMSViewerDataManager::UpdateSkillEffectCycle()
{
    guard(NMSViewerDataManager::UpdateSkillEffectCycle);
    APawn* Pawn = PlayerPawn();
    if (!m_Profiling.bProfiling || !Pawn)
        return;
    const FNMagicInfo* Info = Pawn->GetMagicInfo();
    const UBOOL bSkillOver = !Info || Info->Active == 0;

    // Must run before the loop, which relies on fresh bFound flags to tell the live emitters from
    // the ended ones.
    UpdateSkillEmitterObjects();
    UBOOL bAnyAlive = 0;
    for (SkillProfilingData::FEmitterCycle& Entry : m_Profiling.Emitters)
    {
        if (Entry.ObjectIndex == -1 || !Entry.bFound)
            continue;
        bAnyAlive = 1;
        const AEmitter* Live = AEmitter::FindByIndex(Entry.ObjectIndex);
        if (!Live)
            continue;
        const FLOAT Cost = static_cast<FLOAT>(CyclesToMilliseconds(Live->CycleCounters[0]) +
                                              CyclesToMilliseconds(Live->CycleCounters[1]));
        // The first sample is taken as it is; each later one halves the sum.
        const FLOAT Sum = Entry.AvgCost + Cost;
        // Costs of 4, 2 and 6 give 4, then (4 + 2) / 2 = 3, then (3 + 6) / 2 = 4.5. Recent samples
        // weigh more, so this is not the plain mean, which would be 4.
        Entry.AvgCost = Sum > Cost ? Sum * 0.5f : Sum;
        if (Cost > Entry.MaxCost)
            Entry.MaxCost = Cost;
    }
    // Both conditions are needed: emitters can outlast the cast, and a skill that is still active
    // may have emitters yet to appear.
    if (bSkillOver && !bAnyAlive)
        FinishEmitterProfiling();
    unguard;
}

void NMSViewerDataManager::FinishEmitterProfiling()
{
    guard(NMSViewerDataManager::FinishEmitterProfiling);
    if (!m_Profiling.bProfiling)
        return;
    // Cleared before the event goes out, so a further call, even one made while the event is
    // handled, returns at once.
    m_Profiling.bProfiling = 0;
    m_Profiling.FrameRate = 0.f;
    NCParam Param;
    // The number of entries, which tells the receiver how many numbered keys follow, counted from
    // 0. MaxEmitterNum below carries the larger or equal expected count from ComputeEffectEmitter.
    Param.AddParam(TEXT("EmitterNum"), m_Profiling.Emitters.Num());
    for (INT Index = 0; Index < m_Profiling.Emitters.Num(); ++Index)
    {
        const SkillProfilingData::FEmitterCycle& Entry = m_Profiling.Emitters(Index);
        Param.AddParam(FString::Printf(TEXT("EmitterName_%d"), Index), Entry.Name);
        Param.AddParam(FString::Printf(TEXT("EmitterParticleNum_%d"), Index), Entry.ParticleNum);
        // Despite the key names these values are milliseconds, not frames per second. FrameRate is
        // the sum of the averages: entries of 3 and 4.5 give 7.5.
        Param.AddParam(FString::Printf(TEXT("AvgEmitterFrameRate_%d"), Index), Entry.AvgCost);
        Param.AddParam(FString::Printf(TEXT("MaxEmitterFrameRate_%d"), Index), Entry.MaxCost);
        m_Profiling.FrameRate += Entry.AvgCost;
    }
    Param.AddParam(TEXT("FrameRate"), m_Profiling.FrameRate);
    Param.AddParam(TEXT("TargetNum"), m_Profiling.TargetNum);
    Param.AddParam(TEXT("MaxEmitterNum"), m_Profiling.EmitterNum);
    Param.AddParam(TEXT("MaxEmitterParticleNum"), m_Profiling.ParticleNum);
    ExecuteUIEvent(ProfilingReportEvent, Param.GetText());
    unguard;
}
