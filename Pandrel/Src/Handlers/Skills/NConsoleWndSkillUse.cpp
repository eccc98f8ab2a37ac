// NConsoleWnd: the player's skill list from the server to the skill window, the use of a skill
// back to the server (with the aiming of skills at the ground), and the skill usability queries.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Flash/GFxParamObject.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "ItemWindows/NCItemInfo.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/TargetingEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// EachSkillInfo registers cool times under this kind and IsSkillUsable asks for them under it, so
// both must use the same value for the lookup to match.
constexpr INT SkillCoolTimeKind = 2;
// The command type of the skill command ("/" command, a blank and the skill's name).
constexpr INT SkillCommandType = 24;
// A skill of list type 0 is used by a chat command.
constexpr INT CommandSkillType = 0;

// Target types of skills aimed at a spot on the ground, and the prime actions that aim them.
constexpr BYTE GroundTargetType = 12;
constexpr BYTE WideGroundTargetType = 23;
// Types 23 and 25 share one prime action, AimWideAreaPrimeAction; type 12 has its own. A new
// ground type must be added to IsGroundTargetType as well, or UseSkill sends it without aiming.
constexpr BYTE WideGroundTargetType2 = 25;
constexpr INT AimAreaPrimeAction = 6;
constexpr INT AimWideAreaPrimeAction = 11;
// A pawn in this action state cannot start aiming.
constexpr INT CannotAimActionState = 5;
// A macro repeating a ground skill within 2,048 units of the last spot uses it there again.
constexpr FLOAT MacroReuseDistanceSquared = 4194304.f;

// The index is the ultimate skill level and the value the points it needs. The entries must stay
// in ascending order, because GetActivityUltimateSkillLevel keeps the last one reached.
constexpr INT UltimateSkillThresholds[] = {0, 500, 1000, 1500};

// Condition bits of the skill availability.
constexpr INT AllConditionBits = 0x3F;
// Each condition is one bit, so several can be passed in one mask. AllConditionBits is 0x3F, the
// six lowest bits, and so also covers 0x08 and 0x10, which have no name here.
constexpr INT StatConditionBit = 0x01;
constexpr INT ItemConditionBit = 0x02;
constexpr INT CostConditionBit = 0x04;
constexpr INT UltimatePointConditionBit = 0x20;

// One skill of the server's list as the skill window receives it.
struct FSkillRow
{
    // The numbers come from the server's message and the strings from the skill's data record. If
    // no record is found the strings stay empty, and the row is still usable.
    INT Type = 0;
    INT ClassID = 0;
    INT Level = 0;
    INT SubLevel = 0;
    INT Lock = 0;
    INT CanEnchant = 0;
    INT ReuseDelayShareGroupID = 0;
    FString Name;
    FString IconName;
    FString IconPanel;
    FString Description;
    FString EnchantName;

    // The row as the shortcut bar takes a skill's record.
    NCItemInfo ToItemInfo() const
    {
        // CanEnchant and EnchantName are not carried over; they go to the skill window alone,
        // through SendEventRegisterSkillList.
        NCItemInfo Info;
        Info.ItemType = Type;
        Info.ClassID = ClassID;
        Info.Level = Level;
        Info.SubLevel = SubLevel;
        Info.Name = Name;
        Info.IconName = IconName;
        Info.IconPanel = IconPanel;
        Info.Description = Description;
        Info.bIsLock = Lock;
        Info.ReuseDelayShareGroupID = ReuseDelayShareGroupID;
        return Info;
    }
};

// Packs one row into named parameters for the skill window. The names are what the receiving side
// looks up, so they must be changed on both sides together.
void SendEventRegisterSkillList(const FSkillRow& Row)
{
    const MagicSkillUniqueKey Key{Row.ClassID, static_cast<WORD>(Row.Level), static_cast<WORD>(Row.SubLevel)};
    NCParam Param;
    Param.AddParam(TEXT("Type"), Row.Type);
    Param.AddParam(TEXT("ClassID"), Row.ClassID);
    Param.AddParam(TEXT("ServerID"), 0);
    Param.AddParam(TEXT("Level"), Row.Level);
    Param.AddParam(TEXT("SubLevel"), Row.SubLevel);
    Param.AddParam(TEXT("Name"), Row.Name);
    Param.AddParam(TEXT("IconName"), Row.IconName);
    Param.AddParam(TEXT("IconPanel"), Row.IconPanel);
    Param.AddParam(TEXT("Description"), Row.Description);
    Param.AddParam(TEXT("EnchantName"), Row.EnchantName);
    Param.AddParam(TEXT("Lock"), Row.Lock);
    Param.AddParam(TEXT("CanEnchant"), Row.CanEnchant);
    Param.AddParam(TEXT("ReuseDelayShareGroupID"), Row.ReuseDelayShareGroupID);
    // Availability is worked out at the moment of sending. Later changes of stats, items or cost
    // go through the OnUpdateSkillIcon methods instead.
    Param.AddParam(TEXT("iSkillDisabled"), NMagicSkillDataManager::GetObj()->ComputeSkillAvailability(Key));
    // Rows of type 0 also get the text that uses them from chat. With a command string "use" and a
    // skill named "Dash" it is "/use Dash"; if no command string is found, it is "/ Dash".
    if (Row.Type == CommandSkillType)
    {
        const TCHAR* Command = GQvGameData ? GQvGameData->GetCommandString(SkillCommandType) : nullptr;
        Param.AddParam(TEXT("Command"),
                       FString::Printf(TEXT("%s%s %s"), TEXT("/"), Command ? Command : TEXT(""), *Row.Name));
    }
    ExecuteUIEvent(RegisterSkillEvent, Param.GetText());
}

UBOOL IsGroundTargetType(BYTE TargetType)
{
    return TargetType == GroundTargetType || TargetType == WideGroundTargetType || TargetType == WideGroundTargetType2;
}
}

// Starts a new skill list. The conditions are cleared before the window event, and each following
// EachSkillInfo registers its own skill again, so clearing after the rows had arrived would drop
// their registrations.
void NConsoleWnd::ShowSkillWnd()
{
    guard(NConsoleWnd::ShowSkillWnd);
    NMagicSkillDataManager::GetObj()->ClearCondition();
    ExecuteUIEvent(ShowSkillWndEvent, FString());
    unguard;
}

// Takes one skill of the server's list and spreads it to the cool times, the availability check,
// the skill window and the shortcut bar. OutName is optional and is written only when a data
// record exists.
void NConsoleWnd::EachSkillInfo(QvParamStack& Stack, FString* OutName)
{
    guard(NConsoleWnd::EachSkillInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::EachSkillInfo"));
    FSkillRow Row;
    // The reads follow the order of the values in the message, with the level and sublevel ahead
    // of the class id. Moving a line would put values into the wrong fields without any error,
    // since most of them are plain integers.
    Row.Type = Values.ReadInt();
    Row.Level = Values.ReadInt();
    Row.SubLevel = Values.ReadInt();
    Row.ClassID = Values.ReadInt();
    Row.Lock = Values.ReadSignedByte();
    Row.CanEnchant = Values.ReadSignedByte();
    Row.ReuseDelayShareGroupID = Values.ReadInt();
    // Validity is tested once after all reads, so a short message changes nothing. A level of zero
    // or less is dropped here too, before the skill is registered anywhere.
    if (!Values.IsValid() || Row.Level <= 0)
        return;
    NMagicSkillDataManager* Skills = NMagicSkillDataManager::GetObj();
    UBOOL bShown = 1;
    // A missing record does not stop the row: bShown stays 1 and the skill is sent with its
    // numbers and empty texts.
    if (const FQvMagicSkillData* Record = Skills->GetMagicSkillData(Row.ClassID, Row.Level, Row.SubLevel))
    {
        if (OutName)
            *OutName = Record->GetName();
        Row.Name = Record->GetName();
        Row.IconName = Record->TexName;
        Record->MakeDescription(Row.Description);
        Row.IconPanel = Record->IconPanel;
        // Alter skills stand in for others and get no row of their own.
        bShown = !Record->IsMagicAlterSkill();
        // Only a sublevel above 0 marks an enchanted skill with a name to build; otherwise
        // EnchantName is sent empty.
        if (Record->SkillSubLevel > 0)
            Record->MakeEnchantName(Row.EnchantName);
    }
    // From here on alter skills are handled like others: their cool time and condition are
    // registered and the shortcut bar is updated, and just the window row is left out.
    if (m_pDataManager)
        m_pDataManager->CoolTimeAddItem(Row.ClassID, SkillCoolTimeKind, Row.ReuseDelayShareGroupID);
    Skills->RegisterToCheckCondition({Row.ClassID, static_cast<WORD>(Row.Level), static_cast<WORD>(Row.SubLevel)});
    if (bShown)
        SendEventRegisterSkillList(Row);
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->UpdateSkill(Row.ToItemInfo());
    unguard;
}

// Replaces the console's record of the learned skills, then tells the interface. The data manager
// gets its list before the event goes out, so a listener that reads it back finds the new skills.
void NConsoleWnd::ReceiveSkillList(const TArray<INT>& SkillIDs, INT NewSkillID)
{
    guard(NConsoleWnd::ReceiveSkillList);
    if (m_pDataManager)
    {
        TArray<NCSkillStateCache::FCurrentSkill*> Skills;
        for (const INT SkillID : SkillIDs)
        {
            // Each record is allocated on its own because SetCurrentSkill takes an array of
            // pointers. This method does not free them or keep any pointer after handing them
            // over.
            auto* Skill = new NCSkillStateCache::FCurrentSkill;
            Skill->SkillID = SkillID;
            // The message brings ids without levels, so the name is taken from level 1, sublevel
            // 0.
            Skill->Name = GetMSName(SkillID, 1, 0);
            Skills.AddItem(Skill);
        }
        m_pDataManager->SetCurrentSkill(Skills);
    }
    // The event carries the new skill's id and not the list itself.
    NCParam Param;
    Param.AddParam(TEXT("NewSkillId"), NewSkillID);
    ExecuteUIEvent(SkillListEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnChangedMPCost(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnChangedMPCost);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnChangedMPCost"));
    const INT MagicType = Values.ReadInt();
    // The percentage arrives as a 64-bit integer and is converted by value, so 90 becomes 90.0;
    // its bits are not read as a floating point number.
    const DOUBLE Percent = static_cast<DOUBLE>(Values.ReadInt64());
    if (Values.IsValid())
        NMagicSkillDataManager::GetObj()->OnChangedMPCost(MagicType, Percent);
    unguard;
}

void NConsoleWnd::ResetMSDataCache()
{
    guard(NConsoleWnd::ResetMSDataCache);
    NMagicSkillDataManager::GetObj()->ResetCache();
    unguard;
}

void NConsoleWnd::OnUpdateSkillIcon()
{
    guard(NConsoleWnd::OnUpdateSkillIcon);
    // The full mask asks for every condition to be looked at again. The four methods below pass
    // one bit each, so a change of, say, items does not touch the others.
    NMagicSkillDataManager::GetObj()->OnChangedCondition(AllConditionBits);
    unguard;
}

void NConsoleWnd::OnUpdateSkillIconByStat()
{
    guard(NConsoleWnd::OnUpdateSkillIconByStat);
    NMagicSkillDataManager::GetObj()->OnChangedCondition(StatConditionBit);
    unguard;
}

void NConsoleWnd::OnUpdateSkillIconByItem()
{
    guard(NConsoleWnd::OnUpdateSkillIconByItem);
    NMagicSkillDataManager::GetObj()->OnChangedCondition(ItemConditionBit);
    unguard;
}

void NConsoleWnd::OnUpdateSkillIconByCost()
{
    guard(NConsoleWnd::OnUpdateSkillIconByCost);
    NMagicSkillDataManager::GetObj()->OnChangedCondition(CostConditionBit);
    unguard;
}

void NConsoleWnd::OnUpdateSkillIconByUltimateSkillPoint()
{
    guard(NConsoleWnd::OnUpdateSkillIconByUltimateSkillPoint);
    NMagicSkillDataManager::GetObj()->OnChangedCondition(UltimatePointConditionBit);
    unguard;
}

// The entry for a normal use: a ground skill will show its area while the player aims.
void NConsoleWnd::ProcessUseSkill(INT SkillID, INT bForce, INT bStanding)
{
    UseSkill(SkillID, bForce, bStanding, 1);
}

// Splits skills in two. An ordinary one goes to the server at once; one aimed at the ground puts
// the player's pawn into aiming and sends nothing here. With bShowArea 0 the pawn still aims, but
// no region is drawn.
void NConsoleWnd::UseSkill(INT SkillID, INT bForce, INT bStanding, UBOOL bShowArea)
{
    guard(NConsoleWnd::UseSkill);
    // The target type is read at level 1, sublevel 0, since the caller passes no level. If there
    // is no game data or no record, the skill is treated as an ordinary one and sent.
    const FQvMagicSkillData* Record = GQvGameData ? GQvGameData->GetMSData(SkillID, 1, 0) : nullptr;
    if (!Record || !IsGroundTargetType(Record->TargetType))
    {
        SendMagicSkillUse(SkillID, bForce, bStanding);
        return;
    }
    // The engine sends the use when the player picks the spot.
    APawn* Pawn = GetPlayerSelfPawn();
    // Without a pawn, or in the blocking action state, the use is dropped: nothing is sent and no
    // earlier pending skill is changed.
    if (!Pawn || Pawn->ActionState == CannotAimActionState)
        return;
    Pawn->NActionStop();
    // The pending id is stored before the aiming action is set, so that the action finds the skill
    // it is aiming for.
    Pawn->PendingSkillID = SkillID;
    // Type 12 gives action 6; types 23 and 25 give action 11. IsGroundTargetType has already ruled
    // out every other type.
    Pawn->SetPrimeActionID(Record->TargetType == GroundTargetType ? AimAreaPrimeAction : AimWideAreaPrimeAction);
    if (!bShowArea)
        return;
    const INT CastRange = GetMSCastRange(SkillID, 1, 0);
    // Both need start values, because GetMSAffectData can report success without writing them.
    FString Decal;
    INT AffectRange = 0;
    // The 0 stands for the level, which GetMSAffectData ignores. If it finds no rows the player
    // still aims, just without a marked region.
    if (GetMSAffectData(SkillID, 0, Decal, AffectRange) && m_pEngine)
    {
        // The region is created at the pawn's position first; the size and cast range calls after
        // it then apply to this region.
        m_pEngine->CreateProjectedRegionEffect(Decal, Pawn->Location);
        m_pEngine->SetProjRegionEffectSize(static_cast<FLOAT>(AffectRange));
        m_pEngine->SetProjRegionCastRange(CastRange);
    }
    unguard;
}

// Sends the use without any aiming. The order of skill, force and standing is the order in which
// the values are read from the stack, and each is widened to the 64 bits an entry holds.
void NConsoleWnd::SendMagicSkillUse(INT SkillID, INT bForce, INT bStanding)
{
    QvParamStack Stack;
    for (const INT Value : {SkillID, bForce, bStanding})
        Stack.PushBack(static_cast<SQWORD>(Value));
    RequestMagicSkillUse(Stack);
}

// Lets a macro repeat a ground skill without a new aim. If the last spot is still near, the use is
// sent directly; otherwise it takes the normal way through UseSkill. Ordinary skills end in the
// same request on both paths.
void NConsoleWnd::ProcessMacroUseSkill(INT SkillID, INT bForce, INT bStanding)
{
    const FVector Player = GetPlayerPawnPosition();
    const FVector Spot = m_pEngine ? m_pEngine->GroundTargetSpot : FVector();
    const FLOAT DX = Player.X - Spot.X, DY = Player.Y - Spot.Y, DZ = Player.Z - Spot.Z;
    // Squared distances are compared, which avoids a square root. At 2,000 units the sum is
    // 4,000,000 and the spot is reused; at 2,100 it is 4,410,000 and the player aims again.
    // Exactly 2,048 still reuses it. A spot equal to the default vector counts as none.
    if (Spot == FVector() || DX * DX + DY * DY + DZ * DZ > MacroReuseDistanceSquared)
        ProcessUseSkill(SkillID, bForce, bStanding);
    else
        SendMagicSkillUse(SkillID, bForce, bStanding);
}

void NConsoleWnd::SendUseSkillGFxEvent()
{
    guard(NConsoleWnd::SendUseSkillGFxEvent);
    GFxParamObject Params;
    ExecuteGFxEvent(UseSkillGFxEvent, &Params);
    unguard;
}

// This and the four requests below share one pattern: the stack goes on unchanged to the network
// handler under the request's name, and without an engine the result is 0.
INT NConsoleWnd::RequestMagicSkillUse(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestMagicSkillUse);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestMagicSkillUse"), Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestSkillList(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSkillList);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestSkillList"), Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestMakeMacro(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestMakeMacro);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestMakeMacro"), Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestDeleteMacro(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestDeleteMacro);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestDeleteMacro"), Stack) : 0;
    unguard;
}

INT NConsoleWnd::RequestOpenMinimap(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestOpenMinimap);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestOpenMinimap"), Stack) : 0;
    unguard;
}

// Usable means that the conditions hold and no cool time is running. The id -1 stands for no
// skill, and IsShortcutItemUsable relies on it being refused here.
UBOOL NConsoleWnd::IsSkillUsable(INT SkillID)
{
    if (SkillID == -1 || !NMagicSkillDataManager::GetObj()->IsSkillAvailable({SkillID, 0, 0}))
        return 0;
    // Without a data manager no cool time can be running, so the conditions alone decide.
    return !(m_pDataManager && m_pDataManager->IsCoolTimeProgressing(SkillID, SkillCoolTimeKind));
}

// OutSkillID is written in every case: the active class id for a skill shortcut, or -1 for an
// empty slot or another kind of shortcut, which then makes the answer 0.
UBOOL NConsoleWnd::IsShortcutItemUsable(INT ShortcutID, INT& OutSkillID)
{
    OutSkillID = -1;
    const NCShortCutItem* Item = GetShortcutItem(ShortcutID);
    if (Item && Item->GetShortcutType() == NCShortcutItemManager::SCT_Skill)
        OutSkillID = Item->GetActiveClassID();
    return IsSkillUsable(OutSkillID);
}

void NConsoleWnd::OnUpdateUltimateSkillPointBarEachWindow(INT ServerID, INT CurrentPoints)
{
    guard(NConsoleWnd::OnUpdateUltimateSkillPointBarEachWindow);
    // The skill shortcuts are refreshed before the event, whatever ServerID is; the id is just
    // passed on to the windows.
    UpdateShortcutActivity(NCShortcutItemManager::SCT_Skill);
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("CurrentUltimateSkillPoint"), CurrentPoints);
    ExecuteUIEvent(UltimateSkillPointEvent, Param.GetText());
    unguard;
}

INT NConsoleWnd::GetActivityUltimateSkillLevel()
{
    const User* Player = GetPlayerInfo();
    // Without player data the level is 0, the same answer as for a player with too few points.
    if (!Player)
        return 0;
    INT Level = 0;
    // No early exit: each threshold reached overwrites the one before. With 999 points entries 0
    // and 1 are reached and the level is 1; with 1000 it is 2; from 1500 on it is 3.
    for (INT Index = 0; Index < static_cast<INT>(std::size(UltimateSkillThresholds)); ++Index)
    {
        if (Player->GetUltimateSkillPoint() >= UltimateSkillThresholds[Index])
            Level = Index;
    }
    return Level;
}

// The level reached includes those below it, so a player at level 2 also passes for 1. A level of
// 0 or less passes even without player data.
UBOOL NConsoleWnd::IsActivityUltimateSkillLevel(INT Level)
{
    return GetActivityUltimateSkillLevel() >= Level;
}

namespace
{
// The learned skills: their count, their ids, then the id of one newly learned.
void PlaySkillList(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    TArray<INT> SkillIDs;
    // The count comes first and fixes how many ids follow, so the new skill's id can be read only
    // after the loop.
    const INT Count = Values.ReadCount(1);
    for (INT Index = 0; Index < Count; ++Index)
        SkillIDs.AddItem(Values.ReadInt());
    const INT NewSkillID = Values.ReadInt();
    // Ids are gathered in a local array first, so a message that turns out too short leaves the
    // current skill list as it was.
    if (Values.IsValid())
        Console.ReceiveSkillList(SkillIDs, NewSkillID);
}

// The lambda runs while the program's globals are being built, which registers the receivers
// without a call from elsewhere. The constant exists to trigger it, and its value 1 carries no
// meaning.
const UBOOL SkillUseReceiversRegistered = [] {
    // Each entry ties a message name to a handler. The type strings must agree with the reads:
    // seven "i" for the seven values of EachSkillInfo, and "il" for the integer and the 64-bit
    // integer of OnChangedMPCost. Change a handler's reads and its string together.
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ShowSkillWnd>(TEXT("ShowSkillWnd")),
             FReceiverEntry{TEXT("EachSkillInfo"), TEXT("iiiiiii"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                                // The receiver has no use for the skill's name, so it passes null
                                // and EachSkillInfo skips that output.
                                Console.EachSkillInfo(Stack, nullptr);
                            }},
             FReceiverEntry{TEXT("ReceiveSkillList"), TEXT("i+"), PlaySkillList},
             FReceiverEntry{TEXT("OnChangedMPCost"), TEXT("il"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                                Console.OnChangedMPCost(Stack);
                            }},
             ArgsReceiver<&NConsoleWnd::ResetMSDataCache>(TEXT("ResetMSDataCache")),
             ArgsReceiver<&NConsoleWnd::SendUseSkillGFxEvent>(TEXT("SendUseSkillGFxEvent")),
             ArgsReceiver<&NConsoleWnd::OnUpdateSkillIcon>(TEXT("OnUpdateSkillIcon")),
             ArgsReceiver<&NConsoleWnd::OnUpdateSkillIconByStat>(TEXT("OnUpdateSkillIconByStat")),
             ArgsReceiver<&NConsoleWnd::OnUpdateSkillIconByItem>(TEXT("OnUpdateSkillIconByItem")),
             ArgsReceiver<&NConsoleWnd::OnUpdateSkillIconByCost>(TEXT("OnUpdateSkillIconByCost")),
             ArgsReceiver<&NConsoleWnd::OnUpdateSkillIconByUltimateSkillPoint>(
                 TEXT("OnUpdateSkillIconByUltimateSkillPoint")),
             ArgsReceiver<&NConsoleWnd::OnUpdateUltimateSkillPointBarEachWindow>(
                 TEXT("OnUpdateUltimateSkillPointBarEachWindow")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
