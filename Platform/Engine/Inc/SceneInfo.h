// The host's cut-scene objects: a scene (UQvSceneInfo, script class "Engine.QvSceneInfo") holds
// its play settings and its steps (UQvSceneItem, "Engine.QvSceneItem"), each with a camera,
// a screen and a music part and its NPC and player-character records. The engine's scene player
// takes a scene (UGameEngine::PlaySceneManagerByPlayer).
//
// The host compiles scene classes from script source into the package "QuorvaneSceneInfo"; the
// stand-in's compiler (QvCompileSceneSource) reads the source that the scene editor writes and
// declares the class with its default values, which every scene object of that class takes when
// it is constructed.
#pragma once

#include "CoreRecords.h"
#include "Object.h"

// One NPC action of a step.
struct FQvSceneNpcRecord
{
    FString NpcDesc;
    BYTE NpcItemType = 0;
    INT NpcID = 0;
    INT Index = 0;
    INT TargetIndex = 0;
    FLOAT LocX = 0.f;
    FLOAT LocY = 0.f;
    FLOAT LocZ = 0.f;
    INT Yaw = 0;
    INT SkillID = 0;
    FString AnimName;
    DWORD IsFly : 1 = 0;
    DWORD IsRun : 1 = 0;
    DWORD IsLoop : 1 = 0;
    DWORD ImmInsight : 1 = 0;
};

// One player-character action of a step.
struct FQvScenePcRecord
{
    static constexpr INT ItemSlotCount = 44;

    FString PcDesc;
    BYTE PcItemType = 0;
    FLOAT LocX = 0.f;
    FLOAT LocY = 0.f;
    FLOAT LocZ = 0.f;
    INT Index = 0;
    INT TargetIndex = 0;
    DWORD IsSelfPawn : 1 = 0;
    INT Race = 0;
    DWORD IsMage : 1 = 0;
    INT Sex = 0;
    INT Yaw = 0;
    INT SkillID = 0;
    FString AnimName;
    INT SetItemName = 0;
    INT SetItemType = 0;
    INT Items[ItemSlotCount] = {};
    DWORD IsRun : 1 = 0;
    DWORD IsLoop : 1 = 0;
    DWORD UseSpirit : 1 = 0;
    DWORD ImmInsight : 1 = 0;
};

class CORE_API UQvSceneItem : public UObject
{
    DECLARE_CLASS(UQvSceneItem, UObject)

    FLOAT Time;
    FString Desc;
    FLOAT PlayRate;
    // Camera.
    BYTE UseCamera;
    INT TargetIndex, Dist, Yaw, Pitch, CameraTime, Duration, RelYaw, RelPitch, RelRoll;
    DWORD Wide : 1;
    DWORD RelAngle : 1;
    DWORD ImmTarget : 1;
    FLOAT Fov;
    // Screen.
    BYTE ScreenType;
    BYTE DelayedFadeType;
    FLOAT FadeOutDuration, FadeInDuration, BlackOutDuration;
    FColor Color;
    INT WindowType, AnimationType, FontType, BackgroundType, MsgNo;
    FString MsgText;
    INT SlideDirection, SlidingTime;
    FString SlideTexName;
    INT SlideTexUSize, SlideTexVSize, SlideMoveRatio, SlideWndRatio, PostEffectID;
    // Music.
    DWORD UseMusic : 1;
    FString MusicName;
    INT Volume;
    DWORD StopMapMusic : 1;
    DWORD StopMapSoundFx : 1;
    DWORD StopMapAmbient : 1;
    INT FadeInTime, FadeOutTime;
    DWORD IsSound : 1;
    DWORD IsVoice : 1;
    TArray<FQvSceneNpcRecord> NpcItems;
    TArray<FQvScenePcRecord> PcItems;

    // One "<member>=<value>" line per member, each after Indent; texts in double quotes as they
    // are held, records as "NpcItems(<i>)=(<member>=<value>,...)".
    void ExportProperties(FString& Out, const TCHAR* Indent) const;
    // Sets the member of a property line's name from its value text; whether it knows the name.
    UBOOL ImportProperty(const FString& Name, const FString& Value);
};

class CORE_API UQvSceneInfo : public UObject
{
    DECLARE_CLASS(UQvSceneInfo, UObject)

    // Takes the defaults of its class when the class is a compiled scene.
    UQvSceneInfo();

    DWORD ForceToPlay : 1;
    DWORD IsEscapable : 1;
    DWORD IsShowMyPC : 1;
    DWORD IsShowOtherPCs : 1;
    FLOAT PlayRate;
    FLOAT NearClippingPlane;
    FLOAT FarClippingPlane;
    TArray<UQvSceneItem*> SceneInfo;
};

// The host's text output into a string.
class CORE_API FStringOutputDevice : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, INT) override { Output += Text; }
    FString Output;
};

// The host's object exporters: UObjectExporterT3D writes an object as a block of text,
// "Begin Object Class=<class> Name=<name>", its property lines indented by two blanks, the line
// "  Name=<name>" and "End Object", every line ended by CR LF.
class CORE_API UExporter
{
public:
    virtual ~UExporter() = default;
    virtual void ExportText(UObject* Object, FOutputDevice& Out, INT Indent) = 0;
    // Exports with the exporter; the stand-in knows the file type "copy" only.
    static void ExportToOutputDevice(UObject* Object, UExporter* Exporter, FOutputDevice& Out, const TCHAR* FileType,
                                     INT Indent);
};

class CORE_API UObjectExporterT3D : public UExporter
{
public:
    void ExportText(UObject* Object, FOutputDevice& Out, INT Indent) override;
};

// The stand-in of the host's script compiler for the scene classes: reads a source that declares
// "class <name> extends QvSceneInfo;" with a defaultproperties block of the settings, item
// objects and "SceneInfo(<i>)=QvSceneItem'<object>'" lines, and declares the class
// "QuorvaneSceneInfo.<name>" with those defaults (again when it exists). Texts in double quotes
// take a backslash as the escape of the next character. False, and logged, for a source it cannot
// read.
CORE_API UBOOL QvCompileSceneSource(const FString& Source);
