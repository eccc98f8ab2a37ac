/*
 * Reads a named text style from an XML node and registers it with the style manager as a font, a
 * colour and a line type. Process or Serialize fills the fields, and Create then looks up the font
 * and adds the style. The style name and font name are required, while the line and the colour may
 * be left out.
 */
#include "Elements/XMLStyleData.h"

#include "Console/NConsoleWnd.h"
#include "Elements/XMLDefinitionColor.h"
#include "GameEngine.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"
#include "Window/NStyleManager.h"

namespace
{
// A colour component that the "Color" child leaves out.
constexpr INT StyleFullComponent = 255;

struct FStyleLineWord
{
    const TCHAR* Word;
    INT LineType;
};
constexpr FStyleLineWord StyleLineWords[] = {
    {TEXT("underLine"), FLT_UnderLine}, {TEXT("line-through"), FLT_LineThrough}, {TEXT("none"), FLT_None}};
}

UBOOL XMLStyleData::Process(XMLNode* Node)
{
    m_strStyleName = Node->GetAttributeString(TEXT("Name"));
    if (IsUndefined(m_strStyleName))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLStyleData: %s is not defined!!"), TEXT("Name"));
        return 0;
    }
    m_strFontName = Node->GetAttributeString(TEXT("FontName"));
    if (IsUndefined(m_strFontName))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("XMLStyleData: %s is not defined!!"), TEXT("FontName"));
        return 0;
    }
    m_strLine = Node->GetAttributeString(TEXT("Line"));
    XMLNode* Color = nullptr;
    // A missing "Color" child is no failure and leaves m_iColor as it was.
    if (!Node->GetUniqueChildNode(TEXT("Color"), &Color))
        return 1;
    // A component left out counts as 255: a child with only R = 0 gives 0, 255, 255.
    m_iColor = static_cast<INT>(PackOpaqueDefinitionColor(IntOrIfUndefined(Color->GetAttributeInt(TEXT("R")), StyleFullComponent),
                                                          IntOrIfUndefined(Color->GetAttributeInt(TEXT("G")), StyleFullComponent),
                                                          IntOrIfUndefined(Color->GetAttributeInt(TEXT("B")), StyleFullComponent)));
    return 1;
}

UBOOL XMLStyleData::Create() const
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    const FONTID Font = Engine ? Engine->GetFontManager()->GetFont(*m_strFontName) : FONTID();
    // Without a console window, an engine or a valid font no style is added, yet the result is
    // still 1.
    if (!Font.IsValid())
        return 1;
    auto* Style = new FontDrawInfo;
    Style->Font = Font;
    Style->Color = m_iColor == NoColor ? 0 : static_cast<DWORD>(m_iColor);
    for (const FStyleLineWord& Line : StyleLineWords)
    {
        // A text that matches no word keeps the line type that FontDrawInfo starts with.
        if (m_strLine.Equals(Line.Word))
            Style->LineType = Line.LineType;
    }
    NStyleManager::GetObj()->AddStyleData(m_strStyleName, Style);
    return 1;
}

void XMLStyleData::Serialize(FArchive& Ar)
{
    Ar << m_strStyleName << m_strFontName << m_strLine << m_iColor;
}
