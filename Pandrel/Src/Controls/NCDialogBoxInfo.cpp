/*
 * Fills in what a dialog box is to present: message text with its sound and voice names, looked up
 * by ID, plus targets and reserved numbers.
 */
#include "Controls/NCDialogBoxInfo.h"

#include "GameData.h"

void NCDialogBoxInfo::SetMessage(INT SystemMsgID)
{
    const UBOOL bKnownId = SystemMsgID <= FQvGameData::MaxSystemMessages - 1;
    const FQvSystemMsgData* Record = bKnownId ? GQvGameData->GetSystemMsgData(SystemMsgID) : nullptr;
    Message = Record ? Record->Format : FString();
    // A record with empty text blanks the message but keeps the earlier sound and voice names; a
    // missing record clears all three.
    if (Record && Record->Format.IsEmpty())
        return;
    SoundName = Record ? Record->SoundName : FString();
    VoiceName = Record ? Record->VoiceName : FString();
}

void NCDialogBoxInfo::SetTarget(const TCHAR* First, const TCHAR* Second, const TCHAR* Third)
{
    Targets[0] = First;
    Targets[1] = Second;
    Targets[2] = Third;
}

void NCDialogBoxInfo::SetReserved(INT First, INT, INT Third)
{
    Reserved[0] = First;
    Reserved[1] = -1;
    Reserved[2] = Third;
}
