// The Dazov notices, the card up-down game's Flash objects with their signed values and its
// requests, and the music companion: its replies read into a player state, bad replies refused.
#include "PremiumTest.h"
#include "Handlers/QvSonvaleXMLManager.h"

// Plays console receivers by name with stack values and compares what comes out: recorded text
// lines, the last Flash object or the requests sent. Companion replies take another path and go
// straight into ProcessSonvalePacket, whose result and recorded lines are both checked. Reply
// builds the XML and State builds the event line it should give. Both hold the same titles, song
// buttons and play state, so a change to one needs the same change in the other.
class MiniEventsTest : public PremiumTest
{
protected:
    // A reply with the mode's, the playlist's and the volume's parts as given.
    static FString Reply(const char* Mode, const char* PlayList = "<playlist title=\"Evening Set\" prevbutton=\"true\" "
                                                                   "nextbutton=\"false\"/>",
                         const char* Volume = "<volume>60</volume>")
    {
        return FString::FromUtf8(std::string("<api>") + Mode + PlayList +
                                 "<song title=\"River Lights \xE2\x99\xAA\" prevbutton=\"false\" nextbutton=\"true\"/>"
                                 "<state>play</state>" + Volume + "</api>");
    }
    static FString State(const TCHAR* Radio, const TCHAR* PlayListPrev, const TCHAR* Volume)
    {
        // Text values stand between bars and numbers stand bare. The next button of the playlist
        // is fixed at 0 because no accepted reply sets it to "true".
        return FString::Printf(TEXT("5460 IsRadioMode=%s CurrentPlayListName=|Evening Set| IsEnablePlayListPrevButton=%s "
                                    "IsEnablePlayListNextButton=0 CurrentPlaySongName=|River Lights \u266A| "
                                    "IsEnableSongPrevButton=0 IsEnableSongNextButton=1 IsPlayingNow=1 Volume=%s"),
                               Radio, PlayListPrev, Volume);
    }
};

TEST_F(MiniEventsTest, DazovAndCompanionNoticesRaiseTheirEvents)
{
    // A row holds the receiver, its stack values and the lines expected. The 0xFF shows that
    // bStart is read as a signed byte: 255 - 256 = -1. The disconnect and error notices carry no
    // values, so their lines are the bare event number.
    PlayCases({
        {TEXT("OnDazovAdventPointInfo"), {120}, {TEXT("5100 DazovPoint=120")}},
        {TEXT("OnDazovAdventEffect"), {59}, {TEXT("5110 RemainSeconds=59")}},
        {TEXT("OnDazovAdventTimeChange"), {0xFF, 3600}, {TEXT("5120 bStart=-1 dazovTime=3600")}},
        {TEXT("QvSonvaleDisconnected"), {}, {TEXT("5461")}},
        {TEXT("QvSonvaleAlreadyConnected"), {}, {TEXT("5462")}},
        {TEXT("QvSonvaleFileCorrupted"), {}, {TEXT("5463")}},
        {TEXT("QvSonvaleWebCertificationNotRespond"), {}, {TEXT("5464")}},
    });
}

TEST_F(MiniEventsTest, TheCardGamesMessagesAreFlashObjectsOfSignedValues)
{
    struct FCase
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        const char* Expected;
    };
    // The values are cut to their width and then read as signed. As 16 bits, 0xFFFF is -1 and
    // 0x10005 keeps its low half, 5. As bytes, 0x80 is -128 and 0xFE is -2. Info stays 300, which
    // a byte could not hold.
    const FCase Cases[] = {
        {TEXT("OnReceiveExCardUpdownGameStart"), {0xFFFF, 0x10005}, "10240 {RemainTime=-1 TryCount=5}"},
        {TEXT("OnReceiveExCardUpdownGamePickResult"), {0x80}, "10250 {Result=-128}"},
        {TEXT("OnReceiveExCardUpdownGamePrepReward"), {57, 2, 58, 1},
         "10260 {PrimaryItemID=57 PrimaryItemAmount=2 SecondaryItemID=58 SecondaryItemAmount=1}"},
        {TEXT("OnReceiveExCardUpdownGameRewardReply"), {1, 0xFE, 300}, "10270 {Result=1 Reason=-2 Info=300}"},
        {TEXT("OnReceiveExCardUpdownGameQuit"), {3}, "10280 {Reason=3}"},
    };
    for (const FCase& Case : Cases)
    {
        // LastFlash knows just the latest event, so the comparison has to follow each Play
        // directly.
        Play(Case.Receiver, Case.Values);
        EXPECT_EQ(LastFlash(), Case.Expected);
    }
    SendCases({
        {[](NConsoleWnd& C) { C.CardUpdownGamePickNumber(4); }, TEXT("CardUpdownGamePickNumber 4")},
        {[](NConsoleWnd& C) { C.CardUpdownGameRewardRequest(); }, TEXT("CardUpdownGameRewardRequest")},
        {[](NConsoleWnd& C) { C.CardUpdownGameRetry(); }, TEXT("CardUpdownGameRetry")},
        {[](NConsoleWnd& C) { C.CardUpdownGameQuit(); }, TEXT("CardUpdownGameQuit")},
    });
}

TEST_F(MiniEventsTest, EachCompanionReplyBecomesACompletePlayersState)
{
    // The reply's size is not limited: a long one is read like a short one.
    const std::string LongVolume = "<volume>60</volume><note>" + std::string(70 * 1024, 'x') + "</note>";
    // Mode is 1 for exactly "radio"; "Radio", "playlist" and an empty element give 0. A button is
    // 1 for "true", while "yes" gives 0. Attribute order, extra attributes and unknown elements do
    // not matter. The volume is the leading number: " -5 dB" gives -5, "loud" gives 0, and
    // 99999999999 stops at the INT maximum, 2147483647.
    const struct
    {
        FString Reply;
        FString Expected;
    } Cases[] = {
        {Reply("<mode>radio</mode>"), State(TEXT("1"), TEXT("1"), TEXT("60"))},
        {Reply("<mode>playlist</mode>"), State(TEXT("0"), TEXT("1"), TEXT("60"))},
        {Reply("<mode>Radio</mode>"), State(TEXT("0"), TEXT("1"), TEXT("60"))},
        {Reply("<mode>radio</mode>", "<playlist title=\"Evening Set\" prevbutton=\"yes\" nextbutton=\"\"/>"),
         State(TEXT("1"), TEXT("0"), TEXT("60"))},
        {Reply("<mode/>", "<playlist nextbutton=\"false\" title=\"Evening Set\" prevbutton=\"true\" extra=\"1\"/>",
               "<volume> -5 dB</volume><other/>"),
         State(TEXT("0"), TEXT("1"), TEXT("-5"))},
        {Reply("<mode>radio</mode>", "<playlist title=\"Evening Set\" prevbutton=\"true\" nextbutton=\"false\"/>",
               "<volume>loud</volume>"),
         State(TEXT("1"), TEXT("1"), TEXT("0"))},
        {Reply("<mode>radio</mode>", "<playlist title=\"Evening Set\" prevbutton=\"true\" nextbutton=\"false\"/>",
               "<volume>99999999999</volume>"),
         State(TEXT("1"), TEXT("1"), TEXT("2147483647"))},
        {Reply("<mode>radio</mode>", "<playlist title=\"Evening Set\" prevbutton=\"true\" nextbutton=\"false\"/>",
               LongVolume.c_str()),
         State(TEXT("1"), TEXT("1"), TEXT("60"))},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TRUE(Console->ProcessSonvalePacket(Case.Reply)) << Utf8(Case.Reply);
        // The cases share one console, and each must give exactly one line holding the full state.
        // A volume left over from the -5 row would show in the "loud" row after it.
        EXPECT_TEXT_EQ(TakeLines(), Lines({*Case.Expected}));
    }
    // The receiver is found by this exact spelling. Playing it sends no request and raises no
    // recorded event.
    Play(TEXT("ConnctToSonvaleApp"), {});
    EXPECT_EQ(Requests().Num(), 0);
    EXPECT_TEXT_EQ(TakeLines(), TArray<FString>());
}

TEST_F(MiniEventsTest, BadCompanionRepliesRaiseNothing)
{
    // An element may be empty but not absent: the accepted cases include an empty mode and an
    // empty nextbutton, while here a missing mode, playlist, volume or nextbutton refuses the
    // whole reply. Names are case-sensitive, so Volume does not count as volume. A document type
    // with an entity is refused although the rest is complete, and so is an api element that is
    // not the root.
    const FString Cases[] = {
        FString(),
        TEXT("not xml"),
        Reply("<mode>radio"),
        Reply(""),
        Reply("<mode>radio</mode>", "<playlist title=\"Evening Set\" prevbutton=\"true\"/>"),
        Reply("<mode>radio</mode>", ""),
        Reply("<mode>radio</mode>", "<playlist title=\"Evening Set\" prevbutton=\"true\" nextbutton=\"false\"/>", ""),
        Reply("<mode>radio</mode>", "<playlist title=\"Evening Set\" prevbutton=\"true\" nextbutton=\"false\"/>",
              "<Volume>60</Volume>"),
        FString::FromUtf8("<!DOCTYPE api [<!ENTITY a \"radio\">]>") + Reply("<mode>&a;</mode>"),
        FString::FromUtf8("<reply><api/></reply>"),
    };
    for (const FString& Case : Cases)
    {
        EXPECT_FALSE(Console->ProcessSonvalePacket(Case)) << Utf8(Case.Left(80));
        // The recorder is not cleared between cases, since no case may leave a line in it.
        EXPECT_EQ(Recorder.Lines().Num(), 0) << Utf8(Case.Left(80));
    }
}
