/*
 * Builds the two VIP shop windows, item info and needed item, from their XML elements. Neither
 * class has attributes of its own: Process forwards the node to XMLUIData and reports a failure.
 * Create then puts the new window in m_pWnd before it calls CreateDefaultProperty, which is not
 * passed the window.
 */
#include "Elements/XMLMultiSellData.h"

#include "ItemWindows/NCVIPShopWnd.h"

UBOOL XMLMultiSellItemInfo::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLMultiSellItemInfo::Process);
    // Success leaves early here, so the report below is reached only when the shared attributes
    // failed.
    if (XMLUIData::Process(Node, ParentName))
        return 1;
    ReportError(TEXT("XMLMultiSellItemInfo(%s):default property processing failed!!"));
    return 0;
    unguard;
}

UBOOL XMLMultiSellItemInfo::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLMultiSellItemInfo::Create);
    m_pWnd = new NCVIPShopItemInfoWnd;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLMultiSellItemInfo(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}

UBOOL XMLMultiSellNeededItem::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLMultiSellNeededItem::Process);
    if (XMLUIData::Process(Node, ParentName))
        return 1;
    ReportError(TEXT("XMLMultiSellNeededItem(%s):default property processing failed!!"));
    return 0;
    unguard;
}

UBOOL XMLMultiSellNeededItem::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLMultiSellNeededItem::Create);
    m_pWnd = new NCVIPShopNeededItemWnd;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLMultiSellNeededItem(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}
