// NCShortcutManager: the key bindings the server keeps for the player. The record: version (8),
// the count of modifiable groups, then per group its name, its state and its bindings (a count,
// then per binding the command id, the key, the two modifiers and the action as 32-bit values),
// then the two special keys. Texts use the archive's string form.
#include "Handlers/NCShortcutManager.h"

#include "Archive.h"
#include "Binding/ScriptStructsClientData.h"
#include "Chat/NCChatConsole.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace
{
// Five 32-bit values per binding: the least a binding takes in the record.
constexpr INT SavedBindingBytes = 5 * 4;
// A group's name and state (one byte each when empty) and its binding count.
constexpr INT SavedGroupBytes = 2 + 4;
const TCHAR* const UnsavedBindingsNotice =
    TEXT("Your key bindings could not be saved on the server: there are too many of them. Remove some and save again.");
}

struct NCShortcutManager::FReceivedGroup
{
    FString Name;
    FString State;
    TArray<FShortcutCommandItem> Items;
};

TArray<BYTE> NCShortcutManager::MakeSavedRecord() const
{
    FArrayWriter Writer(16000);
    INT Version = SavedRecordVersion;
    INT GroupCount = 0;
    for (const FShortcutGroup& Group : m_Groups)
        GroupCount += Group.Modifiable ? 1 : 0;
    Writer << Version << GroupCount;
    for (const FShortcutGroup& Group : m_Groups)
    {
        if (!Group.Modifiable)
            continue;
        FString Name = Group.Name;
        FString State = Group.State;
        INT BindingCount = Group.Bindings.Num();
        Writer << Name << State << BindingCount;
        for (const FKeyBinding& Binding : Group.Bindings)
        {
            FShortcutCommandItem Item;
            DecomposeKeyString(Binding.KeyString, Item);
            INT Values[5] = {Binding.CommandID, GetInputKey(Item.Key), GetInputKey(Item.subkey1),
                             GetInputKey(Item.subkey2), GetInputAction(Item.sAction)};
            for (INT& Value : Values)
                Writer << Value;
        }
    }
    INT SpecialKeys[2] = {m_SpecialKeys[0], m_SpecialKeys[1]};
    Writer << SpecialKeys[0] << SpecialKeys[1];
    return Writer.TakeWritten();
}

INT NCShortcutManager::RequestSave() const
{
    guard(NCShortcutManager::RequestSave);
    const TArray<BYTE> Record = MakeSavedRecord();
    if (!GConsoleWnd)
        return 1;
    if (Record.Num() <= MaxSavedRecordBytes)
    {
        GConsoleWnd->RequestSaveKeyMapping(Record.GetData(), Record.Num());
        return 1;
    }
    // The server keeps no more than this: the player is told, so the changes are not lost unseen.
    debugf(NAME_Warning, TEXT("ShortcutManager : key bindings of %d bytes are not saved; the server keeps %d at most"),
           Record.Num(), MaxSavedRecordBytes);
    GConsoleWnd->AddSystemMessage(UnsavedBindingsNotice, ChatNoSystemMessage, ChatNoticeKind);
    return 1;
    unguard;
}

// The groups and special keys of a record of this version; 0 for another version or a record cut
// short or holding more than its bytes can (logged).
UBOOL NCShortcutManager::ReadSavedRecord(const BYTE* Data, INT Size, TArray<FReceivedGroup>& Groups, INT SpecialKeys[2])
{
    FMemoryReader Reader(Data, Size);
    INT Version = 0;
    Reader << Version;
    if (Version != SavedRecordVersion)
    {
        debugf(TEXT("ShortcutManager : key bindings of version %d are not read"), Version);
        return 0;
    }
    INT GroupCount = 0;
    Reader << GroupCount;
    if (GroupCount < 0 || GroupCount > (Size - Reader.Tell()) / SavedGroupBytes)
        Reader.SetError();
    for (INT GroupIndex = 0; GroupIndex < GroupCount && !Reader.IsError(); ++GroupIndex)
    {
        FReceivedGroup& Group = Groups[Groups.Add(1)];
        INT BindingCount = 0;
        Reader << Group.Name << Group.State << BindingCount;
        if (BindingCount < 0 || BindingCount > (Size - Reader.Tell()) / SavedBindingBytes)
            Reader.SetError();
        for (INT Index = 0; Index < BindingCount && !Reader.IsError(); ++Index)
        {
            INT Values[5] = {};
            for (INT& Value : Values)
                Reader << Value;
            FShortcutCommandItem& Item = Group.Items[Group.Items.Add(1)];
            Item.id = Values[0];
            Item.sCommand = GetCommandFromID(Values[0]);
            Item.Key = NWndUtil::GetKeyStringFromInputKey(Values[1]);
            Item.subkey1 = NWndUtil::GetKeyStringFromInputKey(Values[2]);
            Item.subkey2 = NWndUtil::GetKeyStringFromInputKey(Values[3]);
            Item.sAction = NWndUtil::GetKeyStringFromInputAction(Values[4]);
            // Every binding carries its group's state, so that a group the record makes keeps its
            // state whichever binding makes it, one of an unknown id included.
            Item.sState = Group.State;
            if (Item.sCommand.IsEmpty())
                debugf(TEXT("Error! Received ID from server is wrong! Matching command is not exist in Shortcutalias.txt"));
        }
    }
    Reader << SpecialKeys[0] << SpecialKeys[1];
    if (Reader.IsError())
    {
        debugf(NAME_Warning, TEXT("ShortcutManager : the key bindings from the server are cut short; none is applied"));
        return 0;
    }
    return 1;
}

void NCShortcutManager::ReceiveData(const BYTE* Data, INT Size)
{
    guard(NCShortcutManager::ReceiveData);
    if (!Data || Size <= 0)
        return;
    TArray<FReceivedGroup> Groups;
    INT SpecialKeys[2] = {};
    if (ReadSavedRecord(Data, Size, Groups, SpecialKeys))
    {
        // Each binding of the record replaces the local binding of its command id. Every local
        // binding to replace goes before any binding of the record is set: removing them binding by
        // binding would also remove what the record itself set a moment before, whenever it binds
        // one command to two keys (a turn that these groups store as the sideways move is saved
        // under the move's id), and a saved binding would be lost at every read-back.
        for (const FReceivedGroup& Group : Groups)
        {
            for (const FShortcutCommandItem& Item : Group.Items)
                RemoveLocalCommand(Group.Name, Item.id);
        }
        for (const FReceivedGroup& Group : Groups)
        {
            for (const FShortcutCommandItem& Item : Group.Items)
                SetCommand(Group.Name, Item);
        }
        SetSpecialKey(TEXT("PKKey"), SpecialKeys[0]);
        SetSpecialKey(TEXT("StandingAttack"), SpecialKeys[1]);
    }
    ExecuteUIEvent(KeyMappingReceivedEvent, FString());
    unguard;
}
