// NCPawnViewer_HairChangeWnd: the pawn viewer's page for the selected character's hair, hair colour,
// face and hair accessory. Style, colour and face changes go to the roster record selected in the
// character selection's name list and are applied to the player's own pawn at once; the page also
// shows and edits the placement of the hair accessory mesh on the pawn, or, when the pawn rides,
// of the rider.
//
// List values: entries 0 to 9 are the base values "0" to "9"; the entries after them are the ids
// of the extra styles (of the pawn's race), extra colours (of the hair style) or extra faces (of
// the race) that the game data lists.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class NCCheckBox;
class NCComboBox;
class NCEditBox;
class APawn;
class User;

class PANDREL_API NCPawnViewer_HairChangeWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_HairChangeWnd, NCWnd)

public:
    static constexpr INT StyleComboID = 260;
    static constexpr INT FaceComboID = 265;
    static constexpr INT ColorComboID = 274;
    // X, Y, Z, Pitch, Yaw, Roll; the ids up to LastPlacementID notify OnHairAcceEditBox.
    static constexpr INT FirstPlacementID = 289;
    static constexpr INT LastPlacementID = 295;
    static constexpr INT PlacementBoxCount = 6;
    static constexpr INT AccessoryModeID = 327;
    static constexpr INT InfoButtonID = 328;
    static constexpr INT PriorityCheckID = 343;
    static constexpr INT BaseValueCount = 10;
    // Entries of the style and colour lists: base values and extras; base values only on the
    // server type without extras.
    static constexpr INT ListEntryCount = 24;
    static constexpr INT ServerTypeWithoutExtras = 2;
    // The mesh component groups of the hair accessory (the second when the first is empty) and of
    // the two hair meshes.
    static constexpr INT AccessoryGroup = 37;
    static constexpr INT SecondAccessoryGroup = 38;
    static constexpr INT HairGroup = 41;
    static constexpr INT SecondHairGroup = 42;
    static constexpr INT HairMeshNameCount = 4;

    // The list index of a stored value: styles from 10001 on, colours from 101 on and faces above
    // 20000 are extras.
    static INT StyleIndexOf(INT Style) { return Style >= 10001 ? Style - 9991 : Style; }
    static INT ColorIndexOf(INT Color) { return Color >= 101 ? Color - 91 : Color; }
    static INT FaceIndexOf(INT Face) { return Face > 20000 ? Face - 19998 : Face; }

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    INT OnPaint(NCGDevice* Device) override;
    // The style and colour lists (from the player pawn's race and hair style), the empty face
    // list, the placement boxes and their Tab cycle, the two check boxes (checked) and the info
    // button. 1.
    INT OnCreate() override;

    // Appearance changes: each does nothing (returning 1) without a player pawn, while its look
    // is locked or without a selected record; the record's pawn becomes the player pawn, the
    // value is set and the record applied to it.
    virtual INT OnStyleNoCombo(INT Index);
    virtual INT OnColorNoCombo(INT Index);
    virtual INT OnFaceTexCombo(INT Index);
    // The accessory placement boxes applied to the first accessory mesh component. 0 without a
    // player pawn.
    virtual INT OnHairAcceBtnClick();
    // Enter (1) in a placement box applies the boxes: to the accessory in accessory mode, else to
    // the rider.
    virtual INT OnHairAcceEditBox(INT Value);
    // The placement boxes applied to the rider of a riding player pawn.
    virtual INT OnRideControlBtnClick();
    // In accessory mode, the accessory's placement (its component's own, or its mesh's defaults)
    // into the boxes.
    virtual INT OnHairAcceInfoBtnClick();
    // The priority box's state to the selected roster record.
    virtual INT OnHairAccePriorityCheckBox();

    // The face list from the player pawn's race, with the face id of every entry.
    void BindFaceTexCombo();
    // The style list for the pawn's race, with the style's entry selected.
    void PrepareHairComboBox(INT HairStyle);
    // The colour list for a hair style, with the colour's entry selected.
    void PrepareHairColorComboBox(INT HairStyle, INT HairColor);
    // Reloads the combo boxes from the selected roster record.
    void LoadUserAppearance();

    NCComboBox* GetStyleCombo() const { return m_pStyleCombo; }
    NCComboBox* GetColorCombo() const { return m_pColorCombo; }
    NCComboBox* GetFaceCombo() const { return m_pFaceCombo; }
    NCEditBox* GetPlacementBox(INT Index) const { return m_pPlacementBoxes[Index]; }
    NCCheckBox* GetAccessoryModeCheck() const { return m_pAccessoryModeCheck; }
    NCCheckBox* GetPriorityCheck() const { return m_pPriorityCheck; }
    const TArray<INT>& GetFaceIDs() const { return m_FaceIDs; }
    FName GetHairMeshName(INT Index) const { return m_HairMeshNames[Index]; }

protected:
    // The record of the row selected in the character selection's name list; null without one.
    virtual User* GetSelectedRecord();
    // The record of the character selection's selected roster index; null without one.
    virtual User* GetSelectedRosterRecord();

private:
    // The player pawn when its look may change; null otherwise.
    static APawn* GetChangeablePawn();
    // The selected record, given the player pawn as its pawn; null without one.
    User* TakeRecordFor(APawn* Pawn);
    // Index into the extra hair-style list of the race, or of the colour list of the style; -1
    // when there is no such entry.
    static INT ExtraStyleID(INT Race, INT Index);
    static INT ExtraColorID(INT HairStyle, INT Index);
    void FillBaseAndExtras(NCComboBox* List, INT Count, INT Race, INT HairStyle, UBOOL bColors);

    NCComboBox* m_pStyleCombo = nullptr;
    NCComboBox* m_pColorCombo = nullptr;
    NCComboBox* m_pFaceCombo = nullptr;
    NCEditBox* m_pPlacementBoxes[PlacementBoxCount] = {};
    NCCheckBox* m_pAccessoryModeCheck = nullptr;
    NCCheckBox* m_pPriorityCheck = nullptr;
    NCButton* m_pInfoButton = nullptr;
    INT m_nColorIndex = 0;
    // The style index OnStyleNoCombo chose, and the one PrepareHairComboBox selected.
    INT m_nStyleIndex = 0;
    INT m_nPreparedStyleIndex = 0;
    INT m_nFaceValue = 0;
    // The face id of each face list entry.
    TArray<INT> m_FaceIDs;
    FName m_HairMeshNames[HairMeshNameCount];
};
