// The window, chat and action natives: the chat input's texts and item links, the charge page's
// address check, the answers to the server, the soulshot slots' range and a skill used with its
// changed id and its cool time.
#include "QueryNativesTest.h"

#include "Config.h"
#include "GameEngine.h"
#include "LaunchURL.h"
#include "Viewport.h"
#include "Binding/ScriptStructsItem.h"
#include "GameData/NCDataManager.h"
#include "ItemWindows/NCCoolTimeIcon.h"
#include "TargetingScene.h"
#include "TestWindows.h"
#include "TextControls/TextLinkInfo.h"

// Calls the natives through which scripts act on the client and checks the effect where it
// arrives: as an event with parameters, a request at the network object, a launched address, a
// call on the player's pawn or a changed window order. Requests, events and recorded calls pile
// up, so the tests empty them before the step they want to judge. The skill tests build on state
// from their own earlier steps, such as a changed id or a cool-time entry, so their order matters.
class WindowActionNativesTest : public QueryNativesTest
{
protected:
    // The event under which the chat natives deliver their text; tests listen for it and read its
    // parameters back.
    static constexpr INT ChatInput = 560;

    // Writes the item id and, only when a name is given, the text after it. The name is kept as a
    // bare pointer, so it must outlive the returned function, as a literal does.
    static FArguments Item(INT ClassID, INT ServerID, const TCHAR* Name = nullptr)
    {
        return [=](FScriptCall& Call) {
            FItemID Value;
            Value.ClassID = ClassID;
            Value.ServerID = ServerID;
            Call.Struct(Value);
            if (Name)
                Call.String(Name);
        };
    }
    static FArguments Ints(INT First, INT Second)
    {
        return [=](FScriptCall& Call) { Call.Int(First).Int(Second); };
    }
    // The first value of each skill use sent, the skill's id.
    TArray<FString> SkillsSent()
    {
        TArray<FString> Ids;
        for (const FString& Line : Requests(TEXT("RequestMagicSkillUse")))
        {
            TArray<FString> Values;
            Line.ParseIntoArray(TEXT("|"), &Values);
            // A request without values still adds an entry, so the number of ids equals the number
            // of requests sent.
            Ids.AddItem(Values.Num() ? Values[0] : FString());
        }
        // Reading also clears, so each call reports only the skill uses since the one before.
        Network().ClearRequests();
        return Ids;
    }
};

TEST_F(WindowActionNativesTest, TextGoesIntoTheChatInputAppendedOrNot)
{
    Listen({ChatInput});
    // The text ends in a blank, which must reach the chat input untrimmed.
    CallInt(TEXT("SetChatMessage"), [](FScriptCall& Call) { Call.String(TEXT("/trade ")).Bool(0); });
    CallInt(TEXT("SetChatMessage"), [](FScriptCall& Call) { Call.String(TEXT("hello")).Bool(1); });
    const TArray<FString> Params = EventParams(ChatInput);
    ASSERT_EQ(Params.Num(), 2);
    EXPECT_TEXT_EQ(ParamValue(Params[0], TEXT("IsAppend")), TEXT("0"));
    EXPECT_TEXT_EQ(ParamValue(Params[0], TEXT("String")), TEXT("/trade "));
    EXPECT_TEXT_EQ(ParamValue(Params[1], TEXT("IsAppend")), TEXT("1"));
    EXPECT_TEXT_EQ(ParamValue(Params[1], TEXT("String")), TEXT("hello"));
}

TEST_F(WindowActionNativesTest, AnItemLinkNamesTheInstanceOrElseTheKind)
{
    // A server id above zero makes a link of type 1 with that id, so 57 and 5 give type 1, id 5.
    // With 0 or -3 the link falls back to type 2 and the class id 57. The class id is carried in
    // either case.
    const struct
    {
        INT ClassID, ServerID;
        INT Type, ID;
    } Cases[] = {{57, 0, 2, 57}, {57, 5, 1, 5}, {57, -3, 2, 57}};
    Listen({ChatInput});
    for (const auto& Case : Cases)
    {
        // Without this the count of one event below would fail from the second case on.
        Events.Empty();
        CallInt(TEXT("SetItemTextLink"), Item(Case.ClassID, Case.ServerID, TEXT("Long Sword")));
        const TArray<FString> Params = EventParams(ChatInput);
        ASSERT_EQ(Params.Num(), 1) << Case.ServerID;
        EXPECT_TEXT_EQ(ParamValue(Params[0], TEXT("IsAppend")), TEXT("1"));
        TArray<TextLinkInfo> Links;
        // The link is parsed back out of the text, so the test does not depend on how links are
        // written.
        TextLinkInfo::ParseTextLinks(ParamValue(Params[0], TEXT("String")), Links);
        ASSERT_EQ(Links.Num(), 1);
        EXPECT_EQ(Links[0].Type, Case.Type);
        EXPECT_EQ(Links[0].ID, Case.ID);
        EXPECT_EQ(Links[0].ClassID, Case.ClassID);
        EXPECT_TEXT_EQ(Links[0].Title, TEXT("Long Sword"));
    }
    // A class id of 0 or below names no item, so no event may be sent at all.
    Events.Empty();
    CallInt(TEXT("SetItemTextLink"), Item(0, 0, TEXT("Nothing")));
    CallInt(TEXT("SetItemTextLink"), Item(-1, 0, TEXT("Nothing")));
    EXPECT_EQ(EventCount(ChatInput), 0);
}

// The engine's client runs its step before an outside browser first, whatever the address.
TEST_F(WindowActionNativesTest, TheChargePageOpensOnlyAnHttpsAddress)
{
    UClient* Client = Console->GetEngine()->GetClient();
    ASSERT_NE(Client, nullptr);
    // The third row begins with https but carries further words after a blank, so looking at the
    // start of the address is not enough. The last row has no address under the expected key. Each
    // of these must open nothing.
    const struct
    {
        const char* Ini;
        TArray<FString> Opened;
    } Cases[] = {
        {"[URL]\nGamePointURL=https://pay.example.com/charge?a=1\n", {TEXT("https://pay.example.com/charge?a=1")}},
        {"[URL]\nGamePointURL=http://pay.example.com/charge\n", {}},
        {"[URL]\nGamePointURL=https://pay.example.com -new-window file:///etc/passwd\n", {}},
        {"[URL]\nGamePointURL=file:///etc/passwd\n", {}},
        {"[URL]\nOther=1\n", {}},
    };
    for (const auto& Case : Cases)
    {
        SetIniText(TEXT("qv.ini"), Case.Ini);
        FLaunchURLCapture Capture;
        Client->Calls.Empty();
        CallInt(TEXT("ShowCashChargeWebSite"));
        EXPECT_TEXT_EQ(Capture.URLs(), Case.Opened) << Case.Ini;
        EXPECT_TEXT_EQ(Client->Calls, TArray<FString>({TEXT("BeforeExternalBrowser")})) << Case.Ini;
    }
}

TEST_F(WindowActionNativesTest, AnswersToTheServerAndSoulshotSlotsReachTheNetwork)
{
    Network().ClearRequests();
    CallInt(TEXT("ResponsePetitionAlarm"));
    CallInt(TEXT("SelectChangeAttributeItem"), Ints(3, 4));
    EXPECT_TEXT_EQ(Operations(), (TArray<FString>{TEXT("ResponsePetitionAlarm"), TEXT("RequestSelectChangeAttributeItem")}));
    EXPECT_TEXT_EQ(Requests(TEXT("RequestSelectChangeAttributeItem")), TArray<FString>{TEXT("3|4")});

    Console->SetUIState(TEXT("GamingState"), 1);
    Network().ClearRequests();
    // Slots 0, 5 and -1 are refused by both natives, while slot 1 below is accepted; the item id
    // is the same throughout, so only the slot decides.
    for (const INT Slot : {0, 5, -1})
    {
        CallInt(TEXT("SoulShotSlotClicked"), Ints(Slot, 1835));
        CallInt(TEXT("SoulShotSlotSelected"), Ints(Slot, 1835));
    }
    EXPECT_EQ(Requests(TEXT("RequestAutoSoulShot")).Num(), 0);
    CallInt(TEXT("SoulShotSlotSelected"), Ints(1, 1835));
    EXPECT_TEXT_EQ(Requests(TEXT("RequestAutoSoulShot")), TArray<FString>{TEXT("1835|3|0")});
}

TEST_F(WindowActionNativesTest, ASkillIsUsedUnderItsChangedIdAndNotWhileItCoolsDown)
{
    NCDataManager* Data = Console->GetDataManager();
    ASSERT_NE(Data, nullptr);
    // The skill is named by its class id: 100 is what arrives as the first value of the request,
    // not the server id 9.
    const FArguments UseSkill100 = [](FScriptCall& Call) {
        FItemID Skill;
        Skill.ClassID = 100;
        Skill.ServerID = 9;
        Call.Struct(Skill).Int(2);
    };
    Network().ClearRequests();
    CallInt(TEXT("UseSkill"), UseSkill100);
    EXPECT_TEXT_EQ(SkillsSent(), TArray<FString>{TEXT("100")});

    // From here on skill 100 stands for 200. The script still passes 100, and the change happens
    // on the way to the network.
    Data->AlterTimeAddItem(100, 200);
    CallInt(TEXT("UseSkill"), UseSkill100);
    EXPECT_TEXT_EQ(SkillsSent(), TArray<FString>{TEXT("200")});

    // The entry belongs to the changed id 200, not to the 100 the script passes, so the use is
    // held back only if the id is changed before the cool time is looked up.
    NCCoolTimeIcon* CoolTime = Data->CoolTimeAddItem(200, 2, 0);
    ASSERT_NE(CoolTime, nullptr);
    CoolTime->StartCoolTime(60.0, 30.0);
    CallInt(TEXT("UseSkill"), UseSkill100);
    EXPECT_EQ(SkillsSent().Num(), 0);
}

// A ground skill without a cool-time entry runs as the pawn's own action only: stopped, the skill
// pending and the aiming action of its target type; nothing is sent and no area is shown. With a
// cool-time entry that has ended the skill goes through the console's skill use, area included.
TEST_F(WindowActionNativesTest, AGroundSkillWithoutACoolTimeEntryOnlyStartsThePawnsAiming)
{
    // Supplies the player's pawn whose calls are checked below, so it has to exist before the
    // first skill is used.
    FTargetingScene Scene(Engine);
    constexpr INT RainID = 1230;
    constexpr INT WallID = 1231;
    // The two skills differ in target type only: 12 must lead to aiming action 6 and 23 to action
    // 11.
    for (const auto& [ID, TargetType] : {std::pair{RainID, 12}, std::pair{WallID, 23}})
    {
        FQvMagicSkillData Skill;
        Skill.SkillID = static_cast<WORD>(ID);
        Skill.SkillLevel = 1;
        Skill.CastRange = 900;
        Skill.TargetType = static_cast<BYTE>(TargetType);
        GQvGameData->SetMagicSkillData(Skill);
    }
    // Only the rain skill gets area data; its decal and size 150 come back in the region calls at
    // the end.
    GQvGameData->AddMSAffectData(FQvMSAffectData{RainID, 1, TEXT("Decal.FireRain"), 150});
    auto UseSkill = [this](INT ID) {
        CallInt(TEXT("UseSkill"), [ID](FScriptCall& Call) {
            FItemID Skill;
            Skill.ClassID = ID;
            Call.Struct(Skill).Int(2);
        });
    };
    Network().ClearRequests();
    const struct
    {
        INT ID;
        INT PrimeAction;
    } Cases[] = {{RainID, 6}, {WallID, 11}};
    for (const auto& Case : Cases)
    {
        // Emptied for each case, because the comparison covers the whole list in order: the stop
        // has to come before the aiming action.
        Scene.PlayerPawn.Calls.Empty();
        UseSkill(Case.ID);
        EXPECT_TEXT_EQ(Scene.PlayerPawn.Calls,
                       (TArray<FString>{TEXT("NActionStop"), FString::Printf(TEXT("SetPrimeActionID %d"), Case.PrimeAction)}))
            << Case.ID;
        EXPECT_EQ(Scene.PlayerPawn.PendingSkillID, Case.ID);
    }
    EXPECT_TEXT_EQ(Engine.ProjectedRegionCalls, TArray<FString>());
    EXPECT_EQ(SkillsSent().Num(), 0);

    // The entry is added but never started, so it does not hold the skill back; its mere presence
    // sends the same skill down the other path.
    ASSERT_NE(Console->GetDataManager()->CoolTimeAddItem(RainID, 2, 0), nullptr);
    UseSkill(RainID);
    // Decal and size come from the area data, and the cast range 900 from the skill's own record.
    EXPECT_TEXT_EQ(Engine.ProjectedRegionCalls,
                   (TArray<FString>{TEXT("Create Decal.FireRain (10,20,30)"), TEXT("Size 150"), TEXT("CastRange 900")}));
    // Showing the area does not yet use the skill, so there is still no request.
    EXPECT_EQ(SkillsSent().Num(), 0);
}

TEST_F(WindowActionNativesTest, TheScriptsWindowGoesBehindItsSiblingsAndStaysWhereItIsWhenReleased)
{
    NCWindowBase* Holder = AddWnd(TEXT("BackHolder"), NCWS_Shown | NCWS_AlwaysOnBack);
    // The script's window is registered in the middle, so a move to the end of the list can be
    // told from staying put.
    for (const TCHAR* Name : {TEXT("BackFirst"), TEXT("BackMine"), TEXT("BackLast")})
    {
        auto* Window = new NCWnd;
        Window->SetWindowName(Name, 0);
        ASSERT_NE(Holder->RegisterChildWindow(Window, NCWS_Shown), nullptr);
    }
    const TArray<FString> Before = ChildNames(Holder);
    ASSERT_EQ(Before.Last(), FString(TEXT("BackLast")));
    // The script carries the window's name, and that is how the native finds the window to act on.
    UUIScript* Mine = Scripts.Add(UUIScript::StaticClass(), FName(TEXT("BackMine")));
    NCWindowBase* Window = Holder->GetChildWindow(TEXT("BackMine"));

    // The window was not held at the back yet, so this release must change neither the order nor
    // the style.
    FScriptCall Release;
    Release.Bool(0);
    EXPECT_TRUE(Release.Run(Mine, TEXT("SetAlwaysOnBack")));
    EXPECT_TEXT_EQ(ChildNames(Holder), Before);
    EXPECT_EQ(Window->GetWindowStyle() & NCWS_AlwaysOnBack, 0u);

    FScriptCall Hold;
    Hold.Bool(1);
    EXPECT_TRUE(Hold.Run(Mine, TEXT("SetAlwaysOnBack")));
    // The back is the end of the child list.
    EXPECT_EQ(ChildNames(Holder).Last(), FString(TEXT("BackMine")));
    EXPECT_NE(Window->GetWindowStyle() & NCWS_AlwaysOnBack, 0u);

    FScriptCall ReleaseAgain;
    ReleaseAgain.Bool(0);
    EXPECT_TRUE(ReleaseAgain.Run(Mine, TEXT("SetAlwaysOnBack")));
    // Releasing clears the style bit only; the window does not return to its old place between its
    // siblings.
    EXPECT_EQ(ChildNames(Holder).Last(), FString(TEXT("BackMine")));
    EXPECT_EQ(Window->GetWindowStyle() & NCWS_AlwaysOnBack, 0u);
}
