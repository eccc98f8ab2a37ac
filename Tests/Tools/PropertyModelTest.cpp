// The UI editor's property model: a tree of groups and items built from schema records, its names
// and group types, repeated instances, and a window's values read, written and exported through a
// definition that answers from a table.
#include "ExactText.h"
#include "Elements/XMLUIData.h"
#include "Loader/XMLSchemaCollection.h"
#include "Tools/NCPropertyGroup.h"
#include "Window/NCWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace
{
// A definition whose properties are a table of paths (without the control's name): reads answer
// the table, group checks the groups listed, writes are recorded.
class FTableDefinition : public XMLUIData
{
public:
    // The check flag is tested before the set flag, so a group check never writes. The window
    // argument is ignored, which lets a bare NCWnd stand in for a real control.
    INT AccessProperty(NCWnd*, const FString& Path, NUIEditorPropertyValue& Value, const XMLPropertyMode& Mode) override
    {
        const std::string Key = Path.ToUtf8();
        if (Mode.bCheck)
            return Groups.count(Key) ? 1 : 0;
        if (Mode.bSet)
        {
            // Both fields are recorded whatever the item's type: a string T reads "title=0/T" and
            // an integer 4 reads "Inner.gap=4/".
            Written.push_back(Key + "=" + std::to_string(Value.Number) + "/" + Value.Text.ToUtf8());
            // Written values also go into the table, so a later read of the same path returns
            // them.
            Values[Key] = Value;
            return 1;
        }
        const auto Found = Values.find(Key);
        // A path without an entry returns 0 and leaves Value untouched, which keeps "no answer"
        // apart from a stored zero.
        if (Found == Values.end())
            return 0;
        Value = Found->second;
        return 1;
    }
    // Fills the table without touching Written, so that list holds only what the tree under test
    // wrote.
    void Put(const std::string& Path, INT Number, const TCHAR* Text = TEXT(""))
    {
        NUIEditorPropertyValue Value;
        Value.Number = Number;
        Value.Text = Text;
        Values[Path] = Value;
    }

    std::map<std::string, NUIEditorPropertyValue> Values;
    std::set<std::string> Groups;
    std::vector<std::string> Written;
};

// Schema records built by hand; the root owns every record of its tree.
struct FSchema
{
    // The same object as Owner holds, kept as a plain pointer for building the tree; it must not
    // be deleted on its own.
    XMLSchemaComplexType* Root = nullptr;
    std::unique_ptr<XMLSchemaComplexType> Owner;

    explicit FSchema(const TCHAR* Name)
    {
        Root = new XMLSchemaComplexType;
        Root->SetRoot(1);
        Root->SetComplexTypeName(Name);
        Owner.reset(Root);
    }
    // Links the new record twice: into the root's map whatever its depth, and under Parent, which
    // gives it its place in the tree. The returned pointer is valid only as long as the root
    // lives.
    XMLSchemaComplexType* Child(XMLSchemaComplexType* Parent, const TCHAR* Name, INT MinOccurs, INT MaxOccurs)
    {
        XMLSchemaComplexType* Type = new XMLSchemaComplexType;
        Type->SetComplexTypeName(Name);
        // A maximum of -1 makes the child a repeated one; a bounded maximum such as 5 does not.
        Type->SetOccurs(MinOccurs, MaxOccurs);
        Root->AddComplexTypeMap(Name, Type);
        Parent->AddChildComplexType(Type);
        return Type;
    }
    // Needs no root, because the record goes straight into the attribute list of the type it
    // belongs to. Kind is a plain INT so that a test can pass a value that makes no item.
    static XMLSchemaAttribute* Attribute(XMLSchemaComplexType* Type, const TCHAR* Name, INT Kind, INT bRequired = 0)
    {
        XMLSchemaAttribute* Attribute = new XMLSchemaAttribute;
        Attribute->SetAttribute(Name, Kind, bRequired, FString());
        Type->GetAttributeList().AddItem(Attribute);
        return Attribute;
    }
};

// The argument 1 asks for the full dotted path, such as "ListCtrl.maxRow"; 0 would give only the
// last part. The list's order is kept, and the tests compare it.
TArray<FString> ItemNames(const NCPropertyGroup& Group)
{
    TArray<FString> Names;
    for (const NCPropertyItem* Item : Group.GetPropertyItemList())
        Names.AddItem(Item->GetItemName(1));
    return Names;
}

TArray<FString> ChildNames(const NCPropertyGroup& Group)
{
    TArray<FString> Names;
    for (const NCPropertyGroup* Child : Group.GetChildPropertyGroupList())
        Names.AddItem(Child->GetGroupName(1));
    return Names;
}

// Depth is the number of tabs before the element. Flag 0 writes the whole element, and Flag 1
// stops after the opening tag.
std::string Exported(NCPropertyGroup& Group, INT Depth, INT Flag)
{
    TArray<BYTE> Bytes;
    FBufferWriter Writer(Bytes);
    Group.ExportXML(Writer, Depth, Flag);
    // The length is passed explicitly, because the buffer is an array of bytes and not a
    // terminated string.
    return std::string(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num());
}
}

TEST(PropertyModelTest, GroupTypesFollowTheOccurrencesAndAChoiceOfTheParent)
{
    FSchema Schema(TEXT("Box"));
    XMLSchemaComplexType* Choice = Schema.Child(Schema.Root, TEXT("Either"), 0, 1);
    Choice->SetHaveChoiceElements(1);
    // The {2, 5} row shows that a bounded maximum above one does not count as repeated, and that a
    // minimum of 2 does not count as required: the result is Optional.
    const struct
    {
        INT MinOccurs;
        INT MaxOccurs;
        UBOOL bInChoice;
        INT Expected;
    } Cases[] = {
        {0, 1, 0, NCPropertyGroup::GROUP_Optional},
        {1, 1, 0, NCPropertyGroup::GROUP_Required},
        {0, -1, 0, NCPropertyGroup::GROUP_Multiple},
        {1, -1, 0, NCPropertyGroup::GROUP_RequiredMultiple},
        {2, 5, 0, NCPropertyGroup::GROUP_Optional},
        // One alternative of a choice, required or not; a repeated one stays repeated.
        {1, 1, 1, NCPropertyGroup::GROUP_Choice},
        {0, 1, 1, NCPropertyGroup::GROUP_Choice},
        {0, -1, 1, NCPropertyGroup::GROUP_Multiple},
    };
    INT Number = 0;
    for (const auto& Case : Cases)
    {
        // The running number gives every child its own name (C0, C1 and so on), so no two cases
        // share an entry in the root's map.
        const FString Name = FString::Printf(TEXT("C%d"), Number++);
        XMLSchemaComplexType* Child = Schema.Child(Schema.Root, *Name, Case.MinOccurs, Case.MaxOccurs);
        // Every child is linked under Root, also in the choice cases. Only the second argument
        // changes, so the parent passed in decides the result and not the link in the tree.
        EXPECT_EQ(NCPropertyGroup::GetGroupTypeFromComplexType(Child, Case.bInChoice ? Choice : Schema.Root), Case.Expected)
            << Case.MinOccurs << " " << Case.MaxOccurs << " " << Case.bInChoice;
    }
    // Without a type there are no occurrences to judge, and the answer is the root type whatever
    // parent is given.
    EXPECT_EQ(NCPropertyGroup::GetGroupTypeFromComplexType(nullptr, Schema.Root), NCPropertyGroup::GROUP_Root);
}

TEST(PropertyModelTest, ATreeHoldsTheSimpleAttributesAndTheChildElementsThatAreNoControls)
{
    FSchema Schema(TEXT("ListCtrl"));
    FSchema::Attribute(Schema.Root, TEXT("maxRow"), XMLSchemaAttribute::TYPE_Integer, 1);
    // Kind 7 makes no item, so "odd" is missing from the names expected below and "kind" moves up
    // to index 1.
    FSchema::Attribute(Schema.Root, TEXT("odd"), 7);
    XMLSchemaAttribute* Kind = FSchema::Attribute(Schema.Root, TEXT("kind"), XMLSchemaAttribute::TYPE_String);
    Kind->SetAttributeRestriction(XMLSchemaAttribute::RESTRICTION_Enumeration, 0, 0, TArray<FString>{TEXT("A"), TEXT("B")});
    XMLSchemaComplexType* Property = Schema.Child(Schema.Root, TEXT("DefaultProperty"), 1, 1);
    FSchema::Attribute(Property, TEXT("name"), XMLSchemaAttribute::TYPE_String, 1);
    Schema.Child(Property, TEXT("Size"), 0, 1);
    // Child controls, by their element name or their type's, are not properties.
    Schema.Child(Schema.Root, TEXT("Button"), 0, 1);
    Schema.Child(Schema.Root, TEXT("TextBoxType"), 0, 1);
    XMLSchemaComplexType* Column = Schema.Child(Schema.Root, TEXT("ListColumn"), 0, -1);
    FSchema::Attribute(Column, TEXT("width"), XMLSchemaAttribute::TYPE_Integer);

    NCPropertyGroup Group;
    Group.SetComplexType(Schema.Root, FString());
    EXPECT_TEXT_EQ(Group.GetGroupName(1), FString(TEXT("ListCtrl")));
    EXPECT_TEXT_EQ(ItemNames(Group), (TArray<FString>{TEXT("ListCtrl.maxRow"), TEXT("ListCtrl.kind")}));
    const NCPropertyItem* KindItem = Group.GetPropertyItemList()[1];
    EXPECT_EQ(KindItem->GetRestrictionType(), XMLSchemaAttribute::RESTRICTION_Enumeration);
    EXPECT_TEXT_EQ(KindItem->GetRestrictionEnumList(), (TArray<FString>{TEXT("A"), TEXT("B")}));
    // No restriction was set on maxRow. Its minimum then reads -1 and not 0, which could be a real
    // limit.
    EXPECT_EQ(Group.GetPropertyItemList()[0]->GetRestrictionMinValue(), -1);
    // The repeated child gets no group until an instance is added.
    EXPECT_TEXT_EQ(ChildNames(Group), (TArray<FString>{TEXT("ListCtrl.DefaultProperty")}));
    // Compared by address: the group hands out the schema's own record and not a copy.
    EXPECT_EQ(Group.GetMultipleChildComplexType(), Column);
    const NCPropertyGroup* DefaultProperty = Group.GetChildPropertyGroupList()[0];
    EXPECT_EQ(DefaultProperty->GetGroupType(), NCPropertyGroup::GROUP_Required);
    // Children know their parent by address, so a group has to stay where it is while it has
    // children.
    EXPECT_EQ(DefaultProperty->GetParentGroup(), &Group);
    EXPECT_TEXT_EQ(ChildNames(*DefaultProperty), (TArray<FString>{TEXT("ListCtrl.DefaultProperty.Size")}));

    // A second type is refused until the group is cleared; a parent path goes in front.
    FSchema Other(TEXT("Other"));
    Group.SetComplexType(Other.Root, FString());
    EXPECT_EQ(Group.GetComplexType(), Schema.Root);
    Group.Clear();
    // The path is put in front unsplit, followed by a dot and the type's name. GetGroupName(0)
    // still gives only "Other".
    Group.SetComplexType(Other.Root, TEXT("Up.Per"));
    EXPECT_TEXT_EQ(Group.GetGroupName(1), FString(TEXT("Up.Per.Other")));
    EXPECT_TEXT_EQ(Group.GetGroupName(0), FString(TEXT("Other")));
}

// A type that holds itself (its record leads back to itself) would nest groups without end: the
// group where the type comes back has its items and no child groups.
TEST(PropertyModelTest, ATypeThatHoldsItselfStopsItsGroupsWhereItComesBack)
{
    FSchema Schema(TEXT("Tree"));
    // Occurring exactly once matters here: a repeated child gets no group until an instance is
    // added, so the nesting would not start.
    XMLSchemaComplexType* Node = Schema.Child(Schema.Root, TEXT("Node"), 1, 1);
    FSchema::Attribute(Node, TEXT("label"), XMLSchemaAttribute::TYPE_String);
    // Only linked, not registered again: Child already put the record into the root's map, and it
    // must keep a single owner.
    Node->AddChildComplexType(Node);

    // Has to exist before SetComplexType, since the message is logged while the tree is being
    // built.
    FLogCapture Log;
    NCPropertyGroup Group;
    Group.SetComplexType(Schema.Root, FString());
    EXPECT_TEXT_EQ(ChildNames(Group), (TArray<FString>{TEXT("Tree.Node")}));
    const NCPropertyGroup* Outer = Group.GetChildPropertyGroupList()[0];
    EXPECT_TEXT_EQ(ChildNames(*Outer), (TArray<FString>{TEXT("Tree.Node.Node")}));
    // The first Node group still gets children. Its child Node is the first to meet a type already
    // above it, so the groups end at the second level, after that group's items are made.
    const NCPropertyGroup* Inner = Outer->GetChildPropertyGroupList()[0];
    EXPECT_TEXT_EQ(ItemNames(*Inner), (TArray<FString>{TEXT("Tree.Node.Node.label")}));
    EXPECT_EQ(Inner->GetChildPropertyGroupList().Num(), 0);
    EXPECT_TRUE(Log.Contains(TEXT("NCPropertyGroup:Tree.Node.Node holds its own type; its groups stop here!!")));
}

TEST(PropertyModelTest, RepeatedInstancesAreNumberedWithoutGapsAndTheirItemsFollow)
{
    FSchema Schema(TEXT("ListCtrl"));
    XMLSchemaComplexType* Column = Schema.Child(Schema.Root, TEXT("ListColumn"), 1, -1);
    FSchema::Attribute(Column, TEXT("width"), XMLSchemaAttribute::TYPE_Integer);
    NCPropertyGroup Group;
    Group.SetComplexType(Schema.Root, FString());
    // Instances count from 0 in the order they are added, so the third one is named
    // "ListCtrl.ListColumn.2". The short name leaves the number out.
    NCPropertyGroup* First = Group.AddMultipleTypeGroup();
    NCPropertyGroup* Second = Group.AddMultipleTypeGroup();
    NCPropertyGroup* Third = Group.AddMultipleTypeGroup();
    ASSERT_NE(Third, nullptr);
    EXPECT_EQ(Second->GetGroupType(), NCPropertyGroup::GROUP_RequiredMultiple);
    EXPECT_TEXT_EQ(Third->GetGroupName(1), FString(TEXT("ListCtrl.ListColumn.2")));
    EXPECT_TEXT_EQ(Third->GetGroupName(0), FString(TEXT("ListColumn")));

    // Second must not be used after this call. Third moves from index 2 to 1, while the pointers
    // to First and Third stay good.
    Group.DeletePropertyGroup(Second);
    EXPECT_TEXT_EQ(ChildNames(Group), (TArray<FString>{TEXT("ListCtrl.ListColumn.0"), TEXT("ListCtrl.ListColumn.1")}));
    EXPECT_EQ(Third->GetMultipleIndex(), 1);
    // The number is part of each item's path, and values are looked up by path. An item that kept
    // the old number would read and write another instance's values.
    EXPECT_TEXT_EQ(ItemNames(*Third), (TArray<FString>{TEXT("ListCtrl.ListColumn.1.width")}));
    // A name finds the first instance; a group without a repeated child type adds none.
    EXPECT_EQ(Group.FindPropertyGroup(TEXT("ListColumn")), First);
    EXPECT_EQ(Group.FindPropertyGroup(FString()), nullptr);
    // First is itself an instance of ListColumn, whose type has no child types.
    EXPECT_EQ(First->AddMultipleTypeGroup(), nullptr);
}

TEST(PropertyModelTest, SelectingOneAlternativeOfAChoiceUnselectsTheOthers)
{
    FSchema Schema(TEXT("Box"));
    // The flag on the parent makes the two children alternatives, although each on its own would
    // be required with 1, 1.
    Schema.Root->SetHaveChoiceElements(1);
    Schema.Child(Schema.Root, TEXT("Left"), 1, 1);
    Schema.Child(Schema.Root, TEXT("Right"), 1, 1);
    NCPropertyGroup Group;
    Group.SetComplexType(Schema.Root, FString());
    NCPropertyGroup* Left = Group.GetChildPropertyGroupList()[0];
    NCPropertyGroup* Right = Group.GetChildPropertyGroupList()[1];
    Left->SetSelect(1);
    Right->SetSelect(1);
    EXPECT_FALSE(Left->GetSelect());
    // Unselecting does not bring the other alternative back, so a choice can have nothing
    // selected.
    Right->SetSelect(0);
    EXPECT_FALSE(Left->GetSelect());
    EXPECT_FALSE(Right->GetSelect());
}

// A window's values read into the tree decide what the element text holds.
TEST(PropertyModelTest, ReadValuesDecideWhichAttributesAndChildrenAreWritten)
{
    FSchema Schema(TEXT("Box"));
    FSchema::Attribute(Schema.Root, TEXT("title"), XMLSchemaAttribute::TYPE_String);
    // shown and wide both read as 0, but only shown is required: it is written as "false" while
    // wide is left out. The integers row and count make the same pair.
    FSchema::Attribute(Schema.Root, TEXT("shown"), XMLSchemaAttribute::TYPE_Boolean, 1);
    FSchema::Attribute(Schema.Root, TEXT("wide"), XMLSchemaAttribute::TYPE_Boolean);
    FSchema::Attribute(Schema.Root, TEXT("count"), XMLSchemaAttribute::TYPE_Integer);
    FSchema::Attribute(Schema.Root, TEXT("row"), XMLSchemaAttribute::TYPE_Integer, 1);
    XMLSchemaComplexType* Inner = Schema.Child(Schema.Root, TEXT("Inner"), 0, 1);
    XMLSchemaComplexType* Unused = Schema.Child(Schema.Root, TEXT("Unused"), 0, 1);
    FSchema::Attribute(Unused, TEXT("zero"), XMLSchemaAttribute::TYPE_Integer);
    Schema.Child(Inner, TEXT("Deep"), 0, 1);

    FTableDefinition Definition;
    // The quotes and angle brackets have to come out as &quot;, &lt; and &gt; in the exported
    // attribute.
    Definition.Put("title", 0, TEXT("A \"quoted\" <title>"));
    Definition.Put("shown", 0);
    Definition.Put("wide", 0);
    Definition.Put("count", 0);
    Definition.Put("row", 0);
    // The item is named "Box.Unused.zero" in the tree, but the definition is asked for
    // "Unused.zero".
    Definition.Put("Unused.zero", 0);
    // Both groups exist for the window, so it is their content that leaves them unselected.
    // "Inner.Deep" is not listed, so Deep is unselected and Inner with it.
    Definition.Groups = {"Inner", "Unused"};
    NCWnd Window;
    NCPropertyGroup Group;
    Group.SetComplexType(Schema.Root, FString());
    EXPECT_EQ(Group.GetControlValue(&Definition, &Window, 0), 1);
    // A null definition returns 0 and leaves the values of the read above in place; the exports
    // below still show them.
    EXPECT_EQ(Group.GetControlValue(nullptr, &Window, 0), 0);
    // A group that holds only defaults is not selected and not written; nor is a group whose
    // children are all unselected.
    EXPECT_FALSE(Group.GetChildPropertyGroupList()[1]->GetSelect());
    EXPECT_FALSE(Group.GetChildPropertyGroupList()[0]->GetSelect());
    // Box keeps a separate closing tag although no child is written, because its type has child
    // types. An element without child types ends in "/>", as ListColumn does in the test of
    // repeated instances.
    EXPECT_EQ(Exported(Group, 1, 0), "\t<Box title=\"A &quot;quoted&quot; &lt;title&gt;\" shown=\"false\" row=\"0\">\r\n"
                                     "\t</Box>\r\n");
    EXPECT_EQ(Exported(Group, 0, 1), "<Box title=\"A &quot;quoted&quot; &lt;title&gt;\" shown=\"false\" row=\"0\">\r\n");

    // Selecting by hand is enough to get Inner written, even though its only child stays
    // unselected.
    Group.GetChildPropertyGroupList()[0]->SetSelect(1);
    EXPECT_EQ(Exported(Group, 0, 0), "<Box title=\"A &quot;quoted&quot; &lt;title&gt;\" shown=\"false\" row=\"0\">\r\n"
                                     "\t<Inner>\r\n\t</Inner>\r\n</Box>\r\n");
}

TEST(PropertyModelTest, RepeatedInstancesAreReadAsTheWindowHasThemUpToTheFirstMissingNumber)
{
    FSchema Schema(TEXT("ListCtrl"));
    XMLSchemaComplexType* Column = Schema.Child(Schema.Root, TEXT("ListColumn"), 0, -1);
    FSchema::Attribute(Column, TEXT("width"), XMLSchemaAttribute::TYPE_Integer);
    FTableDefinition Definition;
    // Number 2 is missing, so reading stops there and the listed 3 is never reached.
    Definition.Groups = {"ListColumn.0", "ListColumn.1", "ListColumn.3"};
    Definition.Put("ListColumn.1.width", 40);
    NCWnd Window;
    NCPropertyGroup Group;
    Group.SetComplexType(Schema.Root, FString());
    // Three instances are made before the read, one more than the window has, so the read must
    // also take the surplus one away.
    Group.AddMultipleTypeGroup();
    Group.AddMultipleTypeGroup();
    Group.AddMultipleTypeGroup();
    EXPECT_EQ(Group.GetControlValue(&Definition, &Window, 0), 1);
    EXPECT_TEXT_EQ(ChildNames(Group), (TArray<FString>{TEXT("ListCtrl.ListColumn.0"), TEXT("ListCtrl.ListColumn.1")}));
    // Instance 0 exists in the window but has no width in the table. It stays in the tree
    // unselected, and the export below holds only the column of width 40.
    EXPECT_FALSE(Group.GetChildPropertyGroupList()[0]->GetSelect());
    EXPECT_EQ(Group.GetChildPropertyGroupList()[1]->GetPropertyItemList()[0]->GetIntegerValue(), 40);
    EXPECT_EQ(Exported(Group, 0, 0), "<ListCtrl>\r\n\t<ListColumn width=\"40\"/>\r\n</ListCtrl>\r\n");
}

TEST(PropertyModelTest, WritingValuesSkipsEmptyOnesOrThoseTheWindowAlreadyHas)
{
    FSchema Schema(TEXT("Box"));
    FSchema::Attribute(Schema.Root, TEXT("title"), XMLSchemaAttribute::TYPE_String);
    FSchema::Attribute(Schema.Root, TEXT("wide"), XMLSchemaAttribute::TYPE_Boolean);
    FSchema::Attribute(Schema.Root, TEXT("count"), XMLSchemaAttribute::TYPE_Integer);
    FSchema::Attribute(Schema.Child(Schema.Root, TEXT("Inner"), 0, 1), TEXT("gap"), XMLSchemaAttribute::TYPE_Integer);
    NCPropertyGroup Group;
    Group.SetComplexType(Schema.Root, FString());
    Group.GetPropertyItemList()[0]->SetStringValue(TEXT("T"));
    Group.GetPropertyItemList()[1]->SetBooleanValue(0);
    Group.GetPropertyItemList()[2]->SetIntegerValue(-3);
    Group.GetChildPropertyGroupList()[0]->GetPropertyItemList()[0]->SetIntegerValue(4);
    NCWnd Window;

    // With a last argument of 0, empty values are skipped. Here that covers wide at 0 and also
    // count at -3, although IsDefaultValue does not take a negative integer for a default.
    FTableDefinition All;
    Group.SetControlValue(&All, &Window, 0);
    EXPECT_EQ(All.Written, (std::vector<std::string>{"title=0/T", "Inner.gap=4/"}));

    // A fresh table is needed, because the first one stored what was written to it and would now
    // compare as equal.
    FTableDefinition Changed;
    Changed.Put("title", 0, TEXT("T"));
    Changed.Put("wide", 1);
    Changed.Put("count", 0);
    // With 1, each value is compared with the window's: title is equal and skipped, while wide (1
    // to 0) and count (0 to -3) differ and are written, empty or not. Inner.gap has nothing in the
    // table to compare with and is not written.
    Group.SetControlValue(&Changed, &Window, 1);
    EXPECT_EQ(Changed.Written, (std::vector<std::string>{"wide=0/", "count=-3/"}));
}

TEST(PropertyModelTest, AnItemIsAtItsDefaultByItsFlagOrAnEmptyValueOfItsType)
{
    NCPropertyItem Item;
    Item.SetItemName(TEXT("Box.Inner.2.gap"));
    EXPECT_TEXT_EQ(Item.GetItemName(0), FString(TEXT("gap")));
    // Before a type is set, the item does not count as being at its default, although no value has
    // been put in.
    EXPECT_FALSE(Item.IsDefaultValue());
    const struct
    {
        // Some rows fill the field that their type does not use: a boolean 0 with the text "x" and
        // an empty string with the number 5 are still defaults. In the last row the flag wins over
        // the text "a".
        INT Type;
        INT Number;
        const TCHAR* Text;
        INT bDefaultFlag;
        UBOOL bExpected;
    } Cases[] = {
        {NCPropertyItem::ITEM_Boolean, 0, TEXT("x"), 0, 1}, {NCPropertyItem::ITEM_Boolean, 1, TEXT(""), 0, 0},
        {NCPropertyItem::ITEM_Integer, 0, TEXT(""), 0, 1},  {NCPropertyItem::ITEM_Integer, -1, TEXT(""), 0, 0},
        {NCPropertyItem::ITEM_String, 5, TEXT(""), 0, 1},   {NCPropertyItem::ITEM_String, 0, TEXT("a"), 0, 0},
        {NCPropertyItem::ITEM_String, 0, TEXT("a"), 1, 1},
    };
    for (const auto& Case : Cases)
    {
        Item.SetItemType(Case.Type);
        // GetValue gives access to the item's own value, so these assignments change the item. All
        // three fields are set in every pass because the same item is used for all cases.
        Item.GetValue().Number = Case.Number;
        Item.GetValue().Text = Case.Text;
        Item.GetValue().bDefault = Case.bDefaultFlag;
        EXPECT_EQ(Item.IsDefaultValue(), Case.bExpected) << Case.Type << " " << Case.Number;
    }
    // A null list is accepted and leaves the item with no enumeration entries.
    Item.SetRestrictionEnumList(nullptr);
    EXPECT_EQ(Item.GetRestrictionEnumList().Num(), 0);
    Item.Clear();
    EXPECT_EQ(Item.GetItemType(), 0);
    // Clear brings the limit back to -1, the same value an unrestricted item reads.
    EXPECT_EQ(Item.GetRestrictionMaxValue(), -1);
}
