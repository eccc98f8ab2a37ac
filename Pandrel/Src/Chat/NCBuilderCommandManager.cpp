// The builder command manager (running, listing and ticking the client's builder commands) and
// the alias manager.
#include "Chat/NCBuilderCommandManager.h"

#include "Chat/NCBuilderCommands.h"
#include "Chat/NCChatConsole.h"

#include <utility>

// Owns the builder commands, runs the one that a typed line names, lists those that match a
// pattern with "*", and ticks the ones that are switched on. A second class swaps a whole typed
// line for stored command text and sends that to the server. Both write through the console they
// were given, or through the shared chat services when that is null.
NCBuilderCommandManager::NCBuilderCommandManager(NCChatConsole* Console)
    : NCBuilderCommandManager(Console, MakeClientBuilderCommands())
{
}

// Takes ownership of the command pointers, which the destructor deletes, so they must come from
// new and appear once in the array.
NCBuilderCommandManager::NCBuilderCommandManager(NCChatConsole* Console, TArray<NCBuilderCommand*> Commands)
    : m_pConsole(Console), m_Commands(std::move(Commands))
{
}

NCBuilderCommandManager::~NCBuilderCommandManager()
{
    // The active list borrows pointers from m_Commands, so it is emptied before they are deleted.
    m_ActiveCommands.Empty();
    for (INT Index = m_Commands.Num() - 1; Index >= 0; --Index)
        delete m_Commands[Index];
    m_Commands.Empty();
}

NCChatConsole& NCBuilderCommandManager::Console() const
{
    return m_pConsole ? *m_pConsole : NCConsoleChatServices::Get();
}

INT NCBuilderCommandManager::ProcessBuilderCommand(const FString& Line)
{
    guard(NCBuilderCommandManager::ProcessBuilderCommand);
    // A star anywhere turns the line into a listing request: "show*" lists the matches for "show",
    // and text after the star is ignored. The result is 0 because no command ran.
    const INT Star = Line.InStr(TEXT("*"));
    if (Star != INDEX_NONE)
    {
        const FString Pattern = Line.Left(Star < MaxPatternLength ? Star : MaxPatternLength);
        for (NCBuilderCommand* Command : m_Commands)
            RunBuilderCommand(Command, *Pattern, 1);
        return 0;
    }
    for (NCBuilderCommand* Command : m_Commands)
    {
        // The commands are tried in table order, and the first one that reports success ends the
        // search.
        if (RunBuilderCommand(Command, *Line, 0))
            return 1;
    }
    return 0;
    unguard;
}

INT NCBuilderCommandManager::RunBuilderCommand(NCBuilderCommand* Command, const TCHAR* Text, INT bListOnly)
{
    if (bListOnly)
    {
        if (Command->FindMatchingCmdPartially(Text) || Command->FindMatchingCmdInClassName(Text))
            Command->PrintFullCmd(Console());
        return 0;
    }
    // FindMatchingCmd moves this local pointer past the name, so the next command still starts
    // from the full text.
    const TCHAR* Args = Text;
    if (!Command->FindMatchingCmd(&Args))
        return 0;
    const INT bWasActive = Command->IsActive();
    // A command that matches but returns 0 prints no system message, and the search goes on.
    if (!Command->RunCmd(Args))
        return 0;
    Command->OutputSystemMsg();
    // The cast is unchecked, so a command whose IsActive can change during RunCmd must derive from
    // NCActiveBuilderCommand.
    if (Command->IsActive() != bWasActive)
        NotifyActiveState(static_cast<NCActiveBuilderCommand*>(Command));
    return 1;
}

void NCBuilderCommandManager::NotifyActiveState(NCActiveBuilderCommand* Command)
{
    if (Command->IsActive())
        m_ActiveCommands.AddUniqueItem(Command);
    else
        m_ActiveCommands.RemoveItem(Command);
}

void NCBuilderCommandManager::TickBuilderCommand(FLOAT DeltaSeconds)
{
    guard(NCBuilderCommandManager::TickBuilderCommand);
    for (INT Index = 0; Index < m_ActiveCommands.Num(); ++Index)
    {
        NCActiveBuilderCommand* Command = m_ActiveCommands[Index];
        // A command that switches itself off during Update stays in the list, since the list
        // changes only after a RunCmd. This test skips it.
        if (Command && Command->IsActive())
            Command->Update(DeltaSeconds);
    }
    unguard;
}

namespace
{
struct FBuilderAlias
{
    const TCHAR* Alias;
    const TCHAR* Expansion;
};

const FBuilderAlias BuilderAliases[] = {
    {TEXT("\uC624\uD06C"), TEXT("summon orc")},
    {TEXT("\uD5C8\uC218\uC544\uBE44"), TEXT("summon si_action_dummy")},
    {TEXT("\uD5C8\uC218"), TEXT("summon n_monastery_puppet")},
    {TEXT("\uACF5\uD130"), TEXT("teleport -11250 -182500 -5000")},
    {TEXT("\uBD80\uD65C"), TEXT("use_skill 2049 1")},
    {TEXT("\uC870\uBD80\uC988"), TEXT("summon 57 1000000000")},
    {TEXT("\uB9C8\uC2A4\uD130"),
     TEXT("pingon\ngmspeed 5\nskill_master on\nitem_master on\nundying on\nhide off")},
};
}

NCBuilderCommandAliasManger::NCBuilderCommandAliasManger(NCChatConsole* Console) : m_pConsole(Console)
{
    for (const FBuilderAlias& Alias : BuilderAliases)
        m_Aliases.Set(Alias.Alias, Alias.Expansion);
}

NCChatConsole& NCBuilderCommandAliasManger::Console() const
{
    return m_pConsole ? *m_pConsole : NCConsoleChatServices::Get();
}

INT NCBuilderCommandAliasManger::ProcessBuilderCommand(const FString& Line)
{
    guard(NCBuilderCommandAliasManger::ProcessBuilderCommand);
    // The whole line must equal the alias, so an alias followed by arguments is not found.
    const FString* Expansion = m_Aliases.Find(Line);
    if (!Expansion)
        return 0;
    TArray<FString> Lines;
    Expansion->ParseIntoArray(TEXT("\n"), &Lines);
    if (Lines.Num() == 0)
        Lines.AddItem(*Expansion);
    // Each line of the expansion goes to the server as its own command. The last alias in the
    // table, for example, sends six.
    for (const FString& Command : Lines)
        Console().RequestServerBuilderCommand(Command);
    return 1;
    unguard;
}
