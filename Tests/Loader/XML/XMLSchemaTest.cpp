/*
 * Checks the record tree made from a compiled schema: complex types with their children and
 * occurrence counts, and attributes with their kind, default, use and restriction. The fixture
 * loads Walker.xsd before each test. A test then asks the manager for a name and gets a root
 * record, which it has to delete; records reached through the root are never deleted on their own.
 * Some tests load a further schema over the first, and two check what is logged when a schema
 * cannot be loaded or its types nest too deep.
 */
#include "XMLLoaderTest.h"
#include "Window/ReadNesting.h"

class XMLSchemaTest : public XMLLoaderTest
{
protected:
    // The base class goes first because Manager() and FixtureFile() come from it. If the schema
    // does not load, the fatal failure makes gtest skip the test body.
    void SetUp() override
    {
        XMLLoaderTest::SetUp();
        ASSERT_TRUE(Manager().LoadSchema(FixtureFile("Walker.xsd")));
    }

    // Returns the first attribute with that name, or null. The result stays part of the type's
    // record, so it must not be deleted by the caller or used after the tree is gone.
    static XMLSchemaAttribute* FindAttribute(XMLSchemaComplexType* Type, const TCHAR* Name)
    {
        for (XMLSchemaAttribute* Attribute : Type->GetAttributeList())
        {
            if (Attribute->GetAttributeName().Equals(Name))
                return Attribute;
        }
        return nullptr;
    }

    // Puts a space after each direct child's name, so one comparison covers names, order and
    // number. This is why the expected texts end in a space, as in "Leaf Other ".
    static FString ChildNames(XMLSchemaComplexType* Type)
    {
        FString Names;
        for (XMLSchemaComplexType* Child : Type->GetChildComplexTypeList())
            Names += Child->GetComplexTypeName() + TEXT(" ");
        return Names;
    }
};

// An empty name, the element Simple and an unknown name all give null, so a caller cannot tell
// these cases apart by the result.
TEST_F(XMLSchemaTest, OnlyANamedComplexTypeMakesARecordTree)
{
    EXPECT_EQ(Manager().GetSchemaComplexType(FString()), nullptr);
    EXPECT_EQ(Manager().GetSchemaComplexType(TEXT("Simple")), nullptr);
    EXPECT_EQ(Manager().GetSchemaComplexType(TEXT("Missing")), nullptr);

    XMLSchemaComplexType* Root = Manager().GetSchemaComplexType(TEXT("Leaf"));
    ASSERT_NE(Root, nullptr);
    // Starting at 0 shows that GetOccurs writes both values. A root record answers -99, which
    // cannot be a real count, so callers must not use it as one.
    INT MinOccurs = 0, MaxOccurs = 0;
    Root->GetOccurs(MinOccurs, MaxOccurs);
    EXPECT_EQ(MinOccurs, -99);
    EXPECT_EQ(MaxOccurs, -99);
    EXPECT_EQ(Root->GetRoot(), 1);
    EXPECT_TEXT_EQ(Root->GetComplexTypeName(), TEXT("Leaf"));
    // The root is in its own name map, and the search returns the same record and not a copy.
    EXPECT_EQ(Root->FindComplexTypeMap(TEXT("Leaf")), Root);
    EXPECT_EQ(Root->GetChildComplexTypeList().Num(), 0);
    delete Root;
}

// A choice that may repeat lists the same children as a single choice but has the flag at 0, just
// like a sequence. The flag alone therefore does not tell a repeated choice from a sequence.
TEST_F(XMLSchemaTest, ChoiceOfSingleElementsIsTheOnlyChoiceModel)
{
    struct FCase
    {
        const TCHAR* Element;
        INT HaveChoiceElements;
        const TCHAR* Children;
    };
    const FCase Cases[] = {
        {TEXT("OnceChoice"), 1, TEXT("Leaf Other ")},
        {TEXT("RepeatedChoice"), 0, TEXT("Leaf Other ")},
        {TEXT("OnceSequence"), 0, TEXT("Leaf Inline ")},
    };
    for (const FCase& Case : Cases)
    {
        XMLSchemaComplexType* Root = Manager().GetSchemaComplexType(Case.Element);
        ASSERT_NE(Root, nullptr);
        EXPECT_EQ(Root->GetHaveChoiceElements(), Case.HaveChoiceElements) << FString(Case.Element).ToUtf8();
        EXPECT_TEXT_EQ(ChildNames(Root), Case.Children);
        delete Root;
    }

    XMLSchemaComplexType* Repeated = Manager().GetSchemaComplexType(TEXT("RepeatedChoice"));
    INT MinOccurs = 0, MaxOccurs = 0;
    // Index 1 is Other, by the order checked in the loop above. Unlike a root it has real counts,
    // here 1 to 2, and its GetRoot is 0.
    Repeated->GetChildComplexTypeList()[1]->GetOccurs(MinOccurs, MaxOccurs);
    EXPECT_EQ(MinOccurs, 1);
    EXPECT_EQ(MaxOccurs, 2);
    EXPECT_EQ(Repeated->GetChildComplexTypeList()[1]->GetRoot(), 0);
    delete Repeated;
}

// A type that contains its own element would unfold without end, so the inner element is answered
// with the record that already exists. The tree then holds a cycle: code that follows child lists
// without remembering what it has visited would not stop, and deletion has to free the record only
// once.
TEST_F(XMLSchemaTest, ARecursiveTypeEndsAtTheRecordMadeFirstAndIsFreedOnce)
{
    // Taken before the tree is built, so an equal count after the delete shows that no block of
    // this kind was left behind.
    const SQWORD LiveBefore = GMalloc->LiveBlocks("new");
    XMLSchemaComplexType* Root = Manager().GetSchemaComplexType(TEXT("Node"));
    ASSERT_NE(Root, nullptr);
    // The element "Node" inside the type of "Node" is the root record itself.
    ASSERT_EQ(Root->GetChildComplexTypeList().Num(), 1);
    EXPECT_EQ(Root->GetChildComplexTypeList()[0], Root);
    EXPECT_EQ(Root->GetHaveChoiceElements(), 0);
    delete Root;
    EXPECT_EQ(GMalloc->LiveBlocks("new"), LiveBefore);
}

// Compares the attributes of Leaf one by one. The kinds and restrictions are written as bare
// numbers, so renumbering the enumerators of XMLSchemaAttribute makes this table fail.
TEST_F(XMLSchemaTest, AttributesGetTheirKindDefaultUseAndRestriction)
{
    XMLSchemaComplexType* Leaf = Manager().GetSchemaComplexType(TEXT("Leaf"));
    ASSERT_NE(Leaf, nullptr);
    struct FCase
    {
        const TCHAR* Name;
        INT Type;
        INT Required;
        const TCHAR* Default;
        INT Restriction;
        // Only the range row has bounds, 1 to 10. The others report 0 for both, so the restriction
        // type has to be read before the bounds mean anything.
        INT Min;
        INT Max;
        // The enumeration words in order, each followed by a space as the loop below joins them.
        const TCHAR* Words;
    };
    const FCase Cases[] = {
        {TEXT("flag"), 1, 1, TEXT(""), 0, 0, 0, TEXT("")},
        {TEXT("count"), 2, 0, TEXT("3"), 0, 0, 0, TEXT("")},
        {TEXT("label"), 3, 0, TEXT(""), 0, 0, 0, TEXT("")},
        {TEXT("words"), 3, 0, TEXT("B"), 2, 0, 0, TEXT("A B ")},
        {TEXT("range"), 2, 0, TEXT(""), 1, 1, 10, TEXT("")},
    };
    // The loop goes by index, so the list must hold exactly these five attributes in this order.
    ASSERT_EQ(Leaf->GetAttributeList().Num(), 5);
    for (INT Index = 0; Index < 5; ++Index)
    {
        const FCase& Case = Cases[Index];
        XMLSchemaAttribute* Attribute = Leaf->GetAttributeList()[Index];
        EXPECT_TEXT_EQ(Attribute->GetAttributeName(), Case.Name);
        EXPECT_EQ(Attribute->GetAttributeType(), Case.Type) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Attribute->GetRequired(), Case.Required) << FString(Case.Name).ToUtf8();
        EXPECT_TEXT_EQ(Attribute->GetDefaultValue(), Case.Default) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Attribute->GetAttributeRestrictionType(), Case.Restriction) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Attribute->GetMinInclusive(), Case.Min);
        EXPECT_EQ(Attribute->GetMaxInclusive(), Case.Max);
        FString Words;
        for (const FString& Word : Attribute->GetAttributeRestrictionStringList())
            Words += Word + TEXT(" ");
        EXPECT_TEXT_EQ(Words, Case.Words) << FString(Case.Name).ToUtf8();
    }
    // Neither name has a record; a caller that looks for one gets null and has to be ready for it.
    EXPECT_EQ(FindAttribute(Leaf, TEXT("ratio")), nullptr);
    EXPECT_EQ(FindAttribute(Leaf, TEXT("scale")), nullptr);
    delete Leaf;
}

// SetAttributeRestriction takes bounds and words in one call but keeps only what fits the type.
// The enumeration call passes 4 and 5, yet the upper bound reads 0. The range call passes C, yet
// the word list is empty, and the earlier A and B are gone as well.
TEST_F(XMLSchemaTest, ARestrictionKeepsBoundsOrWordsAndClearsTheOther)
{
    XMLSchemaAttribute Attribute;
    Attribute.SetAttributeRestriction(XMLSchemaAttribute::RESTRICTION_Enumeration, 4, 5, {TEXT("A"), TEXT("B")});
    EXPECT_EQ(Attribute.GetAttributeRestrictionStringList().Num(), 2);
    EXPECT_EQ(Attribute.GetMaxInclusive(), 0);
    Attribute.SetAttributeRestriction(XMLSchemaAttribute::RESTRICTION_Range, 1, 10, {TEXT("C")});
    EXPECT_EQ(Attribute.GetAttributeRestrictionType(), XMLSchemaAttribute::RESTRICTION_Range);
    EXPECT_EQ(Attribute.GetMinInclusive(), 1);
    EXPECT_EQ(Attribute.GetMaxInclusive(), 10);
    EXPECT_EQ(Attribute.GetAttributeRestrictionStringList().Num(), 0);
    // Clear resets the bounds but keeps the restriction type, so the attribute still calls itself
    // a range, now with an upper bound of 0.
    Attribute.Clear();
    EXPECT_EQ(Attribute.GetAttributeRestrictionType(), XMLSchemaAttribute::RESTRICTION_Range);
    EXPECT_EQ(Attribute.GetMaxInclusive(), 0);
}

TEST_F(XMLSchemaTest, TheSampleSchemaDescribesTheCommonPartOfEveryControl)
{
    // SetUp has already loaded Walker.xsd; after this second load the manager answers for the
    // elements of Schema.xsd.
    ASSERT_TRUE(Manager().LoadSchema(InterfaceFile("Schema.xsd")));
    XMLSchemaComplexType* Button = Manager().GetSchemaComplexType(TEXT("Button"));
    ASSERT_NE(Button, nullptr);
    ASSERT_EQ(Button->GetChildComplexTypeList().Num(), 1);
    XMLSchemaComplexType* DefaultProperty = Button->GetChildComplexTypeList()[0];
    EXPECT_TEXT_EQ(ChildNames(DefaultProperty), TEXT("Size Position Tooltip TabOrder UseFont ScrollBarOffset "));
    // Index 0 is Size and index 1 is Position, by the names compared just above. Reordering the
    // children in the schema means changing these indexes too.
    XMLSchemaComplexType* Size = DefaultProperty->GetChildComplexTypeList()[0];
    EXPECT_EQ(Size->GetHaveChoiceElements(), 1);
    XMLSchemaComplexType* Position = DefaultProperty->GetChildComplexTypeList()[1];
    XMLSchemaAttribute* Anchor = FindAttribute(Position, TEXT("anchorPoint"));
    ASSERT_NE(Anchor, nullptr);
    // As many words as GetAttributeAnchorType answers with 1 to 9 in the node tests.
    EXPECT_EQ(Anchor->GetAttributeRestrictionStringList().Num(), 9);
    // DefaultProperty, Size, Position and Anchor all point into this tree, so it goes last.
    delete Button;
}

// A type built by extension has the attributes of its base first, then its own.
TEST_F(XMLSchemaTest, AnExtendedTypeHasItsBasesAttributesAndItsOwn)
{
    ASSERT_TRUE(Manager().LoadSchema(InterfaceFile("Schema.xsd")));
    XMLSchemaComplexType* ItemWindow = Manager().GetSchemaComplexType(TEXT("ItemWindow"));
    ASSERT_NE(ItemWindow, nullptr);
    // The three lists begin with the same width, height and texture; what a type adds comes after
    // them, such as dependency for BlankItem.
    const struct
    {
        const TCHAR* Element;
        const TCHAR* Attributes;
    } Cases[] = {
        {TEXT("NewToggleItem"), TEXT("width height texture offsetx offsety ")},
        {TEXT("BlankItem"), TEXT("width height texture dependency ")},
        {TEXT("SelectedItem"), TEXT("width height texture ")},
    };
    for (const auto& Case : Cases)
    {
        // This record belongs to the tree of ItemWindow and is not deleted here, unlike a result
        // of GetSchemaComplexType.
        XMLSchemaComplexType* Type = ItemWindow->FindComplexTypeMap(Case.Element);
        ASSERT_NE(Type, nullptr) << FString(Case.Element).ToUtf8();
        FString Names;
        for (XMLSchemaAttribute* Attribute : Type->GetAttributeList())
            Names += Attribute->GetAttributeName() + TEXT(" ");
        EXPECT_TEXT_EQ(Names, Case.Attributes);
    }
    // The loop has already asserted that NewToggleItem is found, so the inner result is not null.
    XMLSchemaAttribute* OffsetX = FindAttribute(ItemWindow->FindComplexTypeMap(TEXT("NewToggleItem")), TEXT("offsetx"));
    ASSERT_NE(OffsetX, nullptr);
    EXPECT_EQ(OffsetX->GetAttributeType(), XMLSchemaAttribute::TYPE_Integer);
    EXPECT_EQ(OffsetX->GetRequired(), 1);
    delete ItemWindow;
}

// An attribute group's attributes, its nested groups' included, stand where the group is
// referred to, with their kinds and uses; in an extension after the base type's.
TEST_F(XMLSchemaTest, AttributeGroupsListTheirAttributesInTheirPlace)
{
    // In Grouped, width and name stand between first and last, where the group is referred to.
    // GroupedExtension repeats these four and puts its own depth at the end.
    const struct
    {
        const TCHAR* Element;
        const TCHAR* Attributes;
    } Cases[] = {
        {TEXT("Grouped"), TEXT("first width name last ")},
        {TEXT("GroupedExtension"), TEXT("first width name last depth ")},
    };
    for (const auto& Case : Cases)
    {
        // Each call gives a new tree that this pass owns, hence the delete at its end.
        XMLSchemaComplexType* Type = Manager().GetSchemaComplexType(Case.Element);
        ASSERT_NE(Type, nullptr) << FString(Case.Element).ToUtf8();
        FString Names;
        for (XMLSchemaAttribute* Attribute : Type->GetAttributeList())
            Names += Attribute->GetAttributeName() + TEXT(" ");
        EXPECT_TEXT_EQ(Names, Case.Attributes);
        delete Type;
    }
    // Asked for again because the loop has deleted its trees.
    XMLSchemaComplexType* Extended = Manager().GetSchemaComplexType(TEXT("GroupedExtension"));
    XMLSchemaAttribute* Name = FindAttribute(Extended, TEXT("name"));
    ASSERT_NE(Name, nullptr);
    EXPECT_EQ(Name->GetAttributeType(), XMLSchemaAttribute::TYPE_String);
    EXPECT_EQ(Name->GetRequired(), 1);
    XMLSchemaAttribute* Depth = FindAttribute(Extended, TEXT("depth"));
    ASSERT_NE(Depth, nullptr);
    EXPECT_EQ(Depth->GetAttributeRestrictionType(), XMLSchemaAttribute::RESTRICTION_Enumeration);
    EXPECT_EQ(Depth->GetAttributeRestrictionStringList().Num(), 2);
    delete Extended;
}

// An attribute that refers to a top-level one has that one's name, kind and restriction; its use
// comes from the reference, its default from the reference when it gives one, else from the
// declaration.
TEST_F(XMLSchemaTest, AReferredAttributeTakesTheTopLevelDeclaration)
{
    XMLSchemaComplexType* Referring = Manager().GetSchemaComplexType(TEXT("Referring"));
    ASSERT_NE(Referring, nullptr);
    const struct
    {
        const TCHAR* Name;
        INT Type;
        INT Required;
        const TCHAR* Default;
        INT Restriction;
        // The number of enumeration words, not their text: 2 for anchor and 0 for the attributes
        // without a restriction.
        INT Words;
    } Cases[] = {
        {TEXT("alpha"), XMLSchemaAttribute::TYPE_Integer, 0, TEXT("255"), XMLSchemaAttribute::RESTRICTION_None, 0},
        {TEXT("anchor"), XMLSchemaAttribute::TYPE_String, 1, TEXT(""), XMLSchemaAttribute::RESTRICTION_Enumeration, 2},
        {TEXT("title"), XMLSchemaAttribute::TYPE_String, 0, TEXT("Main"), XMLSchemaAttribute::RESTRICTION_None, 0},
    };
    ASSERT_EQ(Referring->GetAttributeList().Num(), 3) << "the float attribute has no record";
    for (INT Index = 0; Index < 3; ++Index)
    {
        const auto& Case = Cases[Index];
        XMLSchemaAttribute* Attribute = Referring->GetAttributeList()[Index];
        EXPECT_TEXT_EQ(Attribute->GetAttributeName(), Case.Name);
        EXPECT_EQ(Attribute->GetAttributeType(), Case.Type) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Attribute->GetRequired(), Case.Required) << FString(Case.Name).ToUtf8();
        EXPECT_TEXT_EQ(Attribute->GetDefaultValue(), Case.Default) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Attribute->GetAttributeRestrictionType(), Case.Restriction) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Attribute->GetAttributeRestrictionStringList().Num(), Case.Words) << FString(Case.Name).ToUtf8();
    }
    delete Referring;
}

// The three files fail for different reasons: an unresolved type, a foreign target namespace and
// malformed XML. Each must leave the collection without a schema and log both the common message
// and its own reason.
TEST_F(XMLSchemaTest, SchemaFilesThatCannotServeAreReportedWithTheirReason)
{
    struct FCase
    {
        const char* Fixture;
        // Only a part of the logged text. Two of these fragments are the XML library's own
        // wording, so a library that words its errors differently would fail this test.
        const TCHAR* Reason;
    };
    const FCase Cases[] = {
        {"NotCompiling.xsd", TEXT("does not resolve to a(n) type definition")},
        {"OtherNamespace.xsd", TEXT("the schema's target namespace is not urn:pandrel:ui")},
        {"BrokenSyntax.xml", TEXT("Opening and ending tag mismatch")},
    };
    for (const FCase& Case : Cases)
    {
        // A new collection and log for each file keep one file's message from satisfying the check
        // of the next.
        XMLSchemaCollection Collection;
        FLogCapture Log;
        EXPECT_FALSE(Collection.Load(FixtureFile(Case.Fixture)));
        EXPECT_EQ(Collection.GetInterfacePtr(), nullptr);
        EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - XMLSchemaCollection:failed to load schema!! File=")));
        EXPECT_TRUE(Log.Contains(Case.Reason)) << Case.Fixture;
    }
}

TEST_F(XMLSchemaTest, ADeepChainOfTypesIsCutWithAReport)
{
    std::string Schema = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"urn:pandrel:ui\" "
                         "targetNamespace=\"urn:pandrel:ui\" elementFormDefault=\"qualified\">\n";
    // The log text below puts the limit at 256, which makes 266 types, L0Type to L265Type, ten
    // more than the limit. The schema itself has to load; only the record tree is cut.
    const int Levels = GMaxReadNesting + 10;
    for (int Level = 0; Level < Levels; ++Level)
    {
        Schema += "<xs:complexType name=\"L" + std::to_string(Level) + "Type\"><xs:sequence>";
        // The last type stays empty, because an element of a type that is not declared would keep
        // the schema from compiling.
        if (Level + 1 < Levels)
            Schema += "<xs:element name=\"L" + std::to_string(Level + 1) + "\" type=\"L" + std::to_string(Level + 1) + "Type\"/>";
        Schema += "</xs:sequence></xs:complexType>\n";
    }
    Schema += "</xs:schema>\n";
    ASSERT_TRUE(Manager().LoadSchema(WriteScratch("Chain.xsd", Schema)));

    FLogCapture Log;
    // The schema declares the type L0Type but no element L0, so the lookup has to get from the one
    // name to the other.
    XMLSchemaComplexType* Root = Manager().GetSchemaComplexType(TEXT("L0"));
    ASSERT_NE(Root, nullptr);
    INT Depth = 0;
    // Follows the first child down to a record without children. Depth counts steps and not
    // records, so 256 steps lead from L0 to L256, the name that the log message gives.
    for (XMLSchemaComplexType* Type = Root; Type->GetChildComplexTypeList().Num() > 0; Type = Type->GetChildComplexTypeList()[0])
        ++Depth;
    EXPECT_EQ(Depth, GMaxReadNesting);
    // The limit is written out in this text, so a change of GMaxReadNesting has to be made here as
    // well.
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - XMLSchemaCollection:complex types nest deeper than 256 levels(L256)!!")));
    delete Root;
}
