#include "ConsoleTest.h"

#include "SteamAPI.h"
#include "Loader/XMLUIManager.h"

#include <cstring>

IMPLEMENT_CLASS(NCJournalWnd, 0, TEST_PACKAGE)

TArray<FString>& ConsoleJournal()
{
    static TArray<FString> Journal;
    return Journal;
}

namespace
{
void Note(const TCHAR* What, const NCWindowBase* Window, const TCHAR* Extra = nullptr)
{
    FString Entry = FString(What) + TEXT(" ") + Window->GetWindowName();
    if (Extra)
        Entry = Entry + TEXT(" ") + Extra;
    ConsoleJournal().AddItem(Entry);
}

FString IdText(INT Id)
{
    return FString::Printf(TEXT("%d"), Id);
}

// The script class of journaling windows: OnTimer journals under the owner window's name.
UClass* JournalScriptClass()
{
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("ConsoleJournalWnd"), UUIScript::StaticClass());
        Declared->DeclareScriptFunction(TEXT("OnTimer"), sizeof(INT), [](UObject* Self, void* Parms) {
            INT TimerID = 0;
            std::memcpy(&TimerID, Parms, sizeof(INT));
            ConsoleJournal().AddItem(FString(TEXT("script ")) + Self->GetName() + TEXT(" ") + IdText(TimerID));
        });
        return Declared;
    }();
    return Class;
}
}

INT NCJournalWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (Msg == WM_DESTROY)
        Note(TEXT("destroy"), this);
    const INT Result = Super::DispatchWndMsg(Msg, wParam, lParam);
    if (Msg == WM_TIMER)
    {
        Note(TEXT("timer"), this, *IdText(static_cast<INT>(wParam)));
        if (OnTimerAction)
            OnTimerAction(this, static_cast<INT>(wParam));
    }
    return Result;
}

void NCJournalWnd::Tick(FLOAT DeltaSeconds)
{
    Note(TEXT("tick"), this);
    Super::Tick(DeltaSeconds);
}



void PrintTo(const TArray<INT>& Values, std::ostream* Out)
{
    *Out << '{';
    for (INT Index = 0; Index < Values.Num(); ++Index)
        *Out << (Index ? ", " : "") << Values[Index];
    *Out << '}';
}

void ConsoleTest::SetUp()
{
    appResetHostGlobals();
    SteamStub_Reset();
    ConsoleJournal().Empty();
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Console = ConstructConsole();
    ASSERT_NE(Console, nullptr);
    GQvConsole = Console;
    Engine.Console = Console;
}

void ConsoleTest::TearDown()
{
    DestroyConsole();
    for (UUIScript* Script : Scripts)
        delete Script;
    appDestroyAllSingletons();
    appResetHostGlobals();
    SteamStub_Reset();
}

NConsoleWnd* ConsoleTest::ConstructConsole()
{
    UClass* Class = UObject::StaticLoadClass(UQvConsoleWnd::StaticClass(), nullptr, TEXT("Pandrel.ConsoleWnd"),
                                             nullptr, 0, nullptr);
    return Cast<NConsoleWnd>(
        UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
}

void ConsoleTest::DestroyConsole()
{
    if (!Console)
        return;
    Console->ConditionalDestroy();
    delete Console;
    Console = nullptr;
}

void ConsoleTest::StartConsole()
{
    ASSERT_EQ(Console->Init(&Engine), 1);
    ASSERT_NE(Console->GetConsole(), nullptr);
}

NCJournalWnd* ConsoleTest::AddWnd(const TCHAR* Name, NCWindowBase* Parent)
{
    NCJournalWnd* Window = new NCJournalWnd;
    Window->SetWindowName(Name, 0);
    Window->SetPosition(0.f, 0.f, 10.f, 10.f);
    NCWindowBase* Owner = Parent ? Parent : Console->GetConsole();
    EXPECT_NE(Owner->RegisterChildWindow(Window, NCWS_Shown), nullptr);
    return Window;
}

void ConsoleTest::GiveScript(NCJournalWnd* Window)
{
    auto* Script = Cast<UUIScript>(UObject::StaticConstructObject(JournalScriptClass(), UObject::GetTransientPackage(),
                                                                  FName(*Window->GetWindowName()), 0, nullptr, GError,
                                                                  nullptr));
    ASSERT_NE(Script, nullptr);
    // The script event names are made from the names the script package knows, as CreateWindows does.
    XMLUIManager::GetObj()->InitializeAllUIScript();
    Scripts.AddItem(Script);
    Window->Script = Script;
}

void ConsoleTest::RemoveWnd(NCJournalWnd* Window)
{
    Window->GetParentWnd()->UnRegisterChildWindow(Window->GetHandle());
    delete Window;
}

void ConsoleTest::TickFrames(INT Count, FLOAT Seconds)
{
    for (INT Frame = 0; Frame < Count; ++Frame)
    {
        Console->Tick(Seconds);
        ++GTicks;
    }
}

INT ConsoleTest::JournalCount(const FString& Entry)
{
    INT Count = 0;
    for (const FString& Line : ConsoleJournal())
        Count += Line.Equals(Entry) ? 1 : 0;
    return Count;
}
