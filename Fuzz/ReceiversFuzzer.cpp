// Plays random server messages to every console receiver registered so far, as the engine calls
// them: each message is a receiver and a parameter stack of random numbers and texts, short,
// overlong or of the wrong kinds. A receiver must read no further than its stack and survive.
//
// Input: messages one after another. A message is two bytes choosing the receiver (its index
// among the registered ones, little-endian, modulo their number), a byte giving how many values
// follow, then each value: a byte whose lowest bit chooses a number (the next 8 bytes,
// little-endian) or a text (a length byte, then that many bytes of UTF-8). Whatever the input
// cuts short is left out. Every input starts with a new clan manager, of version 2 for an input of
// odd length and of version 1 otherwise, which the clan messages reach.
#include "Core.h"
#include "../Tests/Support/HostConsole.h"

#include "Config.h"
#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/ConsoleInfoCache.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "WorldView.h"

#include <cstdint>
#include <cstdlib>

namespace
{
class FFuzzInput
{
public:
    FFuzzInput(const uint8_t* InData, size_t InSize) : Data(InData), Size(InSize) {}
    bool AtEnd() const { return At >= Size; }
    uint8_t Byte() { return At < Size ? Data[At++] : 0; }
    SQWORD Number()
    {
        QWORD Value = 0;
        for (int Shift = 0; Shift < 64; Shift += 8)
            Value |= QWORD(Byte()) << Shift;
        return static_cast<SQWORD>(Value);
    }
    std::string Bytes(size_t Count)
    {
        const size_t Taken = std::min(Count, Size - std::min(At, Size));
        std::string Text(reinterpret_cast<const char*>(Data + At), Taken);
        At += Taken;
        return Text;
    }

private:
    const uint8_t* Data;
    size_t Size;
    size_t At = 0;
};

// The world objects a message can name by id: a character (1), and a servant of it (2).
User Owner;
User Servant;

// The servant shows its owner, who goes by a virtual name, as every input starts.
void ResetNames(NConsoleWnd& Console)
{
    Servant.SetNickName(TEXT("Owner"));
    Console.GetDataManager()->SetVirtualName(nullptr, TEXT("Masked"), TEXT("Owner"));
}

// Each party location sits under its member's id, and no creature is listed twice in the party.
bool PartyRecordsAreConsistent(NConsoleWnd& Console)
{
    for (const auto& Pair : *Console.GetPartyInfoMap())
    {
        if (!Pair.Value || Pair.Value->MemberID != Pair.Key)
            return false;
    }
    const NCDataManager& Data = *Console.GetDataManager();
    for (INT Index = 0; Index < Data.GetPartyMemberCount(); ++Index)
    {
        if (Data.GetPartyMemberIndexWithCreatureID(Data.GetPartyMemberCreatureID(Index)) != Index)
            return false;
    }
    return true;
}

// The console the receivers belong to; made once, it lives as long as the process.
NConsoleWnd* StartConsole()
{
    static UGameEngine Engine;
    static int GameWindow;
    GLog->bEchoToStderr = 0;
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    NConsoleWnd* Console = ConstructHostConsole(Engine);
    Console->Init(&Engine);
    Owner.ID = 1;
    Owner.Name = TEXT("Owner");
    Servant.ID = 2;
    Servant.Name = TEXT("Servant");
    Servant.bServant = 1;
    Engine.GetWorldView()->Users.Set(Owner.ID, &Owner);
    Engine.GetWorldView()->Users.Set(Servant.ID, &Servant);
    return Console;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static NConsoleWnd* Console = StartConsole();
    const TArray<FReceiverEntry>& Receivers = NCReceiverRegistry::GetEntries();
    if (Receivers.Num() == 0)
        std::abort();
    ResetNames(*Console);
    GConfig->SetBool(TEXT("Localize"), TEXT("UsePledgeV2Live"), Size % 2, TEXT("Qv.ini"));
    Console->SetPledgeManager();
    FFuzzInput Input(Data, Size);
    while (!Input.AtEnd())
    {
        const INT Index = Input.Byte();
        const FReceiverEntry& Receiver = Receivers[(Index | Input.Byte() << 8) % Receivers.Num()];
        QvParamStack Stack;
        for (int Count = Input.Byte(); Count > 0 && !Input.AtEnd(); --Count)
        {
            if (Input.Byte() & 1)
                Stack.PushBack(FString::FromUtf8(Input.Bytes(Input.Byte())));
            else
                Stack.PushBack(Input.Number());
        }
        NCReceiverRegistry::Invoke(*Console, Receiver.Name, Stack);
        // The cache answers as its records say.
        if (Console->IsHavePet() != (Console->GetPetInfo() && ConsoleInfoCache::GetServerID(*Console->GetPetInfo()) > 0))
            std::abort();
        if (!PartyRecordsAreConsistent(*Console))
            std::abort();
    }
    Console->DeleteAllSummonInfo();
    Console->ClearPartyInfoMap();
    Console->GetDataManager()->DeleteAllPartyMember();
    return 0;
}
