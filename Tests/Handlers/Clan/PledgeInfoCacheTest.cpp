// The clan records: which values an update keeps, the engine's notice of a new clan or a changed
// alliance, crest textures stored by crest id with their events, the lookups and the emblems let go.
#include "ClanTest.h"

#include "DataDir.h"
#include "TempFolder.h"

#include <filesystem>

class PledgeInfoCacheTest : public ClanTest
{
};

// A negative crest, alliance, alliance crest, emblem or world means "not given", while 0 is a
// value and overwrites. The name value differs: only NoClanNameValue keeps the old one, so -9 is
// stored.
TEST_F(PledgeInfoCacheTest, AnUpdateKeepsWhatItDoesNotGive)
{
    // clan, crest, alliance, alliance crest, emblem, name value, world
    Play(TEXT("AddPledgeInfo"), {7, 0, 0, 0, 0, 5, -1});
    ASSERT_NE(Record(7), nullptr);
    EXPECT_EQ(Record(7)->CrestTexture, nullptr);
    Play(TEXT("AddPledgeInfo"), {7, 41, 3, 42, 43, 6, 2});
    // The rows build on one record: the third expects the crest 50 and world 4 that the second one
    // stored, so they cannot be reordered.
    const struct
    {
        INT Values[7];
        INT Crest, Alliance, AllianceCrest, Emblem, NameValue, World;
    } Cases[] = {
        {{7, -1, -1, -1, -1, PledgeInfo::NoClanNameValue, -1}, 41, 3, 42, 43, 6, 2},
        {{7, 50, 3, 0, 0, 0, 4}, 50, 3, 0, 0, 0, 4},
        {{7, -5, -1, -1, -1, -9, -1}, 50, 3, 0, 0, -9, 4},
    };
    for (const auto& Case : Cases)
    {
        const INT* V = Case.Values;
        Play(TEXT("AddPledgeInfo"), {V[0], V[1], V[2], V[3], V[4], V[5], V[6]});
        const PledgeInfo& R = *Record(7);
        EXPECT_EQ(R.CrestID, Case.Crest);
        EXPECT_EQ(R.AllianceID, Case.Alliance);
        EXPECT_EQ(R.AllianceCrestID, Case.AllianceCrest);
        EXPECT_EQ(R.EmblemID, Case.Emblem);
        EXPECT_EQ(R.ClanNameValue, Case.NameValue);
        EXPECT_EQ(R.WorldID, Case.World);
    }
}

TEST_F(PledgeInfoCacheTest, TheEngineHearsOfANewClanAndOfAChangedAllianceOnce)
{
    // Counts the notices since the last call, then clears the requests, so that each step below
    // sees only its own.
    auto Notices = [&] {
        INT Count = 0;
        for (const FString& Line : Requests())
            Count += Line == TEXT("NotifyPledgeUpdated 7");
        Network().ClearRequests();
        return Count;
    };
    Play(TEXT("AddPledgeInfo"), {7, 0, 3, 0, 0, 0, -1});
    EXPECT_EQ(Notices(), 1);
    Play(TEXT("AddPledgeInfo"), {7, 0, 3, 0, 0, 0, -1});
    EXPECT_EQ(Notices(), 0);
    // Through this receiver an alliance of -1 is not given, hence no change and no notice.
    Play(TEXT("AddPledgeInfo"), {7, 0, -1, 0, 0, 0, -1});
    EXPECT_EQ(Notices(), 0);
    Play(TEXT("AddPledgeInfo"), {7, 0, 4, 0, 0, 0, -1});
    EXPECT_EQ(Notices(), 1);
    // A copy, so that changing it leaves the stored record alone. The whole record's -1 differs
    // from the stored 4 and raises the notice, although the record then keeps its 4.
    PledgeInfo Whole = *Record(7);
    Whole.AllianceID = -1;
    Console->AddPledgeInfo(&Whole);
    EXPECT_EQ(Notices(), 1) << "a whole record tells any different alliance value";
    EXPECT_EQ(Record(7)->AllianceID, 4);
}

// For a known clan the castle, status and alliance name are taken over, the crest of -1 counts as
// not given, and the name and texture stay as they were.
TEST_F(PledgeInfoCacheTest, AWholeRecordUpdatesAKnownClanButKeepsItsNameAndTextures)
{
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, -1});
    Play(TEXT("SetPledgeName"), {7, TEXT("Ravens"), 0});
    UTexture* Crest = MakeCrest(0, 1, 41);
    Play(TEXT("SetImportedCrestID"), {0, 41, *Crest->GetName()});
    PledgeInfo Whole;
    Whole.ClanID = 7;
    Whole.Name = TEXT("Other");
    Whole.CastleID = 3;
    Whole.Status = 2;
    Whole.CrestID = -1;
    Whole.AllianceName = TEXT("An alliance name longer than its field");
    Console->AddPledgeInfo(&Whole);
    const PledgeInfo& R = *Record(7);
    EXPECT_TEXT_EQ(R.Name, TEXT("Ravens"));
    EXPECT_EQ(R.CrestTexture, Crest);
    EXPECT_EQ(R.CrestID, 41);
    EXPECT_EQ(R.CastleID, 3);
    EXPECT_EQ(R.Status, 2);
    // Names are cut to 23 characters.
    EXPECT_TEXT_EQ(R.AllianceName, TEXT("An alliance name longer"));

    // Clan 8 is new, so here the record's name is taken, cut after 23 characters with the space at
    // its end.
    Whole.ClanID = 8;
    Whole.Name = TEXT("A clan name far longer than its field");
    Console->AddPledgeInfo(&Whole);
    EXPECT_TEXT_EQ(Record(8)->Name, TEXT("A clan name far longer "));
}

TEST_F(PledgeInfoCacheTest, TheEnginesNamesAndMadeCrestsArriveByName)
{
    Play(TEXT("AddPledgeInfo"), {7, 41, 3, 0, 0, 0, 1});
    Play(TEXT("SetPledgeName"), {7, TEXT("Lantern Guard"), TEXT("Ravens")});
    // A 0 in place of a name leaves that name alone, so only the alliance name changes here.
    Play(TEXT("SetPledgeName"), {7, 0, TEXT("Crows of a name far longer than its field")});
    EXPECT_TEXT_EQ(Record(7)->Name, TEXT("Lantern Guard"));
    EXPECT_TEXT_EQ(Record(7)->AllianceName, TEXT("Crows of a name far lon"));

    // Made only after the clan was added: with a known world, a crest already loaded would have
    // been stored at once, and the check for no texture below would fail.
    UTexture* Crest = MakeCrest(0, 1, 41);
    FLogCapture Log;
    Play(TEXT("SetImportedCrestID"), {0, 41, TEXT("Crest.NoSuchCrest")});
    EXPECT_EQ(Record(7)->CrestTexture, nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("the engine has no texture \"Crest.NoSuchCrest\"")));
    Play(TEXT("SetImportedCrestID"), {0, 41, *Crest->GetName()});
    EXPECT_EQ(Record(7)->CrestTexture, Crest);
    EXPECT_EQ(Console->GetPledgeCrestTex(7), Crest);
    // One event for two calls: the name without a texture raised none.
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("9220 PledgeID=7 CrestID=41")}));
}

// A new clan would send the engine a notice, so the absence of any request also shows that nothing
// was added.
TEST_F(PledgeInfoCacheTest, ReplayModeAndClanIdsBelowOneAddNothing)
{
    Play(TEXT("AddPledgeInfo"), {0, 1, 0, 0, 0, 0, -1});
    Play(TEXT("AddPledgeInfo"), {-3, 1, 0, 0, 0, 0, -1});
    GQvReplayMode = 1;
    Play(TEXT("AddPledgeInfo"), {9, 1, 0, 0, 0, 0, -1});
    // The switch is global, so it is set back before the lookups and for the tests that follow.
    GQvReplayMode = 0;
    for (const INT ClanID : {0, -3, 9})
        EXPECT_FALSE(Console->IsExistPledgeInfo(ClanID)) << ClanID;
    EXPECT_EQ(Requests().Num(), 0);
}

// The texture goes to each clan whose alliance crest id is 90, with an event for each; the event's
// CrestID then holds the alliance crest's id. Clan 9 has crest 91 and gets nothing.
TEST_F(PledgeInfoCacheTest, AnAllianceCrestReachesEveryClanOfTheAlliance)
{
    Play(TEXT("AddPledgeInfo"), {7, 0, 3, 90, 0, 0, -1});
    Play(TEXT("AddPledgeInfo"), {8, 0, 3, 90, 0, 0, -1});
    Play(TEXT("AddPledgeInfo"), {9, 0, 4, 91, 0, 0, -1});
    UTexture* Crest = MakeCrest(1, 1, 90);
    Play(TEXT("SetImportedCrestID"), {1, 90, *Crest->GetName()});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("9220 PledgeID=7 CrestID=90"), TEXT("9220 PledgeID=8 CrestID=90")}));
    EXPECT_EQ(Console->GetAllyCrestTex(7), Crest);
    EXPECT_EQ(Console->GetAllyCrestTex(8), Crest);
    EXPECT_EQ(Console->GetAllyCrestTex(9), nullptr);
    EXPECT_EQ(Console->GetAllianceCrestTexFromAllianceCrestID(90), Crest);
}

TEST_F(PledgeInfoCacheTest, StoringTexturesByKind)
{
    Play(TEXT("AddPledgeInfo"), {7, 41, 3, 42, 43, 0, -1});
    UTexture* Picture = MakeCrest(0, 1, 41);
    const struct
    {
        INT Kind, CrestID;
        // A pointer to the member that should receive the texture. All kinds store the same
        // picture, so the kind alone decides the slot.
        UTexture* PledgeInfo::*Slot;
        const TCHAR* Event;
    } Cases[] = {
        {0, 41, &PledgeInfo::CrestTexture, TEXT("9220 PledgeID=7 CrestID=41")},
        {1, 42, &PledgeInfo::AllianceCrestTexture, TEXT("9220 PledgeID=7 CrestID=42")},
        {2, 43, &PledgeInfo::EmblemTexture, nullptr},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(TEXT("SetImportedCrestID"), {Case.Kind, Case.CrestID, *Picture->GetName()});
        EXPECT_EQ(Record(7)->*Case.Slot, Picture) << Case.Kind;
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Event ? Lines({Case.Event}) : TArray<FString>()) << Case.Kind;
    }
    Recorder.Clear();
    FLogCapture Log;
    // Called directly, since a missing texture has no name to pass to the receiver. An unknown
    // kind is only logged, and a crest id of 0 is ignored, so the stored texture is not cleared.
    Console->SetImportedCrestID(3, 41, nullptr);
    Console->SetImportedCrestID(0, 0, nullptr);
    EXPECT_EQ(Recorder.Lines().Num(), 0);
    EXPECT_EQ(Record(7)->CrestTexture, Picture);
    EXPECT_TRUE(Log.Contains(TEXT("Error - Unknown PledgeInfo::CrestType")));
}

TEST_F(PledgeInfoCacheTest, TheSearchByCrestIdStopsAtTheFirstClanWithIt)
{
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, -1});
    Play(TEXT("AddPledgeInfo"), {8, 41, 0, 0, 0, 0, -1});
    UTexture* Crest = MakeCrest(0, 1, 41);
    // Set on the record itself, because SetImportedCrestID would give the texture to both clans.
    // Clan 7 comes first with the same crest id and no texture, so the search ends there with
    // null.
    Record(8)->CrestTexture = Crest;
    EXPECT_EQ(Console->GetPledgeCrestTexFromPledgeCrestID(41), nullptr);
    Play(TEXT("SetImportedCrestID"), {0, 41, *Crest->GetName()});
    EXPECT_EQ(Console->GetPledgeCrestTexFromPledgeCrestID(41), Crest);
    EXPECT_EQ(Console->GetPledgeCrestTexFromPledgeCrestID(0), nullptr);
}

TEST_F(PledgeInfoCacheTest, ClearingForgetsEveryClan)
{
    Play(TEXT("AddPledgeInfo"), {7, 41, 0, 0, 0, 0, -1});
    Play(TEXT("ClearPledgeInfoMap"), {});
    EXPECT_FALSE(Console->IsExistPledgeInfo(7));
    // Asking for the crest of a forgotten clan gives null.
    EXPECT_EQ(Console->GetPledgeCrestTex(7), nullptr);
}

TEST_F(PledgeInfoCacheTest, TheWorldOfAnUnknownClanIsTheEngines)
{
    Network().MyWorldID = 12;
    EXPECT_EQ(Console->GetPledgeWorldID(7), 12);
    Play(TEXT("AddPledgeInfo"), {7, 0, 0, 0, 0, 0, -1});
    // A known clan answers with its own world even while that is -1; the engine's world stands in
    // only for a clan without a record.
    EXPECT_EQ(Console->GetPledgeWorldID(7), -1);
    Play(TEXT("SetPledgeWorldID"), {7, 3});
    EXPECT_EQ(Console->GetPledgeWorldID(7), 3);
}

// Clan 7 is kept because it is in use. Clan 9 is not, yet its emblem stays, as its flags contain
// 0x800000. Clan 8 loses its emblem: the flag 0x4000000 is replaced by 0x8000000 and the other
// bits stay, so 0x4000001 becomes 0x8000001.
TEST_F(PledgeInfoCacheTest, OnlyTheEmblemsOfClansOutOfUseAreLetGo)
{
    UTexture* Crest = MakeCrest(0, 1, 40);
    const struct
    {
        INT ClanID, EmblemID;
        DWORD Flags, FlagsAfter;
        UBOOL bKept;
    } Cases[] = {
        {7, 43, 0x4000000, 0x4000000, 1},
        {8, 44, 0x4000001, 0x8000001, 0},
        {9, 45, 0x4800000, 0x4800000, 1},
    };
    for (const auto& Case : Cases)
    {
        Play(TEXT("AddPledgeInfo"), {Case.ClanID, 40, 0, 0, Case.EmblemID, 0, -1});
        MakeCrest(2, 1, Case.EmblemID)->ObjectFlags = Case.Flags;
        Play(TEXT("SetImportedCrestID"),
             {2, Case.EmblemID, *UGameEngine::CrestTextureName(2, 1, Case.EmblemID, 0)});
    }
    // All three clans have crest 40, so one call gives it to each of them, clan 8 included, which
    // must still have it after its emblem is let go.
    Play(TEXT("SetImportedCrestID"), {0, 40, *Crest->GetName()});
    // the count of clans in use, then their ids, in no order
    Play(TEXT("RemoveUnusedPledgeCrest"), {3, 99, 7, 1});
    for (const auto& Case : Cases)
    {
        // Letting go clears the record's pointer and changes the flags, but the texture can still
        // be found by its name.
        UTexture* Emblem = FindEngineTexture(*UGameEngine::CrestTextureName(2, 1, Case.EmblemID, 0));
        EXPECT_EQ(Record(Case.ClanID)->EmblemTexture, Case.bKept ? Emblem : nullptr) << Case.ClanID;
        EXPECT_EQ(Emblem->ObjectFlags, Case.FlagsAfter) << Case.ClanID;
        EXPECT_EQ(Record(Case.ClanID)->CrestTexture, Crest) << "crests are not let go";
    }
}

TEST_F(PledgeInfoCacheTest, TheSavedCrestPackageLoadsItsCrestsBack)
{
    FTempFolder Data;
    appSetDataDir(Data.Get());
    // The last argument of 1 gives the name in the crest package, where 0 gives that of a texture
    // made from the server's answer.
    const FString Name = UGameEngine::CrestTextureName(PledgeInfo::CREST_Pledge, 1, 3, 1);
    FImage Picture(16, 12);
    // Red rises while green falls, so that exchanged channels or misplaced pixels would show in
    // the comparison.
    for (INT Pixel = 0; Pixel < 16 * 12; ++Pixel)
        Picture.GetData()[Pixel] = FColor(BYTE(Pixel), BYTE(255 - Pixel), 7, 255);
    RegisterEngineTexture(new UTexture(Name, Picture));
    RegisterEngineTexture(new UTexture(TEXT("Transient.Other"), FImage(4, 4)));

    Play(TEXT("SaveCrestPackage"), {});
    // With the registry emptied, the texture can come only from the saved package.
    appResetEngineTextures();
    const UTexture* Loaded = LoadEngineTexture(*Name);
    ASSERT_NE(Loaded, nullptr);
    EXPECT_TRUE(Loaded->GetPixels() == Picture);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Data.Get().ToUtf8()) / "Textures" / "Transient"));

    // Loading does not change the package: saving again writes nothing.
    std::filesystem::remove_all(std::filesystem::path(Data.Get().ToUtf8()) / "Textures");
    Play(TEXT("SaveCrestPackage"), {});
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Data.Get().ToUtf8()) / "Textures"));
    appSetDataDir(FString());
}
