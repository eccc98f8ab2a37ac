// NMSViewerDataManager: the skill viewer's data, a process-wide singleton. It sends the game
// data's skills to the viewer's list as UI events (all of them once, or those a search finds),
// plays a skill from the player's pawn on its target (and on the spawned test pawns), and measures
// what the particle emitters of one played skill cost per frame, reporting the measurement when
// the skill is over.
#pragma once

#include "Array.h"
#include "Singleton.h"
#include "String.h"
#include "Binding/Package.h"

class APawn;
class AEmitter;
class UQvEffectEmitter;
class UQvSkillEffect;
struct FQvMagicSkillData;

class PANDREL_API NMSViewerDataManager : public TSingleton<NMSViewerDataManager>
{
public:
    // The UI events of the viewer: a skill row, the whole list sent, the data dropped, the
    // measurement's report, and a measured skill started.
    static constexpr INT SkillRowEvent = 4400;
    static constexpr INT ListSentEvent = 4410;
    static constexpr INT DataClearedEvent = 4420;
    static constexpr INT ProfilingReportEvent = 4430;
    static constexpr INT ProfilingSkillEvent = 4431;
    // The Type of a row a search found.
    static constexpr INT SearchedSkillType = 6;

    // The measurement of one played skill.
    struct SkillProfilingData
    {
        // One emitter of the skill: its class name, the particles of its template, its average
        // and largest cost in milliseconds, the live emitter's object index (-1 until found),
        // whether that emitter is still followed, and the actor it was spawned on (not owned).
        struct FEmitterCycle
        {
            FString Name;
            INT ParticleNum = 0;
            FLOAT AvgCost = 0.f;
            FLOAT MaxCost = 0.f;
            INT ObjectIndex = -1;
            INT bFound = 0;
            APawn* Owner = nullptr;
        };

        INT bProfiling = 0;
        // The sum of the averages, written when the results are reported.
        FLOAT FrameRate = 0.f;
        INT TargetNum = 0;
        INT EmitterNum = 0;
        INT ParticleNum = 0;
        TArray<FEmitterCycle> Emitters;

        void Clear() { *this = SkillProfilingData(); }
    };

    // Sends every skill (event 4400, Type its category), once until the flag is cleared.
    void AddAllItem();
    void SetIsLoaded(INT bLoaded) { m_bLoaded = bLoaded; }
    INT IsLoaded() const { return m_bLoaded; }
    // Searches: each sends, with Type 6, the lowest-level record of every skill that matches.
    void AddSkillByID(INT SkillID);
    void AddSkillByName(const FString& Text);
    void AddSkillByType(INT CastStyle);
    void AddSkillByVisualEffect(const FString& Name);
    // Appends to each array the levels and sub-levels of the skill it does not hold yet.
    void GetSkillLevelListByID(INT SkillID, TArray<INT>& Levels, TArray<INT>& SubLevels);
    // Plays the skill from the player's pawn on its target (itself without one), and on every
    // spawned test pawn while bWithSpawnedPawns is non-zero.
    void ExecuteSkill(INT SkillID, INT Level, INT SubLevel, const INT& bWithSpawnedPawns);
    // Non-zero: skills aimed at the ground show their area instead of being cast.
    void SetGroundSkillCursor(INT bOn) { m_GroundSkillCursor = bOn; }
    INT GetGroundSkillCursor() const { return m_GroundSkillCursor; }

    // Emitter profiling: start and interrupt both clear the measurement; an update measures one
    // frame and reports once the skill is over and its emitters are gone.
    void StartEmitterProfiling();
    void InterruptEmitterProfiling();
    INT IsProfilingEmitter() const { return m_Profiling.bProfiling; }
    void UpdateSkillEffectCycle();
    void FinishEmitterProfiling();
    void ComputeSkillEffect(UQvSkillEffect& Effect, APawn* Caster, TArray<APawn*>& Targets);
    void ComputeEffectEmitter(TArray<UQvEffectEmitter*>& List, APawn* Caster, TArray<APawn*>& Targets);
    void AddEmitterCycle(const AEmitter& Template, APawn* Owner);
    void UpdateSkillEmitterObjects();
    const SkillProfilingData& GetProfilingData() const { return m_Profiling; }

private:
    const FQvMagicSkillData* GetLowestLevelMSDataByID(INT SkillID) const;
    static INT GetProperSkillIndex(const FQvMagicSkillData* Skill);
    void SendSkillToUI(const FQvMagicSkillData* Skill, INT bSearched) const;
    // Walks the skill table once per skill id (through the first record of each run of one id)
    // and sends, searched or not, the lowest level of every skill the test passes.
    template <typename TTest>
    void SendMatchingSkills(INT bSearched, TTest&& Test) const;

    INT m_bLoaded = 0;
    INT m_GroundSkillCursor = 0;
    SkillProfilingData m_Profiling;
};
