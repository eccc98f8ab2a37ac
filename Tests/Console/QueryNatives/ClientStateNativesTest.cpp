// The natives that answer from the client's state: the lobby's name checks and the way out of
// the game, class data, the player's items, clans, castles and constants, the shop's coin rate,
// the card game and the local client.
#include "QueryNativesTest.h"

#include "EventManager.h"
#include "Globals.h"
#include "ItemData.h"
#include "Binding/ScriptStructsContent.h"
#include "Console/NCConstantManager.h"
#include "Controls/NCModalessDialogBox.h"

// A Latin letter takes one unit and a Hangul syllable two, so eight syllables fill the sixteen
// units and a ninth, making eighteen, is refused. Under language 5 twelve letters pass and
// thirteen do not. An empty name is refused although it is within the limit.
TEST_F(QueryNativesTest, ANameFitsSixteenDisplayUnitsOrTwelveUnderLanguageFive)
{
    const struct
    {
        INT Language;
        const TCHAR* Name;
        INT Accepted;
    } Cases[] = {
        {0, TEXT("Abcdefghijklmnop"), 1},
        {0, TEXT("Abcdefghijklmnopq"), 0},
        {0, TEXT("\xAC00\xAC01\xAC02\xAC03\xAC04\xAC05\xAC06\xAC07"), 1},
        {0, TEXT("\xAC00\xAC01\xAC02\xAC03\xAC04\xAC05\xAC06\xAC07\xAC08"), 0},
        {0, TEXT(""), 0},
        {5, TEXT("Abcdefghijkl"), 1},
        {5, TEXT("Abcdefghijklm"), 0},
    };
    for (const auto& Case : Cases)
    {
        // The limit is chosen from this global at the time of the call, so it is set before each
        // check.
        GLanguageType = Case.Language;
        EXPECT_EQ(CallInt(TEXT("CheckNameLength"), [&](FScriptCall& Call) { Call.String(Case.Name); }), Case.Accepted)
            << Utf8(Case.Name) << " under language " << Case.Language;
    }
}

TEST_F(QueryNativesTest, ANameOfAnNpcInAnyLetterCaseIsNotValid)
{
    // The name is stored as "Gatekeeper" and asked for below as "gateKEEPER", so only a comparison
    // that ignores case finds it.
    GQvGameData->SetNpcData(1, FQvNpcData{TEXT("Gatekeeper"), 0});
    const auto Valid = [&](const TCHAR* Name) {
        return CallInt(TEXT("CheckValidName"), [=](FScriptCall& Call) { Call.String(Name); });
    };
    // A result of 0 means that the name is refused. The empty name gets it too, though it matches
    // no NPC.
    EXPECT_EQ(Valid(TEXT("gateKEEPER")), 0);
    EXPECT_EQ(Valid(TEXT("")), 0);
    EXPECT_EQ(Valid(TEXT("Wanderer")), 1);
}

// Outside a replay the native only sends RequestLogout and leaves the exit flag alone. During a
// replay it sets the flag and sends nothing.
TEST_F(QueryNativesTest, QuittingLogsOutUnlessAReplayPlays)
{
    CallInt(TEXT("ExecQuit"));
    EXPECT_EQ(Requests(TEXT("RequestLogout")).Num(), 1);
    EXPECT_FALSE(GIsRequestingExit);

    // Requests add up over the test, so the logout of the first half is cleared. Otherwise the
    // count of 0 at the end would fail.
    Network().ClearRequests();
    GQvReplayMode = 1;
    CallInt(TEXT("ExecQuit"));
    EXPECT_TRUE(GIsRequestingExit);
    EXPECT_EQ(Requests(TEXT("RequestLogout")).Num(), 0);
}

// What decides depends on the race. For race 0 the kind does: 0 gives class 0, 1 gives 10, and 2,
// which has no class, gives -1. For race 5 the gender does: 1 gives 124 and 5 gives 123 with the
// same kind. Race 4 still answers 53 for kind 7 and gender 9. Races 7 and -1 are unknown and give
// -1.
TEST_F(QueryNativesTest, ANewCharacterStartsAsTheClassOfItsRaceAndKindOrGender)
{
    const struct
    {
        INT Race, Kind, Gender, ClassID;
    } Cases[] = {
        {0, 0, 0, 0}, {0, 1, 0, 10}, {0, 2, 0, -1},  {3, 1, 0, 49},   {4, 7, 9, 53},
        {5, 0, 5, 123}, {5, 0, 1, 124}, {6, 5, 0, 183}, {6, 0, 0, 182}, {7, 0, 0, -1}, {-1, 0, 0, -1},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(CallInt(TEXT("CharacterCreateGetClassType"),
                          [&](FScriptCall& Call) { Call.Int(Case.Race).Int(Case.Kind).Int(Case.Gender); }),
                  Case.ClassID)
            << Case.Race << " " << Case.Kind << " " << Case.Gender;
    }
}

TEST_F(QueryNativesTest, TheStarterClassHasIndexZeroAndLevelTwo)
{
    // The helper covers the natives that take one class number and answer an integer. GetClassType
    // answers text and is therefore called on its own below.
    const auto ForClass = [&](const TCHAR* Native, INT ClassID) {
        return CallInt(Native, [=](FScriptCall& Call) { Call.Int(ClassID); });
    };
    EXPECT_EQ(ForClass(TEXT("GetClassIndex"), 2), 0);
    EXPECT_EQ(ForClass(TEXT("GetClassLevel"), 2), 2);
    // -1 and 192 both lie outside the classes that have a step, and the answer for them is -1, not
    // 0.
    EXPECT_EQ(ForClass(TEXT("GetClassStep"), -1), -1);
    EXPECT_EQ(ForClass(TEXT("GetClassStep"), 192), -1);
    // The record holds the role first and the class second: class 88 has role 3. Class 89 has no
    // record and answers 0.
    GQvGameData->AddClassRole(FQvClassRole{3, 88});
    EXPECT_EQ(ForClass(TEXT("GetClassRoleType"), 88), 3);
    EXPECT_EQ(ForClass(TEXT("GetClassRoleType"), 89), 0);
    EXPECT_TEXT_EQ(CallText(TEXT("GetClassType"), [](FScriptCall& Call) { Call.Int(-5); }), FString());
}

// The limit itself is still allowed: 1000000 passes and 1000001 is refused. The refusal also opens
// the modeless dialog box, which the allowed count must leave hidden.
TEST_F(QueryNativesTest, AnEtcItemCountPastItsLimitIsRefusedWithItsMessage)
{
    SetMessage(1338, TEXT("Too many."));
    FQvItemDataBase Arrow;
    Arrow.ItemKind = QVITEM_Etc;
    Arrow.ConsumeType = 2;
    // The count is checked against the item's own data, so class 17 needs a record before the
    // first call. The FItemID built below refers to it by ClassID alone.
    GQvItemData->SetItemData(17, Arrow);
    const auto Within = [&](SQWORD Count) {
        FItemID Item;
        Item.ClassID = 17;
        return CallInt(TEXT("CheckItemLimit"), [=](FScriptCall& Call) { Call.Struct(Item).Struct(FINT64(Count)); });
    };
    NCModalessDialogBox* Box = Console->GetConsole()->GetModalessDialogBox(1);
    // ASSERT and not EXPECT, because the lines below dereference the pointer and the test has to
    // stop here if it is null.
    ASSERT_NE(Box, nullptr);
    // The allowed count goes first, while the box is still closed. After a refusal the box is open
    // and the check that it stays hidden would say nothing.
    EXPECT_EQ(Within(1000000), 1);
    EXPECT_FALSE(Box->IsShowWindow(0));
    EXPECT_EQ(Within(1000001), 0);
    EXPECT_TRUE(Box->IsShowWindow(0));
}

TEST_F(QueryNativesTest, AnUnknownClanHasNoNameAndNameValueMinusOne)
{
    // The sixth argument, 42, is the number that GetClanNameValue answers for clan 7. The name is
    // stored separately by the next call.
    Console->AddPledgeInfo(7, 0, 0, 0, 0, 42, 1);
    Console->SetPledgeName(7, TEXT("Ravens"), nullptr);
    // Both natives are asked about the same clan, with the name as first and the value as second,
    // so a known and an unknown clan are compared in the same way.
    const auto Clan = [&](INT ClanID) {
        return std::make_pair(CallText(TEXT("GetClanName"), [=](FScriptCall& Call) { Call.Int(ClanID); }),
                              CallInt(TEXT("GetClanNameValue"), [=](FScriptCall& Call) { Call.Int(ClanID); }));
    };
    EXPECT_TEXT_EQ(Clan(7).first, FString(TEXT("Ravens")));
    EXPECT_EQ(Clan(7).second, 42);
    EXPECT_TEXT_EQ(Clan(8).first, FString());
    EXPECT_EQ(Clan(8).second, -1);
    // A castle that is not known answers region 0, unlike the clan value, where -1 marks the
    // unknown.
    EXPECT_EQ(CallInt(TEXT("GetCastleRegionID"), [](FScriptCall& Call) { Call.Int(99); }), 0);
}

// The natives answer through two channels: the return value tells whether the constant exists, and
// the variable passed by the script receives it. When the constant is missing the return value is
// 0 and the variable is not touched.
TEST_F(QueryNativesTest, AMissingConstantKeepsTheScriptsValue)
{
    NCConstantManager* Constants = Console->GetConstantManager();
    ASSERT_NE(Constants, nullptr);
    Constants->SetConstantInt(5, 250);
    Constants->SetConstantString(6, TEXT("gold"));
    // -3 differs from the stored 250 and from 0, so both a wrong hit and a reset to zero would
    // show. The missing constant 9 is asked for first, while this value is still in place.
    INT Value = -3;
    EXPECT_EQ(CallInt(TEXT("GetConstantInt"), [&](FScriptCall& Call) { Call.Int(9).Variable(Value); }), 0);
    EXPECT_EQ(Value, -3);
    EXPECT_EQ(CallInt(TEXT("GetConstantInt"), [&](FScriptCall& Call) { Call.Int(5).Variable(Value); }), 1);
    EXPECT_EQ(Value, 250);
    FString Text = TEXT("kept");
    EXPECT_EQ(CallInt(TEXT("GetConstantString"), [&](FScriptCall& Call) { Call.Int(6).Variable(Text); }), 1);
    EXPECT_TEXT_EQ(Text, FString(TEXT("gold")));
}

// With one alarm stored only index 0 is valid. Index 1 does not leave the caller's structure as it
// was: its day list is replaced by seven zeros.
TEST_F(QueryNativesTest, AnEventAlarmOutOfRangeLeavesSevenZeroDays)
{
    FQvEventAlarmData Alarm;
    Alarm.EventID = 4;
    GQvGameData->AddEventAlarmData(Alarm);
    EXPECT_EQ(CallInt(TEXT("GetEventAlarmDataCount")), 1);
    FEventAlarmUIData Data;
    // Two nines differ from the expected list in both length and content, so old entries that were
    // kept or merely added to would be noticed.
    Data.DayValues = {9, 9};
    CallInt(TEXT("GetEventAlarmDataByIndex"), [&](FScriptCall& Call) { Call.Int(1).Variable(Data); });
    EXPECT_EQ(Data.DayValues, (TArray<INT>{0, 0, 0, 0, 0, 0, 0}));
    CallInt(TEXT("GetEventAlarmDataByIndex"), [&](FScriptCall& Call) { Call.Int(0).Variable(Data); });
    EXPECT_EQ(Data.EventID, 4);
}

// With the shop off the rate is 0.01, whatever the ini section holds. With it on, the country's
// section gives 0.5, and the section ending in _Vintrel gives 0.25 once the tab setting is on and
// the server type is 2. A country without a section falls back to 0.01.
TEST_F(QueryNativesTest, TheCoinRateIsReadOnlyWhenThePrimeShopIsOn)
{
    GCountryName = TEXT("Nowhere");
    SetIniText(TEXT("localization.ini"), "[Nowhere_CashShop_Cateory]\nCOIN_MONEY_VALUE=0.5\n"
                                         "[Nowhere_CashShop_Cateory_Vintrel]\nCOIN_MONEY_VALUE=0.25\n");
    // The result starts at -1, which is none of the expected rates, so each answer must have been
    // written by the call.
    const auto Rate = [&] { return Call<FLOAT>(TEXT("GetZb_CashShopCoinToMoneyValue"), {}, -1.0f); };
    SetIniText(TEXT("qv.ini"), "[PrimeShop]\nUsePrimeShop=False\n");
    EXPECT_FLOAT_EQ(Rate(), 0.01f);
    SetIniText(TEXT("qv.ini"), "[PrimeShop]\nUsePrimeShop=True\n");
    EXPECT_FLOAT_EQ(Rate(), 0.5f);
    SetIniText(TEXT("qv.ini"), "[PrimeShop]\nUsePrimeShop=True\n[Localize]\nUseVintrelShopTabSetting=True\n");
    GQvServerType = 2;
    EXPECT_FLOAT_EQ(Rate(), 0.25f);
    // The shop is still on here and only the country changes, so 0.01 now comes from the missing
    // section and not from the switch.
    GCountryName = TEXT("Elsewhere");
    EXPECT_FLOAT_EQ(Rate(), 0.01f);
}

TEST_F(QueryNativesTest, TheLocalClientAnswersItsScreenAndState)
{
    GSEKScreenX = 1600;
    GSEKScreenY = 900;
    INT Width = 0;
    INT Height = 0;
    // Width and height come back through the two variables, in that order. They start at 0, so
    // neither can match by accident.
    CallInt(TEXT("GetCurrentResolution"), [&](FScriptCall& Call) { Call.Variable(Width).Variable(Height); });
    EXPECT_EQ(std::make_pair(Width, Height), std::make_pair(1600, 900));
    EXPECT_EQ(CallInt(TEXT("GetDisplayHeight")), 900);
    Console->SetUIState(TEXT("LoginState"), 1);
    // The expected text is what the console itself reports, not a literal, so the test requires
    // only that the native and GetUIState agree.
    EXPECT_TEXT_EQ(CallText(TEXT("GetGameStateName")), Console->GetUIState());
    EXPECT_EQ(CallInt(TEXT("CanUseAudio")), 1);
    // A window name no Flash window has: nothing happens.
    CallInt(TEXT("CallGFxFunction"),
            [](FScriptCall& Call) { Call.String(TEXT("NoSuchWnd")).String(TEXT("f")).String(TEXT("x")); });
}

TEST_F(QueryNativesTest, RestartTradeAnswersAndRestartPointsReachTheirRequests)
{
    CallInt(TEXT("ExecRestart"));
    EXPECT_EQ(Requests(TEXT("RequestRestart")).Num(), 1);

    // Accepting and refusing send the same request and differ only in its argument, so the two
    // lines checked below also fix the order.
    CallInt(TEXT("AnswerTradeRequest"), [](FScriptCall& Call) { Call.Bool(1); });
    CallInt(TEXT("AnswerTradeRequest"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_TEXT_EQ(Requests(TEXT("AnswerTradeRequest")), Lines({TEXT("1"), TEXT("0")}));

    // A first argument of -1 sends nothing. Of the two calls only the second appears in the log,
    // as "0|5", its arguments joined by a bar.
    CallInt(TEXT("ZB_RequestRestartPoint"), [](FScriptCall& Call) { Call.Int(-1).Int(5); });
    CallInt(TEXT("ZB_RequestRestartPoint"), [](FScriptCall& Call) { Call.Int(0).Int(5); });
    EXPECT_TEXT_EQ(Requests(TEXT("RequestRestartPoint")), Lines({TEXT("0|5")}));
}

TEST_F(QueryNativesTest, AGoodsItemsIconNameComesFromTheGameDataOrIsTheNoneName)
{
    GQvGameData->GetShopTables().SetGoodsIconName(8, TEXT("Icon.gift_box"));
    EXPECT_TEXT_EQ(CallText(TEXT("GetGoodsIconName"), [](FScriptCall& Call) { Call.Int(8); }), TEXT("Icon.gift_box"));
    // Goods 9 has no icon name, and the answer is then the text of a default FName, not an empty
    // string.
    EXPECT_TEXT_EQ(CallText(TEXT("GetGoodsIconName"), [](FScriptCall& Call) { Call.Int(9); }), FString(*FName()));
}

TEST_F(QueryNativesTest, TheCardGameRequestsAndTheEventUISwitchReachTheirOwners)
{
    CallInt(TEXT("CardUpdownGamePickNumber"), [](FScriptCall& Call) { Call.Int(3); });
    CallInt(TEXT("CardUpdownGameRewardRequest"));
    CallInt(TEXT("CardUpdownGameRetry"));
    CallInt(TEXT("CardUpdownGameQuit"));
    // Operations gives the names of the requests in the order in which they were sent, without
    // arguments. The picked number is therefore checked separately below.
    EXPECT_TEXT_EQ(Operations(), Lines({TEXT("CardUpdownGamePickNumber"), TEXT("CardUpdownGameRewardRequest"),
                                        TEXT("CardUpdownGameRetry"), TEXT("CardUpdownGameQuit")}));
    EXPECT_TEXT_EQ(Requests(TEXT("CardUpdownGamePickNumber")), Lines({TEXT("3")}));

    EXPECT_EQ(CallInt(TEXT("ZB_GetShowEventUI")), 0);
    // 2 and not 1, to show that the native passes the stored number on as it is and does not
    // reduce it to true or false.
    ZB_EventManager::GetObj()->ShowEventUI = 2;
    EXPECT_EQ(CallInt(TEXT("ZB_GetShowEventUI")), 2);
}
