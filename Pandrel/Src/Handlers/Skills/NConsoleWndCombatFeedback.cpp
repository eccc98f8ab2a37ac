// The console's combat feedback: floating damage numbers for the Flash window "DamageText",
// attacks, skill uses and regeneration ticks as UI events; and the small class and skill queries
// of scripts and Flash windows.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/SkillWindowEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <initializer_list>
#include <iterator>

namespace
{
using Scaleform::GFx::Value;

// FindDamageTextWindow looks the window up by this name for each message, so no pointer to it is
// kept between calls.
constexpr const TCHAR* DamageTextWindow = TEXT("DamageText");
// Lies outside the types DamageTextType hands out, which run from 1 to 13, so it can't be mistaken
// for one of them.
constexpr INT NoDamageTextType = -1;
// These numbers are the first argument of the movie's onEvent and must agree with what the movie
// expects. A show carries the whole record, a move only the clip name and the new position.
constexpr INT DamageTextShowEvent = 1;
constexpr INT DamageTextMoveEvent = 2;

// The text type the movie shows a damage record as: by its kind, and for other kinds by the
// first flag set; NoDamageTextType for none.
INT DamageTextType(const FDamageTextRecord& Record)
{
    // The kind is tested before the flags, so for kinds 1 to 5 the flags play no part, even when
    // the answer is no type.
    switch (Record.Kind)
    {
    case 5:
        return Record.Value < 0 ? 2 : NoDamageTextType;
    case 3:
        // A value of -50 gives type 1, +50 gives type 5 and 0 gives none.
        return Record.Value < 0 ? 1 : Record.Value > 0 ? 5 : NoDamageTextType;
    case 4:
        return 6;
    case 1:
        return 7;
    case 2:
        return 8;
    default:
        break;
    }
    // The order of the rows is the priority: flags 0x05 hold both 0x01 and 0x04 and give type 3,
    // not 9. 0x40 has no row, so a record with that flag alone ends without a type.
    constexpr struct
    {
        INT Flag;
        INT TextType;
    } FlagTypes[] = {{0x01, 3}, {0x02, 4}, {0x04, 9}, {0x08, 10}, {0x10, 11}, {0x20, 12}, {0x80, 13}};
    for (const auto& Entry : FlagTypes)
    {
        if (Record.Flags & Entry.Flag)
            return Entry.TextType;
    }
    return NoDamageTextType;
}

// The damage text window while it has its movie; null otherwise.
GFxFlashObj* FindDamageTextWindow()
{
    // Three things can be missing: the entry for the name, the object it refers to and that
    // object's movie. Each test dereferences what the one before it proved, so their order
    // matters. The result is a raw pointer for immediate use.
    const GFxUIManager::FFlashRef* Flash = GFxUIManager::GetObjPtr()->GetFlashFromName(FName(DamageTextWindow));
    return Flash && *Flash && (*Flash)->HasMovie() ? Flash->get() : nullptr;
}

// Both damage text messages leave through here, with the event number first and the object second.
// The closing 2 is the length of Args and must change with it.
void InvokeDamageText(GFxFlashObj& Window, INT Event, const Value& Object)
{
    const Value Args[2] = {Value(static_cast<DOUBLE>(Event)), Object};
    Window.Invoke("onEvent", nullptr, Args, 2);
}

// A double holds each 32-bit integer exactly, so nothing is lost in the cast.
Value FlashNumber(INT Number)
{
    return Value(static_cast<DOUBLE>(Number));
}

// The class groups; a class id not listed is in group 0.
const std::initializer_list<INT> ClassGroupMembers[] = {
    {3, 46, 48, 57, 127, 128, 129, 184},
    {8, 23, 36, 55},
    {9, 24, 37, 130},
    {5, 6, 20, 33},
    {21, 34, 135},
    {12, 13, 27, 40, 185},
    {16, 17, 30, 43, 51, 52},
    {14, 28, 41},
    {0, 1, 4, 7, 18, 19, 22, 31, 32, 35, 44, 45, 47, 53, 54, 56, 123, 124, 125, 126, 182},
    {10, 11, 15, 25, 26, 29, 38, 39, 42, 49, 50, 183},
    {88, 89, 113, 114, 118, 131, 132, 133, 186},
    {93, 101, 108, 117},
    {92, 102, 109, 134},
    {90, 91, 99, 106},
    {100, 107, 136},
    {94, 95, 103, 110, 187},
    {97, 98, 105, 112, 115, 116},
    {96, 104, 111},
    {139},
    {140},
    {141},
    {142},
    {143},
    {144},
    {145},
    {146},
    {148, 149, 150, 151},
    {152, 153, 154, 155, 156, 157, 188},
    {158, 159, 160, 161},
    {162, 163, 164, 165},
    {166, 167, 168, 169, 170, 189},
    {171, 172, 173, 174, 175},
    {176, 177, 178},
    {179, 180, 181},
};

// The first group of each class level from 1 up: 8 and 9 are level 1, 0 to 7 level 2, 10 to 17
// level 3, 18 to 25 level 4, 26 to 33 level 5.
INT ClassLevelOfGroup(INT Group)
{
    // The tests run from the highest bound down, so each needs only a lower limit: group 20 fails
    // the first and passes the second, which gives level 4. The bounds are row positions in
    // ClassGroupMembers; inserting or moving a row there shifts the later groups and the bounds
    // must follow.
    if (Group >= 26)
        return 5;
    if (Group >= 18)
        return 4;
    if (Group >= 10)
        return 3;
    return Group >= 8 ? 1 : 2;
}

// AmIItemCreator compares with this single id, so other ids of the same class group, such as 54 or
// 56, don't count.
constexpr INT ItemCreatorClassID = 53;
constexpr INT AlchemyOperateType = 4;
}

// Turns one record into a movie object and sends it as a show event. Without the window or its
// movie the record is dropped, not kept for later.
void NConsoleWnd::ShowDamageText(const FDamageTextRecord& Record)
{
    guard(NConsoleWnd::ShowDamageText);
    GFxFlashObj* Window = FindDamageTextWindow();
    if (!Window)
        return;
    // A Scaleform object belongs to the movie that created it, so it is made by the same movie
    // that will receive it.
    Value Object = Window->GetMovie()->CreateObject();
    // The clip is named by its id as decimal text, 17 becoming "17". OnDamageTextMove must format
    // the id in the same way, or its moves would name another clip.
    Object.SetMember("clipName", Value(*FString::Printf(TEXT("%d"), Record.ClipID)));
    Object.SetMember("unitType", FlashNumber(Record.UnitType));
    const INT TextType = DamageTextType(Record);
    // With no type the member is left off altogether, so the movie never gets -1; the rest of the
    // record is still sent.
    if (TextType != NoDamageTextType)
        Object.SetMember("textType", FlashNumber(TextType));
    Object.SetMember("x", FlashNumber(Record.X));
    Object.SetMember("y", FlashNumber(Record.Y));
    // A zero value gives an empty message instead of "0", and a negative one keeps its minus sign.
    // The text sits in a named local so that its buffer outlives the Value made from it.
    const FString Message = Record.Value ? FString::Printf(TEXT("%I64d"), Record.Value) : FString();
    Object.SetMember("messageStr", Value(*Message));
    InvokeDamageText(*Window, DamageTextShowEvent, Object);
    unguard;
}

// Sends a new position for a clip that ShowDamageText named by the same id. The coordinates keep
// their fractions here, while a show takes whole numbers.
void NConsoleWnd::OnDamageTextMove(INT ClipID, FLOAT X, FLOAT Y)
{
    guard(NConsoleWnd::OnDamageTextMove);
    GFxFlashObj* Window = FindDamageTextWindow();
    if (!Window)
        return;
    Value Object = Window->GetMovie()->CreateObject();
    Object.SetMember("clipName", Value(*FString::Printf(TEXT("%d"), ClipID)));
    Object.SetMember("x", Value(static_cast<DOUBLE>(X)));
    Object.SetMember("y", Value(static_cast<DOUBLE>(Y)));
    InvokeDamageText(*Window, DamageTextMoveEvent, Object);
    unguard;
}

namespace
{
// A null fighter is written as id 0, so both keys are present in the attack and the skill event
// alike.
void AddFighters(NCParam& Param, User* Attacker, User* Defender)
{
    Param.AddParam(TEXT("AttackerID"), Attacker ? Attacker->ID : 0);
    Param.AddParam(TEXT("DefenderID"), Defender ? Defender->ID : 0);
}
}

// Either fighter may be null; the event then carries id 0 and an empty name for that side and is
// still raised.
void NConsoleWnd::OnAttack(User* Attacker, User* Defender, INT bMiss, INT bShieldDefense, INT bCritical)
{
    guard(NConsoleWnd::OnAttack);
    if (!m_pConsole)
        return;
    NCParam Param;
    AddFighters(Param, Attacker, Defender);
    Param.AddParam(TEXT("AttackerName"), FString(Attacker ? Attacker->GetName() : TEXT("")));
    Param.AddParam(TEXT("DefenderName"), FString(Defender ? Defender->GetName() : TEXT("")));
    Param.AddParam(TEXT("Miss"), bMiss);
    Param.AddParam(TEXT("ShieldDefense"), bShieldDefense);
    Param.AddParam(TEXT("Critical"), bCritical);
    ExecuteUIEvent(AttackEvent, Param.GetText());
    unguard;
}

// Carries the fighters by id only, without the names OnAttack adds.
void NConsoleWnd::ReceiveMagicSkillUse(User* Attacker, User* Defender, INT SkillID, INT Level, INT SubLevel,
                                       FLOAT HitTime)
{
    guard(NConsoleWnd::ReceiveMagicSkillUse);
    if (!m_pConsole)
        return;
    NCParam Param;
    AddFighters(Param, Attacker, Defender);
    Param.AddParam(TEXT("SkillID"), SkillID);
    Param.AddParam(TEXT("SkillLevel"), Level);
    Param.AddParam(TEXT("SkillSubLevel"), SubLevel);
    Param.AddParam(TEXT("SkillHitTime"), HitTime);
    ExecuteUIEvent(MagicSkillUseEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::RegenStatus(INT Type, INT Duration, INT Ticks, DOUBLE Amount)
{
    guard(NConsoleWnd::RegenStatus);
    // The gate here is the global UI switch, not m_pConsole as in the two methods above.
    if (!GIsUseXMLUI)
        return;
    NCParam Param;
    Param.AddParam(TEXT("Type"), Type);
    Param.AddParam(TEXT("Duration"), Duration);
    Param.AddParam(TEXT("Ticks"), Ticks);
    // The narrowing keeps about seven significant digits: 16777217 would arrive as 16777216.
    Param.AddParam(TEXT("Amount"), static_cast<FLOAT>(Amount));
    ExecuteUIEvent(RegenStatusEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::GetTargetInfo(FString& OutName, FVector& OutPosition) const
{
    OutName = GetTargetName();
    OutPosition = GetTargetPos();
}

// Searches the rows in order and returns the position of the first one holding the id: 131 is
// found in row 10. A result of 0 is ambiguous, since class 3 is listed in row 0 and an unlisted id
// gives 0 too.
INT NConsoleWnd::GetClassIndex(INT ClassID)
{
    for (INT Group = 0; Group < static_cast<INT>(std::size(ClassGroupMembers)); ++Group)
    {
        for (const INT Member : ClassGroupMembers[Group])
        {
            if (Member == ClassID)
                return Group;
        }
    }
    return 0;
}

INT NConsoleWnd::GetClassLevel(INT ClassID)
{
    // Class 88 is in group 10 and so level 3, class 148 in group 26 and so level 5, class 0 in
    // group 8 and so level 1. Class 2 is in no row and is answered without the search.
    return ClassID == 2 ? 2 : ClassLevelOfGroup(GetClassIndex(ClassID));
}

// The first entry for the class decides. A class without an entry gives 0, which a caller can't
// tell from an entry whose role is 0.
INT NConsoleWnd::GetClassRoleType(INT ClassID)
{
    for (const FQvClassRole& Entry : GQvGameData->GetClassRoleList())
    {
        if (Entry.ClassID == ClassID)
            return Entry.Role;
    }
    return 0;
}

// Tests the player's current class and is false while there is no player info.
UBOOL NConsoleWnd::AmIItemCreator()
{
    const User* Player = GetPlayerInfo();
    return Player && Player->CurrentClassID == ItemCreatorClassID;
}

UBOOL NConsoleWnd::IsAlchemySkill(INT SkillID, INT Level)
{
    // The record is looked up at sub-level 0, so the answer doesn't depend on a skill's sub-level;
    // an unknown skill or level counts as not alchemy.
    const FQvMagicSkillData* Data = NMagicSkillDataManager::GetObjPtr()->GetMagicSkillData(SkillID, Level, 0);
    return Data && Data->OperateType == AlchemyOperateType;
}

namespace
{
// The constant exists to run the lambda during static initialisation, so the registry has to
// accept entries that early, before main.
const UBOOL CombatReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The fighters by their object ids in the world.
             FReceiverEntry{TEXT("OnAttack"), TEXT("iiiii"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // The reads must keep the order and number of the kinds text
                                // above. The ids are turned into User pointers only once the reads
                                // have proved valid.
                                NCReceiverValues Values(Stack, QualifiedName);
                                const INT Attacker = Values.ReadInt();
                                const INT Defender = Values.ReadInt();
                                const INT bMiss = Values.ReadInt();
                                const INT bShield = Values.ReadInt();
                                const INT bCritical = Values.ReadInt();
                                if (Values.IsValid())
                                    Console.OnAttack(Console.GetUserDataInfo(Attacker), Console.GetUserDataInfo(Defender),
                                                     bMiss, bShield, bCritical);
                            }},
             ArgsReceiver<&NConsoleWnd::OnDamageTextMove>(TEXT("OnDamageTextMove")),
             // The fighters by their object ids, the skill, and the hit time in seconds as a
             // decimal text.
             FReceiverEntry{TEXT("ReceiveMagicSkillUse"), TEXT("iiiiid"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                NCReceiverValues Values(Stack, QualifiedName);
                                const INT Attacker = Values.ReadInt();
                                const INT Defender = Values.ReadInt();
                                const INT SkillID = Values.ReadInt();
                                const INT Level = Values.ReadInt();
                                const INT SubLevel = Values.ReadInt();
                                const FLOAT HitTime = Values.ReadDecimal();
                                if (Values.IsValid())
                                    Console.ReceiveMagicSkillUse(Console.GetUserDataInfo(Attacker),
                                                                 Console.GetUserDataInfo(Defender), SkillID, Level,
                                                                 SubLevel, HitTime);
                            }},
             ArgsReceiver<&NConsoleWnd::RegenStatus>(TEXT("RegenStatus")),
             FReceiverEntry{TEXT("ShowDamageText"), TEXT("iiiiiil"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // The message order is unit type, kind, position, flags, clip id
                                // and value. One statement per read fixes that order, and the
                                // closing "l" of the kinds text is the 64-bit value.
                                NCReceiverValues Values(Stack, QualifiedName);
                                FDamageTextRecord Record;
                                Record.UnitType = Values.ReadInt();
                                Record.Kind = Values.ReadInt();
                                Record.X = Values.ReadInt();
                                Record.Y = Values.ReadInt();
                                Record.Flags = Values.ReadInt();
                                Record.ClipID = Values.ReadInt();
                                Record.Value = Values.ReadInt64();
                                // After a failed read the partly filled record is discarded and
                                // nothing is shown.
                                if (Values.IsValid())
                                    Console.ShowDamageText(Record);
                            }},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
