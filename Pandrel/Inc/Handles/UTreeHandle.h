// UTreeHandle and UUIAPI_TREECTRL: the script natives of the scripted tree (NCXMLTreeCtrl), through
// the tree's handle or by the window name given first. Nodes are named by their full paths; lists
// of nodes come back as their paths joined by "|". A missing window or a window that is no scripted
// tree gives no effect, and the natives that answer write false or the empty string.
#pragma once

#include "Handles/UUIAPI_WINDOW.h"
#include "Handles/UWindowHandle.h"

class PANDREL_API UTreeHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UTreeHandle, UWindowHandle)

    void execClear(FFrame& Stack, void* const Result);
    // bool (string Path): the node and its descendants removed.
    void execDeleteNode(FFrame& Stack, void* const Result);
    // string (string Path)
    void execGetChildNode(FFrame& Stack, void* const Result);
    // string (string Path): the expanded children only.
    void execGetExpandedNode(FFrame& Stack, void* const Result);
    // string (string Path)
    void execGetParentNode(FFrame& Stack, void* const Result);
    // string (string ParentPath, XMLTreeNodeInfo Node): the new node's path, or empty.
    void execInsertNode(FFrame& Stack, void* const Result);
    // (string Path, XMLTreeNodeItemInfo Item)
    void execInsertNodeItem(FFrame& Stack, void* const Result);
    // bool (string Path)
    void execIsExpandedNode(FFrame& Stack, void* const Result);
    // bool (string Path)
    void execIsNodeNameExist(FFrame& Stack, void* const Result);
    // (string Path, bool Expanded)
    void execSetExpandedNode(FFrame& Stack, void* const Result);
    // (string Path, int ItemID, string Text)
    void execSetNodeItemText(FFrame& Stack, void* const Result);
    // (string Path, int ItemID, string TextureName, int Width, int Height, int Kind)
    void execSetNodeItemTexture(FFrame& Stack, void* const Result);
    // (bool Show)
    void execShowScrollBar(FFrame& Stack, void* const Result);
};

class PANDREL_API UUIAPI_TREECTRL : public UUIAPI_WINDOW
{
    DECLARE_SCRIPT_CLASS(UUIAPI_TREECTRL, UUIAPI_WINDOW)

    void execClear(FFrame& Stack, void* const Result);
    void execDeleteNode(FFrame& Stack, void* const Result);
    void execGetChildNode(FFrame& Stack, void* const Result);
    void execGetExpandedNode(FFrame& Stack, void* const Result);
    void execGetParentNode(FFrame& Stack, void* const Result);
    void execInsertNode(FFrame& Stack, void* const Result);
    void execInsertNodeItem(FFrame& Stack, void* const Result);
    void execIsExpandedNode(FFrame& Stack, void* const Result);
    void execIsNodeNameExist(FFrame& Stack, void* const Result);
    void execSetExpandedNode(FFrame& Stack, void* const Result);
    void execSetNodeItemText(FFrame& Stack, void* const Result);
    void execSetNodeItemTexture(FFrame& Stack, void* const Result);
    void execShowScrollBar(FFrame& Stack, void* const Result);
};
