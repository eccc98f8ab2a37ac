// The client's builder commands, one class each, in the order of the command table. Most commands
// are still waiting for their work and take no line yet (PANDREL_WAITING_BUILDER_COMMAND): such a
// line goes on to the aliases, the console's own commands and the engine, as an unknown one does.
#pragma once

#include "Chat/NCBldWorldCommands.h"
#include "Chat/NCBuilderCommand.h"

#define PANDREL_WAITING_BUILDER_COMMAND(Class)                                                             \
    class PANDREL_API Class : public NCBuilderCommand                                                    \
    {                                                                                                    \
    public:                                                                                              \
        using NCBuilderCommand::NCBuilderCommand;                                                        \
        INT RunCmd(const TCHAR*) override { return 0; }                                                  \
    };

PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdServerClose)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdAutoComplete)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdOpenSheatheWnd)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdToggleSaveLog)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdToggleNetLog)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdToggleUIEventLog)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdShowWindow)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdShowHeadDisplayLayout)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdMemoryUsage)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdWebBrowser)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdChangeAttributeItem)
PANDREL_WAITING_BUILDER_COMMAND(NCBldShowQuestCircleFixedLoc)
PANDREL_WAITING_BUILDER_COMMAND(NCBldSendBeautyPacketCmd)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdTimeMeasure)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdChatting)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdOpenPCCafeWnd)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdLuckyGame)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdTrainingRoom)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdEvent10thAnniversarySet)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdDidovidEdirConfig)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdHtml)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdPledgeCrest)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdINI)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdLogTimePrecision)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdConsole)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdZQAuth)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdSaveProfile)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdHideAllWindow)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdTestFindControl)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdScreenEffect)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdArena)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdAgitDecoNPCUI)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdInGameWebWnd)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdAudio)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdIME)
PANDREL_WAITING_BUILDER_COMMAND(NCBldCmdTestShowWarningMessageOtherThread)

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

// The base of the two icon exports; never registered itself.
class PANDREL_API NCBldCmdSaveIcons : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR*) override { return 0; }
};

class PANDREL_API NCBldCmdSaveItemIcons : public NCBldCmdSaveIcons
{
public:
    using NCBldCmdSaveIcons::NCBldCmdSaveIcons;
};

class PANDREL_API NCBldCmdSaveSkillIcons : public NCBldCmdSaveIcons
{
public:
    using NCBldCmdSaveIcons::NCBldCmdSaveIcons;
};

// "autotel": the automatic teleport tour, an active command; waiting for its work, it takes no
// line and never becomes active.
class PANDREL_API NCBldCmdAutomaticTeleport : public NCActiveBuilderCommand
{
public:
    using NCActiveBuilderCommand::NCActiveBuilderCommand;
    INT RunCmd(const TCHAR*) override { return 0; }
    void Update(FLOAT) override {}
};

// The client's command table, in the order the commands are tried.
TArray<NCBuilderCommand*> MakeClientBuilderCommands();

