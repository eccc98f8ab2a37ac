// The "MultiSellItemInfo" and "MultiSellNeededItem" elements: the panes they build, inheritance of
// the base record through "extends", and the cache round trip.
#include "ElementsTest.h"

#include "Elements/XMLMultiSellData.h"
#include "ItemWindows/NCVIPShopWnd.h"

namespace
{
class MultiSellElementTest : public ElementsTest
{
protected:
    static std::string Panes()
    {
        return Element("MultiSellItemInfo", "Info", "") +
               Element("MultiSellNeededItem", "Needed", "") +
               Element("MultiSellItemInfo", "Derived", "", R"( extends="Info")");
    }
};
}

TEST_F(MultiSellElementTest, EachElementBuildsItsPane)
{
    Define(Panes());
    EXPECT_NE(Created<NCVIPShopItemInfoWnd>(TEXT("Info")), nullptr);
    EXPECT_NE(Created<NCVIPShopNeededItemWnd>(TEXT("Needed")), nullptr);
    NCVIPShopItemInfoWnd* Derived = Created<NCVIPShopItemInfoWnd>(TEXT("Derived"));
    ASSERT_NE(Derived, nullptr);
    // The pane made its scroll bar and icon frame when it was created.
    EXPECT_NE(Derived->GetSliderBar(), nullptr);
}

TEST_F(MultiSellElementTest, TheCacheRecordReadsBackTheSameBytesAndTheSameClass)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Panes(), Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("Info"), TEXT("Needed"), TEXT("Derived")})
    {
        XMLUIData* Read = Definition<XMLUIData>(Name, Imported);
        XMLUIData* Written = Definition<XMLUIData>(Name, Original);
        ASSERT_NE(Read, nullptr);
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Written)) << Utf8(Name);
    }
    EXPECT_NE(dynamic_cast<XMLMultiSellNeededItem*>(Definition<XMLUIData>(TEXT("Needed"), Imported)), nullptr);
    EXPECT_NE(dynamic_cast<XMLMultiSellItemInfo*>(Definition<XMLUIData>(TEXT("Derived"), Imported)), nullptr);
}
