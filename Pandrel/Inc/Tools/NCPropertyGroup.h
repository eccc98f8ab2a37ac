// NCPropertyGroup and NCPropertyItem: the UI editor's model of a window's properties. One complex
// type of the UI schema becomes a tree of groups (one per element) holding items (one per
// attribute of a boolean, integer or string type); the tree reads a window's values through the
// window's definition, writes them into a window, and writes itself as element text.
//
// Names: a group's full name is the dotted path from the root group (an instance of a repeated
// element ends in its number), an item's is its group's full name, ".", the attribute's name; the
// short name is the last part (a group skips a trailing instance number).
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Tools/NUIEditorTaskManager.h"

class FArchive;
class NCWnd;
class XMLSchemaComplexType;
class XMLUIData;

class PANDREL_API NCPropertyItem
{
public:
    DECLARE_GMALLOC_NEW

    enum EItemType : INT
    {
        ITEM_None = 0,
        ITEM_Boolean = 1,
        ITEM_Integer = 2,
        ITEM_String = 3,
    };

    NCPropertyItem();
    ~NCPropertyItem();
    NCPropertyItem(const NCPropertyItem&) = delete;
    NCPropertyItem& operator=(const NCPropertyItem&) = delete;

    // Names, default and value emptied, type 0, no restriction (bounds -1).
    void Clear();
    void ClearValue() { m_Value.Clear(); }
    // The value's default flag, else by type: false, 0 or empty text; false for no type.
    UBOOL IsDefaultValue() const;
    // The record the definition's readers fill in place.
    NUIEditorPropertyValue& GetValue() { return m_Value; }
    // Each setter leaves the other parts of the value as they are.
    UBOOL GetBooleanValue() const { return m_Value.Number != 0; }
    void SetBooleanValue(UBOOL bValue) { m_Value.Number = bValue ? 1 : 0; }
    INT GetIntegerValue() const { return m_Value.Number; }
    void SetIntegerValue(INT Value) { m_Value.Number = Value; }
    FString GetStringValue() const { return m_Value.Text; }
    void SetStringValue(const FString& Value) { m_Value.Text = Value; }

    // The full name with bFull, else the short name.
    FString GetItemName(INT bFull) const { return bFull ? m_strFullName : m_strShortName; }
    // Stores the full name and takes its last part as the short name.
    void SetItemName(const FString& FullName);
    INT GetItemType() const { return m_nType; }
    void SetItemType(INT Type) { m_nType = Type; }
    INT GetItemRequired() const { return m_bRequired; }
    void SetItemRequired(INT bRequired) { m_bRequired = bRequired; }
    void SetDefaultValue(const FString& Value) { m_strDefaultValue = Value; }
    INT GetRestrictionType() const { return m_nRestrictionType; }
    void SetRestrictionType(INT Type) { m_nRestrictionType = Type; }
    INT GetRestrictionMinValue() const { return m_nRestrictionMin; }
    void SetRestrictionMinValue(INT Value) { m_nRestrictionMin = Value; }
    INT GetRestrictionMaxValue() const { return m_nRestrictionMax; }
    void SetRestrictionMaxValue(INT Value) { m_nRestrictionMax = Value; }
    const TArray<FString>& GetRestrictionEnumList() const { return m_RestrictionEnums; }
    // Copies of the words; a null list leaves it empty.
    void SetRestrictionEnumList(const TArray<FString>* List);

private:
    FString m_strShortName;
    FString m_strFullName;
    INT m_nType = 0;
    INT m_bRequired = 0;
    FString m_strDefaultValue;
    NUIEditorPropertyValue m_Value;
    INT m_nRestrictionType = 0;
    INT m_nRestrictionMin = -1;
    INT m_nRestrictionMax = -1;
    TArray<FString> m_RestrictionEnums;
};

class PANDREL_API NCPropertyGroup
{
public:
    DECLARE_GMALLOC_NEW

    enum EGroupType : INT
    {
        GROUP_Root = 0,
        // An optional element (check box).
        GROUP_Optional = 1,
        // A required element.
        GROUP_Required = 2,
        // A repeated element, optional or required (one group per instance).
        GROUP_Multiple = 3,
        GROUP_RequiredMultiple = 4,
        // One alternative of a choice (option button).
        GROUP_Choice = 5,
    };
    NCPropertyGroup();
    ~NCPropertyGroup();
    NCPropertyGroup(const NCPropertyGroup&) = delete;
    NCPropertyGroup& operator=(const NCPropertyGroup&) = delete;

    // Names, type, complex type, select, parent and multiple child emptied; items and child
    // groups deleted.
    void Clear();
    // Builds the group from the complex type (not owned; it must outlive the group) under the
    // parent path; nothing for a null type or when the group has one already. A group of a type
    // that a group above it already has (a schema whose type holds itself) gets its items but no
    // child groups.
    void SetComplexType(XMLSchemaComplexType* Type, const FString& ParentPath);
    // Reads the window's values into a freshly built tree through the definition; with Flag the
    // child groups are read even when the window lacks their element. Whether the group holds
    // anything worth writing, which also becomes its select.
    INT GetControlValue(XMLUIData* Definition, NCWnd* Window, INT Flag);
    // Writes the tree's values into the window; with bChangedOnly only the values that differ
    // from the window's, else every value that is not false, 0 or below, or empty.
    void SetControlValue(XMLUIData* Definition, NCWnd* Window, UBOOL bChangedOnly);
    // The group as element text at Depth tabs; with Flag 1 the closing tag is left to the caller.
    void ExportXML(FArchive& Ar, INT Depth, INT Flag);
    // 0 to 5 from the child's occurrences and whether the parent holds a choice; 0 for no child.
    static INT GetGroupTypeFromComplexType(XMLSchemaComplexType* Child, XMLSchemaComplexType* Parent);

    NCPropertyGroup* AddPropertyGroup();
    NCPropertyItem* AddPropertyItem();
    // A new instance of the repeated child type, numbered with its siblings; null without one.
    NCPropertyGroup* AddMultipleTypeGroup();
    // Deletes the child (renumbering repeated instances); by name, the first child of that short
    // name.
    void DeletePropertyGroup(NCPropertyGroup* Child);
    void DeletePropertyGroup(const FString& Name);
    // The first child of that short name; null for an empty name.
    NCPropertyGroup* FindPropertyGroup(const FString& Name) const;
    // Re-derives the names below Group (this group when null), numbering repeated instances.
    void RenameMultipleTypeGroupName(NCPropertyGroup* Group);
    // Selecting one alternative of a choice unselects its siblings.
    void SetSelect(UBOOL bSelect);
    UBOOL GetSelect() const { return m_bSelect; }

    FString GetGroupName(INT bFull) const { return bFull ? m_strFullName : m_strShortName; }
    // Stores the full name; the short name is its last part, or the part before a trailing
    // instance number.
    void SetGroupName(const FString& FullName);
    INT GetGroupType() const { return m_nGroupType; }
    void SetGroupType(INT Type) { m_nGroupType = Type; }
    XMLSchemaComplexType* GetComplexType() const { return m_pComplexType; }
    NCPropertyGroup* GetParentGroup() const { return m_pParent; }
    void SetParentGroup(NCPropertyGroup* Parent) { m_pParent = Parent; }
    const TArray<NCPropertyGroup*>& GetChildPropertyGroupList() const { return m_ChildGroups; }
    const TArray<NCPropertyItem*>& GetPropertyItemList() const { return m_Items; }
    XMLSchemaComplexType* GetMultipleChildComplexType() const { return m_pMultipleChildType; }
    void SetMultipleChildComplexType(XMLSchemaComplexType* Type) { m_pMultipleChildType = Type; }
    INT GetMultipleIndex() const { return m_nMultipleIndex; }
    void SetMultipleIndex(INT Index) { m_nMultipleIndex = Index; }
    UBOOL IsMultipleGroupType() const { return m_nGroupType == GROUP_Multiple || m_nGroupType == GROUP_RequiredMultiple; }

private:
    // Whether a group above this one has the type.
    UBOOL IsTypeAbove(const XMLSchemaComplexType* Type) const;
    // An item for each attribute of a kind the grid shows, in the type's order.
    void AddItemsOf(XMLSchemaComplexType& Type);

    FString m_strShortName;
    FString m_strFullName;
    INT m_nGroupType = 0;
    XMLSchemaComplexType* m_pComplexType = nullptr;
    UBOOL m_bSelect = 0;
    NCPropertyGroup* m_pParent = nullptr;
    TArray<NCPropertyGroup*> m_ChildGroups;
    TArray<NCPropertyItem*> m_Items;
    XMLSchemaComplexType* m_pMultipleChildType = nullptr;
    INT m_nMultipleIndex = 0;
};
