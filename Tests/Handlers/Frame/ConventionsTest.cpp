// The conventions every receiver and request shares: how values are written into an event's
// parameter text, how a request's values reach the network object in order, how a client packet is
// filled, and the guard that names a receiver in the unwind history when an exception passes.
#include "../HandlerTest.h"

#include "Console/ClientPackets.h"
#include "Loader/XMLManager.h"
#include "ThrowingLog.h"
#include "Window/NCParam.h"

#include <functional>

TEST(HandlerConventions, EventParametersWriteEachValueKind)
{
    // Texts and 64-bit values stand between two \x7f characters, which keeps the space in "Fen
    // wick" apart from the spaces between keys. The expected literals are split after \x7f because
    // a hex escape takes every hex digit that follows, and both the 5 and the F would be
    // swallowed.
    const struct
    {
        const char* Name;
        // The argument's type chooses the form that is written, which is why the numbers are given
        // as INT or SQWORD explicitly.
        std::function<void(NCParam&)> Add;
        const TCHAR* Expected;
    } Cases[] = {
        {"an int, not wrapped", [](NCParam& P) { P.AddParam(TEXT("Level"), INT(-52)); }, TEXT("Level=-52")},
        {"a 64-bit value, wrapped", [](NCParam& P) { P.AddParam(TEXT("Zovuz"), SQWORD(5000000000LL)); },
         TEXT("Zovuz=\x7f" "5000000000\x7f")},
        {"a float", [](NCParam& P) { P.AddParam(TEXT("Rate"), 1.5f); }, TEXT("Rate=1.500000")},
        {"a text, wrapped", [](NCParam& P) { P.AddParam(TEXT("Name"), FString(TEXT("Fen wick"))); },
         TEXT("Name=\x7f" "Fen wick\x7f")},
        {"an empty text", [](NCParam& P) { P.AddParam(TEXT("Name"), FString()); }, TEXT("Name=\x7f\x7f")},
        {"keys in the order appended",
         [](NCParam& P) {
             P.AddParam(TEXT("RemainTime"), INT(30));
             P.AddParam(TEXT("MaxTime"), INT(600));
         },
         TEXT("RemainTime=30 MaxTime=600")},
        {"numbered keys from 0",
         [](NCParam& P) {
             // The index is formatted into the key by the caller; the parameter text itself does
             // no numbering.
             for (INT Index = 0; Index < 2; ++Index)
                 P.AddParam(FString::Printf(TEXT("SummonHP%d"), Index), Index * 10);
         },
         TEXT("SummonHP0=0 SummonHP1=10")},
    };
    for (const auto& Case : Cases)
    {
        // A new object for each case, because every added value is appended to the text already
        // there.
        NCParam Param;
        Case.Add(Param);
        EXPECT_TEXT_EQ(Param.GetText(), Case.Expected) << Case.Name;
    }
}

// A fixture of its own, since googletest does not allow TEST and TEST_F in one suite and the test
// above needs no console.
class HandlerConventionsTest : public HandlerTest
{
};

TEST_F(HandlerConventionsTest, RequestsPassTheirValuesOnInOrder)
{
    const struct
    {
        const char* Name;
        std::function<void(NConsoleWnd&)> Send;
        const TCHAR* Expected;
    } Cases[] = {
        {"plain values", [](NConsoleWnd& C) { C.RequestPetUseItem(-7); }, TEXT("RequestPetUseItem -7")},
        {"a wide text", [](NConsoleWnd& C) { C.RequestChangePetName(TEXT("Mossback")); },
         TEXT("RequestChangePetName Mossback")},
        {"a stack a script filled, with a 64-bit amount as one value",
         [](NConsoleWnd& C) {
             // The amount does not fit in 32 bits; it has to come out as one value and not as two
             // halves.
             QvParamStack Stack = MakeStack({11, SQWORD(-9000000000LL)});
             C.RequestGiveItemToPet(Stack);
         },
         TEXT("RequestGiveItemToPet 11|-9000000000")},
        {"a stack read before it is passed on",
         [](NConsoleWnd& C) {
             QvParamStack Stack = MakeStack({12, SQWORD(2), 0});
             // This read moves the stack past 12, yet the request must still begin with 12.
             Stack.Top();
             C.RequestGetItemFromPet(Stack);
         },
         TEXT("RequestGetItemFromPet 12|2|0")},
        {"a dialog's answer: the message, 1 for OK, the server's value",
         [](NConsoleWnd& C) { C.SendConfirmDlg(1510, 1, 44); }, TEXT("SendConfirmDlg 1510|1|44")},
        {"a dialog's answer: 0 for Cancel", [](NConsoleWnd& C) { C.SendConfirmDlg(1510, 0, 44); },
         TEXT("SendConfirmDlg 1510|0|44")},
    };
    for (const auto& Case : Cases)
    {
        // Cleared so that the comparison below covers this case's request alone, and a second
        // request from the same call would fail it.
        Engine.GetNetworkHandler()->ClearRequests();
        Case.Send(*Console);
        EXPECT_TEXT_EQ(Requests(), TArray<FString>({Case.Expected})) << Case.Name;
    }
}

// The count is written low byte first and each code unit takes two bytes, so "Ab" fills six bytes.
TEST_F(HandlerConventionsTest, ClientPacketsWriteTheirFieldsInOrderOrNothingBeyondWhatFits)
{
    const struct
    {
        const char* Name;
        const TCHAR* Text;
        // In bytes. "Abc" needs 2 for the count and 6 for the text; with 4 the count is written,
        // then the text is left out whole, although one unit would still fit, and the send returns
        // 0.
        INT Capacity;
        std::vector<BYTE> Bytes;
        UBOOL bWritten;
    } Cases[] = {
        {"an empty text is its count alone", TEXT(""), 64, {0, 0}, 1},
        {"a text is a 16-bit count and its code units", TEXT("Ab"), 64, {2, 0, 'A', 0, 'b', 0}, 1},
        {"a text that does not fit", TEXT("Abc"), 4, {3, 0}, 0},
    };
    for (const auto& Case : Cases)
    {
        UNetworkHandler& Network = *Engine.GetNetworkHandler();
        Network.ClearRequests();
        Network.PacketCapacity = Case.Capacity;
        qv::NamePacket Packet;
        Packet.strName = Case.Text;
        EXPECT_EQ(Network.SendPacket(TEXT("RequestSample"), Packet), Case.bWritten) << Case.Name;
        // A packet that did not fit is recorded too, so its bytes can be compared like the others.
        ASSERT_EQ(Network.GetRequests().Num(), 1);
        const TArray<BYTE>& Written = Network.GetRequests()[0].PacketBytes;
        EXPECT_EQ(std::vector<BYTE>(Written.begin(), Written.end()), Case.Bytes) << Case.Name;
    }
}

namespace
{
// Whether the unwind history names the operation Class::Name for some class.
UBOOL HistoryNames(const TCHAR* Name)
{
    TArray<FString> Names;
    GErrorHist.ParseIntoArray(TEXT(" <- "), &Names);
    // The colons make the whole operation name count: a search for OnVitalityEffectInfo must not
    // be met by another name that merely ends in it.
    const FString Qualified = FString(TEXT("::")) + Name;
    for (const FString& Entry : Names)
    {
        // Compared at the end of the entry, so that OnPVPMatchRecord is not found in an entry for
        // OnPVPMatchRecordEachUserInfo.
        if (Entry.View().ends_with(Qualified.View()))
            return 1;
    }
    return 0;
}
}

namespace
{
// A listener script whose event handler throws the host's exception.
struct FThrowingListenerParms
{
    INT EventID;
    FString Param;
};
UClass* ThrowingListenerClass()
{
    // Declared on the first call and returned again afterwards, so the class name is not declared
    // twice.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("ThrowingEventListener"), UUIScript::StaticClass());
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FThrowingListenerParms),
                                        [](UObject*, void*) { throw QvException(FString(TEXT("listener failed"))); });
        return Declared;
    }();
    return Class;
}
}

// The exception starts in the listener's script and passes through the raising of the event and
// the receiver up to the test. The receiver must let it through and add its own name on the way.
TEST_F(HandlerConventionsTest, AReceiverWhoseListenerThrowsNamesItselfInTheUnwindHistory)
{
    const struct
    {
        const TCHAR* Name;
        INT EventID;
        std::function<void(NConsoleWnd&)> Call;
    } Cases[] = {
        {TEXT("NConsoleWnd::OnReceiveMembershipInfo"), 4912, [](NConsoleWnd& C) { C.OnReceiveMembershipInfo(3); }},
        {TEXT("NConsoleWnd::OnDeleteReceivedPost"), 4793, [](NConsoleWnd& C) { C.OnDeleteReceivedPost(7); }},
        {TEXT("NConsoleWnd::ReceivePledgeWaitingListAlarm"), 9630,
         [](NConsoleWnd& C) { C.ReceivePledgeWaitingListAlarm(); }},
        {TEXT("NConsoleWnd::ReceiveZovuzInvenCount"), 9570,
         [](NConsoleWnd& C) { C.ReceiveZovuzInvenCount(SQWORD(5), 2); }},
        {TEXT("NConsoleWnd::OnReceivePledgeCreateShow"), 10800, [](NConsoleWnd& C) { C.OnReceivePledgeCreateShow(); }},
        {TEXT("NConsoleWnd::ReceiveCreatePledge"), ScriptMessageEvent,
         [](NConsoleWnd& C) { C.ReceiveCreatePledge(0); }},
    };
    FQvSystemMsgData Message;
    Message.Format = TEXT("message 190");
    GQvGameData->SetSystemMsgData(190, Message);
    FTestScripts Scripts;
    UUIScript* Listener = Scripts.Add(ThrowingListenerClass());
    ASSERT_NE(Listener, nullptr);
    Listener->SetWindowExists(1);
    // The listener is registered for all the events before the first receiver is called, so each
    // case finds it in place.
    for (const auto& Case : Cases)
        XMLUIManager::GetObj()->RegisterUIEvent(Case.EventID, Listener);
    for (const auto& Case : Cases)
    {
        // Emptied for each case, so that a name left by an earlier one cannot satisfy the check.
        GErrorHist.Empty();
        EXPECT_THROW(Case.Call(*Console), QvException) << Utf8(Case.Name);
        EXPECT_GE(GErrorHist.InStr(Case.Name), 0) << Utf8(*GErrorHist);
    }
    Scripts.DeleteAll();
}

// Every receiver runs under its guard. The log fails at the warning of an event no window hears, so
// an exception starts inside each receiver that raises a UI event and passes through it; the clan
// messages go to the manager of either version.
TEST_F(HandlerConventionsTest, AnExceptionThroughAnyReceiverAddsItsNameToTheUnwindHistory)
{
    for (const UBOOL bPledgeV2 : {0, 1})
    {
        // The setting is written before SetPledgeManager is called, so that the manager is chosen
        // by this round's value.
        GConfig->SetBool(TEXT("Localize"), TEXT("UsePledgeV2Live"), bPledgeV2, TEXT("Qv.ini"));
        Console->SetPledgeManager();
        for (const FReceiverEntry& Entry : NCReceiverRegistry::GetEntries())
        {
            // The registry tells which kinds of values a receiver reads, so new entries are
            // covered here without a list of their own.
            QvParamStack Stack = MessageOfKinds(Entry);
            // Counted lists come with counts of 0.
            if (FString(Entry.Kinds).InStr(TEXT("+")) != INDEX_NONE)
            {
                // The zeros go behind the values already on the stack, so a count read there comes
                // out as 0 and no rows are expected after it.
                for (INT Index = 0; Index < 8; ++Index)
                    Stack.PushBack(SQWORD(0));
            }
            GErrorHist.Empty();
            // Made after the stack is built, and gone at the end of this pass, so the failing log
            // affects only the call below.
            FThrowingLog Log(NAME_XMLUI);
            try
            {
                NCReceiverRegistry::Invoke(*Console, Entry.Name, Stack);
            }
            catch (const QvException&)
            {
                // Reached only if something was thrown; a receiver that raises no event simply
                // returns and adds no history to look at.
                EXPECT_TRUE(HistoryNames(Entry.Name)) << Utf8(Entry.Name) << " history: " << Utf8(*GErrorHist);
            }
        }
    }
    // The setting is removed at the end, so that later tests do not run with the last round's
    // value.
    GConfig->RemoveKey(TEXT("Localize"), TEXT("UsePledgeV2Live"), TEXT("Qv.ini"));
}
