// The per-actor records of the name plates: ActorHeadDisplayInfo, what every element reads of the
// actor being drawn, with its two data sources, UserHeadDisplayInfo (characters: players, NPCs,
// summons and pets) and StaticObjectHeadDisplayInfo (static objects that carry a name); and
// HeadDisplayInfo, the context of one plate during one pass. Records are pooled and rebuilt for
// every actor of a frame; what they point to is the engine's and valid for that frame only.
#pragma once

#include "Core.h"
#include "Font.h"
#include "Overlays/HeadDisplayCondition.h"

class FQvNameable;
class UCanvas;
class UTexture;
class User;

namespace HeadDisplay
{
class Element;
namespace ChatBox
{
class ChatBoxManager;
}

// The actor kinds of the records and their pools.
enum EActorKind : INT
{
    AK_User = 0,
    AK_StaticObject = 1,
};

// The anchor point of a plate on the screen and its depth.
struct ScreenLocation
{
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    FLOAT Z = 0.f;
};

class PANDREL_API ActorHeadDisplayInfo
{
public:
    explicit ActorHeadDisplayInfo(INT InKind) : Kind(InKind) {}
    virtual ~ActorHeadDisplayInfo() = default;
    ActorHeadDisplayInfo(const ActorHeadDisplayInfo&) = delete;
    ActorHeadDisplayInfo& operator=(const ActorHeadDisplayInfo&) = delete;

    // A new record of the kind; null for another kind.
    static ActorHeadDisplayInfo* Build(INT Kind);

    // Keeps the anchor point, the depth and the targeting kind; answers the targeting kind.
    INT InitializeActor(const ScreenLocation& Location, INT InTargetingKind);

    virtual UBOOL Valid() const = 0;
    virtual const TCHAR* GetName() const = 0;
    virtual const DWORD* GetNameColor() const = 0;
    virtual const TCHAR* GetNickName() const = 0;
    virtual const DWORD* GetNickNameColor() const = 0;
    virtual const TargetNameCondition& GetTargetNameCondition() const = 0;
    virtual User* GetUser() const { return nullptr; }
    virtual INT GetDominionID() const { return 0; }
    virtual INT GetWarRelation() const { return 0; }
    virtual INT HasPenalty() const { return 0; }
    virtual INT GetTacticalSign() const { return -1; }
    virtual UBOOL IsHostile() const { return 0; }
    // The plate of the local player or of its decoy.
    virtual UBOOL IsPlayer() const { return 0; }
    virtual INT GetColosseumTeam() const { return 0; }
    virtual INT GetColosseumPartyNum() const { return 0; }
    virtual UTexture* GetPledgeCrestTexture() const { return nullptr; }
    virtual UTexture* GetAllyCrestTexture() const { return nullptr; }

    INT GetKind() const { return Kind; }
    FLOAT GetX() const { return X; }
    FLOAT GetY() const { return Y; }
    FLOAT GetDepth() const { return Depth; }
    INT GetTargetingKind() const { return TargetingKind; }

private:
    INT Kind;
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    FLOAT Depth = 0.f;
    INT TargetingKind = 0;
};

class PANDREL_API UserHeadDisplayInfo : public ActorHeadDisplayInfo
{
public:
    UserHeadDisplayInfo() : ActorHeadDisplayInfo(AK_User) {}

    // Fills the record from the character; nothing for a null record.
    static void Build(const SceneContext& Scene, UserHeadDisplayInfo* Info, User* Target, INT TargetingKind,
                      DWORD NameColor, DWORD DefaultNickNameColor, INT BroadcastMode, const ScreenLocation& Location);
    // The nickname colour by user type: NPCs their own (or a light green), servants a light blue,
    // others the colour the engine passed.
    static DWORD GetUserNickNameColor(const UserCondition& Condition, const User& Target, DWORD DefaultColor);
    static DWORD MakeColor(BYTE Red, BYTE Green, BYTE Blue) { return 0xFF000000u | Red << 16 | Green << 8 | Blue; }

    UBOOL Valid() const override { return 1; }
    const TCHAR* GetName() const override { return Name; }
    const DWORD* GetNameColor() const override { return &NameColor; }
    const TCHAR* GetNickName() const override { return NickName; }
    const DWORD* GetNickNameColor() const override { return &NickNameColor; }
    const TargetNameCondition& GetTargetNameCondition() const override { return Condition; }
    User* GetUser() const override { return Target; }
    INT GetDominionID() const override { return Character.DominionID; }
    INT GetWarRelation() const override { return Character.RelationBits; }
    INT HasPenalty() const override { return Character.PvPPenalty; }
    INT GetTacticalSign() const override { return Character.TacticalSign; }
    UBOOL IsHostile() const override { return Character.Hostile != 0; }
    UBOOL IsPlayer() const override { return Character.IsPlayer != 0; }
    INT GetColosseumTeam() const override { return Character.ColosseumTeam; }
    INT GetColosseumPartyNum() const override { return Character.ColosseumPartyNum; }
    UTexture* GetPledgeCrestTexture() const override { return PledgeCrest; }
    UTexture* GetAllyCrestTexture() const override { return AllyCrest; }

    const UserCondition& GetUserCondition() const { return Character; }

private:
    void Clear();
    void MakeCondition(const SceneContext& Scene, User& Target, INT TargetingKind, INT BroadcastMode);

    User* Target = nullptr;
    const TCHAR* Name = nullptr;
    DWORD NameColor = 0;
    const TCHAR* NickName = nullptr;
    DWORD NickNameColor = 0;
    UTexture* PledgeCrest = nullptr;
    UTexture* AllyCrest = nullptr;
    UserCondition Character;
    TargetNameCondition Condition;
};

class PANDREL_API StaticObjectHeadDisplayInfo : public ActorHeadDisplayInfo
{
public:
    StaticObjectHeadDisplayInfo() : ActorHeadDisplayInfo(AK_StaticObject) {}

    static void Build(FQvNameable* Object, StaticObjectHeadDisplayInfo* Info, DWORD NameColor, DWORD NickNameColor,
                      const ScreenLocation& Location, INT TargetingKind);

    UBOOL Valid() const override;
    const TCHAR* GetName() const override;
    const DWORD* GetNameColor() const override { return &NameColor; }
    const TCHAR* GetNickName() const override;
    const DWORD* GetNickNameColor() const override { return &NickNameColor; }
    const TargetNameCondition& GetTargetNameCondition() const override { return Condition; }
    INT GetObjectID() const { return ObjectID; }

private:
    // The nameable, the object id and the engine's object of that id, for the unwind log.
    FString DescribeObject() const;

    INT ObjectID = 0;
    FQvNameable* Nameable = nullptr;
    DWORD NameColor = 0;
    DWORD NickNameColor = 0;
    TargetNameCondition Condition;
};

// The context of one plate in one pass, handed to every element operation.
struct HeadDisplayInfo
{
    // The element of each type (1 to 16; null for none).
    Element* const* Elements = nullptr;
    FontDrawInfo* Font = nullptr;
    // The plate's position in the sorted pass (0 for a plate drawn at once).
    const INT* DrawOrderIndex = nullptr;
    INT TargetingKind = 0;
    const ActorHeadDisplayInfo* Actor = nullptr;
    ChatBox::ChatBoxManager* ChatBoxes = nullptr;
    // The canvas the plate is drawn on and measured with; null measures nothing.
    UCanvas* Canvas = nullptr;

    const ActorHeadDisplayInfo* GetActor() const { return Actor; }
    const TargetNameCondition& GetTargetNameCondition() const { return Actor->GetTargetNameCondition(); }
    const StatusBarCondition& GetStatusBarCondition() const { return Actor->GetTargetNameCondition().StatusBar; }
    ChatBox::ChatBoxManager* GetChatBoxManager() const { return ChatBoxes; }
};
}
