// The definitions of the multisell shop's two panes: "MultiSellItemInfo" makes the item
// information pane (NCVIPShopItemInfoWnd), "MultiSellNeededItem" the needed-item pane
// (NCVIPShopNeededItemWnd). Neither has values beyond the base record, which is all their cache
// record holds.
#pragma once

#include "Elements/XMLUIData.h"

class PANDREL_API XMLMultiSellItemInfo : public XMLUIData
{
public:
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
};

class PANDREL_API XMLMultiSellNeededItem : public XMLUIData
{
public:
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
};
