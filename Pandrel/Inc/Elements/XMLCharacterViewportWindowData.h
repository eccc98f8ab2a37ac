// XMLCharacterViewportWindowData and XMLFishViewportWindowData: the definitions of the
// "CharacterViewportWindow" element (a character's model in a viewport with its own camera) and
// of the "FishViewportWindow" element (the fishing view). Each tells the console of the control it
// makes.
#pragma once

#include "Elements/XMLUIData.h"

// The character viewport's own values. Unlike most records, nothing given reads as zeros and
// empty names until Process reads the element.
struct XMLCharacterViewportRecord
{
    FLOAT CharacterScale = 0.f;
    INT CharacterOffsetX = 0;
    INT CharacterOffsetY = 0;
    INT CameraDistMax = 0;
    INT CameraDistMin = 0;
    INT DefaultCameraPitch = 0;
    INT DefaultCameraYaw = 0;
    INT ZoomRate = 0;
    INT RotationRate = 0;
    INT NpcID = 0;
    // 1 "true", 0 "false", -1 not given (counted as true).
    INT UserInfo = 0;
    FString BackgroundTex;
    FString MaskTex;
};

class PANDREL_API XMLCharacterViewportWindowData : public XMLUIData
{
public:
    // The base record, then the attributes; the nine numbers and "MaskTex" are required, and the
    // first one missing ends the reading with its name.
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the viewport and registers it with the console: as the player's viewport unless
    // "UserInfo" is "false", else as an NPC viewport.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
    void Serialize(FArchive& Ar) override;
    // The UI editor's rows of the live viewport, after the base's.
    INT AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                       const XMLPropertyMode& Mode) override;

    const XMLCharacterViewportRecord& GetRecord() const { return m_Record; }

private:
    XMLCharacterViewportRecord m_Record;
};

class PANDREL_API XMLFishViewportWindowData : public XMLUIData
{
public:
    UBOOL Process(XMLNode* Node, const FString& ParentName) override;
    // Builds the fishing viewport and makes it the console's. It has only the base's record and
    // the base's editor rows.
    UBOOL Create(TMap<FString, NCWnd*>* NameTable, NCWnd* Parent) override;
};
