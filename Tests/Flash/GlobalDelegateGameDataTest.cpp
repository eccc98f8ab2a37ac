#include "GlobalDelegateTest.h"

#include "ItemData.h"

#include <cmath>

using Scaleform::GFx::Value;

namespace
{
class FGlobalGameDataTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        FQvItemDataBase Cap;
        Cap.ItemKind = QVITEM_Armor;
        Cap.Name = TEXT("Cap");
        Cap.IconName = TEXT("icon.cap");
        GQvItemData->SetItemData(100, Cap);
    }
    void TearDown() override
    {
        GQvItemData->Clear();
        FGlobalDelegateTest::TearDown();
    }
};
}

TEST_F(FGlobalGameDataTest, ItemsAreFoundInTheTableOfTheirCategory)
{
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {"GetItemName", {Value(100)}, TEXT("Cap")},
        {"GetItemName", {Value(100), Value(TEXT("ARMOR"))}, TEXT("Cap")},
        {"GetItemName", {Value(100), Value(1)}, TEXT("Cap")},
        {"GetItemName", {Value(100), Value("shoe")}, TEXT("Cap")},
        {"GetItemName", {Value(100), Value(0)}, TEXT("")},
        {"GetItemName", {Value(100), Value(TEXT("weapon"))}, TEXT("")},
        {"GetItemName", {Value(100), Value(7)}, TEXT("")},
        {"GetItemName", {Value(100), Value(std::nan(""))}, TEXT("")},
        {"GetItemName", {Value(-100)}, TEXT("")},
        {"GetItemName", {Value(TEXT("100"))}, TEXT("")},
        {"GetItemName", {}, TEXT("")},
        {"GetItemIcon", {Value(100.5), Value(TEXT("armor"))}, TEXT("icon.cap")},
        {"GetItemIcon", {Value(101)}, TEXT("")},
        {"GetItemInfo", {Value(101)}, TEXT("{}")},
        {"GetItemInfo", {}, TEXT("{}")},
        {"GetSkillInfo", {Value(1), Value(1)}, TEXT("{}")},
        {"GetClassIndex", {Value(2)}, TEXT("0")},
        {"GetClassIndex", {}, TEXT("none")},
        {"GetClassType", {}, TEXT("")},
        {"GetInventoryItemCount", {Value(TEXT("57"))}, TEXT("none")},
        {"GetPledgeCrestTex", {Value(1), Value(2)}, TEXT("")},
        {"GetAllianceCrestTex", {}, TEXT("")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, Case.Args), FString(Case.Answer)) << Case.Name << " " << Case.Args.size();
}
