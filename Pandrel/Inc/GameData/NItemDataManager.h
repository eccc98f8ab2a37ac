// NItemDataManager: the display names of item classes, plain and refined. A refined item's name
// is the game data's refined-name format filled with the item's name ("$s1") and the localized
// refinery prefix ("$s2"). It keeps no data: every answer comes from the engine's game data.
#pragma once

#include "Engine.h"
#include "ItemData.h"
#include "Binding/Package.h"

class PANDREL_API NItemDataManager : public TSingleton<NItemDataManager>
{
public:
    // The item data's name; empty for a negative class id or one without item data.
    FString GetItemName(INT ClassID) const;
    FString GetRefineryPrefix() const;
    // The refined form when bRefined is exactly 1 and both the prefix and the name are not empty;
    // else the name unchanged.
    FString GetRefineryItemName(const FString& Name, INT bRefined) const;
    FString GetRefineryItemName(INT ClassID, INT bRefined) const;
    // The refined form when either option is above 0.
    FString GetRefineryItemName(const FString& Name, INT Option1, INT Option2) const;
};
