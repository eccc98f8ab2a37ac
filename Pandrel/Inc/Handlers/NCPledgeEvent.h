// NCPledgeEvent: one UI event of the clan managers, built key by key in either of the two forms
// the managers raise: a Flash object event (members, and list entries as elements) or a script
// text event (pairs, and list entries as keys numbered with the entry's index from 0).
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Flash/GFxParamObject.h"
#include "Window/NCParam.h"

#include <initializer_list>
#include <utility>

class PANDREL_API NCPledgeEvent
{
public:
    enum EForm
    {
        Text,
        Object,
    };
    NCPledgeEvent(INT InEventID, EForm InForm) : EventID(InEventID), Form(InForm) {}

    NCPledgeEvent& Add(const TCHAR* Key, INT Value);
    NCPledgeEvent& Add(const TCHAR* Key, const FString& Value);
    // One entry of a list.
    NCPledgeEvent& AddEntry(std::initializer_list<std::pair<const TCHAR*, INT>> Values);
    // Raises the event; nothing for an event id of 0 (a version without that event).
    void Raise();

private:
    INT EventID;
    EForm Form;
    NCParam Param;
    GFxParamObject Params;
    INT Entries = 0;
};
