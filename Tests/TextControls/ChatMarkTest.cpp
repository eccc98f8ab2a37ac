// The flood marks of an edit box that chats in matches: how lines and repeated sentences raise
// the marks, when chat is limited, how long it stays limited and what the scripts are told while
// the marks drain.
#include "TextControlsTest.h"

#include "Chat/NCChatMark.h"
#include "GameData.h"
#include "Loader/XMLUIManager.h"

namespace
{
// The tests send this one text over and over, so every line after the first counts as a repeat.
const FString Sentence = TEXT("0123456789");
// Paired by position with Formats in SetUp: 1078 gets "limited", 965 "free" and 4410 "$s1 left",
// so the order of both arrays must match.
const INT MessageIds[] = {1078, 965, 4410};

class ChatMarkTest : public TextControlsTest
{
public:
    void SetUp() override
    {
        TextControlsTest::SetUp();
        // Without this registration the chat notices would not reach the journal as "Event 1600"
        // lines.
        XMLUIManager::GetObj()->RegisterUIEvent(1600, Script);
        const TCHAR* const Formats[] = {TEXT("limited"), TEXT("free"), TEXT("$s1 left")};
        for (INT Index = 0; Index < 3; ++Index)
        {
            FQvSystemMsgData Record;
            Record.Format = Formats[Index];
            GQvGameData->SetSystemMsgData(MessageIds[Index], Record);
        }
    }

    // The game data outlives the test.
    void TearDown() override
    {
        for (const INT Id : MessageIds)
            GQvGameData->SetSystemMsgData(Id, FQvSystemMsgData());
        TextControlsTest::TearDown();
    }
};
}

TEST_F(ChatMarkTest, RepeatingASentenceRaisesItsMarkUntilTheEighthLineLimitsChat)
{
    NCChatMark Marks;
    // Each mark is the one before times 1.1 plus 2000, cut to a whole number: 2000 * 1.1 + 2000 =
    // 4200, and 9282 * 1.1 + 2000 = 12210.
    const INT SentenceMarks[] = {2000, 4200, 6620, 9282, 12210, 15431, 18974, 22871};
    const INT SpeedMarks[] = {700, 1470};
    for (INT Line = 0; Line < 8; ++Line)
    {
        Marks.UpdateMarkInMatch(Sentence.Len(), Sentence);
        EXPECT_EQ(Marks.GetSentenceMark(Sentence), SentenceMarks[Line]) << Line;
        if (Line < 2)
        {
            EXPECT_EQ(Marks.GetMark(), SpeedMarks[Line]) << Line;
        }
        EXPECT_EQ(Marks.GetChatLimit(), Line == 7) << Line;
    }
    // The speed mark grows by the same rule with 700 a line: 700, 1470, 2317, 3248, 4272, 5399,
    // 6638, 8001.
    EXPECT_EQ(Marks.GetMark(), 8001);
    EXPECT_EQ(Marks.GetChatLimitRemainSec(), 65);
    EXPECT_EQ(Journal(), Lines({TEXT("Event 1600 SayType=5 Msg=\x7Flimited\x7F")}));
    EXPECT_EQ(Marks.GetSentenceMark(TEXT("other")), -1);
}

TEST_F(ChatMarkTest, DrainingWarnsAt30And10SecondsAndFreesChatAtTheReleaseLevel)
{
    NCChatMark Marks;
    for (INT Line = 0; Line < 8; ++Line)
        Marks.UpdateMarkInMatch(Sentence.Len(), Sentence);
    // Drops the "limited" notice of the eighth line, so that only the draining is compared.
    Journal().Empty();
    INT Seconds = 0;
    // The bound of 100 ends the loop even if chat is never freed.
    while (Marks.GetChatLimit() && Seconds < 100)
    {
        Marks.ReduceMarkInMatch();
        ++Seconds;
    }
    EXPECT_EQ(Seconds, 65);
    // The literals are split after \x7F because the 3, 1 or f that follows would be read as part
    // of the hex escape.
    EXPECT_EQ(Journal(), Lines({TEXT("Event 1600 SayType=5 Msg=\x7F" "30 left\x7F"),
                                    TEXT("Event 1600 SayType=5 Msg=\x7F" "10 left\x7F"),
                                    TEXT("Event 1600 SayType=5 Msg=\x7F" "free\x7F")}));

    Marks.ClearData();
    EXPECT_EQ(Marks.GetMark(), 0);
    EXPECT_EQ(Marks.GetSentenceMark(Sentence), -1);
}

TEST_F(ChatMarkTest, AnEditBoxWithTheChatMarkDrainsOnItsTimerAndClearsWhenDestroyed)
{
    // The console's own windows run their timers first (the caret of each edit box).
    const INT Base = Console->GetTimers().Num();
    NCEditBox* Box = AddBox(new NCEditBox(1, 0, 1, 0, 1, 0));
    Box->GetChatMarkRecord().UpdateMarkInMatch(Sentence.Len(), Sentence);
    // Just over one second, so the mark drains once, from 700 to 500.
    Console->Tick(1.05f);
    EXPECT_EQ(Box->GetChatMarkRecord().GetMark(), 500);
    const TArray<NCTimerInfo>& Timers = Console->GetTimers();
    EXPECT_EQ(Timers.Num(), Base + 2) << "the caret's and the chat mark's";
    // Unregistering comes first because it needs the handle of a living box.
    Frame->UnRegisterChildWindow(Box->GetHandle());
    delete Box;
    Console->Tick(0.01f);
    EXPECT_EQ(Console->GetTimers().Num(), Base) << "every timer of the box dies with it";
}
