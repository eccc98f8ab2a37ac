#include "Handlers/QvSonvaleXMLManager.h"

#include "Console/NConsoleWnd.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// A document type declaration is where entities would be declared: the parse stops at one.
void RefuseSonvaleDocumentType(void* Context, const xmlChar*, const xmlChar*, const xmlChar*)
{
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
    xmlDoc* Document = xmlCtxtReadMemory(Parser, Bytes.data(), static_cast<int>(Bytes.size()), "sonvale-reply",
                                         nullptr, Options);
    const UBOOL bWellFormed = Parser->wellFormed && !Parser->disableSAX;
    xmlFreeParserCtxt(Parser);
    if (Document && !bWellFormed)
    {
        xmlFreeDoc(Document);
        Document = nullptr;
    }
    return FXmlDocPtr(Document);
}

xmlNode* FindChild(xmlNode* Parent, const char* Name)
{
    for (xmlNode* Child = Parent->children; Child; Child = Child->next)
        if (Child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(Child->name), Name) == 0)
            return Child;
    return nullptr;
}

// The reading of one reply; the first failure names what was wrong.
class FSonvaleReader
{
public:
    explicit FSonvaleReader(xmlNode* InRoot) : Root(InRoot) {}

    UBOOL Text(const char* Element, const char* Attribute, FString& Out)
    {
        std::string Value;
        if (!ReadAttribute(Element, Attribute, Value))
            return 0;
        Out = FString::FromUtf8(Value);
        return 1;
    }
    UBOOL Number(const char* Element, const char* Attribute, SQWORD Min, SQWORD Max, SQWORD& Out)
    {
        std::string Value;
        if (!ReadAttribute(Element, Attribute, Value))
            return 0;
        char* End = nullptr;
        errno = 0;
        const long long Parsed = std::strtoll(Value.c_str(), &End, 10);
        if (Value.empty() || *End != 0 || errno != 0 || Parsed < Min || Parsed > Max)
            return Fail(FString::Printf(TEXT("%s of %s is not a number from %I64d to %I64d"), *FString::FromUtf8(Attribute),
                                        *FString::FromUtf8(Element), Min, Max));
        Out = Parsed;
        return 1;
    }
    UBOOL Flag(const char* Element, const char* Attribute, BYTE& Out)
    {
        SQWORD Value = 0;
        if (!Number(Element, Attribute, 0, 255, Value))
            return 0;
        Out = static_cast<BYTE>(Value);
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
    UBOOL ReadAttribute(const char* Element, const char* Attribute, std::string& Out)
    {
        xmlNode* Node = FindChild(Root, Element);
        if (!Node)
            return Fail(FString::Printf(TEXT("no %s element"), *FString::FromUtf8(Element)));
        xmlChar* Value = xmlGetProp(Node, reinterpret_cast<const xmlChar*>(Attribute));
        if (!Value)
            return Fail(FString::Printf(TEXT("%s has no %s"), *FString::FromUtf8(Element), *FString::FromUtf8(Attribute)));
        Out = reinterpret_cast<const char*>(Value);
        xmlFree(Value);
        return 1;
    }

    xmlNode* Root;
};
}

UBOOL QvSonvaleXMLManager::ParseReply(const FString& Reply, QvSonvaleData& Out, FString& Error)
{
    const std::string Bytes = Reply.ToUtf8();
    if (Bytes.empty() || Bytes.size() > static_cast<size_t>(MaxReplyBytes))
    {
        Error = FString::Printf(TEXT("the reply holds %d bytes (1 to %d are read)"), static_cast<INT>(Bytes.size()),
                                MaxReplyBytes);
        return 0;
    }
    const FXmlDocPtr Document = ReadSonvaleDocument(Bytes);
    xmlNode* Root = Document ? xmlDocGetRootElement(Document.get()) : nullptr;
    if (!Root || std::strcmp(reinterpret_cast<const char*>(Root->name), "SonvaleReply") != 0)
    {
        Error = TEXT("the reply is not a SonvaleReply document");
        return 0;
    }
    FSonvaleReader Reader(Root);
    QvSonvaleData State;
    SQWORD Volume = 0;
    const UBOOL bRead =
        Reader.Flag("Mode", "radio", State.IsRadioMode) && Reader.Text("PlayList", "name", State.CurrentPlayListName) &&
        Reader.Flag("PlayList", "prev", State.IsEnablePlayListPrevButton) &&
        Reader.Flag("PlayList", "next", State.IsEnablePlayListNextButton) &&
        Reader.Text("Song", "name", State.CurrentPlaySongName) &&
        Reader.Flag("Song", "prev", State.IsEnableSongPrevButton) &&
        Reader.Flag("Song", "next", State.IsEnableSongNextButton) && Reader.Flag("State", "playing", State.IsPlayingNow) &&
        Reader.Number("Volume", "value", -static_cast<SQWORD>(MAXINT) - 1, MAXINT, Volume);
    if (!bRead)
    {
        Error = Reader.Error;
        return 0;
    }
    State.Volume = static_cast<INT>(Volume);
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
    if (GConsoleWnd)
        GConsoleWnd->SendSonvaleControllerEvent(State);
    return 1;
    unguard;
}
