/*
 * Draws a flash window's movie and carries drag and drop between the window and that movie.
 * OnPaint draws in the normal pass, directly or through RenderToTexutre; windows with
 * m_bRenderOnTop wait for OnPostPaintWrapper. Drag payloads arrive as UObject pointers, which
 * PayloadValue turns into movie values before the movie is called. The render target, its material
 * and the drag value are made on first use and belong to the window until DestroyOwnedObjects
 * frees them.
 */
#include "Flash/GFxFlashWnd.h"

#include "GameEngine.h"
#include "Stats.h"
#include "Time.h"
#include "Viewport.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxUIManager.h"
#include "Flash/UGFxValue.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"

using Scaleform::GFx::Value;

namespace
{
constexpr INT RenderTargetFormat = 5;
constexpr DWORD NativeObjectFlag = 0x4000000;
constexpr INT MaxDragState = 2;

// Adds the cycles a window spends drawing its movie to the frame's statistics.
struct FRenderCycles
{
    // The destructor adds the time on each way out of the scope. The paint methods create it after
    // their early return, so a skipped pass adds nothing.
    const DWORD Start = appCycles();
    ~FRenderCycles() { GStats.GFxRenderCycles += appCycles() - Start; }
};

FRenderInterface* EngineRenderInterface()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UClient* Client = Engine ? Engine->GetClient() : nullptr;
    UViewport* Viewport = Client ? Client->GetFirstViewport() : nullptr;
    return Viewport ? Viewport->GetRenderInterface() : nullptr;
}
}

// Painting.

INT GFxFlashWnd::OnPaint(NCGDevice* Device)
{
    guard(GFxFlashWnd::OnPaint);
    // Queued 2D drawing must go out first, or it could land over the movie.
    if (Device)
        Device->Flush();
    if (m_bRenderOnTop)
        return 1;
    const FRenderCycles Timed;
    Bind();
    if (m_bRenderToTexture)
    {
        if (FRenderInterface* RenderInterface = EngineRenderInterface())
        {
            RenderInterface->Begin();
            RenderToTexutre(RenderInterface);
            RenderInterface->End();
        }
        return 1;
    }
    // RenderFlash accepts a null movie and returns 0, so m_Movie needs no test here.
    GFxUIManager::GetObjPtr()->RenderFlash(m_Movie);
    return 1;
    unguard;
}

INT GFxFlashWnd::OnPostPaintWrapper(NCGDevice* Device)
{
    guard(GFxFlashWnd::OnPostPaintWrapper);
    if (Device)
        Device->Flush();
    if (!m_bRenderOnTop)
        return 1;
    const FRenderCycles Timed;
    Bind();
    GFxUIManager::GetObjPtr()->RenderFlash(m_Movie);
    return 1;
    unguard;
}

// Render to texture.

void GFxFlashWnd::ApplyRenderToTexture(UBOOL bScreenSize)
{
    m_bRenderToTexture = 1;
    m_bScreenSizeTexture = bScreenSize;
}

void GFxFlashWnd::MakeTextureRenderTarget()
{
    guard(GFxFlashWnd::MakeTextureRenderTarget);
    // A screen-sized target is remade once the screen differs from the material's size: made at
    // 1024 x 768, it goes when the screen becomes 1920 x 1080. A window-sized target is not
    // compared and keeps its first size.
    const UBOOL bStale = m_pRenderTarget && m_bScreenSizeTexture && m_pMaterial &&
                         (m_pMaterial->USize != GSEKScreenX || m_pMaterial->VSize != GSEKScreenY);
    if (bStale)
    {
        delete m_pRenderTarget;
        m_pRenderTarget = nullptr;
    }
    if (!m_pRenderTarget)
    {
        INT Width = GSEKScreenX;
        INT Height = GSEKScreenY;
        if (!m_bScreenSizeTexture)
        {
            FLOAT Rect[4] = {};
            GetWindowRect(Rect);
            Width = static_cast<INT>(Rect[2]);
            Height = static_cast<INT>(Rect[3]);
        }
        m_pRenderTarget = new FAuxRenderTarget(Width, Height, RenderTargetFormat, 1);
    }
    if (!m_pMaterial)
    {
        m_pMaterial = new UProxyBitmapMaterial;
        m_pMaterial->ObjectFlags |= NativeObjectFlag;
    }
    // Runs on each call, because a remade target would otherwise leave the kept material pointing
    // at the deleted one.
    m_pMaterial->SetTextureInterface(m_pRenderTarget);
    unguard;
}

UBOOL GFxFlashWnd::RenderToTexutre(FRenderInterface* RenderInterface)
{
    guard(GFxFlashWnd::RenderToTexutre);
    // 0 means the window is not in texture mode; 1 says only that it is, even if nothing could be
    // drawn.
    if (!m_bRenderToTexture)
        return 0;
    Bind();
    if (!m_Movie || !RenderInterface)
        return 1;
    m_Movie->Capture();
    MakeTextureRenderTarget();
    RenderInterface->SetRenderTarget(m_pRenderTarget, 0);
    RenderInterface->Clear(1, FColor(0, 0, 0, 0), 1, 1.f, 0, 0);
    GFxUIManager* Manager = GFxUIManager::GetObjPtr();
    Manager->SetViewportFlags(0);
    m_Movie->SetViewport(m_pRenderTarget->Width, m_pRenderTarget->Height);
    Manager->RenderFlash(m_Movie);
    Manager->ClearViewportFlags(0);
    return 1;
    unguard;
}

// Drag and drop.

UBOOL GFxFlashWnd::PayloadValue(WPARAM Dragged, Value& Out)
{
    // An item is written into a fresh movie object, and a UGFxValue hands over its own value;
    // anything else returns 0 and leaves Out untouched.
    auto* Object = reinterpret_cast<UObject*>(Dragged);
    if (auto* Item = Cast<NCItem>(Object))
    {
        Out = Value::CreateObject();
        Item->Copy(Out);
        return 1;
    }
    auto* FlashValue = Cast<UGFxValue>(Object);
    if (!FlashValue || FlashValue->IsIgnoredValue())
        return 0;
    Out = *FlashValue->GetValue();
    return 1;
}

void GFxFlashWnd::SetDragDropState(INT State, const Value* Item, UTexture* Icon)
{
    guard(GFxFlashWnd::SetDragDropState);
    // A drag already under way is not replaced, and states above 2 are ignored.
    if (!GConsoleWnd || GConsoleWnd->GetDragDropState(nullptr, nullptr) != NConsoleWnd::DDS_None ||
        State > MaxDragState)
        return;
    UObject* Payload = nullptr;
    if (Item)
    {
        // One UGFxValue serves all drags started by this window. The item is assigned into it, so
        // the payload does not point at the caller's variable.
        if (!m_pDragValue)
            m_pDragValue = new (UObject::GetTransientPackage()) UGFxValue;
        *m_pDragValue->GetValue() = *Item;
        Payload = m_pDragValue;
    }
    else
    {
        if (m_pDragValue)
            *m_pDragValue->GetValue() = Value::Null();
        Icon = nullptr;
    }
    GConsoleWnd->SetDragDropState(State, Payload, Icon, this);
    unguard;
}

INT GFxFlashWnd::OnDragItem(WPARAM Dragged)
{
    guard(GFxFlashWnd::OnDragItem);
    if (!GConsoleWnd)
        return 0;
    // Must be read before the next line overwrites it: the movie is told only when the drag comes
    // in from another window.
    NCWindowBase* Previous = GConsoleWnd->GetCurrentDraggingWnd();
    GConsoleWnd->SetCurrentDraggingWnd(this);
    Bind();
    Value Item;
    if (!Previous || Previous == this || !m_Movie || !PayloadValue(Dragged, Item))
        return 0;
    const Value Args[2] = {Item, Value(*m_strName)};
    m_Movie->Invoke("onDragItemStart", nullptr, Args, 2);
    return 0;
    unguard;
}

INT GFxFlashWnd::OnDragItemEnd()
{
    const Value Argument(*m_strName);
    Invoke("onDragItemEnd", nullptr, &Argument, 1);
    return 1;
}

INT GFxFlashWnd::OnDropItem(WPARAM Dragged, LPARAM Point)
{
    guard(GFxFlashWnd::OnDropItem);
    if (GConsoleWnd)
        GConsoleWnd->SetDropTargetWnd(this);
    Bind();
    Value Item;
    if (m_Movie && PayloadValue(Dragged, Item))
    {
        const Value Args[4] = {Item, Value(*m_strName), Value(static_cast<DOUBLE>(PointLParamX(Point))),
                               Value(static_cast<DOUBLE>(PointLParamY(Point)))};
        m_Movie->Invoke("onDropItem", nullptr, Args, 4);
    }
    // Cleared even when there was no movie or usable payload, so the next drag starts with no
    // previous window.
    if (GConsoleWnd)
        GConsoleWnd->SetCurrentDraggingWnd(nullptr);
    return 1;
    unguard;
}

INT GFxFlashWnd::OnDropItemSource(WPARAM Dragged, LPARAM Target)
{
    guard(GFxFlashWnd::OnDropItemSource);
    Bind();
    Value Item;
    if (!m_Movie || !PayloadValue(Dragged, Item))
        return 1;
    const FString TargetName = GetDropTargetName(reinterpret_cast<NCWindowBase*>(Target));
    const Value Args[2] = {Item, Value(*TargetName)};
    m_Movie->Invoke("onDropItemSource", nullptr, Args, 2);
    return 1;
    unguard;
}

void GFxFlashWnd::DestroyOwnedObjects()
{
    // Nulling the pointers makes a repeated call do nothing and lets the objects be made again on
    // demand.
    delete m_pRenderTarget;
    m_pRenderTarget = nullptr;
    delete m_pMaterial;
    m_pMaterial = nullptr;
    if (m_pDragValue)
    {
        delete m_pDragValue;
        m_pDragValue = nullptr;
    }
}
