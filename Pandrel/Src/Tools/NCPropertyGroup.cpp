// NCPropertyGroup and NCPropertyItem: the property tree of one complex type, its names, and the
// reading, writing and element text of a window's values.
#include "Tools/NCPropertyGroup.h"

#include "Elements/XMLUIData.h"
#include "Loader/XMLSchemaCollection.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NCPropertyDocumentGroup.h"
#include "Window/NWndUtil.h"

namespace
{
// An empty path adds no dot, so the name of the root group is its type name alone.
FString PropertyModelJoin(const FString& Path, const FString& Name)
{
    return Path.Len() > 0 ? Path + TEXT(".") + Name : Name;
}

// The parts of a dotted name; an empty name has none.
TArray<FString> PropertyModelSplit(const FString& Name)
{
    TArray<FString> Parts;
    if (Name.Len() > 0)
        Name.ParseIntoArray(TEXT("."), &Parts);
    return Parts;
}

// Whether the part is an instance number: it reads back as itself.
UBOOL PropertyModelIsNumber(const FString& Part)
{
    // "12" is a number by this test. "007" is not, as it reads back as "7", and "Item" is not, as
    // it reads back as "0".
    return Part.Len() > 0 && appItoa(appAtoi(*Part)) == Part;
}

// A complex type whose name (less a final "Type") names a control element is a child control,
// not a property.
UBOOL PropertyModelIsControlType(const FString& TypeName)
{
    // "ButtonType" is looked up as "Button". The name "Type" alone is not cut, because nothing
    // would be left of it.
    FString Name = TypeName;
    if (Name.Len() > 4 && Name.Right(4) == TEXT("Type"))
        Name = Name.Left(Name.Len() - 4);
    return XMLUIManager::GetXMLControlIndex(Name) > 0;
}
}

NCPropertyItem::NCPropertyItem()
{
    Clear();
}

NCPropertyItem::~NCPropertyItem()
{
    Clear();
}

// The constructor depends on this method for the initial values, so a new field needs its reset
// here too.
void NCPropertyItem::Clear()
{
    m_strShortName = FString();
    m_strFullName = FString();
    m_strDefaultValue = FString();
    m_nType = ITEM_None;
    m_bRequired = 0;
    m_Value.Clear();
    m_nRestrictionType = 0;
    m_RestrictionEnums.Empty();
    m_nRestrictionMin = -1;
    m_nRestrictionMax = -1;
}

// The value counts as default if it was flagged so when read, or if it is zero or empty. The
// default text from the schema is not compared. An item without one of the three types is default
// only through the flag.
UBOOL NCPropertyItem::IsDefaultValue() const
{
    if (m_Value.bDefault)
        return 1;
    switch (m_nType)
    {
    case ITEM_Boolean:
        return m_Value.Number == 0;
    case ITEM_Integer:
        return m_Value.Number == 0;
    case ITEM_String:
        return m_Value.Text.Len() == 0;
    default:
        return 0;
    }
}

// The short name is the last part: "Button.Font.size" gives "size". The short name becomes the
// attribute name in ExportXML, and the full name is the path given to the accessor.
void NCPropertyItem::SetItemName(const FString& FullName)
{
    m_strFullName = FullName;
    const TArray<FString> Parts = PropertyModelSplit(FullName);
    m_strShortName = Parts.Num() > 0 ? Parts.Last() : FString();
}

// Copies the words, so the item does not depend on the caller's list afterwards. Null just empties
// the list.
void NCPropertyItem::SetRestrictionEnumList(const TArray<FString>* List)
{
    m_RestrictionEnums.Empty();
    if (!List)
        return;
    for (const FString& Word : *List)
        m_RestrictionEnums.AddItem(Word);
}

NCPropertyGroup::NCPropertyGroup()
{
    Clear();
}

NCPropertyGroup::~NCPropertyGroup()
{
    Clear();
}

// Serves the constructor, the destructor and reuse of the group. Children and items are owned and
// deleted with all that is below them, so pointers to them end here; the schema types are not
// owned and are only forgotten. Once m_pComplexType is null, SetComplexType accepts a type again.
void NCPropertyGroup::Clear()
{
    m_strShortName = FString();
    m_strFullName = FString();
    m_nGroupType = GROUP_Root;
    m_pComplexType = nullptr;
    m_bSelect = 0;
    m_pParent = nullptr;
    for (NCPropertyItem* Item : m_Items)
        delete Item;
    m_Items.Empty();
    for (NCPropertyGroup* Child : m_ChildGroups)
        delete Child;
    m_ChildGroups.Empty();
    m_pMultipleChildType = nullptr;
    m_nMultipleIndex = 0;
}

// An instance number at the end is left out of the short name: "List.Item.2" gives "Item", which
// is also the element name in ExportXML. All instances under one parent therefore share a short
// name and differ only in the full name. A number standing alone is kept, as no other part could
// replace it.
void NCPropertyGroup::SetGroupName(const FString& FullName)
{
    m_strFullName = FullName;
    const TArray<FString> Parts = PropertyModelSplit(FullName);
    if (Parts.Num() == 0)
        m_strShortName = FString();
    else if (Parts.Num() > 1 && PropertyModelIsNumber(Parts.Last()))
        m_strShortName = Parts[Parts.Num() - 2];
    else
        m_strShortName = Parts.Last();
}

// Compares type pointers from the parent upwards, leaving this group itself out. The parent must
// be linked before SetComplexType runs, which AddPropertyGroup sees to.
UBOOL NCPropertyGroup::IsTypeAbove(const XMLSchemaComplexType* Type) const
{
    for (const NCPropertyGroup* Parent = m_pParent; Parent; Parent = Parent->m_pParent)
    {
        if (Parent->m_pComplexType == Type)
            return 1;
    }
    return 0;
}

// Builds the whole tree below this group by recursion. It works once per group: a second call does
// nothing until Clear.
void NCPropertyGroup::SetComplexType(XMLSchemaComplexType* Type, const FString& ParentPath)
{
    guard(NCPropertyGroup::SetComplexType);
    if (!Type || m_pComplexType)
        return;
    m_pComplexType = Type;
    // The name has to be set before the items are added, because their full names start with it.
    SetGroupName(PropertyModelJoin(ParentPath, Type->GetComplexTypeName()));
    // Done ahead of the recursion test, so a type that comes up again below itself still shows its
    // own attributes and lacks only its child groups.
    AddItemsOf(*Type);
    // The records of a schema whose type holds itself lead back to a type above: building its
    // groups again would nest them without end, so the tree stops here.
    if (IsTypeAbove(Type))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("NCPropertyGroup:%s holds its own type; its groups stop here!!"),
                                              *m_strFullName);
        return;
    }
    for (XMLSchemaComplexType* Child : Type->GetChildComplexTypeList())
    {
        if (!Child || PropertyModelIsControlType(Child->GetComplexTypeName()))
            continue;
        const INT GroupType = GetGroupTypeFromComplexType(Child, Type);
        // A repeating child gets no group yet. Its type is remembered, and AddMultipleTypeGroup
        // makes one group for each instance that the window has or the user adds. A group has one
        // slot for such a type.
        if (GroupType == GROUP_Multiple || GroupType == GROUP_RequiredMultiple)
        {
            m_pMultipleChildType = Child;
            continue;
        }
        NCPropertyGroup* Group = AddPropertyGroup();
        Group->SetGroupType(GroupType);
        Group->SetComplexType(Child, m_strFullName);
    }
    unguard;
}

void NCPropertyGroup::AddItemsOf(XMLSchemaComplexType& Type)
{
    for (XMLSchemaAttribute* Attribute : Type.GetAttributeList())
    {
        const INT AttributeType = Attribute->GetAttributeType();
        // The schema's attribute type is used directly as the item type, so the two sets of values
        // must agree. Types outside Boolean to String get no item.
        if (AttributeType < NCPropertyItem::ITEM_Boolean || AttributeType > NCPropertyItem::ITEM_String)
            continue;
        NCPropertyItem* Item = AddPropertyItem();
        Item->SetItemType(AttributeType);
        Item->SetItemName(m_strFullName + TEXT(".") + Attribute->GetAttributeName());
        Item->SetItemRequired(Attribute->GetRequired());
        Item->SetDefaultValue(Attribute->GetDefaultValue());
        const INT Restriction = Attribute->GetAttributeRestrictionType();
        // For other kinds of restriction the item keeps the state from Clear: type 0, limits of -1
        // and no words.
        if (Restriction == XMLSchemaAttribute::RESTRICTION_Range || Restriction == XMLSchemaAttribute::RESTRICTION_Enumeration)
        {
            Item->SetRestrictionType(Restriction);
            Item->SetRestrictionMinValue(Attribute->GetMinInclusive());
            Item->SetRestrictionMaxValue(Attribute->GetMaxInclusive());
            Item->SetRestrictionEnumList(&Attribute->GetAttributeRestrictionStringList());
        }
    }
}

// Only a MaxOccurs of -1 makes a group repeat. With the occurrences written as minimum and
// maximum, 1 and 1 give Required, 0 and 1 Optional, 1 and -1 RequiredMultiple, 0 and -1 Multiple.
// The choice test comes first but needs a maximum of 1, so a repeating child in a choice still
// counts as repeating.
INT NCPropertyGroup::GetGroupTypeFromComplexType(XMLSchemaComplexType* Child, XMLSchemaComplexType* Parent)
{
    if (!Child)
        return GROUP_Root;
    INT MinOccurs = 0;
    INT MaxOccurs = 0;
    Child->GetOccurs(MinOccurs, MaxOccurs);
    if (Parent && Parent->GetHaveChoiceElements() && MaxOccurs == 1)
        return GROUP_Choice;
    if (MaxOccurs == -1)
        return MinOccurs == 1 ? GROUP_RequiredMultiple : GROUP_Multiple;
    return MinOccurs == 1 ? GROUP_Required : GROUP_Optional;
}

// The new group belongs to this one, and its parent is linked before it gets a type, so that
// IsTypeAbove can see the types above it.
NCPropertyGroup* NCPropertyGroup::AddPropertyGroup()
{
    NCPropertyGroup* Group = new NCPropertyGroup;
    Group->SetParentGroup(this);
    m_ChildGroups.AddItem(Group);
    return Group;
}

NCPropertyItem* NCPropertyGroup::AddPropertyItem()
{
    NCPropertyItem* Item = new NCPropertyItem;
    m_Items.AddItem(Item);
    return Item;
}

// Adds one instance at the end of the children and returns it, or null if no child type repeats.
// SetComplexType first gives it a name without a number.
NCPropertyGroup* NCPropertyGroup::AddMultipleTypeGroup()
{
    guard(NCPropertyGroup::AddMultipleTypeGroup);
    if (!m_pMultipleChildType)
        return nullptr;
    NCPropertyGroup* Group = AddPropertyGroup();
    Group->SetComplexType(m_pMultipleChildType, m_strFullName);
    // Must be set before the renaming, which numbers only groups of a multiple type. With two
    // instances present, the new one then gets the number 2.
    Group->SetGroupType(GetGroupTypeFromComplexType(m_pMultipleChildType, m_pComplexType));
    RenameMultipleTypeGroupName(nullptr);
    return Group;
    unguard;
}

// Deletes the group only if it is a child of this one; null or a foreign pointer is ignored.
void NCPropertyGroup::DeletePropertyGroup(NCPropertyGroup* Child)
{
    const INT Index = m_ChildGroups.FindItemIndex(Child);
    if (!Child || Index == INDEX_NONE)
        return;
    // Read before the delete, since the child is gone when the answer is needed. After a repeating
    // child is deleted the rest close the gap: of 0, 1 and 2 without 1, the old 2 becomes 1.
    const UBOOL bMultiple = Child->IsMultipleGroupType();
    m_ChildGroups.Remove(Index);
    delete Child;
    if (bMultiple)
        RenameMultipleTypeGroupName(nullptr);
}

void NCPropertyGroup::DeletePropertyGroup(const FString& Name)
{
    if (NCPropertyGroup* Child = FindPropertyGroup(Name))
        DeletePropertyGroup(Child);
}

// Compares short names, so for repeated groups it finds the first instance. Deleting by name
// therefore removes that first instance.
NCPropertyGroup* NCPropertyGroup::FindPropertyGroup(const FString& Name) const
{
    if (Name.Len() == 0)
        return nullptr;
    for (NCPropertyGroup* Child : m_ChildGroups)
    {
        if (Child->m_strShortName == Name)
            return Child;
    }
    return nullptr;
}

// Null means this group. Numbers the repeating children from 0 in list order and names the others
// by type alone. The children's full names contain the name of their parent, so the renaming goes
// down the whole tree, items included.
void NCPropertyGroup::RenameMultipleTypeGroupName(NCPropertyGroup* Group)
{
    NCPropertyGroup* Target = Group ? Group : this;
    const FString Path = Target->m_strFullName;
    INT Number = 0;
    for (NCPropertyGroup* Child : Target->m_ChildGroups)
    {
        if (!Child || !Child->m_pComplexType)
            continue;
        const FString TypeName = Child->m_pComplexType->GetComplexTypeName();
        if (Child->IsMultipleGroupType())
        {
            Child->SetGroupName(FString::Printf(TEXT("%s.%s.%d"), *Path, *TypeName, Number));
            Child->m_nMultipleIndex = Number++;
        }
        else
            Child->SetGroupName(Path + TEXT(".") + TypeName);
        // The short name of the item stays and gets the new prefix. Without this step the accessor
        // would still be asked under the old instance number.
        for (NCPropertyItem* Item : Child->m_Items)
            Item->SetItemName(Child->m_strFullName + TEXT(".") + Item->GetItemName(0));
        RenameMultipleTypeGroupName(Child);
    }
}

void NCPropertyGroup::SetSelect(UBOOL bSelect)
{
    m_bSelect = bSelect ? 1 : 0;
    // Selecting one group of a choice switches off all its siblings. Their calls pass 0 and return
    // here, so the recursion stops after one level.
    if (m_nGroupType != GROUP_Choice || !bSelect || !m_pParent)
        return;
    for (NCPropertyGroup* Sibling : m_pParent->m_ChildGroups)
    {
        if (Sibling != this)
            Sibling->SetSelect(0);
    }
}

// Reads the window's values into the items and returns 1 if the group is worth writing: an item
// was answered and is required or not default, or a child is worth writing. A nonzero Flag also
// reads child groups that the window does not report as used, so their items get values as well.
INT NCPropertyGroup::GetControlValue(XMLUIData* Definition, NCWnd* Window, INT Flag)
{
    guard(NCPropertyGroup::GetControlValue);
    if (!Definition || !Window)
        return 0;
    INT bWorth = 0;
    for (NCPropertyItem* Item : m_Items)
    {
        if (Definition->GetProperty(Window, Item->GetItemName(1), Item->GetValue()) &&
            (Item->GetItemRequired() || !Item->IsDefaultValue()))
            bWorth = 1;
    }
    for (INT Index = 0; Index < m_ChildGroups.Num();)
    {
        NCPropertyGroup* Child = m_ChildGroups[Index];
        // Old instances are dropped and made anew below. The index stays where it is, because the
        // next child has moved into the freed place.
        if (Child->IsMultipleGroupType())
        {
            DeletePropertyGroup(Child);
            continue;
        }
        if ((Definition->CheckPropertyGroup(Window, Child->GetGroupName(1)) || Flag) &&
            Child->GetControlValue(Definition, Window, Flag) == 1)
            bWorth = 1;
        ++Index;
    }
    if (m_pMultipleChildType)
    {
        const FString TypeName = m_pMultipleChildType->GetComplexTypeName();
        // Instances are asked for from 0 until the first one missing. As the old ones are gone,
        // the number that AddMultipleTypeGroup gives each group equals Number here, so its items
        // read from the path just tested.
        for (INT Number = 0;; ++Number)
        {
            const FString Path = FString::Printf(TEXT("%s.%s.%d"), *m_strFullName, *TypeName, Number);
            if (!Definition->CheckPropertyGroup(Window, Path))
                break;
            NCPropertyGroup* Instance = AddMultipleTypeGroup();
            if (Instance && Instance->GetControlValue(Definition, Window, 0) == 1)
                bWorth = 1;
        }
    }
    // ExportXML skips child groups that are not selected, so this decides what is written. For a
    // group of a choice it also deselects the siblings.
    SetSelect(bWorth);
    return bWorth;
    unguard;
}

// With bChangedOnly, each value is compared with what the window holds now, and equal or
// unanswered ones are skipped. Without it, a zero number with empty text is not written. Child
// groups are passed through whether they are selected or not.
void NCPropertyGroup::SetControlValue(XMLUIData* Definition, NCWnd* Window, UBOOL bChangedOnly)
{
    guard(NCPropertyGroup::SetControlValue);
    if (!Definition || !Window)
        return;
    for (NCPropertyItem* Item : m_Items)
    {
        NUIEditorPropertyValue Record;
        switch (Item->GetItemType())
        {
        case NCPropertyItem::ITEM_Boolean:
            Record.Number = Item->GetBooleanValue();
            break;
        case NCPropertyItem::ITEM_Integer:
            Record.Number = Item->GetIntegerValue();
            break;
        case NCPropertyItem::ITEM_String:
            Record.Text = Item->GetStringValue();
            break;
        default:
            break;
        }
        if (bChangedOnly)
        {
            NUIEditorPropertyValue Current;
            if (!Definition->GetProperty(Window, Item->GetItemName(1), Current))
                continue;
            if (Current.Number == Record.Number && Current.Text == Record.Text)
                continue;
        }
        else if (Record.Number <= 0 && Record.Text.Len() == 0)
            continue;
        Definition->SetProperty(Window, Item->GetItemName(1), Record);
    }
    for (NCPropertyGroup* Child : m_ChildGroups)
        Child->SetControlValue(Definition, Window, bChangedOnly);
    unguard;
}

// Values are escaped for a double-quoted attribute, so that a quote or markup character in a
// value cannot break the element.
void NCPropertyGroup::ExportXML(FArchive& Ar, INT Depth, INT Flag)
{
    guard(NCPropertyGroup::ExportXML);
    FString Indent;
    for (INT Level = 0; Level < Depth; ++Level)
        Indent += TEXT("\t");
    NWndUtil::WriteString(Ar, Indent + TEXT("<") + m_strShortName);
    for (NCPropertyItem* Item : m_Items)
    {
        FString Text;
        switch (Item->GetItemType())
        {
        case NCPropertyItem::ITEM_Boolean:
            // The empty text for an optional false is not written, since IsDefaultValue holds for
            // a Boolean of 0.
            Text = Item->GetBooleanValue() ? TEXT("true") : (Item->GetItemRequired() ? TEXT("false") : TEXT(""));
            break;
        case NCPropertyItem::ITEM_Integer:
            Text = appItoa(Item->GetIntegerValue());
            break;
        case NCPropertyItem::ITEM_String:
            Text = Item->GetStringValue();
            break;
        default:
            break;
        }
        if (!Item->IsDefaultValue() || Item->GetItemRequired())
            NWndUtil::WriteString(Ar, FString::Printf(TEXT(" %s=\"%s\""), *Item->GetItemName(0),
                                                      *NCPropertyDocumentGroup::EscapeAttribute(Text)));
    }
    // Counts all children, selected or not. If none is selected, the element still gets a start
    // and an end tag with nothing between them.
    const UBOOL bHasChildren = m_ChildGroups.Num() > 0;
    NWndUtil::WriteString(Ar, bHasChildren ? TEXT(">") : TEXT("/>"));
    NWndUtil::WriteString(Ar, TEXT("\r\n"));
    for (NCPropertyGroup* Child : m_ChildGroups)
    {
        if (Child->GetSelect())
            Child->ExportXML(Ar, Depth + 1, 0);
    }
    // A nonzero Flag leaves out the end tag of an element with children, so the caller has to
    // write it. An element without children was already closed by "/>".
    if (bHasChildren && Flag == 0)
        NWndUtil::WriteString(Ar, Indent + TEXT("</") + m_strShortName + TEXT(">") + TEXT("\r\n"));
    unguard;
}
