// The "InvenWeight" element: its attributes and digit child, the gauge it builds, its cache
// record and the UI editor's rows on the live gauge.
#include "ElementsTest.h"

#include "Elements/XMLInvenWeightData.h"
#include "ItemWindows/NCInvenWeightWnd.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Tools/NUIEditorTaskManager.h"

namespace
{
// Registers the gauge's textures before each test. The step textures carry the digits 1 to 5 after
// a stem, while the definitions and the editor give just the stem, "W.Step" or "W.Other".
class InvenWeightElementTest : public ElementsTest
{
protected:
    void SetUp() override
    {
        ElementsTest::SetUp();
        for (const TCHAR* Name : {TEXT("W.Step1"), TEXT("W.Step2"), TEXT("W.Step3"), TEXT("W.Step4"), TEXT("W.Step5"),
                                  TEXT("W.Other1"), TEXT("W.Other2"), TEXT("W.Other3"), TEXT("W.Other4"),
                                  TEXT("W.Other5"), TEXT("W.Warn"), TEXT("W.Digits")})
            RegisterEngineTexture(new UTexture(Name, FImage(8, 8)));
    }
};

// TextureStepMid and the left and right warning textures are left out on purpose: the tests below
// check that a part not given stays empty and that the editor can fill the middle one alone.
constexpr const char* Attributes = R"( Target="Pet" TextureWidth="3" TextureHeight="9" TextureStepLeft="W.Step")"
                                   R"( TextureStepRight="W.Step" TextureWarnMid="W.Warn")";
}

TEST_F(InvenWeightElementTest, AttributesReachTheGaugeAndAHalfGivenDigitSizeIsNotSet)
{
    // "Full" gives a complete digit child, while "Half" gives a width without a height or a
    // texture.
    Define(Element("InvenWeight", "Full", Attributes, "", R"(<GaugeText Texture="W.Digits" FontWidth="7" FontHeight="9"/>)") +
           Element("InvenWeight", "Half", "", "", R"(<GaugeText FontWidth="7"/>)"));
    NCInvenWeightWnd* Full = Created<NCInvenWeightWnd>(TEXT("Full"));
    ASSERT_NE(Full, nullptr);
    EXPECT_EQ(Full->GetTargetPet(), 1);
    EXPECT_EQ(Full->GetTextureWidth(), 3);
    EXPECT_EQ(Full->GetTextureHeight(), 9);
    FString Left, Mid, Right;
    Full->GetTextureStep(Left, Mid, Right);
    EXPECT_TEXT_EQ(Left, FString(TEXT("W.Step")));
    EXPECT_TEXT_EQ(Right, FString(TEXT("W.Step")));
    // Left still holds "W.Step" from the call above, so the empty text expected below shows that
    // the getter wrote the missing part as empty.
    Full->GetTextureWarn(Left, Mid, Right);
    EXPECT_TEXT_EQ(Mid, FString(TEXT("W.Warn")));
    EXPECT_TEXT_EQ(Left, FString());
    INT Width = 0, Height = 0;
    Full->GetGaugeFontSize(Width, Height);
    EXPECT_EQ(Width, 7);
    EXPECT_TEXT_EQ(Full->GetGaugeFontTextureName(), FString(TEXT("W.Digits")));

    NCInvenWeightWnd* Half = Created<NCInvenWeightWnd>(TEXT("Half"));
    ASSERT_NE(Half, nullptr);
    // Width is 7 from the first gauge at this point. The 0 below is therefore what the second
    // gauge reports, and its lone FontWidth of 7 was not applied.
    Half->GetGaugeFontSize(Width, Height);
    EXPECT_EQ(Width, 0);
    EXPECT_EQ(Half->GetTargetPet(), 0);
    // The target not given became empty in the definition.
    EXPECT_TEXT_EQ(Definition<XMLInvenWeightData>(TEXT("Half"))->GetRecord().Target, FString());
}

// "Full" covers given attributes and "Bare" covers none, so both set and unset fields go through
// the cache.
TEST_F(InvenWeightElementTest, TheCacheRecordReadsBackTheSameBytes)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("InvenWeight", "Full", Attributes) + Element("InvenWeight", "Bare", ""), Original));
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("Full"), TEXT("Bare")})
    {
        XMLInvenWeightData* Read = Definition<XMLInvenWeightData>(Name, Imported);
        ASSERT_NE(Read, nullptr);
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Definition<XMLInvenWeightData>(Name, Original)));
    }
    // A size that was not given is stored as the undefined marker and not as 0, so after loading
    // it can still be told apart from a size given as 0.
    EXPECT_EQ(Definition<XMLInvenWeightData>(TEXT("Bare"), Imported)->GetRecord().FontHeight, XML_UNDEFINED_INT);
}

TEST_F(InvenWeightElementTest, TheEditorWritesOnePartOfATextureGroupAndTheDigitSize)
{
    Define(Element("InvenWeight", "G", Attributes));
    NCInvenWeightWnd* Gauge = Created<NCInvenWeightWnd>(TEXT("G"));
    XMLInvenWeightData* Data = Definition<XMLInvenWeightData>(TEXT("G"));
    ASSERT_NE(Gauge, nullptr);
    NUIEditorPropertyValue Value;
    Value.Text = TEXT("W.Other");
    // Writing one side must leave the other two alone: Left is still "W.Step" below while Mid has
    // become "W.Other".
    EXPECT_TRUE(Data->AccessProperty(Gauge, TEXT("TextureStepMid"), Value, XMLPropertyMode{1, 0, 0}));
    FString Left, Mid, Right;
    Gauge->GetTextureStep(Left, Mid, Right);
    EXPECT_TEXT_EQ(Left, FString(TEXT("W.Step")));
    EXPECT_TEXT_EQ(Mid, FString(TEXT("W.Other")));
    // Value is used again for a numeric row; its Text still holds "W.Other", and the height row
    // goes by Number.
    Value.Number = 11;
    // The editor can set the height by itself, whereas a definition that gives just one of the two
    // digit sizes has no effect on the gauge.
    EXPECT_TRUE(Data->AccessProperty(Gauge, TEXT("GaugeText.FontHeight"), Value, XMLPropertyMode{1, 0, 0}));
    INT Width = 0, Height = 0;
    Gauge->GetGaugeFontSize(Width, Height);
    EXPECT_EQ(Height, 11);
    // A read, which replaces the 11 left in Number. The target "Pet" is shown as 1.
    EXPECT_TRUE(Data->AccessProperty(Gauge, TEXT("Target"), Value, XMLPropertyMode{0, 0, 0}));
    EXPECT_EQ(Value.Number, 1);
    // The group name by itself is refused in this mode, although its row "GaugeText.FontHeight"
    // was accepted above. The unknown name on the next line is refused as well.
    EXPECT_FALSE(Data->AccessProperty(Gauge, TEXT("GaugeText"), Value, XMLPropertyMode{0, 1, 0}));
    EXPECT_FALSE(Data->AccessProperty(Gauge, TEXT("TextureSideMid"), Value, XMLPropertyMode{0, 0, 0}));
}
