// NCChatManager and NCXMLChatManager: the chat manager of the chat windows, owned by the console
// and ticked once per frame. Chat lines and commands come with the chat subsystem.
#pragma once

#include "Core.h"

class NCChatManager
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~NCChatManager() = default;
    // Per-frame chat work (flood limits, capture); none yet.
    void Tick(FLOAT) {}
    // Forgets the recent whisper partners; none are kept yet.
    void ClearWhisperName() {}
};

// The chat manager of the XML-defined chat windows.
class NCXMLChatManager : public NCChatManager
{
public:
    // Binds the manager to the chat windows once they exist; there are none to bind yet.
    void InitChatWndInfo() {}
    // A line of the chat's system-message list: kind 6 raises UI events 1920 and 1930 (a say
    // line), any other kind with a text UI event 540 for the chat window's script.
    void AddSystemMessage(const FString& Text, INT SystemMsgIndex, INT Kind);
};
