// NCUserName: the engine's name record of a character, which knows its real name and the name
// of the server it comes from.
#pragma once

#include "String.h"

struct NCUserName
{
    FString RealName;
    FString ServerName;

    // A name as the server sends it: the server's text, shown as it is.
    void SetNameFromServer(const FString& Text)
    {
        RealName = Text;
        ServerName = Text;
    }
    const FString& GetNameFString() const { return ServerName; }
    const FString& GetRealName() const { return RealName; }
    const FString& GetServerName() const { return ServerName; }
};
