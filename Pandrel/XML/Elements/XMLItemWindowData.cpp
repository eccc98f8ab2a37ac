/*
 * Loads, archives and builds item window definitions, which can inherit settings from another
 * definition. Process copies the XML into a flat record plus an owned list of ExpandItem objects,
 * with markers for attributes that were not given. Resolve looks a field up in this record and
 * then along the extends chain, so the markers decide what is inherited. Create builds an
 * NCItemWnd, applies the optional settings, runs CreateDefaultProperty and hides the scroll bar
 * last if asked. Serialize streams the record in a fixed order and replaces the item list on
 * loading.
 */
#include "Elements/XMLItemWindowData.h"

#include "ItemWindows/NCItemWnd.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"
#include "Window/NWndUtil.h"

namespace
{
constexpr const TCHAR* ScrollTypeWord = TEXT("ScrollType");
constexpr const TCHAR* WindowTypeEnum = TEXT("EItemWindowType");
// Three int32 and the shortest string form: the least a cached expansion record takes.
constexpr INT MinExpandItemRecordSize = 3 * 4 + 1;

// Zero counts as given: only the marker lets Resolve go on along the chain. These checks take a
// const reference because Resolve expects a pointer to a function of that form.
UBOOL IsGivenNumber(const INT& Value)
{
    return Value != XML_UNDEFINED_INT;
}

// An explicit 0 is a given switch, so a definition can turn off what the one it extends turns on.
UBOOL IsGivenSwitch(const INT& Value)
{
    return Value != XML_TRISTATE_UNSET;
}

UBOOL IsGivenText(const FString& Value)
{
    return IsDefined(Value);
}
}

// ExpandItem.

FArchive& operator<<(FArchive& Ar, ExpandItem& Item)
{
    // MinExpandItemRecordSize is derived from these four fields. Removing one here without
    // lowering it could make Serialize reject a valid archive.
    return Ar << Item.m_iWidth << Item.m_iHeight << Item.m_iNum << Item.m_strTextureName;
}

// XMLItemWindowData.

XMLItemWindowData::~XMLItemWindowData()
{
    DeleteExpandItems();
}

void XMLItemWindowData::DeleteExpandItems()
{
    // The list owns its items. Emptying it after the deletes lets Destroy, the destructor and a
    // loading Serialize each call this without freeing an item twice.
    for (ExpandItem* Item : m_ExpandItems)
        delete Item;
    m_ExpandItems.Empty();
}

void XMLItemWindowData::Destroy()
{
    guard(XMLItemWindowData::Destroy);
    XMLUIData::Destroy();
    DeleteExpandItems();
    unguard;
}

INT XMLItemWindowData::ConvertStringToBlankItemDependency(const FString& Word)
{
    return Word == TEXT("MaxItem") ? 1 : 0;
}

// The chain is followed only through item window definitions, so a link to another element type
// ends the search (linking refuses cycles and over-long chains).
template <typename T>
T XMLItemWindowData::Resolve(T XMLItemWindowRecord::*Field, UBOOL (*IsGiven)(const T&), const T& Default) const
{
    // The search starts at this definition, so the nearest given value wins. With Col missing
    // here, 6 in the definition it extends and 4 in the next, the result is 6; if none gives it,
    // Default is returned.
    for (const XMLUIData* Data = this; Data; Data = Data->GetExtendsData())
    {
        const auto* ItemWindow = dynamic_cast<const XMLItemWindowData*>(Data);
        if (!ItemWindow)
            break;
        const T& Value = ItemWindow->m_Record.*Field;
        if (IsGiven(Value))
            return Value;
    }
    return Default;
}

INT XMLItemWindowData::Number(INT XMLItemWindowRecord::*Field) const
{
    return Resolve<INT>(Field, &IsGivenNumber, 0);
}

INT XMLItemWindowData::Switch(INT XMLItemWindowRecord::*Field, INT Default) const
{
    return Resolve<INT>(Field, &IsGivenSwitch, Default);
}

FString XMLItemWindowData::Text(FString XMLItemWindowRecord::*Field, const FString& Default) const
{
    return Resolve<FString>(Field, &IsGivenText, Default);
}

// Reading.

UBOOL XMLItemWindowData::ReadRequiredInt(XMLNode* Child, const TCHAR* ChildName, const TCHAR* Attribute,
                                         INT& Field) const
{
    Field = Child->GetAttributeInt(Attribute);
    if (Field != XML_UNDEFINED_INT)
        return 1;
    // The doubled percent sign leaves a plain "%s" in the text, the form the other ReportError
    // calls pass. A missing width in BlankItem gives "XMLItemWindowData(%s):width in BlankItem is
    // not defined!!".
    ReportError(*FString::Printf(TEXT("XMLItemWindowData(%%s):%s in %s is not defined!!"), Attribute, ChildName));
    return 0;
}

UBOOL XMLItemWindowData::ReadRequiredText(XMLNode* Child, const TCHAR* ChildName, const TCHAR* Attribute,
                                          FString& Field) const
{
    Field = Child->GetAttributeString(Attribute);
    if (IsDefined(Field))
        return 1;
    ReportError(*FString::Printf(TEXT("XMLItemWindowData(%%s):%s in %s is not defined!!"), Attribute, ChildName));
    return 0;
}

UBOOL XMLItemWindowData::ReadSizedTexture(XMLNode* Child, const TCHAR* ChildName, INT& Width, INT& Height,
                                          FString& Texture) const
{
    // Evaluation stops at the first missing attribute, so one error is reported and the fields
    // after it stay untouched.
    return ReadRequiredInt(Child, ChildName, TEXT("width"), Width) &&
           ReadRequiredInt(Child, ChildName, TEXT("height"), Height) &&
           ReadRequiredText(Child, ChildName, TEXT("texture"), Texture);
}

UBOOL XMLItemWindowData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLItemWindowData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLItemWindowData(%s):default property processing failed!!"));
        return 0;
    }
    XMLItemWindowRecord& R = m_Record;
    const FString Type = Node->GetAttributeString(TEXT("ItemWndType"));
    // A missing type is replaced here, so after Process the record holds a defined WndType.
    R.WndType = IsDefined(Type) ? Type : FString(ScrollTypeWord);
    // The two tables differ in how they are read: numbers go through GetAttributeInt, whose marker
    // is XML_UNDEFINED_INT, and switches through GetAttributeBool, to be tested against
    // XML_TRISTATE_UNSET. A new field must sit in the table whose marker its lookup tests, or a
    // missing value could pass for a given one.
    const struct
    {
        const TCHAR* Attribute;
        INT* Field;
    } Numbers[] = {{TEXT("col"), &R.Col},         {TEXT("row"), &R.Row},       {TEXT("maxItem"), &R.MaxItem},
                   {TEXT("itemWidth"), &R.IconWidth}, {TEXT("itemHeight"), &R.IconHeight}, {TEXT("gapX"), &R.GapX},
                   {TEXT("gapY"), &R.GapY},       {TEXT("OffsetX"), &R.OffsetX}, {TEXT("OffsetY"), &R.OffsetY}},
      Switches[] = {{TEXT("NoSelectItem"), &R.NoSelectItem},   {TEXT("NoItemDrag"), &R.NoItemDrag},
                    {TEXT("ButtonClick"), &R.ButtonClick},     {TEXT("UseCoolTime"), &R.UseCoolTime},
                    {TEXT("noScroll"), &R.NoScroll},           {TEXT("SimpleTooltip"), &R.SimpleTooltip},
                    {TEXT("CompareTooltip"), &R.CompareTooltip}, {TEXT("ShowIconFrame"), &R.ShowIconFrame}};
    for (const auto& Number : Numbers)
        *Number.Field = Node->GetAttributeInt(Number.Attribute);
    for (const auto& Flag : Switches)
        *Flag.Field = Node->GetAttributeBool(Flag.Attribute);
    return ProcessChildren(Node);
    unguard;
}

UBOOL XMLItemWindowData::ProcessChildren(XMLNode* Node)
{
    XMLItemWindowRecord& R = m_Record;
    XMLNode* Child = nullptr;
    // Each child element is optional, but one that is present must carry its required attributes,
    // or the whole definition fails. Child can be reused because each element is finished with
    // before the next lookup.
    if (Node->GetUniqueChildNode(TEXT("BackgroundItem"), &Child) &&
        !ReadSizedTexture(Child, TEXT("BackgroundItem"), R.BackgroundWidth, R.BackgroundHeight, R.BackgroundTexture))
        return 0;
    if (Node->GetUniqueChildNode(TEXT("SelectedItem"), &Child) &&
        !ReadSizedTexture(Child, TEXT("SelectedItem"), R.SelectedWidth, R.SelectedHeight, R.SelectedTexture))
        return 0;
    if (Node->GetUniqueChildNode(TEXT("NewToggleItem"), &Child) &&
        (!ReadSizedTexture(Child, TEXT("NewToggleItem"), R.NewToggleWidth, R.NewToggleHeight, R.NewToggleTexture) ||
         !ReadRequiredInt(Child, TEXT("NewToggleItem"), TEXT("offsetx"), R.NewToggleOffsetX) ||
         !ReadRequiredInt(Child, TEXT("NewToggleItem"), TEXT("offsety"), R.NewToggleOffsetY)))
        return 0;
    if (Node->GetUniqueChildNode(TEXT("UnselectedItem"), &Child) &&
        !ReadSizedTexture(Child, TEXT("UnselectedItem"), R.UnselectedWidth, R.UnselectedHeight, R.UnselectedTexture))
        return 0;
    if (Node->GetUniqueChildNode(TEXT("BlankItem"), &Child))
    {
        if (!ReadSizedTexture(Child, TEXT("BlankItem"), R.BlankWidth, R.BlankHeight, R.BlankTexture))
            return 0;
        // The dependency may be missing: any word but "MaxItem" gives 0.
        R.BlankDependency = ConvertStringToBlankItemDependency(Child->GetAttributeString(TEXT("dependency")));
    }
    if (Node->GetUniqueChildNode(TEXT("ButtonItem"), &Child) &&
        (!ReadRequiredText(Child, TEXT("ButtonItem"), TEXT("OutLineUp"), R.OutLineUp) ||
         !ReadRequiredText(Child, TEXT("ButtonItem"), TEXT("OutLineDown"), R.OutLineDown)))
        return 0;
    TArray<XMLNode*> Expands;
    // The result is ignored because a definition without ExpandItem children is valid; the loop
    // then has nothing to visit.
    Node->GetChildNodeList(TEXT("ExpandItem"), &Expands);
    for (XMLNode* Expand : Expands)
    {
        ExpandItem* Item = new ExpandItem;
        Item->SetWidth(Expand->GetAttributeInt(TEXT("width")));
        Item->SetHeight(Expand->GetAttributeInt(TEXT("height")));
        Item->SetNum(Expand->GetAttributeInt(TEXT("num")));
        Item->SetTextureName(Expand->GetAttributeString(TEXT("texture")));
        m_ExpandItems.AddItem(Item);
    }
    return 1;
}

// The cache.

void XMLItemWindowData::Serialize(FArchive& Ar)
{
    guard(XMLItemWindowData::Serialize);
    XMLUIData::Serialize(Ar);
    XMLItemWindowRecord& R = m_Record;
    Ar << R.WndType << R.Col << R.Row << R.MaxItem << R.IconWidth << R.IconHeight << R.GapX << R.GapY << R.OffsetX
       << R.OffsetY << R.BackgroundWidth << R.BackgroundHeight;
    Ar << R.BackgroundTexture << R.SelectedWidth << R.SelectedHeight;
    Ar << R.SelectedTexture << R.NewToggleWidth << R.NewToggleHeight;
    Ar << R.NewToggleTexture << R.NewToggleOffsetX << R.NewToggleOffsetY;
    Ar << R.UnselectedWidth << R.UnselectedHeight << R.UnselectedTexture;
    Ar << R.BlankWidth << R.BlankHeight << R.BlankTexture << R.BlankDependency;
    Ar << R.NoSelectItem << R.NoItemDrag << R.ButtonClick << R.UseCoolTime << R.NoScroll << R.SimpleTooltip
       << R.CompareTooltip << R.ShowIconFrame;
    Ar << R.OutLineUp << R.OutLineDown;
    // Process reads nothing into these four, but they hold a place in the stored data; leaving
    // them out would shift the count and the items after them.
    Ar << R.PrevButtonX << R.PrevButtonY << R.NextButtonX << R.NextButtonY;
    INT Count = m_ExpandItems.Num();
    Ar << Count;
    // Saving must leave before DeleteExpandItems, which would otherwise discard the definition's
    // live items.
    if (Ar.IsSaving())
    {
        for (ExpandItem* Item : m_ExpandItems)
            Ar << *Item;
        return;
    }
    DeleteExpandItems();
    // The count comes from the data, so it is bounded before any item is allocated. A record takes
    // at least 13 bytes: with 130 bytes left, a count of 10 passes and 11 sets the error. Dividing
    // the remainder, not multiplying the count, keeps a huge count from overflowing.
    if (Ar.IsError() || Count < 0 || Count > (Ar.TotalSize() - Ar.Tell()) / MinExpandItemRecordSize)
    {
        Ar.SetError();
        return;
    }
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        ExpandItem* Item = new ExpandItem;
        Ar << *Item;
        // The item is added even if reading it failed, so the list owns it and DeleteExpandItems
        // frees it later.
        m_ExpandItems.AddItem(Item);
    }
    unguard;
}

// Creation.

UBOOL XMLItemWindowData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLItemWindowData::Create);
    NCItemWnd* Grid = new NCItemWnd(GetCol(), GetRow(), GetMaxItemNum(), GetIconWidth(), GetIconHeight(), GetGapX(),
                                    GetGapY(), GetNoSelectItem(), GetNoItemDrag(), GetButtonClick(),
                                    GetShowIconFrame(), GetSimpleTooltip(), GetCompareTooltip());
    ApplySettings(Grid);
    m_pWnd = Grid;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLItemWindowData(%s):failed to create default property!!"));
        return 0;
    }
    if (GetNoScroll() != 0)
        Grid->ShowScrollBar(0);
    return 1;
    unguard;
}

void XMLItemWindowData::ApplySettings(NCItemWnd* Grid) const
{
    if (GetOffsetX() != XML_UNDEFINED_INT)
        Grid->SetOffsetX(GetOffsetX());
    if (GetOffsetY() != XML_UNDEFINED_INT)
        Grid->SetOffsetY(GetOffsetY());
    if (GetUseCoolTime() != XML_TRISTATE_UNSET)
        Grid->SetUseCoolTime(GetUseCoolTime());
    if (IsDefined(GetBackgroundItemTex()))
        Grid->SetBackgroundTexture(GetBackgroundItemTex(), GetBackgroundItemWidth(), GetBackgroundItemHeight());
    if (IsDefined(GetSelectedItemTex()))
        Grid->SetSelectedTexture(GetSelectedItemTex(), GetSelectedItemWidth(), GetSelectedItemHeight());
    if (IsDefined(GetNewToggleItemTex()))
        Grid->SetNewToggleTexture(GetNewToggleItemTex(), GetNewToggleItemWidth(), GetNewToggleItemHeight(),
                                  GetNewToggleItemOffSetX(), GetNewToggleItemOffSetY());
    if (IsDefined(GetUnselectedItemTex()))
        Grid->SetUnselectedTexture(GetUnselectedItemTex(), GetUnselectedItemWidth(), GetUnselectedItemHeight());
    if (IsDefined(GetBlankItemTex()))
        Grid->SetBlankTexture(GetBlankItemTex(), GetBlankItemWidth(), GetBlankItemHeight(), GetBlankItemDependency());
    // The stored word is only the tail of the enumeration name: "ScrollType" is looked up as
    // "ITEMWNDTYPE_ScrollType".
    const FString Type = GetWndType();
    if (IsDefined(Type))
    {
        // A word the script enumeration lacks gives the grid the type -1.
        Grid->SetWndType(NWndUtil::GetText2Enum(WindowTypeEnum, FString(TEXT("ITEMWNDTYPE_")) + Type));
    }
    // Expansion textures come from this definition's own list and are not looked up along the
    // extends chain. Process stores entries unchecked, so those lacking a width, height or texture
    // are skipped here; num is not tested.
    for (const ExpandItem* Item : m_ExpandItems)
    {
        if (Item->GetWidth() == XML_UNDEFINED_INT || Item->GetHeight() == XML_UNDEFINED_INT ||
            IsUndefined(Item->GetTextureName()))
            continue;
        Grid->AddExpandTexture(Item->GetTextureName(), Item->GetWidth(), Item->GetHeight(), Item->GetNum());
    }
    if (IsDefined(GetOutLineUp()))
        Grid->SetOutLineUpTexture(GetOutLineUp());
    if (IsDefined(GetOutLineDown()))
        Grid->SetOutLineDownTexture(GetOutLineDown());
}
