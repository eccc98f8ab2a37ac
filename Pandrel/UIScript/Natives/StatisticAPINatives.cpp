// The natives of UStatisticAPI (the statistics window). The table of contents walks the game
// data's statistic tree depth first; since the tree comes from data files, the walk never enters an
// entry that is already on its path, so a cyclic tree still yields a finite text.
#include "Binding/StatisticAPI.h"

#include "Binding/RequestNative.h"
#include "GameData.h"

#include <unordered_set>

IMPLEMENT_SCRIPT_CLASS(UStatisticAPI)

IMPLEMENT_SCRIPT_NATIVE(UStatisticAPI, GetTableOfContent)
IMPLEMENT_SCRIPT_NATIVE(UStatisticAPI, GetContentInfo)
IMPLEMENT_SCRIPT_NATIVE(UStatisticAPI, GetTitleNameOfStatistic)
IMPLEMENT_SCRIPT_NATIVE(UStatisticAPI, RequestUserStatistics)
IMPLEMENT_SCRIPT_NATIVE(UStatisticAPI, RequestWorldStatistics)
IMPLEMENT_SCRIPT_NATIVE(UStatisticAPI, RequestHotLinkStatistics)

namespace
{
// Builds the table-of-contents text of one call. A child that is unknown or one of its own
// ancestors is left out with a warning; its number stays unused, so its siblings keep their
// labels. An entry under two parents is listed under each.
class StatisticTableMaker
{
public:
    FString Make(const FQvStatisticData* Root)
    {
        if (!Root || !Root->IsRoot())
            return FString();
        Label = TEXT("Content");
        Param.AddParam(TEXT("Content_Size"), Root->ChildIDs.Num());
        PreorderTraversalMake(*Root);
        return Param.GetText();
    }

private:
    // An entry being walked and the number of its next child.
    struct FLevel
    {
        const FQvStatisticData* Entry;
        INT Next;
    };

    // Each entry's pairs, then its descendants', then its next sibling's. The entries being walked
    // are kept in a list rather than on the call stack, so a chain as long as the data holds is
    // walked to its end.
    void PreorderTraversalMake(const FQvStatisticData& Root)
    {
        Path.insert(Root.ID);
        TArray<FLevel> Levels;
        Levels.AddItem({&Root, 0});
        while (Levels.Num() > 0)
        {
            FLevel& Level = Levels.Last();
            if (Level.Next >= Level.Entry->ChildIDs.Num())
            {
                Path.erase(Level.Entry->ID);
                Levels.Remove(Levels.Num() - 1);
                if (Levels.Num() > 0)
                    RemoveLabel();
                continue;
            }
            const INT Index = Level.Next++;
            const FQvStatisticData* Child = TakeChild(Level.Entry->ChildIDs[Index]);
            if (!Child)
                continue;
            AddLabel(Index);
            MakeContentParam(*Child);
            Levels.AddItem({Child, 0});
        }
    }

    const FQvStatisticData* TakeChild(INT ID)
    {
        const FQvStatisticData* Child = GQvGameData->GetStatisticData(ID);
        const TCHAR* Reason = !Child                    ? TEXT("is unknown")
                              : !Path.insert(ID).second ? TEXT("is its own ancestor")
                                                        : nullptr;
        if (!Reason)
            return Child;
        debugf(NAME_Warning, TEXT("Statistic entry %d %s; it is left out of the table of contents"), ID, Reason);
        return nullptr;
    }

    void MakeContentParam(const FQvStatisticData& Entry)
    {
        Param.AddParam(Label + TEXT("_ID"), Entry.ID);
        Param.AddParam(Label + TEXT("_Name"), Entry.Name);
        Param.AddParam(Label + TEXT("_UnitType"), Entry.UnitType);
        Param.AddParam(Label + TEXT("_Size"), Entry.ChildIDs.Num());
    }

    void AddLabel(INT Index) { Label = FString::Printf(TEXT("%s_%d"), *Label, Index); }

    void RemoveLabel()
    {
        const INT Cut = Label.InStr(TEXT("_"), true);
        if (Cut != INDEX_NONE)
            Label = Label.Left(Cut);
    }

    NCParam Param;
    FString Label;
    // The ids from the root down to the entry being walked.
    std::unordered_set<INT> Path;
};
}

void UStatisticAPI::execGetTableOfContent(FFrame& Stack, void* const Result)
{
    guard(UStatisticAPI::execGetTableOfContent);
    FinishParams(Stack);
    StatisticTableMaker Maker;
    ReturnValue<FString>(Result, Maker.Make(GQvGameData->GetRootOfStatisticData()));
    unguard;
}

void UStatisticAPI::execGetContentInfo(FFrame& Stack, void* const Result)
{
    guard(UStatisticAPI::execGetContentInfo);
    const INT StatisticID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    NCParam Param;
    const FQvStatisticData* Entry = GQvGameData->GetStatisticData(StatisticID);
    if (Entry && !Entry->IsRoot())
    {
        Param.AddParam(TEXT("ID"), Entry->ID);
        Param.AddParam(TEXT("Name"), Entry->Name);
        Param.AddParam(TEXT("Unit"), Entry->Unit);
        Param.AddParam(TEXT("UnitType"), Entry->UnitType);
        Param.AddParam(TEXT("ZeroInvisible"), Entry->ZeroInvisible);
    }
    ReturnValue<FString>(Result, Param.GetText());
    unguard;
}

void UStatisticAPI::execGetTitleNameOfStatistic(FFrame& Stack, void* const Result)
{
    guard(UStatisticAPI::execGetTitleNameOfStatistic);
    const INT StatisticID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, GQvGameData->GetTitleNameOfStatisticData(StatisticID, TEXT("-")));
    unguard;
}

void UStatisticAPI::execRequestUserStatistics(FFrame& Stack, void* const)
{
    guard(UStatisticAPI::execRequestUserStatistics);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestUserStatistics(); });
    unguard;
}

void UStatisticAPI::execRequestWorldStatistics(FFrame& Stack, void* const)
{
    guard(UStatisticAPI::execRequestWorldStatistics);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT StatisticID) { Console.RequestWorldStatistics(StatisticID); });
    unguard;
}

void UStatisticAPI::execRequestHotLinkStatistics(FFrame& Stack, void* const)
{
    guard(UStatisticAPI::execRequestHotLinkStatistics);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT StatisticID) {
        Console.RequestHotLinkStatistics(StatisticID);
    });
    unguard;
}
