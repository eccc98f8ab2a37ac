// The "HtmlCtrl" element: its view type, the cache record, the viewer it builds and the editor's
// "ViewType" row.
#include "ElementsTest.h"

#include "Elements/XMLHtmlCtrlData.h"
#include "Html/NCBBSHtmlViewer.h"
#include "Tools/NUIEditorTaskManager.h"

namespace
{
// The tests share one set of four viewers, so the record, the built class and the editor row are
// all checked against the same definitions.
class HtmlCtrlElementTest : public ElementsTest
{
protected:
    // A plain viewer, a board viewer, a tutorial viewer and one of an unknown view type.
    static std::string Viewers()
    {
        return Element("HtmlCtrl", "Plain", "") + Element("HtmlCtrl", "Board", R"( ViewType="BBS")") +
               Element("HtmlCtrl", "Tutorial", R"( ViewType="Tutorial")") +
               Element("HtmlCtrl", "Odd", R"( ViewType="Sideways")");
    }
};
}

// The definition keeps the view type as the word that was written, and a missing one as empty
// text. "Sideways" is therefore stored and read back like a known word; it is weighed only when a
// viewer is built.
TEST_F(HtmlCtrlElementTest, TheRecordReadsBackAndWritesTheSameBytesAgain)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Viewers(), Original));
    EXPECT_TEXT_EQ(Definition<XMLHtmlCtrlData>(TEXT("Plain"), Original)->GetViewType(), TEXT(""));
    EXPECT_TEXT_EQ(Definition<XMLHtmlCtrlData>(TEXT("Board"), Original)->GetViewType(), TEXT("BBS"));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("Plain"), TEXT("Board"), TEXT("Tutorial"), TEXT("Odd")})
    {
        XMLHtmlCtrlData* Read = Definition<XMLHtmlCtrlData>(Name, Imported);
        ASSERT_NE(Read, nullptr);
        // Comparing whole records also covers the fields these tests have no getter for.
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Definition<XMLHtmlCtrlData>(Name, Original))) << Utf8(Name);
    }
    EXPECT_TEXT_EQ(Definition<XMLHtmlCtrlData>(TEXT("Tutorial"), Imported)->GetViewType(), TEXT("Tutorial"));
}

TEST_F(HtmlCtrlElementTest, TheViewTypePicksTheViewerClassAndType)
{
    Define(Viewers());
    NCHtmlViewer* Plain = Created<NCHtmlViewer>(TEXT("Plain"));
    ASSERT_NE(Plain, nullptr);
    // A board viewer can also be held as an NCHtmlViewer, so the lookup above does not settle the
    // class. The failed cast shows that the plain element did not build the board class.
    EXPECT_EQ(Cast<NCBBSHtmlViewer>(Plain), nullptr);
    EXPECT_EQ(Plain->GetViewType(), HTMLVIEW_Normal);
    EXPECT_NE(Created<NCBBSHtmlViewer>(TEXT("Board")), nullptr);
    EXPECT_EQ(Created<NCHtmlViewer>(TEXT("Tutorial"))->GetViewType(), HTMLVIEW_Tutorial);
    // An unknown word does not stop the viewer from being made; it gets the same type as a viewer
    // with no view type at all.
    EXPECT_EQ(Created<NCHtmlViewer>(TEXT("Odd"))->GetViewType(), HTMLVIEW_Normal);
}

TEST_F(HtmlCtrlElementTest, TheEditorRowReadsAndSetsTheViewTypeButNeverTheClass)
{
    Define(Viewers());
    XMLHtmlCtrlData* Data = Definition<XMLHtmlCtrlData>(TEXT("Plain"));
    NCHtmlViewer* Plain = Created<NCHtmlViewer>(TEXT("Plain"));
    ASSERT_TRUE(Data && Plain);
    // The first number of the mode picks the direction: 0 here fills Value from the window, and 1
    // in Set below applies Value to it.
    const auto Get = [&](NCWnd* Wnd) {
        NUIEditorPropertyValue Value;
        EXPECT_TRUE(Data->AccessProperty(Wnd, TEXT("ViewType"), Value, XMLPropertyMode{0, 0, 0}));
        return Value.Text;
    };
    const auto Set = [&](const TCHAR* Text) {
        NUIEditorPropertyValue Value;
        Value.Text = Text;
        return Data->AccessProperty(Plain, TEXT("ViewType"), Value, XMLPropertyMode{1, 0, 0});
    };
    // Data is the definition of "Plain", yet the rows answer "BBS" and "Tutorial". The value is
    // taken from the window passed in, not from the definition.
    EXPECT_TEXT_EQ(Get(Created<NCBBSHtmlViewer>(TEXT("Board"))), TEXT("BBS"));
    EXPECT_TEXT_EQ(Get(Created<NCHtmlViewer>(TEXT("Tutorial"))), TEXT("Tutorial"));
    EXPECT_TRUE(Set(TEXT("QuestTutorial")));
    EXPECT_EQ(Plain->GetViewType(), HTMLVIEW_QuestTutorial);
    // The row accepts "BBS" and returns true, but a live viewer cannot change its class. The type
    // set just before, HTMLVIEW_QuestTutorial, is still there afterwards.
    EXPECT_TRUE(Set(TEXT("BBS")));
    EXPECT_EQ(Cast<NCBBSHtmlViewer>(Created<NCHtmlViewer>(TEXT("Plain"))), nullptr) << "the class stays";
    EXPECT_EQ(Plain->GetViewType(), HTMLVIEW_QuestTutorial);
}
