// The console's receivers of the elemental spirit window: each reads the server's answer from its
// stack and raises one Flash object event, lists as one nested object per entry. Experience
// values are 64-bit and travel as Flash numbers. Nothing is stored.
#include "Console/NConsoleWnd.h"
#include "Flash/GFxParamObject.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/NCReceiverRegistry.h"

#include <initializer_list>

namespace
{
// The values of one spirit in the information message.
constexpr INT SpiritInfoValues = 15;

// Int members read in order.
void AddIntMembers(GFxParamObject& Params, NCReceiverValues& Values, std::initializer_list<const char*> Names)
{
    // Each pass takes one value off the stack, so the order of Names must be the order of the
    // message. Swapping two names raises no error; it puts each value under the other's member.
    for (const char* Name : Names)
        Params.AddMember(Name, Values.ReadInt());
}

// The 64-bit counterpart of AddIntMembers. Callers switch between the two wherever the width
// changes in the message, because reading a value with the wrong width would misread that value
// and may misplace those after it.
void AddNumberMembers(GFxParamObject& Params, NCReceiverValues& Values, std::initializer_list<const char*> Names)
{
    for (const char* Name : Names)
        Params.AddMember(Name, Values.ReadInt64());
}

// The count as a member, then one element of the int members per entry.
void AddItemList(GFxParamObject& Params, NCReceiverValues& Values, const char* CountName,
                 std::initializer_list<const char*> Names)
{
    // ReadCount is given the number of values one entry takes. Taking it from Names keeps it equal
    // to the reads in the loop: {"ItemID", "ItemCount"} passes 2, and the absorb list with
    // "ItemExp" passes 3.
    const INT Count = Values.ReadCount(static_cast<INT>(Names.size()));
    Params.AddMember(CountName, Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // A new object per entry, so no member of the previous entry carries over.
        GFxParamObject Entry;
        AddIntMembers(Entry, Values, Names);
        Params.AddElement(Entry);
    }
}

// Call this after the last read: validity is tested once, here, and a read made later would not be
// covered. When the values are invalid, the object filled so far is dropped and no event is
// raised.
void RaiseWhenValid(INT EventID, GFxParamObject& Params, const NCReceiverValues& Values)
{
    if (Values.IsValid())
        ExecuteGFxEvent(EventID, &Params);
}

// The type, one further int, then the counted items with their counts.
void RaiseItemCostList(QvParamStack& Stack, const TCHAR* Receiver, INT EventID, const char* SecondName,
                       const char* CountName)
{
    NCReceiverValues Values(Stack, Receiver);
    GFxParamObject Params;
    // The second int sits at the same place in both messages but has another meaning, "IsExtract"
    // in one and "EvolProbability" in the other, so its name comes from the caller.
    AddIntMembers(Params, Values, {"Type", SecondName});
    AddItemList(Params, Values, CountName, {"ItemID", "ItemCount"});
    RaiseWhenValid(EventID, Params, Values);
}
}

void NConsoleWnd::OnReceiveExElementalSpiritInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExElementalSpiritInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveExElementalSpiritInfo"));
    GFxParamObject Params;
    Params.AddMember("CurrSpiritType", Values.ReadInt());
    // SpiritInfoValues must equal what the loop body reads for one spirit: 2 ints, 3 64-bit values
    // and 10 ints make 15. A member added to or removed from the loop needs the constant changed
    // with it.
    const INT Count = Values.ReadCount(SpiritInfoValues);
    Params.AddMember("SpiritCount", Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        GFxParamObject Spirit;
        // The entry is read in three steps because it mixes widths; AddItemList reads ints alone
        // and cannot serve here.
        AddIntMembers(Spirit, Values, {"Type", "EvolLevel"});
        AddNumberMembers(Spirit, Values, {"Exp", "NextExp", "MaxExp"});
        AddIntMembers(Spirit, Values,
                      {"MaxLevel", "RemainPoint", "AtkPoint", "DefPoint", "CriRatePoint", "CriPowPoint", "Atk", "Def",
                       "CriRate", "CriPower"});
        Params.AddElement(Spirit);
    }
    // With a count of 0 a valid message still raises the event, with "SpiritCount" 0 and no
    // elements.
    RaiseWhenValid(ElementalSpiritInfoEvent, Params, Values);
    unguard;
}

// Reads the type, "IsExtract", then the cost items under "CostCount", all through
// RaiseItemCostList.
void NConsoleWnd::OnReceiveExElementalSpiritExtractInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExElementalSpiritExtractInfo);
    RaiseItemCostList(Stack, TEXT("NConsoleWnd::OnReceiveExElementalSpiritExtractInfo"), ElementalSpiritExtractInfoEvent,
                      "IsExtract", "CostCount");
    unguard;
}

void NConsoleWnd::OnReceiveExElementalSpiritEvolutionInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExElementalSpiritEvolutionInfo);
    RaiseItemCostList(Stack, TEXT("NConsoleWnd::OnReceiveExElementalSpiritEvolutionInfo"),
                      ElementalSpiritEvolutionInfoEvent, "EvolProbability", "MaterialItemCount");
    unguard;
}

void NConsoleWnd::OnReceiveExElementalSpiritEvolution(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExElementalSpiritEvolution);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveExElementalSpiritEvolution"));
    GFxParamObject Params;
    AddIntMembers(Params, Values, {"Type", "IsSuccess"});
    RaiseWhenValid(ElementalSpiritEvolutionEvent, Params, Values);
    unguard;
}

// A flat message of ten ints with no list, so its registered signature has ten letters and no "+".
// The members after "Type" carry the names they have in the information entries, without the level
// and experience ones.
void NConsoleWnd::OnReceiveExElementalSpiritSetTalent(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExElementalSpiritSetTalent);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveExElementalSpiritSetTalent"));
    GFxParamObject Params;
    AddIntMembers(Params, Values,
                  {"Type", "RemainPoint", "AtkPoint", "DefPoint", "CriRatePoint", "CriPowPoint", "Atk", "Def", "CriRate",
                   "CriPower"});
    RaiseWhenValid(ElementalSpiritSetTalentEvent, Params, Values);
    unguard;
}

void NConsoleWnd::OnReceiveExElementalSpiritAbsorbInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExElementalSpiritAbsorbInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveExElementalSpiritAbsorbInfo"));
    GFxParamObject Params;
    // A single int, then three 64-bit values, then the counted items: the order that the signature
    // "illli+" spells out.
    AddIntMembers(Params, Values, {"Type"});
    AddNumberMembers(Params, Values, {"CurrExp", "NextExp", "MaxExp"});
    AddItemList(Params, Values, "AbsorbCount", {"ItemID", "ItemCount", "ItemExp"});
    RaiseWhenValid(ElementalSpiritAbsorbInfoEvent, Params, Values);
    unguard;
}

void NConsoleWnd::OnReceiveExElementalSpiritAbsorb(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExElementalSpiritAbsorb);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveExElementalSpiritAbsorb"));
    GFxParamObject Params;
    // Unlike the absorb information, this message has "EvolLevel" after the type and no "MaxExp":
    // 2 ints, 2 64-bit values and 9 ints, 13 in all.
    AddIntMembers(Params, Values, {"Type", "EvolLevel"});
    AddNumberMembers(Params, Values, {"CurrExp", "NextExp"});
    // The absorb result names its last member "CriPow".
    AddIntMembers(Params, Values,
                  {"RemainPoint", "AtkPoint", "DefPoint", "CriRatePoint", "CriPowPoint", "Atk", "Def", "CriRate",
                   "CriPow"});
    RaiseWhenValid(ElementalSpiritAbsorbEvent, Params, Values);
    unguard;
}

namespace
{
// The constant exists for its initialiser: the lambda runs once, when the statics of this unit are
// initialised, and registers the receivers. The 1 it returns just gives the constant a value.
const UBOOL ElementalSpiritReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The signature has to follow the reads of the receiver. In this table "i" stands
             // where an int or a count is read, "l" where a 64-bit value is read, and a closing
             // "+" where counted entries follow. A change to the reads before the entries needs
             // the same change here.
             StackReceiver<&NConsoleWnd::OnReceiveExElementalSpiritInfo>(TEXT("OnReceiveExElementalSpiritInfo"),
                                                                         TEXT("ii+")),
             StackReceiver<&NConsoleWnd::OnReceiveExElementalSpiritExtractInfo>(
                 TEXT("OnReceiveExElementalSpiritExtractInfo"), TEXT("iii+")),
             StackReceiver<&NConsoleWnd::OnReceiveExElementalSpiritEvolutionInfo>(
                 TEXT("OnReceiveExElementalSpiritEvolutionInfo"), TEXT("iii+")),
             StackReceiver<&NConsoleWnd::OnReceiveExElementalSpiritEvolution>(TEXT("OnReceiveExElementalSpiritEvolution"),
                                                                              TEXT("ii")),
             StackReceiver<&NConsoleWnd::OnReceiveExElementalSpiritSetTalent>(TEXT("OnReceiveExElementalSpiritSetTalent"),
                                                                              TEXT("iiiiiiiiii")),
             StackReceiver<&NConsoleWnd::OnReceiveExElementalSpiritAbsorbInfo>(
                 TEXT("OnReceiveExElementalSpiritAbsorbInfo"), TEXT("illli+")),
             StackReceiver<&NConsoleWnd::OnReceiveExElementalSpiritAbsorb>(TEXT("OnReceiveExElementalSpiritAbsorb"),
                                                                           TEXT("iilliiiiiiiii")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
