// The input side of the chat manager: typed lines, their chat types, whispers and their recall,
// builder commands and the per-second tick.
#include "Chat/NCChatManager.h"

#include "GameData.h"
#include "OptionGlobals.h"
#include "Chat/NCChatConsole.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCParam.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr INT UnknownCommandMessage = 2910;
constexpr INT WhisperNameEvent = 560;
constexpr TCHAR IdeographicSpace = 0x3000;
constexpr TCHAR FullWidthTilde = 0xFF5E;
constexpr TCHAR LeftSingleQuote = 0x2018;
constexpr INT NoPrefix = -1;

struct FChatPrefix
{
    TCHAR Character;
    INT Type;
};

// The one-character prefixes; '~' and its full-width form choose normal chat outside old-chat
// mode only.
constexpr FChatPrefix ChatPrefixes[] = {
    {u'~', CHAT_Normal},       {FullWidthTilde, CHAT_Normal},  {u'!', CHAT_Exclamation}, {0xFF01, CHAT_Exclamation},
    {u'"', CHAT_Whisper},      {0x201D, CHAT_Whisper},         {0xFF02, CHAT_Whisper},   {u'#', CHAT_Party},
    {0xFF03, CHAT_Party},      {u'@', CHAT_Clan},              {0xFF20, CHAT_Clan},      {u'*', CHAT_Asterisk},
    {0xFF0A, CHAT_Asterisk},   {u'+', CHAT_Trade},             {0xFF0B, CHAT_Trade},     {u'$', CHAT_Alliance},
    {0xFF04, CHAT_Alliance},   {u'`', CHAT_Backquote},         {LeftSingleQuote, CHAT_Backquote},
    {u'%', CHAT_Percent},      {0xFF05, CHAT_Percent},         {u'^', CHAT_Caret},       {0xFF3E, CHAT_Caret},
    {u'&', CHAT_Ampersand},
};

// The chat type of each tab kind 0 to 9.
constexpr INT TabChatTypes[] = {CHAT_Normal, CHAT_Trade,   CHAT_Party,      CHAT_Clan,  CHAT_Alliance,
                                CHAT_Percent, CHAT_Backquote, CHAT_Exclamation, CHAT_Caret, CHAT_Ampersand};

UBOOL IsTilde(TCHAR Ch)
{
    return Ch == u'~' || Ch == FullWidthTilde;
}

// Both characters must be the same; a mix of the two forms does not count. PrefixType asks this
// first because each of them is also a one-character prefix, which would otherwise win.
UBOOL IsDoublePrefix(const FString& Text)
{
    return Text.Len() >= 2 && ((Text[0] == u'`' && Text[1] == u'`') ||
                               (Text[0] == LeftSingleQuote && Text[1] == LeftSingleQuote));
}

INT OneCharacterPrefixType(TCHAR Ch)
{
    for (const FChatPrefix& Prefix : ChatPrefixes)
    {
        if (Prefix.Character == Ch)
            return Prefix.Type;
    }
    return NoPrefix;
}

// The chat type a line's prefix chooses; NoPrefix when it has none.
INT PrefixType(const FString& Text, UBOOL bOldChat)
{
    if (Text.IsEmpty())
        return NoPrefix;
    if (IsDoublePrefix(Text))
        return CHAT_DoubleBackquote;
    if (bOldChat && IsTilde(Text[0]))
        return NoPrefix;
    return OneCharacterPrefixType(Text[0]);
}

UBOOL IsFloodChecked(INT Type)
{
    return Type == CHAT_Normal || Type == CHAT_Exclamation || Type == CHAT_Whisper || Type == CHAT_Trade ||
           Type == CHAT_Percent;
}

UBOOL IsWhisperNameEnd(TCHAR Ch)
{
    return Ch == u' ' || Ch == IdeographicSpace;
}

// A piece of a completed line: a plain run with its variables replaced, or a link (or the
// unclosed rest of one) as typed, which is never split. A link that the typed line held within the
// limit has room reserved: replaced variables never push it out.
struct FLinePiece
{
    FString Text;
    UBOOL bWhole = 0;
    UBOOL bReserved = 0;
};

// The pieces joined within Max characters: the plain runs before a reserved link give up their
// ends to leave it room; the line ends before any other link that would not fit whole.
FString JoinKeepingLinks(const TArray<FLinePiece>& Pieces, INT Max)
{
    // The room for reserved links is summed up front, so that earlier runs can be cut for it. With
    // Max 20 and a run of 15, a reserved link of 10 and a run of 5, the first run keeps 10
    // characters, the link fills the line to 20 and the last run gets none.
    INT Reserved = 0;
    for (const FLinePiece& Piece : Pieces)
        Reserved += Piece.bReserved ? Piece.Text.Len() : 0;
    FString Line;
    for (const FLinePiece& Piece : Pieces)
    {
        if (!Piece.bWhole)
        {
            Line += Piece.Text.Left(std::max(Max - Line.Len() - Reserved, 0));
            continue;
        }
        // Stopping here cannot lose a reserved link: links are reserved by their position in the
        // typed line, so none that follows an unreserved one is reserved.
        if (!Piece.bReserved && Line.Len() + Reserved + Piece.Text.Len() > Max)
            break;
        Line += Piece.Text;
        Reserved -= Piece.bReserved ? Piece.Text.Len() : 0;
    }
    return Line;
}

INT FindLinkMarker(const FString& Text, INT From)
{
    for (INT Index = From; Index < Text.Len(); ++Index)
    {
        if (Text[Index] == TextLinkMarker)
            return Index;
    }
    return INDEX_NONE;
}

// A client builder line that carries a password, which the recall list must not keep.
UBOOL CarriesPassword(const FString& Command)
{
    // ParseCommand moves Stream past a word it matches, so the second call tests the word after
    // the first.
    const TCHAR* Stream = *Command;
    return ParseCommand(&Stream, TEXT("zq")) && ParseCommand(&Stream, TEXT("Login"));
}
}

NCChatManager::NCChatManager(NCChatConsole* Console)
    : m_pConsole(Console), m_ChatMark(Console), m_Parser(Console)
{
}

NCChatManager::~NCChatManager()
{
    m_ChatMark.ClearData();
}

// Falls back to the common console service when constructed with a null console, so the other
// methods need no null test.
NCChatConsole& NCChatManager::Console() const
{
    return m_pConsole ? *m_pConsole : NCConsoleChatServices::Get();
}

// Sorts the line by the type the parser gives it: plain chat, builder command, unknown command or
// ordinary command. An unknown one is echoed in brackets with the reason behind it, and the reason
// stays empty while no game data is loaded.
void NCChatManager::ProcessChatLine(const FString& Line, INT TabKind)
{
    guard(NCChatManager::ProcessChatLine);
    const INT Type = m_Parser.GetCommandType(*Line);
    if (Type == ChatCommandPlainChat)
        ProcessNonCommandChatString(Line, TabKind);
    else if (Type == ChatCommandServerBuilder || Type == ChatCommandClientBuilder)
        ExecuteBuilderUnrealCommand(Type, Line);
    else if (Type == ChatCommandNone)
    {
        const FString Reason = GQvGameData ? GQvGameData->GetSystemMsgFormat(UnknownCommandMessage) : FString();
        Console().AddSystemMessage(FString::Printf(TEXT("[%s] %s"), *Line, *Reason), ChatNoSystemMessage,
                                   ChatNoticeKind);
    }
    else
        ExecuteCommand(Type);
    unguard;
}

void NCChatManager::ExecuteCommand(INT Type)
{
    Console().ExecuteCommand(Type, m_Parser);
}

void NCChatManager::ExecuteCommandFromAction(const FString& Action, const FString& Arguments)
{
    guard(NCChatManager::ExecuteCommandFromAction);
    // ExecuteCommand passes on m_Parser and not the text, so the parser has to hold the action and
    // its arguments before the call.
    m_Parser.SetString(Action + TEXT(" ") + Arguments);
    ExecuteCommand(GQvGameData ? GQvGameData->GetCommandTypeFromAction(Action) : ChatCommandNone);
    unguard;
}

void NCChatManager::ExecuteBuilderUnrealCommand(INT Type, const FString& Line)
{
    guard(NCChatManager::ExecuteBuilderUnrealCommand);
    // Without builder authority the line is dropped silently, for both kinds of builder command.
    if (Console().GetBuilderAuthority() == 0)
        return;
    if (Type == ChatCommandServerBuilder)
    {
        Console().RequestServerBuilderCommand(Line.Mid(2));
        return;
    }
    const FString Command = Line.Mid(3);
    // The command runs first, and only one that reports success enters the recall list.
    if (Console().ExecuteClientBuilderCommand(Command) && !CarriesPassword(Command))
        Console().AddToReCommandList(Command);
    unguard;
}

FString NCChatManager::CompleteSentenceWithoutPDV(const FString& Line)
{
    guard(NCChatManager::CompleteSentenceWithoutPDV);
    // Variables are replaced in the plain runs only: a link goes out exactly as typed.
    TArray<FLinePiece> Pieces;
    INT Pos = 0;
    for (;;)
    {
        // The same marker character opens and closes a link, so the search for the closing one
        // starts behind the opening one. Writing the marker as M, "hi MxM yo" gives the pieces "hi
        // ", "MxM" and " yo". Only the run at position 0 counts as the line start.
        const INT Open = FindLinkMarker(Line, Pos);
        if (Open == INDEX_NONE)
        {
            Pieces.AddItem(FLinePiece{CompleteRun(Line.Mid(Pos), Pos == 0)});
            break;
        }
        Pieces.AddItem(FLinePiece{CompleteRun(Line.Mid(Pos, Open - Pos), Pos == 0)});
        const INT Close = FindLinkMarker(Line, Open + 1);
        if (Close == INDEX_NONE)
        {
            Pieces.AddItem(FLinePiece{Line.Mid(Open), 1, Line.Len() <= MaxSentenceLength});
            break;
        }
        // Reserved when the closing marker itself lies within the first MaxSentenceLength
        // characters as typed, before any replacement changes the lengths.
        Pieces.AddItem(FLinePiece{Line.Mid(Open, Close + 1 - Open), 1, Close < MaxSentenceLength});
        Pos = Close + 1;
    }
    return JoinKeepingLinks(Pieces, MaxSentenceLength);
    unguard;
}

// Walks the tokens and rebuilds the run. A replaced token is written with one blank behind it; an
// untouched one is copied from the original up to the next token, which keeps the typed spacing.
// When nothing was replaced, the run itself is returned unchanged. This resets m_Parser, so a
// command held there is gone afterwards.
FString NCChatManager::CompleteRun(const FString& Run, UBOOL bLineStart)
{
    FString* Token = m_Parser.SetString(Run);
    FString Built;
    INT CopyFrom = 0;
    // A dollar sign at the line start is also the alliance prefix. It is written once here and
    // skipped in the copying, so it survives even when the first token is replaced.
    if (bLineStart && Run.Len() > 0 && Run[0] == u'$')
    {
        Built = TEXT("$");
        CopyFrom = 1;
    }
    UBOOL bAnyReplaced = 0;
    while (Token)
    {
        const UBOOL bReplaced = m_Parser.ReplacePredefinedVar(*Token, 0, 1);
        const INT NextTokenAt = m_Parser.GetNextTokenPos();
        if (bReplaced)
            Built += *Token + TEXT(" ");
        else
            Built += Run.Mid(CopyFrom, NextTokenAt - CopyFrom);
        bAnyReplaced |= bReplaced;
        CopyFrom = NextTokenAt;
        Token = m_Parser.GetNextToken();
    }
    return bAnyReplaced ? Built : Run;
}

// Picks the chat type in rising priority: normal chat, then the tab's type outside old-chat mode,
// then a prefix. The prefix is read from the completed text and cut off before sending, so "!hi"
// goes out as "hi" of type CHAT_Exclamation, and a lone "!" sends nothing.
void NCChatManager::ProcessNonCommandChatString(const FString& Line, INT TabKind)
{
    guard(NCChatManager::ProcessNonCommandChatString);
    const FString Text = CompleteSentenceWithoutPDV(Line);
    if (Text.IsEmpty())
        return;
    const UBOOL bOldChat = GIsOldChat != 0;
    INT Type = CHAT_Normal;
    if (!bOldChat && TabKind >= 0 && TabKind < static_cast<INT>(std::size(TabChatTypes)))
        Type = TabChatTypes[TabKind];
    const INT Prefixed = PrefixType(Text, bOldChat);
    if (Prefixed != NoPrefix)
        Type = Prefixed;
    if (bOldChat && Type == CHAT_Normal)
    {
        // Sent with its first character intact: in old-chat mode a leading tilde is ordinary text.
        SendChecked(CHAT_Normal, Text, FString(), 1);
        return;
    }
    if (Type == CHAT_Whisper)
    {
        SendWhisper(Text);
        return;
    }
    FString Body = Text;
    if (IsDoublePrefix(Text))
        Body = Text.Mid(2);
    else if (OneCharacterPrefixType(Text[0]) != NoPrefix)
        Body = Text.Mid(1);
    if (!Body.IsEmpty())
        SendChecked(Type, Body, FString(), IsFloodChecked(Type));
    unguard;
}

// Splits prefix, name and message. For "Bob hello" behind a one-character prefix, NameEnd is 4,
// the name is "Bob" and the message starts at 5. If a blank follows the prefix directly, the whole
// text goes out with an empty target. A name with no message, or with just one blank behind it,
// sends nothing.
void NCChatManager::SendWhisper(const FString& Text)
{
    INT NameEnd = 1;
    while (NameEnd < Text.Len() && !IsWhisperNameEnd(Text[NameEnd]))
        ++NameEnd;
    const FString Name = Text.Mid(1, NameEnd - 1);
    if (Name.IsEmpty())
    {
        SendChecked(CHAT_Whisper, Text, FString(), 1);
        return;
    }
    if (Text.Len() <= Name.Len() + 2)
        return;
    // Remembered before the flood check, so the name can be recalled even if this whisper is held
    // back.
    AddWhisperName(Name);
    SendChecked(CHAT_Whisper, Text.Mid(NameEnd + 1), Name, 1);
}

// The line is scored before the limit is tested, so the very line that crosses the threshold is
// held back too. Lines tried during the limit are scored as well and can prolong it.
void NCChatManager::SendChecked(INT Type, const FString& Body, const FString& Target, UBOOL bFloodChecked)
{
    if (bFloodChecked)
    {
        m_ChatMark.UpdateMark(Body.Len(), Body);
        if (m_ChatMark.GetChatLimit())
        {
            m_ChatMark.NotifyChatWhileChatLimitMsg();
            return;
        }
    }
    Console().SendChatMsgToServer(Type, Body, Target);
}

void NCChatManager::AttachWhisperName()
{
    guard(NCChatManager::AttachWhisperName);
    FString Name;
    if (m_WhisperInfo.Attach(Name))
        ShowWhisperName(Name);
    unguard;
}

void NCChatManager::ChangeWhisperName(UBOOL bOlder)
{
    guard(NCChatManager::ChangeWhisperName);
    FString Name;
    if (m_WhisperInfo.Change(bOlder, Name))
        ShowWhisperName(Name);
    unguard;
}

// The chat line's new text: the whisper prefix, and the name with one blank behind it.
void NCChatManager::ShowWhisperName(const FString& Name)
{
    FString Shown;
    Shown += WhisperPrefix;
    if (!Name.IsEmpty())
        Shown += Name + TEXT(" ");
    NCParam Param;
    Param.AddParam(TEXT("String"), Shown);
    Console().ExecuteUIEvent(WhisperNameEvent, Param.GetText());
}

void NCChatManager::OnChatEditBox(INT Kind)
{
    constexpr INT WhisperPrefixTyped = 3;
    constexpr INT RecallOlder = 4;
    constexpr INT RecallNewer = 5;
    if (Kind == WhisperPrefixTyped)
        AttachWhisperName();
    else if (Kind == RecallOlder || Kind == RecallNewer)
        ChangeWhisperName(Kind == RecallOlder);
}

void NCChatManager::Tick(FLOAT DeltaSeconds)
{
    guard(NCChatManager::Tick);
    m_fSecondFraction += DeltaSeconds;
    INT Seconds = 0;
    while (m_fSecondFraction > 1.f)
    {
        m_fSecondFraction -= 1.f;
        ++Seconds;
    }
    m_nElapsedSeconds += Seconds;
    for (INT Second = 0; Second < Seconds; ++Second)
        m_ChatMark.ReduceMark();
    unguard;
}
