// The fixture of the clan handler tests: the handler fixture with crest textures made in memory
// under the engine's crest texture names, and the clan records of the console's cache.
#pragma once

#include "../HandlerTest.h"

#include "Handlers/ClanEventIDs.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Window/UIEventIDs.h"

class ClanTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Recorder.Listen({ImportedCrestImageEvent});
    }
    void TearDown() override
    {
        HandlerTest::TearDown();
        appResetEngineTextures();
    }

    // A crest texture as the engine makes it from the server's answer (form 0 of its name).
    static UTexture* MakeCrest(INT Kind, INT WorldID, INT CrestID)
    {
        return RegisterEngineTexture(
            new UTexture(UGameEngine::CrestTextureName(Kind, WorldID, CrestID, 0), FImage(16, 12)));
    }
    PledgeInfo* Record(INT ClanID) { return Console->GetPledgeInfo(ClanID); }
    PledgeCrestRequest::PledgeCrestRequestManager& Crests() { return Console->GetInfoCache()->CrestRequests; }
    UNetworkHandler& Network() { return *Engine.GetNetworkHandler(); }
};
