// The Dazov notices, the card up-down game's Flash objects with their signed values and its
// requests, and the music companion: its replies read into a player state, bad replies refused.
#include "PremiumTest.h"
#include "Handlers/QvSonvaleXMLManager.h"

class MiniEventsTest : public PremiumTest
{
protected:
    static FString Reply(const char* Mode, const char* Volume = "60")
    {
        return FString::FromUtf8(std::string("<SonvaleReply>") + Mode +
                                 "<PlayList name=\"Evening Set\" prev=\"1\" next=\"0\"/>"
                                 "<Song name=\"River Lights \xE2\x99\xAA\" prev=\"0\" next=\"1\"/>"
                                 "<State playing=\"1\"/><Volume value=\"" + Volume + "\"/></SonvaleReply>");
    }
};

TEST_F(MiniEventsTest, DazovAndCompanionNoticesRaiseTheirEvents)
{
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

TEST_F(MiniEventsTest, ACompanionReplyBecomesThePlayersState)
{
    EXPECT_TRUE(Console->ProcessSonvalePacket(Reply("<Mode radio=\"0\"/>")));
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("5460 IsRadioMode=0 CurrentPlayListName=|Evening Set| IsEnablePlayListPrevButton=1 "
                               "IsEnablePlayListNextButton=0 CurrentPlaySongName=|River Lights \u266A| "
                               "IsEnableSongPrevButton=0 IsEnableSongNextButton=1 IsPlayingNow=1 Volume=60")}));
    Console->ConnctToSonvaleApp();
    EXPECT_EQ(Requests().Num(), 0);
}

TEST_F(MiniEventsTest, BadCompanionRepliesRaiseNothing)
{
    const FString Oversized = FString::FromUtf8("<SonvaleReply>" + std::string(QvSonvaleXMLManager::MaxReplyBytes, ' ') +
                                                "</SonvaleReply>");
    const FString Cases[] = {
        FString(),
        TEXT("not xml"),
        Reply("<Mode radio=\"0\">"),
        Reply(""),
        Reply("<Mode radio=\"256\"/>"),
        Reply("<Mode radio=\"1x\"/>"),
        Reply("<Mode radio=\"1\"/>", "99999999999"),
        FString::FromUtf8("<!DOCTYPE SonvaleReply [<!ENTITY a \"1\">]>") + Reply("<Mode radio=\"&a;\"/>"),
        TEXT("<OtherReply/>"),
        Oversized,
    };
    for (const FString& Case : Cases)
    {
        EXPECT_FALSE(Console->ProcessSonvalePacket(Case)) << Utf8(Case.Left(80));
        EXPECT_EQ(Recorder.Lines().Num(), 0) << Utf8(Case.Left(80));
    }
}
