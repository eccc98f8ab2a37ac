/*
 * Loads sample, broken, oversized and refused documents and checks what is accepted, what is
 * rejected, and which file, line and reason are reported. Documents go through two routes:
 * XMLManager keeps those it loads in a list that the tests count, while an XMLDocument built on
 * the stack shows the error details of a single load. A schema has to be loaded before the
 * documents that are to be validated against it. After a load, control passes from the document to
 * its root node and on to child nodes and attributes, or straight to attributes by XPath. Node
 * wrappers belong to the manager and outlive the document they came from, which the last test uses
 * to check the unload order.
 */
#include "XMLLoaderTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace
{
// A listening socket on the loopback interface; tells whether anybody tried to connect.
class FLoopbackListener
{
public:
    // Opens the socket on a port that the system picks and keeps that port for the test to build
    // its URLs from.
    FLoopbackListener()
    {
        Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in Address{};
        // The port stays zero from the braces above, which asks the system for a free one, so test
        // runs side by side do not compete for a fixed number.
        Address.sin_family = AF_INET;
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Length is read by bind as the size of the address and written by getsockname, so it has
        // to be a variable. Address is likewise reused to receive the port that was chosen.
        socklen_t Length = sizeof(Address);
        ::bind(Socket, reinterpret_cast<sockaddr*>(&Address), Length);
        ::listen(Socket, 4);
        ::getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length);
        // The socket calls hold the port in network byte order; a URL needs it as an ordinary
        // number.
        Port = ntohs(Address.sin_port);
    }
    ~FLoopbackListener() { ::close(Socket); }

    // A listening socket becomes readable once a connection waits in its queue, so nothing has to
    // be accepted. The timeout of zero makes this a look at the present state, which means it must
    // be called after the loads it judges.
    bool WasContacted() const
    {
        pollfd Poll{Socket, POLLIN, 0};
        return ::poll(&Poll, 1, 0) > 0;
    }

    int Socket;
    int Port;
};
}

TEST_F(XMLLoaderTest, SampleDocumentsLoadAndValidateAgainstTheSampleSchema)
{
    ASSERT_TRUE(Manager().LoadSchema(InterfaceFile("Schema.xsd")));
    for (const char* Name : {"SampleWnd.xml", "SampleWnd_localization.xml", "SampleOptionWnd.xml"})
    {
        XMLDocument* Document = nullptr;
        EXPECT_TRUE(Manager().LoadDocument(InterfaceFile(Name), &Document)) << Name;
        EXPECT_NE(Document, nullptr);
    }
    // The schema document and the three documents.
    EXPECT_EQ(Manager().GetDocumentList().Num(), 4);

    XMLDocument Document(InterfaceFile("SampleWnd.xml"));
    // The fields start with leftover values so that a successful load has to clear them; with an
    // empty struct a Load that leaves it untouched could pass. No error reads as two empty texts
    // and line -1.
    XMLLoadErrorInfo Error{TEXT("stale"), TEXT("stale"), 7};
    EXPECT_TRUE(Document.Load(InterfaceFile("SampleWnd.xml"), Error, nullptr));
    EXPECT_TRUE(Error.File.IsEmpty());
    EXPECT_TRUE(Error.Reason.IsEmpty());
    EXPECT_EQ(Error.Line, -1);
}

TEST_F(XMLLoaderTest, ABrokenDocumentReportsFileLineAndReasonAndIsNotKept)
{
    struct FCase
    {
        const char* Fixture;
        INT Line;
        const TCHAR* Reason;
    };
    const FCase Cases[] = {
        {"BrokenSyntax.xml", 5, TEXT("Opening and ending tag mismatch: DefaultProperty line 4 and Window")},
        {"SchemaViolation.xml", 9, TEXT("attribute 'colour': The attribute 'colour' is not allowed")},
        {"NoNamespace.xml", 2, TEXT("No matching global declaration available for the validation root")},
        {"UndeclaredPrefix.xml", 3, TEXT("Namespace prefix ui on Window is not defined")},
        {"Missing.xml", 0, TEXT("the file cannot be opened")},
    };
    ASSERT_TRUE(Manager().LoadSchema(InterfaceFile("Schema.xsd")));
    for (const FCase& Case : Cases)
    {
        const FString File = FixtureFile(Case.Fixture);
        XMLDocument Document(File);
        XMLLoadErrorInfo Error;
        FLogCapture Log;
        // Load takes a collection that is not const while the manager hands out a const one, hence
        // the cast.
        EXPECT_FALSE(Document.Load(File, Error, const_cast<XMLSchemaCollection*>(Manager().GetSchemaCollection())));
        EXPECT_TEXT_EQ(Error.File, File) << Case.Fixture;
        EXPECT_EQ(Error.Line, Case.Line) << Case.Fixture;
        // A search inside the reason, not a comparison, because the full text may hold more than
        // the part listed here.
        EXPECT_NE(Error.Reason.InStr(Case.Reason), INDEX_NONE) << Case.Fixture << ": " << Error.Reason.ToUtf8();
        // The expected line is built from the fields of Error, so the log and the struct must
        // agree on file, line and reason.
        const FString Expected =
            FString::Printf(TEXT("XMLUI ERROR - XMLDocument:failed to load document!! File=%s Line=%d Reason=%s!!"),
                            *Error.File, Error.Line, *Error.Reason);
        // This has to stop the test on a mismatch, since the next lines read the first entry of
        // the list.
        ASSERT_EQ(Log.Lines().Num(), 1) << Case.Fixture;
        EXPECT_TEXT_EQ(Log.Lines()[0].Text, Expected);
        EXPECT_EQ(Log.Lines()[0].Kind, NAME_XMLUI);

        // A marker address that is compared and not followed. It shows that a failed load leaves
        // the caller's pointer as it was, without even setting it to null.
        XMLDocument* Kept = reinterpret_cast<XMLDocument*>(0x1);
        EXPECT_FALSE(Manager().LoadDocument(File, &Kept));
        EXPECT_EQ(Kept, reinterpret_cast<XMLDocument*>(0x1));
    }
    // The one entry left is the schema document; none of the five failed loads was added.
    EXPECT_EQ(Manager().GetDocumentList().Num(), 1);
}

TEST_F(XMLLoaderTest, LoadingIntoNoOutPointerReportsAndCreatesNothing)
{
    FLogCapture Log;
    // With nowhere to return the document the call fails up front, even though the file itself is
    // a good one.
    EXPECT_FALSE(Manager().LoadDocument(InterfaceFile("SampleWnd.xml"), nullptr));
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - XMLManager:tried to load NULL document!!")));
    EXPECT_EQ(Manager().GetDocumentList().Num(), 0);
}

TEST_F(XMLLoaderTest, HostileInputIsRefusedWithAReason)
{
    // Three hundred nested windows below the root make 301 levels, past the limit of 256 named in
    // the expected reason.
    std::string Deep = "<QvUI xmlns=\"urn:pandrel:ui\">";
    for (int Level = 0; Level < 300; ++Level)
        Deep += "<Window>";
    for (int Level = 0; Level < 300; ++Level)
        Deep += "</Window>";
    Deep += "</QvUI>";
    const FString DeepFile = WriteScratch("Deep.xml", Deep);

    const FString EmptyFile = WriteScratch("Empty.xml", "");
    // A few hundred bytes whose attribute expands to megabytes when the entities are substituted.
    std::string Expanding = "<?xml version=\"1.0\"?>\n<!DOCTYPE QvUI [<!ENTITY a \"" + std::string(1000, 'a') +
                            "\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<QvUI xmlns=\"urn:pandrel:ui\" v=\"";
    // One &b; stands for ten &a; of 1000 letters, so 10,000 characters, and a hundred of them
    // would make a million. The expected reason is the declaration itself, so refusal does not
    // depend on how far the entities would grow.
    for (int Index = 0; Index < 100; ++Index)
        Expanding += "&b;";
    Expanding += "\"/>";
    const FString ExpandingFile = WriteScratch("Expanding.xml", Expanding);
    // This declaration has no entities and merely points to an outside file, yet it is refused for
    // the same reason.
    const FString DocTypeFile = WriteScratch("DocType.xml", "<!DOCTYPE QvUI SYSTEM \"QvUI.dtd\">\n<QvUI xmlns=\"urn:pandrel:ui\"/>");

    struct FCase
    {
        FString File;
        const TCHAR* Reason;
    };
    const FCase Cases[] = {
        {DeepFile, TEXT("Excessive depth in document: 256")},
        {EmptyFile, TEXT("the file holds no document")},
        {ExpandingFile, TEXT("the document has a document type declaration")},
        {DocTypeFile, TEXT("the document has a document type declaration")},
    };
    for (const FCase& Case : Cases)
    {
        XMLDocument Document(Case.File);
        XMLLoadErrorInfo Error;
        EXPECT_FALSE(Document.Load(Case.File, Error, nullptr));
        EXPECT_NE(Error.Reason.InStr(Case.Reason), INDEX_NONE) << Error.Reason.ToUtf8();
        // A refused load leaves no partly read tree behind in the document.
        EXPECT_EQ(Document.GetInterfacePtr(), nullptr);
    }
}

// A document is read whatever its size and the length of its attribute values: here 20 MiB in
// attribute values of 1 MiB each.
TEST_F(XMLLoaderTest, ALargeDocumentWithLongAttributeValuesIsRead)
{
    const std::string Value(1024 * 1024, 'v');
    std::string Large = "<QvUI xmlns=\"urn:pandrel:ui\">";
    for (int Index = 0; Index < 20; ++Index)
        Large += "<Window v=\"" + Value + "\"/>";
    Large += "</QvUI>";
    const FString LargeFile = WriteScratch("Large.xml", Large);
    XMLDocument* Document = nullptr;
    ASSERT_TRUE(Manager().LoadDocument(LargeFile, &Document));
    XMLNode* Root = Document->GetRootNode(TEXT("QvUI"));
    ASSERT_NE(Root, nullptr);
    TArray<XMLNode*> Windows;
    ASSERT_TRUE(Root->GetChildNodeList(TEXT("Window"), &Windows));
    // Stops the test unless there are 20 windows, because the next line reads the one at index 19.
    ASSERT_EQ(Windows.Num(), 20);
    // The last value is measured at its full length, so neither the size of the document nor that
    // of a single value has cut it short.
    EXPECT_EQ(Windows[19]->GetAttributeString(TEXT("v")).Len(), 1024 * 1024);
}

// Elements without an xml:id sit before, between and after those with one.
TEST_F(XMLLoaderTest, AnXmlIdIsCheckedAndFoundAmongElementsWithoutOne)
{
    // Reason and IdPath exclude each other: a null Reason means that the load succeeds and IdPath
    // is then tried, otherwise the load must fail with that reason.
    struct FCase
    {
        const char* Body;
        const TCHAR* Reason;
        const TCHAR* IdPath;
    };
    // The second case puts xml:lang, which shares the xml prefix but is no identifier, ahead of
    // the real xml:id. In the third, 1st starts with a digit, which an NCName may not do.
    const FCase Cases[] = {
        {"<Window a=\"1\"/><Window xml:id=\"w1\" a=\"2\"/><Window a=\"3\"/>", nullptr, TEXT("id('w1')/@a")},
        {"<Window a=\"1\"/><Window xml:lang=\"en\" a=\"2\"/><Window xml:id=\"w2\" a=\"3\"/>", nullptr, TEXT("id('w2')/@a")},
        {"<Window a=\"1\"/><Window xml:id=\"1st\"/>", TEXT("xml:id : attribute value 1st is not an NCName"), nullptr},
    };
    for (const FCase& Case : Cases)
    {
        const FString File = WriteScratch("XmlId.xml", std::string("<QvUI xmlns=\"urn:pandrel:ui\">") + Case.Body + "</QvUI>");
        XMLDocument Document(File);
        XMLLoadErrorInfo Error;
        EXPECT_EQ(Document.Load(File, Error, nullptr), Case.Reason == nullptr) << Case.Body;
        if (Case.Reason)
        {
            EXPECT_NE(Error.Reason.InStr(Case.Reason), INDEX_NONE) << Error.Reason.ToUtf8();
        }
        else
        {
            // The id() function finds an element only if its xml:id was recorded while reading, so
            // setting the attribute through it proves the recording.
            EXPECT_TRUE(Document.SetXPathValue(Case.IdPath, TEXT("set"))) << Case.Body;
        }
    }
}

TEST_F(XMLLoaderTest, NothingIsFetchedOverTheNetworkAndExternalEntitiesAreRefused)
{
    FLoopbackListener Listener;
    const std::string Url = "http://127.0.0.1:" + std::to_string(Listener.Port);
    // The file lies next to the document, where the relative name in the local entity would find
    // it.
    WriteScratch("secret.txt", "secret");
    // The document points to the listener in three ways: the external subset, the remote entity
    // and the schema location hint. The schema below adds a fourth with its import.
    const FString DocumentFile = WriteScratch(
        "Remote.xml", "<?xml version=\"1.0\"?>\n"
                      "<!DOCTYPE QvUI SYSTEM \"" + Url + "/ui.dtd\" [\n"
                      "  <!ENTITY remote SYSTEM \"" + Url + "/remote.txt\">\n"
                      "  <!ENTITY local SYSTEM \"secret.txt\">\n"
                      "]>\n"
                      "<QvUI xmlns=\"urn:pandrel:ui\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
                      "      xsi:schemaLocation=\"urn:pandrel:ui " + Url + "/Schema.xsd\">&remote;&local;</QvUI>\n");
    const FString SchemaFile = WriteScratch(
        "Importing.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:pandrel:ui\">\n"
                         "  <xs:import namespace=\"urn:other\" schemaLocation=\"" + Url + "/other.xsd\"/>\n"
                         "  <xs:element name=\"QvUI\"/>\n"
                         "</xs:schema>\n");

    // Whether this schema loads is left open, as the test is about the connection it might
    // attempt. The capture starts afterwards, so its lines come from the document alone.
    Manager().LoadSchema(SchemaFile);
    FLogCapture Log;
    EXPECT_EQ(LoadUnchecked(DocumentFile), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("the document has a document type declaration")));
    // Asked last, so that it covers both the schema and the document.
    EXPECT_FALSE(Listener.WasContacted());
}

TEST_F(XMLLoaderTest, TheRootIsFoundOnceByNameInTheUINamespaceOnly)
{
    XMLDocument* Document = LoadWithSampleSchema(InterfaceFile("SampleWnd.xml"));
    ASSERT_NE(Document, nullptr);
    XMLNode* Root = Document->GetRootNode(TEXT("QvUI"));
    ASSERT_NE(Root, nullptr);
    // The count is taken after the first lookup has made its wrapper. The second lookup must
    // return the same pointer and leave the count alone.
    const INT Wrappers = Manager().GetNodeList().Num();
    EXPECT_EQ(Document->GetRootNode(TEXT("QvUI")), Root);
    EXPECT_EQ(Manager().GetNodeList().Num(), Wrappers);
    EXPECT_EQ(Document->GetRootNode(TEXT("QvUILocalization")), nullptr);
    // Window does occur in this document, but below the root, and the lookup does not descend.
    EXPECT_EQ(Document->GetRootNode(TEXT("Window")), nullptr);

    // Starts over with a manager that has no schema, since NoNamespace.xml would fail validation
    // against the sample one. Document and Root must not be used beyond this point.
    TSingleton<XMLManager>::DestroyObj();
    XMLDocument* Outside = LoadUnchecked(FixtureFile("NoNamespace.xml"));
    ASSERT_NE(Outside, nullptr);
    EXPECT_EQ(Outside->GetRootNode(TEXT("QvUI")), nullptr);
}

TEST_F(XMLLoaderTest, SetXPathValueSetsAttributesAndRefusesEverythingElse)
{
    XMLDocument* Document = LoadWithSampleSchema(InterfaceFile("SampleWnd.xml"));
    ASSERT_NE(Document, nullptr);
    const FString Greeting = TEXT("/a:QvUI/a:Window/a:TextBox[a:DefaultProperty/@name='GreetingText']/@text");

    struct FCase
    {
        const TCHAR* XPath;
        UBOOL bSet;
        UBOOL bReported;
    };
    // Failure comes in two kinds. A valid path that selects nothing, or something other than an
    // attribute, returns 0 in silence. A path that cannot be evaluated, uses an unknown prefix
    // such as b, or yields a number as count() does is also reported as invalid.
    const FCase Cases[] = {
        {*Greeting, 1, 0},
        {TEXT("/a:QvUI/a:Window/a:Button/@buttonNameText"), 1, 0},
        {TEXT("/a:QvUI/a:Window/a:TextBox"), 0, 0},
        {TEXT("/a:QvUI/a:Window/a:Missing/@text"), 0, 0},
        {TEXT("/QvUI/Window/TextBox/@text"), 0, 0},
        {TEXT("/a:QvUI/namespace::*"), 0, 0},
        {TEXT("/a:QvUI[["), 0, 1},
        {TEXT("count(/a:QvUI)"), 0, 1},
        {TEXT("/b:QvUI"), 0, 1},
    };
    for (const FCase& Case : Cases)
    {
        FLogCapture Log;
        // The value holds characters with a meaning in markup. They are passed as plain text and
        // must read back unchanged at the end of the test.
        EXPECT_EQ(Document->SetXPathValue(Case.XPath, TEXT("Hello <&> \"there\"")), Case.bSet) << FString(Case.XPath).ToUtf8();
        EXPECT_EQ(Log.Contains(TEXT("XMLUI ERROR - XMLDocument:invalid XPath!!")), Case.bReported)
            << FString(Case.XPath).ToUtf8();
    }

    XMLNode* Window = nullptr;
    TArray<XMLNode*> TextBoxes;
    ASSERT_TRUE(Document->GetRootNode(TEXT("QvUI"))->GetUniqueChildNode(TEXT("Window"), &Window));
    ASSERT_TRUE(Window->GetChildNodeList(TEXT("TextBox"), &TextBoxes));
    EXPECT_TEXT_EQ(TextBoxes[0]->GetAttributeString(TEXT("text")), TEXT("Hello <&> \"there\""));
}

TEST_F(XMLLoaderTest, TheSampleOverlaySelectsAttributesOfItsDocument)
{
    XMLDocument* Document = LoadWithSampleSchema(InterfaceFile("SampleWnd.xml"));
    XMLDocument* Overlay = LoadUnchecked(InterfaceFile("SampleWnd_localization.xml"));
    ASSERT_NE(Document, nullptr);
    ASSERT_NE(Overlay, nullptr);
    XMLNode* Root = Overlay->GetRootNode(TEXT("QvUILocalization"));
    ASSERT_NE(Root, nullptr);
    TArray<XMLNode*> Localizations;
    ASSERT_TRUE(Root->GetChildNodeList(TEXT("Localization"), &Localizations));
    INT Applied = 0;
    for (XMLNode* Localization : Localizations)
    {
        TArray<XMLNode*> Elements;
        ASSERT_TRUE(Localization->GetChildNodeList(TEXT("LocalizationElement"), &Elements));
        // SetXPathValue returns 1 for a value set and 0 otherwise, so the sum counts the overlay
        // entries that found their attribute.
        for (XMLNode* Element : Elements)
            Applied += Document->SetXPathValue(Element->GetAttributeString(TEXT("XPath")),
                                               Element->GetAttributeString(TEXT("Value")));
    }
    EXPECT_EQ(Applied, 3);
}

TEST_F(XMLLoaderTest, TheManagerKeepsEveryLoadUntilItsUnloadOperations)
{
    EXPECT_EQ(Manager().GetSchemaComplexType(TEXT("Window")), nullptr);
    ASSERT_TRUE(Manager().LoadSchema(InterfaceFile("Schema.xsd")));
    const XMLSchemaCollection* First = Manager().GetSchemaCollection();
    // Loading the same file again is not recognised as a repeat: the collection is replaced and
    // the document list grows to two.
    ASSERT_TRUE(Manager().LoadSchema(InterfaceFile("Schema.xsd")));
    EXPECT_NE(Manager().GetSchemaCollection(), First);
    EXPECT_EQ(Manager().GetDocumentList().Num(), 2);

    // A schema that does not compile leaves the collection in place.
    const XMLSchemaCollection* Second = Manager().GetSchemaCollection();
    EXPECT_FALSE(Manager().LoadSchema(FixtureFile("NotCompiling.xsd")));
    EXPECT_EQ(Manager().GetSchemaCollection(), Second);

    XMLDocument* Document = LoadUnchecked(InterfaceFile("SampleWnd.xml"));
    ASSERT_NE(Document, nullptr);
    // Fetched before the unloading, to have a wrapper whose document then goes away.
    XMLNode* Root = Document->GetRootNode(TEXT("QvUI"));
    ASSERT_NE(Root, nullptr);

    EXPECT_TRUE(Manager().UnloadSchema());
    EXPECT_TRUE(Manager().UnloadDocuments());
    // A wrapper kept past its document reads as an empty node.
    EXPECT_TRUE(Root->GetName().IsEmpty());
    // With its document gone, the wrapper gives the same value as for a missing attribute instead
    // of reading the freed tree.
    EXPECT_EQ(Root->GetAttributeInt(TEXT("width")), XML_UNDEFINED_INT);
    // Has to follow the checks on Root, because it destroys the wrappers, Root among them.
    EXPECT_TRUE(Manager().DestroyNodes());

    EXPECT_EQ(Manager().GetSchemaCollection(), nullptr);
    EXPECT_EQ(Manager().GetDocumentList().Num(), 0);
    EXPECT_EQ(Manager().GetNodeList().Num(), 0);
    // The type lookup is back to null, as it was before the first schema was loaded.
    EXPECT_EQ(Manager().GetSchemaComplexType(TEXT("Window")), nullptr);
}
