/*
 * Turns the text of an XML reply into a QvSonvaleData and passes it to the console window.
 * ProcessPacket calls ParseReply, which parses the bytes with libxml2, requires an api root
 * element and lets FSonvaleReader collect the values one after another. A failure on the way
 * becomes an error text, logged as a warning, and the reply is dropped whole. The document tree
 * lives only while ParseReply runs; the values are copied out of it into strings and numbers
 * before it is freed.
 */
#include "Handlers/QvSonvaleXMLManager.h"

#include "Console/NConsoleWnd.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>

namespace
{
// A document type declaration is where entities would be declared: the parse stops at one.
void RefuseSonvaleDocumentType(void* Context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    // The stop raises disableSAX on the context, which ReadSonvaleDocument tests afterwards.
    xmlStopParser(static_cast<xmlParserCtxtPtr>(Context));
}

struct FXmlDocDeleter
{
    void operator()(xmlDoc* Document) const { xmlFreeDoc(Document); }
};
using FXmlDocPtr = std::unique_ptr<xmlDoc, FXmlDocDeleter>;

FXmlDocPtr ReadSonvaleDocument(const std::string& Bytes)
{
    xmlParserCtxtPtr Parser = xmlNewParserCtxt();
    if (!Parser)
        return nullptr;
    Parser->sax->internalSubset = &RefuseSonvaleDocumentType;
    constexpr int Options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // The reply is text already: its bytes are UTF-8 whatever its declaration says.
    xmlDoc* Document = xmlCtxtReadMemory(Parser, Bytes.data(), static_cast<int>(Bytes.size()), "sonvale-reply",
                                         "UTF-8", Options);
    // Both flags are read before the context is freed. A stopped parse shows in disableSAX, so
    // wellFormed is not enough on its own.
    const UBOOL bWellFormed = Parser->wellFormed && !Parser->disableSAX;
    xmlFreeParserCtxt(Parser);
    if (Document && !bWellFormed)
    {
        // Freeing the context leaves the tree behind, so a rejected document is freed by hand.
        xmlFreeDoc(Document);
        Document = nullptr;
    }
    return FXmlDocPtr(Document);
}

// An element of that name outside any namespace, as a path such as "/api/mode" selects it.
UBOOL IsPlainElement(const xmlNode* Node, const char* Name)
{
    // The type test passes over text and comment nodes between elements, and the ns test turns
    // down a prefixed x:mode when mode is wanted.
    return Node->type == XML_ELEMENT_NODE && !Node->ns && std::strcmp(reinterpret_cast<const char*>(Node->name), Name) == 0;
}

xmlNode* FindChild(xmlNode* Parent, const char* Name)
{
    // Direct children only, in document order, so the first of two elements with the same name
    // wins.
    for (xmlNode* Child = Parent->children; Child; Child = Child->next)
        if (IsPlainElement(Child, Name))
            return Child;
    return nullptr;
}

struct FXmlTextDeleter
{
    void operator()(xmlChar* Text) const { xmlFree(Text); }
};
using FXmlTextPtr = std::unique_ptr<xmlChar, FXmlTextDeleter>;

FString SonvaleText(const xmlChar* Text)
{
    return FString::FromUtf8(reinterpret_cast<const char*>(Text));
}

// The reading of one reply, each value at its element under the root; the first failure names
// what was missing.
class FSonvaleReader
{
public:
    // Root is borrowed: the document has to outlive the reader.
    explicit FSonvaleReader(xmlNode* InRoot) : Root(InRoot) {}

    // The element's text is exactly Word.
    UBOOL TextIs(const char* Element, const TCHAR* Word, BYTE& Out)
    {
        FString Text;
        if (!ReadText(Element, Text))
            return 0;
        // Another word is an answer, not an error: for radio, the text cd stores 0 and still
        // returns 1.
        Out = appStrcmp(*Text, Word) == 0 ? 1 : 0;
        return 1;
    }
    UBOOL Number(const char* Element, INT& Out)
    {
        FString Text;
        if (!ReadText(Element, Text))
            return 0;
        // Text that does not start with a number gives 0 without failing.
        Out = appAtoi(*Text);
        return 1;
    }
    // The title and the two button switches of a playlist or a song.
    UBOOL Titled(const char* Element, FString& Title, BYTE& bPrev, BYTE& bNext)
    {
        xmlNode* Node = Find(Element);
        if (!Node)
            return 0;
        FString Prev, Next;
        if (!ReadAttribute(Node, "title", Title) || !ReadAttribute(Node, "prevbutton", Prev) ||
            !ReadAttribute(Node, "nextbutton", Next))
            return 0;
        bPrev = appStrcmp(*Prev, TEXT("true")) == 0 ? 1 : 0;
        bNext = appStrcmp(*Next, TEXT("true")) == 0 ? 1 : 0;
        return 1;
    }
    FString Error;

private:
    UBOOL Fail(const FString& Reason)
    {
        if (Error.Len() == 0)
            Error = Reason;
        return 0;
    }
    xmlNode* Find(const char* Element)
    {
        xmlNode* Node = FindChild(Root, Element);
        if (!Node)
            Fail(FString::Printf(TEXT("no %s element"), *FString::FromUtf8(Element)));
        return Node;
    }
    UBOOL ReadText(const char* Element, FString& Out)
    {
        xmlNode* Node = Find(Element);
        if (!Node)
            return 0;
        // Takes in the text of nested elements too; the caller owns the string, hence the smart
        // pointer.
        const FXmlTextPtr Text(xmlNodeGetContent(Node));
        if (!Text)
            return Fail(FString::Printf(TEXT("%s has no text"), *FString::FromUtf8(Element)));
        Out = SonvaleText(Text.get());
        return 1;
    }
    UBOOL ReadAttribute(xmlNode* Node, const char* Attribute, FString& Out)
    {
        // Null means the attribute is absent; title="" is present and passes as an empty title.
        const FXmlTextPtr Value(xmlGetNoNsProp(Node, reinterpret_cast<const xmlChar*>(Attribute)));
        if (!Value)
            return Fail(FString::Printf(TEXT("%s has no %s"), *SonvaleText(Node->name), *FString::FromUtf8(Attribute)));
        Out = SonvaleText(Value.get());
        return 1;
    }

    xmlNode* Root;
};
}

UBOOL QvSonvaleXMLManager::ParseReply(const FString& Reply, QvSonvaleData& Out, FString& Error)
{
    const std::string Bytes = Reply.ToUtf8();
    if (Bytes.empty())
    {
        Error = TEXT("the reply is empty");
        return 0;
    }
    const FXmlDocPtr Document = ReadSonvaleDocument(Bytes);
    xmlNode* Root = Document ? xmlDocGetRootElement(Document.get()) : nullptr;
    if (!Root || !IsPlainElement(Root, "api"))
    {
        Error = TEXT("the reply is not a well-formed api document");
        return 0;
    }
    FSonvaleReader Reader(Root);
    QvSonvaleData State;
    // The chain stops at the first value that cannot be read, so Reader.Error is set whenever
    // bRead is 0.
    const UBOOL bRead =
        Reader.TextIs("mode", TEXT("radio"), State.IsRadioMode) &&
        Reader.Titled("playlist", State.CurrentPlayListName, State.IsEnablePlayListPrevButton,
                      State.IsEnablePlayListNextButton) &&
        Reader.Titled("song", State.CurrentPlaySongName, State.IsEnableSongPrevButton, State.IsEnableSongNextButton) &&
        Reader.TextIs("state", TEXT("play"), State.IsPlayingNow) && Reader.Number("volume", State.Volume);
    if (!bRead)
    {
        Error = Reader.Error;
        return 0;
    }
    // Out is written only here, so a failed read leaves the caller's data as it was, not half
    // filled.
    Out = State;
    return 1;
}

UBOOL QvSonvaleXMLManager::ProcessPacket(const FString& Reply)
{
    guard(QvSonvaleXMLManager::ProcessPacket);
    QvSonvaleData State;
    FString Error;
    if (!ParseReply(Reply, State, Error))
    {
        debugf(NAME_Warning, TEXT("QvSonvaleXMLManager::ProcessPacket: reply ignored: %s"), *Error);
        return 0;
    }
    // The result reports the parse alone: without a console window the state goes nowhere and 1 is
    // still returned.
    if (GConsoleWnd)
        GConsoleWnd->SendSonvaleControllerEvent(State);
    return 1;
    unguard;
}
