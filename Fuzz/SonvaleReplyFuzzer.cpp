// Reads the input as the music companion's reply (UTF-8) and, when it parses, raises nothing
// here but checks the state: a reply that parses must parse again to the same state.
#include "Core.h"
#include "Handlers/QvSonvaleXMLManager.h"

#include <cstdlib>
#include <string>

namespace
{
bool SameState(const QvSonvaleData& A, const QvSonvaleData& B)
{
    return A.IsRadioMode == B.IsRadioMode && A.CurrentPlayListName.Equals(B.CurrentPlayListName) &&
           A.IsEnablePlayListPrevButton == B.IsEnablePlayListPrevButton &&
           A.IsEnablePlayListNextButton == B.IsEnablePlayListNextButton &&
           A.CurrentPlaySongName.Equals(B.CurrentPlaySongName) && A.IsEnableSongPrevButton == B.IsEnableSongPrevButton &&
           A.IsEnableSongNextButton == B.IsEnableSongNextButton && A.IsPlayingNow == B.IsPlayingNow &&
           A.Volume == B.Volume;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    GLog->bEchoToStderr = 0;
    const FString Reply = FString::FromUtf8(std::string(reinterpret_cast<const char*>(Data), Size));
    QvSonvaleData First;
    FString Error;
    if (!QvSonvaleXMLManager::ParseReply(Reply, First, Error))
    {
        if (Error.Len() == 0)
            std::abort();
        return 0;
    }
    QvSonvaleData Second;
    if (!QvSonvaleXMLManager::ParseReply(Reply, Second, Error) || !SameState(First, Second))
        std::abort();
    return 0;
}
