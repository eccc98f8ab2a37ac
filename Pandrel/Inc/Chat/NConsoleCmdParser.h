// NConsoleCmdParser: the tokenizer of chat and macro lines. It tells what kind of line a text is
// (plain chat, a chat command, a builder command for the server or for the client) and expands
// the predefined variables players type instead of names ("%target", "%party3", "%summon1" ...).
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "GameData.h"

class NCChatConsole;

// Command types besides the chat command ids of the command table.
inline constexpr INT ChatCommandNone = -1;
inline constexpr INT ChatCommandPlainChat = 0x20000000;
inline constexpr INT ChatCommandServerBuilder = FQvGameData::ServerBuilderCommandType;
inline constexpr INT ChatCommandClientBuilder = FQvGameData::ClientBuilderCommandType;

// The kinds of predefined variable, in the order they are tried.
enum EPredefinedVarType : INT
{
    PDV_Target,
    PDV_Self,
    PDV_Pet,
    PDV_Party1,
    PDV_Party8 = PDV_Party1 + 7,
    PDV_Cooltime,
    PDV_Summon1,
    PDV_Summon2,
    PDV_None,
};

class PANDREL_API NConsoleCmdParser : public FParser
{
public:
    DECLARE_GMALLOC_NEW

    // The remainder that GetRemainStrPDV joins is cut at this many characters.
    static constexpr INT MaxRemainLength = 256;

    // Creatures are asked of Console; null asks the game's console.
    explicit NConsoleCmdParser(NCChatConsole* Console = nullptr);

    // The command type of a line; after a command the parser stands behind the command word.
    INT GetCommandType(const TCHAR* Line);
    // The kind of a token; PDV_None for no token or no variable.
    static INT FindPredefinedVarType(const TCHAR* Token);
    // The server id of the creature of a kind, or -1.
    INT GetCreatureIDByPredefinedVarType(INT Type);
    // Writes the value of a variable over Token; whether a value was put there.
    UBOOL ReplacePredefinedVar(FString& Token, UBOOL bServerName, UBOOL bVirtualName);
    // The remaining tokens joined by single blanks with the variables replaced and cool-time
    // tags behind a token skipped; at most MaxRemainLength characters.
    const FString& GetRemainStrPDV(UBOOL bServerName);
    // The next two tokens as 1-based page and slot, stored 0-based.
    UBOOL GetNextTokensToShortcutID(INT& Page, INT& Slot);
    // Whether a token of the line is a cool-time tag.
    UBOOL HasCooltimeTag(const TCHAR* Line);

private:
    static UBOOL IsCooltimeTag(const FString& Token);
    NCChatConsole& Console() const;

    NCChatConsole* m_pConsole;
    FString m_Remain;
};
