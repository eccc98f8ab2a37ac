/*
 * Two log devices for network traffic, both of which pass each line to GLog first. One then shows
 * it in the chat window with a label for its direction and leaves out excluded packets; the other
 * hands it to the statistics.
 */
#include "Chat/NetLogOutputDevices.h"

#include "Stats.h"
#include "Chat/NCChatConsole.h"

FLogOutChatMsg& FLogOutChatMsg::Get()
{
    static FLogOutChatMsg Device;
    return Device;
}

NCChatConsole& FLogOutChatMsg::Console() const
{
    return m_pConsole ? *m_pConsole : NCConsoleChatServices::Get();
}

void FLogOutChatMsg::FillExclusions()
{
    // The lists are filled on first use, and both are set again if either is empty.
    if (m_SendExclusions.Num() && m_ReceiveExclusions.Num())
        return;
    m_SendExclusions = {TEXT("MTL"), TEXT("Say2")};
    m_ReceiveExclusions = {TEXT("NetPingPacket"), TEXT("UIPacket"), TEXT("SayPacket2"), TEXT("NpcSayPacket"),
                           TEXT("SystemMessagePacket")};
}

UBOOL FLogOutChatMsg::BeginsWithAny(const TCHAR* Stream, const TArray<FString>& Words)
{
    for (const FString& Word : Words)
    {
        // Each word is tried on a fresh copy, since a match moves the pointer.
        const TCHAR* Rest = Stream;
        if (ParsePatialCommand(&Rest, *Word))
            return 1;
    }
    return 0;
}

void FLogOutChatMsg::Serialize(const TCHAR* Text, INT Kind)
{
    guard(FLogOutChatMsg::Serialize);
    if (!Text)
        return;
    GLog->Serialize(Text, Kind);
    const TCHAR* Shown = Text;
    FString Label = TEXT("(Netlog)");
    // A level above 0 skips the exclusions and shows the whole line under the general label.
    if (m_nFilterLevel <= 0)
    {
        FillExclusions();
        const TCHAR* Rest = Text;
        if (ParsePatialCommand(&Rest, TEXT("(Send)")))
        {
            // An excluded packet is kept out of the chat only; GLog already has it.
            if (BeginsWithAny(Rest, m_SendExclusions))
                return;
            Label = TEXT("(Send)");
            Shown = Rest;
        }
        else if (ParsePatialCommand(&Rest, TEXT("(Receive)")))
        {
            if (BeginsWithAny(Rest, m_ReceiveExclusions))
                return;
            Label = TEXT("(Receive)");
            Shown = Rest;
        }
    }
    Console().DisplayChatMsg2(Label, Shown);
    unguard;
}

FNetLogOutStat& FNetLogOutStat::Get()
{
    static FNetLogOutStat Device;
    return Device;
}

void FNetLogOutStat::Serialize(const TCHAR* Text, INT Kind)
{
    guard(FNetLogOutStat::Serialize);
    if (!Text)
        return;
    GLog->Serialize(Text, Kind);
    GStats.Netlog(Text);
    unguard;
}
