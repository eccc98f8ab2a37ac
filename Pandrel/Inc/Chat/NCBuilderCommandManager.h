// NCBuilderCommandManager and NCBuilderCommandAliasManger: the console's two first stages for a
// client builder line (the text after "///"). The manager owns the table of builder commands,
// runs the first that takes a line or lists those matching a "*" pattern, and ticks the active
// commands once per frame; the alias manager sends the server game-master lines that a few words
// stand for.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCActiveBuilderCommand;
class NCBuilderCommand;
class NCChatConsole;

class PANDREL_API NCBuilderCommandManager
{
public:
    // A list pattern keeps at most this many characters.
    static constexpr INT MaxPatternLength = 99;

    // The client's command table; notices go to Console (null: the game's console).
    explicit NCBuilderCommandManager(NCChatConsole* Console = nullptr);
    // The given commands, owned from now on, in the order they are tried.
    NCBuilderCommandManager(NCChatConsole* Console, TArray<NCBuilderCommand*> Commands);
    ~NCBuilderCommandManager();
    NCBuilderCommandManager(const NCBuilderCommandManager&) = delete;
    NCBuilderCommandManager& operator=(const NCBuilderCommandManager&) = delete;

    // A line with "*" lists the commands matching the text before it and returns 0, so the line
    // goes on; otherwise runs the first command that takes the line: 1 when one did.
    INT ProcessBuilderCommand(const FString& Line);
    // One command's step: lists it when it matches the pattern (list mode), or runs it on the
    // line when its name begins the line.
    INT RunBuilderCommand(NCBuilderCommand* Command, const TCHAR* Text, INT bListOnly);
    // Keeps the active list in step with the command's active flag.
    void NotifyActiveState(NCActiveBuilderCommand* Command);
    // Updates every active command of the list, first to last.
    void TickBuilderCommand(FLOAT DeltaSeconds);

    const TArray<NCBuilderCommand*>& GetCommands() const { return m_Commands; }
    const TArray<NCActiveBuilderCommand*>& GetActiveCommands() const { return m_ActiveCommands; }

private:
    NCChatConsole& Console() const;

    NCChatConsole* m_pConsole;
    TArray<NCBuilderCommand*> m_Commands;
    TArray<NCActiveBuilderCommand*> m_ActiveCommands;
};

class PANDREL_API NCBuilderCommandAliasManger
{
public:
    // The client's seven aliases; lines go to Console (null: the game's console).
    explicit NCBuilderCommandAliasManger(NCChatConsole* Console = nullptr);

    // A line that is exactly an alias sends each line of its expansion to the server as a server
    // builder command, in order, and returns 1; any other line returns 0.
    INT ProcessBuilderCommand(const FString& Line);

private:
    NCChatConsole& Console() const;

    NCChatConsole* m_pConsole;
    TMap<FString, FString> m_Aliases;
};
