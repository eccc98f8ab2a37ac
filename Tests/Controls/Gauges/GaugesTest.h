// The fixture of the gauge tests: a frame window "Gauges" at (100, 100) with the journaling script,
// controls placed inside it by hand, 16 x 16 textures registered under the names they load, and
// the texture draws of the last paint read back from the recording canvas.
#pragma once

#include "../ControlsTest.h"

#include "Printers.h"
#include "Script.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Binding/ScriptStructsControl.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/UIEventIDs.h"

#include <functional>
#include <initializer_list>

// One texture draw: the texture's name, its place and size on the canvas, its texel region and
// its alpha.
struct FTextureDraw
{
    FString Texture;
    INT X = 0, Y = 0, Width = 0, Height = 0, U = 0, UL = 0;
    BYTE Alpha = 255;

    bool operator==(const FTextureDraw& Other) const
    {
        return Texture.Equals(Other.Texture) && X == Other.X && Y == Other.Y && Width == Other.Width &&
               Height == Other.Height && U == Other.U && UL == Other.UL && Alpha == Other.Alpha;
    }
};

inline std::ostream& operator<<(std::ostream& Out, const FTextureDraw& Draw)
{
    return Out << Utf8(Draw.Texture) << " @" << Draw.X << "," << Draw.Y << " " << Draw.Width << "x" << Draw.Height
               << " u" << Draw.U << "+" << Draw.UL << " a" << static_cast<int>(Draw.Alpha);
}

class GaugesTest : public ControlsTest
{
protected:
    static constexpr FLOAT FrameX = 100.f;
    static constexpr FLOAT FrameY = 100.f;

    void SetUp() override
    {
        ControlsTest::SetUp();
        Frame = AddFrame(TEXT("Gauges"), NewScript(), FrameX, FrameY, 400.f, 300.f);
        Journal().Empty();
    }

    static void RegisterTextures(std::initializer_list<const TCHAR*> Names)
    {
        for (const TCHAR* Name : Names)
            RegisterEngineTexture(new UTexture(Name, FImage(16, 16)));
    }

    // The control, named as loaded, with control id Id, at (X, Y) inside the frame, shown.
    template <typename T>
    T* Place(T* Control, const TCHAR* Name, INT Id, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
    {
        NameAsLoaded(Control, Name, Frame);
        Control->SetControlID(Id);
        Control->SetPosition(X, Y, Width, Height);
        EXPECT_NE(Frame->RegisterChildWindow(Control, NCWS_Shown), nullptr);
        return Control;
    }

    // The texture draws of the last paint, in order; with a prefix only those of textures whose
    // name starts with it.
    TArray<FTextureDraw> TextureDraws(const TCHAR* Prefix = TEXT("")) const
    {
        TArray<FTextureDraw> Draws;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            const auto* Texture = dynamic_cast<const UTexture*>(Call.Material);
            if (!Texture || (Call.Op != COP_DrawTile && Call.Op != COP_DrawStretchedTileFloat))
                continue;
            if (!Texture->GetName().Left(FString(Prefix).Len()).Equals(Prefix))
                continue;
            FTextureDraw Draw;
            Draw.Texture = Texture->GetName();
            Draw.X = static_cast<INT>(Call.X);
            Draw.Y = static_cast<INT>(Call.Y);
            Draw.Width = static_cast<INT>(Call.Width);
            Draw.Height = static_cast<INT>(Call.Height);
            Draw.U = static_cast<INT>(Call.U);
            Draw.UL = static_cast<INT>(Call.UL);
            Draw.Alpha = Call.Alpha;
            Draws.AddItem(Draw);
        }
        return Draws;
    }

    // The digit strings of the last paint.
    TArray<FCanvasSpecialCall> DigitStrings() const
    {
        TArray<FCanvasSpecialCall> Digits;
        for (const FCanvasSpecialCall& Call : Canvas()->GetSpecialCalls())
        {
            if (Call.Op == CSOP_DrawDigitString)
                Digits.AddItem(Call);
        }
        return Digits;
    }

    // The frame's script hears the tooltip requests: "OnEvent 2960 <request>" in the journal.
    void HearTooltipRequests() { XMLUIManager::GetObj()->RegisterUIEvent(TooltipRequestEvent, Frame->GetUIScript()); }

    // The journaled tooltip requests, each only its request text.
    static TArray<FString> TooltipRequests()
    {
        const FString Prefix = FString::Printf(TEXT("OnEvent %d "), TooltipRequestEvent);
        TArray<FString> Requests;
        for (const FString& Line : Journal())
        {
            if (Line.Left(Prefix.Len()).Equals(Prefix))
                Requests.AddItem(Line.Mid(Prefix.Len()));
        }
        return Requests;
    }

    // The value of Key in a parameter text; "missing" when it has none.
    static FString ParamValue(const FString& Text, const TCHAR* Key)
    {
        FString Value;
        return NCParamParse(Text).GetValue(FString(Key), Value) ? Value : FString(TEXT("missing"));
    }

    // A parameter text with a string "Type" and an int "Value", as the status icon grid writes it.
    static FString TypedValue(const TCHAR* Type, INT Value)
    {
        NCParam Param;
        Param.AddParam(TEXT("Type"), FString(Type));
        Param.AddParam(TEXT("Value"), Value);
        return Param.GetText();
    }

    // A tooltip content of one 60 x 20 piece (a 70 x 30 box) whose parameter text is Tag.
    static FCustomTooltip TooltipContent(const TCHAR* Tag = TEXT(""))
    {
        FCustomTooltip Content;
        FDrawItemInfo Piece;
        Piece.Type = 2;
        Piece.Width = 60;
        Piece.Height = 20;
        Piece.TextureName = TEXT("Default.WhiteTexture");
        Piece.Tag = Tag;
        Content.DrawItems.AddItem(Piece);
        return Content;
    }

    // Sends the post-paint to Window and answers the clip of the last box it drew (all zero for
    // none), checking the origin is put back.
    FCanvasClip PostPaintBox(NCWindowBase* Window)
    {
        NCGDevice* Device = Console->GetVirtualWndMain()->GetGDevice();
        Device->RegisterDevice(Canvas());
        Canvas()->ClearCalls();
        EXPECT_EQ(Window->DispatchWndMsg(WM_NC_POSTPAINT, reinterpret_cast<WPARAM>(Device), 0), 1);
        EXPECT_EQ(Device->GetOrg(), (NCPoint{0.f, 0.f}));
        FCanvasClip Box;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawTile)
                Box = Call.Clip;
        }
        return Box;
    }

    void PaintAgain()
    {
        Canvas()->ClearSpecialCalls();
        Paint();
    }

    // Runs a native on Self with the arguments Arguments adds, checking it read all of them.
    static void RunNative(UObject* Self, const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments,
                          void* Result = nullptr)
    {
        FScriptCall Call;
        Arguments(Call);
        ASSERT_TRUE(Call.Run(Self, Native, Result)) << Utf8(FString(Native));
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << Utf8(FString(Native));
    }

    NCControlsTestFrame* Frame = nullptr;
};
