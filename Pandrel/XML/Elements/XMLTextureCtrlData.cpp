/*
 * Turns XML nodes into texture controls, plain or animated, and into draw panels. Process reads a
 * node into the fields, Serialize stores or restores them, and Create builds the control and then
 * adds window styles that depend on the texture's type and layer. The layer, the alpha and the
 * animated flag can come from another texture element that this one extends; Create uses the other
 * fields of the class as they are stored. The draw panel follows the same steps with a single flag
 * of its own.
 */
#include "Elements/XMLTextureCtrlData.h"

#include "Controls/NCDrawPanel.h"
#include "Controls/NCTextureCtrl.h"
#include "ItemWindows/NCAnimTextureCtrl.h"
#include "Loader/XMLNode.h"

namespace
{
constexpr INT TextureLayerNotGiven = 0;
constexpr INT TextureLayerBackground = 2;
constexpr INT TextureFullAlpha = 255;
constexpr const TCHAR* NoAutoRotate = TEXT("None");
}

// XMLTextureCtrlData.

XMLTextureCtrlData::XMLTextureCtrlData()
{
    m_strFileName = UndefinedText();
    m_strAlphaMask = UndefinedText();
    m_nType = TEXTURECTRL_Stretch;
    // Neither 0, which means not given, nor 2, the background, so an element that was not read
    // from a node neither inherits a layer nor goes to the back.
    m_nLayer = 1;
    m_nAlpha = XML_UNDEFINED_INT;
    m_nIsAnimTex = XML_TRISTATE_UNSET;
    m_strAutoRotate = UndefinedText();
    m_fMaskLayer = XML_UNDEFINED_FLOAT;
    // Stays in force when the node has no "ColorModify" child.
    m_Color = FColor(255, 255, 255, 255);
}

UBOOL XMLTextureCtrlData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLTextureCtrlData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLTextureCtrlData(%s):default property processing failed!!"));
        return 0;
    }
    SetText(Node->GetAttributeString(TEXT("file")));
    SetAlphaMaskTexture(Node->GetAttributeString(TEXT("AlphaMask")));
    SetTextAlign(Node->GetAttributeTextureCtrlType(TEXT("type")));
    SetTextureLayer(Node->GetAttributeTextureLayer(TEXT("layer")));
    SetTextureAlpha(Node->GetAttributeInt(TEXT("alpha")));
    m_nIsAnimTex = Node->GetAttributeBool(TEXT("isAnimTex"));
    const FString AutoRotate = Node->GetAttributeString(TEXT("AutoRotate"));
    // A missing word becomes "None", which matches neither of the words that Create acts on.
    m_strAutoRotate = IsDefined(AutoRotate) ? AutoRotate : FString(NoAutoRotate);
    m_fMaskLayer = ZeroIfUndefined(Node->GetAttributeFloat(TEXT("MaskLayer")));
    // The coordinates come first, and if they fail the colour is not read.
    return ProcessCoords(Node) && ProcessColor(Node);
    unguard;
}

// Reads the part of the texture to show. The child may be missing, which is a success and leaves
// the rectangle as it was.
UBOOL XMLTextureCtrlData::ProcessCoords(XMLNode* Node)
{
    XMLNode* Coords = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("TextureCoords"), &Coords))
        return 1;
    const INT U = Coords->GetAttributeInt(TEXT("u"));
    const INT V = Coords->GetAttributeInt(TEXT("v"));
    const INT USize = Coords->GetAttributeInt(TEXT("usize"));
    const INT VSize = Coords->GetAttributeInt(TEXT("vsize"));
    // Once the child is there, both sizes are required, while the corner falls back to 0. With v =
    // 16, usize = 32, vsize = 32 and no u, the rectangle is 0, 16, 32, 32.
    if (USize == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLTextureCtrlData(%s):width is not defined!!"));
        return 0;
    }
    if (VSize == XML_UNDEFINED_INT)
    {
        ReportError(TEXT("XMLTextureCtrlData(%s):height is not defined!!"));
        return 0;
    }
    SetTextureCoords(U == XML_UNDEFINED_INT ? 0 : U, V == XML_UNDEFINED_INT ? 0 : V, USize, VSize);
    return 1;
}

// Succeeds without a "ColorModify" child. A child that cannot be read fails the element and leaves
// the colour unchanged.
UBOOL XMLTextureCtrlData::ProcessColor(XMLNode* Node)
{
    XMLNode* ColorNode = nullptr;
    if (!Node->GetUniqueChildNode(TEXT("ColorModify"), &ColorNode))
        return 1;
    FColor Color;
    const UBOOL bRead = ColorNode->GetAttributeColor(Color);
    if (bRead)
        SetColorModify(Color);
    return bRead;
}

// Stores an empty name for a mask that is not given, so Create can pass the field on without a
// test.
void XMLTextureCtrlData::SetAlphaMaskTexture(const FString& Name)
{
    m_strAlphaMask = IsDefined(Name) ? Name : FString();
}

void XMLTextureCtrlData::SetTextureCoords(INT U, INT V, INT USize, INT VSize)
{
    m_Coords = NCRect{static_cast<FLOAT>(U), static_cast<FLOAT>(V), static_cast<FLOAT>(USize),
                      static_cast<FLOAT>(VSize)};
}

void XMLTextureCtrlData::Serialize(FArchive& Ar)
{
    guard(XMLTextureCtrlData::Serialize);
    XMLUIData::Serialize(Ar);
    // The colour is stored as four separate components after the other fields; their order is part
    // of the layout for reading as well as writing.
    Ar << m_strFileName << m_strAlphaMask << m_nType << m_nLayer << m_Coords << m_nAlpha << m_nIsAnimTex
       << m_strAutoRotate << m_fMaskLayer << m_Color.R << m_Color.G << m_Color.B << m_Color.A;
    unguard;
}

// An extended element that is not a texture counts as none, which is what makes the cast in
// GetExtendsTexture valid.
XMLUIData* XMLTextureCtrlData::GetExtendsData() const
{
    XMLUIData* Extended = XMLUIData::GetExtendsData();
    return Extended && Extended->GetType().Equals(TEXT("Texture")) ? Extended : nullptr;
}

const XMLTextureCtrlData* XMLTextureCtrlData::GetExtendsTexture() const
{
    return static_cast<const XMLTextureCtrlData*>(GetExtendsData());
}

// Takes the own value if given, else asks the extended texture through the same getter, which
// follows its own chain, else uses the final default. With no alpha here and 128 in the extended
// element the result is 128; with none in either it is 255.
INT XMLTextureCtrlData::GetInherited(INT Own, INT NotGiven, INT FinalDefault,
                                     INT (XMLTextureCtrlData::*Getter)() const) const
{
    if (Own != NotGiven)
        return Own;
    const XMLTextureCtrlData* Extended = GetExtendsTexture();
    const INT Inherited = Extended ? (Extended->*Getter)() : NotGiven;
    return Inherited != NotGiven ? Inherited : FinalDefault;
}

INT XMLTextureCtrlData::GetTextureLayer() const
{
    // A layer given nowhere ends as the background layer, so Create puts such a texture at the
    // back unless it is always on top.
    return GetInherited(m_nLayer, TextureLayerNotGiven, TextureLayerBackground, &XMLTextureCtrlData::GetTextureLayer);
}

INT XMLTextureCtrlData::GetTextureAlpha() const
{
    return GetInherited(m_nAlpha, XML_UNDEFINED_INT, TextureFullAlpha, &XMLTextureCtrlData::GetTextureAlpha);
}

INT XMLTextureCtrlData::GetIsAnimTex() const
{
    // A stored 0 counts as given, so an element can switch off the animation of the one it
    // extends.
    return GetInherited(m_nIsAnimTex, XML_TRISTATE_UNSET, 0, &XMLTextureCtrlData::GetIsAnimTex);
}

// An animated texture ("isAnimTex") is made with its default constructor and then given the
// settings that a plain texture control takes at construction.
UBOOL XMLTextureCtrlData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLTextureCtrlData::Create);
    NCTextureCtrl* Texture = nullptr;
    // Asked through the getter, so a texture is also animated when only the element it extends
    // says so.
    if (GetIsAnimTex())
    {
        Texture = new NCAnimTextureCtrl;
        Texture->SetTexture(m_strFileName);
        Texture->SetTextureCtrlType(m_nType);
        // The rectangle holds floats that SetTextureCoords made from integers; these casts turn
        // them back.
        Texture->SetU(static_cast<INT>(m_Coords.X));
        Texture->SetV(static_cast<INT>(m_Coords.Y));
        Texture->SetTextureSize(static_cast<INT>(m_Coords.Width), static_cast<INT>(m_Coords.Height));
    }
    else
        Texture = new NCTextureCtrl(m_strFileName, m_nType, m_Coords);
    m_pWnd = Texture;
    Texture->SetAlphaMaskTexture(m_strAlphaMask);
    Texture->SetTextureAlpha(GetTextureAlpha());
    // With any other word no call is made, and the control keeps the rotation type it was built
    // with.
    if (m_strAutoRotate == TEXT("Camera"))
        Texture->SetAutoRotateType(TEXTUREROTATE_Camera);
    else if (m_strAutoRotate == TEXT("Pawn"))
        Texture->SetAutoRotateType(TEXTUREROTATE_Pawn);
    Texture->SetMaskLayer(m_fMaskLayer);
    Texture->SetColorModify(m_Color);
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLTextureCtrlData(%s):failed to create default property!!"));
        return 0;
    }
    // Only the draggable and control types go without the virtual style.
    if (m_nType != TEXTURECTRL_Draggable && m_nType != TEXTURECTRL_Control)
        Texture->AddWindowStyle(NCWS_Virtual);
    // Always on top is tested first, so a background texture with that property gets the top style
    // and not both.
    if (GetAlwaysOnTop())
        Texture->AddWindowStyle(NCWS_AlwaysOnTop);
    else if (GetTextureLayer() == TextureLayerBackground)
        Texture->AddWindowStyle(NCWS_AlwaysOnBack);
    return 1;
    unguard;
}

// XMLDrawPanelData.

XMLDrawPanelData::XMLDrawPanelData()
{
    m_nAutoSize = XML_TRISTATE_UNSET;
}

// Shared properties first, then the one flag of the panel; if the base fails the flag keeps its
// earlier value.
UBOOL XMLDrawPanelData::Process(XMLNode* Node, const FString& ParentName)
{
    guard(XMLDrawPanelData::Process);
    if (!XMLUIData::Process(Node, ParentName))
    {
        ReportError(TEXT("XMLDrawPanelData(%s):default property processing failed!!"));
        return 0;
    }
    SetAutoSize(Node->GetAttributeBool(TEXT("AutoSize")));
    return 1;
    unguard;
}

void XMLDrawPanelData::Serialize(FArchive& Ar)
{
    guard(XMLDrawPanelData::Serialize);
    XMLUIData::Serialize(Ar);
    // The flag follows the base's data, on writing and on reading alike.
    Ar << m_nAutoSize;
    unguard;
}

UBOOL XMLDrawPanelData::Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent)
{
    guard(XMLDrawPanelData::Create);
    NCDrawPanel* Panel = new NCDrawPanel;
    // Set before CreateDefaultProperty, so the panel already has its flag when the shared
    // properties are applied.
    Panel->m_nAutoSize = m_nAutoSize;
    m_pWnd = Panel;
    if (!CreateDefaultProperty(NameTable, Parent))
    {
        ReportError(TEXT("XMLDrawPanelData(%s):failed to create default property!!"));
        return 0;
    }
    return 1;
    unguard;
}
