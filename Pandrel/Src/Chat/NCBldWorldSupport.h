// What the world's builder commands share: the console's outputs (the chat notice, the on/off
// line, the debug line that shows nothing), the engine and the player's controller and pawns.
#pragma once

#include "Core.h"

class AQuorvanePlayerController;
class APawn;
class NConsoleWnd;
class UGameEngine;

// A chat notice: no system message id, the notice kind.
void BldNotice(const FString& Text);
// "<Label>On" or "<Label>Off" in the chat.
void BldOnOffNotice(const TCHAR* Label, UBOOL bOn);
// The console's debug line (which shows nothing).
void BldDebugNotice(const FString& Text);
// "ON" or "OFF".
const TCHAR* BldOnOff(INT bOn);

UGameEngine* BldEngine();
// The controller of the engine's first viewport; null for none.
AQuorvanePlayerController* BldPlayerController();
// The pawn of that controller; null for none.
APawn* BldPlayerPawn();
// The player's own pawn as the console knows it; null for none.
APawn* BldPlayerSelfPawn();
