/*
 * Checks how a raised UI event travels from ExecuteUIEvent to the script objects registered for
 * its id, and what is logged on the way. The listeners belong to a script class declared at run
 * time, whose native OnEvent records the call in the global GEvents and then runs the hook a test
 * may have put there. The fixture creates the listeners, switches delivery on, and afterwards
 * unregisters and deletes them before the managers are destroyed. A test registers listeners,
 * raises ids, and compares the recorded order, the parameters, the return value or the captured
 * log.
 */
#include "ExactText.h"
#include "Flash/GFxUIManager.h"
#include "Window/NCParam.h"
#include "Window/NUIStatsManager.h"
#include "Window/UIEvent.h"
#include "Binding/UIScript.h"
#include "Binding/UIScriptEvents.h"
#include "Loader/XMLUIManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A script class of the UI package whose OnEvent runs the handler of the object it is called on.
struct FEventLog
{
    struct FEntry
    {
        // Entries may outlive their script, so the tests compare this pointer and do not follow
        // it.
        UUIScript* Script;
        INT EventID;
        FString Param;
    };
    TArray<FEntry> Entries;
    // May be empty, in which case the call is just recorded.
    std::function<void(UUIScript*, INT, const FString&)> OnEach;
};

FEventLog GEvents;

UClass* ListenerClass()
{
    // The static initializer declares the class on the first call; later tests in the same process
    // reuse it.
    static UClass* Class = [] {
        UClass* Declared = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("EventListenerWnd"), UUIScript::StaticClass());
        // Layout of the parameter block passed to OnEvent. The native function casts the raw block
        // to this type, so the order and types of the fields must match what the raising side
        // writes.
        struct FParms
        {
            INT EventID;
            FString Param;
        };
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject* Self, void* Parms) {
            const auto* Block = static_cast<FParms*>(Parms);
            auto* Script = Cast<UUIScript>(Self);
            // The entry is added before the hook runs, so when a hook raises another event the
            // outer call still comes first in Entries.
            GEvents.Entries.AddItem({Script, Block->EventID, Block->Param});
            if (GEvents.OnEach)
                GEvents.OnEach(Script, Block->EventID, Block->Param);
        });
        return Declared;
    }();
    return Class;
}

class UIEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ListenerClass();
        XMLUIManager::GetObj()->InitializeAllUIScript();
        // Emptied after the scripts are initialized, so that whatever this step might record does
        // not count in the test.
        GEvents = FEventLog();
        GGFxEnable = 1;
    }
    void TearDown() override
    {
        // The scripts leave both managers before they are deleted, so that neither manager is left
        // with a pointer to a dead listener. This has to come before the singletons are destroyed,
        // because it still uses them.
        for (UUIScript* Script : Scripts)
        {
            XMLUIManager::GetObj()->UnregisterUIEvent(Script);
            GFxUIManager::GetObj()->UnregisterUIEvent(Script);
            delete Script;
        }
        appDestroyAllSingletons();
        appResetHostGlobals();
        appUseRealClock();
        // Also drops the hook, whose captures can refer to local variables of the test body that
        // has just ended.
        GEvents = FEventLog();
    }

    // Creates a listener owned by the fixture. A test that deletes one itself must first take it
    // out of Scripts, or TearDown deletes it a second time.
    UUIScript* NewScript()
    {
        UObject* Object = UObject::StaticConstructObject(ListenerClass(), UObject::GetTransientPackage(), FName(), 0,
                                                         nullptr, GError, nullptr);
        auto* Script = Cast<UUIScript>(Object);
        Script->SetWindowExists(1);
        Scripts.AddItem(Script);
        return Script;
    }

    TArray<UUIScript*> Scripts;
};
}

TEST_F(UIEventTest, ScriptsReceiveTheEventNewestRegistrationFirst)
{
    UUIScript* First = NewScript();
    UUIScript* Second = NewScript();
    XMLUIManager* Manager = XMLUIManager::GetObj();
    Manager->RegisterUIEvent(100, First);
    Manager->RegisterUIEvent(100, Second);
    // Neither the repeated registration nor the null listener below adds a delivery: the raise of
    // event 100 reaches two scripts.
    Manager->RegisterUIEvent(100, Second);
    Manager->RegisterUIEvent(200, First);
    Manager->RegisterUIEvent(100, nullptr);

    NCParam Param;
    Param.AddParam(TEXT("ID"), 5);
    EXPECT_TRUE(ExecuteUIEvent(100, Param.GetText()));
    ASSERT_EQ(GEvents.Entries.Num(), 2);
    EXPECT_EQ(GEvents.Entries[0].Script, Second);
    EXPECT_EQ(GEvents.Entries[1].Script, First);
    EXPECT_TEXT_EQ(GEvents.Entries[0].Param, FString(TEXT("ID=5")));

    // One call removes the script from the lists of both ids. Event 200 had no other listener, so
    // raising it now returns false and logs the warning.
    Manager->UnregisterUIEvent(First);
    GEvents.Entries.Empty();
    FLogCapture Log;
    EXPECT_FALSE(ExecuteUIEvent(200, FString()));
    EXPECT_EQ(GEvents.Entries.Num(), 0);
    EXPECT_TRUE(Log.Contains(TEXT("Warning : UIScript not found, event id : 200")));
}

TEST_F(UIEventTest, NothingIsDeliveredBeforeTheFlashUIIsReady)
{
    NUIStatsManager::GetObj(); // built before the raise, as the console does
    UUIScript* Script = NewScript();
    XMLUIManager::GetObj()->RegisterUIEvent(100, Script);
    // With this flag at 0 the raise stops before the listeners are looked up: the registered id
    // 100 and the unregistered id 101 both return false, and even the warning about a missing
    // listener stays away.
    GGFxEnable = 0;
    FLogCapture Log;
    EXPECT_FALSE(ExecuteUIEvent(100, FString()));
    EXPECT_FALSE(ExecuteUIEvent(101, FString()));
    EXPECT_EQ(GEvents.Entries.Num(), 0);
    EXPECT_EQ(Log.Lines().Num(), 0);
}

TEST_F(UIEventTest, OnlyEventsOutsideTheDebuggingRangeWarn)
{
    struct FCase
    {
        INT EventID;
        UBOOL bWarns;
    };
    // No listener is registered, so each raise fails. The ids 9990 and 9994 are the quiet ends of
    // the range, and 9989 and 9995 are their neighbours outside it, which log one line each.
    for (const FCase Case : {FCase{9989, 1}, FCase{9990, 0}, FCase{9992, 0}, FCase{9994, 0}, FCase{9995, 1}})
    {
        // A new capture for each case keeps the line counts apart.
        FLogCapture Log;
        EXPECT_FALSE(ExecuteUIEvent(Case.EventID, FString()));
        EXPECT_EQ(Log.Count(NAME_XMLUI), Case.bWarns ? 1 : 0) << Case.EventID;
    }
}

TEST_F(UIEventTest, ForwardingAsksTheFlashUIToo)
{
    UUIScript* ScriptListener = NewScript();
    UUIScript* FlashListener = NewScript();
    XMLUIManager::GetObj()->RegisterUIEvent(300, ScriptListener);
    GFxUIManager::GetObj()->RegisterUIEvent(300, FlashListener);
    GFxUIManager::GetObj()->RegisterUIEvent(301, FlashListener);

    EXPECT_TRUE(ExecuteUIEvent(300, FString()));
    EXPECT_EQ(GEvents.Entries.Num(), 1); // forwarding off

    // With forwarding on, the listeners of the Flash UI are called after those of the script
    // manager, so FlashListener is the second entry.
    GQvSendMsgToGFX = 1;
    GEvents.Entries.Empty();
    EXPECT_TRUE(ExecuteUIEvent(300, FString()));
    ASSERT_EQ(GEvents.Entries.Num(), 2);
    EXPECT_EQ(GEvents.Entries[1].Script, FlashListener);

    // Event 301 has a listener in the Flash UI alone. That delivery is enough for a true result
    // and suppresses the warning about a missing script.
    FLogCapture Log;
    EXPECT_TRUE(ExecuteUIEvent(301, FString()));
    EXPECT_EQ(Log.Lines().Num(), 0);
}

TEST_F(UIEventTest, MissesInsideAHandlerNameTheRaisedEvent)
{
    GQvShowUIScriptDebugInfo = 1;
    UUIScript* Script = NewScript();
    XMLUIManager::GetObj()->RegisterUIEvent(580, Script);
    // The parameter text holds just the key A, so asking for Nope misses while event 580 is still
    // being delivered. The id in the logged line comes from GExecutingUIEventID, which is back at
    // 0 after the raise.
    GEvents.OnEach = [](UUIScript*, INT, const FString& Text) {
        INT Missing = 0;
        NCParam(Text).GetValue(FString(TEXT("Nope")), Missing);
    };
    FLogCapture Log;
    ExecuteUIEvent(580, FString(TEXT("A=1")));
    EXPECT_TRUE(Log.Contains(TEXT("Event 580: Mismatch param int keyword(Nope) does not exist. ")));
    EXPECT_EQ(GExecutingUIEventID, 0);
}

// An event raised from a handler names itself while it runs and sets the id to 0 when it ends;
// the outer id is not put back, so a miss after it in the outer handler names event 0.
TEST_F(UIEventTest, AfterANestedRaiseTheOuterHandlerReadsEventZero)
{
    GQvShowUIScriptDebugInfo = 1;
    UUIScript* Script = NewScript();
    XMLUIManager::GetObj()->RegisterUIEvent(580, Script);
    XMLUIManager::GetObj()->RegisterUIEvent(581, Script);
    TArray<INT> Seen;
    GEvents.OnEach = [&Seen](UUIScript*, INT EventID, const FString& Text) {
        Seen.AddItem(GExecutingUIEventID);
        // The same hook serves both events. Without this return the handler of 581 would raise 581
        // again without end.
        if (EventID != 580)
            return;
        ExecuteUIEvent(581, FString());
        Seen.AddItem(GExecutingUIEventID);
        INT Missing = 0;
        NCParam(Text).GetValue(FString(TEXT("Nope")), Missing);
    };
    FLogCapture Log;
    ExecuteUIEvent(580, FString(TEXT("A=1")));
    // The outer call notes 580, the nested one 581, and the outer one then reads 0 after the
    // nested raise has ended.
    EXPECT_EQ(Seen, (TArray<INT>{580, 581, 0}));
    EXPECT_TRUE(Log.Contains(TEXT("Event 0: Mismatch param int keyword(Nope) does not exist. ")));
    EXPECT_FALSE(Log.Contains(TEXT("Event 580: Mismatch param")));
    EXPECT_EQ(GExecutingUIEventID, 0);
}

// The listeners are listed when the event is raised: one that an earlier handler unregisters still
// receives it; one that an earlier handler destroys (as its window's end does) does not.
TEST_F(UIEventTest, ListenersAreListedWhenTheEventIsRaised)
{
    const struct
    {
        const char* What;
        UBOOL bDestroy;
        INT Delivered;
    } Cases[] = {{"unregistered", 0, 2}, {"destroyed", 1, 1}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        UUIScript* Older = NewScript();
        UUIScript* Newer = NewScript();
        XMLUIManager::GetObj()->RegisterUIEvent(400, Older);
        XMLUIManager::GetObj()->RegisterUIEvent(400, Newer);
        // Replaces the hook of the previous case, which captured that case's Older.
        GEvents = FEventLog();
        // Newer registered last and is therefore called first, so it can remove Older while the
        // raise is still under way. When Older does get its call, it returns at once.
        GEvents.OnEach = [this, Older, &Case](UUIScript* Script, INT, const FString&) {
            if (Script == Older)
                return;
            XMLUIManager::GetObj()->UnregisterUIEvent(Older);
            if (Case.bDestroy)
            {
                // Taken off the fixture's list because it is deleted here and not in TearDown.
                Scripts.RemoveItem(Older);
                delete Older;
            }
        };
        EXPECT_TRUE(ExecuteUIEvent(400, FString()));
        ASSERT_EQ(GEvents.Entries.Num(), Case.Delivered);
        EXPECT_EQ(GEvents.Entries[0].Script, Newer);
        if (Case.Delivered == 2)
        {
            EXPECT_EQ(GEvents.Entries[1].Script, Older);
        }
        // Newer must not receive the next case's raise of the same id; the object itself stays in
        // Scripts until TearDown.
        XMLUIManager::GetObj()->UnregisterUIEvent(Newer);
    }
}

TEST_F(UIEventTest, TheEventLogShowsEachDeliveredEvent)
{
    GQvShowUIScriptDebugInfo = 1;
    UUIScript* Script = NewScript();
    XMLUIManager::GetObj()->RegisterUIEvent(10, Script);
    FLogCapture Log;
    XMLUIManager::GetObj()->ToggleViewEventMsg();
    // The percent signs have to appear in the log as they were given, so the parameter text must
    // not be used as a format string.
    ExecuteUIEvent(10, FString(TEXT("A=%s%d")));
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI - EventID 10 A=%s%d")));
    XMLUIManager::GetObj()->ToggleViewEventMsg();
}

TEST_F(UIEventTest, SlowRaisesAreReportedWhileTheLogIsSaved)
{
    GQvSaveLog = 1;
    // Time now moves only when the hook advances it, which makes the measured duration exact.
    // TearDown goes back to the real clock.
    appUseFakeClock(0.0, 0);
    UUIScript* Script = NewScript();
    XMLUIManager::GetObj()->RegisterUIEvent(20, Script);
    DOUBLE Delay = 0.0009;
    // Delay is captured by reference, so the change below applies to the second raise. The first
    // takes 0.9 ms and is not reported; the second takes 1.2 ms and is.
    GEvents.OnEach = [&Delay](UUIScript*, INT, const FString&) { appAdvanceFakeClock(Delay); };
    FLogCapture Log;
    ExecuteUIEvent(20, FString());
    EXPECT_FALSE(Log.Contains(TEXT("Too Long time")));
    Delay = 0.0012;
    ExecuteUIEvent(20, FString());
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - Too Long time to process UI Event ID(20) - Elapse Time : 1.20 ms")));
}

TEST_F(UIEventTest, ListedEventsAreCountedWhileCountingIsOn)
{
    const char Stats[] = "[UIEventList]\nbUseSendingExecutedUIEventData=True\nNumOfEvents=2\nUIEvent1=50\nUIEvent2=60\n";
    // The size leaves out the terminating zero of the array.
    GConfig->LoadFileFromBuffer(TEXT("UIStats.int"), Stats, static_cast<INT>(sizeof(Stats) - 1));
    NUIStatsManager* Stats_ = NUIStatsManager::GetObj();
    ExecuteUIEvent(50, FString());
    EXPECT_EQ(Stats_->GetCount(50), 0); // counting starts with the game
    Stats_->bCounting = 1;
    // No script listens to these ids, so counting does not depend on a delivery. Event 50 is
    // listed and raised twice with counting on, 60 is listed but not raised, and 70 is raised but
    // not listed.
    ExecuteUIEvent(50, FString());
    ExecuteUIEvent(50, FString());
    ExecuteUIEvent(70, FString());
    EXPECT_EQ(Stats_->GetCount(50), 2);
    EXPECT_EQ(Stats_->GetCount(60), 0);
    EXPECT_EQ(Stats_->GetCount(70), 0);
}

TEST_F(UIEventTest, AFlashDebugEventReachesItsListenersOnceWithoutRaisingMore)
{
    UUIScript* Listener = NewScript();
    for (const INT DebugEvent : {9990, 9994})
        GFxUIManager::GetObj()->RegisterUIEvent(DebugEvent, Listener);
    GQvSendMsgToGFX = 1;
    GGFxDebugEnable = 1;

    // Forwarding and Flash debugging are both on, and the listener is registered for 9990 as well.
    // A single entry therefore shows that delivering the debug event did not raise another one to
    // this listener.
    GFxUIManager::GetObj()->GFxDebugEvent(9994, TEXT("onEvent"), TEXT("bad"));
    ASSERT_EQ(GEvents.Entries.Num(), 1);
    EXPECT_EQ(GEvents.Entries[0].EventID, 9994);
    NCParam Expected;
    Expected.AddParam(TEXT("Method"), FString(TEXT("onEvent")));
    Expected.AddParam(TEXT("Msg"), FString(TEXT("bad")));
    EXPECT_TEXT_EQ(GEvents.Entries[0].Param, Expected.GetText());
    // The debug flag has to be on again, or still on, when the call returns.
    EXPECT_TRUE(GGFxDebugEnable);

    GFxUIManager::GetObj()->GFxDebugEvent(10000, TEXT("x"), TEXT("y"));
    EXPECT_EQ(GEvents.Entries.Num(), 1);
}
