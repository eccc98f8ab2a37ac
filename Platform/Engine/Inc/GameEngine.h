// UGameEngine: the host engine object as the module reaches it. So far it offers the font manager.
#pragma once

#include "CoreTypes.h"
#include "FontManager.h"
#include "Malloc.h"

class CORE_API UGameEngine
{
public:
    DECLARE_GMALLOC_NEW

    UFontManager* GetFontManager() { return &FontManager; }

private:
    UFontManager FontManager;
};
