// The scripted game of the host (--game FILE): server messages played from a file at the frames
// it names, each as the engine's call of a console receiver with its values, and the script of
// "SampleWnd", the sample window of "GamingState", which shows the player's status. The format is
// in Host/README.md; the whole file is checked before the console starts.
#include "Controller.h"
#include "PlayerController.h"
#include "GameEngine.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NPersonalConnectionDataManager.h"
#include "Handlers/QvChatWnd.h"
#include "Handlers/QvTaskWnd.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCTextBox.h"
#include "Window/NCIcon.h"
#include "GameScriptLine.h"
#include "Handlers/MacroEventIDs.h"
#include "SampleScripts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr INT GameUserInfoEvent = 180;
// The window layout the server returned has been applied to the windows.
constexpr INT LayoutRestoredEvent = 6200;
// Where the player puts the messenger's conversation window: right of the NPC dialog.
constexpr FLOAT FriendChatX = 352.f;
constexpr FLOAT FriendChatY = 80.f;
// The icon the conversation window shrinks into: a letter, labelled with the messenger's title.
constexpr const TCHAR* MessengerIconTexture = TEXT("icon.item_sealed_letter");
constexpr INT MessengerTitleID = 997;

struct FGameStep
{
    int Frame = 0;
    std::string Command;
    std::vector<FGameValue> Values;
};

std::vector<FGameStep> GGameSteps;
// After a scripted login the game script starts at the frame after the login's last line; the game
// server accepts the game start then, unless the script enters the game itself.
int GGameFirstFrame = 0;
bool GGameAcceptsAtStart = false;
// The player's record, which the engine keeps and the UI reads, with its body and controller.
User GGamePlayer;
APawn GGamePlayerPawn;
AController GGamePlayerController;
// The local player's controller, which the viewport shows the world through: its pawn is the
// player's.
AQuorvanePlayerController GGameViewController;
// The creatures around the player, by object id. A creature's record, body and controller stay
// where they are while more come.
struct FGameCreature
{
    User Record;
    APawn Pawn;
    AController Controller;
};
std::vector<std::unique_ptr<FGameCreature>> GGameCreatures;

FString GameText(const std::string& Utf8)
{
    return FString::FromUtf8(Utf8);
}

FString KindsOf(const std::vector<FGameValue>& Values)
{
    FString Kinds;
    for (const FGameValue& Value : Values)
        Kinds += Value.bText ? TEXT("t") : TEXT("i");
    return Kinds;
}

// Checks one line's command and values; the reason when they do not fit.
bool CheckGameStep(const FGameStep& Step, std::string& Error)
{
    if (Step.Command == "entergame")
    {
        Error = "entergame takes no values";
        return Step.Values.empty();
    }
    if (Step.Command == "clanmanager")
    {
        Error = "clanmanager takes no values";
        return Step.Values.empty();
    }
    if (Step.Command == "layout")
    {
        Error = "layout takes no values";
        return Step.Values.empty();
    }
    if (Step.Command == "player")
    {
        Error = "player takes ID \"NAME\" LEVEL HP MAXHP MP MAXMP";
        return KindsOf(Step.Values) == FString(TEXT("itiiiii"));
    }
    if (Step.Command == "npc" || Step.Command == "pc")
    {
        Error = Step.Command + " takes ID \"NAME\" LEVEL HP MAXHP";
        return KindsOf(Step.Values) == FString(TEXT("itiii"));
    }
    if (Step.Command == "target")
    {
        Error = "target takes the ID of the player or a creature (0: none)";
        return KindsOf(Step.Values) == FString(TEXT("i"));
    }
    if (Step.Command == "friendchat")
    {
        Error = "friendchat takes \"NAME\" \"TEXT\"";
        return KindsOf(Step.Values) == FString(TEXT("tt"));
    }
    if (Step.Command == "at")
    {
        Error = "at takes the ID of the player or a creature and X Y Z";
        return KindsOf(Step.Values) == FString(TEXT("iiii"));
    }
    if (Step.Command == "quest")
    {
        Error = "quest takes QUESTID X Y Z \"TARGET NAME\"";
        return KindsOf(Step.Values) == FString(TEXT("iiiit"));
    }
    const FReceiverEntry* Entry = NCReceiverRegistry::Find(GameText(Step.Command));
    if (!Entry)
    {
        Error = "no console receiver or command is called " + Step.Command;
        return false;
    }
    Error = Step.Command + " takes the values " + FString(Entry->Kinds).ToUtf8() +
            " (i a number, l a 64-bit number, t a text, + more by its counts)";
    return NCReceiverRegistry::Fits(*Entry, KindsOf(Step.Values));
}

// Reads and checks the whole file; false, with "file:line: reason" in Error, at the first bad line.
bool LoadGameSteps(const char* Path, std::string& Error)
{
    std::ifstream File(Path);
    if (!File)
    {
        Error = std::string("cannot read the game script ") + Path;
        return false;
    }
    std::string Line;
    int LastFrame = 0;
    for (int LineNumber = 1; std::getline(File, Line); ++LineNumber)
    {
        if (IsGameScriptComment(Line))
            continue;
        FGameLine Read;
        std::string Reason;
        FGameStep Step;
        if (ParseGameLine(Line, Read, Reason))
        {
            if (Read.Frame < 0 || Read.Frame > 10000000)
                Reason = "a line is FRAME COMMAND VALUES...";
            else if (Read.Frame < LastFrame)
                Reason = "frames must not go back";
            else
            {
                Step.Frame = LastFrame = int(Read.Frame);
                Step.Command = Read.Command;
                Step.Values = std::move(Read.Values);
                if (CheckGameStep(Step, Reason))
                    Reason.clear();
            }
        }
        if (!Reason.empty())
        {
            Error = std::string(Path) + ":" + std::to_string(LineNumber) + ": " + Reason + ": " + PrintableGameLine(Line);
            return false;
        }
        GGameSteps.push_back(Step);
    }
    return true;
}

void SetGamePlayer(const std::vector<FGameValue>& Values)
{
    UGameEngine* Engine = GConsoleWnd->GetEngine();
    if (!Engine)
        return;
    GGamePlayer.ID = INT(Values[0].Number);
    GGamePlayer.Name = GameText(Values[1].Text);
    GGamePlayer.Level = INT(Values[2].Number);
    GGamePlayer.HP = INT(Values[3].Number);
    GGamePlayer.MaxHP = INT(Values[4].Number);
    GGamePlayer.MP = INT(Values[5].Number);
    GGamePlayer.MaxMP = INT(Values[6].Number);
    GGamePlayer.Pawn = &GGamePlayerPawn;
    GGamePlayerPawn.ObjectID = GGamePlayer.ID;
    GGamePlayerPawn.Controller = &GGamePlayerController;
    GGamePlayerController.Pawn = &GGamePlayerPawn;
    GGameViewController.Pawn = &GGamePlayerPawn;
    GGameViewController.bHasPawn = 1;
    if (UViewport* Viewport = Engine->GetFirstViewport())
    {
        GGameViewController.Player = Viewport;
        Viewport->Actor = &GGameViewController;
    }
    FQvWorldView* World = Engine->GetWorldView();
    World->PlayerID = GGamePlayer.ID;
    World->Users.Set(GGamePlayer.ID, &GGamePlayer);
}

// A creature near the player (an NPC, or another player's character) of its own id with a body in
// the world.
void SetGameCreature(const std::vector<FGameValue>& Values, UBOOL bNPC)
{
    UGameEngine* Engine = GConsoleWnd->GetEngine();
    if (!Engine)
        return;
    auto Creature = std::make_unique<FGameCreature>();
    User& Record = Creature->Record;
    Record.ID = INT(Values[0].Number);
    Record.Name = GameText(Values[1].Text);
    Record.Level = INT(Values[2].Number);
    Record.HP = INT(Values[3].Number);
    Record.MaxHP = INT(Values[4].Number);
    Record.bNPC = bNPC;
    Record.Pawn = &Creature->Pawn;
    // The creatures stand in a row ahead of the player.
    const FVector& Player = GGamePlayerPawn.Location;
    Creature->Pawn.Location =
        FVector{Player.X + 150.f, Player.Y + 110.f - 110.f * static_cast<FLOAT>(GGameCreatures.size() % 3), Player.Z};
    Creature->Pawn.ObjectID = Record.ID;
    Creature->Pawn.Controller = &Creature->Controller;
    Creature->Controller.Pawn = &Creature->Pawn;
    Engine->GetWorldView()->Users.Set(Record.ID, &Record);
    GGameCreatures.push_back(std::move(Creature));
}

// The player selects the creature (or itself) of the id; 0 selects nothing.
void SetGameTarget(INT ObjectID)
{
    UGameEngine* Engine = GConsoleWnd->GetEngine();
    if (!Engine)
        return;
    FQvWorldView* World = Engine->GetWorldView();
    const User* Target = World->FindUser(ObjectID);
    GGamePlayerController.Target = Target ? Target->Pawn : nullptr;
    GGameViewController.Target = GGamePlayerController.Target;
}

// The player opens the conversation with a friend, moves its window (which the messenger opens at
// a place of chance) beside the NPC dialog and writes the text in its edit line.
void WriteToFriend(const FString& Name, const FString& Text)
{
    NPersonalConnectionDataManager* People = GConsoleWnd->GetPersonalConnectionData();
    if (!People || !People->RequestFriendChat(Name))
        return;
    QvChatWnd* Window = People->GetFriendChat().FindChatWindow(Name);
    if (!Window || !Window->GetEditBox())
        return;
    Window->SetPosition(FriendChatX, FriendChatY, static_cast<FLOAT>(QvChatWnd::Width),
                        static_cast<FLOAT>(QvChatWnd::Height), 0, 0, 3);
    Window->GetEditBox()->SetString(*Text);
    Window->DispatchWndMsg(WM_NC_NOTIFY, QvChatWnd::EditControlID, 1);
    KeepPlayerPlacedWindowsInFront(Window);
    PlaceSampleTaskBar(People->GetFriendChat().GetTaskWnd());
    if (NCIcon* Icon = Window->GetIcon())
        Icon->SetIconEnable(MessengerIconTexture, MessengerTitleID);
    // On a small screen the conversation waits as its icon, as the game's other windows do.
    if (IsSampleScreenSmall() && Window->IsShowWindow(0))
    {
        Window->HideWindow();
        OpenSampleGameWindow(Window);
    }
}

FVector GameLocation(const std::vector<FGameValue>& Values, size_t First)
{
    return FVector{FLOAT(Values[First].Number), FLOAT(Values[First + 1].Number), FLOAT(Values[First + 2].Number)};
}

// Places the body of the player or of a creature.
void SetGameLocation(const std::vector<FGameValue>& Values)
{
    UGameEngine* Engine = GConsoleWnd->GetEngine();
    const User* Found = Engine ? Engine->GetWorldView()->FindUser(INT(Values[0].Number)) : nullptr;
    if (Found && Found->Pawn)
        Found->Pawn->Location = GameLocation(Values, 1);
}

// The quest the player follows and where it leads.
void SetGameQuest(const std::vector<FGameValue>& Values)
{
    NCDataManager* Target = GConsoleWnd->GetDataManager();
    if (!Target)
        return;
    Target->QuestID = INT(Values[0].Number);
    Target->TargetPos = GameLocation(Values, 1);
    Target->TargetName = GameText(Values[4].Text);
}

void RunGameStep(const FGameStep& Step)
{
    if (Step.Command == "entergame")
        GConsoleWnd->AcceptGameStart();
    else if (Step.Command == "clanmanager")
        GConsoleWnd->SetPledgeManager();
    else if (Step.Command == "layout")
        ReturnKeptSampleLayout();
    else if (Step.Command == "player")
        SetGamePlayer(Step.Values);
    else if (Step.Command == "npc" || Step.Command == "pc")
        SetGameCreature(Step.Values, Step.Command == "npc");
    else if (Step.Command == "target")
        SetGameTarget(INT(Step.Values[0].Number));
    else if (Step.Command == "friendchat")
        WriteToFriend(GameText(Step.Values[0].Text), GameText(Step.Values[1].Text));
    else if (Step.Command == "at")
        SetGameLocation(Step.Values);
    else if (Step.Command == "quest")
        SetGameQuest(Step.Values);
    else
    {
        QvParamStack Stack;
        for (const FGameValue& Value : Step.Values)
        {
            if (Value.bText)
                Stack.PushBack(GameText(Value.Text));
            else
                Stack.PushBack(Value.Number);
        }
        NCReceiverRegistry::Invoke(*GConsoleWnd, GameText(Step.Command), Stack);
    }
}

// The arguments of the login requests that carry a password.
bool IsSecretArgument(const FString& Operation, INT Index)
{
    const std::pair<const TCHAR*, INT> Secrets[] = {{TEXT("RequestAuthLogin"), 1},
                                                    {TEXT("RequestSecondaryAuthCreateOrModify"), 1},
                                                    {TEXT("RequestSecondaryAuthCreateOrModify"), 2},
                                                    {TEXT("RequestSecondaryAuthVerify"), 0}};
    for (const auto& [Name, Secret] : Secrets)
    {
        if (Operation.Equals(Name) && Index == Secret)
            return true;
    }
    return false;
}

// A request's value as the host prints it: a text that is empty or holds blanks or quotes in double
// quotes (with \" and \\ inside, as the game script writes texts), so that each value of the line
// is seen, an empty one too.
std::string PrintedArgument(const FString& Value)
{
    const std::string Text = Value.ToUtf8();
    if (!Text.empty() && Text.find_first_of(" \t\"\\") == std::string::npos)
        return Text;
    std::string Quoted = "\"";
    for (const char Ch : Text)
    {
        if (Ch == '"' || Ch == '\\')
            Quoted += '\\';
        Quoted += Ch;
    }
    return Quoted + '"';
}

// "SampleWnd" listens to the player's information updates and writes the player's status in its
// greeting line; when the server's layout has put the windows back, it makes sure its own place
// buries it under no other window.
struct FGameEventParms
{
    INT EventID;
    FString Param;
};

// It also takes the key bindings' window keys (the command "ShowWindow Name=...", UI event 3080):
// the named game window shows or hides.
void OnGameWndRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(GameUserInfoEvent, Self);
    XMLUIManager::GetObj()->RegisterUIEvent(LayoutRestoredEvent, Self);
    XMLUIManager::GetObj()->RegisterUIEvent(ShowWindowByNameEvent, Self);
}

void OnGameWndEvent(UObject*, void* Parms)
{
    const auto* Block = static_cast<const FGameEventParms*>(Parms);
    if (Block->EventID == LayoutRestoredEvent)
    {
        PlaceSavedSampleWindow(TEXT("SampleWnd"));
        return;
    }
    if (Block->EventID == ShowWindowByNameEvent)
    {
        if (NCWnd* Named = XMLUIManager::GetObj()->GetWindowPtr(SampleParamValue(Block->Param, TEXT("Name"))))
            ToggleSampleGameWindow(Named);
        return;
    }
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleWnd"));
    auto* Line = Window ? Cast<NCTextBox>(XMLUIManager::GetObj()->FindChildControl(Window, TEXT("GreetingText")))
                        : nullptr;
    if (Block->EventID != GameUserInfoEvent || !Player || !Line)
        return;
    Line->SetText(FString::Printf(TEXT("%s  Lv. %d  HP %d/%d  MP %d/%d"), *Player->Name, Player->Level, Player->HP,
                                  Player->MaxHP, Player->MP, Player->MaxMP));
}

const int GameWndScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleWnd"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnGameWndRegisterEvent);
    // The window has nothing to confirm: OK and Cancel close it.
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FString), [](UObject*, void*) {
        if (NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleWnd")))
            Window->HideWindow();
    });
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FGameEventParms), &OnGameWndEvent);
    DeclareSmallScreenPlace(Script, TEXT("SampleWnd"));
    return 1;
}();
}

NCRect SampleFriendChatPlace()
{
    return NCRect{FriendChatX, FriendChatY, static_cast<FLOAT>(QvChatWnd::Width), static_cast<FLOAT>(QvChatWnd::Height)};
}

// Reads and checks the game script before the console starts; 0, with the reason in Error (at
// most ErrorSize bytes), at the first bad line.
extern "C" __attribute__((visibility("default"))) int PandrelSampleUI_LoadGame(const char* Path, char* Error,
                                                                               int ErrorSize)
{
    std::string Reason;
    if (LoadGameSteps(Path, Reason))
        return 1;
    std::snprintf(Error, size_t(ErrorSize), "%s", Reason.c_str());
    return 0;
}

// After the console started: without a scripted login the other sample windows step aside and
// the game server accepts the game start at once.
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_StartGame(int bAfterLogin)
{
    if (!GConsoleWnd)
        return;
    // The player chats after Enter: letters are the key bindings' shortcuts until then.
    GIsEnterChatting = 1;
    if (!bAfterLogin)
    {
        HideSampleWindows();
        GConsoleWnd->AcceptGameStart();
        return;
    }
    GGameFirstFrame = SampleLoginLastFrame() + 1;
    GGameAcceptsAtStart = std::none_of(GGameSteps.begin(), GGameSteps.end(),
                                       [](const FGameStep& Step) { return Step.Command == "entergame"; });
}

// The server's answers to the requests of the frame before, then the messages due at the frame,
// in file order.
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_PlayGame(int Frame)
{
    if (!GConsoleWnd)
        return;
    AnswerGameRequests();
    if (GGameAcceptsAtStart && Frame == GGameFirstFrame)
        GConsoleWnd->AcceptGameStart();
    for (const FGameStep& Step : GGameSteps)
    {
        if (Step.Frame + GGameFirstFrame == Frame)
            RunGameStep(Step);
    }
}

// The run ends as a player's session does: the player logs out, and the console saves the window
// layout and sends the settings files to the server on the way back to the login screen; the
// server keeps the layout for the next game.
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_EndGame()
{
    if (!GConsoleWnd)
        return;
    GConsoleWnd->GotoLogin();
    KeepSentSampleLayout();
}

// The requests the UI sent through the engine's network object, one line each; passwords are
// shown as "***".
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_PrintGameRequests()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine)
        return;
    for (const FNetworkRequest& Request : Engine->GetNetworkHandler()->GetRequests())
    {
        std::string Line = "pandrel-host: request " + Request.Operation.ToUtf8();
        for (INT Index = 0; Index < Request.Arguments.Num(); ++Index)
        {
            const bool bSecret = IsSecretArgument(Request.Operation, Index);
            Line += ' ';
            Line += bSecret ? std::string("***") : PrintedArgument(Request.Arguments[Index]);
        }
        std::printf("%s\n", Line.c_str());
    }
}
