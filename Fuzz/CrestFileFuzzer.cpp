// Feeds a picture file as the player may choose it for the clan crest, the alliance crest or the
// emblem: the crest checks and the prepared crest bitmap, the emblem checks, and the engine's
// converter on the same bytes. Whatever the bytes, reading must stay inside them, an accepted
// crest is exactly its prepared size with four top rows of colour 255, a refusal names messages,
// and the converter either writes a texture file or refuses.
//
// Input: the file's bytes.
#include "Core.h"

#include "Canvas.h"
#include "FileManager.h"
#include "Handlers/NCCrestFile.h"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace
{
void CheckCrest(const TArray<BYTE>& File, INT Width)
{
    const NCCrestFile::FCrestResult Crest = NCCrestFile::PrepareCrest(File, Width, 0, NCCrestFile::ClanCrestFailedMsg);
    if (Crest.Messages.Num() > 0)
    {
        if (Crest.Bitmap.Num() != 0 || Crest.Messages.Last() != NCCrestFile::ClanCrestFailedMsg)
            std::abort();
        return;
    }
    if (Crest.Bitmap.Num() != NCCrestFile::PixelOffset + Width * NCCrestFile::PreparedHeight)
        std::abort();
    for (INT At = NCCrestFile::PixelOffset + Width * NCCrestFile::CrestHeight; At < Crest.Bitmap.Num(); ++At)
    {
        if (Crest.Bitmap[At] != 0xFF)
            std::abort();
    }
}

FString WorkFile(const TCHAR* Extension)
{
    return FString::Printf(TEXT("/tmp/pandrel-crest-fuzz-%d.%s"), static_cast<INT>(getpid()), Extension);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    GLog->bEchoToStderr = 0;
    TArray<BYTE> File;
    File.Append(Data, static_cast<INT>(std::min<size_t>(Size, MAXINT)));
    CheckCrest(File, 8);
    CheckCrest(File, 16);
    const NCCrestFile::FEmblemResult Emblem = NCCrestFile::CheckEmblem(File);
    if ((Emblem.Kind == NCCrestFile::EMBLEM_Rejected) != (Emblem.Messages.Num() == 2))
        std::abort();

    const FString Source = WorkFile(TEXT("pic"));
    const FString Target = WorkFile(TEXT("dds"));
    if (!appSaveArrayToFile(File, *Source))
        return 0;
    UCanvas Canvas(1, 1);
    INT Written = 0;
    if (Canvas.MakeTextureToDXT3(*Source, *Target, Written, 1, 1, 1) && Written != GFileManager->FileSize(*Target))
        std::abort();
    Canvas.MakeBMPToDXT1(*Source, *Target, Written, 0);
    GFileManager->Delete(*Source);
    GFileManager->Delete(*Target);
    return 0;
}
