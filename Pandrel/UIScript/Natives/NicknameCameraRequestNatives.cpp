// Request natives of UUIScript outside the larger groups: the nickname and its colour, checked
// before they are sent; the end of the NPC zoom camera, which is the engine's and not the
// server's; and the fishing ranking and weather-effect natives, whose work is not the UI's: they
// finish their (empty) parameter lists and do nothing else.
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/UIScript.h"
#include "Window/NWndUtil.h"

// Checks and forwards a nickname change, ends the NPC zoom camera, and accepts several effect and
// ranking calls that have no effect here. The nickname goes to the network handler as a named
// request with text arguments, while the camera work stays inside the engine object reached
// through the console window. None of the natives returns a value, so a refused call looks to the
// script like one that was carried out.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestChangeNicknameNColor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestFinishNPCZoomCamera)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestFishRanking)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestChangeDiamondMesh)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestChangeParticleEmitter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCreateRainEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestCreateSnowEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDeleteRainEffect)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, RequestDeleteSnowEffect)

namespace
{
// Valid colour indices run from 0 to 15; 16 is already refused.
constexpr INT NicknameCameraColorCount = 16;
const TCHAR* const NicknameCameraNpcZoomState = TEXT("NpcZoomCameraState");
}

void UUIScript::execRequestChangeNicknameNColor(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestChangeNicknameNColor);
    const INT ColorIndex = ReadParam<INT>(Stack);
    const FString Nickname = ReadParam<FString>(Stack);
    const FItemID Item = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    // The parameters are finished before this check, so a refused call still leaves the script
    // stack past its arguments.
    if (ColorIndex < 0 || ColorIndex >= NicknameCameraColorCount || !NWndUtil::IsValidNickname(Nickname))
        return;
    // The arguments travel as text in this order: colour 3, nickname Abc and an item of class 100
    // become "3", "Abc", "100". Of the item's id, just ClassID is sent.
    if (UNetworkHandler* Network = GetRequestNetwork())
        Network->RequestWithArguments(TEXT("RequestChangeNicknameNColor"),
                                      {appItoa(ColorIndex), Nickname, appItoa(Item.ClassID)});
    unguard;
}

void UUIScript::execRequestFinishNPCZoomCamera(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestFinishNPCZoomCamera);
    FinishParams(Stack);
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UGameEngine::FCameraState* Camera = Engine ? Engine->GetCameraState() : nullptr;
    // Another camera state is left alone, so a late or repeated call does not end a mode that this
    // native is not meant for. A non-null Camera also means that Engine is set, which the calls
    // below rely on.
    if (!Camera || Camera->GetStateName() != NicknameCameraNpcZoomState)
        return;
    // The state ends its zoom first, then the engine leaves camera mode, and then the state is
    // told. Camera is used again after TurnOffCameraMode, so the state object must outlive that
    // call.
    Camera->EndNpcZoomState();
    Engine->TurnOffCameraMode();
    Camera->OnCameraModeEnded();
    unguard;
}

void UUIScript::execRequestFishRanking(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestFishRanking);
    // Needed even with nothing to do: the call's parameter list has to be closed before the script
    // goes on.
    FinishParams(Stack);
    unguard;
}

void UUIScript::execRequestChangeDiamondMesh(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestChangeDiamondMesh);
    FinishParams(Stack);
    unguard;
}

void UUIScript::execRequestChangeParticleEmitter(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestChangeParticleEmitter);
    FinishParams(Stack);
    unguard;
}

void UUIScript::execRequestCreateRainEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCreateRainEffect);
    FinishParams(Stack);
    unguard;
}

void UUIScript::execRequestCreateSnowEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestCreateSnowEffect);
    FinishParams(Stack);
    unguard;
}

void UUIScript::execRequestDeleteRainEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDeleteRainEffect);
    FinishParams(Stack);
    unguard;
}

void UUIScript::execRequestDeleteSnowEffect(FFrame& Stack, void* const)
{
    guard(UUIScript::execRequestDeleteSnowEffect);
    FinishParams(Stack);
    unguard;
}
