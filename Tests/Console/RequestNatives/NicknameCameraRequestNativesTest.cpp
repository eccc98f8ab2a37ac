// The nickname colour's checks and request, the end of the NPC zoom camera, and the natives that
// do nothing.
#include "RequestNativesTest.h"

#include "Binding/ScriptStructsItem.h"

namespace
{
// Covers natives with little in common: a nickname request with two checks, a camera mode ended
// through engine calls, and a group that must send nothing. The nickname test separates a refusal
// without notice from one that writes a chat line, and the camera test reads the engine's recorded
// calls.
constexpr INT NicknameCameraChatLineEvent = 540;
}

class NicknameCameraRequestNativesTest : public RequestNativesTest
{
protected:
    // The lambda copies the Name pointer, not the text, so callers must pass a string that
    // outlives the call, as the literals here do.
    static FArguments Nickname(INT ColorIndex, const TCHAR* Name)
    {
        return [=](FScriptCall& Call) {
            FItemID Item;
            Item.ClassID = 57;
            Item.ServerID = 900;
            Call.Int(ColorIndex).String(Name).Struct(Item);
        };
    }
};

TEST_F(NicknameCameraRequestNativesTest, ANicknameIsSentWithAColourOfTheTableAndAValidName)
{
    SetMessage(80, TEXT("The name is too long."));
    Listen({NicknameCameraChatLineEvent});
    // Colours 0 and 15 are accepted, -1 and 16 are refused without a chat line. An empty name is
    // allowed. The item is sent as its class id, 57, not its server id.
    ExpectSends({
        {TEXT("RequestChangeNicknameNColor"), Nickname(15, TEXT("")), {TEXT("RequestChangeNicknameNColor 15||57")}},
        {TEXT("RequestChangeNicknameNColor"), Nickname(0, TEXT("Hero")), {TEXT("RequestChangeNicknameNColor 0|Hero|57")}},
        {TEXT("RequestChangeNicknameNColor"), Nickname(16, TEXT("Hero")), {}},
        {TEXT("RequestChangeNicknameNColor"), Nickname(-1, TEXT("Hero")), {}},
    });
    EXPECT_EQ(EventCount(NicknameCameraChatLineEvent), 0);
    // Seventeen letters are refused too, but this time the player is told.
    ExpectSends({{TEXT("RequestChangeNicknameNColor"), Nickname(3, TEXT("Seventeen_Letters")), {}}});
    EXPECT_EQ(EventCount(NicknameCameraChatLineEvent), 1);
}

TEST_F(NicknameCameraRequestNativesTest, TheNpcZoomCameraEndsOnlyWhileItIsOn)
{
    // Both conditions are needed: the engine has a camera state and that state is the NPC zoom.
    // The three calls must then come in this order.
    const struct
    {
        UBOOL bHasCameraState;
        const TCHAR* State;
        TArray<FString> Calls;
    } Cases[] = {
        {1, TEXT("NpcZoomCameraState"), {TEXT("EndNpcZoomState"), TEXT("TurnOffCameraMode"), TEXT("OnCameraModeEnded")}},
        {1, TEXT("DefaultCameraState"), {}},
        {0, TEXT("NpcZoomCameraState"), {}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.State));
        Engine.bHasCameraState = Case.bHasCameraState;
        Engine.CameraState.StateName = Case.State;
        // The engine is shared by all rounds, so calls from the first case would otherwise count
        // in the next.
        Engine.CameraCalls.Empty();
        ExpectSends({{TEXT("RequestFinishNPCZoomCamera"), {}, {}}});
        EXPECT_TEXT_EQ(Engine.CameraCalls, Case.Calls);
    }
}

TEST_F(NicknameCameraRequestNativesTest, TheNativesWithoutWorkFinishTheirCallsAndSendNothing)
{
    ExpectSends({
        {TEXT("RequestFishRanking"), {}, {}},
        {TEXT("RequestChangeDiamondMesh"), {}, {}},
        {TEXT("RequestChangeParticleEmitter"), {}, {}},
        {TEXT("RequestCreateRainEffect"), {}, {}},
        {TEXT("RequestCreateSnowEffect"), {}, {}},
        {TEXT("RequestDeleteRainEffect"), {}, {}},
        {TEXT("RequestDeleteSnowEffect"), {}, {}},
    });
}
