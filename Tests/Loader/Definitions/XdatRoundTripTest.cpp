// A store imported from "Interface.xdat" writes the very same file again: every record reads
// back exactly what was written, and loading adds nothing that saving then writes.
#include "DefinitionsTest.h"

#include <iterator>

namespace
{
// Two buttons that refer to each other: "Stop" extends "Go" and has no size of its own, and each
// names the other in its tab order. One takes its caption from a text, the other from a number.
const char* const Button = R"(<Button buttonNameText="Go" normalTex="N" pushedTex="P" defaultSoundOn="true">
<DefaultProperty name="Go"><Size><AbsoluteSize width="80" height="24"/></Size>
<Position anchorPoint="BottomRight" relativePoint="BottomCenter" offsetX="-5"/><Tooltip type="Text" text="7"/>
<TabOrder postOrder="Stop"/></DefaultProperty></Button>
<Button buttonName="12" DisableTime="3"><DefaultProperty name="Stop" extends="Go"><TabOrder preOrder="Go"/></DefaultProperty></Button>
)";

// Covers both kinds of size, absolute in the text box and relative in the check box, and a font
// with a colour of its own.
const char* const Controls = R"(<TextBox text="Hi" align="Center"><DefaultProperty name="Line">
<Size><AbsoluteSize width="50" height="12"/></Size><Position/><UseFont styleName="Default"><Color R="1" G="2" B="3"/></UseFont></DefaultProperty><TextColor R="9" G="8" B="7"/></TextBox>
<CheckBox string="0" TitleText="On" checked="true"><DefaultProperty name="Check"><Size><RelativeSize widthRate="50" heightRate="10"/></Size><Position/></DefaultProperty></CheckBox>
)";

// Optional parts of a window. The drawer names "Second" as its owner, so the case that uses these
// parts also defines a window of that name.
const char* const WindowParts = R"(<Drawer ownerWindow="Second" direction="Left" offsetX="2"/>
<ShowHideAnim><ShowAnim type="AlphaTransition" seconds="0.5"/><HideAnim type="PositionTransition" direction="Top"/></ShowHideAnim>
<frame size="Small" direction="Top" exitbutton="true" LeftTextureName="L"/><Iconable IconName="I" TooltipIdx="4"/>
<ResizeFrame x="1" y="2" width="3" height="4" direction="Bottom" maxIncrease="5"/><AdditionalState stateName="Extra"/>
)";

// Starts with a space because it is spliced into the window's opening tag.
const std::string FrameAttributes = R"( script="MainWnd" state="GamingState" frame="true" title="1001" backTex="Back" savePosition="true")";
}

class XdatRoundTripTest : public DefinitionsTest
{
protected:
    // Opened as binary so that no line-end translation alters the bytes. A file that cannot be
    // opened gives an empty vector, not an error.
    std::vector<char> ReadCache() const
    {
        std::ifstream In(Scratch / "Interface.xdat", std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

    // Saves the store, imports the file into a fresh store and saves that; the two files.
    std::pair<std::vector<char>, std::vector<char>> SaveLoadSave(XMLDataManager& Store) const
    {
        EXPECT_TRUE(Store.SaveXdat());
        // Must be read before the second save, which writes to the same file. When this method
        // returns, the file on disk is the one the imported store wrote.
        const std::vector<char> First = ReadCache();
        XMLDataManager Imported;
        EXPECT_TRUE(Imported.LoadXdat());
        EXPECT_TRUE(Imported.SaveXdat());
        return {First, ReadCache()};
    }
};

// The bodies grow from one bare window to every shared definition, so the first label that fails
// hints at the record to look at.
TEST_F(XdatRoundTripTest, SavingAnImportedStoreWritesTheSameBytes)
{
    const struct
    {
        const char* Label;
        std::string Body;
    } Cases[] = {
        {"lone window", Window("Main")},
        {"lone frame window", Window("Main", std::string(), FrameAttributes)},
        {"windows, children and buttons",
         Window("Main", std::string(WindowParts) + Button + Controls + Window("Inner", Button, " hidden=\"true\""),
                FrameAttributes) +
             Window("Second", Controls)},
        {"windows and every shared definition", Window("Main", Button) + Window("Second") + SharedDefinitions},
    };
    for (const auto& Case : Cases)
    {
        XMLDataManager Store;
        ASSERT_TRUE(ProcessFile(Store, WriteDocument("RoundTrip.xml", Case.Body))) << Case.Label;
        const auto [First, Second] = SaveLoadSave(Store);
        // Two missing files would compare equal, so the first must be shown to hold something.
        EXPECT_FALSE(First.empty()) << Case.Label;
        // Compared apart from the content because a failure here prints both lengths, while the
        // comparison below only says that the bytes differ.
        EXPECT_EQ(First.size(), Second.size()) << Case.Label;
        EXPECT_TRUE(First == Second) << Case.Label;
    }
}

TEST_F(XdatRoundTripTest, TheSampleInterfaceSurvivesTwoRoundTrips)
{
    ASSERT_TRUE(XMLManager::GetObj()->LoadSchema(InterfaceFile("Schema.xsd")));
    XMLDataManager Store;
    ASSERT_TRUE(ProcessFile(Store, InterfaceFile("SampleWnd.xml")));
    ASSERT_TRUE(ProcessFile(Store, InterfaceFile("SampleOptionWnd.xml")));
    ASSERT_TRUE(ProcessFile(Store, InterfaceFile("SampleFonts.xml")));
    const auto [First, Second] = SaveLoadSave(Store);
    // Reads the file that the imported store wrote, which makes this the second import in a row.
    // Its save replaces that file, so the last check compares the second writing with the third.
    XMLDataManager Again;
    ASSERT_TRUE(Again.LoadXdat());
    ASSERT_TRUE(Again.SaveXdat());
    EXPECT_TRUE(First == Second);
    EXPECT_TRUE(Second == ReadCache());
}
