/*
 * Turns an effect button's XML element into a live NCEffectButton. Process fills the fields from
 * the node's attributes and gives up at the first required one that is missing, Create builds the
 * control from those fields, and Serialize passes the same fields through an archive, so Create
 * can work from either source. The base class does its part first in Process and Serialize, but in
 * Create it runs after the control has been made.
 */
#include "Elements/XMLEffectButtonData.h"

#include "Controls/NCEffectButton.h"
#include "Loader/XMLNode.h"

namespace
{
// What the type word reader answers for a missing or unknown word.
constexpr INT UnknownEffectType = -1;
}

XMLEffectButtonData::XMLEffectButtonData()
{
    m_iType = UnknownEffectType;
    m_strNormalTex = UndefinedText();
    m_strPushedTex = UndefinedText();
    m_strHighlightTex = UndefinedText();
    m_strDisableTex = UndefinedText();
    m_strEffectTex1 = UndefinedText();
    m_strEffectTex2 = UndefinedText();
}

// Field is overwritten before the test, so a failed read leaves the undefined marker in it. The 1
// or 0 result lets Process chain several reads in one condition.
UBOOL XMLEffectButtonData::ReadRequiredTexture(XMLNode* Node, const TCHAR* Attribute, const TCHAR* Message,
                                               FString& Field)
{
    Field = Node->GetAttributeString(Attribute);
    if (IsDefined(Field))
        return 1;
    ReportError(Message);
    return 0;
}

UBOOL XMLEffectButtonData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLEffectButtonData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLEffectButtonData(%s):default property processing failed!!"));
        return 0;
    }
    m_iType = Node->GetAttributeEffectButtonType(TEXT("Type"));
    if (m_iType == UnknownEffectType)
    {
        ReportError(TEXT("XMLEffectButtonData(%s):Type is not defined!!"));
        return 0;
    }
    // The chain stops at the first failure: with PushedTex missing, one message is reported and
    // HighlightTex is not looked at.
    if (!ReadRequiredTexture(Node, TEXT("NormalTex"), TEXT("XMLEffectButtonData(%s):NormalTex is not defined!!"),
                             m_strNormalTex) ||
        !ReadRequiredTexture(Node, TEXT("PushedTex"), TEXT("XMLEffectButtonData(%s):PushedTex is not defined!!"),
                             m_strPushedTex) ||
        !ReadRequiredTexture(Node, TEXT("HighlightTex"),
                             TEXT("XMLEffectButtonData(%s):HighlightTex is not defined!!"), m_strHighlightTex))
        return 0;
    // Optional, so no check here; Create decides whether there is a name to apply.
    m_strDisableTex = Node->GetAttributeString(TEXT("DisableTex"));
    return ReadRequiredTexture(Node, TEXT("EffectTex1"), TEXT("XMLEffectButtonData(%s):EffectTex1 is not defined!!"),
                               m_strEffectTex1) &&
           ReadRequiredTexture(Node, TEXT("EffectTex2"), TEXT("XMLEffectButtonData(%s):EffectTex2 is not defined!!"),
                               m_strEffectTex2);
    unguard;
}

void XMLEffectButtonData::Serialize(FArchive& Ar)
{
    guard(XMLEffectButtonData::Serialize);
    XMLUIData::Serialize(Ar);
    // The disable texture is stored last, after the effect textures. Reading and writing share
    // this order, so a change to it makes archives already written unreadable.
    Ar << m_iType << m_strNormalTex << m_strPushedTex << m_strHighlightTex << m_strEffectTex1 << m_strEffectTex2
       << m_strDisableTex;
    unguard;
}

UBOOL XMLEffectButtonData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLEffectButtonData::Create);
    NCEffectButton* Button =
        new NCEffectButton(m_iType, m_strNormalTex, m_strPushedTex, m_strHighlightTex, m_strEffectTex1, m_strEffectTex2);
    // Two tests, because the field may hold the undefined marker or a plain empty text, and
    // neither is a texture name.
    if (m_strDisableTex.Len() > 0 && IsDefined(m_strDisableTex))
        Button->SetDisableTexture(m_strDisableTex);
    // CreateDefaultProperty gets no window argument, so the button has to be in m_pWnd before that
    // call.
    m_pWnd = Button;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLEffectButtonData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}
