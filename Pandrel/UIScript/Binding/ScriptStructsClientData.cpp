/*
 * Defines the special members of the client data structures, among them the file, drive and time
 * structures that ScriptStructFill.cpp fills. Defaulting them here rather than at their first
 * declaration makes them user-provided, with their code in this one place. Constructors and
 * assignments have no logic of their own; the members' types and the header's initialisers decide
 * what they do.
 */
#include "Binding/ScriptStructsClientData.h"

FMacroInfo::FMacroInfo() = default;
FMacroInfo::FMacroInfo(const FMacroInfo&) = default;
FMacroInfo& FMacroInfo::operator=(const FMacroInfo&) = default;
FMacroInfo::~FMacroInfo() = default;

FMacroPresetInfo::FMacroPresetInfo() = default;
FMacroPresetInfo::FMacroPresetInfo(const FMacroPresetInfo&) = default;
FMacroPresetInfo& FMacroPresetInfo::operator=(const FMacroPresetInfo&) = default;
FMacroPresetInfo::~FMacroPresetInfo() = default;

FShortcutCommandItem::FShortcutCommandItem() = default;
FShortcutCommandItem::FShortcutCommandItem(const FShortcutCommandItem&) = default;
FShortcutCommandItem& FShortcutCommandItem::operator=(const FShortcutCommandItem&) = default;
FShortcutCommandItem::~FShortcutCommandItem() = default;

FShortcutScriptData::FShortcutScriptData() = default;
FShortcutScriptData::FShortcutScriptData(const FShortcutScriptData&) = default;
FShortcutScriptData& FShortcutScriptData::operator=(const FShortcutScriptData&) = default;
FShortcutScriptData::~FShortcutScriptData() = default;

FSystemMsgData::FSystemMsgData() = default;
FSystemMsgData::FSystemMsgData(const FSystemMsgData&) = default;
FSystemMsgData& FSystemMsgData::operator=(const FSystemMsgData&) = default;
FSystemMsgData::~FSystemMsgData() = default;

FGameTipData::FGameTipData() = default;
FGameTipData::FGameTipData(const FGameTipData&) = default;
FGameTipData& FGameTipData::operator=(const FGameTipData&) = default;
FGameTipData::~FGameTipData() = default;

FTutorialIndex::FTutorialIndex() = default;
FTutorialIndex::FTutorialIndex(const FTutorialIndex&) = default;
FTutorialIndex& FTutorialIndex::operator=(const FTutorialIndex&) = default;
FTutorialIndex::~FTutorialIndex() = default;

FTutorialBody::FTutorialBody() = default;
FTutorialBody::FTutorialBody(const FTutorialBody&) = default;
FTutorialBody& FTutorialBody::operator=(const FTutorialBody&) = default;
FTutorialBody::~FTutorialBody() = default;

// ListFolderEntries sets Name for folders and files alike but bFile for files only, so a folder
// entry relies on the value bFile has from its creation.
FFileNameInfo::FFileNameInfo() = default;
FFileNameInfo::FFileNameInfo(const FFileNameInfo&) = default;
FFileNameInfo& FFileNameInfo::operator=(const FFileNameInfo&) = default;
FFileNameInfo::~FFileNameInfo() = default;

FDriveInfo::FDriveInfo() = default;
FDriveInfo::FDriveInfo(const FDriveInfo&) = default;
FDriveInfo& FDriveInfo::operator=(const FDriveInfo&) = default;
FDriveInfo::~FDriveInfo() = default;

FWebRequestParam::FWebRequestParam() = default;
FWebRequestParam::FWebRequestParam(const FWebRequestParam&) = default;
FWebRequestParam& FWebRequestParam::operator=(const FWebRequestParam&) = default;
FWebRequestParam::~FWebRequestParam() = default;

FWebRequestInfo::FWebRequestInfo() = default;
FWebRequestInfo::FWebRequestInfo(const FWebRequestInfo&) = default;
FWebRequestInfo& FWebRequestInfo::operator=(const FWebRequestInfo&) = default;
FWebRequestInfo::~FWebRequestInfo() = default;

// As this constructor is user-provided, FQvUITime{} does not zero the object first: a number
// without an initialiser in the header stays indeterminate. FillUITime writes its eight fields
// only when it returns 1, so its result has to be checked before they are read.
FQvUITime::FQvUITime() = default;
FQvUITime& FQvUITime::operator=(const FQvUITime&) = default;

// Declaring a copy assignment does not suppress the implicit default constructor, so FRect and
// FResolutionInfo need no constructor here for that reason.
FRect& FRect::operator=(const FRect&) = default;

FResolutionInfo& FResolutionInfo::operator=(const FResolutionInfo&) = default;
