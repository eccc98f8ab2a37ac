// The "EffectButton", "CheckBox" and "RadioButton" elements: their attributes and required ones,
// inheritance through "extends", the cache records and the controls they build in their window.
#include "ElementsTest.h"

#include "ThrowingLog.h"

#include "GameEngine.h"
#include "Controls/NCCheckBox.h"
#include "Window/NCConsole.h"
#include "Controls/NCEffectButton.h"
#include "Console/NConsoleWnd.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Elements/XMLCheckBoxData.h"
#include "Elements/XMLEffectButtonData.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLManager.h"
#include "Loader/XMLNode.h"

#include <memory>

namespace
{
// The five textures an EffectButton must have; Type and the optional DisableTex are left to each
// test. Every attribute is written as a space, the name, an equals sign and a quoted value, and
// the Without helper below relies on that form to cut one out.
const char* const EffectTextures = R"( NormalTex="SampleUI.Button.Normal" PushedTex="SampleUI.Button.Pushed")"
                                   R"( HighlightTex="SampleUI.Button.Normal_over" EffectTex1="Test.Glow1")"
                                   R"( EffectTex2="Test.Glow2")";
// string is the caption's id and TitleText its literal text. Giving both lets the tests see which
// of them the control shows.
const char* const CheckBoxAttributes = R"( string="12" TitleText="Opt" checked="true" leftAlign="true")"
                                       R"( maxWidth="80" CheckTexture="SampleUI.Button.Pushed" UnCheckTexture="U")"
                                       R"( DisableTexture="D" DisableCheckTexture="DC")";

// An archive whose medium fails: every value read or written throws the host's exception.
class FFailingArchive : public FArchive
{
public:
    // Marks the archive as a writing one, so a record's Serialize treats the call as a save and
    // runs into the throw below.
    FFailingArchive() { ArIsSaving = 1; }
    void Serialize(void*, INT) override { throw QvException(FString(TEXT("the medium failed"))); }
    // Nothing is ever stored, so the position and the size stay at zero.
    INT Tell() const override { return 0; }
    INT TotalSize() const override { return 0; }
};

class ButtonElementsTest : public ElementsTest
{
protected:
    void SetUp() override
    {
        ElementsTest::SetUp();
        // The two glow names match EffectTextures, and QvUI.Control.CheckBox is the name a check
        // box reports when its definition names no unchecked texture. A small blank image will do,
        // as no test here looks at pixels.
        for (const TCHAR* Name : {TEXT("Test.Glow1"), TEXT("Test.Glow2"), TEXT("QvUI.Control.CheckBox")})
            RegisterEngineTexture(new UTexture(Name, FImage(8, 8)));
    }
};
}

TEST_F(ButtonElementsTest, AnEffectButtonReadsItsTypeWordAndTextures)
{
    // The word is stored as a number, for example Quest as 1. NoType is a valid word with its own
    // number 3 and is not the same as leaving Type out, which is refused.
    const struct
    {
        const char* Word;
        INT Type;
    } Cases[] = {{"Tutorial", 0}, {"Quest", 1}, {"Mail", 2}, {"NoType", 3}};
    for (const auto& Case : Cases)
    {
        // A fresh manager for each word lets every case reuse the element name E without meeting
        // the definition from the case before.
        XMLDataManager Local;
        ASSERT_TRUE(TryDefine(Element("EffectButton", "E", std::string(" Type=\"") + Case.Word + "\"" + EffectTextures),
                              Local))
            << Case.Word;
        XMLEffectButtonData* Data = Definition<XMLEffectButtonData>(TEXT("E"), Local);
        ASSERT_NE(Data, nullptr);
        EXPECT_EQ(Data->GetEffectType(), Case.Type) << Case.Word;
        EXPECT_TEXT_EQ(Data->GetNormalTex(), TEXT("SampleUI.Button.Normal"));
        EXPECT_TEXT_EQ(Data->GetEffectTex2(), TEXT("Test.Glow2"));
        // DisableTex is the one texture that may be missing; it then reads as the undefined marker
        // and the element is still accepted.
        EXPECT_TEXT_EQ(Data->GetDisableTex(), XML_UNDEFINED_STRING);
    }
}

TEST_F(ButtonElementsTest, AnEffectButtonWithoutARequiredAttributeIsRefusedWithItsMessage)
{
    const std::string Textures = EffectTextures;
    // Cuts one attribute out of the texture list, from the space before its name to just past its
    // closing quote. For NormalTex, Start is 0, the quotes are at 11 and 34 and End is 35, so what
    // remains begins with the space before PushedTex. The attribute must be one that
    // EffectTextures contains.
    auto Without = [&](const std::string& Attribute) {
        const size_t Start = Textures.find(" " + Attribute + "=");
        const size_t End = Textures.find('"', Textures.find('"', Start) + 1) + 1;
        // Type is put back in front, so that the removed texture is the only reason left for a
        // refusal.
        return " Type=\"Quest\"" + Textures.substr(0, Start) + Textures.substr(End);
    };
    // An unknown Type word gets the same message as a missing one.
    const struct
    {
        std::string Attributes;
        const TCHAR* Message;
    } Cases[] = {
        {Textures, TEXT("XMLEffectButtonData(E):Type is not defined!!")},
        {" Type=\"Other\"" + Textures, TEXT("XMLEffectButtonData(E):Type is not defined!!")},
        {Without("NormalTex"), TEXT("XMLEffectButtonData(E):NormalTex is not defined!!")},
        {Without("PushedTex"), TEXT("XMLEffectButtonData(E):PushedTex is not defined!!")},
        {Without("HighlightTex"), TEXT("XMLEffectButtonData(E):HighlightTex is not defined!!")},
        {Without("EffectTex1"), TEXT("XMLEffectButtonData(E):EffectTex1 is not defined!!")},
        {Without("EffectTex2"), TEXT("XMLEffectButtonData(E):EffectTex2 is not defined!!")},
    };
    for (const auto& Case : Cases)
    {
        XMLDataManager Local;
        // Declared inside the loop, so a message logged by an earlier case cannot satisfy the
        // check of a later one.
        FLogCapture Log;
        EXPECT_FALSE(TryDefine(Element("EffectButton", "E", Case.Attributes), Local)) << Case.Attributes;
        EXPECT_TRUE(Log.Contains(Case.Message)) << Case.Attributes;
    }
}

TEST_F(ButtonElementsTest, ACheckBoxNeedsACaptionIdOrTextAndReadsEveryAttribute)
{
    XMLDataManager Local;
    FLogCapture Log;
    EXPECT_FALSE(TryDefine(Element("CheckBox", "C", " checked=\"true\""), Local));
    // The caption id comes from the string attribute, but the message calls it tileIndex.
    EXPECT_TRUE(Log.Contains(TEXT("XMLCheckBoxData(C):tileIndex should be present!!")));

    // The refused box went into Local, so the manager's own store holds only these two.
    Define(Element("CheckBox", "Full", CheckBoxAttributes) + Element("CheckBox", "Bare", " string=\"3\""));
    XMLCheckBoxData* Full = Definition<XMLCheckBoxData>(TEXT("Full"));
    ASSERT_NE(Full, nullptr);
    EXPECT_EQ(Full->GetTitleIndex(), 12);
    EXPECT_TEXT_EQ(Full->GetTitleText(), TEXT("Opt"));
    EXPECT_EQ(Full->GetChecked(), 1);
    EXPECT_EQ(Full->GetLeftAligned(), 1);
    EXPECT_EQ(Full->GetMaxWidth(), 80);
    EXPECT_TEXT_EQ(Full->GetUnCheckTexture(), TEXT("U"));
    EXPECT_TEXT_EQ(Full->GetDisableCheckTexture(), TEXT("DC"));

    XMLCheckBoxData* Bare = Definition<XMLCheckBoxData>(TEXT("Bare"));
    ASSERT_NE(Bare, nullptr);
    EXPECT_TEXT_EQ(Bare->GetTitleText(), XML_UNDEFINED_STRING);
    EXPECT_EQ(Bare->GetChecked(), 0);
    EXPECT_EQ(Bare->GetLeftAligned(), 0);
    EXPECT_EQ(Bare->GetMaxWidth(), 0);
    // A missing texture is expected to be empty here, while a missing caption text is checked
    // against the undefined marker.
    EXPECT_TRUE(Bare->GetCheckTexture().IsEmpty());
}

TEST_F(ButtonElementsTest, ACheckBoxInheritsOnlyFromAnExtendedCheckBox)
{
    // FromButton extends an element of another type. The link does not make the definition fail,
    // but it brings nothing over, so FromButton ends with the plain defaults.
    Define(Element("CheckBox", "Base", CheckBoxAttributes) + Element("Button", "Plain", " normalTex=\"N\"") +
           Element("CheckBox", "Derived", " string=\"5\"", " extends=\"Base\"") +
           Element("CheckBox", "FromButton", " string=\"5\"", " extends=\"Plain\""));
    Store().FindWindowData(TEXT("Main"))->PreCreate();

    XMLCheckBoxData* Derived = Definition<XMLCheckBoxData>(TEXT("Derived"));
    XMLCheckBoxData* FromButton = Definition<XMLCheckBoxData>(TEXT("FromButton"));
    ASSERT_NE(Derived, nullptr);
    ASSERT_NE(FromButton, nullptr);
    // Pointers to the getters let one loop check both boxes: Inherited is expected from Derived
    // and FinalDefault from FromButton. GetTitleIndex gives 5 in both columns because each box has
    // its own string attribute, which beats the 12 of Base.
    const struct
    {
        const char* Getter;
        INT (XMLCheckBoxData::*Get)() const;
        INT Inherited;
        INT FinalDefault;
    } IntCases[] = {
        {"GetTitleIndex", &XMLCheckBoxData::GetTitleIndex, 5, 5},
        {"GetChecked", &XMLCheckBoxData::GetChecked, 1, 0},
        {"GetLeftAligned", &XMLCheckBoxData::GetLeftAligned, 1, 0},
        {"GetMaxWidth", &XMLCheckBoxData::GetMaxWidth, 80, 0},
    };
    for (const auto& Case : IntCases)
    {
        // The parentheses around the member access are required, since a call binds tighter than
        // ->*.
        EXPECT_EQ((Derived->*Case.Get)(), Case.Inherited) << Case.Getter;
        EXPECT_EQ((FromButton->*Case.Get)(), Case.FinalDefault) << Case.Getter;
    }
    // Derived gives an id but no text, so it ends up with its own id 5 beside the text "Opt" taken
    // from Base: the two caption forms are inherited separately.
    const struct
    {
        const char* Getter;
        FString (XMLCheckBoxData::*Get)() const;
        const TCHAR* Inherited;
        const TCHAR* FinalDefault;
    } TextCases[] = {
        {"GetTitleText", &XMLCheckBoxData::GetTitleText, TEXT("Opt"), XML_UNDEFINED_STRING},
        {"GetCheckTexture", &XMLCheckBoxData::GetCheckTexture, TEXT("SampleUI.Button.Pushed"), TEXT("")},
        {"GetDisableTexture", &XMLCheckBoxData::GetDisableTexture, TEXT("D"), TEXT("")},
    };
    for (const auto& Case : TextCases)
    {
        EXPECT_TEXT_EQ((Derived->*Case.Get)(), Case.Inherited) << Case.Getter;
        EXPECT_TEXT_EQ((FromButton->*Case.Get)(), Case.FinalDefault) << Case.Getter;
    }
}

TEST_F(ButtonElementsTest, ARadioButtonNeedsItsCaptionIdAndState)
{
    // A radio button has no default state. Where a check box without checked reads as 0, a missing
    // isChecked is refused here, and so is a word like "maybe".
    const struct
    {
        const char* Attributes;
        const TCHAR* Message;
    } Cases[] = {
        {" isChecked=\"true\"", TEXT("XMLRadioButtonData(R):sysstring is not defined!!")},
        {" sysstring=\"4\"", TEXT("XMLRadioButtonData(R):isChecked is not defined!!")},
        {" sysstring=\"4\" isChecked=\"maybe\"", TEXT("XMLRadioButtonData(R):isChecked is not defined!!")},
    };
    for (const auto& Case : Cases)
    {
        XMLDataManager Local;
        FLogCapture Log;
        EXPECT_FALSE(TryDefine(Element("RadioButton", "R", Case.Attributes), Local)) << Case.Attributes;
        EXPECT_TRUE(Log.Contains(Case.Message)) << Case.Attributes;
    }

    Define(Element("RadioButton", "R", " sysstring=\"4\" isChecked=\"false\""));
    XMLRadioButtonData* Data = Definition<XMLRadioButtonData>(TEXT("R"));
    ASSERT_NE(Data, nullptr);
    EXPECT_EQ(Data->GetTitleIndex(), 4);
    EXPECT_EQ(Data->GetChecked(), 0);
    // The group may be left out, and the definition then keeps the undefined marker; the control
    // built from such a definition reports group -1.
    EXPECT_EQ(Data->GetRadioGroupID(), XML_UNDEFINED_INT);
}

TEST_F(ButtonElementsTest, EveryCacheRecordReadsBackAndWritesTheSameBytesAgain)
{
    XMLDataManager Original;
    ASSERT_TRUE(TryDefine(Element("EffectButton", "E", std::string(" Type=\"Mail\" DisableTex=\"Off\"") + EffectTextures) +
                              Element("CheckBox", "C", R"( string="12" TitleText="Opt" checked="true" leftAlign="false")"
                                                       R"( maxWidth="80" CheckTexture="K" UnCheckTexture="U")"
                                                       R"( DisableTexture="D" DisableCheckTexture="DC")") +
                              Element("CheckBox", "Bare", " TitleText=\"T\"", " extends=\"C\"") +
                              Element("RadioButton", "R", " sysstring=\"4\" isChecked=\"true\" radioGroupID=\"7\""),
                          Original));
    ASSERT_TRUE(Original.SaveXdat());

    // A second manager is loaded from the saved data, so nothing in it can come straight from the
    // XML parsed above.
    XMLDataManager Imported;
    ASSERT_TRUE(Imported.LoadXdat());
    for (const TCHAR* Name : {TEXT("E"), TEXT("C"), TEXT("Bare"), TEXT("R")})
    {
        XMLUIData* Read = Imported.GetData(FString(TEXT("Main.")) + Name, nullptr);
        ASSERT_NE(Read, nullptr) << FString(Name).ToUtf8();
        EXPECT_EQ(RecordBytes(*Read), RecordBytes(*Original.GetData(FString(TEXT("Main.")) + Name, nullptr)))
            << FString(Name).ToUtf8();
    }
    // Each record ends with the element's own fields in their fixed order.
    using S = FString;
    // Comparing two records written by the same code cannot reveal a changed layout, so the
    // expected fields are spelled out. E begins with 2, the number for Mail. In C the 1 and 0 are
    // checked and leftAlign, which differ so that a swap would show. R is id, group, state (4, 7,
    // 1), although the XML gives the state before the group.
    const struct
    {
        const TCHAR* Name;
        TArray<BYTE> OwnFields;
    } Records[] = {
        {TEXT("E"), Written(INT(2), S(TEXT("SampleUI.Button.Normal")), S(TEXT("SampleUI.Button.Pushed")),
                            S(TEXT("SampleUI.Button.Normal_over")), S(TEXT("Test.Glow1")), S(TEXT("Test.Glow2")),
                            S(TEXT("Off")))},
        {TEXT("C"), Written(INT(12), S(TEXT("Opt")), INT(1), INT(0), INT(80), S(TEXT("K")), S(TEXT("U")), S(TEXT("D")),
                            S(TEXT("DC")))},
        {TEXT("R"), Written(INT(4), INT(7), INT(1))},
    };
    for (const auto& Record : Records)
    {
        const TArray<BYTE> Bytes = RecordBytes(*Imported.GetData(FString(TEXT("Main.")) + Record.Name, nullptr));
        // Only as many bytes as the expected fields take up are compared, counted from the end;
        // whatever the record writes before them is not checked here.
        EXPECT_EQ(Tail(Bytes, Record.OwnFields.Num()), Record.OwnFields) << FString(Record.Name).ToUtf8();
    }
    XMLEffectButtonData* Effect = Definition<XMLEffectButtonData>(TEXT("E"), Imported);
    ASSERT_NE(Effect, nullptr);
    EXPECT_EQ(Effect->GetEffectType(), 2);
    EXPECT_TEXT_EQ(Effect->GetDisableTex(), TEXT("Off"));
    EXPECT_TEXT_EQ(Effect->GetEffectTex1(), TEXT("Test.Glow1"));
    XMLCheckBoxData* Bare = Definition<XMLCheckBoxData>(TEXT("Bare"), Imported);
    ASSERT_NE(Bare, nullptr);
    // Bare extends C, whose id is 12. The record must still say that Bare gave no id itself, or an
    // inherited value would turn into its own after a reload.
    EXPECT_EQ(Bare->GetOwnTitleIndex(), XML_UNDEFINED_INT);
    EXPECT_TEXT_EQ(Bare->GetOwnTitleText(), TEXT("T"));
    XMLRadioButtonData* Radio = Definition<XMLRadioButtonData>(TEXT("R"), Imported);
    ASSERT_NE(Radio, nullptr);
    EXPECT_EQ(Radio->GetRadioGroupID(), 7);
    EXPECT_EQ(Radio->GetChecked(), 1);
}

TEST_F(ButtonElementsTest, AnEffectButtonIsBuiltWithItsTypeTexturesAndOptionalDisableTexture)
{
    // The two buttons differ in type and in whether they name a disable texture, which covers both
    // ways of building the control in one window.
    Define(Element("EffectButton", "Quest", std::string(" Type=\"Quest\" DisableTex=\"SampleUI.Button.Disabled\"") +
                                                EffectTextures) +
           Element("EffectButton", "Plain", std::string(" Type=\"Tutorial\"") + EffectTextures));
    NCEffectButton* Quest = Created<NCEffectButton>(TEXT("Quest"));
    ASSERT_NE(Quest, nullptr);
    // The definition holds the word Quest as the number 1; the control must end up with the
    // matching enum value.
    EXPECT_EQ(Quest->GetType(), NCEffectButton::ET_Quest);
    EXPECT_TEXT_EQ(Quest->GetForeground(), TEXT("SampleUI.Button.Normal"));
    EXPECT_TEXT_EQ(Quest->GetHighlight(), TEXT("SampleUI.Button.Normal_over"));
    EXPECT_TEXT_EQ(Quest->GetEffectTex1(), TEXT("Test.Glow1"));
    EXPECT_TEXT_EQ(Quest->GetEffectTex2(), TEXT("Test.Glow2"));
    EXPECT_TEXT_EQ(Quest->GetDisableTexture(), TEXT("SampleUI.Button.Disabled"));
    EXPECT_TEXT_EQ(Quest->GetFullPathNameW(), TEXT("Main.Quest"));

    NCEffectButton* Plain = Created<NCEffectButton>(TEXT("Plain"));
    ASSERT_NE(Plain, nullptr);
    EXPECT_EQ(Plain->GetType(), NCEffectButton::ET_Tutorial);
    // The undefined marker from the definition must not reach the control as if it were a texture
    // name.
    EXPECT_TRUE(Plain->GetDisableTexture().IsEmpty());
}

TEST_F(ButtonElementsTest, ACheckBoxShowsItsTextOverItsIdAndKeepsItsOwnTexturesWhereNoneAreNamed)
{
    Define(Element("CheckBox", "Both", CheckBoxAttributes) + Element("CheckBox", "ById", " string=\"12\""));
    NCCheckBox* Both = Created<NCCheckBox>(TEXT("Both"));
    ASSERT_NE(Both, nullptr);
    EXPECT_TEXT_EQ(Both->GetTitleText(), TEXT("Opt"));
    // With both forms given the text wins: the id 12 is not kept, and the index reads -1.
    EXPECT_EQ(Both->GetTitleIndex(), -1);
    EXPECT_TRUE(Both->IsChecked());
    EXPECT_TRUE(Both->GetLeftAligned());
    EXPECT_EQ(Both->GetMaxWidth(), 80);
    FString Checked, Unchecked, Disabled, DisabledChecked;
    // Fills all four strings through its parameters; one of them is looked at for each box.
    Both->GetTex(Checked, Unchecked, Disabled, DisabledChecked);
    EXPECT_TEXT_EQ(Checked, TEXT("SampleUI.Button.Pushed"));

    NCCheckBox* ById = Created<NCCheckBox>(TEXT("ById"));
    ASSERT_NE(ById, nullptr);
    EXPECT_EQ(ById->GetTitleIndex(), 12);
    EXPECT_TRUE(ById->GetTitleText().IsEmpty());
    EXPECT_FALSE(ById->IsChecked());
    ById->GetTex(Checked, Unchecked, Disabled, DisabledChecked);
    // The definition has no texture name for this state, and that must not wipe out the one the
    // control set for itself.
    EXPECT_TEXT_EQ(Unchecked, TEXT("QvUI.Control.CheckBox"));
}

// A caption text alone reads without an error, but only a caption string id of the box's own makes
// the box: the box fails, and with it the window that holds it.
TEST_F(ButtonElementsTest, ACheckBoxWithOnlyACaptionTextIsReadButNotCreated)
{
    Define(Element("CheckBox", "TextOnly", " TitleText=\"Opt\""));
    // The store is written to memory, emptied and read back, so the window below is made from
    // loaded records and not from the parsed document.
    const TArray<BYTE> Bytes = ToBytes(Store());
    Store().DestroyUIData();
    ASSERT_TRUE(Store().LoadXdat(Bytes));
    FLogCapture Log;
    Manager()->CreateWindowByName(TEXT("Main"));
    // The two messages show the failure moving up: first the box reports that it could not be
    // made, then the window names the child it failed on.
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - XMLCheckBoxData(TextOnly):Creation failed!")));
    EXPECT_TRUE(Log.Contains(TEXT("XMLWindowData(Main):failed to create child window(TextOnly)!!")));
}

TEST_F(ButtonElementsTest, ARadioButtonIsBuiltInItsGroupOrInGroupMinusOne)
{
    // Ids, states and groups all differ between the two buttons, so a value that ended up on the
    // wrong one would show.
    Define(Element("RadioButton", "Grouped", " sysstring=\"4\" isChecked=\"true\" radioGroupID=\"7\"") +
           Element("RadioButton", "Loose", " sysstring=\"5\" isChecked=\"false\""));
    NCRadioButton* Grouped = Created<NCRadioButton>(TEXT("Grouped"));
    NCRadioButton* Loose = Created<NCRadioButton>(TEXT("Loose"));
    ASSERT_NE(Grouped, nullptr);
    ASSERT_NE(Loose, nullptr);
    EXPECT_EQ(Grouped->GetRadioGroupID(), 7);
    EXPECT_TRUE(Grouped->IsChecked());
    EXPECT_EQ(Grouped->GetTitleIndex(), 4);
    // An undefined group in the definition becomes -1 on the control, so the marker itself is not
    // used as a group number.
    EXPECT_EQ(Loose->GetRadioGroupID(), -1);
    EXPECT_FALSE(Loose->IsChecked());
}

// An exception that passes through an element's operation leaves the operation's name in the log:
// here a log that fails at each element's own reading message, and an archive that fails on write.
TEST_F(ButtonElementsTest, AnExceptionThroughAnElementsOperationNamesTheOperation)
{
    const struct
    {
        const char* Tag;
        const TCHAR* Operation;
    } Cases[] = {{"CheckBox", TEXT("XMLCheckBoxData::Process")},
                 {"RadioButton", TEXT("XMLRadioButtonData::Process")},
                 {"EffectButton", TEXT("XMLEffectButtonData::Process")}};
    for (const auto& Case : Cases)
    {
        XMLDocument* Document = nullptr;
        // The element has no attributes, since the failing log is expected to stop Process at its
        // reading message.
        const FString File = WriteDocument(std::string(Case.Tag) + ".xml", Element(Case.Tag, "E", ""));
        ASSERT_TRUE(XMLManager::GetObj()->LoadDocument(File, &Document));
        XMLNode* Node = nullptr;
        // The node is fetched by hand so that Process can be called on it directly, without going
        // through a manager's store.
        ASSERT_TRUE(Document->GetRootNode(TEXT("QvUI"))->GetUniqueChildNode(FString::FromUtf8(Case.Tag), &Node));
        // This record never goes into a store, so the test owns it and has to free it.
        std::unique_ptr<XMLUIData> Data(XMLDataManager::CreateUIData(FString::FromUtf8(Case.Tag)));
        ASSERT_NE(Data, nullptr);
        FLogCapture Log;
        {
            // The failing log lives only for this block, around the one call that should throw.
            // Log is declared before it and outlives it, so the captured lines can still be read
            // afterwards.
            FThrowingLog Failing(NAME_XMLUI);
            EXPECT_ANY_THROW(Data->Process(Node, FString()));
        }
        EXPECT_NE(FThrowingLog::UnwindLines(Log).FindItemIndex(FString(Case.Operation)), INDEX_NONE) << Case.Tag;
        // The exception was expected, so the error history is emptied to keep its text out of the
        // next case and of later tests.
        GErrorHist.Empty();
    }

    // The definition is read in full before any archive is involved, so the exception below can be
    // put down to the failing write.
    Define(Element("EffectButton", "E", std::string(" Type=\"Mail\"") + EffectTextures));
    XMLEffectButtonData* Data = Definition<XMLEffectButtonData>(TEXT("E"));
    ASSERT_NE(Data, nullptr);
    FLogCapture Log;
    FFailingArchive Failing;
    EXPECT_ANY_THROW(Data->Serialize(Failing));
    // INDEX_NONE would mean that the operation's name is not among the unwind lines.
    EXPECT_NE(FThrowingLog::UnwindLines(Log).FindItemIndex(FString(TEXT("XMLEffectButtonData::Serialize"))), INDEX_NONE);
    GErrorHist.Empty();
}
