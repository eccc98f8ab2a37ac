// Flash objects built from XML: every attribute of an element becomes a member holding its text
// (a wide string, numbers included), and every child element name a member holding an array of
// the objects of the children of that name, in document order; comments and text content are not
// carried over. A failure prints one error through XMLUIManager and leaves the value undefined.
// Files are read only when saved as Unicode (UTF-16).
#pragma once

#include "Core.h"
#include "GFxMovie.h"
#include "Binding/Package.h"

struct _xmlNode;

PANDREL_API void XMLStringToGFxValue(Scaleform::GFx::Movie* Movie, Scaleform::GFx::Value& Out, const FString& Text,
                                     const FString& RootName);
PANDREL_API void XMLFileToGFxValue(Scaleform::GFx::Movie* Movie, Scaleform::GFx::Value& Out, const FString& FileName,
                                   const FString& RootName);
// Fills an existing object from one element.
PANDREL_API void XMLNodeToGFxValue(const _xmlNode* Node, Scaleform::GFx::Movie* Movie, Scaleform::GFx::Value& Object);
