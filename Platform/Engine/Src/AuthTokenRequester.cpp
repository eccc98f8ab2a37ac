// The engine's authentication-token service stand-in: requests wait until they are answered.
#include "AuthTokenRequester.h"

CZQAuthTokenRequester::~CZQAuthTokenRequester()
{
    FAuthTokenService::Pending().RemoveItem(this);
    FAuthTokenService::Requests().RemoveItem(this);
}

UBOOL CZQAuthTokenRequester::RequestAuthToken()
{
    FAuthTokenService::Requests().AddItem(this);
    if (FAuthTokenService::bRefuse)
        return 0;
    FAuthTokenService::Pending().AddItem(this);
    return 1;
}

TArray<CZQAuthTokenRequester*>& FAuthTokenService::Requests()
{
    static TArray<CZQAuthTokenRequester*> List;
    return List;
}

TArray<CZQAuthTokenRequester*>& FAuthTokenService::Pending()
{
    static TArray<CZQAuthTokenRequester*> List;
    return List;
}

INT FAuthTokenService::DeliverAuthTokens(void* Reply)
{
    // A requester may ask again from inside its answer: that request waits for the next delivery.
    TArray<CZQAuthTokenRequester*> Answered = Pending();
    Pending().Empty();
    for (CZQAuthTokenRequester* Requester : Answered)
        Requester->OnReceiveAuthToken(Reply);
    return Answered.Num();
}

void FAuthTokenService::Reset()
{
    Requests().Empty();
    Pending().Empty();
    bRefuse = 0;
}
