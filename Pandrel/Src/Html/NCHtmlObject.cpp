/*
 * Holds what layout nodes have in common: their place under a parent, their alignment, and the
 * page-wide state they are built from. The alignment stacks are global, and their tops are the
 * alignment in force while nodes are being built. SetAlignType copies those tops into a node, so
 * later pushes and pops leave it alone, and SetHAlignPosition works from that copy.
 */
#include "Html/NCHtmlObject.h"

#include "Html/NCHtmlTagInfo.h"

TArray<NCHAlignType> GHtmlHAlignStack;
TArray<NCVAlignType> GHtmlVAlignStack;
TArray<FontDrawInfo> GHtmlFontStack;

void ClearHtmlPageState()
{
    GHtmlHAlignStack.Empty();
    GHtmlVAlignStack.Empty();
    GHtmlFontStack.Empty();
    GHtmlOverrideAttribute.Clear();
}

// Both alignment stacks always have a top once a node exists.
NCHtmlObject::NCHtmlObject(NCHtmlObject* InParent, NCHtmlControlHost* InWindow) : Parent(InParent), Window(InWindow)
{
    if (GHtmlHAlignStack.Num() == 0)
        GHtmlHAlignStack.AddItem(NCHALIGN_None);
    if (GHtmlVAlignStack.Num() == 0)
        GHtmlVAlignStack.AddItem(NCVALIGN_None);
}

void NCHtmlObject::SetAlignType()
{
    HAlign = GetHAlign();
    VAlign = GetVAlign();
}

NCHAlignType NCHtmlObject::GetHAlign()
{
    return GHtmlHAlignStack.Num() ? GHtmlHAlignStack.Last() : NCHALIGN_None;
}

NCVAlignType NCHtmlObject::GetVAlign()
{
    return GHtmlVAlignStack.Num() ? GHtmlVAlignStack.Last() : NCVALIGN_None;
}

// Node positions are relative to the parent, so the offsets of all ancestors are added up to the
// root.
NCPoint NCHtmlObject::GetWndRelativePosition() const
{
    NCPoint Point{X, Y};
    for (const NCHtmlObject* Node = Parent; Node; Node = Node->Parent)
    {
        Point.X += Node->X;
        Point.Y += Node->Y;
    }
    return Point;
}

// Right alignment puts the node's right edge at InWidth: width 120 in 300 gives X 180.
void NCHtmlObject::SetHAlignPosition(INT InWidth)
{
    if (HAlign == NCHALIGN_Center)
        SecondX = X;
    else if (HAlign == NCHALIGN_Right)
        X = SecondX = static_cast<FLOAT>(InWidth - Width);
}

INT ConvertStringToHtmlViewTypeName(const FString& Name)
{
    if (Name == TEXT("Normal"))
        return 0;
    if (Name == TEXT("Tutorial"))
        return 1;
    if (Name == TEXT("QuestTutorial"))
        return 2;
    return 3;
}
