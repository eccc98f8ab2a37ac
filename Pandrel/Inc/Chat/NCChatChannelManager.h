// NCChatChannelManager: the chat channels, owned by the console. The channels come with the chat
// commands.
#pragma once

#include "Core.h"

class NCChatChannelManager
{
public:
    DECLARE_GMALLOC_NEW
};
