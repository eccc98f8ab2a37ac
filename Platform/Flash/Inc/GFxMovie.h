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

namespace Scaleform
{
class Log;

namespace GFx
{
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

// Input and focus events; the program sends focus gained (8) and lost (9).
struct Event
{
    enum EventType : INT
    {
        SetFocus = 8,
        KillFocus = 9,
    };
    INT Type = 0;
};

class CORE_API Movie : public RefCountBase
{
public:
    using Function = std::function<bool(Movie& Self, const Value* Args, UINT Count, Value* Result)>;

    explicit Movie(bool bInAS3 = false);

    bool IsAS3() const { return bAS3; }
    void Advance(FLOAT DeltaSeconds);
    void Display();
    void SetViewport(const Viewport& InViewport);
    const Viewport& GetViewport() const { return CurrentViewport; }
    void HandleEvent(const Event& InEvent);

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
    const ObjectInterface& GetObjectInterface() const { return Objects; }

    void ForceUpdateImages();
    // One line per variable of "_root" into the log, after a header naming the movie.
    void GetObjectsReport(Log* Into, UINT Flags, const char* MovieName);
    FString GetHeapReport(INT DetailLevel) const;

    TArray<FString> Calls;
    INT AdvanceCount = 0;
    INT DisplayCount = 0;

private:
    bool bAS3;
    Viewport CurrentViewport;
    Value RootValue;
    ObjectInterface Objects;
    std::map<std::string, Function> Functions;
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
}
}
