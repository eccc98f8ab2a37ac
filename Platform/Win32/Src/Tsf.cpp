#include "Tsf.h"

namespace
{
struct FTsfState
{
    TArray<FString> Calls;
    DWORD LangID = 0;
    FString DefaultProfile;
    TArray<BYTE> Attributes;
    TArray<FString> RegisteredGuids;
};

FTsfState& TsfState()
{
    static FTsfState Instance;
    return Instance;
}
}

void TsfNote(const FString& Call)
{
    TsfState().Calls.AddItem(Call);
}

const TArray<FString>& TsfStub_GetCalls()
{
    return TsfState().Calls;
}

void TsfStub_ClearCalls()
{
    TsfState().Calls.Empty();
}

void TsfStub_SetLanguage(DWORD LangID, const FString& DefaultProfile)
{
    TsfState().LangID = LangID;
    TsfState().DefaultProfile = DefaultProfile;
}

DWORD TsfStub_GetLanguage()
{
    return TsfState().LangID;
}

const FString& TsfStub_GetDefaultProfile()
{
    return TsfState().DefaultProfile;
}

void TsfStub_SetDisplayAttributes(const TArray<BYTE>& Attributes)
{
    TsfState().Attributes = Attributes;
}

const TArray<BYTE>& TsfStub_GetDisplayAttributes()
{
    return TsfState().Attributes;
}

// The id is the GUID's index plus one: the first gets 1, 0 is never given, and a repeated GUID
// gets its earlier id.
DWORD TsfRegisterGUID(const FString& Guid)
{
    return static_cast<DWORD>(TsfState().RegisteredGuids.AddUniqueItem(Guid) + 1);
}

void TsfStub_Reset()
{
    TsfState() = FTsfState();
}
