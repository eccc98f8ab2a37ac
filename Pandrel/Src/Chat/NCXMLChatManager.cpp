// NCXMLChatManager: arriving chat and system lines raised as UI events for the chat window's
// script, styled notices, chat balloons and the chat window's list boxes.
#include "Chat/NCChatManager.h"

#include "Chat/NCChatChannelManager.h"
#include "Chat/NCChatConsole.h"
#include "Chat/NCChatListBox.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"
#include "Parse.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCIME.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/TextLinkInfo.h"
#include "UserRecord.h"
#include "Window/NCParam.h"
#include "Window/UIEventIDs.h"

#include <algorithm>

namespace
{
constexpr INT SayMessageType = 6;
constexpr INT SystemSayType = 7;
constexpr INT SystemChatType = 5;
constexpr INT WhisperType = 2;
constexpr INT UserLinkType = 3;
// A bit added to the relation by OR, so the other relation bits of the whisper survive.
constexpr INT OwnWhisperRelation = 0x20;
constexpr INT MaxDisplayLength = 1023;
constexpr INT BalloonLength = 32;
constexpr INT StylePlain = 1;
constexpr INT StyleColored = 3;
constexpr INT TypeTwentyOneEvent = 4070;
constexpr DWORD SwitchLabelColor = 0xFFB09B79;
constexpr DWORD SwitchOnColor = 0xFF00FF00;
constexpr DWORD SwitchOffColor = 0xFFFF0000;
constexpr INT DebugLevelCount = 3;
constexpr const ANSICHAR* ChatManagerCheckSource = "Src\\NChatManager";
constexpr INT ChatEditBoxCheckLine = 2504;

// Indexed by the same CLB value as ChatListBoxWords, m_ChatListBoxes and m_DebugLevels, so a
// change of order here has to be made in the enum and the word table too.
const TCHAR* const ChatListBoxNames[NCXMLChatManager::CLB_Count] = {
    TEXT("ChatWnd.NormalChat"), TEXT("ChatWnd.TradeChat"), TEXT("ChatWnd.PartyChat"),
    TEXT("ChatWnd.ClanChat"),   TEXT("ChatWnd.AllyChat"),  TEXT("ChatWnd.SystemMsgWnd.SystemMsgList"),
};
const TCHAR* const ChatListBoxWords[NCXMLChatManager::CLB_Count] = {
    TEXT("normal"), TEXT("trade"), TEXT("party"), TEXT("clan"), TEXT("ally"), TEXT("system"),
};

// The text with its link markup turned into what the line shows (each piece's title), cut to
// the chat's length.
FString DisplayText(const FString& Text)
{
    TArray<TextLinkInfo> Pieces;
    TextLinkInfo::ParseTextLinks(Text, Pieces);
    FString Shown;
    for (const TextLinkInfo& Piece : Pieces)
        Shown += Piece.Title;
    return Shown.Left(MaxDisplayLength);
}

DWORD ChannelColor(INT Type)
{
    // Before the console window or its channel manager exists, lines still get a colour: the
    // default one.
    NCChatChannelManager* Channels = GConsoleWnd ? GConsoleWnd->GetChatChannelManager() : nullptr;
    return Channels ? Channels->GetChannelColor(Type) : NCChatChannelManager::DefaultChannelColor;
}
}

NCXMLChatManager::~NCXMLChatManager()
{
    // The manager owns the capture file. Deleting a null pointer does nothing, so no check is
    // needed when no capture was begun.
    delete m_pCaptureFile;
}

// Queues one piece of a notice and returns its index. Nothing is shown until PrintStyledMessage
// joins the queued pieces in the order they were added.
INT NCChatManager::AddStyledMessage(const FString& Text, INT Style, DWORD Color, INT Flag)
{
    return m_StyledMessages.AddItem(FStyledMessage{Style, Color, Flag, Text});
}

void NCChatManager::GetOnOffStrAndColor(UBOOL bOn, FString& Text, DWORD& Color)
{
    Text = bOn ? TEXT("On") : TEXT("Off");
    Color = bOn ? SwitchOnColor : SwitchOffColor;
}

// For the four types refused here AddChatMessage sends the text as it came, with neither the
// speaker's name nor a link in front.
UBOOL NCXMLChatManager::NeedToMakeTextLink(INT Type)
{
    return Type != 10 && Type != 18 && Type != 19 && Type != 24;
}

void NCXMLChatManager::InitChatWndInfo()
{
    guard(NCXMLChatManager::InitChatWndInfo);
    XMLUIManager* Manager = XMLUIManager::GetObj();
    m_pChatWnd = Manager->GetWindowPtr(TEXT("ChatWnd"));
    // The cast gives null for a window that is missing or of another class, which is why the loops
    // over m_ChatListBoxes test each entry.
    for (INT Index = 0; Index < CLB_Count; ++Index)
        m_ChatListBoxes[Index] = dynamic_cast<NCChatListBox*>(Manager->GetWindowPtr(ChatListBoxNames[Index]));
    // Done before the edit box check, so the list boxes get their levels even when that check
    // fails and returns early.
    ApplyDebugLevels();
    // Without the chat window there is no edit box either, and the check fails the same way.
    auto* EditBox = dynamic_cast<NCEditBox*>(Manager->GetWindowPtr(TEXT("ChatWnd.ChatEditBox")));
    if (!EditBox || !EditBox->GetIMEManager())
    {
        appFailAssert("pChatEditBox && pChatEditBox->m_pIMEManager", ChatManagerCheckSource, ChatEditBoxCheckLine);
        return;
    }
    NCIME::SetChatEditBoxIME(EditBox->GetIMEManager()->GetIME());
    unguard;
}

// The echo of a whisper carries the player's mark in its relation, and the line the player sent
// ("->" before the name) no level.
void NCXMLChatManager::AdjustWhisperSpeaker(INT SpeakerID, const FString& Name, INT& Relation, INT& Level) const
{
    FChatCreature Player;
    if (Console().GetPlayer(Player) && Player.ServerID == SpeakerID)
        Relation |= OwnWhisperRelation;
    if (Name.Left(2) == TEXT("->"))
        Level = -1;
}

FString NCXMLChatManager::MakeSpeakerLink(INT SpeakerID, const FString& Name, DWORD Color, INT Relation, INT Level,
                                          INT ClassID) const
{
    TextLinkInfo Link(UserLinkType, SpeakerID, static_cast<INT>(Color), Name, TEXTLINK_Link, 0);
    // A class ID below zero is stored in the link as 0.
    Link.ClassID = ClassID > 0 ? ClassID : 0;
    Link.Relation = Relation;
    Link.Level = Level;
    FString Out;
    Link.MakeTextLink(Out, 1);
    return Out;
}

// Prepares the line twice: Shown keeps the link markup and makes the speaker a link, while
// Filtered is plain text. From "Ann" saying "hi", Filtered becomes "Ann: hi". The type then picks
// the event and which of the two it carries, and the default route sends both. The length cut is
// made on the text alone, before the name is put in front.
void NCXMLChatManager::AddChatMessage(INT SpeakerID, const FString& Name, const FString& Text, INT Type,
                                      INT Relation, INT Level, INT ClassID)
{
    guard(NCXMLChatManager::AddChatMessage);
    const FString Display = DisplayText(Text);
    FString Shown = Text;
    FString Filtered = Display;
    if (NeedToMakeTextLink(Type))
    {
        // Has to run before the link is built: it changes Relation and Level in place, and both
        // the speaker link and the whisper event below use the changed values.
        if (Type == WhisperType && SpeakerID >= 1)
            AdjustWhisperSpeaker(SpeakerID, Name, Relation, Level);
        const FString Speaker =
            SpeakerID >= 1 ? MakeSpeakerLink(SpeakerID, Name, ChannelColor(Type), Relation, Level, ClassID) : Name;
        Shown = FString::Printf(TEXT("%s: %s"), *Speaker, *Text);
        Filtered = FString::Printf(TEXT("%s: %s"), *Name, *Display);
    }
    switch (Type)
    {
    // The two say types return at once, so they never reach the balloon code below; the other
    // types break out of the switch and do.
    case SystemSayType:
        SendSayLine(SystemSayType, Shown);
        return;
    case SayMessageType:
        SendSayLine(SayMessageType, Filtered);
        return;
    case 14:
        SendTypedLine(MatchChatEvent, Type, Filtered);
        break;
    case 21:
        SendTypedLine(TypeTwentyOneEvent, Type, Filtered);
        break;
    default:
        SendMessageToChatWndScript(Shown, Type, ChatNoSystemMessage, 0, &Filtered, Relation, Level);
        break;
    }
    // A balloon needs a speaker the console window knows. SetChatStringToPawn would accept an
    // unknown one and keep a timed entry for it, so the test here is not a mere repeat of its own.
    const User* Speaker = GConsoleWnd ? GConsoleWnd->GetUserDataInfo(SpeakerID) : nullptr;
    if (Speaker && Speaker->ChatBalloonBlocked == 0)
        SetChatStringToPawn(SpeakerID, Display);
    unguard;
}

void NCXMLChatManager::SendSayLine(INT SayType, const FString& Message)
{
    // The start event goes out first, with no parameters, and the line itself follows in the
    // second event.
    Console().ExecuteUIEvent(SayStartEvent, FString());
    NCParam Param;
    Param.AddParam(TEXT("SayType"), SayType);
    Param.AddParam(TEXT("Message"), Message);
    Console().ExecuteUIEvent(SayEvent, Param.GetText());
}

void NCXMLChatManager::SendTypedLine(INT EventID, INT Type, const FString& Message)
{
    NCParam Param;
    Param.AddParam(TEXT("SayType"), Type);
    // The text travels under "Msg" here but under "Message" in SendSayLine, so a script handler
    // has to read the key that belongs to its event.
    Param.AddParam(TEXT("Msg"), Message);
    Console().ExecuteUIEvent(EventID, Param.GetText());
}

void NCXMLChatManager::AddSystemMessage(const FString& Text, INT SystemMsgIndex, INT MessageType)
{
    guard(NCXMLChatManager::AddSystemMessage);
    // This kind is turned into a system say line and leaves by the say events, even when the text
    // is empty. For the other kinds an empty text is dropped.
    if (MessageType == SayMessageType)
    {
        SendSayLine(SystemSayType, Text);
        return;
    }
    if (!Text.IsEmpty())
        SendMessageToChatWndScript(Text, SystemChatType, SystemMsgIndex, MessageType, nullptr, 0, -1);
    unguard;
}

// Raises the general chat event with only the parameters that suit the type: message index and
// kind for system lines, relation and level for whispers, and the plain text when the caller has
// one.
void NCXMLChatManager::SendMessageToChatWndScript(const FString& Text, INT Type, INT SystemMsgIndex,
                                                  INT MessageType, const FString* Filtered, INT Relation, INT Level)
{
    guard(NCXMLChatManager::SendMessageToChatWndScript);
    NCParam Param;
    Param.AddParam(TEXT("Type"), Type);
    Param.AddParam(TEXT("Msg"), Text);
    if (Type == SystemChatType)
    {
        Param.AddParam(TEXT("SysMsgIndex"), SystemMsgIndex);
        Param.AddParam(TEXT("SysType"), MessageType);
    }
    if (Filtered)
        Param.AddParam(TEXT("FilteredMsg"), *Filtered);
    if (Type == WhisperType)
    {
        // Relation and level are narrowed to a signed byte before they are sent: the own-whisper
        // mark 0x20 stays 32 and a level of -1 stays -1, but 200 would arrive as -56.
        Param.AddParam(TEXT("Relation"), static_cast<INT>(static_cast<signed char>(Relation)));
        Param.AddParam(TEXT("Level"), static_cast<INT>(static_cast<signed char>(Level)));
    }
    Console().ExecuteUIEvent(ChatMessageEvent, Param.GetText());
    // The capture gets the text with its link markup, not the filtered one. Lines sent through
    // SendSayLine or SendTypedLine do not pass here and are not captured.
    if (m_bCapturing)
        CaptureString(Text);
    unguard;
}

// Joins the queued pieces into one system line. Plain pieces go in as they are and coloured ones
// as styled link markup; a piece of any other style is left out. The queue is cleared at the end
// so that the next notice does not repeat these pieces.
void NCXMLChatManager::PrintStyledMessage()
{
    guard(NCXMLChatManager::PrintStyledMessage);
    FString Line;
    for (const FStyledMessage& Piece : m_StyledMessages)
    {
        if (Piece.Style == StylePlain)
            Line += Piece.Text;
        else if (Piece.Style == StyleColored)
        {
            TextLinkInfo Link(0, -1, static_cast<INT>(Piece.Color), Piece.Text, TEXTLINK_Styled, Piece.Flag);
            // From here to the end of the block this string hides the loop's Piece, so the link
            // has to take its colour, text and flag in the line before.
            FString Piece;
            Link.MakeTextLink(Piece, 1);
            Line += Piece;
        }
    }
    Console().AddSystemMessage(Line, ChatNoSystemMessage, ChatNoticeKind);
    ClearStyledMessage();
    unguard;
}

void NCXMLChatManager::AddSimpleOnOffMessage(const FString& Label, UBOOL bOn)
{
    FString State;
    DWORD Color = 0;
    GetOnOffStrAndColor(bOn, State, Color);
    // The pieces are joined without a space, so the label must bring its own. Pieces a caller
    // queued earlier would be printed in front of it.
    AddStyledMessage(Label, StylePlain, SwitchLabelColor, 1);
    AddStyledMessage(State, StyleColored, Color, 1);
    PrintStyledMessage();
}

void NCXMLChatManager::SetChatStringToPawn(INT SpeakerID, const FString& Text)
{
    guard(NCXMLChatManager::SetChatStringToPawn);
    User* Speaker = GConsoleWnd ? GConsoleWnd->GetUserDataInfo(SpeakerID) : nullptr;
    if (Speaker && Speaker->ChatBalloonBlocked != 0)
        return;
    // NPC lines are kept whole. Others are cut from 32 characters on: a text of 31 stays as it is,
    // while one of 32 becomes its first 31 and three dots.
    const UBOOL bWhole = (Speaker && Speaker->bNPC) || Text.Len() < BalloonLength;
    const FString Balloon = bWhole ? Text : Text.Left(BalloonLength - 1) + TEXT("...");
    NCChatMsgInfo* Info = nullptr;
    for (NCChatMsgInfo& Each : m_ChatMsgInfos)
    {
        if (Each.GetCreatureID() == SpeakerID)
            Info = &Each;
    }
    // Each creature has one entry, so a new line from the same speaker renews the time of the old
    // one instead of adding a second. The pointer leads into the array and holds only until the
    // array next changes.
    if (!Info)
        Info = &m_ChatMsgInfos[m_ChatMsgInfos.AddItem(NCChatMsgInfo())];
    Info->SetCreatureID(SpeakerID);
    Info->SetTimeStamp(GetElapsedSeconds());
    if (GConsoleWnd && GConsoleWnd->IsUseGFxChatBox())
        GConsoleWnd->NotifyChangedChatText(SpeakerID);
    if (Speaker && Speaker->Pawn)
    {
        // The count goes up only when a balloon appears where there was none; a new text in a
        // balloon still showing replaces the old one without counting.
        if (Speaker->Pawn->ChatBalloonText.IsEmpty())
            ++Speaker->Pawn->ChatBalloonChangeCount;
        Speaker->Pawn->ChatBalloonText = Balloon;
    }
    unguard;
}

void NCXMLChatManager::Tick(FLOAT DeltaSeconds)
{
    guard(NCXMLChatManager::Tick);
    NCChatManager::Tick(DeltaSeconds);
    // The index moves on only past an entry that is kept. Removing one shifts the next into its
    // place, and that one would be skipped if the index moved too.
    for (INT Index = 0; Index < m_ChatMsgInfos.Num();)
    {
        if (m_ChatMsgInfos[Index].GetTimeStamp() + BalloonSeconds >= GetElapsedSeconds())
        {
            ++Index;
            continue;
        }
        // The creature ID is read from the entry, so the window has to be told before the entry is
        // removed.
        if (GConsoleWnd)
            GConsoleWnd->DeletePawnChatMsg(m_ChatMsgInfos[Index].GetCreatureID());
        m_ChatMsgInfos.Remove(Index);
    }
    unguard;
}

void NCXMLChatManager::ApplyDebugLevels()
{
    for (INT Index = 0; Index < CLB_Count; ++Index)
    {
        if (m_ChatListBoxes[Index])
            m_ChatListBoxes[Index]->SetDebugLevel(m_DebugLevels[Index]);
    }
}

void NCXMLChatManager::EnableChatWndResizing(UBOOL bEnable)
{
    guard(NCXMLChatManager::EnableChatWndResizing);
    // The state is kept even when the chat window or its resize frame is absent; the frame and the
    // list boxes are then each updated if they exist.
    m_bResizing = bEnable;
    if (NCWnd* Grip = m_pChatWnd ? m_pChatWnd->GetResizeFrame() : nullptr)
    {
        if (bEnable)
            Grip->ShowWindow();
        else
            Grip->HideWindow();
    }
    for (NCChatListBox* List : m_ChatListBoxes)
    {
        if (List)
            List->EnableResizing(bEnable);
    }
    unguard;
}

void NCXMLChatManager::ClearAll()
{
    for (NCChatListBox* List : m_ChatListBoxes)
    {
        if (List)
            List->Clear();
    }
}

// Sets or steps the debug level of one list box or of all. "party 2" gives the party list level 2,
// and "party" alone steps it from 0 to 1 to 2 and back to 0. "1" sets all lists to 1.
void NCXMLChatManager::ShowDebug(const FString& Arguments)
{
    guard(NCXMLChatManager::ShowDebug);
    const TCHAR* Stream = *Arguments;
    INT Named = -1;
    // Stops at the first word that matches. ParseCommand moves Stream past that word, so the token
    // read next is the number after it.
    for (INT Index = 0; Index < CLB_Count && Named < 0; ++Index)
        Named = ParseCommand(&Stream, ChatListBoxWords[Index]) ? Index : -1;
    FString Token;
    // -1 stands for no number given, so typing -1 steps the level just as leaving the number out
    // does.
    const INT Number = ParseToken(Stream, Token, 0) ? appAtoi(*Token) : -1;
    if (Named >= 0)
        m_DebugLevels[Named] = Number == -1 ? (m_DebugLevels[Named] + 1) % DebugLevelCount : Number;
    else if (Number != -1)
        std::fill(std::begin(m_DebugLevels), std::end(m_DebugLevels), Number);
    else
    {
        auto AllAre = [this](INT Level) {
            return std::all_of(std::begin(m_DebugLevels), std::end(m_DebugLevels),
                               [Level](INT Each) { return Each == Level; });
        };
        // Without arguments all lists step together: all at 0 go to 1, all at 1 go to 2, and
        // anything else, mixed levels included, goes back to 0.
        const INT Next = AllAre(0) ? 1 : AllAre(1) ? 2 : 0;
        std::fill(std::begin(m_DebugLevels), std::end(m_DebugLevels), Next);
    }
    ApplyDebugLevels();
    unguard;
}
