// The clan managers: which version the ini file and the server type select, the manager's life
// with the console, member moves between groups, the skill table, rank names, both versions'
// events for the same messages, the replay of the clan state, invitations and war questions.
#include "ClanEventTest.h"

#include "Chat/NCChatCommands.h"
#include "Chat/NConsoleCmdParser.h"
#include "Controls/NCModalessDialogBox.h"
#include "Window/NCConsole.h"

// Each test feeds values to the console's receivers by name through Play and then compares what
// the manager recorded as events, network requests, system messages or dialogs. The base fixture
// must be set up first, since the message list and the recorder used here belong to it.
class PledgeManagerTest : public ClanEventTest
{
protected:
    // The ids are the system messages whose display the tests want to see. Clearing the recorder
    // last keeps anything recorded during setup out of the first comparison.
    void SetUp() override
    {
        ClanEventTest::SetUp();
        ListenMessages({67, 193, 194, 197, 207, 228, 255, 309, 310, 311, 312, 313, 1120, 1531, 1532, 1768, 1769, 1837});
        Recorder.Clear();
    }
    // In the tests below, 0 gives the box that asks yes or no questions, such as an invitation,
    // and 1 gives the box with an edit field for a clan name. The result can be null, so a test
    // checks it before its first use.
    NCModalessDialogBox* Box(UBOOL bFirst) { return Console->GetConsole()->GetModalessDialogBox(bFirst); }
    // The groups' members as "index:name" in group and list order.
    FString Members()
    {
        // A group without members leaves no trace in the text, so an empty string means that no
        // group holds anybody. The separator is written before an entry only once the text is
        // non-empty, which avoids a trailing space.
        FString Text;
        const TArray<FClanInfo>& Groups = Manager().GetGroups();
        for (INT Index = 0; Index < Groups.Num(); ++Index)
        {
            for (const FClanMemberInfo& Member : Groups[Index].MemberList)
                Text += FString::Printf(TEXT("%s%d:%s"), Text.Len() ? TEXT(" ") : TEXT(""), Index, *Member.Name);
        }
        return Text;
    }
    // The values after the name are level, class, gender, race, ID, MemberActive and HaveMaster.
    // Each member added here gets the same ID 5001, so tests that tell members apart do it by name
    // alone.
    void AddListed(INT ClanType, const TCHAR* Name)
    {
        Play(TEXT("AddPledgeMemberMultiple"), {ClanType, Name, 80, 88, 0, 1, 5001, 1, 0});
    }
    // The last two values are HaveMaster and then MemberActive, the reverse of the order in
    // AddPledgeMemberMultiple. Level 81 instead of 80 is the only value besides the clan type that
    // differs from what AddListed sent.
    void Update(const TCHAR* Name, INT ClanType)
    {
        Play(TEXT("UpdatePledgeMember"), {Name, 81, 88, 0, 1, 5001, ClanType, 0, 1});
    }
};

// Server type 2 follows UsePledgeV2Vintrel, while types 0, 1 and 3 follow UsePledgeV2Live. The
// rows set the other key to the opposite value or remove it, so reading the wrong key gives the
// wrong version. A missing key means version 1.
TEST_F(PledgeManagerTest, TheIniSwitchOfTheServerTypeSelectsTheVersion)
{
    const struct
    {
        INT ServerType;
        INT Live;     // -1: the key is missing
        INT Vintrel;
        INT Version;
    } Cases[] = {
        {1, 1, -1, 2}, {1, -1, 1, 1}, {1, 0, 1, 1},  {2, 1, -1, 1}, {2, -1, 1, 2},
        {2, 0, 1, 2},  {0, 1, 0, 2},  {3, 0, 1, 1},  {1, -1, -1, 1},
    };
    for (const auto& Case : Cases)
    {
        GQvServerType = Case.ServerType;
        for (const auto& [Key, Value] : {std::pair{TEXT("UsePledgeV2Live"), Case.Live},
                                         std::pair{TEXT("UsePledgeV2Vintrel"), Case.Vintrel}})
        {
            // The cases share one configuration, so a missing key has to be removed explicitly;
            // otherwise the value of the case before would still be read.
            if (Value < 0)
                GConfig->RemoveKey(TEXT("Localize"), Key, TEXT("Qv.ini"));
            else
                GConfig->SetBool(TEXT("Localize"), Key, Value, TEXT("Qv.ini"));
        }
        // The choice is made when the manager is created, so both keys and the server type must be
        // set before this call.
        Console->SetPledgeManager();
        // The cast only recognises version 1, and anything else counts as version 2. The group
        // count below backs this up from another side, with eight groups for version 1 and two for
        // version 2.
        const UBOOL bVersion1 = dynamic_cast<NCPledgeManagerV1*>(Console->GetPledgeManager()) != nullptr;
        EXPECT_EQ(bVersion1 ? 1 : 2, Case.Version) << Case.ServerType << " " << Case.Live << " " << Case.Vintrel;
        EXPECT_EQ(Manager().GetGroups().Num(), bVersion1 ? 8 : 2);
    }
}

TEST_F(PledgeManagerTest, ANewManagerReplacesTheOldWithItsStateAndARestartEmptiesIt)
{
    // No manager exists until a version is selected, and the console must still answer a rank
    // query with an empty name instead of relying on one.
    EXPECT_EQ(Console->GetPledgeManager(), nullptr);
    EXPECT_TEXT_EQ(Console->GetUserRankString(1), TEXT(""));
    UseVersion(2);
    // The values are clan index, skill id and level. The index 2147483647 stands for the entire
    // clan, which is the entry GetSkillLevel looks up.
    Play(TEXT("ReceivePledgeSkillAdd"), {2147483647, 3001, 2});
    EXPECT_EQ(Manager().GetSkillLevel(3001), 2);
    // Selecting again, even with the same settings, builds a fresh manager, so the skill learned
    // above is gone and its level reads -1, the answer for an unknown skill.
    Console->SetPledgeManager();
    EXPECT_EQ(Manager().GetSkillLevel(3001), -1);

    Play(TEXT("ReceivePledgeInfo"), {77, 0, TEXT("Ravens"), TEXT("Aldric"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                      TEXT("Crows"), 12, 0, 0});
    AddListed(0, TEXT("Brenna"));
    Play(TEXT("ReceivePledgeSkillAdd"), {2147483647, 3001, 2});
    // Unlike SetPledgeManager, a restart is checked for each kind of state in turn: clan ID,
    // members, skills and the group name. A manager is still there to be asked afterwards, and its
    // clan ID is back at -1.
    Console->ClearDataForRestart();
    EXPECT_EQ(Manager().GetPledgeID(), -1);
    EXPECT_TEXT_EQ(Members(), TEXT(""));
    EXPECT_EQ(Manager().GetSkills().Num(), 0);
    EXPECT_TEXT_EQ(Manager().GetGroups()[0].ClanName, TEXT(""));
}

// Version 2 has groups only for clan types 0 and 100, at indices 0 and 1. Version 1 also puts 200
// at index 2 and -1 at index 7, and it knows 1001. A member whose new type has no group vanishes
// from the lists, as with 200 in version 2 or 3000 in version 1.
TEST_F(PledgeManagerTest, MembersMoveToTheGroupOfTheirNewClanTypeInBothVersions)
{
    const struct
    {
        INT Version;
        INT From;
        INT To;
        const TCHAR* Expected;
    } Cases[] = {
        {2, 0, 0, TEXT("0:Brenna 0:Cora 1:Dain")},
        {2, 0, 100, TEXT("0:Cora 1:Dain 1:Brenna")},
        {2, 0, 200, TEXT("0:Cora 1:Dain")},
        {2, 1001, 0, TEXT("0:Cora 1:Dain")},
        {1, 0, 100, TEXT("0:Cora 1:Dain 1:Brenna")},
        {1, 0, 200, TEXT("0:Cora 1:Dain 2:Brenna")},
        {1, 1001, 0, TEXT("0:Cora 0:Brenna 1:Dain")},
        {1, 0, -1, TEXT("0:Cora 1:Dain 7:Brenna")},
        {1, 0, 3000, TEXT("0:Cora 1:Dain")},
    };
    for (const auto& Case : Cases)
    {
        // Each case needs empty groups, because the expected text lists the members of the whole
        // manager and would otherwise include those of the case before.
        UseVersion(Case.Version);
        AddListed(Case.From, TEXT("Brenna"));
        AddListed(0, TEXT("Cora"));
        AddListed(100, TEXT("Dain"));
        // A move appends to the new group, so Brenna coming from 1001 stands after Cora in group
        // 0, while an update with an unchanged type keeps her in first place. In version 2 the
        // type 1001 never gave her a place, and the update does not add her.
        Update(TEXT("Brenna"), Case.To);
        // Clan type 0 has a group in both versions, so this shows that an update for an unknown
        // name is not turned into an addition.
        Update(TEXT("Nobody"), 0);
        EXPECT_TEXT_EQ(Members(), Case.Expected) << Case.Version << " " << Case.From << " " << Case.To;
    }
}

TEST_F(PledgeManagerTest, AnUpdateOverwritesTheFirstMemberOfThatName)
{
    UseVersion(2);
    AddListed(0, TEXT("Brenna"));
    // Each field checked below differs from what AddListed stored: level 80, class 88, ID 5001, no
    // master and active. The zeros for ID and MemberActive must be written like other values and
    // not be taken as "unchanged".
    Play(TEXT("UpdatePledgeMember"), {TEXT("Brenna"), 85, 90, 1, 2, 0, 0, 1, 0});
    const FClanMemberInfo& Member = Manager().GetGroups()[0].MemberList[0];
    EXPECT_EQ(Member.Level, 85);
    EXPECT_EQ(Member.Class, 90);
    EXPECT_EQ(Member.ID, 0);
    EXPECT_EQ(Member.HaveMaster, 1);
    EXPECT_EQ(Member.MemberActive, 0);
}

// Both halves play nearly the same messages and differ in the expected form. Version 2 mostly
// sends objects, written "obj id key=value,...", and version 1 sends plain events with strings
// between bars. The cases run in order on one manager, so later ones depend on members added or
// deleted by earlier ones.
TEST_F(PledgeManagerTest, BothVersionsTellTheSameMessagesInTheirOwnEvents)
{
    UseVersion(2);
    AddListed(0, TEXT("Brenna"));
    // Adding Brenna has sent an event of its own, which must not be counted towards the first
    // case.
    Recorder.Clear();
    // Deleting a known member gives one event, but an unknown name gives two, here a plain one and
    // an object. A message that ends too early, like the update with three values, gives none. A
    // first value of -1 in the war list sends 10640 in place of an entry. Asking to start a war
    // without a name still reaches the window, with an empty PledgeName.
    PlayCases({
        {TEXT("ReceivePledgeInfo"),
         {77, 0, TEXT("Ravens"), TEXT("Aldric"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, TEXT("Crows"), 12, 13, 14},
         {TEXT("obj 10450 ClanID=77,ClanType=0,ClanName=Ravens,ClanMasterName=Aldric,CrestID=1,SkillLevel=2,"
               "CastleID=3,AgitType=4,AgitID=5,FortressID=6,ClanRank=7,ClanNameValue=8,Status=9,Guilty=10,"
               "AllianceID=11,AllianceName=Crows,AllianceCrestID=12,InWar=13,JoinDominionWarID=14")}},
        {TEXT("ReceivePledgeInfoUpdate"),
         {77, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, TEXT("Crows"), 12, 13, 14, 15},
         {TEXT("obj 10460 ClanID=77,CrestID=1,SkillLevel=2,CastleID=3,AgitType=4,AgitID=5,FortressID=6,ClanRank=7,"
               "ClanNameValue=8,Status=9,Guilty=10,AllianceID=11,AllianceName=Crows,AllianceCrestID=12,InWar=13,"
               "LargeCrestID=14,JoinDominionWarID=15")}},
        {TEXT("ReceivePledgeInfoUpdate"), {77, 1, 2}, {}},
        {TEXT("AddPledgeMember"), {TEXT("Cora"), 80, 88, 1, 2, 5002, 0, 1},
         {TEXT("obj 10480 Name=Cora,Level=80,Class=88,Gender=1,Race=2,ID=5002,ClanType=0,MemberActive=1")}},
        {TEXT("AddPledgeMemberMultiple"), {100, TEXT("Dain"), 70, 89, 0, 3, 0, 0, 1},
         {TEXT("obj 10490 Name=Dain,Level=70,Class=89,Gender=0,Race=3,ID=0,ClanType=100,MemberActive=0")}},
        {TEXT("UpdatePledgeMember"), {TEXT("Dain"), 71, 89, 0, 3, 0, 100, 1, 1},
         {TEXT("obj 10510 Name=Dain,Level=71,Class=89,Gender=0,Race=3,ID=0,ClanType=100,HaveMaster=1,"
               "MemberActive=1")}},
        {TEXT("DeletePledgeMember"), {TEXT("Cora")}, {TEXT("obj 10500 Name=Cora")}},
        {TEXT("DeletePledgeMember"), {TEXT("Nobody")}, {TEXT("10500 Name=|Nobody|"), TEXT("obj 10500 Name=Nobody")}},
        {TEXT("UpdateSubPledge"), {77, 100, TEXT("Ravens Guard"), TEXT("Dain")},
         {TEXT("10560 ClanID=77 ClanType=100 ClanName=|Ravens Guard| MasterName=|Dain|")}},
        {TEXT("ReceivePledgeMemberInfo"), {0, TEXT("Brenna"), TEXT("Scout"), 3, TEXT("Wing"), TEXT("Aldric")},
         {TEXT("obj 10600 ClanType=0,Name=Brenna,NickName=Scout,GradeID=3,OrderName=Wing,MasterName=Aldric")}},
        {TEXT("ReceivePledgeWarList"), {-1, 2, TEXT("Crows")}, {TEXT("obj 10640")}},
        {TEXT("ReceivePledgeWarList"), {0, 2, TEXT("Crows"), 1, 3600, 40, -5, 3},
         {TEXT("obj 10630 Page=2,ClanName=Crows,State=1,ProgressTimeInSec=3600,Point=40,PointDiff=-5,"
               "LeftKillCountOfEnemyToWar=3")}},
        {TEXT("OnJoinDominionWarResult"), {81, 1, 1, 0, 4, 30},
         {TEXT("obj 10570 DominionID=81,Clan=1,Join=1,Success=0,ClanCnt=4,UserCnt=30")}},
        {TEXT("AskStartPledgeWar"), {}, {TEXT("obj 10580 PledgeName=")}},
        {TEXT("AskStopPledgeWar"), {TEXT("Crows")}, {TEXT("obj 10660 PledgeName=Crows")}},
        {TEXT("ReceivePledgeSkillRemove"), {3001}, {TEXT("obj 10620")}},
        {TEXT("ReceiveSubPledgeCreated"), {77, 100, TEXT("Ravens Guard"), TEXT("Dain")}, {}},
        {TEXT("ReceivePledgeMemberList"), {}, {TEXT("obj 10470")}},
        {TEXT("DeleteAllPledgeMember"), {}, {TEXT("obj 10470")}},
    });
    // Brenna and Dain were still listed before the last message, so the empty text shows that
    // DeleteAllPledgeMember empties the groups as well as sending its event.
    EXPECT_TEXT_EQ(Members(), TEXT(""));

    UseVersion(1);
    AddListed(0, TEXT("Brenna"));
    Recorder.Clear();
    // Some messages behave differently here. AskStartPledgeWar needs a name, AskStopPledgeWar
    // sends nothing, and ReceiveSubPledgeCreated sends the same event 480 as UpdateSubPledge,
    // whereas version 2 is silent on it. Deleting an unknown name sends the same event twice, and
    // the multiple add also reports HaveMaster.
    PlayCases({
        {TEXT("ReceivePledgeInfo"),
         {77, 0, TEXT("Ravens"), TEXT("Aldric"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, TEXT("Crows"), 12, 13, 14},
         {TEXT("320 ClanID=77 ClanType=0 ClanName=|Ravens| ClanMasterName=|Aldric| CrestID=1 SkillLevel=2 "
               "CastleID=3 AgitType=4 AgitID=5 FortressID=6 ClanRank=7 ClanNameValue=8 Status=9 Guilty=10 "
               "AllianceID=11 AllianceName=|Crows| AllianceCrestID=12 InWar=13 JoinDominionWarID=14")}},
        {TEXT("ReceivePledgeInfoUpdate"),
         {77, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, TEXT("Crows"), 12, 13, 14, 15},
         {TEXT("330 ClanID=77 CrestID=1 SkillLevel=2 CastleID=3 AgitType=4 AgitID=5 FortressID=6 ClanRank=7 "
               "ClanNameValue=8 Status=9 Guilty=10 AllianceID=11 AllianceName=|Crows| AllianceCrestID=12 InWar=13 "
               "LargeCrestID=14 JoinDominionWarID=15")}},
        {TEXT("AddPledgeMember"), {TEXT("Cora"), 80, 88, 1, 2, 5002, 0, 1},
         {TEXT("400 Name=|Cora| Level=80 Class=88 Gender=1 Race=2 ID=5002 ClanType=0 MemberActive=1")}},
        {TEXT("AddPledgeMemberMultiple"), {100, TEXT("Dain"), 70, 89, 0, 3, 0, 0, 1},
         {TEXT("410 Name=|Dain| Level=70 Class=89 Gender=0 Race=3 ID=0 ClanType=100 MemberActive=0 HaveMaster=1")}},
        {TEXT("UpdatePledgeMember"), {TEXT("Dain"), 71, 89, 0, 3, 0, 100, 1, 1},
         {TEXT("440 Name=|Dain| Level=71 Class=89 Gender=0 Race=3 ID=0 ClanType=100 HaveMaster=1 MemberActive=1")}},
        {TEXT("DeletePledgeMember"), {TEXT("Cora")}, {TEXT("450 Name=|Cora|")}},
        {TEXT("DeletePledgeMember"), {TEXT("Nobody")}, {TEXT("450 Name=|Nobody|"), TEXT("450 Name=|Nobody|")}},
        {TEXT("UpdateSubPledge"), {77, 100, TEXT("Ravens Guard"), TEXT("Dain")},
         {TEXT("480 ClanID=77 ClanType=100 ClanName=|Ravens Guard| MasterName=|Dain|")}},
        {TEXT("ReceivePledgeMemberInfo"), {0, TEXT("Brenna"), TEXT("Scout"), 3, TEXT("Wing"), TEXT("Aldric")},
         {TEXT("430 ClanType=0 Name=|Brenna| NickName=|Scout| GradeID=3 OrderName=|Wing| MasterName=|Aldric|")}},
        {TEXT("ReceivePledgeWarList"), {-1}, {TEXT("470")}},
        {TEXT("ReceivePledgeWarList"), {0, 2, TEXT("Crows"), 1, 3600, 40, -5, 3},
         {TEXT("460 Page=2 ClanName=|Crows| State=1 ProgressTimeInSec=3600 Point=40 PointDiff=-5 "
               "LeftKillCountOfEnemyToWar=3")}},
        {TEXT("OnJoinDominionWarResult"), {81, 1, 1, 0, 4, 30},
         {TEXT("3580 DominionID=81 Clan=1 Join=1 Success=0 ClanCnt=4 UserCnt=30")}},
        {TEXT("AskStartPledgeWar"), {TEXT("Crows")}, {TEXT("5180 PledgeName=|Crows|")}},
        {TEXT("AskStartPledgeWar"), {}, {}},
        {TEXT("AskStopPledgeWar"), {TEXT("Crows")}, {}},
        {TEXT("ReceivePledgeSkillRemove"), {3001}, {TEXT("500")}},
        {TEXT("ReceiveSubPledgeCreated"), {77, 200, TEXT("Ravens Wing"), TEXT("Cora")},
         {TEXT("480 ClanID=77 ClanType=200 ClanName=|Ravens Wing| MasterName=|Cora|")}},
        {TEXT("ReceiveExPledgeLevelUp"), {1}, {}},
        {TEXT("ReceiveExSetPledgeCrest"), {0}, {}},
        {TEXT("AddPledgeInfoEnd"), {}, {}},
        {TEXT("ReceivePledgeMemberList"), {}, {TEXT("420")}},
        {TEXT("DeleteAllPledgeMember"), {}, {TEXT("420")}},
    });
    // Group 2 is the one for clan type 200. Its name is empty at the end, although the event for
    // ReceiveSubPledgeCreated had carried Ravens Wing for that type.
    EXPECT_TEXT_EQ(Manager().GetGroups()[2].ClanName, TEXT(""));
}

// Aldric is named as master of clan type 0, which makes him the special case, and Brenna the
// ordinary one. Both are sent through the same receiver, so only the name decides which path
// version 2 takes.
TEST_F(PledgeManagerTest, PowersOfTheMainClansMasterAreAllGranted)
{
    for (const INT Version : {2, 1})
    {
        UseVersion(Version);
        Play(TEXT("ReceivePledgeInfo"), {77, 0, TEXT("Ravens"), TEXT("Aldric"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                          TEXT("Crows"), 12, 0, 0});
        // There are 32 values, indices 0 to 31. The last is 7 instead of 1, which proves that the
        // whole list is read and that a value is passed on as a number and not reduced to 0 or 1.
        std::initializer_list<FStackValue> Powers = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                                    0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 7};
        QvParamStack Stack = MakeStack({4, TEXT("Brenna")});
        // The values are appended one by one because MakeStack only takes a fixed list, and the
        // grade and the name have to come before them.
        for (const FStackValue& Power : Powers)
            Stack.PushBack(Power.Number);
        // ReceivePledgeInfo has just sent its own event, which would break the count of one
        // expected for version 1.
        Recorder.Clear();
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("ReceivePledgePower"), Stack));
        if (Version == 2)
        {
            EXPECT_EQ(LastFlashObject(), "10540 {Grade=4 Name='Brenna' {PowerValue=0} {PowerValue=1} {PowerValue=0} "
                                         "{PowerValue=1} {PowerValue=0} {PowerValue=1} {PowerValue=0} {PowerValue=1} "
                                         "{PowerValue=0} {PowerValue=1} {PowerValue=0} {PowerValue=1} {PowerValue=0} "
                                         "{PowerValue=1} {PowerValue=0} {PowerValue=1} {PowerValue=0} {PowerValue=1} "
                                         "{PowerValue=0} {PowerValue=1} {PowerValue=0} {PowerValue=1} {PowerValue=0} "
                                         "{PowerValue=1} {PowerValue=0} {PowerValue=1} {PowerValue=0} {PowerValue=1} "
                                         "{PowerValue=0} {PowerValue=1} {PowerValue=0} {PowerValue=7}}");
            // The message for the master carries no power values at all, yet version 2 fills in
            // the full set by itself.
            Play(TEXT("ReceivePledgePower"), {4, TEXT("Aldric")});
            EXPECT_EQ(std::string(LastFlashObject()).find("PowerValue=0"), std::string::npos);
            // The search for a zero would also succeed on an empty list, so the number of entries
            // is checked too: all 32 powers must be present.
            EXPECT_EQ(GFxUIManager::GetObj()->GetLastValueEvent().Params.NumElements(), 32);
        }
        else
        {
            const TArray<FString> Events = TakeEvents();
            // The test has to stop here on a wrong count, because the next lines read the first
            // element.
            ASSERT_EQ(Events.Num(), 1);
            EXPECT_NE(Events[0].InStr(TEXT("380 Grade=4 Name=|Brenna| PowerValue0=0 PowerValue1=1")), -1);
            EXPECT_NE(Events[0].InStr(TEXT("PowerValue31=7")), -1);
            // Version 1 reads the values of the master as well: without them the message is short.
            Play(TEXT("ReceivePledgePower"), {4, TEXT("Aldric")});
            EXPECT_EQ(TakeEvents().Num(), 0);
        }
    }
}

TEST_F(PledgeManagerTest, GradesAndPowerSetsListTheirEntriesInEachVersionsForm)
{
    UseVersion(2);
    // The first value is the number of grades, followed by pairs of grade ID and member count, so
    // {2, 6, 10, 7, 3} is grade 6 with 10 members and grade 7 with 3.
    Play(TEXT("ReceivePledgePowerGradeList"), {2, 6, 10, 7, 3});
    EXPECT_EQ(LastFlashObject(), "10550 {Count=2 {GradeID=6 GradeMemberCount=10} {GradeID=7 GradeMemberCount=3}}");
    // Three grades are announced but only two pairs follow. Version 2 sends the pairs it could
    // read and reports Count=2, not the announced 3.
    Play(TEXT("ReceivePledgePowerGradeList"), {3, 6, 10, 7, 3});
    EXPECT_EQ(LastFlashObject(), "10550 {Count=2 {GradeID=6 GradeMemberCount=10} {GradeID=7 GradeMemberCount=3}}");
    UseVersion(1);
    Play(TEXT("ReceivePledgePowerGradeList"), {2, 6, 10, 7, 3});
    // A negative count sends nothing, which is why only two events are expected below for three
    // messages.
    Play(TEXT("ReceivePledgePowerGradeList"), {-1});
    // Grade ID and command come first, then 32 powers that cycle through 0, 1 and 2. The last one
    // is 31 % 3 = 1, the value looked for at PowerValue31.
    QvParamStack Power = MakeStack({5, 2});
    for (INT Index = 0; Index < 32; ++Index)
        Power.PushBack(SQWORD{Index % 3});
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("SetPledgePower"), Power));
    const TArray<FString> Events = TakeEvents();
    ASSERT_EQ(Events.Num(), 2);
    EXPECT_TEXT_EQ(Events[0], TEXT("350 Count=2 GradeID0=6 GradeMemberCount0=10 GradeID1=7 GradeMemberCount1=3"));
    // Position 0 means that the event starts with this text, so the event id and the order of the
    // first fields are checked as well.
    EXPECT_EQ(Events[1].InStr(TEXT("370 GradeID=5 Command=2 PowerValue0=0 PowerValue1=1 PowerValue2=2")), 0);
    EXPECT_NE(Events[1].InStr(TEXT("PowerValue31=1")), -1);
}

// One skill id can be held at the same time for the entire clan and for a sub clan. Skill 3001 is
// used for both, at levels 1 and 4, so that a mix-up of the two entries shows in the levels.
TEST_F(PledgeManagerTest, TheSkillTableKeepsEntriesPerClanIndex)
{
    for (const INT Version : {2, 1})
    {
        UseVersion(Version);
        Play(TEXT("ReceivePledgeSkillAdd"), {2147483647, 3001, 1});
        Play(TEXT("ReceivePledgeSkillAdd"), {2147483647, 3002, 1});
        Play(TEXT("ReceivePledgeSkillAdd"), {100, 3001, 4});
        // Version 2 reads a count and then pairs of id and level. Version 1 reads two counts,
        // first for the entire clan and then for sub clans, whose entries also start with a clan
        // index: {1, 2, 3001, 3, 100, 3003, 2, 200, 3004, 5} is one clan skill and two sub clan
        // skills.
        if (Version == 2)
            Play(TEXT("ReceivePledgeSkillList"), {1, 3001, 3});
        else
            Play(TEXT("ReceivePledgeSkillList"), {1, 2, 3001, 3, 100, 3003, 2, 200, 3004, 5});
        // The list is merged into the table: 3001 rises from 1 to 3, while 3002 and the sub clan's
        // 3001 stay although the list does not name them.
        EXPECT_EQ(Manager().GetSkillLevel(3001), 3);
        EXPECT_EQ(Manager().GetSkillLevel(3002), 1);
        EXPECT_EQ(Manager().GetSubClanSkillLevel(3001, 100), 4);
        // A skill known only for a sub clan is not reported for the entire clan.
        EXPECT_EQ(Manager().GetSkillLevel(3003), -1);
        EXPECT_EQ(Manager().GetSubClanSkillLevel(3003, 100), Version == 1 ? 2 : -1);
        EXPECT_EQ(Manager().GetSubClanSkillLevel(3004, 200), Version == 1 ? 5 : -1);
        // A removal takes the first entry of the id, whatever its clan index.
        Play(TEXT("ReceivePledgeSkillRemove"), {3001});
        // One removal is enough to make the level unknown, so the list had overwritten the entry
        // for 3001 and not added a second one. The sub clan's entry comes later in the table and
        // survives.
        EXPECT_EQ(Manager().GetSkillLevel(3001), -1);
        EXPECT_EQ(Manager().GetSubClanSkillLevel(3001, 100), 4);
        Recorder.Clear();
        Manager().HandleUIRequestGetPledgeSkill();
        Manager().HandleUIRequestGetSubPledgeSkill(100);
        // A clan index without entries sends no event, so three requests lead to two events.
        Manager().HandleUIRequestGetSubPledgeSkill(555);
        const TCHAR* Id = Version == 2 ? TEXT("10610") : TEXT("490");
        const TArray<FString> Events = TakeEvents();
        ASSERT_EQ(Events.Num(), 2);
        EXPECT_TEXT_EQ(Events[0], FString::Printf(TEXT("%s Type=|EntireClan| Count=1 ClassID_0=3002 SkillLevel_0=1"), Id));
        // Only the beginning is compared, since the count differs: version 2 holds just 3001 for
        // sub clan 100, and version 1 also holds 3003 from its list.
        EXPECT_EQ(Events[1].InStr(FString::Printf(TEXT("%s Type=|SubClan| ClanIndex=100 Count="), Id)), 0);
    }
    // A short list changes nothing.
    Play(TEXT("ReceivePledgeSkillList"), {0, 2, 3005, 1, 100});
    EXPECT_EQ(Manager().GetSubClanSkillLevel(3005, 100), -1);
}

TEST_F(PledgeManagerTest, RankNamesFollowEachVersionsTable)
{
    // The table is filled beyond the highest valid rank, so an empty name for version 2's rank 10
    // or version 1's rank 12 comes from the manager's own range check and not from a gap in the
    // table.
    for (INT Entry = 0; Entry <= 12; ++Entry)
        GQvGameData->SetTableName(QVNAMES_PledgeMemberRank, Entry, FString::Printf(TEXT("rank %d"), Entry));
    // Version 2 uses the rank as the table entry, from 0 to 9. Version 1 leaves out entry 2, so
    // from rank 2 on the entry is one higher: rank 2 gives entry 3 and rank 11 gives entry 12.
    const struct
    {
        INT Version;
        INT Rank;
        const TCHAR* Name;
    } Cases[] = {
        {2, 0, TEXT("rank 0")}, {2, 2, TEXT("rank 2")},  {2, 9, TEXT("rank 9")}, {2, 10, TEXT("")},
        {2, -1, TEXT("")},      {1, 1, TEXT("rank 1")},  {1, 2, TEXT("rank 3")}, {1, 11, TEXT("rank 12")},
        {1, 12, TEXT("")},      {1, -1, TEXT("")},
    };
    for (const auto& Case : Cases)
    {
        UseVersion(Case.Version);
        EXPECT_TEXT_EQ(Console->GetUserRankString(Case.Rank), Case.Name) << Case.Version << " " << Case.Rank;
    }
    // The name table is global and would otherwise keep these names for the tests that run
    // afterwards.
    GQvGameData->Clear();
}

// A replay starts with the event that empties the list, then tells each known group followed by
// its members, and ends with the player's authority. Version 2 puts its object 10451 before the
// authority. The member events of the replay carry no MemberActive.
TEST_F(PledgeManagerTest, TheReplayTellsTheCachedClanItsGroupsMembersAndThePlayersAuthority)
{
    Console->AddPledgeInfo(77, 5, 0, 0, 0, 900, 1);
    Player.PledgeMaster = 1;
    const struct
    {
        INT Version;
        std::initializer_list<const TCHAR*> Expected;
    } Cases[] = {
        {2,
         {TEXT("10470"),
          TEXT("10450 ClanID=77 ClanType=0 ClanName=|Ravens| ClanMasterName=|Aldric| CrestID=5 SkillLevel=0 "
               "CastleID=0 AgitID=0 AgitType=0 FortressID=0 ClanRank=0 ClanNameValue=900 Status=-1 Guilty=-1 "
               "AllianceID=0 AllianceName=|| AllianceCrestID=0 InWar=0 JoinDominionWarID=0"),
          TEXT("10490 Name=|Brenna| Level=80 Class=88 Gender=0 Race=1 ID=5001 ClanType=0 HaveMaster=0"),
          TEXT("obj 10451"),
          TEXT("obj 10520 ClanMaster=1,Join=1,NickName=0,ClanCrest=1,War=0,Grade=0,ManagerMaster=0,OustMember=0,"
               "ControlSystem=1")}},
        {1,
         {TEXT("420"),
          TEXT("320 ClanID=77 ClanType=0 ClanName=|Ravens| ClanMasterName=|Aldric| CrestID=5 SkillLevel=0 "
               "CastleID=0 AgitID=0 FortressID=0 ClanRank=0 ClanNameValue=900 Status=-1 Guilty=-1 "
               "AllianceID=0 AllianceName=|| AllianceCrestID=0 InWar=0 JoinDominionWarID=0"),
          TEXT("410 Name=|Brenna| Level=80 Class=88 Gender=0 Race=1 ID=5001 ClanType=0 HaveMaster=0"),
          TEXT("320 ClanID=77 ClanType=-1 ClanName=|Strays| ClanMasterName=|| CrestID=5 SkillLevel=0 "
               "CastleID=0 AgitID=0 FortressID=0 ClanRank=0 ClanNameValue=900 Status=-1 Guilty=-1 "
               "AllianceID=0 AllianceName=|| AllianceCrestID=0 InWar=0 JoinDominionWarID=0"),
          TEXT("340 ClanMaster=1 Join=1 NickName=0 ClanCrest=1 War=0 Grade=0 ManageMaster=0 OustMember=0")}},
    };
    for (const auto& Case : Cases)
    {
        UseVersion(Case.Version);
        // The console already has data for clan 77 at this point, but that alone is not enough:
        // without a ReceivePledgeInfo the manager has nothing to replay.
        Manager().HandleUIRequestRenewPledgeInfo();
        EXPECT_EQ(TakeEvents().Num(), 0) << "the own clan is not known yet";
        Play(TEXT("ReceivePledgeInfo"), {77, 0, TEXT("Ravens"), TEXT("Aldric"), 5, 0, 0, 0, 0, 0, 0, 900, -1, -1, 0,
                                          TEXT(""), 0, 0, 0});
        // Clan type -1 has a group in version 1 only, so only that replay holds a second 320 event
        // for Strays. It repeats the clan's crest and name value but has its own name and an empty
        // master.
        Play(TEXT("UpdateSubPledge"), {77, -1, TEXT("Strays"), TEXT("")});
        AddListed(0, TEXT("Brenna"));
        EnterWorld();
        // The mask is 0x85, bits 0, 2 and 7. In the order of the fields after ClanMaster these are
        // Join, ClanCrest and ControlSystem, and version 1 does not report the last one.
        Play(TEXT("ReceivePledgeMyAuth"), {0x81 | 4});
        // The messages above have sent their live events, and only those of the replay may be
        // compared.
        Recorder.Clear();
        Manager().HandleUIRequestRenewPledgeInfo();
        EXPECT_TEXT_EQ(TakeEvents(), Lines(Case.Expected)) << Case.Version;
        LeaveWorld();
    }
}

// The list covers the main group only, so Dain of type 100 is missing from it. Num has to match
// the entries actually written, also when one is left out.
TEST_F(PledgeManagerTest, TheMemberListCountsTheEntriesItSends)
{
    UseVersion(2);
    Manager().RequestPledgeMemberList();
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("5000 Num=0")}));
    Console->AddPledgeInfo(77, 0, 0, 0, 0, 0, 1);
    Play(TEXT("ReceivePledgeInfo"), {77, 0, TEXT("Ravens"), TEXT("Aldric"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      TEXT(""), 0, 0, 0});
    AddListed(0, TEXT("ALDRIC"));
    // Brenna has ID 0 but MemberActive 1, and is reported with FriendLogon 0. The logon state
    // therefore follows the ID and not the active flag.
    Play(TEXT("AddPledgeMemberMultiple"), {0, TEXT("Brenna"), 80, 88, 0, 1, 0, 1, 0});
    AddListed(100, TEXT("Dain"));
    Recorder.Clear();
    Manager().RequestPledgeMemberList();
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("5000 Num=2 Name0=|ALDRIC| FriendClass0=88 FriendLevel0=80 "
                                             "FriendLogon0=1 Name1=|Brenna| FriendClass1=88 FriendLevel1=80 "
                                             "FriendLogon1=0")}));
    // Once in the world, the entry ALDRIC is left out. Num drops to 1 and Brenna's keys are
    // numbered from 0 again, so the numbering counts sent entries and not positions in the group.
    EnterWorld();
    Manager().RequestPledgeMemberList();
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("5000 Num=1 Name0=|Brenna| FriendClass0=88 FriendLevel0=80 "
                                             "FriendLogon0=0")}));
}

TEST_F(PledgeManagerTest, InvitationsAskByVersionAndSubClanOrDeclineAStranger)
{
    User Inviter;
    Inviter.ID = 404;
    Inviter.Name = TEXT("Brenna");
    // The world view is given the address of a local object, so the entry has to be removed before
    // this test returns.
    Engine.GetWorldView()->Users.Set(404, &Inviter);
    for (const INT Id : {67, 1768, 1769, 1837})
    {
        FQvSystemMsgData Message;
        // The made-up format shows both which message was chosen and what was put into each of its
        // three places.
        Message.Format = FString::Printf(TEXT("message %d $s1 $s2 $s3"), Id);
        GQvGameData->SetSystemMsgData(Id, Message);
    }
    // For a known inviter the name comes from the world view, so even "Someone" turns into Brenna.
    // Version 1 picks the message by clan type: 0 gives 67, 100 and 200 give 1837, -1 gives 1768
    // and 1001 gives 1769. Without a sub clan name a type 100 invitation shows nothing, and
    // version 2 shows nothing for type 100 at all.
    const struct
    {
        INT Version;
        std::initializer_list<FStackValue> Values;
        const TCHAR* Message;  // null: no dialog
    } Cases[] = {
        {2, {404, TEXT(""), TEXT("Ravens"), 0}, TEXT("message 67 Brenna Ravens ")},
        {2, {404, TEXT("Brenna"), TEXT("Ravens"), 100}, nullptr},
        {1, {404, TEXT("Someone"), TEXT("Ravens"), 0}, TEXT("message 67 Brenna Ravens ")},
        {1, {404, TEXT(""), TEXT("Ravens"), 100, TEXT("Guard")}, TEXT("message 1837 Brenna Ravens Guard")},
        {1, {404, TEXT(""), TEXT("Ravens"), 200, TEXT("Wing")}, TEXT("message 1837 Brenna Ravens Wing")},
        {1, {404, TEXT(""), TEXT("Ravens"), -1, TEXT("Academy")}, TEXT("message 1768 Brenna Ravens ")},
        {1, {404, TEXT(""), TEXT("Ravens"), 1001, TEXT("Knights")}, TEXT("message 1769 Brenna Ravens Knights")},
        {1, {404, TEXT(""), TEXT("Ravens"), 100}, nullptr},
        // A known inviter is asked about also when the name is left out (a number in its place).
        {2, {404, 0, TEXT("Ravens"), 0}, TEXT("message 67 Brenna Ravens ")},
        {1, {404, 0, TEXT("Ravens"), 100, TEXT("Guard")}, TEXT("message 1837 Brenna Ravens Guard")},
    };
    for (const auto& Case : Cases)
    {
        UseVersion(Case.Version);
        Play(TEXT("ReceiveAskJoinPledge"), Case.Values);
        // A known inviter is neither accepted nor declined until a button is pressed, and this
        // holds for the cases without a dialog too.
        EXPECT_EQ(Requests().Num(), 0) << "answered at once";
        NCModalessDialogBox* Shown = Box(0);
        const UBOOL bShown = Shown && Shown->IsShowWindow(0);
        EXPECT_EQ(bShown, Case.Message != nullptr) << Case.Version;
        if (!bShown || !Case.Message)
            continue;
        EXPECT_EQ(Shown->GetDialogID(), 14);
        EXPECT_TEXT_EQ(Shown->GetMessage(), Case.Message);
        EXPECT_TRUE(Shown->IsShowingProgress());
        // The box must be closed, or a following case that expects no dialog would still find this
        // one open. The requests are cleared so that an answer sent by the button does not count
        // for the next case.
        Shown->OnCancelBtnClick();
        Network().ClearRequests();
    }
    Engine.GetWorldView()->Users.Remove(404);
    // A stranger without a name is declined; one whose name came is asked.
    Play(TEXT("ReceiveAskJoinPledge"), {405, TEXT(""), TEXT("Ravens"), 0});
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestAnswerJoinPledge 0")}));
    Play(TEXT("ReceiveAskJoinPledge"), {405, TEXT("Cora"), TEXT("Ravens"), 0});
    ASSERT_TRUE(Box(0)->IsShowWindow(0));
    Box(0)->OnOKBtnClick();
    // Requests are not used up by reading them, unlike events taken with TakeEvents, so the
    // earlier refusal is still in front of the acceptance.
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestAnswerJoinPledge 0"), TEXT("RequestAnswerJoinPledge 1")}));
    // A stranger whose name is left out is declined by either version.
    for (const INT Version : {1, 2})
    {
        UseVersion(Version);
        Network().ClearRequests();
        Play(TEXT("ReceiveAskJoinPledge"), {405, 0, TEXT("Ravens"), 0});
        EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestAnswerJoinPledge 0")})) << Version;
    }
}

// Version 2 hands the command to the window at once, with or without a name. Version 1 opens a box
// with an edit field first and acts only when OK is pressed.
TEST_F(PledgeManagerTest, WarCommandsAskForTheClanNameInVersionOneAndGoToTheWindowInVersionTwo)
{
    UseVersion(2);
    QvParamStack None;
    Manager().CmdAskStartPledgeWar(None);
    QvParamStack Named = MakeStack({TEXT("Crows")});
    Manager().CmdAskStopPledgeWar(Named);
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("obj 10580 PledgeName="), TEXT("obj 10660 PledgeName=Crows")}));

    UseVersion(1);
    Manager().CmdAskStartPledgeWar(None);
    NCModalessDialogBox* Declare = Box(1);
    ASSERT_TRUE(Declare && Declare->IsShowWindow(0));
    EXPECT_EQ(Declare->GetDialogID(), 18);
    EXPECT_TEXT_EQ(Declare->GetEditText(), TEXT(""));
    Declare->SetEditBoxMsg(TEXT("Crows"));
    // Confirming the declaration sends event 5180 with the typed name and no network request,
    // while confirming the end of a war below sends the request directly.
    Declare->OnOKBtnClick();
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("5180 PledgeName=|Crows|")}));
    EXPECT_EQ(Requests().Num(), 0);

    // A name given with the command is placed in the edit field and still has to be confirmed.
    QvParamStack Preset = MakeStack({TEXT("Hawks")});
    Manager().CmdAskStopPledgeWar(Preset);
    ASSERT_TRUE(Box(1)->IsShowWindow(0));
    EXPECT_EQ(Box(1)->GetDialogID(), 20);
    EXPECT_TEXT_EQ(Box(1)->GetEditText(), TEXT("Hawks"));
    Box(1)->OnOKBtnClick();
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestStopPledgeWar Hawks")}));
}

TEST_F(PledgeManagerTest, WarQuestionsAndResultsShowTheirMessagesOrAnswerAtOnce)
{
    for (const INT Version : {2, 1})
    {
        UseVersion(Version);
        // For the two war replies a positive value, not just 1, means success, 0 shows the failure
        // message and a negative value shows nothing. Dismissal likewise takes 2 as success.
        const struct
        {
            const TCHAR* Receiver;
            INT Value;
            TArray<INT> Messages;
        } Results[] = {
            {TEXT("ReceiveOustPledgeMember"), 1, {309}},  {TEXT("ReceiveOustPledgeMember"), 0, {310}},
            {TEXT("ReceiveDismissPledge"), 2, {193}},     {TEXT("ReceiveDismissPledge"), 0, {194}},
            {TEXT("ReceiveReplyStartPledgeWar"), 1, {311}}, {TEXT("ReceiveReplyStartPledgeWar"), 0, {312}},
            {TEXT("ReceiveReplyStartPledgeWar"), -1, {}}, {TEXT("ReceiveReplyStopPledgeWar"), 3, {313}},
            {TEXT("ReceiveReplyStopPledgeWar"), 0, {228}}, {TEXT("ReceiveReplyStopPledgeWar"), -2, {}},
            {TEXT("ReceiveWithdrawalPledge"), 0, {1120}},
        };
        for (const auto& Case : Results)
        {
            Recorder.Clear();
            Play(Case.Receiver, {Case.Value});
            EXPECT_EQ(ShownMessages(), Case.Messages) << Utf8(Case.Receiver) << " " << Case.Value;
        }
        Recorder.Clear();
        // A successful withdrawal is kept out of the table because version 2 also sends one event
        // with the message, and version 1 sends none.
        Play(TEXT("ReceiveWithdrawalPledge"), {1});
        EXPECT_EQ(ShownMessages(), TArray<INT>{197});
        EXPECT_EQ(Recorder.Count(GFxUIManager::GDE_Event), Version == 2 ? 1 : 0);
    }
    // A number in place of one of the names makes the manager refuse at once without a dialog. The
    // reply consists of the second value and the answer, hence "0|0" for the first message and
    // "Crows|0" for the second.
    Play(TEXT("ReceiveStartPledgeWar"), {TEXT("Crows"), 0});
    Play(TEXT("ReceiveStopPledgeWar"), {0, TEXT("Crows")});
    EXPECT_TEXT_EQ(Requests(),
                   Lines({TEXT("RequestReplyStartPledgeWar 0|0"), TEXT("RequestReplyStopPledgeWar Crows|0")}));
    Play(TEXT("ReceiveStartPledgeWar"), {TEXT("Hawk Lord"), TEXT("Hawks")});
    ASSERT_TRUE(Box(0)->IsShowWindow(0));
    EXPECT_EQ(Box(0)->GetDialogID(), 19);
    Box(0)->OnOKBtnClick();
    const TArray<FString> Sent = Requests();
    // The two refusals are still in the list, so only the last request is the answer to the
    // dialog. It names the clan, Hawks, and not the first value, Hawk Lord.
    EXPECT_TEXT_EQ(Sent[Sent.Num() - 1], TEXT("RequestReplyStartPledgeWar Hawks|1"));
}

// Version 2 is used because it turns both commands into events straight away, which makes the name
// they pass on visible without a dialog.
TEST_F(PledgeManagerTest, TheWarChatCommandsReachTheManagerWithTheClanNamedNext)
{
    UseVersion(2);
    const struct
    {
        INT CommandID;
        const TCHAR* Line;
    } Commands[] = {{86, TEXT("/declarewar Crows")}, {87, TEXT("/endwar")}};
    for (const auto& Command : Commands)
    {
        NConsoleCmdParser Parser;
        // The parser gets the whole line including the command word. The clan name is the word
        // after it, and when none follows, as with /endwar, the manager receives an empty name.
        Parser.SetString(Command.Line);
        NCChatCommands(*Console, Parser).ExecuteCommand(Command.CommandID);
    }
    EXPECT_TEXT_EQ(TakeEvents(), Lines({TEXT("obj 10580 PledgeName=Crows"), TEXT("obj 10660 PledgeName=")}));
}
