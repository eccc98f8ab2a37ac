// ChatWnd_GFxDelegate: the callback set of the Flash chat window (handler id 13): typed lines go
// to the chat manager, texts to and from the clipboard while the console allows it, links open
// in the web browser (http and https only), and server items show their tooltips. On a movie
// that also has the global set, its "ClipboardCopy" and "ClipboardPaste" are the ones that answer.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API ChatWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    // (text, chat type).
    static void ProcessChatMessage(const FxDelegateArgs& Params);
    static void ClipboardCopy(const FxDelegateArgs& Params);
    static void ClipboardPaste(const FxDelegateArgs& Params);
    static void OpenGivenURL(const FxDelegateArgs& Params);
    // (server item id).
    static void ShowTooltip(const FxDelegateArgs& Params);
    static void HideTooltip(const FxDelegateArgs& Params);
};
