// The kit's movies. A movie file here is a short text, "gfxmovie <program>" (with " as3" for an
// ActionScript 3 movie), and the program is a movie written in C++, registered by name
// (RegisterMovieProgram). A movie holds its variable tree under "_root", answers Invoke through
// the functions its program defined, notes every call made on it in Calls, and makes managed
// values for its objects.
#pragma once

#include "GFxFile.h"
#include "GFxValue.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class UCanvas;

namespace Scaleform
{
class Log;

namespace GFx
{
class FunctionHandler;
class Movie;

// The program's side of ActionScript's external calls: a movie hands each external call here by
// method name with its arguments; the program answers through the movie's
// SetExternalInterfaceRetVal, or not at all.
class CORE_API ExternalInterface : public RefCountBase
{
public:
    virtual void Callback(Movie* MovieView, const char* MethodName, const Value* Args, UINT ArgCount) = 0;
};

struct Viewport
{
    INT BufferWidth = 0;
    INT BufferHeight = 0;
    INT Left = 0;
    INT Top = 0;
    INT Width = 0;
    INT Height = 0;
    DWORD Flags = 0;
    FLOAT Scale = 1.0f;
    FLOAT AspectRatio = 1.0f;
};

// Input and focus events. The mouse events carry a position, the button (0 left, 1 right), the
// held buttons and the wheel's scroll amount; the key events the key code, the character and the
// modifier bits; the input-method event the window message with its parameters.
struct Event
{
    enum EventType : INT
    {
        KeyDown = 1,
        KeyUp = 2,
        MouseMove = 3,
        MouseDown = 4,
        MouseUp = 5,
        MouseWheel = 6,
        Char = 7,
        SetFocus = 8,
        KillFocus = 9,
        IME = 10,
    };
    // Bits of HandleEvent's answer.
    enum EventResult : UINT
    {
        Handled = 1,
        NoDefaultAction = 2,
    };
    INT Type = 0;
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    INT Button = 0;
    UINT Buttons = 0;
    INT ScrollDelta = 0;
    INT KeyCode = 0;
    BYTE AsciiCode = 0;
    UINT WChar = 0;
    BYTE Modifiers = 0;
    UINT Message = 0;
    PTRINT WParam = 0;
    PTRINT LParam = 0;
    bool bPreProcess = false;
};

class CORE_API Movie : public RefCountBase
{
public:
    using Function = std::function<bool(Movie& Self, const Value* Args, UINT Count, Value* Result)>;

    explicit Movie(bool bInAS3 = false);
    ~Movie() override;

    bool IsAS3() const { return bAS3; }
    void Advance(FLOAT DeltaSeconds);
    // Counts the display and lets the movie's painter draw on the surface, while visible.
    void Display(UCanvas* Surface);
    // Draws the movie, as its program wants it seen.
    using Painter = std::function<void(Movie& Self, UCanvas& Surface)>;
    void SetPainter(Painter InPainter) { MoviePainter = std::move(InPainter); }
    void Capture(bool bOnChangeOnly);
    void SetViewport(const Viewport& InViewport);
    const Viewport& GetViewport() const { return CurrentViewport; }
    // How the movie runs ActionScript (the kit's action-control flags), the alpha of its
    // background, and the kit's values of how it scales and aligns its stage in the viewport
    // (-1 until set: the kit's own choice).
    void SetActionControl(DWORD Flags) { ActionControlFlags = Flags; }
    DWORD GetActionControl() const { return ActionControlFlags; }
    void SetBackgroundAlpha(FLOAT Alpha) { BackgroundAlpha = Alpha; }
    FLOAT GetBackgroundAlpha() const { return BackgroundAlpha; }
    void SetViewScaleMode(INT Mode) { ScaleMode = Mode; }
    INT GetViewScaleMode() const { return ScaleMode; }
    void SetViewAlignment(INT Align) { Alignment = Align; }
    INT GetViewAlignment() const { return Alignment; }
    // Notes the event; the answer the program set for events of its type (Handled by default).
    UINT HandleEvent(const Event& InEvent);
    void SetEventResult(INT Type, UINT Result) { EventResults[Type] = Result; }
    void SetPause(bool bPause);
    bool IsPaused() const { return bPaused; }
    void SetVisible(bool bVisible);
    bool GetVisible() const { return bVisibleNow; }
    // Whether the point lies in the movie's hit area: the rectangle of "_root.frameMC" ("x", "y",
    // "width", "height", or their "_" forms). The kind must be 3 (shapes, visible ones).
    bool HitTest(FLOAT X, FLOAT Y, INT Kind, INT Controller) const;

    // "_root" or a dotted path below it; false when some step is missing.
    bool GetVariable(Value* Out, const char* Path) const;
    bool SetVariable(const char* Path, const Value& NewValue);
    Value& Root() { return RootValue; }

    // Calls a function the program defined (with or without the "_root." prefix); false, and a
    // note, when there is none or it fails.
    bool Invoke(const char* Method, Value* Result, const Value* Args, UINT Count);
    void DefineFunction(const std::string& Name, Function Body) { Functions[Name] = std::move(Body); }

    Value CreateObject() { return Value::CreateManaged(Value::VT_Object, &Objects); }
    Value CreateArray() { return Value::CreateManaged(Value::VT_Array, &Objects); }
    Value CreateDisplayObject() { return Value::CreateManaged(Value::VT_DisplayObject, &Objects); }
    // A function value whose "call" method calls the handler (which the value keeps).
    Value CreateFunction(FunctionHandler* Handler);
    const ObjectInterface& GetObjectInterface() const { return Objects; }

    // The external interface that takes the movie's external calls (the movie keeps a reference).
    void SetExternalInterface(ExternalInterface* Interface) { External = Interface; }
    ExternalInterface* GetExternalInterface() const { return External.Get(); }
    // An external call as the movie's ActionScript makes it: true when the program answered, with
    // the answer in Result (left undefined when it did not). Calls may nest.
    bool CallExternal(const char* MethodName, const Value* Args, UINT ArgCount, Value* Result);
    // The program's answer to the external call in progress.
    void SetExternalInterfaceRetVal(const Value& RetVal);

    void ForceUpdateImages();
    // One line per variable of "_root" into the log, after a header naming the movie.
    void GetObjectsReport(Log* Into, UINT Flags, const char* MovieName);
    FString GetHeapReport(INT DetailLevel) const;

    // The movie file's frame size, which the program sets (0 x 0 unless it does).
    void SetFrameSize(FLOAT Width, FLOAT Height)
    {
        FrameWidth = Width;
        FrameHeight = Height;
    }
    FLOAT GetFrameWidth() const { return FrameWidth; }
    FLOAT GetFrameHeight() const { return FrameHeight; }

    TArray<FString> Calls;
    INT AdvanceCount = 0;
    INT DisplayCount = 0;

private:
    bool bAS3;
    bool bPaused = false;
    FLOAT FrameWidth = 0.f;
    FLOAT FrameHeight = 0.f;
    bool bVisibleNow = true;
    std::map<INT, UINT> EventResults;
    Painter MoviePainter;
    Viewport CurrentViewport;
    DWORD ActionControlFlags = 0;
    FLOAT BackgroundAlpha = 1.f;
    INT ScaleMode = -1;
    INT Alignment = -1;
    Value RootValue;
    ObjectInterface Objects;
    std::map<std::string, Function> Functions;
    Ptr<ExternalInterface> External;
    // The answer of the external call in progress, and whether one was given.
    Value ExternalResult;
    bool bExternalAnswered = false;
};

// A loaded movie file, from which movies are made.
class CORE_API MovieDef : public RefCountBase
{
public:
    MovieDef(std::string InFileName, std::string InProgram, bool bInAS3)
        : FileName(std::move(InFileName)), Program(std::move(InProgram)), bAS3(bInAS3)
    {
    }
    const std::string& GetFileName() const { return FileName; }
    const std::string& GetProgram() const { return Program; }
    // A new movie of this file (one reference for the caller); null when its program is unknown.
    Movie* CreateInstance();

private:
    std::string FileName;
    std::string Program;
    bool bAS3;
};

// A movie program: sets up a new movie's variables and functions.
using MovieProgram = std::function<void(Movie& New)>;
CORE_API void RegisterMovieProgram(const std::string& Name, MovieProgram Program);
// The bytes of a movie file that runs the program.
CORE_API std::vector<BYTE> MovieFileBytes(const std::string& Program, bool bAS3 = false);
// Forgets the calls every live movie noted; their state and counts stay (a host clears the
// record every frame, so that a long run stays the same size).
CORE_API void ForgetMovieCalls();
}
}
