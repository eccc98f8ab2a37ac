// XMLStyleData: a style ("Style" element) of the UI documents, kept in the definition store and its cache.
#pragma once

#include "Elements/XMLNamedDefinition.h"

class PANDREL_API XMLStyleData : public XMLNamedDefinition
{
};
