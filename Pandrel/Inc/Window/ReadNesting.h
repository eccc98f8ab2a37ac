// The deepest nesting that the module follows in what it reads from outside: definition documents
// and the definition cache, the schema's types, HTML pages (tables, and NPC strings that hold
// markup) and the Flash values written to the log. Each of them is read, built or walked by
// recursion on its nesting, so input nested without bound would run that recursion past the end
// of the stack (a crash). The bound is the one the XML library keeps for documents, far deeper
// than any real document, page or value nests.
#pragma once

#include "Core.h"

inline constexpr INT GMaxReadNesting = 256;
