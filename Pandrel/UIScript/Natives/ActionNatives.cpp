// The action window natives: the player's, the pet's and the summons' action lists, each raised as
// a start event with an empty text and one event per listed action, in the basic action list's
// order, and the name of a social action.
#include "Binding/ActionAPI.h"
#include "Binding/RequestNative.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

IMPLEMENT_SCRIPT_CLASS(UActionAPI)
IMPLEMENT_SCRIPT_NATIVE(UActionAPI, GetActionNameBySocialIndex)
IMPLEMENT_SCRIPT_NATIVE(UActionAPI, RequestActionList)
IMPLEMENT_SCRIPT_NATIVE(UActionAPI, RequestPetActionList)
IMPLEMENT_SCRIPT_NATIVE(UActionAPI, RequestSummonedCommonActionList)
IMPLEMENT_SCRIPT_NATIVE(UActionAPI, RequestSummonedAllSkillActionList)

namespace
{
constexpr INT ActionListStartEvent = 1300;
constexpr INT ActionListAddEvent = 1310;
constexpr INT PetActionListStartEvent = 1320;
constexpr INT PetActionListAddEvent = 1330;
constexpr INT SummonCommonActionListStartEvent = 1340;
constexpr INT SummonCommonActionListAddEvent = 1350;
constexpr INT SummonSkillActionListStartEvent = 1351;
constexpr INT SummonSkillActionListAddEvent = 1352;

// Action types: the player's own (the last of them social), the pet's, the summons' common and
// skill actions.
constexpr INT FirstPlayerActionType = 1;
constexpr INT SocialActionType = 4;
constexpr INT PetActionType = 5;
constexpr INT SummonCommonActionType = 6;
constexpr INT FirstSummonSkillActionType = 7;
constexpr INT LastSummonSkillActionType = 10;

// Requirement codes: a player action for a rider or a pet owner (first place), one for a pawn
// with linked companions (first place), an action for every pet and summon, and one for summons
// below ActionLowSummonGrade.
constexpr INT ActionRiderOrPetCode = -1;
constexpr INT ActionAnyServantCode = -2;
constexpr INT ActionCompanionCode = -3;
constexpr INT ActionLowSummonCode = -4;
constexpr INT ActionLowSummonGrade = 4;

// Listed for item creators only.
constexpr INT ItemCreationActionID = 37;
constexpr INT PetKind = 2;
constexpr INT NoPetServerID = -1;
// The command text is formed in a buffer of 1,024 characters with its terminator.
constexpr INT MaxActionCommandLength = 1023;

const FQvActionData* PresentAction(INT ActionID)
{
    const FQvActionData* Action = NConsoleWnd::GetActionData(ActionID);
    return Action && Action->ValidMarker != 0 ? Action : nullptr;
}

UBOOL HoldsCode(const FQvActionData& Action, INT Code)
{
    return Action.RequirementCodes.FindItemIndex(Code) != INDEX_NONE;
}

UBOOL IsSummonSkillType(INT Type)
{
    return Type >= FirstSummonSkillActionType && Type <= LastSummonSkillActionType;
}

FString SlashCommand(const FString& Word)
{
    return (FString(TEXT("/")) + Word).Left(MaxActionCommandLength);
}

FString ActionCommandWord(const FQvActionData& Action)
{
    return GQvGameData ? GQvGameData->GetCmdStringByActionID(Action.ActionID) : FString();
}

// "/" and the command word for an action id of 0 or more ("/" alone without a word); empty for
// a negative id.
FString ListCommand(const FQvActionData& Action)
{
    return Action.ActionID >= 0 ? SlashCommand(ActionCommandWord(Action)) : FString();
}

// A pet action without a command word gets no command: printing the missing word would hand the
// scripts the literal command "/(null)" to show and send, a plainly wrong command.
FString PetCommand(const FQvActionData& Action)
{
    const FString Word = ActionCommandWord(Action);
    return Word.IsEmpty() ? FString() : SlashCommand(Word);
}

// The action's text; the player list also carries a server id of 0.
FString ActionParam(const FQvActionData& Action, const FString& Command, UBOOL bWithServerID)
{
    NCParam Param;
    Param.AddParam(TEXT("Type"), Action.Type);
    Param.AddParam(TEXT("ClassID"), Action.ActionID);
    if (bWithServerID)
        Param.AddParam(TEXT("ServerID"), 0);
    Param.AddParam(TEXT("Name"), Action.Name);
    Param.AddParam(TEXT("IconName"), Action.IconName);
    Param.AddParam(TEXT("IconNameEx1"), Action.IconNameEx1);
    Param.AddParam(TEXT("Description"), Action.Description);
    Param.AddParam(TEXT("Command"), Command);
    return Param.GetText();
}

// Runs Visit on each present action of the basic action list, in order.
template <typename TVisit>
void ForEachBasicAction(NConsoleWnd& Console, TVisit&& Visit)
{
    const NCDataManager* Data = Console.GetDataManager();
    if (!Data)
        return;
    const TArray<INT> ActionIDs = Data->GetBasicAction();
    for (const INT ActionID : ActionIDs)
        if (const FQvActionData* Action = PresentAction(ActionID))
            Visit(*Action);
}

INT ServantClassID(const FQvServantRecord& Record)
{
    return Record.GetAt(ConsoleInfoCache::NpcClassIDPosition);
}

UBOOL HasRidingOrPet(NConsoleWnd& Console, const APawn& Pawn)
{
    if (Pawn.LinkedCompanion)
        return 1;
    const PetInfo* Pet = Console.GetPetInfo();
    return Pet && Pet->GetAt(ConsoleInfoCache::PetPresencePosition) != 0 && ConsoleInfoCache::GetServerID(*Pet) >= 0;
}

// Whether the player meets the group code in the first place of the action's requirements.
UBOOL MeetsPlayerCondition(NConsoleWnd& Console, const FQvActionData& Action)
{
    const INT Code = Action.RequirementCodes.Num() > 0 ? Action.RequirementCodes[0] : 0;
    if (Code != ActionRiderOrPetCode && Code != ActionCompanionCode)
        return 1;
    const User* Player = Console.GetPlayerInfo();
    if (!Player || !Player->Pawn)
        return 0;
    return Code == ActionRiderOrPetCode ? HasRidingOrPet(Console, *Player->Pawn) : Player->Pawn->LinkedCompanionCount >= 1;
}

UBOOL IsPlayerListed(NConsoleWnd& Console, const FQvActionData& Action)
{
    if (Action.Type < FirstPlayerActionType || Action.Type > SocialActionType)
        return 0;
    if (Action.ActionID == ItemCreationActionID && !Console.AmIItemCreator())
        return 0;
    return MeetsPlayerCondition(Console, Action);
}

UBOOL IsSummonCommonListed(const FQvActionData& Action, INT SummonClassID)
{
    if (IsSummonSkillType(Action.Type))
        return HoldsCode(Action, ActionAnyServantCode);
    if (Action.Type != SummonCommonActionType)
        return 0;
    if (HoldsCode(Action, ActionAnyServantCode) || HoldsCode(Action, SummonClassID))
        return 1;
    const INT Grade = GQvGameData ? GQvGameData->GetNpcSummonGrade(SummonClassID) : 0;
    return Grade < ActionLowSummonGrade && HoldsCode(Action, ActionLowSummonCode);
}
}

void UActionAPI::execGetActionNameBySocialIndex(FFrame& Stack, void* const)
{
    guard(UActionAPI::execGetActionNameBySocialIndex);
    const INT SocialIndex = ReadParam<INT>(Stack);
    TOutParam<FString> Name(Stack);
    FinishParams(Stack);
    if (!GConsoleWnd)
        return;
    UBOOL bFound = 0;
    ForEachBasicAction(*GConsoleWnd, [&](const FQvActionData& Action) {
        if (!bFound && Action.Type == SocialActionType && Action.SocialIndex == SocialIndex)
        {
            *Name = Action.Name;
            bFound = 1;
        }
    });
    unguard;
}

void UActionAPI::execRequestActionList(FFrame& Stack, void* const)
{
    guard(UActionAPI::execRequestActionList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        ExecuteUIEvent(ActionListStartEvent, FString());
        ForEachBasicAction(Console, [&](const FQvActionData& Action) {
            if (IsPlayerListed(Console, Action))
                ExecuteUIEvent(ActionListAddEvent, ActionParam(Action, ListCommand(Action), 1));
        });
    });
    unguard;
}

void UActionAPI::execRequestPetActionList(FFrame& Stack, void* const)
{
    guard(UActionAPI::execRequestPetActionList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        ExecuteUIEvent(PetActionListStartEvent, FString());
        const PetInfo* Pet = Console.GetPetInfo();
        if (!Pet || ConsoleInfoCache::GetServerID(*Pet) == NoPetServerID ||
            Pet->GetAt(ConsoleInfoCache::KindPosition) != PetKind)
            return;
        const INT PetClassID = ServantClassID(*Pet);
        ForEachBasicAction(Console, [&](const FQvActionData& Action) {
            if (Action.Type == PetActionType &&
                (HoldsCode(Action, ActionAnyServantCode) || HoldsCode(Action, PetClassID)))
                ExecuteUIEvent(PetActionListAddEvent, ActionParam(Action, PetCommand(Action), 0));
        });
    });
    unguard;
}

void UActionAPI::execRequestSummonedCommonActionList(FFrame& Stack, void* const)
{
    guard(UActionAPI::execRequestSummonedCommonActionList);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT SummonServerID) {
        ExecuteUIEvent(SummonCommonActionListStartEvent, FString());
        const SummonInfo* Summon = Console.GetSummonNum() != 0 ? Console.GetSummonInfo(SummonServerID) : nullptr;
        if (!Summon)
            return;
        const INT SummonClassID = ServantClassID(*Summon);
        ForEachBasicAction(Console, [&](const FQvActionData& Action) {
            if (IsSummonCommonListed(Action, SummonClassID))
                ExecuteUIEvent(SummonCommonActionListAddEvent, ActionParam(Action, ListCommand(Action), 0));
        });
    });
    unguard;
}

void UActionAPI::execRequestSummonedAllSkillActionList(FFrame& Stack, void* const)
{
    guard(UActionAPI::execRequestSummonedAllSkillActionList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        ExecuteUIEvent(SummonSkillActionListStartEvent, FString());
        const TMap<INT, SummonInfo*>* Summons = Console.GetSummonInfoMap();
        if (!Summons)
            return;
        ForEachBasicAction(Console, [&](const FQvActionData& Action) {
            if (!IsSummonSkillType(Action.Type))
                return;
            for (const auto& Pair : *Summons)
                if (Pair.Value && HoldsCode(Action, ServantClassID(*Pair.Value)))
                    ExecuteUIEvent(SummonSkillActionListAddEvent, ActionParam(Action, ListCommand(Action), 0));
        });
    });
    unguard;
}
