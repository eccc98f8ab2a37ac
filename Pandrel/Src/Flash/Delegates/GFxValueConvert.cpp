/*
 * Converts between Flash values and engine types, and builds Flash objects from XML. The scalar
 * readers return whether the value had a usable type and leave Out untouched when they return
 * false, so a caller's default survives. The array overloads share FillArray and differ in how one
 * element is made. The two XML entry points first set Out to undefined, then parse bytes into a
 * document and pass it to BuildFromDocument, which checks the root name and starts the recursive
 * walk. An XML failure prints a message and leaves Out undefined.
 */
#include "Flash/GFxValueConvert.h"
#include "Flash/GFxXMLValue.h"

#include "App.h"
#include "Loader/XMLDocument.h"
#include "Loader/XMLUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <libxml/tree.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using Scaleform::GFx::Value;

namespace
{
// The number truncated toward zero. A number outside the range of T has no truncated value in it
// (converting it is undefined): it is clamped to the range, and NaN and infinity, which have no
// integer at all, are not read (the argument counts as missing).
template <typename T>
bool TruncateNumber(DOUBLE Number, T& Out)
{
    if (!std::isfinite(Number))
        return false;
    const DOUBLE Truncated = std::trunc(Number);
    // The bounds as doubles: the upper one of a 64-bit type rounds up to 2^63, so compare with >=.
    constexpr DOUBLE Lowest = static_cast<DOUBLE>(std::numeric_limits<T>::min());
    // The lowest value is a power of two and so exact as a double, which makes its negation
    // exactly one above the highest: 2^31 for INT. 2147483647.9 truncates to 2147483647 and is
    // cast, while 2147483648 is clamped to 2147483647.
    constexpr DOUBLE AboveHighest = -Lowest;
    if (Truncated < Lowest)
        Out = std::numeric_limits<T>::min();
    else if (Truncated >= AboveHighest)
        Out = std::numeric_limits<T>::max();
    else
        Out = static_cast<T>(Truncated);
    return true;
}

// A new array of the movie with one element per entry, made by ToValue.
template <typename T, typename FToValue>
void FillArray(const TArray<T>& From, Scaleform::GFx::Movie* Movie, Value& Out, FToValue ToValue)
{
    // Out is replaced, not appended to, and an empty source gives an empty array rather than
    // undefined.
    Out = Movie ? Movie->CreateArray() : Value::CreateArray();
    for (const T& Entry : From)
        Out.PushBack(ToValue(Entry));
}
}

bool GFxValueToInt(const Value& From, INT& Out)
{
    switch (From.GetType())
    {
    case Value::VT_Int:
    case Value::VT_UInt:
        Out = From.GetInt();
        return true;
    // The fraction is dropped, not rounded: 3.9 reads as 3 and -3.9 as -3.
    case Value::VT_Number:
        return TruncateNumber(From.GetNumber(), Out);
    default:
        return false;
    }
}

bool GFxValueToFString(const Value& From, FString& Out)
{
    switch (From.GetType())
    {
    case Value::VT_String:
        Out = FString::FromUtf8(From.GetString());
        return true;
    case Value::VT_StringW:
        Out = From.GetStringW();
        return true;
    // Numbers and booleans are not formatted as text; the caller gets false and keeps what it had
    // in Out.
    default:
        return false;
    }
}

bool GFxValueToBool(const Value& From, bool& Out)
{
    switch (From.GetType())
    {
    case Value::VT_Boolean:
        Out = From.GetBool();
        return true;
    // Whole-number types count as flags, but a VT_Number is refused even when it holds 1.0.
    case Value::VT_Int:
    case Value::VT_UInt:
        Out = From.GetInt() != 0;
        return true;
    default:
        return false;
    }
}

bool GFxValueToDouble(const Value& From, DOUBLE& Out)
{
    switch (From.GetType())
    {
    case Value::VT_Int:
        Out = From.GetInt();
        return true;
    case Value::VT_UInt:
        Out = From.GetUInt();
        return true;
    case Value::VT_Number:
        Out = From.GetNumber();
        return true;
    default:
        return false;
    }
}

bool GFxValueToInt64(const Value& From, SQWORD& Out)
{
    switch (From.GetType())
    {
    case Value::VT_Int:
        Out = From.GetInt();
        return true;
    case Value::VT_UInt:
        Out = From.GetUInt();
        return true;
    case Value::VT_Number:
        return TruncateNumber(From.GetNumber(), Out);
    // Text lets a movie hand over a 64-bit number that a double cannot hold exactly. It is the
    // counterpart of the FINT64 array below, which sends its entries as decimal text.
    case Value::VT_String:
    case Value::VT_StringW:
    {
        FString Text;
        GFxValueToFString(From, Text);
        Out = appAtoI64(*Text);
        return true;
    }
    default:
        return false;
    }
}

void TArrayToGFxArray(const TArray<FINT64>& From, Scaleform::GFx::Movie* Movie, Value& Out)
{
    FillArray(From, Movie, Out,
              [](const FINT64& Entry) { return Value(*FString::Printf(TEXT("%lld"), static_cast<long long>(Entry.Get()))); });
}

void TArrayToGFxArray(const TArray<WORD>& From, Scaleform::GFx::Movie* Movie, Value& Out)
{
    // Widened to INT first, so 65535 arrives as 65535 and not as a negative number.
    FillArray(From, Movie, Out, [](WORD Entry) { return Value(static_cast<INT>(Entry)); });
}

void TArrayToGFxArray(const TArray<INT>& From, Scaleform::GFx::Movie* Movie, Value& Out)
{
    FillArray(From, Movie, Out, [](INT Entry) { return Value(Entry); });
}

void TArrayToGFxArray(const TArray<FString>& From, Scaleform::GFx::Movie* Movie, Value& Out)
{
    FillArray(From, Movie, Out, [](const FString& Entry) { return Value(*Entry); });
}

namespace
{
const char* XMLText(const xmlChar* Name)
{
    return reinterpret_cast<const char*>(Name);
}

Value NewXMLObject(Scaleform::GFx::Movie* Movie)
{
    return Movie ? Movie->CreateObject() : Value::CreateObject();
}

Value NewXMLArray(Scaleform::GFx::Movie* Movie)
{
    return Movie ? Movie->CreateArray() : Value::CreateArray();
}

// A UTF-16 file starts with its byte-order mark.
bool IsUnicode(const FXMLFileBytes& Bytes)
{
    // The length is tested first, so a file of zero or one byte is never indexed past its end.
    return Bytes.Num >= 2 && ((Bytes.Data[0] == 0xFF && Bytes.Data[1] == 0xFE) ||
                              (Bytes.Data[0] == 0xFE && Bytes.Data[1] == 0xFF));
}

// The object of the parsed document's root element of that name (the document is freed).
void BuildFromDocument(xmlDocPtr Document, Scaleform::GFx::Movie* Movie, Value& Out, const FString& RootName)
{
    // Takes ownership of Document: it is freed on both paths, so a caller must not touch it
    // afterwards.
    const xmlNode* Root = xmlDocGetRootElement(Document);
    // The null test has to come before the name is read. On a mismatch Out is not written and
    // keeps the undefined value the callers gave it.
    if (!Root || RootName.ToUtf8() != XMLText(Root->name))
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT(" - Failed to Find XML RootNode : %s!!!"), *RootName);
    else
    {
        Out = NewXMLObject(Movie);
        XMLNodeToGFxValue(Root, Movie, Out);
    }
    // Root points into the document, so freeing has to wait until the walk and the name check are
    // done.
    xmlFreeDoc(Document);
}
}

// Fills an object the caller has already created. Attributes become text members, and child
// elements become arrays grouped by name, each entry built by a recursive call. An element with
// the attribute id=5 and the children item, note, item gives id "5", an item array of two and a
// note array of one. Children are set after attributes, so a child with the same name as an
// attribute replaces it. Text inside an element is not kept.
void XMLNodeToGFxValue(const _xmlNode* Node, Scaleform::GFx::Movie* Movie, Value& Object)
{
    for (const xmlAttr* Attribute = Node->properties; Attribute; Attribute = Attribute->next)
    {
        // libxml returns an allocated copy here, which must be released with xmlFree; a null
        // result is stored as empty text.
        xmlChar* AttributeText = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(Attribute));
        Object.SetMember(XMLText(Attribute->name), Value(*FString::FromUtf8(AttributeText ? XMLText(AttributeText) : "")));
        xmlFree(AttributeText);
    }
    // Collects each distinct child name once, in order of first appearance. Without the duplicate
    // check the same array would be built and set again for every repeated child.
    std::vector<std::string> ChildNames;
    for (const xmlNode* Child = Node->children; Child; Child = Child->next)
    {
        if (Child->type != XML_ELEMENT_NODE)
            continue;
        const std::string Name = XMLText(Child->name);
        if (std::find(ChildNames.begin(), ChildNames.end(), Name) == ChildNames.end())
            ChildNames.push_back(Name);
    }
    for (const std::string& Name : ChildNames)
    {
        // A name that occurs once still gets an array, so movies can loop over it without checking
        // its type.
        Value Children = NewXMLArray(Movie);
        for (const xmlNode* Child = Node->children; Child; Child = Child->next)
        {
            if (Child->type != XML_ELEMENT_NODE || Name != XMLText(Child->name))
                continue;
            Value ChildObject = NewXMLObject(Movie);
            XMLNodeToGFxValue(Child, Movie, ChildObject);
            Children.PushBack(ChildObject);
        }
        Object.SetMember(Name.c_str(), Children);
    }
}

void XMLStringToGFxValue(Scaleform::GFx::Movie* Movie, Value& Out, const FString& Source, const FString& RootName)
{
    Out.SetUndefined();
    const std::string Utf8 = Source.ToUtf8();
    FXMLErrorScope Scope;
    xmlDocPtr Document = nullptr;
    // The parser takes a length that fits an int; a longer text cannot be handed to it.
    if (Utf8.size() <= static_cast<size_t>(MAXINT))
    {
        FXMLFileBytes Bytes;
        Bytes.Num = static_cast<INT>(Utf8.size());
        Bytes.Data = std::make_unique_for_overwrite<BYTE[]>(Utf8.size());
        std::memcpy(Bytes.Data.get(), Utf8.data(), Utf8.size());
        // The text has no file behind it, so the file name passed is empty.
        Document = XMLParseDocumentBytes(Bytes, FString(), Scope);
    }
    // Also reached when the text was too long to parse, because Document is then still null.
    if (!Document)
    {
        const XMLLoadErrorInfo& Error = Scope.GetFirstError();
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT(" - Failed to XML Parse %dline : %s !!!"), Error.Line, *Error.Reason);
        return;
    }
    BuildFromDocument(Document, Movie, Out, RootName);
}

void XMLFileToGFxValue(Scaleform::GFx::Movie* Movie, Value& Out, const FString& FileName, const FString& RootName)
{
    Out.SetUndefined();
    XMLUIManager* Printer = XMLUIManager::GetObj();
    FXMLErrorScope Scope;
    FXMLFileBytes Bytes;
    if (!XMLReadDocumentBytes(FileName, Bytes, Scope))
    {
        Printer->PrintErrorMsg(TEXT(" - Failed to Open [%s] !!!"), *FileName);
        return;
    }
    // Tested before the byte-order mark, or an empty file would be reported as saved in the wrong
    // format.
    if (Bytes.Num == 0)
    {
        Printer->PrintErrorMsg(TEXT(" - Failed to Decode [%s] !!!"), *FileName);
        return;
    }
    // This demand applies to files alone; the string version above hands UTF-8 bytes to the same
    // parser.
    if (!IsUnicode(Bytes))
    {
        Printer->PrintErrorMsg(TEXT(" - Failed [%s] : Please Save as UNICODE format !!!"), *FileName);
        return;
    }
    xmlDocPtr Document = XMLParseDocumentBytes(Bytes, FileName, Scope);
    if (!Document)
    {
        const XMLLoadErrorInfo& Error = Scope.GetFirstError();
        Printer->PrintErrorMsg(TEXT(" - Failed to XML Parse [%s] %dline : %s !!!"), *FileName, Error.Line, *Error.Reason);
        return;
    }
    BuildFromDocument(Document, Movie, Out, RootName);
}
