// NCWnd: the window's own font drawing record, set by font, by name, by style or field by field,
// and as a definition hands it down the tree.
#include "Console/NConsoleWnd.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"
#include "Window/NStyleManager.h"

FontDrawInfo& NCWnd::MakeFontDrawInfo()
{
    if (!m_pFontDrawInfo)
        m_pFontDrawInfo = new FontDrawInfo;
    return *m_pFontDrawInfo;
}

// A window whose record already holds a valid font keeps it, and so do the windows below it:
// a font set on a control is never overridden by the font of its container.
void NCWnd::SetFontDrawInfo(const FontDrawInfo& Info, UBOOL bRecursive)
{
    guard(NCWnd::SetFontDrawInfo);
    if (m_pFontDrawInfo && m_pFontDrawInfo->Font.IsValid())
        return;
    MakeFontDrawInfo() = Info;
    if (!bRecursive)
        return;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
            Child->SetFontDrawInfo(Info, 1);
    }
    unguard;
}

void NCWnd::SetFontID(FONTID Font, UBOOL bRecursive)
{
    guard(NCWnd::SetFontID);
    FontDrawInfo& Info = MakeFontDrawInfo();
    if (Font.IsValid())
        Info.Font = Font;
    if (!bRecursive)
        return;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
            Child->SetFontID(Font, 1);
    }
    unguard;
}

// The font is stored even when the manager has none of that name.
FONTID NCWnd::SetFontIDByName(const FString& FontName, UBOOL bRecursive)
{
    guard(NCWnd::SetFontIDByName);
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    const FONTID Font = Engine ? Engine->GetFontManager()->GetFont(*FontName) : FONTID();
    MakeFontDrawInfo().Font = Font;
    if (bRecursive)
    {
        for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
        {
            if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
                Child->SetFontIDByName(FontName, 1);
        }
    }
    return Font;
    unguard;
}

void NCWnd::SetFontStyle(const FString& StyleName)
{
    guard(NCWnd::SetFontStyle);
    const FontDrawInfo* Style = NStyleManager::GetObj()->GetStyleData(StyleName);
    if (!Style)
        return;
    const FontDrawInfo Copy = *Style;
    ClearFontDrawInfo();
    SetFontDrawInfo(Copy, 0);
    unguard;
}

void NCWnd::SetFontColor(const FColor& Color)
{
    MakeFontDrawInfo().Color = Color.DWColor();
}

void NCWnd::SetFontLine(INT LineType)
{
    MakeFontDrawInfo().LineType = LineType;
}
