/*
 * Fills the records from which names, titles and crests over actors are shown. A record is made by
 * kind, then refilled by the static Build of its type, which stores the screen location, colours
 * and display conditions. A user record keeps the name pointers it read while building, whereas a
 * static object record keeps the nameable and asks it for the name on each call. Show-all mode
 * overrides the conditions at the end.
 */
#include "Overlays/HeadDisplayActor.h"

#include "Console/NConsoleWnd.h"
#include "Nameable.h"
#include "Overlays/NCTargetNameManager.h"
#include "UserRecord.h"

namespace HeadDisplay
{
namespace
{
// What show-all adds to the relation bits (a siege attacker's pledge master).
constexpr INT ShowAllRelationBits = 0x180;
}

// The record comes from new and passes to the caller. Kinds other than the two listed give null,
// which callers must expect.
ActorHeadDisplayInfo* ActorHeadDisplayInfo::Build(INT Kind)
{
    switch (Kind)
    {
    case AK_User:
        return new UserHeadDisplayInfo;
    case AK_StaticObject:
        return new StaticObjectHeadDisplayInfo;
    default:
        return nullptr;
    }
}

INT ActorHeadDisplayInfo::InitializeActor(const ScreenLocation& Location, INT InTargetingKind)
{
    X = Location.X;
    Y = Location.Y;
    Depth = Location.Z;
    TargetingKind = InTargetingKind;
    return TargetingKind;
}

void UserHeadDisplayInfo::Build(const SceneContext& Scene, UserHeadDisplayInfo* Info, User* Target, INT TargetingKind,
                                DWORD NameColor, DWORD DefaultNickNameColor, INT BroadcastMode,
                                const ScreenLocation& Location)
{
    if (!Info || !Target)
        return;
    Info->Clear();
    Info->InitializeActor(Location, TargetingKind);
    // Crests are looked up before MakeCondition, which switches off the crest conditions where a
    // texture is null. Without a console both stay null from Clear.
    if (GConsoleWnd)
    {
        Info->PledgeCrest = GConsoleWnd->GetPledgeCrestTex(Target->ClanID);
        Info->AllyCrest = GConsoleWnd->GetAllyCrestTex(Target->ClanID);
    }
    Info->MakeCondition(Scene, *Target, TargetingKind, BroadcastMode);
    Info->Name = Target->GetName();
    Info->NameColor = NameColor;
    Info->NickName = Target->GetNickName();
    // Needs Info->Character, so it must stay after MakeCondition; called earlier, it would choose
    // by the user type of the previous build.
    Info->NickNameColor = GetUserNickNameColor(Info->Character, *Target, DefaultNickNameColor);
    Info->Target = Target;
}

DWORD UserHeadDisplayInfo::GetUserNickNameColor(const UserCondition& Condition, const User& Target,
                                                DWORD DefaultColor)
{
    switch (Condition.UserType)
    {
    case UT_MarkedNpc:
    case UT_Npc:
        // A NickColor of 0 counts as unset and gives the fixed colour instead. Servants get their
        // fixed colour in either case, and other types keep the caller's default.
        return Target.NickColor != 0 ? static_cast<DWORD>(Target.NickColor) : MakeColor(169, 236, 156);
    case UT_Servant:
        return MakeColor(156, 179, 236);
    default:
        return DefaultColor;
    }
}

// Resets only the pointers. Location, colours and conditions keep their old values until Build
// writes them.
void UserHeadDisplayInfo::Clear()
{
    Target = nullptr;
    Name = nullptr;
    NickName = nullptr;
    PledgeCrest = nullptr;
    AllyCrest = nullptr;
}

void UserHeadDisplayInfo::MakeCondition(const SceneContext& Scene, User& Target, INT TargetingKind,
                                        INT BroadcastMode)
{
    // Character comes first because Condition is worked out from it.
    Character.Initialize(Scene, &Target, BroadcastMode);
    Condition.Initialize(Scene, Target, Character, TargetingKind);
    if (!PledgeCrest)
        Condition.PledgeCrest = 0;
    if (!AllyCrest)
        Condition.AllyCrest = 0;
    const NCTargetNameManager* Plates = Scene.Manager ? Scene.Manager : NCTargetNameManager::GetObj();
    if (Plates->IsShowAllElement())
    {
        // Runs last so that it overrides what was set above, crest conditions included.
        // NewbieValue is written to the user itself, not to this record, so it outlasts the
        // record.
        Condition.SetAll();
        Target.NewbieValue = 1;
        Character.TacticalSign = 1;
        Character.RelationBits |= ShowAllRelationBits;
        Character.ColosseumTeam = 1;
    }
}

void StaticObjectHeadDisplayInfo::Build(FQvNameable* Object, StaticObjectHeadDisplayInfo* Info, DWORD NameColor,
                                        DWORD NickNameColor, const ScreenLocation& Location, INT TargetingKind)
{
    if (!Info)
        return;
    Info->Nameable = nullptr;
    Info->NameColor = Info->NickNameColor = 0;
    Info->InitializeActor(Location, TargetingKind);
    Info->Condition.Initialize();
    // A null Object is accepted: the record then has ObjectID 0, and the name getters return null.
    Info->Nameable = Object;
    Info->ObjectID = Object ? Object->GetObjectID() : 0;
    Info->NameColor = NameColor;
    Info->NickNameColor = NickNameColor;
}

// An exception from the engine's nameable leaves the method's name and what the record points to
// in the unwind log.
UBOOL StaticObjectHeadDisplayInfo::Valid() const
{
    guard(HeadDisplay::StaticObjectHeadDisplayInfo::Valid);
    // An object whose name is null is not valid either, so a true result means GetName gave a
    // string at that moment.
    return Nameable && Nameable->GetName() != nullptr;
    unguardf(DescribeObject());
}

FString StaticObjectHeadDisplayInfo::DescribeObject() const
{
    // Looks the object up by the stored ID and only prints Nameable's address, so the text can be
    // built even when calling Nameable has just failed.
    const void* Current = GConsoleWnd ? GConsoleWnd->GetServerObjectInfo(ObjectID) : nullptr;
    // Widens each address to the 64 bits that %llX reads, whatever the pointer size.
    auto Address = [](const void* Pointer) { return static_cast<QWORD>(reinterpret_cast<uintptr_t>(Pointer)); };
    return FString::Printf(TEXT("orgPtr:[%08llX](%d) srcPtr:[%08llX] NameablePtr:[%08llX]"), Address(Nameable),
                           ObjectID, Address(Current), Address(Nameable));
}

const TCHAR* StaticObjectHeadDisplayInfo::GetName() const
{
    return Nameable ? Nameable->GetName() : nullptr;
}

const TCHAR* StaticObjectHeadDisplayInfo::GetNickName() const
{
    return Nameable ? Nameable->GetNickName() : nullptr;
}
}
