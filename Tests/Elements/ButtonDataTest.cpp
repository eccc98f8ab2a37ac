// The "Button" element: its attributes, its cache record and the NCButton it builds inside the
// frame window of its window definition.
#include "DefinitionsTest.h"
#include "HostConsole.h"

#include "GameEngine.h"
#include "Controls/NCButton.h"
#include "Window/NCConsole.h"
#include "Console/NConsoleWnd.h"
#include "Elements/XMLButtonData.h"

namespace
{
// Full texture names, used wherever a control is built. The single-letter names in OtherAttributes
// appear only in tests that read definitions and never create the window.
const char* const Normal = "SampleUI.Button.Normal";
const char* const Pushed = "SampleUI.Button.Pushed";
const char* const Disabled = "SampleUI.Button.Disabled";
// Every attribute but the normal and pushed textures, each given.
const char* const OtherAttributes = R"( buttonName="12" buttonNameText="Go" highlightTex="H" disableTex="D")"
                                    R"( dropTex="P" noHighlight="true" defaultSoundOn="false" DisableTime="500")";

// Tests here work in two stages: Define parses XML into the manager's store, then either
// Definition looks at the parsed record or Created builds the window and looks at the control.
class ButtonDataTest : public DefinitionsConsoleTest
{
protected:
    void SetUp() override
    {
        DefinitionsConsoleTest::SetUp();
        // A fatal assertion inside a called function only leaves that function, so the macro is
        // needed to carry the failure out to SetUp.
        ASSERT_NO_FATAL_FAILURE(StartConsole());
    }

    // Attributes go on the Button tag, PropertyAttributes (such as extends) on its DefaultProperty
    // child, which also carries the name. Both are pasted in directly after other text, so a
    // string that is not empty must begin with a space.
    static std::string Button(const std::string& Name, const std::string& Attributes,
                              const std::string& PropertyAttributes = std::string())
    {
        return "<Button" + Attributes + "><DefaultProperty name=\"" + Name + "\"" + PropertyAttributes +
               "><Size><AbsoluteSize width=\"20\" "
               "height=\"10\"/></Size><Position/></DefaultProperty></Button>";
    }

    static std::string Textures() { return std::string(" normalTex=\"") + Normal + "\" pushedTex=\"" + Pushed + "\""; }

    // Reads a window "Main" holding these buttons into the manager's store.
    void Define(const std::string& Buttons)
    {
        // A failed ASSERT_TRUE leaves only Define, not the test that called it, so a caller still
        // has to check the pointers it gets from Definition or Created.
        ASSERT_TRUE(ProcessFile(Store(), WriteDocument("UI.xml", Window("Main", Buttons))));
    }

    // Records are found by window and element name, so "Full" is looked up as "Main.Full". Null
    // means either that there is no such record or that it is of another type.
    static XMLButtonData* Definition(const TCHAR* Name)
    {
        XMLUIData* Data = Store().GetData(FString(TEXT("Main.")) + Name, nullptr);
        EXPECT_NE(Data, nullptr);
        return dynamic_cast<XMLButtonData*>(Data);
    }

    // Creates the window "Main" and answers its button of that name.
    static NCButton* Created(const TCHAR* Name)
    {
        // The window has to be created first, because the button is reached through it: the name
        // map gives Main, then Main is searched for the child. A miss is recorded by an EXPECT and
        // the function still runs on to return null.
        EXPECT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
        NCWnd* Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
        EXPECT_NE(Main, nullptr);
        NCWnd* Wnd = Main ? Manager()->FindChildControl(Main, Name) : nullptr;
        EXPECT_NE(Wnd, nullptr);
        if (Wnd)
        {
            // The button must hang directly from Main, with no other window between them.
            EXPECT_EQ(Wnd->GetParentWnd(), Main);
        }
        return dynamic_cast<NCButton*>(Wnd);
    }

    // Writes one record into memory, so that two records can be compared byte for byte, including
    // parts that no getter is checked for.
    static TArray<BYTE> RecordBytes(XMLUIData& Data)
    {
        TArray<BYTE> Bytes;
        FBufferWriter Writer(Bytes);
        Data.Serialize(Writer);
        return Bytes;
    }
};
}

TEST_F(ButtonDataTest, EveryAttributeIsReadAndAbsentOnesKeepTheirDefaults)
{
    // Both switches in Full are the opposite of their defaults (noHighlight true against 0,
    // defaultSoundOn false against 1), so a switch left unread would fail the checks.
    Define(Button("Full", Textures() + OtherAttributes) + Button("Bare", std::string()));

    XMLButtonData* Full = Definition(TEXT("Full"));
    ASSERT_NE(Full, nullptr);
    EXPECT_TEXT_EQ(Full->GetNormalTex(), FString::FromUtf8(Normal));
    EXPECT_TEXT_EQ(Full->GetPushedTex(), FString::FromUtf8(Pushed));
    EXPECT_TEXT_EQ(Full->GetHighlightTex(), TEXT("H"));
    EXPECT_TEXT_EQ(Full->GetDisableTex(), TEXT("D"));
    EXPECT_TEXT_EQ(Full->GetDropTex(), TEXT("P"));
    EXPECT_EQ(Full->GetButtonNameID(), 12);
    EXPECT_TEXT_EQ(Full->GetButtonNameText(), TEXT("Go"));
    EXPECT_EQ(Full->GetNoHighlight(), 1);
    EXPECT_EQ(Full->GetDefaultSoundOn(), 0);
    EXPECT_EQ(Full->GetDisableTime(), 500);

    XMLButtonData* Bare = Definition(TEXT("Bare"));
    ASSERT_NE(Bare, nullptr);
    for (const FString& Texture : {Bare->GetNormalTex(), Bare->GetPushedTex(), Bare->GetHighlightTex(),
                                   Bare->GetDisableTex(), Bare->GetDropTex()})
        EXPECT_TEXT_EQ(Texture, XML_UNDEFINED_STRING);
    // A missing number or text is marked with an XML_UNDEFINED value, while the two switches have
    // real defaults: highlight allowed and sound on.
    EXPECT_EQ(Bare->GetButtonNameID(), XML_UNDEFINED_INT);
    EXPECT_TEXT_EQ(Bare->GetButtonNameText(), XML_UNDEFINED_STRING);
    EXPECT_EQ(Bare->GetNoHighlight(), 0);
    EXPECT_EQ(Bare->GetDefaultSoundOn(), 1);
    EXPECT_EQ(Bare->GetDisableTime(), XML_UNDEFINED_INT);
}

TEST_F(ButtonDataTest, TexturesAndNoHighlightAreInheritedFromTheExtendedButton)
{
    Define(Button("Base", Textures() + R"( disableTex="D" noHighlight="true")") +
           Button("Derived", R"( pushedTex="Own")", " extends=\"Base\"") +
           Button("OwnSwitch", R"( noHighlight="false")", " extends=\"Base\""));
    // The inherited values are read only after PreCreate has run on the window's definition; the
    // window itself is not created.
    Store().FindWindowData(TEXT("Main"))->PreCreate();

    XMLButtonData* Derived = Definition(TEXT("Derived"));
    ASSERT_NE(Derived, nullptr);
    EXPECT_TEXT_EQ(Derived->GetNormalTex(), FString::FromUtf8(Normal));
    EXPECT_TEXT_EQ(Derived->GetPushedTex(), TEXT("Own"));
    EXPECT_TEXT_EQ(Derived->GetDisableTex(), TEXT("D"));
    // Base names no drop texture either, so the undefined marker is still there after inheritance.
    EXPECT_TEXT_EQ(Derived->GetDropTex(), XML_UNDEFINED_STRING);
    EXPECT_EQ(Derived->GetNoHighlight(), 1);
    // A given false beats the inherited true, so "not given" must be kept apart from false.
    EXPECT_EQ(Definition(TEXT("OwnSwitch"))->GetNoHighlight(), 0);
}

TEST_F(ButtonDataTest, TheCacheRecordReadsBackEveryField)
{
    // Two separate managers are used, so what Imported holds comes from the saved data and not
    // from the parsed document.
    XMLDataManager Original;
    ASSERT_TRUE(
        ProcessFile(Original, WriteDocument("UI.xml", Window("Main", Button("Full", Textures() + OtherAttributes)))));
    ASSERT_TRUE(Original.SaveXdat());

    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    auto* Full = dynamic_cast<XMLButtonData*>(Imported.GetData(TEXT("Main.Full"), nullptr));
    ASSERT_NE(Full, nullptr);
    // The record read back writes the same bytes.
    EXPECT_EQ(RecordBytes(*Full), RecordBytes(*Original.GetData(TEXT("Main.Full"), nullptr)));
    // A field left out of the record altogether would still give equal bytes, so the values are
    // checked as well.
    EXPECT_TEXT_EQ(Full->GetDropTex(), TEXT("P"));
    EXPECT_TEXT_EQ(Full->GetDisableTex(), TEXT("D"));
    EXPECT_EQ(Full->GetButtonNameID(), 12);
    EXPECT_TEXT_EQ(Full->GetButtonNameText(), TEXT("Go"));
    EXPECT_EQ(Full->GetNoHighlight(), 1);
    EXPECT_EQ(Full->GetDefaultSoundOn(), 0);
    EXPECT_EQ(Full->GetDisableTime(), 500);
}

TEST_F(ButtonDataTest, AButtonWithNormalAndPushedTexturesIsBuiltWithThemInsideItsWindow)
{
    // With highlightTex and defaultSoundOn left out, the button has to find its own highlight and
    // keep its sound on.
    Define(Button("OK", Textures() + " disableTex=\"" + Disabled +
                            "\" buttonName=\"12\" buttonNameText=\"Go\" DisableTime=\"300\""));
    NCButton* OK = Created(TEXT("OK"));
    ASSERT_NE(OK, nullptr);
    EXPECT_TEXT_EQ(OK->GetFullPathNameW(), TEXT("Main.OK"));
    EXPECT_TEXT_EQ(OK->GetForeground(), FString::FromUtf8(Normal));
    EXPECT_TEXT_EQ(OK->GetBackground(), FString::FromUtf8(Pushed));
    EXPECT_TEXT_EQ(OK->GetDisableTexture(), FString::FromUtf8(Disabled));
    // No highlight given: the normal texture's "_over" texture.
    EXPECT_TEXT_EQ(OK->GetHighlight(), FString::FromUtf8(Normal) + TEXT("_over"));
    // The id is applied first, then the text replaces it.
    EXPECT_TEXT_EQ(OK->GetButtonName(), TEXT("Go"));
    EXPECT_EQ(OK->GetDisableDuration(), 300);
    EXPECT_TRUE(OK->GetDefaultSoundOn());
}

TEST_F(ButtonDataTest, AButtonWithoutPushedTextureGetsTheBuiltInLookAndNoOtherTextureButItsCaption)
{
    Define(Button("OK", std::string(" normalTex=\"") + Normal + "\" disableTex=\"" + Disabled + "\" dropTex=\"" +
                            Disabled + "\" buttonName=\"12\""));
    NCButton* OK = Created(TEXT("OK"));
    ASSERT_NE(OK, nullptr);
    // The built-in look, not the named normal texture.
    EXPECT_TEXT_NE(OK->GetForeground(), FString::FromUtf8(Normal));
    // The definition named both textures, so empty strings show that neither was passed on to the
    // control.
    EXPECT_TRUE(OK->GetDisableTexture().IsEmpty());
    EXPECT_TRUE(OK->GetDrop().IsEmpty());
    // The caption id still gets through, and no buttonNameText was given to replace it.
    EXPECT_EQ(OK->GetButtonNameIndex(), 12);
}

TEST_F(ButtonDataTest, OnlyDefaultSoundOnFalseTurnsTheClickSoundOff)
{
    // A word that is neither true nor false, such as "maybe", counts like a missing attribute.
    const struct
    {
        const char* Attribute;
        UBOOL bSoundOn;
    } Cases[] = {
        {" defaultSoundOn=\"false\"", 0}, {" defaultSoundOn=\"true\"", 1}, {" defaultSoundOn=\"maybe\"", 1}, {"", 1}};
    std::string Buttons;
    // All cases share one window: row 2 becomes button "B2", so the loop below can get from a row
    // to its button.
    for (size_t Index = 0; Index < std::size(Cases); ++Index)
        Buttons += Button("B" + std::to_string(Index), Textures() + Cases[Index].Attribute);
    Define(Buttons);
    // Called only to create Main; the loop then looks the buttons up without creating the window
    // again.
    Created(TEXT("B0"));
    NCWnd* Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
    ASSERT_NE(Main, nullptr);
    for (size_t Index = 0; Index < std::size(Cases); ++Index)
    {
        auto* Made =
            dynamic_cast<NCButton*>(Manager()->FindChildControl(Main, FString::FromUtf8("B" + std::to_string(Index))));
        ASSERT_NE(Made, nullptr);
        EXPECT_EQ(Made->GetDefaultSoundOn(), Cases[Index].bSoundOn) << Cases[Index].Attribute;
    }
}

TEST_F(ButtonDataTest, AButtonExtendingANoHighlightButtonIsMadeWithoutHighlight)
{
    Define(Button("Base", Textures() + " noHighlight=\"true\"") +
           Button("Derived", std::string(), " extends=\"Base\""));
    // No PreCreate call is made here: creating the window is enough for the inherited values to
    // reach the control.
    NCButton* Derived = Created(TEXT("Derived"));
    ASSERT_NE(Derived, nullptr);
    EXPECT_NE(Derived->GetNoHighlight(), 0u);
    // Without the switch this would be the normal texture's "_over" name; the inherited
    // noHighlight leaves it empty.
    EXPECT_TRUE(Derived->GetHighlight().IsEmpty());
}
