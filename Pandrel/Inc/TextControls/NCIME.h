// NCIME: the input-method support of the game window. So far it tells the UI of every switch of
// the input method (UI event 1500); the input contexts come with the text controls.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCIME
{
public:
    static void EnableIME();
    // The observer states pass 1 on entering, the gaming states 0 on leaving.
    static void DisableIME(UBOOL bFlag);
    // Input for the Flash windows; the login state passes 0.
    static void EnableGFxIME(UBOOL bFlag);
    // Attach and detach the chat entry's input method; there is none yet.
    static void SetChatIME() {}
    static void ReleaseChatIME() {}
};
