// FQvClanInterface: the engine's clan interface, which the host hands the console: requests of
// the clan's data and the levels of the clan's skills as the engine knows them.
#pragma once

#include "CoreTypes.h"

class FQvClanInterface
{
public:
    virtual ~FQvClanInterface() = default;
    virtual void RequestClanInfo() = 0;
    virtual void RequestClanSkillList() = 0;
    virtual void RequestSubClanSkillList(INT SubClan) = 0;
    virtual INT GetClanSkillLevel(INT SkillID) = 0;
    virtual INT GetSubClanSkillLevel(INT First, INT Second) = 0;
    virtual void RequestClanMemberList() = 0;
};
