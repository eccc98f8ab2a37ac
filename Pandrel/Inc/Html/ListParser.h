// ListParser: reads a page of the HTML dialect into a flat element list. It applies the dialect's
// text rules (which whitespace survives, line breaks joined), replaces character entities and the
// text tokens that insert game-data names, and turns CLASSID elements into names. It never
// refuses a page, whatever its length; a token number longer than MaxTokenDigits is invalid.
#pragma once

#include "Html/HtmlElement.h"

class PANDREL_API Parser
{
public:
    virtual ~Parser() = default;
};

class PANDREL_API ListParser : public Parser
{
public:
    static constexpr INT MaxTokenDigits = 511;

    ListParser() = default;
    ~ListParser() override;
    ListParser(const ListParser&) = delete;
    ListParser& operator=(const ListParser&) = delete;

    // Reads a page file as UTF-16LE (a byte-order mark is kept as text, an odd last byte is
    // dropped) into a zero-terminated buffer the parser owns until the next read; null when the
    // file cannot be opened.
    const TCHAR* ReadHtmlFile(const TCHAR* Path);
    // A new element list that the caller frees with DeleteHtmlElementList.
    HtmlElementList* CreateElementList(const TCHAR* Text);
    // Replaces the entities, then the text tokens ("&$", "&%", "&^", "&*", "&@", "&#" with a
    // number and ";") of a text element's text.
    static void ExpandText(FString& Text);
    // The CLASSID rule: the element's number becomes an item name (TYPE=ITEM) or a class-type name.
    void ProcessClassID(HtmlElement& Element);
    // Where text put in place of the page's Count characters from From would be read: as page
    // text, as the value of a tag (a recognised attribute's value or the title), or elsewhere in a
    // tag, a comment or an extension block.
    enum EPlace
    {
        PLACE_Text,
        PLACE_Value,
        PLACE_Elsewhere,
    };
    EPlace PlaceOf(const FString& Page, INT From, INT Count);
    // Whether Value put there is read back whole inside a recognised attribute's value, with every
    // element, attribute and other text of the page as a plain character there leaves them.
    UBOOL KeepsInAttributeValue(const FString& Page, INT From, INT Count, const FString& Value);

private:
    Dtdef m_Dtdef;
    TArray<TCHAR> m_Buffer;
};
