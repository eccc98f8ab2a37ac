// UUIDataManager: the base of the scripts' game-data classes, the script class
// "Pandrel.UIDataManager". The console makes one object of it after the UI windows exist, keeps it
// in the root set and has it make the parameter stack that the scripts share. Its natives answer
// questions about the class tables; those of its subclasses (GameData/UIDataClasses.h) read the
// other game data. No native keeps state in its object, so scripts call them on any object.
#pragma once

#include "Binding/UIEventManager.h"

class QvParamStack;
class UParamStack;

class PANDREL_API UUIDataManager : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UUIDataManager, UUIEventManager)

    // Makes the scripts' parameter-stack object (kept in the root set) and binds a new stack to it.
    virtual void Initialize();
    // Frees the stack; the object stays in the root set.
    void UIDataManagerDestroy();

    // The shared object and its stack; null before Initialize (the stack also after
    // UIDataManagerDestroy).
    static UParamStack* GetParamStackObject() { return ms_pParamStackObject; }
    static QvParamStack* GetParamStack() { return ms_pParamStack; }

    // int (): 192, 10000 and 10000.
    void execGetClassTypeMaxCount(FFrame& Stack, void* const Result);
    void execGetSysStringMaxCount(FFrame& Stack, void* const Result);
    void execGetSystemMsgMaxCount(FFrame& Stack, void* const Result);
    // int (int class): the system string of the class's name; 0 outside the table.
    void execGetClassnameSysstringIndexByClassIndex(FFrame& Stack, void* const Result);
    // (int class, out array<int>): appends the classes enabled for the class's line.
    void execGetEnableClassIndexList(FFrame& Stack, void* const Result);

private:
    static UParamStack* ms_pParamStackObject;
    static QvParamStack* ms_pParamStack;
};
