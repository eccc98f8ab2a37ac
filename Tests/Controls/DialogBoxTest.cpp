// The dialog boxes of the root window: the warning box's sizes, modal life and exit on OK; the
// modeless question box's answers for every dialog id and way of answering, each question
// answered exactly once; the console showing questions and system-message popups; paint.
#include "ControlsTest.h"
#include "TempCurrentFolderTest.h"

#include "GameData.h"
#include "NetworkHandler.h"
#include "Controls/NCDialogBox.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "Controls/NCProgressCtrl.h"
#include "TextControls/NCEditBox.h"
#include "Window/WindowMessages.h"

namespace
{
constexpr WPARAM BackspaceKey = 8;

// The ways a question is answered.
enum EDialogAnswer
{
    DA_OK,
    DA_Cancel,
    DA_Enter,
    DA_TimeOut,
    DA_EditOK,
    DA_EditCancel,
    DA_CloseRequest,
};

// The boxes keep their places in "WindowsInfo.ini" of the current folder: each test runs in a
// scratch folder.
class DialogBoxTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Scratch.Enter());
        ControlsTest::SetUp();
    }
    void TearDown() override
    {
        ControlsTest::TearDown();
        Scratch.Leave();
    }

    NCModalessDialogBox* Box(UBOOL bFirst = 1) const { return Root()->GetModalessDialogBox(bFirst); }
    NCWarningDialogBox* Warning() const { return Root()->GetWarningDialogBox(); }
    UNetworkHandler* Network() { return Engine.GetNetworkHandler(); }

    // A question with reserved id 7, reserved 3 9, reserved string "Rival" and, with an edit
    // field for text, "Typed" typed into it.
    NCDialogBoxInfo Question(INT DialogID, UBOOL bFirst, UBOOL bEdit = 0, UBOOL bTimeOut = 0) const
    {
        NCDialogBoxInfo Info;
        Info.DialogID = DialogID;
        Info.bFirstDialog = bFirst;
        Info.bUseEditBox = bEdit;
        Info.EditType = 0;
        Info.EditText = TEXT("Typed");
        Info.bShowProgress = bTimeOut;
        Info.SetMessage(TEXT("A question?"));
        Info.SetReserved(7, -1, 9);
        Info.SetReserved(TEXT("Rival"));
        return Info;
    }

    INT Ask(NCDialogBoxInfo Info)
    {
        const INT Shown = Console->ShowDialogBox(&Info);
        Network()->ClearRequests();
        return Shown;
    }

    void Answer(NCModalessDialogBox* Target, EDialogAnswer How)
    {
        switch (How)
        {
        case DA_OK:
            Target->DispatchWndMsg(WM_NC_NOTIFY, NCModalessDialogBox::OKButtonID, 0);
            break;
        case DA_Cancel:
            Target->DispatchWndMsg(WM_NC_NOTIFY, NCModalessDialogBox::CancelButtonID, 0);
            break;
        case DA_Enter:
            Target->DispatchWndMsg(WM_KEYDOWN, NCModalessDialogBox::EnterKey, 0);
            Target->DispatchWndMsg(WM_KEYUP, NCModalessDialogBox::EnterKey, 0);
            break;
        case DA_TimeOut:
            // The bar counts the frame's time when it is drawn.
            Tick(1, 10.5f);
            Paint();
            break;
        case DA_EditOK:
        case DA_EditCancel:
            Target->DispatchWndMsg(WM_NC_NOTIFY, NCModalessDialogBox::EditFieldID, How == DA_EditOK ? 1 : 0);
            break;
        case DA_CloseRequest:
            Target->DispatchWndMsg(WM_NC_NOTIFY, NCModalessDialogBox::CloseRequestID, 0);
            break;
        }
    }

    // The player clicks the box's OK button.
    void ClickOK(NCModalessDialogBox* Target)
    {
        const NCRect Button = Target->GetOKButton()->GetWindowRect();
        const INT X = static_cast<INT>(Button.X) + 5;
        const INT Y = static_cast<INT>(Button.Y) + 5;
        MoveTo(X, Y);
        Press(X, Y);
        Release(X, Y);
    }

    // Paints, then answers every draw of the texture, "X Y Width Height".
    TArray<FString> DrawsOf(const TCHAR* TextureName)
    {
        Paint();
        TArray<FString> Draws;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            const UTexture* Texture = dynamic_cast<const UTexture*>(Call.Material);
            // Texture names keep the spelling the name table met first: compared without case.
            if (Texture && Texture->GetName() == FString(TextureName))
                Draws.AddItem(FString::Printf(TEXT("%d %d %d %d"), INT(Call.X), INT(Call.Y), INT(Call.Width),
                                              INT(Call.Height)));
        }
        return Draws;
    }

    // Types the text into the focused window.
    void Type(const TCHAR* Text)
    {
        for (const TCHAR* Ch = Text; *Ch; ++Ch)
            Send(WM_CHAR, static_cast<WPARAM>(*Ch), 0);
    }

    // The requests sent so far, "Name argument ...".
    TArray<FString> Requests()
    {
        TArray<FString> Lines;
        for (const FNetworkRequest& Request : Network()->GetRequests())
        {
            FString Line = Request.Operation;
            for (const FString& Argument : Request.Arguments)
                Line += FString(TEXT(" ")) + Argument;
            Lines.AddItem(Line);
        }
        return Lines;
    }

    FTempCurrentFolder Scratch;
};

struct FAnswerCase
{
    INT DialogID;
    UBOOL bFirst;
    UBOOL bEdit;
    UBOOL bTimeOut;
    EDialogAnswer How;
    std::vector<const TCHAR*> Expected;
    // Whether the box is still open with the question afterwards.
    UBOOL bStaysOpen;
};

TArray<FString> Texts(const std::vector<const TCHAR*>& Lines)
{
    TArray<FString> Out;
    for (const TCHAR* Line : Lines)
        Out.AddItem(Line);
    return Out;
}
}

TEST_F(DialogBoxTest, TheRootWindowKeepsAWarningBoxAndTwoHiddenQuestionBoxes)
{
    ASSERT_NE(Warning(), nullptr);
    ASSERT_NE(Box(1), nullptr);
    ASSERT_NE(Box(0), nullptr);
    EXPECT_NE(Box(1), Box(0));
    EXPECT_FALSE(Warning()->IsShowWindow(0));
    EXPECT_FALSE(Box(1)->IsShowWindow(0));
    EXPECT_EQ(Warning()->GetWindowRect(),
              (NCRect{FLOAT((GSEKScreenX - 256) / 2), FLOAT((GSEKScreenY - 108) / 2), 256.f, 108.f}));
    EXPECT_EQ(Box(1)->GetDialogID(), -1);
}

TEST_F(DialogBoxTest, TheWarningBoxSizesOnceAndPlacesItsButton)
{
    NCWarningDialogBox* Box = Warning();
    const NCRect Created = Box->GetWindowRect();
    Box->SetWarningSizeOnce(0);
    EXPECT_EQ(Box->GetWindowRect(), Created);
    for (const INT Outside : {2, -1})
    {
        Box->SetWarningSizeOnce(Outside);
        EXPECT_EQ(Box->GetSizeIndex(), 0);
        EXPECT_EQ(Box->GetWindowRect(), Created);
    }

    Box->SetWarningSizeOnce(1);
    const NCRect Large{FLOAT((GSEKScreenX - 288) / 2), FLOAT((GSEKScreenY - 140) / 2), 288.f, 140.f};
    EXPECT_EQ(Box->GetWindowRect(), Large);
    EXPECT_EQ(Box->GetOKButton()->GetWindowRect(), (NCRect{Large.X + 106.f, Large.Y + 108.f, 76.f, 27.f}));
}

TEST_F(DialogBoxTest, AShownWarningLeavesOnlyThroughOKWhichResetsItsSize)
{
    Console->ShowWarningMessage(TEXT("The connection was lost."), 0, 1);
    NCWarningDialogBox* Box = Warning();
    EXPECT_TRUE(Box->IsShowWindow(0));
    EXPECT_TRUE(Box->GetWindowStyle() & NCWS_InModalList);
    EXPECT_TRUE(Box->GetWindowStyle() & NCWS_AlwaysOnTop);
    EXPECT_TEXT_EQ(Box->GetWarningMessage(), TEXT("The connection was lost."));

    Box->HideWindow();
    EXPECT_TRUE(Box->IsShowWindow(0));

    Box->DispatchWndMsg(WM_NC_NOTIFY, NCWarningDialogBox::OKButtonID, 0);
    EXPECT_FALSE(Box->IsShowWindow(0));
    EXPECT_FALSE(Box->GetWindowStyle() & NCWS_InModalList);
    EXPECT_EQ(Box->GetSizeIndex(), 0);
    EXPECT_EQ(Box->GetWindowRect().Width, 256.f);
    EXPECT_FALSE(GIsRequestingExit);
}

TEST_F(DialogBoxTest, ExitArmedWithoutATextEndsTheApplicationOnTheNextWarningsOK)
{
    Console->ShowWarningMessage(nullptr, 1, 0);
    EXPECT_FALSE(Warning()->IsShowWindow(0));
    Console->ShowWarningMessage(TEXT("Closing."), 0, 0);
    Release(0, 0);
    Warning()->DispatchWndMsg(WM_NC_NOTIFY, NCWarningDialogBox::OKButtonID, 0);
    EXPECT_TRUE(GIsRequestingExit);
}

TEST_F(DialogBoxTest, ADialogRecordStartsEmptyAndTakesSystemMessages)
{
    FQvSystemMsgData Record;
    Record.Format = TEXT("Join the party?");
    Record.SoundName = TEXT("ItemSound.ask");
    Record.VoiceName = TEXT("Voice.ask");
    GQvGameData->SetSystemMsgData(12, Record);

    NCDialogBoxInfo Info;
    EXPECT_EQ(Info.DialogID, -1);
    EXPECT_EQ(Info.EditType, 3);
    EXPECT_EQ(Info.bFirstDialog, 1);
    EXPECT_EQ(Info.ProgressTime, 10000);
    Info.SetMessage(12);
    EXPECT_TEXT_EQ(Info.Message, TEXT("Join the party?"));
    EXPECT_TEXT_EQ(Info.SoundName, TEXT("ItemSound.ask"));
    EXPECT_TEXT_EQ(Info.VoiceName, TEXT("Voice.ask"));
    Info.SetMessage(10000);
    EXPECT_TEXT_EQ(Info.Message, TEXT(""));
    EXPECT_TEXT_EQ(Info.SoundName, TEXT(""));
    EXPECT_TEXT_EQ(Info.VoiceName, TEXT(""));
    Info.SetReserved(5, 6, 7);
    EXPECT_EQ(Info.Reserved[1], -1);
}

TEST_F(DialogBoxTest, EveryWayOfAnsweringSendsTheDialogsRequest)
{
    const FAnswerCase Cases[] = {
        {10, 0, 0, 1, DA_OK, {TEXT("AnswerJoinParty 1")}, 0},
        {10, 0, 0, 1, DA_Cancel, {TEXT("AnswerJoinParty 0")}, 0},
        {10, 0, 0, 1, DA_Enter, {}, 1},
        {10, 0, 0, 1, DA_TimeOut, {TEXT("AnswerJoinParty 0")}, 0},
        {14, 0, 0, 1, DA_Enter, {TEXT("RequestAnswerJoinPledge 0")}, 0},
        {17, 1, 1, 0, DA_OK, {}, 0},
        {17, 1, 1, 0, DA_Cancel, {}, 0},
        {17, 1, 1, 0, DA_Enter, {}, 0},
        {18, 1, 1, 0, DA_OK, {}, 0},
        {18, 1, 1, 0, DA_CloseRequest, {}, 0},
        {19, 0, 0, 1, DA_OK, {TEXT("RequestReplyStartPledgeWar Rival 1")}, 0},
        {19, 0, 0, 1, DA_Cancel, {TEXT("RequestReplyStartPledgeWar Rival 0")}, 0},
        {20, 1, 1, 0, DA_EditOK, {TEXT("RequestStopPledgeWar Typed")}, 0},
        {21, 0, 0, 1, DA_OK, {TEXT("RequestReplyStopPledgeWar Rival 1")}, 0},
        {21, 0, 0, 1, DA_TimeOut, {TEXT("RequestReplyStopPledgeWar 0")}, 0},
        {24, 1, 0, 0, DA_OK, {TEXT("RequestOustPledgeMember Rival")}, 0},
        {26, 1, 0, 0, DA_OK, {TEXT("RequestWithDrawalPledge")}, 0},
        {27, 1, 0, 0, DA_OK, {TEXT("RequestLogout")}, 0},
        {28, 1, 0, 0, DA_Enter, {TEXT("ContinueServerClose 30"), TEXT("RequestDisconnect")}, 0},
        {30, 1, 0, 0, DA_Enter, {}, 0},
        {30, 1, 0, 0, DA_CloseRequest, {}, 1},
        {32, 1, 0, 0, DA_OK, {TEXT("RequestUseItem 7 0")}, 0},
        {34, 1, 0, 0, DA_OK, {TEXT("RequestAllyCommandA")}, 0},
        {35, 1, 0, 0, DA_OK, {TEXT("RequestAllyCommandB")}, 0},
        {37, 0, 0, 1, DA_Cancel, {TEXT("AnswerJoinAlly 0")}, 0},
        {38, 0, 0, 1, DA_OK, {TEXT("ReplyStartAllianceWar Rival 1")}, 0},
        {38, 0, 0, 1, DA_TimeOut, {}, 1},
        {39, 0, 0, 0, DA_Cancel, {TEXT("ReplyStopAllianceWar Rival 0")}, 0},
        {43, 0, 0, 1, DA_OK, {TEXT("NotifyRejectState 1 1")}, 0},
        {52, 1, 0, 0, DA_OK, {TEXT("RequestUseItem 7 0")}, 0},
        {53, 1, 0, 0, DA_OK, {TEXT("SendConfirmDlg 7 1 9")}, 0},
        {53, 1, 0, 1, DA_TimeOut, {TEXT("SendConfirmDlg 7 0 9")}, 0},
        {53, 1, 0, 0, DA_Enter, {TEXT("SendConfirmDlg 7 0 9")}, 0},
        {56, 1, 0, 0, DA_OK, {TEXT("RequestSetPledgeCrest 0")}, 0},
        {60, 1, 0, 0, DA_OK, {TEXT("RequestAllyCommandWithName Rival")}, 0},
        {64, 0, 0, 1, DA_Cancel, {TEXT("AnswerJoinMPCC 0 7")}, 0},
        {66, 1, 1, 0, DA_OK, {}, 0},
        {67, 1, 0, 0, DA_OK, {TEXT("RequestDelPledgeEmblem")}, 0},
        {68, 1, 1, 0, DA_EditCancel, {TEXT("ApplyMatchedStore Typed")}, 0},
        {68, 1, 1, 0, DA_CloseRequest, {}, 0},
        {69, 0, 0, 1, DA_OK, {TEXT("AnswerJoinPartyRoom 1")}, 0},
        {72, 0, 0, 1, DA_TimeOut, {TEXT("NotifyRejectState 4 0")}, 0},
        {73, 1, 0, 0, DA_OK, {TEXT("RequestLogout")}, 0},
        {76, 1, 0, 0, DA_Cancel, {}, 0},
    };
    for (const FAnswerCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "dialog " << Case.DialogID << " answer " << Case.How);
        ASSERT_EQ(Ask(Question(Case.DialogID, Case.bFirst, Case.bEdit, Case.bTimeOut)), 1);
        NCModalessDialogBox* Target = Box(Case.bFirst);
        ASSERT_TRUE(Target->IsShowWindow(0));
        Answer(Target, Case.How);
        EXPECT_TEXT_EQ(Requests(), Texts(Case.Expected));
        EXPECT_EQ(Target->IsShowWindow(0), Case.bStaysOpen);
        EXPECT_EQ(Target->GetDialogID(), Case.bStaysOpen ? Case.DialogID : -1);
        // Nothing answers a question twice: hiding the box afterwards sends nothing more.
        Target->HideWindow();
        Tick(1, 1000.f);
        Paint();
        EXPECT_EQ(Network()->GetRequests().Num(), INT(Case.Expected.size()));
        Network()->ClearRequests();
    }
}

// The client-only console ends at once; the others log out first where their dialog says so.
TEST_F(DialogBoxTest, OKsThatEndTheApplication)
{
    const struct
    {
        INT DialogID;
        UBOOL bOnlyConsole;
        std::vector<const TCHAR*> Expected;
    } Cases[] = {
        {27, 1, {}},
        {63, 0, {}},
        {73, 0, {TEXT("RequestLogout")}},
        {74, 1, {}},
        {75, 0, {TEXT("RequestLogout")}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.DialogID);
        GIsRequestingExit = 0;
        GIsOnlyQvConsole = Case.bOnlyConsole;
        Ask(Question(Case.DialogID, 1));
        Answer(Box(), DA_OK);
        EXPECT_TRUE(GIsRequestingExit);
        EXPECT_TEXT_EQ(Requests(), Texts(Case.Expected));
    }
}

TEST_F(DialogBoxTest, ANewQuestionSettlesThePendingOneFirst)
{
    // A second party invitation declines the first before it is shown.
    Ask(Question(10, 0, 0, 1));
    NCDialogBoxInfo Second = Question(10, 0, 0, 1);
    Second.SetMessage(TEXT("Another party?"));
    EXPECT_EQ(Console->ShowDialogBox(&Second), 1);
    EXPECT_TEXT_EQ(Requests(), Texts({TEXT("AnswerJoinParty 0")}));
    EXPECT_TRUE(Box(0)->IsShowWindow(0));
    EXPECT_TEXT_EQ(Box(0)->GetMessage(), TEXT("Another party?"));
    Network()->ClearRequests();

    // A server confirmation of message 1510 is hidden with one refusal, not cancelled twice.
    NCDialogBoxInfo Confirm = Question(53, 1);
    Confirm.SetReserved(1510, -1, 9);
    Ask(Confirm);
    Ask(Question(30, 1));
    Console->ShowDialogBox(&Confirm);
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());
    Console->ShowDialogBox(&Confirm);
    EXPECT_TEXT_EQ(Requests(), Texts({TEXT("SendConfirmDlg 1510 0 9")}));
}

TEST_F(DialogBoxTest, AConfirmationHiddenByAnotherWindowIsRefusedOnce)
{
    Ask(Question(53, 1));
    Box()->HideWindow();
    Box()->HideWindow();
    Console->HideModalessDlgExceptServerClose();
    EXPECT_TEXT_EQ(Requests(), Texts({TEXT("SendConfirmDlg 7 0 9")}));
}

TEST_F(DialogBoxTest, AServerCloseQuestionStaysModalAndSurvivesHidingTheOthers)
{
    NCDialogBoxInfo Info = Question(28, 1);
    Box()->SetDialogBox(Info);
    Box()->DoModal();
    Ask(Question(10, 0, 0, 1));
    EXPECT_TRUE(Box()->GetWindowStyle() & NCWS_InModalList);
    Console->HideModalessDlgExceptServerClose();
    EXPECT_TRUE(Box()->IsShowWindow(0));
    EXPECT_FALSE(Box(0)->IsShowWindow(0));
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());

    ClickOK(Box());
    EXPECT_TEXT_EQ(Requests(), Texts({TEXT("ContinueServerClose 30"), TEXT("RequestDisconnect")}));
    EXPECT_FALSE(Box()->IsShowWindow(0));
    EXPECT_FALSE(Box()->GetWindowStyle() & NCWS_InModalList);
    EXPECT_FALSE(Box()->IsModal());
}

// The server-close question continues the close the engine holds pending: its OK, or the box
// hidden while the close is pending. In the lobby the screen goes back to the login; in the game
// the close goes on through the engine and the client disconnects.
TEST_F(DialogBoxTest, TheServerCloseQuestionContinuesThePendingClose)
{
    const struct
    {
        const char* Label;
        const TCHAR* State;
        UBOOL bByHiding;
        UBOOL bPending;
        std::vector<const TCHAR*> Expected;
        const TCHAR* StateAfter;
    } Cases[] = {
        {"OK in the lobby", TEXT("CharacterSelectState"), 0, 1,
         {TEXT("CS_ClientINI"), TEXT("RequestLogout"), TEXT("RequestLoginCancel")}, TEXT("LoginState")},
        {"OK in the game", TEXT("GamingState"), 0, 1, {TEXT("ContinueServerClose 30"), TEXT("RequestDisconnect")},
         TEXT("GamingState")},
        {"hidden while pending", TEXT("GamingState"), 1, 1,
         {TEXT("ContinueServerClose 30"), TEXT("RequestDisconnect")}, TEXT("GamingState")},
        {"hidden with nothing pending", TEXT("GamingState"), 1, 0, {}, TEXT("GamingState")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        ++GTicks;
        Console->SetUIState(Case.State, 1);
        Network()->ServerCloseFlags = Case.bPending ? 0x3u : 0x2u;
        Box()->SetDialogBox(Question(28, 1));
        Box()->DoModal();
        Network()->ClearRequests();
        if (Case.bByHiding)
            Box()->HideWindow();
        else
            ClickOK(Box());
        EXPECT_TEXT_EQ(Requests(), Texts(Case.Expected));
        EXPECT_EQ(Network()->ServerCloseFlags, 0x2u) << "the pending bit is cleared, the others kept";
        ++GTicks;
        Tick(1, SixtiethSecond);
        EXPECT_EQ(Console->GetUIState(), FString(Case.StateAfter)) << "state names compare without case";
        EXPECT_FALSE(Box()->IsShowWindow(0));
        Box()->EndModal();
    }
}

// Logging out through the question box: the engine's log-out request and the replay's stop save.
// Using the item a shortcut asked about sends the player's PK mode with it.
TEST_F(DialogBoxTest, TheLogOutAndItemQuestionsRunTheConsolesOperations)
{
    for (const INT DialogID : {27, 73})
    {
        SCOPED_TRACE(DialogID);
        GIsRequestingExit = 0;
        Engine.TravelCalls.Empty();
        Ask(Question(DialogID, 1));
        ClickOK(Box());
        EXPECT_TEXT_EQ(Requests(), Texts({TEXT("RequestLogout")}));
        EXPECT_TEXT_EQ(Engine.TravelCalls, Texts({TEXT("SaveStopOnReplay")}));
        Network()->ClearRequests();
    }
    // The English client: its PK mode is the player's alone.
    GLanguageType = 1;
    for (const UBOOL bPKMode : {0, 1})
    {
        bPKMode ? Console->EnablePKMode() : Console->DisablePKMode();
        for (const INT DialogID : {32, 52})
        {
            SCOPED_TRACE(DialogID);
            Ask(Question(DialogID, 1));
            ClickOK(Box());
            EXPECT_TEXT_EQ(Requests(), Texts({bPKMode ? TEXT("RequestUseItem 7 1") : TEXT("RequestUseItem 7 0")}));
            Network()->ClearRequests();
        }
    }
}

TEST_F(DialogBoxTest, AnAllyCommandNameBecomesAFollowUpQuestion)
{
    FQvSystemMsgData Record;
    Record.Format = TEXT("Send the command?");
    GQvGameData->SetSystemMsgData(1251, Record);
    Ask(Question(36, 1, 1));
    Answer(Box(), DA_OK);
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());
    EXPECT_TRUE(Box()->IsShowWindow(0));
    EXPECT_EQ(Box()->GetDialogID(), 60);
    EXPECT_TEXT_EQ(Box()->GetMessage(), TEXT("Send the command?"));
    Answer(Box(), DA_OK);
    EXPECT_TEXT_EQ(Requests(), Texts({TEXT("RequestAllyCommandWithName Typed")}));
}

// The game's name question takes the typed text through the focused edit field: a name the client
// refuses is asked for again without a request, an empty answer keeps the question, a valid one
// is sent.
TEST_F(DialogBoxTest, ANewNameIsSentOnlyWhenValid)
{
    FQvSystemMsgData Prompt;
    Prompt.Format = TEXT("$s1 must be renamed.");
    GQvGameData->SetSystemMsgData(3158, Prompt);
    FQvSystemMsgData Refused;
    Refused.Format = TEXT("Choose another name.");
    GQvGameData->SetSystemMsgData(2125, Refused);
    QvParamStack Asked;
    Asked.PushBack(SQWORD{1});
    Asked.PushBack(SQWORD{0});
    Asked.PushBack(TEXT("Aiden"));
    Console->OnExNeedToChangeName(Asked);
    ASSERT_EQ(Box()->GetDialogID(), 71);
    Box()->GetEditBox()->Clear();
    Answer(Box(), DA_OK);
    EXPECT_TRUE(Box()->IsShowWindow(0));
    EXPECT_EQ(Box()->GetDialogID(), 71);

    Type(TEXT("A Name Far Too Long To Use"));
    Answer(Box(), DA_OK);
    EXPECT_TEXT_EQ(Requests(), TArray<FString>());
    EXPECT_TRUE(Box()->IsShowWindow(0));
    EXPECT_EQ(Box()->GetDialogID(), 71);
    EXPECT_TEXT_EQ(Box()->GetMessage(), TEXT("Choose another name."));
    EXPECT_TEXT_EQ(Box()->GetEditText(), TEXT("Aiden"));

    Type(TEXT("x"));
    Send(WM_KEYDOWN, BackspaceKey, 0);
    Answer(Box(), DA_OK);
    EXPECT_TEXT_EQ(Requests(), Texts({TEXT("RequestChangeCharacterName 1 Aiden 0")}));
    EXPECT_FALSE(Box()->IsShowWindow(0));
}

// The edit field takes the type the question asks for: a number box refuses letters.
TEST_F(DialogBoxTest, TheEditFieldTakesTheQuestionsTypeAndTheFocus)
{
    NCDialogBoxInfo Info = Question(20, 1, 1);
    Info.EditType = NCEditBox::EDIT_Number;
    Info.EditText.Empty();
    Ask(Info);
    EXPECT_EQ(Box()->GetEditType(), NCEditBox::EDIT_Number);
    EXPECT_TRUE(Box()->GetEditBox()->IsShowWindow(0));
    Type(TEXT("a1b2"));
    EXPECT_TEXT_EQ(Box()->GetEditText(), TEXT("12"));
    // Enter in the field answers through its notification.
    Send(WM_KEYDOWN, NCModalessDialogBox::EnterKey, 0);
    EXPECT_TEXT_EQ(Requests(), Texts({TEXT("RequestStopPledgeWar 12")}));

    Ask(Question(30, 1));
    EXPECT_FALSE(Box()->GetEditBox()->IsShowWindow(0)) << "a question without a typed answer hides the field";
}

TEST_F(DialogBoxTest, TextsFromTheServerAreComposedOnlyOnce)
{
    // A composed popup text keeps its "$" and "%"; a message with targets gets them filled in.
    Console->ShowSystemMsgPopupDialog(TEXT("Price 100$s1 at 5%"), 600);
    EXPECT_TEXT_EQ(Box()->GetMessage(), TEXT("Price 100$s1 at 5%"));

    NCDialogBoxInfo Info = Question(24, 1);
    Info.SetMessage(TEXT("Expel $s1?"));
    Info.SetTarget(TEXT("Rival"), nullptr, nullptr);
    Ask(Info);
    EXPECT_TEXT_EQ(Box()->GetMessage(), TEXT("Expel Rival?"));

    NCDialogBoxInfo Empty;
    EXPECT_EQ(Console->ShowDialogBox(&Empty), 0);
}

TEST_F(DialogBoxTest, APopupOnlySystemMessageShowsItsBox)
{
    FQvSystemMsgData Record;
    Record.Format = TEXT("The castle gate opens.");
    Record.Kind = 4;
    GQvGameData->SetSystemMsgData(321, Record);
    Console->AddSystemMessage(321);
    EXPECT_TRUE(Box()->IsShowWindow(0));
    EXPECT_EQ(Box()->GetDialogID(), NCDialogBoxInfo::MessageBoxDialogID);
    EXPECT_TEXT_EQ(Box()->GetMessage(), TEXT("The castle gate opens."));
    EXPECT_FALSE(Box()->GetCancelButton()->IsShowWindow(0));
}

TEST_F(DialogBoxTest, TheBoxesPaintTheirPictures)
{
    Console->ShowWarningMessage(TEXT("Careful."), 0, 0);
    const NCRect W = Warning()->GetWindowRect();
    EXPECT_TEXT_EQ(DrawsOf(TEXT("QvUI_ct1.Windows_DF_Drawer_Bg")), Texts({TEXT("384 330 256 108")}));
    EXPECT_TEXT_EQ(DrawsOf(TEXT("QvUI_CT1.Icon.Icon_DF_Exclamation")), Texts({TEXT("395 345 32 32")}));
    EXPECT_EQ(W.X, 384.f);
    Warning()->DispatchWndMsg(WM_NC_NOTIFY, NCWarningDialogBox::OKButtonID, 0);

    // The second box, 319 x 143, stands on the bottom of the screen 347 pixels from its left edge, at
    // (347, 625): its group box stretched inside the border, the icon, and both buttons along the
    // bottom.
    Ask(Question(10, 0, 0, 1));
    EXPECT_TEXT_EQ(DrawsOf(TEXT("QvUI_CT1.GroupBox.GroupBox_DF")), Texts({TEXT("357 635 299 91")}));
    EXPECT_TEXT_EQ(DrawsOf(TEXT("QvUI_CT1.Icon.Icon_DF_Exclamation")), Texts({TEXT("364 642 32 32")}));
    EXPECT_TEXT_EQ(DrawsOf(TEXT("QvUI_CT1.button.Button_DF")), Texts({TEXT("508 731 82 27"), TEXT("422 731 82 27")}));
}

// The first box stays on top: a frame window brought forward over it paints its title bar below
// the box. The second box is an ordinary window that the frame window covers.
TEST_F(DialogBoxTest, TheFirstBoxPaintsAboveAFrameWindowBroughtForward)
{
    NCControlsTestFrame* Frame = AddFrame(TEXT("Under"), NewScript(), 340.f, 300.f, 350.f, 200.f);
    Frame->AddFrame(1, 0, 0);
    for (const UBOOL bFirst : {1, 0})
    {
        Ask(Question(10, bFirst));
        Frame->SetFocus();
        const TArray<FString> Tiles = PaintedTiles();
        INT TitleBar = INDEX_NONE, BoxBack = INDEX_NONE;
        for (INT Index = 0; Index < Tiles.Num(); ++Index)
        {
            if (Tiles[Index].InStr(TEXT("Frame_DF_Hor_Large_Center")) != INDEX_NONE)
                TitleBar = Index;
            if (Tiles[Index].InStr(TEXT("Windows_DF_Drawer_Bg")) != INDEX_NONE)
                BoxBack = Index;
        }
        ASSERT_NE(TitleBar, INDEX_NONE);
        ASSERT_NE(BoxBack, INDEX_NONE);
        EXPECT_EQ(BoxBack > TitleBar, bFirst) << bFirst;
        Box(bFirst)->HideWindow();
    }
}
