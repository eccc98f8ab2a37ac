// The builder commands of chat and input: the chat line's auto-complete, the input method, the
// settings files' round trip with the server, the text console, the chat windows and the UI
// event log.
#include "Chat/NCBldToolCommands.h"

#include "Imm.h"
#include "NCBldCmdShared.h"
#include "Flash/GFxUIManager.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCIME.h"
#include "Tools/NConsoleManager.h"

#include <string>

namespace
{
// The input method's lines go to the text console in this colour.
constexpr INT InputCmdIMEConsoleKind = 806;

// The cast gives null both when the window is not found and when it is of another class, so
// callers need only one test.
NCEditBox* InputCmdChatEditBox()
{
    return dynamic_cast<NCEditBox*>(BldCmd::FindWindow(TEXT("ChatWnd.ChatEditBox")));
}

void InputCmdPrintIME(const FString& Text)
{
    NConsoleManager::GetObj()->PrintConsole(*Text, InputCmdIMEConsoleKind, 1);
}

// Stands in for an answer from the server: a local file is read and handed to the console window
// as if it had just been received. Without a console window, or when the file cannot be read,
// nothing is delivered.
void InputCmdReceiveTestINI(INT Kind, const TCHAR* TestFile)
{
    FString Text;
    if (!GConsoleWnd || !appLoadFileToString(Text, TestFile, GFileManager))
        return;
    // The server's copy arrives in the system's narrow encoding, UTF-8 here.
    const std::string Narrow = Text.ToUtf8();
    // The loop copies the string's own characters and adds no closing zero, so the array's length
    // is what marks the end of the text.
    TArray<ANSICHAR> Content;
    for (const char Byte : Narrow)
        Content.AddItem(Byte);
    GConsoleWnd->OnReceiveClientINI(Kind, Content);
}
}

INT NCBldCmdAutoComplete::RunCmd(const TCHAR*)
{
    NCEditBox* EditBox = InputCmdChatEditBox();
    if (!EditBox)
        return 0;
    EditBox->ToggleAutoComplete();
    return 1;
}

void NCBldCmdAutoComplete::OutputSystemMsg()
{
    if (NCEditBox* EditBox = InputCmdChatEditBox())
        BldCmd::Debugout(
            FString::Printf(TEXT("Auto complete %s"), EditBox->GetAutoComplete() ? TEXT("On") : TEXT("Off")));
}

// ParseCommand moves Stream past a word it matches, so each branch goes on reading its own
// argument from there. An unknown word changes nothing and still returns 1.
INT NCBldCmdIME::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("enable")))
        NCIME::EnableIME();
    else if (ParseCommand(&Stream, TEXT("gfxenable")))
        NCIME::EnableGFxIME(ParseCommand(&Stream, TEXT("true")));
    else if (ParseCommand(&Stream, TEXT("disable")))
        NCIME::DisableIME(1);
    else if (ParseCommand(&Stream, TEXT("ace")))
    {
        // "ace true" asks the system to restore the window's default input context, and the null
        // handle is then ignored. Without "true" the same null handle with no flags takes the
        // context away from the window.
        const UBOOL bRestore = ParseCommand(&Stream, TEXT("true"));
        ImmAssociateContextEx(GConsoleHwnd, nullptr, bRestore ? IACE_DEFAULT : 0);
        InputCmdPrintIME(
            FString::Printf(TEXT("AssociateContextEx : %s"), bRestore ? TEXT("true") : TEXT("false")));
    }
    else if (ParseCommand(&Stream, TEXT("gc")))
    {
        const HIMC Context = ImmGetContext(GConsoleHwnd);
        // The handle goes through an integer of pointer size first, then is cut to a DWORD to fit
        // %#x. On a 64-bit build only its low 32 bits are printed.
        InputCmdPrintIME(FString::Printf(TEXT("hIMC = %#x"), static_cast<DWORD>(reinterpret_cast<PTRINT>(Context))));
        DWORD Conversion = 0;
        DWORD Sentence = 0;
        const BOOL bStatus = ImmGetConversionStatus(Context, &Conversion, &Sentence);
        InputCmdPrintIME(
            FString::Printf(TEXT("ImmGetConversionStatus = %s"), bStatus ? TEXT("true") : TEXT("false")));
        // The two values mean something only when the call succeeded; otherwise they would just
        // show their starting 0.
        if (bStatus)
        {
            InputCmdPrintIME(FString::Printf(TEXT("dwConversion = %d"), Conversion));
            InputCmdPrintIME(FString::Printf(TEXT("dwSentence = %d"), Sentence));
        }
        // A context obtained from ImmGetContext has to be given back, and only after its last use
        // above.
        ImmReleaseContext(GConsoleHwnd, Context);
    }
    else if (ParseCommand(&Stream, TEXT("reset")))
        NCIME::ResetNative();
    else if (ParseCommand(&Stream, TEXT("restore")))
        NCIME::RestoreNative();
    return 1;
}

// Reads a direction and then a kind, in that order. "s w" sends kind 0, while "receive option"
// takes kind 2 and loads that row's test file. If either half is missing the usage line is shown.
INT NCBldCmdINI::RunCmd(const TCHAR* Args)
{
    // A row's position is the kind number given to the console window for sending and receiving,
    // so reordering rows changes what each word means. The search loop's limit of 3 must follow
    // the number of rows.
    static const struct
    {
        const TCHAR* Letter;
        const TCHAR* Word;
        const TCHAR* TestFile;
    } Kinds[] = {
        {TEXT("w"), TEXT("windowsinfo"), TEXT("winDowsinFo_test.ini")},
        {TEXT("c"), TEXT("chatfilter"), TEXT("chAtFilteR_test.ini")},
        {TEXT("o"), TEXT("option"), TEXT("OptIoN_test.ini")},
    };
    const TCHAR* Stream = Args;
    const UBOOL bSend = ParseCommand(&Stream, TEXT("s")) || ParseCommand(&Stream, TEXT("send"));
    // Receive is tried only if send did not match. In "s r" the "r" is therefore left for the kind
    // search, which finds nothing and ends in the usage line.
    const UBOOL bReceive = !bSend && (ParseCommand(&Stream, TEXT("r")) || ParseCommand(&Stream, TEXT("receive")));
    INT Kind = -1;
    for (INT Index = 0; Index < 3 && Kind < 0; ++Index)
        if (ParseCommand(&Stream, Kinds[Index].Letter) || ParseCommand(&Stream, Kinds[Index].Word))
            Kind = Index;
    if ((!bSend && !bReceive) || Kind < 0)
        BldCmd::Notice(TEXT("Usage: ///ini [s|r] [w|c|o]"));
    else if (bSend && GConsoleWnd)
        GConsoleWnd->SendClientINI(Kind);
    else if (bReceive)
        InputCmdReceiveTestINI(Kind, Kinds[Kind].TestFile);
    return 1;
}

// "print" takes a single token, so further unquoted words on the line are not shown.
INT NCBldCmdConsole::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    NConsoleManager* TextConsole = NConsoleManager::GetObj();
    if (ParseCommand(&Stream, TEXT("show")))
        TextConsole->ShowConsole();
    else if (ParseCommand(&Stream, TEXT("hide")))
        TextConsole->HideConsole();
    else if (ParseCommand(&Stream, TEXT("print")))
        TextConsole->PrintConsole(*ParseToken(Stream, 0), 0, 1);
    return 1;
}

INT NCBldCmdChatting::RunCmd(const TCHAR* Args)
{
    NCXMLChatManager* Chat = BldCmd::ChatManager();
    if (!Chat)
        return 1;
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("clear")))
        Chat->ClearAll();
    else if (ParseCommand(&Stream, TEXT("debug")))
        Chat->ShowDebug(Stream);
    else if (ParseCommand(&Stream, TEXT("resize")))
    {
        if (ParseCommand(&Stream, TEXT("on")))
            Chat->EnableChatWndResizing(1);
        else if (ParseCommand(&Stream, TEXT("off")))
            Chat->EnableChatWndResizing(0);
    }
    else if (ParseCommand(&Stream, TEXT("ecfa")))
    {
        // Both tokens come off the same Stream, so they are read in separate statements; as call
        // arguments their order would not be fixed. A missing second token gives empty arguments,
        // but a missing action runs nothing.
        const FString Action = ParseToken(Stream, 0);
        const FString Arguments = ParseToken(Stream, 0);
        if (!Action.IsEmpty())
            Chat->ExecuteCommandFromAction(Action, Arguments);
    }
    return 1;
}

INT NCBldCmdToggleUIEventLog::RunCmd(const TCHAR*)
{
    GQvShowUIScriptDebugInfo = !GQvShowUIScriptDebugInfo;
    XMLUIManager::GetObj()->ToggleViewEventMsg();
    GFxUIManager::GetObj()->ToggleViewEventMsg();
    return 1;
}

void NCBldCmdToggleUIEventLog::OutputSystemMsg()
{
    BldCmd::OnOff(TEXT("DBG : UI event log "), GQvShowUIScriptDebugInfo);
}
