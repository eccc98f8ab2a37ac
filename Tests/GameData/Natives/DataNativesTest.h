// The fixture of the game-data natives: a started console (with its central cache and inventory
// cache) and empty engine tables, and natives run by name through the call builder on a new
// object of their class, as compiled script code runs them.
#pragma once

#include "ClassNatives.h"
#include "Script.h"
#include "Binding/ScriptStructsItem.h"
#include "GameData/UIDataClasses.h"
#include "../GameDataTest.h"

// The natives of TClass, run on a new object of it.
template <typename TClass>
using TDataNatives = TClassNatives<TClass>;

class FDataNativesTest : public FGameDataConsoleTest
{
protected:
    using FArguments = FNativeArguments;

    template <typename TClass>
    static void Run(const TCHAR* Native, const FArguments& Arguments, void* Result = nullptr)
    {
        TDataNatives<TClass>::Run(Native, Arguments, Result);
    }

    // An item, skill or clan id as the scripts pass it.
    static FItemID ScriptID(INT ClassID, INT ServerID = 0)
    {
        FItemID ID;
        ID.ClassID = ClassID;
        ID.ServerID = ServerID;
        return ID;
    }
    static FArguments Ints(const TArray<INT>& Values)
    {
        return [Copy = Values](FScriptCall& Call) {
            for (INT Value : Copy)
                Call.Int(Value);
        };
    }
    static FArguments IDAndInts(INT ClassID, const TArray<INT>& Values = {})
    {
        const FArguments Rest = Ints(Values);
        return [ClassID, Rest](FScriptCall& Call) {
            Call.Struct(ScriptID(ClassID));
            Rest(Call);
        };
    }
};

// The natives of each class, for the tests' expectations.
using ItemNatives = TDataNatives<UUIDATA_ITEM>;
using InventoryNatives = TDataNatives<UUIDATA_INVENTORY>;
using SkillNatives = TDataNatives<UUIDATA_SKILL>;
using TargetNatives = TDataNatives<UUIDATA_TARGET>;
using PlayerNatives = TDataNatives<UUIDATA_PLAYER>;
using UserNatives = TDataNatives<UUIDATA_USER>;
using PetNatives = TDataNatives<UUIDATA_PET>;
using ClanNatives = TDataNatives<UUIDATA_CLAN>;
using PartyNatives = TDataNatives<UUIDATA_PARTY>;
using BaseNatives = TDataNatives<UUIDataManager>;
using QuestNatives = TDataNatives<UUIDATA_QUEST>;
using NpcNatives = TDataNatives<UUIDATA_NPC>;
using HuntingZoneNatives = TDataNatives<UUIDATA_HUNTINGZONE>;
using GameTipNatives = TDataNatives<UUIDATA_GAMETIP>;
using HennaNatives = TDataNatives<UUIDATA_HENNA>;
using MacroNatives = TDataNatives<UUIDATA_MACRO>;
using RaidNatives = TDataNatives<UUIDATA_RAID>;
using RecipeNatives = TDataNatives<UUIDATA_RECIPE>;
using RefineryOptionNatives = TDataNatives<UUIDATA_REFINERYOPTION>;
using StaticObjectNatives = TDataNatives<UUIDATA_STATICOBJECT>;
using TransformNatives = TDataNatives<UUIDATA_TRANSFORM>;
using TutorialListNatives = TDataNatives<UUIDATA_TUTORIALLIST>;
