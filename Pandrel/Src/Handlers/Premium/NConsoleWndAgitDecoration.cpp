// Clan hall decorations: the hall's decorations and domains (details from the game data by
// decoration NPC id) and the answer whether a slot may take a decoration become UI events; the
// clan hall window's two requests.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PremiumEventIDs.h"
#include "Handlers/PremiumRecords.h"

namespace
{
constexpr INT AgitFunctionInfoEvent = 10100;
constexpr INT AgitAvailabilityEvent = 10110;

FString NumberedKey(const TCHAR* Format, INT Index)
{
    return FString::Printf(Format, Index);
}

// One decoration's keys, numbered from 0; the details only for a known NPC id above 0.
void AddDecorationKeys(NCParam& Param, const FAgitDecoEntry& Entry, INT Index)
{
    Param.AddParam(NumberedKey(TEXT("DecoNPCId_%d"), Index), Entry.DecoNPCId);
    Param.AddParam(NumberedKey(TEXT("SlotNum_%d"), Index), SignExtendByte(Entry.SlotNum));
    const FQvAgitDecoData* Data = GQvGameData->GetShopTables().GetAgitDecoData(Entry.DecoNPCId);
    if (!Data || Entry.DecoNPCId <= 0)
        return;
    Param.AddParam(NumberedKey(TEXT("Level_%d"), Index), Data->Level);
    Param.AddParam(NumberedKey(TEXT("NPCType_%d"), Index), Data->NpcType);
    Param.AddParam(NumberedKey(TEXT("FactionType_%d"), Index), Data->FactionType);
    Param.AddParam(NumberedKey(TEXT("SubType_%d"), Index), Data->SubType);
    Param.AddParam(NumberedKey(TEXT("Desc_%d"), Index), GQvGameData->GetShopTables().GetAgitDecoDesc(Data->DescIndex));
    Param.AddParam(NumberedKey(TEXT("RemainingPeriod_%d"), Index), Entry.RemainingPeriod);
}

// Takes the first Count entries out of the list, each read by Read and freed; a list that ends
// before its count is read to its end and logged.
template <typename T, typename FRead>
void TakeAgitEntries(TAgitList<T>& List, INT Count, const TCHAR* What, FRead&& Read)
{
    for (INT Index = 0; Index < Count; ++Index)
    {
        T* Entry = List.TakeFirst();
        if (!Entry)
        {
            debugf(NAME_Warning, TEXT("OnSendAgitFucntionInfo : the %s list ends after %d of its %d entries"), What,
                   Index, Count);
            return;
        }
        Read(*Entry, Index);
        delete Entry;
    }
}
}

void NConsoleWnd::OnSendAgitFucntionInfo(INT, FAgitFunctionInfo& Info)
{
    guard(NConsoleWnd::OnSendAgitFucntionInfo);
    NCParam Param;
    const INT DecorationCount = Info.Decorations.Count;
    Param.AddParam(TEXT("AgitID"), Info.AgitID);
    Param.AddParam(TEXT("TotalCnt"), DecorationCount);
    // Without decorations the record is reported as it is; its lists stay with their owner.
    if (DecorationCount <= 0)
    {
        ExecuteUIEvent(AgitFunctionInfoEvent, Param.GetText());
        return;
    }
    TakeAgitEntries(Info.Decorations, DecorationCount, TEXT("decoration"),
                    [&Param](const FAgitDecoEntry& Entry, INT Index) { AddDecorationKeys(Param, Entry, Index); });
    const INT DomainCount = Info.Domains.Count;
    Param.AddParam(TEXT("Grade"), SignExtendByte(Info.Grade));
    Param.AddParam(TEXT("DomainCnt"), DomainCount);
    TakeAgitEntries(Info.Domains, DomainCount, TEXT("domain"), [&Param](const FAgitDomainEntry& Entry, INT Index) {
        Param.AddParam(NumberedKey(TEXT("Domain_%d"), Index), SignExtendByte(Entry.Domain));
    });
    ExecuteUIEvent(AgitFunctionInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReponseCheckAvailability(const FAgitAvailability& Answer)
{
    guard(NConsoleWnd::OnReponseCheckAvailability);
    RaiseIntKeys(AgitAvailabilityEvent, {{TEXT("SlotNum"), SignExtendByte(Answer.SlotNum)},
                                         {TEXT("Result"), SignExtendByte(Answer.Result)},
                                         {TEXT("DecoNPCId"), Answer.DecoNPCId},
                                         {TEXT("ExpireTime"), Answer.ExpireTime}});
    unguard;
}

INT NConsoleWnd::OnRequestOpenDecoNPCUI(INT Value)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("OnRequestOpenDecoNPCUI"), {Value}) : 0;
}

INT NConsoleWnd::OnRequestCheckAvailability(INT Slot)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithInts(TEXT("OnRequestCheckAvailability"), {Slot}) : 0;
}

namespace
{
// The record as a message: the hall id, the counted decorations (slot, NPC id, remaining period),
// the grade, the counted domains.
void PlayAgitFunctionInfo(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FAgitFunctionInfo Info;
    Info.AgitID = Values.ReadInt();
    const INT DecorationCount = Values.ReadCount(3);
    for (INT Index = 0; Index < DecorationCount; ++Index)
    {
        FAgitDecoEntry Entry;
        Entry.SlotNum = Values.ReadInt();
        Entry.DecoNPCId = Values.ReadInt();
        Entry.RemainingPeriod = Values.ReadInt();
        Info.Decorations.Add(Entry);
    }
    Info.Grade = Values.ReadInt();
    for (const INT Domain : Values.ReadIntList())
    {
        FAgitDomainEntry Entry;
        Entry.Domain = Domain;
        Info.Domains.Add(Entry);
    }
    if (Values.IsValid())
        Console.OnSendAgitFucntionInfo(0, Info);
}

void PlayCheckAvailability(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FAgitAvailability Answer;
    for (INT* Field : {&Answer.Result, &Answer.SlotNum, &Answer.DecoNPCId, &Answer.ExpireTime})
        *Field = Values.ReadInt();
    if (Values.IsValid())
        Console.OnReponseCheckAvailability(Answer);
}

const UBOOL AgitDecorationReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             FReceiverEntry{TEXT("OnSendAgitFucntionInfo"), TEXT("i+"), PlayAgitFunctionInfo},
             FReceiverEntry{TEXT("OnReponseCheckAvailability"), TEXT("iiii"), PlayCheckAvailability},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
