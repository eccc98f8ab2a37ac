// The natives of the picture controls: the texture handle and API, the draw panel handle and the
// Flash control handle, run through the call builder.
#include "HandlesTest.h"

#include "ExactText.h"
#include "Journal.h"

#include "Binding/ScriptStructsControl.h"
#include "Controls/NCDrawPanel.h"
#include "Controls/NCFlashCtrl.h"
#include "Controls/NCTextureCtrl.h"
#include "FlashPlayer.h"
#include "Handles/UDrawPanelHandle.h"
#include "Handles/UFlashCtrlHandle.h"
#include "Handles/UTextureHandle.h"
#include "Handles/UUIAPI_TEXTURECTRL.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Window/NCDrawItem.h"

namespace
{
constexpr const TCHAR* HandlePicture = TEXT("HandleTest.Pics.Stone");
constexpr const TCHAR* OtherPicture = TEXT("HandleTest.Pics.Grass");

class PictureHandlesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        // The image is 4 texels wide and 2 high, all one colour except the last texel (3, 1). That
        // one differs in every channel, so a read with swapped coordinates or channels shows up in
        // the GetColor test.
        FImage Pixels(4, 2, FColor(1, 1, 1, 255));
        Pixels.At(3, 1) = FColor(9, 8, 7, 6);
        // The pointer is kept because SetTextureWithObject takes the object itself, while the
        // other tests name the texture by its path.
        Stone = RegisterEngineTexture(new UTexture(HandlePicture, Pixels));
        RegisterEngineTexture(new UTexture(OtherPicture, FImage(2, 2)));
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Texture = AddWnd<NCTextureCtrl>(TEXT("Pic"), Main, 0.f, 0.f, 40.f, 40.f);
        Texture->SetTexture(HandlePicture);
        // The panel's 120 by 60 size enters the numbers of the draw panel test: the width is the
        // lower bound of the measured width, the height is what the items are centred in.
        Panel = AddWnd<NCDrawPanel>(TEXT("Panel"), Main, 0.f, 50.f, 120.f, 60.f);
    }

    UTexture* Stone = nullptr;
    NCWnd* Main = nullptr;
    NCTextureCtrl* Texture = nullptr;
    NCDrawPanel* Panel = nullptr;
};
}

TEST_F(PictureHandlesTest, TextureNativesChangeTheControlAndDoNothingOnAnotherWindow)
{
    UWindowHandle* Handle = HandleOf(TEXT("Main.Pic"), UTextureHandle::StaticClass());
    ASSERT_NE(Handle, nullptr);
    Run(Handle, TEXT("SetUV"), [](FScriptCall& Call) { Call.Int(3).Int(4); });
    Run(Handle, TEXT("SetTextureSize"), [](FScriptCall& Call) { Call.Int(30).Int(20); });
    Run(Handle, TEXT("SetTextureCtrlType"), [](FScriptCall& Call) { Call.Int(TEXTURECTRL_Draggable); });
    // The control does not store the script's 0 as it is: it reads back as -1 below.
    Run(Handle, TEXT("SetRotatingDirection"), [](FScriptCall& Call) { Call.Int(0); });
    // The alpha of 8 is dropped: the control ends up with the same red, green and blue but with
    // alpha 255.
    Run(Handle, TEXT("SetColorModify"), [](FScriptCall& Call) { Call.Struct(FColor(5, 6, 7, 8)); });
    Run(Handle, TEXT("SetTextureWithClanCrest"), [](FScriptCall& Call) { Call.Int(77); });
    EXPECT_EQ(Texture->GetU(), 3);
    EXPECT_EQ(Texture->GetV(), 4);
    INT USize = 0, VSize = 0;
    Texture->GetTextureSize(USize, VSize);
    EXPECT_EQ(USize, 30);
    EXPECT_EQ(VSize, 20);
    EXPECT_EQ(Texture->GetTextureCtrlType(), TEXTURECTRL_Draggable);
    EXPECT_FALSE(Texture->HasWindowStyle(NCWS_Virtual)) << "the natives leave the styles alone";
    EXPECT_EQ(Texture->GetRotatingDirection(), -1);
    EXPECT_EQ(Texture->GetColorModify(), FColor(5, 6, 7, 255));
    EXPECT_EQ(Texture->GetPledgeID(), 77);

    // The start text differs from any expected answer, so a native that wrote nothing would be
    // noticed.
    FString Name = TEXT("unwritten");
    Run(Handle, TEXT("GetTextureName"), &Name);
    // The native answers with only the last part of "HandleTest.Pics.Stone", whereas the control's
    // own GetTextureName, checked below, gives the full dotted path.
    EXPECT_TEXT_EQ(Name, TEXT("Stone"));
    Run(Handle, TEXT("SetTexture"), [](FScriptCall& Call) { Call.String(OtherPicture); });
    EXPECT_TEXT_EQ(Texture->GetTextureName(), OtherPicture);
    // The struct argument here is the texture pointer itself, so the control must end up with this
    // very object and not one looked up by name.
    Run(Handle, TEXT("SetTextureWithObject"), [&](FScriptCall& Call) { Call.Struct(Stone); });
    EXPECT_EQ(Texture->GetTexture(), Stone);

    // A texture handle whose window is missing.
    UWindowHandle* Missing = HandleOf(TEXT("Main.Gone"), UTextureHandle::StaticClass());
    // The handle exists without its window, and the natives called on it must cope with that.
    ASSERT_NE(Missing, nullptr);
    Run(Missing, TEXT("SetUV"), [](FScriptCall& Call) { Call.Int(9).Int(9); });
    Name = TEXT("unwritten");
    Run(Missing, TEXT("GetTextureName"), &Name);
    // With no control the name native still writes its result: "unwritten" is replaced by the
    // empty string.
    EXPECT_TRUE(Name.IsEmpty());
    // U is still the 3 set at the start of the test, so the 9 sent through the other handle did
    // not reach this control.
    EXPECT_EQ(Texture->GetU(), 3);
}

TEST_F(PictureHandlesTest, GetColorReadsTheTexelAndGivesZeroOutsideTheTexture)
{
    UWindowHandle* Handle = HandleOf(TEXT("Main.Pic"), UTextureHandle::StaticClass());
    ASSERT_NE(Handle, nullptr);
    // Valid texels are x 0 to 3 and y 0 to 1. The last four cases step just over one edge each:
    // right, left, bottom and top. The control is 40 by 40, so (4, 0) lies inside the window but
    // outside the texture, which shows that the coordinates count texels and not window pixels.
    const struct
    {
        INT X, Y;
        FColor Expected;
    } Cases[] = {
        {3, 1, FColor(9, 8, 7, 6)}, {0, 0, FColor(1, 1, 1, 255)}, {4, 0, FColor()}, {-1, 1, FColor()},
        {0, 2, FColor()},           {0, -1, FColor()},
    };
    for (const auto& Case : Cases)
    {
        // A non-zero start colour makes sure that the zeros expected outside the texture were
        // written by the native and were not there before.
        FColor Color(99, 99, 99, 99);
        Run(Handle, TEXT("GetColor"), [&](FScriptCall& Call) { Call.Int(Case.X).Int(Case.Y); }, &Color);
        EXPECT_EQ(Color, Case.Expected) << Case.X << "," << Case.Y;
    }
}

// The API natives take the window path as their first argument and then the same arguments as the
// handle natives. There is no handle here that could remember a window, so the path goes along
// with each call.
TEST_F(PictureHandlesTest, TheTextureApiLooksTheWindowUpByName)
{
    auto* Api = NewObject<UUIAPI_TEXTURECTRL>();
    Run(Api, TEXT("SetUV"), [](FScriptCall& Call) { Call.String(TEXT("Main.Pic")).Int(6).Int(7); });
    // The type goes in as the plain number 2, as script may pass it, and must match
    // TEXTURECTRL_Tile.
    Run(Api, TEXT("SetTextureCtrlType"), [](FScriptCall& Call) { Call.String(TEXT("Main.Pic")).Int(2); });
    Run(Api, TEXT("SetTexture"), [](FScriptCall& Call) { Call.String(TEXT("Main.Pic")).String(OtherPicture); });
    EXPECT_EQ(Texture->GetU(), 6);
    EXPECT_EQ(Texture->GetV(), 7);
    EXPECT_EQ(Texture->GetTextureCtrlType(), TEXTURECTRL_Tile);
    FString Name;
    Run(Api, TEXT("GetTextureName"), [](FScriptCall& Call) { Call.String(TEXT("Main.Pic")); }, &Name);
    EXPECT_TEXT_EQ(Name, TEXT("Grass"));
    Name = TEXT("unwritten");
    Run(Api, TEXT("GetTextureName"), [](FScriptCall& Call) { Call.String(TEXT("Main.Gone")); }, &Name);
    EXPECT_TRUE(Name.IsEmpty());
    // The fixture has no API object of its own, so the test frees the one it made.
    delete Api;
}

TEST_F(PictureHandlesTest, DrawPanelNativesFillMeasureAndCentreThePanel)
{
    UWindowHandle* Handle = HandleOf(TEXT("Main.Panel"), UDrawPanelHandle::StaticClass());
    ASSERT_NE(Handle, nullptr);
    FDrawItemInfo Piece;
    Piece.Type = DRAWITEM_Texture;
    Piece.Width = 30;
    Piece.Height = 20;
    Piece.TextureName = HandlePicture;
    Run(Handle, TEXT("InsertDrawItem"), [&](FScriptCall& Call) { Call.Struct(Piece); });
    // Only the second piece breaks the line, so the two 30 by 20 pieces stand one above the other
    // instead of side by side.
    Piece.bLineBreak = 1;
    Run(Handle, TEXT("InsertDrawItem"), [&](FScriptCall& Call) { Call.Struct(Piece); });
    ASSERT_EQ(Panel->GetDrawItems().Num(), 2);

    // Both start at -1, a value no measurement gives, and are passed as variables so that the
    // native can write them back.
    INT Width = -1, Height = -1;
    Run(Handle, TEXT("PreCheckPanelSize"), [&](FScriptCall& Call) { Call.Variable(Width).Variable(Height); });
    EXPECT_EQ(Width, 120) << "at least the panel's client width";
    // Two rows of 20 each. The width of a row is only 30, so the panel's 120 wins above.
    EXPECT_EQ(Height, 40);

    Run(Handle, TEXT("SetMiddleAlign"), [](FScriptCall& Call) { Call.Int(1).Int(0); });
    // The content is 40 high in a panel of 60, so the first item moves down by (60 - 40) / 2 = 10.
    EXPECT_EQ(Panel->GetDrawItems()[0]->OffsetY, 10);
    Run(Handle, TEXT("Clear"));
    EXPECT_EQ(Panel->GetDrawItems().Num(), 0);

    // Without a panel both sizes are 0.
    Width = Height = -1;
    Run(HandleOf(TEXT("Main.Gone"), UDrawPanelHandle::StaticClass()), TEXT("PreCheckPanelSize"),
        [&](FScriptCall& Call) { Call.Variable(Width).Variable(Height); });
    EXPECT_EQ(Width, 0);
    EXPECT_EQ(Height, 0);
}

TEST_F(PictureHandlesTest, FlashNativesReachThePlayerThroughTheBoundControlOnly)
{
    UFlashPlayer* Player = Engine.GetFlashPlayer();
    // The movie must be registered before SetFlashFile names it. Its first number, 30, is the
    // frame count that GetTotalFrameCnt gives back below.
    Player->RegisterMovie(TEXT("Intro.swf"), FFlashMovieInfo{30, 64, 64}, FColor(1, 2, 3));
    AddWnd<NCFlashCtrl>(TEXT("Movie"), Main);
    UWindowHandle* Handle = HandleOf(TEXT("Main.Movie"), UFlashCtrlHandle::StaticClass());
    ASSERT_NE(Handle, nullptr);

    UBOOL bLoaded = 0;
    Run(Handle, TEXT("SetFlashFile"), [](FScriptCall& Call) { Call.String(TEXT("Intro.swf")); }, &bLoaded);
    EXPECT_TRUE(bLoaded);
    // Drops what loading the movie recorded, so the list compared below starts with Invoke.
    Player->ClearCalls();
    FParamMap Params;
    // The parameter appears in the recorded call as "Level=3", which shows that the map went
    // through the native to the player.
    Params.Set(TEXT("Level"), TEXT("3"));
    INT Invoked = -1;
    Run(Handle, TEXT("Invoke"), [&](FScriptCall& Call) { Call.String(TEXT("Start")).Variable(Params); }, &Invoked);
    Run(Handle, TEXT("Play"));
    Run(Handle, TEXT("GotoFrame"), [](FScriptCall& Call) { Call.Int(12); });
    INT Frame = -1, Total = -1;
    Run(Handle, TEXT("GetCurrentFrame"), &Frame);
    Run(Handle, TEXT("GetTotalFrameCnt"), &Total);
    Run(Handle, TEXT("Pause"));
    Run(Handle, TEXT("Stop"));
    EXPECT_EQ(Invoked, 1);
    EXPECT_EQ(Frame, 12);
    EXPECT_EQ(Total, 30);
    // The order is that of the calls above. GetTotalFrameCnt has no line although it answered 30:
    // the total is not fetched by a recorded player call.
    EXPECT_TEXT_EQ(Player->GetCalls(), Lines({TEXT("Invoke 1 Start Level=3"), TEXT("Play 1"), TEXT("GotoFrame 1 12"),
                                              TEXT("GetCurrentFrame 1"), TEXT("Pause 1"), TEXT("Stop 1")}));

    // A Flash handle never looks its window up: unbound, it acts as one without a control.
    Handle->SetTargetWnd(nullptr);
    // The results are set to values other than the expected ones, so the zeros below prove that
    // each native wrote its answer even without a control.
    Invoked = Frame = -1;
    bLoaded = 1;
    Run(Handle, TEXT("Invoke"), [&](FScriptCall& Call) { Call.String(TEXT("Start")).Variable(Params); }, &Invoked);
    Run(Handle, TEXT("GetCurrentFrame"), &Frame);
    Run(Handle, TEXT("SetFlashFile"), [](FScriptCall& Call) { Call.String(TEXT("Intro.swf")); }, &bLoaded);
    EXPECT_EQ(Invoked, 0);
    EXPECT_EQ(Frame, 0);
    EXPECT_FALSE(bLoaded);
}
