/*
 * Gives the plate elements their common steps of measuring, placing and drawing, with hooks that a
 * concrete element can override. Draw runs DoPreDraw before DoDraw, and the location hook runs
 * last, on an already shifted position. Image and text states sit in a map keyed by reserved
 * number; the drawing helpers look them up by that number and skip silently when a state, texture
 * or canvas is missing.
 */
#include "Overlays/HeadDisplayElement.h"

#include "Canvas.h"
#include "CanvasUtil.h"
#include "Texture.h"

namespace HeadDisplay
{
// On 1 the map owns the state and Release deletes it. On 0 the number was already taken and the
// caller still owns the state. State must not be null.
UBOOL ElementInfo::AddState(ElementStateInfo* State)
{
    guard(HeadDisplay::ElementInfo::AddState);
    ElementStateInfo** Existing = States.Find(State->GetReserved());
    if (Existing && *Existing)
        return 0;
    States.Set(State->GetReserved(), State);
    return 1;
    unguard;
}

const ElementStateInfo* ElementInfo::FindState(INT Reserved) const
{
    return States.FindRef(Reserved);
}

void ElementInfo::Release()
{
    guard(HeadDisplay::ElementInfo::Release);
    for (auto& Pair : States)
        delete Pair.Value;
    // Emptying the map keeps a second Release from deleting the same states again.
    States.Empty();
    unguard;
}

void Element::CalculateSize(const HeadDisplayInfo&, const Cell& LayoutCell, FLOAT& Width, FLOAT& Height) const
{
    guard(HeadDisplay::Element::CalculateSize);
    Width = static_cast<FLOAT>(LayoutCell.Width);
    Height = static_cast<FLOAT>(LayoutCell.Height);
    unguard;
}

void Element::Draw(const DrawContext& Context) const
{
    guard(HeadDisplay::Element::Draw);
    DoPreDraw(Context);
    DoDraw(Context);
    unguard;
}

void Element::CalculateLocation(const Cell& LayoutCell, const HeadDisplayInfo& Info, const ScreenLocation& Base,
                                ScreenLocation& Out) const
{
    guard(HeadDisplay::Element::CalculateLocation);
    Out = Base;
    Out.X += static_cast<FLOAT>(LayoutCell.OffsetX);
    Out.Y += static_cast<FLOAT>(LayoutCell.OffsetY);
    // With a base X of 100 and an offset of 5 the hook receives 105; APGradeElementLeft may take
    // 19 off that.
    DoCalculateLocation(Info, Out);
    unguard;
}

void Element::DrawTexture(const DrawContext& Context, UTexture* Texture, FLOAT Width, FLOAT Height, FLOAT U1,
                          FLOAT V1, FLOAT U2, FLOAT V2)
{
    guard(HeadDisplay::Element::DrawTexture);
    UCanvas* Canvas = Context.Info.Canvas;
    if (!Texture || !Canvas)
        return;
    FCanvasUtil::DrawTile(*Canvas, Context.X, Context.Y, Context.X + Width, Context.Y + Height, U1, V1, U2, V2,
                          Context.Z, Texture, FColor(255, 255, 255, 255));
    unguard;
}

void Element::DrawString(const DrawContext& Context, const TCHAR* Text, DWORD Color)
{
    guard(HeadDisplay::Element::DrawString);
    UCanvas* Canvas = Context.Info.Canvas;
    if (!Text || !Canvas)
        return;
    // A copy takes the colour, so the font shared through Info keeps its own.
    FontDrawInfo Font = *Context.Info.Font;
    Font.Color = Color;
    // Both coordinates are cut to whole pixels, 10.7 to 10.
    Canvas->DrawTextTTFToCanvas(static_cast<FLOAT>(static_cast<INT>(Context.X)),
                                static_cast<FLOAT>(static_cast<INT>(Context.Y)), Text, &Font, 255, 0, 0, nullptr,
                                nullptr);
    unguard;
}

void Element::CalculateTextSize(const HeadDisplayInfo& Info, const TCHAR* Text, FLOAT& Width, FLOAT& Height)
{
    guard(HeadDisplay::Element::CalculateTextSize);
    Width = Height = 0.f;
    if (!Text || !Info.Canvas)
        return;
    FTextSize Size;
    Info.Canvas->GetTextSizeTTF(Size, Text, Info.Font, 0, 0, nullptr, 0);
    Width = Size.Width;
    Height = Size.Height;
    unguard;
}

const ElementStateInfo* Element::FindImageState(INT Reserved) const
{
    const ElementStateInfo* State = FindState(Reserved);
    return State && State->IsImageState() ? State : nullptr;
}

// Stretches the image to the layout cell, whereas DrawNaturalState keeps its source size: U from
// 10 to 42 gives 32 pixels.
void Element::DrawFittedState(const DrawContext& Context, INT Reserved) const
{
    if (const ElementStateInfo* State = FindImageState(Reserved))
        DrawTexture(Context, State->GetTexture(), static_cast<FLOAT>(Context.LayoutCell.Width),
                    static_cast<FLOAT>(Context.LayoutCell.Height), State->GetU1(), State->GetV1(), State->GetU2(),
                    State->GetV2());
}

void Element::DrawNaturalState(const DrawContext& Context, INT Reserved) const
{
    if (const ElementStateInfo* State = FindImageState(Reserved))
        DrawTexture(Context, State->GetTexture(), static_cast<FLOAT>(State->GetU2() - State->GetU1()),
                    static_cast<FLOAT>(State->GetV2() - State->GetV1()), State->GetU1(), State->GetV1(),
                    State->GetU2(), State->GetV2());
}
}
