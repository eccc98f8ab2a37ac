// PledgeInfo: the console's record of one clan as the engine reports it: ids, names, holdings and
// the three crest pictures the UI draws for it. The engine's own record is a fixed byte layout;
// this record keeps the fields the UI reads, with texts cut to their fields' length.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class UTexture;

struct PANDREL_API PledgeInfo
{
    DECLARE_GMALLOC_NEW

    // The three crest pictures of a clan.
    enum CrestType
    {
        CREST_Pledge = 0,
        CREST_Alliance = 1,
        CREST_Emblem = 2,
    };
    static constexpr INT CrestTypeCount = 3;
    // The clan name and alliance name fields hold this many characters and a terminator.
    static constexpr INT MaxNameLength = 23;
    // A clan name value that leaves the stored one as it is.
    static constexpr INT NoClanNameValue = INT(0x80000000);

    static UBOOL IsValidCrestType(INT Kind) { return Kind >= CREST_Pledge && Kind <= CREST_Emblem; }
    // The text cut so that it fits a name field.
    static FString FitName(const FString& Text) { return Text.Left(MaxNameLength); }

    // The crest id of the kind; 0 for any other kind.
    INT GetCrestID(INT Kind) const;
    // The texture slot of the kind; null for any other kind.
    UTexture** GetCrestTextureSlot(INT Kind);

    INT ClanID = 0;
    // -1: the clan's world is not known.
    INT WorldID = -1;
    FString Name;
    INT SkillLevel = 0;
    INT ClanRank = 0;
    INT ClanNameValue = 0;
    INT Status = -1;
    INT Guilty = -1;
    INT AllianceID = 0;
    FString AllianceName;
    INT CastleID = 0;
    INT AgitType = 0;
    INT AgitID = 0;
    INT FortressID = 0;
    INT InWar = 0;
    INT JoinDominionWarID = 0;
    // Crest ids are positive; 0 means the clan has no such picture.
    INT CrestID = 0;
    INT AllianceCrestID = 0;
    INT EmblemID = 0;
    // Borrowed: the engine owns the textures.
    UTexture* CrestTexture = nullptr;
    UTexture* AllianceCrestTexture = nullptr;
    UTexture* EmblemTexture = nullptr;
};
