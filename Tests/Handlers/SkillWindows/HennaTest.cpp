// Dyes: the requests, the shop's lists and details, the player's own dyes in the dye cache, a game
// master's view, and the two host events.
#include "SkillWindowTest.h"

#include "GameData/NCHennaData.h"

// Feeds the dye receivers records built by Henna and compares the events, requests and cache
// contents that follow. Names and icons in the events are looked up in the game data, so
// AddGameData has to run before a test expects shop entries or details; two tests first make the
// calls without it to show that these are then dropped. The player's own dyes also go to the data
// manager's cache, which a game master's view must leave unchanged.
class HennaTest : public SkillWindowTest
{
protected:
    // Two ids describe one dye: this is the item's class id, which finds the item row, and Pattern
    // is the HennaID, which finds the dye's own row.
    static constexpr INT Dye = 4445;
    static constexpr INT Pattern = 12;

    static HennaItemInfoRecord Henna(INT Premium)
    {
        HennaItemInfoRecord Record;
        Record.HennaID = Pattern;
        Record.ClassID = Dye;
        Record.Num = 10;
        // More than 32 bits can hold, so a narrowed fee would show up in the compared lines.
        Record.Fee = 5000000000;
        Record.CanUse = 1;
        // Each stat is a present value and the change the dye makes, so this pair comes out as
        // INTnow=40 INTchange=4.
        Record.Stats[0] = {40, 4};
        Record.Stats[1] = {30, -2};
        Record.Premium = Premium;
        Record.Period = 7;
        Record.Zovuz = 123;
        return Record;
    }

    void AddGameData()
    {
        FQvItemDataBase Row = ItemRow(Dye);
        Row.Description = TEXT("A dye");
        GQvItemData->SetItemData(Dye, Row);
        GQvGameData->SetHennaData(Pattern, FQvHennaData{TEXT("Might"), TEXT("Raises STR"), TEXT("STR+1"), TEXT("HennaIcon")});
    }
};

TEST_F(HennaTest, RequestsReachTheNetworkWithTheirDyeIds)
{
    Console->RequestHennaItemList();
    Console->RequestHennaUnEquipList();
    NConsoleWnd::RequestHennaItemInfo(12);
    NConsoleWnd::RequestHennaEquip(13);
    NConsoleWnd::RequestHennaUnEquipInfo(14);
    NConsoleWnd::RequestHennaUnEquip(15);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestHennaItemList"), TEXT("RequestHennaUnEquipList"),
                                      TEXT("RequestHennaItemInfo 12"), TEXT("RequestHennaEquip 13"),
                                      TEXT("RequestHennaUnEquipInfo 14"), TEXT("RequestHennaUnEquip 15")}));
}

TEST_F(HennaTest, ShopListsShowDyesTheGameDataKnows)
{
    // The list header needs no lookup, so it is raised even while both entries after it are
    // dropped.
    Console->ReceiveHennaEquipList(5000000000);
    Console->AddHennaEquipInfo(Henna(0));
    Console->AddHennaUnequipInfo(Henna(0));
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("1640 Zovuz=|5000000000|")})) << "no game data: no entries";
    AddGameData();
    // The equip entry takes its name, description and icon from the item row. The unequip entry
    // below takes them from the dye's row, with STR+1 as the description.
    Console->AddHennaEquipInfo(Henna(0));
    Console->ReceiveHennaUnequipList(3);
    Console->AddHennaUnequipInfo(Henna(0));
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("1650 Name=|Item4445| Description=|A dye| IconName=|Icon4445| HennaID=12 ClassID=4445 "
                               "NumberOfItem=|10| Fee=|5000000000|"),
                          TEXT("1670 Zovuz=|3|"),
                          TEXT("1680 Name=|Might| Description=|STR+1| IconName=|HennaIcon| HennaID=12 ClassID=4445 "
                               "NumberOfItem=|10| Fee=|5000000000|")}));
}

TEST_F(HennaTest, APremiumDyesDetailsCarryItsDescriptionUnderTheOddEvent)
{
    const TCHAR* const Keys = TEXT(" NumOfItem=|10| Zovuz=|123| DyeIconName=|Icon4445| DyeName=|Item4445| "
                                   "TattooIconName=|HennaIcon| TattooName=|Might| TattooAddName=|STR+1|");
    Console->ReceiveHennaItemInfo(Henna(0));
    EXPECT_EQ(Recorder.Events.Num(), 0) << "no game data";
    AddGameData();
    struct FCase
    {
        void (NConsoleWnd::*Receiver)(const HennaItemInfoRecord&);
        INT Premium;
        INT Event;
        const TCHAR* Description;
    };
    // Premium 0 picks the even event; 1 and 2 alike pick the odd one after it and append the
    // description.
    const FCase Cases[] = {{&NConsoleWnd::ReceiveHennaItemInfo, 0, 1660, TEXT("")},
                           {&NConsoleWnd::ReceiveHennaItemInfo, 1, 1661, TEXT(" Description=|Raises STR|")},
                           {&NConsoleWnd::ReceiveHennaUnequipItemInfo, 0, 1690, TEXT("")},
                           {&NConsoleWnd::ReceiveHennaUnequipItemInfo, 2, 1691, TEXT(" Description=|Raises STR|")}};
    for (const FCase& Case : Cases)
    {
        NConsoleWnd* Target = Console;
        (Target->*Case.Receiver)(Henna(Case.Premium));
        ASSERT_EQ(Recorder.Events.Num(), 1);
        EXPECT_EQ(Recorder.Events[0].EventID, Case.Event);
        const TArray<FString> Lines = TakeLines();
        EXPECT_TRUE(Ends(Lines[0], FString::Printf(TEXT(" Premium=%d Period=7%s%s"), Case.Premium, Keys, Case.Description)))
            << Utf8(Lines[0]);
    }
    HennaItemInfoRecord None = Henna(0);
    // An id of -1 means there is no dye to remove, and 1671 goes out without keys. The dye rows
    // are cleared before the call, so the event can't depend on finding one.
    None.HennaID = -1;
    GQvGameData->Clear();
    Console->ReceiveHennaUnequipItemInfo(None);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("1671")})) << "nothing to remove, without looking anything up";
}

TEST_F(HennaTest, ThePlayersDyesAreKeptInTheDyeCache)
{
    NCHennaData* Cache = Data()->GetHennaData();
    // Put into the cache directly, so it adds no line to the events below; ReceiveHennaInfo has to
    // drop it.
    Cache->AddHennaInfo(99, 1);
    Console->ReceiveHennaInfo(Henna(0));
    EXPECT_EQ(Cache->GetHennaInfoCount(), 0) << "a new list starts empty";
    // An id of 0 is neither stored nor announced.
    Console->AddHennaInfo(0, 1);
    Console->AddHennaInfo(Pattern, 1);
    ASSERT_EQ(Cache->GetHennaInfoCount(), 1);
    EXPECT_EQ(Cache->GetHennaInfo(0)->HennaID, Pattern);

    Console->AddPremiumHennaInfo(30, 1700000000, 1, 0);
    // The cache holds one premium dye: this later record replaces the earlier one, and the id 0
    // below removes it and raises 2633 instead of 2632.
    Console->AddPremiumHennaInfo(30, 1800000000, 0, 1);
    ASSERT_NE(Cache->GetPremiumHennaInfo(), nullptr);
    EXPECT_EQ(Cache->GetPremiumHennaInfo()->ExpireTime, 1800000000);
    Console->AddPremiumHennaInfo(0, 0, 0, 0);
    EXPECT_EQ(Cache->GetPremiumHennaInfo(), nullptr);

    const TArray<FString> Lines = TakeLines();
    ASSERT_EQ(Lines.Num(), 5);
    EXPECT_TRUE(Begins(Lines[0], TEXT("260 HennaID=12 ClassID=4445 Num=|10| Fee=|5000000000| CanUse=1 INTnow=40 INTchange=4")));
    EXPECT_TEXT_EQ(Lines[1], TEXT("2630 ID=12 bActive=1"));
    EXPECT_TEXT_EQ(Lines[2], TEXT("2632 ID=30 ExpireTime=1700000000"));
    EXPECT_TEXT_EQ(Lines[3], TEXT("2632 ID=30 ExpireTime=1800000000"));
    EXPECT_TEXT_EQ(Lines[4], TEXT("2633"));
}

TEST_F(HennaTest, AGameMastersViewAndTheHostEventsRaiseTheirKeys)
{
    Console->GMReceiveHennaInfo(Henna(0));
    Console->GMAddHennaInfo(12, 0);
    // The arguments run id, period, active, so 7 is the period and 1 the active flag.
    Console->GMAddPremiumHennaInfo(30, 7, 1);
    Console->ShowInventoryWnd();
    Console->RaiseUIEvent3400();
    const TArray<FString> Lines = TakeLines();
    ASSERT_EQ(Lines.Num(), 5);
    EXPECT_TRUE(Begins(Lines[0], TEXT("2404 HennaID=12")));
    EXPECT_TEXT_EQ(Lines[1], TEXT("2403 ID=12 bActive=0"));
    EXPECT_TEXT_EQ(Lines[2], TEXT("2405 ID=30 bActive=1 Period=7")) << "bActive comes before Period";
    EXPECT_TEXT_EQ(Lines[3], TEXT("2631"));
    EXPECT_TEXT_EQ(Lines[4], TEXT("3400"));
    EXPECT_EQ(Data()->GetHennaData()->GetHennaInfoCount(), 0) << "a game master's view leaves the cache alone";
}

TEST_F(HennaTest, AGameScriptPlaysTheDyeReceiversByName)
{
    AddGameData();
    EXPECT_TRUE(Play(TEXT("AddHennaInfo"), MakeStack({Pattern, 1})));
    // The 24 values are HennaID, ClassID, Num, Fee and CanUse, then eight pairs of present value
    // and change numbered 1 to 16, then Premium, Period and Zovuz. Premium 1 selects event 1661.
    EXPECT_TRUE(Play(TEXT("ReceiveHennaItemInfo"),
                     MakeStack({Pattern, Dye, 10, 20, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 7, 99})));
    // Play returns true here too, so its result doesn't tell whether the record was complete; the
    // number of lines does.
    EXPECT_TRUE(Play(TEXT("ReceiveHennaItemInfo"), MakeStack({Pattern, Dye, 10})));
    const TArray<FString> Lines = TakeLines();
    ASSERT_EQ(Lines.Num(), 2) << "a short record changes nothing";
    EXPECT_TEXT_EQ(Lines[0], TEXT("2630 ID=12 bActive=1"));
    EXPECT_TRUE(Begins(Lines[1], TEXT("1661 HennaID=12 ClassID=4445 Num=|10| Fee=|20| CanUse=1 INTnow=1 INTchange=2")));
    EXPECT_TRUE(Holds(Lines[1], TEXT("CHAnow=15 CHAchange=16 Premium=1 Period=7 NumOfItem=|10| Zovuz=|99|")));
}
