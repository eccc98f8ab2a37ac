// The fixture of the lobby tests: the login fixture's console, event recorder and network record,
// with a level for the lobby pawns, the start-up lobby spots and helpers that make the engine's
// character list.
#pragma once

#include "../Login/LoginTest.h"

#include "Level.h"
#include "LobbyGlobals.h"
#include "LobbySpots.h"

class LobbyTest : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        appResetLobbySpots();
        appResetLobbyGlobals();
        Engine.GetWorldView()->Level = &Level;
    }

    void TearDown() override
    {
        Console->ClearAllLobbyCharacter();
        Engine.GetWorldView()->Level = nullptr;
        appResetLobbyGlobals();
        LoginTest::TearDown();
    }

    static User MakeCharacter(const TCHAR* Name)
    {
        User Character;
        Character.Name = Name;
        Character.PawnClassName = FString::Printf(TEXT("Lobby.%s"), Name);
        return Character;
    }

    // The engine's list of the named characters, in order.
    static TMap<FString, User> MakeList(std::initializer_list<const TCHAR*> Names)
    {
        TMap<FString, User> Users;
        for (const TCHAR* Name : Names)
            Users.Set(Name, MakeCharacter(Name));
        return Users;
    }

    // The lobby characters' names, in lobby order.
    TArray<FString> LobbyNames()
    {
        TArray<FString> Names;
        for (INT Index = 0; Index < Console->GetLobbyCharacterCount(); ++Index)
            Names.AddItem(Console->GetLobbyUser(Index)->Name);
        return Names;
    }

    ULevel Level;
};
