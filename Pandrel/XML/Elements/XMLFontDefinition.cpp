/*
 * Reads the font section of the UI XML and registers its fonts with the engine's font manager.
 * XMLFontDefinition holds the default font name, the default colour and a list of XMLFontData
 * records, one for each font. Process validates and stores, Create hands the stored values to the
 * font manager, and Serialize passes them through an archive. Problems are printed through the UI
 * manager, while a font manager that cannot be found is not treated as an error.
 */
#include "Elements/XMLFontDefinition.h"

#include "Elements/XMLDefinitionColor.h"
#include "Elements/XMLRecordList.h"
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"
#include "WinDirectory.h"

namespace
{
// Defaults of the optional attributes.
constexpr INT FontDefaultShadowOffset = 3;
constexpr INT FontDefaultUnderLineOffset = 1;
// The buffer the Windows folder is read into.
constexpr UINT FontWindowsFolderChars = 260;

// Gives null while there is no console window, engine or font manager; both Create methods test
// for that.
UFontManager* FindFontManager()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetFontManager() : nullptr;
}

XMLUIManager* FontMessages()
{
    return XMLUIManager::GetObj();
}
}

UBOOL XMLFontData::Process(XMLNode* Node)
{
    m_strName = Node->GetAttributeString(TEXT("name"));
    if (IsUndefined(m_strName))
    {
        FontMessages()->PrintErrorMsg(TEXT("XMLFontData: name is not defined!!"));
        return 0;
    }
    m_strFileName = Node->GetAttributeString(TEXT("fileName"));
    if (IsUndefined(m_strFileName))
    {
        FontMessages()->PrintErrorMsg(TEXT("XMLFontData: fileName is not defined!!"));
        return 0;
    }
    // Zero is accepted here, as the test refuses nothing but the undefined marker.
    m_iSize = Node->GetAttributeInt(TEXT("size"));
    if (m_iSize == XML_UNDEFINED_INT)
    {
        FontMessages()->PrintErrorMsg(TEXT("XMLFontData: size is not defined!!"));
        return 0;
    }
    m_iFaceIndex = ZeroIfUndefined(Node->GetAttributeInt(TEXT("index")));
    // Kept as the reader returns it, without a substitute for a missing attribute; Create compares
    // it with NoLineGap.
    m_iLineGap = Node->GetAttributeInt(TEXT("lineGap"));
    // The flag has no attribute of its own: "index" read as true/false sets it.
    m_iPropertyFlag = Node->GetAttributeBool(TEXT("index")) == 1 ? 1 : 0;
    m_strLocation = Node->GetAttributeString(TEXT("location"));
    XMLNode* Stroke = nullptr;
    // The child's presence alone turns the stroke on. Without it the stroke fields keep the values
    // they had.
    if (Node->GetUniqueChildNode(TEXT("Stroke"), &Stroke))
    {
        m_iStroke = 1;
        // The word "thick" gives 1; another word or no word gives 0.
        m_iStrokeVolume = Stroke->GetAttributeString(TEXT("volume")).Equals(TEXT("thick")) ? 1 : 0;
    }
    XMLNode* Shadow = nullptr;
    if (Node->GetUniqueChildNode(TEXT("Shadow"), &Shadow))
    {
        m_iShadow = 1;
        // An empty Shadow element gives a shadow offset of 3 by 3, and each offset can be set
        // without the other.
        m_iShadowOffsetX = IntOrIfUndefined(Shadow->GetAttributeInt(TEXT("offsetX")), FontDefaultShadowOffset);
        m_iShadowOffsetY = IntOrIfUndefined(Shadow->GetAttributeInt(TEXT("offsetY")), FontDefaultShadowOffset);
    }
    m_iUnderLineOffset = IntOrIfUndefined(Node->GetAttributeInt(TEXT("underlineOffset")), FontDefaultUnderLineOffset);
    return 1;
}

FontProperty XMLFontData::GetProperty() const
{
    FontProperty Property;
    Property.PropertyFlag = m_iPropertyFlag;
    Property.Stroke = m_iStroke;
    Property.StrokeVolume = m_iStrokeVolume;
    Property.Shadow = m_iShadow;
    Property.ShadowOffsetX = m_iShadowOffsetX;
    Property.ShadowOffsetY = m_iShadowOffsetY;
    return Property;
}

// A font of the location "windows" lies in the Fonts folder of the Windows folder; any other
// location, or no Windows folder to be had, leaves the file name as it is.
FString XMLFontData::GetFilePath() const
{
    if (!m_strLocation.Equals(TEXT("windows")))
        return m_strFileName;
    TCHAR WindowsFolder[FontWindowsFolderChars];
    const UINT Length = GetWindowsDirectoryW(WindowsFolder, FontWindowsFolderChars);
    // GetWindowsDirectoryW returns 0 on failure and the needed size when the buffer is too small.
    // On success the length leaves out the closing null, so the longest usable result in 260
    // characters is 259.
    if (Length == 0 || Length >= FontWindowsFolderChars)
        return m_strFileName;
    // With "C:\Windows" and "arial.ttf" this gives "C:\Windows\Fonts\arial.ttf".
    return FString::Printf(TEXT("%s\\Fonts\\%s"), WindowsFolder, *m_strFileName);
}

UBOOL XMLFontData::Create() const
{
    // Having no font manager counts as success, so definitions can still be processed where no
    // engine is running.
    UFontManager* Fonts = FindFontManager();
    if (!Fonts)
        return 1;
    const FString Path = GetFilePath();
    const FontProperty Property = GetProperty();
    // The font manager gets null for a plain font. Otherwise it gets the address of a local, which
    // is valid for the length of this call.
    const FONTID Font = Fonts->CreateFontFace(*m_strName, *Path, m_iSize, m_iFaceIndex, HasProperty() ? &Property : nullptr);
    // NoLineGap and NoUnderLineOffset mean that the definition has no say, and the font manager's
    // own value is left alone.
    if (m_iLineGap != NoLineGap)
        Fonts->SetLineGap(Font, m_iLineGap);
    if (m_iUnderLineOffset != NoUnderLineOffset)
        Fonts->SetUnderLineOffset(Font, m_iUnderLineOffset);
    if (Font.IsValid())
        return 1;
    FontMessages()->PrintErrorMsg(TEXT("FontData Creation Failed name : %s, fileName : %s, size : %d, index : %d"), *m_strName,
                                  *Path, m_iSize, m_iFaceIndex);
    return 0;
}

void XMLFontData::Serialize(FArchive& Ar)
{
    // This order is the stored layout for both reading and writing; it differs from the order in
    // which Process reads the attributes.
    Ar << m_strName << m_strFileName << m_strLocation << m_iSize << m_iFaceIndex << m_iPropertyFlag << m_iShadow
       << m_iShadowOffsetX << m_iShadowOffsetY << m_iStroke << m_iStrokeVolume << m_iLineGap << m_iUnderLineOffset;
}

XMLFontDefinition::~XMLFontDefinition()
{
    // The list holds plain pointers to records owned by this definition, so they are freed here.
    DeleteRecordList(m_Fonts);
}

UBOOL XMLFontDefinition::Process(XMLNode* Node)
{
    m_strDefaultFontName = Node->GetAttributeString(TEXT("defaultFontName"));
    if (IsUndefined(m_strDefaultFontName))
    {
        FontMessages()->PrintErrorMsg(TEXT("XMLFontDefinition : defaultFontName unspecified"));
        return 0;
    }
    XMLNode* Color = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("DefaultColor"), &Color))
    {
        FontMessages()->PrintErrorMsg(TEXT("XMLFontDefinition: color unspecified"));
        return 0;
    }
    const INT R = Color->GetAttributeInt(TEXT("R"));
    const INT G = Color->GetAttributeInt(TEXT("G"));
    const INT B = Color->GetAttributeInt(TEXT("B"));
    // A colour needs its three parts. A part of 0 is valid, so black passes.
    if (R == XML_UNDEFINED_INT || G == XML_UNDEFINED_INT || B == XML_UNDEFINED_INT)
    {
        FontMessages()->PrintErrorMsg(TEXT("XMLFontDefinition: invalid Color type"));
        return 0;
    }
    m_DefaultColor = PackOpaqueDefinitionColor(R, G, B);
    return ProcessRecordList(Node, TEXT("FontData"), m_Fonts, TEXT("XMLFontDefinition: failed to load FontData"));
}

UBOOL XMLFontDefinition::Create() const
{
    // Fonts come before the default, because SetDefault refers to a font by name. A font that
    // fails prints its own message and does not keep the others from being created.
    for (const XMLFontData* Font : m_Fonts)
        Font->Create();
    UFontManager* Fonts = FindFontManager();
    // A refused default is reported but does not fail the definition.
    if (Fonts && !Fonts->SetDefault(*m_strDefaultFontName, m_DefaultColor))
        FontMessages()->PrintErrorMsg(TEXT("FontManager::SetDefault(%s) failed"), *m_strDefaultFontName);
    return 1;
}

void XMLFontDefinition::Serialize(FArchive& Ar)
{
    Ar << m_strDefaultFontName << m_DefaultColor;
    SerializeRecordList(Ar, m_Fonts);
}
