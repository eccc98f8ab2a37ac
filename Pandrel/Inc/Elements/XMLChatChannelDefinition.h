// XMLChatChannelDefinition: the "ChatChannelDefinition" element of the UI documents: the text
// colour of every chat channel, one XMLChatChannelData per "ChatChannel" child. Create adds the
// colours in list order to the console's chat channel manager, which finds a channel's colour by
// its position, so the documents list the channels in channel order.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class XMLNode;

class PANDREL_API XMLChatChannelData
{
public:
    DECLARE_GMALLOC_NEW

    // 0 (with a report) without "Index" or without a complete "Color".
    UBOOL Process(XMLNode* Node);
    UBOOL Create() const;
    void Serialize(FArchive& Ar);

    INT GetIndex() const { return m_iIndex; }
    DWORD GetColor() const { return m_Color; }

private:
    INT m_iIndex = -9999;
    DWORD m_Color = 0;
};

class PANDREL_API XMLChatChannelDefinition
{
public:
    DECLARE_GMALLOC_NEW

    XMLChatChannelDefinition() = default;
    ~XMLChatChannelDefinition();
    XMLChatChannelDefinition(const XMLChatChannelDefinition&) = delete;
    XMLChatChannelDefinition& operator=(const XMLChatChannelDefinition&) = delete;

    // 0 (with a report) when a "ChatChannel" fails; the channels read before stay.
    UBOOL Process(XMLNode* Node);
    UBOOL Create() const;
    void Serialize(FArchive& Ar);

    const TArray<XMLChatChannelData*>& GetChannels() const { return m_Channels; }

private:
    TArray<XMLChatChannelData*> m_Channels;
};
