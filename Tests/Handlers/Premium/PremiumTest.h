// The fixture of the premium shop and event handler tests: the handler console with the recorder
// listening to every text event of these receivers, the last Flash object event as text, a
// player record in the world, and the game data forgotten after each test.
#pragma once

#include "../HandlerTest.h"

#include "FlashParams.h"
#include "Flash/GFxUIManager.h"
#include "GameData.h"
#include "Handlers/PremiumEventIDs.h"
#include "Handlers/PremiumRecords.h"
#include "ItemData.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "WorldView.h"

#include <string>

class PremiumTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Recorder.Listen({// Cash shop.
                         9011, 9012, 9013, 9014, 9015, 9016, 9020, 9021, 9022, 9023, 9025, 9026, 9027, 9028, 9030,
                         9031, 9040, 9041, 9050, 9051, 9060, 9061, 9080, 9090, 9091, 9101, 9110, 9120, 9121, 9130,
                         9140, 10000, 10001,
                         // Goods inventory.
                         5601, 5602, 5603, 5604,
                         // VIP and the lucky game.
                         20140, 20141, 20142, 20143, 20145, 20150, 20151,
                         // Attendance.
                         10050, 10051,
                         // Dazov and the companion.
                         5100, 5110, 5120, 5460, 5461, 5462, 5463, 5464,
                         // To-do list and one-day rewards.
                         20160, 20161, 20162, 20163, 20164, 20165, 20166, 20170, 20171, 20172, 20173, 20174, 20175,
                         20176, 20177,
                         // Beauty shop and clan hall.
                         9439, 10100, 10110});
    }

    void TearDown() override
    {
        Engine.GetWorldView()->Users.Remove(Player.ID);
        GQvGameData->Clear();
        GQvItemData->Clear();
        HandlerTest::TearDown();
    }

    // The player's record, placed in the world.
    User& PlacePlayer(const TCHAR* Name = TEXT("Odrin"))
    {
        Player.ID = 4101;
        Player.Name = Name;
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        PlayerBody.Place(Engine, Player.ID);
        return Player;
    }

    static void AddItem(INT ClassID, const TCHAR* Name, const TCHAR* Description, const TCHAR* Icon)
    {
        FQvItemDataBase Row;
        Row.Name = Name;
        Row.Description = Description;
        Row.IconName = Icon;
        GQvItemData->SetItemData(ClassID, Row);
    }

    static FQvShopTables& Shop() { return GQvGameData->GetShopTables(); }

    // The last Flash object event as "ID {member=value ...}", and how many were raised.
    static std::string LastFlash()
    {
        const GFxUIManager::FValueEvent& Event = GFxUIManager::GetObj()->GetLastValueEvent();
        return std::to_string(Event.EventID) + " " + DescribeFlashParams(Event.Params);
    }
    static INT FlashCount() { return GFxUIManager::GetObj()->GetValueEventCount(); }

    User Player;
    FWorldPlayerPawn PlayerBody;
};
