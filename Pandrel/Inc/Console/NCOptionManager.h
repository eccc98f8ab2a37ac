// NCOptionManager: the single access point to the client's user options. Options live in
// "Option.ini" (and the chat filter's in "ChatFilter.ini") through the host's configuration cache;
// many are also live engine settings. Reading asks the file first and falls back to the live value
// (the from-global step); writing applies the value to the live setting (the to-global step) and
// then stores it in the file. The manager keeps no data and no defaults of its own.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NCOptionManager : public TSingleton<NCOptionManager>
{
public:
    // The characters of a string option's buffer, terminator included.
    static constexpr INT MaxStringLength = 1024;

    NCOptionManager() { Init(); }
    ~NCOptionManager() override { Destroy(); }

    // Found or not. A getter that finds nothing leaves its out value as the caller preset it.
    UBOOL GetOptionBool(const FString& Section, const FString& Key, INT& Value);
    UBOOL GetOptionInt(const FString& Section, const FString& Key, INT& Value);
    UBOOL GetOptionFloat(const FString& Section, const FString& Key, FLOAT& Value);
    // Value is a buffer of MaxStringLength characters.
    UBOOL GetOptionString(const FString& Section, const FString& Key, TCHAR* Value);
    void SetOptionBool(const FString& Section, const FString& Key, INT Value);
    void SetOptionInt(const FString& Section, const FString& Key, INT Value);
    void SetOptionFloat(const FString& Section, const FString& Key, FLOAT Value);
    void SetOptionString(const FString& Section, const FString& Key, const FString& Value);
    UBOOL GetChatFilterBool(const FString& Section, const FString& Key, INT& Value);
    void SetChatFilterBool(const FString& Section, const FString& Key, INT Value);

    // The live settings the sections and keys map to; a pair no table lists finds nothing and
    // changes nothing.
    UBOOL GetOptionBoolFromGlobal(FString Section, FString Key, INT& Value);
    UBOOL GetOptionIntFromGlobal(FString Section, FString Key, INT& Value);
    UBOOL GetOptionFloatFromGlobal(FString Section, FString Key, FLOAT& Value);
    // String options live only in the file.
    UBOOL GetOptionStringFromGlobal(FString, FString, TCHAR*) { return 0; }
    UBOOL GetChatFilterBoolFromGlobal(FString Section, FString Key, INT& Value);
    void SetOptionBoolToGlobal(FString Section, FString Key, INT Value);
    void SetOptionIntToGlobal(FString Section, FString Key, INT Value);
    void SetOptionFloatToGlobal(FString Section, FString Key, FLOAT Value);
    void SetOptionStringToGlobal(FString, FString, const FString&) {}
    void SetChatFilterBoolToGlobal(FString Section, FString Key, INT Value);

    // The clipping distances of a level, 0 (farthest) to 4 (nearest): what the clipping setters
    // write and the clipping-level options read back; null for any other level.
    struct FClippingLevel
    {
        FLOAT Terrain, Actor, StaticMesh, StaticMeshLod, Pawn;
    };
    static const FClippingLevel* GetClippingLevel(INT Level);

    void Init() {}
    void Destroy() {}
};
