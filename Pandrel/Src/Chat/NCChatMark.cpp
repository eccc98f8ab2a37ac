/*
 * Limits how fast and how repetitively a player can chat by scoring the lines. CountLine raises a
 * speed mark and a separate mark for each repeated sentence, and either one going over the
 * threshold turns the limit on. Drain takes one second's worth off the marks, warns as the end
 * nears and lifts the limit once all of them are low enough. Ordinary and match chat share the
 * marks and the flag but differ in how a line is measured and where notices go.
 */
#include "Chat/NCChatMark.h"

#include "GameData.h"
#include "Chat/NCChatConsole.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCParam.h"
#include "Window/NSystemMessageManager.h"
#include "Window/UIEventIDs.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr INT MatchSayType = 5;
constexpr INT ChatLimitStartedMessage = 1078;
constexpr INT ChatLimitEndedMessage = 965;
constexpr INT ChatLimitRemainMessage = 4410;
constexpr INT ChatWhileLimitedMessage = 966;
constexpr INT WarnedRemainSeconds[] = {30, 10};

FString SystemMessageText(INT Id)
{
    return GQvGameData ? GQvGameData->GetSystemMsgFormat(Id) : FString();
}

// The text of a system message whose first parameter is a number of seconds.
FString SecondsMessage(INT Id, INT Seconds)
{
    TArray<FString> Params;
    Params.AddItem(FString::Printf(TEXT("%d"), Seconds));
    FString Message;
    NSystemMessageManager::MakeFullSystemMsg(Message, SystemMessageText(Id), Params, 0);
    return Message;
}

// The line as it shows: the plain runs and the titles of its links.
FString ShownText(const FString& Text)
{
    TArray<TextLinkInfo> Pieces;
    TextLinkInfo::ParseTextLinks(Text, Pieces);
    FString Shown;
    for (const TextLinkInfo& Piece : Pieces)
        Shown += Piece.Title;
    return Shown;
}
}

NCChatConsole& NCChatMark::Console() const
{
    return m_pConsole ? *m_pConsole : NCConsoleChatServices::Get();
}

// The result is an increase, which CountLine adds to the old mark. That mark therefore counts
// twice: once by staying in place and once through CarryFactor. The cast cuts off fractions.
INT NCChatLimit::GetSpeedMark(INT Count, INT Mark) const
{
    return static_cast<INT>(static_cast<FLOAT>(Count * PerCharacter + PerLine) + static_cast<FLOAT>(Mark) * CarryFactor);
}

INT NCChatLimit::GetSentence(INT Mark) const
{
    return static_cast<INT>(static_cast<FLOAT>(Mark) * CarryFactor + static_cast<FLOAT>(RepeatBase));
}

void NCChatMark::AddMarkScore(INT& Mark, INT Amount) const
{
    // Adds in 64 bits, so the sum cannot overflow before the cap is applied.
    Mark = static_cast<INT>(std::min<SQWORD>(static_cast<SQWORD>(Mark) + Amount, m_Limit.GetMaxMark()));
}

void NCChatMark::UpdateMark(INT, const FString& Text)
{
    guard(NCChatMark::UpdateMark);
    if (Text.IsEmpty())
        return;
    // Scores the line as it shows, so link markup neither adds to the length nor makes lines that
    // look alike differ.
    const FString Shown = ShownText(Text);
    CountLine(Shown.Len(), Shown, 0);
    unguard;
}

void NCChatMark::UpdateMarkInMatch(INT Length, const FString& Text)
{
    guard(NCChatMark::UpdateMarkInMatch);
    if (Text.IsEmpty())
        return;
    CountLine(Length, Text, 1);
    unguard;
}

void NCChatMark::CountLine(INT Count, const FString& Text, UBOOL bInMatch)
{
    AddMarkScore(m_nMark, m_Limit.GetSpeedMark(Count, m_nMark));
    // Testing m_bLimited first keeps the start notice to one per limit, even when the speed mark
    // and a sentence mark both go over on the same line.
    if (!m_bLimited && m_Limit.IsMarkOver(m_nMark))
        StartLimit(bInMatch);
    for (FSentence& Sentence : m_Sentences)
    {
        if (!Sentence.Text.Equals(Text))
            continue;
        AddMarkScore(Sentence.Mark, m_Limit.GetSentence(Sentence.Mark));
        if (!m_bLimited && m_Limit.IsMarkOver(Sentence.Mark))
            StartLimit(bInMatch);
        return;
    }
    // A text without a record only gets one here; its mark grows when the same text comes again.
    m_Sentences.AddItem(FSentence{Text, m_Limit.RepeatBase});
}

void NCChatMark::ReduceMark()
{
    guard(NCChatMark::ReduceMark);
    Drain(0);
    unguard;
}

void NCChatMark::ReduceMarkInMatch()
{
    guard(NCChatMark::ReduceMarkInMatch);
    Drain(1);
    unguard;
}

void NCChatMark::Drain(UBOOL bInMatch)
{
    m_nMark = std::max(m_nMark - m_Limit.DrainPerSecond, 0);
    UBOOL bAllClear = !m_Limit.IsChatLimit(m_nMark);
    for (FSentence& Sentence : m_Sentences)
    {
        Sentence.Mark = std::max(Sentence.Mark - m_Limit.DrainPerSecond, 0);
        if (m_Limit.IsChatLimit(Sentence.Mark))
            bAllClear = 0;
    }
    // Has to follow the draining above, as it is computed from the lowered marks. A warning goes
    // out only when the count is exactly 30 or 10.
    const INT Remain = GetChatLimitRemainSec();
    if (std::find(std::begin(WarnedRemainSeconds), std::end(WarnedRemainSeconds), Remain) != std::end(WarnedRemainSeconds))
    {
        const FString Message = SecondsMessage(ChatLimitRemainMessage, Remain);
        if (bInMatch)
            SendMatchMessage(Message);
        else
            Console().AddSystemMessage(Message, ChatNoSystemMessage, ChatNoticeKind);
    }
    if (m_bLimited && bAllClear)
    {
        m_bLimited = 0;
        if (bInMatch)
            SendMatchMessage(SystemMessageText(ChatLimitEndedMessage));
        else
            Console().AddSystemMessage(ChatLimitEndedMessage);
    }
}

void NCChatMark::NotifyChatWhileChatLimitMsg()
{
    guard(NCChatMark::NotifyChatWhileChatLimitMsg);
    Console().AddSystemMessage(SecondsMessage(ChatWhileLimitedMessage, GetChatLimitRemainSec()), ChatNoSystemMessage,
                               ChatNoticeKind);
    unguard;
}

// The slowest mark decides, rounded up to whole seconds. If the release level were 100 and the
// drain 20, a mark of 250 would need 150 / 20 = 7.5, so 8 seconds. The drain is a DOUBLE because
// integer division would lose the fraction before it could be rounded up.
INT NCChatMark::GetChatLimitRemainSec() const
{
    guard(NCChatMark::GetChatLimitRemainSec);
    if (!m_bLimited)
        return 0;
    const DOUBLE Drain = static_cast<DOUBLE>(m_Limit.DrainPerSecond);
    const DOUBLE Own = std::ceil(std::max(m_nMark - m_Limit.ReleaseLevel, 0) / Drain);
    DOUBLE Longest = 0.0;
    for (const FSentence& Sentence : m_Sentences)
        Longest = std::ceil(std::max(Longest, std::max(Sentence.Mark - m_Limit.ReleaseLevel, 0) / Drain));
    return static_cast<INT>(std::max(Own, Longest));
    unguard;
}

void NCChatMark::ClearData()
{
    m_nMark = 0;
    m_bLimited = 0;
    m_Sentences.Empty();
}

INT NCChatMark::GetSentenceMark(const FString& Text) const
{
    for (const FSentence& Sentence : m_Sentences)
    {
        if (Sentence.Text.Equals(Text))
            return Sentence.Mark;
    }
    // Tells a text without a record from one whose mark has drained to 0.
    return -1;
}

void NCChatMark::StartLimit(UBOOL bInMatch)
{
    m_bLimited = 1;
    if (bInMatch)
        SendMatchMessage(SystemMessageText(ChatLimitStartedMessage));
    else
        Console().AddSystemMessage(ChatLimitStartedMessage);
}

void NCChatMark::SendMatchMessage(const FString& Message)
{
    NCParam Param;
    Param.AddParam(TEXT("SayType"), MatchSayType);
    Param.AddParam(TEXT("Msg"), Message);
    Console().ExecuteUIEvent(MatchChatEvent, Param.GetText());
}
