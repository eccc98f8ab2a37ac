// The UI editor's property rows of the "Texture" and "DrawPanel" elements on their live controls.
#include "Elements/XMLPropertyRows.h"
#include "Elements/XMLTextureCtrlData.h"

#include "Controls/NCDrawPanel.h"
#include "Controls/NCTextureCtrl.h"
#include "ItemWindows/NCAnimTextureCtrl.h"

namespace
{
using TexturePropertyRow = XMLPropertyRow<NCTextureCtrl>;

// The drawing modes by their words; any other word is "Normal" (1).
const TCHAR* const TexturePropertyTypeWords[] = {TEXT("Stretch"),   TEXT("Normal"),  TEXT("Tile"),
                                                 TEXT("Draggable"), TEXT("Control"), TEXT("Mask")};

// The position in the word table is the mode number, so "Tile" gives 2 and "Mask" gives 5.
// Reordering the words would change which mode a text selects. The loop bound has to match the
// table's length.
INT TexturePropertyTypeOf(const FString& Text)
{
    for (INT Type = 0; Type < 6; ++Type)
    {
        if (Text == TexturePropertyTypeWords[Type])
            return Type;
    }
    return 1;
}

// Each row pairs a path word with a reader and a writer for a live control. The lambdas capture
// nothing and get the control as an argument, so one constant table serves every texture control.
const TexturePropertyRow TexturePropertyRows[] = {
    {TEXT("file"), [](NCTextureCtrl& Texture, NUIEditorPropertyValue& Value) { Value.Text = Texture.GetTextureName(); },
     [](NCTextureCtrl& Texture, const NUIEditorPropertyValue& Value) { Texture.SetTexture(Value.Text); }},
    XMLTextPropertyRow<NCTextureCtrl, &NCTextureCtrl::GetAlphaMaskTextureName, &NCTextureCtrl::SetAlphaMaskTexture>(
        TEXT("AlphaMask")),
    // Only the draggable and control modes take the pointer: the others pass it through.
    {TEXT("type"),
     [](NCTextureCtrl& Texture, NUIEditorPropertyValue& Value) {
         // A type outside 0 to 5 would index past the word table, so it is shown as "Normal". A
         // control answering 7, for example, reads as entry 1, the same fallback that an unknown
         // word gets when written.
         const INT Type = Texture.GetTextureCtrlType();
         Value.Text = TexturePropertyTypeWords[Type >= 0 && Type < 6 ? Type : 1];
     },
     [](NCTextureCtrl& Texture, const NUIEditorPropertyValue& Value) {
         const INT Type = TexturePropertyTypeOf(Value.Text);
         Texture.SetTextureCtrlType(Type);
         // By the word table, 3 is "Draggable" and 4 is "Control". Both branches touch the style,
         // so a control changed from "Control" to "Tile" gets NCWS_Virtual back instead of keeping
         // the state of its former mode.
         if (Type == 3 || Type == 4)
             Texture.RemoveWindowStyle(NCWS_Virtual);
         else
             Texture.AddWindowStyle(NCWS_Virtual);
     }},
    {TEXT("layer"),
     [](NCTextureCtrl& Texture, NUIEditorPropertyValue& Value) {
         // The layer is read from the window style itself, so there is no second copy to keep in
         // step with it.
         Value.Text = Texture.HasWindowStyle(NCWS_AlwaysOnBack) ? TEXT("Background") : TEXT("Normal");
     },
     [](NCTextureCtrl& Texture, const NUIEditorPropertyValue& Value) {
         // Any word other than "Background" clears the style, so an unknown word ends up as the
         // normal layer.
         if (Value.Text == TEXT("Background"))
             Texture.AddWindowStyle(NCWS_AlwaysOnBack);
         else
             Texture.RemoveWindowStyle(NCWS_AlwaysOnBack);
     }},
    {TEXT("alpha"),
     [](NCTextureCtrl& Texture, NUIEditorPropertyValue& Value) {
         Value.Number = Texture.GetTextureAlpha();
         // The |= only ever adds the mark: a default flag that the caller has already set stays
         // set when the alpha is not 255.
         Value.bDefault |= Value.Number == 255;
     },
     [](NCTextureCtrl& Texture, const NUIEditorPropertyValue& Value) { Texture.SetTextureAlpha(Value.Number); }},
    {TEXT("AutoRotate"),
     [](NCTextureCtrl& Texture, NUIEditorPropertyValue& Value) {
         switch (Texture.GetAutoRotateType())
         {
         case 1:
             Value.Text = TEXT("Camera");
             break;
         case 2:
             Value.Text = TEXT("Pawn");
             break;
         // Covers 0 and any number without a word of its own. This is the only case that marks the
         // value as the default.
         default:
             Value.Text = TEXT("None");
             Value.bDefault = 1;
         }
     },
     [](NCTextureCtrl& Texture, const NUIEditorPropertyValue& Value) {
         // Mirrors the reader: "Camera" stores 1, "Pawn" stores 2, and every other text, "None"
         // included, stores 0.
         Texture.SetAutoRotateType(Value.Text == TEXT("Camera") ? 1 : Value.Text == TEXT("Pawn") ? 2 : 0);
     }},
};

// These rows are matched against the second step of a path, as in "TextureCoords.usize". The usize
// and vsize rows share one getter and setter for the whole size; the template argument 0 or 1
// tells them apart.
const TexturePropertyRow TexturePropertyCoordRows[] = {
    XMLNumberPropertyRow<NCTextureCtrl, &NCTextureCtrl::GetU, &NCTextureCtrl::SetU>(TEXT("u")),
    XMLNumberPropertyRow<NCTextureCtrl, &NCTextureCtrl::GetV, &NCTextureCtrl::SetV>(TEXT("v")),
    XMLSizePropertyRow<NCTextureCtrl, 0, &NCTextureCtrl::GetTextureSize, &NCTextureCtrl::SetTextureSize>(TEXT("usize")),
    XMLSizePropertyRow<NCTextureCtrl, 1, &NCTextureCtrl::GetTextureSize, &NCTextureCtrl::SetTextureSize>(TEXT("vsize")),
};

// Expects at least one step, the group name itself. A path of one step asks about the group as a
// whole, while a longer one picks a coordinate row by its second step.
INT TexturePropertyCoords(NCTextureCtrl& Texture, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                          const XMLPropertyMode& Mode)
{
    if (Steps.Num() == 1)
    {
        INT Width = 0, Height = 0;
        Texture.GetTextureSize(Width, Height);
        // The bare group has no value of its own, so it answers 1 only to a check, and only if one
        // of the four numbers is above zero. U and V of 0 with a 64 by 64 size give 1; four zeros
        // give 0.
        return Mode.bCheck && (Texture.GetU() > 0 || Texture.GetV() > 0 || Width > 0 || Height > 0);
    }
    return XMLAccessPropertyRow(Texture, TexturePropertyCoordRows, Steps[1], Value, Mode.bSet);
}

// 1 for an animated texture control, 0 for a plain one. A live control does not change its kind:
// a write answers 1 only when the control already is of the asked kind, and changes nothing.
INT TexturePropertyAnimated(NCTextureCtrl& Texture, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    // The comparison yields exactly 1 or 0, which the write check below relies on when it compares
    // for equality.
    const INT bAnimated = Cast<NCAnimTextureCtrl>(&Texture) != nullptr;
    if (!bSet)
    {
        Value.Number = bAnimated;
        return 1;
    }
    // The number is first reduced to true or false, so 5 asks for an animated control just as 1
    // does. A control type below 1 refuses the write whatever was asked.
    return Texture.GetControlType() >= 1 && (Value.Number != 0) == bAnimated;
}
}

// The first step of the path chooses the route. "TextureCoords" needs the remaining steps and
// "isAnimTex" may refuse a write, which the plain rows cannot express because their writers return
// nothing. Both are therefore tested before the row table.
INT XMLTextureCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                       const XMLPropertyMode& Mode)
{
    guard(XMLTextureCtrlData::AccessProperty);
    return XMLAccessElementRows<NCTextureCtrl>(
        *this, Control, Path, Value, Mode, [&](NCTextureCtrl& Texture, const TArray<FString>& Steps) {
            if (Steps[0] == TEXT("TextureCoords"))
                return TexturePropertyCoords(Texture, Steps, Value, Mode);
            if (Steps[0] == TEXT("isAnimTex"))
                return TexturePropertyAnimated(Texture, Value, Mode.bSet);
            return XMLAccessPropertyRow(Texture, TexturePropertyRows, Steps[0], Value, Mode.bSet);
        });
    unguard;
}

INT XMLDrawPanelData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                     const XMLPropertyMode& Mode)
{
    guard(XMLDrawPanelData::AccessProperty);
    // Static, so the table is built on the first call and shared by later ones. The row works on
    // the panel's member directly, without a getter or setter.
    static const XMLPropertyRow<NCDrawPanel> Rows[] = {
        {TEXT("AutoSize"), [](NCDrawPanel& Panel, NUIEditorPropertyValue& Value) { Value.Number = Panel.m_nAutoSize; },
         [](NCDrawPanel& Panel, const NUIEditorPropertyValue& Value) { Panel.m_nAutoSize = Value.Number; }},
    };
    return XMLAccessElementProperty(*this, Control, Path, Value, Mode, Rows);
    unguard;
}
