// The feature script classes of enchanting and ensouling: the older enchant window with the
// attribute and item-lock windows (UEnchantAPI), the two-material combining window
// (UNewEnchantAPI) and the ensoul requests (UEnsoulAPI). They keep no state; each native reads
// its parameters, sends its request or answers from the game data, and returns. Their sources
// are UIScript/Natives/EnchantNatives.cpp and EnsoulNatives.cpp.
#pragma once

#include "Binding/UIEventManager.h"

class PANDREL_API UEnchantAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UEnchantAPI, UUIEventManager)

    // An item with a server id of 1 or more is sent; an empty item (class id -1) cancels with -1.
    void execRequestEnchantItem(FFrame& Stack, void* const Result);
    void execRequestEnchantItemAttribute(FFrame& Stack, void* const Result);
    void execRequestExAddEnchantScrollItem(FFrame& Stack, void* const Result);
    void execRequestExCancelEnchantItem(FFrame& Stack, void* const Result);
    void execRequestExRemoveEnchantSupportItem(FFrame& Stack, void* const Result);
    void execRequestExTryToPutEnchantSupportItem(FFrame& Stack, void* const Result);
    void execRequestExTryToPutEnchantTargetItem(FFrame& Stack, void* const Result);
    void execRequestRemoveAttribute(FFrame& Stack, void* const Result);
    // The item-lock requests go to the engine's network object itself.
    void execRequestLockedItem(FFrame& Stack, void* const Result);
    void execRequestLockedItemCancel(FFrame& Stack, void* const Result);
    void execRequestUnlockedItem(FFrame& Stack, void* const Result);
    void execRequestUnlockedItemCancel(FFrame& Stack, void* const Result);
};

class PANDREL_API UNewEnchantAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UNewEnchantAPI, UUIEventManager)

    // Answers from the engine's combination table (the first record stored for the pair).
    void execIsNoFailResultEffectType(FFrame& Stack, void* const Result);
    void execGetResultItemForEnchant(FFrame& Stack, void* const Result);
    // The unlocked equipped or inventory items that may go into the next material place.
    void execGetMaterialItemForEnchantFromEquip(FFrame& Stack, void* const Result);
    void execGetMaterialItemForEnchantFromInven(FFrame& Stack, void* const Result);
    void execRequestPushOne(FFrame& Stack, void* const Result);
    void execRequestPushTwo(FFrame& Stack, void* const Result);
    void execRequestRemoveOne(FFrame& Stack, void* const Result);
    void execRequestRemoveTwo(FFrame& Stack, void* const Result);
    void execRequestTryEnchant(FFrame& Stack, void* const Result);
    void execRequestClose(FFrame& Stack, void* const Result);
    void execRequestEnchantRetryPutItems(FFrame& Stack, void* const Result);
};

class PANDREL_API UEnsoulAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UEnsoulAPI, UUIEventManager)

    // Parameter texts flattened into a parameter stack for the console's request.
    void execRequestItemExtraction(FFrame& Stack, void* const Result);
    void execRequestItemEnsoul(FFrame& Stack, void* const Result);
};
