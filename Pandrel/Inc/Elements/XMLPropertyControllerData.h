// XMLPropertyControllerData: the definition of the "PropertyController" element: the UI editor's
// property grid (NCPropertyController). It holds the shared record only.
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLPropertyControllerData : public XMLUIData
{
public:
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the NCPropertyController under Parent.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
};
