// The HTML viewer's fixture: the renderer's fixture with a viewer registered under the root
// window (316 x 200 at 10, 20), a recorder of the UI events the viewer's clicks raise, and the
// engine's recording network object emptied.
#pragma once

#include "HtmlTest.h"
#include "UIEventRecorder.h"

#include "Controls/NCModalessDialogBox.h"
#include "Html/NCBBSHtmlViewer.h"
#include "Html/NCHtmlButton.h"
#include "Html/NCHtmlFormControls.h"
#include "Html/NCHtmlLinkers.h"
#include "Html/NCHtmlViewer.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"

class FHtmlViewerTest : public FHtmlTest
{
protected:
    static constexpr INT ScriptMessageEvent = 580;

    void SetUp() override
    {
        FHtmlTest::SetUp();
        Network().ClearRequests();
        FHtmlLinkText::Clear();
    }

    void TearDown() override
    {
        Events.DeleteListeners();
        FHtmlTest::TearDown();
    }

    // A viewer of class T under the root window.
    template <typename T = NCHtmlViewer>
    T* AddViewer(FLOAT Width = 316.f, FLOAT Height = 200.f)
    {
        T* Viewer = new T;
        Viewer->SetPosition(10.f, 20.f, Width, Height);
        EXPECT_NE(Console->GetConsole()->RegisterChildWindow(Viewer, NCWS_Shown), nullptr);
        return Viewer;
    }

    template <typename T>
    static T* ControlAt(NCHtmlViewer* Viewer, INT Index)
    {
        const auto& Controls = Viewer->GetControls();
        return Index < static_cast<INT>(Controls.size()) ? Cast<T>(Controls[Index].second) : nullptr;
    }

    UNetworkHandler& Network() { return *Engine.GetNetworkHandler(); }

    // The recorded requests as "OPERATION ARGUMENTS".
    TArray<FString> Requests()
    {
        TArray<FString> Lines;
        for (const FNetworkRequest& Request : Network().GetRequests())
        {
            FString Line = Request.Operation;
            for (const FString& Argument : Request.Arguments)
                Line += FString(TEXT(" ")) + Argument;
            Lines.AddItem(Line);
        }
        return Lines;
    }

    // System messages by id, shown as chat lines, so that their ids reach UI event 580.
    static void DefineSystemMessages(std::initializer_list<INT> IDs)
    {
        for (INT ID : IDs)
        {
            FQvSystemMsgData Record;
            Record.Format = FString::Printf(TEXT("message %d"), ID);
            GQvGameData->SetSystemMsgData(ID, Record);
        }
    }

    // The ids of the system messages shown since the last call.
    TArray<INT> ShownMessages()
    {
        TArray<INT> IDs;
        for (const FString& Param : Events.Params(ScriptMessageEvent))
        {
            INT ID = 0;
            NCParamParse(Param).GetValue(TEXT("Index"), ID);
            IDs.AddItem(ID);
        }
        Events.Clear();
        return IDs;
    }

    NCModalessDialogBox* DialogBox() const { return Console->GetConsole()->GetModalessDialogBox(1); }

    // What one control painted alone: the clips it set and "Name X Y Width Height" of each
    // texture it drew.
    struct FPaintedControl
    {
        TArray<FCanvasClip> Clips;
        TArray<FString> Tiles;
    };

    FPaintedControl PaintAlone(NCWnd& Control)
    {
        Canvas()->ClearCalls();
        Control.OnPaint(Device());
        FPaintedControl Painted;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_SetClip)
                Painted.Clips.AddItem(Call.Clip);
            const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
            if (Texture && Call.Op != COP_DrawText)
                Painted.Tiles.AddItem(FString::Printf(TEXT("%s %d %d %d %d"), *Texture->GetName(),
                                                      static_cast<INT>(Call.X), static_cast<INT>(Call.Y),
                                                      static_cast<INT>(Call.Width), static_cast<INT>(Call.Height)));
        }
        return Painted;
    }

    FUIEventRecorder Events;
};
