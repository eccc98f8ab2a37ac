/*
 * Holds the dialect's table of tags, with the attributes each one accepts, and answers lookups
 * over it. A tag name is first turned into a row index; that index, not the tag id, is the key for
 * finding an attribute or the id itself. Names are compared exactly and the table is in upper
 * case, so callers fold a name before they ask. The table is constant, so lookups share no
 * changing state. Unknown names and bad rows give -1, TAG_NONE or null.
 */
#include "Html/Dtdef.h"

#include <string_view>

namespace
{
struct FHtmlTagRow
{
    const TCHAR* Name;
    TAG ID;
    // An attribute's id is its position here plus one, so for IMG, HEIGHT is 1, SRC 2, TOOLTIP 3
    // and WIDTH 4. A name inserted in a list shifts the ids of those after it, and the HtmlAttr
    // constants must then follow.
    std::initializer_list<const TCHAR*> Attributes;
};

// Rows and attribute lists in ascending order of their 16-bit code units: the lookups are
// binary searches.
const FHtmlTagRow GHtmlTagRows[Dtdef::TagCount] = {
    {u"A", A, {u"ACTION", u"CMD", u"HREF", u"ITEMTOOLTIP", u"LINK", u"MSG", u"TOOLTIP", u"VIEWTARGET"}},
    {u"ADDRESS", ADDRESS, {}},
    {u"B", B, {}},
    {u"BAR", BAR, {u"ALIGN", u"DISABLED", u"HEIGHT", u"MAX", u"MIN", u"NAME", u"TOOLTIP", u"VALUE", u"WIDTH"}},
    {u"BODY", BODY, {u"DEFFIXEDFONT", u"DEFFON", u"SCROLL"}},
    {u"BR", BR, {}},
    {u"BR1", BR1, {}},
    {u"BUTTON", BUTTON,
     {u"ACTION", u"ALIGN", u"BACK", u"FORE", u"HEIGHT", u"ICON", u"ITEMTOOLTIP", u"MSG", u"STYLE", u"TOOLTIP",
      u"VALUE", u"VIEWTARGET", u"WIDTH"}},
    {u"CENTER", CENTER, {}},
    {u"CLASSID", CLASSID, {u"TYPE"}},
    {u"COMBOBOX", COMBOBOX, {u"LIST", u"SEL", u"VAR", u"WIDTH"}},
    {u"COMMENT", COMMENT, {}},
    {u"EDIT", EDIT, {u"ACTION", u"HEIGHT", u"LENGTH", u"TYPE", u"VAR", u"WIDTH"}},
    {u"EXTEND", EXTEND, {}},
    {u"FONT", FONT, {u"B", u"COLOR", u"FACE", u"FG", u"LINE", u"NAME", u"SIZE", u"STYLE"}},
    {u"FSTRING", FSTRING, {u"P1", u"P2", u"P3", u"P4", u"P5"}},
    {u"H1", H1, {}},
    {u"H2", H2, {}},
    {u"H3", H3, {}},
    {u"H4", H4, {}},
    {u"H5", H5, {}},
    {u"H6", H6, {}},
    {u"H7", H7, {}},
    {u"HEAD", HEAD, {}},
    {u"HTML", HTML, {u"HEIGHT", u"IMGSRC", u"NOSCROLLBAR", u"QUERYDELAY", u"TEXTANI", u"WIDTH", u"X", u"Y"}},
    {u"I", I, {}},
    {u"IMG", IMG, {u"HEIGHT", u"SRC", u"TOOLTIP", u"WIDTH"}},
    {u"INPUT", INPUT,
     {u"CHECKED", u"DISABLED", u"HEIGHT", u"MAX", u"MAXLENGTH", u"MIN", u"NAME", u"SIZE", u"TOOLTIP", u"TYPE",
      u"VALUE", u"WIDTH"}},
    {u"LEFT", LEFT, {}},
    {u"LI", LI, {}},
    {u"MULTIEDIT", MULTIEDIT, {u"HEIGHT", u"VAR", u"WIDTH"}},
    {u"OL", OL, {u"TYP"}},
    {u"OPTION", OPTION, {u"SELECTED", u"TOOLTIP", u"VALUE"}},
    {u"P", P, {u"ALIGN"}},
    {u"PRE", PRE, {}},
    {u"RIGHT", RIGHT, {}},
    {u"SELECT", SELECT, {u"DISABLED", u"HEIGHT", u"MULTIPLE", u"NAME", u"SIZE", u"TOOLTIP", u"WIDTH"}},
    {u"SPIN", SPIN, {u"MAX", u"MIN", u"NAME", u"READONLY", u"SIZE", u"TOOLTIP", u"VALU"}},
    {u"STRIKE", STRIKE, {}},
    {u"SUB", SUB, {}},
    {u"SUP", SUP, {}},
    {u"TABLE", TABLE,
     {u"ALIGN", u"BACKGROUND", u"BGCOLOR", u"BORDER", u"BORDERCOLOR", u"BORDERCOLORDARK", u"BORDERCOLORLIGHT",
      u"CELLPADDING", u"CELLSPACING", u"HEIGHT", u"WIDTH"}},
    {u"TD", TD, {u"ALIGN", u"BACKGROUND", u"BGCOLOR", u"BORDER", u"FIXWIDTH", u"HEIGHT", u"VALIGN", u"WIDTH"}},
    {u"TEXTAREA", TEXTAREA, {u"ALIGN", u"DISABLED", u"NAME", u"ROWS", u"TOOLTIP"}},
    {u"TEXTCODE", TEXTCODE, {}},
    {u"TITLE", TITLE, {}},
    {u"TR", TR, {}},
    {u"TT", TT, {}},
    {u"U", U, {}},
    {u"UL", UL, {u"TYPE"}},
    {u"UNKNOWN", UNKNOWN, {}},
    {u"VAR", VAR, {}},
    {u"VOLUMN", VOLUMN, {u"DISABLED", u"MAX", u"MIN", u"NAME", u"READONL", u"SIZE", u"TOOLTIP", u"VALUE"}},
};

// Code unit by code unit as unsigned 16-bit values; std::u16string_view compares char16_t,
// which is unsigned.
template <typename TGetName>
INT HtmlBinarySearch(INT Count, std::u16string_view Key, TGetName GetName)
{
    // The range is half open: High is already excluded. For SRC among IMG's four names, Middle is
    // 2 (TOOLTIP, too high), High becomes 2, then Middle is 1 and matches.
    INT Low = 0;
    INT High = Count;
    while (Low < High)
    {
        const INT Middle = Low + (High - Low) / 2;
        // Negative when the row's name sorts before the key, so the search moves right. A prefix
        // sorts first, as BR does before BR1.
        const int Order = std::u16string_view(GetName(Middle)).compare(Key);
        if (Order == 0)
            return Middle;
        if (Order < 0)
            Low = Middle + 1;
        else
            High = Middle;
    }
    // An empty list lands here at once, without a call to GetName.
    return -1;
}
} // namespace

INT Dtdef::FindTag(const TCHAR* Name) const
{
    return Name ? FindTag(Name, appStrlen(Name)) : -1;
}

// Name needs no terminating zero, as Length bounds it; it must not be null, and Length must not be
// negative, since it is cast to an unsigned size.
INT Dtdef::FindTag(const TCHAR* Name, INT Length) const
{
    return HtmlBinarySearch(TagCount, std::u16string_view(Name, static_cast<SIZE_T>(Length)),
                        [](INT Row) { return GHtmlTagRows[Row].Name; });
}

INT Dtdef::FindAttribute(INT Row, const TCHAR* Name) const
{
    return Name ? FindAttribute(Row, Name, appStrlen(Name)) : -1;
}

// Gives the 1-based attribute id, so 0 is not a result and callers can test for a value above
// zero.
INT Dtdef::FindAttribute(INT Row, const TCHAR* Name, INT Length) const
{
    // A tag that FindTag did not know arrives as row -1, and all its attributes are then unknown
    // too.
    if (Row < 0 || Row >= TagCount)
        return -1;
    const auto& Attributes = GHtmlTagRows[Row].Attributes;
    const INT Found = HtmlBinarySearch(static_cast<INT>(Attributes.size()),
                                   std::u16string_view(Name, static_cast<SIZE_T>(Length)),
                                   [&Attributes](INT Index) { return Attributes.begin()[Index]; });
    return Found < 0 ? -1 : Found + 1;
}

TAG Dtdef::GetTagID(INT Row)
{
    return Row >= 0 && Row < TagCount ? GHtmlTagRows[Row].ID : TAG_NONE;
}

// A linear walk, because the rows are sorted by name and not by id. An id without a row gives
// null.
const TCHAR* Dtdef::GetTagName(INT TagID)
{
    for (const FHtmlTagRow& Row : GHtmlTagRows)
        if (Row.ID == TagID)
            return Row.Name;
    return nullptr;
}
