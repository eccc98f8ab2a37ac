// XMLUIData's property access for the UI editor: the property groups cut the control's name off
// the path, and AccessProperty reads or writes the rows under "DefaultProperty" on the live
// control and its editor record.
#include "Elements/XMLUIData.h"
#include "Elements/XMLPropertyRows.h"

#include "Loader/XMLUIManager.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCEditorInfo.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"

namespace
{
// The path after the control's name: empty when the path has no ".".
FString XMLUIDataPropertyPathOf(const FString& Path)
{
    // Only the text up to the first "." is cut: "Main.DefaultProperty.Size.AbsoluteSize.width"
    // gives "DefaultProperty.Size.AbsoluteSize.width".
    const INT Dot = Path.InStr(TEXT("."));
    return Dot == INDEX_NONE ? FString() : Path.Mid(Dot + 1);
}

UBOOL XMLUIDataRunGroupCall(XMLUIData& Data, NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                            const XMLPropertyMode& Mode)
{
    // A path without a "." still gets through here but reaches AccessProperty as empty text, which
    // names no "DefaultProperty" row, so XMLUIData's own version answers 0.
    if (!Wnd || Path.Len() == 0)
        return 0;
    return Data.AccessProperty(Wnd, XMLUIDataPropertyPathOf(Path), Value, Mode) != 0;
}

// A text row whose read answers whether the text is not empty.
template <typename TGet, typename TSet>
INT XMLUIDataTextRow(NUIEditorPropertyValue& Value, UBOOL bSet, TGet Get, TSet Set)
{
    // A write answers 1 even for empty text. A read fills Value.Text first and then answers 0 when
    // it is empty, so a caller for whom an empty text is still a valid row must drop this result.
    if (bSet)
    {
        Set(Value.Text);
        return 1;
    }
    Value.Text = Get();
    return Value.Text.Len() > 0;
}

// Places the window once by its editor record's anchor, keeping no lazy anchor.
void XMLUIDataReanchor(NCWnd* Wnd, NCWindowBase* Target)
{
    // The points and offsets come from the editor record, not from arguments, so a caller has to
    // store its change in the record before calling this.
    const NCEditorInfo* Info = Wnd->GetEditorInfo();
    Wnd->SetAnchor(Info->AnchorPoint, Info->RelativePoint, Target, NCPoint{Info->OffsetX, Info->OffsetY});
    Wnd->ClearAnchor();
}

NCWindowBase* XMLUIDataRelativeTarget(NCWnd* Wnd)
{
    // Null when the record names no control. The point rows hand that null on as the target, while
    // the "relativeTo" row puts the parent window in its place.
    const FString& Name = Wnd->GetEditorInfo()->RelativeTo;
    return Name.Len() > 0 ? XMLUIManager::GetObj()->FindControlInOrder(Wnd, Name) : nullptr;
}
}

UBOOL XMLUIData::SetProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value)
{
    // The three flags of XMLPropertyMode stand in the order set, check, delete; the calls below
    // follow the same order.
    return XMLUIDataRunGroupCall(*this, Wnd, Path, Value, XMLPropertyMode{1, 0, 0});
}

UBOOL XMLUIData::GetProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value)
{
    if (!Wnd || Path.Len() == 0)
        return 0;
    // Rows only ever raise bDefault, by "|=" or by setting it to 1, and none lowers it. Without
    // this reset the mark of an earlier read would stay on the next value. On a null window or
    // empty path Value is left as the caller gave it.
    Value = NUIEditorPropertyValue();
    return XMLUIDataRunGroupCall(*this, Wnd, Path, Value, XMLPropertyMode{});
}

UBOOL XMLUIData::CheckPropertyGroup(NCWnd* Wnd, const FString& Path)
{
    // The rows need a value to write to, but only their answer matters here, so what they put in
    // Scratch is thrown away.
    NUIEditorPropertyValue Scratch;
    return XMLUIDataRunGroupCall(*this, Wnd, Path, Scratch, XMLPropertyMode{0, 1, 0});
}

UBOOL XMLUIData::DeletePropertyGroup(NCWnd* Wnd, const FString& Path)
{
    NUIEditorPropertyValue Scratch;
    return XMLUIDataRunGroupCall(*this, Wnd, Path, Scratch, XMLPropertyMode{0, 0, 1});
}

INT XMLUIData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                              const XMLPropertyMode& Mode)
{
    guard(XMLUIData::AccessProperty);
    TArray<FString> Steps;
    // The order of the tests matters: Steps[0] may be read only once the split is known to have
    // given at least one step.
    if (!Wnd || Path.ParseIntoArray(TEXT("."), &Steps) == 0 || Steps[0] != TEXT("DefaultProperty"))
        return 0;
    if (Steps.Num() == 1)
        return 1;
    // The handlers count from their own group name. "DefaultProperty.Size.AbsoluteSize.width" has
    // four steps; after the removal Steps[0] is "Size", Steps[1] "AbsoluteSize" and Steps[2]
    // "width", so Num() is 3 for a value row and 1 for the bare group.
    Steps.Remove(0);
    const FString& Group = Steps[0];
    if (Group == TEXT("Size"))
        return AccessSizeProperty(Wnd, Steps, Value, Mode.bSet);
    if (Group == TEXT("Position"))
        return AccessPositionProperty(Wnd, Steps, Value, Mode.bSet);
    if (Group == TEXT("Tooltip"))
        return AccessTooltipProperty(Wnd, Steps, Value, Mode.bSet);
    if (Group == TEXT("TabOrder"))
        return AccessTabOrderProperty(Wnd, Steps, Value, Mode.bSet);
    // This group and "UseFont" get the whole mode, because their bare group row answers
    // differently for a check than for a read; the groups above need only bSet.
    if (Group == TEXT("ScrollBarOffset"))
        return AccessScrollBarProperty(Wnd, Steps, Value, Mode);
    if (Group == TEXT("UseFont"))
        return AccessFontProperty(Wnd, Steps, Value, Mode);
    // What is left are single rows directly under "DefaultProperty". A longer path with an unknown
    // group name ends in 0.
    if (Steps.Num() == 1)
        return AccessPlainProperty(Wnd, Group, Value, Mode.bSet);
    return 0;
    unguard;
}

INT XMLUIData::AccessSizeProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                                  UBOOL bSet)
{
    if (Steps.Num() == 1)
        return 1;
    const UBOOL bRelativeGroup = Steps[1] == TEXT("RelativeSize");
    if (Steps.Num() == 2)
    {
        if (!bRelativeGroup && Steps[1] != TEXT("AbsoluteSize"))
            return 0;
        // A write accepts either subgroup. Otherwise only the one in use answers: for a relatively
        // sized window "RelativeSize" gives 1 and "AbsoluteSize" 0, and the other way round for a
        // fixed one.
        return bSet || (Wnd->IsRelativeSize() ? bRelativeGroup : !bRelativeGroup);
    }
    const FString& Name = Steps[2];
    if (bRelativeGroup)
    {
        FLOAT Rates[2];
        INT Offsets[2];
        // SetWindowSizeRel takes both rates and both offsets at once, so all four are read first
        // and the three that are not being edited go back unchanged.
        Wnd->GetWindowSizeRel(Rates[0], Rates[1], Offsets[0], Offsets[1]);
        // An unknown name also gets axis 0 here, but the test below turns it away before Axis is
        // used.
        const INT Axis = (Name == TEXT("heightRate") || Name == TEXT("offsetHeight")) ? 1 : 0;
        const UBOOL bRate = Name == TEXT("widthRate") || Name == TEXT("heightRate");
        if (!bRate && Name != TEXT("offsetWidth") && Name != TEXT("offsetHeight"))
            return 0;
        if (!bSet)
        {
            // The editor shows rates as whole percent, cut and not rounded: 0.5 reads as 50 and
            // 0.125 as 12. Writing 50 stores 0.5 again.
            Value.Number = bRate ? static_cast<INT>(Rates[Axis] * 100.f) : Offsets[Axis];
            return 1;
        }
        if (bRate)
            Rates[Axis] = Value.Number / 100.f;
        else
            Offsets[Axis] = Value.Number;
        Wnd->SetWindowSizeRel(Rates[0], Rates[1], Offsets[0], Offsets[1], nullptr);
        Wnd->UpdateEditorAnchor();
        return 1;
    }
    if (Steps[1] != TEXT("AbsoluteSize") || (Name != TEXT("width") && Name != TEXT("height")))
        return 0;
    const NCRect Rect = Wnd->GetWindowRect();
    const UBOOL bWidth = Name == TEXT("width");
    if (!bSet)
    {
        Value.Number = static_cast<INT>(bWidth ? Rect.Width : Rect.Height);
        return 1;
    }
    // Rates of -1 with zero offsets replace the relative size before the fixed size is set. Rect
    // was taken before that, so the side not being edited keeps its old measure: width 300 on a
    // 200 by 100 window gives 300 by 100.
    Wnd->SetWindowSizeRel(-1.f, -1.f, 0, 0, nullptr);
    Wnd->SetWindowSize(bWidth ? Value.Number : Rect.Width, bWidth ? Rect.Height : Value.Number);
    Wnd->UpdateEditorAnchor();
    return 1;
}

INT XMLUIData::AccessPositionProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                                      UBOOL bSet)
{
    if (Steps.Num() == 1)
        return 1;
    NCEditorInfo* Info = Wnd->GetEditorInfo();
    const FString& Name = Steps[1];
    if (Name == TEXT("relativePoint") || Name == TEXT("anchorPoint"))
    {
        const UBOOL bRelative = Name == TEXT("relativePoint");
        INT& Point = bRelative ? Info->RelativePoint : Info->AnchorPoint;
        if (!bSet)
        {
            Value.Text = NWndUtil::GetAnchorType2Text(Point);
            // "relativePoint" is default only when both points are 1, "anchorPoint" whenever it
            // equals the relative point. With both at 5, only "anchorPoint" is marked; with both
            // at 1, each is.
            if (bRelative ? (Info->RelativePoint == 1 && Info->AnchorPoint == 1)
                          : Info->AnchorPoint == Info->RelativePoint)
                Value.bDefault = 1;
            return 1;
        }
        const INT Given = NWndUtil::GetText2AnchorType(Value.Text);
        // A text that converts to 0 falls back to the value the read would treat as default: 1 for
        // the relative point, the current relative point for the anchor point. Point refers into
        // the record, so the re-anchoring below already sees the new value.
        Point = Given ? Given : (bRelative ? 1 : Info->RelativePoint);
        XMLUIDataReanchor(Wnd, XMLUIDataRelativeTarget(Wnd));
        return 1;
    }
    if (Name == TEXT("relativeTo"))
    {
        if (!bSet)
        {
            // "Worksheet" is shown to the editor as an empty text, the same as no name.
            Value.Text = Info->RelativeTo == TEXT("Worksheet") ? FString() : Info->RelativeTo;
            return 1;
        }
        NCWindowBase* Target =
            Value.Text.Len() > 0 ? XMLUIManager::GetObj()->FindControlInOrder(Wnd, Value.Text) : nullptr;
        // An empty name, or one that finds no control, anchors to the parent window. The record
        // takes the text as given, not the parent's name. With no parent either, record and anchor
        // stay as they were and the row still answers 1.
        if (!Target)
            Target = Wnd->GetParentWnd();
        if (Target)
        {
            Info->RelativeTo = Value.Text;
            XMLUIDataReanchor(Wnd, Target);
        }
        return 1;
    }
    if (Name == TEXT("offsetX") || Name == TEXT("offsetY"))
    {
        FLOAT& Offset = Name == TEXT("offsetX") ? Info->OffsetX : Info->OffsetY;
        if (!bSet)
        {
            // The record holds offsets as FLOAT while the row is whole: 12.75 reads as 12.
            Value.Number = static_cast<INT>(Offset);
            return 1;
        }
        Offset = static_cast<FLOAT>(Value.Number);
        Wnd->UpdateEditorAnchor();
        return 1;
    }
    if (Name == TEXT("anchored"))
        return XMLAccessIntegerRow(Value, bSet, [Info] { return Info->Anchored; },
                                  [Info](INT Number) { Info->Anchored = Number; });
    return 0;
}

INT XMLUIData::AccessTooltipProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                                     UBOOL bSet)
{
    // The group counts as present when a tooltip type is set; a text ID or time alone does not
    // show it. Writes are accepted either way.
    if (Steps.Num() == 1)
        return bSet || Wnd->GetTooltipType().Len() > 0;
    const FString& Name = Steps[1];
    if (Name == TEXT("type"))
        return XMLUIDataTextRow(Value, bSet, [Wnd] { return Wnd->GetTooltipType(); },
                                [Wnd](const FString& Text) { Wnd->SetTooltipType(Text); });
    if (Name != TEXT("text") && Name != TEXT("appearanceTime"))
        return 0;
    const UBOOL bText = Name == TEXT("text");
    if (bSet)
    {
        if (bText)
            Wnd->SetTooltipText(Value.Number);
        else
            Wnd->SetTooltipAppearanceTime(Value.Number);
        return 1;
    }
    Value.Number = bText ? Wnd->GetTooltipTextID() : Wnd->GetTooltipAppearanceTime();
    // Zero or less answers 0 as "not given", although Value.Number has been filled.
    return Value.Number > 0;
}

INT XMLUIData::AccessTabOrderProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                                      UBOOL bSet)
{
    // One named neighbour, before or after, is enough for the group to count as present.
    if (Steps.Num() == 1)
        return bSet || Wnd->GetTabPreOrderWnd().Len() > 0 || Wnd->GetTabPostOrderWnd().Len() > 0;
    if (Steps[1] == TEXT("preOrder"))
        return XMLUIDataTextRow(Value, bSet, [Wnd] { return Wnd->GetTabPreOrderWnd(); },
                                [Wnd](const FString& Text) { Wnd->SetTabPreOrderWnd(Text); });
    if (Steps[1] == TEXT("postOrder"))
        return XMLUIDataTextRow(Value, bSet, [Wnd] { return Wnd->GetTabPostOrderWnd(); },
                                [Wnd](const FString& Text) { Wnd->SetTabPostOrderWnd(Text); });
    return 0;
}

INT XMLUIData::AccessScrollBarProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                                       const XMLPropertyMode& Mode)
{
    INT Offsets[3] = {0, 0, 0};
    Wnd->GetScrollBarPosition(Offsets[0], Offsets[1], Offsets[2]);
    // The bare group answers only a check, and then only if some offset is not zero: 0, 0, 5 gives
    // 1. A plain read or write of it gives 0.
    if (Steps.Num() == 1)
        return Mode.bCheck && (Offsets[0] != 0 || Offsets[1] != 0 || Offsets[2] != 0);
    static const TCHAR* const Names[] = {TEXT("x"), TEXT("y"), TEXT("heightOffset")};
    for (INT Index = 0; Index < 3; ++Index)
    {
        if (Steps[1] != Names[Index])
            continue;
        if (!Mode.bSet)
        {
            Value.Number = Offsets[Index];
            return 1;
        }
        // Only the named slot changes; the other two go back as read above, because the setter
        // takes all three.
        Offsets[Index] = Value.Number;
        Wnd->SetScrollBarPosition(Offsets[0], Offsets[1], Offsets[2]);
        return 1;
    }
    return 0;
}

INT XMLUIData::AccessPlainProperty(NCWnd* Wnd, const FString& Name, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    if (Name == TEXT("name"))
    {
        // The helper's answer is dropped on purpose: an empty name is still a valid row, unlike an
        // empty tooltip type.
        XMLUIDataTextRow(Value, bSet, [Wnd] { return Wnd->GetWindowName(); },
                         [Wnd](const FString& Text) { Wnd->SetWindowName(Text, 1); });
        return 1;
    }
    if (Name == TEXT("extends"))
    {
        NCEditorInfo* Info = Wnd->GetEditorInfo();
        XMLUIDataTextRow(Value, bSet, [Info] { return Info->Extends; },
                         [Info](const FString& Text) { Info->Extends = Text; });
        return 1;
    }
    if (Name == TEXT("relativeDrag"))
    {
        XMLAccessIntegerRow(Value, bSet, [Wnd] { return Wnd->GetDragParent(); },
                           [Wnd](INT Number) { Wnd->SetDragParent(Number != 0); });
        // A read of 1 is marked default because ApplyRelativeDrag gives the window 1 when the
        // definition leaves the flag unset. A write marks nothing.
        Value.bDefault |= !bSet && Value.Number == 1;
        return 1;
    }
    // A name that matches none of these leaves Bit at 0, which serves as "no such row".
    const DWORD Bit = Name == TEXT("alwaysOnTop")    ? DWORD(NCWS_AlwaysOnTop)
                      : Name == TEXT("alwaysOnBack") ? DWORD(NCWS_AlwaysOnBack)
                      : Name == TEXT("virtual")      ? DWORD(NCWS_Virtual)
                                                     : DWORD(0);
    return Bit ? AccessStyleBitProperty(Wnd, Bit, Value, bSet) : 0;
}

INT XMLUIData::AccessStyleBitProperty(NCWnd* Wnd, DWORD Bit, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    // The read is brought down to 1 or 0 so that the editor sees a flag and not the mask; on a
    // write any number but 0 sets the bit.
    return XMLAccessIntegerRow(Value, bSet, [Wnd, Bit] { return Wnd->HasWindowStyle(Bit) ? 1 : 0; },
                              [Wnd, Bit](INT Number) {
                                  if (Number)
                                      Wnd->AddWindowStyle(Bit);
                                  else
                                      Wnd->RemoveWindowStyle(Bit);
                              });
}
