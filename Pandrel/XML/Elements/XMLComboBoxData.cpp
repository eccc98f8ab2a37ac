#include "Elements/XMLComboBoxData.h"

#include "Controls/NCComboBox.h"
#include "Loader/XMLNode.h"
#include "Tools/NUIEditorTaskManager.h"

namespace
{
constexpr const TCHAR* ComboItemGroup = TEXT("ComboItem");
// Four int32 and the shortest string form: the least a cached record takes.
constexpr INT MinComboItemRecordSize = 4 * 4 + 1;

// Sets or gets one field of the entry; a text or a table id replaces the entry's other sources.
UBOOL AccessComboItemField(ComboElem& Entry, const FString& Field, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    if (Field == TEXT("text"))
    {
        if (!bSet)
            Value.Text = Entry.m_strText;
        else
        {
            Entry.m_strText = Value.Text;
            Entry.m_nSysStringID = Entry.m_nSysMsgID = -1;
        }
        return 1;
    }
    if (Field == TEXT("reserved"))
    {
        if (bSet)
            Entry.SetReserved(Value.Number);
        else
            Value.Number = Entry.GetReserved();
        return 1;
    }
    const UBOOL bString = Field == TEXT("sysstring");
    if (!bString && Field != TEXT("systemMsg"))
        return 0;
    INT& ID = bString ? Entry.m_nSysStringID : Entry.m_nSysMsgID;
    if (!bSet)
    {
        // An entry without this id reads 0 marked as the default. The window document writer
        // writes every value not so marked, and an unmarked 0 would be saved as table entry 0,
        // which takes the place of the entry's own text when the document is read again: the
        // saved document would lose the text.
        Value.Number = ID > 0 ? ID : 0;
        Value.bDefault = ID > 0 ? 0 : 1;
        return 1;
    }
    Entry.m_strText = FString();
    Entry.m_nSysStringID = Entry.m_nSysMsgID = -1;
    ID = Value.Number;
    return 1;
}
}

// ComboItem.

ComboItem::ComboItem()
    : m_iSysString(XML_UNDEFINED_INT), m_iSystemMsg(XML_UNDEFINED_INT), m_strText(XML_UNDEFINED_STRING),
      m_iReserved(XML_UNDEFINED_INT)
{
}

FArchive& operator<<(FArchive& Ar, ComboItem& Item)
{
    return Ar << Item.m_iSysString << Item.m_iSystemMsg << Item.m_strText << Item.m_iReserved;
}

// XMLComboBoxData.

XMLComboBoxData::~XMLComboBoxData()
{
    DeleteItems();
}

void XMLComboBoxData::DeleteItems()
{
    for (ComboItem* Item : m_Items)
        delete Item;
    m_Items.Empty();
}

UBOOL XMLComboBoxData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLComboBoxData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLComboBoxData(%s):default property processing failed!!"));
        return 0;
    }
    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(ComboItemGroup, &Children))
    {
        ReportError(TEXT("XMLComboBoxData(%s):failed to get child node list"));
        return 0;
    }
    for (XMLNode* Child : Children)
    {
        ComboItem* Item = new ComboItem;
        Item->SetSysString(Child->GetAttributeInt(TEXT("sysstring")));
        Item->SetSystemMsg(Child->GetAttributeInt(TEXT("systemMsg")));
        Item->SetText(Child->GetAttributeString(TEXT("text")));
        Item->SetReserved(Child->GetAttributeInt(TEXT("reserved")));
        m_Items.AddItem(Item);
    }
    return 1;
    unguard;
}

// A cache read appends its records after those already held.
void XMLComboBoxData::Serialize(FArchive& Ar)
{
    guard(XMLComboBoxData::Serialize);
    XMLUIData::Serialize(Ar);
    INT Count = m_Items.Num();
    Ar << Count;
    if (Ar.IsSaving())
    {
        for (ComboItem* Item : m_Items)
            Ar << *Item;
        return;
    }
    if (Ar.IsError() || Count < 0 || Count > (Ar.TotalSize() - Ar.Tell()) / MinComboItemRecordSize)
    {
        Ar.SetError();
        return;
    }
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        ComboItem* Item = new ComboItem;
        Ar << *Item;
        m_Items.AddItem(Item);
    }
    unguard;
}

UBOOL XMLComboBoxData::AddEntry(NCComboBox* Combo, const ComboItem& Item) const
{
    const UBOOL bReserved = Item.GetReserved() != XML_UNDEFINED_INT;
    if (Item.GetSysString() != XML_UNDEFINED_INT)
    {
        if (bReserved)
            Combo->AddString(Item.GetSysString(), Item.GetReserved());
        else
            Combo->AddString(Item.GetSysString());
        return 1;
    }
    if (Item.GetSystemMsg() != XML_UNDEFINED_INT)
    {
        if (bReserved)
            Combo->AddStringSystemMsg(Item.GetSystemMsg(), Item.GetReserved());
        else
            Combo->AddStringSystemMsg(Item.GetSystemMsg());
        return 1;
    }
    const FString Text = Item.GetText();
    if (Text.Equals(XML_UNDEFINED_STRING))
        return 0;
    if (bReserved)
        Combo->AddString(*Text, Item.GetReserved());
    else
        Combo->AddString(*Text);
    return 1;
}

UBOOL XMLComboBoxData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLComboBoxData::Create);
    NCComboBox* Combo = new NCComboBox;
    for (const ComboItem* Item : m_Items)
    {
        if (!AddEntry(Combo, *Item))
        {
            ReportError(TEXT("XMLComboBoxData(%s):undefined string!!"));
            delete Combo;
            return 0;
        }
    }
    // The first entry is selected, also in an empty combo box.
    Combo->SetSelectedNum(0);
    m_pWnd = Combo;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLComboBoxData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

INT XMLComboBoxData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                    const XMLPropertyMode& Mode)
{
    guard(XMLComboBoxData::AccessProperty);
    NCComboBox* Combo = Cast<NCComboBox>(Control);
    TArray<FString> Parts;
    const FString Group = FString(ComboItemGroup);
    if (!Combo || Path.ParseIntoArray(TEXT("."), &Parts) < 1 || Parts[0].Len() < Group.Len() ||
        Parts[0].Left(Group.Len()) != Group)
        return XMLUIData::AccessProperty(Control, Path, Value, Mode);
    const UBOOL bSet = Mode.bSet;
    if (Parts.Num() == 1)
        return 1;
    const INT Index = appAtoi(*Parts[1]);
    if (Index < 0)
        return 0;
    const UBOOL bExists = Index < Combo->GetNumOfItems();
    if (Parts.Num() == 2)
    {
        if (Mode.bCheck)
            return bExists;
        if (Mode.bDelete && bExists)
        {
            Combo->RemoveItem(Index);
            return 1;
        }
        return 0;
    }
    const FString& Field = Parts[2];
    // A set on a missing entry first appends one entry, whatever the number and the field; a
    // number further past the end is then still missing and the set is not handled.
    if (!bExists && !bSet)
        return 0;
    if (!bExists)
        Combo->AddString(TEXT("Noname"));
    ComboElem* Entry = Combo->GetItem(Index);
    return Entry && AccessComboItemField(*Entry, Field, Value, bSet);
    unguard;
}
