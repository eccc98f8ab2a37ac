// Script structures of small pieces of client data: macros and macro presets, key bindings and
// shortcut scripts, system message rows, game tips, tutorials, folder and drive listings, web
// requests, broken-down times, window rectangles and screen modes. The rules of script
// structures are those of ScriptStructsItem.h.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

// The lines of a macro.
inline constexpr INT MacroCommandCount = 12;

// One macro of the player.
struct PANDREL_API FMacroInfo
{
    FMacroInfo();
    FMacroInfo(const FMacroInfo&);
    FMacroInfo& operator=(const FMacroInfo&);
    ~FMacroInfo();

    INT ID = 0;
    FString Name;
    // Shown on the icon.
    FString ShortName;
    FString IconName;
    INT IconNum = 0;
    FString Description;
    FString CommandList[MacroCommandCount];
};

// One row of the game data's macro presets.
struct PANDREL_API FMacroPresetInfo
{
    FMacroPresetInfo();
    FMacroPresetInfo(const FMacroPresetInfo&);
    FMacroPresetInfo& operator=(const FMacroPresetInfo&);
    ~FMacroPresetInfo();

    INT ID = 0;
    FString Name;
    FString ShortName;
    FString IconName;
    FString Description;
    FString PresetHtml;
    FString CommandList[MacroCommandCount];
};

// One key binding: a command and its keys.
struct PANDREL_API FShortcutCommandItem
{
    FShortcutCommandItem();
    FShortcutCommandItem(const FShortcutCommandItem&);
    FShortcutCommandItem& operator=(const FShortcutCommandItem&);
    ~FShortcutCommandItem();

    FString sCommand;
    FString Key;
    // The two modifier keys.
    FString subkey1;
    FString subkey2;
    // The UI state the binding belongs to.
    FString sState;
    FString sCategory;
    FString sAction;
    INT id = 0;
};

// One row of the game data's shortcut scripts.
struct PANDREL_API FShortcutScriptData
{
    FShortcutScriptData();
    FShortcutScriptData(const FShortcutScriptData&);
    FShortcutScriptData& operator=(const FShortcutScriptData&);
    ~FShortcutScriptData();

    INT ScriptID = 0;
    FString ScriptText;
    INT ScriptValue1 = 0;
    INT ScriptValue2 = 0;
};

// One system message row of the game data.
struct PANDREL_API FSystemMsgData
{
    FSystemMsgData();
    FSystemMsgData(const FSystemMsgData&);
    FSystemMsgData& operator=(const FSystemMsgData&);
    ~FSystemMsgData();

    FString Group;
    FColor FontColor;
    FString Sound;
    FString Voice;
    INT WindowType = -1;
    INT FontType = -1;
    INT LifeTime = -1;
    INT AnimationType = -1;
    INT BackgroundType = -1;
    FString SysMsg;
    FString OnScrMsg;
    // The Flash UI's on-screen message template and its parameter text.
    FString GFxScrMsg;
    FString GFxScrParam;
};

// One game tip.
struct PANDREL_API FGameTipData
{
    FGameTipData();
    FGameTipData(const FGameTipData&);
    FGameTipData& operator=(const FGameTipData&);
    ~FGameTipData();

    INT TipID = 0;
    INT TipValue1 = 0;
    INT TipValue2 = 0;
    DWORD bTipFlag : 1 = 0;
    DWORD TipFlagWordRest : 31 = 0;
    FString TipText;
    FString TipName;
};

// One tutorial of the tutorial list.
struct PANDREL_API FTutorialIndex
{
    FTutorialIndex();
    FTutorialIndex(const FTutorialIndex&);
    FTutorialIndex& operator=(const FTutorialIndex&);
    ~FTutorialIndex();

    INT TutorialID = 0;
    INT TutorialValue1 = 0;
    // The largest third value among the tutorial's rows.
    INT TutorialMaxValue = 0;
    FString TutorialName;
    INT TutorialValue2 = 0;
};

// One page of a tutorial.
struct PANDREL_API FTutorialBody
{
    FTutorialBody();
    FTutorialBody(const FTutorialBody&);
    FTutorialBody& operator=(const FTutorialBody&);
    ~FTutorialBody();

    FString Body;
    INT BodyValue = 0;
};

// One entry of a folder listing: a file's name, or a backslash and a folder's name.
struct PANDREL_API FFileNameInfo
{
    FFileNameInfo();
    FFileNameInfo(const FFileNameInfo&);
    FFileNameInfo& operator=(const FFileNameInfo&);
    ~FFileNameInfo();

    FString Name;
    DWORD bFile : 1 = 0;
    DWORD FileWordRest : 31 = 0;
};

// One drive, such as "C:\".
struct PANDREL_API FDriveInfo
{
    FDriveInfo();
    FDriveInfo(const FDriveInfo&);
    FDriveInfo& operator=(const FDriveInfo&);
    ~FDriveInfo();

    FString Name;
};

// Web requests: carried for the scripts; the module uses none of their fields.
struct PANDREL_API FWebRequestParam
{
    FWebRequestParam();
    FWebRequestParam(const FWebRequestParam&);
    FWebRequestParam& operator=(const FWebRequestParam&);
    ~FWebRequestParam();

    DWORD bParamFlag : 1 = 0;
    DWORD ParamFlagWordRest : 31 = 0;
    FString ParamText1;
    FString ParamText2;
};

struct PANDREL_API FWebRequestInfo
{
    FWebRequestInfo();
    FWebRequestInfo(const FWebRequestInfo&);
    FWebRequestInfo& operator=(const FWebRequestInfo&);
    ~FWebRequestInfo();

    BYTE RequestKind = 0;
    FString RequestText1;
    FString RequestText2;
    TArray<FWebRequestParam> ParamList1;
    TArray<FWebRequestParam> ParamList2;
};

// A local time broken into parts.
struct PANDREL_API FQvUITime
{
    FQvUITime();
    FQvUITime(const FQvUITime&) = default;
    FQvUITime& operator=(const FQvUITime&);

    INT Year = 0;
    // 1 to 12.
    INT Month = 0;
    INT Day = 0;
    INT Hour = 0;
    INT Min = 0;
    INT Sec = 0;
    // 0 (Sunday) to 6.
    INT DayOfWeek = 0;
    // 0 to 365.
    INT DayOfYear = 0;
};

// A window's rectangle as the window keeps it.
struct PANDREL_API FRect
{
    FRect() = default;
    FRect(const FRect&) = default;
    FRect& operator=(const FRect&);

    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    FLOAT Width = 0.f;
    FLOAT Height = 0.f;
};

// A screen mode.
struct PANDREL_API FResolutionInfo
{
    FResolutionInfo() = default;
    FResolutionInfo(const FResolutionInfo&) = default;
    FResolutionInfo& operator=(const FResolutionInfo&);

    INT Width = 0;
    INT Height = 0;
    INT ColorBits = 0;
};
