/*
 * Gives windows a default position, and optionally a size, read from XML. Positions reach the
 * windows in two ways: Create goes through the items and looks up the window named by each, while
 * CreateDefaultPostionWnd takes one window and searches the items for its name. Both ways end in
 * CreateInfo, which hands the stored values to the window.
 */
#include "Elements/XMLDefaultPositionData.h"

#include "Console/NConsoleWnd.h"
#include "Elements/XMLRecordList.h"
#include "Flash/GFxFlashWnd.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCConsole.h"

UBOOL XMLDefaultPositionItemData::Process(XMLNode* Node)
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    m_strWindowName = Node->GetAttributeString(TEXT("windowName"));
    if (IsUndefined(m_strWindowName))
    {
        Manager->PrintErrorMsg(TEXT("XMLDefaultPositionData:windowName is not defined!!"));
        return 0;
    }
    XMLNode* Position = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("Position"), &Position) || !Position)
    {
        Manager->PrintErrorMsg(TEXT("XMLDefaultPositionItemData:failed to get unique Position element!!"));
        return 0;
    }
    m_nAnchor = Position->GetAttributeAnchorType(TEXT("relativePoint"));
    // Anchor point 0 counts as not given, whereas the anchored flag below uses -1 for that, as its
    // 0 is a valid answer.
    if (m_nAnchor == 0)
    {
        Manager->PrintErrorMsg(TEXT("XMLDefaultPositionItemData:relativePoint is not defined!!"));
        return 0;
    }
    // Offsets are optional and become 0 when missing, so an item with just relativePoint and
    // anchored sits exactly at its anchor point.
    m_nOffsetX = ZeroIfUndefined(Position->GetAttributeInt(TEXT("offsetX")));
    m_nOffsetY = ZeroIfUndefined(Position->GetAttributeInt(TEXT("offsetY")));
    m_nAnchored = Position->GetAttributeBool(TEXT("anchored"));
    if (m_nAnchored == -1)
    {
        Manager->PrintErrorMsg(TEXT("XMLDefaultPositionItemData:anchored is not defined!!"));
        return 0;
    }
    // An item without a Size child is complete: it succeeds and leaves the width and height fields
    // untouched.
    XMLNode* Size = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("Size"), &Size) || !Size)
        return 1;
    m_nWidth = Size->GetAttributeInt(TEXT("width"));
    m_nHeight = Size->GetAttributeInt(TEXT("height"));
    return 1;
}

// The first match wins, so a control built from XML hides a Flash window of the same name, and
// either hides a child window found from the console root. Without a console that last search is
// skipped and the result is null.
NCWindowBase* XMLDefaultPositionItemData::FindWindow() const
{
    if (NCWnd* Window = XMLUIManager::GetObj()->FindControlXML(m_strWindowName, nullptr, 0, 0))
        return Window;
    if (GFxFlashWnd* Flash = GFxFlashWnd::FindByName(*m_strWindowName))
        return Flash;
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    return Root ? Root->GetChildWindowWithClassName(m_strWindowName, 1) : nullptr;
}

UBOOL XMLDefaultPositionItemData::Create()
{
    // A window that is not found is no error; it can still get its position later through
    // CreateDefaultPostionWnd.
    if (NCWindowBase* Window = FindWindow())
        CreateInfo(Window);
    return 1;
}

void XMLDefaultPositionItemData::CreateInfo(NCWindowBase* Window) const
{
    Window->SetDefaultPositionInfo(m_nAnchor, m_nAnchored, m_nOffsetX, m_nOffsetY, GetWidth(), GetHeight());
}

void XMLDefaultPositionItemData::Serialize(FArchive& Ar)
{
    Ar << m_strWindowName << m_nAnchor << m_nOffsetX << m_nOffsetY << m_nAnchored << m_nWidth << m_nHeight;
}

UBOOL XMLDefaultPositionData::Process(XMLNode* Node)
{
    guard(XMLDefaultPositionData::Process);
    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(TEXT("DefaultPositionItem"), &Children))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLDefaultPositionData:failed to get DefaultPositionItem elements!!"));
        return 0;
    }
    // A kept item that could not be read has anchor point 0, which anchors nothing: it leaves its
    // window where it is.
    ProcessOwnedItems(Children, m_ItemList);
    return 1;
    unguard;
}

UBOOL XMLDefaultPositionData::Create()
{
    for (XMLDefaultPositionItemData* Item : m_ItemList)
        Item->Create();
    return 1;
}

void XMLDefaultPositionData::Serialize(FArchive& Ar)
{
    SerializeRecordList(Ar, m_ItemList);
}

void XMLDefaultPositionData::Destroy()
{
    DeleteRecordList(m_ItemList);
}

// Window must not be null. When several items carry the same name, the first in the list is
// applied and the search ends, whereas Create runs through all of them.
void XMLDefaultPositionData::CreateDefaultPostionWnd(NCWindowBase* Window) const
{
    for (const XMLDefaultPositionItemData* Item : m_ItemList)
    {
        if (Item->GetWindowName() == Window->GetWindowName())
        {
            Item->CreateInfo(Window);
            return;
        }
    }
}
