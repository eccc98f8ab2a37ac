// The chat balloons over characters. The ChatBox element of each plate hands the manager one
// balloon description; the manager keeps one record per balloon (pooled, with a free list), splits
// the frame's plates into three depth layers (near, middle, far) and tells the Flash movie
// "speechBubbles" which balloons of a layer to create and which to move. The movie draws a layer
// into a texture, which the manager composites into the far-to-near plate pass as soon as a
// nearer layer begins, so nearer plates cover farther balloons. Also the matched-store filter,
// which marks private stores whose message holds a search keyword.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "GFxValue.h"

class FRenderInterface;
class GFxFlashObj;
class UCanvas;
class User;

namespace HeadDisplay
{
class ActorHeadDisplayInfo;

namespace ChatBox
{
// The states of a balloon record and the events that move it.
enum EState : INT
{
    CS_New = 0,
    CS_Changed = 1,
    CS_Updated = 2,
    CS_Aged = 3,
    CS_Stale = 4,
    CS_Empty = 5,
};
enum EEvent : INT
{
    CE_Register = 0,
    CE_Update = 1,
    CE_FrameEnd = 2,
    CE_Change = 3,
    CE_Unregister = 4,
    CE_Reuse = 5,
};
// The depth layers; LL_None for a plate out of sight.
enum ELayer : INT
{
    LL_Near = 1,
    LL_Middle = 2,
    LL_Far = 3,
    LL_Start = 4,
    LL_None = 5,
};

struct PANDREL_API ChatBoxObject
{
    INT ID = 0;
    INT State = CS_New;
    INT Layer = LL_None;
    INT BubbleType = 0;
    INT NextFree = -1;

    // The state machine; a pair it does not know leaves the state.
    void Input(INT Event);
    // A balloon seen again this frame in another layer or with another type is changed.
    void Update(INT InLayer, INT InBubbleType);
    DOUBLE GetIDAsDouble() const { return static_cast<DOUBLE>(ID); }
};

// What the ChatBox element hands over for one plate.
struct Description
{
    INT ID = 0;
    INT Layer = LL_None;
    INT BubbleType = 0;
    INT SkinType = 0;
    FString Text;
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    FLOAT Z = 0.f;
    INT Enable = 1;
};

class PANDREL_API ChatBoxPoolManager
{
public:
    ChatBoxPoolManager() = default;
    ~ChatBoxPoolManager() { Release(); }
    ChatBoxPoolManager(const ChatBoxPoolManager&) = delete;
    ChatBoxPoolManager& operator=(const ChatBoxPoolManager&) = delete;

    // The record of the id, made when absent.
    ChatBoxObject& FindOrAdd(INT ID);
    // Empties the id's record onto the free list and forgets the id.
    void Remove(INT ID);
    UBOOL IsExist(INT ID) const { return GetIndexOfValidObject(ID) >= 0; }
    INT GetIndexOfValidObject(INT ID) const;
    ChatBoxObject& GetChunkObject(INT Index) { return *Records[Index]; }
    INT GetRecordCount() const { return Records.Num(); }
    INT GetValidCount() const { return ValidMap.Num(); }
    INT GetFreeHead() const { return FreeHead; }
    void Release();

protected:
    // Ages every balloon at the frame's end; the ones not seen this frame are removed.
    void HandleValidChatBoxes();

private:
    INT MakeChatBox(INT ID);
    void EmptyChatBox(INT Index);

    TMap<INT, INT> ValidMap;
    TArray<ChatBoxObject*> Records;
    // The ids found stale at a frame's end (kept to reuse its storage).
    TArray<INT> StaleIDs;
    INT FreeHead = -1;
};

class PANDREL_API ChatBoxManager : public ChatBoxPoolManager
{
public:
    // The layer split of a frame.
    struct LayerDepth
    {
        // 0 no plate seen, 1 plates seen, 2 the local player's plate seen.
        INT State = 0;
        INT CurrentLayer = LL_Far;
        FLOAT Distance[5] = {};

        void Clear()
        {
            State = 0;
            CurrentLayer = LL_Start;
            for (FLOAT& Each : Distance)
                Each = 0.f;
        }
    };

    static constexpr const TCHAR* MovieName = TEXT("speechBubbles");

    ChatBoxManager() = default;
    ~ChatBoxManager();

    void Initialize() {}
    void Finalize() { Release(); }

    // The frame: every user plate takes part in the split; the pass begins, composites the
    // farther layers as plates of nearer ones come, takes each balloon and ends.
    void Setup(const ActorHeadDisplayInfo& Record);
    // The pass draws on the canvas; the movie renders through the render interface.
    void Begin(UCanvas* Canvas, FRenderInterface* RenderInterface);
    INT ScopeChatBoxLocation(FLOAT Depth) const;
    void Draw(INT Layer, FLOAT Depth);
    void Update(const Description& Balloon);
    void End();
    // The actor's text changed: the next frame registers its balloon anew.
    void Change(INT ID);
    // Every balloon goes: the movie empties every layer.
    void Clear();

    // The movie, loaded (and its event values built) when needed; null when it cannot be made.
    GFxFlashObj* GetChatBoxFlash();
    void DestroyAllGfxValue();
    // Whether the movie's event values are built (and held).
    UBOOL HoldsGfxValues() const { return !EventArgs.IsUndefined(); }

    const LayerDepth& GetLayerDepth() const { return Depth; }
    UBOOL IsPending() const { return Pending; }

private:
    static FLOAT GetRateDistance(FLOAT Rate, FLOAT A, FLOAT B) { return A + (B - A) * Rate; }
    void FindLayerDistance(const ActorHeadDisplayInfo& Record, FLOAT RecordDepth);
    void CalculateLayerDepth();
    UBOOL IsValidLayerDepth(INT Layer) const;
    void DrawRenderedLayer(FLOAT LayerDistance);
    void DrawChatBoxFlash(FLOAT LayerDistance);
    void RegisterObject(ChatBoxObject& Record, const Description& Balloon);
    void UpdatedObject(ChatBoxObject& Record, const Description& Balloon);
    void MakeRegisterEventArg(const ChatBoxObject& Record, const Description& Balloon);
    void MakeUpdateEventArg(const ChatBoxObject& Record, const Description& Balloon);
    void SendGFxEvent();
    void InitializeEventArgs();
    void ClearEventArgs();
    void EmptyChatBoxEventArgs();

    Scaleform::GFx::Value EventKind;
    Scaleform::GFx::Value EventArgs;
    Scaleform::GFx::Value CreateList;
    Scaleform::GFx::Value UpdateList;
    INT Pending = 0;
    LayerDepth Depth;
    UCanvas* PassCanvas = nullptr;
    FRenderInterface* PassRenderInterface = nullptr;
};

class PANDREL_API MatchedStoreMessageFilter
{
public:
    void Enable(const FString& InKeyword)
    {
        bEnabled = 1;
        Keyword = InKeyword;
    }
    void Disable()
    {
        bEnabled = 0;
        Keyword.Empty();
    }
    UBOOL IsNeedToMatch(INT Mark) const { return bEnabled ? Mark == 0 : Mark != 0; }
    void MatchKeyword(User& Target) const;
    UBOOL IsEnabled() const { return bEnabled; }

private:
    UBOOL bEnabled = 0;
    FString Keyword;
};
}
}
