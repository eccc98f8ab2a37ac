// Skill rows, skill conditions and a player with a target for the skill tests.
#pragma once

#include "Controller.h"
#include "GameData.h"
#include "ItemData.h"
#include "PlayerPawn.h"
#include "UserRecord.h"
#include "WorldView.h"

inline FQvMagicSkillData SkillRow(INT ID, INT Level, INT SubLevel = 0)
{
    FQvMagicSkillData Row;
    Row.SkillID = static_cast<WORD>(ID);
    Row.SkillLevel = static_cast<BYTE>(Level);
    Row.SkillSubLevel = static_cast<WORD>(SubLevel);
    return Row;
}

// Adds a skill row with its conditions.
inline void AddConditionedSkill(const MagicSkillUniqueKey& Key, const FQvMSConditionData& Condition, BYTE MagicType = 0)
{
    FQvMagicSkillData Row = SkillRow(Key.SkillID, Key.Level, Key.SubLevel);
    Row.MagicType = MagicType;
    GQvGameData->SetMagicSkillData(Row);
    GQvGameData->SetMSConditionData(Key, Condition);
}

// The player (object 1, with its pawn) and, when asked, a selected target (object 2) in the world
// view, with full HP, MP and CP of 100 each.
struct FSkillWorld
{
    explicit FSkillWorld(UGameEngine& InEngine) : Engine(InEngine), World(*InEngine.GetWorldView())
    {
        for (User* Character : {&Player, &Target})
        {
            Character->HP = Character->MaxHP = 100;
            Character->MP = Character->MaxMP = 100;
            Character->CP = Character->MaxCP = 100;
        }
        Player.ID = 1;
        Target.ID = 2;
        World.Users.Set(1, &Player);
        World.Users.Set(2, &Target);
        World.PlayerID = 1;
        PlayerPawn.ObjectID = 1;
        PlayerPawn.Controller = &PlayerController;
        PlayerController.Pawn = &PlayerPawn;
        TargetPawn.ObjectID = 2;
        Target.Pawn = &TargetPawn;
        SetPlayerPawn(Engine, &PlayerPawn);
    }
    ~FSkillWorld()
    {
        World.Users.Empty();
        World.PlayerID = 0;
        SetPlayerPawn(Engine, nullptr);
    }
    // The player's controller selects the target (or nothing).
    void SelectTarget(UBOOL bSelected = 1) { PlayerController.Target = bSelected ? &TargetPawn : nullptr; }

    UGameEngine& Engine;
    FQvWorldView& World;
    APawn PlayerPawn;
    APawn TargetPawn;
    AController PlayerController;
    User Player;
    User Target;
};
