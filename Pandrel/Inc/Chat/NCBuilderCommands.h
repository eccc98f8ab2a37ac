// The client's builder commands, one class each, in the order of the command table.
#pragma once

#include "Chat/NCBldScreenCommands.h"
#include "Chat/NCBldWorldCommands.h"
#include "Chat/NCBldToolCommands.h"
#include "Chat/NCBuilderCommand.h"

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

