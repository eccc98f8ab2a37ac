// The chat window's callback set.
#include "GlobalDelegateSupport.h"

#include "Clipboard.h"
#include "Globals.h"
#include "LaunchURL.h"
#include "Log.h"
#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "Flash/ChatWndGFxDelegate.h"
#include "TextControls/NCIME.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

void ChatWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    Processor.Process("ProcessChatMessage", &ProcessChatMessage);
    Processor.Process("ClipboardCopy", &ClipboardCopy);
    Processor.Process("ClipboardPaste", &ClipboardPaste);
    Processor.Process("OpenGivenURL", &OpenGivenURL);
    Processor.Process("ShowTooltip", &ShowTooltip);
    Processor.Process("HideTooltip", &HideTooltip);
}

void ChatWnd_GFxDelegate::ProcessChatMessage(const FxDelegateArgs& Params)
{
    guard(ChatWnd_GFxDelegate::ProcessChatMessage);
    FString Line;
    INT ChatType = 0;
    // A null console window gives a null manager, so the one test below covers both a missing
    // window and a missing manager.
    NCXMLChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr;
    if (!ReadArgs(Params, Line, ChatType) || !Chat)
        return;
    Chat->ProcessChatLine(Line, ChatType);
    // The flag is read after the line has been processed, so the state that ProcessChatLine leaves
    // behind decides whether the IME call is made.
    if (GIsEnterChatting)
        NCIME::EnableGFxIME(0);
    unguard;
}

void ChatWnd_GFxDelegate::ClipboardCopy(const FxDelegateArgs& Params)
{
    guard(ChatWnd_GFxDelegate::ClipboardCopy);
    FString Text;
    // Three conditions must hold: a readable text, a console window, and copy and paste enabled on
    // it. If one fails, the clipboard is left as it was and bCopied is false.
    const bool bCopied = ReadArgs(Params, Text) && GConsoleWnd && GConsoleWnd->IsEnableCopynPaste();
    if (bCopied)
        appClipboardCopy(*Text);
    // The answer goes out in both cases, so the movie can tell a refused copy from a done one.
    Reply(Params, Value(bCopied), TEXT("ChatWnd_GFxDelegate::ClipboardCopy"));
    unguard;
}

void ChatWnd_GFxDelegate::ClipboardPaste(const FxDelegateArgs& Params)
{
    guard(ChatWnd_GFxDelegate::ClipboardPaste);
    // Unlike ClipboardCopy, a refusal here sends no reply at all, so an empty clipboard text and a
    // refusal are different cases for the movie.
    if (GConsoleWnd && GConsoleWnd->IsEnableCopynPaste())
        Reply(Params, Value(*appClipboardPaste()), TEXT("ChatWnd_GFxDelegate::ClipboardPaste"));
    unguard;
}

// Links come from other players' lines: only http and https addresses are opened, and a refusal
// is logged.
void ChatWnd_GFxDelegate::OpenGivenURL(const FxDelegateArgs& Params)
{
    guard(ChatWnd_GFxDelegate::OpenGivenURL);
    FString Address;
    if (!ReadArgs(Params, Address))
        return;
    FString Error;
    // The choice of which addresses may open is left to appLaunchURL; its result decides whether
    // the warning is written, with Error giving the reason.
    if (!appLaunchURL(*Address, &Error))
        debugf(NAME_Warning, TEXT("OpenGivenURL: %s was not opened: %s"), *Address, *Error);
    unguard;
}

void ChatWnd_GFxDelegate::ShowTooltip(const FxDelegateArgs& Params)
{
    guard(ChatWnd_GFxDelegate::ShowTooltip);
    INT ItemID = 0;
    if (ReadArgs(Params, ItemID) && GConsoleWnd)
        GConsoleWnd->ShowTooltip(ItemID);
    unguard;
}

void ChatWnd_GFxDelegate::HideTooltip(const FxDelegateArgs&)
{
    guard(ChatWnd_GFxDelegate::HideTooltip);
    if (GConsoleWnd)
        GConsoleWnd->HideTooltip();
    unguard;
}
