/*
 * Looks up item names and dresses them as refined ones. The GetRefineryItemName forms all end in
 * the one taking a name and a flag, which does the formatting.
 */
#include "GameData/NItemDataManager.h"

#include "Window/NSystemMessageManager.h"

FString NItemDataManager::GetItemName(INT ClassID) const
{
    const FQvItemDataBase* Item = ClassID >= 0 ? GQvItemData->GetItemData(ClassID) : nullptr;
    return Item ? Item->Name : FString();
}

FString NItemDataManager::GetRefineryPrefix() const
{
    return GQvGameData->GetRefineryPrefix();
}

// Only a flag of exactly 1 refines. With no prefix or no name, the name comes back unchanged.
FString NItemDataManager::GetRefineryItemName(const FString& Name, INT bRefined) const
{
    const FString Prefix = GetRefineryPrefix();
    if (bRefined != 1 || Prefix.IsEmpty() || Name.IsEmpty())
        return Name;
    FString Refined;
    NSystemMessageManager::MakeFullSystemMsg(Refined, GQvGameData->GetRefinedItemNameFormat(), Name, Prefix,
                                             FString(), FString(), FString());
    return Refined;
}

FString NItemDataManager::GetRefineryItemName(INT ClassID, INT bRefined) const
{
    return GetRefineryItemName(GetItemName(ClassID), bRefined);
}

// One positive option is enough: 0 and 5 refine the name, 0 and 0 don't.
FString NItemDataManager::GetRefineryItemName(const FString& Name, INT Option1, INT Option2) const
{
    return Option1 > 0 || Option2 > 0 ? GetRefineryItemName(Name, 1) : Name;
}
