/*
 * Keeps one process-wide list of the commands handed to appStaticExec, which notes them without
 * running anything and reports success.
 */
#include "BuilderEngineOps.h"

TArray<FString>& BuilderEngineCalls()
{
    static TArray<FString> Calls;
    return Calls;
}

void appResetBuilderEngineOps()
{
    BuilderEngineCalls().Empty();
}

UBOOL appStaticExec(const TCHAR* Command, FOutputDevice&)
{
    BuilderEngineCalls().AddItem(FString(TEXT("StaticExec ")) + (Command ? Command : TEXT("")));
    return 1;
}
