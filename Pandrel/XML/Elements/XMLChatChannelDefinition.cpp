#include "Elements/XMLChatChannelDefinition.h"

#include "Loader/XMLNameList.h"
#include "Loader/XMLNode.h"

UBOOL XMLChatChannelDefinition::Process(XMLNode* Node)
{
    if (!Node)
        return 0;
    TArray<XMLNode*> Channels;
    if (!Node->GetChildNodeList(TEXT("ChatChannel"), &Channels))
        return 0;
    for (XMLNode* Channel : Channels)
        m_Channels.AddItem(Channel->GetAttributeString(TEXT("name")));
    return 1;
}

void XMLChatChannelDefinition::Serialize(FArchive& Ar)
{
    SerializeNameList(Ar, m_Channels);
}
