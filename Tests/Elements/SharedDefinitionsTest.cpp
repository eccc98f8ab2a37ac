// The document-level definitions (fonts, styles, chat channels, key-binding groups, the name-plate
// layout): what they read, the bytes they leave in the cache, and what reaches each manager when
// the windows are created.
#include "DefinitionsTest.h"

#include "Chat/NCChatChannelManager.h"
#include "Elements/XMLChatChannelDefinition.h"
#include "Elements/XMLFontDefinition.h"
#include "Elements/XMLHeadDisplayDefinition.h"
#include "Elements/XMLShortcutData.h"
#include "Elements/XMLStyleData.h"
#include "FontFace.h"
#include "GameData.h"
#include "Handlers/NCShortcutManager.h"
#include "Loader/XMLNode.h"
#include "Overlays/NCTargetNameManager.h"
#include "Window/NStyleManager.h"
#include "WinDirectory.h"

namespace
{
// Runs the record's own Serialize against a writer over a growing byte array, so the tests compare
// exactly what the record puts in the cache. Any type with a Serialize that takes the writer will
// do.
TArray<BYTE> SharedRecordBytes(auto& Record)
{
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    Record.Serialize(Writer);
    return Bytes;
}

// The bytes of the values written one after the other.
template <typename... T>
TArray<BYTE> SharedExpectedBytes(T... Values)
{
    TArray<BYTE> Bytes;
    // The fold below writes left to right, so the argument order is the byte order. The type of
    // each argument decides how it is written: a bare 7 goes out as an int and a text has to be
    // wrapped in FString.
    FBufferWriter Writer(Bytes);
    (Writer << ... << Values);
    return Bytes;
}
}

class SharedDefinitionsTest : public DefinitionsConsoleTest
{
protected:
    void SetUp() override
    {
        DefinitionsConsoleTest::SetUp();
        // A fatal failure inside StartConsole would only leave StartConsole. Wrapped like this it
        // leaves SetUp too, and GoogleTest then skips the test body, which would otherwise reach
        // into a console that did not start.
        ASSERT_NO_FATAL_FAILURE(StartConsole());
    }

    UFontManager* Fonts() { return Engine.GetFontManager(); }

    // Reads the document into the store; the document itself always loads.
    void Define(const std::string& Body)
    {
        // The assertion returns from Define only. A document that does not load marks the test as
        // failed, but the calling test body still runs on.
        ASSERT_TRUE(ProcessFile(Store(), WriteDocument("Shared.xml", Body)));
    }
};

TEST_F(SharedDefinitionsTest, FontsReachTheFontManagerWithTheirPropertiesAndTheDefault)
{
    Define(SharedDefinitions);
    // The capture starts after the document has been read, so the check for "ERROR" at the end
    // covers the creation of the fonts alone.
    FLogCapture Log;
    EXPECT_TRUE(Store().CreateFontDefinition());
    const FONTID Sans = Fonts()->GetFont(TEXT("Sans"));
    const FONTID Bold = Fonts()->GetFont(TEXT("Bold"));
    // This has to be fatal: the checks below dereference the face of each font.
    ASSERT_TRUE(Sans.IsValid() && Bold.IsValid());
    EXPECT_EQ(Fonts()->GetLineGap(Sans), 2);
    // Sans has a shadow and no stroke, Bold a stroke and no shadow, so a property that leaked from
    // one face to the other would show up in the zero checks.
    const FontProperty SansProperty = Fonts()->GetFace(Sans)->Property;
    EXPECT_EQ(SansProperty.Shadow, 1);
    EXPECT_EQ(SansProperty.ShadowOffsetX, 3);
    EXPECT_EQ(SansProperty.ShadowOffsetY, 3);
    EXPECT_EQ(SansProperty.Stroke, 0);
    const FontProperty BoldProperty = Fonts()->GetFace(Bold)->Property;
    EXPECT_EQ(BoldProperty.Stroke, 1);
    EXPECT_EQ(BoldProperty.StrokeVolume, 1);
    EXPECT_EQ(BoldProperty.Shadow, 0);
    EXPECT_EQ(Fonts()->GetFace(Bold)->UnderLineOffset, 1);
    EXPECT_EQ(Fonts()->GetDefaultFontID(), Sans);
    // The colour is packed as alpha, red, green, blue with a full alpha byte: 0xFFFF8000 is red
    // 255, green 128, blue 0.
    EXPECT_EQ(Fonts()->GetDefaultColor(), 0xFFFF8000u);
    EXPECT_FALSE(Log.Contains(TEXT("ERROR")));
}

TEST_F(SharedDefinitionsTest, AFaceThatCannotBeMadeIsReportedAndTheOthersAndTheDefaultStillAre)
{
    // The face that cannot be made comes first, so a creation loop that stopped at it would never
    // reach Sans. The blue of 300 is 0x12C; added in unchanged, its upper 1 would land in the
    // green byte and give 0xFF00012C.
    Define(R"(<FontDefinition defaultFontName="Sans"><DefaultColor R="0" G="0" B="300"/>
<FontData name="Gone" fileName="NoSuchFont.ttf" size="12" index="1"/><FontData name="Sans" fileName="DejaVuSans.ttf" size="12"/></FontDefinition>)");
    FLogCapture Log;
    // One failed face does not make the whole call fail: it still returns true, and the log is the
    // only sign of the loss.
    EXPECT_TRUE(Store().CreateFontDefinition());
    EXPECT_TRUE(Log.Contains(TEXT("FontData Creation Failed name : Gone, fileName : NoSuchFont.ttf, size : 12, index : 1")));
    EXPECT_TRUE(Fonts()->GetFont(TEXT("Sans")).IsValid());
    EXPECT_EQ(Fonts()->GetDefaultFontID(), Fonts()->GetFont(TEXT("Sans")));
    // A component past 255 is kept to 255 rather than spilling into green.
    EXPECT_EQ(Fonts()->GetDefaultColor(), 0xFF0000FFu);
}

TEST_F(SharedDefinitionsTest, FontFieldsTakeTheirDefaultsAndTheWindowsLocationPointsIntoTheFontsFolder)
{
    // Nothing is created from this document, only the read records are looked at, so the font
    // files need not exist. An unknown stroke volume such as "wide" reads as 0, and a shadow with
    // only offsetX="2" gets 3 for its Y offset.
    Define(R"(<FontDefinition defaultFontName="A"><DefaultColor R="1" G="2" B="3"/>
<FontData name="A" fileName="a.ttf" size="9"><Stroke volume="wide"/><Shadow offsetX="2"/></FontData>
<FontData name="B" fileName="b.ttf" size="9" location="windows" underlineOffset="4" lineGap="0"/></FontDefinition>)");
    const XMLFontDefinition* Definition = Store().GetFontDefinition();
    ASSERT_NE(Definition, nullptr);
    ASSERT_EQ(Definition->GetFonts().Num(), 2);
    const XMLFontData& A = *Definition->GetFonts()[0];
    // A line gap that is not given has its own value, NoLineGap, because 0 is a valid gap: font B
    // asks for lineGap="0" and must read back 0.
    EXPECT_EQ(A.GetLineGap(), XMLFontData::NoLineGap);
    EXPECT_EQ(A.GetUnderLineOffset(), 1);
    EXPECT_EQ(A.GetProperty().StrokeVolume, 0);
    EXPECT_EQ(A.GetProperty().ShadowOffsetX, 2);
    EXPECT_EQ(A.GetProperty().ShadowOffsetY, 3);
    EXPECT_TEXT_EQ(A.GetFilePath(), TEXT("a.ttf"));
    const XMLFontData& B = *Definition->GetFonts()[1];
    // B has no stroke, no shadow and no index="true", so no property record goes with it.
    EXPECT_FALSE(B.HasProperty());
    EXPECT_EQ(B.GetLineGap(), 0);
    EXPECT_EQ(B.GetUnderLineOffset(), 4);
    EXPECT_TEXT_EQ(B.GetFilePath(), TEXT("C:\\Windows\\Fonts\\b.ttf"));
}

// A face of the location "windows" is looked for in the Fonts folder of the Windows folder, as
// the failure report shows; without a Windows folder to be had, under its file name alone.
TEST_F(SharedDefinitionsTest, AWindowsFontIsLookedForInTheWindowsFontsFolder)
{
    // Puts the stub's Windows folder back when the test ends, also when a fatal assertion leaves
    // it early. Otherwise the folder set last would still be in force for the tests that run
    // afterwards.
    struct FWindowsFolderReset
    {
        ~FWindowsFolderReset() { Win32Stub_ResetWindowsDirectory(); }
    } Reset;
    Define(R"(<FontDefinition defaultFontName="Sans"><DefaultColor R="1" G="2" B="3"/>
<FontData name="Gone" fileName="NoSuchFont.ttf" size="12" location="windows"/>
<FontData name="Sans" fileName="DejaVuSans.ttf" size="12" location="windows"/></FontDefinition>)");
    const struct
    {
        const TCHAR* Folder;
        const TCHAR* Path;
    } Cases[] = {
        {WindowsFolderDefault, TEXT("C:\\Windows\\Fonts\\NoSuchFont.ttf")},
        {TEXT("D:\\System"), TEXT("D:\\System\\Fonts\\NoSuchFont.ttf")},
        {TEXT(""), TEXT("NoSuchFont.ttf")},
    };
    // The document is read once, before any of these folders is set, and the reported path still
    // follows each folder. The path therefore has to be worked out when it is asked for, not
    // stored while reading.
    for (const auto& Case : Cases)
    {
        Win32Stub_SetWindowsDirectory(Case.Folder);
        // A fresh capture for each folder, so that a report from an earlier pass cannot satisfy
        // the check.
        FLogCapture Log;
        EXPECT_TRUE(Store().CreateFontDefinition());
        EXPECT_TRUE(Log.Contains(
            *(TEXT("FontData Creation Failed name : Gone, fileName : ") + FString(Case.Path) + TEXT(", size : 12, index : 0"))))
            << Utf8(Case.Folder);
        EXPECT_TRUE(Fonts()->GetFont(TEXT("Sans")).IsValid()) << Utf8(Case.Folder);
    }
    // 300 characters are more than MAX_PATH (260). Win32's GetWindowsDirectory answers a buffer
    // that is too small with the length it needs, not with 0, so a test for 0 alone would take
    // this for success. The expected path is the bare file name, as with the empty folder.
    Win32Stub_SetWindowsDirectory(FString(std::u16string(300, u'W')));
    EXPECT_TEXT_EQ(Store().GetFontDefinition()->GetFonts()[0]->GetFilePath(), TEXT("NoSuchFont.ttf"))
        << "a folder longer than the buffer is not had";
}

// "index" read as true/false sets the property flag: "true" hands the face a property record
// with the flag set, though it has no stroke or shadow; a numeric index leaves the flag 0.
TEST_F(SharedDefinitionsTest, AnIndexOfTrueSetsThePropertyFlagOfTheFace)
{
    Define(R"(<FontDefinition defaultFontName="Flagged"><DefaultColor R="1" G="2" B="3"/>
<FontData name="Flagged" fileName="DejaVuSans.ttf" size="12" index="true"/>
<FontData name="Numbered" fileName="DejaVuSans.ttf" size="12" index="0"/>
<FontData name="Unflagged" fileName="DejaVuSans.ttf" size="12" index="false"/></FontDefinition>)");
    EXPECT_TRUE(Store().CreateFontDefinition());
    const struct
    {
        const TCHAR* Name;
        INT PropertyFlag;
    } Cases[] = {{TEXT("Flagged"), 1}, {TEXT("Numbered"), 0}, {TEXT("Unflagged"), 0}};
    for (const auto& Case : Cases)
    {
        const FONTID Font = Fonts()->GetFont(Case.Name);
        ASSERT_TRUE(Font.IsValid()) << Utf8(Case.Name);
        EXPECT_EQ(Fonts()->GetFace(Font)->Property.PropertyFlag, Case.PropertyFlag) << Utf8(Case.Name);
    }
    const XMLFontData& Flagged = *Store().GetFontDefinition()->GetFonts()[0];
    // The flag alone is enough for HasProperty, while the face index stays 0, since "true" is not
    // a number. The same attribute thus feeds two fields, and a reader of one must not disturb the
    // other.
    EXPECT_TRUE(Flagged.HasProperty());
    EXPECT_EQ(Flagged.GetFaceIndex(), 0);
}

// A shared definition that fails to read is reported and fails its document; the windows read
// before it stay in the store, and nothing of the failing definition is kept.
TEST_F(SharedDefinitionsTest, AFailingDefinitionFailsItsDocument)
{
    // Each body has one thing wrong: something missing, something unreadable, or a second layout
    // where one is allowed. The report must name that very thing. A key name that is not known,
    // such as "NoSuchKey", is reported in the same words as a missing key.
    const struct
    {
        const char* Body;
        const TCHAR* Report;
    } Cases[] = {
        {R"(<FontDefinition><DefaultColor R="1" G="2" B="3"/></FontDefinition>)", TEXT("XMLFontDefinition : defaultFontName unspecified")},
        {R"(<FontDefinition defaultFontName="A"/>)", TEXT("XMLFontDefinition: color unspecified")},
        {R"(<FontDefinition defaultFontName="A"><DefaultColor R="1" B="3"/></FontDefinition>)", TEXT("XMLFontDefinition: invalid Color type")},
        {R"(<FontDefinition defaultFontName="A"><DefaultColor R="1" G="2" B="3"/><FontData fileName="a.ttf" size="1"/></FontDefinition>)",
         TEXT("XMLFontData: name is not defined!!")},
        {R"(<FontDefinition defaultFontName="A"><DefaultColor R="1" G="2" B="3"/><FontData name="A" size="1"/></FontDefinition>)",
         TEXT("XMLFontData: fileName is not defined!!")},
        {R"(<FontDefinition defaultFontName="A"><DefaultColor R="1" G="2" B="3"/><FontData name="A" fileName="a.ttf"/></FontDefinition>)",
         TEXT("XMLFontData: size is not defined!!")},
        {R"(<Style FontName="F"/>)", TEXT("XMLStyleData: Name is not defined!!")},
        {R"(<Style Name="S"/>)", TEXT("XMLStyleData: FontName is not defined!!")},
        {R"(<ChatChannelDefinition><ChatChannel Index="0"/></ChatChannelDefinition>)", TEXT("XMLChatChannelDataDefinition: does not have Color")},
        {R"(<ChatChannelDefinition><ChatChannel Index="0"><Color R="0" B="0"/></ChatChannel></ChatChannelDefinition>)",
         TEXT("XMLChatChannelDataDefinition: invalid Color type")},
        {R"(<Shortcut name="Keys"><ShortcutItem key="NoSuchKey" command="C"/></Shortcut>)", TEXT("XMLShortcutData(Keys):key is not defined!!")},
        {R"(<Shortcut name="Keys"><ShortcutSpecialItem key="Ctrl"/></Shortcut>)", TEXT("XMLShortcutData(Keys):command is not defined!!")},
        {R"(<HeadDisplayDefinition><HeadDisplayElement/><HeadDisplayLayout/></HeadDisplayDefinition>)",
         TEXT("XMLHeadDisplayElement: typeName is not defined!!")},
        {R"(<HeadDisplayDefinition><HeadDisplayElement typeName="Name"><HeadDisplayElementState drawType="Text"/></HeadDisplayElement><HeadDisplayLayout/></HeadDisplayDefinition>)",
         TEXT("XMLHeadDisplayElementState: reserved is not defined!!")},
        {R"(<HeadDisplayDefinition><HeadDisplayElement typeName="Name"><HeadDisplayElementState reserved="0"/></HeadDisplayElement><HeadDisplayLayout/></HeadDisplayDefinition>)",
         TEXT("XMLHeadDisplayElementState: drawType is not defined!!")},
        {R"(<HeadDisplayDefinition><HeadDisplayLayout/><HeadDisplayLayout/></HeadDisplayDefinition>)",
         TEXT("XMLHeadDisplayDefinition: failed to load HeadDisplayLayout")},
        {R"(<HeadDisplayDefinition><HeadDisplayLayout><HeadDisplayRow><HeadDisplayCell/></HeadDisplayRow></HeadDisplayLayout></HeadDisplayDefinition>)",
         TEXT("XMLHeadDisplayLayout: typeName is not defined!!")},
    };
    for (const auto& Case : Cases)
    {
        // A store of its own for each body, so the counts below cannot include anything from an
        // earlier case.
        XMLDataManager Loaded;
        FLogCapture Log;
        // The window stands after the failing definition in this text and must be in the store all
        // the same, while the call as a whole returns false.
        EXPECT_FALSE(ProcessFile(Loaded, WriteDocument("Bad.xml", Case.Body + Window("Main")))) << Case.Body;
        EXPECT_TRUE(Log.Contains(Case.Report)) << Case.Body;
        // The message is accepted with or without a space after the colon, as both spellings are
        // in use.
        EXPECT_TRUE(Log.Contains(TEXT("XMLDataManager:failed to process")) ||
                    Log.Contains(TEXT("XMLDataManager: failed to process")))
            << Case.Body;
        EXPECT_EQ(Loaded.GetWindowDataList().Num(), 1) << Case.Body;
        // All five kinds are checked for every body, not just the kind that failed.
        EXPECT_TRUE(!Loaded.GetFontDefinition() && Loaded.GetStyles().Num() == 0 && !Loaded.GetChatChannelDefinition() &&
                    Loaded.GetShortcuts().Num() == 0 && !Loaded.GetHeadDisplayDefinition())
            << Case.Body;
    }
}

TEST_F(SharedDefinitionsTest, StylesRegisterWithTheirFontColourAndLineUnlessTheirFontIsMissing)
{
    // The styles look their font up by name in the font manager. This document defines no fonts,
    // so "F" has to be there before CreateStyles runs.
    Fonts()->CreateFixedFont(TEXT("F"), 6, 10);
    // Components missing from a style's colour count as 255: R="10" alone gives 0xFF0AFFFF. That
    // differs from the default font colour and the chat colours, where a missing component fails
    // the document. The unknown line word "dotted" is treated as no line given.
    Define(R"(<Style Name="Plain" FontName="F"/><Style Name="Red" FontName="F" Line="underLine"><Color R="10"/></Style>
<Style Name="Odd" FontName="F" Line="dotted"><Color R="1" G="2" B="3"/></Style><Style Name="Lost" FontName="NoFont"/>
<Style Name="Twice" FontName="F" Line="none"/><Style Name="Twice" FontName="F" Line="line-through"/>)");
    // In the record a missing colour is NoColor; the registered style has 0 in its place, as the
    // "Plain" row below shows.
    EXPECT_EQ(Store().GetStyles()[0]->GetColor(), XMLStyleData::NoColor);
    // The result is true although "Lost" has no font; that style is just not registered. Of the
    // two styles named "Twice" the later one wins, so its line is the line-through.
    EXPECT_TRUE(Store().CreateStyles());
    NStyleManager* Styles = NStyleManager::GetObj();
    const struct
    {
        const TCHAR* Name;
        DWORD Color;
        INT LineType;
    } Cases[] = {
        {TEXT("Plain"), 0, FLT_NotGiven},
        {TEXT("Red"), 0xFF0AFFFF, FLT_UnderLine},
        {TEXT("Odd"), 0xFF010203, FLT_NotGiven},
        {TEXT("Twice"), 0, FLT_LineThrough},
    };
    for (const auto& Case : Cases)
    {
        const FontDrawInfo* Style = Styles->GetStyleData(Case.Name);
        ASSERT_NE(Style, nullptr) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Style->Font, Fonts()->GetFont(TEXT("F")));
        EXPECT_EQ(Style->Color, Case.Color) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Style->LineType, Case.LineType) << FString(Case.Name).ToUtf8();
    }
    EXPECT_EQ(Styles->GetStyleData(TEXT("Lost")), nullptr);
}

TEST_F(SharedDefinitionsTest, ChatChannelColoursAreAddedInDocumentOrderAndFoundByPosition)
{
    NCChatChannelManager* Channels = Console->GetChatChannelManager();
    // With no channels added yet, position 0 gives the default colour.
    EXPECT_EQ(Channels->GetChannelColor(0), NCChatChannelManager::DefaultChannelColor);
    // Both channels carry Index="3" on purpose. They must still be found at positions 0 and 1,
    // which shows that the attribute does not decide where a colour goes.
    Define(R"(<ChatChannelDefinition><ChatChannel Index="3"><Color R="0" G="0" B="255"/></ChatChannel>
<ChatChannel Index="3"><Color R="255" G="0" B="0"/></ChatChannel></ChatChannelDefinition>)");
    EXPECT_TRUE(Store().CreateChatChannelDefinition());
    ASSERT_EQ(Channels->GetChannelColors().Num(), 2);
    EXPECT_EQ(Channels->GetChannelColor(0), 0xFF0000FFu);
    EXPECT_EQ(Channels->GetChannelColor(1), 0xFFFF0000u);
    // Position 7 is past the two channels and gives the same colour as position 0, rather than
    // reading beyond the array.
    EXPECT_EQ(Channels->GetChannelColor(7), 0xFF0000FFu);
}

TEST_F(SharedDefinitionsTest, ShortcutGroupsBindTheirKeysAndSpecialKeysInTheKeyBindingManager)
{
    // The second group has no name and is found under "undefined" once created. Its binding is
    // looked up as "B+ALT+SHIFT+PRESS": ALT comes before SHIFT although the document gives Shift
    // first, and the unknown action "Jump" ends up as PRESS.
    Define(std::string(SharedDefinitions) + R"(<Shortcut><ShortcutItem key="B" subkey1="Shift" subkey2="Alt" command="Back" action="Jump"/>
<ShortcutSpecialItem key="P" command="Unknown"/></Shortcut>)");
    const XMLShortcutData& Unnamed = *Store().GetShortcuts()[1];
    EXPECT_TEXT_EQ(Unnamed.GetState(), TEXT(""));
    EXPECT_EQ(Unnamed.GetModifiable(), 0);
    ASSERT_TRUE(Store().CreateShortcuts());
    NCShortcutManager* Shortcuts = Console->GetShortcutManager();
    // The lookup text is key, two sub-keys and action joined by plus signs. An unused sub-key
    // leaves its place empty, hence the double plus after CTRL.
    EXPECT_TEXT_EQ(FString(Shortcuts->GetGroupCommand(TEXT("Keys"), TEXT("A+CTRL++RELEASE"))), TEXT("Attack"));
    // Group names are matched without regard to case: "keys" finds the group "Keys".
    EXPECT_TEXT_EQ(Shortcuts->GetGroupState(TEXT("keys")), TEXT("GAMINGSTATE"));
    EXPECT_EQ(Shortcuts->IsModifiable(TEXT("Keys")), 1);
    EXPECT_TEXT_EQ(FString(Shortcuts->GetGroupCommand(TEXT("undefined"), TEXT("B+ALT+SHIFT+PRESS"))), TEXT("Back"));
    EXPECT_EQ(Shortcuts->GetSpecialKey(1), NCShortcutManager::GetInputKey(TEXT("Shift")));
    // The special item with the command "Unknown" binds nothing, so this key keeps its default,
    // and CreateShortcuts still reports success.
    EXPECT_EQ(Shortcuts->GetSpecialKey(0), NCShortcutManager::DefaultPKKey);
    // The group of another state is not active.
    EXPECT_EQ(Shortcuts->GetCommand(3, NCShortcutManager::GetInputKey(TEXT("A")), 17, 0, FString()), nullptr);
}

TEST_F(SharedDefinitionsTest, RestoringTheDefaultsReadsTheGroupsBackFromTheHeadOfTheCache)
{
    Define(SharedDefinitions);
    // RestoreDefault reads the groups from the saved cache, so the cache has to be written first.
    // CreateShortcuts is not called in this test; the bindings checked at the end can only come
    // from the restore.
    ASSERT_TRUE(Store().SaveXdat());
    NCShortcutManager* Shortcuts = Console->GetShortcutManager();
    // The group and a special key are given other values first, so the checks after the restore
    // also show that user changes are overwritten.
    Shortcuts->SetCommand(3, TEXT("Other"), NCShortcutManager::GetInputKey(TEXT("A")), 17, 0, TEXT("Keys"), TEXT("GamingState"), 1);
    Shortcuts->SetSpecialKey(TEXT("StandingAttack"), 65);
    Shortcuts->RestoreDefault();
    EXPECT_TEXT_EQ(FString(Shortcuts->GetGroupCommand(TEXT("Keys"), TEXT("A+CTRL++RELEASE"))), TEXT("Attack"));
    EXPECT_EQ(Shortcuts->GetSpecialKey(1), NCShortcutManager::GetInputKey(TEXT("Shift")));
    // The groups read for the restore are freed again.
    EXPECT_EQ(Store().GetShortcuts().Num(), 0);
}

TEST_F(SharedDefinitionsTest, TheHeadDisplayHandsItsLayoutAndStatesToTheNamePlatesAndIsFreed)
{
    // The "Name" cells take the size of system string 5 in the default font.
    Fonts()->CreateFixedFont(TEXT("Fixed"), 10, 12);
    Fonts()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
    // System string 5 has four characters, so in the fixed font of 10 by 12 its cell comes to 40
    // by 12. Font, default font and string must all be set before the definition is created, since
    // the cell is measured then.
    GQvGameData->SetSystemString(5, TEXT("Name"));
    // Besides the good entries the document holds ones that must fall away: a second "Name"
    // element reusing state 0, an element and a cell of unknown type. The last two rows have no
    // cells but still count as rows.
    Define(R"(<HeadDisplayDefinition>
<HeadDisplayElement typeName="Name"><HeadDisplayElementState reserved="0" drawType="Text" systemMsg="5" color="7"/>
<HeadDisplayElementState reserved="1" drawType="Image" texName="T" u1="1" v2="4"/></HeadDisplayElement>
<HeadDisplayElement typeName="Name"><HeadDisplayElementState reserved="0" drawType="Image" texName="Dropped"/></HeadDisplayElement>
<HeadDisplayElement typeName="NoSuchElement"><HeadDisplayElementState reserved="2" drawType="Text"/></HeadDisplayElement>
<HeadDisplayElement typeName="StatusBar"><HeadDisplayElementState reserved="2" drawType="Shape" systemMsg="4"/></HeadDisplayElement>
<HeadDisplayLayout offsetX="3" offsetY="-4"><HeadDisplayRow maxHeight="9"><HeadDisplayCell typeName="Name" reservedName="Big" width="8" offsetY="2"/>
<HeadDisplayCell typeName="Nothing" width="5"/></HeadDisplayRow><HeadDisplayRow startingPoint="false"/><HeadDisplayRow/></HeadDisplayLayout>
</HeadDisplayDefinition>)");
    // The repeated state is still in the read definition and is only dropped on creation. This
    // reference points into that definition, which CreateHeadDisplayDefinition frees, so it must
    // not be used after that call.
    const XMLHeadDisplayElement::ElementState& Image = *Store().GetHeadDisplayDefinition()->GetElement().GetElements()[1]->m_States[0];
    EXPECT_EQ(Image.m_iU1, XML_UNDEFINED_INT);
    EXPECT_EQ(Image.m_iV1, XML_UNDEFINED_INT);
    EXPECT_TRUE(Store().CreateHeadDisplayDefinition());
    EXPECT_EQ(Store().GetHeadDisplayDefinition(), nullptr);
    NCTargetNameManager* Plates = NCTargetNameManager::GetObj();
    const HeadDisplay::Layout& Layout = Plates->GetLayout();
    EXPECT_EQ(Layout.GetOffsetX(), 3);
    EXPECT_EQ(Layout.GetOffsetY(), -4);
    // The second row is the only one to carry startingPoint, if only as "false", and the layout
    // starts at index 1.
    EXPECT_EQ(Layout.GetStartingPoint(), 1);
    ASSERT_EQ(Layout.GetRows().Num(), 3);
    EXPECT_EQ(Layout.GetRows()[0].MaxHeight, 9);
    ASSERT_EQ(Layout.GetRows()[0].Cells.Num(), 1);
    // The measured 40 by 12 replaces the width="8" of the document, while the offsetY of 2 is
    // kept.
    EXPECT_EQ(Layout.GetRows()[0].Cells[0], (HeadDisplay::Cell{1, 0, 0, 2, 40, 12}));
    // The "Name" states: the first state numbered 0 stays, the image numbered 0 is dropped.
    const HeadDisplay::Element* Names = Plates->GetElement(1);
    const HeadDisplay::ElementStateInfo* Text = Names->FindState(0);
    ASSERT_NE(Text, nullptr);
    EXPECT_TRUE(Text->IsTextState());
    EXPECT_EQ(Text->GetStringID(), 5);
    EXPECT_EQ(Text->GetColor(), 7u);
    const HeadDisplay::ElementStateInfo* NameImage = Names->FindState(1);
    ASSERT_NE(NameImage, nullptr);
    EXPECT_TRUE(NameImage->IsImageState());
    EXPECT_EQ(NameImage->GetU1(), 1);
    EXPECT_EQ(NameImage->GetV2(), 4);
    // A draw type outside the words is a text state.
    const HeadDisplay::ElementStateInfo* Bar = Plates->GetElement(12)->FindState(2);
    ASSERT_NE(Bar, nullptr);
    EXPECT_TRUE(Bar->IsTextState());
    EXPECT_EQ(Bar->GetStringID(), 4);
}

TEST_F(SharedDefinitionsTest, CreatingTheWindowsAppliesEverySharedDefinition)
{
    Define(SharedDefinitions);
    // A single call has to bring in all the shared definitions; none of the separate Create
    // functions is called here. The checks below take one result from each manager.
    ASSERT_TRUE(Manager()->CreateWindows());
    EXPECT_EQ(Fonts()->GetDefaultFontID(), Fonts()->GetFont(TEXT("Sans")));
    ASSERT_NE(NStyleManager::GetObj()->GetStyleData(TEXT("S")), nullptr);
    EXPECT_EQ(Console->GetChatChannelManager()->GetChannelColors().Num(), 2);
    EXPECT_NE(Console->GetShortcutManager()->GetGroupCommand(TEXT("Keys"), TEXT("A+CTRL++RELEASE")), nullptr);
    EXPECT_EQ(NCTargetNameManager::GetObj()->GetLayout().GetRows().Num(), 2);
    EXPECT_EQ(Store().GetHeadDisplayDefinition(), nullptr);
}

TEST_F(SharedDefinitionsTest, CacheRecordsKeepTheirFieldOrder)
{
    Define(R"(<FontDefinition defaultFontName="N"><DefaultColor R="1" G="2" B="3"/>
<FontData name="N" fileName="F" location="L" size="7" index="2" lineGap="5" underlineOffset="6"><Stroke volume="thick"/><Shadow offsetX="8" offsetY="9"/></FontData></FontDefinition>
<HeadDisplayDefinition><HeadDisplayElement typeName="NickName"><HeadDisplayElementState reserved="3" drawType="Text" systemMsg="4" color="5"/>
<HeadDisplayElementState reserved="6" drawType="Image" texName="T" u1="1" v1="2" u2="3" v2="4"/></HeadDisplayElement>
<HeadDisplayLayout offsetX="7" offsetY="8"><HeadDisplayRow maxHeight="9" startingPoint="true"><HeadDisplayCell typeName="Name" width="1" height="2" offsetX="3" offsetY="4"/></HeadDisplayRow></HeadDisplayLayout></HeadDisplayDefinition>)");
    // In order: name, file, location, size 7, index 2, the property flag 0, the shadow with its
    // offsets (1, 8, 9), the stroke with its volume (1, 1), line gap 5 and underline offset 6. Old
    // caches stop loading if this order changes.
    EXPECT_EQ(SharedRecordBytes(*Store().GetFontDefinition()->GetFonts()[0]),
              SharedExpectedBytes(FString(TEXT("N")), FString(TEXT("F")), FString(TEXT("L")), 7, 2, 0, 1, 8, 9, 1, 1, 5, 6));
    // One element of type 4 with two states comes first: the text state (3, 0, 4, 5), then the
    // image state (6, 1, "T" and its four coordinates). The layout follows: offsets 7 and 8,
    // starting row 0, one row of height 9, and its one cell.
    EXPECT_EQ(SharedRecordBytes(*Store().GetHeadDisplayDefinition()),
              SharedExpectedBytes(1, 4, 2, 3, 0, 4, 5, 6, 1, FString(TEXT("T")), 1, 2, 3, 4, 7, 8, 0, 1, 9, 1, 1, 0, 1, 2, 3, 4));
    XMLHeadDisplayDefinition Empty;
    // An empty definition still writes five zeros: the element count, the two offsets, the
    // starting row and the row count.
    EXPECT_EQ(SharedRecordBytes(Empty), SharedExpectedBytes(0, 0, 0, 0, 0));
}
