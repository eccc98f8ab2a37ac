#include "Chat/NCChatMark.h"

#include "GameData.h"
#include "Window/NCParam.h"
#include "Window/NSystemMessageManager.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr INT MatchSayType = 5;
constexpr INT ChatLimitStartedMessage = 1078;
constexpr INT ChatLimitEndedMessage = 965;
constexpr INT ChatLimitRemainMessage = 4410;
constexpr INT WarnedRemainSeconds[] = {30, 10};

FString SystemMessageText(INT Id)
{
    return GQvGameData ? GQvGameData->GetSystemMsgFormat(Id) : FString();
}
}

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
    Mark = static_cast<INT>(std::min<SQWORD>(static_cast<SQWORD>(Mark) + Amount, m_Limit.GetMaxMark()));
}

void NCChatMark::UpdateMarkInMatch(INT Length, const FString& Text)
{
    guard(NCChatMark::UpdateMarkInMatch);
    if (Text.IsEmpty())
        return;
    AddMarkScore(m_nMark, m_Limit.GetSpeedMark(Length, m_nMark));
    if (!m_bLimited && m_Limit.IsMarkOver(m_nMark))
        StartLimit();
    for (FSentence& Sentence : m_Sentences)
    {
        if (!Sentence.Text.Equals(Text))
            continue;
        AddMarkScore(Sentence.Mark, m_Limit.GetSentence(Sentence.Mark));
        if (!m_bLimited && m_Limit.IsMarkOver(Sentence.Mark))
            StartLimit();
        return;
    }
    m_Sentences.AddItem(FSentence{Text, m_Limit.RepeatBase});
    unguard;
}

void NCChatMark::ReduceMarkInMatch()
{
    guard(NCChatMark::ReduceMarkInMatch);
    m_nMark = std::max(m_nMark - m_Limit.DrainPerSecond, 0);
    UBOOL bAllClear = !m_Limit.IsChatLimit(m_nMark);
    for (FSentence& Sentence : m_Sentences)
    {
        Sentence.Mark = std::max(Sentence.Mark - m_Limit.DrainPerSecond, 0);
        if (m_Limit.IsChatLimit(Sentence.Mark))
            bAllClear = 0;
    }
    const INT Remain = GetChatLimitRemainSec();
    if (std::find(std::begin(WarnedRemainSeconds), std::end(WarnedRemainSeconds), Remain) != std::end(WarnedRemainSeconds))
    {
        TArray<FString> Params;
        Params.AddItem(FString::Printf(TEXT("%d"), Remain));
        FString Message;
        NSystemMessageManager::MakeFullSystemMsg(Message, SystemMessageText(ChatLimitRemainMessage), Params, 0);
        SendMatchMessage(Message);
    }
    if (m_bLimited && bAllClear)
    {
        m_bLimited = 0;
        SendMatchMessage(SystemMessageText(ChatLimitEndedMessage));
    }
    unguard;
}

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
    return -1;
}

void NCChatMark::StartLimit()
{
    m_bLimited = 1;
    SendMatchMessage(SystemMessageText(ChatLimitStartedMessage));
}

void NCChatMark::SendMatchMessage(const FString& Message)
{
    NCParam Param;
    Param.AddParam(TEXT("SayType"), MatchSayType);
    Param.AddParam(TEXT("Msg"), Message);
    ExecuteUIEvent(MatchChatEvent, Param.GetText());
}
