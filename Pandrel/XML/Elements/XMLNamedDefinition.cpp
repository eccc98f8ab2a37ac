/*
 * Reads a definition's name from its node, refusing a null node, and streams it through an
 * archive.
 */
#include "Elements/XMLNamedDefinition.h"

#include "Loader/XMLNode.h"

UBOOL XMLNamedDefinition::Process(XMLNode* Node)
{
    if (!Node)
        return 0;
    m_strName = Node->GetAttributeString(TEXT("name"));
    return 1;
}

void XMLNamedDefinition::Serialize(FArchive& Ar)
{
    Ar << m_strName;
}
