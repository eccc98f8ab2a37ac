// Every feature class of these windows is registered with all the natives its row of the class
// table lists, each bound to the class.
#include "Script.h"
#include "Binding/ArenaAPI.h"
#include "Binding/ActionAPI.h"
#include "Binding/AppearanceAPI.h"
#include "Binding/EnchantAPI.h"
#include "Binding/EventContentAPI.h"
#include "Binding/MacroAPI.h"
#include "Binding/MarketAPI.h"
#include "Binding/PetAPI.h"
#include "Binding/SceneEditorAPI.h"
#include "Binding/ScriptTable.h"
#include "Binding/StatisticAPI.h"
#include "Binding/WorldMapAPI.h"
#include "GameData/UIDataClasses.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{
// Checks for each listed class that the number of its registered natives equals the count in its
// row of the class table. RowNativeCount looks the row up by class name, and the test counts the
// registrations that belong to the class and resolve to a function on it. A class without a row
// yields -1, which no count can equal, so it fails even with no natives bound.
INT RowNativeCount(UClass* Class)
{
    const std::u16string_view Name(Class->GetName());
    // Table names have one leading letter that GetName omits, so it is cut off first: UHennaAPI is
    // compared as HennaAPI.
    for (const FScriptNativeRow& Row : GScriptNativeTable)
        if (std::u16string_view(Row.ClassName).substr(1) == Name)
            return Row.NativeCount;
    return -1;
}
}

TEST(FeatureClassesTest, EachClassExportsAllTheNativesOfItsRow)
{
    UClass* const Classes[] = {
        UEnchantAPI::StaticClass(),     UNewEnchantAPI::StaticClass(),      UEnsoulAPI::StaticClass(),
        UUIDATA_ENSOUL::StaticClass(),  UInputAPI::StaticClass(),           UMacroAPI::StaticClass(),
        UActionAPI::StaticClass(),
        UBookMarkAPI::StaticClass(),    UMiniMapAPI::StaticClass(),         UAuctionAPI::StaticClass(),
        UConsignmentSaleAPI::StaticClass(), UHairshopAPI::StaticClass(),    UHennaAPI::StaticClass(),
        UItemLookChangeAPI::StaticClass(),  UEventMatchAPI::StaticClass(),  UOlympiadAPI::StaticClass(),
        UHeroTowerAPI::StaticClass(),   UCommandChannelAPI::StaticClass(),  UUIDATA_AGIT::StaticClass(),
        UStatisticAPI::StaticClass(),   UVehicleAPI::StaticClass(),         UArenaAPI::StaticClass(),
        USceneEditorAPI::StaticClass(),
    };
    const TArray<FNativeRegistration> Registrations = GetNativeRegistrations();
    for (UClass* Class : Classes)
    {
        INT Bound = 0;
        // A registration for the class whose name FindFunction cannot resolve is not counted,
        // which leaves the total short of the row.
        for (const FNativeRegistration& Registration : Registrations)
            if (Registration.Class == Class && Class->FindFunction(Registration.Name))
                ++Bound;
        EXPECT_EQ(Bound, RowNativeCount(Class)) << FString(Class->GetName()).ToUtf8();
    }
}
