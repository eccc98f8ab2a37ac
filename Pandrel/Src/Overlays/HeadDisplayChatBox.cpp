/*
 * Shows chat balloons by queueing entries for a Flash movie and compositing its texture onto the
 * canvas, layer by layer. In a frame, Setup gathers actor depths, Begin turns them into layer
 * limits and empties the queues, Update queues balloons, Draw flushes when a lower layer starts,
 * and End flushes the rest, ages the records and resets the depths. Each balloon ID has a pooled
 * record whose state decides whether the movie is told to create or only to update it.
 */
#include "Overlays/HeadDisplayChatBox.h"

#include "Canvas.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Material.h"
#include "Overlays/HeadDisplayActor.h"
#include "Overlays/NCTargetNameManager.h"
#include "UserRecord.h"
#include "Viewport.h"

namespace HeadDisplay::ChatBox
{
namespace
{
using Scaleform::GFx::Value;

// The transitions of a balloon record: (event, from) to new state.
struct FTransition
{
    INT Event, From, To;
};
// A balloon updated each frame swings between Updated and Aged. One that misses a frame goes from
// Aged to Stale at the frame's end, then to Empty, and Reuse makes it New again. An event with no
// row for the current state changes nothing.
constexpr FTransition Transitions[] = {
    {CE_Register, CS_New, CS_Updated},   {CE_Update, CS_Aged, CS_Updated},       {CE_FrameEnd, CS_Updated, CS_Aged},
    {CE_FrameEnd, CS_Changed, CS_Aged},  {CE_FrameEnd, CS_Aged, CS_Stale},       {CE_Change, CS_Updated, CS_Changed},
    {CE_Unregister, CS_Stale, CS_Empty}, {CE_Reuse, CS_Empty, CS_New},
};
// The layers a clear empties in the movie.
constexpr INT ClearedLayers = 5;
constexpr DOUBLE EventKindValue = 1.0;
constexpr DOUBLE NoLayerDistance = 5.0;

Scaleform::GFx::Movie* MovieOf(GFxFlashObj* Flash)
{
    return Flash ? Flash->GetMovie() : nullptr;
}
}

void ChatBoxObject::Input(INT Event)
{
    for (const FTransition& Each : Transitions)
    {
        if (Each.Event == Event && Each.From == State)
        {
            State = Each.To;
            // Leaving at the first match matters: FrameEnd turns Updated into Aged, and a later
            // row would then turn Aged into Stale within the same event.
            return;
        }
    }
}

void ChatBoxObject::Update(INT InLayer, INT InBubbleType)
{
    // Must run after the Register or Update event, since only an Updated record can become
    // Changed. The comparison needs the old values, so they are stored afterwards.
    if (State == CS_Updated && (InLayer != Layer || InBubbleType != BubbleType))
        Input(CE_Change);
    Layer = InLayer;
    BubbleType = InBubbleType;
}

// ValidMap holds indexes into Records, and Records holds pointers, so the returned reference stays
// good when the array grows. It ends with Release.
ChatBoxObject& ChatBoxPoolManager::FindOrAdd(INT ID)
{
    if (const INT* Index = ValidMap.Find(ID))
        return *Records[*Index];
    const INT Index = MakeChatBox(ID);
    ValidMap.Set(ID, Index);
    return *Records[Index];
}

INT ChatBoxPoolManager::MakeChatBox(INT ID)
{
    // Free records form a chain through NextFree, ended by -1, and the last one freed is taken
    // first. After freeing 3 and then 5, FreeHead is 5 and its NextFree is 3; the next call
    // returns 5 and leaves 3 as the head.
    if (FreeHead != -1)
    {
        const INT Index = FreeHead;
        ChatBoxObject& Reused = *Records[Index];
        Reused.ID = ID;
        Reused.Input(CE_Reuse);
        FreeHead = Reused.NextFree;
        Reused.NextFree = -1;
        return Index;
    }
    auto* Created = new ChatBoxObject;
    Created->ID = ID;
    return Records.AddItem(Created);
}

void ChatBoxPoolManager::EmptyChatBox(INT Index)
{
    ChatBoxObject& Emptied = *Records[Index];
    // Set directly instead of through Input, so a record can be emptied from any state, as Change
    // requires. The caller must also take the ID out of ValidMap.
    Emptied.State = CS_Empty;
    Emptied.NextFree = FreeHead;
    FreeHead = Index;
}

void ChatBoxPoolManager::Remove(INT ID)
{
    const INT Index = GetIndexOfValidObject(ID);
    if (Index < 0)
        return;
    EmptyChatBox(Index);
    ValidMap.Remove(ID);
}

INT ChatBoxPoolManager::GetIndexOfValidObject(INT ID) const
{
    const INT* Index = const_cast<TMap<INT, INT>&>(ValidMap).Find(ID);
    return Index ? *Index : -1;
}

void ChatBoxPoolManager::Release()
{
    ValidMap.Empty();
    for (ChatBoxObject* Record : Records)
        delete Record;
    Records.Empty();
    // The old index would point into the emptied array.
    FreeHead = -1;
}

void ChatBoxPoolManager::HandleValidChatBoxes()
{
    // Stale IDs are gathered first and removed in a second loop, because Remove alters ValidMap,
    // which the first loop is walking. A balloon updated in frame 1 is Aged at its end; with no
    // update in frame 2 it turns Stale and is removed in that same call.
    TArray<INT>& Stale = StaleIDs;
    Stale.Reset();
    for (const auto& Pair : ValidMap)
    {
        ChatBoxObject& Record = *Records[Pair.Value];
        Record.Input(CE_FrameEnd);
        if (Record.State == CS_Stale)
            Stale.AddItem(Pair.Key);
    }
    for (INT ID : Stale)
    {
        Records[*ValidMap.Find(ID)]->Input(CE_Unregister);
        Remove(ID);
    }
}

ChatBoxManager::~ChatBoxManager()
{
    DestroyAllGfxValue();
}

void ChatBoxManager::Setup(const ActorHeadDisplayInfo& Record)
{
    const FLOAT RecordDepth = Record.GetDepth();
    if (RecordDepth < 0.f)
        return;
    // Must have run for the frame's records before Begin, which derives the layer limits from
    // these depths.
    FindLayerDistance(Record, RecordDepth);
    const NCTargetNameManager* Plates = NCTargetNameManager::GetObj();
    User* Target = Record.GetUser();
    // With Flash balloons on, the pawn's own balloon text is emptied; otherwise it gets the
    // default text.
    if (Plates->IsShowChatBox() && Target && Target->Pawn)
        Target->Pawn->ChatBalloonText = Plates->IsUseGFxChatBox() ? FString() : Plates->GetDefaultChatText();
}

void ChatBoxManager::FindLayerDistance(const ActorHeadDisplayInfo& Record, FLOAT RecordDepth)
{
    // State 0 means no depth yet, 1 depths without the player, 2 the player seen. The first depth
    // seeds both ends so the comparisons start from a real value. Depths 10, 40 and a player at 20
    // give near 10, middle 20 and far 40.
    if (Depth.State == 0)
    {
        Depth.State = 1;
        Depth.Distance[LL_Near] = Depth.Distance[LL_Far] = RecordDepth;
    }
    if (Record.IsPlayer())
    {
        Depth.State = 2;
        Depth.Distance[LL_Middle] = RecordDepth;
    }
    Depth.Distance[LL_Near] = RecordDepth < Depth.Distance[LL_Near] ? RecordDepth : Depth.Distance[LL_Near];
    Depth.Distance[LL_Far] = RecordDepth > Depth.Distance[LL_Far] ? RecordDepth : Depth.Distance[LL_Far];
}

void ChatBoxManager::Begin(UCanvas* Canvas, FRenderInterface* RenderInterface)
{
    // Stored before the early return; DrawChatBoxFlash uses both for the rest of the pass.
    PassCanvas = Canvas;
    PassRenderInterface = RenderInterface;
    if (!NCTargetNameManager::GetObj()->IsUseGFxChatBox() || Depth.State == 0)
        return;
    ClearEventArgs();
    CalculateLayerDepth();
}

void ChatBoxManager::CalculateLayerDepth()
{
    // Without the player, the middle is derived from the two ends. It must be settled before the
    // far limit, which is computed from it. That step overwrites the largest depth, so a second
    // call in the same frame would start from the changed value.
    if (Depth.State == 1)
        Depth.Distance[LL_Middle] = GetRateDistance(0.5f, Depth.Distance[LL_Near], Depth.Distance[LL_Far]);
    Depth.Distance[LL_Far] = GetRateDistance(0.5f, Depth.Distance[LL_Middle], Depth.Distance[LL_Far]);
}

INT ChatBoxManager::ScopeChatBoxLocation(FLOAT PlateDepth) const
{
    if (PlateDepth < 0.f)
        return LL_None;
    // Tested from far to near with strict comparisons, so a depth equal to a limit falls in the
    // nearer layer. With middle 20 and far limit 30, 35 is far, 30 is middle and 20 is near.
    if (PlateDepth > Depth.Distance[LL_Far])
        return LL_Far;
    if (PlateDepth > Depth.Distance[LL_Middle])
        return LL_Middle;
    return LL_Near;
}

UBOOL ChatBoxManager::IsValidLayerDepth(INT Layer) const
{
    // True only when the layer number drops below the current one, so plates must come in
    // descending layer order; more plates of the same layer cause no flush.
    return Depth.State != 0 && Depth.CurrentLayer != LL_None && Layer < Depth.CurrentLayer;
}

void ChatBoxManager::Draw(INT Layer, FLOAT PlateDepth)
{
    if (!NCTargetNameManager::GetObj()->IsUseGFxChatBox() || !IsValidLayerDepth(Layer))
        return;
    DrawRenderedLayer(PlateDepth);
    // The flush sets CurrentLayer to LL_None once layer 0 is done, and this test keeps that end
    // mark from being overwritten.
    if (Depth.CurrentLayer != LL_None)
        Depth.CurrentLayer = Layer;
}

void ChatBoxManager::Update(const Description& Balloon)
{
    ChatBoxObject& Record = FindOrAdd(Balloon.ID);
    // Only New and Aged records are handled, so a second balloon with the same ID in one frame
    // queues nothing.
    if (Record.State == CS_New)
        RegisterObject(Record, Balloon);
    else if (Record.State == CS_Aged)
        UpdatedObject(Record, Balloon);
}

void ChatBoxManager::RegisterObject(ChatBoxObject& Record, const Description& Balloon)
{
    Record.Input(CE_Register);
    Record.Update(Balloon.Layer, Balloon.BubbleType);
    // Both entries are queued: text, bubble type and skin travel only in the create entry, Enable
    // only in the update entry.
    MakeRegisterEventArg(Record, Balloon);
    MakeUpdateEventArg(Record, Balloon);
}

void ChatBoxManager::UpdatedObject(ChatBoxObject& Record, const Description& Balloon)
{
    Record.Input(CE_Update);
    Record.Update(Balloon.Layer, Balloon.BubbleType);
    // A new layer or bubble type queues a create entry again under the same ID, ahead of the
    // update entry.
    if (Record.State == CS_Changed)
        MakeRegisterEventArg(Record, Balloon);
    MakeUpdateEventArg(Record, Balloon);
}

void ChatBoxManager::End()
{
    if (!NCTargetNameManager::GetObj()->IsUseGFxChatBox())
        return;
    // Draw flushes a layer only when a lower one begins, so the last layer is still waiting here.
    if (Depth.State != 0 && Pending && Depth.CurrentLayer != LL_None)
        DrawRenderedLayer(Depth.Distance[LL_Near]);
    HandleValidChatBoxes();
    Depth.Clear();
}

void ChatBoxManager::Change(INT ID)
{
    // With the record gone, the next Update for this ID starts from New and sends the text again
    // in a create entry.
    if (IsExist(ID))
        Remove(ID);
}

void ChatBoxManager::Clear()
{
    HandleValidChatBoxes();
    Depth.Clear();
    // Comes before the loop because it also builds EventArgs if needed and empties both lists, so
    // each of the layers 0 to 4 is sent with nothing in it.
    ClearEventArgs();
    for (INT Layer = 0; Layer < ClearedLayers; ++Layer)
    {
        EventArgs.SetMember("distance", Value(static_cast<DOUBLE>(Layer)));
        SendGFxEvent();
    }
}

void ChatBoxManager::DrawRenderedLayer(FLOAT LayerDistance)
{
    if (!Pending)
        return;
    EventArgs.SetMember("distance", Value(static_cast<DOUBLE>(Depth.CurrentLayer)));
    // The movie must receive the lists before they are emptied, and the texture is updated only
    // after that. Emptying them here lets the next layer start clean.
    SendGFxEvent();
    EmptyChatBoxEventArgs();
    DrawChatBoxFlash(LayerDistance);
    if (Depth.CurrentLayer == 0)
        Depth.CurrentLayer = LL_None;
}

// The canvas keeps no depth: the layer's distance only orders the composite within the pass.
void ChatBoxManager::DrawChatBoxFlash(FLOAT)
{
    UCanvas* Canvas = PassCanvas;
    if (!GConsoleWnd)
        return;
    GConsoleWnd->UpdateGFxWindowTexture(MovieName, PassRenderInterface);
    FAuxRenderTarget* Texture = GConsoleWnd->GetGFxWindowTexture(MovieName);
    if (!Texture || !Canvas)
        return;
    const FLOAT Width = static_cast<FLOAT>(Texture->Width);
    const FLOAT Height = static_cast<FLOAT>(Texture->Height);
    Canvas->DrawTileFloat(0.f, 0.f, Width, Height, 0.f, 0.f, Width, Height, NCTargetNameManager::GetCompositeBlend(Texture), 255, 0);
    // Every layer goes through the same movie texture, so this layer's tile is submitted before
    // the next flush updates it.
    Canvas->Flush();
}

void ChatBoxManager::MakeRegisterEventArg(const ChatBoxObject& Record, const Description& Balloon)
{
    // Fetching the movie may build the lists, so it comes before CreateList is measured.
    Scaleform::GFx::Movie* Movie = MovieOf(GetChatBoxFlash());
    if (!Movie)
        return;
    Pending = 1;
    // The current size is both the index of the new entry and its Z: the third entry gets 2.
    const INT Position = CreateList.GetArraySize();
    Value Entry = Movie->CreateObject();
    Entry.SetMember("bID", Value(Record.GetIDAsDouble()));
    Entry.SetMember("TXT", Value(*Balloon.Text));
    Entry.SetMember("bubbleType", Value(static_cast<DOUBLE>(Balloon.BubbleType)));
    Entry.SetMember("skinType", Value(static_cast<DOUBLE>(Balloon.SkinType)));
    Entry.SetMember("X", Value(static_cast<DOUBLE>(Balloon.X)));
    Entry.SetMember("Y", Value(static_cast<DOUBLE>(Balloon.Y)));
    Entry.SetMember("Z", Value(static_cast<DOUBLE>(Position)));
    CreateList.SetElement(Position, Entry);
}

// Without the movie there is nothing to tell; the entry is left out (and logged once per call).
void ChatBoxManager::MakeUpdateEventArg(const ChatBoxObject& Record, const Description& Balloon)
{
    Scaleform::GFx::Movie* Movie = MovieOf(GetChatBoxFlash());
    if (!Movie)
    {
        debugf(NAME_Warning, TEXT("The chat balloon movie \"%s\" is missing"), MovieName);
        return;
    }
    Pending = 1;
    // Counted in this list alone, so Z can differ from the create entry's. A new balloon after two
    // updated ones has Z 0 there and Z 2 here.
    const INT Position = UpdateList.GetArraySize();
    Value Entry = Movie->CreateObject();
    Entry.SetMember("bID", Value(Record.GetIDAsDouble()));
    Entry.SetMember("Enable", Value(static_cast<DOUBLE>(Balloon.Enable)));
    Entry.SetMember("X", Value(static_cast<DOUBLE>(Balloon.X)));
    Entry.SetMember("Y", Value(static_cast<DOUBLE>(Balloon.Y)));
    Entry.SetMember("Z", Value(static_cast<DOUBLE>(Position)));
    UpdateList.SetElement(Position, Entry);
}

void ChatBoxManager::SendGFxEvent()
{
    GFxFlashObj* Flash = GetChatBoxFlash();
    if (!Flash)
        return;
    const Value Args[2] = {EventKind, EventArgs};
    Flash->Invoke("onEvent", nullptr, Args, 2);
}

void ChatBoxManager::ClearEventArgs()
{
    // Called for its side effect of creating the movie window and the argument values; the result
    // is not needed.
    GetChatBoxFlash();
    EmptyChatBoxEventArgs();
}

void ChatBoxManager::EmptyChatBoxEventArgs()
{
    Pending = 0;
    CreateList.ClearElements();
    UpdateList.ClearElements();
}

// Finds the movie or creates its window on first use, and makes sure the event arguments exist.
// Null means the window could not be made or found, and callers test for it.
GFxFlashObj* ChatBoxManager::GetChatBoxFlash()
{
    GFxUIManager* Flash = GFxUIManager::GetObjPtr();
    const GFxUIManager::FFlashRef* Found = Flash->GetFlashFromName(FName(MovieName));
    if (!Found)
    {
        GFxFlashWnd* Window = Flash->CreateWindowByName(MovieName);
        if (!Window)
            return nullptr;
        Window->ApplyRenderToTexture(1);
        Found = Flash->GetFlashFromName(FName(MovieName));
        if (!Found)
            return nullptr;
        InitializeEventArgs();
    }
    else if (EventArgs.IsUndefined())
    {
        // The window exists but its arguments do not, either because they were never built or
        // because no movie was ready then; each call tries again.
        InitializeEventArgs();
    }
    return Found->get();
}

void ChatBoxManager::InitializeEventArgs()
{
    // Looks the movie up itself: GetChatBoxFlash would call back here while EventArgs is
    // undefined, without end.
    const GFxUIManager::FFlashRef* Found = GFxUIManager::GetObjPtr()->GetFlashFromName(FName(MovieName));
    Scaleform::GFx::Movie* Movie = Found ? MovieOf(Found->get()) : nullptr;
    if (!Movie)
        return;
    DestroyAllGfxValue();
    EventKind = Value(EventKindValue);
    EventArgs = Movie->CreateObject();
    CreateList = Movie->CreateArray();
    UpdateList = Movie->CreateArray();
    EventArgs.SetMember("distance", Value(NoLayerDistance));
    // The member refers to the same array as CreateList, so later additions and clears show up in
    // EventArgs without setting it again. The same holds for UpdateList.
    EventArgs.SetMember("createObj", CreateList);
    EventArgs.SetMember("updateObj", UpdateList);
}

// An undefined EventArgs is also the sign by which GetChatBoxFlash knows to build the values anew.
void ChatBoxManager::DestroyAllGfxValue()
{
    CreateList.SetUndefined();
    UpdateList.SetUndefined();
    EventKind.SetUndefined();
    EventArgs.SetUndefined();
}

void MatchedStoreMessageFilter::MatchKeyword(User& Target) const
{
    // The call is made even when the filter is off, with null in place of the keyword.
    Target.IsMatchedStoreMsg(bEnabled ? *Keyword : nullptr);
}
}
