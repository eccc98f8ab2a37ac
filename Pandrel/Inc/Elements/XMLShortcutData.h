// XMLShortcutData: a key-binding set ("Shortcut" element) of the UI documents, kept in the definition store and its cache.
#pragma once

#include "Elements/XMLNamedDefinition.h"

class PANDREL_API XMLShortcutData : public XMLNamedDefinition
{
};
