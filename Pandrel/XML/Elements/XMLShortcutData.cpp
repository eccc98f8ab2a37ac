/*
 * Reads a named group of keyboard shortcuts from XML, stores it through an archive and registers
 * it with the console window's shortcut manager. Ordinary and special items are held in two owned
 * lists, filled by Process or by a loading Serialize and freed by Destroy. Create only reads them,
 * so one of the two must have run first for anything to be registered.
 */
#include "Elements/XMLShortcutData.h"

#include "Console/NConsoleWnd.h"
#include "Elements/XMLRecordList.h"
#include "Handlers/NCShortcutManager.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"

// The order of the fields is the archive format, used for both saving and loading, so changing it
// makes existing data unreadable.
void XMLShortcutItemData::Serialize(FArchive& Ar)
{
    Ar << m_iKey << m_iSubkey1 << m_iSubkey2 << m_strCommand << m_iInputAction;
}

void XMLShortcutData::Destroy()
{
    DeleteRecordList(m_Items);
    DeleteRecordList(m_SpecialItems);
}

// Reads the part both item kinds share. The caller owns the returned item; null means an error was
// already printed. Both checks come before the allocation, so a rejected node leaves nothing to
// free.
XMLShortcutItemData* XMLShortcutData::ProcessItem(XMLNode* Node) const
{
    const INT Key = Node->GetAttributeInputKey(TEXT("key"));
    if (Key == 0)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLShortcutData(%s):key is not defined!!"), *m_strName);
        return nullptr;
    }
    const FString Command = Node->GetAttributeString(TEXT("command"));
    if (IsUndefined(Command))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLShortcutData(%s):command is not defined!!"), *m_strName);
        return nullptr;
    }
    auto* Item = new XMLShortcutItemData;
    Item->SetKey(Key);
    Item->SetCommand(Command);
    return Item;
}

// One bad item fails the whole group. Items accepted before it stay in the lists until Destroy
// frees them.
UBOOL XMLShortcutData::Process(XMLNode* Node)
{
    m_strName = Node->GetAttributeString(TEXT("name"));
    m_strState = EmptyIfUndefined(Node->GetAttributeString(TEXT("state")));
    const INT Modifiable = Node->GetAttributeBool(TEXT("modifiable"));
    // The attribute has three states, with -1 for "not given", which counts as not modifiable
    // here.
    m_iModifiable = Modifiable == -1 ? 0 : Modifiable;
    TArray<XMLNode*> ItemNodes;
    Node->GetChildNodeList(TEXT("ShortcutItem"), &ItemNodes);
    for (XMLNode* ItemNode : ItemNodes)
    {
        XMLShortcutItemData* Item = ProcessItem(ItemNode);
        if (!Item)
            return 0;
        // A subkey is optional: 0 means none, and the item then keeps its initial value.
        if (const INT Subkey1 = ItemNode->GetAttributeInputKey(TEXT("subkey1")))
            Item->SetSubkey1(Subkey1);
        if (const INT Subkey2 = ItemNode->GetAttributeInputKey(TEXT("subkey2")))
            Item->SetSubkey2(Subkey2);
        Item->SetInputAction(ItemNode->GetAttributeInputAction(TEXT("action")));
        m_Items.AddItem(Item);
    }
    TArray<XMLNode*> SpecialNodes;
    Node->GetChildNodeList(TEXT("ShortcutSpecialItem"), &SpecialNodes);
    for (XMLNode* SpecialNode : SpecialNodes)
    {
        XMLShortcutItemData* Item = ProcessItem(SpecialNode);
        if (!Item)
            return 0;
        m_SpecialItems.AddItem(Item);
    }
    return 1;
}

// Returns 0 while there is no console window or it has no shortcut manager, so it has to run after
// both exist.
UBOOL XMLShortcutData::Create() const
{
    NCShortcutManager* Shortcuts = GConsoleWnd ? GConsoleWnd->GetShortcutManager() : nullptr;
    if (!Shortcuts)
        return 0;
    for (const XMLShortcutItemData* Item : m_Items)
        Shortcuts->SetCommand(Item->GetInputAction(), Item->GetCommand(), Item->GetKey(), Item->GetSubkey1(), Item->GetSubkey2(),
                              m_strName, m_strState, m_iModifiable);
    // Special keys are registered by command and key alone; the group's name, state and modifiable
    // switch do not reach them.
    for (const XMLShortcutItemData* Item : m_SpecialItems)
        Shortcuts->SetSpecialKey(Item->GetCommand(), Item->GetKey());
    return 1;
}

void XMLShortcutData::Serialize(FArchive& Ar)
{
    Ar << m_strName << m_strState << m_iModifiable;
    SerializeRecordList(Ar, m_Items);
    SerializeRecordList(Ar, m_SpecialItems);
}
