// The "Texture", "DrawPanel" and "FlashCtrl" elements: attributes and their defaults, inheritance
// through "extends", the cache records and the controls they build in their window.
#include "ElementsTest.h"

#include "Controls/NCDrawPanel.h"
#include "Controls/NCFlashCtrl.h"
#include "Controls/NCTextureCtrl.h"
#include "Elements/XMLFlashCtrlData.h"
#include "Elements/XMLTextureCtrlData.h"
#include "ItemWindows/NCAnimTexture.h"
#include "ItemWindows/NCAnimTextureCtrl.h"
#include "Loader/XMLNode.h"
#include "Texture.h"
#include "TextureRegistry.h"

namespace
{
// The values are chosen to differ from the defaults that the "Bare" texture expects, so an
// attribute that is not read cannot pass unnoticed. The leading spaces separate the attributes
// when the pieces are joined.
const char* const FullTextureAttributes = R"( file="Pic.Group.Full" AlphaMask="Pic.Group.Mask" type="Tile")"
                                          R"( layer="Normal" alpha="128" isAnimTex="true" AutoRotate="Camera")"
                                          R"( MaskLayer="0.5")";
// ColorModify has no alpha component here. The definition reports 255 for it, while the created
// control reports the 128 of the alpha attribute.
const char* const FullTextureChildren = R"(<TextureCoords u="1" v="2" usize="30" vsize="40"/>)"
                                        R"(<ColorModify R="10" G="20" B="30"/>)";

class TextureElementsTest : public ElementsTest
{
protected:
    void SetUp() override
    {
        ElementsTest::SetUp();
        // The names match the file and AlphaMask attributes used below. Registering them first
        // lets FindEngineTexture and the created controls resolve those names without texture
        // packages.
        for (const TCHAR* Name : {TEXT("Pic.Group.Full"), TEXT("Pic.Group.Mask")})
            RegisterEngineTexture(new UTexture(Name, FImage(64, 64)));
    }
};
}

TEST_F(TextureElementsTest, ATextureReadsEveryAttributeAndAbsentOnesTakeTheirDefaults)
{
    // "Bare" mixes absent attributes with two unusual values: an unknown type word, which falls
    // back to Stretch, and a MaskLayer of -9999, which reads back as 0.
    ASSERT_TRUE(TryDefine(Element("Texture", "Full", FullTextureAttributes, "", FullTextureChildren) +
                          Element("Texture", "Bare", R"( file="Pic.Group.Full" type="Sideways" MaskLayer="-9999")")));
    XMLTextureCtrlData* Full = Definition<XMLTextureCtrlData>(TEXT("Full"));
    ASSERT_NE(Full, nullptr);
    EXPECT_TEXT_EQ(Full->GetFileName(), TEXT("Pic.Group.Full"));
    EXPECT_TEXT_EQ(Full->GetAlphaMaskName(), TEXT("Pic.Group.Mask"));
    EXPECT_EQ(Full->GetTextureType(), TEXTURECTRL_Tile);
    EXPECT_EQ(Full->GetTextureLayer(), 1);
    EXPECT_EQ(Full->GetTextureAlpha(), 128);
    EXPECT_EQ(Full->GetIsAnimTex(), 1);
    EXPECT_TEXT_EQ(Full->GetAutoRotate(), TEXT("Camera"));
    EXPECT_FLOAT_EQ(Full->GetMaskLayer(), 0.5f);
    // u and v become the rectangle's origin, usize and vsize its width and height. The outer
    // parentheses are needed because the preprocessor would otherwise split the macro's arguments
    // at the commas inside the braces.
    EXPECT_EQ(Full->GetTextureCoords(), (NCRect{1.f, 2.f, 30.f, 40.f}));
    EXPECT_EQ(Full->GetColorModify(), FColor(10, 20, 30, 255));

    XMLTextureCtrlData* Bare = Definition<XMLTextureCtrlData>(TEXT("Bare"));
    ASSERT_NE(Bare, nullptr);
    EXPECT_TRUE(Bare->GetAlphaMaskName().IsEmpty());
    EXPECT_EQ(Bare->GetTextureType(), TEXTURECTRL_Stretch) << "an unknown type word";
    EXPECT_EQ(Bare->GetTextureLayer(), 2);
    EXPECT_EQ(Bare->GetTextureAlpha(), 255);
    EXPECT_EQ(Bare->GetIsAnimTex(), 0);
    EXPECT_TEXT_EQ(Bare->GetAutoRotate(), TEXT("None"));
    EXPECT_FLOAT_EQ(Bare->GetMaskLayer(), 0.f);
    EXPECT_EQ(Bare->GetTextureCoords(), NCRect{});
    EXPECT_EQ(Bare->GetColorModify(), FColor(255, 255, 255, 255));
}

TEST_F(TextureElementsTest, IncompleteCoordinatesOrColourRefuseTheTextureWithTheirMessage)
{
    // The first row lacks usize and is reported as a missing width; the second lacks vsize and is
    // reported as a missing height. The colour row lacks B and has a null Message, so for it the
    // refusal alone is checked.
    const struct
    {
        const char* Children;
        const TCHAR* Message;
    } Cases[] = {
        {R"(<TextureCoords u="1" vsize="4"/>)", TEXT("XMLTextureCtrlData(T):width is not defined!!")},
        {R"(<TextureCoords usize="3"/>)", TEXT("XMLTextureCtrlData(T):height is not defined!!")},
        {R"(<ColorModify R="1" G="2"/>)", nullptr},
    };
    for (const auto& Case : Cases)
    {
        // A fresh manager and a fresh log capture for each row keep an earlier row's definition or
        // message from satisfying a later one.
        XMLDataManager Local;
        FLogCapture Log;
        EXPECT_FALSE(TryDefine(Element("Texture", "T", R"( file="Pic.Group.Full")", "", Case.Children), Local))
            << Case.Children;
        if (Case.Message)
        {
            EXPECT_TRUE(Log.Contains(Case.Message)) << Case.Children;
        }
    }
    // The accepted counterpart: u and v may be left out and become 0, giving 0,0 5x6, as long as
    // both sizes are present. The missing file attribute does not refuse the texture either.
    ASSERT_TRUE(TryDefine(Element("Texture", "T", "", "", R"(<TextureCoords usize="5" vsize="6"/>)")));
    EXPECT_EQ(Definition<XMLTextureCtrlData>(TEXT("T"))->GetTextureCoords(), (NCRect{0.f, 0.f, 5.f, 6.f}));
}

TEST_F(TextureElementsTest, OnlyLayerAlphaAndAnimationAreInheritedAndOnlyFromATexture)
{
    // "Base" sets the three inherited values away from their defaults (layer 1 instead of 2, alpha
    // 128 instead of 255, animation 1 instead of 0). It also sets a file, type and coordinates,
    // which must not reach "Derived".
    ASSERT_TRUE(TryDefine(
        Element("Texture", "Base", R"( file="Pic.Group.Mask" type="Tile" layer="Normal" alpha="128" isAnimTex="true")",
                "", R"(<TextureCoords usize="7" vsize="8"/>)") +
        Element("Texture", "Derived", "", R"( extends="Base")") +
        Element("DrawPanel", "Panel", "") + Element("Texture", "FromPanel", "", R"( extends="Panel")")));
    // The definitions are only parsed at this point; the inherited values are checked after this
    // call.
    Store().FindWindowData(TEXT("Main"))->PreCreate();

    XMLTextureCtrlData* Derived = Definition<XMLTextureCtrlData>(TEXT("Derived"));
    ASSERT_NE(Derived, nullptr);
    EXPECT_EQ(Derived->GetTextureLayer(), 1);
    EXPECT_EQ(Derived->GetTextureAlpha(), 128);
    EXPECT_EQ(Derived->GetIsAnimTex(), 1);
    // The file name stays at the undefined marker instead of becoming Pic.Group.Mask. Likewise the
    // type is the default Stretch, not Base's Tile, and the coordinates stay zero instead of 7x8.
    EXPECT_TEXT_EQ(Derived->GetFileName(), XML_UNDEFINED_STRING);
    EXPECT_EQ(Derived->GetTextureType(), TEXTURECTRL_Stretch);
    EXPECT_EQ(Derived->GetTextureCoords(), NCRect{});

    XMLTextureCtrlData* FromPanel = Definition<XMLTextureCtrlData>(TEXT("FromPanel"));
    ASSERT_NE(FromPanel, nullptr);
    // Extending an element of another kind leaves no link at all, so the three values below are
    // the plain defaults.
    EXPECT_EQ(FromPanel->GetExtendsData(), nullptr);
    EXPECT_EQ(FromPanel->GetTextureLayer(), 2);
    EXPECT_EQ(FromPanel->GetTextureAlpha(), 255);
    EXPECT_EQ(FromPanel->GetIsAnimTex(), 0);

    NCTextureCtrl* Made = Created<NCTextureCtrl>(TEXT("Derived"));
    ASSERT_NE(Made, nullptr);
    EXPECT_NE(Cast<NCAnimTextureCtrl>(Made), nullptr) << "the inherited switch makes the animated kind";
    EXPECT_EQ(Made->GetTextureAlpha(), 128);
    // The inherited Normal layer matters here: with the default layer the control would be given
    // the always-on-back style, as "Plain" is in the creation test.
    EXPECT_FALSE(Made->HasWindowStyle(NCWS_AlwaysOnBack));
}

TEST_F(TextureElementsTest, TheCacheRecordsReadBackEveryField)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("Texture", "Full", FullTextureAttributes, "", FullTextureChildren) +
                              Element("DrawPanel", "Panel", R"( AutoSize="true")") +
                              Element("FlashCtrl", "Movie", R"( FlashFile="Intro.swf")"),
                          Original));
    ASSERT_TRUE(Original.SaveXdat());

    // Loading into an empty manager means that the definitions found below can only come from the
    // cache.
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    // GetData takes the full name with its window prefix, whereas Definition() is given the short
    // name.
    for (const TCHAR* Name : {TEXT("Main.Full"), TEXT("Main.Panel"), TEXT("Main.Movie")})
    {
        XMLUIData* Read = Imported.GetData(Name, nullptr);
        ASSERT_NE(Read, nullptr) << FString(Name).ToUtf8();
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Original.GetData(Name, nullptr))) << FString(Name).ToUtf8();
    }
    // Equal bytes alone would not reveal a field missing from the record, since both sides would
    // omit it. Reading some values back through the getters covers that.
    XMLTextureCtrlData* Full = Definition<XMLTextureCtrlData>(TEXT("Full"), Imported);
    ASSERT_NE(Full, nullptr);
    EXPECT_EQ(Full->GetColorModify(), FColor(10, 20, 30, 255));
    EXPECT_EQ(Full->GetTextureCoords(), (NCRect{1.f, 2.f, 30.f, 40.f}));
    EXPECT_TEXT_EQ(Full->GetAutoRotate(), TEXT("Camera"));
    EXPECT_EQ(Definition<XMLDrawPanelData>(TEXT("Panel"), Imported)->GetAutoSize(), 1);
    EXPECT_TEXT_EQ(Definition<XMLFlashCtrlData>(TEXT("Movie"), Imported)->GetFlashFile(), TEXT("Intro.swf"));
}

TEST_F(TextureElementsTest, CreatingATextureAppliesItsSettingsAndClickAndLayerStyles)
{
    // The four textures vary type, layer and alwaysOnTop, which between them decide the window
    // styles in the table further down.
    ASSERT_TRUE(TryDefine(Element("Texture", "Full", FullTextureAttributes, "", FullTextureChildren) +
                          Element("Texture", "Plain", R"( file="Pic.Group.Full")") +
                          Element("Texture", "Dragged", R"( type="Draggable" layer="Background")") +
                          Element("Texture", "Front", R"( type="Control")", R"( alwaysOnTop="true")")));
    NCTextureCtrl* Full = Created<NCTextureCtrl>(TEXT("Full"));
    ASSERT_NE(Full, nullptr);
    ASSERT_NE(Cast<NCAnimTextureCtrl>(Full), nullptr);
    // The animated control starts from the texture registered in SetUp under the file name.
    // "Plain" uses the same file without isAnimTex and must not become the animated kind.
    EXPECT_EQ(Cast<NCAnimTextureCtrl>(Full)->GetAnimTexture()->GetStartTex(), FindEngineTexture(TEXT("Pic.Group.Full")));
    EXPECT_EQ(Cast<NCAnimTextureCtrl>(Created<NCTextureCtrl>(TEXT("Plain"))), nullptr);
    EXPECT_TEXT_EQ(Full->GetTextureName(), TEXT("Pic.Group.Full"));
    EXPECT_TEXT_EQ(Full->GetAlphaMaskTextureName(), TEXT("Pic.Group.Mask"));
    EXPECT_EQ(Full->GetTextureCtrlType(), TEXTURECTRL_Tile);
    EXPECT_EQ(Full->GetU(), 1);
    EXPECT_EQ(Full->GetV(), 2);
    INT USize = 0, VSize = 0;
    Full->GetTextureSize(USize, VSize);
    EXPECT_EQ(USize, 30);
    EXPECT_EQ(VSize, 40);
    EXPECT_EQ(Full->GetTextureAlpha(), 128);
    EXPECT_EQ(Full->GetAutoRotateType(), TEXTUREROTATE_Camera);
    EXPECT_FLOAT_EQ(Full->GetMaskLayer(), 0.5f);
    // The control's colour takes its alpha from the alpha attribute: 10, 20, 30 from ColorModify,
    // with 128 in place of the definition's 255.
    EXPECT_EQ(Full->GetColorModify(), FColor(10, 20, 30, 128));
    EXPECT_NE(Full->GetScriptHandle(), nullptr);

    // Clicks pass through the Tile and Stretch textures but not through the Draggable and Control
    // ones. "Plain" has no layer attribute and still goes to the back, because the default layer
    // does that, while Full's Normal layer does not. "Front" has the default layer too, but
    // alwaysOnTop wins and the back style is absent.
    const struct
    {
        const TCHAR* Name;
        UBOOL bClicksPass, bBack, bTop;
    } Styles[] = {
        {TEXT("Full"), 1, 0, 0},
        {TEXT("Plain"), 1, 1, 0},
        {TEXT("Dragged"), 0, 1, 0},
        {TEXT("Front"), 0, 0, 1},
    };
    for (const auto& Case : Styles)
    {
        NCTextureCtrl* Made = Created<NCTextureCtrl>(Case.Name);
        ASSERT_NE(Made, nullptr);
        // A texture that lets clicks through is recognised by the NCWS_Virtual style. The
        // comparison works in both directions, so a style set where the table has 0 fails as well.
        EXPECT_EQ(Made->HasWindowStyle(NCWS_Virtual), Case.bClicksPass) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Made->HasWindowStyle(NCWS_AlwaysOnBack), Case.bBack) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Made->HasWindowStyle(NCWS_AlwaysOnTop), Case.bTop) << FString(Case.Name).ToUtf8();
    }
    NCTextureCtrl* Plain = Created<NCTextureCtrl>(TEXT("Plain"));
    EXPECT_EQ(Plain->GetTextureAlpha(), 255);
    EXPECT_EQ(Plain->GetAutoRotateType(), TEXTUREROTATE_None);
    EXPECT_EQ(Plain->GetColorModify(), FColor(255, 255, 255, 255));
    // "Dragged" has no file attribute; the control is still created, just without a texture.
    EXPECT_EQ(Created<NCTextureCtrl>(TEXT("Dragged"))->GetTexture(), nullptr) << "no file: no texture";
}

TEST_F(TextureElementsTest, APanelTakesItsAutoSizeAndAFlashControlItsFileOrAnExtendedOnesFile)
{
    // "Again" extends another FlashCtrl, while "FromPanel" extends a DrawPanel and so has no file
    // to take over.
    ASSERT_TRUE(TryDefine(Element("DrawPanel", "Sized", R"( AutoSize="true")") + Element("DrawPanel", "Bare", "") +
                          Element("DrawPanel", "Odd", R"( AutoSize="maybe")") +
                          Element("FlashCtrl", "Movie", R"( FlashFile="Intro.swf")") +
                          Element("FlashCtrl", "Again", "", R"( extends="Movie")") +
                          Element("FlashCtrl", "FromPanel", "", R"( extends="Sized")") +
                          Element("FlashCtrl", "None", "")));
    // This has to come before the file names are read, because "Again" gets "Intro.swf" through
    // its extended element and not from its own attributes.
    Store().FindWindowData(TEXT("Main"))->PreCreate();
    // "Odd" carries a word that is not a boolean and ends up with the same 0 as "Bare", which has
    // no attribute.
    const std::pair<const TCHAR*, INT> Panels[] = {{TEXT("Sized"), 1}, {TEXT("Bare"), 0}, {TEXT("Odd"), 0}};
    for (const auto& [Name, AutoSize] : Panels)
    {
        NCDrawPanel* Panel = Created<NCDrawPanel>(Name);
        ASSERT_NE(Panel, nullptr);
        EXPECT_EQ(Panel->m_nAutoSize, AutoSize) << FString(Name).ToUtf8();
        EXPECT_NE(Panel->GetScriptHandle(), nullptr);
    }
    const std::pair<const TCHAR*, const TCHAR*> Movies[] = {
        {TEXT("Again"), TEXT("Intro.swf")}, {TEXT("FromPanel"), TEXT("")}, {TEXT("None"), TEXT("")}};
    for (const auto& [Name, File] : Movies)
        EXPECT_TEXT_EQ(Definition<XMLFlashCtrlData>(Name)->GetFlashFile(), File) << FString(Name).ToUtf8();
    // A FlashCtrl without a file is still built, and its control reports an empty file name.
    NCFlashCtrl* None = Created<NCFlashCtrl>(TEXT("None"));
    ASSERT_NE(None, nullptr);
    EXPECT_TRUE(None->GetFlashFile().IsEmpty());
}
