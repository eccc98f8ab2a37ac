// The client's builder commands, one class each, in the order of the command table. The few still
// waiting for their work take no line yet (PANDREL_WAITING_BUILDER_COMMAND): such a line goes on to
// the aliases, the console's own commands and the engine, as an unknown one does.
#pragma once

#include "Chat/NCBldScreenCommands.h"
#include "Chat/NCBldWorldCommands.h"
#include "Chat/NCBldToolCommands.h"
#include "Chat/NCBuilderCommand.h"

#define PANDREL_WAITING_BUILDER_COMMAND(Class)                                                             \
    class PANDREL_API Class : public NCBuilderCommand                                                    \
    {                                                                                                    \
    public:                                                                                              \
        using NCBuilderCommand::NCBuilderCommand;                                                        \
        INT RunCmd(const TCHAR*) override { return 0; }                                                  \
    };

#undef PANDREL_WAITING_BUILDER_COMMAND

// "help": opens the page listing the builder commands in the system's web browser; its
// arguments are ignored.
class PANDREL_API NCBldCmd_List : public NCBuilderCommand
{
public:
    // The page that lists the builder commands.
    static const TCHAR* const ListPageURL;

    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR* Args) override;
};

// The client's command table, in the order the commands are tried.
TArray<NCBuilderCommand*> MakeClientBuilderCommands();

