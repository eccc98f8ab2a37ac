// The builder commands that reload game-data tables and show its texts: game tips, system
// strings and messages, NPC strings, a chat line of each chat type, zones, the quest debug
// displays and the quest arrow.
#include "Chat/NCBldWorldCommands.h"

#include "GameData.h"
#include "UserRecord.h"
#include "Chat/NCChatConsole.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "NCBldWorldSupport.h"
#include "Window/NSystemMessageManager.h"

#include <iterator>

namespace
{
// NSystemMessageManager::MakeFullSystemMsg is called below with each parameter written out by
// index, so a change of this number needs a change of that call too.
constexpr INT GameDataParamCount = 5;
// The message a test chat line carries.
const TCHAR* const GameDataSampleChatText = TEXT("The quick brown fox jumps over the lazy dog 0123456789");

// The system string that names each chat type; other types use string 0.
constexpr INT GameDataChatTypeStrings[] = {144, 359, 363, 188,  128,  977,  708,  472,  355,  559,
                                           429, 1276, 27,  27,  1381, 1951, 1484, 1211, 113,  1646,
                                           1774, 1983, 2677, 2677, 997, 2566, 128,  559};

// Keeps the table access within its 28 entries: type 3 gives string 188 and type 27 gives 559,
// while -1 and 28 both give 0.
INT GameDataChatTypeString(INT ChatType)
{
    return ChatType >= 0 && ChatType < static_cast<INT>(std::size(GameDataChatTypeStrings))
               ? GameDataChatTypeStrings[ChatType]
               : 0;
}

// The first token of the line as a number; false without one.
UBOOL GameDataParseId(const TCHAR*& Stream, INT& Id)
{
    // Id is left as it was when the line has no token, so callers set their own start value or
    // test the result.
    FString Token;
    if (!ParseToken(Stream, Token, 0))
        return 0;
    // appAtoi gives 0 for text that does not start with a number, so "abc" counts as id 0 and not
    // as a missing id.
    Id = appAtoi(*Token);
    return 1;
}

// The format with its "$s1" to "$s5" filled by the tokens after the id (missing ones empty).
FString GameDataFillParams(const FString& Format, const TCHAR* Stream)
{
    // Stream is a copy of the caller's pointer, so taking tokens here does not move the caller's
    // position. For "Bob 5" the first two parameters become "Bob" and "5" and the other three stay
    // empty; a quoted text counts as one token.
    FString Params[GameDataParamCount];
    for (FString& Param : Params)
        ParseToken(Stream, Param, 0);
    FString Filled;
    NSystemMessageManager::MakeFullSystemMsg(Filled, Format, Params[0], Params[1], Params[2], Params[3], Params[4]);
    return Filled;
}

// An id that is not in the table gives an empty string, so the callers need no null test.
FString GameDataNpcString(INT Id)
{
    const FString* Text = GQvGameData->FindTableName(QVNAMES_NpcString, Id);
    return Text ? *Text : FString();
}

// The quest debug display named by the word: -1 all, 0 the zone id, 1 the arrow; false for none.
UBOOL GameDataParseQuestDebugKind(const TCHAR*& Stream, INT& Kind)
{
    // The numbers are the kinds that SetQuestDebugInfo and IsShowQuestDebugInfo take. Kind is
    // written on a match alone, so the caller must test the result before using it.
    static const struct
    {
        const TCHAR* Word;
        INT Kind;
    } Kinds[] = {{TEXT("all"), -1}, {TEXT("zoneid"), 0}, {TEXT("arrow"), 1}};
    for (const auto& Candidate : Kinds)
    {
        if (ParseCommand(&Stream, Candidate.Word))
        {
            Kind = Candidate.Kind;
            return 1;
        }
    }
    return 0;
}

// "QuestDebugInfo - " with the displays that are on.
FString GameDataQuestDebugStatus(const NCDataManager& Data)
{
    // The state is read back from the data manager instead of from the typed words, so the line
    // shows what is in force after the command. With just the zone id on it reads "QuestDebugInfo
    // - ZoneID".
    FString Status = TEXT("QuestDebugInfo - ");
    if (!Data.IsShowQuestDebugInfo(0) && !Data.IsShowQuestDebugInfo(1))
        return Status + TEXT("NONE");
    if (Data.IsShowQuestDebugInfo(0))
        Status += TEXT("ZoneID");
    if (Data.IsShowQuestDebugInfo(1))
        Status += TEXT("ArrowInfo");
    return Status;
}
}

// Stores the index and shows nothing itself; OutputSystemMsg makes the notice from it. A line
// without an id stores -1, which replaces an index left from an earlier run and keeps the output
// silent.
INT NCBldPrintGameTip::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    if (!GameDataParseId(Stream, m_TipIndex))
        m_TipIndex = -1;
    return 1;
}

void NCBldPrintGameTip::OutputSystemMsg()
{
    if (m_TipIndex < 0)
        return;
    // The index is compared with the count before the lookup. An index past the end and a lookup
    // that gives null both end in the "invalid gametip index" notice.
    const FQvGameTipData* Tip =
        m_TipIndex < GQvGameData->GetGameTipDataCount() ? GQvGameData->GetGameTipData(m_TipIndex) : nullptr;
    BldDebugNotice(Tip ? FString::Printf(TEXT("Gametip[%d] = %s"), m_TipIndex, *Tip->Text)
                       : FString(TEXT("invalid gametip index")));
}

INT NCBldPrintSystemString::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    INT Id = 0;
    // Id is used in the first branch alone, after the parse has filled it; a line without a token
    // shows the usage.
    BldNotice(GameDataParseId(Stream, Id) ? GQvGameData->GetSystemString(Id) : FString(TEXT("Usage: ///ss SysStringID")));
    return 1;
}

INT NCBldPrintSystemMsg::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    // Has to come before the id is read, otherwise the word "original" itself would be taken as
    // the id.
    const UBOOL bOriginal = ParseCommand(&Stream, TEXT("original"));
    INT Id = 0;
    if (!GameDataParseId(Stream, Id))
        BldNotice(TEXT("Usage: ///sm [original] SysMsgID [param1 param2 param3 param4 param5]"));
    else if (bOriginal && GConsoleWnd)
        GConsoleWnd->AddSystemMessage(Id);
    else if (GConsoleWnd)
    {
        // An id without a message shows an empty notice.
        const FQvSystemMsgData* Record = GQvGameData->GetSystemMsgData(Id);
        // Stream now stands behind the id, so the tokens left are the parameters: "12 Bob 5" shows
        // message 12 with "$s1" as "Bob" and "$s2" as "5". The message keeps the kind of its own
        // record, and the notice kind is the fallback for an unknown id.
        GConsoleWnd->AddSystemMessage(GameDataFillParams(Record ? Record->Format : FString(), Stream), Id,
                                      Record ? Record->Kind : ChatNoticeKind);
    }
    // The line goes on to the console's other stages.
    return 0;
}

// Works like the system message command, but both forms end as a plain notice. With "original" the
// text is shown with its "$s1" marks unfilled, and any parameters after the id are ignored.
INT NCBldPrintNPCString::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    const UBOOL bOriginal = ParseCommand(&Stream, TEXT("original"));
    INT Id = 0;
    if (!GameDataParseId(Stream, Id))
        BldNotice(TEXT("Usage: ///ns [original] NPCStringID [param1 param2 param3 param4 param5]"));
    else
        BldNotice(bOriginal ? GameDataNpcString(Id) : GameDataFillParams(GameDataNpcString(Id), Stream));
    return 0;
}

INT NCBldCmdSay::RunCmd(const TCHAR* Args)
{
    // Stays 0 when "type=" is missing, so the bare command shows a line of chat type 0.
    INT ChatType = 0;
    Parse(Args, TEXT("type="), ChatType);
    if (!GConsoleWnd)
        return 1;
    // Puts the type's name and number where the speaker belongs, so each test line tells which
    // type it shows. "type=3" gives system string 188 followed by ",TypeID=3".
    const FString Speaker = FString::Printf(TEXT("%s,TypeID=%d"),
                                            *GQvGameData->GetSystemString(GameDataChatTypeString(ChatType)), ChatType);
    const User* Player = GConsoleWnd->GetPlayerInfo();
    QvParamStack Stack;
    // The values go in as player id, chat type, speaker and text. The two numbers are widened to
    // 64 bits, and the id is 0 when the player is not known.
    Stack.PushBack(static_cast<SQWORD>(Player ? Player->ID : 0));
    Stack.PushBack(static_cast<SQWORD>(ChatType));
    Stack.PushBack(Speaker);
    Stack.PushBack(GameDataSampleChatText);
    GConsoleWnd->DisplayChatMsg2(Stack);
    return 1;
}

INT NCBldCmdZoneInfo::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    // "me" decides where the position comes from; X, Y and Z typed after it are not read.
    const UBOOL bMe = ParseCommand(&Stream, TEXT("me"));
    FVector Position;
    if (bMe)
        Position = GConsoleWnd ? GConsoleWnd->GetPlayerPawnPosition() : FVector();
    else if (!Parse(Stream, TEXT("X="), Position.X) || !Parse(Stream, TEXT("Y="), Position.Y) ||
             !Parse(Stream, TEXT("Z="), Position.Z))
    {
        // All three coordinates are required: the first one missing stops the reading and gives
        // this usage. Their order in the line is free, as each is searched by its key.
        BldNotice(TEXT("Invalid Input. Usage : ///zone [me] [x= y= z=]"));
        return 1;
    }
    // Built before the lookup because both answers, with and without a zone, end with the
    // position. The coordinates are rounded to whole numbers for display only; the lookup uses the
    // full values.
    const FString At = FString::Printf(TEXT("at (%.0f %.0f %.0f)"), Position.X, Position.Y, Position.Z);
    // The lookup takes two steps: the position gives a zone key and the key gives the record,
    // which is null where no zone is known.
    const FQvZoneData* Zone = GQvGameData->GetZoneData(GQvGameData->GetZoneKey(Position));
    if (!Zone)
    {
        BldNotice(TEXT("No zone found ") + At);
        return 1;
    }
    FString Text = FString::Printf(TEXT("ZoneID : %d ZoneName : %s "), Zone->ZoneID, *Zone->Name);
    // Zones with a floor count of 0 get no floor part. Floor 2 of 5 adds "(2/5)" and the Korean
    // word for floor.
    if (Zone->FloorCount)
        Text += FString::Printf(TEXT("(%d/%d)\uCE35 "), Zone->Floor, Zone->FloorCount);
    Text += At;
    if (bMe)
        Text += TEXT(" - me");
    BldNotice(Text);
    return 1;
}

namespace
{
// "arrow on" switches the quest arrow on and shows it, "arrow Off" hides it; while it is on, the
// arrow is aimed again at its position with the components given as "X=", "Y=", "Z=" replaced.
void GameDataQuestArrow(NConsoleWnd& Console, NCDataManager& Data, const TCHAR* Stream)
{
    // ParseCommand ignores case, so "off" matches "Off" as well. "Off" clears ShowArrow but leaves
    // bQuestOn, so the arrow's position can still be changed while it is hidden.
    if (ParseCommand(&Stream, TEXT("on")))
    {
        Data.bQuestOn = 1;
        Data.ShowArrow = 1;
    }
    else if (ParseCommand(&Stream, TEXT("Off")))
        Data.ShowArrow = 0;
    if (!Data.bQuestOn)
        return;
    // Starts from the present target, so components that are not typed keep their values: with a
    // target of (100, 200, 300), "Y=50" aims at (100, 50, 300). With no component the same
    // position is set again.
    FVector Position = Data.Arrow3DTargetPos;
    Parse(Stream, TEXT("X="), Position.X);
    Parse(Stream, TEXT("Y="), Position.Y);
    Parse(Stream, TEXT("Z="), Position.Z);
    Console.SetTargetPos(Position);
}
}

INT NCBldCmdQuest::RunCmd(const TCHAR* Args)
{
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    const TCHAR* Stream = Args;
    // Data is tested first because GameDataQuestArrow takes references to it and to the console; a
    // non-null Data also means that GConsoleWnd is not null.
    if (Data && ParseCommand(&Stream, TEXT("arrow")))
    {
        GameDataQuestArrow(*GConsoleWnd, *Data, Stream);
        return 1;
    }
    // "hide" is looked for just when "show" did not match. A line with neither word, or without a
    // data manager, ends silently with 1.
    const UBOOL bShow = ParseCommand(&Stream, TEXT("show"));
    if (!Data || (!bShow && !ParseCommand(&Stream, TEXT("hide"))))
        return 1;
    INT Kind = 0;
    // An unknown or missing display name changes nothing, and the notice below then simply reports
    // the present state. "show arrow" switches kind 1 on; "hide all" passes -1 with 0.
    if (GameDataParseQuestDebugKind(Stream, Kind))
        Data->SetQuestDebugInfo(Kind, bShow);
    BldNotice(GameDataQuestDebugStatus(*Data));
    return 1;
}

// The shared course of the reload commands: a derived class supplies the load in Reload and the
// notice in GetSuccessText. On failure the notice is the game data's last load message and the
// command gives 0.
INT NCBldGameDataReloadCommand::RunCmd(const TCHAR*)
{
    const UBOOL bLoaded = Reload(*GQvGameData);
    BldNotice(bLoaded ? FString(GetSuccessText()) : GQvGameData->GetLastLoadMessage());
    return bLoaded;
}

// The result goes straight back to RunCmd, where 0 replaces the success text with the load
// message. The other single-table reloads below work the same way.
UBOOL NCBldCmdSkillGrpReload::Reload(FQvGameData& Data) const
{
    return Data.MSGrpDataLoadAdditional();
}

const TCHAR* NCBldCmdSkillGrpReload::GetSuccessText() const
{
    return TEXT("Skillgrp has reloaded successfully");
}

UBOOL NCBldCmdWeaponGrpReload::Reload(FQvGameData& Data) const
{
    return Data.WeaponItemDataLoadAdditional();
}

const TCHAR* NCBldCmdWeaponGrpReload::GetSuccessText() const
{
    return TEXT("Weapongrp has reloaded successfully");
}

UBOOL NCBldCmdArmorGrpReload::Reload(FQvGameData& Data) const
{
    return Data.ArmorItemDataLoadAdditional();
}

const TCHAR* NCBldCmdArmorGrpReload::GetSuccessText() const
{
    return TEXT("Armorgrp has reloaded successfully");
}

UBOOL NCBldCmdCharGrpReload::Reload(FQvGameData& Data) const
{
    return Data.CharGrpDataLoadAdditional();
}

const TCHAR* NCBldCmdCharGrpReload::GetSuccessText() const
{
    return TEXT("Chargrp has reloaded successfully");
}

UBOOL NCBldCmdNpcGrpReload::Reload(FQvGameData& Data) const
{
    return Data.NpcGrpDataLoadAdditional();
}

const TCHAR* NCBldCmdNpcGrpReload::GetSuccessText() const
{
    return TEXT("Npcgrp has reloaded successfully");
}

UBOOL NCBldCmdEtcItemGrpReload::Reload(FQvGameData& Data) const
{
    return Data.EtcItemDataLoadAdditional();
}

const TCHAR* NCBldCmdEtcItemGrpReload::GetSuccessText() const
{
    return TEXT("EtcItemgrp has reloaded successfully");
}

UBOOL NCBldAdditionalEffectReload::Reload(FQvGameData& Data) const
{
    return Data.AdditionalEffectDataLoadAdditional();
}

const TCHAR* NCBldAdditionalEffectReload::GetSuccessText() const
{
    return TEXT("AdditionalEffect has reloaded successfully");
}

UBOOL NCBldCmdHairExGrpReload::Reload(FQvGameData& Data) const
{
    // The face table is emptied too and stays so until "FaceExGrp_Reload".
    Data.HairExDataClear();
    // The old rows are cleared and the tables set up again before any load, so the loads below
    // start from empty tables.
    Data.HairExDataInit();
    Data.FaceExDataClear();
    Data.FaceExDataInit();
    // Every load is made, whatever the ones before it gave.
    const UBOOL bHair = Data.HairExDataLoad(1);
    // Each result is kept in its own variable, because loads chained with && would stop at the
    // first failure and leave the later tables unloaded. One failure still makes the whole command
    // report failure.
    const UBOOL bHairNames = Data.HairExDataNameLoad(1);
    const UBOOL bColors = Data.ColorExDataLoad(1);
    const UBOOL bColorNames = Data.ColorExDataNameLoad(1);
    return bHair && bHairNames && bColors && bColorNames;
}

const TCHAR* NCBldCmdHairExGrpReload::GetSuccessText() const
{
    return TEXT("hairexgrp(name)/colorexgrp(name) has reloaded successfully");
}

// Loads without clearing first, unlike the hair command. To refresh both groups, run the hair
// command before this one, as it empties the face table.
UBOOL NCBldCmdFaceExGrpReload::Reload(FQvGameData& Data) const
{
    // The names are loaded even when the faces failed; success needs both.
    const UBOOL bFaces = Data.FaceExDataLoad(1);
    const UBOOL bFaceNames = Data.FaceExDataNameLoad(1);
    return bFaces && bFaceNames;
}

const TCHAR* NCBldCmdFaceExGrpReload::GetSuccessText() const
{
    return TEXT("faceexgrp(name) has reloaded successfully");
}

UBOOL NCBldCmdEventLookChangeReload::Reload(FQvGameData& Data) const
{
    return Data.EventLookChangeDataLoad(1);
}

const TCHAR* NCBldCmdEventLookChangeReload::GetSuccessText() const
{
    return TEXT("EventLookChange has reloaded successfully");
}
