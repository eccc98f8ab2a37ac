// The fixture of the per-window callback sets' tests: the global set's caller movie with the
// set under test registered on it, the set's names in registration order, and what the network
// object was sent (a line per request, a client packet's body bytes after "#").
#pragma once

#include "GlobalDelegateTest.h"
#include "NetworkRequests.h"

#include <string>
#include <vector>

class FWindowDelegateTest : public FGlobalDelegateTest
{
protected:
    void RegisterSet(INT HandlerID)
    {
        Caller->GetDelegate()->RegisterHandler(Manager()->GetDelegateHandler(HandlerID));
        Network().ClearRequests();
    }

    // The ActionScript names the set of that id registers, in order.
    std::vector<std::string> SetNames(INT HandlerID)
    {
        FNameRecorder Recorder;
        Manager()->GetDelegateHandler(HandlerID)->Accept(Recorder);
        return Recorder.Names;
    }

    UNetworkHandler& Network() { return *Engine.GetNetworkHandler(); }
    TArray<FString> Sent()
    {
        TArray<FString> Lines = NetworkRequestLines(Network());
        for (INT Index = 0; Index < Lines.Num(); ++Index)
        {
            const TArray<BYTE>& Bytes = Network().GetRequests()[Index].PacketBytes;
            for (INT Byte = 0; Byte < Bytes.Num(); ++Byte)
                Lines[Index] += FString::Printf(Byte ? TEXT(",%d") : TEXT(" #%d"), Bytes[Byte]);
        }
        return Lines;
    }
    // What one call sent, the recorded requests cleared first.
    TArray<FString> SentBy(const char* Name, const std::vector<Scaleform::GFx::Value>& Args)
    {
        Network().ClearRequests();
        Call(Name, Args);
        return Sent();
    }

    static Scaleform::GFx::Value Ints(std::initializer_list<INT> Elements)
    {
        Scaleform::GFx::Value Array = Scaleform::GFx::Value::CreateArray();
        for (const INT Element : Elements)
            Array.PushBack(Scaleform::GFx::Value(Element));
        return Array;
    }

private:
    class FNameRecorder : public FxDelegateHandler::CallbackProcessor
    {
    public:
        void Process(const char* MethodName, FxDelegateHandler::CallbackFn, DWORD) override { Names.push_back(MethodName); }
        std::vector<std::string> Names;
    };
};
