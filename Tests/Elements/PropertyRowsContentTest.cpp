// The UI editor's rows of the "FlashCtrl" and "ScrollArea" elements on their live controls: the
// movie file, which a write opens, and the scroll area's content height.
#include "PropertyRowsTest.h"

#include "FlashPlayer.h"
#include "Controls/NCFlashCtrl.h"
#include "Controls/NCScrollWnd.h"
#include "Elements/XMLFlashCtrlData.h"
#include "Elements/XMLScrollAreaData.h"

namespace
{
class PropertyRowsContentTest : public PropertyRowsTest
{
protected:
    void SetUp() override
    {
        PropertyRowsTest::SetUp();
        Engine.GetFlashPlayer()->RegisterMovie(TEXT("Intro.swf"), FFlashMovieInfo{24, 800, 600}, FColor(0, 0, 255));
        Define(Element("FlashCtrl", "Movie", "") +
               Element("ScrollArea", "Area", "", "", Element("TextBox", "Inside", R"( text="In")")));
        Movie = RowsOf<XMLFlashCtrlData>(TEXT("Movie"), &Flash);
        Area = RowsOf<XMLScrollAreaData>(TEXT("Area"), &Scroll);
        ASSERT_TRUE(Flash && Scroll);
    }

    FRows Movie, Area;
    NCFlashCtrl* Flash = nullptr;
    NCScrollWnd* Scroll = nullptr;
};
}

TEST_F(PropertyRowsContentTest, TheFlashFileRowOpensTheMovieItNames)
{
    EXPECT_TEXT_EQ(Movie.Read(TEXT("FlashFile")).Text, TEXT(""));
    EXPECT_TRUE(Movie.Write(TEXT("FlashFile"), 0, TEXT("Intro.swf")));
    EXPECT_NE(Flash->GetMovieHandle(), 0);
    EXPECT_EQ(Flash->GetTotalFrameCnt(), 24);
    const NUIEditorPropertyValue Read = Movie.Read(TEXT("FlashFile"));
    EXPECT_TEXT_EQ(Read.Text, TEXT("Intro.swf"));
    EXPECT_EQ(Read.bDefault, 0);
    // A file the player cannot open is handled; the control keeps no name then, as the read shows.
    EXPECT_TRUE(Movie.Write(TEXT("FlashFile"), 0, TEXT("Missing.swf")));
    EXPECT_TEXT_EQ(Movie.Read(TEXT("FlashFile")).Text, TEXT(""));
    ExpectOnlyOwnPaths(Movie, TEXT("FlashFile"), Scroll);
}

TEST_F(PropertyRowsContentTest, TheAreaHeightRowSetsTheScrolledContentHeight)
{
    EXPECT_EQ(Area.Read(TEXT("AreaHeight")).Number, 0);
    EXPECT_TRUE(Area.Write(TEXT("AreaHeight"), 200));
    EXPECT_EQ(Scroll->GetMaxHeight(), 200);
    EXPECT_TRUE(Scroll->IsContainer());
    const NUIEditorPropertyValue Read = Area.Read(TEXT("AreaHeight"));
    EXPECT_EQ(Read.Number, 200);
    EXPECT_EQ(Read.bDefault, 0);
    // Content that fits the 32 pixels of the window scrolls nothing: the height reads 0.
    EXPECT_TRUE(Area.Write(TEXT("AreaHeight"), 20));
    EXPECT_EQ(Area.Read(TEXT("AreaHeight")).Number, 0);
    ExpectOnlyOwnPaths(Area, TEXT("AreaHeight"), Flash);
}
