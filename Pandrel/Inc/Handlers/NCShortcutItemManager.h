// NCShortcutItemManager: the contents of the shortcut bars, a host object owned by the console and
// ticked once per frame. The contents come with the shortcut handlers.
#pragma once

#include "Binding/ScriptClass.h"

class PANDREL_API NCShortcutItemManager : public UObject
{
    DECLARE_SCRIPT_CLASS(NCShortcutItemManager, UObject)

    // Per-frame work of the shortcut items (reuse delays); there are none yet.
    void Tick(FLOAT) {}
    // Rebuilds the shortcut items' texts after a language change and tells the UI (UI event 630).
    void ResetItemLanguage();
};
