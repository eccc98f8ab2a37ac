// XMLUIData's property access for the UI editor, the "UseFont" rows: the font style name of the
// window's editor record and the font, colour and line type of the window's draw information.
// A value read marks itself default when it is what the window's style (or, without a style, the
// font manager) gives.
#include "Elements/XMLUIData.h"

#include "Console/NConsoleWnd.h"
#include "FontManager.h"
#include "GameEngine.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCEditorInfo.h"
#include "Window/NCWnd.h"
#include "Window/NStyleManager.h"

namespace
{
// The engine's font manager; none without a running console.
UFontManager* XMLUIDataFontManager()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetFontManager() : nullptr;
}

DWORD XMLUIDataDefaultFontColor()
{
    const UFontManager* Fonts = XMLUIDataFontManager();
    return Fonts ? Fonts->GetDefaultColor() : 0;
}

// The style the window's editor record names, when it is registered.
const FontDrawInfo* XMLUIDataRecordStyle(NCWnd* Wnd)
{
    const FString& Name = Wnd->GetEditorInfo()->FontStyle;
    return Name.IsEmpty() ? nullptr : NStyleManager::GetObj()->GetStyleData(Name);
}

// Whether the window's font is in use: a style, a valid font, a colour of its own or a line type.
UBOOL XMLUIDataUsesFont(NCWnd* Wnd)
{
    const FontDrawInfo& Info = *Wnd->GetFontDrawInfo();
    return XMLUIDataRecordStyle(Wnd) || Info.Font.IsValid() || (Info.Color != 0 && Info.Color != 0xFF000000u) ||
           Info.LineType != FLT_NotGiven;
}

INT XMLUIDataColorRows(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode)
{
    const DWORD Color = Wnd->GetFontDrawInfo()->Color;
    if (Steps.Num() == 2)
        return Mode.bCheck && Color != 0 && Color != 0xFF000000u && Color != XMLUIDataDefaultFontColor();
    if (Steps.Num() != 3)
        return 0;
    static const TCHAR* const Channels[] = {TEXT("R"), TEXT("G"), TEXT("B")};
    for (INT Channel = 0; Channel < 3; ++Channel)
    {
        if (Steps[2] != Channels[Channel])
            continue;
        const INT Shift = 16 - 8 * Channel;
        if (!Mode.bSet)
        {
            const FontDrawInfo* Style = XMLUIDataRecordStyle(Wnd);
            Value.Number = static_cast<INT>((Color >> Shift) & 0xFFu);
            Value.bDefault |= Color == (Style ? Style->Color : XMLUIDataDefaultFontColor());
            return 1;
        }
        const DWORD Byte = static_cast<DWORD>(Value.Number) & 0xFFu;
        Wnd->SetFontColor(FColor::FromDWORD((Color & ~(0xFFu << Shift)) | (Byte << Shift) | 0xFF000000u));
        return 1;
    }
    return 0;
}
}

INT XMLUIData::AccessFontProperty(NCWnd* Wnd, const TArray<FString>& Steps, NUIEditorPropertyValue& Value,
                                  const XMLPropertyMode& Mode)
{
    if (Steps.Num() == 1)
        return Mode.bCheck && XMLUIDataUsesFont(Wnd);
    const FString& Name = Steps[1];
    if (Name == TEXT("Color"))
        return XMLUIDataColorRows(Wnd, Steps, Value, Mode);
    if (Steps.Num() != 2)
        return 0;
    NCEditorInfo* Record = Wnd->GetEditorInfo();
    const FontDrawInfo* Style = XMLUIDataRecordStyle(Wnd);
    if (Name == TEXT("styleName"))
    {
        if (!Mode.bSet)
        {
            Value.Text = Record->FontStyle;
            return 1;
        }
        Record->FontStyle = Value.Text;
        if (Value.Text.IsEmpty())
            Wnd->ClearFontDrawInfo();
        else
            Wnd->SetFontStyle(Value.Text);
        return 1;
    }
    if (Name == TEXT("fontName"))
    {
        UFontManager* Fonts = XMLUIDataFontManager();
        FontDrawInfo Info = *Wnd->GetFontDrawInfo();
        if (!Mode.bSet)
        {
            Value.Text = Fonts && Info.Font.IsValid() ? Fonts->GetFontName(Info.Font) : FString();
            Value.bDefault |= Info.Font == (Style ? Style->Font : FONTID());
            return 1;
        }
        // The window keeps a valid font it holds: the record is cleared before the new font goes in.
        Wnd->ClearFontDrawInfo();
        Info.Font = Fonts ? Fonts->GetFont(*Value.Text) : FONTID();
        Wnd->SetFontDrawInfo(Info, 0);
        return 1;
    }
    if (Name == TEXT("line"))
    {
        const INT LineType = Wnd->GetFontDrawInfo()->LineType;
        if (!Mode.bSet)
        {
            Value.Text = GetFontLineTypeString(LineType);
            Value.bDefault |= LineType == (Style ? Style->LineType : FLT_NotGiven);
            return 1;
        }
        Wnd->SetFontLine(GetFontLineType(Value.Text));
        return 1;
    }
    return 0;
}
