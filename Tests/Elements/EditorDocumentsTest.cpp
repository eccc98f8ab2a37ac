// The UI editor's window documents: a document loaded as clones, a window written back as a
// document, and the round trip of a window through both.
#include "ElementsTest.h"

#include "ExactText.h"
#include "TempFolder.h"
#include "TestWindows.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLDocumentInfo.h"
#include "Loader/XMLUIManager.h"
#include "Window/NWndUtil.h"
#include "Window/ReadNesting.h"

#include <fstream>
#include <sstream>

namespace
{
// The tests write a document into the scratch folder, load it as a window, save that window and
// compare the saved text or its cache record with the source. The global GQvIsUIEditor steers all
// of this: SetUp turns it on, since documents load only in editor mode, and whoever turns it off
// for a while has to turn it on again before the next load. WriteEditorDocument and
// ReadInterfaceFile form the two ends of a round trip, and DefinitionRecord gives the definition
// behind a document as bytes.
class EditorDocumentsTest : public ElementsTest
{
protected:
    void SetUp() override
    {
        ElementsTest::SetUp();
        // Each test works on its own copy of the schema, so those that rewrite it leave the real
        // one alone. copy_file fails when the target exists, so the scratch folder must not hold a
        // schema yet.
        std::filesystem::copy_file(InterfaceFile("Schema.xsd").ToUtf8(), Scratch / "Schema.xsd");
        GQvIsUIEditor = 1;
    }

    // A document of the interface folder with a header comment and the namespaces.
    void WriteEditorDocument(const std::string& Name, const std::string& Windows, const std::string& Comment = " Edited ")
    {
        // An empty Comment leaves out the whole line, where an empty "<!---->" would still be a
        // comment.
        const std::string Header = Comment.empty() ? std::string() : "<!--" + Comment + "-->\r\n";
        // Line ends are CRLF and the layout is the writer's own, because several tests compare
        // whole files byte for byte. Windows has to end with its own line break.
        WriteScratch(Name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + Header +
                               "<QvUI xmlns=\"urn:pandrel:ui\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                               "xsi:schemaLocation=\"urn:pandrel:ui Schema.xsd\">\r\n" +
                               Windows + "</QvUI>");
    }

    static std::string ReadInterfaceFile(const std::string& Name)
    {
        // Binary mode keeps each CRLF as it is on every platform. A file that does not exist gives
        // an empty string and no error, which the test of refused saves relies on.
        std::ifstream In(NWndUtil::GetInterfaceDir().ToUtf8() + "/" + Name, std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }

    // The cache record of the top-level window definition that the document gives.
    TArray<BYTE> DefinitionRecord(const std::string& Document, const TCHAR* Name)
    {
        // A manager of its own, so the record comes from this document alone and the shared
        // definitions stay as they are.
        XMLDataManager Into;
        // The document is processed here as outside the editor. Every path must reach the line
        // that turns the flag on again, so no check in between may return early; the fatal ASSERT
        // macros would not compile here anyway, as the method returns a value.
        GQvIsUIEditor = 0;
        EXPECT_TRUE(ProcessFile(Into, FString::FromUtf8((Scratch / Document).string())));
        XMLWindowData* Data = Into.FindWindowData(Name);
        EXPECT_NE(Data, nullptr) << Document;
        GQvIsUIEditor = 1;
        // Without a definition the failure is already recorded above, and the caller gets an empty
        // array.
        return Data ? RecordBytes(*Data) : TArray<BYTE>();
    }
};

// An editor window as the writer puts it: every value the window answers, none of the defaults.
const std::string EditedWindow =
    "<Window script=\"EditedScript\" frame=\"false\" resizeframe=\"false\" iconable=\"false\" "
    "hidden=\"false\" alwaysFullAlpha=\"false\" stuckable=\"true\" title=\"0\" "
    "savePosition=\"false\" "
    "saveSize=\"false\" draggable=\"true\" hookKeyInput=\"false\" UseParentClipRect=\"false\" ShowInArena=\"false\">\r\n"
    "\t<DefaultProperty name=\"Edited\" alwaysOnTop=\"false\" alwaysOnBack=\"false\" virtual=\"false\">\r\n"
    "\t\t<Size>\r\n\t\t\t<AbsoluteSize width=\"300\" height=\"200\"/>\r\n\t\t</Size>\r\n"
    "\t\t<Position anchorPoint=\"TopLeft\" relativePoint=\"CenterCenter\" offsetX=\"10\" offsetY=\"20\" "
    "anchored=\"false\"/>\r\n"
    "\t\t<Tooltip type=\"Text &quot;quoted&quot; &lt;tip&gt;\" text=\"1010\"/>\r\n"
    "\t</DefaultProperty>\r\n";
}

TEST_F(EditorDocumentsTest, LoadingADocumentTwiceGivesClonesOneAndTwoThatKeepItsHeader)
{
    // EditedWindow stops before its closing tag so that tests can put controls inside; each user
    // has to close the window itself.
    WriteEditorDocument("Edited.xml", EditedWindow + "</Window>\r\n");
    NCWnd* First = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
    NCWnd* Second = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    EXPECT_NE(First, Second);
    // Clones of one name are numbered from 1. Number 0 is the window created by name, which does
    // not exist here, so the lookup with 0 below gives null.
    EXPECT_EQ(First->GetCloneID(), 1);
    EXPECT_EQ(Second->GetCloneID(), 2);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Edited"), 1), First);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Edited"), 2), Second);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Edited"), 0), nullptr);
    // The clones are not entered in the current name map, and the editor's list of definitions is
    // empty again after each load.
    EXPECT_EQ(Manager()->GetCurrentNameMap()->Num(), 0);
    EXPECT_EQ(Store().GetEditorWindowDataList().Num(), 0);
    // The header is checked on the second clone, so it must be kept with every load and not just
    // the first.
    const XMLDocumentInfo* Info = Second->GetXMLDocumentInfo();
    ASSERT_NE(Info, nullptr);
    EXPECT_TEXT_EQ(Info->GetComment(), TEXT(" Edited "));
    EXPECT_TEXT_EQ(Info->GetNameSpace(), TEXT("urn:pandrel:ui"));
    EXPECT_TEXT_EQ(Info->GetXSI(), TEXT("http://www.w3.org/2001/XMLSchema-instance"));
    EXPECT_TEXT_EQ(Info->GetSchemaLocation(), TEXT("urn:pandrel:ui Schema.xsd"));

    // A clone that goes leaves the clone map only.
    GQvIsUIEditor = 0;
    // With the flag off, "Main" is created as an ordinary named window and not as a clone; it
    // takes number 0.
    Define("");
    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
    GQvIsUIEditor = 1;
    NCWnd* Named = Manager()->GetWindow(TEXT("Main"), 0);
    ASSERT_NE(Named, nullptr);
    // The document gives its window the same name as the existing one, so a removal by name alone
    // would hit the wrong window.
    WriteEditorDocument("Main.xml", Window("Main"));
    NCWnd* Clone = Manager()->LoadXMLWindow(TEXT("Main.xml"), nullptr);
    ASSERT_NE(Clone, nullptr);
    RemoveWnd(Clone);
    // Number 1 is gone, while number 0 still answers with the very same window.
    EXPECT_EQ(Manager()->GetWindow(TEXT("Main"), 1), nullptr);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Main"), 0), Named);
}

// The editor names its files: a document and a saved window may lie outside the interface folder,
// here by an absolute path and by one that climbs out of the current folder.
TEST_F(EditorDocumentsTest, DocumentsAreLoadedAndSavedWhereTheEditorNamesThem)
{
    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    WriteEditorDocument("Edited.xml", EditedWindow + "</Window>\r\n");
    // copy_file creates no folders, so "Drafts" has to exist by the time it runs.
    std::filesystem::copy_file(Scratch / "Edited.xml", Elsewhere.File("Drafts/Edited.xml").ToUtf8());
    // The path is made relative to the scratch folder and climbs out of it with "..".
    // std::filesystem::relative gives an empty path for places without a common root, so both
    // folders have to lie on the same one.
    const FString Climbing = FString::FromUtf8(
        std::filesystem::relative(Elsewhere.GetPath() / "Drafts" / "Edited.xml", Scratch).string());
    for (const FString& Document : {Elsewhere.File("Drafts/Edited.xml"), Climbing})
    {
        SCOPED_TRACE(Utf8(Document));
        NCWnd* Edited = Manager()->LoadXMLWindow(Document, nullptr);
        ASSERT_NE(Edited, nullptr);
        EXPECT_TEXT_EQ(Edited->GetWindowName(), TEXT("Edited"));
        // Both passes save to the same file, so the second also covers writing over an existing
        // document.
        const FString Saved = Elsewhere.File("Saved/Edited.xml");
        ASSERT_TRUE(Manager()->SaveXMLWindow(Saved, Edited));
        std::ifstream In(Saved.ToUtf8(), std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        // The source is already in the writer's own form, so the saved text must equal it to the
        // byte.
        EXPECT_EQ(Text.str(), ReadInterfaceFile("Edited.xml"));
        // Removed before the next pass, which loads a window of the same name again.
        RemoveWnd(Edited);
    }
}

TEST_F(EditorDocumentsTest, DocumentsThatCannotBeLoadedGiveNoWindowAndLeaveTheNameMap)
{
    // Two top-level windows share the name "Edited" here, while the next document is well-formed
    // XML with a child that has no place in a window.
    WriteEditorDocument("Duplicate.xml", EditedWindow + "</Window>\r\n" + EditedWindow + "</Window>\r\n");
    WriteEditorDocument("Invalid.xml", "<Window><Unknown/></Window>");
    // The map's address is taken before the loads: after each failure the same map must be current
    // again, and no half-read definition may stay in the editor's list.
    FWindowNameMap* NameMap = Manager()->GetCurrentNameMap();
    for (const TCHAR* Name : {TEXT("Missing.xml"), TEXT("Duplicate.xml"), TEXT("Invalid.xml")})
    {
        EXPECT_EQ(Manager()->LoadXMLWindow(Name, nullptr), nullptr) << FString(Name).ToUtf8();
        EXPECT_EQ(Manager()->GetCurrentNameMap(), NameMap);
        EXPECT_EQ(Store().GetEditorWindowDataList().Num(), 0);
    }

    // Outside the UI editor the document would go into the running UI's definitions.
    WriteEditorDocument("Edited.xml", EditedWindow + "</Window>\r\n");
    // This document loads in the other tests, so the refusal can come only from the mode.
    GQvIsUIEditor = 0;
    FLogCapture Log;
    EXPECT_EQ(Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("window documents are loaded in the UI editor only")));
}

TEST_F(EditorDocumentsTest, SavingAWindowWritesItsHeaderElementAndControls)
{
    // Every attribute the writer puts out is spelt in full, "false" values included; with any left
    // out, the saved text would be longer than the source.
    const std::string Document = EditedWindow +
                                 "\t<TreeCtrl SaveExpandedNode=\"false\" MultiExpand=\"true\">\r\n"
                                 "\t\t<DefaultProperty name=\"Ok\" alwaysOnTop=\"false\" "
                                 "alwaysOnBack=\"false\" virtual=\"false\">\r\n"
                                 "\t\t\t<Size>\r\n\t\t\t\t<AbsoluteSize width=\"32\" height=\"16\"/>\r\n\t\t\t</Size>\r\n"
                                 "\t\t\t<Position offsetX=\"4\" offsetY=\"4\" anchored=\"false\"/>\r\n"
                                 "\t\t</DefaultProperty>\r\n\t</TreeCtrl>\r\n</Window>\r\n";
    // The second pass has no header comment and checks that the writer adds no comment line of its
    // own.
    for (const std::string Comment : {" Edited ", ""})
    {
        SCOPED_TRACE(Comment);
        WriteEditorDocument("Edited.xml", Document, Comment);
        NCWnd* Edited = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
        ASSERT_NE(Edited, nullptr);
        ASSERT_TRUE(Manager()->SaveXMLWindow(TEXT("Saved.xml"), Edited));
        EXPECT_EQ(ReadInterfaceFile("Saved.xml"), ReadInterfaceFile("Edited.xml"));
        RemoveWnd(Edited);
    }
}

// An empty prefix declaration is a namespace error the loader refuses: a document without the
// schema instance prefix is saved without it and its empty location, and loads back.
TEST_F(EditorDocumentsTest, EmptyNamespaceAttributesAreLeftOutSoTheDocumentLoadsBack)
{
    WriteEditorDocument("Edited.xml", EditedWindow + "</Window>\r\n", "");
    NCWnd* Edited = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
    ASSERT_NE(Edited, nullptr);
    // The header is changed in a copy and then set on the window again.
    XMLDocumentInfo Info = *Edited->GetXMLDocumentInfo();
    Info.SetXSI(TEXT(""));
    Info.SetSchemaLocation(TEXT(""));
    Edited->SetXMLDocumentInfo(Info);
    ASSERT_TRUE(Manager()->SaveXMLWindow(TEXT("Saved.xml"), Edited));
    const std::string Saved = ReadInterfaceFile("Saved.xml");
    // The cut runs from the start of the file to the end of the root's opening tag: the first
    // ">\r\n" after "<QvUI", plus 3 for those three characters. The document has no comment, so
    // only the declaration and the root remain.
    EXPECT_EQ(Saved.substr(0, Saved.find(">\r\n", Saved.find("<QvUI")) + 3),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<QvUI xmlns=\"urn:pandrel:ui\">\r\n");
    // The saved file goes through the loader as well, since matching text alone would not show
    // that it is accepted.
    NCWnd* Loaded = Manager()->LoadXMLWindow(TEXT("Saved.xml"), nullptr);
    ASSERT_NE(Loaded, nullptr);
    EXPECT_TEXT_EQ(Loaded->GetXMLDocumentInfo()->GetXSI(), TEXT(""));
}

// A control whose type the schema lacks cannot be written as an element the loader reads: it is
// left out with a report, and the rest of the window is saved and loads back.
TEST_F(EditorDocumentsTest, AControlWithoutSchemaTypeIsLeftOutAndTheRestLoadsBack)
{
    const std::string Tree = "\t<TreeCtrl SaveExpandedNode=\"false\" MultiExpand=\"true\">\r\n"
                             "\t\t<DefaultProperty name=\"Ok\" alwaysOnTop=\"false\" "
                             "alwaysOnBack=\"false\" virtual=\"false\">\r\n"
                             "\t\t\t<Size>\r\n\t\t\t\t<AbsoluteSize width=\"32\" height=\"16\"/>\r\n\t\t\t</Size>\r\n"
                             "\t\t\t<Position offsetX=\"4\" offsetY=\"4\" anchored=\"false\"/>\r\n"
                             "\t\t</DefaultProperty>\r\n\t</TreeCtrl>\r\n";
    WriteEditorDocument("Edited.xml", EditedWindow + Tree + "</Window>\r\n", "");
    // The window has to be loaded while the schema still knows the tree control; the schema is
    // changed only afterwards, so the gap is met when saving.
    NCWnd* Edited = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
    ASSERT_NE(Edited, nullptr);
    // The same schema with the tree control's type under another name.
    std::string Schema = ReadScratch("Schema.xsd");
    // Both names are 14 characters long with their quotes, which limit the match to the whole
    // name. Every occurrence is renamed, so references still find their type, and the loop ends
    // because the new name does not contain the old one.
    for (size_t At = Schema.find("\"TreeCtrlType\""); At != std::string::npos; At = Schema.find("\"TreeCtrlType\""))
        Schema.replace(At, 14, "\"TreeListType\"");
    WriteScratch("Schema.xsd", Schema);

    FLogCapture Log;
    ASSERT_TRUE(Manager()->SaveXMLWindow(TEXT("Saved.xml"), Edited));
    // The report names the control and its element type, "Ok" and "TreeCtrl".
    EXPECT_TRUE(Log.Contains(TEXT("XMLUIManager:Ok(TreeCtrl) is not written: the schema has no type for it")));
    const std::string Saved = ReadInterfaceFile("Saved.xml");
    // Not even an opening tag may be left, and the window and the root must still be closed
    // properly.
    EXPECT_EQ(Saved.find("TreeCtrl"), std::string::npos);
    EXPECT_NE(Saved.find("</Window>\r\n</QvUI>"), std::string::npos);
    // This load runs with the changed schema, so it would fail if anything of the tree control had
    // been written.
    EXPECT_NE(Manager()->LoadXMLWindow(TEXT("Saved.xml"), nullptr), nullptr);
}

// A schema whose type requires itself would have the writer nest its element without end: the
// element stops as deep as any definition can nest.
TEST_F(EditorDocumentsTest, AnElementThatRequiresItselfStopsAtTheDeepestNesting)
{
    const std::string Tree = "\t<TreeCtrl>\r\n\t\t<DefaultProperty name=\"Ok\">\r\n"
                             "\t\t\t<Size>\r\n\t\t\t\t<AbsoluteSize width=\"32\" height=\"16\"/>\r\n\t\t\t</Size>\r\n"
                             "\t\t\t<Position/>\r\n\t\t</DefaultProperty>\r\n\t</TreeCtrl>\r\n";
    WriteEditorDocument("Edited.xml", EditedWindow + Tree + "</Window>\r\n", "");
    NCWnd* Edited = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
    ASSERT_NE(Edited, nullptr);
    std::string Schema = ReadScratch("Schema.xsd");
    // The text has to match the schema file exactly, line breaks and indentation included; if the
    // file is laid out anew, the check below stops the test.
    const std::string TreeType = "<xs:complexType name=\"TreeCtrlType\">\n    <xs:sequence>\n";
    const size_t At = Schema.find(TreeType);
    ASSERT_NE(At, std::string::npos);
    // The later position is filled first. Inserting the new type at At before that would move the
    // sequence by the length of that type, and the element would land in the wrong place.
    Schema.insert(At + TreeType.size(), "<xs:element name=\"Loop\" type=\"LoopType\"/>\n");
    Schema.insert(At, "<xs:complexType name=\"LoopType\"><xs:sequence><xs:element name=\"Loop\" type=\"LoopType\"/>"
                      "</xs:sequence></xs:complexType>\n");
    WriteScratch("Schema.xsd", Schema);

    ASSERT_TRUE(Manager()->SaveXMLWindow(TEXT("Saved.xml"), Edited));
    const std::string Saved = ReadInterfaceFile("Saved.xml");
    INT Loops = 0;
    // Starting again at Found + 1 steps past the last match. Closing tags begin with "</Loop" and
    // are not counted, so each nested element counts once.
    for (size_t Found = Saved.find("<Loop"); Found != std::string::npos; Found = Saved.find("<Loop", Found + 1))
        ++Loops;
    // The count has to match the limit exactly: stopping earlier would cut off elements a
    // definition may still hold.
    EXPECT_EQ(Loops, GMaxReadNesting);
    EXPECT_NE(Saved.find("</Window>\r\n</QvUI>"), std::string::npos);
}

TEST_F(EditorDocumentsTest, AWindowSavedAndLoadedAgainHasTheSameDefinition)
{
    // The document mixes cases that are easily lost: a nested window with a relative size, a
    // control inside that window, and a "TabOrder" that names "Quests", a control which appears
    // only further down. The combo items stand as 1005, 1004 and a plain text, so any sorting
    // would show.
    const std::string Document =
        EditedWindow +
        "\t<Window frame=\"false\" resizeframe=\"false\" iconable=\"false\" "
        "hidden=\"false\" alwaysFullAlpha=\"false\" stuckable=\"false\" title=\"0\" savePosition=\"false\" saveSize=\"false\" draggable=\"false\" "
        "hookKeyInput=\"false\" UseParentClipRect=\"false\" ShowInArena=\"false\">\r\n"
        "\t\t<DefaultProperty name=\"Inner\" alwaysOnTop=\"true\" alwaysOnBack=\"false\" virtual=\"false\">\r\n"
        "\t\t\t<Size>\r\n\t\t\t\t<RelativeSize widthRate=\"50\" heightRate=\"25\" offsetWidth=\"-4\" "
        "offsetHeight=\"2\"/>\r\n\t\t\t</Size>\r\n"
        "\t\t\t<Position offsetX=\"0\" offsetY=\"30\" anchored=\"false\"/>\r\n"
        "\t\t\t<TabOrder preOrder=\"Quests\"/>\r\n"
        "\t\t</DefaultProperty>\r\n"
        "\t\t<NameCtrl>\r\n\t\t\t<DefaultProperty name=\"Label\" alwaysOnTop=\"false\" alwaysOnBack=\"false\" "
        "virtual=\"true\">\r\n"
        "\t\t\t\t<Size>\r\n\t\t\t\t\t<AbsoluteSize width=\"40\" height=\"12\"/>\r\n\t\t\t\t</Size>\r\n"
        "\t\t\t\t<Position offsetX=\"2\" offsetY=\"2\" anchored=\"false\"/>\r\n"
        "\t\t\t</DefaultProperty>\r\n\t\t</NameCtrl>\r\n"
        "\t</Window>\r\n"
        "\t<ComboBox>\r\n\t\t<DefaultProperty name=\"Filter\" alwaysOnTop=\"false\" alwaysOnBack=\"false\" "
        "virtual=\"false\">\r\n"
        "\t\t\t<Size>\r\n\t\t\t\t<AbsoluteSize width=\"120\" height=\"20\"/>\r\n\t\t\t</Size>\r\n"
        "\t\t\t<Position offsetX=\"8\" offsetY=\"8\" anchored=\"false\"/>\r\n"
        "\t\t</DefaultProperty>\r\n"
        "\t\t<ComboItem sysstring=\"1005\" reserved=\"0\"/>\r\n"
        "\t\t<ComboItem sysstring=\"1004\" reserved=\"7\"/>\r\n"
        "\t\t<ComboItem text=\"Any\" reserved=\"0\"/>\r\n"
        "\t</ComboBox>\r\n"
        "\t<TreeCtrl SaveExpandedNode=\"true\" MultiExpand=\"false\">\r\n"
        "\t\t<DefaultProperty name=\"Quests\" alwaysOnTop=\"false\" alwaysOnBack=\"false\" virtual=\"false\">\r\n"
        "\t\t\t<Size>\r\n\t\t\t\t<AbsoluteSize width=\"200\" height=\"100\"/>\r\n\t\t\t</Size>\r\n"
        "\t\t\t<Position offsetX=\"8\" offsetY=\"40\" anchored=\"false\"/>\r\n"
        "\t\t</DefaultProperty>\r\n"
        "\t</TreeCtrl>\r\n"
        "</Window>\r\n";
    WriteEditorDocument("Edited.xml", Document);
    NCWnd* Edited = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
    ASSERT_NE(Edited, nullptr);
    ASSERT_TRUE(Manager()->SaveXMLWindow(TEXT("Saved.xml"), Edited));
    // The records show that both documents mean the same to the loader, the comparison after it
    // that the text is the same too. DefinitionRecord switches editor mode off and on again on the
    // way.
    EXPECT_EQ(DefinitionRecord("Saved.xml", TEXT("Edited")), DefinitionRecord("Edited.xml", TEXT("Edited")));
    EXPECT_EQ(ReadInterfaceFile("Saved.xml"), ReadInterfaceFile("Edited.xml"));
}

// The minimap's definition hands its icon types to the control it creates; the editor writes
// them from the control, so none is lost on the way back.
TEST_F(EditorDocumentsTest, AMinimapsIconTypesSurviveTheEditorsRoundTrip)
{
    // The first type names no pushed texture and the second gives neither a pushed texture nor a
    // size, so values filled in by the control will show up in the saved text.
    const std::string Document =
        EditedWindow +
        "\t<MinimapCtrl showtime=\"true\">\r\n\t\t<DefaultProperty name=\"Map\" alwaysOnTop=\"false\" "
        "alwaysOnBack=\"false\" virtual=\"false\">\r\n"
        "\t\t\t<Size>\r\n\t\t\t\t<AbsoluteSize width=\"120\" height=\"120\"/>\r\n\t\t\t</Size>\r\n"
        "\t\t\t<Position offsetX=\"8\" offsetY=\"8\" anchored=\"false\"/>\r\n"
        "\t\t</DefaultProperty>\r\n"
        "\t\t<MiniMapCtrlIconType typeName=\"QuestTarget\" normalTexName=\"Q.Target\" width=\"20\" height=\"24\"/>\r\n"
        "\t\t<MiniMapCtrlIconType typeName=\"QuestTutorial\" normalTexName=\"Q.Tutor\" overTexName=\"Q.Over\" "
        "offsetX=\"-4\" priority=\"3\"/>\r\n"
        "\t</MinimapCtrl>\r\n"
        "</Window>\r\n";
    WriteEditorDocument("Edited.xml", Document);
    NCWnd* Edited = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
    ASSERT_NE(Edited, nullptr);
    ASSERT_TRUE(Manager()->SaveXMLWindow(TEXT("Saved.xml"), Edited));
    const std::string Saved = ReadInterfaceFile("Saved.xml");
    // The saved text is not equal to the source: the pushed texture, not given, comes back as the
    // normal one, "Q.Target" or "Q.Tutor". The test therefore looks for parts of the elements and
    // not for the whole file.
    for (const char* Type : {"typeName=\"QuestTarget\" normalTexName=\"Q.Target\" pushedTexName=\"Q.Target\"",
                             "typeName=\"QuestTutorial\" normalTexName=\"Q.Tutor\" pushedTexName=\"Q.Tutor\" "
                             "overTexName=\"Q.Over\""})
        EXPECT_NE(Saved.find(Type), std::string::npos) << Saved;
}

TEST_F(EditorDocumentsTest, WindowsThatCannotBeWrittenSafelyAreNotSaved)
{
    WriteEditorDocument("Edited.xml", EditedWindow + "</Window>\r\n");
    NCWnd* Edited = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
    ASSERT_NE(Edited, nullptr);
    // Without a file name or without a window there is nothing to write, and the call answers
    // false.
    EXPECT_FALSE(Manager()->SaveXMLWindow(TEXT(""), Edited));
    EXPECT_FALSE(Manager()->SaveXMLWindow(TEXT("Saved.xml"), nullptr));

    // XML allows no "--" inside a comment, and one that ends in "-" would run into the closing
    // mark as "--->". Either text would make the document unreadable, so the save is refused.
    for (const TCHAR* Comment : {TEXT("a -- b"), TEXT("ends-")})
    {
        XMLDocumentInfo Info = *Edited->GetXMLDocumentInfo();
        Info.SetComment(Comment);
        Edited->SetXMLDocumentInfo(Info);
        EXPECT_FALSE(Manager()->SaveXMLWindow(TEXT("Saved.xml"), Edited)) << FString(Comment).ToUtf8();
    }
    // None of the refused saves may leave a file behind; a missing file reads as empty.
    EXPECT_TRUE(ReadInterfaceFile("Saved.xml").empty());

    // A namespace text is escaped like every attribute.
    XMLDocumentInfo Info = *Edited->GetXMLDocumentInfo();
    // The window still carries the comment "ends-" from the loop, which would have this save
    // refused too.
    Info.SetComment(TEXT(""));
    Info.SetSchemaLocation(TEXT("urn:pandrel:ui \"Schema\".xsd"));
    Edited->SetXMLDocumentInfo(Info);
    ASSERT_TRUE(Manager()->SaveXMLWindow(TEXT("Saved.xml"), Edited));
    NCWnd* Loaded = Manager()->LoadXMLWindow(TEXT("Saved.xml"), nullptr);
    ASSERT_NE(Loaded, nullptr);
    EXPECT_TEXT_EQ(Loaded->GetXMLDocumentInfo()->GetSchemaLocation(), TEXT("urn:pandrel:ui \"Schema\".xsd"));
    // The source gives this text with entities. It was decoded on loading, escaped again on saving
    // and decoded once more, so doubled or missing escaping would show here.
    EXPECT_TEXT_EQ(Loaded->GetTooltipType(), TEXT("Text \"quoted\" <tip>"));
}

// A value of any length is saved and read back: here 200,000 bytes of UTF-8 (each character takes
// two); a control character, which no document can hold, is left out of the value.
TEST_F(EditorDocumentsTest, AWindowWithALongValueIsSavedAndReadBack)
{
    WriteEditorDocument("Edited.xml", EditedWindow + "</Window>\r\n");
    NCWnd* Edited = Manager()->LoadXMLWindow(TEXT("Edited.xml"), nullptr);
    ASSERT_NE(Edited, nullptr);
    FString Long;
    for (INT Index = 0; Index < 100000; ++Index)
        Long += TCHAR(0xE9);
    // The control character stands only in the value set; the comparison at the end is with Long,
    // without it.
    Edited->SetTooltipType(Long + TEXT("\x01"));
    ASSERT_TRUE(Manager()->SaveXMLWindow(TEXT("Long.xml"), Edited));
    NCWnd* Loaded = Manager()->LoadXMLWindow(TEXT("Long.xml"), nullptr);
    ASSERT_NE(Loaded, nullptr);
    // Compared as a condition, so a failure does not print two texts of 100,000 characters.
    EXPECT_TRUE(Loaded->GetTooltipType() == Long);
}

TEST_F(EditorDocumentsTest, TheHeaderOfADocumentIsItsFirstCommentAndTheNamespacesOfItsRoot)
{
    struct FCase
    {
        const char* What;
        std::string Text;
        UBOOL bRead;
        const TCHAR* Comment;
        const TCHAR* NameSpace;
    };
    // In the last case the result is false because the root is another element, yet the comment
    // before it is still handed over.
    const FCase Cases[] = {
        {"two comments", "<!--first--><!--second--><QvUI xmlns=\"urn:pandrel:ui\"/>", 1, TEXT("first"),
         TEXT("urn:pandrel:ui")},
        {"no comment", "<QvUI xmlns=\"urn:pandrel:ui\"/>", 1, TEXT(""), TEXT("urn:pandrel:ui")},
        {"another root", "<!--note--><Other/>", 0, TEXT("note"), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        XMLDocument* Document = nullptr;
        ASSERT_TRUE(XMLManager::GetObj()->LoadDocument(WriteScratch("Header.xml", Case.Text), &Document));
        XMLDocumentInfo Info;
        // The old value must be cleared: none of these documents declares the schema instance
        // prefix, so an empty text is expected even where the call answers false.
        Info.SetXSI(TEXT("stale"));
        EXPECT_EQ(Store().GetDocumentInfo(Document, &Info), Case.bRead);
        EXPECT_TEXT_EQ(Info.GetComment(), Case.Comment);
        EXPECT_TEXT_EQ(Info.GetNameSpace(), Case.NameSpace);
        EXPECT_TEXT_EQ(Info.GetXSI(), TEXT(""));
        // A missing target is refused although the document is valid; the last check covers a
        // missing document as well.
        EXPECT_FALSE(Store().GetDocumentInfo(Document, nullptr));
    }
    EXPECT_FALSE(Store().GetDocumentInfo(nullptr, nullptr));
}
