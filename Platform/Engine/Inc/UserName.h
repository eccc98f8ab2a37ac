// NCUserName: the engine's name record of a character, which knows its real name and the name
// of the server it comes from.
#pragma once

#include "String.h"

struct NCUserName
{
    FString RealName;
    FString ServerName;

    const FString& GetRealName() const { return RealName; }
    const FString& GetServerName() const { return ServerName; }
};
