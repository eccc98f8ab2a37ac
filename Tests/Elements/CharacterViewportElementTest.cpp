// The "CharacterViewportWindow" and "FishViewportWindow" elements: the required attributes, the
// viewport built with the minimum distance before the maximum, the console registration that
// "UserInfo" chooses, the cache record and the UI editor's rows.
#include "ElementsTest.h"

#include "Console/NConsoleWnd.h"
#include "Elements/XMLCharacterViewportWindowData.h"
#include "ItemWindows/NCCharacterViewportWnd.h"
#include "ItemWindows/NCFishViewportWnd.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Tools/NUIEditorTaskManager.h"

namespace
{
// The fixture registers two 8x8 engine textures for the mask names the tests use: "View.Mask" in
// the required attributes and "View.Other" in the editor's write. Each test builds its element
// text with ViewportAttributes, which starts from one shared table, so a value changed in that
// table also changes the expected numbers in the tests below.
class CharacterViewportElementTest : public ElementsTest
{
protected:
    void SetUp() override
    {
        ElementsTest::SetUp();
        RegisterEngineTexture(new UTexture(TEXT("View.Mask"), FImage(8, 8)));
        RegisterEngineTexture(new UTexture(TEXT("View.Other"), FImage(8, 8)));
    }
};

// Every required attribute, in the order the element reads them.
const std::pair<std::string, std::string> RequiredViewportAttributes[] = {
    {"CharacterScale", "0"},     {"CharacterOffsetX", "5"},   {"CharacterOffsetY", "-6"},
    {"CameraDistMax", "300"},    {"CameraDistMin", "100"},    {"DefaultCameraPitch", "-900"},
    {"DefaultCameraYaw", "16384"}, {"ZoomRate", "10"},        {"RotationRate", "512"},
    {"MaskTex", "View.Mask"}};

// The required attributes but the one named, and the extra ones.
std::string ViewportAttributes(const std::string& Without = std::string(), const std::string& Extra = std::string())
{
    std::string Text;
    // Each pair brings its own leading space, so the text can follow directly on an element's
    // name: CharacterScale="0", then CharacterOffsetX="5" and so on.
    for (const auto& [Name, Value] : RequiredViewportAttributes)
    {
        // An empty Without matches no name, so all ten attributes are written; a misspelt one
        // would drop nothing.
        if (Name != Without)
            Text += " " + Name + "=\"" + Value + "\"";
    }
    // Extra is appended as it stands and must therefore begin with its own space.
    return Text + Extra;
}
}

// Leaves out one of the ten attributes at a time and keeps the other nine, so each refusal and its
// message can come from that attribute alone.
TEST_F(CharacterViewportElementTest, EachMissingRequiredAttributeIsNamedAndRefused)
{
    for (const auto& [Name, Value] : RequiredViewportAttributes)
    {
        // A new manager and a new log capture for each pass: every pass defines the same name "V",
        // and a message from an earlier pass must not satisfy this one.
        XMLDataManager Local;
        FLogCapture Log;
        EXPECT_FALSE(TryDefine(Element("CharacterViewportWindow", "V", ViewportAttributes(Name)), Local)) << Name;
        // For the first pass this gives "XMLCharacterViewportWindowData(V):CharacterScale is not
        // defined!!".
        const FString Message = FString::Printf(TEXT("XMLCharacterViewportWindowData(V):%s is not defined!!"),
                                                *FString::FromUtf8(Name));
        EXPECT_TRUE(Log.Contains(*Message)) << Name;
    }
}

TEST_F(CharacterViewportElementTest, TheViewportGetsTheValuesAndUserInfoChoosesItsRegistration)
{
    // "Plain" has no "UserInfo", "Npc" says false and "Own" says true. "Plain" comes before "Own"
    // because the order decides which of the two the console keeps.
    Define(Element("CharacterViewportWindow", "Plain", ViewportAttributes()) +
           Element("CharacterViewportWindow", "Npc", ViewportAttributes("", " UserInfo=\"false\" NpcID=\"7\"")) +
           Element("CharacterViewportWindow", "Own", ViewportAttributes("", " UserInfo=\"true\"")) +
           Element("FishViewportWindow", "Fish", ""));
    NCCharacterViewportWnd* Plain = Created<NCCharacterViewportWnd>(TEXT("Plain"));
    NCCharacterViewportWnd* Npc = Created<NCCharacterViewportWnd>(TEXT("Npc"));
    ASSERT_NE(Plain, nullptr);
    ASSERT_NE(Npc, nullptr);
    EXPECT_EQ(Plain->GetCharacterScale(), 0.f);
    // The element has attributes for X and Y only, so Z is expected to be zero.
    EXPECT_EQ(Plain->GetCharacterOffset(), (FVector{5.f, -6.f, 0.f}));
    EXPECT_EQ(Plain->GetCameraDistMin(), 100);
    EXPECT_EQ(Plain->GetCameraDistMax(), 300);
    // The current distance starts at the minimum of 100, not at the maximum of 300.
    EXPECT_EQ(Plain->GetCurrentCameraDist(), 100);
    EXPECT_EQ(Plain->GetDefaultCameraPitch(), -900);
    EXPECT_EQ(Plain->GetCurrentCameraYaw(), 16384);
    EXPECT_EQ(Plain->GetZoomRate(), 10);
    EXPECT_EQ(Plain->GetRotationRate(), 512);
    EXPECT_TEXT_EQ(Plain->GetMaskTex(), TEXT("View.Mask"));
    // The window answers null for a background not given, while its definition holds the undefined
    // string, as checked further down.
    EXPECT_EQ(Plain->GetBackgroundTex(), nullptr);
    EXPECT_EQ(Npc->GetNpcID(), 7);
    // Without "UserInfo" the viewport is the player's, as with "true"; the first one keeps it.
    EXPECT_EQ(Definition<XMLCharacterViewportWindowData>(TEXT("Plain"))->GetRecord().UserInfo, -1);
    EXPECT_TEXT_EQ(Definition<XMLCharacterViewportWindowData>(TEXT("Plain"))->GetRecord().BackgroundTex,
                   XML_UNDEFINED_STRING);
    // "Own" also asks to be the player's viewport but comes later, so the console still holds
    // "Plain".
    EXPECT_EQ(GConsoleWnd->GetCharacterViewportWnd(), Plain);
    // The whole list is compared, so neither "Plain" nor "Own" may appear in it beside "Npc".
    EXPECT_EQ(GConsoleWnd->GetNPCViewportList(), TArray<NCCharacterViewportWnd*>({Npc}));
    EXPECT_EQ(GConsoleWnd->GetFishViewportWnd(), Created<NCFishViewportWnd>(TEXT("Fish")));
}

TEST_F(CharacterViewportElementTest, TheCacheRecordReadsBackTheSameBytes)
{
    // One manager is filled from XML and saved, a second one is filled from the cache alone, and
    // the records of both are compared.
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("CharacterViewportWindow", "V",
                                  ViewportAttributes("", " BackgroundTex=\"View.Back\" NpcID=\"12\" UserInfo=\"false\"")) +
                              Element("CharacterViewportWindow", "Bare", ViewportAttributes()) +
                              Element("FishViewportWindow", "Fish", ""),
                          Original));
    // The save has to come before the load: neither call takes a path, and the second manager
    // reads what the first wrote.
    ASSERT_TRUE(Original.SaveXdat());
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    // "V" gives all three optional attributes and "Bare" none, so both real values and the
    // undefined markers make the trip.
    for (const TCHAR* Name : {TEXT("V"), TEXT("Bare")})
    {
        XMLCharacterViewportWindowData* Read = Definition<XMLCharacterViewportWindowData>(Name, Imported);
        ASSERT_NE(Read, nullptr);
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Definition<XMLCharacterViewportWindowData>(Name, Original)));
    }
    // Equal bytes would also result if both sides had lost a value, so one value read back is
    // checked against the XML.
    EXPECT_EQ(Definition<XMLCharacterViewportWindowData>(TEXT("V"), Imported)->GetRecord().NpcID, 12);
    EXPECT_EQ(RecordBytes(*Definition<XMLFishViewportWindowData>(TEXT("Fish"), Imported)),
              RecordBytes(*Definition<XMLFishViewportWindowData>(TEXT("Fish"), Original)));
}

TEST_F(CharacterViewportElementTest, TheEditorReadsAndWritesTheCameraAndTheScaleAsText)
{
    Define(Element("CharacterViewportWindow", "V", ViewportAttributes()));
    NCCharacterViewportWnd* View = Created<NCCharacterViewportWnd>(TEXT("V"));
    XMLCharacterViewportWindowData* Data = Definition<XMLCharacterViewportWindowData>(TEXT("V"));
    ASSERT_NE(View, nullptr);
    NUIEditorPropertyValue Value;
    // The definition says 0, so a reading of 1.000000 can come only from the window itself.
    View->SetCharacterScale(1.f);
    // The first number of the mode is 0 for reading and 1 for writing in these calls. The scale
    // and the texture travel in Value.Text, whole numbers in Value.Number.
    EXPECT_TRUE(Data->AccessProperty(View, TEXT("CharacterScale"), Value, XMLPropertyMode{0, 0, 0}));
    EXPECT_TEXT_EQ(Value.Text, TEXT("1.000000"));
    Value.Text = TEXT("1.5");
    EXPECT_TRUE(Data->AccessProperty(View, TEXT("CharacterScale"), Value, XMLPropertyMode{1, 0, 0}));
    EXPECT_EQ(View->GetCharacterScale(), 1.5f);
    Value.Text = TEXT("View.Other");
    EXPECT_TRUE(Data->AccessProperty(View, TEXT("MaskTex"), Value, XMLPropertyMode{1, 0, 0}));
    EXPECT_TEXT_EQ(View->GetMaskTex(), TEXT("View.Other"));
    Value.Number = 250;
    EXPECT_TRUE(Data->AccessProperty(View, TEXT("CameraDistMax"), Value, XMLPropertyMode{1, 0, 0}));
    EXPECT_EQ(View->GetCameraDistMax(), 250);
    // Value.Number still holds the 250 written above, so the -6 proves that the read filled it.
    EXPECT_TRUE(Data->AccessProperty(View, TEXT("CharacterOffsetY"), Value, XMLPropertyMode{0, 0, 0}));
    EXPECT_EQ(Value.Number, -6);
    // "NpcID" is an attribute of the element but no row of the editor, so the access is refused.
    EXPECT_FALSE(Data->AccessProperty(View, TEXT("NpcID"), Value, XMLPropertyMode{0, 0, 0}));
}
