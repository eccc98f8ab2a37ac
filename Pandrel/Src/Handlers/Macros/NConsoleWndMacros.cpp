// The console's receivers of the player's macros: the server's macro list, one macro at a time,
// and the game's reports to the running macro.
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameData/NCDataManager.h"
#include "Handlers/MacroEventIDs.h"
#include "Handlers/NCMacroGameServices.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/UIEvent.h"

// Applies one change to the stored macros: 1 adds, 2 modifies and 0 deletes. The shortcut services
// are told afterwards, so they act on data that is already changed. Without a data manager nothing
// happens, and the services are not told either.
void NConsoleWnd::ReceiveMacroListInfo(INT, INT, const MacroRecord& Record, BYTE Change, INT MacroID)
{
    guard(NConsoleWnd::ReceiveMacroListInfo);
    if (!m_pDataManager)
        return;
    switch (Change)
    {
    case 1:
        m_pDataManager->MacroAdd(Record);
        // The services must hear the id of the macro just added, which comes from the record and
        // not from the argument.
        MacroID = Record.MacroID;
        break;
    case 2:
        m_pDataManager->MacroModify(Record);
        break;
    case 0:
        m_pDataManager->MacroDel(MacroID);
        break;
    // An unknown change leaves the stored macros alone but is still passed on to the shortcut
    // services below.
    default:
        break;
    }
    if (m_pMacroGameServices)
        m_pMacroGameServices->UpdateShortCutMacro(MacroID, Change);
    unguard;
}

void NConsoleWnd::ReceiveMacroListInfoEnd()
{
    guard(NConsoleWnd::ReceiveMacroListInfoEnd);
    // Sorting comes before the event, so a script that reads the list when the event arrives finds
    // it in order.
    if (m_pDataManager)
        m_pDataManager->MacroSort();
    ExecuteUIEvent(MacroListEndEvent, FString());
    unguard;
}

void NConsoleWnd::SetUpMacroHitTime(INT SkillID, INT, INT Milliseconds)
{
    guard(NConsoleWnd::SetUpMacroHitTime);
    if (m_pDataManager)
        m_pDataManager->MacroSetUpHitTime(SkillID, Milliseconds);
    unguard;
}

void NConsoleWnd::NotifyToPickUpMacro()
{
    guard(NConsoleWnd::NotifyToPickUpMacro);
    if (m_pDataManager)
        m_pDataManager->MacroNotifyToPickUp();
    unguard;
}

void NConsoleWnd::SetUpMacroTarget()
{
    guard(NConsoleWnd::SetUpMacroTarget);
    if (m_pDataManager)
        m_pDataManager->MacroSetUpTarget();
    unguard;
}

void NConsoleWnd::StopAllMacro()
{
    guard(NConsoleWnd::StopAllMacro);
    if (m_pDataManager)
        m_pDataManager->MacroStopAllExecution();
    unguard;
}

void NConsoleWnd::ShowMessageDialogBox(INT SystemMsgID)
{
    NCDialogBoxInfo Info;
    Info.DialogID = NCDialogBoxInfo::MessageBoxDialogID;
    Info.SetMessage(SystemMsgID);
    ShowDialogBox(&Info);
}

namespace
{
// A macro of the list as values: change, macro id, the record's id, name, description, icon
// word and entry count, then per entry its number, kind, two values and line.
void ReceiveMacroListInfoValues(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // Each read takes the next value, so the order of these lines is the format itself and must
    // change together with the registered pattern.
    NCReceiverValues Values(Stack, Name);
    const INT Change = Values.ReadInt();
    const INT MacroID = Values.ReadInt();
    MacroRecord Record;
    Record.MacroID = Values.ReadInt();
    Record.Name = Values.ReadText();
    Record.Description = Values.ReadText();
    Record.IconWord = static_cast<DWORD>(Values.ReadInt());
    // The 5 equals the number of values the loop reads for one entry.
    Record.EntryCount = Values.ReadCountUpTo(MacroRecord::MaxEntries, 5);
    for (INT Index = 0; Index < Record.EntryCount && Values.IsValid(); ++Index)
    {
        MacroRecordEntry& Entry = Record.Entries[Index];
        Entry.Number = Values.ReadSignedByte();
        Entry.Kind = Values.ReadSignedByte();
        Entry.ValueA = Values.ReadInt();
        Entry.ValueB = Values.ReadSignedByte();
        Entry.Line = Values.ReadText();
    }
    // A record that broke off while being read is dropped whole, so a half-filled macro does not
    // reach the list.
    if (Values.IsValid())
        Console.ReceiveMacroListInfo(0, 0, Record, static_cast<BYTE>(Change), MacroID);
}

// The constant exists for its initializer, which registers the receivers when statics are set up;
// the 1 only gives it a value.
const UBOOL MacroReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The pattern's seven letters match the seven reads ahead of the entries: five
             // numbers and two texts.
             FReceiverEntry{TEXT("ReceiveMacroListInfo"), TEXT("iiittii+"), &ReceiveMacroListInfoValues},
             ArgsReceiver<&NConsoleWnd::ReceiveMacroListInfoEnd>(TEXT("ReceiveMacroListInfoEnd")),
             ArgsReceiver<&NConsoleWnd::SetUpMacroHitTime>(TEXT("SetUpMacroHitTime")),
             ArgsReceiver<&NConsoleWnd::NotifyToPickUpMacro>(TEXT("NotifyToPickUpMacro")),
             ArgsReceiver<&NConsoleWnd::SetUpMacroTarget>(TEXT("SetUpMacroTarget")),
             ArgsReceiver<&NConsoleWnd::StopAllMacro>(TEXT("StopAllMacro")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
