// UUIDataManager: the UI data cache, the script class "Pandrel.UIDataManager" that the game-data
// accessor classes derive from. The console makes one object of it after the UI windows exist and
// keeps it in the root set; its accessors come with the game data for the UI.
#pragma once

#include "Binding/UIScript.h"

class QvParamStack;

class PANDREL_API UUIDataManager : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UUIDataManager, UUIEventManager)

    // Creates the parameter stack that the accessors share.
    virtual void Initialize();
    // Releases what Initialize made.
    void UIDataManagerDestroy();

private:
    static QvParamStack* ms_pParamStack;
};
