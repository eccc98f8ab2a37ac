/*
 * Runs small documents through ProcessFile into an XMLDataManager and checks what the store then
 * holds, what was logged and what the element factory makes. Most tests write their documents to
 * the scratch folder, process them into a fresh store and read the windows or shared definitions
 * back. An FLogCapture is created just before the step whose messages matter, so earlier output
 * stays out of it. The language, the editor flag and the debug flag are globals that steer
 * processing, so a test sets them before the call that depends on them.
 */
#include "DefinitionsTest.h"

#include "Elements/XMLButtonData.h"
#include "Elements/XMLGaugeData.h"
#include "Elements/XMLHeadDisplayDefinition.h"

#include <memory>

#include "Elements/XMLFontDefinition.h"

// The two names sit in different documents, so the check has to cover the whole store and not just
// the file being read. The message spells the name as the second document does.
TEST_F(DefinitionsTest, ADuplicateTopLevelWindowNameInAnyCaseIsRefused)
{
    XMLDataManager Store;
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("First.xml", Window("Main"))));
    FLogCapture Log;
    // "Other" stands before the duplicate on purpose: it shows that a refused document still
    // leaves its earlier windows behind, which a caller that gets false must expect.
    EXPECT_FALSE(ProcessFile(Store, WriteDocument("Second.xml", Window("Other") + Window("MAIN"))));
    EXPECT_TRUE(Log.Contains(TEXT("XMLDataManager:duplicated window name=MAIN!!")));
    // What came before the duplicate stays; the duplicate is not stored.
    ASSERT_EQ(Store.GetWindowDataList().Num(), 2);
    EXPECT_TEXT_EQ(Store.GetWindowDataList()[0]->GetName(), TEXT("Main"));
    EXPECT_TEXT_EQ(Store.GetWindowDataList()[1]->GetName(), TEXT("Other"));
}

// The element factory makes the head display definition too (it takes only the steps every
// definition shares inside a window), and nothing for a name it does not know.
TEST_F(DefinitionsTest, TheElementFactoryKnowsTheHeadDisplayDefinition)
{
    // The factory hands back a plain pointer that the caller must free, hence the unique_ptr.
    const std::unique_ptr<XMLUIData> HeadDisplay(XMLDataManager::CreateUIData(TEXT("HeadDisplayDefinition")));
    ASSERT_NE(HeadDisplay, nullptr);
    EXPECT_NE(dynamic_cast<XMLHeadDisplayDefinition*>(HeadDisplay.get()), nullptr);
    EXPECT_TEXT_EQ(HeadDisplay->GetType(), TEXT("HeadDisplayDefinition"));
    EXPECT_EQ(XMLDataManager::CreateUIData(TEXT("HeadDisplay")), nullptr);
}

// A foreign root counts as success, not as an error: ProcessFile returns true, and the Window
// inside is not picked up although it is in the expected namespace.
TEST_F(DefinitionsTest, ADocumentWithAnotherRootContributesNothing)
{
    XMLDataManager Store;
    EXPECT_TRUE(ProcessFile(Store, WriteScratch("Other.xml", "<Other xmlns=\"urn:pandrel:ui\"><Window/></Other>")));
    EXPECT_TRUE(IsEmpty(Store));
}

TEST_F(DefinitionsTest, SharedDefinitionsAreReadAndALaterFontDefinitionReplacesTheFirst)
{
    XMLDataManager Store;
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("A.xml", R"(<Shortcut name="Keys"/><FontDefinition defaultFontName="First"><DefaultColor R="1" G="2" B="3"/></FontDefinition>
<Style Name="S1" FontName="F"/><Style Name="S2" FontName="F"/>)")));
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("B.xml", R"(<FontDefinition defaultFontName="Second"><DefaultColor R="1" G="2" B="3"/></FontDefinition><DefaultPosition name="D"/>)")));
    EXPECT_EQ(Store.GetShortcuts().Num(), 1);
    EXPECT_EQ(Store.GetStyles().Num(), 2);
    EXPECT_EQ(Store.GetDefaultPositions().Num(), 1);
    EXPECT_TEXT_EQ(Store.GetFontDefinition()->GetDefaultFontName(), TEXT("Second"));
}

// The overlay lies beside the document and is named after it: "Loc.xml" goes with
// "Loc_localization.xml".
TEST_F(DefinitionsTest, TheOverlayOfTheCurrentLanguageIsAppliedBeforeProcessing)
{
    const FString Document = WriteDocument("Loc.xml", Window("Main", std::string(), " title=\"1\""));
    // The German blocks hold the edge cases. Title becomes 3, and the empty value after it leaves
    // that 3 in place. The path to a:Missing matches nothing and is only logged. A second block of
    // the same language is applied too, which renames the window to "Haupt". The overlay itself
    // does not declare the prefix a that its paths use.
    WriteScratch("Loc_localization.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<QvUILocalization xmlns="urn:pandrel:ui">
  <Localization Language="English">
    <LocalizationElement XPath="/a:QvUI/a:Window/@title" Value="2"/>
  </Localization>
  <Localization Language="Germany">
    <LocalizationElement XPath="/a:QvUI/a:Window/@title" Value="3"/>
    <LocalizationElement XPath="/a:QvUI/a:Window/@title" Value=""/>
    <LocalizationElement XPath="/a:QvUI/a:Missing/@title" Value="4"/>
  </Localization>
  <Localization Language="Germany">
    <LocalizationElement XPath="/a:QvUI/a:Window/a:DefaultProperty/@name" Value="Haupt"/>
  </Localization>
</QvUILocalization>
)");
    // Language 1 takes the English block and 10 the German ones. With 0 no block applies, so the
    // title 1 and the name "Main" of the document remain.
    const struct
    {
        INT Language;
        INT Title;
        const TCHAR* Name;
    } Cases[] = {{1, 2, TEXT("Main")}, {10, 3, TEXT("Haupt")}, {0, 1, TEXT("Main")}};
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.Language;
        // The store must be new in each pass: in a shared one the second "Main" would be refused
        // as a duplicate.
        XMLDataManager Store;
        FLogCapture Log;
        ASSERT_TRUE(ProcessFile(Store, Document));
        ASSERT_EQ(Store.GetWindowDataList().Num(), 1);
        EXPECT_EQ(Store.GetWindowDataList()[0]->GetTitle(), Case.Title) << Case.Language;
        EXPECT_TEXT_EQ(Store.GetWindowDataList()[0]->GetName(), Case.Name) << Case.Language;
        // Only the German block has the path that matches nothing, so the other languages must not
        // log it.
        EXPECT_EQ(Log.Contains(TEXT("Localization:cannot find property(XPath=/a:QvUI/a:Missing/@title)!!")), Case.Language == 10);
        // Drops the XMLManager singleton, so that the next pass does not work with the one this
        // pass used.
        TSingleton<XMLManager>::DestroyObj();
    }
}

// The overlay is found as any file lookup finds a file: its name in any letter case; a folder
// of that name is no overlay.
TEST_F(DefinitionsTest, TheOverlayIsFoundInAnyLetterCaseButNeverAsAFolder)
{
    const std::string Overlay = R"(<?xml version="1.0" encoding="UTF-8"?>
<QvUILocalization xmlns="urn:pandrel:ui">
  <Localization Language="English">
    <LocalizationElement XPath="/a:QvUI/a:Window/@title" Value="2"/>
  </Localization>
</QvUILocalization>
)";
    const struct
    {
        const char* Document;
        const char* OverlayName;
        UBOOL bFolder;
        INT Title;
    } Cases[] = {{"Exact.xml", "Exact_localization.xml", 0, 2},
                 {"Upper.xml", "UPPER_LOCALIZATION.XML", 0, 2},
                 {"Folder.xml", "Folder_localization.xml", 1, 1}};
    // With English set in every case, title 2 means that the overlay was applied and title 1 that
    // it was not.
    GLanguageType = 1;
    for (const auto& Case : Cases)
    {
        // Each case has a document name of its own, because the files of earlier cases stay in the
        // same scratch folder.
        const FString Document = WriteDocument(Case.Document, Window("Main", std::string(), " title=\"1\""));
        if (Case.bFolder)
            std::filesystem::create_directory(Scratch / Case.OverlayName);
        else
            WriteScratch(Case.OverlayName, Overlay);
        XMLDataManager Store;
        FLogCapture Log;
        ASSERT_TRUE(ProcessFile(Store, Document)) << Case.Document;
        ASSERT_EQ(Store.GetWindowDataList().Num(), 1);
        EXPECT_EQ(Store.GetWindowDataList()[0]->GetTitle(), Case.Title) << Case.Document;
        // The folder must be passed over silently, not reported as an overlay that cannot be read.
        EXPECT_EQ(Log.Lines().Num(), 0) << Case.Document;
        TSingleton<XMLManager>::DestroyObj();
    }
}

TEST_F(DefinitionsTest, TheSampleDocumentsValidateAndFillTheStore)
{
    // The schema has to be loaded before the documents are processed, or they would not be checked
    // against it.
    ASSERT_TRUE(XMLManager::GetObj()->LoadSchema(InterfaceFile("Schema.xsd")));
    GLanguageType = 10;
    XMLDataManager Store;
    for (const char* Name : {"SampleWnd.xml", "SampleOptionWnd.xml"})
        ASSERT_TRUE(ProcessFile(Store, InterfaceFile(Name))) << Name;
    XMLWindowData* Sample = Store.FindWindowData(TEXT("SampleWnd"));
    ASSERT_NE(Sample, nullptr);
    EXPECT_EQ(Sample->GetChildList()->Num(), 3);
}

// Freeing the shared definitions frees the styles with their own start and end messages.
TEST_F(DefinitionsTest, FreeingTheSharedDefinitionsReportsTheStyles)
{
    XMLDataManager Store;
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("A.xml", R"(<Style Name="S1" FontName="F"/>)")));
    ASSERT_EQ(Store.GetStyles().Num(), 1);
    const UBOOL bShowInfo = GQvShowUIScriptDebugInfo;
    GQvShowUIScriptDebugInfo = 1;
    // Made before the capture starts, so that nothing its creation may log ends up among the lines
    // checked below.
    XMLUIManager::GetObj();
    FLogCapture Log;
    Store.DestroyData();
    // Put back before the checks, so the flag is restored whether or not they pass.
    GQvShowUIScriptDebugInfo = bShowInfo;
    EXPECT_EQ(Store.GetStyles().Num(), 0);
    for (const TCHAR* Line : {TEXT("Starting to destroy Styles..."), TEXT("Finished destroying Styles with no error.")})
        EXPECT_TRUE(Log.Contains(Line)) << FString(Line).ToUtf8();
}

// In the UI editor a path starts among the editor's definitions only: a running window's name is
// a mismatch there.
TEST_F(DefinitionsTest, InTheEditorAPathStartsAmongTheEditorsDefinitionsOnly)
{
    // This window is read while the editor flag is still off, which makes it a running window and
    // not one of the editor's.
    XMLDataManager Store;
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("Run.xml", Window("Running"))));
    // The destructor clears the flag on every way out, also when an ASSERT below returns early; a
    // flag left on would change the tests that follow.
    struct FEditorMode
    {
        FEditorMode() { GQvIsUIEditor = 1; }
        ~FEditorMode() { GQvIsUIEditor = 0; }
    } EditorMode;
    ASSERT_TRUE(ProcessFile(Store, WriteDocument("Edit.xml", Window("Edited"))));
    EXPECT_NE(Store.GetData(TEXT("Edited"), nullptr), nullptr);
    FLogCapture Log;
    EXPECT_EQ(Store.GetData(TEXT("Running"), nullptr), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("mismatched window data : Running")));
}

// Element names are known in any letter case: each gives a definition of its element's class.
TEST_F(DefinitionsTest, TheElementFactoryKnowsNamesInAnyLetterCase)
{
    const struct
    {
        const TCHAR* Name;
        // Lambdas without captures convert to this plain function pointer, so each row can carry
        // its own dynamic_cast.
        bool (*IsItsClass)(XMLUIData*);
    } Cases[] = {
        {TEXT("button"), [](XMLUIData* Data) { return dynamic_cast<XMLButtonData*>(Data) != nullptr; }},
        {TEXT("WINDOW"), [](XMLUIData* Data) { return dynamic_cast<XMLWindowData*>(Data) != nullptr; }},
        {TEXT("progress"), [](XMLUIData* Data) { return dynamic_cast<XMLProgressData*>(Data) != nullptr; }},
        {TEXT("Headdisplaydefinition"),
         [](XMLUIData* Data) { return dynamic_cast<XMLHeadDisplayDefinition*>(Data) != nullptr; }},
    };
    for (const auto& Case : Cases)
    {
        const std::unique_ptr<XMLUIData> Data(XMLDataManager::CreateUIData(Case.Name));
        EXPECT_TRUE(Data && Case.IsItsClass(Data.get())) << FString(Case.Name).ToUtf8();
    }
    // The whole name must match: "Buttons" begins with a known name and still gives nothing.
    EXPECT_EQ(std::unique_ptr<XMLUIData>(XMLDataManager::CreateUIData(TEXT("Buttons"))), nullptr);
}
