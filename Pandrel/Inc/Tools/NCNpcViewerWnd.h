// NCNpcViewerWnd: the NPC viewer's small frame window. The developer turns the player's own
// character into an NPC of the game data in the character panel (NCNpcView_CharacterSelectWnd,
// a separate top-level window that shows and hides with this one) and tries weapons on it here:
// pane 0 lists every weapon of the game data, pane 1 the results of a name search, and a right
// click or double click on an item puts it in a hand of the viewer record, the character record
// of whatever the player has turned into.
#pragma once

#include "Controls/NCFrameWnd.h"
#include "UserRecord.h"

class NCButton;
class NCEditBox;
class NCItemInfo;
class NCNpcView_CharacterSelectWnd;
class NCNpcView_InvenItemWnd;
class NCTabControl;
class ULevel;
class UTexture;
struct FQvItemDataBase;

class PANDREL_API NCNpcViewerWnd : public NCFrameWnd
{
    DECLARE_SCRIPT_CLASS(NCNpcViewerWnd, NCFrameWnd)

public:
    static constexpr INT RecordCount = 82;
    static constexpr INT PaneCount = 2;
    static constexpr INT SearchButtonID = 252;
    static constexpr INT SearchBoxID = 253;
    static constexpr INT TabControlID = 16646170;
    // The icon an item shows when its own icon texture does not load.
    static constexpr const TCHAR* NoImageIcon = TEXT("Icon.NoImage");
    // Slot values of the items that go into the hands: both hands, the right and the left.
    static constexpr SQWORD BothHandsSlot = 7;
    static constexpr SQWORD RightHandSlot = 39;
    static constexpr SQWORD LeftHandSlot = 40;

    // Empty texts; no panes, panel or controls yet; the records made.
    NCNpcViewerWnd();

    // The frame, the panes, the tabs and the search row; the character panel under the root
    // window; the viewer record reset to an NPC record; the panel's NPC list filled.
    INT OnCreate() override;
    // Unregisters the character panel from the root window with this window.
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    // The character panel shows and hides with the window.
    void ShowWindow() override;
    void HideWindow() override;
    // After the window's own handling: 0x511 loads the frame once; 0x501 from the search button
    // searches, from the search box passes the box's notification on.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    // The item search into pane 1: every weapon and etc item whose name holds the search text
    // (letter case counts), then pane 1's tab in front. Nothing for an empty search text. 1.
    virtual INT OnSearchBtnClick();
    // Enter (1) in the search box searches. 1.
    virtual INT OnSearchEditBox(INT Value);

    // Adds the item to pane 0 or 1, raising the pane's limit with it; other panes do nothing. 1.
    INT AddItem(UINT Pane, NCItemInfo* Info);
    // Fills pane 0 with every weapon of the game data, the first time only. 1.
    INT AddAllItem();
    // Fills the character panel's NPC list from the game data. 1.
    INT AddAllCharacter();
    // The item description of a game-data item row; 0 (Out untouched) for a row without a name.
    static UBOOL MakeItemInfo(INT ClassID, const FQvItemDataBase& Row, NCItemInfo& Out);
    // Puts the item of that slot value and class id in the viewer record's hands (the same item
    // again takes it away) and dresses its pawn again; nothing unless the player has turned into
    // an NPC.
    void EquipItem(SQWORD Slot, INT ClassID);

    User& GetViewerRecord() { return m_Records[0]; }
    NCNpcView_InvenItemWnd* GetItemPane(INT Pane) const { return Pane >= 0 && Pane < PaneCount ? m_pPanes[Pane] : nullptr; }
    NCNpcView_CharacterSelectWnd* GetCharacterPanel() const { return m_pCharacterPanel; }
    NCTabControl* GetTabControl() const { return m_pTabControl; }
    NCEditBox* GetSearchBox() const { return m_pSearchBox; }
    NCButton* GetSearchButton() const { return m_pSearchButton; }
    ULevel* GetCachedLevel() const { return m_pLevel; }
    UBOOL IsWeaponsListed() const { return m_bWeaponsListed != 0; }
    // The panel tells its window that it goes.
    void ForgetCharacterPanel(const NCNpcView_CharacterSelectWnd* Panel);

private:
    // Adds the item to the pane, its limit raised by one first.
    void AddListedItem(INT Pane, NCItemInfo& Info);

    NCNpcView_InvenItemWnd* m_pPanes[PaneCount] = {};
    NCNpcView_CharacterSelectWnd* m_pCharacterPanel = nullptr;
    NCTabControl* m_pTabControl = nullptr;
    NCEditBox* m_pSearchBox = nullptr;
    NCButton* m_pSearchButton = nullptr;
    UTexture* m_pQuestBackTexture = nullptr;
    UTexture* m_pOptionBackTexture = nullptr;
    User m_Records[RecordCount];
    ULevel* m_pLevel = nullptr;
    INT m_bWeaponsListed = 0;
};
