// The fixture of the feature API natives' tests: the request natives' console and recording
// network object, with each native run on a new object of its feature class as compiled script
// runs it, and the engine's game-data tables emptied after each test.
#pragma once

#include "../RequestNatives/RequestNativesTest.h"

#include "Binding/ScriptStructsItem.h"

#include <string>
#include <vector>

class FeatureNativesTest : public RequestNativesTest
{
protected:
    void TearDown() override
    {
        RequestNativesTest::TearDown();
        GQvGameData->Clear();
    }

    template <typename TClass>
    void RunOn(const TCHAR* Native, const FArguments& Arguments = {}, void* Result = nullptr)
    {
        TClass* Self = new TClass;
        FScriptCall Call;
        if (Arguments)
            Arguments(Call);
        Call.AfterCallToken();
        EXPECT_TRUE(Call.Run(Self, Native, Result)) << Utf8(Native);
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << Utf8(Native);
        delete Self;
    }

    // The native's result, whose storage held Unwritten before the call.
    template <typename TClass, typename TResult>
    TResult CallOn(const TCHAR* Native, const FArguments& Arguments = {}, const TResult& Unwritten = TResult())
    {
        TResult Result(Unwritten);
        RunOn<TClass>(Native, Arguments, &Result);
        return Result;
    }

    // The natives of the cases answer nothing or a bool, which is not looked at.
    template <typename TClass>
    void ExpectSendsOn(std::initializer_list<FSendCase> Cases)
    {
        Network().ClearRequests();
        for (const FSendCase& Case : Cases)
        {
            UBOOL Unused = 0;
            RunOn<TClass>(Case.Native, Case.Arguments, &Unused);
            EXPECT_TEXT_EQ(Sent(), Case.Expected) << Utf8(Case.Native);
        }
    }

    // The bytes of the one client packet the last natives sent, under its operation's name.
    TArray<BYTE> SentPacket(const TCHAR* Operation)
    {
        const TArray<FNetworkRequest>& Requests = Network().GetRequests();
        EXPECT_EQ(Requests.Num(), 1);
        TArray<BYTE> Bytes;
        if (Requests.Num() == 1)
        {
            EXPECT_TEXT_EQ(Requests[0].Operation, FString(Operation));
            EXPECT_TRUE(Requests[0].bPacketWritten);
            Bytes = Requests[0].PacketBytes;
        }
        Network().ClearRequests();
        return Bytes;
    }

    static FString Repeated(INT Count, TCHAR Character)
    {
        return FString(std::u16string(static_cast<size_t>(Count), Character).c_str());
    }

    static FItemID ItemID(INT ClassID, INT ServerID)
    {
        FItemID ID;
        ID.ClassID = ClassID;
        ID.ServerID = ServerID;
        return ID;
    }

    // Item ids, then ints.
    static FArguments IDs(std::initializer_list<FItemID> Items, std::initializer_list<INT> Values = {})
    {
        return [Items = std::vector<FItemID>(Items), Values = std::vector<INT>(Values)](FScriptCall& Call) {
            for (const FItemID& Item : Items)
                Call.Struct(Item);
            for (const INT Value : Values)
                Call.Int(Value);
        };
    }
};
