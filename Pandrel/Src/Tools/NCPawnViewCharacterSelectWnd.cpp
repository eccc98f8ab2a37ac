// The pawn viewer's character selection window: the character kinds, the spawn of the chosen one
// in place of the player's pawn, and its animation list with play, pause, stop and frame.
#include "Tools/NCPawnViewCharacterSelectWnd.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCComboBox.h"
#include "GameEngine.h"
#include "Guard.h"
#include "Level.h"
#include "PlayerController.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NCNpcViewCharacterSelectWnd.h"
#include "Tools/NCNpcViewerWnd.h"
#include "Tools/NCPawnViewCharacterSelectList.h"
#include "Tools/NCPawnViewerHairChangeWnd.h"
#include "Tools/NCPawnViewerWnd.h"
#include "Tools/ViewerSpawn.h"
#include "UserRecord.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"

// Lets the player's pawn be swapped for a chosen character and plays that character's animations.
// Control notifications arrive in DispatchWndMsg; a new name choice spawns the pawn, reloads the
// hair page and then refills the animation list, in that order, because the list is read from the
// mesh of the pawn the player has now. The sort choice only rebuilds the list. A second window
// takes two or three sequence names from that list, or from the NPC viewer, and plays them as one
// timed skill on the same pawn.
IMPLEMENT_SCRIPT_CLASS(NCPawnView_CharacterSelectWnd)

namespace
{
const TCHAR* const SelectButtonTexture = TEXT("QvUI_ch3.button.SmallButton2");
const TCHAR* const SelectButtonDownTexture = TEXT("QvUI_ch3.button.SmallButton2_Down");
const TCHAR* const SelectTitleTexture = TEXT("sek.cbui168");
const TCHAR* const SelectBackTexture = TEXT("sek.cbui144");
const TCHAR* const SelectExtraTextures[] = {TEXT("sek.cbui67"), TEXT("sek.cbui68"), TEXT("sek.cbui69")};
const TCHAR* const SelectPlayCaption = TEXT("재생");
const TCHAR* const SelectWaitCaption = TEXT("대기");
constexpr DWORD SelectRowColor = 0xFFDCDCDC;
constexpr DWORD SelectControlStyle = 2;
// The new pawn stands this much above the player's pawn.
constexpr FLOAT SelectSpawnRaise = 30.f;
// The keywords of the sort by action, in the order of their passes.
const TCHAR* const SelectActionKeywords[] = {TEXT("run"), TEXT("walk"), TEXT("atk"), TEXT("wait"), TEXT("social")};

// The cast gives null when the console's window is of another type, so callers have one test for
// no console, no window and a wrong window.
NCPawnViewerWnd* SelectViewer()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    return Root ? Cast<NCPawnViewerWnd>(Root->GetPawnViewerWnd()) : nullptr;
}

// Handlers ask for the pawn anew each time instead of keeping it, because a character change
// destroys the old pawn.
APawn* SelectPlayerPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

// The text of the edit box; empty when it has none.
FString SelectEditText(NCEditBox* Edit)
{
    const TCHAR* Text = Edit ? Edit->GetBuffer() : nullptr;
    return Text ? FString(Text) : FString();
}

void ReloadHairPage(NCPawnViewerWnd* Viewer)
{
    // Does nothing when the viewer is absent or its page 1 is not the hair page.
    if (auto* Hair = Viewer ? Cast<NCPawnViewer_HairChangeWnd>(Viewer->GetToolPage(1)) : nullptr)
        Hair->LoadUserAppearance();
}
}

NCListBox* NCPawnView_CharacterSelectWnd::GetAnimationList() const
{
    return m_pAnimationList;
}

INT NCPawnView_CharacterSelectWnd::OnCreate()
{
    guard(NCPawnView_CharacterSelectWnd::OnCreate);
    NCWnd::OnCreate();
    AddFrame(0, 0, 0);
    m_pTitleTexture = LoadTexture(SelectTitleTexture, 1);
    m_pBackTexture = LoadTexture(SelectBackTexture, 1);
    for (INT Index = 0; Index < 3; ++Index)
        m_pExtraTextures[Index] = LoadTexture(SelectExtraTextures[Index], 1);

    // Gives the child its id and place before registering it. A refused child is deleted here and
    // 0 comes back, so the caller must not touch the pointer after a failure.
    const auto Register = [this](NControl* Child, INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height) {
        Child->SetControlID(ControlID);
        Child->SetPosition(X, Y, Width, Height);
        if (RegisterChildWindow(Child, SelectControlStyle))
            return 1;
        delete Child;
        return 0;
    };
    const auto Button = [&](INT ControlID, FLOAT X, FLOAT Y, const TCHAR* Caption) -> NCButton* {
        auto* Made = new NCButton(SelectButtonTexture, SelectButtonDownTexture, 0);
        if (!Register(Made, ControlID, X, Y, 32.f, 16.f))
            return nullptr;
        Made->SetButtonName(FString(Caption));
        return Made;
    };
    const auto Edit = [&](INT ControlID, FLOAT X, FLOAT Y, FLOAT Width) -> NCEditBox* {
        auto* Made = new NCEditBox(NCEditBox::EDIT_Default, 0, 1, 0, 0, 0);
        return Register(Made, ControlID, X, Y, Width, 16.f) ? Made : nullptr;
    };

    auto* Names = new NCComboBox;
    // A member is set only once its control is registered, so a refused control leaves no pointer
    // to a deleted object. Handlers test these members before use.
    if (Register(Names, ID_NameCombo, 10.f, 28.f, 129.f, 17.f))
    {
        m_pNameComboBox = Names;
        Names->SetSelectedNum(0);
    }
    auto* List = new NCPawnView_CharacterSelect_List;
    if (Register(List, 0, 10.f, 50.f, 185.f, 218.f))
        m_pAnimationList = List;
    auto* Sort = new NCComboBox;
    if (Register(Sort, ID_SortCombo, 145.f, 30.f, 50.f, 16.f))
    {
        m_pSortComboBox = Sort;
        // AddAnimations switches on the selected index, so the order of these entries has to match
        // the SORT_ values.
        for (const TCHAR* Entry : {TEXT("정렬안함"), TEXT("액션별"), TEXT("이름별")})
            Sort->AddString(Entry);
        Sort->SetSelectedNum(SORT_None);
    }
    m_pPlayButton = Button(ID_PlayButton, 10.f, 275.f, SelectPlayCaption);
    m_pStopButton = Button(ID_StopButton, 52.f, 275.f, TEXT("정지"));
    auto* Loop = new NCCheckBox(TEXT("LOOP"), 0, 0, 0);
    if (Register(Loop, ID_LoopCheck, 94.f, 275.f, 56.f, 16.f))
        m_pLoopCheck = Loop;
    // Both boxes get no starting text: an empty speed means the pawn's DefaultAnimRate, and an
    // empty frame means 0.
    m_pSpeedEdit = Edit(ID_SpeedEdit, 40.f, 295.f, 40.f);
    m_pFrameEdit = Edit(ID_FrameEdit, 60.f, 315.f, 50.f);
    m_pFrameButton = Button(ID_FrameButton, 120.f, 315.f, TEXT("정지"));
    return 1;
    unguard;
}

INT NCPawnView_CharacterSelectWnd::OnPaint(NCGDevice* Device)
{
    guard(NCPawnView_CharacterSelectWnd::OnPaint);
    if (!Device)
        return 1;
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    Device->DrawStretchedTexture(0, 0, Width + 20, Height, 0, 0, Width + 20, Height, m_pBackTexture, 255);
    Device->DrawTexture(2, 3, Width - 4, 20, 0, 0, Width - 4, 20, m_pTitleTexture, static_cast<BYTE>(255), 0);
    APawn* Pawn = SelectPlayerPawn();
    // Brings the caption back whenever the pawn is in its waiting animation. This also covers
    // changes made elsewhere, such as the stop button, which does not touch the caption itself.
    if (Pawn && m_pPlayButton && Pawn->GetCurAnimName() == Pawn->GetCurWaitAnimName())
        m_pPlayButton->SetButtonName(FString(SelectPlayCaption));
    FontDrawInfo* Font = GetFontDrawInfo();
    FTextSize Size;
    // The height of one digit stands for the whole line when centring text on rows 16 high: a
    // height of 12 gives (16 - 12) / 2 = 2, so the row at 295 is drawn at 297.
    NCGDevice::GetTextSizeTTF(TEXT("1"), Size, Font, 0, 0, nullptr, 0);
    const INT Centre = static_cast<INT>((16.f - Size.Height) / 2.f);
    if (Pawn && Pawn->MeshInstance)
    {
        // A current animation the mesh does not have shows 0.0 as its frame count instead of being
        // left out.
        const FMeshAnimSequence* Seq = Pawn->MeshInstance->FindAnimSequence(Pawn->GetCurAnimName());
        const FLOAT Frames = Seq ? Seq->NumFrames : 0.f;
        const FLOAT Frame = Pawn->MeshInstance->GetAnimFrame(0);
        Device->DrawTextW(85, 295 + Centre, TEXT("Frame:"), Font, 0);
        Device->DrawTextW(132, 295 + Centre, *FString::Printf(TEXT("%2.1f/%2.1f"), Frame, Frames), Font, 0);
    }
    Device->DrawTextW(10, 295 + Centre, TEXT("속도:"), Font, 0);
    Device->DrawTextW(10, 315 + Centre, TEXT("Frame:"), Font, 0);
    // Puts the origin back, so that drawing after this window is not shifted by its position.
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

INT NCPawnView_CharacterSelectWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPawnView_CharacterSelectWnd::DispatchWndMsg);
    // The base class goes first, and what it handles never reaches the controls' notifications
    // below.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    switch (static_cast<INT>(wParam))
    {
    // Only this notification uses lParam, as the chosen row. The other handlers read the state of
    // their controls themselves.
    case ID_NameCombo:
        return OnNameComboBox(static_cast<INT>(lParam));
    case ID_SortCombo:
        return OnSortTypeComboBox();
    case ID_PlayButton:
        return OnAnimPlayBtnClick();
    case ID_StopButton:
        return OnAnimStopBtnClick();
    case ID_FrameButton:
        return OnAnimFrameBtnClick();
    default:
        return 0;
    }
    unguard;
}

INT NCPawnView_CharacterSelectWnd::OnNameComboBox(INT Row)
{
    guard(NCPawnView_CharacterSelectWnd::OnNameComboBox);
    // A row outside the roster counts as handled and leaves pawn, selection and list alone.
    if (Row < 0 || Row >= RosterSize)
        return 1;
    // Choosing the current character again does not respawn it; its list is refilled only when it
    // is empty. After a failed spawn the handler returns 0 before the hair page and the list are
    // touched.
    const UBOOL bChanged = Row != m_SelectedRosterIndex;
    if (bChanged)
    {
        if (!SpawnPawnviewerCharacter(Row))
            return 0;
        if (m_pNameComboBox)
            m_pNameComboBox->SetSelectedNum(m_SelectedRosterIndex);
        ReloadHairPage(SelectViewer());
    }
    if (bChanged || (m_pAnimationList && m_pAnimationList->GetRowCount() == 0))
        AddAnimations();
    return 1;
    unguard;
}

INT NCPawnView_CharacterSelectWnd::OnSortTypeComboBox()
{
    // Rebuilds the rows from the mesh instead of reordering them, so the selection returns to the
    // first row and no row counts as played.
    AddAnimations();
    return 1;
}

INT NCPawnView_CharacterSelectWnd::SpawnPawnviewerCharacter(INT RosterIndex)
{
    guard(NCPawnView_CharacterSelectWnd::SpawnPawnviewerCharacter);
    NCPawnViewerWnd* Viewer = SelectViewer();
    User* Record = Viewer ? Viewer->GetRosterRecord(RosterIndex) : nullptr;
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    ULevel* Level = Engine ? Engine->GetLevel() : nullptr;
    AQuorvanePlayerController* PlayerController = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    APawn* PlayerPawn = SelectPlayerPawn();
    if (!Record || !Level || !PlayerPawn)
        return 0;
    AController* Controller = SpawnViewerController(*Level);
    if (!Controller)
        appFailAssert("pController", "NPawnViewerWnd", 1955);
    // The class name is asked of a copy without a pawn, so the roster's own record stays as it was
    // until the spawn has succeeded.
    User Copy = *Record;
    Copy.Pawn = nullptr;
    const FString PawnClass = Copy.GetClassNameW();
    Controller->PawnClassName = PawnClass;
    if (!Level->IsKnownClass(PawnClass))
        return 0;
    const FVector Location{PlayerPawn->Location.X, PlayerPawn->Location.Y, PlayerPawn->Location.Z + SelectSpawnRaise};
    APawn* Pawn = Level->SpawnPawn(PawnClass, Location, FRotator(), Controller);
    if (!Pawn)
        return 0;
    // The old pawn goes only after the new one exists: its location was needed for the spawn, and
    // a failure above leaves the player with the pawn they had.
    Level->DestroyActor(PlayerPawn);
    SettleViewerPawn(*Pawn, *Controller);
    // The player's controller drives the new pawn, which is now the player's.
    Pawn->LocalController = PlayerController;
    if (PlayerController)
        PlayerController->Pawn = Pawn;
    // From here the roster record owns the look of the new pawn: it gets the pointer first, then
    // the resource is set through it, and only then does the waiting animation start in a loop.
    Record->Pawn = Pawn;
    Record->SetPawnResource(0);
    Pawn->ResetPawnState();
    Pawn->PlayAnimation(0, Pawn->GetCurWaitAnimName(), 1.f, 0.f, 1, 0, 0);
    // Stored only on success. After a failure the row still differs from the stored index, so
    // choosing it again makes a new attempt.
    m_SelectedRosterIndex = RosterIndex;
    return 1;
    unguard;
}

// Keeps the order in which the mesh holds its sequences.
void NCPawnView_CharacterSelectWnd::InsertAnimSeqs(const TArray<FString>& Names, TArray<FString>& Out)
{
    for (const FString& Name : Names)
        Out.AddItem(Name);
}

// Builds the sorted list by inserting names one at a time, ignoring case. Out has to be in that
// order already on entry, or the search finds wrong places; an empty array is fine.
void NCPawnView_CharacterSelectWnd::SortedInsertAnimSeqsByName(const TArray<FString>& Names, TArray<FString>& Out)
{
    for (const FString& Name : Names)
    {
        // Binary search for the first placed name not below this one: an equal name goes before.
        INT Low = 0;
        INT High = Out.Num();
        // With Atk, Run, Wait placed and run to add, Middle 1 compares equal and High becomes 1;
        // Middle 0 is below and Low becomes 1. The name goes in at 1, before Run.
        while (Low < High)
        {
            const INT Middle = (Low + High) / 2;
            if (appStricmp(*Out[Middle], *Name) < 0)
                Low = Middle + 1;
            else
                High = Middle;
        }
        Out.InsertItem(Name, Low);
    }
}

// Groups names by the first keyword they contain, keeping mesh order inside a group. From walk_a,
// run_a, sit_a, run_b the result is run_a, run_b, walk_a, sit_a.
void NCPawnView_CharacterSelectWnd::SortedInsertAnimSeqsByAction(const TArray<FString>& Names, TArray<FString>& Out)
{
    // Runs parallel to Names and keeps a name that contains two keywords from being added twice:
    // atkwait_a is taken in the atk pass and skipped in the wait pass.
    TArray<UBOOL> Taken;
    for (INT Index = 0; Index < Names.Num(); ++Index)
        Taken.AddItem(0);
    for (const TCHAR* Keyword : SelectActionKeywords)
    {
        for (INT Index = 0; Index < Names.Num(); ++Index)
        {
            if (!Taken[Index] && appStristr(*Names[Index], Keyword))
            {
                Taken[Index] = 1;
                Out.AddItem(Names[Index]);
            }
        }
    }
    // Names without a keyword follow at the end, so sorting never drops a sequence.
    for (INT Index = 0; Index < Names.Num(); ++Index)
    {
        if (!Taken[Index])
            Out.AddItem(Names[Index]);
    }
}

void NCPawnView_CharacterSelectWnd::AddAnimations()
{
    guard(NCPawnView_CharacterSelectWnd::AddAnimations);
    APawn* Pawn = SelectPlayerPawn();
    // Tested before the list is cleared, so the old rows stay when there is no mesh to read.
    if (!Pawn || !Pawn->MeshInstance || !m_pAnimationList)
        return;
    m_pAnimationList->Clear();
    TArray<FString> Names;
    for (const FMeshAnimSequence& Seq : Pawn->MeshInstance->Sequences)
        Names.AddItem(Seq.Name);
    TArray<FString> Rows;
    // Without a sort box the rows keep the mesh's order.
    switch (m_pSortComboBox ? m_pSortComboBox->GetSelectedNum() : SORT_None)
    {
    case SORT_ByAction:
        SortedInsertAnimSeqsByAction(Names, Rows);
        break;
    case SORT_ByName:
        SortedInsertAnimSeqsByName(Names, Rows);
        break;
    default:
        InsertAnimSeqs(Names, Rows);
        break;
    }
    // A row's text is the sequence's name, which the row plays. A new list plays no row and
    // has its first row selected.
    for (const FString& Row : Rows)
        m_pAnimationList->AddAnimation(Row, SelectRowColor, Row);
    // The row numbers now belong to other sequences. With an old number left, the list's toggle
    // could take a first play for a repeat.
    m_pAnimationList->SetPlayedRow(-1);
    if (Rows.Num() > 0)
        m_pAnimationList->SetSelectedRow(0);
    unguard;
}

// Starts, pauses or resumes the selected row, depending on what the pawn plays now. With 1.5 in
// the speed box, the first click starts the sequence at 1.5, the second sets its rate to 0 and the
// third sets it to 1.5 again. The caption names what the next click brings.
INT NCPawnView_CharacterSelectWnd::OnAnimPlayBtnClick()
{
    guard(NCPawnView_CharacterSelectWnd::OnAnimPlayBtnClick);
    APawn* Pawn = SelectPlayerPawn();
    FString Name;
    if (!Pawn || !m_pAnimationList || m_pAnimationList->GetText(m_pAnimationList->GetSelectedRow(), Name) < 0)
        return 1;
    const FString Speed = SelectEditText(m_pSpeedEdit);
    // The speed is read anew on each click, so a value changed during a pause applies on resuming.
    const FLOAT Rate = Speed.Len() > 0 ? appAtof(*Speed) : Pawn->DefaultAnimRate;
    if (!(Pawn->GetCurAnimName() == Name))
    {
        if (m_pPlayButton)
            m_pPlayButton->SetButtonName(FString(SelectWaitCaption));
        // The loop box counts only here, at the start; pausing and resuming leave the looping as
        // it was.
        Pawn->PlayAnimation(0, Name, Rate, 0.f, m_pLoopCheck && m_pLoopCheck->IsChecked(), 1, 0);
    }
    else if (Pawn->MeshInstance && Pawn->MeshInstance->GetAnimRate(0) != 0.f)
    {
        if (m_pPlayButton)
            m_pPlayButton->SetButtonName(FString(SelectPlayCaption));
        // Rate 0 holds the animation but leaves it the current one. That is how the next click
        // recognises a pause and resumes instead of starting over.
        Pawn->MeshInstance->SetAnimRate(0, 0.f);
    }
    else
    {
        if (m_pPlayButton)
            m_pPlayButton->SetButtonName(FString(SelectWaitCaption));
        if (Pawn->MeshInstance)
            Pawn->MeshInstance->SetAnimRate(0, Rate);
    }
    return 1;
    unguard;
}

INT NCPawnView_CharacterSelectWnd::OnAnimStopBtnClick()
{
    // Goes back to the waiting animation, looped at rate 1, whatever the speed and loop controls
    // say.
    if (APawn* Pawn = SelectPlayerPawn())
        Pawn->PlayAnimation(0, Pawn->GetWaitAnimName(), 1.f, 0.f, 1, 0, 0);
    return 1;
}

INT NCPawnView_CharacterSelectWnd::OnAnimFrameBtnClick()
{
    guard(NCPawnView_CharacterSelectWnd::OnAnimFrameBtnClick);
    AQuorvanePlayerController* Controller = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    APawn* Pawn = Controller ? Controller->Pawn : nullptr;
    FString Name;
    // A frame can be set only on a skeletal mesh and for a selected row that has a text; otherwise
    // the click does nothing.
    if (!Pawn || !Pawn->MeshInstance || !Pawn->MeshInstance->bHasSkeletalMesh || !m_pAnimationList
        || m_pAnimationList->GetText(m_pAnimationList->GetSelectedRow(), Name) < 0)
        return 1;
    const FString Text = SelectEditText(m_pFrameEdit);
    const FLOAT Frame = Text.Len() > 0 ? appAtof(*Text) : 0.f;
    // The sequence has to be started before the frame is set, since the frame applies to what
    // channel 0 is playing. With 12 in the box, the selected sequence is put at frame 12.
    Pawn->PlayAnimation(0, Name, 1.f, 0.f, 1, 1, 0);
    Pawn->SetAnimFrame(0, Frame, 0);
    return 1;
    unguard;
}

// The animation mixing page.

IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_MixAnimWnd)

namespace
{
constexpr INT MixSetButtonString = 443;
constexpr INT MixPlayButtonString = 428;
constexpr INT MixClearButtonString = 425;
// One height per slot, shared by its set button, name box and clear button, so they stay on one
// line.
constexpr FLOAT MixSlotRows[NCPawnViewer_MixAnimWnd::SlotCount] = {25.f, 55.f, 85.f};
// The pawn's state bit of the NPC viewer's pose: the slot then takes the NPC viewer's name.
constexpr DWORD MixNpcStateFlag = 0x200;
// A target actor with this flag is not aimed at.
constexpr DWORD MixUntargetableActorFlag = 0x40;
constexpr INT MixSkillKind = 9;
constexpr INT MixPrimeAction = 5;
constexpr FLOAT MixDurationBase = 0.2f;
}

INT NCPawnViewer_MixAnimWnd::OnCreate()
{
    guard(NCPawnViewer_MixAnimWnd::OnCreate);
    NCWnd::OnCreate();
    const auto Register = [this](NControl* Child, INT ControlID, FLOAT X, FLOAT Y, FLOAT Width) {
        Child->SetControlID(ControlID);
        Child->SetPosition(X, Y, Width, 16.f);
        if (RegisterChildWindow(Child, SelectControlStyle))
            return 1;
        delete Child;
        return 0;
    };
    // Captions here are string numbers, not texts as in the selection window.
    const auto Button = [&](INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, INT Caption) -> NCButton* {
        auto* Made = new NCButton(SelectButtonTexture, SelectButtonDownTexture, 0);
        if (!Register(Made, ControlID, X, Y, Width))
            return nullptr;
        Made->SetButtonName(Caption);
        return Made;
    };
    // Ids run on from ID_SetSlot0 and ID_ClearSlot0, so that DispatchWndMsg can turn an id back
    // into a slot by subtraction. Other ids must stay out of both ranges.
    for (INT Slot = 0; Slot < SlotCount; ++Slot)
        m_pSetButtons[Slot] = Button(ID_SetSlot0 + Slot, 10.f, MixSlotRows[Slot], 32.f, MixSetButtonString);
    m_pPlayButton = Button(ID_PlayButton, 120.f, 120.f, 38.f, MixPlayButtonString);
    for (INT Slot = 0; Slot < SlotCount; ++Slot)
        m_pClearButtons[Slot] = Button(ID_ClearSlot0 + Slot, 210.f, MixSlotRows[Slot], 32.f, MixClearButtonString);
    for (INT Slot = 0; Slot < SlotCount; ++Slot)
    {
        auto* Edit = new NCEditBox(NCEditBox::EDIT_Default, 0, 1, 0, 0, 0);
        if (Register(Edit, ID_NameEdit0 + Slot, 50.f, MixSlotRows[Slot], 140.f))
        {
            m_pNameEdits[Slot] = Edit;
            // The name boxes are disabled for typing; the set and clear buttons change their text.
            Edit->SetEnable(0);
        }
    }
    // Both boxes share one id; the page answers no notification of theirs.
    auto* HitTime = new NCEditBox(NCEditBox::EDIT_Default, 0, 1, 0, 0, 0);
    if (Register(HitTime, ID_HitTimeEdit, 65.f, 120.f, 35.f))
    {
        m_pHitTimeEdit = HitTime;
        // A positive starting value matters, because OnPlayBtnClick does nothing unless the hit
        // time is above 0.
        HitTime->SetString(TEXT("1.8"));
    }
    auto* LoopIndex = new NCEditBox(NCEditBox::EDIT_Default, 0, 1, 0, 0, 0);
    if (Register(LoopIndex, ID_HitTimeEdit, 65.f, 140.f, 35.f))
    {
        m_pLoopIndexEdit = LoopIndex;
        LoopIndex->SetString(TEXT("-1"));
    }
    return 1;
    unguard;
}

INT NCPawnViewer_MixAnimWnd::OnPaint(NCGDevice* Device)
{
    guard(NCPawnViewer_MixAnimWnd::OnPaint);
    if (!Device)
        return 1;
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    FontDrawInfo* Font = GetFontDrawInfo();
    // Centres a text in a box 50 wide and 16 high that starts at x 10. A text 30 wide and 12 high
    // is moved by 10 and 2, so the label for row 120 is drawn at 20, 122.
    const auto Centred = [&](INT Y, const TCHAR* Text) {
        FTextSize Size;
        NCGDevice::GetTextSizeTTF(Text, Size, Font, 0, 0, nullptr, 0);
        Device->DrawTextW(10 + static_cast<INT>((50.f - Size.Width) / 2.f), Y + static_cast<INT>((16.f - Size.Height) / 2.f),
                          Text, Font, 0);
    };
    Centred(120, TEXT("HITTIME"));
    Centred(140, TEXT("LoopIdx:"));
    // Shows the texts the last play left, one line per slot at 160, 180 and 200.
    for (INT Slot = 0; Slot < SlotCount; ++Slot)
        Device->DrawTextW(10, 160 + Slot * 20, *m_ResultTexts[Slot], Font, 0);
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

INT NCPawnViewer_MixAnimWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPawnViewer_MixAnimWnd::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    const INT ControlID = static_cast<INT>(wParam);
    // An id two above ID_SetSlot0 gives slot 2. The slot passed on is therefore within range
    // already.
    if (ControlID >= ID_SetSlot0 && ControlID < ID_SetSlot0 + SlotCount)
        return OnSetSlot(ControlID - ID_SetSlot0);
    if (ControlID >= ID_ClearSlot0 && ControlID < ID_ClearSlot0 + SlotCount)
        return OnClearSlot(ControlID - ID_ClearSlot0);
    if (ControlID == ID_PlayButton)
        return OnPlayBtnClick();
    return 0;
    unguard;
}

// Stores one slot's frame count and rate, then works out the total for all slots and shows it as
// the hit time, replacing what was typed there.
void NCPawnViewer_MixAnimWnd::SetSequenceDuration(const FString& SequenceName, INT Slot)
{
    guard(NCPawnViewer_MixAnimWnd::SetSequenceDuration);
    APawn* Pawn = SelectPlayerPawn();
    if (!Pawn || Slot < 0 || Slot >= SlotCount)
        return;
    const FMeshAnimSequence* Seq = Pawn->MeshInstance ? Pawn->MeshInstance->FindAnimSequence(SequenceName) : nullptr;
    m_SequenceFrames[Slot] = Seq ? static_cast<INT>(Seq->NumFrames) : 0;
    m_SequenceRates[Slot] = Pawn->DefaultAnimRate;
    // The sum starts from the base on each call, so setting a slot again replaces its share. With
    // 30 and 60 frames at rate 30 and an unused third slot, it is 0.2 + 1 + 2 = 3.2, shown as
    // 3.20.
    m_Duration = MixDurationBase;
    for (INT Index = 0; Index < SlotCount; ++Index)
    {
        // Slots with rate 0 add nothing, which also avoids dividing by zero.
        if (m_SequenceRates[Index] > 0.f)
            m_Duration += m_SequenceFrames[Index] / m_SequenceRates[Index];
    }
    if (m_pHitTimeEdit)
    {
        m_pHitTimeEdit->Clear();
        m_pHitTimeEdit->SetString(*FString::Printf(TEXT("%2.2f"), m_Duration));
    }
    unguard;
}

INT NCPawnViewer_MixAnimWnd::OnSetSlot(INT Slot)
{
    guard(NCPawnViewer_MixAnimWnd::OnSetSlot);
    NCEditBox* Edit = GetNameEdit(Slot);
    APawn* Pawn = SelectPlayerPawn();
    // The pawn can only come from GConsoleWnd, so passing this test also proves the console exists
    // for the NPC branch below.
    if (!Edit || !Pawn)
        return 1;
    FString Name;
    if (Pawn->StateFlags & MixNpcStateFlag)
    {
        // An NPC's sequences are chosen in the NPC viewer's animation combo box.
        NCNpcViewerWnd* NpcViewer = GConsoleWnd->GetNpcViewerWnd();
        NCNpcView_CharacterSelectWnd* Panel = NpcViewer ? NpcViewer->GetCharacterPanel() : nullptr;
        NCComboBox* Combo = Panel ? Panel->GetAniCombo() : nullptr;
        if (!Combo || !Combo->GetString(Combo->GetSelectedNum(), Name))
            return 1;
    }
    else
    {
        NCPawnViewerWnd* Viewer = SelectViewer();
        NCPawnView_CharacterSelectWnd* Select = Viewer ? Viewer->GetCharacterSelectWnd() : nullptr;
        NCListBox* List = Select ? Select->GetAnimationList() : nullptr;
        if (!List || List->GetText(List->GetSelectedRow(), Name) < 0)
            return 1;
    }
    // Reached only with a name in hand; when nothing is selected in the source, the slot keeps its
    // earlier text.
    Edit->Clear();
    Edit->SetString(*Name);
    return 1;
    unguard;
}

INT NCPawnViewer_MixAnimWnd::OnClearSlot(INT Slot)
{
    if (NCEditBox* Edit = GetNameEdit(Slot))
        Edit->Clear();
    return 1;
}

// Plays the slots as one skill on the player's pawn. It reads the boxes, picks a target, fills the
// pawn's magic record, lets the pawn work out the times and then writes the result lines.
INT NCPawnViewer_MixAnimWnd::OnPlayBtnClick()
{
    guard(NCPawnViewer_MixAnimWnd::OnPlayBtnClick);
    FString Names[SlotCount];
    for (INT Slot = 0; Slot < SlotCount; ++Slot)
        Names[Slot] = SelectEditText(m_pNameEdits[Slot]);
    const FString HitText = SelectEditText(m_pHitTimeEdit);
    const FLOAT HitTime = HitText.Len() > 0 ? appAtof(*HitText) : 0.f;
    // The first two slots and a positive hit time are required. Written as a negated comparison,
    // the test also turns away a value that is not a number.
    if (Names[0].Len() == 0 || Names[1].Len() == 0 || !(HitTime > 0.f))
        return 1;
    // The third slot is optional, but a name there does not make up for an empty first or second
    // slot.
    const INT Count = Names[2].Len() > 0 ? 3 : 2;
    APawn* Pawn = SelectPlayerPawn();
    AQuorvanePlayerController* Controller = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    if (!Pawn || !Controller)
        return 1;
    APawn* Target = Controller->Target;
    Controller->ClearMoving();
    // Without a target the pawn aims at itself. A target that may not be aimed at ends the play
    // with 0, before the magic record is changed.
    if (!Target)
        Target = Pawn;
    else if (Target->ActorFlags & MixUntargetableActorFlag)
        return 0;
    const INT LoopIndex = appAtoi(*SelectEditText(m_pLoopIndexEdit));

    // A reference to the pawn's own record, not a copy: what is written below is what the pawn
    // keeps. Clearing comes first, as it would otherwise undo the new values.
    FNMagicInfo& Info = Pawn->MagicInfo;
    Info.Clear(1);
    Pawn->MagicTargetIDs.Empty();
    Info.Kind = MixSkillKind;
    Info.HitTime = HitTime;
    Info.SetTargetActor(Target);
    Info.Value = 1.f;
    Info.Reserved = 0;
    Info.Direction = Pawn->SkillDirection;
    Info.Words[0] = 0;
    Info.Words[1] = 0x50000;
    Info.Reserved2 = 0;
    Info.LoopIndex = LoopIndex;
    Info.SequenceCount = Count;
    // Only the counted names are filled in, so SequenceCount and the number of names set here
    // agree.
    for (INT Slot = 0; Slot < Count; ++Slot)
        Info.SequenceNames[Slot] = Names[Slot];
    // Has to follow the filling of the record, from which the times are worked out. The action and
    // its target are set on the pawn only when this succeeds.
    if (Pawn->InitSkillAnimTime(Info))
    {
        Pawn->SetPrimeActionID(MixPrimeAction);
        Pawn->SetPrimeActionTarget(Target);
    }
    // The end times count from the start of the whole skill, so a slot's own length is the
    // difference from the slot before. Ends of 0.5, 1.5 and 2.0 give lengths of 0.5, 1.0 and 0.5.
    // The lines are written even when the action was not started.
    for (INT Slot = 0; Slot < SlotCount; ++Slot)
    {
        const FLOAT End = Info.SequenceEndTimes[Slot];
        const FLOAT Own = Slot == 0 ? End : End - Info.SequenceEndTimes[Slot - 1];
        const FMeshAnimSequence* Seq = Pawn->MeshInstance ? Pawn->MeshInstance->FindAnimSequence(Names[Slot]) : nullptr;
        m_ResultTexts[Slot] =
            FString::Printf(TEXT("Frame:%d, Ea:%3.3f, Due:%3.3fsec"), Seq ? static_cast<INT>(Seq->NumFrames) : 0, Own, End);
    }
    return 1;
    unguard;
}
