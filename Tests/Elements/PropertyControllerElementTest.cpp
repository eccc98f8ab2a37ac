// The "PropertyController" element: the shared record only, read through "extends", kept in the
// cache byte for byte, and the UI editor's property grid it builds in its window.
#include "ElementsTest.h"

#include "Elements/XMLPropertyControllerData.h"
#include "Tools/NCPropertyController.h"
#include "Tools/NCPropertyGroupCtrl.h"

namespace
{
using PropertyControllerElementTest = ElementsTest;
}

// Two definitions are saved by one manager and loaded by another, and each loaded record must
// serialize to the same bytes as its source.
TEST_F(PropertyControllerElementTest, TheElementKeepsTheSharedRecordInTheCacheAndThroughExtends)
{
    XMLDataManager Original;
    // Again repeats none of Grid's attributes and names it in extends instead, so the cache gets
    // one plain record and one that refers to another.
    ASSERT_TRUE(TryDefine(Element("PropertyController", "Grid", "", R"( alwaysOnTop="true")") +
                              Element("PropertyController", "Again", "", R"( extends="Grid")"),
                          Original));
    XMLPropertyControllerData* Grid = Definition<XMLPropertyControllerData>(TEXT("Grid"), Original);
    XMLPropertyControllerData* Again = Definition<XMLPropertyControllerData>(TEXT("Again"), Original);
    ASSERT_NE(Grid, nullptr);
    ASSERT_NE(Again, nullptr);
    EXPECT_TEXT_EQ(Grid->GetType(), TEXT("PropertyController"));
    EXPECT_TEXT_EQ(Again->GetExtends(), TEXT("Grid"));
    // The save has to come before the load below: Imported starts empty, so what it returns has
    // come out of the cache.
    ASSERT_TRUE(Original.SaveXdat());

    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("Main.Grid"), TEXT("Main.Again")})
    {
        XMLUIData* Read = Imported.GetData(Name, nullptr);
        // A missing record and one of another class both give null here, so the test stops before
        // Read is dereferenced.
        ASSERT_NE(dynamic_cast<XMLPropertyControllerData*>(Read), nullptr) << FString(Name).ToUtf8();
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Original.GetData(Name, nullptr))) << FString(Name).ToUtf8();
    }
}

TEST_F(PropertyControllerElementTest, CreatingItBuildsTheGridWithItsHiddenRootRow)
{
    Define(Element("PropertyController", "Grid", "", R"( alwaysOnTop="true")") +
           Element("PropertyController", "Again", "", R"( extends="Grid")"));
    NCPropertyController* Grid = Created<NCPropertyController>(TEXT("Grid"));
    ASSERT_NE(Grid, nullptr);
    EXPECT_NE(Created<NCPropertyController>(TEXT("Again")), nullptr);
    EXPECT_TRUE(Grid->HasWindowStyle(NCWS_AlwaysOnTop));
    NCPropertyGroupCtrl* Root = Grid->GetRootGroupCtrl();
    ASSERT_NE(Root, nullptr);
    EXPECT_EQ(Root->GetControlID(), NCPropertyGroupCtrl::RootGroupID);
    // The root row is hidden yet expanded. Both states are checked because neither follows from
    // the other.
    EXPECT_FALSE(Root->IsShowWindow(0));
    EXPECT_TRUE(Root->GetExpandState());
    EXPECT_EQ(Root->GetWindowRect().Width, Grid->GetWindowRect().Width);
    EXPECT_EQ(Grid->GetCurrentControlType(), 0);
    EXPECT_EQ(Grid->GetPropertyHeight(), 17);
}
