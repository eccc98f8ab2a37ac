// The network object's recorded requests as lines "Operation arg|arg|...", in order.
#pragma once

#include "NetworkHandler.h"

inline TArray<FString> NetworkRequestLines(const UNetworkHandler& Network)
{
    TArray<FString> Lines;
    for (const FNetworkRequest& Request : Network.GetRequests())
    {
        FString Line = Request.Operation;
        for (INT Index = 0; Index < Request.Arguments.Num(); ++Index)
            Line += (Index ? FString(TEXT("|")) : FString(TEXT(" "))) + Request.Arguments[Index];
        Lines.AddItem(Line);
    }
    return Lines;
}
