/*
 * Gives the Flash window tests a running console and a journal to read results from. SetUp
 * registers two movie programs and a script class whose functions and events write a line to the
 * journal when called, then starts the console on a fake window handle. A test writes a movie
 * file, makes a script object and its window, acts on it, and compares the journal lines. TearDown
 * undoes this in dependency order, windows before scripts and scripts before the console.
 */
#include "FlashWindowTest.h"

#include "Config.h"
#include "WinInput.h"

using Scaleform::GFx::Movie;
using Scaleform::GFx::Value;

namespace
{
// The comma goes before each argument except the first, so arguments 1 and 2 end in "(1,2)" and an
// empty list in "()". The bracket is what MovieCalls looks for.
void NoteCall(const char* Name, const Value* Args, UINT Count)
{
    FString Text = FString::FromUtf8(Name) + TEXT("(");
    for (UINT Index = 0; Index < Count; ++Index)
        Text += (Index ? TEXT(",") : TEXT("")) + GFxValueToString(Args[Index], false, true);
    Note(Text + TEXT(")"));
}

void DefineWindowProgram(bool bAS3)
{
    // The flag picks the program name and the property spelling together; the AS3 form drops the
    // leading underscore.
    Scaleform::GFx::RegisterMovieProgram(bAS3 ? "window3" : "window", [bAS3](Movie& New) {
        Value Frame = Value::CreateObject();
        Frame.SetMember(bAS3 ? "x" : "_x", Value(40.0));
        Frame.SetMember(bAS3 ? "y" : "_y", Value(30.0));
        Frame.SetMember(bAS3 ? "width" : "_width", Value(200.0));
        Frame.SetMember(bAS3 ? "height" : "_height", Value(100.0));
        New.SetVariable("_root.frameMC", Frame);
        New.SetFrameSize(300.f, 150.f);
        for (const char* Name : {"onEvent", "onCallGFxFunction", "onMove", "onDragItemStart", "onDragItemEnd",
                                 "onDropItem", "onDropItemSource", "onMouseOver", "onMouseOut", "onStateIn",
                                 "onStateOut", "loadFlash", "OnTransparencyModeChanged", "answer"})
        {
            // Name is captured by value and points to a string literal, so it stays valid after
            // the loop and this function have ended.
            New.DefineFunction(Name, [Name](Movie&, const Value* Args, UINT Count, Value* Result) {
                NoteCall(Name, Args, Count);
                *Result = Value(42);
                return true;
            });
        }
    });
}

void NoteScriptEvent(UClass* Class, const TCHAR* Name, INT ParmsSize)
{
    // The lambda outlives this call, so it holds its own copy of the name.
    const FString Event = Name;
    Class->DeclareScriptFunction(Name, ParmsSize, [Event, ParmsSize](UObject*, void* Parms) {
        // Eight bytes are read as two DWORDs, which gives lines such as "OnFocus 1 1"; for other
        // sizes the parameters are not read.
        if (ParmsSize == 8)
        {
            const DWORD* Words = static_cast<const DWORD*>(Parms);
            Note(FString::Printf(TEXT("%s %u %u"), *Event, Words[0], Words[1]));
        }
        else
            Note(Event);
    });
}

UClass* WindowScriptClass()
{
    // The static makes the declaration happen once per process, although SetUp runs for each test.
    static UClass* const Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("FlashTestScript"), UGFxUIScript::StaticClass());
        for (const TCHAR* Name : {TEXT("OnLoad"), TEXT("OnShow"), TEXT("OnHide"), TEXT("OnFlashLoaded"),
                                  TEXT("OnDefaultPosition"), TEXT("OnMouseOver"), TEXT("OnMouseOut")})
            NoteScriptEvent(Declared, Name, 0);
        NoteScriptEvent(Declared, TEXT("OnFocus"), 8);
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(INT) + sizeof(FString),
                                        [](UObject*, void*) { Note(TEXT("OnEvent")); });
        return Declared;
    }();
    return Class;
}
}

void FFlashWindowTest::SetUp()
{
    FTempCurrentFolderTest::SetUp();
    appResetHostGlobals();
    Scaleform::ResetKitStandIn();
    Win32Stub_ResetInput();
    GLog->bEchoToStderr = 0;
    // The class has to exist before Console->Init, because start-up makes a script object for it.
    WindowScriptClass();
    DefineWindowProgram(false);
    DefineWindowProgram(true);
    // The address of a static int serves as a unique, non-null handle; no real window is opened
    // for it.
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Console = ConstructHostConsole(Engine);
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    ASSERT_NE(Root(), nullptr);
    Manager()->ResizeGFx();
    // Emptied last, so lines noted during start-up don't show up in a test's expectations.
    Journal().Empty();
}

void FFlashWindowTest::TearDown()
{
    Manager()->DestroyAllWindows();
    for (UGFxUIScript* Script : Scripts)
        delete Script;
    // Console is still null if SetUp stopped at an assertion before or at its construction.
    if (Console)
    {
        Console->ConditionalDestroy();
        delete Console;
    }
    appDestroyAllSingletons();
    GFxUIManager::DestroyObj();
    Scaleform::ResetKitStandIn();
    appResetHostGlobals();
    Win32Stub_ResetInput();
    NCWindowBase::SetFocusedHandle(nullptr);
    Journal().Empty();
    FTempCurrentFolderTest::TearDown();
}

void FFlashWindowTest::WriteMovie(const TCHAR* Name, bool bAS3)
{
    const std::vector<BYTE> Bytes = Scaleform::GFx::MovieFileBytes(bAS3 ? "window3" : "window", bAS3);
    WriteBytes(FString(Name).ToUtf8().c_str(), std::string(Bytes.begin(), Bytes.end()));
}

UGFxUIScript* FFlashWindowTest::NewScript(const TCHAR* Name)
{
    auto* Script = Cast<UGFxUIScript>(UObject::StaticConstructObject(
        WindowScriptClass(), UObject::GetTransientPackage(), FName(Name), 0, nullptr, GError, nullptr));
    XMLUIManager::GetObj()->InitializeAllUIScript();
    // Kept so that TearDown can delete the script after its window is gone.
    Scripts.AddItem(Script);
    return Script;
}

TArray<FString> FFlashWindowTest::MovieCalls()
{
    TArray<FString> Calls;
    for (const FString& Line : Journal())
    {
        if (Line.InStr(TEXT("(")) != INDEX_NONE)
            Calls.AddItem(Line);
    }
    return Calls;
}

TArray<FString> FFlashWindowTest::KitCalls(GFxFlashWnd* Window)
{
    Movie* Shown = Window->GetMovie();
    if (!Shown)
        return {};
    // The list is copied and then emptied, so a second call returns just what was noted in
    // between.
    TArray<FString> Calls = Shown->Calls;
    Shown->Calls.Empty();
    return Calls;
}
