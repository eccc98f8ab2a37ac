// The receivers callable by name: their value kinds, a script message checked against them, and a
// call whose message is short or of the wrong kinds, which changes nothing.
#include "../HandlerTest.h"

#include "Console/LoginEventIDs.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/WorldEventIDs.h"
#include "Window/NCConsole.h"

// Checks the table through which receivers are called by name. An entry pairs a name with a string
// of kinds, one letter per argument. Find looks the entry up, Fits compares a script's values with
// its kinds, and Invoke runs the receiver on a console with a message stack. The later tests watch
// the results through the event recorder, the captured log and the console's own state, and the
// last one sweeps the whole table.
TEST(ReceiverRegistry, KnowsEachReceiverWithTheKindsOfItsArguments)
{
    const struct
    {
        const TCHAR* Name;
        const TCHAR* Kinds;
    } Cases[] = {
        {TEXT("DeleteServant"), TEXT("ii")},
        {TEXT("OnUserInfoUpdate"), TEXT("")},
        {TEXT("ReceiveSummonStatusInfo"), TEXT("i")},
        {TEXT("SetSummonInfo"), TEXT("iiiiii")},
        {TEXT("OnSummonInfoUpdate"), TEXT("i")},
        {TEXT("GMViewCharacterInfo"), TEXT("i")},
        {TEXT("AddSystemMessageParam"), TEXT("i+")},
        {TEXT("ConfirmDlg"), TEXT("iil")},
        {TEXT("ReceiveNotice"), TEXT("il")},
        {TEXT("RefuseLogOn_ZQ"), TEXT("it")},
        {TEXT("OnNPCSay"), TEXT("iiit")},
        {TEXT("ReceiveRestartPoint"), TEXT("iiiiiiiiiii")},
    };
    for (const auto& Case : Cases)
    {
        // ASSERT stops the test on a missing entry, because the next line reads through the
        // pointer.
        const FReceiverEntry* Entry = NCReceiverRegistry::Find(Case.Name);
        ASSERT_NE(Entry, nullptr) << Utf8(Case.Name);
        EXPECT_TEXT_EQ(FString(Entry->Kinds), Case.Kinds);
    }
    // Same letters as DeleteServant in lower case: the lookup is case-sensitive, and an unknown
    // name gives null.
    EXPECT_EQ(NCReceiverRegistry::Find(TEXT("deleteservant")), nullptr);
    EXPECT_EQ(NCReceiverRegistry::Find(TEXT("NoSuchReceiver")), nullptr);
}

TEST(ReceiverRegistry, FitsScriptValuesToTheReceiversKinds)
{
    // The kind "l" accepts a script's number, while "r" and "d" accept a text. "i+" needs one
    // number first and then takes further values of either kind, so "itti" fits and an empty
    // message does not. Without a "+", the number of values must match exactly: "ii" refuses both
    // "i" and "iii".
    const struct
    {
        const TCHAR* Kinds;
        const TCHAR* Values;
        UBOOL bFits;
    } Cases[] = {
        {TEXT("ii"), TEXT("ii"), 1},    {TEXT("ii"), TEXT("i"), 0},    {TEXT("ii"), TEXT("iii"), 0},
        {TEXT("it"), TEXT("ii"), 0},    {TEXT("il"), TEXT("ii"), 1},   {TEXT(""), TEXT(""), 1},
        {TEXT("i+"), TEXT("i"), 1},     {TEXT("i+"), TEXT("itti"), 1}, {TEXT("i+"), TEXT(""), 0},
        {TEXT("t"), TEXT("t"), 1},      {TEXT("ir"), TEXT("it"), 1},   {TEXT("r"), TEXT("i"), 0},
        {TEXT("id"), TEXT("it"), 1},    {TEXT("d"), TEXT("i"), 0},
    };
    for (const auto& Case : Cases)
    {
        // The entry has no receiver behind it, so the answer can rest only on the kinds.
        const FReceiverEntry Entry{TEXT("Sample"), Case.Kinds, nullptr};
        EXPECT_EQ(NCReceiverRegistry::Fits(Entry, Case.Values), Case.bFits) << Utf8(Case.Kinds) << " " << Utf8(Case.Values);
    }
}

class ReceiverRegistryCallTest : public HandlerTest
{
};

TEST_F(ReceiverRegistryCallTest, PlaysAMessageAsTheEngineCallsTheReceiver)
{
    // The deletion and hide events are listened to as well, so the single expected line also shows
    // that a remaining time of 30 raises neither.
    Recorder.Listen({SummonRemainTimeEvent, SummonDeletedEvent, HideSummonEvent});
    QvParamStack Stack = MakeStack({30, 600});
    EXPECT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("SetSummonRemainTime"), Stack));
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>({TEXT("1120 RemainTime=30 MaxTime=600")}));
    Recorder.Listen({QueueTicketEvent});
    Recorder.Clear();
    QvParamStack Ticket = MakeStack({1, 12});
    EXPECT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("OnReceiveQueueTicket"), Ticket));
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>({TEXT("5651 nResult=1 nWaiterCount=12")}));
    QvParamStack Unknown = MakeStack({});
    // An unknown name is reported by the return value.
    EXPECT_FALSE(NCReceiverRegistry::Invoke(*Console, TEXT("NoSuchReceiver"), Unknown));
}

// The server asks for a confirmation: the message's parameter first (its type, then its text),
// then the request (message id, gauge value, reserved value); the question shows in the root
// window's first dialog box.
TEST_F(ReceiverRegistryCallTest, PlaysAConfirmationRequestWithItsParameter)
{
    FQvSystemMsgData Message;
    Message.Format = TEXT("Revive $s1?");
    // The format must be in the game data before ConfirmDlg is played, since the question is built
    // from it.
    GQvGameData->SetSystemMsgData(1510, Message);
    // The parameter is kept between the two messages: it arrives here and fills $s1 when the
    // request follows, so the order of the two calls matters.
    Play(TEXT("AddSystemMessageParam"), {0, TEXT("Mira")});
    Play(TEXT("ConfirmDlg"), {1510, 30, SQWORD(44)});
    NCModalessDialogBox* Box = Console->GetConsole()->GetModalessDialogBox(1);
    ASSERT_NE(Box, nullptr);
    EXPECT_TRUE(Box->IsShowWindow(0));
    EXPECT_EQ(Box->GetDialogID(), NCDialogBoxInfo::ConfirmDialogID);
    EXPECT_TEXT_EQ(Box->GetMessage(), TEXT("Revive Mira?"));
    // The request's third value, 44, is found again in the last of the box's reserved values read
    // here, at index 2.
    EXPECT_EQ(Box->GetReserved()[2], 44);
}

TEST_F(ReceiverRegistryCallTest, AShortOrWrongMessageIsLoggedOnceWithTheReceiverAndChangesNothing)
{
    // Puts summon 77 in place first, so that a DeleteServant message acted on in spite of its
    // faults would have something to remove.
    Console->SetSummonInfo(77, 1, 77, 0, 0, 0);
    Recorder.Listen({SummonRemainTimeEvent, SummonDeletedEvent, HideSummonEvent, SummonStatusInfoEvent});
    // The messages are, in turn, one value short, a text as second number, empty, and a text as
    // the only number.
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
    } Cases[] = {
        {TEXT("DeleteServant"), {1}},
        {TEXT("DeleteServant"), {1, TEXT("77")}},
        {TEXT("SetSummonRemainTime"), {}},
        {TEXT("ReceiveSummonStatusInfo"), {TEXT("77")}},
    };
    for (const auto& Case : Cases)
    {
        // A new capture for each case keeps the count at one warning per message, not a running
        // total.
        FLogCapture Log;
        QvParamStack Stack = MakeStack(Case.Values);
        NCReceiverRegistry::Invoke(*Console, Case.Receiver, Stack);
        EXPECT_EQ(Log.Count(NAME_Warning), 1) << Utf8(Case.Receiver);
        EXPECT_TRUE(Log.Contains(*(FString(TEXT("NConsoleWnd::")) + Case.Receiver + TEXT(": "))));
    }
    // Checked after the loop, so it covers all the cases together: no event was raised and the
    // summon is still there.
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>());
    EXPECT_EQ(Console->IsSummon(77), 1);
}

// A message of exactly the kinds a receiver declares is the one the host's game script and the
// fuzz seeds write for it: the receiver must take it whole (counted lists aside).
TEST_F(ReceiverRegistryCallTest, EveryReceiverTakesAMessageOfTheKindsItDeclares)
{
    // All entries run on the same console, so state left by one receiver is present when the next
    // is called.
    for (const FReceiverEntry& Entry : NCReceiverRegistry::GetEntries())
    {
        const FString Kinds = Entry.Kinds;
        // A "+" leaves the length of the message open, so there is no single message that its
        // kinds describe.
        if (Kinds.InStr(TEXT("+")) != INDEX_NONE)
            continue;
        QvParamStack Stack = MessageOfKinds(Entry);
        FLogCapture Log;
        NCReceiverRegistry::Invoke(*Console, Entry.Name, Stack);
        const FString Refusal = FString(TEXT("NConsoleWnd::")) + Entry.Name + TEXT(": ");
        for (const FLogCapture::FLine& Line : Log.Lines())
        {
            // Only a line that both starts with this receiver's name and ends in the refusal
            // counts as a failure. Other warnings are allowed, as made-up values may name things
            // that do not exist.
            EXPECT_FALSE(Line.Text.View().starts_with(Refusal.View()) &&
                         Line.Text.View().ends_with(u"the message is ignored"))
                << Utf8(Entry.Name) << " declares " << Utf8(*Kinds) << ": " << Utf8(*Line.Text);
        }
    }
}
