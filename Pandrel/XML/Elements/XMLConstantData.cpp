/*
 * Loads numbered constants of four kinds from XML and registers them with the console's constant
 * manager. The item template handles the id, the value and the error reports, while SetConstant in
 * the concrete type picks the manager call for its kind. XMLConstantData keeps one list of owned
 * items per kind and runs parsing, creation, archiving and deletion over the four lists in the
 * same order.
 */
#include "Elements/XMLConstantData.h"

#include "Console/NCConstantManager.h"
#include "Console/NConsoleWnd.h"
#include "Elements/XMLRecordList.h"
#include "Loader/XMLUIManager.h"

namespace
{
NCConstantManager* ConstantDataManager()
{
    return GConsoleWnd ? GConsoleWnd->GetConstantManager() : nullptr;
}
}

template <typename T>
UBOOL TXMLConstantItemData<T>::Process(XMLNode* Node)
{
    m_nID = Node->GetAttributeInt(TEXT("id"));
    if (m_nID == XML_UNDEFINED_INT)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLConstantData:id is not defined!!"));
        return 0;
    }
    m_Value = ReadValue(Node);
    if (IsNotGiven(m_Value))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLConstantData:value is not defined!!"));
        return 0;
    }
    return 1;
}

template <typename T>
UBOOL TXMLConstantItemData<T>::Create()
{
    // Returns 0 when there is no console window or no manager; CreateKind then reports the
    // constant by its id.
    NCConstantManager* Manager = ConstantDataManager();
    if (!Manager)
        return 0;
    SetConstant(*Manager);
    return 1;
}

// The template's methods are defined in this source, so the value types used by other sources have
// to be instantiated here. A new value type needs a line of its own.
template class TXMLConstantItemData<INT>;
template class TXMLConstantItemData<FString>;
template class TXMLConstantItemData<FLOAT>;

void XMLConstantIntData::SetConstant(NCConstantManager& Manager) const { Manager.SetConstantInt(m_nID, m_Value); }
void XMLConstantStringData::SetConstant(NCConstantManager& Manager) const { Manager.SetConstantString(m_nID, m_Value); }
void XMLConstantBoolData::SetConstant(NCConstantManager& Manager) const { Manager.SetConstantBool(m_nID, m_Value); }
void XMLConstantFloatData::SetConstant(NCConstantManager& Manager) const { Manager.SetConstantFloat(m_nID, m_Value); }

// Every child makes an item of the list. One whose id or value cannot be read has reported it
// and stays all the same, with the not-given values of what it did not read.
template <typename T>
void XMLConstantData::ProcessKind(XMLNode* Node, const TCHAR* ElementName, TArray<T*>& List)
{
    TArray<XMLNode*> Children;
    // A kind whose nodes cannot be listed is skipped, and the other kinds are still read.
    if (!Node->GetChildNodeList(ElementName, &Children))
        return;
    for (XMLNode* Child : Children)
    {
        T* Item = new T;
        Item->Process(Child);
        List.AddItem(Item);
    }
}

UBOOL XMLConstantData::Process(XMLNode* Node)
{
    guard(XMLConstantData::Process);
    ProcessKind(Node, TEXT("ConstantInt"), m_IntList);
    ProcessKind(Node, TEXT("ConstantString"), m_StringList);
    ProcessKind(Node, TEXT("ConstantBool"), m_BoolList);
    ProcessKind(Node, TEXT("ConstantFloat"), m_FloatList);
    return 1;
    unguard;
}

template <typename T>
UBOOL XMLConstantData::CreateKind(const TArray<T*>& List)
{
    // One failed item does not end the loop: the rest are still registered, and the failure shows
    // in the result.
    UBOOL bCreated = 1;
    for (T* Item : List)
    {
        if (!Item->Create())
        {
            XMLUIManager::GetObj()->PrintErrorMsg(TEXT("Failed to add Constant(id=%d)!!"), Item->GetID());
            bCreated = 0;
        }
    }
    return bCreated;
}

UBOOL XMLConstantData::Create()
{
    guard(XMLConstantData::Create);
    // The four results are stored before they are joined. Calls placed directly in the &&
    // expression would stop at the first failing kind and leave the later kinds unregistered.
    const UBOOL bInts = CreateKind(m_IntList);
    const UBOOL bStrings = CreateKind(m_StringList);
    const UBOOL bBools = CreateKind(m_BoolList);
    const UBOOL bFloats = CreateKind(m_FloatList);
    return bInts && bStrings && bBools && bFloats;
    unguard;
}

void XMLConstantData::Serialize(FArchive& Ar)
{
    // The lists are read back by position, so their order here is part of the cache layout.
    SerializeRecordList(Ar, m_IntList);
    SerializeRecordList(Ar, m_StringList);
    SerializeRecordList(Ar, m_BoolList);
    SerializeRecordList(Ar, m_FloatList);
}

void XMLConstantData::Destroy()
{
    DeleteRecordList(m_IntList);
    DeleteRecordList(m_StringList);
    DeleteRecordList(m_BoolList);
    DeleteRecordList(m_FloatList);
}
