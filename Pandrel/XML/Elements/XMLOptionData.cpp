/*
 * Loads one section of options from XML: the section name and its OptionItem children, each with a
 * name and a default. Process gives up at the first missing piece, and the items added before that
 * point stay in m_ItemList for Destroy to clear. Serialize streams the section name ahead of the
 * items in both directions.
 */
#include "Elements/XMLOptionData.h"

#include "Elements/XMLRecordList.h"
#include "Loader/XMLUIManager.h"

UBOOL XMLOptionData::Process(XMLNode* Node)
{
    guard(XMLOptionData::Process);
    XMLUIManager* Manager = XMLUIManager::GetObj();
    m_strSection = Node->GetAttributeString(TEXT("section"));
    if (IsUndefined(m_strSection))
    {
        Manager->PrintErrorMsg(TEXT("XMLOptionData:failed to get section!!"));
        return 0;
    }
    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(TEXT("OptionItem"), &Children))
    {
        Manager->PrintErrorMsg(TEXT("XMLOptionData:failed to get OptionItem elements!!"));
        return 0;
    }
    for (XMLNode* Child : Children)
    {
        const FString Name = Child->GetAttributeString(TEXT("name"));
        if (IsUndefined(Name))
        {
            Manager->PrintErrorMsg(TEXT("XMLOptionData:name is not defined!!"));
            return 0;
        }
        const FString Default = Child->GetAttributeString(TEXT("default"));
        if (IsUndefined(Default))
        {
            Manager->PrintErrorMsg(TEXT("XMLOptionData:default is not defined!!"));
            return 0;
        }
        // The item is allocated only after both attributes are known to be defined, so no early
        // return has an unlisted item in hand.
        XMLOptionItemData* Item = new XMLOptionItemData;
        Item->SetName(Name);
        Item->SetDefault(Default);
        m_ItemList.AddItem(Item);
    }
    return 1;
    unguard;
}

void XMLOptionData::Serialize(FArchive& Ar)
{
    Ar << m_strSection;
    SerializeRecordList(Ar, m_ItemList);
}

void XMLOptionData::Destroy()
{
    DeleteRecordList(m_ItemList);
}
