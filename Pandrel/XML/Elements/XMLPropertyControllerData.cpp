/*
 * Creates an NCPropertyController from an XML element that has only the shared attributes. Process
 * hands the node to XMLUIData, and Create sets m_pWnd first because CreateDefaultProperty is not
 * passed the new window.
 */
#include "Elements/XMLPropertyControllerData.h"

#include "Tools/NCPropertyController.h"

UBOOL XMLPropertyControllerData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLPropertyControllerData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLPropertyControllerData(%s):default property processing failed!!"));
        return 0;
    }
    return 1;
    unguard;
}

UBOOL XMLPropertyControllerData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLPropertyControllerData::Create);
    m_pWnd = new NCPropertyController;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLPropertyControllerData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}
