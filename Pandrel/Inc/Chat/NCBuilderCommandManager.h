// NCBuilderCommandManager: the console's manager of developer (builder) commands, embedded in the
// console and ticked once per frame. Its commands come with the chat and builder commands.
#pragma once

#include "Core.h"

class NCBuilderCommandManager
{
public:
    // Per-frame work of the running builder commands; none are defined yet.
    void TickBuilderCommand(FLOAT) {}
};
