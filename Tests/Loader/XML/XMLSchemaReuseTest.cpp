// Loading a schema file again reuses its compiled form only while the file and what it includes
// are unchanged, and a collection keeps what it loaded whatever is loaded after it.
#include "XMLLoaderTest.h"

namespace
{
// A schema with one element of the given name, typed "<Name>Type", that has an int attribute "n".
std::string SchemaWith(const std::string& Body)
{
    // The default namespace equals the target namespace, so an unprefixed type="AType" refers to
    // the type declared in the same schema.
    return "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"urn:pandrel:ui\" "
           "targetNamespace=\"urn:pandrel:ui\" elementFormDefault=\"qualified\">\n" +
           Body + "</xs:schema>\n";
}

// For "A" this declares element A of type AType. Since n is an xs:int, n="1" is valid and n="x" is
// not.
std::string ElementOf(const std::string& Name)
{
    return "  <xs:element name=\"" + Name + "\" type=\"" + Name + "Type\"/>\n  <xs:complexType name=\"" + Name +
           "Type\"><xs:attribute name=\"n\" type=\"xs:int\"/></xs:complexType>\n";
}

std::string DocumentOf(const std::string& Name, const std::string& Value)
{
    return "<" + Name + " xmlns=\"urn:pandrel:ui\" n=\"" + Value + "\"/>\n";
}

UBOOL HasType(XMLSchemaCollection& Collection, const TCHAR* Element)
{
    // GetComplexType hands its record over to the caller, so it is deleted here; deleting the null
    // of an unknown element does nothing.
    XMLSchemaComplexType* Type = Collection.GetComplexType(Element);
    delete Type;
    return Type != nullptr;
}
}

class XMLSchemaReuseTest : public XMLLoaderTest
{
protected:
    // True if the text loads as a document under the schema that the manager holds, so LoadSchema
    // has to come first. LoadUnchecked returns null for a text that breaks the schema.
    UBOOL Validates(const std::string& Document)
    {
        FLogCapture Log;
        return LoadUnchecked(WriteScratch("Document.xml", Document)) != nullptr;
    }
};

TEST_F(XMLSchemaReuseTest, ARewrittenFileIsCompiledAgainAndEarlierCollectionsKeepTheirs)
{
    const FString Path = WriteScratch("Reused.xsd", SchemaWith(ElementOf("A")));
    XMLSchemaCollection First;
    ASSERT_TRUE(First.Load(Path));
    XMLSchemaCollection Again;
    ASSERT_TRUE(Again.Load(Path));
    EXPECT_TRUE(HasType(Again, TEXT("A")));

    // The path stays the same, so a compiled form looked up by path alone would still offer A and
    // lack B.
    WriteScratch("Reused.xsd", SchemaWith(ElementOf("B")));
    XMLSchemaCollection Rewritten;
    ASSERT_TRUE(Rewritten.Load(Path));
    EXPECT_TRUE(HasType(Rewritten, TEXT("B")));
    EXPECT_FALSE(HasType(Rewritten, TEXT("A")));
    EXPECT_TRUE(HasType(First, TEXT("A")));
    EXPECT_FALSE(HasType(First, TEXT("B")));

    // An unfinished tag makes the parse fail. The load must then leave no schema in Broken rather
    // than fall back to the form compiled before.
    WriteScratch("Reused.xsd", "<xs:schema");
    FLogCapture Log;
    XMLSchemaCollection Broken;
    EXPECT_FALSE(Broken.Load(Path));
    EXPECT_EQ(Broken.GetInterfacePtr(), nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("XMLSchemaCollection:failed to load schema!!")));
    EXPECT_TRUE(HasType(Rewritten, TEXT("B")));
}

TEST_F(XMLSchemaReuseTest, AReusedSchemaValidatesAsTheFirstCompile)
{
    const FString Path = WriteScratch("Reused.xsd", SchemaWith(ElementOf("A")));
    // The second pass loads the unchanged file again and must accept and refuse the same documents
    // as the first.
    for (int Load = 0; Load < 2; ++Load)
    {
        ASSERT_TRUE(Manager().LoadSchema(Path));
        EXPECT_TRUE(Validates(DocumentOf("A", "1"))) << Load;
        EXPECT_FALSE(Validates(DocumentOf("A", "x"))) << Load;
        EXPECT_FALSE(Validates(DocumentOf("B", "1"))) << Load;
    }
}

TEST_F(XMLSchemaReuseTest, ASchemaThatIncludesAnotherSeesTheIncludedFileChange)
{
    WriteScratch("Part.xsd", SchemaWith(ElementOf("A")));
    const FString Path = WriteScratch("Main.xsd", SchemaWith("  <xs:include schemaLocation=\"Part.xsd\"/>\n"));
    ASSERT_TRUE(Manager().LoadSchema(Path));
    EXPECT_TRUE(Validates(DocumentOf("A", "1")));

    // Main.xsd is not touched, so a check of the main file alone would miss this change and go on
    // accepting A.
    WriteScratch("Part.xsd", SchemaWith(ElementOf("B")));
    ASSERT_TRUE(Manager().LoadSchema(Path));
    EXPECT_TRUE(Validates(DocumentOf("B", "1")));
    EXPECT_FALSE(Validates(DocumentOf("A", "1")));
}

TEST_F(XMLSchemaReuseTest, AReusedSchemaKeepsADocumentOfItsOwnInTheList)
{
    const FString Path = WriteScratch("Reused.xsd", SchemaWith(ElementOf("A")));
    ASSERT_TRUE(Manager().LoadSchema(Path));
    ASSERT_TRUE(Manager().LoadSchema(Path));
    const TArray<XMLDocument*>& Documents = Manager().GetDocumentList();
    // Every LoadSchema call adds a document, so two loads of one path give two entries with the
    // same file name but separate trees.
    ASSERT_EQ(Documents.Num(), 2);
    _xmlDoc* Reused = Documents[1]->GetInterfacePtr();
    ASSERT_NE(Reused, nullptr);
    EXPECT_NE(Reused, Documents[0]->GetInterfacePtr());
    EXPECT_TEXT_EQ(Documents[1]->GetFileName(), Path);

    // Its own DOM: a change to it leaves the schema's types as they were compiled.
    EXPECT_TRUE(Documents[1]->SetXPathValue(TEXT("//*[local-name()='attribute']/@type"), TEXT("xs:string")));
    XMLSchemaComplexType* Type = Manager().GetSchemaComplexType(TEXT("A"));
    ASSERT_NE(Type, nullptr);
    ASSERT_EQ(Type->GetAttributeList().Num(), 1);
    // The DOM now says xs:string, but the record still says integer, because it comes from the
    // compiled schema.
    EXPECT_EQ(Type->GetAttributeList()[0]->GetAttributeType(), XMLSchemaAttribute::TYPE_Integer);
    delete Type;
}
