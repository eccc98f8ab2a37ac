#include "Elements/XMLHeadDisplayDefinition.h"

#include "Loader/XMLNameList.h"
#include "Loader/XMLNode.h"

namespace
{
UBOOL ReadNames(XMLNode* Node, const TCHAR* ChildName, TArray<FString>& OutNames)
{
    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(ChildName, &Children))
        return 0;
    for (XMLNode* Child : Children)
        OutNames.AddItem(Child->GetAttributeString(TEXT("name")));
    return 1;
}
}

UBOOL XMLHeadDisplayDefinition::Process(XMLNode* Node)
{
    return Node && ReadNames(Node, TEXT("Element"), m_Elements) && ReadNames(Node, TEXT("LayoutItem"), m_LayoutItems);
}

void XMLHeadDisplayDefinition::Serialize(FArchive& Ar)
{
    SerializeNameList(Ar, m_Elements);
    for (INT& Field : m_LayoutFields)
        Ar << Field;
    SerializeNameList(Ar, m_LayoutItems);
}
