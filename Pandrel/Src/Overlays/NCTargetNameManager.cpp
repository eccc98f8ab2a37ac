/*
 * Draws the plates over users and nameable objects: names, crests, bars, marks and chat boxes. A
 * layout of rows holds cells, and each cell's element type selects the object in m_Elements that
 * decides visibility, measures, places and draws it. The DrawTargetName overloads fill a pooled
 * record per target; a user's plate is then drawn at once or left to RenderReservedName, which
 * walks the sorted records or hands the scene to the Flash display. ReadyForReservedNames drops
 * the collected records, so it belongs before a new round of DrawTargetName calls.
 */
#include "Overlays/NCTargetNameManager.h"

#include "Canvas.h"
#include "Config.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxParamObject.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Material.h"
#include "Nameable.h"
#include "Overlays/HeadDisplayElements.h"
#include "SceneNode.h"
#include "UserRecord.h"
#include "Viewport.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

using namespace HeadDisplay;

namespace
{
// The element words in element type order, from 1.
const TCHAR* const TargetNameElementWords[NCTargetNameManager::ElementTypeCount] = {
    TEXT("Name"),       TEXT("PledgeCrest"),  TEXT("AllyCrest"),        TEXT("NickName"),
    TEXT("CastingBar"), TEXT("TargetingMark"), TEXT("BroadcastObserver"), TEXT("TacticalSign"),
    TEXT("NewbieMark"), TEXT("WarMark"),      TEXT("PartyMatchingMsg"), TEXT("StatusBar"),
    TEXT("ChatBox"),    TEXT("QuestMark"),    TEXT("APGradeLeft"),      TEXT("APGradeRight")};
constexpr INT TargetNameLastSystemString = 9999;
constexpr const TCHAR* SystemWorldFont = TEXT("__SystemWorldFont");
constexpr const TCHAR* OptionFile = TEXT("Option.ini");
constexpr const TCHAR* ShowOptionSection = TEXT("ScreenInfo");
// The crosses of the layout box: at the projected head and at the plate's anchor; the row boxes.
constexpr DWORD HeadCrossColor = 0xFF00FFFF;
constexpr DWORD AnchorCrossColor = 0xFF00FF00;
constexpr DWORD RowBoxColor = 0xFFFF0000;
constexpr FLOAT CrossArm = 100.f;
// The Flash head display takes over from this mode on, and on server type 3 from mode 0.
constexpr INT NoPlatesMode = 1;
constexpr INT LayoutPassMode = 2;
constexpr INT FlashPlatesMode = 3;
constexpr INT FlashPlatesServerType = 3;

UCanvas* CanvasOf(const FSceneNode* Scene)
{
    UViewport* Viewport = Scene ? Scene->GetViewport() : nullptr;
    return Viewport ? Viewport->GetCanvas() : nullptr;
}

UGameEngine* Engine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

// The size of a system string in the default font, on the engine's canvas (0 x 0 without one).
FTextSize MeasureSystemString(INT SystemString)
{
    // An ID outside 0 to 9999, or missing game data, is measured as an empty text rather than
    // refused.
    const UBOOL bShown = SystemString >= 0 && SystemString <= TargetNameLastSystemString && GQvGameData;
    const FString Text = bShown ? GQvGameData->GetSystemString(SystemString) : FString();
    UGameEngine* Host = Engine();
    UViewport* Viewport = Host ? Host->GetFirstViewport() : nullptr;
    FTextSize Size;
    if (Viewport)
        Viewport->GetCanvas()->GetTextSizeTTF(Size, *Text, nullptr, 0, 0, nullptr, 0);
    return Size;
}
}

NCTargetNameManager::NCTargetNameManager()
{
    MakeElements();
}

NCTargetNameManager::~NCTargetNameManager()
{
    m_Layout.Clear();
    m_Pools.Release();
    m_ChatBoxes.Finalize();
    ClearElements();
}

void NCTargetNameManager::InitializeInstance()
{
    InitializeShowOption();
    m_iObserverNames = 1;
    m_iBroadcastObserverMode = 0;
    m_Pools.Create();
    m_ChatBoxes.Initialize();
    m_iShowHpGaugeAll = 0;
}

void NCTargetNameManager::Finalize()
{
    if (!Exists())
        return;
    NCTargetNameManager* Plates = GetObj();
    Plates->ClearLayout();
    Plates->m_Pools.Release();
    Plates->m_ChatBoxes.Finalize();
    Plates->DestroyAllGfxValue();
    DestroyObj();
}

void NCTargetNameManager::InitializeShowOption()
{
    struct FOption
    {
        const TCHAR* Key;
        UBOOL NCTargetNameManager::*Field;
    };
    // Each entry ties an ini key to the field it fills, so a further option needs only one more
    // entry here.
    static constexpr FOption Options[] = {{TEXT("bShowMine"), &NCTargetNameManager::m_bShowMine},
                                          {TEXT("bShowParty"), &NCTargetNameManager::m_bShowParty},
                                          {TEXT("bShowMySummonPet"), &NCTargetNameManager::m_bShowMySummonPet},
                                          {TEXT("bShowPartySummonPet"), &NCTargetNameManager::m_bShowPartySummonPet},
                                          {TEXT("bShowNPC"), &NCTargetNameManager::m_bShowNPC}};
    for (const FOption& Option : Options)
    {
        // Zeroed before reading, so an option stays off when there is no configuration to read
        // from.
        this->*Option.Field = 0;
        if (GConfig)
            GConfig->GetBool(ShowOptionSection, Option.Key, this->*Option.Field, OptionFile);
    }
    m_iLectureMark = 0;
    if (GConfig)
        GConfig->GetInt(TEXT("Localize"), TEXT("UseLectureMark"), m_iLectureMark);
}

// The element table.

INT NCTargetNameManager::ConverStringToElementType(const FString& Word)
{
    guard(NCTargetNameManager::ConverStringToElementType);
    // Types count from 1: "Name" at index 0 gives 1 and "APGradeRight" at index 15 gives 16. The
    // word order must therefore match the element types. 0 is left to mean an unknown word.
    for (INT Index = 0; Index < ElementTypeCount; ++Index)
    {
        if (Word == TargetNameElementWords[Index])
            return Index + 1;
    }
    return 0;
    unguard;
}

INT NCTargetNameManager::ConverStringToReservedTypeOfEelment(INT ElementType, const FString& Name) const
{
    guard(NCTargetNameManager::ConverStringToReservedTypeOfEelment);
    const Element* Found = GetElement(ElementType);
    return Found ? Found->ConverStringToReservedType(Name) : 0;
    unguard;
}

Element* NCTargetNameManager::GetElement(INT ElementType) const
{
    // The type is used directly as the index, so slot 0 is not handed out, and the 0 of an unknown
    // word ends as null here.
    return ElementType >= 1 && ElementType <= ElementTypeCount ? m_Elements[ElementType] : nullptr;
}

void NCTargetNameManager::MakeElements()
{
    guard(NCTargetNameManager::MakeElements);
    // Clearing first lets the table be rebuilt. The order of the additions does not decide the
    // slots, since AddElement files each element under its own type.
    ClearElements();
    AddElement(new NameElement);
    AddElement(new PledgeCrestElement);
    AddElement(new AllyCrestElement);
    AddElement(new NickNameElement);
    AddElement(new CastingBarElement);
    AddElement(new TargetingMarkElement);
    AddElement(new BroadcastObserverElement);
    AddElement(new TacticalSignElement);
    AddElement(new NewbieMarkElement);
    AddElement(new WarMarkElement);
    AddElement(new PartyMatchingMsgElement);
    AddElement(new StatusBarElement);
    AddElement(new ChatBoxElement);
    AddElement(new QuestMarkElement);
    AddElement(new APGradeElementLeft);
    AddElement(new APGradeElementRight);
    unguard;
}

// The table takes ownership of Added. An element already filed under the same type is released and
// deleted, so pointers obtained earlier from GetElement become invalid.
void NCTargetNameManager::AddElement(Element* Added)
{
    guard(NCTargetNameManager::AddElement);
    Added->Initialize();
    Element*& Slot = m_Elements[Added->GetType()];
    if (Slot)
    {
        Slot->Release();
        delete Slot;
    }
    Slot = Added;
    unguard;
}

void NCTargetNameManager::ClearElements()
{
    guard(NCTargetNameManager::ClearElements);
    for (Element*& Each : m_Elements)
    {
        if (!Each)
            continue;
        // The states go before the element that holds them. Each slot ends as null, so a second
        // call, such as the destructor's after an earlier clear, finds nothing to delete.
        Each->GetStates().Release();
        Each->Release();
        delete Each;
        Each = nullptr;
    }
    unguard;
}

void NCTargetNameManager::AddElementTextState(INT ElementType, const ElementTextStateInfo& State)
{
    guard(NCTargetNameManager::AddElementTextState);
    Element* Found = GetElement(ElementType);
    if (!Found)
        return;
    // The element keeps a pointer, so it gets a heap copy and the caller's State remains the
    // caller's. If AddState returns 0 the copy was not taken over and is deleted below.
    auto* Added = new ElementTextStateInfo(State.GetReserved(), State.GetStringID(), State.GetColor());
    // String ID 0 has no text to measure. For other IDs the cells of this element type are sized
    // from the text, with fractions cut off.
    if (State.GetStringID() != 0)
    {
        const FTextSize Size = MeasureSystemString(State.GetStringID());
        m_Layout.SizeCells(ElementType, static_cast<INT>(Size.Width), static_cast<INT>(Size.Height));
    }
    if (!Found->GetStates().AddState(Added))
        delete Added;
    unguard;
}

void NCTargetNameManager::AddElementImageState(INT ElementType, const ElementImageStateInfo& State,
                                               const FString& TextureName)
{
    guard(NCTargetNameManager::AddElementImageState);
    Element* Found = GetElement(ElementType);
    if (!Found)
        return;
    // The texture in State is not copied; it comes from TextureName instead, and an empty name
    // leaves it null.
    auto* Added = new ElementImageStateInfo(State.GetReserved(), nullptr, State.GetU1(), State.GetV1(), State.GetU2(),
                                            State.GetV2());
    Added->SetTexture(TextureName.IsEmpty() ? nullptr : NWndUtil::LoadTexture(TextureName, 1));
    if (!Found->GetStates().AddState(Added))
        delete Added;
    unguard;
}

// The frame.

SceneContext NCTargetNameManager::MakeSceneContext() const
{
    SceneContext Scene;
    Scene.Manager = this;
    if (UGameEngine* Host = Engine())
    {
        FQvWorldView* World = Host->GetWorldView();
        Scene.Engine = Host;
        const UViewport* Viewport = Host->GetFirstViewport();
        // Viewer stays null while there is no viewport or no actor behind it, so code that reads
        // the context must expect that.
        Scene.Viewer = Viewport && Viewport->Actor ? Viewport->Actor->Pawn : nullptr;
        Scene.PlayerID = World->PlayerID;
    }
    if (const PetInfo* Pet = GConsoleWnd ? GConsoleWnd->GetPetInfo() : nullptr)
        Scene.PetID = ConsoleInfoCache::GetServerID(*Pet);
    return Scene;
}

void NCTargetNameManager::ReadyForReservedNames()
{
    // Pools and list are emptied together, as entries left in the list could name records that the
    // pools have already given up.
    m_Pools.Empty();
    m_Sorted.ClearList();
}

// The chat box setting skips the visibility, name and replay tests, but not the global switch or
// the null check. In replay mode a plate also needs an engine with one of its two replay options
// on.
UBOOL NCTargetNameManager::IsNeedToDrawTargetName(const UGameEngine* Host, const User* Target, INT bShowChatBox)
{
    if (!GQvDrawTargetName || !Target)
        return 0;
    if (bShowChatBox)
        return 1;
    if (!Target->bNamePlateVisible || Target->Name.IsEmpty())
        return 0;
    if (!GQvReplayMode)
        return 1;
    return Host && (Host->IsDrawNameOnReplay() || Host->UseChatDataOnReplay());
}

void NCTargetNameManager::CheckValidSystemFont()
{
    UGameEngine* Host = Engine();
    // Fetched on first need and tried again on later calls for as long as the font is not valid.
    if (Host && !m_FontDrawInfo.Font.IsValid())
        m_FontDrawInfo.Font = Host->GetFontManager()->GetFont(SystemWorldFont);
}

ScreenLocation NCTargetNameManager::CalculateTargetLocation(FSceneNode* Scene, const FVector& World) const
{
    ScreenLocation Location;
    const UCanvas* Canvas = CanvasOf(Scene);
    if (!Scene || !Canvas)
        return Location;
    const FPlane Clip = Scene->Project(World);
    const FVector Screen = Canvas->ClipToScreen(Clip);
    // The fraction is cut before the layout offset is added: a screen X of 100.7 with an offset of
    // 5 gives 105.
    Location.X = static_cast<FLOAT>(static_cast<INT>(Screen.X) + m_Layout.GetOffsetX());
    Location.Y = static_cast<FLOAT>(static_cast<INT>(Screen.Y) + m_Layout.GetOffsetY());
    Location.Z = FSceneNode::ScreenDepth(Clip);
    return Location;
}

INT NCTargetNameManager::DrawTargetName(FSceneNode* Scene, FRenderInterface* RenderInterface,
                                        const FVector& HeadLocation, DWORD& NameColor, User* Target,
                                        INT TargetingKind, INT, DWORD& NickNameColor)
{
    UGameEngine* Host = Engine();
    if (Host && Host->IsPlayingScene())
        return 0;
    if (!IsNeedToDrawTargetName(Host, Target, m_Settings.ShowChatBox))
        return 0;
    CheckValidSystemFont();
    if (GQvHidePet && !Target->bMyServant)
        return 0;
    auto* Record = static_cast<UserHeadDisplayInfo*>(m_Pools.AssignActor(AK_User));
    if (!Record)
        return 0;
    // Build has to come first: the offset, the chat boxes, the keyword match and the drawing below
    // all read the filled record.
    UserHeadDisplayInfo::Build(MakeSceneContext(), Record, Target, TargetingKind, NameColor, NickNameColor,
                               m_iBroadcastObserverMode, CalculateTargetLocation(Scene, HeadLocation));
    UCanvas* Canvas = CanvasOf(Scene);
    INT Offset = 0;
    CalculateLayoutOffset(*Record, Canvas, Offset);
    m_ChatBoxes.Setup(*Record);
    // Keyword matching is limited to records that show a chat box and whose store mark asks for
    // it.
    if (Record->GetTargetNameCondition().ChatBox && m_MatchedStore.IsNeedToMatch(Target->StoreMark))
        m_MatchedStore.MatchKeyword(*Target);
    if (m_Settings.ShowLayoutBox && Canvas)
    {
        const FVector Head = Canvas->ClipToScreen(Scene->Project(HeadLocation));
        DrawCross(Canvas, Head.X, Head.Y, HeadCrossColor);
    }
    // RenderReservedName tests the opposite of this condition before its layout pass, so a user's
    // layout is drawn either here or there, not in both. Here there is no sorted position, hence
    // draw order 0.
    if (!GIsDaDerIzive && !GQvReplayMode)
        DrawLayout(Canvas, RenderInterface, *Record, 0);
    return Offset;
}

// Only fills a record from the object; nothing is drawn here, and the returned offset is 0.
INT NCTargetNameManager::DrawTargetName(FSceneNode* Scene, INT, const FVector& Location, DWORD& NameColor,
                                        FQvNameable* Object, INT TargetingKind, INT, DWORD& NickNameColor)
{
    if (!Object || !Object->IsNameable())
        return 0;
    CheckValidSystemFont();
    auto* Record = static_cast<StaticObjectHeadDisplayInfo*>(m_Pools.AssignActor(AK_StaticObject));
    StaticObjectHeadDisplayInfo::Build(Object, Record, NameColor, NickNameColor,
                                       CalculateTargetLocation(Scene, Location), TargetingKind);
    return 0;
}

void NCTargetNameManager::RenderReservedName(FSceneNode* Scene, FRenderInterface* RenderInterface)
{
    UGameEngine* Host = Engine();
    if (Host && Host->IsPlayingScene())
        return;
    const INT Mode = GQvRenderGFxHeadDisplay;
    if (Mode == NoPlatesMode)
        return;
    // Mode 0 uses the layout pass, except on server type 3, where Flash takes over. Mode 1 has
    // already returned, mode 2 uses the layout pass on every server type, and modes from 3 up go
    // to Flash.
    const UBOOL bLayoutPass =
        Mode == LayoutPassMode || (Mode < FlashPlatesMode && GQvServerType != FlashPlatesServerType);
    if (!bLayoutPass)
    {
        ProcessGFxHeadDisplay(Scene, RenderInterface, CanvasOf(Scene));
        return;
    }
    if (!GIsDaDerIzive && !GQvReplayMode)
        return;
    UCanvas* Canvas = CanvasOf(Scene);
    m_ChatBoxes.Begin(Canvas, RenderInterface);
    // Chat boxes are woven in by depth: before each plate, the layer found for its depth is drawn,
    // so the plate comes on top of those boxes. LL_None means there is no layer to draw at this
    // point.
    for (m_Sorted.Begin(); m_Sorted; ++m_Sorted)
    {
        const ActorHeadDisplayInfo& Record = **m_Sorted;
        const INT Layer = m_ChatBoxes.ScopeChatBoxLocation(Record.GetDepth());
        if (Layer != ChatBox::LL_None)
            m_ChatBoxes.Draw(Layer, Record.GetDepth());
        DrawLayout(Canvas, RenderInterface, Record, m_Sorted.GetIndex());
    }
    m_ChatBoxes.End();
}

UFinalBlend* NCTargetNameManager::GetCompositeBlend(UMaterial* Texture)
{
    // One blend object is shared by all callers and its material is replaced on each call. The
    // result must be used before the next call, or it shows the later texture.
    static UFinalBlend* const Blend = []
    {
        auto* Made = new UFinalBlend;
        Made->FrameBufferBlending = 2;
        // Clears bit 0, sets bit 1 and keeps the others: 5 becomes 6.
        Made->Flags = (Made->Flags & ~1u) | 2u;
        return Made;
    }();
    Blend->Material = Texture;
    return Blend;
}

// Layout.

HeadDisplayInfo NCTargetNameManager::MakeInfo(const ActorHeadDisplayInfo& Record, UCanvas* Canvas,
                                              const INT* DrawOrderIndex)
{
    // The result holds pointers to the record, the draw order and the manager's own members, so it
    // must not outlive them. This is why callers keep the draw order in a named variable.
    HeadDisplayInfo Info;
    Info.Elements = m_Elements;
    Info.Font = &m_FontDrawInfo;
    Info.DrawOrderIndex = DrawOrderIndex;
    Info.TargetingKind = Record.GetTargetingKind();
    Info.Actor = &Record;
    Info.ChatBoxes = &m_ChatBoxes;
    Info.Canvas = Canvas;
    return Info;
}

// Adds up the widths of the showable cells and takes the greatest height: cells of 40 x 12 and 16
// x 16 make a row of 56 x 16. A nonzero MaxHeight then replaces the height even if it is smaller,
// so a MaxHeight of 10 gives 56 x 10.
void NCTargetNameManager::CalculateSizeOfRow(const HeadDisplayInfo& Info, INT RowIndex, FLOAT& Width,
                                             FLOAT& Height) const
{
    Width = Height = 0.f;
    const Row& Cells = m_Layout.GetRow(RowIndex);
    for (const Cell& Each : Cells.Cells)
    {
        const Element* Shown = GetElement(Each.ElementType);
        if (!Shown || !Shown->IsShowable(Each, Info))
            continue;
        FLOAT CellWidth = 0.f, CellHeight = 0.f;
        Shown->CalculateSize(Info, Each, CellWidth, CellHeight);
        Width += CellWidth;
        Height = CellHeight > Height ? CellHeight : Height;
    }
    if (Cells.MaxHeight != 0)
        Height = static_cast<FLOAT>(Cells.MaxHeight);
}

// Climbs the rows from the starting point as DrawLayout does, but draws nothing. Offset becomes
// the negated height of the rows passed before the chat box: with heights 16 and 12 below it, the
// result is -28. It stays 0 when no chat box is showable or when it sits in the starting row.
void NCTargetNameManager::CalculateLayoutOffset(const ActorHeadDisplayInfo& Record, UCanvas* Canvas, INT& Offset)
{
    Offset = 0;
    const INT DrawOrder = 0;
    const HeadDisplayInfo Info = MakeInfo(Record, Canvas, &DrawOrder);
    FLOAT Accumulated = 0.f;
    ScreenLocation Anchor{Record.GetX(), Record.GetY(), Record.GetDepth()};
    for (INT RowIndex = m_Layout.GetStartingPoint(); RowIndex >= 0 && RowIndex < m_Layout.GetSizeOfRow(); --RowIndex)
    {
        FLOAT Width = 0.f, Height = 0.f;
        CalculateSizeOfRow(Info, RowIndex, Width, Height);
        Anchor.Y -= Height;
        for (const Cell& Each : m_Layout.GetRow(RowIndex).Cells)
        {
            const Element* Shown = GetElement(Each.ElementType);
            if (!Shown || !Shown->IsShowable(Each, Info))
                continue;
            ScreenLocation Location;
            Shown->CalculateLocation(Each, Info, Anchor, Location);
            if (Each.ElementType == ET_ChatBox && Offset == 0)
                Offset = -static_cast<INT>(Accumulated);
        }
        // Added after the cells are checked, so the chat box's own row is not part of the offset.
        Accumulated += Height;
    }
}

void NCTargetNameManager::DrawLayout(UCanvas* Canvas, FRenderInterface* RenderInterface,
                                     const ActorHeadDisplayInfo& Record, INT DrawOrderIndex)
{
    if (!Record.Valid())
        return;
    // The font info is shared by all plates, so each record has to put its own name colour there
    // before its elements draw.
    m_FontDrawInfo.Color = *Record.GetNameColor();
    const HeadDisplayInfo Info = MakeInfo(Record, Canvas, &DrawOrderIndex);
    const INT Starting = m_Layout.GetStartingPoint();
    ScreenLocation Anchor{Record.GetX(), Record.GetY(), Record.GetDepth()};
    // Rows from the starting point down to index 0 stack upwards, the later ones downwards. With
    // four rows and starting point 1, rows 1 and 0 go up, then 2 and 3 go down. The index checks
    // allow for a starting point outside the layout.
    for (INT RowIndex = Starting; RowIndex >= 0; --RowIndex)
    {
        if (RowIndex < m_Layout.GetSizeOfRow())
            DrawRowOfLayout(Canvas, RenderInterface, Info, RowIndex, 1, Anchor);
    }
    // The upward rows have moved the anchor, so the downward ones start again from the record's
    // position.
    Anchor = ScreenLocation{Record.GetX(), Record.GetY(), Record.GetDepth()};
    for (INT RowIndex = Starting + 1; RowIndex < m_Layout.GetSizeOfRow(); ++RowIndex)
    {
        if (RowIndex >= 0)
            DrawRowOfLayout(Canvas, RenderInterface, Info, RowIndex, 0, Anchor);
    }
    if (m_Settings.ShowLayoutBox && Canvas)
        DrawCross(Canvas, Record.GetX(), Record.GetY(), AnchorCrossColor);
}

void NCTargetNameManager::DrawRowOfLayout(UCanvas* Canvas, FRenderInterface* RenderInterface,
                                          const HeadDisplayInfo& Info, INT RowIndex, UBOOL bAbove,
                                          ScreenLocation& Anchor) const
{
    const FLOAT StartX = Anchor.X;
    FLOAT Width = 0.f, Height = 0.f;
    CalculateSizeOfRow(Info, RowIndex, Width, Height);
    // Centres the row on the anchor in whole pixels: a width of 57 moves the start 28 to the left.
    Anchor.X -= static_cast<FLOAT>(static_cast<INT>(Width * 0.5f));
    // A row above moves the anchor before drawing, a row below moves it afterwards, so neighbours
    // touch without overlapping. From Y 200 with heights 16 and 12, rows above start at 184 and
    // 172, rows below at 200 and 216.
    if (bAbove)
        Anchor.Y -= Height;
    if (m_Settings.ShowLayoutBox && Canvas)
        Canvas->DrawRect(static_cast<INT>(Anchor.X), static_cast<INT>(Anchor.Y), static_cast<INT>(Width),
                         static_cast<INT>(Height), FColor::FromDWORD(RowBoxColor), 0);
    for (const Cell& Each : m_Layout.GetRow(RowIndex).Cells)
    {
        const Element* Shown = GetElement(Each.ElementType);
        // Must stay the same test as in CalculateSizeOfRow; a cell counted there but skipped here
        // would push the row off centre.
        if (!Shown || !Shown->IsShowable(Each, Info))
            continue;
        ScreenLocation Location;
        Shown->CalculateLocation(Each, Info, Anchor, Location);
        Shown->Draw(DrawContext{Info, Location.X, Location.Y, Location.Z, Each, RenderInterface});
        FLOAT CellWidth = 0.f, CellHeight = 0.f;
        Shown->CalculateSize(Info, Each, CellWidth, CellHeight);
        Anchor.X += CellWidth;
    }
    // X goes back to the centre line so that the next row is centred on the same point, while the
    // change in Y is kept for stacking.
    Anchor.X = StartX;
    if (!bAbove)
        Anchor.Y += Height;
}

void NCTargetNameManager::DrawCross(UCanvas* Canvas, FLOAT X, FLOAT Y, DWORD Color) const
{
    // The horizontal line reaches 100 to both sides, the vertical one only 100 upwards, so the
    // marked point lies where they meet at the bottom.
    Canvas->DrawLine(X - CrossArm, Y, X + CrossArm, Y, FColor::FromDWORD(Color), 0);
    Canvas->DrawLine(X, Y - CrossArm, X, Y, FColor::FromDWORD(Color), 0);
}

// The show-all Flash event.

void NCTargetNameManager::SendShowAllEvent() const
{
    // One switched-off option is enough to send 1; 0 goes out only when all five are on.
    const UBOOL bAnyHidden = !m_bShowMine || !m_bShowParty || !m_bShowMySummonPet || !m_bShowPartySummonPet || !m_bShowNPC;
    SetShowAllInfo(bAnyHidden ? 1 : 0);
}

void NCTargetNameManager::SetShowAllInfo(INT bShowAll) const
{
    GFxParamObject Params;
    Params.AddMember("bShowAll", bShowAll);
    ExecuteGFxEvent(ShowAllEvent, &Params);
}
