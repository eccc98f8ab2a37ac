// NCDialogBoxInfo: the description of a dialog-box request that the console hands to the root
// window's modeless dialog boxes (NConsoleWnd::ShowDialogBox): which dialog, which box, the
// message, the gauge and the values the answer carries back.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCWindowBase;

struct PANDREL_API NCDialogBoxInfo
{
    DECLARE_GMALLOC_NEW

    // Sets the message text; empty for null.
    void SetMessage(const TCHAR* Text) { Message = Text; }
    // The message, sound and voice of system message Id; all empty for an id above 9,999 or a
    // message without text.
    void SetMessage(INT SystemMsgID);
    // Stores First, -1 and Third; the second value is not taken.
    void SetReserved(INT First, INT, INT Third);

    // The dialogs the module itself asks for: a single-button message box, a confirmation.
    static constexpr INT MessageBoxDialogID = 30;
    static constexpr INT ConfirmDialogID = 53;

    // 28 server close, 30 script message box, 31, 53 confirmation, 71 name change, ...
    INT DialogID = 0;
    NCWindowBase* TargetWnd = nullptr;
    // Set: the root window's first modeless dialog box; clear: the second.
    INT bFirstDialog = 0;
    INT Value = 0;
    INT bGauge = 0;
    INT GaugeValue = 0;
    INT Reserved[3] = {};
    FString Message;
    FString SoundName;
    FString VoiceName;
};
