// XMLDefaultPositionData: a default window position set ("DefaultPosition" element) of the UI documents, kept in the definition store and its cache.
#pragma once

#include "Elements/XMLNamedDefinition.h"

class PANDREL_API XMLDefaultPositionData : public XMLNamedDefinition
{
};
