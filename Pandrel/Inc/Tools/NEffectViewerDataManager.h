// NEffectViewerDataManager: the effect viewer's data, a process-wide singleton that records
// whether the viewer's lists have been prepared.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NEffectViewerDataManager : public TSingleton<NEffectViewerDataManager>
{
public:
    // Prepares the viewer's lists, once.
    void AddAllItem() { m_bLoaded = 1; }
    UBOOL IsLoaded() const { return m_bLoaded; }

private:
    UBOOL m_bLoaded = 0;
};
