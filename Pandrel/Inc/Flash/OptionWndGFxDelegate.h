// OptionWnd_GFxDelegate: the callback set (handler id 9) of the Flash options window. Its
// callbacks read and write the options of "Option.ini" through the option manager and the chat
// filter flags of "ChatFilter.ini", change the engine's graphics settings at once (or mark a
// pending display change for the engine to apply), report what the display can do, list the
// display modes, and switch a few game settings. A setter acts only on exactly its arguments of
// their types and answers nothing; a getter answers whenever the call has a movie.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API OptionWnd_GFxDelegate : public FxDelegateHandler
{
public:
    // The bounds of the number of characters drawn, and the room of the display-mode lists.
    static constexpr INT MinRenderCharacters = 10;
    static constexpr INT MaxRenderCharacters = 10000;
    static constexpr INT MaxDisplayModes = 100;
    // The render device's capability code of high dynamic range.
    static constexpr INT HDRCapability = 16;
    // The UI events that tell that entering chat was switched on, and off.
    static constexpr INT EnterChattingOnEvent = 5090;
    static constexpr INT EnterChattingOffEvent = 5091;

    void Accept(CallbackProcessor& Processor) override;

    // Option files: {"value", "result"} from the option manager, and its setters.
    static void SetOptionBool(const FxDelegateArgs& Params);
    static void SetOptionInt(const FxDelegateArgs& Params);
    static void SetOptionFloat(const FxDelegateArgs& Params);
    static void SetOptionString(const FxDelegateArgs& Params);
    static void GetOptionBool(const FxDelegateArgs& Params);
    static void GetOptionInt(const FxDelegateArgs& Params);
    static void GetOptionFloat(const FxDelegateArgs& Params);
    static void GetOptionString(const FxDelegateArgs& Params);
    // The chat filter: {"Value", "Result"} from "ChatFilter.ini" (the chat-entry flags of
    // section "Global" from their globals when the file lacks them), and its setter.
    static void SetChatFilterBool(const FxDelegateArgs& Params);
    static void GetChatFilterBool(const FxDelegateArgs& Params);

    // Display modes: the list, the refresh rates of a size, and the index of the current or the
    // desktop's mode (-1 when the list has none).
    static void GetResolutionList(const FxDelegateArgs& Params);
    static void GetRefreshRateList(const FxDelegateArgs& Params);
    static void GetResolutionIndex(const FxDelegateArgs& Params);
    static void GetScreenResolutionIndex(const FxDelegateArgs& Params);
    static void SetResolution(const FxDelegateArgs& Params);
    static void SetDefaultPosition(const FxDelegateArgs& Params);
    static void SetFullScreen(const FxDelegateArgs& Params);
    static void ChangeFullScreenMode(const FxDelegateArgs& Params);
    static void GetScreenMode(const FxDelegateArgs& Params);

    // The client's language and what the machine can do.
    static void IsEnableEngSelection(const FxDelegateArgs& Params);
    static void GetLanguage(const FxDelegateArgs& Params);
    static void CanUseAudio(const FxDelegateArgs& Params);
    static void CanUseJoystick(const FxDelegateArgs& Params);
    static void CanUseHDR(const FxDelegateArgs& Params);
    static void GetMultiSample(const FxDelegateArgs& Params);
    static void GetShaderVersion(const FxDelegateArgs& Params);

    // Graphics settings.
    static void SetTextureDetail(const FxDelegateArgs& Params);
    static void SetModelingDetail(const FxDelegateArgs& Params);
    static void SetMotionDetail(const FxDelegateArgs& Params);
    static void SetEffectDetail(const FxDelegateArgs& Params);
    static void SetShadow(const FxDelegateArgs& Params);
    static void SetBackgroundEffect(const FxDelegateArgs& Params);
    static void SetTerrainClippingRange(const FxDelegateArgs& Params);
    static void SetPawnClippingRange(const FxDelegateArgs& Params);
    static void SetReflectionEffect(const FxDelegateArgs& Params);
    static void SetAntialiasing(const FxDelegateArgs& Params);
    static void SetHDR(const FxDelegateArgs& Params);
    static void SetWeatherEffect(const FxDelegateArgs& Params);
    static void SetQvShader(const FxDelegateArgs& Params);
    static void SetDOF(const FxDelegateArgs& Params);
    static void SetDepthBufferShadow(const FxDelegateArgs& Params);
    static void SetShaderWaterEffect(const FxDelegateArgs& Params);
    static void SetRenderCharacterCount(const FxDelegateArgs& Params);

    // Game settings and requests.
    static void SetIgnorePartyInviting(const FxDelegateArgs& Params);
    static void SetIgnoreFriendInviting(const FxDelegateArgs& Params);
    static void SetFixedDefaultCamera(const FxDelegateArgs& Params);
    static void ApplyOptionToDamageText(const FxDelegateArgs& Params);
    static void RequestPartyLootingModifyAgreement(const FxDelegateArgs& Params);
};
