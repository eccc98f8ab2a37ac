// "Interface.SampleTreeScript", the script of "SampleTreeWnd": it subscribes to the UI event that
// ends the loader's start-up, so its window is created then, and when the window loads it builds
// a quest tree through the tree's script operations: chapters with a button, quests with a mark,
// two chapters expanded.
#include "Binding/ScriptStructsControl.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCXMLTreeCtrl.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
// Fills a tree control with a fixed quest journal of one root, three chapters and seven quests.
// The initializer at the end declares the script class when the library loads; OnTreeRegisterEvent
// then subscribes the script object, and OnTreeLoad builds the tree. Each InsertNode call returns
// the path that serves as parent for the next level and as target for that node's items, so
// parents have to be inserted before their children.
constexpr INT SampleTreeTextColor = static_cast<INT>(0xFFDCDCDC);
// The value exceeds a signed 32-bit INT, so the cast keeps the same colour bits as a negative
// number.
constexpr INT SampleTreeChapterColor = static_cast<INT>(0xFFFFD27A);

// This and the two structs below are never read here; they only supply the parameter sizes for
// events declared without a handler.
struct FTreeClickParms
{
    FString Name;
};

struct FTreeItemParms
{
    FString WindowName;
    INT Index;
};

struct FComboParms
{
    FString WindowName;
    INT Index;
};

// The button textures are filled in for every node, but bButton decides whether a button shows;
// only chapters pass 1.
FXMLTreeNodeInfo SampleNode(const TCHAR* Name, INT OffsetX, UBOOL bButton)
{
    FXMLTreeNodeInfo Node;
    Node.strName = Name;
    Node.nOffSetX = OffsetX;
    Node.nOffSetY = 2;
    Node.bShowButton = bButton;
    Node.ButtonValues[0] = Node.ButtonValues[1] = 11;
    Node.ButtonValues[3] = 2;
    Node.ButtonTexCollapsed = TEXT("SampleUI.Tree.Plus");
    Node.ButtonTexExpanded = TEXT("SampleUI.Tree.Minus");
    return Node;
}

FXMLTreeNodeItemInfo SampleText(const TCHAR* Text, INT Color)
{
    FXMLTreeNodeItemInfo Item;
    Item.eType = 1;
    Item.nOffSetX = 5;
    Item.strText = Text;
    Item.nTextColor = Color;
    Item.bOneLine = 1;
    return Item;
}

FXMLTreeNodeItemInfo SampleMark()
{
    FXMLTreeNodeItemInfo Item;
    Item.eType = 2;
    Item.nOffSetY = 2;
    Item.nTexWidth = Item.nTexHeight = 11;
    Item.strTexName1 = TEXT("SampleUI.Tree.Leaf");
    return Item;
}

void OnTreeRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

void OnTreeLoad(UObject*, void*)
{
    auto* Tree = Cast<NCXMLTreeCtrl>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleTreeWnd.SampleTree")));
    // The name tested must match the root inserted below, or a second load would build the journal
    // twice.
    if (!Tree || Tree->IsNodeNameExist(TEXT("Quests")))
        return;
    const FString Root = Tree->InsertNode(FString(), SampleNode(TEXT("Quests"), 0, 0));
    Tree->InsertNodeItem(Root, SampleText(TEXT("Quest journal"), SampleTreeChapterColor));
    const struct
    {
        const TCHAR* Name;
        const TCHAR* Title;
        UBOOL bExpanded;
        // Chapters with fewer than three quests are padded with nullptr, which the loop skips.
        const TCHAR* Quests[3];
    } Chapters[] = {
        {TEXT("Story"), TEXT("Main story"), 1, {TEXT("The old bridge"), TEXT("A letter home"), TEXT("Night watch")}},
        {TEXT("Side"), TEXT("Side quests"), 1, {TEXT("Lost goats"), TEXT("Herbs for Mila"), nullptr}},
        {TEXT("Daily"), TEXT("Repeatable"), 0, {TEXT("Fishing"), TEXT("Patrol"), nullptr}},
    };
    for (const auto& Chapter : Chapters)
    {
        const FString Path = Tree->InsertNode(Root, SampleNode(Chapter.Name, 8, 1));
        Tree->InsertNodeItem(Path, SampleText(Chapter.Title, SampleTreeChapterColor));
        for (const TCHAR* Quest : Chapter.Quests)
        {
            if (!Quest)
                continue;
            // The quest's title doubles as its node name, so changing the text also changes the
            // path.
            const FString QuestPath = Tree->InsertNode(Path, SampleNode(Quest, 20, 0));
            // Items are added in order, the mark before the title.
            Tree->InsertNodeItem(QuestPath, SampleMark());
            Tree->InsertNodeItem(QuestPath, SampleText(Quest, SampleTreeTextColor));
        }
        // Story and Side pass 1 and start expanded; Daily passes 0.
        Tree->SetExpandedNode(Path, Chapter.bExpanded);
    }
}

// OnClickButton is declared before DeclareQuietSampleEvents, which skips events that already
// exist, so it keeps the size given here. OnLoad comes after it and gets its real handler in place
// of the quiet one.
const int TreeScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleTreeScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnTreeRegisterEvent);
    Script->DeclareScriptFunction(TEXT("OnClickButton"), sizeof(FTreeClickParms));
    Script->DeclareScriptFunction(TEXT("OnDBClickItem"), sizeof(FTreeItemParms));
    Script->DeclareScriptFunction(TEXT("OnComboBoxItemSelected"), sizeof(FComboParms));
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnTreeLoad);
    return 1;
}();
}
