// XMLNamedDefinition: the least form of a shared definition of the UI documents (shortcut set,
// default position, style, font definition): the element's "name", read from the document and
// kept in the definition cache.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class XMLNode;

class PANDREL_API XMLNamedDefinition
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~XMLNamedDefinition() = default;

    // Reads the element's "name" ("undefined" when missing); 0 for a null node.
    virtual UBOOL Process(XMLNode* Node);
    virtual void Serialize(FArchive& Ar);

    const FString& GetName() const { return m_strName; }

private:
    FString m_strName;
};
