// A game-data link for the console that notes each call it gets and knows the server item data
// of the ids a test gives it.
#pragma once

#include "Console/NConsoleGameDataLink.h"

class FGameDataLinkRecorder : public NConsoleGameDataLink
{
public:
    void NPCDataIteratorClear() override { Calls.AddItem(TEXT("NPCDataIteratorClear")); }
    void SkillIDDataIteratorClear() override { Calls.AddItem(TEXT("SkillIDDataIteratorClear")); }
    void ItemDataIteratorClear() override { Calls.AddItem(TEXT("ItemDataIteratorClear")); }
    void ToppingSkillDataIteratorClear() override { Calls.AddItem(TEXT("ToppingSkillDataIteratorClear")); }
    void ClearQuestData() override { Calls.AddItem(TEXT("ClearQuestData")); }
    UBOOL HasServerItemData(INT ServerItemID) override
    {
        Calls.AddItem(FString::Printf(TEXT("HasServerItemData %d"), ServerItemID));
        return KnownServerItems.ContainsItem(ServerItemID);
    }

    TArray<FString> Calls;
    TArray<INT> KnownServerItems;
};
