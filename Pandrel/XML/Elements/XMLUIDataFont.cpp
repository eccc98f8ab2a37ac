// XMLUIData: the font record of a definition turned into its window's draw information.
#include "Elements/XMLUIData.h"

#include "GameEngine.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/NStyleManager.h"

namespace
{
// The engine's font of that name; an invalid font without a running console.
FONTID FindEngineFont(const FString& Name)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetFontManager()->GetFont(*Name) : FONTID();
}
}

void XMLUIData::ApplyFontDrawInfo(UBOOL bRecursive)
{
    guard(XMLUIData::ApplyFontDrawInfo);
    if (!m_pFont || !m_pWnd)
        return;
    FontDrawInfo Info;
    if (!m_pFont->m_strStyleName.IsEmpty())
    {
        if (const FontDrawInfo* Style = NStyleManager::GetObj()->GetStyleData(m_pFont->m_strStyleName))
            Info = *Style;
    }
    if (!m_pFont->m_strFontName.IsEmpty())
        Info.Font = FindEngineFont(m_pFont->m_strFontName);
    if (m_pFont->m_dwColor & 0xFF000000u)
        Info.Color = m_pFont->m_dwColor;
    if (m_pFont->m_iLineType != 0)
        Info.LineType = m_pFont->m_iLineType;
    m_pWnd->SetFontDrawInfo(Info, bRecursive);
    unguard;
}
