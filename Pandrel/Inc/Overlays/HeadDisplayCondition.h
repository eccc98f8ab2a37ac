// The show conditions of a name plate: computed afresh for every actor in every frame from the
// character's engine record, the host's name options and the name-plate manager's show options,
// they say which elements of that actor's plate show. UserCondition holds what the rules read of
// the character; TargetNameCondition and its StatusBarCondition hold one flag per element.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class APawn;
class NCTargetNameManager;
class UGameEngine;
class User;

namespace HeadDisplay
{
// What the rules read besides the character: the viewer (the local player's pawn, its id and the
// id of the console's pet record), the engine and the name-plate manager's options.
struct SceneContext
{
    const APawn* Viewer = nullptr;
    INT PlayerID = 0;
    INT PetID = 0;
    const UGameEngine* Engine = nullptr;
    const NCTargetNameManager* Manager = nullptr;

    // The straight-line distance from the viewer to the pawn; a very large one without either.
    FLOAT DistanceTo(const APawn* Pawn) const;
    // Whether the viewer's controller targets the pawn.
    UBOOL IsViewerTarget(const APawn* Pawn) const;
    // The local player, or an NPC decoy of the local player (no one without a player).
    UBOOL IsPlayerOrDecoy(const User& Target) const;
    // Replay mode while the engine draws no names on replay.
    UBOOL IsReplayWithoutNames() const;
};

// The user types of GetUserType.
enum EUserType : INT
{
    UT_None = 0,
    UT_MarkedNpc = 1,
    UT_Npc = 2,
    UT_Servant = 3,
    UT_Player = 4,
};

// The bits of the first relation word the rules test.
constexpr DWORD PartyMemberRelation = 0x20;
constexpr DWORD PledgeMemberRelation = 0x100;
// The broadcast value that hides names and personal information.
constexpr INT BroadcastNamesHidden = 2;

struct UserCondition
{
    INT IsPlayer = 0;
    INT Hostile = 0;
    INT VirtualName = 0;
    INT DominionID = 0;
    INT RelationBits = 0;
    INT PvPPenalty = 0;
    INT TacticalSign = -1;
    INT BroadcastValue = 0;
    INT ColosseumTeam = 0;
    INT ColosseumPartyNum = 0;
    INT UserType = UT_None;

    void Initialize(const SceneContext& Scene, const User* Target, INT Broadcast);
    void Clear() { *this = UserCondition(); }
    static INT GetUserType(const User& Target);
};

struct StatusBarCondition
{
    INT HPBar = 0;
    INT BreathBar = 0;
    INT BowBar = 0;
    INT HungerBar = 0;

    void Initialize(const SceneContext& Scene, const User& Target, const UserCondition& Condition);
    void Clear() { *this = StatusBarCondition(); }
};

struct TargetNameCondition
{
    INT Name = 0;
    INT PledgeCrest = 0;
    INT AllyCrest = 0;
    INT NickName = 0;
    INT TacticalSign = 0;
    INT BroadcastObserver = 0;
    INT PartyMatchingMsg = 0;
    INT TargetingMark = 0;
    INT QuestMark = 0;
    INT CastingBar = 0;
    INT ChatBox = 0;
    INT NewbieMark = 0;
    INT APGrade = 0;
    StatusBarCondition StatusBar;

    // For a character.
    void Initialize(const SceneContext& Scene, const User& Target, const UserCondition& Condition, INT TargetingKind);
    // For a static object: its name and nickname follow the host's NPC-name option.
    void Initialize();
    void Clear() { *this = TargetNameCondition(); }
    // Every flag on (the show-all debug setting).
    void SetAll();

    static UBOOL IsNeedToShowName(const SceneContext& Scene, const User* Target, const UserCondition& Condition);
    static UBOOL IsNeedToShowPersonalInfo(const SceneContext& Scene, const User& Target, const UserCondition& Condition);
    static UBOOL IsNeedToShowPartyMatchingMessage(const User& Target, const UserCondition& Condition);
    static UBOOL IsShowableAddtionalInfo(const SceneContext& Scene, const User& Target, const UserCondition& Condition);
    static UBOOL IsNeedToShowCastingBar(const SceneContext& Scene, const User& Target, const UserCondition& Condition);
    static UBOOL IsNeedToShowChatBox(const SceneContext& Scene, const User& Target, const UserCondition& Condition);
    static UBOOL IsNeedToShowNewbieMark(const SceneContext& Scene, const User& Target);
    static UBOOL IsNeedToShowAPGrade(const User& Target);
};
}
