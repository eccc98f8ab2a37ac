// The minimap's icon types and quest icons (namespace minimap): the types that give icons their
// pictures, size, offset and priority, and the icons themselves: one that follows the console's
// quest target and others that scripts register for quests at fixed places.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class UTexture;

namespace minimap
{
enum EIconType : INT
{
    ICON_Default = 0,
    ICON_QuestTarget = 1,
    ICON_QuestTutorial = 2,
    ICON_Invalid = 3,
};

// What the definition gives of one icon type.
struct PANDREL_API IconTypeDesc
{
    INT TypeID = ICON_Default;
    FString NormalTexName;
    FString PushedTexName;
    FString OverTexName;
    INT OffsetX = 0;
    INT OffsetY = 0;
    INT Width = 0;
    INT Height = 0;
    INT Priority = -1;
};

struct PANDREL_API DefaultIconTypeInfo
{
    // "default" 0, "QuestTarget" 1, "QuestTutorial" 2 (in any letter case), any other name 3.
    static INT ConvertStringToIconType(const FString& Name);
    // The name of ids 0 to 2; empty for any other.
    static FString ConvertIconTypeToString(INT TypeID);
};

// An icon type with its three pictures loaded.
class PANDREL_API IconTypeInfo : public IconTypeDesc
{
public:
    explicit IconTypeInfo(const IconTypeDesc& Desc);
    // Reloads the three pictures from their names.
    void NotifyChange();
    UTexture* GetNormal() const { return m_pNormal; }
    UTexture* GetPushed() const { return m_pPushed; }
    UTexture* GetOver() const { return m_pOver; }

private:
    UTexture* m_pNormal = nullptr;
    UTexture* m_pPushed = nullptr;
    UTexture* m_pOver = nullptr;
};

class PANDREL_API QuestIcon
{
public:
    virtual ~QuestIcon() = default;
    virtual void Initialize(const IconTypeInfo& Type) = 0;
    virtual void Update() = 0;
    virtual void SetLocation(const FVector& Location) = 0;
    virtual const FVector& GetLocation() const = 0;
    virtual void SetQuestID(INT QuestID) = 0;
    virtual INT GetQuestID() const = 0;
    virtual void SetQuestLevel(INT Level) = 0;
    virtual INT GetQuestLevel() const = 0;
    virtual UBOOL HasTargetName() const = 0;
    virtual FString GetTargetName() const = 0;
    virtual UBOOL IsInvalid() const = 0;
    virtual INT GetIconType() const = 0;
    virtual INT GetPriority() const = 0;
    virtual UBOOL IsErasable() const = 0;
};

// An icon at a fixed place.
class PANDREL_API QuestDefaultIcon : public QuestIcon
{
public:
    void Initialize(const IconTypeInfo& Type) override;
    void Update() override {}
    void SetLocation(const FVector& Location) override { m_Location = Location; }
    const FVector& GetLocation() const override { return m_Location; }
    void SetQuestID(INT QuestID) override { m_nQuestID = QuestID; }
    INT GetQuestID() const override { return m_nQuestID; }
    void SetQuestLevel(INT Level) override { m_nQuestLevel = Level; }
    INT GetQuestLevel() const override { return m_nQuestLevel; }
    UBOOL HasTargetName() const override { return 0; }
    FString GetTargetName() const override { return FString(); }
    UBOOL IsInvalid() const override { return 0; }
    INT GetIconType() const override { return m_nIconType; }
    INT GetPriority() const override { return m_nPriority; }
    UBOOL IsErasable() const override { return 1; }

protected:
    INT m_nQuestID = -1;
    // Registration never sets it; 0 until a quest target's update does.
    INT m_nQuestLevel = 0;
    FVector m_Location;
    INT m_nIconType = ICON_Default;
    INT m_nPriority = -1;
};

// The icon of the console's quest target: it copies the record every update.
class PANDREL_API QuestTargetIcon : public QuestDefaultIcon
{
public:
    void Update() override;
    UBOOL HasTargetName() const override { return 1; }
    FString GetTargetName() const override;
    UBOOL IsInvalid() const override;
    UBOOL IsErasable() const override { return 0; }
};
}
