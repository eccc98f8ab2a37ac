// XMLChatChannelDefinition: the least form of the "ChatChannelDefinition" element: the list of
// its channel records (by name), as the definition cache lays it out (a count, then the records).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class XMLNode;

class PANDREL_API XMLChatChannelDefinition
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~XMLChatChannelDefinition() = default;

    // Reads the "name" of every "ChatChannel" child; 0 for a null node.
    virtual UBOOL Process(XMLNode* Node);
    virtual void Serialize(FArchive& Ar);

    const TArray<FString>& GetChannels() const { return m_Channels; }

private:
    TArray<FString> m_Channels;
};
