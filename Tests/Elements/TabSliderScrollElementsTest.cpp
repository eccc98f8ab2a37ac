// The "Tab", "SliderCtrl" and "ScrollArea" elements: their attributes and required ones, the cache
// records, and the controls they build in their window.
#include "ElementsTest.h"

#include "Controls/NCScrollWnd.h"
#include "Controls/NCSliderCtrl.h"
#include "Controls/NCTabButton.h"
#include "Controls/NCTabControl.h"
#include "Controls/NCThumbButton.h"
#include "Elements/XMLScrollAreaData.h"
#include "Elements/XMLSliderCtrlData.h"
#include "Elements/XMLTabCtrlData.h"
#include "Loader/XMLNode.h"

#include <vector>

namespace
{
// These attribute texts begin with a space so that they can be appended straight to a tag or to
// other attributes. The helpers that cut out one attribute rely on that space as well.
const char* const TabTextures = R"( normalTex="SampleUI.Tab.Normal" pushedTex="SampleUI.Tab.Pushed")";
const char* const SliderRequired = R"( iNumOfTick="5" iCurrTick="2" iThumbBtnWidth="10" iThumbBtnHeight="14")"
                                   R"( strDisableBackTexture="SampleUI.Button.Disabled")"
                                   R"( strThumbBtnNormalTexture="SampleUI.Button.Normal")"
                                   R"( strThumbBtnDownTexture="SampleUI.Button.Pushed")";

std::string TabButton(const std::string& Attributes)
{
    // Nothing is put between the tag name and the attributes, so Attributes must start with its
    // own space.
    return "<TabButton" + Attributes + "/>";
}

// A "Tab" element named Name holding the given "TabButton" elements.
std::string Tab(const std::string& Name, const std::string& Buttons)
{
    return "<Tab><DefaultProperty name=\"" + Name +
           "\"><Size><AbsoluteSize width=\"200\" height=\"20\"/></Size><Position/></DefaultProperty>" + Buttons +
           "</Tab>";
}

// A "ScrollArea" element named Name, 100 high, with the given attributes and content.
std::string ScrollArea(const std::string& Name, const std::string& Attributes, const std::string& Content,
                       const std::string& PropertyAttributes = std::string())
{
    // Attributes go on the ScrollArea tag itself, PropertyAttributes into its DefaultProperty. The
    // latter is the place for "extends", which a later test uses.
    return "<ScrollArea" + Attributes + "><DefaultProperty name=\"" + Name + "\"" + PropertyAttributes +
           "><Size><AbsoluteSize width=\"120\" height=\"100\"/></Size><Position/></DefaultProperty>" + Content +
           "</ScrollArea>";
}

using TabElementsTest = ElementsTest;
using SliderElementTest = ElementsTest;
using ScrollAreaElementTest = ElementsTest;
}

// Only the caption, target, size, textures and movable switch are required; the others take
// their reading defaults.
TEST_F(TabElementsTest, TabButtonsAreReadInDocumentOrderWithTheirDefaults)
{
    // The first button gives both a caption number and a caption text; the text wins and the
    // number reads as undefined. The second gives only what is required, so its other fields show
    // the defaults.
    Define(Tab("T", TabButton(std::string(R"( buttonName="7" buttonNameText="Text" nameOffsetX="3" nameOffsetY="4")"
                                          R"( target="Page0" width="60" height="20" movable="true" gap="5")"
                                          R"( tooltip="1003" noHighlight="true" BlinkTextureName="Blink")") +
                                  TabTextures) +
                        TabButton(std::string(R"( buttonName="7" target="Page1" width="61" height="21")"
                                              R"( movable="false")") +
                                  TabTextures)));
    XMLTabCtrlData* Data = Definition<XMLTabCtrlData>(TEXT("T"));
    ASSERT_NE(Data, nullptr);
    ASSERT_EQ(Data->GetTabButtons().Num(), 2);
    const XMLTabButtonData* Full = Data->GetTabButtons()[0];
    const XMLTabButtonData* Bare = Data->GetTabButtons()[1];
    EXPECT_EQ(Full->GetButtonName(), XML_UNDEFINED_INT);
    EXPECT_TRUE(Full->GetButtonNameText().Equals(TEXT("Text")));
    EXPECT_EQ(Full->GetNameOffsetX(), 3);
    EXPECT_EQ(Full->GetNameOffsetY(), 4);
    EXPECT_TRUE(Full->GetTarget().Equals(TEXT("Page0")));
    EXPECT_EQ(Full->GetMovable(), 1);
    EXPECT_EQ(Full->GetGap(), 5);
    EXPECT_EQ(Full->GetTooltip(), 1003);
    EXPECT_EQ(Full->GetNoHighlight(), 1);
    EXPECT_TRUE(Full->GetBlinkTextureName().Equals(TEXT("Blink")));

    EXPECT_EQ(Bare->GetButtonName(), 7);
    // An absent caption text reads as the undefined string, but an absent blink texture, checked
    // below, is empty. Code that tests for a missing text has to know which of the two applies.
    EXPECT_TRUE(Bare->GetButtonNameText().Equals(XML_UNDEFINED_STRING));
    EXPECT_EQ(Bare->GetNameOffsetX(), 0);
    EXPECT_EQ(Bare->GetNameOffsetY(), 0);
    EXPECT_EQ(Bare->GetWidth(), 61);
    EXPECT_EQ(Bare->GetHeight(), 21);
    EXPECT_TRUE(Bare->GetPushedTex().Equals(TEXT("SampleUI.Tab.Pushed")));
    EXPECT_EQ(Bare->GetGap(), 0);
    // No tooltip is -1 rather than 0, unlike the gap and the name offsets, which default to 0.
    EXPECT_EQ(Bare->GetTooltip(), -1);
    EXPECT_EQ(Bare->GetNoHighlight(), 0);
    EXPECT_TRUE(Bare->GetBlinkTextureName().IsEmpty());
}

// Reading stops at the first record that lacks a required attribute; the records before it stay.
TEST_F(TabElementsTest, ATabButtonWithoutARequiredAttributeEndsTheReadingWithItsMessage)
{
    const std::string Full = std::string(R"( buttonName="7" target="P" width="60" height="20" movable="false")") +
                             TabTextures;
    // Cuts one attribute out of the full set: it finds the name, then the opening quote and the
    // closing one, and joins what lies on either side. For "width" that removes the space, the
    // name and the quoted 60.
    auto Without = [&](const std::string& Attribute) {
        // The leading space and the equals sign make the match exact, so a name is not found
        // inside a longer one. The attribute has to be present in Full.
        const size_t Start = Full.find(" " + Attribute + "=");
        const size_t End = Full.find('"', Full.find('"', Start) + 1) + 1;
        return Full.substr(0, Start) + Full.substr(End);
    };
    const struct
    {
        std::string Attribute;
        const TCHAR* Message;
    } Cases[] = {
        {"buttonName", TEXT("XMLTabCtrlData(T):buttonName is not defined")},
        {"target", TEXT("XMLTabCtrlData(T):target is not defined")},
        {"width", TEXT("XMLTabCtrlData(T):width is not defined")},
        {"height", TEXT("XMLTabCtrlData(T):height is not defined")},
        {"normalTex", TEXT("XMLTabCtrlData(T):normalTex is not defined")},
        {"pushedTex", TEXT("XMLTabCtrlData(T):pushedTex is not defined")},
        {"movable", TEXT("XMLTabCtrlData(T):movable is not defined")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Attribute);
        XMLDataManager Local;
        FLogCapture Log;
        // Two complete buttons come before the broken one, so the failure happens in the middle of
        // a list and must still fail the whole document.
        EXPECT_FALSE(TryDefine(Tab("T", TabButton(Full) + TabButton(Full) + TabButton(Without(Case.Attribute))), Local));
        EXPECT_TRUE(Log.Contains(Case.Message));
    }
}

// The control gets one pending tab per record and makes them tabs once its window has loaded; one
// movable tab is enough for style bit 16.
TEST_F(TabElementsTest, TheTabControlMakesItsTabsWhenItsWindowHasLoaded)
{
    // The tabs name Page0 and Page1, which come later in the document. Their windows do not exist
    // yet while the control is being built, which is why the tabs have to wait until loading is
    // done.
    Define(Tab("T", TabButton(std::string(R"( buttonNameText="One" target="Page0" width="60" height="20")"
                                          R"( movable="false")") +
                              TabTextures) +
                        TabButton(std::string(R"( buttonName="1003" target="Page1" width="60" height="20")"
                                              R"( movable="true" noHighlight="true")") +
                                  TabTextures)) +
           Tab("Empty", "") + Tab("Fixed", TabButton(std::string(R"( buttonName="1" target="Page0" width="9")"
                                                                 R"( height="9" movable="false")") +
                                                     TabTextures)) +
           Window("Page0") + Window("Page1"));
    NCTabControl* Tabs = Created<NCTabControl>(TEXT("T"));
    ASSERT_NE(Tabs, nullptr);
    // Bit 0x10 is 16. In "T" the first button is fixed and the second movable, so the bit must not
    // depend on the first button alone; "Fixed" has no movable button and must not get it.
    EXPECT_TRUE(Definition<XMLTabCtrlData>(TEXT("T"))->GetPandrelStyle() & 0x10);
    EXPECT_FALSE(Definition<XMLTabCtrlData>(TEXT("Fixed"))->GetPandrelStyle() & 0x10);
    ASSERT_EQ(Tabs->GetTabCount(), 2);
    EXPECT_TRUE(Tabs->GetTabArray()[0]->GetButtonName().Equals(TEXT("One")));
    EXPECT_EQ(Tabs->GetTabArray()[1]->GetButtonNameIndex(), 1003);
    EXPECT_EQ(Tabs->GetTabArray()[1]->GetNoHighlight(), NCButton::OPTION_NoHighlight);
    // The path of a tab button runs through its target page, not through the tab control "T".
    EXPECT_TRUE(Tabs->GetTabArray()[1]->GetFullPathNameW().Equals(TEXT("Main.Page1.TabButton")));
    EXPECT_TRUE(Tabs->IsMovableMode());
    // The first tab is the selected one: its page is the current window and the page of the other
    // tab is hidden.
    EXPECT_EQ(Tabs->GetCurrentWindow(), Created<NCWnd>(TEXT("Page0")));
    EXPECT_FALSE(Created<NCWnd>(TEXT("Page1"))->IsShowWindow(0));
    EXPECT_EQ(Created<NCTabControl>(TEXT("Empty"))->GetTabCount(), 0);
}

// A "SliderCtrl" with only its required attributes: the vertical switch stays not given and is
// passed on as it is (so the slider is vertical and its thumb takes the "_over" highlight).
TEST_F(SliderElementTest, ASliderWithOnlyTheRequiredAttributesPassesTheNotGivenSwitchOn)
{
    Define(Element("SliderCtrl", "S", SliderRequired));
    const XMLSliderCtrlRecord& Record = Definition<XMLSliderCtrlData>(TEXT("S"))->GetRecord();
    // A setting that is not given is kept as -1 in the record, except the auto-hit time, which
    // already reads as 300. The two textures differ too: the back texture is the undefined string,
    // the tick texture is empty.
    EXPECT_EQ(Record.VerticalType, -1);
    EXPECT_EQ(Record.ThumbBtnInclusive, -1);
    EXPECT_EQ(Record.PushBtnWidth, -1);
    EXPECT_EQ(Record.PushBtnAutoHitTime, 300);
    EXPECT_TRUE(Record.BackTexture.Equals(XML_UNDEFINED_STRING));
    EXPECT_TRUE(Record.TickTexture.IsEmpty());

    NCSliderCtrl* Slider = Created<NCSliderCtrl>(TEXT("S"));
    ASSERT_NE(Slider, nullptr);
    EXPECT_EQ(Slider->GetIsVerticalType(), -1);
    EXPECT_EQ(Slider->GetTotalTickCount(), 5);
    EXPECT_EQ(Slider->GetCurrentTick(), 2);
    EXPECT_EQ(Slider->GetThumbButtonWidth(), 10);
    EXPECT_EQ(Slider->GetThumbButtonHeight(), 14);
    // The undefined string must not reach the slider as if it were a texture name; the slider's
    // back texture stays empty.
    EXPECT_TRUE(Slider->GetBackTexture().IsEmpty());
    EXPECT_TRUE(Slider->GetDisableTexture().Equals(TEXT("SampleUI.Button.Disabled")));
    EXPECT_TRUE(Slider->GetThumbButtonForeTexture().Equals(TEXT("SampleUI.Button.Normal")));
    // The highlight name is made from the normal texture of the thumb by adding "_over".
    EXPECT_TRUE(Slider->GetThumb()->GetHighlight().Equals(TEXT("SampleUI.Button.Normal_over")));
    EXPECT_EQ(Slider->GetPushButtonAutoHitTime(), 300);
    // The -1 of the record is not handed on: the push button keeps the width 0 and the thumb
    // switch the 1 that the slider has by itself.
    EXPECT_EQ(Slider->GetPushButtonWidth(), 0);
    EXPECT_EQ(Slider->GetThumbBtnInclusive(), 1);
}

TEST_F(SliderElementTest, TheGivenSettingsAreAppliedAndMinusOneIsNot)
{
    // An auto-hit time of -1 written in the document is treated like one not given, so 300
    // remains. In the second slider the tick count is "abc": the attribute is present, so the
    // element is accepted, and the count becomes 0.
    Define(Element("SliderCtrl", "Horizontal",
                   std::string(SliderRequired) + R"( IsVerticalType="false" thumbBtnInclusive="false")"
                                                 R"( iPushBtnWidth="12" iPushBtnHeight="16" iPushBtnAutoHitTime="-1")"
                                                 R"( strBackTexture="SampleUI.Button.Pushed")"
                                                 R"( strDecreaseBtnNormalTexture="SampleUI.Slider.Left")"
                                                 R"( strIncreaseBtnDownTexture="SampleUI.Slider.RightDown")"
                                                 R"( strTickTexture="SampleUI.Slider.Tick")") +
           Element("SliderCtrl", "Words", R"( IsVerticalType="true" iNumOfTick="abc" iCurrTick="0")"
                                          R"( iThumbBtnWidth="8" iThumbBtnHeight="16")"
                                          R"( strDisableBackTexture="D" strThumbBtnNormalTexture="N")"
                                          R"( strThumbBtnDownTexture="P")"));
    NCSliderCtrl* Slider = Created<NCSliderCtrl>(TEXT("Horizontal"));
    ASSERT_NE(Slider, nullptr);
    EXPECT_EQ(Slider->GetIsVerticalType(), 0);
    // The horizontal slider has the same thumb texture as the vertical one in the test above but
    // must not get its "_over" highlight.
    EXPECT_FALSE(Slider->GetThumb()->GetHighlight().Equals(TEXT("SampleUI.Button.Normal_over")));
    EXPECT_EQ(Slider->GetThumbBtnInclusive(), 0);
    EXPECT_EQ(Slider->GetPushButtonWidth(), 12);
    EXPECT_EQ(Slider->GetPushButtonHeight(), 16);
    EXPECT_EQ(Slider->GetPushButtonAutoHitTime(), 300);
    EXPECT_TRUE(Slider->GetBackTexture().Equals(TEXT("SampleUI.Button.Pushed")));
    // The decrease button is the slider's left button and the increase button its right one;
    // normal textures become the fore texture and down textures the back texture. The left back
    // texture was not given and stays empty.
    EXPECT_TRUE(Slider->GetLeftButtonForeTexture().Equals(TEXT("SampleUI.Slider.Left")));
    EXPECT_TRUE(Slider->GetLeftButtonBackTexture().IsEmpty());
    EXPECT_TRUE(Slider->GetRightButtonBackTexture().Equals(TEXT("SampleUI.Slider.RightDown")));
    EXPECT_TRUE(Slider->GetTickTexture().Equals(TEXT("SampleUI.Slider.Tick")));

    NCSliderCtrl* Words = Created<NCSliderCtrl>(TEXT("Words"));
    ASSERT_NE(Words, nullptr);
    EXPECT_EQ(Words->GetIsVerticalType(), 1);
    EXPECT_EQ(Words->GetTotalTickCount(), 0);
}

// A required text given as the word "undefined" counts as absent too.
TEST_F(SliderElementTest, ASliderWithoutARequiredAttributeIsRefusedWithItsMessage)
{
    const std::string Required = SliderRequired;
    // bText marks the textures. Only for these is the word "undefined" tried as well, since a
    // number attribute has no such spelling of absence.
    const struct
    {
        const char* Attribute;
        UBOOL bText;
    } Cases[] = {{"iNumOfTick", 0},           {"iCurrTick", 0},
                 {"iThumbBtnWidth", 0},       {"iThumbBtnHeight", 0},
                 {"strDisableBackTexture", 1}, {"strThumbBtnNormalTexture", 1},
                 {"strThumbBtnDownTexture", 1}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Attribute);
        // The same cut as in the tab test: from the space before the name to just behind the
        // closing quote. It depends on each attribute in SliderRequired starting with a space.
        const size_t Start = Required.find(std::string(" ") + Case.Attribute + "=");
        const size_t End = Required.find('"', Required.find('"', Start) + 1) + 1;
        std::vector<std::string> Variants = {Required.substr(0, Start) + Required.substr(End)};
        // The second variant puts the attribute back in the same place with the word "undefined",
        // so the two variants differ in nothing else.
        if (Case.bText)
            Variants.push_back(Required.substr(0, Start) + " " + Case.Attribute + "=\"undefined\"" + Required.substr(End));
        for (const std::string& Attributes : Variants)
        {
            // A new store and a new log for each variant, so that neither an earlier element nor
            // an earlier message can influence the result.
            XMLDataManager Local;
            FLogCapture Log;
            EXPECT_FALSE(TryDefine(Element("SliderCtrl", "S", Attributes), Local));
            EXPECT_TRUE(Log.Contains(
                *FString::FromUtf8(std::string("XMLSliderCtrlData(S):") + Case.Attribute + " is not defined!!")));
        }
    }
}

// A scroll area reads its controls in document order, skipping its DefaultProperty and comments;
// without "AreaHeight" its height is 0.
TEST_F(ScrollAreaElementTest, AScrollAreaReadsItsChildControlsInOrder)
{
    Define(ScrollArea("A", R"( AreaHeight="300")",
                      "<!-- two controls -->" + Element("Button", "First", "") + Element("SliderCtrl", "Second", SliderRequired)) +
           ScrollArea("Bare", "", ""));
    XMLScrollAreaData* Area = Definition<XMLScrollAreaData>(TEXT("A"));
    ASSERT_NE(Area, nullptr);
    EXPECT_EQ(Area->GetAreaHeight(), 300);
    ASSERT_NE(Area->GetChildList(), nullptr);
    ASSERT_EQ(Area->GetChildList()->Num(), 2);
    EXPECT_TRUE((*Area->GetChildList())[0]->GetName().Equals(TEXT("First")));
    EXPECT_TRUE((*Area->GetChildList())[1]->GetType().Equals(TEXT("SliderCtrl")));
    EXPECT_EQ((*Area->GetChildList())[1]->GetParentData(), Area);
    EXPECT_EQ(Definition<XMLScrollAreaData>(TEXT("Bare"))->GetAreaHeight(), 0);
    // An area without controls has no child list at all: the pointer is null, not an empty list,
    // so callers have to check it first.
    EXPECT_EQ(Definition<XMLScrollAreaData>(TEXT("Bare"))->GetChildList(), nullptr);

    XMLDataManager Local;
    FLogCapture Log;
    // The slider lacks its required attributes. A failing child fails its area as well, and the
    // message names the area "Broken", although the child before it was good.
    EXPECT_FALSE(TryDefine(ScrollArea("Broken", "", Element("Button", "Good", "") + Element("SliderCtrl", "Bad", "")),
                           Local));
    EXPECT_TRUE(Log.Contains(TEXT("XMLUIData(Broken):failed to process child window")));

    // Scroll areas nest as deep as the document nests them, and their children are found there.
    std::string Nested = Element("Button", "Leaf", "");
    // Each pass wraps what has been built so far, so Level0 ends up innermost around the button
    // and Level99 outermost.
    for (INT Level = 0; Level < 100; ++Level)
        Nested = ScrollArea("Level" + std::to_string(Level), "", Nested);
    XMLDataManager Deep;
    ASSERT_TRUE(TryDefine(Nested, Deep));
    const XMLUIData* Inner = Deep.FindWindowData(TEXT("Main"))->GetChildData(TEXT("Level99"));
    // Goes down through the first child of each area until it meets something that is not a scroll
    // area, which has to be the button.
    while (const auto* Area = dynamic_cast<const XMLScrollAreaData*>(Inner))
    {
        ASSERT_NE(Area->GetChildList(), nullptr);
        Inner = (*Area->GetChildList())[0];
    }
    ASSERT_NE(Inner, nullptr);
    EXPECT_TEXT_EQ(Inner->GetName(), TEXT("Leaf"));
    // The leaf lies below the window Main and the hundred areas: 1 + 100 = 101.
    EXPECT_EQ(Inner->GetNestingDepth(), 101);
}

// The scroll window is a container with the area's content height, holding the controls of its
// own children or, without them, of the scroll area it extends.
TEST_F(ScrollAreaElementTest, TheScrollWindowHoldsTheChildrenOfItsOwnOrOfTheExtendedArea)
{
    Define(ScrollArea("A", R"( AreaHeight="300")", Element("Button", "Inside", "") + Window("Inner", Element("Button", "Deep", ""))) +
           ScrollArea("Copy", "", "", " extends=\"A\"") + ScrollArea("Short", "", ""));
    // "Deep" sits in the window "Inner" inside the area, so the lookup must go below the direct
    // children.
    EXPECT_EQ(Definition<XMLScrollAreaData>(TEXT("A"))->GetChildData(TEXT("Deep"))->GetName(), FString(TEXT("Deep")));

    NCScrollWnd* Area = Created<NCScrollWnd>(TEXT("A"));
    ASSERT_NE(Area, nullptr);
    EXPECT_TRUE(Area->IsContainer());
    EXPECT_EQ(Area->GetMaxHeight(), 300);
    // The area is 100 high and its content 300, so the content can move up by 200 at most: 100 -
    // 300 = -200.
    EXPECT_EQ(Area->GetMinOffset(), -200);
    NCWnd* Inside = Manager()->FindChildControl(Area, TEXT("Inside"));
    ASSERT_NE(Inside, nullptr);
    EXPECT_EQ(Inside->GetParentWnd(), Area);
    EXPECT_TRUE(Inside->GetFullPathNameW().Equals(TEXT("Main.A.Inside")));

    NCScrollWnd* Copy = Created<NCScrollWnd>(TEXT("Copy"));
    ASSERT_NE(Copy, nullptr);
    // "Copy" has no children of its own and names A in "extends". It must get its own control
    // called "Inside", with Copy as the parent, and not share the one that belongs to A.
    NCWnd* Copied = Manager()->FindChildControl(Copy, TEXT("Inside"));
    ASSERT_NE(Copied, nullptr);
    EXPECT_EQ(Copied->GetParentWnd(), Copy);
    EXPECT_EQ(Created<NCScrollWnd>(TEXT("Short"))->GetMaxHeight(), 0);
}

// Each record reads back into the same definition, and its own fields follow the base record in
// their fixed order.
TEST_F(ElementsTest, TabSliderAndScrollAreaRecordsReadBackAndWriteTheSameBytesAgain)
{
    XMLDataManager Original;
    // The three tab buttons differ in caption, offsets and optional fields, and the area holds
    // another area, so a field read in the wrong place would shift all that follows it and show up
    // in the byte comparison.
    ASSERT_TRUE(TryDefine(
        Tab("T", TabButton(std::string(R"( buttonNameText="A" target="P" width="1" height="2" movable="true")"
                                       R"( gap="3" tooltip="4" noHighlight="false" BlinkTextureName="B")") +
                           TabTextures) +
                     TabButton(std::string(R"( buttonName="5" target="Q" width="6" height="7" movable="false")") +
                               TabTextures) +
                     TabButton(std::string(R"( buttonName="8" target="R" width="9" height="9" movable="false")") +
                               TabTextures)) +
            Element("SliderCtrl", "S",
                    std::string(SliderRequired) + R"( IsVerticalType="false" thumbBtnInclusive="true")"
                                                  R"( iPushBtnWidth="11" strBackTexture="Bk" strTickTexture="Tk")") +
            ScrollArea("A", R"( AreaHeight="250")",
                       Element("Button", "B1", "") + Element("CheckBox", "C1", " string=\"3\"") +
                           ScrollArea("Nested", "", Element("Button", "B2", ""))),
        Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("T"), TEXT("S"), TEXT("A")})
    {
        // The elements are looked up by full path, which starts with the window Main that contains
        // them.
        XMLUIData* Read = Imported.GetData(FString(TEXT("Main.")) + Name, nullptr);
        ASSERT_NE(Read, nullptr) << FString(Name).ToUtf8();
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Original.GetData(FString(TEXT("Main.")) + Name, nullptr)))
            << FString(Name).ToUtf8();
    }

    using S = FString;
    const TArray<BYTE> TabRecord = RecordBytes(*Imported.GetData(TEXT("Main.T"), nullptr));
    // The third button is the last thing in the tab record, so its fields can be checked from the
    // end without knowing the base record. Its missing caption text is written as the undefined
    // string, its missing blink texture as an empty one.
    const TArray<BYTE> LastTab = Written(INT(8), S(XML_UNDEFINED_STRING), INT(0), INT(0), S(TEXT("R")), INT(9), INT(9),
                                         S(TEXT("SampleUI.Tab.Normal")), S(TEXT("SampleUI.Tab.Pushed")), INT(0), INT(0),
                                         INT(-1), INT(-1), S());
    EXPECT_EQ(Tail(TabRecord, LastTab.Num()), LastTab);
    XMLTabCtrlData* Tab = dynamic_cast<XMLTabCtrlData*>(Imported.GetData(TEXT("Main.T"), nullptr));
    ASSERT_EQ(Tab->GetTabButtons().Num(), 3);
    EXPECT_TRUE(Tab->GetTabButtons()[0]->GetBlinkTextureName().Equals(TEXT("B")));

    // In order: the vertical switch 0, ticks 5 and 2, thumb 10 by 14, the four background and
    // thumb textures, push button 11 by -1 with 300, four empty push button textures, the tick
    // texture, and last the thumb switch 1. The -1 is the height that was not given.
    const TArray<BYTE> SliderFields =
        Written(INT(0), INT(5), INT(2), INT(10), INT(14), S(TEXT("Bk")), S(TEXT("SampleUI.Button.Disabled")),
                S(TEXT("SampleUI.Button.Normal")), S(TEXT("SampleUI.Button.Pushed")), INT(11), INT(-1), INT(300), S(),
                S(), S(), S(), S(TEXT("Tk")), INT(1));
    EXPECT_EQ(Tail(RecordBytes(*Imported.GetData(TEXT("Main.S"), nullptr)), SliderFields.Num()), SliderFields);

    auto* Area = dynamic_cast<XMLScrollAreaData*>(Imported.GetData(TEXT("Main.A"), nullptr));
    ASSERT_NE(Area, nullptr);
    EXPECT_EQ(Area->GetAreaHeight(), 250);
    ASSERT_EQ(Area->GetChildList()->Num(), 3);
    // The type of each child must survive the cache, because the reader has to create the right
    // class before it can read the child's fields; the nested area is checked through a cast for
    // the same reason.
    EXPECT_TRUE((*Area->GetChildList())[1]->GetType().Equals(TEXT("CheckBox")));
    auto* Nested = dynamic_cast<XMLScrollAreaData*>((*Area->GetChildList())[2]);
    ASSERT_NE(Nested, nullptr);
    EXPECT_TRUE((*Nested->GetChildList())[0]->GetName().Equals(TEXT("B2")));
}

// Forged counts and truncated records end the reading with the archive's error, allocating
// nothing for what cannot be there.
TEST_F(ElementsTest, ForgedOrTruncatedRecordsAreRefused)
{
    XMLDataManager Original;
    // The empty tab control and the empty area end with their count of 0, so the last four bytes
    // of their records are the count to be forged. "Typed" has one child and serves for the
    // truncated case.
    ASSERT_TRUE(TryDefine(Tab("T", "") + ScrollArea("A", "", "") +
                              ScrollArea("Typed", "", Element("Button", "B", "")),
                          Original));
    // Takes the bytes by value, so the original record stays intact, and overwrites the last four
    // with Count, lowest byte first: 0x7FFFFFFF becomes FF FF FF 7F. The cast to UINT gives -1
    // four FF bytes.
    const auto Forged = [](TArray<BYTE> Bytes, INT Count) {
        for (INT Index = 0; Index < 4; ++Index)
            Bytes[Bytes.Num() - 4 + Index] = static_cast<BYTE>(static_cast<UINT>(Count) >> (8 * Index));
        return Bytes;
    };
    const TArray<BYTE> TabBytes = RecordBytes(*Original.GetData(TEXT("Main.T"), nullptr));
    const TArray<BYTE> AreaBytes = RecordBytes(*Original.GetData(TEXT("Main.A"), nullptr));
    TArray<BYTE> Truncated = RecordBytes(*Original.GetData(TEXT("Main.Typed"), nullptr));
    // Three bytes are less than an int, so the record breaks off inside its last value instead of
    // at a clean boundary.
    Truncated.Remove(Truncated.Num() - 3, 3);
    const struct
    {
        const char* Label;
        TArray<BYTE> Bytes;
        UBOOL bTab;
    } Cases[] = {
        {"tab count huge", Forged(TabBytes, 0x7FFFFFFF), 1},
        {"tab count negative", Forged(TabBytes, -1), 1},
        {"child count huge", Forged(AreaBytes, 0x7FFFFFFF), 0},
        {"child truncated", Truncated, 0},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        // New objects for each case, so the count checked at the end cannot come from an earlier
        // record.
        XMLTabCtrlData Tab;
        XMLScrollAreaData Area;
        FBufferReader Reader(Case.Bytes);
        if (Case.bTab)
            Tab.Serialize(Reader);
        else
            Area.Serialize(Reader);
        // The refusal shows in the error state of the reader, which the caller has to ask for. The
        // negative count must end there just like the huge one.
        EXPECT_TRUE(Reader.IsError());
        EXPECT_EQ(Tab.GetTabButtons().Num(), 0);
    }
}
