// NCChatMark: the flood marks of one chat line owner. Every line adds a speed mark for itself and
// a repetition mark for its sentence; marks drain once a second. A mark above the upper limit
// limits chat until every mark has drained to the lower limit. The main chat line counts the text
// as shown (links by their titles) and tells the player in system messages; the edit boxes that
// chat in matches count the length they give and tell their scripts (UI event 1600).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCChatConsole;

// The limits and weights of the flood marks.
struct NCChatLimit
{
    INT MarkLimit = 20000;
    INT ReleaseLevel = 10000;
    INT DrainPerSecond = 200;
    INT PerCharacter = 60;
    INT PerLine = 100;
    INT RepeatBase = 2000;
    FLOAT CarryFactor = 0.1f;

    // The speed mark of a line of Count characters on top of the current mark Mark.
    INT GetSpeedMark(INT Count, INT Mark) const;
    // The repetition mark a sentence with mark Mark adds.
    INT GetSentence(INT Mark) const;
    UBOOL IsMarkOver(INT Mark) const { return Mark > MarkLimit; }
    UBOOL IsChatLimit(INT Mark) const { return Mark > ReleaseLevel; }
    // Marks never pass this.
    INT GetMaxMark() const { return 7200 * DrainPerSecond; }
};

class PANDREL_API NCChatMark
{
public:
    DECLARE_GMALLOC_NEW

    // Notices go to Console; null sends them to the game's console.
    explicit NCChatMark(NCChatConsole* Console = nullptr) : m_pConsole(Console) {}

    // Counts one line of the main chat by the characters it shows (the length is not used);
    // starting the limit shows system message 1078.
    void UpdateMark(INT Length, const FString& Text);
    // One second of draining; at 30 and 10 seconds left (message 4410) and when the limit ends
    // (message 965), the player is told.
    void ReduceMark();
    // Shows how many seconds the limit still holds (message 966).
    void NotifyChatWhileChatLimitMsg();
    // Counts one line of Length characters; the text is compared and kept as given. Starting the
    // limit tells the scripts (UI event 1600).
    void UpdateMarkInMatch(INT Length, const FString& Text);
    // ReduceMark whose notices go to the scripts (UI event 1600).
    void ReduceMarkInMatch();
    UBOOL GetChatLimit() const { return m_bLimited; }
    // Seconds until the limit ends; 0 when chat is free.
    INT GetChatLimitRemainSec() const;
    void ClearData();

    INT GetMark() const { return m_nMark; }
    // The mark of the sentence, -1 when it was never counted.
    INT GetSentenceMark(const FString& Text) const;

private:
    struct FSentence
    {
        FString Text;
        INT Mark;
    };

    void CountLine(INT Count, const FString& Text, UBOOL bInMatch);
    void Drain(UBOOL bInMatch);
    void AddMarkScore(INT& Mark, INT Amount) const;
    void StartLimit(UBOOL bInMatch);
    // UI event 1600 with "SayType" 5 and the message.
    void SendMatchMessage(const FString& Message);
    NCChatConsole& Console() const;

    NCChatConsole* m_pConsole;
    INT m_nMark = 0;
    UBOOL m_bLimited = 0;
    NCChatLimit m_Limit;
    TArray<FSentence> m_Sentences;
};
