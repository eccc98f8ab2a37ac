// NCDialogBoxInfo: the description of a dialog-box request that the console hands to the root
// window's modeless dialog boxes (NConsoleWnd::ShowDialogBox): which dialog, which box, the
// message, the edit field, the time-out bar and the values the answer carries back. The box
// copies what it needs; the record lives for one ShowDialogBox call.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCWindowBase;

struct PANDREL_API NCDialogBoxInfo
{
    DECLARE_GMALLOC_NEW

    // Sets the message text (placeholders still to fill); empty for null.
    void SetMessage(const TCHAR* Text) { Message = Text; }
    // The message, sound and voice of system message Id; all empty for an id above 9,999, only
    // the message emptied for a message without text.
    void SetMessage(INT SystemMsgID);
    // A text already composed (from the server or the system messages): shown as it is, never
    // composed a second time, so its "$" and "%" stay.
    void SetComposedMessage(const FString& Text) { FormattedMessage = Text; }
    // Each target is the given text, empty for null.
    void SetTarget(const TCHAR* First, const TCHAR* Second, const TCHAR* Third);
    // Stores First, -1 and Third; the second value is not taken.
    void SetReserved(INT First, INT, INT Third);
    // The reserved string; empty for null.
    void SetReserved(const TCHAR* Text) { ReservedString = Text; }

    // The dialogs the module itself asks for: a single-button message box, a confirmation.
    static constexpr INT MessageBoxDialogID = 30;
    static constexpr INT ConfirmDialogID = 53;
    static constexpr INT DefaultEditType = 3;
    static constexpr INT DefaultProgressTime = 10000;

    // Selects the answer of the modeless box; -1 none.
    INT DialogID = -1;
    // The edit field's type: 0 default, 1 chat, 2 password, 3 number, 5 date, 6 time.
    INT EditType = DefaultEditType;
    // The window dialog 44 notifies when the player confirms; may be null.
    NCWindowBase* TargetWnd = nullptr;
    // Set: the root window's first modeless dialog box; clear: the second.
    INT bFirstDialog = 1;
    INT bUseEditBox = 0;
    // The time-out bar, in milliseconds.
    INT bShowProgress = 0;
    INT ProgressTime = DefaultProgressTime;
    FString Message;
    // The message with its targets filled in (ShowDialogBox), or a text composed by the caller.
    FString FormattedMessage;
    FString Targets[3];
    FString ReservedString;
    INT Reserved[3] = {};
    // Preset in the edit field.
    FString EditText;
    FString SoundName;
    FString VoiceName;
};
