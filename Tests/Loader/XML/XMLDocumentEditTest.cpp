// Values set by XPath on the short texts that the parser keeps inside their nodes, and on longer
// ones: each reads back, and the document frees cleanly afterwards.
#include "XMLLoaderTest.h"

#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

namespace
{
// The content of the first node the XPath selects, prefix "a" bound to the UI namespace.
std::string ContentAt(XMLDocument* Document, const char* XPath)
{
    xmlXPathContextPtr Context = xmlXPathNewContext(Document->GetInterfacePtr());
    xmlXPathRegisterNs(Context, BAD_CAST "a", BAD_CAST XML_UI_NAMESPACE);
    xmlXPathObjectPtr Result = xmlXPathEvalExpression(BAD_CAST XPath, Context);
    std::string Text;
    if (Result && Result->nodesetval && Result->nodesetval->nodeNr > 0)
    {
        xmlChar* Content = xmlNodeGetContent(Result->nodesetval->nodeTab[0]);
        Text = Content ? reinterpret_cast<const char*>(Content) : "";
        xmlFree(Content);
    }
    xmlXPathFreeObject(Result);
    xmlXPathFreeContext(Context);
    return Text;
}
}

TEST_F(XMLLoaderTest, SetXPathValueReplacesShortAndLongTexts)
{
    XMLDocument* Document = LoadUnchecked(WriteScratch("Edit.xml", "<Root xmlns=\"urn:pandrel:ui\" s=\"ab\" l=\"a text well past sixteen bytes\">"
                                                                   "<T>cd</T><!--ef--><L>another text well past sixteen bytes</L></Root>"));
    ASSERT_NE(Document, nullptr);
    const char* const XPaths[] = {"/a:Root/@s", "/a:Root/@l", "/a:Root/a:T/text()", "/a:Root/comment()", "/a:Root/a:L/text()"};
    const char* const Values[] = {"x", "a replacement longer than sixteen bytes"};
    for (const char* Value : Values)
    {
        for (const char* XPath : XPaths)
        {
            EXPECT_TRUE(Document->SetXPathValue(FString::FromUtf8(XPath), FString::FromUtf8(Value))) << XPath;
            EXPECT_EQ(ContentAt(Document, XPath), Value) << XPath;
        }
    }
    EXPECT_TRUE(Manager().UnloadDocuments());
}
