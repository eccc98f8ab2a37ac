// NCTargetNameManager: the name plates over characters and static objects, a process-wide
// singleton that the console starts and finishes. The engine calls it once per labelled actor per
// frame; each call fills a pooled record, and the reserved draw lays out and draws the frame's
// records from far to near by the one layout of the head-display definition, compositing the chat
// balloons between depth layers. It holds the player's plate options, the balloon settings and
// the debug switches.
#pragma once

#include "Core.h"
#include "Font.h"
#include "Overlays/HeadDisplay.h"
#include "Overlays/HeadDisplayChatBox.h"
#include "Overlays/HeadDisplayElement.h"
#include "Overlays/HeadDisplayPool.h"

class FQvNameable;
class FRenderInterface;
class FSceneNode;
class GFxFlashObj;
class UCanvas;
class UFinalBlend;
class UMaterial;
class UGameEngine;
class User;
struct FVector;

class PANDREL_API NCTargetNameManager : public TSingleton<NCTargetNameManager>
{
public:
    static constexpr INT ElementTypeCount = HeadDisplay::ET_Count;
    // Flash event 3452 for the name plates: "bShowAll" is 1 while any of the five plate options
    // (mine, party, own servants, party servants, NPCs) is off, else 0.
    static constexpr INT ShowAllEvent = 3452;

    NCTargetNameManager();
    ~NCTargetNameManager();

    // Reads the plate options and makes the pools; Finalize lets them go and ends the singleton.
    static void Initialize() { GetObjPtr()->InitializeInstance(); }
    static void Finalize();
    // The console's restart: the matched-store filter goes off.
    void Clear() { m_MatchedStore.Disable(); }

    // The frame: empty the pools, one draw per actor, the reserved draw.
    void ReadyForReservedNames();
    // A character's plate; answers the upward offset (negative) of the chat balloon's row.
    INT DrawTargetName(FSceneNode* Scene, FRenderInterface* RenderInterface, const FVector& HeadLocation,
                       DWORD& NameColor, User* Target, INT TargetingKind, INT Ignored, DWORD& NickNameColor);
    // A static object's plate (drawn only by the reserved pass); answers 0.
    INT DrawTargetName(FSceneNode* Scene, INT Ignored, const FVector& Location, DWORD& NameColor,
                       FQvNameable* Object, INT TargetingKind, INT IgnoredToo, DWORD& NickNameColor);
    void RenderReservedName(FSceneNode* Scene, FRenderInterface* RenderInterface);
    void NotifyChangedChatText(INT ActorID) { m_ChatBoxes.Change(ActorID); }
    void NotifyClearedChatBox() { m_ChatBoxes.Clear(); }

    // Observer mode: names show unless switched off by the toggle, which takes effect the next
    // time the mode starts.
    void StartBroadcastObserverMode() { m_iBroadcastObserverMode = m_iObserverNames ? 1 : 2; }
    void FinishBroadcastObserverMode() { m_iBroadcastObserverMode = 0; }
    void ToggleBroadcastObserverTargetName() { m_iObserverNames = !m_iObserverNames; }
    INT GetBroadcastObserverMode() const { return m_iBroadcastObserverMode; }

    void EnableMatchedStore(const FString& Keyword) { m_MatchedStore.Enable(Keyword); }
    void DisableMatchedStore() { m_MatchedStore.Disable(); }
    UBOOL IsMatchedStoreEnabled() const { return m_MatchedStore.IsEnabled(); }
    void DestroyAllGfxValue() { m_ChatBoxes.DestroyAllGfxValue(); }
    void SendShowAllEvent() const;
    void SetShowAllInfo(INT bShowAll) const;

    // Settings.
    void SetShowLayoutBox(INT bOn) { m_Settings.ShowLayoutBox = bOn; }
    INT IsShowLayoutBox() const { return m_Settings.ShowLayoutBox; }
    void SetShowAllElement(INT bOn) { m_Settings.ShowAllElement = bOn; }
    INT IsShowAllElement() const { return m_Settings.ShowAllElement; }
    void SetShowChatBox(INT bOn) { m_Settings.ShowChatBox = bOn; }
    INT IsShowChatBox() const { return m_Settings.ShowChatBox; }
    void SetDefaultChatText(const FString& Text) { m_Settings.DefaultChatText = Text; }
    const FString& GetDefaultChatText() const { return m_Settings.DefaultChatText; }
    void UseGFxChatBox(INT bOn) { m_Settings.UseGFxChatBox = bOn; }
    INT IsUseGFxChatBox() const { return m_Settings.UseGFxChatBox; }
    void SetGfxChatBoxVisibleRange(INT Range) { m_Settings.ChatBoxVisibleRange = Range; }
    INT GetGfxChatBoxVisibleRange() const { return m_Settings.ChatBoxVisibleRange; }
    void SetGfxChatBoxMessageType(INT Type) { m_Settings.ChatBoxMessageType = Type; }
    INT GetGfxChatBoxMessageType() const { return m_Settings.ChatBoxMessageType; }
    // The distances between which the Flash chat box scales from near to far.
    void SetGfxChatBoxFarRange(FLOAT Range) { m_Settings.ChatBoxFarRange = Range; }
    FLOAT GetGfxChatBoxFarRange() const { return m_Settings.ChatBoxFarRange; }
    void SetGfxChatBoxNearRange(FLOAT Range) { m_Settings.ChatBoxNearRange = Range; }
    FLOAT GetGfxChatBoxNearRange() const { return m_Settings.ChatBoxNearRange; }
    void SetShowHpGaugeAll(INT bOn) { m_iShowHpGaugeAll = bOn; }
    INT IsShowHpGaugeAll() const { return m_iShowHpGaugeAll; }
    INT GetLectureMark() const { return m_iLectureMark; }
    GFxFlashObj* GetChatBoxFlash() { return m_ChatBoxes.GetChatBoxFlash(); }

    // The element table and the layout, as the head-display definition hands them over.
    // The element type of an element word ("Name" 1 ... "APGradeRight" 16); 0 for another word.
    static INT ConverStringToElementType(const FString& Word);
    INT ConverStringToReservedTypeOfEelment(INT ElementType, const FString& Name) const;
    // Looks the element up; nothing more.
    void SetElement(INT ElementType) const { GetElement(ElementType); }
    // Keeps the state unless the element holds one under its number. A text state that shows a
    // system string sizes the layout's cells of its element to that text (in the default font).
    void AddElementTextState(INT ElementType, const HeadDisplay::ElementTextStateInfo& State);
    // As above; the texture is found or loaded by its name.
    void AddElementImageState(INT ElementType, const HeadDisplay::ElementImageStateInfo& State,
                              const FString& TextureName);
    void MakeLayout(const HeadDisplay::Layout& Layout) { m_Layout = Layout; }
    void ClearLayout() { m_Layout.Clear(); }
    const HeadDisplay::Layout& GetLayout() const { return m_Layout; }
    HeadDisplay::Element* GetElement(INT ElementType) const;
    // The element objects, one per type (index 0 empty).
    HeadDisplay::Element* const* GetElements() const { return m_Elements; }

    // Layout: a row's width and height for the plate; the upward offset of the balloon's row.
    void CalculateSizeOfRow(const HeadDisplay::HeadDisplayInfo& Info, INT Row, FLOAT& Width, FLOAT& Height) const;
    void CalculateLayoutOffset(const HeadDisplay::ActorHeadDisplayInfo& Record, UCanvas* Canvas, INT& Offset);
    // Draws one plate at its record's anchor.
    void DrawLayout(UCanvas* Canvas, FRenderInterface* RenderInterface, const HeadDisplay::ActorHeadDisplayInfo& Record,
                    INT DrawOrderIndex);

    // The Flash head display: the movie, and the frame's plates handed to it sixteen at a time.
    static constexpr const TCHAR* HeadDisplayMovie = TEXT("ArenaHeadDisplay");
    static constexpr INT HeadDisplayCells = 16;
    GFxFlashObj* GetGFxHeadDisplayFlash();
    void ProcessGFxHeadDisplay(FSceneNode* Scene, FRenderInterface* RenderInterface, UCanvas* Canvas);
    // The material that composites a movie's texture over the scene (balloons, head display),
    // made once and pointed at the texture given.
    static UFinalBlend* GetCompositeBlend(UMaterial* Texture);

    HeadDisplay::ActorHeadDisplayPoolManager& GetPools() { return m_Pools; }
    HeadDisplay::ChatBox::ChatBoxManager& GetChatBoxes() { return m_ChatBoxes; }
    // What the show rules read besides the character (the viewer, the engine, this manager).
    HeadDisplay::SceneContext MakeSceneContext() const;

    // What the plates show: chat balloons (all, players', NPCs', shops', crafters') and the bars
    // of the player, party members, the player's summon or pet, party members' summons or pets,
    // and NPCs. The client options switch them.
    UBOOL m_bShowChatBalloon = 1;
    UBOOL m_bShowPcChatBalloon = 1;
    UBOOL m_bShowNpcChatBalloon = 1;
    UBOOL m_bShowShopChatBalloon = 1;
    UBOOL m_bShowCraftChatBalloon = 1;
    UBOOL m_bShowMine = 1;
    UBOOL m_bShowParty = 1;
    UBOOL m_bShowMySummonPet = 1;
    UBOOL m_bShowPartySummonPet = 1;
    UBOOL m_bShowNPC = 1;

private:
    struct FSettings
    {
        INT ShowAllElement = 0;
        INT ShowLayoutBox = 0;
        FString DefaultChatText;
        INT ShowChatBox = 0;
        INT UseGFxChatBox = 1;
        INT ChatBoxVisibleRange = 1000;
        INT ChatBoxMessageType = 0;
        FLOAT ChatBoxFarRange = 600.f;
        FLOAT ChatBoxNearRange = 320.f;
    };

    void InitializeInstance();
    void InitializeShowOption();
    void MakeElements();
    void AddElement(HeadDisplay::Element* Added);
    void ClearElements();
    void CheckValidSystemFont();
    // The screen point and depth of a world location, moved by the layout's offset.
    HeadDisplay::ScreenLocation CalculateTargetLocation(FSceneNode* Scene, const FVector& World) const;
    HeadDisplay::HeadDisplayInfo MakeInfo(const HeadDisplay::ActorHeadDisplayInfo& Record, UCanvas* Canvas,
                                          const INT* DrawOrderIndex);
    void DrawRowOfLayout(UCanvas* Canvas, FRenderInterface* RenderInterface, const HeadDisplay::HeadDisplayInfo& Info,
                         INT Row, UBOOL bAbove, HeadDisplay::ScreenLocation& Anchor) const;
    static UBOOL IsNeedToDrawTargetName(const UGameEngine* Engine, const User* Target, INT bShowChatBox);
    void DrawCross(UCanvas* Canvas, FLOAT X, FLOAT Y, DWORD Color) const;
    void AccumulateGFxHeadDisplayEvent(INT CellIndex, const User& Target, const HeadDisplay::ActorHeadDisplayInfo& Record,
                                       UBOOL bPlayer, Scaleform::GFx::Value& Characters);
    void RenderGFxHeadDisplay(INT Count, INT Batch, FRenderInterface* RenderInterface, UCanvas* Canvas);

    INT m_iObserverNames = 1;
    INT m_iLectureMark = 0;
    INT m_iBroadcastObserverMode = 0;
    INT m_iShowHpGaugeAll = 0;
    FontDrawInfo m_FontDrawInfo;
    HeadDisplay::Element* m_Elements[ElementTypeCount + 1] = {};
    HeadDisplay::Layout m_Layout;
    HeadDisplay::ChatBox::MatchedStoreMessageFilter m_MatchedStore;
    HeadDisplay::ChatBox::ChatBoxManager m_ChatBoxes;
    HeadDisplay::ActorHeadDisplayPoolManager m_Pools;
    HeadDisplay::ActorHeadDisplayPoolManager::SortedConstIterator m_Sorted{m_Pools};
    FSettings m_Settings;
    HeadDisplay::ScreenLocation m_HeadDisplayPoints[HeadDisplayCells];
};
