// XMLWindowData's property access for the UI editor: the window rows tried after the base's,
// on the live window, its frame window view and its editor record.
#include "Elements/XMLWindowData.h"

#include "Controls/NCFrameWnd.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCEditorInfo.h"
#include "Window/NCWnd.h"

namespace
{
// The editor record's text field a row names, or none.
FString* XMLWindowDataEditorText(NCEditorInfo* Info, const FString& Name)
{
    if (Name == TEXT("parent"))
        return &Info->Parent;
    if (Name == TEXT("script"))
        return &Info->Script;
    if (Name == TEXT("state"))
        return &Info->State;
    return nullptr;
}

// Gives the style bit a row names, or 0 when the name is no style row; AccessProperty takes 0 as
// the sign to try the rows further down.
DWORD XMLWindowDataStyleBit(const FString& Name)
{
    if (Name == TEXT("alwaysFullAlpha"))
        return NCWS_AlwaysFullAlpha;
    if (Name == TEXT("stuckable"))
        return NCWS_Stuckable;
    if (Name == TEXT("draggable"))
        return NCWS_Draggable;
    if (Name == TEXT("hookKeyInput"))
        return NCWS_HookKeyInput;
    return 0;
}

// A 0/1 row of the frame window: reads Get, writes Set.
template <typename TGet, typename TSet>
INT XMLWindowDataFrameFlag(NCFrameWnd* Frame, NUIEditorPropertyValue& Value, UBOOL bSet, TGet Get, TSet Set)
{
    // A window that is not a frame window has no such row, so the answer is 0 and Value stays as
    // it came.
    if (!Frame)
        return 0;
    if (bSet)
        (Frame->*Set)(Value.Number);
    else
        Value.Number = (Frame->*Get)();
    return 1;
}
}

INT XMLWindowData::AccessProperty(NCWnd* Wnd, const FString& Path, NUIEditorPropertyValue& Value,
                                  const XMLPropertyMode& Mode)
{
    guard(XMLWindowData::AccessProperty);
    // The base's rows win over the ones here. It gets a copy of the mode with the last field
    // zeroed, while the decoration rows below get the caller's mode unchanged.
    if (XMLUIData::AccessProperty(Wnd, Path, Value, XMLPropertyMode{Mode.bSet, Mode.bCheck, 0}))
        return 1;
    TArray<FString> Steps;
    if (!Wnd || Path.ParseIntoArray(TEXT("."), &Steps) == 0)
        return 0;
    // Decoration rows see the whole split path, so they come before the single-step test; a path
    // such as a.b that they decline has two steps and ends there with 0.
    if (const INT Answer = AccessDecorationProperty(Wnd, Steps, Value, Mode))
        return Answer;
    if (Steps.Num() != 1)
        return 0;
    const FString& Name = Steps[0];
    const UBOOL bSet = Mode.bSet;
    NCEditorInfo* Info = Wnd->GetEditorInfo();
    NCFrameWnd* Frame = Cast<NCFrameWnd>(Wnd);
    // The pointer leads into the editor record itself, so these rows write the record and leave
    // the live window alone.
    if (FString* Text = XMLWindowDataEditorText(Info, Name))
    {
        if (bSet)
            *Text = Value.Text;
        else
            Value.Text = *Text;
        return 1;
    }
    if (const DWORD Bit = XMLWindowDataStyleBit(Name))
        return AccessStyleBitProperty(Wnd, Bit, Value, bSet);
    if (Name == TEXT("backTex"))
    {
        if (!Frame)
            return 0;
        if (bSet)
            Frame->SetBackTexture(Value.Text);
        else
            Value.Text = Frame->GetBackTexture();
        return 1;
    }
    if (Name == TEXT("hidden"))
    {
        if (!bSet)
        {
            Value.Number = Info->Hidden;
            return 1;
        }
        // The style means the opposite of the row: hidden 1 removes ShownByDefault, hidden 0 adds
        // it. The record is updated as well because reads come from it and not from the style.
        if (Value.Number)
            Wnd->RemoveWindowStyle(NCWS_ShownByDefault);
        else
            Wnd->AddWindowStyle(NCWS_ShownByDefault);
        Info->Hidden = Value.Number;
        return 1;
    }
    if (Name == TEXT("title"))
    {
        if (bSet)
        {
            Wnd->SetWindowTitle(Value.Number);
            return 1;
        }
        FString Title;
        INT TitleID = 0;
        Wnd->GetWindowTitle(Title, TitleID);
        // The row carries only the title's number; a negative one, such as -1, reads as 0, and the
        // title text is dropped.
        Value.Number = TitleID < 0 ? 0 : TitleID;
        return 1;
    }
    if (Name == TEXT("savePosition") || Name == TEXT("saveSize"))
    {
        const UBOOL bPosition = Name == TEXT("savePosition");
        if (!bSet)
        {
            Value.Number = bPosition ? Wnd->GetSavePosition() : Wnd->GetSaveSize();
            return 1;
        }
        // SetSaveWnd takes both flags at once, so the one the row does not name is read back and
        // passed on. Writing saveSize 1 while the position flag is 0 calls it with 0 and 1.
        Wnd->SetSaveWnd(bPosition ? Value.Number : Wnd->GetSavePosition(),
                        bPosition ? Wnd->GetSaveSize() : Value.Number);
        return 1;
    }
    if (Name == TEXT("WorkingConfiguration"))
        return 1;
    if (Name == TEXT("UseParentClipRect"))
        return XMLWindowDataFrameFlag(Frame, Value, bSet, &NCFrameWnd::GetUseParentClipRect,
                                      &NCFrameWnd::SetUseParentClipRect);
    if (Name == TEXT("ShowInArena"))
        return XMLWindowDataFrameFlag(Frame, Value, bSet, &NCFrameWnd::GetShowInArena, &NCFrameWnd::SetShowInArena);
    return 0;
    unguard;
}
