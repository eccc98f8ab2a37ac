#include "Controls/NCDialogBoxInfo.h"

#include "GameData.h"

void NCDialogBoxInfo::SetMessage(INT SystemMsgID)
{
    const FQvSystemMsgData* Record =
        SystemMsgID <= FQvGameData::MaxSystemMessages - 1 ? GQvGameData->GetSystemMsgData(SystemMsgID) : nullptr;
    const UBOOL bHasText = Record && !Record->Format.IsEmpty();
    Message = bHasText ? Record->Format : FString();
    SoundName = bHasText ? Record->SoundName : FString();
    VoiceName = bHasText ? Record->VoiceName : FString();
}

void NCDialogBoxInfo::SetReserved(INT First, INT, INT Third)
{
    Reserved[0] = First;
    Reserved[1] = -1;
    Reserved[2] = Third;
}
