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

// An XPath whose evaluation grows with the cube of the document (searches of the whole document
// nested twice) is stopped and reported; the XPaths that address one node as the overlays do
// still apply, and so does one whose cost grows with the square of a thousand windows.
TEST_F(XMLLoaderTest, SetXPathValueStopsXPathsThatWouldTakeTooLong)
{
    std::string Windows;
    for (INT Index = 0; Index < 1000; ++Index)
        Windows += "<Window backTex=\"T\"><DefaultProperty name=\"W" + std::to_string(Index) + "\"/></Window>";
    XMLDocument* Document =
        LoadUnchecked(WriteScratch("Many.xml", "<QvUI xmlns=\"urn:pandrel:ui\">" + Windows + "</QvUI>"));
    ASSERT_NE(Document, nullptr);
    for (const char* XPath : {"//a:Window[count(//a:Window[count(preceding::a:Window) >= 0]) > 0]/@backTex",
                              "//a:*[count(//a:*[count(//a:DefaultProperty) > 0]) < 0]/@name"})
    {
        FLogCapture Log;
        EXPECT_FALSE(Document->SetXPathValue(FString::FromUtf8(XPath), TEXT("v"))) << XPath;
        EXPECT_TRUE(Log.Contains(TEXT("steps on this document!!"))) << XPath;
    }
    for (const char* XPath :
         {"/a:QvUI/a:Window[a:DefaultProperty/@name='W999']/@backTex", "//a:Window[last()]/@backTex",
          "//*[@name='W150']/../@backTex",
          "/a:QvUI/a:Window[a:DefaultProperty/@name = /a:QvUI/a:Window[last()]/a:DefaultProperty/@name]/@backTex"})
    {
        FLogCapture Log;
        EXPECT_TRUE(Document->SetXPathValue(FString::FromUtf8(XPath), TEXT("v"))) << XPath;
        EXPECT_FALSE(Log.Contains(TEXT("steps on this document!!"))) << XPath;
        EXPECT_EQ(ContentAt(Document, XPath), "v");
    }
}
