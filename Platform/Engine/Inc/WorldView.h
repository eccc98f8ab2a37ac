// FQvWorldView: the game world as the UI's cursor choice reads it: the actor under the pointer,
// the user records of the characters around, the player's own record. The player's pawn is the
// first viewport's actor's, and the current target the player's controller's. The host (or a
// test) fills it; it owns none of the objects it points to.
#pragma once

#include "App.h"
#include "Array.h"
#include "Level.h"
#include "Malloc.h"
#include "Map.h"
#include "UserRecord.h"

struct CORE_API FQvWorldView
{
    DECLARE_GMALLOC_NEW

    // The user records by object id.
    TMap<INT, User*> Users;
    // The object id of the player's own record (0 for none).
    INT PlayerID = 0;
    // The actor under the pointer (a character, a vehicle part or an item on the ground); null
    // for none.
    APawn* PointedActor = nullptr;
    // The actor under the pointer when it is no character (a fly-move mark); null for none.
    AActor* MouseOverActor = nullptr;
    // The level of the player's controller; null while there is none.
    ULevel* Level = nullptr;

    User* FindUser(INT ObjectID) const
    {
        User* const* Found = Users.Find(ObjectID);
        return Found ? *Found : nullptr;
    }
    // The first user of that name (letter case ignored); null for none.
    User* FindUser(const FString& Name) const
    {
        for (const auto& Pair : Users)
        {
            if (Pair.Value && appStricmp(*Pair.Value->Name, *Name) == 0)
                return Pair.Value;
        }
        return nullptr;
    }
};
