// NCPledgeEvent: the clan managers' events in their Flash object or text form.
#include "Handlers/NCPledgeEvent.h"

#include "Window/UIEvent.h"

// Collects one event's values and sends them when Raise is called. Form is tested in each add and
// again in Raise, so values go either to the Flash object in Params or to the text in Param. The
// adders return the event itself, which lets calls be chained.
NCPledgeEvent& NCPledgeEvent::Add(const TCHAR* Key, INT Value)
{
    if (Form == Object)
        Params.AddMember(FString(Key).ToUtf8().c_str(), Value);
    else
        Param.AddParam(Key, Value);
    return *this;
}

NCPledgeEvent& NCPledgeEvent::Add(const TCHAR* Key, const FString& Value)
{
    if (Form == Object)
        Params.AddMember(FString(Key).ToUtf8().c_str(), Value);
    else
        Param.AddParam(Key, Value);
    return *this;
}

NCPledgeEvent& NCPledgeEvent::AddEntry(std::initializer_list<std::pair<const TCHAR*, INT>> Values)
{
    if (Form == Object)
    {
        GFxParamObject Element;
        for (const auto& [Key, Value] : Values)
            Element.AddMember(FString(Key).ToUtf8().c_str(), Value);
        Params.AddElement(Element);
    }
    else
    {
        // Entries numbers the keys here: with Entries at 2, PowerValue goes out as PowerValue2.
        for (const auto& [Key, Value] : Values)
            Param.AddParam(FString::Printf(TEXT("%s%d"), Key, Entries), Value);
    }
    ++Entries;
    return *this;
}

void NCPledgeEvent::Raise()
{
    if (!EventID)
        return;
    if (Form == Object)
        ExecuteGFxEvent(EventID, &Params);
    else
        ExecuteUIEvent(EventID, Param.GetText());
}
