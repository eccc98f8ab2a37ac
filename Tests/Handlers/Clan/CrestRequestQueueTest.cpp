// The crest requests: a texture loaded already or found in the crest package is used at once;
// otherwise one request per crest kind goes to the server at a time, equal requests are asked
// once, and requests of changed or vanished clans are brought in line or dropped.
#include "ClanTest.h"

#include "URLDownloader.h"

#include <random>

class CrestRequestQueueTest : public ClanTest
{
protected:
    // The server requests for crests and the emblem notices, in order.
    // The crest requests among the recorded requests from the request First on.
    TArray<FString> CrestRequests(INT First = 0)
    {
        TArray<FString> Out;
        for (const FString& Line : NetworkRequestLines(*Engine.GetNetworkHandler(), First))
        {
            const FString Operation = Line.Left(Line.InStr(TEXT(" ")));
            if (Operation == TEXT("RequestPledgeCrest") || Operation == TEXT("RequestAllyCrest") ||
                Operation == TEXT("RequestPledgeEmblem") || Operation == TEXT("NotifyPledgeEmblemExist"))
                Out.AddItem(Line);
        }
        return Out;
    }
    // The engine's answer to a request: the texture is made and the request finished.
    void Answer(INT Kind, INT WorldID, INT CrestID)
    {
        Play(TEXT("SetImportedCrestID"), {Kind, CrestID, *MakeCrest(Kind, WorldID, CrestID)->GetName()});
        Play(TEXT("FinishMakingCrest"), {Kind, WorldID, CrestID});
    }
};

TEST_F(CrestRequestQueueTest, ClansOfOneAllianceAskForItsCrestOnce)
{
    Play(TEXT("AddPledgeInfo"), {7, 0, 3, 90, 0, 0, 1});
    Play(TEXT("AddPledgeInfo"), {8, 0, 3, 90, 0, 0, 1});
    EXPECT_TEXT_EQ(CrestRequests(), Lines({TEXT("RequestAllyCrest 1|3|90")}));
    EXPECT_EQ(Crests().GetQueue(1)->GetQueue().Num(), 1);
    Answer(1, 1, 90);
    EXPECT_NE(Console->GetAllyCrestTex(7), nullptr);
    EXPECT_EQ(Console->GetAllyCrestTex(8), Console->GetAllyCrestTex(7));
    EXPECT_EQ(Crests().GetQueue(1)->GetQueue().Num(), 0);
    EXPECT_EQ(CrestRequests().Num(), 1);
}

// A kind waits until a crest of its kind finishes; any crest does, even one it did not queue, so
// that an answer it did not expect never keeps the kind waiting: the front request then goes
// again.
TEST_F(CrestRequestQueueTest, AnyFinishedCrestOfAKindEndsItsWait)
{
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, 1});
    Play(TEXT("AddPledgeInfo"), {8, 42, 0, 0, 61, 0, 1});
    EXPECT_TEXT_EQ(CrestRequests(), Lines({TEXT("RequestPledgeCrest 7|41"), TEXT("RequestPledgeEmblem 8|61")}));
    Play(TEXT("FinishMakingCrest"), {1, 1, 90});
    EXPECT_EQ(CrestRequests().Num(), 2) << "another kind's answer ends nothing";
    Play(TEXT("FinishMakingCrest"), {0, 1, 99});
    EXPECT_TEXT_EQ(CrestRequests(), Lines({TEXT("RequestPledgeCrest 7|41"), TEXT("RequestPledgeEmblem 8|61"),
                                           TEXT("RequestPledgeCrest 7|41")}));
    Answer(0, 1, 41);
    EXPECT_TEXT_EQ(CrestRequests(), Lines({TEXT("RequestPledgeCrest 7|41"), TEXT("RequestPledgeEmblem 8|61"),
                                           TEXT("RequestPledgeCrest 7|41"), TEXT("RequestPledgeCrest 8|42")}));
}

TEST_F(CrestRequestQueueTest, AQueuedRequestFollowsItsClansCrestOrIsDropped)
{
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, 1});
    Play(TEXT("AddPledgeInfo"), {8, 42, 0, 0, 0, 0, 1});
    Play(TEXT("AddPledgeInfo"), {9, 43, 0, 0, 0, 0, 1});
    Record(8)->CrestID = 52;
    Record(9)->CrestID = 0;
    Answer(0, 1, 41);
    Answer(0, 1, 52);
    EXPECT_TEXT_EQ(CrestRequests(), Lines({TEXT("RequestPledgeCrest 7|41"), TEXT("RequestPledgeCrest 8|52")}));
    EXPECT_EQ(Crests().GetQueue(0)->GetQueue().Num(), 0);
    EXPECT_TRUE(Crests().GetQueue(0)->IsIdle());
}

// When a request finishes, the requests of vanished crests are dropped from the front and the next
// one, brought in line with its clan's new crest, is sent at once, however many went before it.
TEST_F(CrestRequestQueueTest, TheNextRequestBehindDroppedOnesIsSentWhenOneFinishes)
{
    for (const INT ClanID : {6, 7, 8, 9})
        Play(TEXT("AddPledgeInfo"), {ClanID, 34 + ClanID, 0, 0, 0, 0, 1});
    Record(7)->CrestID = 0;
    Record(8)->CrestID = 0;
    Record(9)->CrestID = 53;
    Answer(0, 1, 40);
    EXPECT_TEXT_EQ(CrestRequests(), Lines({TEXT("RequestPledgeCrest 6|40"), TEXT("RequestPledgeCrest 9|53")}));
    EXPECT_FALSE(Crests().GetQueue(0)->IsIdle());
}

// A crest neither loaded nor in the crest package is asked of the server; the load line is its
// only trace in the log.
TEST_F(CrestRequestQueueTest, ACrestNotInThePackageLeavesOnlyTheLoadLine)
{
    FLogCapture Log;
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, 1});
    EXPECT_TEXT_EQ(CrestRequests(), Lines({TEXT("RequestPledgeCrest 7|41")}));
    TArray<FString> AboutTheCrest;
    for (const FLogCapture::FLine& Line : Log.Lines())
    {
        if (Line.Text.InStr(TEXT("Crest_0_1_41")) != INDEX_NONE)
            AboutTheCrest.AddItem(Line.Text);
    }
    EXPECT_TEXT_EQ(AboutTheCrest, Lines({TEXT("Load crest 'Crest.Crest_0_1_41'...")}));
}

// The console's engine names each crest texture looked for: the made texture, then the package's.
TEST_F(CrestRequestQueueTest, TheConsolesEngineNamesTheCrests)
{
    MakeCrest(1, 1, 90);
    Engine.CrestNameCalls.Empty();
    Play(TEXT("AddPledgeInfo"), {7, 41, 3, 90, 0, 0, 1});
    EXPECT_TEXT_EQ(Engine.CrestNameCalls, Lines({TEXT("GetCrestTextureName 0 1 41 0"), TEXT("GetCrestTextureName 0 1 41 1"),
                                                 TEXT("GetCrestTextureName 1 1 90 0"), TEXT("GetCrestTextureName 1 1 90 1")}));
    EXPECT_TEXT_EQ(CrestRequests(), Lines({TEXT("RequestPledgeCrest 7|41")}));
    EXPECT_NE(Console->GetAllyCrestTex(7), nullptr);
}

TEST_F(CrestRequestQueueTest, ARequestWhoseClanMovedWorldTakesTheNewWorld)
{
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, 1});
    Play(TEXT("AddPledgeInfo"), {8, 42, 0, 0, 0, 0, 1});
    Record(8)->WorldID = 2;
    Answer(0, 1, 41);
    EXPECT_TEXT_EQ(CrestRequests(), Lines({TEXT("RequestPledgeCrest 7|41"), TEXT("RequestPledgeCrest 8|42")}));
    const auto& Queue = Crests().GetQueue(0)->GetQueue();
    ASSERT_EQ(Queue.Num(), 1);
    EXPECT_EQ(Queue[0].WorldID, 2);
}

TEST_F(CrestRequestQueueTest, WhatIsAskedForByCase)
{
    const struct
    {
        const char* Name;
        UBOOL bWorldRaid;
        INT PresentKind, PresentCrest;
        INT Values[7];
        std::initializer_list<const TCHAR*> Expected;
    } Cases[] = {
        {"unknown world", 0, -1, 0, {7, 41, 3, 90, 61, 0, -1}, {}},
        {"all three", 0, -1, 0, {7, 41, 3, 90, 61, 0, 1},
         {TEXT("RequestPledgeCrest 7|41"), TEXT("RequestAllyCrest 1|3|90"), TEXT("RequestPledgeEmblem 7|61")}},
        {"world raid server", 1, -1, 0, {7, 41, 3, 90, 61, 0, 1},
         {TEXT("RequestPledgeCrest 7|41"), TEXT("RequestAllyCrest 1|3|90")}},
        {"emblem present", 0, 2, 61, {7, 0, 0, 0, 61, 0, 1}, {TEXT("NotifyPledgeEmblemExist 0|7|61|1")}},
        {"crest present", 0, 0, 41, {7, 41, 0, 0, 0, 0, 1}, {}},
        {"alliance without id", 0, -1, 0, {7, 0, 0, 90, 0, 0, 1}, {}},
    };
    for (const auto& Case : Cases)
    {
        Play(TEXT("ClearPledgeInfoMap"), {});
        appResetEngineTextures();
        Network().ClearRequests();
        Network().bWorldRaidServer = Case.bWorldRaid;
        if (Case.PresentKind >= 0)
            MakeCrest(Case.PresentKind, 1, Case.PresentCrest);
        const INT* V = Case.Values;
        Play(TEXT("AddPledgeInfo"), {V[0], V[1], V[2], V[3], V[4], V[5], V[6]});
        TArray<FString> Expected;
        for (const TCHAR* Line : Case.Expected)
            Expected.AddItem(Line);
        EXPECT_TEXT_EQ(CrestRequests(), Expected) << Case.Name;
    }
}

TEST_F(CrestRequestQueueTest, ALoadedCrestReachesEveryClanWithItAtOnce)
{
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, -1});
    UTexture* Crest = MakeCrest(0, 1, 41);
    Play(TEXT("AddPledgeInfo"), {8, 41, 0, 0, 0, 0, 1});
    EXPECT_EQ(CrestRequests().Num(), 0);
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("9220 PledgeID=7 CrestID=41"), TEXT("9220 PledgeID=8 CrestID=41")}));
    EXPECT_EQ(Console->GetPledgeCrestTex(7), Crest);
    EXPECT_EQ(Crest->ObjectFlags & 0x4000000u, 0x4000000u);
}

TEST_F(CrestRequestQueueTest, ACrestOfZeroClearsTheTextureButAnUnknownWorldDoesNot)
{
    MakeCrest(0, 1, 41);
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, 1});
    ASSERT_NE(Console->GetPledgeCrestTex(7), nullptr);
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, -1});
    Record(7)->WorldID = -1;
    Play(TEXT("SetPledgeWorldID"), {7, -1});
    EXPECT_NE(Console->GetPledgeCrestTex(7), nullptr);
    Play(TEXT("AddPledgeInfo"), {7, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(Console->GetPledgeCrestTex(7), nullptr);
}

TEST_F(CrestRequestQueueTest, DownloadsByAddressChangeNothing)
{
    Play(TEXT("AddPledgeInfo"), {7, 0, 0, 0, 0, 0, 1});
    Network().ClearRequests();
    Play(TEXT("RequestToDownloadPledgeEmblemUsingURL"), {1, 7, 61, TEXT("http://example.invalid/e.png")});
    EXPECT_EQ(Requests().Num(), 0);
    EXPECT_EQ(Crests().GetQueue(2)->GetQueue().Num(), 0);
}

TEST_F(CrestRequestQueueTest, ClearingTheRecordsDropsTheEnginesAddressDownloads)
{
    Play(TEXT("AddPledgeInfo"), {7, 5, 0, 0, 0, 0, 1});
    URLDownload::URLDownloader::GetObj()->Pending.AddItem(TEXT("http://example.invalid/e.png"));
    Play(TEXT("ClearPledgeInfoMap"), {});
    EXPECT_EQ(URLDownload::URLDownloader::GetObj()->Pending.Num(), 0);
    EXPECT_EQ(Crests().GetQueue(0)->GetQueue().Num(), 0);
}

// Random adds, answers, stray answers and clears: a kind sends a request only after the last one
// of its kind finished (whichever crest the answer named) or a clear, no two equal requests are
// ever queued, and a request counts as queued exactly while it is in the queue.
TEST_F(CrestRequestQueueTest, RandomSequencesKeepOneRequestPerKindAndNoEqualRequests)
{
    std::mt19937 Random(20261215);
    auto Pick = [&](INT Low, INT High) { return std::uniform_int_distribution<INT>(Low, High)(Random); };
    struct FOutstanding
    {
        UBOOL bBusy = 0;
        INT WorldID = 0, CrestID = 0;
    } Outstanding;
    // The recorded requests looked at so far.
    INT Seen = 0;
    INT Sent = 0;
    for (INT Step = 0; Step < 3000; ++Step)
    {
        const INT Action = Pick(0, 9);
        if (Action < 5)
            Play(TEXT("AddPledgeInfo"), {Pick(1, 8), Pick(0, 5), -1, -1, -1, 0, Pick(1, 2)});
        else if (Action < 7 && Outstanding.bBusy)
        {
            Play(TEXT("FinishMakingCrest"), {0, Outstanding.WorldID, Outstanding.CrestID});
            Outstanding.bBusy = 0;
        }
        else if (Action < 9)
        {
            // Any crest's answer ends the wait of the kind.
            Play(TEXT("FinishMakingCrest"), {0, Pick(1, 2), Pick(1, 5)});
            Outstanding.bBusy = 0;
        }
        else
        {
            Play(TEXT("ClearPledgeInfoMap"), {});
            Outstanding.bBusy = 0;
        }
        const TArray<FString> Lines = CrestRequests(Seen);
        Seen = Engine.GetNetworkHandler()->GetRequests().Num();
        for (const FString& Line : Lines)
        {
            ASSERT_FALSE(Outstanding.bBusy) << "step " << Step;
            const PledgeInfo* Sender = Record(appAtoi(*Line.Mid(19)));
            ASSERT_NE(Sender, nullptr);
            Outstanding = {1, Sender->WorldID, Sender->CrestID};
            ++Sent;
        }
        const auto& Queue = Crests().GetQueue(0)->GetQueue();
        for (INT First = 0; First < Queue.Num(); ++First)
        {
            for (INT Second = First + 1; Second < Queue.Num(); ++Second)
                ASSERT_FALSE(Queue[First] == Queue[Second]) << "step " << Step;
        }
        // A request counts as queued exactly while it is in the queue.
        for (INT WorldID = 1; WorldID <= 2; ++WorldID)
        {
            for (INT CrestID = 0; CrestID <= 5; ++CrestID)
            {
                const PledgeCrestRequest::RequestedID Request{0, CrestID, WorldID};
                ASSERT_EQ(Crests().GetQueue(0)->IsExist(Request), Queue.ContainsItem(Request)) << "step " << Step;
            }
        }
    }
    EXPECT_GT(Sent, 100);
}
