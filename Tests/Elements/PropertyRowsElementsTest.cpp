// The UI editor's property rows of the button, tab, texture, gauge, status icon and slider
// elements on the live controls their definitions made.
#include "PropertyRowsTest.h"

#include "Texture.h"
#include "TextureRegistry.h"
#include "Binding/UIScript.h"
#include "Controls/NCBarCtrl.h"
#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCDrawPanel.h"
#include "Controls/NCEffectButton.h"
#include "Controls/NCNameCtrl.h"
#include "Controls/NCProgressCtrl.h"
#include "Controls/NCSliderCtrl.h"
#include "Controls/NCStatusBarCtrl.h"
#include "Controls/NCStatusIconCtrl.h"
#include "Controls/NCTabButton.h"
#include "Controls/NCTabControl.h"
#include "Controls/NCTextureCtrl.h"
#include "Elements/XMLButtonData.h"
#include "Elements/XMLCheckBoxData.h"
#include "Elements/XMLEffectButtonData.h"
#include "Elements/XMLGaugeData.h"
#include "Elements/XMLSliderCtrlData.h"
#include "Elements/XMLStatusIconCtrlData.h"
#include "Elements/XMLTabCtrlData.h"
#include "Elements/XMLTextureCtrlData.h"
#include "ItemWindows/NCAnimTextureCtrl.h"

namespace
{
// The adjacent literals join into one attribute string, so each piece has to begin with a space.
// The button starts as Mail with Test.T0 to Test.T4, and the tests write other textures to see a
// change.
const char* const RowsEffectTextures = R"( Type="Mail" NormalTex="Test.T0" PushedTex="Test.T1")"
                                       R"( HighlightTex="Test.T2" EffectTex1="Test.T3" EffectTex2="Test.T4")";
// The slider starts at tick 2 of 5 with three textures. The rows test later writes different
// numbers and textures, so a row that still shows a starting value fails.
const char* const RowsSliderRequired = R"( iNumOfTick="5" iCurrTick="2" iThumbBtnWidth="10" iThumbBtnHeight="14")"
                                       R"( strDisableBackTexture="Test.T0" strThumbBtnNormalTexture="Test.T1")"
                                       R"( strThumbBtnDownTexture="Test.T2")";

// Builds one child of the Tab element, 60 wide and 20 high. The last raw literal stops just after
// the opening quote of target, and the final piece closes both the quote and the tag.
std::string RowsTabButton(const char* Target)
{
    return std::string(R"(<TabButton buttonName="7" width="60" height="20" movable="false")") +
           R"( normalTex="Test.T0" pushedTex="Test.T1" target=")" + Target + "\"/>";
}

// Defines one element of each kind under a short name for every test. A test picks one with Use
// and then works through Rows, which pairs the definition with its live control.
class ElementPropertyRowsTest : public PropertyRowsTest
{
protected:
    // Textures and the progress type enum are registered before Define, because the definitions
    // name textures such as Test.T0 and the progress rows translate enum names into words.
    void SetUp() override
    {
        PropertyRowsTest::SetUp();
        // Sixteen textures, Test.T0 to Test.T15, are enough for a table to give each of its
        // texture rows a different one, so a row that writes into a neighbour's slot shows up.
        for (INT Index = 0; Index < 16; ++Index)
            RegisterEngineTexture(new UTexture(FString::Printf(TEXT("Test.T%d"), Index), FImage(8, 8)));
        for (const TCHAR* Name : {TEXT("qvui_ct1.Button.Button_DF"), TEXT("qvui_ct1.Button.Button_DF_click"),
                                  TEXT("qvui_ct1.Button.Button_DF_over")})
            RegisterEngineTexture(new UTexture(Name, FImage(8, 8)));
        // Being static, the enum is built once, on the first SetUp, and shared by the later tests.
        // The order of the names matters: PBT_VerticalFill stands at index 4, the number the
        // progress test expects for the word VerticalFill.
        static UEnum ProgressTypes(EC_NativeConstructor, UUIEventManager::StaticClass(), TEXT("EProgressBarType"),
                                   TArray<FName>({FName(TEXT("PBT_None")), FName(TEXT("PBT_HorizontalEmpty")),
                                                  FName(TEXT("PBT_HorizontalFill")), FName(TEXT("PBT_VerticalEmpty")),
                                                  FName(TEXT("PBT_VerticalFill"))}));
        Define(Element("Button", "B", "") + Element("EffectButton", "E", RowsEffectTextures) +
               Element("CheckBox", "C", " string=\"3\"") +
               Element("RadioButton", "R", " sysstring=\"4\" isChecked=\"false\"") +
               Element("Tab", "T", "", "", RowsTabButton("Page0") + RowsTabButton("Page1")) +
               Element("Window", "Page0", "") + Element("Window", "Page1", "") +
               Element("Texture", "X", " file=\"Test.T0\"") +
               Element("Texture", "XA", " file=\"Test.T0\" isAnimTex=\"true\"") + Element("DrawPanel", "P", "") +
               Element("StatusBar", "S", "", "",
                       R"(<ScaleMark MarkTexture="Test.T0" NumberOfMarks="3" MarkWidth="2" MarkHeight="5"/>)"
                       R"(<ScaleMark MarkTexture="Test.T1" NumberOfMarks="4" MarkWidth="2" MarkHeight="5"/>)") +
               Element("BarCtrl", "G", "") + Element("Progress", "Q", "") + Element("StatusIconCtrl", "I", "") +
               Element("SliderCtrl", "L", RowsSliderRequired) + Element("NameCtrl", "N", ""));
    }

    // The calls go to the definition and the control of that name; the control as T.
    template <typename TData, typename T>
    T* Use(const TCHAR* Name)
    {
        // Starts as null so that a caller can assert on the result if RowsOf does not fill it in.
        T* Made = nullptr;
        Rows = RowsOf<TData>(Name, &Made);
        return Made;
    }

    // Holds the element of the latest Use call. A test that visits several elements has to finish
    // with one before it calls Use for the next, since all later reads and writes go to the new
    // one.
    FRows Rows;
};
}

TEST_F(ElementPropertyRowsTest, CommonPathsGoToTheBaseAndOtherClassesOrNamesAnswerNothing)
{
    Use<XMLButtonData, NCButton>(TEXT("B"));
    EXPECT_TEXT_EQ(Rows.Read(TEXT("DefaultProperty.name")).Text, TEXT("B"));
    // Set to 1 beforehand, so the 0 expected below has to be written by Read itself.
    UBOOL Answer = 1;
    Rows.Read(TEXT("Nothing"), &Answer);
    EXPECT_FALSE(Answer);
    // A button definition asked about a texture control.
    Rows.Wnd = Created<NCTextureCtrl>(TEXT("X"));
    // Rows now pairs the definition of B with the control of X. The button's own row refuses that
    // control, while the common DefaultProperty group still answers.
    EXPECT_FALSE(Rows.Write(TEXT("normalTex"), 0, TEXT("Test.T1")));
    EXPECT_TRUE(Rows.Check(TEXT("DefaultProperty")));
    Use<XMLUIData, NCNameCtrl>(TEXT("N"));
    Rows.Read(TEXT("Title"), &Answer);
    EXPECT_FALSE(Answer);
}

TEST_F(ElementPropertyRowsTest, ButtonRowsReadBackAndMarkTheBuiltInLook)
{
    NCButton* Button = Use<XMLButtonData, NCButton>(TEXT("B"));
    ASSERT_NE(Button, nullptr);
    // B defines no look of its own, so these rows must be marked as default first. The same four
    // paths are read again after the writes and must have lost the mark.
    for (const TCHAR* Path : {TEXT("normalTex"), TEXT("pushedTex"), TEXT("highlightTex"), TEXT("defaultSoundOn")})
        EXPECT_TRUE(Rows.Read(Path).bDefault) << FString(Path).ToUtf8();

    // noHighlight is written as 2 because the row reads back a style bit and not a plain switch: a
    // 1 would be stored just as well but would read as 2, and the comparison would fail.
    const FRowCase Cases[] = {
        {TEXT("normalTex"), 0, TEXT("Test.T1")},  {TEXT("pushedTex"), 0, TEXT("Test.T2")},
        {TEXT("highlightTex"), 0, TEXT("Test.T3")}, {TEXT("disableTex"), 0, TEXT("Test.T4")},
        {TEXT("dropTex"), 0, TEXT("Test.T5")},    {TEXT("noHighlight"), 2},
        {TEXT("defaultSoundOn"), 0},              {TEXT("DisableTime"), 1500},
    };
    ExpectKeptTogether(Rows, Cases);
    for (const TCHAR* Path : {TEXT("normalTex"), TEXT("pushedTex"), TEXT("highlightTex"), TEXT("defaultSoundOn")})
        EXPECT_FALSE(Rows.Read(Path).bDefault) << FString(Path).ToUtf8();

    // The switch reads as the control's style bit.
    EXPECT_TRUE(Rows.Write(TEXT("noHighlight"), 1));
    // Written 1, read 2: callers should test this row for zero or nonzero and not compare it with
    // 1.
    EXPECT_EQ(Rows.Read(TEXT("noHighlight")).Number, 2);
    EXPECT_TRUE(Rows.Write(TEXT("noHighlight"), 0));
    EXPECT_EQ(Rows.Read(TEXT("noHighlight")).Number, 0);

    // A caption id reads back; a caption text leaves the id below 1, and a negative id reads 0.
    EXPECT_TRUE(Rows.Write(TEXT("buttonName"), 77));
    EXPECT_EQ(Rows.Read(TEXT("buttonName")).Number, 77);
    EXPECT_TRUE(Rows.Write(TEXT("buttonNameText"), 0, TEXT("Caption")));
    EXPECT_TEXT_EQ(Rows.Read(TEXT("buttonNameText")).Text, TEXT("Caption"));
    EXPECT_EQ(Rows.Read(TEXT("buttonName")).Number, 0);
}

TEST_F(ElementPropertyRowsTest, EffectButtonTypeWordsAndTexturesReadBack)
{
    NCEffectButton* Button = Use<XMLEffectButtonData, NCEffectButton>(TEXT("E"));
    ASSERT_NE(Button, nullptr);
    // Word is what gets written, Type the number the control then holds, and ReadsAs the word the
    // row shows. They part ways in the last case: Other is accepted, becomes type 0 and so reads
    // as Tutorial.
    const struct
    {
        const TCHAR* Word;
        INT Type;
        const TCHAR* ReadsAs;
    } Types[] = {{TEXT("Quest"), 1, TEXT("Quest")},
                 {TEXT("Mail"), 2, TEXT("Mail")},
                 {TEXT("NoType"), 3, TEXT("NoType")},
                 {TEXT("Tutorial"), 0, TEXT("Tutorial")},
                 {TEXT("Other"), 0, TEXT("Tutorial")}};
    for (const auto& Case : Types)
    {
        EXPECT_TRUE(Rows.Write(TEXT("Type"), 0, Case.Word));
        EXPECT_EQ(Button->GetType(), Case.Type) << FString(Case.Word).ToUtf8();
        EXPECT_TEXT_EQ(Rows.Read(TEXT("Type")).Text, Case.ReadsAs);
    }
    // Test.T5 to Test.T10 are all different from the textures in the definition, so reading back
    // an old value cannot pass.
    const FRowCase Cases[] = {
        {TEXT("NormalTex"), 0, TEXT("Test.T5")},  {TEXT("PushedTex"), 0, TEXT("Test.T6")},
        {TEXT("HighlightTex"), 0, TEXT("Test.T7")}, {TEXT("DisableTex"), 0, TEXT("Test.T8")},
        {TEXT("EffectTex1"), 0, TEXT("Test.T9")}, {TEXT("EffectTex2"), 0, TEXT("Test.T10")},
    };
    ExpectKeptTogether(Rows, Cases);
}

// Row names, the tab button group and the words a row shows compare as host strings do: a
// write under a name in another letter case reaches the same row, and a word in another case
// stands for the same number.
TEST_F(ElementPropertyRowsTest, RowNamesAndWordsMatchInAnyLetterCase)
{
    NCButton* Button = nullptr;
    NCEffectButton* Effect = nullptr;
    NCTextureCtrl* Texture = nullptr;
    NCSliderCtrl* Slider = nullptr;
    NCTabControl* Tabs = nullptr;
    // Written and Read are two spellings of one row, which is why the path inside Value stays
    // empty. A null ReadsAs means that the row is compared by number instead of by text.
    const struct
    {
        FRows Rows;
        const TCHAR* Written;
        const TCHAR* Read;
        FRowCase Value;
        const TCHAR* ReadsAs;
    } Cases[] = {
        {RowsOf<XMLButtonData>(TEXT("B"), &Button), TEXT("NORMALTEX"), TEXT("normalTex"),
         {TEXT(""), 0, TEXT("Test.T1")}, TEXT("Test.T1")},
        {RowsOf<XMLButtonData>(TEXT("B"), &Button), TEXT("disabletime"), TEXT("DisableTime"), {TEXT(""), 1500}, nullptr},
        {RowsOf<XMLEffectButtonData>(TEXT("E"), &Effect), TEXT("type"), TEXT("Type"), {TEXT(""), 0, TEXT("mAIL")},
         TEXT("Mail")},
        {RowsOf<XMLTextureCtrlData>(TEXT("X"), &Texture), TEXT("File"), TEXT("file"), {TEXT(""), 0, TEXT("Test.T2")},
         TEXT("Test.T2")},
        {RowsOf<XMLSliderCtrlData>(TEXT("L"), &Slider), TEXT("INUMOFTICK"), TEXT("iNumOfTick"), {TEXT(""), 9}, nullptr},
        {RowsOf<XMLTabCtrlData>(TEXT("T"), &Tabs), TEXT("tabbutton.0.Width"), TEXT("TabButton.0.width"), {TEXT(""), 70},
         nullptr},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Written).ToUtf8());
        // A case that gives only a number may leave Text null, so Write gets an empty string in
        // its place.
        EXPECT_TRUE(Case.Rows.Write(Case.Written, Case.Value.Number, Case.Value.Text ? Case.Value.Text : TEXT("")));
        UBOOL Answer = 0;
        // The write used one spelling and the read uses the other, so a matching value shows that
        // both reach the same row.
        const NUIEditorPropertyValue Value = Case.Rows.Read(Case.Read, &Answer);
        EXPECT_TRUE(Answer);
        if (Case.ReadsAs)
            EXPECT_TEXT_EQ(Value.Text, Case.ReadsAs);
        else
            EXPECT_EQ(Value.Number, Case.Value.Number);
    }
    // The row keeps the number 2 and not the word as typed, which is why mAIL comes back as Mail.
    EXPECT_EQ(Effect->GetType(), 2);
}

TEST_F(ElementPropertyRowsTest, CheckBoxAndRadioButtonRowsReadBack)
{
    // The extra parentheses are needed: without them the preprocessor would split the macro's
    // argument at the comma between the template arguments.
    ASSERT_NE((Use<XMLCheckBoxData, NCCheckBox>(TEXT("C"))), nullptr);
    const FRowCase BoxCases[] = {
        {TEXT("maxWidth"), 80},
        {TEXT("leftAlign"), 1},
        {TEXT("checked"), 1},
        {TEXT("CheckTexture"), 0, TEXT("Test.T1")},
        {TEXT("UnCheckTexture"), 0, TEXT("Test.T2")},
        {TEXT("DisableTexture"), 0, TEXT("Test.T3")},
        {TEXT("DisableCheckTexture"), 0, TEXT("Test.T4")},
    };
    ExpectKeptTogether(Rows, BoxCases);
    // A caption text and a caption id replace each other.
    const FRowCase CaptionCases[] = {{TEXT("string"), 12}, {TEXT("TitleText"), 0, TEXT("Opt")}};
    // These two cases cannot hold at the same time, so they are kept out of the table above, whose
    // values must all stand together.
    ExpectRoundTrips(Rows, CaptionCases);

    NCRadioButton* Radio = Use<XMLRadioButtonData, NCRadioButton>(TEXT("R"));
    ASSERT_NE(Radio, nullptr);
    // R is defined with sysstring 4 and unchecked, so 9 and 1 are both real changes.
    const FRowCase RadioCases[] = {{TEXT("sysstring"), 9}, {TEXT("isChecked"), 1}, {TEXT("radioGroupID"), 6}};
    ExpectKeptTogether(Rows, RadioCases);
}

TEST_F(ElementPropertyRowsTest, TabPathsNameAGroupATabAndItsButtonsProperties)
{
    NCTabControl* Tabs = Use<XMLTabCtrlData, NCTabControl>(TEXT("T"));
    ASSERT_NE(Tabs, nullptr);
    // An assert and not an expect, because the second tab is fetched by index further down.
    ASSERT_EQ(Tabs->GetTabCount(), 2);
    UBOOL Answer = 0;
    Rows.Read(TEXT("TabButton"), &Answer);
    EXPECT_TRUE(Answer);
    // With two tabs the valid indexes are 0 and 1, so 2 and -1 are refused. A longer word such as
    // TabButtons still names the group, but the shorter Tab does not.
    const struct
    {
        const TCHAR* Path;
        UBOOL bAnswer;
    } Groups[] = {{TEXT("TabButton.0"), 1}, {TEXT("TabButtons.1"), 1}, {TEXT("TabButton.2"), 0},
                  {TEXT("TabButton.-1"), 0}, {TEXT("Tab.0"), 0}};
    for (const auto& Group : Groups)
        EXPECT_EQ(Rows.Check(Group.Path), Group.bAnswer) << FString(Group.Path).ToUtf8();
    Rows.Read(TEXT("TabButton.2.width"), &Answer);
    EXPECT_FALSE(Answer);
    // A write past the last tab is refused and adds no tab: the count of 1 after the single
    // successful delete at the end depends on that.
    EXPECT_FALSE(Rows.Write(TEXT("TabButton.2.width"), 40));
    // Check accepts a tab without a property, but Read has no value to give for it. The bare group
    // name is different, as the read above was answered.
    Rows.Read(TEXT("TabButton.0"), &Answer);
    EXPECT_FALSE(Answer);

    // Most rows go to the second tab, and the last two change the first. Width 80 and gap 5 put
    // the second tab 80 + 5 = 85 to the right of the first, where the definition had made the
    // first one 60 wide.
    const FRowCase Cases[] = {
        {TEXT("TabButton.1.buttonName"), 21},
        {TEXT("TabButton.1.buttonNameText"), 0, TEXT("Second")},
        {TEXT("TabButton.1.nameOffsetX"), 3},
        {TEXT("TabButton.1.nameOffsetY"), 4},
        {TEXT("TabButton.1.target"), 0, TEXT("Elsewhere")},
        {TEXT("TabButton.1.height"), 18},
        {TEXT("TabButton.1.normalTex"), 0, TEXT("Test.T5")},
        {TEXT("TabButton.1.pushedTex"), 0, TEXT("Test.T6")},
        {TEXT("TabButton.1.movable"), 1},
        {TEXT("TabButton.1.tooltip"), 1003},
        {TEXT("TabButton.1.noHighlight"), 2},
        {TEXT("TabButton.0.width"), 80},
        {TEXT("TabButton.0.gap"), 5},
    };
    ExpectRoundTrips(Rows, Cases);
    NCTabButton* Second = Tabs->GetTabArray()[1];
    // The row was given 3 while the control's getter reports 5, so the two figures must not be
    // compared directly.
    EXPECT_EQ(Second->GetNameOffsetX(), 5);
    // Both tabs were defined with movable false. Writing the row of one tab switches the mode of
    // the whole tab control.
    EXPECT_TRUE(Tabs->IsMovableMode());
    // The second tab follows the first's new width and gap.
    EXPECT_FLOAT_EQ(Second->GetWindowRect().X - Tabs->GetTabArray()[0]->GetWindowRect().X, 85.f);

    // The refused delete comes first, while index 2 is just past the end. After the second one a
    // single tab is left.
    EXPECT_FALSE(Rows.Delete(TEXT("TabButton.2")));
    EXPECT_TRUE(Rows.Delete(TEXT("TabButton.0")));
    EXPECT_EQ(Tabs->GetTabCount(), 1);
}

TEST_F(ElementPropertyRowsTest, TextureRowsSetTheirStyleBitsAndCoordinatesAnswerTheirGroup)
{
    NCTextureCtrl* Texture = Use<XMLTextureCtrlData, NCTextureCtrl>(TEXT("X"));
    ASSERT_NE(Texture, nullptr);
    EXPECT_TRUE(Rows.Read(TEXT("alpha")).bDefault);
    EXPECT_TRUE(Rows.Read(TEXT("AutoRotate")).bDefault);
    // bPassesPointer tells whether the type must carry the NCWS_Virtual style; among these types
    // Draggable and Control go without it. The unknown word Other is accepted as type 1 and reads
    // as Normal.
    const struct
    {
        const TCHAR* Word;
        INT Type;
        UBOOL bPassesPointer;
        const TCHAR* ReadsAs;
    } Types[] = {{TEXT("Stretch"), 0, 1, TEXT("Stretch")},     {TEXT("Tile"), 2, 1, TEXT("Tile")},
                 {TEXT("Draggable"), 3, 0, TEXT("Draggable")}, {TEXT("Control"), 4, 0, TEXT("Control")},
                 {TEXT("Mask"), 5, 1, TEXT("Mask")},           {TEXT("Other"), 1, 1, TEXT("Normal")}};
    for (const auto& Case : Types)
    {
        SCOPED_TRACE(FString(Case.Word).ToUtf8());
        EXPECT_TRUE(Rows.Write(TEXT("type"), 0, Case.Word));
        EXPECT_EQ(Texture->GetTextureCtrlType(), Case.Type);
        // Both sides become bool before they are compared, so a style bit with a value other than
        // 1 still matches a flag of 1.
        EXPECT_EQ(Texture->HasWindowStyle(NCWS_Virtual) != 0, Case.bPassesPointer != 0);
        EXPECT_TEXT_EQ(Rows.Read(TEXT("type")).Text, Case.ReadsAs);
    }
    // Background sets the always-on-back style, and the Normal written from the table below has to
    // clear it again.
    EXPECT_TRUE(Rows.Write(TEXT("layer"), 0, TEXT("Background")));
    EXPECT_TRUE(Texture->HasWindowStyle(NCWS_AlwaysOnBack));
    // An unknown rotation word is handled, not refused, and leaves the row at None.
    EXPECT_TRUE(Rows.Write(TEXT("AutoRotate"), 0, TEXT("Sideways")));
    EXPECT_TEXT_EQ(Rows.Read(TEXT("AutoRotate")).Text, TEXT("None"));

    // X is defined without coordinates, so the group does not answer yet. Writing its parts brings
    // it into being, and the same check succeeds after the table.
    EXPECT_FALSE(Rows.Check(TEXT("TextureCoords")));
    // AutoRotate is listed twice, and one row cannot keep two values at once. Each case therefore
    // has to be judged by itself, not after all writes are done.
    const FRowCase Cases[] = {
        {TEXT("file"), 0, TEXT("Test.T1")},
        {TEXT("AlphaMask"), 0, TEXT("Test.T2")},
        {TEXT("layer"), 0, TEXT("Normal")},
        {TEXT("alpha"), 128},
        {TEXT("AutoRotate"), 0, TEXT("Camera")},
        {TEXT("AutoRotate"), 0, TEXT("Pawn")},
        {TEXT("TextureCoords.u"), 3},
        {TEXT("TextureCoords.v"), 4},
        {TEXT("TextureCoords.usize"), 5},
        {TEXT("TextureCoords.vsize"), 6},
    };
    ExpectRoundTrips(Rows, Cases);
    EXPECT_FALSE(Texture->HasWindowStyle(NCWS_AlwaysOnBack));
    EXPECT_FALSE(Rows.Read(TEXT("alpha")).bDefault);
    EXPECT_TRUE(Rows.Check(TEXT("TextureCoords")));
    UBOOL Answer = 1;
    // The group exists by now, yet Read still has no value for it as a whole, nor for w, which is
    // not one of its four parts.
    Rows.Read(TEXT("TextureCoords"), &Answer);
    EXPECT_FALSE(Answer);
    Rows.Read(TEXT("TextureCoords.w"), &Answer);
    EXPECT_FALSE(Answer);
}

TEST_F(ElementPropertyRowsTest, ATextureNeverChangesItsKindAndSaysSo)
{
    NCTextureCtrl* Texture = Use<XMLTextureCtrlData, NCTextureCtrl>(TEXT("X"));
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Rows.Read(TEXT("isAnimTex")).Number, 0);
    // The answer depends on the control type as well as on the value asked for. With type 0 even
    // the matching value 0 is refused; with type 5, 0 is accepted and 1 refused. The row reads 0
    // in all three cases.
    const struct
    {
        INT ControlType;
        INT Asked;
        UBOOL bAnswer;
    } Cases[] = {{0, 0, 0}, {5, 0, 1}, {5, 1, 0}};
    for (const auto& Case : Cases)
    {
        Texture->SetControlType(Case.ControlType);
        EXPECT_EQ(Rows.Write(TEXT("isAnimTex"), Case.Asked), Case.bAnswer) << Case.ControlType << " " << Case.Asked;
        EXPECT_EQ(Rows.Read(TEXT("isAnimTex")).Number, 0);
    }
    // An animated texture says so, and only a write of its own kind answers 1.
    NCTextureCtrl* Animated = Use<XMLTextureCtrlData, NCAnimTextureCtrl>(TEXT("XA"));
    ASSERT_NE(Animated, nullptr);
    EXPECT_EQ(Rows.Read(TEXT("isAnimTex")).Number, 1);
    EXPECT_EQ(Rows.Write(TEXT("isAnimTex"), 1), 1);
    // The refused write must leave no trace, so the row is read once more afterwards and still
    // gives 1.
    EXPECT_EQ(Rows.Write(TEXT("isAnimTex"), 0), 0);
    EXPECT_EQ(Rows.Read(TEXT("isAnimTex")).Number, 1);

    ASSERT_NE((Use<XMLDrawPanelData, NCDrawPanel>(TEXT("P"))), nullptr);
    const FRowCase PanelCases[] = {{TEXT("AutoSize"), 1}};
    ExpectRoundTrips(Rows, PanelCases);
}

TEST_F(ElementPropertyRowsTest, StatusBarRowsGaugeTextAndScaleMarks)
{
    NCStatusBarCtrl* Bar = Use<XMLStatusBarCtrlData, NCStatusBarCtrl>(TEXT("S"));
    ASSERT_NE(Bar, nullptr);
    // ScaleMark.1 is the second of the two marks in the definition and goes from 4 marks to 8.
    // That 8 identifies it later, when the first mark is deleted and the indexes shift.
    const FRowCase Cases[] = {
        {TEXT("Title"), 0, TEXT("HP")},
        {TEXT("TextureWidth"), 6},
        {TEXT("TextureHeight"), 9},
        {TEXT("DrawPoint"), 1},
        {TEXT("ForeTexture"), 0, TEXT("Test.T1")},
        {TEXT("ForeLeftTexture"), 0, TEXT("Test.T2")},
        {TEXT("ForeRightTexture"), 0, TEXT("Test.T3")},
        {TEXT("BackTexture"), 0, TEXT("Test.T4")},
        {TEXT("BackLeftTexture"), 0, TEXT("Test.T5")},
        {TEXT("BackRightTexture"), 0, TEXT("Test.T6")},
        {TEXT("RegenLeftTexture"), 0, TEXT("Test.T7")},
        {TEXT("RegenTexture"), 0, TEXT("Test.T8")},
        {TEXT("RegenRightTexture"), 0, TEXT("Test.T9")},
        {TEXT("WarnTexture"), 0, TEXT("Test.T10")},
        {TEXT("WarnLeftTexture"), 0, TEXT("Test.T11")},
        {TEXT("WarnRightTexture"), 0, TEXT("Test.T12")},
        {TEXT("GaugeText.Texture"), 0, TEXT("Test.T13")},
        {TEXT("GaugeText.FontWidth"), 7},
        {TEXT("GaugeText.FontHeight"), 9},
        {TEXT("ScaleMark.1.NumberOfMarks"), 8},
    };
    // S has no gauge text at first, so its group is absent until the GaugeText rows in the table
    // are written.
    EXPECT_FALSE(Rows.Check(TEXT("GaugeText")));
    ExpectKeptTogether(Rows, Cases);
    EXPECT_TRUE(Rows.Check(TEXT("GaugeText")));
    // A new fore texture shows on a partly filled gauge.
    EXPECT_EQ(Bar->GetCurrent(), 34);
    // 34 of 123 leaves the gauge a little over a quarter full. Neither number is among the values
    // written above.
    EXPECT_EQ(Bar->GetMaximum(), 123);
    // This row takes a number but answers with text: what it reads is the title the bar now shows,
    // so it cannot go through the table.
    EXPECT_TRUE(Rows.Write(TEXT("TitleIndex"), 88));
    EXPECT_TEXT_EQ(Rows.Read(TEXT("TitleIndex")).Text, Bar->GetTitle());

    // Two marks make 0 and 1 the valid indexes. MarkWidth is a field of a mark and does not answer
    // as a path of its own.
    const struct
    {
        const TCHAR* Path;
        UBOOL bAnswer;
    } Groups[] = {{TEXT("ScaleMark"), 1},    {TEXT("ScaleMark.1"), 1}, {TEXT("ScaleMark.2"), 0},
                  {TEXT("ScaleMark.-1"), 0}, {TEXT("Unit"), 0},        {TEXT("MarkWidth"), 0}};
    for (const auto& Group : Groups)
        EXPECT_EQ(Rows.Check(Group.Path), Group.bAnswer) << FString(Group.Path).ToUtf8();
    // The status bar names a mark's texture by its object name.
    EXPECT_TRUE(Rows.Write(TEXT("ScaleMark.1.MarkTexture"), 0, TEXT("Test.T14")));
    // The row was given Test.T14 but reads T14, so the texture of a mark would fail a plain
    // comparison of written and read text.
    EXPECT_TEXT_EQ(Rows.Read(TEXT("ScaleMark.1.MarkTexture")).Text, TEXT("T14"));
    EXPECT_FALSE(Rows.Delete(TEXT("ScaleMark.2")));
    // Removing the first mark moves the second down to index 0. The reads below find it there by
    // its T14 and its 8 marks.
    EXPECT_TRUE(Rows.Delete(TEXT("ScaleMark.0")));
    ASSERT_EQ(Bar->GetGaugeTextureCount(), 1);
    EXPECT_TEXT_EQ(Rows.Read(TEXT("ScaleMark.0.MarkTexture")).Text, TEXT("T14"));
    EXPECT_EQ(Rows.Read(TEXT("ScaleMark.0.NumberOfMarks")).Number, 8);
}

TEST_F(ElementPropertyRowsTest, BarAndProgressRowsReadBack)
{
    ASSERT_NE((Use<XMLBarCtrlData, NCBarCtrl>(TEXT("G"))), nullptr);
    const FRowCase BarCases[] = {
        {TEXT("ForeTexture"), 0, TEXT("Test.T1")},      {TEXT("BackTexture"), 0, TEXT("Test.T2")},
        {TEXT("ForeLeftTexture"), 0, TEXT("Test.T3")},  {TEXT("BackLeftTexture"), 0, TEXT("Test.T4")},
        {TEXT("ForeRightTexture"), 0, TEXT("Test.T5")}, {TEXT("BackRightTexture"), 0, TEXT("Test.T6")},
        {TEXT("USize"), 3},                             {TEXT("VSize"), 7},
    };
    ExpectKeptTogether(Rows, BarCases);

    NCProgressCtrl* Progress = Use<XMLProgressData, NCProgressCtrl>(TEXT("Q"));
    ASSERT_NE(Progress, nullptr);
    // Read before any write, so it shows the state of an element that names no type:
    // HorizontalEmpty, marked as default.
    const NUIEditorPropertyValue First = Rows.Read(TEXT("Type"));
    EXPECT_TEXT_EQ(First.Text, TEXT("HorizontalEmpty"));
    EXPECT_TRUE(First.bDefault);
    EXPECT_TRUE(Rows.Write(TEXT("Type"), 0, TEXT("VerticalFill")));
    EXPECT_EQ(Progress->GetType(), 4);
    // An unknown word is handled but changes nothing, so the type stays 4. This differs from the
    // effect button and the texture, where an unknown word selects a fallback.
    EXPECT_TRUE(Rows.Write(TEXT("Type"), 0, TEXT("Sideways")));
    EXPECT_EQ(Progress->GetType(), 4);
    EXPECT_FALSE(Rows.Read(TEXT("Type")).bDefault);
    // Type is written along with the textures and sizes so that none of those rows may disturb it.
    const FRowCase ProgressCases[] = {
        {TEXT("Type"), 0, TEXT("VerticalFill")},
        {TEXT("backLeftTexture"), 0, TEXT("Test.T1")},
        {TEXT("backTexture"), 0, TEXT("Test.T2")},
        {TEXT("backRightTexture"), 0, TEXT("Test.T3")},
        {TEXT("barLeftTexture"), 0, TEXT("Test.T4")},
        {TEXT("barTexture"), 0, TEXT("Test.T5")},
        {TEXT("barRightTexture"), 0, TEXT("Test.T6")},
        {TEXT("USize"), 8},
        {TEXT("VSize"), 16},
        {TEXT("gap"), 2},
    };
    ExpectKeptTogether(Rows, ProgressCases);
}

TEST_F(ElementPropertyRowsTest, StatusIconAndSliderRowsReadBack)
{
    NCStatusIconCtrl* Icons = Use<XMLStatusIconCtrlData, NCStatusIconCtrl>(TEXT("I"));
    ASSERT_NE(Icons, nullptr);
    // Align is tried with both of its words, which cannot stand together, so this table is checked
    // as separate round trips.
    const FRowCase IconCases[] = {{TEXT("NoClip"), 1}, {TEXT("NoTooltip"), 1}, {TEXT("AlarmBelow24Hour"), 1},
                                  {TEXT("Align"), 0, TEXT("right")}, {TEXT("Align"), 0, TEXT("left")}};
    ExpectRoundTrips(Rows, IconCases);
    // 7 is set on the control directly, past the row. No word stands for it, and the row then
    // answers with empty text instead of picking left or right.
    Icons->SetStatusIconAlign(7);
    EXPECT_TRUE(Rows.Read(TEXT("Align")).Text.IsEmpty());

    NCSliderCtrl* Slider = Use<XMLSliderCtrlData, NCSliderCtrl>(TEXT("L"));
    ASSERT_NE(Slider, nullptr);
    // The current tick of 3 stays below the new count of 10. The textures start at Test.T3, since
    // the definition already uses Test.T0 to Test.T2.
    const FRowCase SliderCases[] = {
        {TEXT("IsVerticalType"), 0},
        {TEXT("iNumOfTick"), 10},
        {TEXT("iCurrTick"), 3},
        {TEXT("iThumbBtnWidth"), 11},
        {TEXT("iThumbBtnHeight"), 15},
        {TEXT("iPushBtnWidth"), 12},
        {TEXT("iPushBtnHeight"), 13},
        {TEXT("iPushBtnAutoHitTime"), 250},
        {TEXT("thumbBtnInclusive"), 1},
        {TEXT("strBackTexture"), 0, TEXT("Test.T3")},
        {TEXT("strDisableBackTexture"), 0, TEXT("Test.T4")},
        {TEXT("strTickTexture"), 0, TEXT("Test.T5")},
        {TEXT("strThumbBtnNormalTexture"), 0, TEXT("Test.T6")},
        {TEXT("strThumbBtnDownTexture"), 0, TEXT("Test.T7")},
        {TEXT("strDecreaseBtnNormalTexture"), 0, TEXT("Test.T8")},
        {TEXT("strDecreaseBtnDownTexture"), 0, TEXT("Test.T9")},
        {TEXT("strIncreaseBtnNormalTexture"), 0, TEXT("Test.T10")},
        {TEXT("strIncreaseBtnDownTexture"), 0, TEXT("Test.T11")},
    };
    ExpectKeptTogether(Rows, SliderCases);
}
