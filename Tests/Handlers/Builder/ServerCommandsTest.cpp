// The builder commands of server requests and test scenarios: the requests each line sends and
// the notices it shows, by table; match group names from the line or the selected user; the
// head-display mode's wrap; the training room in one line; the crest clean-up; the beauty shop's
// camera values only in the beauty shop; the commands without a connection or a pawn.
#include "ToolCommandTest.h"

#include "ConsoleInterface.h"
#include "PacketStream.h"
#include "Console/ClientPackets.h"

// Each test runs lines through Run and compares the requests the network handler has recorded, and
// often the chat notices, with what it expects. Both records grow from line to line, so a test
// that looks at one line alone has to empty them first; RunCases does that for whole tables.
class ServerCommandsTest : public ToolCommandTest
{
protected:
    void SetUp() override
    {
        ToolCommandTest::SetUp();
        // Cleared after the base set-up, so a test that reads Requests() without RunCases, such as
        // the training room's, sees only what its own lines sent.
        Network().ClearRequests();
    }

    UNetworkHandler& Network() { return *Engine.GetNetworkHandler(); }

    // The name a match group packet of the request carries.
    static FString PacketName(const FNetworkRequest& Request)
    {
        // The stream reads from this local copy, which has to live until Read is done; the request
        // itself is const here.
        TArray<BYTE> Bytes = Request.PacketBytes;
        PacketStream Stream(Bytes.GetData(), Bytes.Num());
        qv::NamePacket Packet;
        // A failed read gives a marker instead of an empty string, because an empty name is a
        // valid expectation in the match group test.
        return Packet.Read(Stream) ? Packet.strName : FString(TEXT("<unreadable>"));
    }

    // An empty list means that the line must send, or show, nothing at all; the lists are compared
    // whole, so an extra entry fails too.
    struct FLineCase
    {
        const TCHAR* Line;
        TArray<FString> Requests;
        TArray<FString> Notices;
    };
    // Checks that a builder command takes each line, even one that sends nothing or only answers
    // with its usage, and that the requests and notices are exactly those listed. Commands that
    // keep a state carry it from one case to the next, as only the records are emptied.
    void RunCases(std::initializer_list<FLineCase> Cases)
    {
        for (const FLineCase& Case : Cases)
        {
            Network().ClearRequests();
            // Called for its side effect: it drops the notices still recorded, so that the later
            // call returns those of this line only.
            TakeNotices();
            EXPECT_EQ(Run(Case.Line), 1) << Utf8(Case.Line);
            EXPECT_TEXT_EQ(Requests(), Case.Requests) << Utf8(Case.Line);
            EXPECT_TEXT_EQ(TakeNotices(), Case.Notices) << Utf8(Case.Line);
        }
    }
};

TEST_F(ServerCommandsTest, ArenaRequestsByTable)
{
    // Left-out numbers mostly go out as 0: "change_class" sends 0, "luckygame play" sends 0|0, and
    // a notification without ObjectID ends in |0. Coordinates are stricter: "arena ping" without z
    // sends nothing and shows the usage. The packet's order is type, x, y, z, ObjectID, so the
    // ping line becomes 1|10|-20|30|7.
    RunCases({
        {TEXT("arena group"), {TEXT("RequestExMatchGroup")}, {}},
        {TEXT("arena group_answer 1"), {TEXT("RequestExMatchGroupAnswer")}, {}},
        {TEXT("arena group_withdraw"), {TEXT("RequestExMatchGroupWithdraw")}, {}},
        {TEXT("arena request_match"), {TEXT("RequestExRequestMatchArena")}, {}},
        {TEXT("arena confirm_match"), {TEXT("RequestExConfirmMatchArena")}, {}},
        {TEXT("arena cancel_match"), {TEXT("RequestExCancelMatchArena")}, {}},
        {TEXT("arena change_class 3"), {TEXT("RequestExChangeClassArena 3")}, {}},
        {TEXT("arena change_class"), {TEXT("RequestExChangeClassArena 0")}, {}},
        {TEXT("arena confirm_class"), {TEXT("RequestExConfirmClassArena")}, {}},
        {TEXT("arena revive"), {TEXT("RequestRestartPoint 8")}, {}},
        {TEXT("arena ping type=1 x=10 y=-20 z=30 ObjectID=7"), {TEXT("RequestExArenaCustomNotification 1|10|-20|30|7")}, {}},
        {TEXT("arena noti type=1 x=10 y=-20 z=30"), {TEXT("RequestExArenaCustomNotification 1|10|-20|30|0")}, {}},
        {TEXT("arena ping type=1 x=10 y=20"), {}, {TEXT("Useage : ///arena [noti|ping] type=... x=... y=... z=...")}},
        {TEXT("arena tutorial 5"), {}, {TEXT("usage : ///arena tutorial [id] [html]")}},
        {TEXT("arena nothing"), {}, {}},
        {TEXT("luckygame play type=2 count=10"), {TEXT("RequestLuckyGamePlay 2|10")}, {}},
        {TEXT("luckygame play"), {TEXT("RequestLuckyGamePlay 0|0")}, {}},
        {TEXT("luckygame type=2"), {}, {}},
        {TEXT("ChangeAttribute select group=3 item=4"), {TEXT("RequestSelectChangeAttributeItem 3|4")}, {}},
        {TEXT("ChangeAttribute use group=3 item=4 attr=5"), {TEXT("RequestChangeAttributeItem 3|4|5")}, {}},
        {TEXT("ChangeAttribute cancel"), {TEXT("RequestChangeAttributeCancel")}, {}},
    });
}

TEST_F(ServerCommandsTest, MatchGroupNamesComeFromTheLineOrTheSelectedUser)
{
    // A name in the line wins over the selection: "group_cm Dara" with Brenna selected sends Dara.
    // With neither, the usage is shown and the request still goes out, carrying an empty name. A
    // null Usage stands for no notice.
    const struct
    {
        const TCHAR* Line;
        User* Selected;
        const TCHAR* Name;
        const TCHAR* Usage;
    } Cases[] = {
        {TEXT("arena group_ask Corwin"), nullptr, TEXT("Corwin"), nullptr},
        {TEXT("arena group_ask"), &Scene->Other, TEXT("Brenna"), nullptr},
        {TEXT("arena group_ask"), nullptr, TEXT(""), TEXT("Useage : ///arena group_ask username(or select user)")},
        {TEXT("arena group_oust"), nullptr, TEXT(""), TEXT("Useage : ///arena group_oust username(or select user)")},
        {TEXT("arena group_cm Dara"), &Scene->Other, TEXT("Dara"), nullptr},
    };
    for (const auto& Case : Cases)
    {
        // Selected before the records are emptied, so nothing the selection itself might send or
        // show is counted for the line.
        Scene->Select(Case.Selected);
        Network().ClearRequests();
        TakeNotices();
        EXPECT_EQ(Run(Case.Line), 1) << Utf8(Case.Line);
        // An ASSERT, since the next line indexes the first request and must not run on an empty
        // list.
        ASSERT_EQ(Network().GetRequests().Num(), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(PacketName(Network().GetRequests()[0]), Case.Name) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(TakeNotices(), Case.Usage ? Lines({Case.Usage}) : Lines({})) << Utf8(Case.Line);
    }
}

TEST_F(ServerCommandsTest, TheHeadDisplayModeWrapsAfterItsLastMode)
{
    // The order of these lines matters, because each starts from the mode the one before it left.
    // From 8 the bare command wraps to 0, and from 0 it steps to 1. A typed 12 becomes 0, while -2
    // is kept as typed and shown without a mode name.
    RunCases({
        {TEXT("arena GFxHD 8"), {}, {TEXT("HeadDisplay = 8, GFx - Render GFx, DrawTile At Once")}},
        {TEXT("arena GFxHD"), {}, {TEXT("HeadDisplay = 0, Normal Mode")}},
        {TEXT("arena GFxHD"), {}, {TEXT("HeadDisplay = 1, Do Nothing")}},
        {TEXT("arena GFxHD 12"), {}, {TEXT("HeadDisplay = 0, Normal Mode")}},
        {TEXT("arena GFxHD -2"), {}, {TEXT("HeadDisplay = -2, ")}},
    });
    EXPECT_EQ(GQvRenderGFxHeadDisplay, -2);
    // The starting value is read, not assumed. "lazyload" and "ll" flip the same switch, so the
    // second line brings it back to this value.
    const INT bLazy = Console->GetArenaLazyLoadEnable();
    Run(TEXT("arena lazyload"));
    EXPECT_EQ(Console->GetArenaLazyLoadEnable(), !bLazy);
    Run(TEXT("arena ll"));
    EXPECT_EQ(Console->GetArenaLazyLoadEnable(), bLazy);
    // The first notice tells the opposite of the starting state: beginning with on, the pair reads
    // Off, then On.
    EXPECT_TEXT_EQ(TakeNotices(), bLazy ? Lines({TEXT("Arena LazyLoad : [Off|ffff0000]"), TEXT("Arena LazyLoad : [On|ff00ff00]")})
                                        : Lines({TEXT("Arena LazyLoad : [On|ff00ff00]"), TEXT("Arena LazyLoad : [Off|ffff0000]")}));
}

TEST_F(ServerCommandsTest, TheTrainingRoomStartsAndEndsInOneLine)
{
    EXPECT_EQ(Run(TEXT("trainingroom start")), 1);
    EXPECT_EQ(Console->GetState(), QCS_TrainingRoom);
    EXPECT_TEXT_EQ(Requests(), Lines({}));
    // The room is already entered from the line before. Requests() still holds everything since
    // the set-up, so the single end request also shows that neither "start" sent one.
    EXPECT_EQ(Run(TEXT("trainingroom start end")), 1);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestTrainingRoomEnd")}));
    EXPECT_NE(Console->GetState(), QCS_TrainingRoom);
}

TEST_F(ServerCommandsTest, AttendanceTestsNeedThePlayersPawn)
{
    RunCases({
        {TEXT("Event10th ReqCardList"), {TEXT("RequestEntireCardRewardList")}, {TEXT("\uCE74\uB4DC\uB9AC\uC2A4\uD2B8\uC694\uCCAD")}},
        {TEXT("Event10th ReqAttendInfo"), {TEXT("RequestAccountAttendanceInfo")}, {TEXT("\uCD9C\uC11D\uC815\uBCF4\uC694\uCCAD")}},
        {TEXT("Event10th ReqAttendReward 3"),
         {TEXT("RequestAccountAttendanceReward 3")},
         {TEXT("\uCD9C\uC11D\uBCF4\uC0C1\uC694\uCCAD, \uBC84\uD2BC\uBC88\uD638 : 3")}},
    });
    // Takes the player's pawn away. The same line is still taken, but it now sends no request and
    // shows no notice. The tear-down's own reset of the empty pointer does nothing.
    Scene.reset();
    RunCases({{TEXT("Event10th ReqCardList"), {}, {}}});
}

TEST_F(ServerCommandsTest, TheCrestCleanUpKeepsTheCrestsInUse)
{
    Network().UsingCrestList = {4, 9};
    // Without "re" the line is taken but makes no engine call.
    EXPECT_EQ(Run(TEXT("crest")), 1);
    EXPECT_TEXT_EQ(BuilderEngineCalls(), Lines({}));
    EXPECT_EQ(Run(TEXT("crest re")), 1);
    // The order is part of the check: the list of crests in use is fetched before the garbage
    // collection runs.
    EXPECT_TEXT_EQ(BuilderEngineCalls(), Lines({TEXT("GetUsingCrestList"), TEXT("StaticExec OBJ GARBAGE")}));
}

TEST_F(ServerCommandsTest, BeautyShopTestsAndItsCameraOnlyInTheBeautyShop)
{
    ULevel Level;
    Engine.GetWorldView()->Level = &Level;
    FQvBeautyShopCamera& Camera = Level.GameInfo.BeautyShopCamera;
    // Outside the beauty shop's state the line is taken, yet the camera keeps its 0; the same line
    // sets 3 once the state is changed below.
    EXPECT_EQ(Run(TEXT("beauty dampingfactor 3")), 1);
    EXPECT_EQ(Camera.DampingFactor, 0.f);
    Console->SetState(QCS_BeautyShop);
    for (const TCHAR* Line : {TEXT("beauty dampingfactor 3"), TEXT("beauty VDR 7"), TEXT("beauty wheelratio 0.25")})
        EXPECT_EQ(Run(Line), 1) << Utf8(Line);
    EXPECT_EQ(Camera.DampingFactor, 3.f);
    EXPECT_EQ(Camera.VDR, 7.f);
    EXPECT_EQ(Camera.WheelRatio, 0.25f);
    // The level is a local of this test, so the world view must let go of it before it goes out of
    // scope.
    Engine.GetWorldView()->Level = nullptr;

    Scene->PlayerPawn.ObjectID = FTargetingScene::PlayerID;
    EXPECT_EQ(Run(TEXT("beauty face 5")), 1);
    EXPECT_EQ(Run(TEXT("beauty face")), 1);
    // The first number tells whether a face was given: "face 5" calls with 1 5, and the bare
    // "face" with 0 0.
    EXPECT_TEXT_EQ(Scene->Player.EngineCalls, Lines({TEXT("UseNewFace 1 5"), TEXT("UseNewFace 0 0")}));
    RunCases({
        {TEXT("beauty showregist 1"), {TEXT("OnRequestShowBeautyList 1")}, {}},
        {TEXT("beauty regist 1 2 3"), {TEXT("OnRequestRegistBeautyItem 1|2|3")}, {}},
        {TEXT("beauty showreset"), {TEXT("OnRequestShowResetShopList")}, {}},
    });
}

TEST_F(ServerCommandsTest, TheConnectionAndTheLoginPlatform)
{
    EXPECT_EQ(Run(TEXT("closeserver")), 1);
    EXPECT_TEXT_EQ(Engine.ConnectionCalls, Lines({TEXT("CloseServerConnection 2")}));
    // Show and Hide end in one call that differs only in its 1 or 0, and the two words after Login
    // are passed on in the order typed.
    RunCases({
        {TEXT("zq Show"), {TEXT("ZQShowStateWindow 1")}, {}},
        {TEXT("zq Hide"), {TEXT("ZQShowStateWindow 0")}, {}},
        {TEXT("zq Close"), {TEXT("ZQCloseSession")}, {}},
        {TEXT("zq RequestToken"), {TEXT("ZQRequestAuthToken")}, {}},
        {TEXT("zq ToggleIgnore"), {TEXT("ZQToggleIgnore")}, {}},
        {TEXT("zq Login someone secret"), {TEXT("ZQLogin someone|secret")}, {}},
    });
    // The capture has to exist before the line runs. "zq Server" is taken, and its answer is
    // looked for in the log, not among the notices.
    FLogCapture Log;
    EXPECT_EQ(Run(TEXT("zq Server")), 1);
    EXPECT_TRUE(Log.Contains(TEXT("PrintConsole: not support on FinalRelease")));
}
