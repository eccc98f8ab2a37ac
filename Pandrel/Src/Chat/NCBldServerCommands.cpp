// The builder commands of server requests and test scenarios: arena groups and pings, the lucky
// game, the training room, the attendance event, attribute changes, clan crests, the beauty shop,
// closing the connection and the login platform's authentication.
#include "Chat/NCBldToolCommands.h"

#include "BuilderEngineOps.h"
#include "ConsoleInterface.h"
#include "GameEngine.h"
#include "Level.h"
#include "NCBldCmdShared.h"
#include "NetworkHandler.h"
#include "UserRecord.h"
#include "Console/ClientPackets.h"
#include "Handlers/PremiumRecords.h"
#include "Tools/NConsoleManager.h"

#include <iterator>

namespace
{
// The login platform's console line for a word it does not support here.
constexpr INT ServerCmdRefusalKind = 802;

// Follows the chain from console window to engine to network handler and gives null when the
// window or the engine is missing. A non-null result therefore also means GConsoleWnd was set,
// which NCBldCmdPledgeCrest::RunCmd relies on.
UNetworkHandler* ServerCmdNetwork()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetNetworkHandler() : nullptr;
}

// The next token as a number; 0 when none is left.
INT ServerCmdNumber(const TCHAR*& Stream)
{
    // Stream is taken by reference and moves past the token, so calls in a row read numbers in a
    // row. The caller has to fix the order of those calls, because C++ leaves the order of
    // function arguments open.
    return appAtoi(*ParseToken(Stream, 0));
}

// The typed name, else the selected user's server name (not an NPC's).
FString ServerCmdUserName(const TCHAR* Stream)
{
    FString Name = ParseToken(Stream, 0);
    if (Name.IsEmpty() && GConsoleWnd)
    {
        const User* Selected = GConsoleWnd->GetSelectedUser();
        // A selected NPC leaves the name empty, just as having no selection does, and
        // ServerCmdSendNamed then prints its usage line.
        if (Selected && !Selected->bNPC)
            Name = Selected->GetServerName();
    }
    return Name;
}

// A match group request that names a user: the usage line when there is no name, and the request
// all the same.
template <typename Packet>
void ServerCmdSendNamed(UNetworkHandler& Network, const TCHAR* Operation, const TCHAR* Stream, const TCHAR* Usage)
{
    // Packet can be any packet type with a strName text field. Operation is the request name
    // passed to the handler along with it.
    Packet Request;
    Request.strName = ServerCmdUserName(Stream);
    if (Request.strName.IsEmpty())
        BldCmd::Notice(Usage);
    Network.SendPacket(Operation, Request);
}

// The position in the table is the mode number, so the order of the entries matters. A mode
// outside 0 to 8 gives an empty text instead of reading past the table.
const TCHAR* HeadDisplayModeName(INT Mode)
{
    static const TCHAR* const Names[] = {
        TEXT("Normal Mode"),
        TEXT("Do Nothing"),
        TEXT("DrawLayout"),
        TEXT("GFxHeadDisplay"),
        TEXT("GFx - No Invoke"),
        TEXT("GFx - No Render GFx, Not DrawTile"),
        TEXT("GFx - No Render GFx, But DrawTile"),
        TEXT("GFx - Render GFx, No DrawTile"),
        TEXT("GFx - Render GFx, DrawTile At Once"),
    };
    return Mode >= 0 && Mode < static_cast<INT>(std::size(Names)) ? Names[Mode] : TEXT("");
}

// A typed number sets the mode, and no number steps to the next one. From mode 3, a bare GFxHD
// gives 4 and prints "HeadDisplay = 4, GFx - No Invoke".
void ServerCmdHeadDisplayMode(const TCHAR* Stream)
{
    FString Token;
    GQvRenderGFxHeadDisplay = ParseToken(Stream, Token, 0) ? appAtoi(*Token) : GQvRenderGFxHeadDisplay + 1;
    // The limit is the last index of the table in HeadDisplayModeName, and the two have to change
    // together. Stepping on from 8 gives 9 and wraps to 0; a typed 12 becomes 0 as well.
    if (GQvRenderGFxHeadDisplay > 8)
        GQvRenderGFxHeadDisplay = 0;
    BldCmd::Notice(FString::Printf(TEXT("HeadDisplay = %d, "), GQvRenderGFxHeadDisplay) +
                      HeadDisplayModeName(GQvRenderGFxHeadDisplay));
}

void ServerCmdArenaPing(UNetworkHandler& Network, const TCHAR* Stream)
{
    INT Type = 0, X = 0, Y = 0, Z = 0, ObjectID = 0;
    // All four keys are required. The first one missing ends the test, prints the usage line and
    // sends nothing.
    if (!Parse(Stream, TEXT("type="), Type) || !Parse(Stream, TEXT("x="), X) || !Parse(Stream, TEXT("y="), Y) ||
        !Parse(Stream, TEXT("z="), Z))
    {
        BldCmd::Notice(TEXT("Useage : ///arena [noti|ping] type=... x=... y=... z=..."));
        return;
    }
    // This key is optional: the result is ignored, and ObjectID stays 0 when it is not given.
    Parse(Stream, TEXT("ObjectID="), ObjectID);
    // The list carries no key names, so the values are told apart by position alone: type, x, y,
    // z, then the object.
    Network.RequestWithInts(TEXT("RequestExArenaCustomNotification"), {Type, X, Y, Z, ObjectID});
}

void ServerCmdArenaTutorial(const TCHAR* Stream)
{
    // Both tokens are needed, the id first and the page second. GConsoleWnd is used without a test
    // here because NCBldCmdArena::RunCmd returns early when it is null.
    FString ID;
    FString Page;
    if (ParseToken(Stream, ID, 0) && ParseToken(Stream, Page, 0))
        GConsoleWnd->OnHtmlWithNPCViewport(appAtoi(*ID), Page);
    else
        BldCmd::Notice(TEXT("usage : ///arena tutorial [id] [html]"));
}

// A beauty shop camera value, only while the host console is in the beauty shop.
FQvBeautyShopCamera* ServerCmdBeautyShopCamera()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    ULevel* Level = Engine ? Engine->GetLevel() : nullptr;
    if (!Level || !GQvConsole || GQvConsole->GetState() != QCS_BeautyShop)
        return nullptr;
    // The pointer leads into the level's own GameInfo, so a write through it changes the live
    // camera values. Fetch it again for each command instead of keeping it, since it lasts no
    // longer than the level.
    return &Level->GameInfo.BeautyShopCamera;
}
}

// Picks the action by the first word. ParseCommand moves Stream past the word it matches, so the
// helpers receive only the arguments behind it. Without a network handler or a console window the
// line is taken and nothing happens.
INT NCBldCmdArena::RunCmd(const TCHAR* Args)
{
    UNetworkHandler* Network = ServerCmdNetwork();
    if (!Network || !GConsoleWnd)
        return 1;
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("group")))
        Network->Request(TEXT("RequestExMatchGroup"));
    else if (ParseCommand(&Stream, TEXT("group_ask")))
        ServerCmdSendNamed<qv::C_EX_MATCHGROUP_ASK>(*Network, TEXT("RequestExMatchGroupAsk"), Stream,
                                                    TEXT("Useage : ///arena group_ask username(or select user)"));
    else if (ParseCommand(&Stream, TEXT("group_answer")))
    {
        // An answer without a number is sent as 0, because ServerCmdNumber gives 0 for a missing
        // token.
        qv::C_EX_MATCHGROUP_ANSWER Answer;
        Answer.nValue = ServerCmdNumber(Stream);
        Network->SendPacket(TEXT("RequestExMatchGroupAnswer"), Answer);
    }
    else if (ParseCommand(&Stream, TEXT("group_withdraw")))
        Network->Request(TEXT("RequestExMatchGroupWithdraw"));
    else if (ParseCommand(&Stream, TEXT("group_oust")))
        ServerCmdSendNamed<qv::C_EX_MATCHGROUP_OUST>(*Network, TEXT("RequestExMatchGroupOust"), Stream,
                                                     TEXT("Useage : ///arena group_oust username(or select user)"));
    else if (ParseCommand(&Stream, TEXT("group_cm")))
        ServerCmdSendNamed<qv::C_EX_MATCHGROUP_CHANGE_MASTER>(*Network, TEXT("RequestExMatchGroupChangeMaster"), Stream,
                                                              TEXT("Useage : ///arena group_cm username(or select user)"));
    else if (ParseCommand(&Stream, TEXT("request_match")))
        Network->Request(TEXT("RequestExRequestMatchArena"));
    else if (ParseCommand(&Stream, TEXT("confirm_match")))
        Network->Request(TEXT("RequestExConfirmMatchArena"));
    else if (ParseCommand(&Stream, TEXT("cancel_match")))
        Network->Request(TEXT("RequestExCancelMatchArena"));
    else if (ParseCommand(&Stream, TEXT("change_class")))
        Network->RequestWithValue(TEXT("RequestExChangeClassArena"), ServerCmdNumber(Stream));
    else if (ParseCommand(&Stream, TEXT("confirm_class")))
        Network->Request(TEXT("RequestExConfirmClassArena"));
    else if (ParseCommand(&Stream, TEXT("restart")) || ParseCommand(&Stream, TEXT("revive")))
    {
        // Both words end in the same request, whose parameter stack holds a single value. The
        // stack is a local passed by address, so it lives only until the end of this block.
        QvParamStack Point;
        Point.PushBack(8);
        GConsoleWnd->RequestRestartPoint(&Point);
    }
    else if (ParseCommand(&Stream, TEXT("GFxHD")))
        ServerCmdHeadDisplayMode(Stream);
    else if (ParseCommand(&Stream, TEXT("noti")) || ParseCommand(&Stream, TEXT("ping")))
        ServerCmdArenaPing(*Network, Stream);
    else if (ParseCommand(&Stream, TEXT("ll")) || ParseCommand(&Stream, TEXT("lazyload")))
    {
        // Flips the setting, then reads it back for the notice, so the printed state is the one
        // the console window reports and not the one asked for.
        GConsoleWnd->SetArenaLazyLoadEnable(!GConsoleWnd->GetArenaLazyLoadEnable());
        BldCmd::OnOff(TEXT("Arena LazyLoad : "), GConsoleWnd->GetArenaLazyLoadEnable());
    }
    else if (ParseCommand(&Stream, TEXT("tutorial")))
        ServerCmdArenaTutorial(Stream);
    // A word that matches no branch also ends here, with no notice and nothing sent.
    return 1;
}

// Both keys may be left out and then count as 0. For example, "play type=2 count=5" sends {2, 5},
// while "play" alone sends {0, 0}.
INT NCBldCmdLuckyGame::RunCmd(const TCHAR* Args)
{
    UNetworkHandler* Network = ServerCmdNetwork();
    const TCHAR* Stream = Args;
    if (Network && ParseCommand(&Stream, TEXT("play")))
    {
        INT Type = 0;
        INT Count = 0;
        Parse(Stream, TEXT("type="), Type);
        Parse(Stream, TEXT("count="), Count);
        Network->RequestWithInts(TEXT("RequestLuckyGamePlay"), {Type, Count});
    }
    return 1;
}

INT NCBldCmdTrainingRoom::RunCmd(const TCHAR* Args)
{
    if (!GConsoleWnd)
        return 1;
    // Every word present acts, in this order: "start" and "1" start, "end" and "0" end.
    for (const TCHAR* Word : {TEXT("start"), TEXT("end"), TEXT("1"), TEXT("0")})
    {
        // ParseParam searches the whole line and consumes nothing, unlike ParseCommand, so one
        // line can start and then end the room.
        if (!ParseParam(Args, Word))
            continue;
        // The first character alone separates the two groups: 's' and '1' start, anything else
        // ends. A word added to the list above must fit this test. The start calls the receive
        // handler directly with fixed values and sends no request.
        if (Word[0] == u's' || Word[0] == u'1')
            GConsoleWnd->OnReceiveTrainingRoomStart(5, 60, 100.f, 10.f);
        else
        {
            // The request goes out first, then the receive handler is called at once, so the local
            // end does not wait for an answer.
            GConsoleWnd->RequestTrainingRoomEnd();
            GConsoleWnd->OnReceiveTrainingRoomEnd();
        }
    }
    return 1;
}

INT NCBldCmdEvent10thAnniversarySet::RunCmd(const TCHAR* Args)
{
    // The player's pawn must exist for every word of this command, including the ones that only
    // send a request.
    if (!GConsoleWnd || !GConsoleWnd->GetPlayerSelfPawn())
        return 1;
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("ReqCardList")))
    {
        BldCmd::Notice(TEXT("\uCE74\uB4DC\uB9AC\uC2A4\uD2B8\uC694\uCCAD"));
        GConsoleWnd->RequestEntireCardRewardList();
    }
    else if (ParseCommand(&Stream, TEXT("ReqAttendInfo")))
    {
        BldCmd::Notice(TEXT("\uCD9C\uC11D\uC815\uBCF4\uC694\uCCAD"));
        GConsoleWnd->RequestAccountAttendanceInfo();
    }
    else if (ParseCommand(&Stream, TEXT("ReqAttendReward")))
    {
        // Reads the number straight from the rest of the line, without taking a token. Nothing
        // after the word gives button 0.
        const INT Button = appAtoi(Stream);
        BldCmd::Notice(
            FString::Printf(TEXT("\uCD9C\uC11D\uBCF4\uC0C1\uC694\uCCAD, \uBC84\uD2BC\uBC88\uD638 : %d"), Button));
        GConsoleWnd->RequestAccountAttendanceReward(Button);
    }
    else if (ParseCommand(&Stream, TEXT("FakeReceive")))
    {
        BldCmd::Notice(TEXT("\uC784\uC2DC\uC815\uBCF4->UI"));
        // Fills the stack with ten fixed numbers and hands it to the receive handler, so the
        // window can be tried without asking the server. The stack has no names, so the order of
        // the numbers counts.
        QvParamStack Info;
        for (const INT Value : {20, 16, 4, 5, 10, 15, 20, 2, 10, 15})
            Info.PushBack(Value);
        GConsoleWnd->OnReceiveAccountAttendanceInfo(Info);
    }
    return 1;
}

INT NCBldCmdChangeAttributeItem::RunCmd(const TCHAR* Args)
{
    UNetworkHandler* Network = ServerCmdNetwork();
    if (!Network)
        return 1;
    const TCHAR* Stream = Args;
    INT Group = 0, Item = 0, Attribute = 0;
    // Parse finds a key anywhere in the line and leaves Stream where it is, so both keys can be
    // read before the command word is matched. "use group=1 item=7 attr=3" sends {1, 7, 3}; a key
    // left out is sent as 0.
    Parse(Stream, TEXT("group="), Group);
    Parse(Stream, TEXT("item="), Item);
    if (ParseCommand(&Stream, TEXT("select")))
        Network->RequestSelectChangeAttributeItem(Group, Item);
    else if (ParseCommand(&Stream, TEXT("use")))
    {
        Parse(Stream, TEXT("attr="), Attribute);
        Network->RequestWithInts(TEXT("RequestChangeAttributeItem"), {Group, Item, Attribute});
    }
    else if (ParseCommand(&Stream, TEXT("cancel")))
        Network->Request(TEXT("RequestChangeAttributeCancel"));
    return 1;
}

INT NCBldCmdPledgeCrest::RunCmd(const TCHAR* Args)
{
    UNetworkHandler* Network = ServerCmdNetwork();
    const TCHAR* Stream = Args;
    if (!Network || !ParseCommand(&Stream, TEXT("re")))
        return 1;
    // The order matters: the package is saved before anything is removed, the list in use is
    // fetched before it is needed for the removal, and garbage collection runs last so that
    // objects released by the removal can be freed in the same command.
    GConsoleWnd->SaveCrestPackage();
    TArray<INT> InUse;
    Network->GetUsingCrestList(InUse);
    GConsoleWnd->RemoveUnusedPledgeCrest(InUse);
    appStaticExec(TEXT("OBJ GARBAGE"), *GLog);
    return 1;
}

INT NCBldSendBeautyPacketCmd::RunCmd(const TCHAR* Args)
{
    if (!GConsoleWnd)
        return 1;
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("face")))
    {
        APawn* Pawn = GConsoleWnd->GetPlayerSelfPawn();
        // Without a pawn there is no object id to look up, so Player stays null and the word has
        // no effect.
        User* Player = Pawn ? GConsoleWnd->GetUserDataInfo(Pawn->ObjectID) : nullptr;
        FString Face;
        // Whether a number was typed is passed on separately, so "face 0" and a bare "face"
        // differ: the first gives UseNewFace a true flag with 0, the second a false flag with 0.
        const UBOOL bFace = ParseToken(Stream, Face, 0);
        if (Player)
            Player->UseNewFace(bFace, bFace ? appAtoi(*Face) : 0);
    }
    else if (ParseCommand(&Stream, TEXT("showregisttest")))
    {
        // Calls the handlers directly with fixed amounts and empty lists, so no request is made
        // here. The amounts are set before the list is delivered.
        GConsoleWnd->OnSendUserZovuzAndCoin(10000, 100);
        GConsoleWnd->OnReceiveBeautyItemList(ServerCmdNumber(Stream), {}, {}, 0, 1);
    }
    else if (ParseCommand(&Stream, TEXT("showregist")))
        GConsoleWnd->OnRequestShowBeautyList(ServerCmdNumber(Stream));
    else if (ParseCommand(&Stream, TEXT("regist")))
    {
        // The first two numbers are read in statements of their own to keep the typed order; three
        // reads inside one call could run in any order. "regist 3 5 2" gives hair 3, face 5 and a
        // last value of 2.
        const INT Hair = ServerCmdNumber(Stream);
        const INT Face = ServerCmdNumber(Stream);
        GConsoleWnd->OnRequestRegistBeautyItem(Hair, Face, ServerCmdNumber(Stream));
    }
    else if (ParseCommand(&Stream, TEXT("showresettest")))
    {
        // Like showregisttest, but the second amount is 0. The three numbers are again read one by
        // one to keep their order.
        GConsoleWnd->OnSendUserZovuzAndCoin(10000, 0);
        const INT Hair = ServerCmdNumber(Stream);
        const INT Face = ServerCmdNumber(Stream);
        GConsoleWnd->OnReceiveOriginalSyleList(Hair, Face, ServerCmdNumber(Stream));
    }
    else if (ParseCommand(&Stream, TEXT("showreset")))
        GConsoleWnd->OnRequestShowResetShopList();
    else if (ParseCommand(&Stream, TEXT("reset")))
        GConsoleWnd->OnRequestResetBeauty(ServerCmdNumber(Stream));
    else if (ParseCommand(&Stream, TEXT("dampingfactor")))
    {
        // Outside the beauty shop the pointer is null and the word does nothing. Inside it, a
        // missing number sets the value to 0.
        if (FQvBeautyShopCamera* Camera = ServerCmdBeautyShopCamera())
            Camera->DampingFactor = static_cast<FLOAT>(ServerCmdNumber(Stream));
    }
    else if (ParseCommand(&Stream, TEXT("VDR")))
    {
        if (FQvBeautyShopCamera* Camera = ServerCmdBeautyShopCamera())
            Camera->VDR = static_cast<FLOAT>(ServerCmdNumber(Stream));
    }
    else if (ParseCommand(&Stream, TEXT("wheelratio")))
    {
        // Read as a fraction, unlike the two values above, which go through a whole number: 0.5 is
        // kept here, while VDR would turn it into 0.
        if (FQvBeautyShopCamera* Camera = ServerCmdBeautyShopCamera())
            Camera->WheelRatio = appAtof(*ParseToken(Stream, 0));
    }
    return 1;
}

INT NCBldCmdServerClose::RunCmd(const TCHAR*)
{
    if (UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr)
        Engine->CloseServerConnection(2);
    return 1;
}

INT NCBldCmdZQAuth::RunCmd(const TCHAR* Args)
{
    UNetworkHandler* Network = ServerCmdNetwork();
    if (!Network)
        return 1;
    NConsoleManager* TextConsole = NConsoleManager::GetObj();
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("Show")))
    {
        // The console is shown before the state window is asked for; Hide undoes the two in the
        // opposite order.
        TextConsole->ShowConsole();
        Network->RequestWithValue(TEXT("ZQShowStateWindow"), 1);
    }
    else if (ParseCommand(&Stream, TEXT("Hide")))
    {
        Network->RequestWithValue(TEXT("ZQShowStateWindow"), 0);
        TextConsole->HideConsole();
    }
    else if (ParseCommand(&Stream, TEXT("Close")))
        Network->Request(TEXT("ZQCloseSession"));
    else if (ParseCommand(&Stream, TEXT("Login")))
    {
        // The account is the first token and is read on its own line, so the second token is the
        // other text. Missing tokens become empty texts and the request is still sent.
        const FString Account = ParseToken(Stream, 0);
        Network->RequestWithTexts(TEXT("ZQLogin"), {Account, ParseToken(Stream, 0)});
    }
    else if (ParseCommand(&Stream, TEXT("RequestToken")))
        Network->Request(TEXT("ZQRequestAuthToken"));
    else if (ParseCommand(&Stream, TEXT("ToggleIgnore")))
        Network->Request(TEXT("ZQToggleIgnore"));
    else if (ParseCommand(&Stream, TEXT("Server")))
        TextConsole->PrintConsole(TEXT("not support on FinalRelease"), ServerCmdRefusalKind, 1);
    return 1;
}
