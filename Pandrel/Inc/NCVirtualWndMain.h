// The root window manager: NCAbstractMain and NCVirtualWndMain.
#pragma once

#include "NCObject.h"

// Never built as itself: its class builds NCObjects.
class PANDREL_API NCAbstractMain : public NCObject
{
    DECLARE_SCRIPT_CLASS(NCAbstractMain, NCObject)
};

class PANDREL_API NCVirtualWndMain : public NCAbstractMain
{
    DECLARE_SCRIPT_CLASS(NCVirtualWndMain, NCAbstractMain)
};
