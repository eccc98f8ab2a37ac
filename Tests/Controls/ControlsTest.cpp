/*
 * Runs the interface controls inside a real console and records what they do as lines of text in
 * one journal. SetUp opens a viewport, starts the console and empties the journal; a test then
 * adds windows, sends input through the console and compares lines or canvas calls. Notifications
 * are recorded by the test frame and script events by the functions of a script class, and since
 * both write to the same journal, their order relative to each other can be checked. Much of the
 * state is global to the process, so it is reset both before and after each test.
 */
#include "ControlsTest.h"
#include "HostConsole.h"

#include "Binding/ScriptStructsItem.h"
#include "Handles/UWindowHandle.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLUIManager.h"
#include "Script.h"
#include "Texture.h"
#include "Window/UIEventIDs.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

IMPLEMENT_CLASS(NCControlsTestFrame, 0, CONTROLS_TEST_PACKAGE)

namespace
{
// Only the size of this block is used, to declare the pointer events.
struct FPointParms
{
    UWindowHandle* Handle;
    INT X;
    INT Y;
};

// The blocks here are read straight from the raw memory of a script call, so the order and types
// of their fields must match the event's parameters.
struct FTickParms
{
    FString WindowName;
    INT Tick;
};

// The item events' parameter blocks.
struct FItemParms
{
    FString WindowName;
    FItemInfo Item;
};
struct FItemDropParms
{
    FString WindowName;
    FItemInfo Item;
    INT X;
    INT Y;
};
// Differs from the block above only in its first field, a handle in place of a name; reading one
// as the other would misplace all that follows.
struct FItemDropHandleParms
{
    UWindowHandle* Handle;
    FItemInfo Item;
    INT X;
    INT Y;
};

// A missing handle and a handle without a window both give "null", so an event can still be
// written down.
FString HandleWindowName(UWindowHandle* Handle)
{
    NCWnd* Target = Handle ? Handle->GetTargetWnd() : nullptr;
    return Target ? Target->GetWindowName() : FString(TEXT("null"));
}

// Clears what one test could leave for the next. The journal is emptied last, so lines written
// while the singletons are destroyed go too.
void ResetState()
{
    appDestroyAllSingletons();
    appResetHostGlobals();
    Win32Stub_ResetInput();
    // The focused handle is shared by all windows and would otherwise outlast the one it belongs
    // to.
    NCWindowBase::SetFocusedHandle(nullptr);
    NCObject::ClearDragCursorLock();
    Journal().Empty();
}
}

// Writes the two control messages down, for example "0x501 17 1" for control 17 with value 1, and
// ends them here by returning 1. The base class does not see them; other messages go on to it.
INT NCControlsTestFrame::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (Msg == WM_NC_NOTIFY || Msg == WM_NC_BUTTONTIMER)
    {
        Note(FString::Printf(TEXT("0x%x %d %d"), Msg, static_cast<INT>(wParam), static_cast<INT>(lParam)));
        return 1;
    }
    return Super::DispatchWndMsg(Msg, wParam, lParam);
}

// The class is built on the first call and shared by later tests, so its functions must not hold
// on to a particular test. They reach the outside only through the journal and static members.
UClass* ControlsScriptClass()
{
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("ControlsTestScript"), UUIScript::StaticClass());
        for (const TCHAR* Name : {TEXT("OnLoad"), TEXT("OnShow"), TEXT("OnHide"), TEXT("OnTick")})
        {
            // Each function captures its own copy of the name, so one body can serve several
            // events after the loop has ended.
            const FString Function = Name;
            Declared->DeclareScriptFunction(Name, 0, [Function](UObject*, void*) { Note(Function); });
        }
        // With a string as the only parameter, the whole block is that string.
        Declared->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FString), [](UObject*, void* Parms) {
            Note(TEXT("OnClickButton ") + ParmsAs<FString>(Parms));
        });
        for (const TCHAR* Name : {TEXT("OnRClickButton"), TEXT("OnTabSplit"), TEXT("OnTabMerge")})
        {
            const FString Function = Name;
            Declared->DeclareScriptFunction(Name, sizeof(FString), [Function](UObject*, void* Parms) {
                Note(Function + TEXT(" ") + ParmsAs<FString>(Parms));
            });
        }
        Declared->DeclareScriptFunction(TEXT("OnModifyCurrentTickSliderCtrl"), sizeof(FTickParms), [](UObject*, void* Parms) {
            const auto& Tick = ParmsAs<FTickParms>(Parms);
            Note(FString::Printf(TEXT("OnModifyCurrentTickSliderCtrl %s %d"), *Tick.WindowName, Tick.Tick));
        });
        Declared->DeclareScriptFunction(TEXT("OnClickButtonWithHandle"), sizeof(UWindowHandle*), [](UObject*, void* Parms) {
            Note(TEXT("OnClickButtonWithHandle ") + HandleWindowName(ParmsAs<UWindowHandle*>(Parms)));
        });
        Declared->DeclareScriptFunction(TEXT("OnDragItemEnd"), sizeof(FString), [](UObject*, void* Parms) {
            Note(TEXT("OnDragItemEnd ") + ParmsAs<FString>(Parms));
        });
        // Both events carry a window name and an item, so they share a block and differ only in
        // the name written first.
        for (const TCHAR* Name : {TEXT("OnDragItemStart"), TEXT("OnDropItemSource")})
        {
            const FString Function = Name;
            Declared->DeclareScriptFunction(Name, sizeof(FItemParms), [Function](UObject*, void* Parms) {
                const FItemParms& P = ParmsAs<FItemParms>(Parms);
                Note(FString::Printf(TEXT("%s %s %s"), *Function, *P.WindowName, *P.Item.Name));
            });
        }
        Declared->DeclareScriptFunction(TEXT("OnDropItem"), sizeof(FItemDropParms), [](UObject*, void* Parms) {
            const FItemDropParms& P = ParmsAs<FItemDropParms>(Parms);
            Note(FString::Printf(TEXT("OnDropItem %s %s %d %d"), *P.WindowName, *P.Item.Name, P.X, P.Y));
        });
        Declared->DeclareScriptFunction(TEXT("OnDropItemWithHandle"), sizeof(FItemDropHandleParms), [](UObject*, void* Parms) {
            const FItemDropHandleParms& P = ParmsAs<FItemDropHandleParms>(Parms);
            Note(FString::Printf(TEXT("OnDropItemWithHandle %s %s %d %d"), *HandleWindowName(P.Handle), *P.Item.Name,
                                 P.X, P.Y));
        });
        Declared->DeclareScriptFunction(TEXT("OnButtonTimer"), sizeof(DWORD), [](UObject*, void* Parms) {
            Note(FString::Printf(TEXT("OnButtonTimer %d"), ParmsAs<DWORD>(Parms)));
        });
        Declared->DeclareScriptFunction(TEXT("OnTimer"), sizeof(INT), [](UObject*, void* Parms) {
            Note(FString::Printf(TEXT("OnTimer %d"), ParmsAs<INT>(Parms)));
        });
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FEventParms), [](UObject* Self, void* Parms) {
            const FEventParms& Event = ParmsAs<FEventParms>(Parms);
            Note(FString::Printf(TEXT("OnEvent %d "), Event.EventID) + Event.Param);
            // The event is already written down at this point; only a tooltip request for which
            // the test has set an answer goes further.
            if (Event.EventID != TooltipRequestEvent || !ControlsTest::TooltipAnswer)
                return;
            // The answer is handed back by calling the script's own function from inside the
            // event, the way a real window script replies.
            FScriptCall Call;
            Call.Struct(*ControlsTest::TooltipAnswer);
            Call.Run(Self, TEXT("ReturnTooltipInfo"));
        });
        // The window's generic events are not journaled.
        for (const TCHAR* Name : {TEXT("OnLButtonDown"), TEXT("OnLButtonUp"), TEXT("OnMouseMove")})
            Declared->DeclareScriptFunction(Name, sizeof(FPointParms));
        // These carry a single handle, without the point the three events above have.
        for (const TCHAR* Name : {TEXT("OnMouseOver"), TEXT("OnMouseOut")})
            Declared->DeclareScriptFunction(Name, sizeof(UWindowHandle*));
        return Declared;
    }();
    return Class;
}


void ControlsTest::SetUp()
{
    // Tests of other fixtures may have run in the same process, so the state is not assumed to be
    // fresh.
    ResetState();
    TooltipAnswer.reset();
    GLog->bEchoToStderr = 0;
    // Declared before the interface scripts are initialised below.
    ControlsScriptClass();
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    // Turns off drawing into pixels; the canvas still records its calls, which is what the paint
    // checks read.
    Canvas()->SetRasterize(0);
    Console = ConstructHostConsole(Engine);
    // A failed assertion leaves SetUp at once, but TearDown still runs, which is why it has to
    // cope with a null console.
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    ASSERT_NE(Root(), nullptr);
    XMLUIManager::GetObj()->InitializeAllUIScript();
    // Start-up may have run script events; a test begins with an empty journal.
    Journal().Empty();
}

void ControlsTest::TearDown()
{
    if (Console)
    {
        // The object's own clean-up runs while it is still whole, before its memory is released.
        Console->ConditionalDestroy();
        delete Console;
        Console = nullptr;
    }
    // Comes after the console is gone, so that the singletons are still there while it shuts down.
    ResetState();
    TooltipAnswer.reset();
}

NCControlsTestFrame* ControlsTest::AddFrame(const TCHAR* Name, UUIScript* Script, FLOAT X, FLOAT Y, FLOAT Width,
                                            FLOAT Height, NCWindowBase* Parent, const FString& BackTexture)
{
    NCControlsTestFrame* Frame = new NCControlsTestFrame(Script, BackTexture);
    // The names are set before registration, so they are in place by the time the window is
    // attached and shown.
    NameAsLoaded(Frame, Name, Parent);
    Frame->SetPosition(X, Y, Width, Height);
    // Without a parent the frame goes under the root window. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_NE((Parent ? Parent : Root())->RegisterChildWindow(Frame, NCWS_Shown), nullptr);
    return Frame;
}

// Gives a window the short name and the dotted path it would have if loaded from a definition:
// "Ok" inside "Frame" gets the path "Frame.Ok".
void ControlsTest::NameAsLoaded(NCWnd* Window, const TCHAR* Name, NCWindowBase* Parent)
{
    Window->SetWindowName(Name, 0);
    const NCWnd* Named = Cast<NCWnd>(Parent);
    // A null parent, one that is not an NCWnd, or one with an empty path adds no prefix, so the
    // path is then just the name.
    Window->SetFullPathName(Named && !Named->GetFullPathNameW().IsEmpty() ? Named->GetFullPathNameW() + TEXT(".") + Name
                                                                          : FString(Name));
}

// Unlike AddFrame, this needs a parent that is not null. Every button is 90 by 26, which tests can
// rely on when choosing a point to click.
NCButton* ControlsTest::AddButton(NCWindowBase* Parent, const TCHAR* Name, INT Id, FLOAT X, FLOAT Y, DWORD Option)
{
    NCButton* Button = new NCButton(TEXT("SampleUI.Button.Normal"), TEXT("SampleUI.Button.Pushed"), FString(),
                                    FString(), TEXT("SampleUI.Button.Disabled"), Option);
    NameAsLoaded(Button, Name, Parent);
    Button->SetControlID(Id);
    Button->SetPosition(X, Y, 90.f, 26.f);
    EXPECT_NE(Parent->RegisterChildWindow(Button, NCWS_Shown), nullptr);
    return Button;
}

// Enters at the console, as a message from the system would, so the routing to the window under
// the pointer or in focus is tested too. Calling a control's DispatchWndMsg directly skips that.
INT ControlsTest::Send(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return Console->DispatchWndMsg(GConsoleHwnd, Msg, wParam, lParam);
}

void ControlsTest::MoveTo(INT X, INT Y, UBOOL bLeftHeld)
{
    UViewport* Viewport = Engine.GetFirstViewport();
    // The viewport's pointer is set along with the message, so that code reading either one sees
    // the same place.
    Viewport->MouseX = static_cast<FLOAT>(X);
    Viewport->MouseY = static_cast<FLOAT>(Y);
    Send(WM_MOUSEMOVE, bLeftHeld ? static_cast<WPARAM>(MK_LBUTTON) : 0, MakePointLParam(X, Y));
    Console->PostProcessMessage();
}

void ControlsTest::Press(INT X, INT Y)
{
    // Does not move the viewport's pointer; a test that depends on hovering calls MoveTo first.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(X, Y));
}

void ControlsTest::Release(INT X, INT Y)
{
    Send(WM_LBUTTONUP, 0, MakePointLParam(X, Y));
}

void ControlsTest::Tick(INT Frames, FLOAT Seconds)
{
    for (INT Frame = 0; Frame < Frames; ++Frame)
        Console->Tick(Seconds);
}

// Takes the elements through the same steps as a shipped definition: load, process, create the
// scripts, then the window.
NCWnd* ControlsTest::CreateFromDefinition(const std::string& Elements, const FString& Name)
{
    // The process id keeps test programs running side by side from overwriting each other's
    // document.
    const std::filesystem::path Document =
        std::filesystem::temp_directory_path() / ("pandrel-controls-" + std::to_string(::getpid()) + ".xml");
    // The stream is a temporary, closed at the end of this statement, so the document is fully
    // written before it is loaded.
    std::ofstream(Document) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QvUI xmlns=\"urn:pandrel:ui\">\n"
                            << Elements << "\n</QvUI>\n";
    XMLDataManager& Store = XMLUIManager::GetObj()->GetDataManager();
    XMLDocument* Loaded = nullptr;
    EXPECT_TRUE(XMLManager::GetObj()->LoadDocument(FString::FromUtf8(Document.string()), &Loaded));
    // Removed before the checks that follow, so a failure there leaves no document behind.
    std::filesystem::remove(Document);
    // Checks the pointer first, so a failed load is reported here instead of being processed.
    EXPECT_TRUE(Loaded && Store.PreProcessDocument(Loaded) && Store.ProcessDocument(Loaded));
    EXPECT_TRUE(Store.CreateFrameWndScript());
    EXPECT_TRUE(XMLUIManager::GetObj()->CreateWindowByName(Name));
    // Creation only reports success, so the window itself is looked up by its name.
    return XMLUIManager::GetObj()->GetCurrentNameMap()->FindRef(Name);
}

void ControlsTest::Paint()
{
    // Earlier calls are dropped first, so the canvas afterwards holds exactly one paint.
    Canvas()->ClearCalls();
    Console->ConsolePostRender(Canvas());
}

TArray<FString> ControlsTest::PaintedTiles()
{
    Paint();
    TArray<FString> Tiles;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        // Gives lines of name, x, y, width, height and alpha, such as "QvUI_CH3.Etc.textbox1 120
        // 122 8 17 255". Fractions are cut off, and tiles without a texture are left out.
        if (Call.Op == COP_DrawTile && Texture)
            Tiles.AddItem(FString::Printf(TEXT("%s %d %d %d %d %d"), *Texture->GetName(), static_cast<INT>(Call.X),
                                          static_cast<INT>(Call.Y), static_cast<INT>(Call.Width),
                                          static_cast<INT>(Call.Height), Call.Alpha));
    }
    return Tiles;
}

const TArray<FString>& ControlsTest::Sounds() const
{
    // The cast is needed to reach the audio subsystem from a const method. The result is a
    // reference to its own list, not a copy, so a test that compares before and after must copy
    // it.
    return const_cast<UGameEngine&>(Engine).GetAudioSubsystem()->GetCalls();
}
