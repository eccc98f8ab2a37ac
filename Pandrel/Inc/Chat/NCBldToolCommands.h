// The builder commands of the testers' tools: logs and measurement, windows, web pages, chat and
// input, server requests and test scenarios, icon export, the automatic teleport, audio and the
// head-display layout. Each command's class is registered by name in the command table.
#pragma once

#include "Chat/NCBuilderCommand.h"
#include "CoreRecords.h"

#include <atomic>
#include <thread>
#include <vector>

class UTexture;

// A command of this group that only runs its line, and one that also shows its state afterwards.
#define PANDREL_TOOL_BUILDER_COMMAND(Class)                                                                 \
    class PANDREL_API Class : public NCBuilderCommand                                                    \
    {                                                                                                    \
    public:                                                                                              \
        using NCBuilderCommand::NCBuilderCommand;                                                        \
        INT RunCmd(const TCHAR* Args) override;                                                          \
    };
#define PANDREL_TOOL_BUILDER_COMMAND_WITH_STATE(Class)                                                      \
    class PANDREL_API Class : public NCBuilderCommand                                                    \
    {                                                                                                    \
    public:                                                                                              \
        using NCBuilderCommand::NCBuilderCommand;                                                        \
        INT RunCmd(const TCHAR* Args) override;                                                          \
        void OutputSystemMsg() override;                                                                 \
    };

// Windows, web pages, chat and input.
// "sw name=": shows and focuses the window, or hides it when it is shown.
PANDREL_TOOL_BUILDER_COMMAND_WITH_STATE(NCBldCmdShowWindow)
// "HideAllWindow": the key bindings' command of that name.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdHideAllWindow)
// "html file=": the page in the NPC dialog's viewer; the file stays in the client's folder.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdHtml)
// "DidovidEdir": shows the window of that name.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdDidovidEdirConfig)
// "webbrowser": shows the web browser window ("Show" [x= y=] [url=]), or asks its browser for a
// page ("url="), its source ("source" [path=]), its cookies or a script.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdWebBrowser)
// "InGameWeb Category= Message=": UI event 10120.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdInGameWebWnd)
// "PCCafe": asks for the PC cafe window without an NPC.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdOpenPCCafeWnd)
// "Sheathe": UI event 5160.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdOpenSheatheWnd)
// "openDecoNPCUI AgitID=": asks for the clan hall decoration window of the hall.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdAgitDecoNPCUI)
// "autocom": switches the chat line's auto-complete.
PANDREL_TOOL_BUILDER_COMMAND_WITH_STATE(NCBldCmdAutoComplete)
// "ime": the game window's input method; its traces go to the text console.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdIME)
// "ini [s|r] [w|c|o]": sends a settings file to the server, or plays the server's copy from a
// test file.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdINI)
// "console show|hide|print|clear": the text console.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdConsole)
// "chat clear|debug|resize|ecfa": the chat windows.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdChatting)
// "uilog": switches the UI event log.
PANDREL_TOOL_BUILDER_COMMAND_WITH_STATE(NCBldCmdToggleUIEventLog)

// Logs and measurement.
// "savelog": switches the saved log.
PANDREL_TOOL_BUILDER_COMMAND_WITH_STATE(NCBldCmdToggleSaveLog)

// "netlog" [chat [level] | stat]: switches the network log, sent to the chat, the statistics or
// the host log; the device it replaced comes back when it is switched off. Only while connected.
PANDREL_TOOL_BUILDER_COMMAND_WITH_STATE(NCBldCmdToggleNetLog)

// "ltp": switches the log's time precision.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdLogTimePrecision)

// "tm packet" [s [n] | ex [n] | name]: the packet delay check of the time-measure manager.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdTimeMeasure)

// "Memory": the process's current and peak memory use.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdMemoryUsage)

// "saveprof": takes no line.
class PANDREL_API NCBldCmdSaveProfile : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR*) override { return 0; }
};

// "test_showwarning" [old]: a worker thread posts ten warnings, one every 1 to 5 seconds, through
// the host's pending-warning queue. The command joins its workers when it is destroyed; a worker
// still running then stops after its current wait.
class PANDREL_API NCBldCmdTestShowWarningMessageOtherThread : public NCBuilderCommand
{
public:
    static constexpr INT WarningRounds = 10;

    using NCBuilderCommand::NCBuilderCommand;
    ~NCBldCmdTestShowWarningMessageOtherThread() override;
    INT RunCmd(const TCHAR* Args) override;

private:
    void PostWarnings(std::vector<DOUBLE> Waits);

    // Once "old" was given, every later warning names the old mode.
    std::atomic<INT> m_bOldMode{0};
    std::atomic<bool> m_bStopping{false};
    std::vector<std::thread> m_Workers;
};

// "testFindControl": times window lookups by name into the UI debug window.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdTestFindControl)

// Server requests and test scenarios.
// "arena": match groups, arena matches and classes, restarts, pings, the head-display mode, lazy
// loading and NPC pages.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdArena)
// "luckygame play type= count=".
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdLuckyGame)
// "trainingroom start|end|1|0": the training room started and ended as if by the server.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdTrainingRoom)
// "Event10th": the attendance event's requests and a test answer; needs the player's pawn.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdEvent10thAnniversarySet)
// "ChangeAttribute select|use|cancel group= item= attr=".
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdChangeAttributeItem)
// "crest re": keeps the crests in use and drops the others.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdPledgeCrest)
// "beauty": the beauty shop's requests, test answers and camera values.
PANDREL_TOOL_BUILDER_COMMAND(NCBldSendBeautyPacketCmd)
// "closeserver": closes the connection to the game server.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdServerClose)
// "zq": the login platform's authentication.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdZQAuth)

// Audio and the head display.
// "Audio [stop] music|sound|voice|all name [FadeInTime=] [FadeOutTime=] [Voice=] [PlayUntilEnd=]":
// plays or stops by name and echoes what it did as one coloured line.
PANDREL_TOOL_BUILDER_COMMAND(NCBldCmdAudio)
// "HDLayout": the name plates' layout boxes and elements, the chat box and its Flash settings
// from "ChatBoxConfig.ini".
class PANDREL_API NCBldCmdShowHeadDisplayLayout : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR* Args) override;

private:
    static void ApplyChatBoxConfig();
    // The chat-box movie's "onEvent" 100 with one event's values.
    static void SendChatBoxEvent(const FString& Text, INT Type, INT FontSize, INT TitleSize, INT Distance, INT Alpha,
                                 INT MaxWidth);
};

// Icon export.
// The base of the two icon exports; never registered itself.
class PANDREL_API NCBldCmdSaveIcons : public NCBuilderCommand
{
public:
    using NCBuilderCommand::NCBuilderCommand;
    INT RunCmd(const TCHAR*) override { return 0; }

    // The texture written as "<Folder>_<ID>.tga"; a texture that cannot be loaded is skipped.
    static void SaveTextureFile(const FString& TextureName, INT ID, const TCHAR* Folder);
    // Appends the texture as an uncompressed 32-bit TGA picture (bottom-left origin) with its
    // footer; nothing for a picture whose bytes are all zero. 0 for a texture of another format
    // than the 32-bit ones (the engine's code 5 and plain pictures) and the compressed ones.
    static UBOOL WriteTGA(TArray<BYTE>& Out, const UTexture& Texture);

protected:
    // The ids to export: "Min=" to "Max=" (both needed), else "ID=", else all.
    struct FIconRange
    {
        UBOOL bAll = 1;
        INT Min = 0;
        INT Max = 0;
        UBOOL Contains(INT ID) const;
    };
    static FIconRange ReadIconRange(const TCHAR* Args);
};

// "SaveItemIcons [Min= Max=] [ID=]": item icons and panels into "ItemIcon".
class PANDREL_API NCBldCmdSaveItemIcons : public NCBldCmdSaveIcons
{
public:
    using NCBldCmdSaveIcons::NCBldCmdSaveIcons;
    INT RunCmd(const TCHAR* Args) override;
};

// "SaveSkillIcons [Min= Max=] [ID=]": skill icons and panels into "SkillIcon", once per skill.
class PANDREL_API NCBldCmdSaveSkillIcons : public NCBldCmdSaveIcons
{
public:
    using NCBldCmdSaveIcons::NCBldCmdSaveIcons;
    INT RunCmd(const TCHAR* Args) override;
};

// "autotel auto|custom|reg x= y= z=|stop": while connected, tours the game data's teleport
// locations or the registered ones, asking the server to teleport the player to each in turn
// (1 second, the teleport, 10 seconds, 1 second, the next location). A location where the
// player already stands is skipped.
class PANDREL_API NCBldCmdAutomaticTeleport : public NCActiveBuilderCommand
{
public:
    // The steps of a tour.
    enum ETourStep : INT
    {
        TourIdle = 0,
        TourTeleportDue = 1,
        TourWaiting = 2,
        TourAdvancing = 3,
    };

    using NCActiveBuilderCommand::NCActiveBuilderCommand;
    INT RunCmd(const TCHAR* Args) override;
    void Update(FLOAT DeltaSeconds) override;

    INT GetStep() const { return m_nStep; }
    INT GetIndex() const { return m_nIndex; }
    const TArray<FVector>& GetCustomLocations() const { return m_CustomLocations; }

private:
    void Start();
    void Stop();
    void NextState();
    void ProcessState();
    void RequestTeleport();
    void CompleteTeleport();
    INT LocationCount() const;
    FVector GetTeleportLocation() const;
    void RegisterTeleportLocation(const FVector& Location) { m_CustomLocations.AddItem(Location); }

    INT m_nStep = TourIdle;
    FLOAT m_fElapsed = 0.f;
    FLOAT m_fWait = 0.f;
    TArray<FVector> m_CustomLocations;
    INT m_nIndex = -1;
    // 0 the game data's locations, 1 the registered ones.
    INT m_nSource = 0;
};

#undef PANDREL_TOOL_BUILDER_COMMAND
#undef PANDREL_TOOL_BUILDER_COMMAND_WITH_STATE
