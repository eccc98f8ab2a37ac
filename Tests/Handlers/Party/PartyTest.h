// The fixture of the party and social handler tests: the handler console with the recorder
// listening to every event of these receivers (script and Flash text routes, and the system
// messages), texts of the game data they show, and the first modeless dialog box.
#pragma once

#include "../HandlerTest.h"

#include "Controls/NCModalessDialogBox.h"
#include "Flash/GFxUIManager.h"
#include "FlashParams.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "Handlers/PartyEventIDs.h"
#include "OptionGlobals.h"
#include "Window/UIEventIDs.h"
#include "Window/NCConsole.h"

// Prepares the global game data and the recorder on top of HandlerTest, so that a test can play a
// receiver and compare the events and texts that result. SetUp runs the base first, then stores
// message and looting texts, then registers the events to record. Derived fixtures call this SetUp
// before adding their own events, and TearDown in the opposite order. The accessors reach the
// console's data manager and dialog boxes for checks that events alone cannot make.
class PartyTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // Each text carries its own id, so a failed comparison shows which message was chosen. A
        // message raised without arguments keeps the two spaces around its emptied places, as in
        // "message 2125  ".
        for (const INT Id : {PartyWithdrawnMsg, PartyOustedMsg, PartyDismissedMsg, PartyJoinFailedMsg,
                             PartyWithdrawFailedMsg, PartyOustFailedMsg, JoinPartyRoomMsg, JoinCommandChannelMsg,
                             ChangeNameKindMsg})
            SetMessage(Id, *FString::Printf(TEXT("message %d $s1 $s2"), Id));
        SetMessage(PartyInviteIgnoredMsg, TEXT("You declined the invitation of $s1."));
        SetMessage(RenamePromptMsg, TEXT("Choose a new name for $s1."));
        const TCHAR* Looting[] = {TEXT("Finders keepers, $s1 asks"), TEXT("Random"), TEXT("Random with spoils"),
                                  TEXT("By turn"), TEXT("By turn with spoils")};
        // The same index picks the string id and its text, so the bound must not exceed the length
        // of either array.
        for (INT Type = 0; Type < 5; ++Type)
            GQvGameData->SetSystemString(LootingTypeStrings[Type], Looting[Type]);
        Recorder.Listen({ScriptMessageEvent,
                         PartyMemberCountEvent,
                         PartyAddMemberEvent,
                         PartyUpdateMemberEvent,
                         PartyDeleteMemberEvent,
                         PartyDeleteAllEvent,
                         PartyMemberRenamedEvent,
                         PartyMemberPositionEvent,
                         PartyPetAddEvent,
                         PartyPetUpdateEvent,
                         PartyPetDeleteEvent,
                         PartySummonAddEvent,
                         PartySummonUpdateEvent,
                         PartySummonDeleteEvent,
                         PartyMembershipEvent,
                         1180, 1050, 1110, 1182, 1052, 1112, 1183, 1053, 1113});
        Recorder.ListenFlash({PartyLootingModifyEvent, PartyLootingModifiedEvent, PartyDismissedFlashEvent,
                              PartyJoinedAsMemberFlashEvent, PartyJoinedAsMasterFlashEvent, PartyOustedFlashEvent,
                              PartyWithdrawnFlashEvent, PartyHandOverRefusedFlashEvent, PartyHandOverFlashEvent});
    }

    void TearDown() override
    {
        // The game data is global: texts left here would reach the next test.
        GQvGameData->Clear();
        HandlerTest::TearDown();
    }

    // Only the format is filled in. The loop in SetUp passes the buffer of a temporary string,
    // which ends with the call's statement, so the pointer must not be kept beyond it.
    static void SetMessage(INT Id, const TCHAR* Format)
    {
        FQvSystemMsgData Message;
        Message.Format = Format;
        GQvGameData->SetSystemMsgData(Id, Message);
    }

    NCDataManager* Data() { return Console->GetDataManager(); }
    // Index 1 is a different box from the one InvitationBox returns; the forced rename is read and
    // answered here.
    NCModalessDialogBox* DialogBox() const { return Console->GetConsole()->GetModalessDialogBox(1); }
    // The modeless box, where invitations ask.
    NCModalessDialogBox* InvitationBox() const { return Console->GetConsole()->GetModalessDialogBox(0); }
};
