// NCGMData: the character a game master is observing (the GM character-view message), kept by
// the data manager for the GM script API.
#pragma once

#include "Core.h"
#include "UserRecord.h"
#include "Binding/ScriptClass.h"

class PANDREL_API NCGMData : public UObject
{
    DECLARE_SCRIPT_CLASS(NCGMData, UObject)

    NCGMData();

    // Keeps a copy of the record and announces it (every time, also for the same user).
    void SetObservingUser(const User& Observed);
    User GetObservingUser() const { return m_ObservingUser; }

private:
    User m_ObservingUser;
};
