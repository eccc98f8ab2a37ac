// User: the engine's record of one character (the player, a target, any other user or creature)
// as the UI reads it, and APawn, the character's body in the world. The values that have no
// meaning of their own in the UI are kept in the order in which the scripts receive them.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

class CORE_API APawn
{
public:
    DECLARE_GMALLOC_NEW

    FVector Location;
    // Where the pawn faces, and the field of view of its camera in degrees.
    FRotator Rotation;
    FLOAT FovAngle = 90.f;
    // The object id of the character.
    INT ObjectID = 0;
    // The action the pawn is set on (6 and 11 aim an area skill).
    INT PrimeAction = 0;
    UBOOL PrimeActionIs(INT Action) const { return PrimeAction == Action; }
    // Engine flags of the actor that the UI's cursor choice reads: an item-like actor, and the
    // two tests it asks of a selected target, in the order it asks them.
    UBOOL bItemLike = 0;
    UBOOL bFirstCursorTest = 0;
    UBOOL bSecondCursorTest = 0;
};

class CORE_API User
{
public:
    DECLARE_GMALLOC_NEW

    // The capacity of the second name, which the record keeps inline; a name that fills it has
    // no terminator.
    static constexpr INT InlineNameLength = 24;

    const TCHAR* GetName() const { return *Name; }
    INT GetDecoyMasterID() const { return DecoyMasterID; }
    DOUBLE GetExpPercentRate() const { return ExpPercentRate; }
    INT GetUltimateSkillPoint() const { return UltimateSkillPoint; }

    INT ID = 0;
    FString Name;
    TCHAR Name2[InlineNameLength] = {};
    // With TransformID, selects the game data's transformation row.
    INT UserValue1 = 0;
    INT Race = 0;
    INT OriginalClassID = 0;
    INT Level = 0;
    INT UserValue2 = 0;
    INT CurrentClassID = 0;
    SQWORD SP = 0;
    INT HP = 0;
    INT MaxHP = 0;
    INT MP = 0;
    INT MaxMP = 0;
    INT CP = 0;
    INT MaxCP = 0;
    SQWORD UserValue64A = 0;
    INT UserValue5 = 0;
    INT ClanID = 0;
    INT UserValue6 = 0;
    SQWORD UserValue64B = 0;
    INT UserValues7[17] = {};
    DOUBLE UserValueDouble = 0.0;
    INT UserValues8[12] = {};
    SWORD UserValues8Short[2] = {};
    INT Nobless = 0;
    UBOOL bHero = 0;
    // Set for a creature that is not a player.
    UBOOL bNPC = 0;
    UBOOL bUserFlags[4] = {};
    // Null while the character has no body in the world.
    APawn* Pawn = nullptr;
    SWORD AttrValues[8] = {};
    // Below 1: no transformation.
    INT TransformID = 0;
    SWORD UserValue9Short = 0;
    INT UserValues9[3] = {};
    INT NickColor = 0;
    INT UserValues10[3] = {};
    INT DecoyMasterID = 0;
    INT UserValues11[7] = {};
    DOUBLE ExpPercentRate = 0.0;
    INT UltimateSkillPoint = 0;
    INT TacticalSign = 0;
    BYTE RemainAbilityPoint = 0;
    // 1 to 19 while the user is disguised under a virtual name; 0 otherwise.
    INT DisguiseType = 0;
    // State bits of the user (0x4000 and 0x8000 together mark a hostile user).
    DWORD StateFlags = 0;
    UBOOL bPrivateShopOpen = 0;
    UBOOL IsPrivateShopOpenState() const { return bPrivateShopOpen; }
};
