/*
 * Reads a button element's attributes from XML, passes them through an archive, and builds the
 * live NCButton from them. Create works on fields that Process or Serialize has filled: it makes
 * the button, applies caption, sound and timer, and then has the shared default properties
 * created. Textures and the highlight flag fall back along the chain of extended buttons, while
 * the sound flag has a fixed default. Attributes not given are kept as undefined markers, which
 * are tested before use.
 */
#include "Elements/XMLButtonData.h"

#include "Controls/NCButton.h"
#include "Loader/XMLNode.h"

XMLButtonData::XMLButtonData() = default;

UBOOL XMLButtonData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLButtonData::Process);
    // The base part goes first; if it fails, none of the button's own attributes are read.
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLButtonData(%s):default property processing failed!!"));
        return 0;
    }
    m_iButtonName = Node->GetAttributeInt(TEXT("buttonName"));
    m_strButtonNameText = Node->GetAttributeString(TEXT("buttonNameText"));
    m_strNormalTex = Node->GetAttributeString(TEXT("normalTex"));
    m_strPushedTex = Node->GetAttributeString(TEXT("pushedTex"));
    m_strHighlightTex = Node->GetAttributeString(TEXT("highlightTex"));
    m_strDisableTex = Node->GetAttributeString(TEXT("disableTex"));
    m_strDropTex = Node->GetAttributeString(TEXT("dropTex"));
    SetNoHighlight(Node->GetAttributeBool(TEXT("noHighlight")));
    SetDefaultSoundOn(Node->GetAttributeBool(TEXT("defaultSoundOn")));
    SetDisableTime(Node->GetAttributeInt(TEXT("DisableTime")));
    return 1;
    unguard;
}

void XMLButtonData::Serialize(FArchive& Ar)
{
    guard(XMLButtonData::Serialize);
    XMLUIData::Serialize(Ar);
    // This order is the stored format and differs from the reading order in Process, with
    // m_strDisableTex last. Moving a field would make existing archives load into the wrong
    // members.
    Ar << m_strNormalTex << m_strPushedTex << m_strHighlightTex << m_strDropTex << m_iButtonName << m_strButtonNameText
       << m_iNoHighlight << m_iDefaultSoundOn << m_iDisableTime << m_strDisableTex;
    unguard;
}

const XMLButtonData* XMLButtonData::GetExtendsButton() const
{
    const XMLUIData* Extended = GetExtendsData();
    // The type test must come before the static_cast, which checks nothing at run time. An
    // extended element of another type yields null and so ends the inheritance chain.
    return Extended && Extended->GetType().Equals(TEXT("Button")) ? static_cast<const XMLButtonData*>(Extended)
                                                                  : nullptr;
}

const FString& XMLButtonData::GetInheritedTexture(FString XMLButtonData::*Field) const
{
    // The nearest definition wins: if this button has no texture but the one it extends has "A",
    // the result is "A". The reference points into a button of the chain or at the shared
    // undefined text, so callers test it with IsDefined.
    for (const XMLButtonData* Button = this; Button; Button = Button->GetExtendsButton())
    {
        if (IsDefined(Button->*Field))
            return Button->*Field;
    }
    return UndefinedText();
}

FString XMLButtonData::GetNormalTex() const
{
    return GetInheritedTexture(&XMLButtonData::m_strNormalTex);
}

FString XMLButtonData::GetPushedTex() const
{
    return GetInheritedTexture(&XMLButtonData::m_strPushedTex);
}

FString XMLButtonData::GetHighlightTex() const
{
    return GetInheritedTexture(&XMLButtonData::m_strHighlightTex);
}

FString XMLButtonData::GetDropTex() const
{
    return GetInheritedTexture(&XMLButtonData::m_strDropTex);
}

FString XMLButtonData::GetDisableTex() const
{
    return GetInheritedTexture(&XMLButtonData::m_strDisableTex);
}

INT XMLButtonData::GetNoHighlight() const
{
    // The button's own setting wins, even an explicit 0 over an inherited 1. If nothing in the
    // chain sets it, the result is 0.
    if (m_iNoHighlight != XML_TRISTATE_UNSET)
        return m_iNoHighlight;
    const XMLButtonData* Extended = GetExtendsButton();
    const INT Inherited = Extended ? Extended->GetNoHighlight() : XML_TRISTATE_UNSET;
    return Inherited != XML_TRISTATE_UNSET ? Inherited : 0;
}

INT XMLButtonData::GetDefaultSoundOn() const
{
    // Extended buttons are not asked here: an unset flag simply means 1, sound on.
    return m_iDefaultSoundOn == XML_TRISTATE_UNSET ? 1 : m_iDefaultSoundOn;
}

NCButton* XMLButtonData::MakeButton() const
{
    const DWORD Style = GetNoHighlight() ? NCButton::OPTION_NoHighlight : 0;
    const FString& Normal = GetInheritedTexture(&XMLButtonData::m_strNormalTex);
    const FString& Pushed = GetInheritedTexture(&XMLButtonData::m_strPushedTex);
    // Both main textures are needed for the textured constructor. With only a normal texture the
    // button gets just its style, and any highlight, drop or disable texture is left out too.
    if (!IsDefined(Normal) || !IsDefined(Pushed))
        return new NCButton(Style);
    // Static because the lambda below returns a reference to it.
    static const FString Empty{};
    const auto GivenOrEmpty = [this](FString XMLButtonData::*Field) -> const FString& {
        const FString& Texture = GetInheritedTexture(Field);
        return IsDefined(Texture) ? Texture : Empty;
    };
    return new NCButton(Normal, Pushed, GivenOrEmpty(&XMLButtonData::m_strHighlightTex),
                        GivenOrEmpty(&XMLButtonData::m_strDropTex), GivenOrEmpty(&XMLButtonData::m_strDisableTex), Style);
}

void XMLButtonData::ApplyCaptionSoundAndTimer(NCButton* Button) const
{
    if (m_iButtonName != XML_UNDEFINED_INT)
        Button->SetButtonName(m_iButtonName);
    // The text is applied after the index, so when both are given the text call comes last.
    if (IsDefined(m_strButtonNameText))
        Button->SetButtonName(m_strButtonNameText);
    // Only "off" is passed on; otherwise the button keeps the setting it was constructed with.
    if (GetDefaultSoundOn() == 0)
        Button->SetDefaultSoundOn(0);
    if (GetDisableTime() != XML_UNDEFINED_INT)
        Button->SetDisableTimer(GetDisableTime());
}

UBOOL XMLButtonData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLButtonData::Create);
    NCButton* Button = MakeButton();
    ApplyCaptionSoundAndTimer(Button);
    // CreateDefaultProperty is not handed the button, so m_pWnd must be set before that call.
    m_pWnd = Button;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLButtonData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}
