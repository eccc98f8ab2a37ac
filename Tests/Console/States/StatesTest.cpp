/*
 * Builds and takes down the surroundings in which a console can be tested, and records what it
 * does. Windows of NCStateJournalWnd and their scripts write lines into the journal, while
 * listener scripts pass raised events through GRecorder into the fixture's Events, from which
 * EventParams and ShownMessages read. Network requests are read back from the engine's handler.
 * SetUp gives each test a new console, a temporary working folder and reset globals, and TearDown
 * releases them in an order that lets the console go first.
 */
#include "StatesTest.h"

#include "Flash/GFxUIManager.h"
#include "HostConsole.h"

#include "NamedMutex.h"
#include "SteamAPI.h"
#include "SteamFriends.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCParam.h"

#include <cstring>
#include <unistd.h>

IMPLEMENT_CLASS(NCStateJournalWnd, 0, STATES_TEST_PACKAGE)

FString ChatSystemLine(const FString& Text)
{
    NCParam Param;
    Param.AddParam(TEXT("Type"), 5);
    Param.AddParam(TEXT("Msg"), Text);
    Param.AddParam(TEXT("SysMsgIndex"), -1);
    Param.AddParam(TEXT("SysType"), 2);
    return Param.GetText();
}

FString StyledChatPiece(const FString& Text, DWORD Color, INT Flag)
{
    FString Piece;
    // The cast only changes the type: a colour with its highest bit set is passed as a negative
    // number with the same bits.
    TextLinkInfo(0, -1, static_cast<INT>(Color), Text, TEXTLINK_Styled, Flag).MakeTextLink(Piece, 1);
    return Piece;
}

namespace
{
// The event callback captures nothing, so it finds the running test's list through this pointer.
// It is null outside a test, and events are then dropped.
TArray<FRaisedEvent>* GRecorder = nullptr;

FString StateText(WPARAM wParam)
{
    return FString(reinterpret_cast<const TCHAR*>(wParam));
}

// Journals the state events of a window's script under the script's name.
UClass* StateScriptClass()
{
    // Declared on the first call and shared by all later tests in the process.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("StatesJournalWnd"), UUIScript::StaticClass());
        auto NoteState = [](const TCHAR* What) {
            // Capturing the bare pointer is enough, because What is a string literal that outlives
            // the lambda.
            return [What](UObject* Self, void* Parms) {
                FName State;
                // The parameter block arrives untyped and holds a single FName, matching the size
                // given in the declarations below.
                std::memcpy(&State, Parms, sizeof(FName));
                Note(FString(What) + TEXT(" ") + Self->GetName() + TEXT(" ") + *State);
            };
        };
        Declared->DeclareScriptFunction(TEXT("OnEnterState"), sizeof(FName), NoteState(TEXT("script-enter")));
        Declared->DeclareScriptFunction(TEXT("OnExitState"), sizeof(FName), NoteState(TEXT("script-exit")));
        return Declared;
    }();
    return Class;
}

UClass* ListenerClass()
{
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("StatesEventListener"), UUIScript::StaticClass());
        // Describes the parameter block of OnEvent. Its order and types must match what the caller
        // fills in, since the callback casts the raw pointer to it.
        struct FParms
        {
            INT EventID;
            FString Param;
        };
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject*, void* Parms) {
            const auto* Block = static_cast<FParms*>(Parms);
            if (GRecorder)
                GRecorder->AddItem(FRaisedEvent{Block->EventID, Block->Param});
        });
        return Declared;
    }();
    return Class;
}

std::filesystem::path MakeTempFolder()
{
    static int Counter = 0;
    // The process id keeps parallel runs apart and the counter separates tests within one run: the
    // third test of process 1234 gets "pandrel-states-1234-3".
    const auto Folder = std::filesystem::temp_directory_path() /
                        ("pandrel-states-" + std::to_string(getpid()) + "-" + std::to_string(++Counter));
    std::filesystem::create_directories(Folder);
    return Folder;
}
}

// Notes the message before the base class handles it, so whatever the base class triggers in turn
// appears later in the journal. For the state messages wParam carries a pointer to the state's
// name, not a number. Messages that match no branch are passed on without a note.
INT NCStateJournalWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (Msg == WM_NC_ENTERSTATE)
        Note(FString(TEXT("enter ")) + GetWindowName() + TEXT(" ") + StateText(wParam));
    else if (Msg == WM_NC_LEAVESTATE)
        Note(FString(TEXT("leave ")) + GetWindowName() + TEXT(" ") + StateText(wParam));
    else if (Msg == WM_NC_DRAGITEMEND)
        Note(FString(TEXT("dragend ")) + GetWindowName());
    else if (Msg == WM_NC_NOTIFY && wParam == 0xF000001D)
        Note(FString(TEXT("close ")) + GetWindowName());
    return Super::DispatchWndMsg(Msg, wParam, lParam);
}

void NCStateJournalWnd::ShowWindow()
{
    Note(FString(TEXT("show ")) + GetWindowName());
    Super::ShowWindow();
}

void NCStateJournalWnd::HideWindow()
{
    Note(FString(TEXT("hide ")) + GetWindowName());
    Super::HideWindow();
}

void NCStateJournalWnd::Clear()
{
    Note(FString(TEXT("clear ")) + GetWindowName());
    Super::Clear();
}

// Unlike the other overrides this one does not call the base class: the journal line is all that
// happens.
void NCStateJournalWnd::SendPacketWhenHiding()
{
    Note(FString(TEXT("packet ")) + GetWindowName());
}

void StatesTest::SetUp()
{
    appResetHostGlobals();
    SteamStub_Reset();
    SteamStub_SetPersonaName(nullptr);
    Journal().Empty();
    TempFolder = MakeTempFolder();
    // Remembered before the switch, so that TearDown can return to it.
    PreviousFolder = std::filesystem::current_path();
    std::filesystem::current_path(TempFolder);
    // Named mutexes live in the test's own folder, so test processes running side by side do not
    // block each other.
    appSetNamedMutexFolder(FString::FromUtf8(TempFolder.string()));
    GRecorder = &Events;
    ++GTicks;

    // The address of a member serves as the window handle.
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Console = ConstructHostConsole(Engine);
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    // The frame of construction is over: a change asked now takes effect at once.
    ++GTicks;
}

// The console goes first, while the scripts, the recorder and the singletons it may still use
// exist. The handle and the pointer are set to null because they are globals that outlive the
// fixture.
void StatesTest::TearDown()
{
    Console->ConditionalDestroy();
    delete Console;
    Scripts.DeleteAll();
    appCloseNamedMutex(GQvAutoLoginMutexHandle);
    GQvAutoLoginMutexHandle = nullptr;
    GRecorder = nullptr;
    appDestroyAllSingletons();
    appResetHostGlobals();
    SteamStub_Reset();
    SteamStub_SetPersonaName(nullptr);
    GQvGameData->Clear();
    // Drop the cached ini files (written into the test's folder, which goes).
    GConfig->Flush(1);
    // The process has to leave the folder before it is removed.
    std::filesystem::current_path(PreviousFolder);
    std::filesystem::remove_all(TempFolder);
}

UUIScript* StatesTest::NewListener()
{
    UUIScript* Script = Scripts.Add(ListenerClass());
    EXPECT_NE(Script, nullptr);
    if (Script)
        Script->SetWindowExists(1);
    return Script;
}

// Registers one new script for all the given ids. Call it before the action under test, since
// events raised earlier or under other ids are not recorded.
void StatesTest::Listen(std::initializer_list<INT> EventIDs)
{
    if (UUIScript* Script = NewListener())
        for (INT EventID : EventIDs)
            XMLUIManager::GetObj()->RegisterUIEvent(EventID, Script);
}

// Registers with the Flash manager instead, but records into the same Events, so the two sources
// cannot be told apart afterwards.
void StatesTest::ListenFlash(std::initializer_list<INT> EventIDs)
{
    if (UUIScript* Script = NewListener())
        for (INT EventID : EventIDs)
            GFxUIManager::GetObj()->RegisterUIEvent(EventID, Script);
}

// Returns the parameters in the order in which the events were raised, and an empty list if the id
// was never heard.
TArray<FString> StatesTest::EventParams(INT EventID) const
{
    TArray<FString> Params;
    for (const FRaisedEvent& Event : Events)
    {
        if (Event.EventID == EventID)
            Params.AddItem(Event.Param);
    }
    return Params;
}

void StatesTest::DefineMessages(std::initializer_list<INT> Ids)
{
    for (const INT Id : Ids)
    {
        FQvSystemMsgData Record;
        // The text contains the id, for example "message 12", so a test can tell which message was
        // used.
        Record.Format = FString::Printf(TEXT("message %d"), Id);
        GQvGameData->SetSystemMsgData(Id, Record);
    }
}

// Relies on the test listening for ScriptMessage; without that the list is empty.
TArray<INT> StatesTest::ShownMessages() const
{
    TArray<INT> Ids;
    for (const FString& Param : EventParams(ScriptMessage))
    {
        // Stays -1 if the parameter text yields no index, so such an event still appears in the
        // result.
        INT Id = -1;
        NCParam(Param).GetValue(TEXT("Index"), Id);
        Ids.AddItem(Id);
    }
    return Ids;
}

// The window stays registered with the console after this returns. A test that deletes it early
// has to unregister it first.
NCStateJournalWnd* StatesTest::AddWnd(const TCHAR* Name, DWORD Style)
{
    auto* Window = new NCStateJournalWnd;
    Window->SetWindowName(Name, 0);
    Window->SetPosition(0.f, 0.f, 10.f, 10.f);
    EXPECT_NE(Console->GetConsole()->RegisterChildWindow(Window, Style), nullptr);
    return Window;
}

void StatesTest::GiveScript(NCStateJournalWnd* Window)
{
    Scripts.Give(Window, StateScriptClass());
}

void StatesTest::RestartWithoutNativeWindows()
{
    // The old console is destroyed before the flag changes, so that only the new one is built and
    // initialised with GIsOnlyXMLUI set. Events recorded so far are kept.
    Console->ConditionalDestroy();
    delete Console;
    GIsOnlyXMLUI = 1;
    Console = ConstructHostConsole(Engine);
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    ++GTicks;
}

void StatesTest::TickFrames(INT Count)
{
    for (INT Frame = 0; Frame < Count; ++Frame)
    {
        // The counter rises after the tick, so the first tick still runs in the frame in which the
        // test made its last calls.
        Console->Tick(0.1f);
        ++GTicks;
    }
}

void StatesTest::SetIniText(const TCHAR* Filename, const char* Utf8)
{
    // The length is counted in bytes, not characters, so text outside ASCII is passed whole.
    GConfig->LoadFileFromBuffer(Filename, Utf8, static_cast<INT>(std::strlen(Utf8)));
}

TArray<FString> StatesTest::Requests(const TCHAR* Operation) const
{
    TArray<FString> Found;
    // The cast is needed because this method is const while the handler is fetched from a
    // non-const engine; the requests are only read.
    for (const FNetworkRequest& Request : const_cast<UGameEngine&>(Engine).GetNetworkHandler()->GetRequests())
    {
        if (!Request.Operation.Equals(FString(Operation)))
            continue;
        FString Joined;
        // The separator goes before every argument but the first, so 9 and "pick" give "9|pick". A
        // request without arguments adds an empty string and thus still counts.
        for (INT Index = 0; Index < Request.Arguments.Num(); ++Index)
            Joined += (Index ? FString(TEXT("|")) : FString()) + Request.Arguments[Index];
        Found.AddItem(Joined);
    }
    return Found;
}
