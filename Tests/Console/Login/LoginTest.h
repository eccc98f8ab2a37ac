// The fixture of the login tests: the states fixture's console, event recorder and network
// record, with the login system texts of the game data, the engine's server list and helpers
// that read event parameters.
#pragma once

#include "../States/StatesTest.h"

#include "NetworkHandler.h"
#include "ServerManager.h"
#include "Console/LoginEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEventIDs.h"

class LoginTest : public StatesTest
{
protected:
    void SetUp() override
    {
        StatesTest::SetUp();
        ServerManager::GetObjPtr()->ClearServers();
    }

    // Defines system message Id with the text.
    static void SetMessage(INT Id, const TCHAR* Text)
    {
        FQvSystemMsgData Record;
        Record.Format = Text;
        GQvGameData->SetSystemMsgData(Id, Record);
    }

    // The value of Key in a parameter text; empty when it is missing.
    static FString ParamValue(const FString& Param, const TCHAR* Key)
    {
        FString Value;
        NCParam(Param).GetValue(FString(Key), Value);
        return Value;
    }

    // The recorded network operations, in order, without their arguments.
    TArray<FString> Operations() const
    {
        TArray<FString> Names;
        for (const FNetworkRequest& Request : const_cast<UGameEngine&>(Engine).GetNetworkHandler()->GetRequests())
            Names.AddItem(Request.Operation);
        return Names;
    }

    UNetworkHandler& Network() { return *Engine.GetNetworkHandler(); }
};
