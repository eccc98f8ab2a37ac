// The flood marks of the main chat line: how lines and repeated sentences raise the marks, when
// chat is limited, what the player is told while the marks drain, and how links are counted.
#include "ChatTest.h"

#include "Chat/NCChatMark.h"
#include "TextControls/TextLinkInfo.h"

namespace
{
const FString TenCharacters = TEXT("0123456789");

class FloodLimitTest : public ChatTest
{
public:
    void SetUp() override
    {
        ChatTest::SetUp();
        // Text 966 answers a player who chats while limited, and 4410 is the countdown warning;
        // $s1 takes the seconds in both.
        SetSystemMessage(966, TEXT("wait $s1 s"));
        SetSystemMessage(4410, TEXT("$s1 s left"));
    }

    void SendEightTimes()
    {
        // The length passed is 0, yet the line still counts with its ten characters: the main chat
        // measures the text itself.
        for (INT Line = 0; Line < 8; ++Line)
            Marks.UpdateMark(0, TenCharacters);
    }

    NCChatMark Marks{&Recorder};
};
}

TEST_F(FloodLimitTest, ALineAddsItsSpeedMarkAndARepeatAddsToItsSentence)
{
    Marks.UpdateMark(0, TenCharacters);
    // Ten characters at 60 each plus 100 per line make 700. Before the next line is added the old
    // mark grows by a tenth: 700 + 70 + 700 = 1470. The sentence mark grows alike with 2000 per
    // repeat: 2000 + 200 + 2000 = 4200.
    EXPECT_EQ(Marks.GetMark(), 700);
    EXPECT_EQ(Marks.GetSentenceMark(TenCharacters), 2000);
    Marks.UpdateMark(0, TenCharacters);
    EXPECT_EQ(Marks.GetMark(), 1470);
    EXPECT_EQ(Marks.GetSentenceMark(TenCharacters), 4200);
    EXPECT_EQ(Marks.GetSentenceMark(TEXT("0123456789 ")), -1) << "sentences compare exactly";
    EXPECT_FALSE(Marks.GetChatLimit());
    EXPECT_EQ(Marks.GetChatLimitRemainSec(), 0);
    EXPECT_TEXT_EQ(Journal(), Lines({}));
}

TEST_F(FloodLimitTest, TheEighthRepeatLimitsChatFor65Seconds)
{
    // Each step is the last mark times 1.1, cut to a whole number, plus 2000. The line mark
    // reaches only 8001, so it is the repeated sentence that brings the limit.
    const INT SentenceMarks[] = {2000, 4200, 6620, 9282, 12210, 15431, 18974, 22871};
    for (INT Line = 0; Line < 8; ++Line)
    {
        Marks.UpdateMark(0, TenCharacters);
        EXPECT_EQ(Marks.GetSentenceMark(TenCharacters), SentenceMarks[Line]) << Line;
        EXPECT_EQ(Marks.GetChatLimit(), Line == 7) << Line;
    }
    EXPECT_EQ(Marks.GetMark(), 8001);
    EXPECT_EQ(Marks.GetChatLimitRemainSec(), 65);
    Marks.NotifyChatWhileChatLimitMsg();
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("Message 1078"), TEXT("Message -1 2 wait 65 s")}));
}

TEST_F(FloodLimitTest, DrainingWarnsAt30And10SecondsAndFreesChatAtTheReleaseLevel)
{
    SendEightTimes();
    // Drops the message that announced the limit, leaving only what draining reports.
    Journal().Empty();
    INT Seconds = 0;
    // The bound of 100 ends the loop even if chat is never freed.
    while (Marks.GetChatLimit() && Seconds < 100)
    {
        Marks.ReduceMark();
        ++Seconds;
    }
    // Each second takes 200 off: 22871 - 65 * 200 = 9871, the first value below 10000. One second
    // earlier the mark is still 10071.
    EXPECT_EQ(Seconds, 65);
    EXPECT_EQ(Marks.GetSentenceMark(TenCharacters), 9871);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("Message -1 2 30 s left"), TEXT("Message -1 2 10 s left"), TEXT("Message 965")}));

    Marks.ClearData();
    EXPECT_EQ(Marks.GetMark(), 0);
    EXPECT_EQ(Marks.GetSentenceMark(TenCharacters), -1);
}

TEST_F(FloodLimitTest, MarksStopAtTheCapSoTheLongestLimitIs7150Seconds)
{
    const FString Long = FString::Printf(TEXT("%01000d"), 1);
    for (INT Line = 0; Line < 60; ++Line)
        Marks.UpdateMark(0, Long);
    EXPECT_EQ(Marks.GetMark(), 1440000);
    EXPECT_EQ(Marks.GetSentenceMark(Long), 1440000);
    // From the cap down to 10000 at 200 a second: 1430000 / 200 = 7150.
    EXPECT_EQ(Marks.GetChatLimitRemainSec(), 7150);
    EXPECT_EQ(JournalCount(TEXT("Message 1078")), 1) << "the limit starts once";
}

TEST_F(FloodLimitTest, ALinkCountsByItsTitleInTheMainChatAndByTheGivenLengthInMatches)
{
    FString Link;
    TextLinkInfo(1, 57, 0xFF00FF00, TEXT("Sword"), TEXTLINK_Link, 0).MakeTextLink(Link, 1);
    const FString Line = TEXT("buy ") + Link;

    Marks.UpdateMark(Line.Len(), Line);
    // The link counts as its title, so the line is "buy Sword" with nine characters, and that is
    // also the text its sentence mark is kept under.
    EXPECT_EQ(Marks.GetMark(), 9 * 60 + 100);
    EXPECT_EQ(Marks.GetSentenceMark(TEXT("buy Sword")), 2000);

    // A fresh object, since the marks above would add to these. In a match the raw line with its
    // link markup is the sentence.
    NCChatMark InMatch(&Recorder);
    InMatch.UpdateMarkInMatch(Line.Len(), Line);
    EXPECT_EQ(InMatch.GetMark(), Line.Len() * 60 + 100);
    EXPECT_EQ(InMatch.GetSentenceMark(Line), 2000);
}
