// A recorder of what the shortcut bar asks of the skill, item, action and soulshot handlers: each
// call as a line "Operation value value ...", in order. The soulshots, the item-creator answer and
// the cancelled ground-target value are set by the test.
#pragma once

#include "Handlers/NCShortcutUseServices.h"
#include "ParamStack.h"

class FShortcutServicesRecorder : public NCShortcutUseServices
{
public:
    UBOOL IsSoulShotItem(INT ClassID) override { return SoulShots.FindItemIndex(ClassID) != INDEX_NONE; }
    void RequestAutoSoulShot(QvParamStack& Stack) override
    {
        FString Line = TEXT("RequestAutoSoulShot");
        Stack.Restart();
        while (Stack.Remaining() > 0)
            Line += FString::Printf(TEXT(" %I64d"), Stack.Top());
        Calls.AddItem(Line);
    }
    INT ClearProjectedSkillRegion() override { return CancelledGroundTarget; }
    void ProcessUseSkill(INT SkillID, INT bForceAttack, INT bStandStill) override
    {
        Calls.AddItem(FString::Printf(TEXT("ProcessUseSkill %d %d %d"), SkillID, bForceAttack, bStandStill));
    }
    void UseAction(INT ActionID, INT bForceAttack, INT bStandStill) override
    {
        Calls.AddItem(FString::Printf(TEXT("UseAction %d %d %d"), ActionID, bForceAttack, bStandStill));
    }
    void RequestUseItem(INT ServerID) override { Calls.AddItem(FString::Printf(TEXT("RequestUseItem %d"), ServerID)); }
    UBOOL AmIItemCreator() override { return bItemCreator; }
    void RequestRecipeItemMakeInfo(INT RecipeID) override
    {
        Calls.AddItem(FString::Printf(TEXT("RequestRecipeItemMakeInfo %d"), RecipeID));
    }

    TArray<INT> SoulShots;
    UBOOL bItemCreator = 0;
    INT CancelledGroundTarget = 0;
    TArray<FString> Calls;
};
