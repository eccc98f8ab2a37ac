// "Interface.SamplePictureScript", the script of "SamplePictureWnd": it subscribes to the UI event
// that ends the loader's start-up, so its window is created then, and when the window loads it
// fills the window's draw panel with a few pieces and moves them down by half the room their
// heights, added up, leave in it.
#include "Binding/ScriptStructsControl.h"
#include "Binding/UIScript.h"
#include "Controls/NCDrawPanel.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCDrawItem.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr const TCHAR* PicturePanelName = TEXT("SamplePictureWnd.PicturePanel");

// A whole texture of Size x Size texels drawn 16 x 16.
FDrawItemInfo PictureTexture(const TCHAR* Name, INT Size, UBOOL bLineBreak)
{
    FDrawItemInfo Info;
    Info.Type = DRAWITEM_Texture;
    Info.TextureName = Name;
    Info.Width = 16;
    Info.Height = 16;
    Info.UL = Size;
    Info.VL = Size;
    Info.bLineBreak = bLineBreak;
    return Info;
}

void OnPictureRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

// The panel's pieces, once: a heading, then a line of textures and texts.
void OnPictureLoad(UObject*, void*)
{
    auto* Panel = Cast<NCDrawPanel>(XMLUIManager::GetObj()->GetWindowPtr(PicturePanelName));
    if (!Panel || Panel->GetDrawItems().Num() > 0)
        return;
    Panel->InsertDrawItem(SampleTextPiece(TEXT("A draw panel of texts and textures:"), 0xFFFFE080, 0));
    Panel->InsertDrawItem(PictureTexture(TEXT("SampleUI.Picture.Checker"), 16, 1));
    Panel->InsertDrawItem(SampleTextPiece(TEXT(" checks and "), 0xFFDCDCDC, 0));
    Panel->InsertDrawItem(PictureTexture(TEXT("SampleUI.Picture.Gradient"), 64, 0));
    Panel->InsertDrawItem(SampleTextPiece(TEXT(" a gradient"), 0xFFDCDCDC, 0));
    Panel->SetMiddleAlign(1, 0);
}

const int PictureScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SamplePictureScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnPictureRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnPictureLoad);
    return 1;
}();
}
