// The console's olympiad receivers: the hero list, the participants of the match being shown
// (kept in the olympiad user map) and their buffs, the match mode switching the observer state,
// the match end, results and the list of running games; the recording state; the olympiad and
// hero requests.
#include "Console/NConsoleWnd.h"
#include "Flash/GFxParamObject.h"
#include "Flash/GFxUIManager.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Globals.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// OnOlympiadUserInfo and OnOlympiadMode compare this text with GetUIState(), and OnOlympiadMode
// also enters the state by it. The spelling has to stay equal to the name the UI state is known
// by, or both the comparison and the switch stop working.
const TCHAR* const OlympiadObserverStateName = TEXT("OlympiadObserverState");
// The front part of a bypass command. RequestExOlympiadWatchGame appends the arena's number
// directly, so the text has to end with the equals sign.
const TCHAR* const OlympiadWatchCommand = TEXT("_olympiad?command=move_op_field&field=");

// Names of participants, result fighters, the winner and the listed games' players pass through
// here before they reach a window. OnHeroList is the exception: it passes its names on as read and
// sends the server name under a key of its own.
FString DisplayName(const FString& Name)
{
    return GQvGameData->ConvertWorldIDToWorldStr(Name);
}

// One side's fighters of a result, each an element of the top object.
void ReadOlympiadResultSide(NCReceiverValues& Values, INT TeamColor, INT Count, GFxParamObject& Params)
{
    // Each pass takes eight values from the message: two texts and six numbers. The callers give
    // the same 8 to ReadCount, so a value added here has to be added there too. TeamColor is not
    // read per fighter but repeated from the side's header.
    for (INT Index = 0; Index < Count; ++Index)
    {
        GFxParamObject Fighter;
        Fighter.AddMember("pcName", DisplayName(Values.ReadText()));
        Fighter.AddMember("teamColor", TeamColor);
        Fighter.AddMember("bloodAllianceName", Values.ReadText());
        // The names stand in message order. Reordering them would not fail, it would only put the
        // numbers under the wrong members.
        for (const char* Name :
             {"bloodAllianceImage", "className", "totalDamage", "currentPoint", "getPoint", "serverName"})
            Fighter.AddMember(Name, Values.ReadInt64());
        // Both sides land in the same top object, winners first, so the window tells them apart by
        // the counts. With winMemberNum 3 and loseMemberNum 3, elements 0 to 2 are the winners and
        // 3 to 5 the losers.
        Params.AddElement(Fighter);
    }
}
}

void NConsoleWnd::OnHeroList(QvParamStack& Stack)
{
    // guard and unguard open and close one block between them, so they have to stay paired in each
    // method, also where a return stands before unguard.
    guard(NConsoleWnd::OnHeroList);
    if (!m_pConsole)
        return;
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnHeroList"));
    // The 8 is the number of values one hero takes in the loop below: four texts and four numbers.
    // It has to change together with those reads.
    const INT Count = Values.ReadCount(8);
    NCParam Param;
    Param.AddParam(TEXT("Max"), Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // Each hero's keys end with its index from 0, so the first one is Name_0, ClassId_0 and so
        // on up to Max - 1. The calls also fix the read order, one value per line.
        Param.AddParam(FString::Printf(TEXT("Name_%d"), Index), Values.ReadText());
        Param.AddParam(FString::Printf(TEXT("ClassId_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("PledgeName_%d"), Index), Values.ReadText());
        Param.AddParam(FString::Printf(TEXT("PledgeCrestId_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("AllianceName_%d"), Index), Values.ReadText());
        Param.AddParam(FString::Printf(TEXT("AllianceCrestId_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("WinCount_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("ServerName_%d"), Index), Values.ReadText());
    }
    // Checked once after all the reads: a message that ran short raises no event, so the window is
    // not given a partly filled list.
    if (Values.IsValid())
        ExecuteUIEvent(HeroListEvent, Param.GetText());
    unguard;
}

// Stores one participant in m_OlympiadUsers and then sends the whole table, not just the changed
// entry. The table grows from message to message until InitializeOlyimpiadUserInfo empties it,
// which OnOlympiadMatchEnd does at the end of a match.
void NConsoleWnd::OnOlympiadUserInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnOlympiadUserInfo);
    // The message is read from its start, however far the stack was read before.
    Stack.Restart();
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnOlympiadUserInfo"));
    // The values go into a local record first, so a broken message returns before the shared table
    // is touched.
    OlympiadUserRecord Read;
    Read.PlayerNum = Values.ReadSignedByte();
    Read.ID = Values.ReadInt();
    Read.Name = DisplayName(Values.ReadText());
    Read.ClassID = Values.ReadInt();
    Read.CurHP = Values.ReadInt();
    Read.MaxHP = Values.ReadInt();
    Read.CurCP = Values.ReadInt();
    Read.MaxCP = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // The ID is the key, so a repeated message replaces the participant's record instead of adding
    // one. Two participants give TotalCount 1, then 2; a later HP change of either leaves it at 2.
    m_OlympiadUsers.FindOrAdd(Read.ID) = Read;

    // May be null, in which case the loop below adds no MyTeamNum.
    const User* Player = GetPlayerInfo();
    NCParam Param;
    Param.AddParam(TEXT("TotalCount"), m_OlympiadUsers.Num());
    for (INT Index = 0; Index < m_OlympiadUsers.Num(); ++Index)
    {
        // The index is only the place in the table. Which side a participant is on has to be taken
        // from PlayerNum_ with the same index.
        const OlympiadUserRecord& Record = m_OlympiadUsers.GetRecords()[Index];
        Param.AddParam(FString::Printf(TEXT("PlayerNum_%d"), Index), Record.PlayerNum);
        Param.AddParam(FString::Printf(TEXT("ID_%d"), Index), Record.ID);
        Param.AddParam(FString::Printf(TEXT("Name_%d"), Index), Record.Name);
        Param.AddParam(FString::Printf(TEXT("ClassID_%d"), Index), Record.ClassID);
        Param.AddParam(FString::Printf(TEXT("CurHP_%d"), Index), Record.CurHP);
        Param.AddParam(FString::Printf(TEXT("MaxHP_%d"), Index), Record.MaxHP);
        Param.AddParam(FString::Printf(TEXT("CurCP_%d"), Index), Record.CurCP);
        Param.AddParam(FString::Printf(TEXT("MaxCP_%d"), Index), Record.MaxCP);
        // MyTeamNum is sent only when the local player is one of the stored participants. For
        // somebody who just watches the key is missing, not zero.
        if (Player && Player->ID == Record.ID)
            Param.AddParam(TEXT("MyTeamNum"), Record.PlayerNum);
    }
    // Tested only here, after the record was stored, so participants are kept even while there is
    // no console to show them.
    if (!m_pConsole)
        return;
    Param.AddParam(TEXT("IsPlayer"), GetUIState() == OlympiadObserverStateName ? 1 : 0);
    // During a replay the table is still kept up to date, only the event is held back.
    if (GetUIState() != TEXT("ReplayState"))
        ExecuteUIEvent(OlympiadUserInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnOlympiadSpelledInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnOlympiadSpelledInfo);
    if (!m_pConsole)
        return;
    Stack.Restart();
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnOlympiadSpelledInfo"));
    NCParam Param;
    Param.AddParam(TEXT("PlayerID"), Values.ReadInt());
    // Five values per buff: skill id, level, sublevel, the speller's id and the remaining time.
    const INT Count = Values.ReadCount(5);
    Param.AddParam(TEXT("Max"), Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // Kept in locals because the three together are needed again for the name, icon and
        // description lookups below, while each value can be read from the message only in its
        // turn.
        const INT SkillID = Values.ReadInt();
        const INT Level = Values.ReadSigned16();
        const INT SubLevel = Values.ReadSigned16();
        // The skill's id goes out under the key ClassID, although the lookups below treat it as a
        // skill id.
        Param.AddParam(FString::Printf(TEXT("ClassID_%d"), Index), SkillID);
        Param.AddParam(FString::Printf(TEXT("SkillLevel_%d"), Index), Level);
        Param.AddParam(FString::Printf(TEXT("SkillSubLevel_%d"), Index), SubLevel);
        Param.AddParam(FString::Printf(TEXT("SpellerID_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("RemainTime_%d"), Index), Values.ReadInt());
        // The name and icon lookups may give null, which is replaced by an empty text below, so
        // each buff still has all its keys.
        const TCHAR* SkillName = GetMSName(SkillID, Level, SubLevel);
        const TCHAR* IconName = GetMSIcon(SkillID, Level, SubLevel);
        FString Description;
        MakeMSItemDescription(SkillID, Level, SubLevel, Description);
        Param.AddParam(FString::Printf(TEXT("Name_%d"), Index), FString(SkillName ? SkillName : TEXT("")));
        Param.AddParam(FString::Printf(TEXT("IconName_%d"), Index), FString(IconName ? IconName : TEXT("")));
        Param.AddParam(FString::Printf(TEXT("Description_%d"), Index), Description);
    }
    if (Values.IsValid())
        ExecuteUIEvent(OlympiadSpelledInfoEvent, Param.GetText());
    unguard;
}

// Mode 0 leaves the match, 1 and 2 tell the player's side, and 3 is for watching. What 0 and 3 do
// depends on whether the UI is already in the observer state.
void NConsoleWnd::OnOlympiadMode(INT Mode)
{
    guard(NConsoleWnd::OnOlympiadMode);
    // Only the low byte counts, taken as signed: 259 acts as mode 3, while 255 becomes -1 and is
    // ignored.
    const INT SignedMode = LowSignedByte(Mode);
    if (GQvReplayMode)
    {
        // A replay only hides the own pawn on mode 3 and shows it again on mode 0. It then
        // returns, so neither the UI state nor the participant table changes.
        if (SignedMode == 3 || SignedMode == 0)
            HideMyPawn(SignedMode == 3);
        return;
    }
    // Taken before the switch, since the branches below change the state it is read from.
    const UBOOL bObserving = GetUIState() == OlympiadObserverStateName;
    switch (SignedMode)
    {
    case 0:
        // An observer goes back to the normal game state. A player who took part never left it, so
        // for him only the olympiad target window is hidden, if it exists.
        if (bObserving)
            SetUIState(TEXT("GamingState"), 0);
        else if (NCWnd* Target = XMLUIManager::GetObj()->FindControlXML(TEXT("OlympiadTargetWnd"), nullptr, 0, 0))
            Target->HideWindow();
        break;
    // The windows number the sides the other way round, as texts.
    case 1:
    case 2:
    {
        NCParam Param;
        Param.AddParam(TEXT("PlayerNum"), FString(SignedMode == 1 ? TEXT("2") : TEXT("1")));
        ExecuteUIEvent(OlympiadPlayerNumEvent, Param.GetText());
        break;
    }
    case 3:
        // Mode 3 while already observing does not enter the state again. It closes the match shown
        // so far, which also empties the table, so that the next match's participants do not mix
        // with the old ones.
        if (bObserving)
            OnOlympiadMatchEnd();
        else
            SetUIState(OlympiadObserverStateName, 0);
        break;
    default: break;
    }
    unguard;
}

void NConsoleWnd::OnOlympiadMatchEnd()
{
    guard(NConsoleWnd::OnOlympiadMatchEnd);
    // Raised before the table is emptied, so the ended match's records are still there during this
    // call.
    ExecuteUIEvent(OlympiadMatchEndEvent, FString());
    InitializeOlyimpiadUserInfo();
    unguard;
}

void NConsoleWnd::InitializeOlyimpiadUserInfo()
{
    guard(NConsoleWnd::InitializeOlyimpiadUserInfo);
    // Without this the next OnOlympiadUserInfo would count and send the previous match's
    // participants as well. No event is raised here, and the method is also registered as a
    // receiver of its own.
    m_OlympiadUsers.Empty();
    unguard;
}

void NConsoleWnd::AckRecStateToUI(INT bState)
{
    guard(NConsoleWnd::AckRecStateToUI);
    // The state is told by the choice of the event, which carries no parameters; a nonzero value
    // of bState counts as recording.
    ExecuteUIEvent(bState ? RecStateOnEvent : RecStateOffEvent, FString());
    unguard;
}

void NConsoleWnd::OnExReceiveOlympiadResult(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExReceiveOlympiadResult);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExReceiveOlympiadResult"));
    const INT bNoWinner = Values.ReadInt();
    // Read even when there is no winner, because the text holds its place in the message. Skipping
    // it would shift the values after it.
    const FString WinnerName = Values.ReadText();
    const INT WinnerColor = Values.ReadInt();
    GFxParamObject Params;
    Params.AddMember("winnerName", bNoWinner ? FString() : DisplayName(WinnerName));
    // The top object's colour is the winner's. The loser's colour is found only in the losing
    // fighters' own elements.
    Params.AddMember("teamColor", WinnerColor);
    const INT WinnerCount = Values.ReadCount(8);
    Params.AddMember("winMemberNum", WinnerCount);
    ReadOlympiadResultSide(Values, WinnerColor, WinnerCount, Params);
    // The losing side's header follows the last winning fighter, so it can be read only after the
    // winners' loop has consumed all of its values.
    const INT LoserColor = Values.ReadInt();
    const INT LoserCount = Values.ReadCount(8);
    Params.AddMember("loseMemberNum", LoserCount);
    ReadOlympiadResultSide(Values, LoserColor, LoserCount, Params);
    if (Values.IsValid())
        ExecuteGFxEvent(OlympiadResultEvent, &Params);
    unguard;
}

void NConsoleWnd::OnExReceiveOlympiadGameList(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExReceiveOlympiadGameList);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExReceiveOlympiadGameList"));
    const INT Count = Values.ReadInt();
    // Stands between the count and the games. That is why the count is read as a plain number
    // first and checked against the five values per game only afterwards.
    const SQWORD bRemain = Values.ReadInt64();
    NCParam Param;
    Param.AddParam(TEXT("gameNum"), Count);
    Param.AddParam(TEXT("bRemain"), bRemain);
    // The loop runs to the checked count, while gameNum above carries the number as the server
    // sent it.
    const INT Games = Values.CheckCount(Count, 5);
    for (INT Index = 0; Index < Games; ++Index)
    {
        Param.AddParam(FString::Printf(TEXT("num_%d"), Index), Values.ReadInt64());
        Param.AddParam(FString::Printf(TEXT("arenaType_%d"), Index), Values.ReadInt64());
        Param.AddParam(FString::Printf(TEXT("arenaState_%d"), Index), Values.ReadInt64());
        Param.AddParam(FString::Printf(TEXT("player1Name_%d"), Index), DisplayName(Values.ReadText()));
        Param.AddParam(FString::Printf(TEXT("player2Name_%d"), Index), DisplayName(Values.ReadText()));
    }
    if (Values.IsValid())
        GFxUIManager::GetObjPtr()->ExecuteUIEvent(OlympiadGameListEvent, Param.GetText());
    unguard;
}

// Call is pasted behind the arrow, so its arguments are not even evaluated without an engine. The
// request then gives 0; otherwise the network handler's own result is returned.
#define CONTENT_NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestOlympiadMatchList()
{
    guard(NConsoleWnd::RequestOlympiadMatchList);
    return CONTENT_NETWORK_OR_ZERO(Request(TEXT("RequestOlympiadMatchList")));
    unguard;
}

INT NConsoleWnd::RequestOlympiadObserverEnd()
{
    guard(NConsoleWnd::RequestOlympiadObserverEnd);
    return CONTENT_NETWORK_OR_ZERO(Request(TEXT("RequestOlympiadObserverEnd")));
    unguard;
}

INT NConsoleWnd::RequestWriteHeroWords(const FString& Words)
{
    guard(NConsoleWnd::RequestWriteHeroWords);
    return CONTENT_NETWORK_OR_ZERO(RequestWithText(TEXT("RequestWriteHeroWords"), Words));
    unguard;
}

INT NConsoleWnd::RequestExOlympiadWatchGame(INT ArenaField)
{
    guard(NConsoleWnd::RequestExOlympiadWatchGame);
    QvParamStack Stack;
    // Watching a game has no named request like those above. It goes out as a bypass command, the
    // only entry on the stack: field 2 gives a text ending in "field=2".
    Stack.PushBack(FString::Printf(TEXT("%s%d"), OlympiadWatchCommand, ArenaField));
    return RequestBypassToServer(Stack);
    unguard;
}

namespace
{
// The lambda runs once while the program's static objects are set up, which is how the receivers
// get registered without a call from elsewhere. The constant exists only to make it run.
const UBOOL OlympiadReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The letters follow the reads of the receiver: i for a number, t for a text, l for a
             // 64-bit number, and + for a rest of varying length. OnOlympiadUserInfo's "iitiiiii"
             // is its two numbers, the name and five more numbers. The ArgsReceiver entries take
             // plain arguments and give no letters.
             StackReceiver<&NConsoleWnd::OnHeroList>(TEXT("OnHeroList"), TEXT("i+")),
             StackReceiver<&NConsoleWnd::OnOlympiadUserInfo>(TEXT("OnOlympiadUserInfo"), TEXT("iitiiiii")),
             StackReceiver<&NConsoleWnd::OnOlympiadSpelledInfo>(TEXT("OnOlympiadSpelledInfo"), TEXT("ii+")),
             ArgsReceiver<&NConsoleWnd::OnOlympiadMode>(TEXT("OnOlympiadMode")),
             ArgsReceiver<&NConsoleWnd::OnOlympiadMatchEnd>(TEXT("OnOlympiadMatchEnd")),
             ArgsReceiver<&NConsoleWnd::InitializeOlyimpiadUserInfo>(TEXT("InitializeOlyimpiadUserInfo")),
             ArgsReceiver<&NConsoleWnd::AckRecStateToUI>(TEXT("AckRecStateToUI")),
             StackReceiver<&NConsoleWnd::OnExReceiveOlympiadResult>(TEXT("OnExReceiveOlympiadResult"), TEXT("iti+")),
             StackReceiver<&NConsoleWnd::OnExReceiveOlympiadGameList>(TEXT("OnExReceiveOlympiadGameList"),
                                                                       TEXT("il+")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
