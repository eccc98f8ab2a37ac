// The Flash head display: the movie "ArenaHeadDisplay" gets the data of up to sixteen characters
// at a time, renders their plates into one texture of 4 x 4 cells, and each cell is drawn centred
// over its character.
#include "Overlays/NCTargetNameManager.h"

#include "Canvas.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Material.h"
#include "SceneNode.h"
#include "UserRecord.h"
#include "Viewport.h"

using namespace HeadDisplay;
using Scaleform::GFx::Value;

namespace
{
// Values of GQvRenderGFxHeadDisplay that cut the chain of invoke, render and draw at one point: 4
// leaves out the movie's onEvent, 5 still invokes it but neither renders nor draws, 6 draws
// whatever the texture already holds, 7 renders without drawing, and 8 draws the texture as a
// whole instead of cell by cell.
constexpr INT NotInvokedMode = 4;
constexpr INT NothingMode = 5;
constexpr INT NotRenderedMode = 6;
constexpr INT NotDrawnMode = 7;
constexpr INT WholeTextureMode = 8;
// The whole-texture mode lays batches 0 to 3 out two by two; later batches are not drawn.
constexpr INT WholeTextureBatches = 4;
constexpr INT WholeTextureGap = 50;
constexpr FLOAT CellRise = 20.f;
}

// Returns null when the movie is neither loaded nor can be created.
GFxFlashObj* NCTargetNameManager::GetGFxHeadDisplayFlash()
{
    GFxUIManager* Flash = GFxUIManager::GetObjPtr();
    const GFxUIManager::FFlashRef* Found = Flash->GetFlashFromName(FName(HeadDisplayMovie));
    if (!Found)
    {
        // The window is made on first use and set to render into a texture. The lookup is then
        // repeated because creation yields the window, while the caller needs the registered movie
        // object.
        if (GFxFlashWnd* Window = Flash->CreateWindowByName(HeadDisplayMovie))
            Window->ApplyRenderToTexture(0);
        Found = Flash->GetFlashFromName(FName(HeadDisplayMovie));
    }
    return Found ? Found->get() : nullptr;
}

// Walks the sorted records, fills cells and flushes whenever the texture is full. With 35 usable
// records the batches hold 16, 16 and 3 characters and are numbered 0, 1 and 2.
void NCTargetNameManager::ProcessGFxHeadDisplay(FSceneNode*, FRenderInterface* RenderInterface, UCanvas* Canvas)
{
    GFxFlashObj* Flash = GetGFxHeadDisplayFlash();
    Scaleform::GFx::Movie* Movie = Flash ? Flash->GetMovie() : nullptr;
    if (!Movie)
    {
        // The early exit calls this too, so the reserved names are handled the same way whether or
        // not there is a movie.
        ReadyForReservedNames();
        return;
    }
    Value Event = Movie->CreateObject();
    Value Characters = Movie->CreateArray();
    Event.SetMember("State", Value(GConsoleWnd ? *GConsoleWnd->GetUIState() : TEXT("")));
    const SceneContext Scene = MakeSceneContext();
    INT Count = 0;
    INT Batch = 0;
    // The order matters: the movie gets the batch's data first, then its texture is rendered and
    // drawn, before the next batch reuses the same texture and points.
    auto Flush = [&](INT InCount)
    {
        Event.SetMember("Count", Value(InCount));
        if (GQvRenderGFxHeadDisplay != NotInvokedMode)
        {
            const Value Args[2] = {Event, Characters};
            Flash->Invoke("onEvent", nullptr, Args, 2);
        }
        RenderGFxHeadDisplay(InCount, Batch, RenderInterface, Canvas);
    };
    for (m_Sorted.Begin(); m_Sorted; ++m_Sorted)
    {
        const ActorHeadDisplayInfo& Record = **m_Sorted;
        const User* Target = Record.GetUser();
        // A record without a user takes no cell, so the used cells stay contiguous from 0.
        if (!Target)
            continue;
        AccumulateGFxHeadDisplayEvent(Count, *Target, Record, Scene.IsPlayerOrDecoy(*Target), Characters);
        if (++Count == HeadDisplayCells)
        {
            Flush(HeadDisplayCells);
            ++Batch;
            Count = 0;
            // Without this a shorter last batch would still carry characters of the batch before
            // it.
            Characters.ClearElements();
        }
    }
    // Skipped when there were no characters or the last batch was exactly full.
    if (Count > 0)
        Flush(Count);
    ReadyForReservedNames();
}

// The caller must have made sure that the movie exists, since it is used here unchecked. CellIndex
// must be below HeadDisplayCells.
void NCTargetNameManager::AccumulateGFxHeadDisplayEvent(INT CellIndex, const User& Target,
                                                       const ActorHeadDisplayInfo& Record, UBOOL bPlayer,
                                                       Value& Characters)
{
    GFxFlashObj* Flash = GetGFxHeadDisplayFlash();
    Value Character = Flash->GetMovie()->CreateObject();
    // 0 for the player or a decoy, 2 for a hostile target, 1 for the rest. The player test comes
    // first, so hostility does not matter there.
    const INT Relativity = bPlayer ? 0 : Target.IsHostileForSkillBarTexture() ? 2 : 1;
    Character.SetMember("Relativity", Value(Relativity));
    Character.SetMember("IsNPC", Value(static_cast<INT>(Target.bNPC)));
    Character.SetMember("TargetType", Value(Record.GetTargetingKind()));
    Character.SetMember("Name", Value(Target.GetName()));
    Character.SetMember("NickName", Value(Target.GetNickName()));
    Character.SetMember("NickColor", Value(Target.NickColor));
    Character.SetMember("ClassID", Value(Target.CurrentClassID));
    Character.SetMember("Level", Value(Target.Level));
    Character.SetMember("EXP", Value(Target.GetExpPercentRate()));
    Character.SetMember("MaxHP", Value(Target.MaxHP));
    Character.SetMember("HP", Value(Target.HP));
    Character.SetMember("MaxMP", Value(Target.MaxMP));
    Character.SetMember("MP", Value(Target.MP));
    Character.SetMember("MaxCP", Value(Target.MaxCP));
    Character.SetMember("CP", Value(Target.CP));
    Character.SetMember("TacticalSign", Value(Target.TacticalSign));
    Characters.SetElement(CellIndex, Character);
    // Stored under the same index as the array element, which ties the plate in a cell to its
    // place on screen. The point is raised by 20 units.
    m_HeadDisplayPoints[CellIndex] = ScreenLocation{Record.GetX(), Record.GetY() - CellRise, Record.GetDepth()};
}

void NCTargetNameManager::RenderGFxHeadDisplay(INT Count, INT Batch, FRenderInterface* RenderInterface,
                                               UCanvas* Canvas)
{
    const INT Mode = GQvRenderGFxHeadDisplay;
    if (Mode == NothingMode || !GConsoleWnd)
        return;
    // Must precede the drawing below, which reads the texture this call fills.
    if (Mode != NotRenderedMode)
        GConsoleWnd->UpdateGFxWindowTexture(HeadDisplayMovie, RenderInterface);
    if (Mode == NotDrawnMode)
        return;
    FAuxRenderTarget* Texture = GConsoleWnd->GetGFxWindowTexture(HeadDisplayMovie);
    if (!Texture || !Canvas)
        return;
    // With a texture of 1024 x 512 a cell is 256 x 128, and cell 6 lies in column 2, row 1, so its
    // source starts at (512, 128).
    const INT CellWidth = Texture->Width / 4;
    const INT CellHeight = Texture->Height / 4;
    if (Mode == WholeTextureMode)
    {
        // With the same 1024 x 512 texture batch 3 is drawn at (1074, 562), one texture size plus
        // the gap of 50 in both directions.
        if (Batch < WholeTextureBatches)
            Canvas->DrawTileFloat(static_cast<FLOAT>((4 * CellWidth + WholeTextureGap) * (Batch % 2)),
                                  static_cast<FLOAT>((4 * CellHeight + WholeTextureGap) * (Batch / 2)),
                                  static_cast<FLOAT>(4 * CellWidth), static_cast<FLOAT>(4 * CellHeight), 0.f, 0.f,
                                  static_cast<FLOAT>(4 * CellWidth), static_cast<FLOAT>(4 * CellHeight),
                                  GetCompositeBlend(Texture), 255, 0);
    }
    else
    {
        for (INT Cell = 0; Cell < Count; ++Cell)
        {
            const ScreenLocation& Point = m_HeadDisplayPoints[Cell];
            // Halving and doubling rounds an odd size down to an even one, so the offset is
            // exactly half the drawn size: a cell 129 wide is drawn 128 wide, starting 64 left of
            // the point.
            Canvas->DrawTileFloat(Point.X - static_cast<FLOAT>(CellWidth / 2), Point.Y - static_cast<FLOAT>(CellHeight / 2),
                                  static_cast<FLOAT>(CellWidth / 2 * 2), static_cast<FLOAT>(CellHeight / 2 * 2),
                                  static_cast<FLOAT>(Cell % 4 * CellWidth), static_cast<FLOAT>(Cell / 4 * CellHeight),
                                  static_cast<FLOAT>(CellWidth), static_cast<FLOAT>(CellHeight), GetCompositeBlend(Texture),
                                  255, 0);
        }
    }
    // Keeps this batch's tiles from staying queued while the next batch renders over the same
    // texture.
    Canvas->Flush();
}
