// The engine's command interpreter as the client's builder commands reach it, and the shared
// record that keeps its commands in one order with the network's crest list reads
// (UNetworkHandler::GetUsingCrestList), since the crest refresh runs the one after the other.
// appResetBuilderEngineOps empties the record.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Log.h"
#include "String.h"

// The calls in order: "GetUsingCrestList", "StaticExec OBJ GARBAGE".
CORE_API TArray<FString>& BuilderEngineCalls();
CORE_API void appResetBuilderEngineOps();

// The engine's command interpreter (UObject::StaticExec); runs nothing here. 1.
CORE_API UBOOL appStaticExec(const TCHAR* Command, FOutputDevice& Ar);
