// The window interface every window derives from: NCWindowBase, NCWnd and NControl.
#pragma once

#include "NCObject.h"

// Never built as itself: its class builds NCObjects.
class PANDREL_API NCWindowBase : public NCObject
{
    DECLARE_SCRIPT_CLASS(NCWindowBase, NCObject)
};

class PANDREL_API NCWnd : public NCWindowBase
{
    DECLARE_SCRIPT_CLASS(NCWnd, NCWindowBase)
};

class PANDREL_API NControl : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NControl, NCWnd)
};
