// BeautyshopWnd_GFxDelegate: the callback set of the Flash beauty shop (handler id 12). While the
// shop is open the engine shows the shop's own level with its camera actor: the callbacks place a
// preview copy of the player there, move and turn the camera, play the shop sound of the body's
// size, lower the render detail, put the picked styles on the preview and send the shop's
// requests; leaving restores the player's render settings and returns to the game. Each callback
// writes a trace of its call to the UI debug window (some to the log too) and does nothing when
// the call has no movie.
#pragma once

#include "Flash/FxDelegate.h"

class User;

class PANDREL_API BeautyshopWnd_GFxDelegate : public FxDelegateHandler
{
public:
    // The preview copy of the player in the shop's level; null while there is none.
    static const User* GetPreviewUser();

    void Accept(CallbackProcessor& Processor) override;

    // Optional (number, number): a second number not 0 restores the player's render settings
    // before the shop forces its own again.
    static void OpenBeautyshop(const FxDelegateArgs& Params);
    static void ExitBeautyshop(const FxDelegateArgs& Params);
    // (hair style, hair colour, face); -1 keeps the player's own.
    static void PickedStyle(const FxDelegateArgs& Params);
    static void IsSuccessSettingBeautyItem(const FxDelegateArgs& Params);
    static void RequestBeautyItemList(const FxDelegateArgs& Params);
    static void RequestResetShopItemList(const FxDelegateArgs& Params);
    static void RequestResetBeauty(const FxDelegateArgs& Params);
    // The decimal amount of an 8-bit string in the reading form with the currency word.
    static void GetZovuzString(const FxDelegateArgs& Params);
    // 0 turns the camera one way, 1 the other, 2 stops it.
    static void TurnTo(const FxDelegateArgs& Params);
    // 0 the normal camera, 1 the close-up.
    static void ZoomInOut(const FxDelegateArgs& Params);
    static void UseSocialAction(const FxDelegateArgs& Params);
};
