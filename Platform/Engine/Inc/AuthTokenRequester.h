// CZQAuthTokenRequester: the engine's authentication-token service as a requester sees it. A
// requester asks with RequestAuthToken; the engine answers later, on the game thread, by calling
// its OnReceiveAuthToken. The token itself stays in the engine (the network interface gives it to
// whoever writes it into a request).
//
// The stand-in keeps the requests in order; a test (or the host) answers them with
// DeliverAuthTokens, or makes the engine refuse them.
#pragma once

#include "Array.h"
#include "CoreTypes.h"

class CORE_API CZQAuthTokenRequester
{
public:
    CZQAuthTokenRequester() = default;
    CZQAuthTokenRequester(const CZQAuthTokenRequester&) = delete;
    CZQAuthTokenRequester& operator=(const CZQAuthTokenRequester&) = delete;
    // A requester that goes away gets no answer.
    virtual ~CZQAuthTokenRequester();
    // The engine's answer; what Reply holds is the engine's own affair.
    virtual void OnReceiveAuthToken(void* Reply) = 0;

    // Asks for a token; false when the engine refuses (no answer follows).
    UBOOL RequestAuthToken();
};

// The engine's side of the exchange.
class CORE_API FAuthTokenService
{
public:
    // Every request asked so far, refused ones included, in order (a test reads and empties it).
    static TArray<CZQAuthTokenRequester*>& Requests();
    // Requests still waiting for an answer, in order.
    static TArray<CZQAuthTokenRequester*>& Pending();
    // Answers every waiting request with Reply, in order, and forgets them; the number answered.
    static INT DeliverAuthTokens(void* Reply = nullptr);
    // While set, the engine refuses requests.
    static inline UBOOL bRefuse = 0;
    // Forgets every request (between tests).
    static void Reset();
};
