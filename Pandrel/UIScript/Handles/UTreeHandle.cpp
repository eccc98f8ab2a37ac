// UTreeHandle and UUIAPI_TREECTRL natives: both run the same steps on their tree, found through
// the handle or by the name given first.
#include "Handles/UTreeHandle.h"

#include "Binding/ScriptStructsControl.h"
#include "TextControls/NCXMLTreeCtrl.h"
#include "WindowNatives.h"

// Both classes list the same thirteen natives, and each pair forwards to one Tree helper below. A
// change in a helper therefore reaches scripts that use a handle and scripts that use a name
// alike.
IMPLEMENT_SCRIPT_CLASS(UTreeHandle)
IMPLEMENT_SCRIPT_CLASS(UUIAPI_TREECTRL)

IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, Clear)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, DeleteNode)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, GetChildNode)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, GetExpandedNode)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, GetParentNode)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, InsertNode)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, InsertNodeItem)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, IsExpandedNode)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, IsNodeNameExist)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, SetExpandedNode)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, SetNodeItemText)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, SetNodeItemTexture)
IMPLEMENT_SCRIPT_NATIVE(UTreeHandle, ShowScrollBar)

IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, Clear)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, DeleteNode)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, GetChildNode)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, GetExpandedNode)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, GetParentNode)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, InsertNode)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, InsertNodeItem)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, IsExpandedNode)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, IsNodeNameExist)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, SetExpandedNode)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, SetNodeItemText)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, SetNodeItemTexture)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TREECTRL, ShowScrollBar)

using namespace WindowNatives;

namespace
{
// Find is a callable that yields a window, made by the natives from HandleWindow or FNamedWindow.
// A window that is not a tree casts to null, so callers need a single test for a missing window
// and a wrong one.
template <typename TFind>
NCXMLTreeCtrl* FoundTree(const TFind& Find)
{
    return Cast<NCXMLTreeCtrl>(Find());
}

// The unnamed last parameter has no use here; it gives this helper the same signature as those
// that return a value, so that the natives can all call their helpers alike.
template <typename TFind>
void TreeClear(FFrame& Stack, const TFind& Find, void* const)
{
    RunOnControl<NCXMLTreeCtrl>(Stack, Find, [](NCXMLTreeCtrl* Tree) { Tree->Clear(); });
}

template <typename TFind>
void TreeDeleteNode(FFrame& Stack, const TFind& Find, void* const Result)
{
    // The path is read and the list closed before the tree is sought, so the script's parameters
    // are used up even when there is no tree. The other helpers that read their own parameters
    // keep this order too.
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    NCXMLTreeCtrl* Tree = FoundTree(Find);
    // The && stops at a null Tree, so DeleteNode is not called and the script gets false. That
    // answer does not tell a missing tree from a deletion that the tree refused.
    ReturnBool(Result, Tree && Tree->DeleteNode(Path));
}

// A query of a node path answered with a text; empty without a tree.
template <typename TFind, typename TQuery>
void TreeTextOfPath(FFrame& Stack, const TFind& Find, void* const Result, TQuery Query)
{
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    NCXMLTreeCtrl* Tree = FoundTree(Find);
    // The parentheses around Tree->*Query are required, since a function call binds tighter than
    // ->*. The type of Query is deduced, so it accepts const and non-const methods, but a method
    // with several overloads could not be passed without a cast.
    ReturnValue<FString>(Result, Tree ? (Tree->*Query)(Path) : FString());
}

// A query of a node path answered with a bool; false without a tree.
template <typename TFind, typename TQuery>
void TreeFlagOfPath(FFrame& Stack, const TFind& Find, void* const Result, TQuery Query)
{
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    NCXMLTreeCtrl* Tree = FoundTree(Find);
    // The test of Tree has to come first, because calling through a null object is undefined
    // behavior.
    ReturnBool(Result, Tree && (Tree->*Query)(Path));
}

template <typename TFind>
void TreeGetChildNode(FFrame& Stack, const TFind& Find, void* const Result)
{
    // Only the member pointer differs between this query and those for the expanded node and the
    // parent node; reading the path and the empty answer without a tree belong to TreeTextOfPath.
    TreeTextOfPath(Stack, Find, Result, &NCXMLTreeCtrl::GetChildNode);
}

template <typename TFind>
void TreeGetExpandedNode(FFrame& Stack, const TFind& Find, void* const Result)
{
    TreeTextOfPath(Stack, Find, Result, &NCXMLTreeCtrl::GetExpandedNode);
}

template <typename TFind>
void TreeGetParentNode(FFrame& Stack, const TFind& Find, void* const Result)
{
    TreeTextOfPath(Stack, Find, Result, &NCXMLTreeCtrl::GetParentNode);
}

template <typename TFind>
void TreeIsExpandedNode(FFrame& Stack, const TFind& Find, void* const Result)
{
    // Shares TreeFlagOfPath with TreeIsNodeNameExist, so false may come from the tree's own answer
    // or from there being no tree.
    TreeFlagOfPath(Stack, Find, Result, &NCXMLTreeCtrl::IsExpandedNode);
}

template <typename TFind>
void TreeIsNodeNameExist(FFrame& Stack, const TFind& Find, void* const Result)
{
    TreeFlagOfPath(Stack, Find, Result, &NCXMLTreeCtrl::IsNodeNameExist);
}

template <typename TFind>
void TreeInsertNode(FFrame& Stack, const TFind& Find, void* const Result)
{
    // The parent's path comes first and the node's description second. Each has its own statement
    // because the arguments of one call may be evaluated in either order, which would mix up the
    // script's parameters.
    const FString ParentPath = ReadParam<FString>(Stack);
    const FXMLTreeNodeInfo Node = ReadParam<FXMLTreeNodeInfo>(Stack);
    FinishParams(Stack);
    NCXMLTreeCtrl* Tree = FoundTree(Find);
    // The text that InsertNode returns goes back to the script unchanged. An empty one can also
    // mean that there was no tree to insert into.
    ReturnValue<FString>(Result, Tree ? Tree->InsertNode(ParentPath, Node) : FString());
}

template <typename TFind>
void TreeInsertNodeItem(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Path = ReadParam<FString>(Stack);
    const FXMLTreeNodeItemInfo Item = ReadParam<FXMLTreeNodeItemInfo>(Stack);
    FinishParams(Stack);
    // This native has no result, so an item meant for a missing tree is dropped and the script is
    // not told.
    if (NCXMLTreeCtrl* Tree = FoundTree(Find))
        Tree->InsertNodeItem(Path, Item);
}

template <typename TFind>
void TreeSetExpandedNode(FFrame& Stack, const TFind& Find, void* const)
{
    const FString Path = ReadParam<FString>(Stack);
    // UBOOL is Unreal's integer-sized boolean, so reading the flag as a C++ bool would ask for a
    // type of another size.
    const UBOOL bExpanded = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    if (NCXMLTreeCtrl* Tree = FoundTree(Find))
        Tree->SetExpandedNode(Path, bExpanded);
}

template <typename TFind>
void TreeSetNodeItemText(FFrame& Stack, const TFind& Find, void* const)
{
    // Path and Text are both FString, so swapping their reads would compile and then use the text
    // to be shown as the node's path.
    const FString Path = ReadParam<FString>(Stack);
    const INT ItemID = ReadParam<INT>(Stack);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    if (NCXMLTreeCtrl* Tree = FoundTree(Find))
        Tree->SetNodeItemText(Path, ItemID, Text);
}

template <typename TFind>
void TreeSetNodeItemTexture(FFrame& Stack, const TFind& Find, void* const)
{
    // These six reads must keep the order of the script's parameters. ItemID, Width, Height and
    // Kind are all INT, so the compiler would not notice if two of them changed places.
    const FString Path = ReadParam<FString>(Stack);
    const INT ItemID = ReadParam<INT>(Stack);
    const FString TextureName = ReadParam<FString>(Stack);
    const INT Width = ReadParam<INT>(Stack);
    const INT Height = ReadParam<INT>(Stack);
    const INT Kind = ReadParam<INT>(Stack);
    FinishParams(Stack);
    if (NCXMLTreeCtrl* Tree = FoundTree(Find))
        Tree->SetNodeItemTexture(Path, ItemID, TextureName, Width, Height, Kind);
}

template <typename TFind>
void TreeShowScrollBar(FFrame& Stack, const TFind& Find, void* const)
{
    // The template arguments name the control's type first and the value's type second, and the
    // lambda receives one of each.
    RunOnControlWith<NCXMLTreeCtrl, UBOOL>(Stack, Find, [](NCXMLTreeCtrl* Tree, UBOOL bShow) { Tree->ShowScrollBar(bShow); });
}
}

void UTreeHandle::execClear(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execClear);
    // The tree is found from this handle, so the script passes no name, and the first value a
    // helper reads is the native's own first parameter. The other natives of this class work the
    // same way.
    TreeClear(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execDeleteNode(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execDeleteNode);
    TreeDeleteNode(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execGetChildNode(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execGetChildNode);
    TreeGetChildNode(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execGetExpandedNode(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execGetExpandedNode);
    TreeGetExpandedNode(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execGetParentNode(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execGetParentNode);
    TreeGetParentNode(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execInsertNode(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execInsertNode);
    // TreeInsertNode writes Result with or without a tree, so nothing has to be set here
    // beforehand.
    TreeInsertNode(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execInsertNodeItem(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execInsertNodeItem);
    TreeInsertNodeItem(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execIsExpandedNode(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execIsExpandedNode);
    TreeIsExpandedNode(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execIsNodeNameExist(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execIsNodeNameExist);
    TreeIsNodeNameExist(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execSetExpandedNode(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execSetExpandedNode);
    TreeSetExpandedNode(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execSetNodeItemText(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execSetNodeItemText);
    TreeSetNodeItemText(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execSetNodeItemTexture(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execSetNodeItemTexture);
    TreeSetNodeItemTexture(Stack, HandleWindow(this), Result);
    unguard;
}

void UTreeHandle::execShowScrollBar(FFrame& Stack, void* const Result)
{
    guard(UTreeHandle::execShowScrollBar);
    TreeShowScrollBar(Stack, HandleWindow(this), Result);
    unguard;
}

void UUIAPI_TREECTRL::execClear(FFrame& Stack, void* const Result)
{
    // Find comes first because it takes the tree's name off Stack, and the helper expects Stack to
    // stand just past that name. The other natives of this class depend on the same order.
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execClear);
    TreeClear(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execDeleteNode(FFrame& Stack, void* const Result)
{
    // For a call with the strings "MyTree" and "MyNode", Find takes "MyTree" and TreeDeleteNode
    // then reads "MyNode" as its path. Were Find built after the path was read, the two would
    // change roles.
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execDeleteNode);
    TreeDeleteNode(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execGetChildNode(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execGetChildNode);
    TreeGetChildNode(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execGetExpandedNode(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execGetExpandedNode);
    TreeGetExpandedNode(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execGetParentNode(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execGetParentNode);
    TreeGetParentNode(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execInsertNode(FFrame& Stack, void* const Result)
{
    // The script passes three values: the tree's name, taken here, then the parent's path and the
    // node, both read by TreeInsertNode.
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execInsertNode);
    TreeInsertNode(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execInsertNodeItem(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execInsertNodeItem);
    TreeInsertNodeItem(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execIsExpandedNode(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execIsExpandedNode);
    TreeIsExpandedNode(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execIsNodeNameExist(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execIsNodeNameExist);
    TreeIsNodeNameExist(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execSetExpandedNode(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execSetExpandedNode);
    TreeSetExpandedNode(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execSetNodeItemText(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execSetNodeItemText);
    TreeSetNodeItemText(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execSetNodeItemTexture(FFrame& Stack, void* const Result)
{
    // With the name taken here and the six values read by TreeSetNodeItemTexture, the script
    // passes seven parameters, one more than for the handle's native.
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execSetNodeItemTexture);
    TreeSetNodeItemTexture(Stack, Find, Result);
    unguard;
}

void UUIAPI_TREECTRL::execShowScrollBar(FFrame& Stack, void* const Result)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_TREECTRL::execShowScrollBar);
    TreeShowScrollBar(Stack, Find, Result);
    unguard;
}
