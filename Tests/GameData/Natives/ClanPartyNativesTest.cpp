// UUIDATA_CLAN and UUIDATA_PARTY through the call builder: clan names and crests, the emblem
// found or loaded, the clan interface's levels and requests, party names, signs and order.
#include "DataNativesTest.h"

#include "ClanInterface.h"
#include "Journal.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "GameData/NCPartyMemberInfo.h"
#include "Handlers/PledgeInfo.h"

namespace
{
// Sets up clan and party records in the console and its data manager, then calls the natives by
// name to see what scripts get from them. Clan tests share this one id through AddClan, and 301
// serves as an id with no record. Textures are registered under the names the engine would use, so
// an emblem can be found without any package on disk. Clan skill levels and requests go on to a
// host interface, for which FClanInterfaceRecorder stands in and notes the requests in order.
constexpr INT ClanID = 300;

// The engine's clan interface, noting each call.
class FClanInterfaceRecorder : public FQvClanInterface
{
public:
    void RequestClanInfo() override { Calls.AddItem(TEXT("RequestClanInfo")); }
    void RequestClanSkillList() override { Calls.AddItem(TEXT("RequestClanSkillList")); }
    void RequestSubClanSkillList(INT SubClan) override
    {
        Calls.AddItem(FString::Printf(TEXT("RequestSubClanSkillList %d"), SubClan));
    }
    // A simple sum of the argument, so the answer proves that the id got through: 370 gives 37.
    INT GetClanSkillLevel(INT SkillID) override { return SkillID / 10; }
    // The two arguments weigh differently, so a swap would show: 1 and 2 give 102, not 201.
    INT GetSubClanSkillLevel(INT First, INT Second) override { return First * 100 + Second; }
    void RequestClanMemberList() override { Calls.AddItem(TEXT("RequestClanMemberList")); }

    // Holds the requests in the order they came; the two level queries add nothing here.
    TArray<FString> Calls;
};

class ClanPartyNativesTest : public FDataNativesTest
{
protected:
    void TearDown() override
    {
        // The recorder is a local of its test and is gone by now, so the console must drop the
        // pointer before the base tears it down.
        if (Console)
            Console->SetClanInterface(nullptr);
        FDataNativesTest::TearDown();
        // Registered textures are shared by the whole process and would be found by later tests.
        // They are reset last, since clan records may point at them until the base teardown is
        // done.
        appResetEngineTextures();
    }

    // The reference is to the console's own record, so a crest or emblem id changed through it is
    // what the next native call sees. The 250 is the value GetNameValue answers with.
    PledgeInfo& AddClan(INT EmblemID)
    {
        Console->AddPledgeInfo(ClanID, 0, 0, 0, EmblemID, 250, 3);
        Console->SetPledgeName(ClanID, TEXT("Ravens"), TEXT("Night"));
        PledgeInfo* Record = Console->GetPledgeInfo(ClanID);
        EXPECT_NE(Record, nullptr);
        return *Record;
    }

    static UBOOL TextureOut(const TCHAR* Native, INT ID, UTexture*& Out)
    {
        return ClanNatives::Call<UBOOL>(Native, [&](FScriptCall& Call) { Call.Int(ID).Variable(Out); }, 7);
    }

    // The caller hands the new member to AddPartyMember; nothing here deletes it. RealName and
    // ServerName differ on purpose, "Bo" and "Bo@1", so a name read from the wrong field would
    // show.
    static NCPartyMemberInfo* NewPartyMember(INT CreatureID, const TCHAR* Name)
    {
        auto* Member = new NCPartyMemberInfo;
        Member->SetCreatureID(CreatureID);
        NCUserName UserName;
        UserName.RealName = Name;
        UserName.ServerName = FString(Name) + TEXT("@1");
        Member->UpdatePartyInfo(UserName, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0);
        return Member;
    }
};

TEST_F(ClanPartyNativesTest, ClanNamesAndNameValue)
{
    AddClan(0);
    struct FCase
    {
        const TCHAR* Native;
        INT ID;
        const TCHAR* Expected;
    };
    for (const FCase& Case : {FCase{TEXT("GetName"), ClanID, TEXT("Ravens")}, FCase{TEXT("GetAllianceName"), ClanID, TEXT("Night")},
                              FCase{TEXT("GetName"), 0, TEXT("")}, FCase{TEXT("GetName"), 301, TEXT("")},
                              FCase{TEXT("GetAllianceName"), -1, TEXT("")}})
    {
        // With "x" as the preset, an empty answer shows that the native clears the text for 0, a
        // negative id or an unknown clan.
        EXPECT_TEXT_EQ(ClanNatives::Call<FString>(Case.Native, Ints({Case.ID}), FString(TEXT("x"))), Case.Expected)
            << FString(Case.Native).ToUtf8() << " " << Case.ID;
    }
    INT Value = -1;
    const auto NameValue = [&](INT ID) {
        return ClanNatives::Call<UBOOL>(TEXT("GetNameValue"), [&](FScriptCall& Call) { Call.Int(ID).Variable(Value); }, 7);
    };
    // An unknown clan is reported by the result alone, and the output keeps its -1.
    EXPECT_EQ(NameValue(301), 0);
    EXPECT_EQ(Value, -1);
    EXPECT_EQ(NameValue(ClanID), 1);
    EXPECT_EQ(Value, 250);
}

TEST_F(ClanPartyNativesTest, CrestsTheConsoleHoldsAndTheEmblemFoundOrLoaded)
{
    PledgeInfo& Clan = AddClan(0);
    UTexture* Crest = RegisterEngineTexture(UTexture::CreatePlaceholder(TEXT("Test.ClanCrest")));
    UTexture* Out = nullptr;
    EXPECT_EQ(TextureOut(TEXT("GetCrestTexture"), ClanID, Out), 0);
    EXPECT_EQ(Out, nullptr);
    Clan.CrestTexture = Crest;
    Clan.AllianceCrestTexture = Crest;
    for (const TCHAR* Native : {TEXT("GetCrestTexture"), TEXT("GetAllianceCrestTexture")})
    {
        // Cleared for each native, so the texture found by the one before cannot pass for this
        // one's answer.
        Out = nullptr;
        EXPECT_EQ(TextureOut(Native, ClanID, Out), 1) << FString(Native).ToUtf8();
        EXPECT_EQ(Out, Crest) << FString(Native).ToUtf8();
    }

    // An emblem id of 0 asks the engine for nothing, even when a texture of that name exists.
    RegisterEngineTexture(UTexture::CreatePlaceholder(TEXT("Transient.Crest_2_3_0")));
    Out = nullptr;
    EXPECT_EQ(TextureOut(TEXT("GetEmblemTexture"), ClanID, Out), 0);
    EXPECT_EQ(Out, nullptr);
    EXPECT_EQ(Engine.CrestNameCalls.Num(), 0);

    // A missing emblem is looked for quietly: nothing in the log names it.
    Clan.EmblemID = 77;
    {
        // The capture lasts for this one lookup. Other lines may be logged; only the emblem's name
        // must not appear in them.
        FLogCapture Log;
        EXPECT_EQ(TextureOut(TEXT("GetEmblemTexture"), ClanID, Out), 0);
        for (const FLogCapture::FLine& Line : Log.Lines())
            EXPECT_EQ(Line.Text.InStr(TEXT("Crest_2_3_77")), INDEX_NONE) << Line.Text.ToUtf8();
    }
    UTexture* Emblem = RegisterEngineTexture(UTexture::CreatePlaceholder(TEXT("Transient.Crest_2_3_77")));
    // Drops the names asked for by the failed lookup above, so the list below belongs to one
    // successful call.
    Engine.CrestNameCalls.Empty();
    EXPECT_EQ(TextureOut(TEXT("GetEmblemTexture"), ClanID, Out), 1);
    EXPECT_EQ(Out, Emblem);
    // The console's engine names the emblem of the record, in its find form and then its load form.
    EXPECT_TEXT_EQ(Engine.CrestNameCalls,
                   Lines({TEXT("GetCrestTextureName 2 3 77 0"), TEXT("GetCrestTextureName 2 3 77 1")}));
    EXPECT_EQ(TextureOut(TEXT("GetEmblemTexture"), 301, Out), 0);

    // An emblem the engine has not made is taken from the crest package by its full name.
    Clan.EmblemID = 78;
    // No Transient texture exists for 78, so the lookup has to go on to the Crest package. Out may
    // still hold the emblem of 77, which the check below tells apart.
    UTexture* Packaged = RegisterEngineTexture(UTexture::CreatePlaceholder(TEXT("Crest.Crest_2_3_78")));
    EXPECT_EQ(TextureOut(TEXT("GetEmblemTexture"), ClanID, Out), 1);
    EXPECT_EQ(Out, Packaged);
}

TEST_F(ClanPartyNativesTest, TheClanInterfaceAnswersWhenTheHostSetIt)
{
    // Without an interface the levels are -1, which cannot be mistaken for a level of 0, and the
    // requests that follow must simply return.
    EXPECT_EQ(ClanNatives::Call<INT>(TEXT("GetSkillLevel"), Ints({370})), -1);
    EXPECT_EQ(ClanNatives::Call<INT>(TEXT("GetSubClanSkillLevel"), Ints({1, 2})), -1);
    for (const TCHAR* Native : {TEXT("RequestClanInfo"), TEXT("RequestClanSkillList")})
        Run<UUIDATA_CLAN>(Native, {});
    Run<UUIDATA_CLAN>(TEXT("RequestSubClanSkillList"), Ints({4}));

    FClanInterfaceRecorder Interface;
    Console->SetClanInterface(&Interface);
    EXPECT_EQ(ClanNatives::Call<INT>(TEXT("GetSkillLevel"), Ints({370})), 37);
    EXPECT_EQ(ClanNatives::Call<INT>(TEXT("GetSubClanSkillLevel"), Ints({1, 2})), 102);
    // The two union requests are run as well but leave no entry in Calls, so they don't reach this
    // interface. The requests made before it was set are not sent later either.
    for (const TCHAR* Native : {TEXT("RequestClanInfo"), TEXT("RequestClanSkillList"), TEXT("RequestOpenUnionWnd"),
                                TEXT("RequestUnionInfo")})
        Run<UUIDATA_CLAN>(Native, {});
    Run<UUIDATA_CLAN>(TEXT("RequestSubClanSkillList"), Ints({4}));
    EXPECT_EQ(Interface.Calls, (TArray<FString>{TEXT("RequestClanInfo"), TEXT("RequestClanSkillList"),
                                                TEXT("RequestSubClanSkillList 4")}));
}

TEST_F(ClanPartyNativesTest, PartyNamesSignsAndOrder)
{
    NCDataManager* Data = Console->GetDataManager();
    const TCHAR* Names[] = {TEXT("Ann"), TEXT("Bo"), TEXT("Cy"), TEXT("Di")};
    for (INT Index = 0; Index < 4; ++Index)
        ASSERT_EQ(Data->AddPartyMember(NewPartyMember(10 + Index, Names[Index])), 1);
    GQvGameData->SetTableName(QVNAMES_DominionWarName, 81, TEXT("Knight of Oakmen"));
    // A virtual name needs both steps: the id of a name in the dominion table and the flag that
    // turns it on. The member is looked up by creature id, so it must have been added first.
    Data->GetPartyMemberInfoWithCreatureID(11)->SetDominionIDForVName(81);
    Data->GetPartyMemberInfoWithCreatureID(11)->SetUseVirtualName(1);
    Data->SetPartyMemberTacticalSign(12, 3);

    EXPECT_TEXT_EQ(PartyNatives::Call<FString>(TEXT("GetMemberName"), Ints({11})), TEXT("Bo"));
    // For an unknown member the name natives leave the result as it was, unlike the clan names,
    // which are cleared. The tactical sign below does write an answer, 0.
    EXPECT_TEXT_EQ(PartyNatives::Call<FString>(TEXT("GetMemberName"), Ints({99}), FString(TEXT("x"))), TEXT("x"));
    EXPECT_TEXT_EQ(PartyNatives::Call<FString>(TEXT("GetMemberVirtualName"), Ints({11})), TEXT("Knight of Oakmen"));
    EXPECT_TEXT_EQ(PartyNatives::Call<FString>(TEXT("GetMemberVirtualName"), Ints({10}), FString(TEXT("x"))), TEXT("x"));
    EXPECT_TEXT_EQ(PartyNatives::Call<FString>(TEXT("GetMemberVirtualName"), Ints({99}), FString(TEXT("x"))), TEXT("x"));
    EXPECT_EQ(PartyNatives::Call<INT>(TEXT("GetMemberTacticalSign"), Ints({12}), 77), 3);
    EXPECT_EQ(PartyNatives::Call<INT>(TEXT("GetMemberTacticalSign"), Ints({99}), 77), 0);

    const auto Order = [&] {
        TArray<INT> IDs;
        for (INT Index = 0; Index < Data->GetPartyMemberCount(); ++Index)
            IDs.AddItem(Data->GetPartyMemberCreatureID(Index));
        return IDs;
    };
    struct FCase
    {
        INT From;
        INT To;
        TArray<INT> Order;
    };
    // The cases run one after another on the same party, so each starts from the order the last
    // one left. Moving 2 to 0 takes 12 out and puts it in front; moving 0 to 2 takes it out again,
    // leaving 10, 11, 13, and inserts it at place 2. Place 4 is one past the last member, so that
    // move changes nothing.
    for (const FCase& Case : {FCase{2, 0, {12, 10, 11, 13}}, FCase{0, 2, {10, 11, 12, 13}}, FCase{1, 1, {10, 11, 12, 13}},
                              FCase{0, 4, {10, 11, 12, 13}}})
    {
        Run<UUIDATA_PARTY>(TEXT("MovePartyMember"), Ints({Case.From, Case.To}));
        EXPECT_EQ(Order(), Case.Order) << Case.From << " " << Case.To;
    }
}
}
