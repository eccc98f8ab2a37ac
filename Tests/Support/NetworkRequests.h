// The network object's recorded requests as lines "Operation arg|arg|...", in order; from the
// request First on.
#pragma once

#include "NetworkHandler.h"

inline TArray<FString> NetworkRequestLines(const UNetworkHandler& Network, INT First = 0)
{
    TArray<FString> Lines;
    for (INT Number = First; Number < Network.GetRequests().Num(); ++Number)
    {
        const FNetworkRequest& Request = Network.GetRequests()[Number];
        FString Line = Request.Operation;
        for (INT Index = 0; Index < Request.Arguments.Num(); ++Index)
            Line += (Index ? FString(TEXT("|")) : FString(TEXT(" "))) + Request.Arguments[Index];
        Lines.AddItem(Line);
    }
    return Lines;
}

// The same lines, each packet request followed by its body bytes: " #b0,b1,...".
inline TArray<FString> NetworkRequestLinesWithPackets(const UNetworkHandler& Network)
{
    TArray<FString> Lines = NetworkRequestLines(Network);
    for (INT Index = 0; Index < Lines.Num(); ++Index)
    {
        const TArray<BYTE>& Bytes = Network.GetRequests()[Index].PacketBytes;
        for (INT Byte = 0; Byte < Bytes.Num(); ++Byte)
            Lines[Index] += FString::Printf(Byte ? TEXT(",%d") : TEXT(" #%d"), Bytes[Byte]);
    }
    return Lines;
}
