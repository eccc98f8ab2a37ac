// XMLWindowData's property access for the UI editor, the decoration rows: the frame decoration
// ("frame"), the resize grip ("resizeframe"), the icon ("iconable"), the drawer ("Drawer") and the
// show and hide animations ("ShowHideAnim") of the live window. A row whose part the window lacks
// answers 0 and changes nothing.
#include "Elements/XMLPropertyRows.h"
#include "Elements/XMLWindowData.h"

#include "Controls/NCDrawerWindowInfo.h"
#include "Controls/NCFrameCtrl.h"
#include "Controls/NCFrameWnd.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCIcon.h"
#include "Window/NCWnd.h"

namespace
{
// A side's word: 1 "Left", 2 "Right", 3 "Top", 4 "Bottom"; any other side gives Fallback.
FString XMLWindowDecorationSideText(INT Side, const TCHAR* Fallback)
{
    // The order must match the table in XMLWindowDecorationSideOf, so that a side survives being
    // read and written back: 3 gives Top and Top gives 3.
    static const TCHAR* const Words[] = {TEXT("Left"), TEXT("Right"), TEXT("Top"), TEXT("Bottom")};
    return Side >= 1 && Side <= 4 ? FString(Words[Side - 1]) : FString(Fallback);
}

// The side a word names; any other word gives Fallback.
INT XMLWindowDecorationSideOf(const FString& Text, INT Fallback)
{
    static const TCHAR* const Words[] = {TEXT("Left"), TEXT("Right"), TEXT("Top"), TEXT("Bottom")};
    for (INT Index = 0; Index < 4; ++Index)
    {
        if (Text == Words[Index])
            return Index + 1;
    }
    // Callers pass the fallback that suits their row, so an unknown word still ends in a valid
    // side and not in an error.
    return Fallback;
}

// Reads Current into the value, or writes the value's number through Set.
template <typename TSet>
INT XMLWindowDecorationNumber(NUIEditorPropertyValue& Value, UBOOL bSet, INT Current, TSet Set)
{
    // Set runs only on a write, and the result is 1 either way: it tells the caller that the row
    // was found, not that a value changed.
    if (bSet)
        Set(Value.Number);
    else
        Value.Number = Current;
    return 1;
}

NCFrameCtrl* XMLWindowDecorationFrame(NCWnd* Wnd)
{
    // No decoration and a decoration of another class both come out as null, so callers have one
    // test to make.
    return Cast<NCFrameCtrl>(Wnd->GetFrame());
}

// Everything of a frame decoration the editor can change, to carry it over a rebuild.
struct XMLWindowFrameLook
{
    // Side and size are not part of ApplyTo: they are fixed when the decoration is made, so the
    // caller hands them to XMLWindowRebuildFrame.
    INT Side = 0;
    INT Size = 0;
    FString Names[3];
    FString MinimizeButton[2];
    FString CloseButton[2];
    INT Widths[2] = {0, 0};

    // Must be taken before the rebuild, while the old decoration is still there to be asked.
    explicit XMLWindowFrameLook(NCFrameCtrl& Frame)
        : Side(Frame.GetFrameDirectionType()), Size(Frame.GetFrameSizeType())
    {
        Frame.GetBackTextureName(Names[0], Names[1], Names[2]);
        Frame.GetMinimizeBtnTextureName(MinimizeButton[0], MinimizeButton[1]);
        Frame.GetCloseBtnTextureName(CloseButton[0], CloseButton[1]);
        Frame.GetBackTextureWidth(Widths[0], Widths[1]);
    }

    void ApplyTo(NCFrameCtrl& Frame) const
    {
        // Three names are read but five are set: the middle one serves the centre and both tiles
        // beside it.
        Frame.SetBackTextureName(Names[0], Names[1], Names[1], Names[1], Names[2]);
        Frame.SetMinimizeBtnTextureName(MinimizeButton[0], MinimizeButton[1]);
        Frame.SetCloseBtnTextureName(CloseButton[0], CloseButton[1]);
        Frame.SetBackTextureWidth(Widths[0], Widths[1]);
    }
};

// Makes the frame decoration anew with that side and size, keeping the window's title.
NCFrameCtrl* XMLWindowRebuildFrame(NCWnd* Wnd, INT Side, INT Size)
{
    FString Title;
    INT TitleID = 0;
    // The title is read before RemoveFrame, and both its text and its number are fetched because a
    // title can come from either.
    Wnd->GetWindowTitle(Title, TitleID);
    Wnd->RemoveFrame();
    Wnd->AddFrame(1, Side, Size);
    if (!Wnd->GetFrame())
        return nullptr;
    // A number of 1 or more wins over the text, so a title set by number stays one. Below 1 the
    // text is put back.
    if (TitleID >= 1)
        Wnd->SetWindowTitle(TitleID);
    else
        Wnd->SetWindowTitle(Title);
    // The result replaces any decoration pointer or reference the caller held from before, which
    // no longer belongs to the window.
    return XMLWindowDecorationFrame(Wnd);
}

// The background names a decoration of that kind has by default: left, middle, right.
const TCHAR* const* XMLWindowDefaultFrameNames(const NCFrameCtrl& Frame)
{
    // A left-hand decoration runs upwards: its first end is the bottom piece and its last end the
    // top one.
    static const TCHAR* const LeftSide[] = {TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_BOTTOM"),
                                            TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_CENTER"),
                                            TEXT("QvUI_CT1.Frames.Frame_DF_VER_SMALL_Top")};
    static const TCHAR* const SmallTop[] = {TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Left"),
                                            TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Center"),
                                            TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Small_Right")};
    static const TCHAR* const BigTop[] = {TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Left"),
                                          TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Center"),
                                          TEXT("QvUI_CT1.Frames.Frame_DF_Hor_Large_Right")};
    // The side is tested first, so the size plays no part for a decoration on the side. Along the
    // top, size 1 is small and any other is big.
    if (Frame.GetFrameDirectionType() != 0)
        return LeftSide;
    return Frame.GetFrameSizeType() == 1 ? SmallTop : BigTop;
}

// The default end and centre widths of a decoration of that kind.
void XMLWindowDefaultFrameWidths(const NCFrameCtrl& Frame, INT Widths[2])
{
    // End and centre widths come out as 16 and 16 on the left side, 8 and 8 for a small top and 32
    // and 128 for a big top.
    const UBOOL bLeftSide = Frame.GetFrameDirectionType() != 0;
    const UBOOL bSmall = Frame.GetFrameSizeType() == 1;
    Widths[0] = bLeftSide ? 16 : (bSmall ? 8 : 32);
    Widths[1] = bLeftSide ? 16 : (bSmall ? 8 : 128);
}

// Answers 0 without touching Value if the name is not one of its three, so that XMLWindowFrameRows
// can try the next helper.
INT XMLWindowFrameTextureRow(NCFrameCtrl& Frame, const FString& Name, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    static const TCHAR* const Pieces[] = {TEXT("LeftTextureName"), TEXT("MidTextureName"), TEXT("RightTextureName")};
    for (INT Piece = 0; Piece < 3; ++Piece)
    {
        if (Name != Pieces[Piece])
            continue;
        FString Names[3];
        Frame.GetBackTextureName(Names[0], Names[1], Names[2]);
        if (!bSet)
        {
            Value.Text = Names[Piece];
            // The flag is only ever raised here: a bDefault the caller has already set stays set
            // even if the name differs from the default.
            Value.bDefault |= Names[Piece] == XMLWindowDefaultFrameNames(Frame)[Piece];
            return 1;
        }
        // Five pieces: first end, tile, centre, tile, last end. The middle name is the centre's;
        // both tiles take the centre's present name.
        FString Five[5] = {Names[0], Names[1], Names[1], Names[1], Names[2]};
        // Pieces 0, 1 and 2 land in slots 0, 2 and 4. With the names A, B, C, writing D as the
        // middle name gives A, B, D, B, C.
        Five[Piece * 2] = Value.Text;
        Frame.SetBackTextureName(Five[0], Five[1], Five[2], Five[3], Five[4]);
        return 1;
    }
    return 0;
}

INT XMLWindowFrameButtonRow(NCFrameCtrl& Frame, const FString& Name, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    // bClose picks the button, Index the normal (0) or pushed (1) texture of its pair. A new row
    // needs only a line here as long as it belongs to one of these two buttons.
    static const struct
    {
        const TCHAR* Name;
        UBOOL bClose;
        INT Index;
        const TCHAR* Default;
    } Rows[] = {
        {TEXT("MinimizeBtnTextureNormal"), 0, 0, TEXT("QvUI_CH3.FrameCtrl.FrameMiniBtn")},
        {TEXT("MinimizeBtnTexturePushed"), 0, 1, TEXT("QvUI_CH3.FrameCtrl.FrameMiniOnBtn")},
        {TEXT("CloseBtnTextureNormal"), 1, 0, TEXT("QvUI_CH3.FrameCtrl.FrameCloseBtn")},
        {TEXT("CloseBtnTexturePushed"), 1, 1, TEXT("QvUI_CH3.FrameCtrl.FrameCloseOnBtn")},
    };
    for (const auto& Row : Rows)
    {
        if (Name != Row.Name)
            continue;
        // Both names of the pair are fetched even for a write, because the setter takes the two
        // together and the other one must go back unchanged.
        FString Names[2];
        if (Row.bClose)
            Frame.GetCloseBtnTextureName(Names[0], Names[1]);
        else
            Frame.GetMinimizeBtnTextureName(Names[0], Names[1]);
        if (!bSet)
        {
            Value.Text = Names[Row.Index];
            Value.bDefault |= Names[Row.Index] == Row.Default;
            return 1;
        }
        Names[Row.Index] = Value.Text;
        if (Row.bClose)
            Frame.SetCloseBtnTextureName(Names[0], Names[1]);
        else
            Frame.SetMinimizeBtnTextureName(Names[0], Names[1]);
        return 1;
    }
    return 0;
}

INT XMLWindowFrameWidthRow(NCFrameCtrl& Frame, const FString& Name, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    // The index picks the end width (0) or the centre width (1); -1 means the name belongs to
    // another helper.
    const INT Index = Name == TEXT("LeftBackTextureWidth") ? 0 : Name == TEXT("MidBackTextureWidth") ? 1 : -1;
    if (Index < 0)
        return 0;
    INT Widths[2];
    Frame.GetBackTextureWidth(Widths[0], Widths[1]);
    if (!bSet)
    {
        INT Defaults[2];
        XMLWindowDefaultFrameWidths(Frame, Defaults);
        Value.Number = Widths[Index];
        Value.bDefault |= Widths[Index] == Defaults[Index];
        return 1;
    }
    // Only one of the two widths read above is replaced, so the other is written back as it was.
    Widths[Index] = Value.Number;
    Frame.SetBackTextureWidth(Widths[0], Widths[1]);
    return 1;
}

// The rows under "frame" that rebuild the decoration: size, side and the exit button.
INT XMLWindowFrameShapeRow(NCWnd* Wnd, NCFrameCtrl& Frame, const FString& Name, NUIEditorPropertyValue& Value,
                           UBOOL bSet)
{
    // Side and size are copied first because a rebuild replaces the decoration that Frame refers
    // to. Frame must not be used after one.
    const INT Side = Frame.GetFrameDirectionType();
    const INT Size = Frame.GetFrameSizeType();
    if (Name == TEXT("size"))
    {
        // Only a top decoration can be big. Writing Big gives size 0 when Side is 0, but size 1
        // when the decoration is on the side.
        if (!bSet)
            Value.Text = Size == 1 ? TEXT("Small") : TEXT("Big");
        else
            XMLWindowRebuildFrame(Wnd, Side, (Value.Text == TEXT("Small") || Side != 0) ? 1 : 0);
        return 1;
    }
    if (Name == TEXT("direction"))
    {
        // There are just two placements. Top and Bottom both give a top decoration with its
        // present size; any other word gives a left one, which is made small.
        if (!bSet)
            Value.Text = Side == 0 ? TEXT("Top") : TEXT("Left");
        else if (Value.Text == TEXT("Top") || Value.Text == TEXT("Bottom"))
            XMLWindowRebuildFrame(Wnd, 0, Size);
        else
            XMLWindowRebuildFrame(Wnd, 1, 1);
        return 1;
    }
    if (Name == TEXT("exitbutton"))
    {
        if (!bSet)
        {
            // The style says that there is no exit button, so the value is its reverse: the style
            // set reads as 0.
            Value.Number = Wnd->HasWindowStyle(NCWS_NoExitButton) ? 0 : 1;
            return 1;
        }
        if (Value.Number)
            Wnd->RemoveWindowStyle(NCWS_NoExitButton);
        else
            Wnd->AddWindowStyle(NCWS_NoExitButton);
        // The style is changed first, so that the new decoration is made with the style already in
        // place.
        XMLWindowRebuildFrame(Wnd, Side, Size);
        return 1;
    }
    return 0;
}

INT XMLWindowFrameRows(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode)
{
    // A single step means the decoration as a whole: a check asks whether it exists, a read gives
    // the frame style as 0 or 1, and a write adds or removes it.
    if (Steps.Num() == 1)
    {
        if (Mode.bCheck)
            return Wnd->GetFrame() != nullptr;
        if (!Mode.bSet)
        {
            Value.Number = Wnd->HasWindowStyle(NCWS_Frame) ? 1 : 0;
            return 1;
        }
        if (!Value.Number)
        {
            Wnd->RemoveFrame();
            return 1;
        }
        // Side 0 and size 0 make the big decoration along the top, the same that AddFrame of the
        // definition makes without a direction.
        Wnd->AddFrame(1, 0, 0);
        if (NCWnd* Frame = Wnd->GetFrame())
            Frame->SetEditable(1);
        return 1;
    }
    NCFrameCtrl* Frame = XMLWindowDecorationFrame(Wnd);
    if (!Frame || Steps.Num() != 2)
        return 0;
    const FString& Name = Steps[1];
    // The helpers are tried in turn until one answers 1. The shape rows can replace the
    // decoration, but they then answer 1, so the later helpers never see the old one. Each helper
    // must therefore answer 0 for a name that is not its own.
    return XMLWindowFrameShapeRow(Wnd, *Frame, Name, Value, Mode.bSet) ||
           XMLWindowFrameTextureRow(*Frame, Name, Value, Mode.bSet) ||
           XMLWindowFrameButtonRow(*Frame, Name, Value, Mode.bSet) ||
           XMLWindowFrameWidthRow(*Frame, Name, Value, Mode.bSet);
}

INT XMLWindowResizeFrameRows(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                             const XMLPropertyMode& Mode)
{
    NCResizeFrame* Grip = Cast<NCResizeFrame>(Wnd->GetResizeFrame());
    if (Steps.Num() == 1)
    {
        if (!Mode.bSet)
        {
            Value.Number = Grip ? 1 : 0;
            // A plain read succeeds with 0 when there is no grip, while a check must answer
            // whether there is one.
            return Mode.bCheck ? Value.Number : 1;
        }
        // The old grip goes first in either case, so writing 1 to a window that has a grip puts
        // the default one in its place.
        Wnd->RemoveResizeFrame();
        if (Value.Number)
        {
            // The default grip is a strip 10 wide down the right edge: a window of 300 by 200 gets
            // it at x 290, y 0, with a height of 200.
            const NCRect Rect = Wnd->GetWindowRect();
            Wnd->AddResizeFrame(Rect.Width - 10.f, 0.f, 10.f, Rect.Height, RESIZE_Right);
        }
        return 1;
    }
    if (!Grip || Steps.Num() != 2)
        return 0;
    const FString& Name = Steps[1];
    // The order must match Fields below, since one index serves both.
    static const TCHAR* const Members[] = {TEXT("x"), TEXT("y"), TEXT("width"), TEXT("height")};
    for (INT Index = 0; Index < 4; ++Index)
    {
        if (Name != Members[Index])
            continue;
        // The setter takes a whole rectangle, so the present one is read, one field changed and
        // the rest sent back. Values are whole numbers to the editor: an x of 12.7 reads as 12.
        NCRect Rect = Grip->GetResizeFrameRect();
        FLOAT* Fields[] = {&Rect.X, &Rect.Y, &Rect.Width, &Rect.Height};
        return XMLWindowDecorationNumber(Value, Mode.bSet, static_cast<INT>(*Fields[Index]), [&](INT Number) {
            *Fields[Index] = static_cast<FLOAT>(Number);
            Grip->SetResizeFrameRect(Rect);
        });
    }
    if (Name == TEXT("direction"))
        return XMLAccessTextRow(
            Value, Mode.bSet,
            [&] { return XMLWindowDecorationSideText(Grip->GetResizeFrameDirection(), TEXT("Right")); },
            [Grip](const FString& Text) {
                // A word that names no side makes the grip a right one, just as an unknown side
                // reads as Right.
                Grip->SetResizeFrameDirection(XMLWindowDecorationSideOf(Text, RESIZE_Right));
            });
    if (Name == TEXT("maxIncrease"))
        return XMLWindowDecorationNumber(Value, Mode.bSet, Grip->GetResizeMaxValue(),
                                         [Grip](INT Number) { Grip->SetResizeMaxValue(Number); });
    return 0;
}

INT XMLWindowIconRows(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                      const XMLPropertyMode& Mode)
{
    NCIcon* Icon = Wnd->GetIcon();
    if (Steps.Num() == 1)
    {
        // As with the grip, a read gives 0 for no icon and still succeeds, while a check answers
        // 0.
        if (!Mode.bSet)
        {
            Value.Number = Icon ? 1 : 0;
            return Mode.bCheck ? Value.Number : 1;
        }
        if (Value.Number)
            Wnd->AddIcon();
        else
            Wnd->RemoveIcon();
        // The decoration's minimise button follows the icon: the decoration is made anew.
        if (NCFrameCtrl* Frame = XMLWindowDecorationFrame(Wnd))
        {
            // The look is copied before the rebuild, which itself keeps only the title; textures
            // and widths come back through ApplyTo if a new decoration was made.
            const XMLWindowFrameLook Look(*Frame);
            if (NCFrameCtrl* Rebuilt = XMLWindowRebuildFrame(Wnd, Look.Side, Look.Size))
                Look.ApplyTo(*Rebuilt);
        }
        return 1;
    }
    if (!Icon || Steps.Num() != 2)
        return 0;
    FString Name;
    INT TooltipIndex = 0;
    // Name and tooltip number are set by one call, so both are read here and the row being written
    // replaces just one of them.
    Icon->GetIconInfo(Name, TooltipIndex);
    if (Steps[1] == TEXT("IconName"))
        return XMLAccessTextRow(
            Value, Mode.bSet, [&] { return Name; },
            [&](const FString& Text) { Icon->SetIconEnable(Text, TooltipIndex); });
    if (Steps[1] == TEXT("TooltipIdx"))
        return XMLWindowDecorationNumber(Value, Mode.bSet, TooltipIndex,
                                         [&](INT Number) { Icon->SetIconEnable(Name, Number); });
    return 0;
}

// The drawer settings as the editor changes them: read, one replaced, then set anew.
struct XMLWindowDrawerSettings
{
    FString Owner;
    INT Values[4] = {0, 0, 0, 0}; // direction, offset x, offset y, direction fixed

    explicit XMLWindowDrawerSettings(NCFrameWnd& Frame)
    {
        Frame.GetDrawerWndInfo(Owner, Values[0], Values[1], Values[2], Values[3]);
    }

    // Any window becomes a drawer this way; one without an owner name opens and closes in place.
    void ApplyTo(NCFrameWnd& Frame) const
    {
        // The old drawer settings are dropped before the new ones are set, so each change of a
        // single field goes through a full unset and set.
        Frame.UnsetDrawerWnd();
        Frame.SetDrawerWnd(Owner, Values[0], Values[1], Values[2], Values[3]);
    }
};

INT XMLWindowDrawerRows(NCFrameWnd* Frame, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                        const XMLPropertyMode& Mode)
{
    if (!Frame)
        return 0;
    XMLWindowDrawerSettings Drawer(*Frame);
    // The group as a whole has no value to read or write. It only answers a check, and a window
    // counts as a drawer there if it has an owner name.
    if (Steps.Num() == 1)
        return Mode.bCheck && !Drawer.Owner.IsEmpty();
    if (Steps.Num() != 2)
        return 0;
    const FString& Name = Steps[1];
    if (Name == TEXT("ownerWindow"))
        return XMLAccessTextRow(
            Value, Mode.bSet, [&] { return Drawer.Owner; },
            [&](const FString& Text) {
                Drawer.Owner = Text;
                Drawer.ApplyTo(*Frame);
            });
    if (Name == TEXT("direction"))
        return XMLAccessTextRow(
            Value, Mode.bSet, [&] { return XMLWindowDecorationSideText(Drawer.Values[0], TEXT("Right")); },
            [&](const FString& Text) {
                // The fallback 2 is Right, the same word the read gives for a side it does not
                // know.
                Drawer.Values[0] = XMLWindowDecorationSideOf(Text, 2);
                Drawer.ApplyTo(*Frame);
            });
    static const TCHAR* const Numbers[] = {TEXT("offsetX"), TEXT("offsetY"), TEXT("directionFixed")};
    for (INT Index = 0; Index < 3; ++Index)
    {
        if (Name == Numbers[Index])
            return XMLWindowDecorationNumber(Value, Mode.bSet, Drawer.Values[Index + 1], [&](INT Number) {
                // Values[0] is the direction, so the numbers start one further on: offsetX is
                // Values[1], offsetY Values[2] and directionFixed Values[3].
                Drawer.Values[Index + 1] = Number;
                Drawer.ApplyTo(*Frame);
            });
    }
    return 0;
}

// One of the two animations of a frame window, by its group name.
struct XMLWindowAnimation
{
    // Must not be null: the methods use it untested, and XMLWindowShowHideAnimRows turns away a
    // null frame before making one of these.
    NCFrameWnd* Frame;
    UBOOL bHide;

    INT GetType() const
    {
        return bHide ? Frame->GetHideAnimType() : Frame->GetShowAnimType();
    }
    // The result can be null, and XMLWindowAnimationRow has a default ready for that case.
    const FrameWndAnimInfo* GetInfo() const
    {
        return bHide ? Frame->GetHideAnimInfo() : Frame->GetShowAnimInfo();
    }
    // Sets the type without any time or direction; Reset is the way to change those.
    void SetType(INT Type) const
    {
        if (bHide)
            Frame->SetHideAnimType(Type);
        else
            Frame->SetShowAnimType(Type);
    }
    void Reset(FLOAT Time, INT Direction) const
    {
        // The type is read before the animation is unset, so that the same type can be set again
        // with the new time and direction.
        const INT Type = GetType();
        FrameWndAnimInfo Info;
        Info.Time = Time;
        Info.Direction = Direction;
        if (bHide)
        {
            Frame->UnSetHideAnimType();
            Frame->SetHideAnimType(Type, Info);
        }
        else
        {
            Frame->UnSetShowAnimType();
            Frame->SetShowAnimType(Type, Info);
        }
    }
};

INT XMLWindowAnimationRow(const XMLWindowAnimation& Anim, const FString& Name, NUIEditorPropertyValue& Value,
                          UBOOL bSet)
{
    const FrameWndAnimInfo* Info = Anim.GetInfo();
    if (Name == TEXT("type"))
    {
        // A word other than the two known ones sets type 0, which the checks in
        // XMLWindowShowHideAnimRows count as no animation. On a read, a type that is neither
        // leaves the text as it came.
        if (bSet)
            Anim.SetType(Value.Text == TEXT("AlphaTransition")      ? NCFrameWnd::ANIM_Alpha
                         : Value.Text == TEXT("PositionTransition") ? NCFrameWnd::ANIM_Position
                                                                    : 0);
        else if (Anim.GetType() == NCFrameWnd::ANIM_Alpha)
            Value.Text = TEXT("AlphaTransition");
        else if (Anim.GetType() == NCFrameWnd::ANIM_Position)
            Value.Text = TEXT("PositionTransition");
        return 1;
    }
    if (Name == TEXT("seconds"))
    {
        // Time and direction are set together, so the one not being written is taken from the
        // present info, or is 3 (Top) without one. It is passed by value, so Info is not needed
        // once Reset unsets the animation. A read cuts to whole seconds: 1.5 gives 1.
        if (bSet)
            Anim.Reset(static_cast<FLOAT>(Value.Number), Info ? Info->Direction : 3);
        else if (Info)
            Value.Number = static_cast<INT>(Info->Time);
        return 1;
    }
    if (Name == TEXT("direction"))
    {
        // Without present info the time becomes one second. An unknown word gives 3, which is Top,
        // as in the read below.
        if (bSet)
            Anim.Reset(Info ? Info->Time : 1.f, XMLWindowDecorationSideOf(Value.Text, 3));
        else
            Value.Text = XMLWindowDecorationSideText(Info ? Info->Direction : 3, TEXT("Top"));
        return 1;
    }
    return 0;
}

INT XMLWindowShowHideAnimRows(NCFrameWnd* Frame, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                              const XMLPropertyMode& Mode)
{
    if (!Frame)
        return 0;
    // The group answers a check if either animation is set; a plain read or write of it gives 0.
    if (Steps.Num() == 1)
        return Mode.bCheck && (Frame->GetShowAnimType() != 0 || Frame->GetHideAnimType() != 0);
    const UBOOL bHide = Steps[1] == TEXT("HideAnim");
    if (!bHide && Steps[1] != TEXT("ShowAnim"))
        return 0;
    const XMLWindowAnimation Anim{Frame, bHide};
    // Two steps name one animation, which again only answers a check. Its values need a third
    // step: type, seconds or direction.
    if (Steps.Num() == 2)
        return Mode.bCheck && Anim.GetType() != 0;
    return Steps.Num() == 3 ? XMLWindowAnimationRow(Anim, Steps[2], Value, Mode.bSet) : 0;
}
}

INT XMLWindowData::AccessDecorationProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                                            const XMLPropertyMode& Mode)
{
    // Steps must hold at least the group name, which is read here without a test.
    const FString& Group = Steps[0];
    if (Group == TEXT("frame"))
        return XMLWindowFrameRows(Wnd, Steps, Value, Mode);
    if (Group == TEXT("resizeframe"))
        return XMLWindowResizeFrameRows(Wnd, Steps, Value, Mode);
    if (Group == TEXT("iconable"))
        return XMLWindowIconRows(Wnd, Steps, Value, Mode);
    // Drawer and animations exist only on frame windows. For another window the cast gives null
    // and the rows answer 0.
    if (Group == TEXT("Drawer"))
        return XMLWindowDrawerRows(Cast<NCFrameWnd>(Wnd), Steps, Value, Mode);
    if (Group == TEXT("ShowHideAnim"))
        return XMLWindowShowHideAnimRows(Cast<NCFrameWnd>(Wnd), Steps, Value, Mode);
    return 0;
}
