/*
 * Stores the observed user before raising the UI event, so that a handler reading it finds the new
 * user.
 */
#include "GameData/NCGMData.h"

#include "Window/NCObject.h"
#include "Window/UIEvent.h"

IMPLEMENT_SCRIPT_CLASS(NCGMData)

namespace
{
constexpr INT GMObservingUserEvent = 2290;
}

NCGMData::NCGMData()
{
    SetFlags(RF_NativeObject);
}

void NCGMData::SetObservingUser(const User& Observed)
{
    m_ObservingUser = Observed;
    ExecuteUIEvent(GMObservingUserEvent, FString());
}
