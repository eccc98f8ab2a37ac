// The fixture of the clan manager, recruit board and clan bonus tests: the clan fixture with every
// event of those handlers recorded in the order raised, Flash object events included (through the
// Flash UI's debug route, which notes each object event's members), the player's record, and the
// clan manager of the chosen version.
#pragma once

#include "ClanTest.h"

#include "Config.h"
#include "Flash/GFxUIManager.h"
#include "FlashParams.h"
#include "Handlers/NCPledgeManager.h"
#include "UserRecord.h"
#include "WorldView.h"
#include "WorldPlayer.h"

class ClanEventTest : public ClanTest
{
protected:
    static constexpr INT PlayerID = 900;

    void SetUp() override
    {
        ClanTest::SetUp();
        GGFxDebugEnable = 1;
        Recorder.Listen({GFxUIManager::GDE_Event, 320,  330,   340,   350,   370,   380,   400,   410,   420,
                         430,  440,  450,   460,   470,   480,   490,   500,   3580,  5000,  5180,  9570,
                         9630, 10440, 10441, 10450, 10470, 10490, 10500, 10560, 10610, 10700, 10730, 10740,
                         10800, 10810, 10820, 20190, 20191, 20192, 20193, 20194});
        Player.ID = PlayerID;
        Player.Name = TEXT("Aldric");
    }
    void TearDown() override
    {
        LeaveWorld();
        for (const TCHAR* Key : {TEXT("UsePledgeV2Live"), TEXT("UsePledgeV2Vintrel")})
            GConfig->RemoveKey(TEXT("Localize"), Key, TEXT("Qv.ini"));
        ClanTest::TearDown();
    }

    // The player's record as the engine's world holds it.
    void EnterWorld()
    {
        Engine.GetWorldView()->Users.Set(PlayerID, &Player);
        PlayerBody.Place(Engine, PlayerID);
    }
    void LeaveWorld()
    {
        Engine.GetWorldView()->Users.Remove(PlayerID);
        Engine.GetWorldView()->PlayerID = 0;
        SetPlayerPawn(Engine, nullptr);
    }

    // A manager of version 2 or 1, chosen through the ini switch of the live service.
    void UseVersion(INT Version)
    {
        GQvServerType = 1;
        GConfig->SetBool(TEXT("Localize"), TEXT("UsePledgeV2Live"), Version == 2, TEXT("Qv.ini"));
        Console->SetPledgeManager();
        Recorder.Clear();
    }
    NCPledgeManagerV2& Manager() { return *static_cast<NCPledgeManagerV2*>(Console->GetPledgeManager()); }

    // The recorded events in order, then forgotten: a text event as "ID key=value ..." (texts in
    // bars), a Flash object event as "obj ID name=value,..." (an element list as "Elements(N)").
    TArray<FString> TakeEvents()
    {
        const TArray<FString> Lines = Recorder.Lines();
        TArray<FString> Found;
        INT Index = 0;
        for (const FRecordedUIEvent& Event : Recorder.Events)
        {
            if (Event.EventID == GFxUIManager::GDE_Event)
            {
                const FString Members = ChatParam(Event.Param, TEXT("Msg"));
                Found.AddItem(FString(TEXT("obj ")) + ChatParam(Event.Param, TEXT("Method")) +
                              (Members == TEXT("void") ? FString() : FString(TEXT(" ")) + Members));
            }
            else
                Found.AddItem(Lines[Index]);
            ++Index;
        }
        Recorder.Clear();
        return Found;
    }
    // The last Flash object event with its elements: "ID {name=value ... {element} ...}".
    static std::string LastFlashObject()
    {
        const GFxUIManager::FValueEvent& Event = GFxUIManager::GetObj()->GetLastValueEvent();
        return std::to_string(Event.EventID) + " " + DescribeFlashParams(Event.Params);
    }

    // One row of a receiver table: the receiver, its values and the events it raises in order.
    struct FEventCase
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        std::initializer_list<const TCHAR*> Expected;
    };
    void PlayCases(std::initializer_list<FEventCase> Cases)
    {
        for (const FEventCase& Case : Cases)
        {
            Play(Case.Receiver, Case.Values);
            EXPECT_TEXT_EQ(TakeEvents(), Lines(Case.Expected)) << Utf8(Case.Receiver);
        }
    }

    User Player;
    FWorldPlayerPawn PlayerBody;
};
