// The scripted login of the host (--login FILE): the native login windows on the root window,
// and the login server's replies played from a file at the frames it names. Each line is
//
//     FRAME COMMAND ARGUMENTS...          (blank lines and lines starting with "#" are skipped)
//
//     server ID NAME AGE CHARACTERS STATE [relax|test|event|free|new|restrict ...]
//                                  a server of the engine's list (names and states without blanks)
//     login ACCOUNT                types the account and a stand-in password and presses Login
//     version RESULT SERVERNO      the version check
//     notice WARNTYPE FLAGS        the notice that opens the server list
//     serverlist                   the server list arrived: the list screen with its rows
//     select NAME                  clicks the server's row in the list
//     refuse CODE                  the login server refused the login
#include "ServerManager.h"
#include "Console/NCLoginWnd.h"
#include "Console/NCServerSelectWnd.h"
#include "Console/NConsoleWnd.h"
#include "TextControls/NCEditBox.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"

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

std::vector<FSampleLoginStep> GSampleLoginSteps;
NCAuthWnd* GSampleAuthWnd = nullptr;
NCLoginServerWnd* GSampleServerWnd = nullptr;

FString SampleLoginText(const std::string& Utf8)
{
    return FString::FromUtf8(Utf8);
}

int SampleLoginNumber(const std::string& Text)
{
    return appAtoi(*SampleLoginText(Text));
}

DWORD SampleServerProperty(const std::string& Word)
{
    static const std::pair<const char*, DWORD> Names[] = {
        {"relax", SERVER_Relax}, {"test", SERVER_Test}, {"event", SERVER_Event},
        {"free", SERVER_Free},   {"new", SERVER_New},   {"restrict", SERVER_CreateRestrict},
    };
    for (const auto& [Name, Bit] : Names)
    {
        if (Word == Name)
            return Bit;
    }
    std::fprintf(stderr, "pandrel-host: login script: unknown server property %s\n", Word.c_str());
    return 0;
}

// How many arguments each command takes at least.
bool IsKnownSampleLoginStep(const FSampleLoginStep& Step)
{
    static const std::pair<const char*, size_t> Commands[] = {{"server", 5}, {"login", 1},      {"version", 2},
                                                              {"notice", 2}, {"serverlist", 0}, {"refuse", 1},
                                                              {"select", 1}};
    for (const auto& [Name, Count] : Commands)
    {
        if (Step.Command == Name)
            return Step.Arguments.size() >= Count;
    }
    return false;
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

// The login screens stand alone: the sample windows of the definition step aside for good.
void HideSampleWindows()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    for (NCChildNode* Node = Root ? Root->GetChildHead() : nullptr; Node; Node = Node->Next)
    {
        NCWindowBase* Window = Node->Handle->Window;
        if (!Window->IsXMLWnd())
            continue;
        Window->RemoveWindowStyle(NCWS_ShownByDefault);
        Window->HideWindow();
    }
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
}
}

// Reads the script and puts the login windows up; 0, with the reason, when the file cannot be read.
extern "C" __attribute__((visibility("default"))) int PandrelSampleUI_StartLogin(const char* Path)
{
    std::ifstream File(Path);
    if (!File || !GConsoleWnd)
    {
        std::fprintf(stderr, "pandrel-host: cannot read the login script %s\n", Path);
        return 0;
    }
    std::string Line;
    for (int LineNumber = 1; std::getline(File, Line); ++LineNumber)
    {
        std::istringstream Words(Line);
        FSampleLoginStep Step;
        if (Line.empty() || Line[0] == '#' || !(Words >> Step.Frame))
        {
            if (!Line.empty() && Line[0] != '#' && Line.find_first_not_of(" \t\r") != std::string::npos)
                std::fprintf(stderr, "pandrel-host: %s line %d: no frame number; line skipped\n", Path, LineNumber);
            continue;
        }
        Words >> Step.Command;
        for (std::string Word; Words >> Word;)
            Step.Arguments.push_back(Word);
        if (IsKnownSampleLoginStep(Step))
            GSampleLoginSteps.push_back(Step);
        else
            std::fprintf(stderr, "pandrel-host: %s line %d: unknown command or missing values; line skipped\n", Path,
                         LineNumber);
    }
    HideSampleWindows();
    GSampleAuthWnd = AddSampleLoginWnd<NCAuthWnd>(TEXT("CAuthWnd"), 262.f, 136.f, TEXT("LoginState"));
    AddSampleLoginWnd<NCAuthWaitWnd>(TEXT("CAuthWaitWnd"), 262.f, 110.f, TEXT("LoginWaitState"));
    GSampleServerWnd = AddSampleLoginWnd<NCLoginServerWnd>(TEXT("CLoginServerWnd"), static_cast<FLOAT>(GSEKScreenX),
                                                           static_cast<FLOAT>(GSEKScreenY), TEXT("ServerListState"));
    GConsoleWnd->CreateLoginWindows();
    GConsoleWnd->SetUIState(TEXT("LoginState"), 1);
    return 1;
}

// The replies due at the frame.
extern "C" __attribute__((visibility("default"))) void PandrelSampleUI_PlayLogin(int Frame)
{
    for (const FSampleLoginStep& Step : GSampleLoginSteps)
    {
        if (Step.Frame == Frame && GConsoleWnd)
            RunSampleLoginStep(Step);
    }
}
