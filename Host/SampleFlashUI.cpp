// "Interface.SampleFlashWnd", the script of the sample's Flash window, and its movie: a movie of
// our own for the stand-in Flash kit ("sampleflash"), whose file is Data/Interface/SampleFlashWnd.gfx.
// The Flash UI makes the script and its window at start-up; when the window loads, the script
// loads the movie from the data folder and shows the window, and the kit paints the movie in the
// paint pass: a panel with a title bar and three bars at the frame's place (below the browser
// window, kept as far from the screen's right edge as on the default screen).
// Also the chat balloons' movie ("speechbubbles", the object "speechBubbles" of the package
// Data/SysTextures/ui1.ugx), which draws each balloon it is told of as a box with its text, and the
// floating damage numbers' movie ("damagetext", the object "DamageText" of the same package).
#include "GFxMovie.h"
#include "Canvas.h"
#include "FontManager.h"
#include "Binding/UIScript.h"
#include "Flash/GFxFlashWnd.h"
#include "SampleScripts.h"

#include <cmath>

namespace
{
using Scaleform::GFx::Movie;
using Scaleform::GFx::Value;

constexpr const TCHAR* FlashWindowName = TEXT("SampleFlashWnd");
// The movie's folder from the host's current folder, the work folder's System.
constexpr const TCHAR* SampleMovieFolder = TEXT("..\\Interface\\");
constexpr FLOAT PanelRightOffset = 518.f;
constexpr FLOAT PanelY = 242.f;
constexpr FLOAT PanelWidth = 262.f;
constexpr FLOAT PanelHeight = 56.f;
constexpr FLOAT TitleHeight = 16.f;
constexpr FLOAT TitleInset = 6.f;
constexpr FLOAT BarHeight = 20.f;
constexpr FLOAT Margin = 10.f;

FLOAT Member(const Value& Object, const char* Name)
{
    Value Found;
    return Object.GetMember(Name, &Found) && Found.IsNumber() ? static_cast<FLOAT>(Found.GetNumber()) : 0.f;
}

// The title of "_root.title" in the title bar, in the sample's small font.
void PaintPanelTitle(Movie& Self, UCanvas& Surface, FLOAT X, FLOAT Y)
{
    Value Title;
    UFontManager* Fonts = Surface.GetFontManager();
    if (!Self.GetVariable(&Title, "_root.title") || !Title.GetStringW() || !Fonts)
        return;
    const FontDrawInfo Font(Fonts->GetFont(TEXT("SampleSmall")), 0xFFF0F4FF, 0, FLT_NotGiven, 0.f, 0);
    FTextSize Size;
    Surface.GetTextSizeTTF(Size, Title.GetStringW(), &Font, 0, 0, nullptr, 0);
    Surface.DrawTextTTFToCanvas(X + TitleInset, Y + (TitleHeight - Size.Height) * 0.5f, Title.GetStringW(), &Font, 255, 0,
                                0, nullptr, nullptr);
}

// The panel at the frame's place: body, title bar with its title, border, and one bar per value of
// "_root.bars", side by side.
void PaintPanel(Movie& Self, UCanvas& Surface)
{
    Value Frame;
    if (!Self.GetVariable(&Frame, "_root.frameMC"))
        return;
    const FLOAT X = Member(Frame, "x");
    const FLOAT Y = Member(Frame, "y");
    const FLOAT Width = Member(Frame, "width");
    const FLOAT Height = Member(Frame, "height");
    Surface.DrawRect(X, Y, Width, Height, FColor(24, 40, 72, 230), 0);
    Surface.DrawRect(X, Y, Width, TitleHeight, FColor(64, 120, 200, 255), 0);
    PaintPanelTitle(Self, Surface, X, Y);
    const FColor Border(200, 220, 255, 255);
    Surface.DrawLine(X, Y, X + Width, Y, Border, 0);
    Surface.DrawLine(X, Y + Height, X + Width, Y + Height, Border, 0);
    Surface.DrawLine(X, Y, X, Y + Height, Border, 0);
    Surface.DrawLine(X + Width, Y, X + Width, Y + Height, Border, 0);
    Value Bars;
    Self.GetVariable(&Bars, "_root.bars");
    const FColor Colors[] = {FColor(220, 60, 60, 255), FColor(60, 120, 230, 255), FColor(230, 200, 60, 255)};
    const FLOAT BarWidth = (Width - 4.f * Margin) / 3.f;
    const FLOAT BarY = Y + TitleHeight + Margin;
    for (INT Index = 0; Index < Bars.GetArraySize() && Index < 3; ++Index)
    {
        Value Share;
        Bars.GetElement(Index, &Share);
        const FLOAT BarX = X + Margin + Index * (BarWidth + Margin);
        Surface.DrawRect(BarX, BarY, BarWidth, BarHeight, FColor(10, 16, 30, 255), 0);
        Surface.DrawRect(BarX, BarY, BarWidth * static_cast<FLOAT>(Share.GetNumber()), BarHeight, Colors[Index], 0);
    }
}

void SetUpSampleMovie(Movie& New)
{
    Value Frame = New.CreateObject();
    Frame.SetMember("x", Value(static_cast<DOUBLE>(static_cast<FLOAT>(GSEKScreenX) - PanelRightOffset)));
    Frame.SetMember("y", Value(static_cast<DOUBLE>(PanelY)));
    Frame.SetMember("width", Value(static_cast<DOUBLE>(PanelWidth)));
    Frame.SetMember("height", Value(static_cast<DOUBLE>(PanelHeight)));
    New.SetVariable("_root.frameMC", Frame);
    Value Bars = New.CreateArray();
    for (const DOUBLE Share : {0.8, 0.55, 0.3})
        Bars.PushBack(Value(Share));
    New.SetVariable("_root.bars", Bars);
    New.SetVariable("_root.title", Value(TEXT("Flash panel")));
    New.SetFrameSize(PanelWidth, PanelHeight);
    New.SetPainter(&PaintPanel);
    New.DefineFunction("onEvent", [](Movie&, const Value*, UINT, Value*) { return true; });
}

constexpr FLOAT BalloonPadding = 4.f;

// Copies the members the message gives into the balloon's record.
void TakeBalloonMembers(const Value& From, Value& Record, const char* const* Names, size_t Count)
{
    for (size_t Index = 0; Index < Count; ++Index)
    {
        Value Member;
        if (From.GetMember(Names[Index], &Member))
            Record.SetMember(Names[Index], Member);
    }
}

// "onEvent"(kind, {distance, createObj, updateObj}): the balloons created or moved are kept by id
// in "_root.balloons" with the layer they were last told in, and the layer becomes the one drawn.
bool OnBalloonEvent(Movie& Self, const Value* Args, UINT Count, Value*)
{
    if (Count < 2 || !Args[1].IsObject())
        return false;
    Value Balloons, Layer;
    Self.GetVariable(&Balloons, "_root.balloons");
    Args[1].GetMember("distance", &Layer);
    static const char* const CreateMembers[] = {"TXT", "X", "Y"};
    static const char* const UpdateMembers[] = {"Enable", "X", "Y"};
    for (const char* ListName : {"createObj", "updateObj"})
    {
        const bool bCreate = ListName[0] == 'c';
        Value List;
        Args[1].GetMember(ListName, &List);
        for (INT Index = 0; Index < List.GetArraySize(); ++Index)
        {
            Value Entry, ID, Record;
            List.GetElement(Index, &Entry);
            Entry.GetMember("bID", &ID);
            const std::string Key = std::to_string(static_cast<long long>(ID.GetNumber()));
            if (!Balloons.GetMember(Key.c_str(), &Record))
            {
                Record = Self.CreateObject();
                Record.SetMember("Enable", Value(1.0));
            }
            TakeBalloonMembers(Entry, Record, bCreate ? CreateMembers : UpdateMembers, 3);
            Record.SetMember("layer", Layer);
            Balloons.SetMember(Key.c_str(), Record);
        }
    }
    Self.SetVariable("_root.layer", Layer);
    return true;
}

// The balloons of the layer last told: a light box above the anchor with the text inside, as wide
// and as high as the text measures in the balloon's font (with the installed faces its characters
// are drawn from).
void PaintBalloons(Movie& Self, UCanvas& Surface)
{
    Value Balloons, Layer;
    Self.GetVariable(&Balloons, "_root.balloons");
    Self.GetVariable(&Layer, "_root.layer");
    UFontManager* Fonts = Surface.GetFontManager();
    FontDrawInfo Font(Fonts ? Fonts->GetFont(TEXT("__SystemWorldFont")) : FONTID(), 0xFF202020, 0, FLT_NotGiven, 0.f, 0);
    for (const std::string& Key : Balloons.GetMemberNames())
    {
        Value Record, Said;
        Balloons.GetMember(Key.c_str(), &Record);
        Record.GetMember("TXT", &Said);
        if (Member(Record, "Enable") == 0.f || Member(Record, "layer") != static_cast<FLOAT>(Layer.GetNumber()))
            continue;
        const FString Line(Said.GetStringW() ? Said.GetStringW() : TEXT(""));
        FTextSize Text;
        Surface.GetTextSizeTTF(Text, *Line, &Font, 0, 0, nullptr, 0);
        const FLOAT Width = std::ceil(Text.Width) + 2.f * BalloonPadding;
        const FLOAT Height = std::ceil(Text.Height) + 2.f * BalloonPadding;
        const FLOAT X = Member(Record, "X") - Width / 2.f;
        const FLOAT Y = Member(Record, "Y") - Height;
        Surface.DrawRect(X, Y, Width, Height, FColor(250, 248, 235, 235), 0);
        const FColor Border(90, 80, 60, 255);
        Surface.DrawLine(X, Y, X + Width, Y, Border, 0);
        Surface.DrawLine(X, Y + Height, X + Width, Y + Height, Border, 0);
        Surface.DrawLine(X, Y, X, Y + Height, Border, 0);
        Surface.DrawLine(X + Width, Y, X + Width, Y + Height, Border, 0);
        Surface.DrawTextTTFToCanvas(X + BalloonPadding, Y + BalloonPadding, *Line, &Font, 255, 0, 0, nullptr, nullptr);
    }
}

void SetUpBalloonMovie(Movie& New)
{
    New.SetVariable("_root.balloons", New.CreateObject());
    New.SetVariable("_root.layer", Value(-1.0));
    New.SetPainter(&PaintBalloons);
    New.DefineFunction("onEvent", &OnBalloonEvent);
}

constexpr INT DamageShowEvent = 1;
constexpr FLOAT DamageShownAdvances = 90.f;
constexpr FLOAT DamageRise = 30.f;
constexpr DWORD DamageColor = 0xFFFF6040;

// "onEvent"(kind, {clipName, x, y, messageStr}): kind 1 shows a number at the point, kind 2 moves
// the clip's number; the numbers are kept by clip name in "_root.clips" with the advance they came at.
bool OnDamageEvent(Movie& Self, const Value* Args, UINT Count, Value*)
{
    Value Name, Clips, Record;
    if (Count < 2 || !Args[1].IsObject() || !Args[1].GetMember("clipName", &Name) || !Name.GetStringW())
        return false;
    Self.GetVariable(&Clips, "_root.clips");
    const std::string Key = FString(Name.GetStringW()).ToUtf8();
    const bool bShow = Args[0].GetNumber() == DamageShowEvent;
    if (!Clips.GetMember(Key.c_str(), &Record))
    {
        if (!bShow)
            return true;
        Record = Self.CreateObject();
    }
    static const char* const Members[] = {"x", "y", "messageStr"};
    TakeBalloonMembers(Args[1], Record, Members, bShow ? 3 : 2);
    if (bShow)
        Record.SetMember("shownAt", Value(static_cast<DOUBLE>(Self.AdvanceCount)));
    Clips.SetMember(Key.c_str(), Record);
    return true;
}

// Each number rises from its point and is gone after a second and a half.
void PaintDamage(Movie& Self, UCanvas& Surface)
{
    Value Clips;
    Self.GetVariable(&Clips, "_root.clips");
    UFontManager* Fonts = Surface.GetFontManager();
    const FONTID WorldFont = Fonts ? Fonts->GetFont(TEXT("__SystemWorldFont")) : FONTID();
    FontDrawInfo Font(WorldFont, DamageColor, 0, FLT_NotGiven, 0.f, 0);
    for (const std::string& Key : Clips.GetMemberNames())
    {
        Value Record, Text;
        Clips.GetMember(Key.c_str(), &Record);
        const FLOAT Age = static_cast<FLOAT>(Self.AdvanceCount) - Member(Record, "shownAt");
        if (!Record.GetMember("messageStr", &Text) || !Text.GetStringW() || Age > DamageShownAdvances)
            continue;
        const FLOAT Y = Member(Record, "y") - DamageRise * Age / DamageShownAdvances;
        Surface.DrawTextTTFToCanvas(Member(Record, "x"), Y, Text.GetStringW(), &Font, 255, 0, 0, nullptr, nullptr);
    }
}

void SetUpDamageMovie(Movie& New)
{
    New.SetVariable("_root.clips", New.CreateObject());
    New.SetPainter(&PaintDamage);
    New.DefineFunction("onEvent", &OnDamageEvent);
}

void OnFlashWindowLoad(UObject* Self, void*)
{
    auto* Script = Cast<UGFxUIScript>(Self);
    GFxFlashWnd* Window = Script ? Script->FindFlashWnd() : nullptr;
    if (!Window)
        return;
    Window->InitFlash(FlashWindowName, 0, SampleMovieFolder, TEXT("gfx"));
    Window->ShowWindow();
}

const int FlashScriptDeclared = [] {
    Scaleform::GFx::RegisterMovieProgram("sampleflash", &SetUpSampleMovie);
    Scaleform::GFx::RegisterMovieProgram("speechbubbles", &SetUpBalloonMovie);
    Scaleform::GFx::RegisterMovieProgram("damagetext", &SetUpDamageMovie);
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), FlashWindowName, UGFxUIScript::StaticClass());
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnFlashWindowLoad);
    for (const TCHAR* Name : {TEXT("OnRegisterEvent"), TEXT("OnFlashLoaded")})
        Script->DeclareScriptFunction(Name, 0);
    Script->DeclareScriptFunction(TEXT("OnFocus"), 2 * sizeof(DWORD));
    return 1;
}();
}
