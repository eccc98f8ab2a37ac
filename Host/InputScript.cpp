#include "InputScript.h"

#include "Globals.h"
#include "Imm.h"
#include "WinInput.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
// The buttons as the script names them; index 0 left, 1 right, 2 middle.
const char* const ButtonNames[] = {"left", "right", "middle"};
constexpr WPARAM ButtonBits[] = {MK_LBUTTON, 0x0002, 0x0010};
// The engine's input keys of the left and right buttons, its wheel axis and wheel steps.
constexpr INT HostKeys[] = {1, 2};
constexpr INT HostWheelAxis = 231;
constexpr INT HostWheelUp = 236;
constexpr INT HostWheelDown = 237;
constexpr INT ActionPress = 1;
constexpr INT ActionRelease = 3;
constexpr int WheelNotch = 120;
constexpr int MaxWait = 1000000;
constexpr int SpaceKey = 32;
// The Korean keyboard's key that switches between Hangul and Latin letters.
constexpr int HangulKey = 21;
constexpr INT KoreanClient = 0;
constexpr INT TaiwanClient = 3;
constexpr INT ChinaClient = 4;
constexpr DWORD KoreanLayout = 0x04120412;
constexpr DWORD JapaneseLayout = 0x04110411;
// Changjie and Microsoft Pinyin, the input methods whose compositions show in the edit box.
constexpr DWORD ChangjieLayout = 0xE0020404;
constexpr DWORD PinyinLayout = 0xE00E0804;

// The keyboard layout of the input method a player of the client composes with; the Japanese one
// in the clients of languages that have none of their own.
DWORD ComposingLayout()
{
    switch (GLanguageType)
    {
    case KoreanClient:
        return KoreanLayout;
    case TaiwanClient:
        return ChangjieLayout;
    case ChinaClient:
        return PinyinLayout;
    default:
        return JapaneseLayout;
    }
}

struct FKeyName
{
    const char* Name;
    int Code;
};

const FKeyName KeyNames[] = {
    {"back", 8},    {"tab", 9},     {"enter", 13},  {"shift", 16},  {"ctrl", 17},   {"alt", 18},
    {"escape", 27}, {"space", 32},  {"left", 37},   {"up", 38},     {"right", 39},  {"down", 40},
    {"insert", 45}, {"delete", 46},
};

std::string Lower(std::string Text)
{
    for (char& Ch : Text)
        Ch = static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
    return Text;
}

bool ParseInt(const std::string& Text, int Min, int Max, int& Value)
{
    char* End = nullptr;
    const long Parsed = std::strtol(Text.c_str(), &End, 10);
    if (Text.empty() || *End != '\0' || Parsed < Min || Parsed > Max)
        return false;
    Value = static_cast<int>(Parsed);
    return true;
}

// A virtual key: a letter, a digit, F1 to F24, a name of KeyNames, or a code 1 to 254.
bool ParseKey(const std::string& Text, int& Code)
{
    const std::string Name = Lower(Text);
    if (Name.size() == 1 && std::isalnum(static_cast<unsigned char>(Name[0])))
    {
        Code = std::toupper(static_cast<unsigned char>(Name[0]));
        return true;
    }
    int Function = 0;
    if (Name.size() > 1 && Name[0] == 'f' && ParseInt(Name.substr(1), 1, 24, Function))
    {
        Code = 111 + Function;
        return true;
    }
    for (const FKeyName& Key : KeyNames)
    {
        if (Name == Key.Name)
        {
            Code = Key.Code;
            return true;
        }
    }
    return ParseInt(Text, 1, 254, Code);
}

bool ParseButton(const std::string& Text, int& Button)
{
    for (int Index = 0; Index < 3; ++Index)
    {
        if (Lower(Text) == ButtonNames[Index])
        {
            Button = Index;
            return true;
        }
    }
    return false;
}

LPARAM Packed(int X, int Y)
{
    return MakePointLParam(X, Y);
}

// The text of a "char" line: everything after the command word and the blanks that follow it, up
// to a comment, without the blanks that end it; blanks inside are typed.
std::string TextAfterCommand(const std::string& Line)
{
    const std::string Body = Line.substr(0, Line.find('#'));
    const size_t Command = Body.find_first_not_of(" \t");
    const size_t Gap = Body.find_first_of(" \t", Command);
    const size_t Start = Body.find_first_not_of(" \t", Gap);
    const size_t End = Body.find_last_not_of(" \t\r");
    return Start == std::string::npos ? std::string() : Body.substr(Start, End + 1 - Start);
}

// The line as an error message can show it: bytes that are not printable ASCII as \xNN.
std::string Printable(const std::string& Line)
{
    static const char Digits[] = "0123456789ABCDEF";
    std::string Text;
    for (const unsigned char Ch : Line)
    {
        if (Ch >= 0x20 && Ch < 0x7F && Ch != '\\')
            Text += static_cast<char>(Ch);
        else
            Text += std::string("\\x") + Digits[Ch >> 4] + Digits[Ch & 0xF];
    }
    return Text;
}

// What a line of the command must hold, for a line that does not; the commands for an unknown one.
std::string ExpectedForm(const std::string& Command)
{
    const struct
    {
        const char* Command;
        const char* Form;
    } Forms[] = {
        {"move", "move takes X Y, whole numbers from -32768 to 32767"},
        {"down", "down takes left, right or middle"},
        {"up", "up takes left, right or middle"},
        {"click", "click takes nothing, or left, right or middle"},
        {"dblclick", "dblclick takes nothing"},
        {"wheel", "wheel takes N, a whole number from -100 to 100 but not 0"},
        {"key", "key takes a letter or digit, F1 to F24, a key name (Enter, Escape ...) or a code from 1 to 254"},
        {"keydown", "keydown takes a letter or digit, F1 to F24, a key name (Enter, Escape ...) or a code from 1 to 254"},
        {"keyup", "keyup takes a letter or digit, F1 to F24, a key name (Enter, Escape ...) or a code from 1 to 254"},
        {"char", "char takes the text to type"},
        {"compose", "compose takes the text to compose"},
        {"candidates", "candidates takes the words of the list"},
        {"wait", "wait takes nothing, or N frames from 1 to 1000000"},
    };
    for (const auto& Each : Forms)
    {
        if (Command == Each.Command)
            return Each.Form;
    }
    return "the commands are move, down, up, click, dblclick, wheel, key, keydown, keyup, char, compose, "
           "candidates and wait";
}
}

bool FInputScript::Load(const std::string& Path, std::string& Error)
{
    std::ifstream File(Path);
    if (!File)
    {
        Error = Path + ": cannot be read";
        return false;
    }
    std::string Line;
    int Frame = 0;
    for (int Number = 1; std::getline(File, Line); ++Number)
    {
        std::string Reason;
        if (!ParseLine(Line, Frame, Reason))
        {
            Error = Path + ":" + std::to_string(Number) + ": " + Reason;
            return false;
        }
    }
    return true;
}

bool FInputScript::ParseLine(const std::string& Line, int& Frame, std::string& Error)
{
    std::istringstream Words(Line.substr(0, Line.find('#')));
    std::vector<std::string> Args;
    for (std::string Word; Words >> Word;)
        Args.push_back(Word);
    if (Args.empty())
        return true;
    const std::string Command = Lower(Args[0]);
    const size_t Count = Args.size() - 1;
    int A = 0;
    int B = 0;
    auto Add = [&](EKind Kind, int First, int Second) { Steps.push_back(FStep{Frame, Kind, First, Second, {}}); };
    if (Command == "move" && Count == 2 && ParseInt(Args[1], -32768, 32767, A) && ParseInt(Args[2], -32768, 32767, B))
        Add(EKind::Move, A, B);
    else if ((Command == "down" || Command == "up") && Count == 1 && ParseButton(Args[1], A))
        Add(Command == "down" ? EKind::ButtonDown : EKind::ButtonUp, A, 0);
    else if (Command == "click" && Count <= 1 && (Count == 0 || ParseButton(Args[1], A)))
    {
        Add(EKind::ButtonDown, A, 0);
        Add(EKind::ButtonUp, A, 0);
    }
    else if (Command == "dblclick" && Count == 0)
        Add(EKind::DoubleClick, 0, 0);
    else if (Command == "wheel" && Count == 1 && ParseInt(Args[1], -100, 100, A) && A != 0)
        Add(EKind::Wheel, A, 0);
    else if ((Command == "keydown" || Command == "keyup" || Command == "key") && Count == 1 && ParseKey(Args[1], A))
    {
        if (Command != "keyup")
            Add(EKind::KeyDown, A, 0);
        if (Command != "keydown")
            Add(EKind::KeyUp, A, 0);
    }
    else if (Command == "char" && Count >= 1)
    {
        for (unsigned char Ch : TextAfterCommand(Line))
        {
            if (Ch >= 0x80)
            {
                Error = "char takes ASCII characters only";
                return false;
            }
            Add(EKind::Char, Ch, 0);
        }
    }
    else if ((Command == "compose" || Command == "candidates") && Count >= 1)
    {
        std::string Text = Args[1];
        for (size_t Index = 2; Index <= Count; ++Index)
            Text += " " + Args[Index];
        Add(Command == "compose" ? EKind::Compose : EKind::Candidates, 0, 0);
        Steps.back().Text = Text;
    }
    else if (Command == "wait" && Count <= 1 && (Count == 0 || ParseInt(Args[1], 1, MaxWait, A)))
    {
        const int Frames = Count == 0 ? 1 : A;
        if (Frames > MaxHostFrames - Frame)
        {
            Error = "the waits reach past frame " + std::to_string(MaxHostFrames);
            return false;
        }
        Frame += Frames;
    }
    else
    {
        Error = "cannot read \"" + Printable(Line) + "\": " + ExpectedForm(Command);
        return false;
    }
    return true;
}

void FInputScript::Apply(int Frame, UQvConsoleWnd* Console, UViewport* Viewport)
{
    for (; Next < Steps.size() && Steps[Next].Frame <= Frame; ++Next)
        Deliver(Steps[Next], Console, Viewport);
}

WPARAM FInputScript::ButtonState() const
{
    WPARAM State = 0;
    for (int Index = 0; Index < 3; ++Index)
        State |= ButtonsHeld[Index] ? ButtonBits[Index] : 0;
    return State;
}

void FInputScript::Deliver(const FStep& Step, UQvConsoleWnd* Console, UViewport* Viewport)
{
    HWND Window = Viewport->GetWindow();
    switch (Step.Kind)
    {
    case EKind::Move:
        MouseX = Step.A;
        MouseY = Step.B;
        Win32Stub_SetCursorPos(MouseX, MouseY);
        Viewport->MouseX = static_cast<FLOAT>(MouseX);
        Viewport->MouseY = static_cast<FLOAT>(MouseY);
        Console->DispatchWndMsg(Window, WM_MOUSEMOVE, ButtonState(), Packed(MouseX, MouseY));
        break;
    case EKind::ButtonDown:
    case EKind::ButtonUp:
        Press(Step.A, Step.Kind == EKind::ButtonDown, Console, Viewport);
        break;
    case EKind::DoubleClick:
        Console->DispatchWndMsg(Window, WM_LBUTTONDBLCLK, MK_LBUTTON, Packed(MouseX, MouseY));
        Console->DispatchWndMsg(Window, WM_LBUTTONUP, 0, Packed(MouseX, MouseY));
        break;
    case EKind::Wheel:
        Console->MasterConsoleEventProcess(HostWheelAxis, 0, static_cast<FLOAT>(Step.A * WheelNotch));
        Console->MasterConsoleEventProcess(Step.A > 0 ? HostWheelUp : HostWheelDown, ActionPress, 0.f);
        Console->MasterConsoleEventProcess(Step.A > 0 ? HostWheelUp : HostWheelDown, ActionRelease, 0.f);
        break;
    case EKind::KeyDown:
    case EKind::KeyUp:
    {
        // The engine's input keys of the keyboard are the virtual key codes.
        const bool bDown = Step.Kind == EKind::KeyDown;
        Win32Stub_SetKeyDown(Step.A, bDown);
        Viewport->GetInput()->SetKeyDown(Step.A, bDown);
        Console->DispatchWndMsg(Window, bDown ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(Step.A), 1);
        // The system's key translation follows the space bar's press with the blank's character.
        if (bDown && Step.A == SpaceKey)
            Console->DispatchWndMsg(Window, WM_CHAR, static_cast<WPARAM>(' '), 1);
        if (bDown && Step.A == HangulKey && GLanguageType == KoreanClient)
            SwitchHangulMode(Console, Window);
        break;
    }
    case EKind::Char:
        Console->DispatchWndMsg(Window, WM_CHAR, static_cast<WPARAM>(Step.A), 1);
        break;
    case EKind::Compose:
        Compose(Step.Text, Console, Window);
        break;
    case EKind::Candidates:
        ShowCandidates(Step.Text, Console, Window);
        break;
    }
}

// A composition as the system's input method reports it: started once, then its text all
// unconverted with the caret at the end, on the keyboard layout of the client's input method.
void FInputScript::Compose(const std::string& Text, UQvConsoleWnd* Console, HWND Window)
{
    ImmStub_SetKeyboardLayout(ComposingLayout(), FString());
    FImmComposition Parts;
    Parts.Composition = FString::FromUtf8(Text.c_str());
    for (INT Index = 0; Index < Parts.Composition.Len(); ++Index)
        Parts.Attributes.AddItem(0);
    Parts.Clauses = {0, static_cast<DWORD>(Parts.Composition.Len())};
    Parts.Cursor = Parts.Composition.Len();
    ImmStub_SetComposition(Parts);
    if (!bComposing)
        Console->DispatchWndMsg(Window, WM_IME_STARTCOMPOSITION, 0, 0);
    bComposing = true;
    Console->DispatchWndMsg(Window, WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_COMPATTR | GCS_COMPCLAUSE | GCS_CURSORPOS);
}

// The Korean input method switches between Hangul and Latin letters and tells the window so.
void FInputScript::SwitchHangulMode(UQvConsoleWnd* Console, HWND Window)
{
    ImmStub_SetKeyboardLayout(KoreanLayout, FString());
    ImmStub_SetConversionMode(ImmStub_GetConversionMode() ^ IME_CMODE_NATIVE);
    Console->DispatchWndMsg(Window, WM_IME_NOTIFY, IMN_SETCONVERSIONMODE, 0);
}

// The system's candidate list opened on the words, the first selected.
void FInputScript::ShowCandidates(const std::string& Words, UQvConsoleWnd* Console, HWND Window)
{
    TArray<FString> Candidates;
    std::istringstream Stream(Words);
    for (std::string Word; Stream >> Word;)
        Candidates.AddItem(FString::FromUtf8(Word.c_str()));
    ImmStub_SetCandidates(Candidates, 0, 0, 9);
    Console->DispatchWndMsg(Window, WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0);
}

// The left and right buttons come as the engine's own input events, the middle one as window
// messages. A right release that no window took opens the world's context menu.
void FInputScript::Press(int Button, bool bDown, UQvConsoleWnd* Console, UViewport* Viewport)
{
    ButtonsHeld[Button] = bDown;
    if (Button < 2)
    {
        Viewport->GetInput()->SetKeyDown(HostKeys[Button], bDown);
        const INT Handled =
            Console->MasterConsoleEventProcess(HostKeys[Button], bDown ? ActionPress : ActionRelease, 0.f);
        if (Button == 1 && !bDown && !Handled)
            Console->OnContextMenu(Viewport);
        return;
    }
    Console->DispatchWndMsg(Viewport->GetWindow(), bDown ? WM_MBUTTONDOWN : WM_MBUTTONUP, ButtonState(),
                            Packed(MouseX, MouseY));
}
