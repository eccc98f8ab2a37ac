/*
 * Sets up a host console with one frame in it, feeds it window messages and turns what it draws
 * into comparable strings. Send and MoveTo bring input in through the console's message dispatch,
 * and Paint records one rendering on the canvas, which DrawnTexts and DrawnTextures then read. The
 * frame and the script functions write to a shared journal, so tests can see which messages and
 * events arrived. Global state is reset both before and after a test, so none leaks into the next.
 */
#include "TextBoxesTest.h"
#include "HostConsole.h"

#include "GameData.h"
#include "ItemData.h"
#include "Texture.h"
#include "Handles/UWindowHandle.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCVirtualWndMain.h"

IMPLEMENT_CLASS(NCTextBoxesTestFrame, 0, TEXT("TextControlsTests"))

namespace
{
// Laid over the raw parameter block of OnEvent, so the fields must keep the order and types in
// which the event passes them.
struct FTextBoxesEventParms
{
    INT EventID;
    FString Param;
};

struct FTextBoxesPointParms
{
    UWindowHandle* Handle;
    INT X;
    INT Y;
};

// The script class of the frame and the listener: OnEvent notes "event Id Text"; the window
// events are declared and not noted.
UClass* TextBoxesScriptClass()
{
    // Declared once on first use and shared by the tests that follow, since the static outlives a
    // single fixture.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("TextBoxesTestScript"), UUIScript::StaticClass());
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FTextBoxesEventParms), [](UObject*, void* Parms) {
            const FTextBoxesEventParms& Event = ParmsAs<FTextBoxesEventParms>(Parms);
            Note(FString::Printf(TEXT("event %d "), Event.EventID) + Event.Param);
        });
        for (const TCHAR* Name : {TEXT("OnLButtonDown"), TEXT("OnLButtonUp"), TEXT("OnMouseMove"), TEXT("OnRButtonDown"),
                                  TEXT("OnRButtonUp")})
            Declared->DeclareScriptFunction(Name, sizeof(FTextBoxesPointParms));
        for (const TCHAR* Name : {TEXT("OnMouseOver"), TEXT("OnMouseOut")})
            Declared->DeclareScriptFunction(Name, sizeof(UWindowHandle*));
        return Declared;
    }();
    return Class;
}

void ResetTextBoxesState()
{
    // The order runs from the objects to the data they use. The journal is emptied last, so notes
    // made while things are torn down vanish too.
    appDestroyAllSingletons();
    appResetHostGlobals();
    Win32Stub_ResetInput();
    NCWindowBase::SetFocusedHandle(nullptr);
    NCObject::ClearDragCursorLock();
    GQvGameData->Clear();
    GQvItemData->Clear();
    Journal().Empty();
}
}

INT NCTextBoxesTestFrame::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // Noted before the base class handles it, so the line appears whatever the base does with the
    // click.
    if (Msg == WM_LBUTTONDOWN)
        Note(FString::Printf(TEXT("parent %d %d %d"), Msg, PointLParamX(lParam), PointLParamY(lParam)));
    return Super::DispatchWndMsg(Msg, wParam, lParam);
}

void TextBoxesTest::SetUp()
{
    ResetTextBoxesState();
    GLog->bEchoToStderr = 0;
    TextBoxesScriptClass();
    // Fixed widths and heights make text positions computable by hand, and this font is the
    // default for windows that choose none.
    Fonts()->CreateFixedFont(TEXT("Fixed"), Advance, LineHeight);
    Fonts()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
    // The address of a member stands in for a window handle; no real window is behind it.
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Canvas()->SetRasterize(0);
    Console = ConstructHostConsole(Engine);
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    XMLUIManager::GetObj()->InitializeAllUIScript();
    // The frame can be registered only after the console is initialised, since it becomes a child
    // of the console's own window.
    Frame = new NCTextBoxesTestFrame(NewScriptObject(TextBoxesScriptClass()));
    Frame->SetWindowName(TEXT("Frame"), 0);
    Frame->SetPosition(FrameX, FrameY, 300.f, 200.f);
    ASSERT_NE(Console->GetConsole()->RegisterChildWindow(Frame, NCWS_Shown), nullptr);
    Journal().Empty();
}

void TextBoxesTest::TearDown()
{
    // SetUp can stop before the console exists, and TearDown still runs then. The scripts go after
    // the console, so they outlive the windows in it.
    if (Console)
    {
        Console->ConditionalDestroy();
        delete Console;
        Console = nullptr;
    }
    Scripts.DeleteAll();
    ResetTextBoxesState();
}

void TextBoxesTest::Listen(std::initializer_list<INT> EventIDs)
{
    GGFxEnable = 1;
    UUIScript* Listener = Scripts.Add(TextBoxesScriptClass());
    for (INT EventID : EventIDs)
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Listener);
}

INT TextBoxesTest::Send(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return Console->DispatchWndMsg(GConsoleHwnd, Msg, wParam, lParam);
}

void TextBoxesTest::MoveTo(INT X, INT Y)
{
    // The viewport's mouse position is updated before the message goes out, so both give the same
    // point. PostProcessMessage then completes the move.
    UViewport* Viewport = Engine.GetFirstViewport();
    Viewport->MouseX = static_cast<FLOAT>(X);
    Viewport->MouseY = static_cast<FLOAT>(Y);
    Send(WM_MOUSEMOVE, 0, MakePointLParam(X, Y));
    Console->PostProcessMessage();
}

void TextBoxesTest::Paint()
{
    // Earlier calls are dropped, so the drawn lists describe the latest paint alone.
    Canvas()->ClearCalls();
    Console->ConsolePostRender(Canvas());
}

TArray<FString> TextBoxesTest::DrawnTexts() const
{
    TArray<FString> Texts;
    for (const FCanvasCall& Call : Calls())
    {
        // FirstLineX is added to the call's own X to give the place where the first line really
        // starts. An entry reads "160,120 AB".
        if (Call.Op == COP_DrawText)
            Texts.AddItem(FString::Printf(TEXT("%d,%d "), static_cast<INT>(Call.X) + Call.FirstLineX, static_cast<INT>(Call.Y)) + Call.Text);
    }
    return Texts;
}

TArray<FString> TextBoxesTest::DrawnTextures() const
{
    TArray<FString> Names;
    for (const FCanvasCall& Call : Calls())
    {
        // The cast gives null for a missing material or one that is not a texture, and such tiles
        // are left out. Names come in drawing order, with repeats kept.
        const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
        if (Call.Op == COP_DrawTile && Texture)
            Names.AddItem(Texture->GetName());
    }
    return Names;
}
