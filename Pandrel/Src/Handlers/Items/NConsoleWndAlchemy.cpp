// The console's alchemy receivers and requests: the skill list goes to the Flash alchemy window and
// to the scripts, the results of a mix-cube try and of a conversion to the Flash window; the
// requests the Flash window builds go to the network object as they are.
#include "Console/NConsoleWnd.h"
#include "Console/ClientPackets.h"
#include "Flash/GFxParamObject.h"
#include "GameEngine.h"
#include "Handlers/AlchemyRecords.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT AlchemySkillListFlashEvent = 9870;
constexpr INT AlchemySkillListEvent = 9873;
constexpr INT AlchemyMixCubeEvent = 9880;
constexpr INT AlchemyConversionEvent = 9890;
}

// Fills both parameter sets in one pass: Flash gets one element per skill, the scripts get flat
// keys with a number at the end. An empty list still raises both events, with a count of 0.
void NConsoleWnd::ReceiveAlchemySkillList(const TArray<FAlchemySkillEntry>& Skills)
{
    guard(NConsoleWnd::ReceiveAlchemySkillList);
    GFxParamObject FlashParams;
    FlashParams.AddMember("SkillListCount", Skills.Num());
    NCParam Param;
    Param.AddParam(TEXT("SkillListCount"), Skills.Num());
    for (INT Index = 0; Index < Skills.Num(); ++Index)
    {
        const FAlchemySkillEntry& Skill = Skills[Index];
        // The server's seconds, truncated toward zero and held to what the windows show.
        const INT CoolTime = appSaturateToInt(Skill.RemainCoolTime);
        GFxParamObject Element;
        Element.AddMember("Type", Skill.Type);
        Element.AddMember("SkillID", Skill.SkillID);
        Element.AddMember("SkillLevel", Skill.SkillLevel);
        Element.AddMember("RemainCooltime", CoolTime);
        FlashParams.AddElement(Element);
        // The script keys count from 1, so the first skill is stored under Type_1, SkillID_1 and
        // so on.
        const INT Number = Index + 1;
        Param.AddParam(FString::Printf(TEXT("Type_%d"), Number), Skill.Type);
        Param.AddParam(FString::Printf(TEXT("SkillID_%d"), Number), Skill.SkillID);
        Param.AddParam(FString::Printf(TEXT("SkillLevel_%d"), Number), Skill.SkillLevel);
        Param.AddParam(FString::Printf(TEXT("RemainCooltime_%d"), Number), CoolTime);
    }
    ExecuteGFxEvent(AlchemySkillListFlashEvent, &FlashParams);
    ExecuteUIEvent(AlchemySkillListEvent, Param.GetText());
    unguard;
}

// Results go to the Flash window alone, one element each. With no results the event is still
// raised and carries only the success info.
void NConsoleWnd::ReceiveAlchemyTryMixCube(INT SuccessInfo, const TArray<FAlchemyMixResult>& Results)
{
    guard(NConsoleWnd::ReceiveAlchemyTryMixCube);
    GFxParamObject FlashParams;
    // Keeps the low byte and reads it as signed: 255 becomes -1, while 0 to 127 stay the same.
    FlashParams.AddMember("nSuccessInfo", static_cast<INT>(static_cast<signed char>(SuccessInfo)));
    for (const FAlchemyMixResult& Result : Results)
    {
        GFxParamObject Element;
        Element.AddMember("ResultType", Result.ResultType);
        Element.AddMember("ResultItemClassID", Result.ItemClassID);
        Element.AddMember("ResultItemAmount", Result.Amount);
        FlashParams.AddElement(Element);
    }
    ExecuteGFxEvent(AlchemyMixCubeEvent, &FlashParams);
    unguard;
}

void NConsoleWnd::ReceiveAlchemyConversion(INT SuccessInfo, INT SuccessCount, INT FailCount)
{
    guard(NConsoleWnd::ReceiveAlchemyConversion);
    GFxParamObject FlashParams;
    // The same signed byte as in ReceiveAlchemyTryMixCube, so 254 arrives as -2. The two counts
    // are passed on at full width.
    FlashParams.AddMember("nSuccessInfo", static_cast<INT>(static_cast<signed char>(SuccessInfo)));
    FlashParams.AddMember("nSuccessCount", SuccessCount);
    FlashParams.AddMember("nFailCount", FailCount);
    ExecuteGFxEvent(AlchemyConversionEvent, &FlashParams);
    unguard;
}

// The stack is handed on without a check of its values. Without an engine the request is dropped,
// and the caller gets no sign of it.
void NConsoleWnd::RequestAlchemySkillList(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestAlchemySkillList);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestAlchemySkillList"), Stack);
    unguard;
}

// Unlike the skill list request, this one and the conversion request carry a typed packet, so they
// go through SendPacket instead of a parameter stack. Without an engine nothing is sent.
void NConsoleWnd::RequestAlchemyTryMixCube(const qv::C_AlchemyTryMixCube& Packet)
{
    guard(NConsoleWnd::RequestAlchemyTryMixCube);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->SendPacket(TEXT("RequestAlchemyTryMixCube"), Packet);
    unguard;
}

void NConsoleWnd::RequestAlchemyConversion(const qv::C_AlchemyConversion& Packet)
{
    guard(NConsoleWnd::RequestAlchemyConversion);
    if (m_pEngine)
        m_pEngine->GetNetworkHandler()->SendPacket(TEXT("RequestAlchemyConversion"), Packet);
    unguard;
}

namespace
{
// The count, then per skill its id, level, remaining cool time (seconds, a decimal) and type.
void PlayAlchemySkillList(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    TArray<FAlchemySkillEntry> Skills;
    // The 4 matches the four values that the loop reads per skill; a field added to the loop must
    // be counted here too.
    const INT Count = Values.ReadCount(4);
    for (INT Index = 0; Index < Count; ++Index)
    {
        FAlchemySkillEntry Skill;
        // The reads must follow the order of the message, where the type comes last, although the
        // window parameters list it first.
        Skill.SkillID = Values.ReadInt();
        Skill.SkillLevel = Values.ReadInt();
        // The fraction is kept at this point: 12.9 seconds stay 12.9 in the entry, and
        // ReceiveAlchemySkillList turns them into 12.
        Skill.RemainCoolTime = Values.ReadDoubleDecimal();
        Skill.Type = Values.ReadInt();
        Skills.AddItem(Skill);
    }
    // Tested once after the loop, so a list with an unreadable value is dropped whole and neither
    // window sees a part of it.
    if (Values.IsValid())
        Console.ReceiveAlchemySkillList(Skills);
}

// The success info, the count, then per result its type, item class id and amount (64-bit).
void PlayAlchemyTryMixCube(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT SuccessInfo = Values.ReadInt();
    TArray<FAlchemyMixResult> Results;
    // The 3 matches the type, class id and amount read per result below.
    const INT Count = Values.ReadCount(3);
    for (INT Index = 0; Index < Count; ++Index)
    {
        FAlchemyMixResult Result;
        Result.ResultType = Values.ReadInt();
        Result.ItemClassID = Values.ReadInt();
        // Read as 64 bits, since an amount may be larger than an INT can hold.
        Result.Amount = Values.ReadInt64();
        Results.AddItem(Result);
    }
    // As with the skill list, a message that fails to read at any point raises no event.
    if (Values.IsValid())
        Console.ReceiveAlchemyTryMixCube(SuccessInfo, Results);
}

// Runs during static initialization to enter the three receivers under their message names. The
// two list messages vary in length, so they have hand-written readers and open-ended patterns:
// "i+" starts with the count, "ii+" with the success info and the count. The conversion has fixed
// arguments and is bound straight to its method.
const UBOOL AlchemyReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             FReceiverEntry{TEXT("ReceiveAlchemySkillList"), TEXT("i+"), &PlayAlchemySkillList},
             FReceiverEntry{TEXT("ReceiveAlchemyTryMixCube"), TEXT("ii+"), &PlayAlchemyTryMixCube},
             ArgsReceiver<&NConsoleWnd::ReceiveAlchemyConversion>(TEXT("ReceiveAlchemyConversion")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
