// A fixture for the name plates: the text-drawing host (a recording canvas, the fixed-advance
// font, a started console) with the player and one other character in the world, the other one
// 100 units away with a body and a controller; and a record whose conditions a test sets.
#pragma once

#include "Overlays/NCTargetNameManager.h"
#include "TargetingScene.h"
#include "TextTest.h"
#include "GFxMovie.h"
#include "OptionGlobals.h"
#include "UserRecord.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

class FNamePlateTest : public FTextTest
{
protected:
    void SetUp() override
    {
        FTextTest::SetUp();
        appResetOptionGlobals();
        Scene = std::make_unique<FTargetingScene>(Engine);
    }
    void TearDown() override
    {
        Scene.reset();
        FTextTest::TearDown();
        appResetOptionGlobals();
    }

    static NCTargetNameManager* Plates() { return NCTargetNameManager::GetObj(); }

    // The other character's plate conditions as the manager builds them.
    const HeadDisplay::TargetNameCondition& BuildOther(INT TargetingKind = 0)
    {
        HeadDisplay::UserHeadDisplayInfo::Build(Plates()->MakeSceneContext(), &Record, &Scene->Other, TargetingKind,
                                                0xFFFFFFFF, 0xFFFFFFFF, Plates()->GetBroadcastObserverMode(),
                                                HeadDisplay::ScreenLocation{});
        return Record.GetTargetNameCondition();
    }

    std::unique_ptr<FTargetingScene> Scene;
    HeadDisplay::UserHeadDisplayInfo Record;
};

// The same in a scratch current folder, where the Flash movies of the plates are written.
class FNamePlateFolderTest : public FNamePlateTest
{
protected:
    void SetUp() override
    {
        Folder = std::filesystem::temp_directory_path() / ("pandrel-plates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder);
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(Folder);
        FNamePlateTest::SetUp();
    }
    void TearDown() override
    {
        FNamePlateTest::TearDown();
        std::filesystem::current_path(Previous);
        std::filesystem::remove_all(Folder);
    }
    // The movie file of a name, running a registered movie program.
    static void WriteMovie(const char* FileName, const char* Program)
    {
        const std::vector<BYTE> Bytes = Scaleform::GFx::MovieFileBytes(Program);
        std::ofstream(FileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
    }

    std::filesystem::path Folder;
    std::filesystem::path Previous;
};

// A plate record whose name, conditions and user a test sets.
class FPlateRecord : public HeadDisplay::ActorHeadDisplayInfo
{
public:
    FPlateRecord() : ActorHeadDisplayInfo(HeadDisplay::AK_User) {}
    UBOOL Valid() const override { return 1; }
    const TCHAR* GetName() const override { return *Name; }
    const DWORD* GetNameColor() const override { return &Color; }
    const TCHAR* GetNickName() const override { return *NickName; }
    const DWORD* GetNickNameColor() const override { return &Color; }
    const HeadDisplay::TargetNameCondition& GetTargetNameCondition() const override { return Condition; }
    User* GetUser() const override { return Target; }
    UBOOL IsPlayer() const override { return bPlayer; }

    FString Name = TEXT("Abc");
    FString NickName;
    DWORD Color = 0xFFFFFFFF;
    HeadDisplay::TargetNameCondition Condition;
    User* Target = nullptr;
    UBOOL bPlayer = 0;
};
