// The client's own output devices for the host's network log, which the builder command that
// switches the log selects: FLogOutChatMsg shows the log lines in the chat window, with the noisy
// packets filtered out on request; FNetLogOutStat feeds them to the host's statistics. Every
// line also reaches the host log.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCChatConsole;

class PANDREL_API FLogOutChatMsg : public FOutputDevice
{
public:
    // Shows lines through Console; null shows them in the game's chat.
    explicit FLogOutChatMsg(NCChatConsole* Console = nullptr) : m_pConsole(Console) {}

    // The device of the process.
    static FLogOutChatMsg& Get();

    void Serialize(const TCHAR* Text, INT Kind) override;

    // 1 or more shows every line as it is; 0 or less drops the excluded packets and labels
    // lines sent and received.
    void SetFilterLevel(INT Level) { m_nFilterLevel = Level; }
    INT GetFilterLevel() const { return m_nFilterLevel; }

private:
    void FillExclusions();
    static UBOOL BeginsWithAny(const TCHAR* Stream, const TArray<FString>& Words);
    NCChatConsole& Console() const;

    NCChatConsole* m_pConsole;
    INT m_nFilterLevel = 1;
    TArray<FString> m_SendExclusions;
    TArray<FString> m_ReceiveExclusions;
};

class PANDREL_API FNetLogOutStat : public FOutputDevice
{
public:
    // The device of the process.
    static FNetLogOutStat& Get();

    void Serialize(const TCHAR* Text, INT Kind) override;
};
