/*
 * Reads chat channel colors from XML and registers them with the console's chat channel manager. A
 * record takes an index and the R, G and B parts of its Color child, and packs the parts into one
 * value. The definition owns its records through m_Channels and passes parsing, creation,
 * archiving and deletion on to the list.
 */
#include "Elements/XMLChatChannelDefinition.h"

#include "Chat/NCChatChannelManager.h"
#include "Console/NConsoleWnd.h"
#include "Elements/XMLDefinitionColor.h"
#include "Elements/XMLRecordList.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"

UBOOL XMLChatChannelData::Process(XMLNode* Node)
{
    m_iIndex = Node->GetAttributeInt(TEXT("Index"));
    if (m_iIndex == XML_UNDEFINED_INT)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLChatChannelDataDefinition: does not have Index"));
        return 0;
    }
    XMLNode* Color = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("Color"), &Color))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLChatChannelDataDefinition: does not have Color"));
        return 0;
    }
    const INT R = Color->GetAttributeInt(TEXT("R"));
    const INT G = Color->GetAttributeInt(TEXT("G"));
    const INT B = Color->GetAttributeInt(TEXT("B"));
    // One missing part rejects the whole color, because the XML_UNDEFINED_INT marker would
    // otherwise be packed as if it were a real R, G or B value.
    if (R == XML_UNDEFINED_INT || G == XML_UNDEFINED_INT || B == XML_UNDEFINED_INT)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLChatChannelDataDefinition: invalid Color type"));
        return 0;
    }
    m_Color = PackOpaqueDefinitionColor(R, G, B);
    return 1;
}

UBOOL XMLChatChannelData::Create() const
{
    // Without a console window or a channel manager the color is dropped and the call still
    // returns 1, so the console has to exist before this runs for the color to take effect.
    if (NCChatChannelManager* Channels = GConsoleWnd ? GConsoleWnd->GetChatChannelManager() : nullptr)
        Channels->AddChannelColor(m_iIndex, m_Color);
    return 1;
}

void XMLChatChannelData::Serialize(FArchive& Ar)
{
    Ar << m_iIndex << m_Color;
}

XMLChatChannelDefinition::~XMLChatChannelDefinition()
{
    DeleteRecordList(m_Channels);
}

UBOOL XMLChatChannelDefinition::Process(XMLNode* Node)
{
    return ProcessRecordList(Node, TEXT("ChatChannel"), m_Channels, TEXT("XMLChatChannelDefinition: failed to load ChatChannelData"));
}

UBOOL XMLChatChannelDefinition::Create() const
{
    for (const XMLChatChannelData* Channel : m_Channels)
        Channel->Create();
    return 1;
}

void XMLChatChannelDefinition::Serialize(FArchive& Ar)
{
    SerializeRecordList(Ar, m_Channels);
}
