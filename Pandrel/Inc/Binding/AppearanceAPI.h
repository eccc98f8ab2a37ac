// The feature script classes of the windows that change how the character or an item looks: the
// hair shop preview (UHairshopAPI), the player's dyes (UHennaAPI) and the item appearance change
// (UItemLookChangeAPI). They keep no state. Source: UIScript/Natives/AppearanceNatives.cpp.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UHairshopAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UHairshopAPI, UUIEventManager)

    // Local previews on the player's own pawn; nothing without its pawn and user record.
    void execApplyCharHairInfo(FFrame& Stack, void* const Result);
    void execApplyHairType(FFrame& Stack, void* const Result);
    // Raises the hair information (9410) for the hair shop window.
    void execUpdateCharHairInfo(FFrame& Stack, void* const Result);
};

class PANDREL_API UHennaAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(UHennaAPI, UObject)

    void execGetHennaInfoCount(FFrame& Stack, void* const Result);
    void execGetHennaInfo(FFrame& Stack, void* const Result);
    void execGetPremiumHennaInfo(FFrame& Stack, void* const Result);
    void execGetPremiumHennaPeriod(FFrame& Stack, void* const Result);
};

class PANDREL_API UItemLookChangeAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UItemLookChangeAPI, UUIEventManager)

    void execRequestExTryToPut_Shape_Shifting_TargetItem(FFrame& Stack, void* const Result);
    void execRequestExTryToPut_Shape_Shifting_EnchantSupportItem(FFrame& Stack, void* const Result);
    // An empty item (class id -1) cancels with -1.
    void execRequestItemLookChange(FFrame& Stack, void* const Result);
    void execRequestExCancelItemLookChange(FFrame& Stack, void* const Result);
};
