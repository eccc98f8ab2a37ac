// The engine's side of a skill being played: the magic info a pawn keeps while it casts
// (UserRecord.h holds it), the skill effect a visual-effect name stands for, and the emitter
// descriptions of its six emitter lists. The stand-in records what is played ("TransientEffect
// 7 8 101 1 0") and keeps what a test sets.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

class AEmitter;
class APawn;

// The magic info of a casting pawn: the skill, its target and the actors it affects; the active
// word is 0 once the skill is over. Bit value 1 of the flag word marks a skill played by hand.
struct FNMagicInfo
{
    static constexpr DWORD PlayedByHandFlag = 0x1;
    INT SkillID = 0;
    INT Level = 0;
    INT SubLevel = 0;
    APawn* Target = nullptr;
    DWORD Flags = 0;
    INT Active = 0;
    // The skill effect the engine took for the skill; null for none. Not owned.
    class UQvSkillEffect* SkillEffect = nullptr;
    TArray<APawn*> AssociatedActors;
    void AddAssociatedActor(APawn* Actor) { AssociatedActors.AddItem(Actor); }
    // A combined skill action as the pawn viewer's mixing page hands it to the pawn: its kind, hit
    // time, value, aim, two words, the sequence to loop and up to MaxSequences sequences, and
    // (filled by the pawn's InitSkillAnimTime) when each sequence ends, in seconds from the start.
    static constexpr INT MaxSequences = 3;
    INT Kind = 0;
    FLOAT HitTime = 0.f;
    FLOAT Value = 0.f;
    INT Reserved = 0;
    FVector Direction;
    DWORD Words[2] = {};
    INT Reserved2 = 0;
    INT LoopIndex = 0;
    INT SequenceCount = 0;
    FString SequenceNames[MaxSequences];
    FLOAT SequenceEndTimes[MaxSequences] = {};
    void Clear(INT) { *this = FNMagicInfo{}; }
    void SetTargetActor(APawn* Actor) { Target = Actor; }
};

// An emitter class as an effect names it: its name and its default object, the template of the
// emitters it spawns (null when the default object is not an emitter). Not owned.
struct FEmitterClass
{
    FString Name;
    AEmitter* DefaultObject = nullptr;
};

// One emitter description of an effect's emitter list: the emitter class it spawns, and the
// lighter class spawned instead while GQvbSpawnSimpleEmitter is on (null for none). With
// PerTargetFlag it spawns once on every target, else once on the caster.
class CORE_API UQvEffectEmitter
{
public:
    DECLARE_GMALLOC_NEW
    static constexpr DWORD PerTargetFlag = 0x1;
    DWORD Flags = 0;
    const FEmitterClass* EmitterClass = nullptr;
    const FEmitterClass* SimpleEmitterClass = nullptr;
};

// A skill's visual effect: its name and six emitter lists (entries may be null; not owned).
// Playing it once on a caster and a target is recorded in Calls as
// "TransientEffect <caster id> <target id> <skill> <level> <sub-level>".
class CORE_API UQvSkillEffect
{
public:
    DECLARE_GMALLOC_NEW
    static constexpr INT EmitterListCount = 6;
    FString Name;
    TArray<UQvEffectEmitter*> EmitterLists[EmitterListCount];
    void TransientEffect(APawn* Caster, APawn* Target, INT SkillID, INT Level, INT SubLevel);
    TArray<FString> Calls;
};
