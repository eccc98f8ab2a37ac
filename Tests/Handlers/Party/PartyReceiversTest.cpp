// The party receivers: membership messages and Flash events, the invitation dialog and its
// automatic refusal, the members' records with their servants, buffs and virtual names, the
// update merge, the party information cache, and the party requests.
#include "PartyTest.h"
#include "WorldPlayer.h"

#include "Handlers/ConsoleInfoCache.h"
#include "WorldView.h"

// The tests drive the receivers with raw messages and look at two results: the event lines the
// recorder took and the member records the party data keeps. The two can differ on purpose, since
// an event shows the message while the record may hold less or stay as it was. Most tests first
// add member 501 and then clear the recorder, so that the adding events don't mix with those under
// test.
class PartyReceiversTest : public PartyTest
{
protected:
    // A member message with the given summon entries (nine values each) after the head.
    void AddMember(INT MemberID, const TCHAR* Name, std::initializer_list<FStackValue> Summons, INT HP = 900)
    {
        // The head has eighteen values, and the nineteenth is the number of summons. It comes from
        // dividing by nine, so 27 values give 3; a list that is not a multiple of nine would be
        // counted too low. The level, 52, comes before the class, 88, although the event writes
        // the class first.
        QvParamStack Stack = MakeStack({268451, MemberID, 1, Name, 300, 400, HP, 1000, 50, 60, 7, 52, 88, 0, 0, 0, 0, 0,
                                        static_cast<INT>(Summons.size() / 9)});
        // Texts stay texts and numbers stay numbers, so a test can deliberately put a number where
        // a nickname belongs.
        for (const FStackValue& Value : Summons)
        {
            if (Value.bText)
                Stack.PushBack(Value.Text);
            else
                Stack.PushBack(Value.Number);
        }
        // A true result does not mean that the message was accepted: the test with a number for a
        // nickname passes here and still adds no member. A failed ASSERT also leaves only this
        // helper, not the test that called it.
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("PartyAddMemberPacket"), Stack));
    }
};

TEST_F(PartyReceiversTest, MembershipMessagesShowTheirMessagesAndFlashEventsInOrder)
{
    // For ReceiveJoinParty the first value decides: 0 shows system message 305, 1 raises 4915, 2
    // raises 4914, and other values or a missing second one raise nothing. Leaving, being ousted
    // and the party's dismissal show the system message first and the Flash event second.
    // ReceiveDismissParty alone is silent; ReceiveDismissPartyMessage does the telling. Handing
    // over the leadership raises 4918 for 0 and 4919 for the non-zero value tried.
    PlayCases({
        {TEXT("ReceiveJoinParty"), {0, 3}, {TEXT("580 Index=305")}},
        {TEXT("ReceiveJoinParty"), {1, 3}, {TEXT("4915 Lootingtype=3")}},
        {TEXT("ReceiveJoinParty"), {2, 4}, {TEXT("4914 Lootingtype=4")}},
        {TEXT("ReceiveJoinParty"), {3, 4}, {}},
        {TEXT("ReceiveJoinParty"), {1}, {}},
        {TEXT("ReceiveWithdrawalParty"), {1}, {TEXT("580 Index=200"), TEXT("4917")}},
        {TEXT("ReceiveWithdrawalParty"), {0}, {TEXT("580 Index=316")}},
        {TEXT("ReceiveOustPartyMember"), {0}, {TEXT("580 Index=317")}},
        {TEXT("ReceiveOustPartyMember"), {5}, {}},
        {TEXT("ReceiveOustPartyMessage"), {}, {TEXT("580 Index=202"), TEXT("4916")}},
        {TEXT("ReceiveDismissParty"), {}, {}},
        {TEXT("ReceiveDismissPartyMessage"), {}, {TEXT("580 Index=203"), TEXT("4913")}},
        {TEXT("OnReceivePartyLootingModify"), {TEXT("Brann"), 2}, {TEXT("4910 LeaderName=|Brann| LootingScheme=2")}},
        {TEXT("OnReceivePartyLootingHasModified"), {1, 4}, {TEXT("4911 IsSuccess=1 LootingScheme=4")}},
        {TEXT("OnReceiveMembershipInfo"), {2}, {TEXT("4912 Membertype=2")}},
        {TEXT("OnReceiveHandOverPartyMaster"), {0}, {TEXT("4918")}},
        {TEXT("OnReceiveHandOverPartyMaster"), {3}, {TEXT("4919")}},
        {TEXT("OnPartyMemberPosition"), {11, -100, 200, -3}, {TEXT("2971 ID=11 WorldX=-100 WorldY=200 WorldZ=-3")}},
    });
}

TEST_F(PartyReceiversTest, AFailedJoinIsSilentOnceThePartyIsFull)
{
    // The limit is seven stored members. Just before the seventh is added, with six in the party,
    // a failed join must still show message 305, and after it the same message must show nothing.
    for (INT MemberID = 1; MemberID <= 7; ++MemberID)
    {
        if (MemberID == 7)
        {
            // Adding a member raises events of its own, so the recorder is emptied before the join
            // is played.
            Recorder.Clear();
            Play(TEXT("ReceiveJoinParty"), {0, 0});
            EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("580 Index=305")})) << "six members";
        }
        AddMember(MemberID, TEXT("Member"), {});
    }
    Recorder.Clear();
    Play(TEXT("ReceiveJoinParty"), {0, 0});
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>());
}

TEST_F(PartyReceiversTest, BuffListsRaiseTheEventOfTheirTargetKind)
{
    // The first value is the kind of target and picks the event: 0 gives 1180, 1182 or 1183, 1
    // gives 1050, 1052 or 1053, and 2 gives 1110, 1112 or 1113, for add, delete and insert. Kind 3
    // raises nothing. An entry has five values when adding or inserting but four when deleting,
    // which carries no remaining time. The last message promises two buffs and holds one, so
    // nothing is raised.
    PlayCases({
        {TEXT("AddPartySpelled"),
         {0, 77, 2, 1068, 1, 0, 900, 60, 1204, 2, 1, 901, 30},
         {TEXT("1180 Max=2 ID=77 ClassID_0=1068 Level_0=1 SubLevel_0=0 SpellerID_0=900 Sec_0=60 ClassID_1=1204 "
               "Level_1=2 SubLevel_1=1 SpellerID_1=901 Sec_1=30")}},
        {TEXT("AddPartySpelled"), {1, 78, 0}, {TEXT("1050 Max=0 ID=78")}},
        {TEXT("AddPartySpelled"), {2, 79, 0}, {TEXT("1110 Max=0 ID=79")}},
        {TEXT("AddPartySpelled"), {3, 79, 0}, {}},
        {TEXT("DeletePartySpelled"),
         {0, 77, 1, 1068, 1, 0, 900},
         {TEXT("1182 Max=1 ID=77 ClassID_0=1068 Level_0=1 SubLevel_0=0 SpellerID_0=900")}},
        {TEXT("DeletePartySpelled"), {1, 7, 0}, {TEXT("1052 Max=0 ID=7")}},
        {TEXT("DeletePartySpelled"), {2, 7, 0}, {TEXT("1112 Max=0 ID=7")}},
        {TEXT("InsertPartySpelled"), {0, 5, 1, 1, 2, 3, 4, 9}, {TEXT("1183 Max=1 ID=5 ClassID_0=1 Level_0=2 SubLevel_0=3 "
                                                                    "SpellerID_0=4 Sec_0=9")}},
        {TEXT("InsertPartySpelled"), {1, 5, 0}, {TEXT("1053 Max=0 ID=5")}},
        {TEXT("InsertPartySpelled"), {2, 5, 0}, {TEXT("1113 Max=0 ID=5")}},
        {TEXT("AddPartySpelled"), {0, 77, 2, 1068, 1, 0, 900, 60}, {}},
    });
}

TEST_F(PartyReceiversTest, AnAddedMemberKeepsItsServantsAndRaisesEveryEntryKey)
{
    // The third value of each summon entry is its type. Type 1 goes to the summon list and type 2
    // becomes the pet; type 3 is kept in neither, but the event still shows it.
    AddMember(501, TEXT("Brann"),
              {4001, 12077, 1, TEXT("Kitten"), 300, 310, 40, 50, 20,
               4002, 12311, 2, TEXT("Wolf"), 600, 610, 70, 80, 30,
               4003, 12400, 3, TEXT("Odd"), 1, 2, 3, 4, 5});
    // The event numbers all three servants from 0 whatever their type, and the virtual name keys
    // come after the last of them. The count event follows and already includes the new member.
    EXPECT_TEXT_EQ(
        TakeLines(),
        Lines({TEXT("1140 MasterID=268451 RoutingType=1 Name=|Brann| ID=501 CurCP=300 MaxCP=400 CurHP=900 MaxHP=1000 "
                    "CurMP=50 MaxMP=60 Vitality=7 ClassID=88 Level=52 Substitute=0 SummonCount=3 "
                    "SummonMasterID0=501 SummonID0=4001 SummonClassID0=12077 SummonType0=1 SummonNickName0=|Kitten| "
                    "SummonHP0=300 SummonMaxHP0=310 SummonMP0=40 SummonMaxMP0=50 SummonLevel0=20 "
                    "SummonMasterID1=501 SummonID1=4002 SummonClassID1=12311 SummonType1=2 SummonNickName1=|Wolf| "
                    "SummonHP1=600 SummonMaxHP1=610 SummonMP1=70 SummonMaxMP1=80 SummonLevel1=30 "
                    "SummonMasterID2=501 SummonID2=4003 SummonClassID2=12400 SummonType2=3 SummonNickName2=|Odd| "
                    "SummonHP2=1 SummonMaxHP2=2 SummonMP2=3 SummonMaxMP2=4 SummonLevel2=5 "
                    "UseVName=0 DominionIDForVName=0 VName=||"),
               TEXT("520 PartyMemberCount=1")}));
    const NCPartyMemberInfo* Member = Data()->GetPartyMemberInfoWithCreatureID(501);
    ASSERT_NE(Member, nullptr);
    EXPECT_TEXT_EQ(Member->Name.GetNameFString(), TEXT("Brann"));
    EXPECT_EQ(Member->CurHP, 900);
    EXPECT_EQ(Member->Level, 52);
    // Only the Kitten is counted, because the pet has a place of its own and the type 3 servant
    // was not stored.
    EXPECT_EQ(Member->GetPartyMemberSummonCount(), 1);
    ASSERT_NE(Member->GetPartyMemberSummonInfo(4001), nullptr);
    EXPECT_EQ(Member->GetPartyMemberSummonInfo(4001)->MaxHP, 310);
    EXPECT_EQ(Member->GetPet().ServantID, 4002);
    // The owner is the member's id, 501, and not the 268451 that opens the message.
    EXPECT_EQ(Member->GetPet().MasterID, 501);
    EXPECT_EQ(Member->GetPartyMemberSummonInfo(4003), nullptr);

    // The same id arrives again with another name and only 5 HP. The event is raised from this
    // message, but the stored record must not change.
    AddMember(501, TEXT("Impostor"), {}, 5);
    // The earlier TakeLines emptied the recorder, so a count of one means that the second message
    // raised its own event.
    EXPECT_EQ(Recorder.Count(PartyAddMemberEvent), 1) << "the event shows the message";
    EXPECT_NE(Recorder.Lines()[0].InStr(TEXT("Name=|Impostor|")), -1);
    EXPECT_EQ(Data()->GetPartyMemberCount(), 1);
    // Comparing the pointers shows that the record was neither replaced nor moved, so a pointer
    // taken earlier still leads to the stored member.
    EXPECT_EQ(Data()->GetPartyMemberInfoWithCreatureID(501), Member) << "the record listed first stays";
    EXPECT_EQ(Member->CurHP, 900);
}

TEST_F(PartyReceiversTest, AMemberMessageCutShortOrOverCountedChangesNothing)
{
    // The message ends in the middle of its head.
    Play(TEXT("PartyAddMemberPacket"), {1, 2, 3, TEXT("Cut"), 1, 2});
    // The summon count says two but the values of only one follow, so the member must be refused
    // as a whole and not added with a single summon.
    QvParamStack OverCounted = MakeStack({1, 2, 3, TEXT("Many"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 2,
                                          4001, 1, 1, TEXT("One"), 1, 2, 3, 4, 5});
    NCReceiverRegistry::Invoke(*Console, TEXT("PartyAddMemberPacket"), OverCounted);
    // A number where the summon's nickname belongs.
    AddMember(501, TEXT("Brann"), {4001, 12077, 1, 7, 300, 310, 40, 50, 20});
    // Neither the member event nor the count event may appear, since an event for a member who was
    // not stored would leave the windows and the data apart.
    EXPECT_EQ(Recorder.Lines().Num(), 0);
    EXPECT_EQ(Data()->GetPartyMemberCount(), 0);
}

TEST_F(PartyReceiversTest, AnUpdateMergesTheFlaggedFieldsIntoTheStoredOnes)
{
    AddMember(501, TEXT("Brann"), {});
    Recorder.Clear();
    // After the id come eleven flags, and a value follows a flag only when it is set. With every
    // flag at 0 nothing changes, yet the event is still raised with all the stored values.
    Play(TEXT("PartyUpdateMemberPacket"), {501, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Read in order: the name is set; the current CP is not; the maximum CP becomes 450 and the
    // current HP 10; three zeros keep the maximum HP and both MP values; the level becomes 53; the
    // class is kept; the substitute becomes 1 and the vitality 3. One misread flag would shift
    // every field after it.
    Play(TEXT("PartyUpdateMemberPacket"), {501, 1, TEXT("Brann the Bold"), 0, 1, 450, 1, 10, 0, 0, 0, 1, 53, 0, 1, 1,
                                           1, 3});
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("1150 Name=|Brann| ID=501 CurCP=300 MaxCP=400 CurHP=900 MaxHP=1000 CurMP=50 "
                               "MaxMP=60 ClassID=88 Level=52 Vitality=7 SubStitute=0"),
                          TEXT("1150 Name=|Brann the Bold| ID=501 CurCP=300 MaxCP=450 CurHP=10 MaxHP=1000 CurMP=50 "
                               "MaxMP=60 ClassID=88 Level=53 Vitality=3 SubStitute=1")}));
    const NCPartyMemberInfo* Member = Data()->GetPartyMemberInfoWithCreatureID(501);
    EXPECT_TEXT_EQ(Member->Name.GetNameFString(), TEXT("Brann the Bold"));
    EXPECT_EQ(Member->CurHP, 10);
    EXPECT_EQ(Member->Substitute, 1);

    // An update for an id that is not in the party is ignored and does not create a record.
    Play(TEXT("PartyUpdateMemberPacket"), {999, 1, TEXT("Nobody")});
    // The name's flag is set but the name is missing. The message is dropped whole, and the stored
    // name stays as it was.
    Play(TEXT("PartyUpdateMemberPacket"), {501, 1});
    EXPECT_EQ(Recorder.Lines().Num(), 0);
    EXPECT_TEXT_EQ(Member->Name.GetNameFString(), TEXT("Brann the Bold"));
}

TEST_F(PartyReceiversTest, DeletingMembersRaisesTheCountAfterwards)
{
    AddMember(501, TEXT("Brann"), {});
    AddMember(502, TEXT("Cora"), {});
    Recorder.Clear();
    // The count event comes after the removal, so it says 1 and not 2.
    Play(TEXT("PartyDeleteMemberPacket"), {501, 0});
    EXPECT_EQ(Console->IsPartyMember(501), 0);
    EXPECT_EQ(Console->IsPartyMember(502), 1);
    // Clearing the party raises 1170 once, without a 1160 for each member, and then the count of
    // 0.
    Play(TEXT("PartyDeleteAllPacket"), {});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("1160 ID=501"), TEXT("520 PartyMemberCount=1"), TEXT("1170"),
                                      TEXT("520 PartyMemberCount=0")}));
    EXPECT_EQ(Data()->GetPartyMemberCount(), 0);
}

TEST_F(PartyReceiversTest, ServantWindowsKeepTheMastersPetAndSummons)
{
    AddMember(501, TEXT("Brann"), {});
    // The third value is the servant's type and the fourth its master. Type 2 is the pet, with
    // 3110 for adding and 3120 for updating; type 1 is a summon, with 3131 and 3132. The types 5
    // and 0 raise nothing. The member must exist first, because the servants are kept in its
    // record.
    PlayCases({
        {TEXT("OnExPartyPetWindowAdd"), {4002, 12311, 2, 501, 600, 610, 70, 80},
         {TEXT("3110 ID=4002 ClassID=12311 Type=2 MasterID=501 HP=600 MaxHP=610 MP=70 MaxMP=80")}},
        {TEXT("OnExPartyPetWindowAdd"), {4001, 12077, 1, 501, 300, 310, 40, 50},
         {TEXT("3131 ID=4001 ClassID=12077 Type=1 MasterID=501 HP=300 MaxHP=310 MP=40 MaxMP=50")}},
        {TEXT("OnExPartyPetWindowAdd"), {4009, 1, 5, 501, 1, 1, 1, 1}, {}},
        {TEXT("OnExPartyPetWindowUpdate"), {4002, 12311, 2, 501, 100, 610, 70, 80},
         {TEXT("3120 ID=4002 ClassID=12311 Type=2 MasterID=501 HP=100 MaxHP=610 MP=70 MaxMP=80")}},
        {TEXT("OnExPartyPetWindowUpdate"), {4001, 12077, 1, 501, 200, 310, 40, 50},
         {TEXT("3132 ID=4001 ClassID=12077 Type=1 MasterID=501 HP=200 MaxHP=310 MP=40 MaxMP=50")}},
        {TEXT("OnExPartyPetWindowUpdate"), {4001, 12077, 0, 501, 200, 310, 40, 50}, {}},
    });
    const NCPartyMemberInfo* Member = Data()->GetPartyMemberInfoWithCreatureID(501);
    // The updates have to reach the stored servants as well as the events: the pet's HP went from
    // 600 to 100 and the summon's from 300 to 200.
    EXPECT_EQ(Member->GetPet().CurHP, 100);
    ASSERT_NE(Member->GetPartyMemberSummonInfo(4001), nullptr);
    EXPECT_EQ(Member->GetPartyMemberSummonInfo(4001)->CurHP, 200);
    // A servant's id is accepted here as well as a member's; the result is 0 when the id belongs
    // to nobody known.
    EXPECT_EQ(Console->OnPartyMemberUpdateTacticalSign(4001, 3), 1);
    EXPECT_EQ(Console->OnPartyMemberUpdateTacticalSign(9999, 3), 0);

    // Here the type is the second value and the master the third, unlike the add and update
    // messages. The pet's event is 3130 and the summon's 3133, and an unknown type raises nothing.
    PlayCases({
        {TEXT("OnExPartyPetWindowDelete"), {4001, 1, 501}, {TEXT("3133 SummonID=4001 SummonMasterID=501")}},
        {TEXT("OnExPartyPetWindowDelete"), {4002, 2, 501}, {TEXT("3130 SummonID=4002 SummonMasterID=501")}},
        {TEXT("OnExPartyPetWindowDelete"), {4002, 7, 501}, {}},
    });
    EXPECT_EQ(Member->GetPartyMemberSummonInfo(4001), nullptr);
    EXPECT_FALSE(Member->HasPet());
}

TEST_F(PartyReceiversTest, ARenamedMemberShowsItsVirtualNames)
{
    AddMember(501, TEXT("Brann"), {4001, 12077, 1, TEXT("Kitten"), 1, 1, 1, 1, 1});
    Recorder.Clear();
    // No member has the id 777, so this raises nothing and the first line below comes from member
    // 501.
    Play(TEXT("OnPartyMemberReNamed"), {777, 1, 0});
    Play(TEXT("OnPartyMemberReNamed"), {501, 0, 0});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("1181 ID=501 UseVName=0 DominionIDForVName=0 VName=||")}));
    // The member has a summon in both cases, but the SummonVName key appears only once virtual
    // names are switched on.
    Play(TEXT("OnPartyMemberReNamed"), {501, 1, -1});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("1181 ID=501 UseVName=1 DominionIDForVName=-1 VName=|| SummonVName=||")}));
    EXPECT_EQ(Data()->GetPartyMemberInfoWithCreatureID(501)->GetUseVirtualName(), 1);
}

TEST_F(PartyReceiversTest, TheInvitationAsksWithTheLootingTextAndItsAnswerGoesOut)
{
    // The second value is the looting type, which chooses the text of the question. The texts
    // differ in shape as well: the one for type 4 does not mention the inviter.
    Play(TEXT("ReceiveAskJoinParty"), {TEXT("Brann"), 0});
    ASSERT_EQ(InvitationBox()->GetDialogID(), JoinPartyDialogID);
    EXPECT_NE(DialogBox()->GetDialogID(), JoinPartyDialogID) << "the modal box is left alone";
    EXPECT_TEXT_EQ(InvitationBox()->GetMessage(), TEXT("Finders keepers, Brann asks"));
    EXPECT_TRUE(InvitationBox()->IsShowingProgress());
    InvitationBox()->OnCancelBtnClick();
    Play(TEXT("ReceiveAskJoinParty"), {TEXT("Brann"), 4});
    EXPECT_TEXT_EQ(InvitationBox()->GetMessage(), TEXT("By turn with spoils"));
    InvitationBox()->OnOKBtnClick();
    // No button is pressed after this message, so the third answer, 0, is sent by the receiver
    // itself.
    Play(TEXT("ReceiveAskJoinParty"), {TEXT(""), 1});
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("AnswerJoinParty 0"), TEXT("AnswerJoinParty 1"), TEXT("AnswerJoinParty 0")}));
}

TEST_F(PartyReceiversTest, IgnoredInvitationsAreRefusedBeforeTheChatLineAndReadNoLootingType)
{
    Recorder.Listen({ChatMessageEvent});
    GIgnorePartyInviting = 1;
    Engine.GetNetworkHandler()->ClearRequests();
    // The looting type is left out on purpose: with invitations ignored, the receiver must answer
    // before it would read that value.
    Play(TEXT("ReceiveAskJoinParty"), {TEXT("Brann")});
    // The automatic refusal sends -1, which differs from the 0 that the cancel button sends.
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("AnswerJoinParty -1")}));
    ASSERT_EQ(Recorder.Count(ChatMessageEvent), 1);
    EXPECT_NE(Recorder.Params(ChatMessageEvent)[0].InStr(TEXT("You declined the invitation of Brann.")), -1);
    EXPECT_NE(InvitationBox()->GetDialogID(), JoinPartyDialogID);
}

TEST_F(PartyReceiversTest, SetPartyMasterMarksOnlyThePlayer)
{
    User Player;
    FWorldPlayerPawn PlayerBody;
    Player.ID = 268451;
    // The world view stores a pointer to a local object, so the entry has to be removed before the
    // test ends.
    Engine.GetWorldView()->Users.Set(Player.ID, &Player);
    PlayerBody.Place(Engine, Player.ID);
    // The id matches the player's own, so the leader bit is set in the second relation word. When
    // the next message names 501 the bit must go away again, or the player would still count as
    // leader after handing the party over.
    Play(TEXT("SetPartyMaster"), {268451});
    EXPECT_NE(Player.Relations[1] & User::PartyLeaderRelation, 0u);
    Play(TEXT("SetPartyMaster"), {501});
    EXPECT_EQ(Player.Relations[1] & User::PartyLeaderRelation, 0u);
    // The checks above are EXPECTs, which carry on after a failure, so this removal is reached
    // even when one of them fails.
    Engine.GetWorldView()->Users.Remove(Player.ID);
}

TEST_F(PartyReceiversTest, ThePartyInformationCacheOwnsOneRecordPerMember)
{
    // member id, x, y, z
    Play(TEXT("AddPartyInfo"), {501, 10, 5, 0});
    Play(TEXT("AddPartyInfo"), {502, 20, 5, 0});
    // The second message for 501 replaces its position and does not add a record: the count stays
    // at 2 and X becomes 30.
    Play(TEXT("AddPartyInfo"), {501, 30, 5, 0});
    EXPECT_EQ(Console->GetPartyInfoCount(), 2);
    ASSERT_NE(Console->GetPartyInfo(501), nullptr);
    EXPECT_EQ(Console->GetPartyInfo(501)->X, 30);
    // Deleting an id that is not in the map changes nothing.
    Play(TEXT("DeletePartyInfo"), {777});
    Play(TEXT("DeletePartyInfo"), {502});
    EXPECT_EQ(Console->GetPartyInfo(502), nullptr);
    EXPECT_EQ(Console->GetPartyInfoMap()->Num(), 1);
    // An x and y of -1 mean that the position is unknown. The record still exists, so callers must
    // ask HasLocation before they use the coordinates.
    Play(TEXT("AddPartyInfo"), {503, -1, -1, 0});
    EXPECT_FALSE(Console->GetPartyInfo(503)->HasLocation());
    EXPECT_TRUE(Console->GetPartyInfo(501)->HasLocation());
    Play(TEXT("ClearPartyInfoMap"), {});
    EXPECT_EQ(Console->GetPartyInfoCount(), 0);
    // Once cleared, the map has no records but still has a table of eight buckets.
    EXPECT_EQ(Console->GetPartyInfoMap()->NumBuckets(), 8);
}

TEST_F(PartyReceiversTest, PartyRequestsReachTheNetworkInOrder)
{
    // The first three requests take plain values or none, while AnswerJoinParty reads its answer
    // from a stack. It is the same request that the invitation dialog's buttons cause.
    SendCases({
        {[](NConsoleWnd& C) { C.RequestPartyLootingModify(3); }, TEXT("RequestPartyLootingModify 3")},
        {[](NConsoleWnd& C) { C.RequestPartyLootingModifyAgreement(0); }, TEXT("RequestPartyLootingModifyAgreement 0")},
        {[](NConsoleWnd& C) { C.RequestAskMemberShip(); }, TEXT("RequestAskMemberShip")},
        {[](NConsoleWnd& C) {
             QvParamStack Stack = MakeStack({1});
             C.AnswerJoinParty(Stack);
         },
         TEXT("AnswerJoinParty 1")},
    });
}
