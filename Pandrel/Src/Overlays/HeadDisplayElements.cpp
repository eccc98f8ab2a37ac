/*
 * Supplies the concrete elements of a head plate: texts, crests, bars, marks and the chat balloon.
 * IsShowable mostly reads a flag that the condition code set beforehand; the war mark instead
 * works out its own answer from the relation bits. Layout names are turned into reserved types,
 * which then select a bar, a casting slot or a balloon kind, and for bars also the image states to
 * draw. The balloon is handed to a balloon manager, and the quest mark's position is written into
 * the pawn's mark object.
 */
#include "Overlays/HeadDisplayElements.h"

#include "Canvas.h"
#include "Controller.h"
#include "GameData.h"
#include "Overlays/HeadDisplayChatBox.h"
#include "Overlays/NCTargetNameManager.h"
#include "Texture.h"
#include "UserRecord.h"
#include "Window/NWndUtil.h"

#include <cmath>

namespace HeadDisplay
{
namespace
{
constexpr INT LastSystemString = 9999;
constexpr INT ServerTypeWithoutCastingBar = 2;
constexpr FLOAT APGradeSize = 32.f;
constexpr FLOAT APGradeLeftShift = 19.f;
// Casting bars use states 0 to 11: GetCastingBarType gives at most 10 and the frame is one higher.
// This is the first number after them.
constexpr INT ResistEffectState = 12;

const User* UserOf(const HeadDisplayInfo& Info)
{
    return Info.GetActor()->GetUser();
}

// The reserved type of a name among the words, in order from 0; 0 for another name.
INT ReservedTypeOf(const FString& Name, std::initializer_list<const TCHAR*> Words)
{
    // Among the four bar names BowBar gives 3. An unknown name gives 0, which is also the number
    // of the first word, so an unknown bar name acts as the HP bar.
    INT Type = 0;
    for (const TCHAR* Word : Words)
    {
        if (Name == Word)
            return Type;
        ++Type;
    }
    return 0;
}

const NCTargetNameManager& Plates()
{
    return *NCTargetNameManager::GetObj();
}
}

UBOOL NameElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().Name != 0;
}

void NameElement::CalculateSize(const HeadDisplayInfo& Info, const Cell&, FLOAT& Width, FLOAT& Height) const
{
    CalculateTextSize(Info, Info.GetActor()->GetName(), Width, Height);
}

void NameElement::DoDraw(const DrawContext& Context) const
{
    const ActorHeadDisplayInfo* Actor = Context.Info.GetActor();
    DrawString(Context, Actor->GetName(), *Actor->GetNameColor());
}

UBOOL NickNameElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().NickName != 0;
}

void NickNameElement::CalculateSize(const HeadDisplayInfo& Info, const Cell&, FLOAT& Width, FLOAT& Height) const
{
    CalculateTextSize(Info, Info.GetActor()->GetNickName(), Width, Height);
}

void NickNameElement::DoDraw(const DrawContext& Context) const
{
    const ActorHeadDisplayInfo* Actor = Context.Info.GetActor();
    DrawString(Context, Actor->GetNickName(), *Actor->GetNickNameColor());
}

UBOOL PledgeCrestElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().PledgeCrest != 0;
}

void PledgeCrestElement::DoDraw(const DrawContext& Context) const
{
    // Only rows 4 to 16 of the texture are used, a 16 by 12 piece stretched to the cell; the ally
    // crest takes 8 by 12 in the same way.
    DrawTexture(Context, Context.Info.GetActor()->GetPledgeCrestTexture(), Context.LayoutCell.Width,
                Context.LayoutCell.Height, 0.f, 4.f, 16.f, 16.f);
}

UBOOL AllyCrestElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().AllyCrest != 0;
}

void AllyCrestElement::DoDraw(const DrawContext& Context) const
{
    DrawTexture(Context, Context.Info.GetActor()->GetAllyCrestTexture(), Context.LayoutCell.Width,
                Context.LayoutCell.Height, 0.f, 4.f, 8.f, 16.f);
}

UBOOL StatusBarElement::IsShowable(const Cell& LayoutCell, const HeadDisplayInfo& Info) const
{
    const StatusBarCondition& Bars = Info.GetStatusBarCondition();
    switch (LayoutCell.ReservedType)
    {
    case Bar_HP:
        return Bars.HPBar != 0;
    case Bar_Breath:
        return Bars.BreathBar != 0;
    case Bar_Hunger:
        return Bars.HungerBar != 0;
    case Bar_Bow:
        return Bars.BowBar != 0;
    default:
        return 0;
    }
}

// A zero maximum or duration counts as a full bar.
FLOAT StatusBarElement::GetValue(INT Kind, const User* Target, FLOAT Width)
{
    if (!Target)
        return 0.f;
    // Time bars shrink: duration 10 with 4 elapsed on a width of 60 leaves 36. The zero test also
    // prevents a division by zero.
    auto Remaining = [Width](FLOAT Duration, FLOAT Elapsed)
    { return Duration == 0.f ? Width : (Duration - Elapsed) / Duration * Width; };
    switch (Kind)
    {
    case Bar_HP:
        // 300 of 1200 HP on a width of 64 gives 16; the casts keep the fraction that whole-number
        // division would drop.
        return Target->MaxHP == 0 ? Width
                                  : static_cast<FLOAT>(Target->HP) / static_cast<FLOAT>(Target->MaxHP) * Width;
    case Bar_Breath:
        return Remaining(Target->BreathDuration, Target->BreathElapsed);
    case Bar_Hunger:
        if (Plates().IsShowAllElement() || Target->MaxFood == 0)
            return Width;
        return static_cast<FLOAT>(Target->Food) / static_cast<FLOAT>(Target->MaxFood) * Width;
    case Bar_Bow:
        return Remaining(Target->BowDuration, Target->BowElapsed);
    default:
        return 1.f;
    }
}

FLOAT StatusBarElement::GetValueWidth(FLOAT Value, FLOAT Width)
{
    // Limits the fill to the frame: an elapsed time past the duration would give a negative width,
    // and HP above the maximum one wider than the frame.
    if (std::isnan(Value))
        return Width;
    if (Value < 0.f)
        return 0.f;
    return Value < Width ? Value : Width;
}

void StatusBarElement::DoDraw(const DrawContext& Context) const
{
    const INT Kind = Context.LayoutCell.ReservedType;
    // States come in pairs, the gauge at twice the type and the frame one higher, so type 3 uses 6
    // and 7. If one is missing the bar is left out whole.
    const ElementStateInfo* Gauge = FindImageState(2 * Kind);
    const ElementStateInfo* Frame = FindImageState(2 * Kind + 1);
    if (!Gauge || !Frame)
        return;
    const FLOAT Width = static_cast<FLOAT>(Frame->GetU2() - Frame->GetU1());
    const FLOAT Height = static_cast<FLOAT>(Frame->GetV2() - Frame->GetV1());
    // The frame goes first so that the gauge lies on top of it.
    DrawNaturalState(Context, 2 * Kind + 1);
    const FLOAT Fill = GetValueWidth(GetValue(Kind, UserOf(Context.Info), Width), Width);
    const FLOAT U1 = static_cast<FLOAT>(Gauge->GetU1());
    const FLOAT V1 = static_cast<FLOAT>(Gauge->GetV1());
    // The source is cropped to the same width as the fill, so the gauge image is cut off at its
    // end and not squeezed.
    DrawTexture(Context, Gauge->GetTexture(), Fill, Height, U1, V1, U1 + Fill, V1 + Height);
}

INT StatusBarElement::DoConverStringToReservedType(const FString& Name) const
{
    // The order of the words must match the Bar_ constants, because the position found here is
    // compared with them.
    return ReservedTypeOf(Name, {TEXT("HPBar"), TEXT("BreathBar"), TEXT("HungerBar"), TEXT("BowBar")});
}

UBOOL CastingBarElement::IsUsingSkillSlot(const User* Target, INT Slot)
{
    if (!Target || Slot < 0 || Slot > 1)
        return 0;
    const User::FCastingSlot& Casting = Target->CastingSlots[Slot];
    if (!Casting.Icon)
        return 0;
    // The icon's object name, after its package and group; compared without regard to case.
    const FString& Full = Casting.Icon->GetName();
    const INT Dot = Full.InStr(TEXT("."), 1);
    // The placeholder icon counts as an empty slot, even while one of the slot's flags is still
    // on.
    if ((Dot == INDEX_NONE ? Full : Full.Mid(Dot + 1)) == EmptySkillIconName)
        return 0;
    return Casting.bUsed || Casting.bActiveB || Casting.bActiveC;
}

UBOOL CastingBarElement::IsShowable(const Cell& LayoutCell, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().CastingBar && IsUsingSkillSlot(UserOf(Info), LayoutCell.ReservedType);
}

INT CastingBarElement::GetCastingBarType(const User& Target, INT Slot, UBOOL bHostileOrPlayer)
{
    const User::FCastingSlot& Casting = Target.CastingSlots[Slot];
    INT Base = 0;
    if (Casting.bUsed)
        Base = 0;
    else if (Casting.bActiveB)
        Base = 4;
    else if (Casting.bActiveC)
        Base = 2;
    // bActiveC on a hostile target gives 2 * (2 + 1) = 6 for the gauge, with its frame at 7. The
    // result stays even to leave room for that frame.
    return 2 * (Base + (bHostileOrPlayer ? 1 : 0));
}

void CastingBarElement::DoDraw(const DrawContext& Context) const
{
    const User* Target = UserOf(Context.Info);
    const INT Slot = Context.LayoutCell.ReservedType;
    if (GQvServerType == ServerTypeWithoutCastingBar || !Target || Slot < 0 || Slot > 1)
        return;
    const ActorHeadDisplayInfo* Actor = Context.Info.GetActor();
    const INT BarType = GetCastingBarType(*Target, Slot, Actor->IsHostile() || Actor->IsPlayer());
    const User::FCastingSlot& Casting = Target->CastingSlots[Slot];
    DrawNaturalState(Context, BarType + 1);
    if (UCanvas* Canvas = Context.Info.Canvas; Canvas && Casting.Icon)
    {
        // The icon is drawn over the frame at a fixed 11 by 11 pixels; the resist image starts one
        // pixel further up and left and is drawn after it, so it lies over the icon.
        Canvas->DrawStretchedTileFloat(Context.X + 4.f, Context.Y + 3.f, 11.f, 11.f, Casting.Icon, 0, 255);
        const FQvMagicSkillData* Skill =
            GQvGameData ? GQvGameData->GetMSData(Casting.Skill.SkillID, Casting.Skill.Level, Casting.Skill.SubLevel)
                        : nullptr;
        const ElementStateInfo* Resist = FindImageState(ResistEffectState);
        if (Skill && Skill->IsResistCast() && Resist && Resist->GetTexture())
            Canvas->DrawStretchedTileFloat(Context.X + 3.f, Context.Y + 2.f,
                                           static_cast<FLOAT>(Resist->GetU2() - Resist->GetU1()),
                                           static_cast<FLOAT>(Resist->GetV2() - Resist->GetV1()), Resist->GetTexture(),
                                           0, 255);
    }
    const ElementStateInfo* Gauge = FindImageState(BarType);
    if (!Gauge)
        return;
    const FLOAT Width = static_cast<FLOAT>(Gauge->GetU2() - Gauge->GetU1());
    const FLOAT Height = static_cast<FLOAT>(Gauge->GetV2() - Gauge->GetV1());
    const FLOAT Duration = Casting.TotalTime;
    // The bar grows with time: 0.5 elapsed of 2 on a width of 100 gives 100 - 1.5 * 100 / 2 = 25.
    // A total time of 0 shows a full bar instead of dividing by zero.
    FLOAT Fill = Duration == 0.f ? Width : Width - (Duration - Casting.ElapsedTime) * Width / Duration;
    Fill = Fill < 0.f ? 0.f : (Fill > Width ? Width : Fill);
    // DrawTexture takes its position from the context, so a shifted copy moves the gauge 16 pixels
    // right, past the icon, which ends at 15.
    const DrawContext GaugeContext{Context.Info, Context.X + 16.f, Context.Y + 5.f, Context.Z, Context.LayoutCell,
                                   Context.RenderInterface};
    const FLOAT U1 = static_cast<FLOAT>(Gauge->GetU1());
    const FLOAT V1 = static_cast<FLOAT>(Gauge->GetV1());
    DrawTexture(GaugeContext, Gauge->GetTexture(), Fill, Height, U1, V1, U1 + Fill, V1 + Height);
}

INT CastingBarElement::DoConverStringToReservedType(const FString& Name) const
{
    return ReservedTypeOf(Name, {TEXT("FirstCastingBar"), TEXT("SecondCastingBar")});
}

UBOOL TargetingMarkElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().TargetingMark != 0;
}

void TargetingMarkElement::DoDraw(const DrawContext& Context) const
{
    DrawFittedState(Context, Context.Info.TargetingKind);
}

UBOOL BroadcastObserverElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().BroadcastObserver != 0;
}

void BroadcastObserverElement::DoDraw(const DrawContext& Context) const
{
    const ActorHeadDisplayInfo* Actor = Context.Info.GetActor();
    DrawFittedState(Context, GetStateOf(Actor->GetColosseumTeam(), Actor->GetColosseumPartyNum()));
}

UBOOL TacticalSignElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().TacticalSign != 0;
}

void TacticalSignElement::DoDraw(const DrawContext& Context) const
{
    DrawFittedState(Context, Context.Info.GetActor()->GetTacticalSign());
}

UBOOL NewbieMarkElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().NewbieMark != 0;
}

void NewbieMarkElement::DoDraw(const DrawContext& Context) const
{
    const User* Target = UserOf(Context.Info);
    const INT Value = Target ? Target->NewbieValue : 0;
    // Values 1 and 2 map to states 0 and 1. For other values -1 is looked up, and without such a
    // state nothing is drawn.
    DrawFittedState(Context, Value == 1 ? 0 : Value == 2 ? 1 : -1);
}

UBOOL APGradeElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().APGrade != 0;
}

void APGradeElement::DoDraw(const DrawContext& Context) const
{
    const User* Target = UserOf(Context.Info);
    const ElementStateInfo* State = Target ? FindImageState(Target->GetAbilityPointGrade()) : nullptr;
    if (State)
        DrawTexture(Context, State->GetTexture(), APGradeSize, APGradeSize, State->GetU1(), State->GetV1(),
                    State->GetU2(), State->GetV2());
}

void APGradeElementLeft::DoCalculateLocation(const HeadDisplayInfo& Info, ScreenLocation& Location) const
{
    // Keeps its place beside a targeting mark and moves 19 pixels left when there is none.
    if (!Info.GetTargetNameCondition().TargetingMark)
        Location.X -= APGradeLeftShift;
}

namespace
{
// The relation bits of war marks: the player's own record and other characters differ.
struct FWarBits
{
    // The same bit can mean different things in the two words: 0x80 is the siege bit for the
    // player and the pledge master bit for others. Test a word only with its own table.
    DWORD DominionWar, PvPBlue, PvPRed, PvPMaster, Siege, SiegeAttacker, PledgeMaster;
};
constexpr FWarBits PlayerWarBits{0x1000, 0x4000, 0x8000, 0x10000, 0x80, 0x100, 0x40};
constexpr FWarBits OtherWarBits{0x80000 | 0x100000, 0x800000, 0x1000000, 0x2000000, 0x200, 0x400, 0x80};
// These four are read only for other characters. In the player's word 0x1000 is the dominion war
// bit and 0x4000 the blue PvP bit.
constexpr DWORD ComradeBit = 0x800;
constexpr DWORD EnemyBit = 0x1000;
constexpr DWORD DeclaredWarBit = 0x4000;
constexpr DWORD DeclaredWarBackBit = 0x8000;
}

// Returns the number of the mark, or 0 for none. The kinds are tested in order of priority:
// dominion war, red PvP, blue PvP, siege, declared war. Where Penalty counts it adds 1, so those
// marks lie in pairs.
INT WarMarkElement::ConvertWarRelationToMarkType(UBOOL bPlayer, INT Relation, INT Penalty, INT DominionID,
                                                 INT& DominionIndex)
{
    const DWORD R = static_cast<DWORD>(Relation);
    const FWarBits& Bits = bPlayer ? PlayerWarBits : OtherWarBits;
    const INT N = Penalty ? 1 : 0;
    DominionIndex = -1;
    if (R & Bits.DominionWar)
    {
        if (DominionID < 0 || DominionID >= DominionCount)
            return 0;
        DominionIndex = DominionID;
        return DominionWarMark;
    }
    const UBOOL bRed = (R & Bits.PvPRed) != 0;
    const UBOOL bBlue = (R & Bits.PvPBlue) != 0;
    const UBOOL bMaster = (R & Bits.PvPMaster) != 0;
    if (bRed)
        return (bMaster ? 15 : 13) + N;
    if (bBlue)
        return (bMaster ? 7 : 5) + N;
    const UBOOL bSiege = (R & Bits.Siege) != 0;
    const UBOOL bAttacker = bSiege && (R & Bits.SiegeAttacker);
    const UBOOL bDefender = bSiege && !(R & Bits.SiegeAttacker);
    const UBOOL bPledgeMaster = bSiege && (R & Bits.PledgeMaster);
    // In a siege the player always counts as being on the own side; others need the comrade bit.
    const UBOOL bComrade = (bAttacker || bDefender) && (bPlayer || (R & ComradeBit));
    const UBOOL bEnemy = !bPlayer && (bAttacker || bDefender) && (R & EnemyBit);
    // For the player 0x80 and 0x40 make a defending pledge master, mark 7, or 8 with a penalty. If
    // another character carries both the comrade and the enemy bit, comrade wins.
    if (bComrade)
        return (bAttacker ? (bPledgeMaster ? 3 : 5) : (bPledgeMaster ? 7 : 9)) + N;
    // 0x200, 0x400 and 0x1000 make an enemy attacker who is no pledge master, so 13.
    if (bEnemy)
        return (bAttacker ? (bPledgeMaster ? 11 : 13) : (bPledgeMaster ? 15 : 17)) + N;
    // Both bits give 19 and the first alone 20; the second alone gives no mark, and a penalty
    // changes nothing here.
    if (!bPlayer && (R & DeclaredWarBit))
        return (R & DeclaredWarBackBit) ? 19 : 20;
    return 0;
}

UBOOL WarMarkElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    const ActorHeadDisplayInfo* Actor = Info.GetActor();
    INT Index = -1;
    return ConvertWarRelationToMarkType(Actor->IsPlayer(), Actor->GetWarRelation(), Actor->HasPenalty(),
                                        Actor->GetDominionID(), Index) != 0;
}

UTexture* WarMarkElement::GetDominionTexture(INT Index, INT Which) const
{
    return Index >= 0 && Index < DominionCount && (Which == 0 || Which == 1) ? DominionTextures[Index][Which] : nullptr;
}

void WarMarkElement::DoInitialize()
{
    if (!GQvGameData)
        return;
    // Entry counts only castles with a mark texture. The user's dominion index is looked up in
    // this table, so those castles have to come in dominion order.
    INT Entry = 0;
    for (INT CastleID = 0; CastleID < FQvGameData::MaxCastles && Entry < DominionCount; ++CastleID)
    {
        const FQvCastleData* Castle = GQvGameData->GetCastleData(CastleID);
        if (!Castle || Castle->MarkTexture1.IsEmpty())
            continue;
        DominionTextures[Entry][0] = NWndUtil::LoadTexture(Castle->MarkTexture1, 1);
        DominionTextures[Entry][1] = NWndUtil::LoadTexture(Castle->MarkTexture2, 1);
        ++Entry;
    }
}

void WarMarkElement::DoDraw(const DrawContext& Context) const
{
    const ActorHeadDisplayInfo* Actor = Context.Info.GetActor();
    INT Index = -1;
    const INT Mark = ConvertWarRelationToMarkType(Actor->IsPlayer(), Actor->GetWarRelation(), Actor->HasPenalty(),
                                                  Actor->GetDominionID(), Index);
    if (Mark == 1 || Mark == 2)
    {
        const FLOAT Width = static_cast<FLOAT>(Context.LayoutCell.Width);
        const FLOAT Height = static_cast<FLOAT>(Context.LayoutCell.Height);
        // Source and target have the same size, so the cell crops the texture and does not scale
        // it. Mark 1 takes the first texture of the pair, mark 2 the second.
        DrawTexture(Context, GetDominionTexture(Index, Mark - 1), Width, Height, 0.f, 0.f, Width, Height);
        return;
    }
    DrawFittedState(Context, Mark);
}

UBOOL PartyMatchingMsgElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().PartyMatchingMsg != 0;
}

void PartyMatchingMsgElement::DoDraw(const DrawContext& Context) const
{
    const ElementStateInfo* State = FindState(0);
    if (!State || !State->IsTextState())
        return;
    const INT StringID = State->GetStringID();
    // A number outside 0 to 9999 gives empty text instead of a lookup.
    const FString Text =
        StringID >= 0 && StringID <= LastSystemString && GQvGameData ? GQvGameData->GetSystemString(StringID) : FString();
    // Forces full opacity: 0x00FFCC00 becomes 0xFFFFCC00.
    DrawString(Context, *Text, State->GetColor() | 0xFF000000u);
}

namespace
{
UBOOL IsChatMessage(const User& Target)
{
    const SWORD Mode = Target.StoreMode;
    // These modes must stay the same as in IsChatStoreMode, or the balloon flag and the balloon's
    // content would follow different rules. A replay treats any mode as chat.
    return Mode == 0 || Mode == 2 || Mode == 4 || Mode == 6 || GQvReplayMode;
}

UBOOL IsObservingMessage(const User& Target)
{
    return Target.StoreMode == 7;
}

UBOOL IsStoreMessage(const User& Target)
{
    const UBOOL bSuppressed = Target.Pawn && Target.Pawn->Controller && Target.Pawn->Controller->bBalloonSuppressed;
    return !bSuppressed && GQvShowShopMsg != 2;
}

// The store kind of the user (User::GetStoreKind) when its message qualifies (with the shop
// messages of matched stores only, the store mark names the kind); 0 otherwise.
INT StoreKindOf(const User& Target)
{
    const INT Kind = Target.GetStoreKind();
    if (GQvShowShopMsg == 1 && Target.StoreMark != Kind)
        return 0;
    return Kind;
}

UBOOL IsAquaElfMessage(const User& Target)
{
    if (!GQvGameData)
        return 0;
    for (INT TransformID : {Target.TransformID, Target.SecondTransformID})
    {
        const FQvTransformData* Transform = GQvGameData->GetTransformData(TransformID, Target.UserValue1);
        if (Transform && Transform->Kind == 1)
            return 1;
    }
    return 0;
}
}

INT ChatBoxElement::GetChatBoxType(const User& Target)
{
    if (IsChatMessage(Target) || IsObservingMessage(Target))
        return 1;
    if (IsStoreMessage(Target) && StoreKindOf(Target) != 0)
        return 2;
    return 0;
}

INT ChatBoxElement::GetMessageType(const User& Target)
{
    if (Plates().IsShowChatBox() && Plates().GetGfxChatBoxMessageType() != 0)
        return Plates().GetGfxChatBoxMessageType();
    if (IsChatMessage(Target) || IsObservingMessage(Target))
        return Target.bNPC ? 2 : 1;
    if (IsStoreMessage(Target))
    {
        const INT Kind = StoreKindOf(Target);
        // Chat uses 1 and 2, so store kinds start above them: kind 1 gives 3 and kind 3 gives 5.
        if (Kind != 0)
            return Kind + 2;
    }
    return 0;
}

INT ChatBoxElement::GetSkinType(const User& Target, INT MessageType)
{
    return MessageType != 0 && IsAquaElfMessage(Target) ? 1 : 0;
}

FString ChatBoxElement::MakeChatBoxText(const User& Target)
{
    if (Plates().IsShowChatBox())
        return Plates().GetDefaultChatText();
    if (!Target.Pawn)
        return FString();
    if (IsChatMessage(Target))
        return Target.Pawn->ChatBalloonText;
    if (IsObservingMessage(Target))
        return GQvGameData ? GQvGameData->ObserverModeText : FString();
    // The store kinds keep their own rule; only the separate store-message test is not made.
    const INT Kind = StoreKindOf(Target);
    // Kinds count from 1 and messages from 0, so kind 3 reads entry 2; kind 0 must not reach the
    // index.
    return Kind != 0 ? Target.Pawn->StoreMessages[Kind - 1] : FString();
}

// While store messages show, a user whose store message matched nothing (mark -1) gets its
// balloon turned off, whatever the user's own store kind.
UBOOL ChatBoxElement::IsEnableChatBox(const User& Target)
{
    return !(IsStoreMessage(Target) && Target.StoreMark == -1);
}

UBOOL ChatBoxElement::IsShowable(const Cell& LayoutCell, const HeadDisplayInfo& Info) const
{
    const User* Target = UserOf(Info);
    // The cell's type must equal the user's, so a chat cell and a store cell cannot both show for
    // one user.
    return Info.GetTargetNameCondition().ChatBox && Target && GetChatBoxType(*Target) == LayoutCell.ReservedType;
}

void ChatBoxElement::DoPreDraw(const DrawContext& Context) const
{
    const User* Target = UserOf(Context.Info);
    ChatBox::ChatBoxManager* Balloons = Context.Info.GetChatBoxManager();
    if (!Plates().IsUseGFxChatBox() || !Target || !Balloons)
        return;
    ChatBox::Description Balloon;
    Balloon.Layer = Balloons->ScopeChatBoxLocation(Context.Z);
    if (Balloon.Layer == ChatBox::LL_None)
        return;
    Balloon.ID = Target->ID;
    Balloon.BubbleType = GetMessageType(*Target);
    // Needs BubbleType from the line above, as a type of 0 rules the skin out.
    Balloon.SkinType = GetSkinType(*Target, Balloon.BubbleType);
    Balloon.Text = MakeChatBoxText(*Target);
    Balloon.X = Context.X;
    Balloon.Y = Context.Y - 5.f;
    // The draw order and not the screen depth goes in as Z; the depth was used only to choose the
    // layer.
    Balloon.Z = static_cast<FLOAT>(Context.Info.DrawOrderIndex ? *Context.Info.DrawOrderIndex : 0);
    Balloon.Enable = IsEnableChatBox(*Target);
    Balloons->Update(Balloon);
}

INT ChatBoxElement::DoConverStringToReservedType(const FString& Name) const
{
    // The first entry holds number 0, which leaves 1 and 2 for the two box names, the values
    // GetChatBoxType returns.
    return ReservedTypeOf(Name, {TEXT(""), TEXT("ChatMessageBox"), TEXT("PrivateStoreMessageBox")});
}

UBOOL QuestMarkElement::IsShowable(const Cell&, const HeadDisplayInfo& Info) const
{
    return Info.GetTargetNameCondition().QuestMark != 0;
}

void QuestMarkElement::DoCalculateLocation(const HeadDisplayInfo& Info, ScreenLocation& Location) const
{
    const User* Target = UserOf(Info);
    FQuestMarkObject* Mark = Target && Target->Pawn ? Target->Pawn->QuestMark : nullptr;
    // Depths of 0.7 and below or 1.0 and above leave the mark object as it was.
    if (!Mark || !(Location.Z > 0.7f && Location.Z < 1.0f))
        return;
    Mark->ScreenX = Location.X;
    Mark->ScreenY = Location.Y;
    Mark->Flags |= 1;
}
}
