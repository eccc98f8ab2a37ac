// XMLFontDefinition: a font definition ("FontDefinition" element) of the UI documents, kept in the definition store and its cache.
#pragma once

#include "Elements/XMLNamedDefinition.h"

class PANDREL_API XMLFontDefinition : public XMLNamedDefinition
{
};
