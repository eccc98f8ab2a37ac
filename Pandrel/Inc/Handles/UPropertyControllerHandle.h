// UPropertyControllerHandle: the script handle of the UI editor's property grid. Groups and items
// are named by the grid's dotted paths below its root group. A missing window or one of another
// class does nothing; the results named below are written then.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UPropertyControllerHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UPropertyControllerHandle, UWindowHandle)

    // string (): the new repeated group's short name; empty when none was added.
    void execAddGroup(FFrame& Stack, void* const Result);
    void execClear(FFrame& Stack, void* const Result);
    void execClearValue(FFrame& Stack, void* const Result);
    // (string Group): only a repeated group goes.
    void execDeleteGroup(FFrame& Stack, void* const Result);
    // bool (string Group)
    void execGetGroupCheck(FFrame& Stack, void* const Result);
    // int (string Group): the group type, 0 to 5.
    void execGetGroupType(FFrame& Stack, void* const Result);
    // bool (string Item): false unless a boolean item shows "True" (also for a missing window).
    void execGetItemBooleanValue(FFrame& Stack, void* const Result);
    // int (string Item): 0 unless an integer item (also for a missing window).
    void execGetItemIntegerValue(FFrame& Stack, void* const Result);
    // string (string Item): empty for a missing item or window.
    void execGetItemStringValue(FFrame& Stack, void* const Result);
    // int (string Item): 1 boolean, 2 integer, 3 string; 0 for a missing item.
    void execGetItemType(FFrame& Stack, void* const Result);
    // int (): the rows' height; 0 for a missing window.
    void execGetPropertyHeight(FFrame& Stack, void* const Result);
    // (string Group, bool)
    void execSetGroupCheck(FFrame& Stack, void* const Result);
    void execSetGroupExpandState(FFrame& Stack, void* const Result);
    void execSetGroupVisible(FFrame& Stack, void* const Result);
    // (string Item, value): into the row only; nothing is written to the edited window.
    void execSetItemBooleanValue(FFrame& Stack, void* const Result);
    void execSetItemIntegerValue(FFrame& Stack, void* const Result);
    void execSetItemStringValue(FFrame& Stack, void* const Result);
    // (int ControlType, UWindowHandle Edited): the edited window is the given handle's bound
    // window (no lookup); an unbound handle or None passes none and the grid does nothing.
    void execSetProperty(FFrame& Stack, void* const Result);
    // (string Group)
    void execUpdatePropertyGroup(FFrame& Stack, void* const Result);
};
