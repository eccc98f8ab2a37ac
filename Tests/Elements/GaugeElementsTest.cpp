// The "StatusBar", "BarCtrl", "Progress", "StatusIconCtrl" and "NameCtrl" elements: their
// attributes and defaults, their cache records, and the controls they build.
#include "ElementsTest.h"

#include "GameData.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Binding/UIScript.h"
#include "Controls/NCBarCtrl.h"
#include "Controls/NCNameCtrl.h"
#include "Controls/NCProgressCtrl.h"
#include "Controls/NCStatusBarCtrl.h"
#include "Controls/NCStatusIconCtrl.h"
#include "Elements/XMLGaugeData.h"
#include "Elements/XMLStatusIconCtrlData.h"

namespace
{
// Textures that SetUp registers, so the tests that build controls can name textures the registry
// has. The cache test also uses names such as "F" and "First" that this fixture does not register;
// it compares definitions and builds no controls.
const char* const GaugeMark = "SampleUI.Gauge.Mark";
const char* const GaugeFill = "SampleUI.Gauge.Fill";

// Each test joins the text that Gauge and ScaleMark return, defines it in one go, then looks up
// definitions or controls by the name given to Gauge. Names must therefore differ within one test.
class GaugeElementsTest : public ElementsTest
{
protected:
    void SetUp() override
    {
        ElementsTest::SetUp();
        // The last name is the fore texture that a status bar without attributes reports in
        // AStatusBarAppliesOnlyWhatItsDefinitionGives.
        for (const char* Name : {GaugeMark, GaugeFill, "QvUI_CT1.Gauges.Gauge_Mp_02"})
            RegisterEngineTexture(new UTexture(FString::FromUtf8(Name), FImage(8, 8)));
    }

    // The element with a 100 x 12 size and Children after its common part.
    static std::string Gauge(const std::string& Tag, const std::string& Name, const std::string& Attributes,
                             const std::string& Children = std::string())
    {
        // Attributes is pasted right behind the tag name, so a text that is not empty must begin
        // with a space: "BarCtrl" with " USize=\"3\"" gives <BarCtrl USize="3">. Nothing is
        // escaped, so a quote or angle bracket in an argument becomes part of the markup.
        return "<" + Tag + Attributes + "><DefaultProperty name=\"" + Name +
               "\"><Size><AbsoluteSize width=\"100\" height=\"12\"/></Size><Position/></DefaultProperty>" + Children +
               "</" + Tag + ">";
    }

    static std::string ScaleMark(const char* Texture, int Count)
    {
        // Just the texture and the count vary between marks; the size is fixed at 2 x 5. The tests
        // tell marks apart by their texture name and NumberOfMarks.
        return std::string("<ScaleMark MarkTexture=\"") + Texture + "\" NumberOfMarks=\"" + std::to_string(Count) +
               "\" MarkWidth=\"2\" MarkHeight=\"5\"/>";
    }
};
}

// Defines one element of each kind, saves the cache from one manager and loads it into a second. A
// field that is written but not read back, or read in another order, makes the second manager's
// record differ from the first.
TEST_F(GaugeElementsTest, EveryRecordRoundTripsThroughTheCacheByteForByte)
{
    // Each element leaves some attributes out, so values that were not given have to pass through
    // the record as well as given ones. The three scale marks differ in texture and count, so a
    // lost or reordered mark can be seen.
    const std::string Elements =
        Gauge("StatusBar", "Status",
              " Title=\"HP\" TitleIndex=\"88\" TextureWidth=\"6\" TextureHeight=\"9\" ForeTexture=\"F\""
              " RegenTexture=\"R\" WarnLeftTexture=\"W\" Unit=\"pt\" DrawPoint=\"false\"",
              "<GaugeText Texture=\"D\" FontWidth=\"7\" FontHeight=\"9\"/>" + ScaleMark(GaugeMark, 3) +
                  ScaleMark("First", 1) + ScaleMark("Second", 2)) +
        Gauge("BarCtrl", "Bar", " ForeTexture=\"F\" BackRightTexture=\"B\" USize=\"3\"") +
        Gauge("Progress", "Progress", " Type=\"Vertical\" barTexture=\"P\" gap=\"3\" VSize=\"10\"") +
        Gauge("StatusIconCtrl", "Icons", " NoClip=\"true\" Align=\"right\" AlarmBelow24Hour=\"true\"") +
        Gauge("NameCtrl", "Name", "");
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Elements, Original));
    // The save has to come before the load below, since the second manager gets its definitions
    // from the cache alone.
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("Status"), TEXT("Bar"), TEXT("Progress"), TEXT("Icons"), TEXT("Name")})
    {
        XMLUIData* Read = Definition<XMLUIData>(Name, Imported);
        XMLUIData* Written = Definition<XMLUIData>(Name, Original);
        ASSERT_NE(Read, nullptr);
        ASSERT_NE(Written, nullptr);
        // The type is compared on its own, so an element read back as another kind is reported as
        // such and not just as a difference in bytes.
        EXPECT_TEXT_EQ(Read->GetType(), Written->GetType());
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Written)) << FString(Name).ToUtf8();
    }
    auto* Status = Definition<XMLStatusBarCtrlData>(TEXT("Status"), Imported);
    ASSERT_NE(Status, nullptr);
    // An assertion rather than an expectation, because the next lines index marks 1 and 2 and must
    // not run on a shorter array.
    ASSERT_EQ(Status->GetScaleMarks().Num(), 3);
    EXPECT_TEXT_EQ(Status->GetScaleMarks()[1].TextureName, TEXT("First"));
    EXPECT_EQ(Status->GetScaleMarks()[2].NumberOfMarks, 2);
    // A status bar that does not give DrawPoint gets 1, so the 0 here shows that the given "false"
    // came through the cache.
    EXPECT_EQ(Status->GetDrawPoint(), 0);
    auto* Icons = Definition<XMLStatusIconCtrlData>(TEXT("Icons"), Imported);
    ASSERT_NE(Icons, nullptr);
    EXPECT_EQ(Icons->GetNoClip(), 1);
    EXPECT_EQ(Icons->GetStatusIconAlign(), 1);
    EXPECT_EQ(Icons->GetAlarmBelow24Hour(), 1);

    // Reading a record again replaces the scale marks rather than adding to them.
    TArray<BYTE> Record = RecordBytes(*Status);
    FBufferReader Reader(Record);
    Status->Serialize(Reader);
    EXPECT_EQ(Status->GetScaleMarks().Num(), 3);
}

TEST_F(GaugeElementsTest, AStatusBarAppliesOnlyWhatItsDefinitionGives)
{
    ASSERT_NE(GQvGameData, nullptr);
    // The string is in place before the element is defined and its control is made, so index 88
    // has a text to resolve to.
    GQvGameData->SetSystemString(88, TEXT("Health"));
    ASSERT_TRUE(TryDefine(
        Gauge("StatusBar", "Full",
              std::string(" Title=\"HP\" TitleIndex=\"88\" ForeTexture=\"") + GaugeFill + "\" Unit=\"pt\" TextureWidth=\"6\"",
              "<GaugeText Texture=\"" + std::string(GaugeFill) + "\" FontWidth=\"7\"/>" + ScaleMark(GaugeMark, 3) +
                  ScaleMark(GaugeMark, 1)) +
        Gauge("StatusBar", "Bare", "")));
    auto* Full = Created<NCStatusBarCtrl>(TEXT("Full"));
    ASSERT_NE(Full, nullptr);
    // The title index comes after the title and wins.
    EXPECT_TEXT_EQ(Full->GetTitle(), TEXT("Health"));
    EXPECT_TEXT_EQ(Full->GetForeTex(), FString::FromUtf8(GaugeFill));
    EXPECT_TEXT_EQ(Full->GetUnit(), TEXT("pt"));
    // The definition gives a TextureWidth but no TextureHeight. The width becomes 6 and the height
    // stays at 11, the value the control has without the attribute.
    EXPECT_EQ(Full->GetBarWidth(), 6);
    EXPECT_EQ(Full->GetBarHeight(), 11);
    // A font width alone leaves the digit font's size as it was.
    INT Width = -1, Height = -1;
    Full->GetGaugeFontSize(Width, Height);
    EXPECT_EQ(Width, 0);
    EXPECT_EQ(Height, 0);
    // Both marks use the same texture and are still kept as two entries. Entry 0 has the value 3,
    // the NumberOfMarks of the first mark, so the order of the definition is kept.
    EXPECT_EQ(Full->GetGaugeTextureCount(), 2);
    EXPECT_EQ(Full->GetGaugeTextureValue(0), 3);

    auto* Bare = Created<NCStatusBarCtrl>(TEXT("Bare"));
    ASSERT_NE(Bare, nullptr);
    // With no attributes the control shows its own values: point drawing on, no title, and a fore
    // texture that is a real name rather than an empty one.
    EXPECT_EQ(Bare->GetDrawPoint(), 1);
    EXPECT_TEXT_EQ(Bare->GetTitle(), TEXT(""));
    EXPECT_TEXT_EQ(Bare->GetForeTex(), TEXT("QvUI_CT1.Gauges.Gauge_Mp_02"));
}

TEST_F(GaugeElementsTest, ABarWithoutAttributesGetsEmptyTexturesAndSizesOfZero)
{
    ASSERT_TRUE(TryDefine(Gauge("BarCtrl", "Bare", "") +
                          Gauge("BarCtrl", "Given", std::string(" ForeTexture=\"") + GaugeFill + "\" USize=\"3\" VSize=\"7\"")));
    auto* Bare = Created<NCBarCtrl>(TEXT("Bare"));
    ASSERT_NE(Bare, nullptr);
    // All six texture parts are collected so that one loop can check that each was left empty.
    // This differs from the status bar, which has a fore texture of its own when none is given.
    const TArray<FString> Textures = {Bare->GetForeLeftTexture(), Bare->GetForeTexture(), Bare->GetForeRightTexture(),
                                      Bare->GetBackLeftTexture(), Bare->GetBackTexture(), Bare->GetBackRightTexture()};
    for (const FString& Texture : Textures)
        EXPECT_TEXT_EQ(Texture, TEXT(""));
    // The second bar shows that 3 and 7 do reach these getters when given, so the zeros stand for
    // missing attributes and not for sizes that are never passed on.
    EXPECT_EQ(Bare->GetUSize(), 0);
    EXPECT_EQ(Bare->GetVSize(), 0);
    auto* Given = Created<NCBarCtrl>(TEXT("Given"));
    ASSERT_NE(Given, nullptr);
    EXPECT_TEXT_EQ(Given->GetForeTexture(), FString::FromUtf8(GaugeFill));
    EXPECT_EQ(Given->GetUSize(), 3);
    EXPECT_EQ(Given->GetVSize(), 7);
}

TEST_F(GaugeElementsTest, AProgressTakesItsTypeFromTheScriptEnumerationAndDefaultSizes)
{
    // The values follow the order of the names, from PBT_None as 0 to PBT_VerticalFill as 4, so
    // the order matters. The attribute carries the name without its prefix: "VerticalFill" stands
    // for PBT_VerticalFill. The object is static so that it outlives this test body.
    static UEnum ProgressTypes(EC_NativeConstructor, UUIEventManager::StaticClass(), TEXT("EProgressBarType"),
                               TArray<FName>({FName(TEXT("PBT_None")), FName(TEXT("PBT_HorizontalEmpty")),
                                              FName(TEXT("PBT_HorizontalFill")), FName(TEXT("PBT_VerticalEmpty")),
                                              FName(TEXT("PBT_VerticalFill"))}));
    ASSERT_TRUE(TryDefine(Gauge("Progress", "Plain", "") + Gauge("Progress", "Filling", " Type=\"VerticalFill\"") +
                          Gauge("Progress", "None", " Type=\"None\"") + Gauge("Progress", "Unknown", " Type=\"Sideways\"")));
    // The controls are made from the cache, as the running client makes them.
    const TArray<BYTE> Bytes = ToBytes(Store());
    Store().DestroyUIData();
    ASSERT_TRUE(Store().LoadXdat(Bytes));
    auto* Plain = Created<NCProgressCtrl>(TEXT("Plain"));
    ASSERT_NE(Plain, nullptr);
    INT Width = 0, Height = 0;
    Plain->GetTextureSize(Width, Height);
    // Without USize, VSize or gap the texture is 4 x 12 and the gap is 0.
    EXPECT_EQ(Width, 4);
    EXPECT_EQ(Height, 12);
    EXPECT_EQ(Plain->GetGap(), 0);
    EXPECT_EQ(Plain->GetType(), NCProgressCtrl::PBT_HorizontalEmptying);
    auto* Filling = Created<NCProgressCtrl>(TEXT("Filling"));
    ASSERT_NE(Filling, nullptr);
    EXPECT_EQ(Filling->GetType(), NCProgressCtrl::PBT_VerticalFilling);
    // The enumeration's value 0 is not passed on: the control keeps its own type.
    auto* None = Created<NCProgressCtrl>(TEXT("None"));
    ASSERT_NE(None, nullptr);
    EXPECT_EQ(None->GetType(), NCProgressCtrl::PBT_HorizontalEmptying);
    // A word the enumeration lacks gives the control the type -1.
    auto* Unknown = Created<NCProgressCtrl>(TEXT("Unknown"));
    ASSERT_NE(Unknown, nullptr);
    EXPECT_EQ(Unknown->GetType(), -1);
}

TEST_F(GaugeElementsTest, AStatusIconGridTakesItsSwitchesAndANameControlItsCommonPartAlone)
{
    // One row per grid, with the attributes first and then the four values expected from the
    // control. The "Odd" row shows that a switch word such as "maybe" counts as 0, and the "Upper"
    // row that "RIGHT" is accepted in capitals just like "right".
    struct FCase
    {
        const char* Name;
        const char* Attributes;
        INT NoClip, NoTooltip, Align, Alarm;
    } Cases[] = {
        {"Bare", "", 0, 0, 0, 0},
        {"Right", " NoClip=\"true\" NoTooltip=\"true\" Align=\"right\" AlarmBelow24Hour=\"true\"", 1, 1, 1, 1},
        {"Odd", " NoClip=\"maybe\" Align=\"left\"", 0, 0, 0, 0},
        {"Upper", " Align=\"RIGHT\"", 0, 0, 1, 0},
    };
    // The name control is defined together with the grids, so a failure in its element would fail
    // the one TryDefine below.
    std::string Elements = Gauge("NameCtrl", "Name", "");
    for (const FCase& Case : Cases)
        Elements += Gauge("StatusIconCtrl", Case.Name, Case.Attributes);
    ASSERT_TRUE(TryDefine(Elements));
    for (const FCase& Case : Cases)
    {
        auto* Grid = Created<NCStatusIconCtrl>(*FString::FromUtf8(Case.Name));
        ASSERT_NE(Grid, nullptr) << Case.Name;
        EXPECT_EQ(Grid->GetNoClip(), Case.NoClip) << Case.Name;
        EXPECT_EQ(Grid->GetNoTooltip(), Case.NoTooltip) << Case.Name;
        EXPECT_EQ(Grid->GetStatusIconAlign(), Case.Align) << Case.Name;
        EXPECT_EQ(Grid->GetAlarmBelow24Hour(), Case.Alarm) << Case.Name;
    }
    // The element has no attributes of its own here, so it is enough that the common part alone
    // yields a control of the right class.
    EXPECT_NE(Created<NCNameCtrl>(TEXT("Name")), nullptr);
}
