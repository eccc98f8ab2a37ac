// FQvAlchemyTables: the game data's tables of alchemy: the alchemy skills with their recipes and
// results, the player's total alchemy level, and the mix cube's rows by the class id of the item
// put in. FQvGameData keeps one (GetAlchemyTables).
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Map.h"

struct FQvAlchemyItem
{
    INT ItemClassID = 0;
    INT Count = 0;
};

// One alchemy skill level: what it takes and what it makes (or leaves on a failure).
struct FQvAlchemySkillData
{
    INT SkillID = 0;
    INT SkillLevel = 0;
    INT SkillMaxLevel = 0;
    INT GradeType = 0;
    INT CategoryType = 0;
    INT StringID = 0;
    TArray<FQvAlchemyItem> RecipeItems;
    FQvAlchemyItem ResultItem;
    FQvAlchemyItem FailResultItem;
};

// One reward row of the mix cube.
struct FQvMixCubeData
{
    INT ID = 0;
    INT RewardItemClassID = 0;
    SQWORD RewardItemModifyPrice = 0;
    INT AdditionalItemClassID = 0;
    INT AdditionalRewardItemClassID = 0;
    INT AdditionalRewardItemNum = 0;
    FLOAT AdditionalRewardGainRate = 0.f;
};

class CORE_API FQvAlchemyTables
{
public:
    // The alchemy skills in table order; null while the game data has no alchemy skill table.
    const TArray<FQvAlchemySkillData>* GetAlchemySkills() const { return bHasSkillTable ? &Skills : nullptr; }
    void AddAlchemySkill(const FQvAlchemySkillData& Row)
    {
        bHasSkillTable = 1;
        Skills.AddItem(Row);
    }
    INT TotalAlchemyLevel = 0;

    // The first row of the item class with the row id; null when none.
    const FQvMixCubeData* FindMixCubeData(INT ItemClassID, INT RowID) const
    {
        const TArray<FQvMixCubeData>* Rows = MixCubes.Find(ItemClassID);
        if (!Rows)
            return nullptr;
        for (const FQvMixCubeData& Row : *Rows)
        {
            if (Row.ID == RowID)
                return &Row;
        }
        return nullptr;
    }
    void AddMixCubeData(INT ItemClassID, const FQvMixCubeData& Row)
    {
        if (TArray<FQvMixCubeData>* Rows = MixCubes.Find(ItemClassID))
            Rows->AddItem(Row);
        else
            MixCubes.Set(ItemClassID, TArray<FQvMixCubeData>{Row});
    }

    void Clear()
    {
        bHasSkillTable = 0;
        Skills.Empty();
        TotalAlchemyLevel = 0;
        MixCubes.Empty();
    }

private:
    UBOOL bHasSkillTable = 0;
    TArray<FQvAlchemySkillData> Skills;
    TMap<INT, TArray<FQvMixCubeData>> MixCubes;
};
