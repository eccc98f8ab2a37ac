// NCChatMark: the flood marks of one chat line owner. Every line adds a speed mark for itself and
// a repetition mark for its sentence; marks drain once a second. A mark above the upper limit
// limits chat until every mark has drained to the lower limit. Here is the variant of the edit
// boxes that chat in matches: its notices go to the scripts as UI event 1600.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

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

    // Counts one line of Length characters; the text is compared and kept as given. Starting the
    // limit tells the scripts (UI event 1600).
    void UpdateMarkInMatch(INT Length, const FString& Text);
    // One second of draining; at 30 and 10 seconds left, and when the limit ends, the scripts
    // are told.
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

    void AddMarkScore(INT& Mark, INT Amount) const;
    void StartLimit();
    // UI event 1600 with "SayType" 5 and the message.
    static void SendMatchMessage(const FString& Message);

    INT m_nMark = 0;
    UBOOL m_bLimited = 0;
    NCChatLimit m_Limit;
    TArray<FSentence> m_Sentences;
};
