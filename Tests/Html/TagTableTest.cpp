// The dialect's tag table: lookups by name, attribute ids per tag and names by id.
#include "HtmlTest.h"

namespace
{
// TagID is TAG_NONE for a name that must find no row.
struct FTagCase
{
    const TCHAR* Name;
    INT TagID;
};

// AttributeID is -1 for an attribute that the tag's list does not hold.
struct FAttributeCase
{
    const TCHAR* Tag;
    const TCHAR* Attribute;
    INT AttributeID;
};
} // namespace

TEST(HtmlTagTable, FindsTagsByUpperCaseNameOnly)
{
    // Lower and mixed case ("br", "Td"), an empty name and a longer word that starts with a tag
    // ("TABLEX") all miss, so names are compared whole and by exact case.
    const FTagCase Cases[] = {
        {TEXT("A"), A},           {TEXT("ADDRESS"), ADDRESS}, {TEXT("BR"), BR},         {TEXT("BR1"), BR1},
        {TEXT("H1"), H1},         {TEXT("H7"), H7},           {TEXT("H8"), TAG_NONE},   {TEXT("TEXTCODE"), TEXTCODE},
        {TEXT("UNKNOWN"), UNKNOWN}, {TEXT("COMMENT"), COMMENT}, {TEXT("VOLUMN"), VOLUMN}, {TEXT("FSTRING"), FSTRING},
        {TEXT("CLASSID"), CLASSID}, {TEXT("br"), TAG_NONE},     {TEXT("Td"), TAG_NONE},   {TEXT(""), TAG_NONE},
        {TEXT("TABLEX"), TAG_NONE},
    };
    Dtdef Table;
    for (const FTagCase& Case : Cases)
    {
        const INT Row = Table.FindTag(Case.Name);
        // FindTag gives a row, not an id, and a negative row means no match. That is turned into
        // TAG_NONE here so that GetTagID is called with found rows only.
        EXPECT_EQ(Row < 0 ? TAG_NONE : Dtdef::GetTagID(Row), Case.TagID) << FString(Case.Name).ToUtf8();
    }
}

TEST(HtmlTagTable, EveryRowFindsItselfAndItsName)
{
    Dtdef Table;
    // Each row goes to its id, the id to a name and the name back to a row. If two rows shared an
    // id or a name, at least one of them would come back as the other, so this also proves both
    // are unique.
    for (INT Row = 0; Row < Dtdef::TagCount; ++Row)
    {
        const TCHAR* Name = Dtdef::GetTagName(Dtdef::GetTagID(Row));
        ASSERT_NE(Name, nullptr);
        EXPECT_EQ(Table.FindTag(Name), Row);
    }
}

TEST(HtmlTagTable, AttributeIdsAreTheirPositionInTheirTagsList)
{
    // The dialect's own spellings count: BODY has DEFFON and not DEFFONT, OL has TYP while UL has
    // TYPE. Completing a cut name in the table would change which pages are understood.
    const FAttributeCase Cases[] = {
        {TEXT("FONT"), TEXT("COLOR"), 2},     {TEXT("EDIT"), TEXT("HEIGHT"), 2},    {TEXT("A"), TEXT("VIEWTARGET"), 8},
        {TEXT("BUTTON"), TEXT("WIDTH"), 13},  {TEXT("TABLE"), TEXT("WIDTH"), 11},   {TEXT("TD"), TEXT("FIXWIDTH"), 5},
        {TEXT("BODY"), TEXT("DEFFON"), 2},    {TEXT("BODY"), TEXT("DEFFONT"), -1},  {TEXT("OL"), TEXT("TYP"), 1},
        {TEXT("OL"), TEXT("TYPE"), -1},       {TEXT("UL"), TEXT("TYPE"), 1},        {TEXT("SPIN"), TEXT("VALU"), 7},
        {TEXT("SPIN"), TEXT("VALUE"), -1},    {TEXT("VOLUMN"), TEXT("READONL"), 5}, {TEXT("VOLUMN"), TEXT("READONLY"), -1},
        {TEXT("BR"), TEXT("CLEAR"), -1},      {TEXT("FONT"), TEXT("color"), -1},    {TEXT("CLASSID"), TEXT("TYPE"), 1},
        {TEXT("FSTRING"), TEXT("P5"), 5},     {TEXT("HTML"), TEXT("Y"), 8},
    };
    Dtdef Table;
    for (const FAttributeCase& Case : Cases)
        EXPECT_EQ(Table.FindAttribute(Table.FindTag(Case.Tag), Case.Attribute), Case.AttributeID)
            << FString(Case.Tag).ToUtf8() << " " << FString(Case.Attribute).ToUtf8();
}

TEST(HtmlTagTable, NamesOfIdsWithoutARowAreNull)
{
    // Ids have gaps: 47 and 48 have no row although 53 has one. An id can therefore not be used as
    // a row number.
    for (INT ID : {0, 47, 48, 56, -1})
        EXPECT_EQ(Dtdef::GetTagName(ID), nullptr) << ID;
    EXPECT_TEXT_EQ(Dtdef::GetTagName(1), TEXT("TEXTCODE"));
    EXPECT_TEXT_EQ(Dtdef::GetTagName(53), TEXT("BR1"));
}
