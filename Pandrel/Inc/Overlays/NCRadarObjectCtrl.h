// NCRadarObjectCtrl: one marker of the round radar map (NCRadarMapCtrl): an object's world
// location and a button child that shows the marker's type inside the sight area, or its outside
// picture turned outward on the rim. Deleted markers stay as children, empty, until reused.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
struct RadarObjectTypeData;

class PANDREL_API NCRadarObjectCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCRadarObjectCtrl, NControl)

public:
    // The marker's state: at its map position, or pulled onto the rim.
    enum EState : INT
    {
        STATE_Inside = 0,
        STATE_Outside = 1,
    };
    // The control id of the marker's button.
    static constexpr INT ButtonControlID = 0x12300000;

    NCRadarObjectCtrl() = default;

    // Takes the object and its type: the button (made once), its name "<type><object id>", its
    // pictures and size; inside state; shown.
    void CreateData(INT ObjectID, INT Unused, FLOAT X, FLOAT Y, FLOAT Z, const RadarObjectTypeData& Type);
    // Empty for reuse, and hidden.
    void ClearData();
    void SetWorldLoc(const FVector& Location) { m_vWorldLoc = Location; }
    const FVector& GetWorldLoc() const { return m_vWorldLoc; }
    // A change of state swaps the button's three pictures.
    void SetState(INT State);
    INT GetState() const { return m_nState; }
    void SetDirectionAngle(FLOAT Angle) { m_fDirectionAngle = Angle; }
    FLOAT GetDirectionAngle() const { return m_fDirectionAngle; }
    void IncreaseEmptyHit() { ++m_nEmptyCount; }
    UBOOL IsEmpty() const { return m_nEmptyCount > 0; }
    INT GetObjectID() const { return m_nObjectID; }
    const FString& GetTypeName() const { return m_strTypeName; }
    NCButton* GetButton() const { return m_pButton; }

    // The button turns by the direction angle plus Angle.
    void SetRotationAngle(FLOAT Angle) override;
    void SetAxisVector(const FVector& Axis) override;
    void Clear() override {}

private:
    void RegisterButtonObject(const RadarObjectTypeData& Type);
    void ChangedState();

    NCButton* m_pButton = nullptr;
    FString m_strTypeName;
    INT m_nObjectID = 0;
    FVector m_vWorldLoc;
    FLOAT m_fDirectionAngle = 0.f;
    INT m_nEmptyCount = 0;
    FString m_strInsideNormal;
    FString m_strInsidePushed;
    FString m_strInsideHighlight;
    FString m_strOutside;
    INT m_nState = STATE_Inside;
};
