// The faction window's callback set.
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "GameEngine.h"
#include "UserRecord.h"
#include "Binding/ScriptStructsContent.h"
#include "Console/NConsoleWnd.h"
#include "Flash/FactionWndGFxDelegate.h"
#include "GameData/NCDataManager.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

// Turns a callback's identifier into the name that goes with its reply:
// FACTION_DELEGATE_NAME(GetFactionData) becomes "FactionWnd_GFxDelegate::GetFactionData". The
// argument is made into text as written, so renaming a callback means changing its uses here as
// well.
#define FACTION_DELEGATE_NAME(Callback) TEXT("FactionWnd_GFxDelegate::" #Callback)

namespace
{
using FactionSet = FactionWnd_GFxDelegate;

// Pairs the name a movie calls with the function that runs. Accept registers from this table
// alone, so a new callback needs a row here before a movie can reach it.
const FDelegateCallback FactionCallbacks[] = {
    {"RequestUserFactionInfo", &FactionSet::RequestUserFactionInfo},
    {"GetUserFactionInfoList", &FactionSet::GetUserFactionInfoList},
    {"GetFactionData", &FactionSet::GetFactionData},
    {"RequestMonsterBookOpen", &FactionSet::RequestMonsterBookOpen},
    {"RequestMonsterBookClose", &FactionSet::RequestMonsterBookClose},
    {"RequestMonsterBookReward", &FactionSet::RequestMonsterBookReward},
    {"GetMonsterBookIDs", &FactionSet::GetMonsterBookIDs},
    {"GetMonsterBookData", &FactionSet::GetMonsterBookData},
};

// Copies a TArray into an array value made through the calling movie, which is why GetFactionData
// and GetMonsterBookData return early when there is no movie. An empty TArray adds no elements.
template <typename T>
Value FactionArray(const FxDelegateArgs& Params, const TArray<T>& From)
{
    Value Array;
    TArrayToGFxArray(From, Params.GetMovie(), Array);
    return Array;
}

Value Int64Text(const FINT64& Number)
{
    return Value(*FString::Printf(TEXT("%lld"), static_cast<long long>(Number.Get())));
}

// Builds one element of the LevelDataArray that GetFactionData answers with. The key strings are
// what the movie's script reads, so they must stay in step with the movie. Each list of the level
// becomes an array of its own inside the object.
Value LevelObject(const FxDelegateArgs& Params, const FQvFactionLevelUIData& Level)
{
    return MakeObject(Params, {
                                  {"FactionLevel", Value(Level.FactionLevel)},
                                  {"IconTexture", Value(*Level.IconTexture)},
                                  {"QuestID", FactionArray(Params, Level.QuestID)},
                                  {"QuestLevel", FactionArray(Params, Level.QuestLevel)},
                                  {"QuestName", FactionArray(Params, Level.QuestName)},
                                  {"FactionRewardTitle", FactionArray(Params, Level.FactionRewardTitle)},
                                  {"FactionRewardDesc", FactionArray(Params, Level.FactionRewardDesc)},
                                  {"FactionRewardGroup", FactionArray(Params, Level.FactionRewardGroup)},
                              });
}
}

void FactionWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, FactionCallbacks);
}

void FactionWnd_GFxDelegate::RequestUserFactionInfo(const FxDelegateArgs& Params)
{
    guard(FactionWnd_GFxDelegate::RequestUserFactionInfo);
    INT First = 0;
    INT Second = 0;
    UNetworkHandler* Network = ConsoleNetwork();
    // The network handler is looked up before the arguments are read, but both must be good before
    // the request is sent. First and Second go out in the order the movie gave them.
    if (ReadArgs(Params, First, Second) && Network)
        Network->RequestWithValues(TEXT("RequestUserFactionInfo"), First, Second);
    unguard;
}

void FactionWnd_GFxDelegate::GetUserFactionInfoList(const FxDelegateArgs& Params)
{
    guard(FactionWnd_GFxDelegate::GetUserFactionInfoList);
    // The list and its objects are made through the movie, so without one there is nothing to
    // build and nobody to answer.
    if (!Params.GetMovie())
        return;
    Value List = NewArray(Params);
    INT ObjectID = 0;
    // The && binds tighter than the ?:, so the user is looked up when both the argument and the
    // console window are good. Otherwise Record is null, as it also is when the lookup finds no
    // user.
    const User* Record = ReadArgs(Params, ObjectID) && GConsoleWnd ? GConsoleWnd->GetUserDataInfo(ObjectID) : nullptr;
    for (const auto& Faction : GQvGameData->GetFactionTable())
    {
        // Without a user the loop stops at its first faction, and the movie still gets an answer:
        // an empty list.
        if (!Record)
            break;
        FQvUserFactionUIInfo Standing;
        Standing.FactionID = Faction.Value.FactionID;
        // A faction for which the user has no info keeps the values a new Standing starts with,
        // plus its ID, and is listed all the same. With three factions in the table and info on
        // one of them, the movie gets three entries, one of them filled from the user's info.
        if (const QvUserFactionInfo* Info = Record->GetUserFactionInfo(Standing.FactionID))
            NCDataManager::ConvertUserFactionInfoToUIInfo(Info, &Standing);
        // The two Is... fields are cast to INT, so the movie receives numbers for them.
        // MonsterbookUse in GetFactionData is sent as a Boolean instead, and a script that
        // compares strictly will notice the difference.
        List.PushBack(MakeObject(Params, {
                                             {"FactionID", Value(Standing.FactionID)},
                                             {"FactionLevel", Value(Standing.FactionLevel)},
                                             {"FactionPointRate", Value(static_cast<DOUBLE>(Standing.FactionPointRate))},
                                             {"IsFactionLevelLimited", Value(static_cast<INT>(Standing.IsFactionLevelLimited))},
                                             {"IsFactionRewardIcon", Value(static_cast<INT>(Standing.IsFactionRewardIcon))},
                                         }));
    }
    Reply(Params, List, FACTION_DELEGATE_NAME(GetUserFactionInfoList));
    unguard;
}

void FactionWnd_GFxDelegate::GetFactionData(const FxDelegateArgs& Params)
{
    guard(FactionWnd_GFxDelegate::GetFactionData);
    if (!Params.GetMovie())
        return;
    FQvFactionUIData Data;
    INT FactionID = 0;
    // Unreadable arguments skip the lookup and give a null Record, the same as an ID that finds
    // nothing.
    const FQvFactionData* Record = ReadArgs(Params, FactionID) ? GQvGameData->GetFactionData(FactionID) : nullptr;
    // Data is converted just for a record with a positive ID. In the other cases it keeps its
    // starting values, and the movie gets an object with the same keys, so it has to look at the
    // values to tell that no faction was found.
    if (Record && Record->FactionID > 0)
        NCDataManager::ConvertFactionDataToUIData(Record, &Data);
    Value Levels = NewArray(Params);
    // Each level is stored at its own index, so the movie sees the levels in the order of
    // Data.LevelDataArray. With no levels the array stays empty.
    for (INT Index = 0; Index < Data.LevelDataArray.Num(); ++Index)
        Levels.SetElement(Index, LevelObject(Params, Data.LevelDataArray[Index]));
    // The object is put together after Levels is filled and while Data is still in scope, since
    // the text values are built from pointers into Data's strings. Keep Data alive until the reply
    // has been sent.
    Value Answer = MakeObject(Params, {
                                          {"FactionID", Value(Data.FactionID)},
                                          {"FactionName", Value(*Data.FactionName)},
                                          {"EmblemTexture", Value(*Data.EmblemTexture)},
                                          {"EmblemBigTexture", Value(*Data.EmblemBigTexture)},
                                          {"FactionDesc", Value(*Data.FactionDesc)},
                                          {"FactionNPCName", FactionArray(Params, Data.FactionNPCName)},
                                          {"FactionAreaZoneID", FactionArray(Params, Data.FactionAreaZoneID)},
                                          {"FactionAreaName", FactionArray(Params, Data.FactionAreaName)},
                                          {"FactionAreaLevel", FactionArray(Params, Data.FactionAreaLevel)},
                                          {"nRegionID", Value(Data.nRegionID)},
                                          {"MonsterbookUse", Value(Data.MonsterbookUse != 0)},
                                          {"LevelDataArray", Levels},
                                      });
    Reply(Params, Answer, FACTION_DELEGATE_NAME(GetFactionData));
    unguard;
}

void FactionWnd_GFxDelegate::RequestMonsterBookOpen(const FxDelegateArgs&)
{
    guard(FactionWnd_GFxDelegate::RequestMonsterBookOpen);
    // The request carries no values, so the arguments are not looked at; without a network handler
    // it is dropped without an answer.
    if (UNetworkHandler* Network = ConsoleNetwork())
        Network->Request(TEXT("RequestMonsterBookOpen"));
    unguard;
}

void FactionWnd_GFxDelegate::RequestMonsterBookClose(const FxDelegateArgs&)
{
    guard(FactionWnd_GFxDelegate::RequestMonsterBookClose);
    // Nothing here remembers whether the book is open. Open and close requests go out just as the
    // movie calls them, so pairing them is up to the movie.
    if (UNetworkHandler* Network = ConsoleNetwork())
        Network->Request(TEXT("RequestMonsterBookClose"));
    unguard;
}

void FactionWnd_GFxDelegate::RequestMonsterBookReward(const FxDelegateArgs& Params)
{
    guard(FactionWnd_GFxDelegate::RequestMonsterBookReward);
    INT BookID = 0;
    UNetworkHandler* Network = ConsoleNetwork();
    // The request goes out when the book ID could be read and a network handler exists; this
    // callback sends the movie no reply about the outcome.
    if (ReadArgs(Params, BookID) && Network)
        Network->RequestWithValue(TEXT("RequestMonsterBookReward"), BookID);
    unguard;
}

void FactionWnd_GFxDelegate::GetMonsterBookIDs(const FxDelegateArgs& Params)
{
    guard(FactionWnd_GFxDelegate::GetMonsterBookIDs);
    Value IDs = NewArray(Params);
    // Sends the table's keys alone, in the order the table is walked, with no sorting. The movie
    // can pass each ID to GetMonsterBookData for the details, and the nSortOrder in that answer
    // carries the book's place.
    for (const auto& Entry : GQvGameData->GetMonsterBookTable())
        IDs.PushBack(Value(Entry.Key));
    Reply(Params, IDs, FACTION_DELEGATE_NAME(GetMonsterBookIDs));
    unguard;
}

void FactionWnd_GFxDelegate::GetMonsterBookData(const FxDelegateArgs& Params)
{
    guard(FactionWnd_GFxDelegate::GetMonsterBookData);
    if (!Params.GetMovie())
        return;
    FQvMonsterBookUIData Data;
    INT BookID = 0;
    const FQvMonsterBookData* Record = ReadArgs(Params, BookID) ? GQvGameData->GetMonsterBookData(BookID) : nullptr;
    // The test is for a nonzero ID, while GetFactionData asks for a positive one: a record with ID
    // -5 would be converted here but not there. If the test fails, Data keeps its starting values
    // and is still sent.
    if (Record && Record->BookID != 0)
        NCDataManager::ConvertMonsterBookDataToUIData(Record, &Data);
    // As in GetFactionData, the keys are the contract with the movie and the text values point
    // into Data, which therefore has to outlive the reply below.
    Value Answer = MakeObject(Params, {
                                          {"nMonsterBookID", Value(Data.nMonsterBookID)},
                                          {"nSortOrder", Value(Data.nSortOrder)},
                                          {"nNpcID", Value(Data.nNpcID)},
                                          {"nNpcLevel", Value(Data.nNpcLevel)},
                                          {"strNpcName", Value(*Data.strNpcName)},
                                          {"strNpcNick", Value(*Data.strNpcNick)},
                                          {"nNpcHP", Int64Text(Data.nNpcHP)},
                                          {"nNpcMP", Int64Text(Data.nNpcMP)},
                                          {"arrNpcProperty", FactionArray(Params, Data.arrNpcProperty)},
                                          {"nTrophyLevel", Value(Data.nTrophyLevel)},
                                          {"nTrophyCount", Value(Data.nTrophyCount)},
                                          {"nTrophyMax", Value(Data.nTrophyMax)},
                                          {"arrDropItemID", FactionArray(Params, Data.arrDropItemID)},
                                          {"arrDropItemName", FactionArray(Params, Data.arrDropItemName)},
                                          {"strCardTexture", Value(*Data.strCardTexture)},
                                          {"strCardPanel", Value(*Data.strCardPanel)},
                                          {"nZoneID", Value(Data.nZoneID)},
                                          {"strZoneName", Value(*Data.strZoneName)},
                                          {"nFactionID", Value(Data.nFactionID)},
                                          {"strFactionName", Value(*Data.strFactionName)},
                                          {"strFactionEmblem", Value(*Data.strFactionEmblem)},
                                          {"arrRewardFP", FactionArray(Params, Data.arrRewardFP)},
                                          {"arrRewardExp", FactionArray(Params, Data.arrRewardExp)},
                                          {"arrRewardSP", FactionArray(Params, Data.arrRewardSP)},
                                          {"arrRewardItem1", FactionArray(Params, Data.arrRewardItem1)},
                                          {"arrRewardItem2", FactionArray(Params, Data.arrRewardItem2)},
                                          {"arrRewardItem3", FactionArray(Params, Data.arrRewardItem3)},
                                          {"arrRewardItem4", FactionArray(Params, Data.arrRewardItem4)},
                                          {"nViewX", Value(Data.nViewX)},
                                          {"nViewY", Value(Data.nViewY)},
                                          {"fViewScale", Value(static_cast<DOUBLE>(Data.fViewScale))},
                                          {"nViewRot", Value(Data.nViewRot)},
                                          {"nViewDist", Value(Data.nViewDist)},
                                      });
    Reply(Params, Answer, FACTION_DELEGATE_NAME(GetMonsterBookData));
    unguard;
}
