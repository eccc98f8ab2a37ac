// The scripted login of the host (--login FILE): the native login windows on the root window,
// and the login server's replies played from a file at the frames it names. Each line is
//
//     FRAME COMMAND ARGUMENTS...          (blank lines and lines starting with "#" are skipped)
//
// FRAME is a number from 0 to the host's last frame. The whole file is checked before the console
// starts: a line that cannot be played stops the host with its file and line number.
//
//     server ID NAME AGE CHARACTERS STATE [relax|test|event|free|new|restrict ...]
//                                  a server of the engine's list (names and states without blanks)
//     login ACCOUNT                types the account and a stand-in password and presses Login
//     version RESULT SERVERNO      the version check
//     notice WARNTYPE FLAGS        the notice that opens the server list
//     serverlist                   the server list arrived: the list screen with its rows
//     select NAME                  clicks the server's row in the list
//     refuse CODE                  the login server refused the login
//     character NAME [ALIGNMENT [DELETE-SECONDS]]
//                                  a character of the account (the engine's list)
//     characters                   the character list arrived and the platform login completed:
//                                  the lobby with its characters on their spots
//     start NAME                   selects the named character and presses the lobby's Start
//
// The lobby's buttons are the panel "SampleLobbyWnd", and the character creation's the panel
// "SampleCharacterCreateWnd", whose scripts are here too. The login server also answers the
// lobby's requests as a server does (a new character, its name, a deletion), and the host walks
// and picks the lobby's characters as the engine does.
#include "GameScriptLine.h"
#include "InputScript.h"
#include "GameEngine.h"
#include "Level.h"
#include "LobbySpots.h"
#include "SceneNode.h"
#include "TextureRegistry.h"
#include "ServerManager.h"
#include "Binding/UIScript.h"
#include "Console/CharacterCreateEventIDs.h"
#include "Console/NCLobbyWnd.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCServerSelectWnd.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/MacroEventIDs.h"
#include "NetworkHandler.h"
#include "Tools/NCPawnCreateWnd.h"
#include "Console/UIGameStateManager.h"
#include "TextControls/NCEditBox.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Controls/NCButton.h"
#include "Loader/XMLUIManager.h"
#include "Window/NWndUtil.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct FSampleLoginStep
{
    int Frame = 0;
    std::string Command;
    std::vector<std::string> Arguments;
};

// The lobby's choice of a character, the login server's acceptance of a new character and how
// far the engine walks a lobby character each frame.
constexpr INT LobbySelectEvent = 3022;
constexpr INT NewCharacterAccepted = -1;
// The login server's refusals of a new character's name (the reasons whose system messages, 79 and
// 80, say so), its answer to a deletion (the kind that leaves the console in the lobby) and how long
// a deleted character waits before it goes.
constexpr UINT NameTakenRefusal = 2;
constexpr UINT NameLengthRefusal = 3;
constexpr INT DeletionAccepted = 4;
constexpr INT DeletionWaitSeconds = 24 * 60 * 60;
// The creation window's clearing and showing.
constexpr INT PawnCreateClearEvent = 3240;
constexpr INT PawnCreateShowEvent = 3260;
constexpr FLOAT LobbyWalkStep = 30.f;
constexpr FLobbySpot SampleFrontSpot{250.f, -200.f, 0.f, 32768.f};

std::vector<FSampleLoginStep> GSampleLoginSteps;
// The account's characters, the lobby level their pawns stand in and the lobby camera.
TMap<FString, User> GSampleCharacters;
// Made by the first list and kept for the program's life.
ULevel* GSampleLobbyLevel = nullptr;
AQuorvanePlayerController GSampleLobbyCamera;
NCAuthWnd* GSampleAuthWnd = nullptr;
NCLoginServerWnd* GSampleServerWnd = nullptr;
// The lobby character the host last picked under the pointer.
APawn* GSampleLobbyPointed = nullptr;

FString SampleLoginText(const std::string& Utf8)
{
    return FString::FromUtf8(Utf8);
}

int SampleLoginNumber(const std::string& Text)
{
    return appAtoi(*SampleLoginText(Text));
}

constexpr std::pair<const char*, DWORD> SampleServerProperties[] = {
    {"relax", SERVER_Relax}, {"test", SERVER_Test}, {"event", SERVER_Event},
    {"free", SERVER_Free},   {"new", SERVER_New},   {"restrict", SERVER_CreateRestrict},
};

// The property's bit; 0 for a word that names none.
DWORD SampleServerProperty(const std::string& Word)
{
    for (const auto& [Name, Bit] : SampleServerProperties)
    {
        if (Word == Name)
            return Bit;
    }
    return 0;
}

// Each command: its values as the script writes them, how many it takes, and which of them are
// whole numbers (bit N for value N).
struct FSampleLoginCommand
{
    const char* Name;
    const char* Values;
    size_t MinCount;
    size_t MaxCount;
    unsigned NumberValues;
};

constexpr size_t AnyCount = size_t(-1);
constexpr FSampleLoginCommand SampleLoginCommands[] = {
    {"server", "ID NAME AGE CHARACTERS STATE [relax|test|event|free|new|restrict ...], ID, AGE and CHARACTERS numbers",
     5, AnyCount, 0b1101},
    {"login", "ACCOUNT", 1, 1, 0},
    {"version", "the numbers RESULT SERVERNO", 2, 2, 0b11},
    {"notice", "the numbers WARNTYPE FLAGS", 2, 2, 0b11},
    {"serverlist", "no values", 0, 0, 0},
    {"select", "NAME", 1, 1, 0},
    {"refuse", "the number CODE", 1, 1, 0b1},
    {"character", "NAME [ALIGNMENT [DELETE-SECONDS]], the last two numbers", 1, 3, 0b110},
    {"characters", "no values", 0, 0, 0},
    {"start", "NAME", 1, 1, 0},
};

// A whole number of at most nine digits, with or without a minus.
bool IsSampleLoginNumber(const std::string& Word)
{
    const size_t Sign = Word.size() > 1 && Word[0] == '-' ? 1 : 0;
    return !Word.empty() && Word.size() - Sign <= 9 && Word.find_first_not_of("0123456789", Sign) == std::string::npos;
}

// Why the step cannot be played; empty when it can.
std::string CheckSampleLoginStep(const FSampleLoginStep& Step)
{
    if (Step.Frame < 0 || Step.Frame > MaxHostFrames)
        return "frame " + std::to_string(Step.Frame) + " is outside 0 to " + std::to_string(MaxHostFrames);
    for (const FSampleLoginCommand& Command : SampleLoginCommands)
    {
        if (Step.Command != Command.Name)
            continue;
        const std::vector<std::string>& Args = Step.Arguments;
        bool bFits = Args.size() >= Command.MinCount && Args.size() <= Command.MaxCount;
        for (size_t Index = 0; bFits && Index < Args.size() && Index < 32; ++Index)
            bFits = !(Command.NumberValues >> Index & 1) || IsSampleLoginNumber(Args[Index]);
        if (!bFits)
            return Step.Command + " takes " + Command.Values;
        for (size_t Index = 5; Step.Command == "server" && Index < Args.size(); ++Index)
        {
            if (!SampleServerProperty(Args[Index]))
                return "unknown server property " + Args[Index] + " (relax, test, event, free, new or restrict)";
        }
        return std::string();
    }
    return "unknown command " + Step.Command;
}

// Reads and checks the whole file; false, with "file:line: reason: line" in Error, at the first
// line that cannot be played.
bool LoadSampleLoginSteps(const char* Path, std::string& Error)
{
    std::ifstream File(Path);
    if (!File)
    {
        Error = std::string("cannot read the login script ") + Path;
        return false;
    }
    std::string Line;
    for (int LineNumber = 1; std::getline(File, Line); ++LineNumber)
    {
        if (IsGameScriptComment(Line))
            continue;
        std::istringstream Words(Line);
        FSampleLoginStep Step;
        std::string Reason = "a line is FRAME COMMAND VALUES...";
        if (Words >> Step.Frame >> Step.Command)
        {
            for (std::string Word; Words >> Word;)
                Step.Arguments.push_back(Word);
            Reason = CheckSampleLoginStep(Step);
        }
        if (!Reason.empty())
        {
            Error = std::string(Path) + ":" + std::to_string(LineNumber) + ": " + Reason + ": " +
                    PrintableGameLine(Line);
            return false;
        }
        GSampleLoginSteps.push_back(Step);
    }
    return true;
}

// A native login window of the class under the root window, centred, shown in its state.
template <typename TWindow>
TWindow* AddSampleLoginWnd(const TCHAR* ClassName, FLOAT Width, FLOAT Height, const TCHAR* State)
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    auto* Window = Root ? Cast<TWindow>(NWndUtil::AddControl(Root, ClassName)) : nullptr;
    if (!Window)
        return nullptr;
    Window->SetPosition((GSEKScreenX - Width) * 0.5f, (GSEKScreenY - Height) * 0.5f, Width, Height);
    Window->HideWindow();
    Window->AddWindowStyle(NCWS_ShownByDefault);
    NConsoleWnd::RegisterUIState(Window, State);
    return Window;
}

// A click in the middle of the named server's row of the list.
void ClickSampleServer(const FString& Name)
{
    NCServerSelectWnd* Select = GSampleServerWnd ? GSampleServerWnd->GetServerSelectWnd() : nullptr;
    NCServerSelectListCtrl* List = Select ? Select->GetList() : nullptr;
    for (INT Row = 0; List && Row < List->GetRecordCount(); ++Row)
    {
        const NCLVData* Cell = List->GetRow(Row)->GetCell(NCServerSelectListCtrl::ColumnIndex(SERVERCOL_Name));
        if (!Cell || !Cell->Text.Equals(Name))
            continue;
        const NCRect Rect = List->GetWindowRect();
        const INT Top = List->GetHeaderHeight() + (Row - List->GetStartRow()) * List->GetRowHeight();
        List->OnLButtonDown(0, MakePointLParam(static_cast<INT>(Rect.X + Rect.Width / 2),
                                               static_cast<INT>(Rect.Y) + Top + List->GetRowHeight() / 2));
        return;
    }
    std::fprintf(stderr, "pandrel-host: login script: no server named %s in the list\n", Name.ToUtf8().c_str());
}

void AddSampleCharacter(const std::vector<std::string>& Args)
{
    User Character;
    Character.Name = SampleLoginText(Args[0]);
    Character.PawnClassName = FString(TEXT("Sample.")) + Character.Name;
    Character.Alignment = Args.size() > 1 ? SampleLoginNumber(Args[1]) : 0;
    Character.DeleteTimeLeft = Args.size() > 2 ? SampleLoginNumber(Args[2]) : 0;
    GSampleCharacters.Set(Character.Name, Character);
}

// The lobby camera's horizontal field of view: 70 degrees on a screen 1280 pixels wide or wider;
// on a narrower screen it narrows so that the characters stand as many pixels apart as there,
// which keeps the names and the deletion time over them clear of each other.
FLOAT LobbyFovAngle(const UCanvas* Canvas)
{
    constexpr double WideFov = 70.0;
    constexpr double WideScreen = 1280.0;
    constexpr double Pi = 3.14159265358979323846;
    const double Narrowing = Canvas ? std::min(1.0, Canvas->GetWidth() / WideScreen) : 1.0;
    const double HalfAngle = std::atan(std::tan(WideFov * Pi / 360.0) * Narrowing);
    return static_cast<FLOAT>(HalfAngle * 360.0 / Pi);
}

// The lobby level and a camera before the spots, looking down on them a little; then the list,
// which the console takes over once the platform login has completed (the next tick).
void DeliverSampleCharacters()
{
    UGameEngine* Engine = GConsoleWnd->GetEngine();
    if (!Engine || !Engine->GetFirstViewport())
        return;
    if (!GSampleLobbyLevel)
        GSampleLobbyLevel = new ULevel;
    Engine->GetWorldView()->Level = GSampleLobbyLevel;
    // The selected character steps before the others, in the middle of the view.
    GQvLobbySpots[LobbyFrontSpot] = SampleFrontSpot;
    GSampleLobbyCamera.Location = FVector{650.f, -200.f, 140.f};
    GSampleLobbyCamera.Rotation = FRotator{-1200, 32768, 0};
    GSampleLobbyCamera.FovAngle = LobbyFovAngle(Engine->GetFirstViewport()->GetCanvas());
    Engine->GetFirstViewport()->Actor = &GSampleLobbyCamera;
    FCharacterSelectionInfo Info;
    Info.Count = GSampleCharacters.Num();
    Info.Users = &GSampleCharacters;
    GConsoleWnd->OnCharacterSelectionInfo(Info);
    Engine->GetNetworkHandler()->SetLoginStatus(3);
}

// The player picks the named character and presses the lobby's Start button.
void StartSampleGame(const FString& Name)
{
    for (INT Index = 0; Index < GConsoleWnd->GetLobbyCharacterCount(); ++Index)
    {
        const User* Character = GConsoleWnd->GetLobbyUser(Index);
        if (!Character || !Character->Name.Equals(Name))
            continue;
        GConsoleWnd->SelectLobbyCharacter(Index);
        if (auto* Start = Cast<NCButton>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleLobbyWnd.StartButton"))))
            Start->OnClickButton();
        return;
    }
    std::fprintf(stderr, "pandrel-host: login script: no character named %s in the lobby\n", Name.ToUtf8().c_str());
}

void RunSampleLoginStep(const FSampleLoginStep& Step)
{
    const std::vector<std::string>& Args = Step.Arguments;
    if (Step.Command == "server")
    {
        ServerInfoData Server;
        Server.ServerID = SampleLoginNumber(Args[0]);
        Server.Name = SampleLoginText(Args[1]);
        Server.AgeLimit = SampleLoginNumber(Args[2]);
        Server.CharacterCount = SampleLoginNumber(Args[3]);
        Server.StateText = SampleLoginText(Args[4]);
        Server.StateColor = 0x00FFFFFF;
        for (size_t Index = 5; Index < Args.size(); ++Index)
            Server.Properties |= SampleServerProperty(Args[Index]);
        ServerManager::GetObjPtr()->AddServer(Server);
    }
    else if (Step.Command == "login" && GSampleAuthWnd)
    {
        GSampleAuthWnd->GetAccountBox()->SetString(*SampleLoginText(Args[0]));
        GSampleAuthWnd->GetPasswordBox()->SetString(TEXT("sample"));
        GSampleAuthWnd->OnLoginBtnClick();
    }
    else if (Step.Command == "version")
    {
        QvParamStack Stack;
        Stack.PushBack(SampleLoginNumber(Args[0]));
        Stack.PushBack(SampleLoginNumber(Args[1]));
        Stack.PushBack(SQWORD(0));
        GConsoleWnd->ReceiveVersionCheck(Stack);
    }
    else if (Step.Command == "notice")
    {
        QvParamStack Stack;
        Stack.PushBack(SampleLoginNumber(Args[0]));
        Stack.PushBack(SampleLoginNumber(Args[1]));
        GConsoleWnd->ReceiveNotice(Stack);
    }
    else if (Step.Command == "serverlist")
    {
        GConsoleWnd->ReceiveServerList();
        GConsoleWnd->SendServerListToUI(1);
        if (GSampleServerWnd && GSampleServerWnd->GetServerSelectWnd())
            GSampleServerWnd->GetServerSelectWnd()->LoadServerList();
    }
    else if (Step.Command == "select")
        ClickSampleServer(SampleLoginText(Args[0]));
    else if (Step.Command == "refuse")
        GConsoleWnd->RefuseLogOn(static_cast<UINT>(SampleLoginNumber(Args[0])));
    else if (Step.Command == "character")
        AddSampleCharacter(Args);
    else if (Step.Command == "characters")
        DeliverSampleCharacters();
    else if (Step.Command == "start")
        StartSampleGame(SampleLoginText(Args[0]));
}

// The login server's answers to the lobby's requests: the creation screen for a new character,
// and the new character itself, after which the lobby comes back with it. The engine reloads the
// lobby once the creation screen is left (a character made, or the creation cancelled), and the
// server then sends the account's characters again.
INT GAnsweredLoginRequests = 0;
UBOOL GSampleCreating = 0;

// Whether the account, or any other on the server, has a character of the name (letter case aside).
bool IsSampleNameTaken(const FString& Name)
{
    for (const auto& Character : GSampleCharacters)
    {
        if (Character.Key == Name)
            return true;
    }
    return false;
}

// The server checks the name it is sent, as the client's scripts may not: an empty or too long name
// and one that is taken are refused with their reasons; the creation screen stays up.
void AnswerCharacterCreate(const FString& Name)
{
    if (!NCPawnCreateWnd::CheckNameLength(Name))
        GConsoleWnd->RefuseCharacterCreate(NameLengthRefusal);
    else if (IsSampleNameTaken(Name))
        GConsoleWnd->RefuseCharacterCreate(NameTakenRefusal);
    else
    {
        AddSampleCharacter({Name.ToUtf8()});
        GConsoleWnd->AcceptCharacterCreate(1);
    }
}

// A deleted character waits for its deletion: the server answers and sends the account's
// characters again, the deleted one with the time it has left (one already waiting keeps its time).
void AnswerCharacterDelete(INT LobbyIndex)
{
    const User* Deleted = GConsoleWnd->GetLobbyUser(LobbyIndex);
    User* Character = Deleted ? GSampleCharacters.Find(Deleted->Name) : nullptr;
    if (!Character)
        return;
    if (Character->DeleteTimeLeft <= 0)
        Character->DeleteTimeLeft = DeletionWaitSeconds;
    // The deadlines of the characters already waiting went on as the lobby counted them down: the
    // list carries the time each has left.
    for (INT Index = 0; Index < GConsoleWnd->GetLobbyCharacterCount(); ++Index)
    {
        const User* Waiting = GConsoleWnd->GetLobbyUser(Index);
        User* Kept = Waiting && Waiting->DeleteTimeLeft > 0 ? GSampleCharacters.Find(Waiting->Name) : nullptr;
        if (Kept)
            Kept->DeleteTimeLeft = Waiting->DeleteTimeLeft;
    }
    GConsoleWnd->AcceptCharacterDelete(DeletionAccepted);
    DeliverSampleCharacters();
}

void AnswerLoginRequests()
{
    AnswerNewRequests(GAnsweredLoginRequests, [](const FNetworkRequest& Request) {
        if (Request.Operation == FString(TEXT("RequestNewCharacter")))
        {
            GSampleCreating = 1;
            GConsoleWnd->AcceptNewCharacter(NewCharacterAccepted);
        }
        else if (Request.Operation == FString(TEXT("RequestCharacterCreate")) && Request.Arguments.Num() > 0)
            AnswerCharacterCreate(Request.Arguments[0]);
        else if (Request.Operation == FString(TEXT("RequestCharacterDelete")) && Request.Arguments.Num() > 0)
            AnswerCharacterDelete(appAtoi(*Request.Arguments[0]));
    });
    if (GSampleCreating && GConsoleWnd->GetState() == QCS_MapChange)
    {
        GSampleCreating = 0;
        DeliverSampleCharacters();
    }
}

// The engine walks each lobby character to where its controller sends it, a step each frame: the
// selected one to the front, the one before back to its place.
void WalkSampleLobbyPawns()
{
    for (APawn* Pawn : GSampleLobbyLevel ? GSampleLobbyLevel->GetPawns() : TArray<APawn*>())
    {
        AController* Controller = Pawn->Controller;
        if (!Controller || Controller->Moves.Num() == 0)
            continue;
        const FVector Target = Controller->Moves.Last().Target;
        const FVector Delta{Target.X - Pawn->Location.X, Target.Y - Pawn->Location.Y, Target.Z - Pawn->Location.Z};
        const FLOAT Length = std::sqrt(Delta.X * Delta.X + Delta.Y * Delta.Y + Delta.Z * Delta.Z);
        if (Length <= LobbyWalkStep)
        {
            Pawn->Location = Target;
            Controller->Moves.Empty();
            Pawn->ActorFlags &= ~APawn::WalkingActorFlag;
            continue;
        }
        const FLOAT Share = LobbyWalkStep / Length;
        Pawn->Location = FVector{Pawn->Location.X + Delta.X * Share, Pawn->Location.Y + Delta.Y * Share,
                                 Pawn->Location.Z + Delta.Z * Share};
    }
}

struct FLobbyClickParms
{
    FString Name;
};

struct FLobbyEventParms
{
    INT EventID;
    FString Param;
};

// The lobby's choice of a character (a click on one, UI event 3022) selects it, as the lobby's
// script asks with the native RequestCharacterSelect. The lobby's and the creation screen's
// messages (UI event 581, the client's message window) show in the root window's message box; the
// server's answer to a deletion (9740) needs nothing more, as the characters follow it.
void OnLobbyRegisterEvent(UObject* Self, void*)
{
    for (const INT EventID : {LobbySelectEvent, UIMessageEvent, CharacterDeleteEvent})
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
}

void OnLobbyEvent(UObject*, void* Parms)
{
    const auto* Event = static_cast<const FLobbyEventParms*>(Parms);
    NCLobbyWnd* Lobby = GConsoleWnd ? GConsoleWnd->GetLobbyWnd() : nullptr;
    if (Event->EventID == LobbySelectEvent && Lobby)
        Lobby->OnSelect(appAtoi(*SampleParamValue(Event->Param, TEXT("index"))));
    else if (Event->EventID == UIMessageEvent)
        NConsoleWnd::ShowMessageBox(SampleParamValue(Event->Param, TEXT("Message")));
}

NCEditBox* CreationNameBox()
{
    return Cast<NCEditBox>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleCharacterCreateWnd.NameEdit")));
}

NCPawnCreateWnd* CreationWindow()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    return Root ? Cast<NCPawnCreateWnd>(Root->GetNativeWindows().PawnCreateWnd) : nullptr;
}

// The creation screen's events: entering it (3210) and the creation window's clearing (3240) start
// with an empty name box; a refused name (3230, 3250) stays in the box, selected, to be typed over.
// The creation window's showing (3260) needs nothing of the panel. Escape's shortcut command
// (UI event 90, a command the console leaves to the scripts) leaves the creation as Cancel does.
void OnCreateRegisterEvent(UObject* Self, void*)
{
    for (const INT EventID : {CharacterCreateScreenEvent, CharacterCreateNameRefusedEvent, PawnCreateClearEvent,
                              CharacterCreateRefusedEvent, PawnCreateShowEvent, UnknownShortcutCommandEvent})
        XMLUIManager::GetObj()->RegisterUIEvent(EventID, Self);
}

void OnCreateEvent(UObject*, void* Parms)
{
    const auto* Event = static_cast<const FLobbyEventParms*>(Parms);
    const INT EventID = Event->EventID;
    if (EventID == UnknownShortcutCommandEvent)
    {
        NCPawnCreateWnd* Create = CreationWindow();
        if (Create && SampleParamValue(Event->Param, TEXT("Command")) == TEXT("CancelCharacterCreation"))
            Create->OnGameCancelClick();
        return;
    }
    NCEditBox* Name = CreationNameBox();
    if (!Name)
        return;
    if (EventID == CharacterCreateScreenEvent || EventID == PawnCreateClearEvent)
        Name->SetString(TEXT(""));
    else if (EventID == CharacterCreateNameRefusedEvent || EventID == CharacterCreateRefusedEvent)
    {
        Name->SetFocus();
        Name->AllSelect();
    }
}

// The creation screen's panel: "Create" sends the typed name as it is (a sample race, class and
// look), the server checks it; "Cancel" goes back to the lobby.
void OnCreateClickButton(UObject*, void* Parms)
{
    const FString& Button = static_cast<FLobbyClickParms*>(Parms)->Name;
    NCPawnCreateWnd* Create = CreationWindow();
    NCEditBox* Name = CreationNameBox();
    if (!Create || !Name)
        return;
    if (Button == TEXT("CancelButton"))
        Create->OnGameCancelClick();
    else if (Button == TEXT("CreateButton"))
        Create->OnAccountClick(Name->GetBuffer(), 0, 0, 0, 0, 0, 0);
}

// The lobby's buttons: the game with the selected character, the character creation, or the
// selected character's deletion.
void OnLobbyClickButton(UObject*, void* Parms)
{
    const FString& Button = static_cast<FLobbyClickParms*>(Parms)->Name;
    NCLobbyWnd* Lobby = GConsoleWnd ? GConsoleWnd->GetLobbyWnd() : nullptr;
    if (!Lobby)
        return;
    const INT Selected = GConsoleWnd->GetLobbySelectedIndex();
    if (Button == TEXT("StartButton"))
        Lobby->GameStart(Selected);
    else if (Button == TEXT("NewButton"))
        Lobby->OnNewCharacterBtnClick();
    else if (Button == TEXT("DeleteButton") && Selected >= 0)
        GConsoleWnd->RequestCharacterDelete(Selected);
}

const int LobbyScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleLobbyWnd"), UUIScript::StaticClass());
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnLobbyRegisterEvent);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FLobbyEventParms), &OnLobbyEvent);
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FLobbyClickParms), &OnLobbyClickButton);
    UClass* Create =
        UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleCharacterCreateWnd"), UUIScript::StaticClass());
    DeclareQuietSampleEvents(Create);
    Create->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnCreateRegisterEvent);
    Create->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FLobbyEventParms), &OnCreateEvent);
    Create->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FLobbyClickParms), &OnCreateClickButton);
    return 1;
}();

// The engine's audio settings name the sounds the lobby's character creation plays in turn; an
// installed client has them in "ALAudio.int", and the sample gives its own names where the file
// has none.
const int LobbySoundsGiven = [] {
    for (const TCHAR* Key : {TEXT("CharacterCreate1"), TEXT("CharacterCreate2"), TEXT("CharacterCreate3"),
                             TEXT("CharacterCreate4")})
    {
        FString Sound;
        if (!GConfig->GetString(TEXT("LobbySound"), Key, Sound, TEXT("ALAudio.int")))
            GConfig->SetString(TEXT("LobbySound"), Key, *(FString(TEXT("SampleSound.")) + Key), TEXT("ALAudio.int"));
    }
    return 1;
}();
}

// The login and game screens stand alone: the windows of the sample screen (the definition's and
// the Flash UI's windows of no UI state) step aside for good; the windows of a state keep theirs.
void HideSampleWindows()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    if (!Root)
        return;
    const TArray<UIGameState*>& States = GConsoleWnd->GetStateManager().GetStates();
    for (NCChildNode* Node = Root->GetChildHead(); Node; Node = Node->Next)
    {
        NCWindowBase* Window = Node->Handle->Window;
        const UBOOL bSampleKind = Window->IsXMLWnd() || Window->IsGFxFlashWnd();
        if (!bSampleKind || std::any_of(States.begin(), States.end(),
                                        [Window](const UIGameState* State) { return State->IsWindowInState(Window); }))
            continue;
        Window->RemoveWindowStyle(NCWS_ShownByDefault);
        Window->HideWindow();
    }
}

int SampleLoginLastFrame()
{
    int Last = -1;
    for (const FSampleLoginStep& Step : GSampleLoginSteps)
        Last = std::max(Last, Step.Frame);
    return Last;
}

// Reads and checks the login script before the console starts; 0, with the reason in Error (at
// most ErrorSize bytes), at the first bad line.
extern "C" __attribute__((visibility("default"))) int PandrelSampleUI_LoadLogin(const char* Path, char* Error,
                                                                                int ErrorSize)
{
    std::string Reason;
    if (LoadSampleLoginSteps(Path, Reason))
        return 1;
    std::snprintf(Error, size_t(ErrorSize), "%s", Reason.c_str());
    return 0;
}

// Puts the login windows up once the console has started.
extern "C" __attribute__((visibility("default"))) int PandrelSampleUI_StartLogin()
{
    if (!GConsoleWnd)
        return 0;
    HideSampleWindows();
    GSampleAuthWnd = AddSampleLoginWnd<NCAuthWnd>(TEXT("CAuthWnd"), 262.f, 136.f, TEXT("LoginState"));
    // Tall enough that its two lines of text stand clear above its Cancel button.
    AddSampleLoginWnd<NCAuthWaitWnd>(TEXT("CAuthWaitWnd"), 262.f, 124.f, TEXT("LoginWaitState"));
    GSampleServerWnd = AddSampleLoginWnd<NCLoginServerWnd>(TEXT("CLoginServerWnd"), static_cast<FLOAT>(GSEKScreenX),
                                                           static_cast<FLOAT>(GSEKScreenY), TEXT("ServerListState"));
    GConsoleWnd->CreateLoginWindows();
    GConsoleWnd->SetUIState(TEXT("LoginState"), 1);
    return 1;
}

// The server's answers to the requests of the frame before and the lobby characters' walks, then
// the replies due at the frame.
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_PlayLogin(int Frame)
{
    if (GConsoleWnd)
    {
        AnswerLoginRequests();
        WalkSampleLobbyPawns();
    }
    for (const FSampleLoginStep& Step : GSampleLoginSteps)
    {
        if (Step.Frame == Frame && GConsoleWnd)
            RunSampleLoginStep(Step);
    }
}

// The lobby's characters as the engine would show them behind the UI: a figure on each pawn's
// spot, seen by the lobby camera, greyed like the pawn; nothing before the list came or once the
// lobby is left.
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_PaintLoginWorld(UCanvas* Canvas)
{
    UViewport* Viewport = Canvas ? Canvas->GetViewport() : nullptr;
    UMaterial* White = FindEngineTexture(TEXT("Default.WhiteTexture"));
    NCLobbyWnd* Lobby = GConsoleWnd ? GConsoleWnd->GetLobbyWnd() : nullptr;
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!GSampleLobbyLevel || !Viewport || Viewport->Actor != &GSampleLobbyCamera || !White || !Lobby ||
        !Lobby->IsShowWindow(0) || !Engine)
    {
        // Out of the lobby its characters are no longer picked.
        if (Engine && GSampleLobbyPointed && Engine->GetWorldView()->PointedActor == GSampleLobbyPointed)
            Engine->GetWorldView()->PointedActor = nullptr;
        GSampleLobbyPointed = nullptr;
        return;
    }
    const FCameraSceneNode Camera(Viewport, GSampleLobbyCamera.Location, GSampleLobbyCamera.Rotation,
                                  GSampleLobbyCamera.FovAngle);
    // The engine picks the character under the pointer as it draws them.
    APawn* Pointed = nullptr;
    for (APawn* Pawn : GSampleLobbyLevel->GetPawns())
    {
        const FVector Feet{Pawn->Location.X, Pawn->Location.Y, Pawn->Location.Z - Pawn->CollisionHeight * 0.5f};
        const FVector Head{Pawn->Location.X, Pawn->Location.Y, Pawn->Location.Z + Pawn->CollisionHeight * 0.5f};
        const FPlane FeetClip = Camera.Project(Feet);
        const FPlane HeadClip = Camera.Project(Head);
        if (FeetClip.W <= 0.f || HeadClip.W <= 0.f)
            continue;
        const FVector Bottom = Canvas->ClipToScreen(FeetClip);
        const FVector Top = Canvas->ClipToScreen(HeadClip);
        const FLOAT Height = Bottom.Y - Top.Y;
        const FLOAT Width = Height * 0.4f;
        const FColor Color = Pawn->bColorScaled ? FColor(120, 120, 120) : FColor(196, 160, 112);
        Canvas->DrawTile(static_cast<INT>(Top.X - Width * 0.5f), static_cast<INT>(Top.Y), static_cast<INT>(Width),
                         static_cast<INT>(Height), 0.f, 0.f, 1.f, 1.f, White, Color, 0);
        if (std::abs(Viewport->MouseX - Top.X) <= Width * 0.5f && Viewport->MouseY >= Top.Y && Viewport->MouseY <= Bottom.Y)
            Pointed = Pawn;
    }
    Engine->GetWorldView()->PointedActor = GSampleLobbyPointed = Pointed;
}
