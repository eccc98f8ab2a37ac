// Dtdef: the vocabulary of the pages' HTML dialect. 53 tag names, each with its fixed list of
// attribute names, and the tag ids (TAG) that the reader, the checker and the layout work with.
// Attribute ids are per tag: the 1-based position of the name in its tag's list.
#pragma once

#include "Engine.h"
#include "Binding/Package.h"

enum TAG : INT
{
    TAG_NONE = 0,
    TEXTCODE = 1,
    UNKNOWN = 2,
    COMMENT = 3,
    TITLE = 4,
    EXTEND = 5,
    IMG = 6,
    INPUT = 7,
    SELECT = 8,
    OPTION = 9,
    TEXTAREA = 10,
    SPIN = 11,
    BAR = 12,
    VOLUMN = 13,
    VAR = 14,
    A = 15,
    BR = 16,
    LEFT = 17,
    RIGHT = 18,
    CENTER = 19,
    FONT = 20,
    B = 21,
    I = 22,
    U = 23,
    TT = 24,
    STRIKE = 25,
    SUB = 26,
    SUP = 27,
    P = 28,
    H1 = 29,
    H2 = 30,
    H3 = 31,
    H4 = 32,
    H5 = 33,
    H6 = 34,
    H7 = 35,
    PRE = 36,
    ADDRESS = 37,
    UL = 38,
    OL = 39,
    LI = 40,
    TABLE = 41,
    TR = 42,
    TD = 43,
    HTML = 44,
    BODY = 45,
    HEAD = 46,
    BUTTON = 49,
    MULTIEDIT = 50,
    EDIT = 51,
    COMBOBOX = 52,
    BR1 = 53,
    CLASSID = 54,
    FSTRING = 55,
};

class PANDREL_API Dtdef
{
public:
    static constexpr INT TagCount = 53;

    Dtdef() = default;
    virtual ~Dtdef() = default;

    // The row (0 to 52) of an upper-case tag name, or -1 when the dialect has no such tag.
    INT FindTag(const TCHAR* Name) const;
    INT FindTag(const TCHAR* Name, INT Length) const;
    // The attribute id (1-based) of an upper-case name in the row's list, or -1.
    INT FindAttribute(INT Row, const TCHAR* Name) const;
    INT FindAttribute(INT Row, const TCHAR* Name, INT Length) const;
    // The tag id of a row (TAG_NONE for a row outside 0 to 52).
    static TAG GetTagID(INT Row);
    // The name of a tag id, or null when no row has it (0, 47, 48, outside 1 to 55).
    static const TCHAR* GetTagName(INT TagID);
};
