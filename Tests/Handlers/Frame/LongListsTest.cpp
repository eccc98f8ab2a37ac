// Server lists have no length of their own: a receiver takes a list of 1,001 entries, as long as
// the message holds their values, and raises its event with every entry.
#include "../HandlerTest.h"

#include "Handlers/ContentEventIDs.h"
#include "Handlers/FriendEventIDs.h"
#include "Handlers/PartyEventIDs.h"

namespace
{
constexpr INT LongList = 1001;

// A receiver whose message is: the lead values, the count, then per entry its values ('i' a
// number, 't' a text), then the trailing values.
struct FLongListCase
{
    const TCHAR* Receiver;
    std::initializer_list<FStackValue> Lead;
    const char* Entry;
    std::initializer_list<FStackValue> Trail;
    INT EventID;
    // The event's count key, and the key (printf, the entry's index) of a value of each entry;
    // keys number entries from KeyBase.
    const TCHAR* CountKey;
    const TCHAR* EntryKey;
    INT KeyBase;
};

// Entry n carries n in its numbers and "E<n>" in its texts.
QvParamStack LongListMessage(const FLongListCase& Case)
{
    QvParamStack Stack = MakeStack(Case.Lead);
    Stack.PushBack(SQWORD(LongList));
    for (INT Index = 0; Index < LongList; ++Index)
    {
        for (const char* Kind = Case.Entry; *Kind; ++Kind)
        {
            if (*Kind == 't')
                Stack.PushBack(FString::Printf(TEXT("E%d"), Index));
            else
                Stack.PushBack(SQWORD(Index));
        }
    }
    for (const FStackValue& Value : Case.Trail)
    {
        if (Value.bText)
            Stack.PushBack(Value.Text);
        else
            Stack.PushBack(Value.Number);
    }
    return Stack;
}
}

class LongListsTest : public HandlerTest
{
};

TEST_F(LongListsTest, AThousandAndOneEntriesAreTakenAndRaised)
{
    const FLongListCase Cases[] = {
        {TEXT("OnExPartyMatchingRoomHistory"), {}, "tt", {}, PartyRoomHistoryEvent, TEXT("Count"), TEXT("MasterName_%d"), 0},
        {TEXT("OnExMultiPartyCommandChannelInfoAddPartyMember"), {}, "tii", {}, CommandChannelPartyMembersEvent,
         TEXT("MemberCount"), TEXT("ClassID_%d"), 0},
        {TEXT("OnExReceiveShowPostFriend"), {}, "t", {}, PostFriendListEvent, TEXT("NUM"), TEXT("Name%d"), 0},
        {TEXT("ReceiveCursedWeaponList"), {}, "i", {}, CursedWeaponListEvent, TEXT("NUM"), TEXT("ID%d"), 0},
        {TEXT("OnReceiveExRaidBossSpawnInfo"), {}, "i", {}, RaidBossSpawnInfoEvent, TEXT("NpcCount"), TEXT("NpcId_%d"), 0},
        {TEXT("OnExGetBossRecord"), {3, 40}, "iii", {}, BossRecordEvent, TEXT("Count"), TEXT("TotalPoint%d"), 0},
        {TEXT("OnShowSeedMapInfo"), {}, "ii", {}, SeedMapInfoEvent, TEXT("SeedCount"), TEXT("SysMsgNo_%d"), 0},
    };
    for (const FLongListCase& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Receiver));
        FLogCapture Log;
        Recorder.Clear();
        Recorder.Listen({Case.EventID});
        QvParamStack Stack = LongListMessage(Case);
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, Case.Receiver, Stack));
        EXPECT_EQ(Log.Count(NAME_Warning), 0);
        const TArray<FString> Raised = Recorder.Params(Case.EventID);
        ASSERT_EQ(Raised.Num(), 1);
        EXPECT_TEXT_EQ(ChatParam(Raised[0], Case.CountKey), FString(TEXT("1001")));
        const FString LastKey = FString::Printf(Case.EntryKey, LongList - 1 + Case.KeyBase);
        const FString LastValue = ChatParam(Raised[0], *LastKey);
        EXPECT_TRUE(LastValue == TEXT("1000") || LastValue == TEXT("E1000")) << Utf8(LastKey) << " " << Utf8(LastValue);
    }
}

// A list the engine hands over whole, one name a value, is kept whole too.
TEST_F(LongListsTest, APartyMasterListOfAThousandAndOneNamesIsKeptWhole)
{
    Recorder.Listen({MpccPartyMasterListEvent});
    QvParamStack Stack;
    for (INT Index = 0; Index < LongList; ++Index)
        Stack.PushBack(FString::Printf(TEXT("Master%d"), Index + 1));
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("OnMpccPartyMasterList"), Stack));
    const TArray<FString> Raised = Recorder.Params(MpccPartyMasterListEvent);
    ASSERT_EQ(Raised.Num(), 1);
    EXPECT_TEXT_EQ(ChatParam(Raised[0], TEXT("PartyMasterCnt")), FString(TEXT("1001")));
    EXPECT_TEXT_EQ(ChatParam(Raised[0], TEXT("Name1001")), FString(TEXT("Master1001")));
}
