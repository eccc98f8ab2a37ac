// The sixteen name-plate elements: the name and nickname texts, the pledge and alliance crests,
// the status bars, the casting bar, the marks (targeting, broadcast observer, tactical sign,
// newbie, AP grade, war), the party-matching message, the chat-balloon feed and the quest-mark
// hand-off. They keep no per-actor state: one instance of each serves every plate of a frame.
#pragma once

#include "Overlays/HeadDisplayElement.h"

class User;

namespace HeadDisplay
{
class PANDREL_API NameElement : public Element
{
public:
    NameElement() : Element(ET_Name) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;
    void CalculateSize(const HeadDisplayInfo& Info, const Cell&, FLOAT& Width, FLOAT& Height) const override;

protected:
    void DoDraw(const DrawContext& Context) const override;
};

class PANDREL_API NickNameElement : public Element
{
public:
    NickNameElement() : Element(ET_NickName) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;
    void CalculateSize(const HeadDisplayInfo& Info, const Cell&, FLOAT& Width, FLOAT& Height) const override;

protected:
    void DoDraw(const DrawContext& Context) const override;
};

// The pledge crest is cut from (0, 4) to (16, 16) of its texture, the alliance crest from (0, 4)
// to (8, 16); both drawn at the cell's size.
class PANDREL_API PledgeCrestElement : public Element
{
public:
    PledgeCrestElement() : Element(ET_PledgeCrest) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;

protected:
    void DoDraw(const DrawContext& Context) const override;
};

class PANDREL_API AllyCrestElement : public Element
{
public:
    AllyCrestElement() : Element(ET_AllyCrest) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;

protected:
    void DoDraw(const DrawContext& Context) const override;
};

// A bar of its reserved kind ("HPBar" 0, "BreathBar" 1, "HungerBar" 2, "BowBar" 3): the frame
// (state 2 x kind + 1) at its own size and over it the gauge (state 2 x kind) cut to the fill.
class PANDREL_API StatusBarElement : public Element
{
public:
    enum EBarKind : INT
    {
        Bar_HP = 0,
        Bar_Breath = 1,
        Bar_Hunger = 2,
        Bar_Bow = 3,
    };

    StatusBarElement() : Element(ET_StatusBar) {}
    UBOOL IsShowable(const Cell& LayoutCell, const HeadDisplayInfo& Info) const override;
    // The fill of a bar of Width pixels before clamping; 0 without a user.
    static FLOAT GetValue(INT Kind, const User* Target, FLOAT Width);
    // The fill clamped to 0 .. Width (Width for a value that is not a number).
    static FLOAT GetValueWidth(FLOAT Value, FLOAT Width);

protected:
    void DoDraw(const DrawContext& Context) const override;
    INT DoConverStringToReservedType(const FString& Name) const override;
};

// The cast bar of one of the user's two skill slots ("FirstCastingBar" 0, "SecondCastingBar" 1):
// background, skill icon and gauge, in the style of the slot's activity.
class PANDREL_API CastingBarElement : public Element
{
public:
    // The skill icon's name that marks an empty slot.
    static constexpr const TCHAR* EmptySkillIconName = TEXT("skill0000");

    CastingBarElement() : Element(ET_CastingBar) {}
    UBOOL IsShowable(const Cell& LayoutCell, const HeadDisplayInfo& Info) const override;
    static UBOOL IsUsingSkillSlot(const User* Target, INT Slot);
    // 0, 2, 4, 6, 8 or 10: the slot's activity style, one step further for a hostile actor or the
    // player.
    static INT GetCastingBarType(const User& Target, INT Slot, UBOOL bHostileOrPlayer);

protected:
    void DoDraw(const DrawContext& Context) const override;
    INT DoConverStringToReservedType(const FString& Name) const override;
};

// Marks drawn from the state of a number, fitted to the cell.
class PANDREL_API TargetingMarkElement : public Element
{
public:
    TargetingMarkElement() : Element(ET_TargetingMark) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;

protected:
    void DoDraw(const DrawContext& Context) const override;
};

// State (team - 1) x 9 + party number; -1 without a team.
class PANDREL_API BroadcastObserverElement : public Element
{
public:
    BroadcastObserverElement() : Element(ET_BroadcastObserver) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;
    static INT GetStateOf(INT Team, INT PartyNum) { return Team == 0 ? -1 : (Team - 1) * 9 + PartyNum; }

protected:
    void DoDraw(const DrawContext& Context) const override;
};

class PANDREL_API TacticalSignElement : public Element
{
public:
    TacticalSignElement() : Element(ET_TacticalSign) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;

protected:
    void DoDraw(const DrawContext& Context) const override;
};

// Newbie value 1 shows state 0, 2 state 1.
class PANDREL_API NewbieMarkElement : public Element
{
public:
    NewbieMarkElement() : Element(ET_NewbieMark) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;

protected:
    void DoDraw(const DrawContext& Context) const override;
};

// The ability-point grade's state at 32 x 32; the left one takes the place of an absent
// targeting mark (19 pixels to the left).
class PANDREL_API APGradeElement : public Element
{
public:
    explicit APGradeElement(INT InType) : Element(InType) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;

protected:
    void DoDraw(const DrawContext& Context) const override;
};

class PANDREL_API APGradeElementLeft : public APGradeElement
{
public:
    APGradeElementLeft() : APGradeElement(ET_APGradeLeft) {}

protected:
    void DoCalculateLocation(const HeadDisplayInfo& Info, ScreenLocation& Location) const override;
};

class PANDREL_API APGradeElementRight : public APGradeElement
{
public:
    APGradeElementRight() : APGradeElement(ET_APGradeRight) {}
};

// The war mark of the actor's relations: a dominion war's castle texture, or the state of the
// mark type (PvP, siege comrade or enemy, declared war).
class PANDREL_API WarMarkElement : public Element
{
public:
    static constexpr INT DominionCount = 9;
    static constexpr INT DominionWarMark = 1;

    WarMarkElement() : Element(ET_WarMark) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;
    // The mark type (0 for none) and, for a dominion war, the dominion index.
    static INT ConvertWarRelationToMarkType(UBOOL bPlayer, INT Relation, INT Penalty, INT DominionID,
                                           INT& DominionIndex);
    UTexture* GetDominionTexture(INT Index, INT Which) const;

protected:
    void DoInitialize() override;
    void DoDraw(const DrawContext& Context) const override;

private:
    UTexture* DominionTextures[DominionCount][2] = {};
};

// Text state 0: its system string in its colour made opaque.
class PANDREL_API PartyMatchingMsgElement : public Element
{
public:
    PartyMatchingMsgElement() : Element(ET_PartyMatchingMsg) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;

protected:
    void DoDraw(const DrawContext& Context) const override;
};

// Hands the actor's balloon ("" 0, "ChatMessageBox" 1, "PrivateStoreMessageBox" 2) to the
// chat-balloon manager; draws nothing itself.
class PANDREL_API ChatBoxElement : public Element
{
public:
    ChatBoxElement() : Element(ET_ChatBox) {}
    UBOOL IsShowable(const Cell& LayoutCell, const HeadDisplayInfo& Info) const override;
    // 1 a chat or observer message, 2 a private-store message, 0 neither.
    static INT GetChatBoxType(const User& Target);
    // The bubble type: 1 chat, 2 an NPC's chat, 3 to 6 the store kinds; the debug type while
    // every actor shows a balloon.
    static INT GetMessageType(const User& Target);
    static INT GetSkinType(const User& Target, INT MessageType);
    static FString MakeChatBoxText(const User& Target);
    static UBOOL IsEnableChatBox(const User& Target);

protected:
    void DoPreDraw(const DrawContext& Context) const override;
    void DoDraw(const DrawContext&) const override {}
    INT DoConverStringToReservedType(const FString& Name) const override;
};

// Hands the element's screen point to the pawn's quest mark while the depth lies strictly
// between 0.7 and 1.0; draws nothing.
class PANDREL_API QuestMarkElement : public Element
{
public:
    QuestMarkElement() : Element(ET_QuestMark) {}
    UBOOL IsShowable(const Cell&, const HeadDisplayInfo& Info) const override;

protected:
    void DoDraw(const DrawContext&) const override {}
    void DoCalculateLocation(const HeadDisplayInfo& Info, ScreenLocation& Location) const override;
};
}
