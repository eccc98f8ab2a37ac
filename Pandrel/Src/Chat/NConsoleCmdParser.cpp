/*
 * Splits a typed chat line into tokens, finds the command type of its first word and replaces
 * variables such as %target with names from the console. GetCommandType and HasCooltimeTag load a
 * line into the parser; GetRemainStrPDV and GetNextTokensToShortcutID then read on from wherever
 * the last token ended. The order of calls therefore matters, since all of them share one position
 * in one line.
 */
#include "Chat/NConsoleCmdParser.h"

#include "GameData.h"
#include "Chat/NCChatConsole.h"

namespace
{
constexpr TCHAR FullWidthSolidus = 0xFF0F;

struct FPredefinedVar
{
    const TCHAR* Long;
    const TCHAR* Short;
    INT SystemStringID;
};

// A row's index is its variable type, so the rows must follow the PDV order, and PDV_None serves
// both as the row count and as the answer for no match. The party and the summon rows must stay in
// sequence, because the lookups subtract the first of each kind to get a member index.
constexpr FPredefinedVar PredefinedVars[PDV_None] = {
    {TEXT("%target"), TEXT("%t"), 3469},   {TEXT("%self"), TEXT("%s"), 3468},     {TEXT("%pet"), TEXT("%p"), 3470},
    {TEXT("%party1"), TEXT("%p1"), 3473},  {TEXT("%party2"), TEXT("%p2"), 3474},  {TEXT("%party3"), TEXT("%p3"), 3475},
    {TEXT("%party4"), TEXT("%p4"), 3476},  {TEXT("%party5"), TEXT("%p5"), 3477},  {TEXT("%party6"), TEXT("%p6"), 3478},
    {TEXT("%party7"), TEXT("%p7"), 3479},  {TEXT("%party8"), TEXT("%p8"), 3480},  {TEXT("%cooltime"), TEXT("%c"), 3472},
    {TEXT("%summon1"), TEXT("%sm1"), 3484}, {TEXT("%summon2"), TEXT("%sm2"), 3485},
};

FString LocalizedVarName(INT Type)
{
    return GQvGameData ? GQvGameData->GetSystemString(PredefinedVars[Type].SystemStringID) : FString();
}

UBOOL IsPartyKind(INT Type)
{
    return Type >= PDV_Party1 && Type <= PDV_Party8;
}

UBOOL IsSummonKind(INT Type)
{
    return Type == PDV_Summon1 || Type == PDV_Summon2;
}

// Writes Name over Token when there is one.
UBOOL WriteName(FString& Token, UBOOL bFound, const FString& Name)
{
    if (!bFound || Name.IsEmpty())
        return 0;
    Token = Name;
    return 1;
}
}

NConsoleCmdParser::NConsoleCmdParser(NCChatConsole* Console) : m_pConsole(Console)
{
    SetSperator(TEXT(" ,\t\n"));
}

NCChatConsole& NConsoleCmdParser::Console() const
{
    // A parser made without a console uses the shared chat services.
    return m_pConsole ? *m_pConsole : NCConsoleChatServices::Get();
}

INT NConsoleCmdParser::GetCommandType(const TCHAR* Line)
{
    guard(NConsoleCmdParser::GetCommandType);
    if (!Line)
        return ChatCommandNone;
    // Plain chat is answered before SetString, so it leaves the parser's current line untouched.
    // For a command, the arguments can be read with GetNextToken afterwards.
    if (Line[0] != u'/' && Line[0] != FullWidthSolidus)
        return ChatCommandPlainChat;
    const FString* Word = SetString(FString(Line));
    if (!Word || !GQvGameData)
        return ChatCommandNone;
    return GQvGameData->GetCommandType(*Word);
    unguard;
}

INT NConsoleCmdParser::FindPredefinedVarType(const TCHAR* Token)
{
    guard(NConsoleCmdParser::FindPredefinedVarType);
    if (!Token)
        return PDV_None;
    const FString Text(Token);
    for (INT Type = 0; Type < PDV_None; ++Type)
    {
        if (Text == PredefinedVars[Type].Long || Text == PredefinedVars[Type].Short)
            return Type;
        const FString Localized = LocalizedVarName(Type);
        // Without the test for empty, an empty token would match the first variable that has no
        // localized name.
        if (!Localized.IsEmpty() && Text == Localized)
            return Type;
    }
    return PDV_None;
    unguard;
}

// Returns -1 when nobody fills the role and for types that name no creature, such as the cooltime
// tag. For %party3 the member index asked for is 2.
INT NConsoleCmdParser::GetCreatureIDByPredefinedVarType(INT Type)
{
    guard(NConsoleCmdParser::GetCreatureIDByPredefinedVarType);
    FChatCreature Creature;
    UBOOL bFound = 0;
    if (Type == PDV_Target)
        bFound = Console().GetSelectedUser(Creature);
    else if (Type == PDV_Self)
        bFound = Console().GetPlayer(Creature);
    else if (Type == PDV_Pet)
        bFound = Console().GetPet(Creature);
    else if (IsPartyKind(Type))
        bFound = Console().GetPartyMember(Type - PDV_Party1, Creature);
    else if (IsSummonKind(Type))
        bFound = Console().GetSummon(Type - PDV_Summon1, Creature);
    return bFound ? Creature.ServerID : -1;
    unguard;
}

// On failure the token is left as typed, except for a party variable, which is emptied. Only
// target, self and party heed bServerName, and only party heeds bVirtualName; pets and summons
// take the real name. The cooltime tag becomes empty and counts as replaced.
UBOOL NConsoleCmdParser::ReplacePredefinedVar(FString& Token, UBOOL bServerName, UBOOL bVirtualName)
{
    guard(NConsoleCmdParser::ReplacePredefinedVar);
    const INT Type = FindPredefinedVarType(*Token);
    FChatCreature Creature;
    if (Type == PDV_Target || Type == PDV_Self)
    {
        const UBOOL bFound = Type == PDV_Target ? Console().GetSelectedUser(Creature) : Console().GetPlayer(Creature);
        if (!bFound)
            return 0;
        Token = bServerName ? Creature.ServerName : Creature.RealName;
        return 1;
    }
    if (Type == PDV_Pet)
        return WriteName(Token, Console().GetPet(Creature), Creature.RealName);
    if (IsPartyKind(Type))
    {
        // The member's name is written even when there is none, so the variable never goes out.
        if (Console().GetPartyMember(Type - PDV_Party1, Creature))
        {
            if (bVirtualName && !Creature.VirtualName.IsEmpty())
                Token = Creature.VirtualName;
            else
                Token = bServerName ? Creature.ServerName : Creature.RealName;
        }
        else
        {
            Token.Empty();
        }
        return !Token.IsEmpty();
    }
    if (Type == PDV_Cooltime)
    {
        Token.Empty();
        return 1;
    }
    if (IsSummonKind(Type))
        return WriteName(Token, Console().GetSummon(Type - PDV_Summon1, Creature), Creature.RealName);
    return 0;
    unguard;
}

UBOOL NConsoleCmdParser::IsCooltimeTag(const FString& Token)
{
    return FindPredefinedVarType(*Token) == PDV_Cooltime;
}

// Joins the remaining tokens with single spaces, so commas and tabs between them are not kept. The
// result lives in m_Remain and the next call overwrites it.
const FString& NConsoleCmdParser::GetRemainStrPDV(UBOOL bServerName)
{
    guard(NConsoleCmdParser::GetRemainStrPDV);
    FString Joined;
    FString* Token = GetNextToken();
    while (Token)
    {
        ReplacePredefinedVar(*Token, bServerName, 0);
        Joined += *Token;
        Token = GetNextToken();
        // Skips a cooltime tag before the space is added: "a %c b" gives "a b", and "a %c" gives
        // "a" with no space at the end.
        if (Token && IsCooltimeTag(*Token))
            Token = GetNextToken();
        if (!Token)
            break;
        Joined += TEXT(" ");
    }
    m_Remain = Joined.Left(MaxRemainLength);
    return m_Remain;
    unguard;
}

UBOOL NConsoleCmdParser::GetNextTokensToShortcutID(INT& Page, INT& Slot)
{
    guard(NConsoleCmdParser::GetNextTokensToShortcutID);
    const FString* PageToken = GetNextToken();
    if (!PageToken)
        return 0;
    // Typed numbers count from 1 and the results from 0: "1 5" gives page 0, slot 4. Page is
    // already written when the slot is missing, so use the results only after a return of 1.
    Page = appAtoi(**PageToken) - 1;
    const FString* SlotToken = GetNextToken();
    if (!SlotToken)
        return 0;
    Slot = appAtoi(**SlotToken) - 1;
    return 1;
    unguard;
}

UBOOL NConsoleCmdParser::HasCooltimeTag(const TCHAR* Line)
{
    guard(NConsoleCmdParser::HasCooltimeTag);
    if (!Line)
        return 0;
    // SetString starts the parser on this line, so a line being read token by token is lost by
    // this call.
    for (const FString* Token = SetString(FString(Line)); Token; Token = GetNextToken())
    {
        if (IsCooltimeTag(*Token))
            return 1;
    }
    return 0;
    unguard;
}
