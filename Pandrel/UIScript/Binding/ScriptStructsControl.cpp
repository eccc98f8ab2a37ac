/*
 * Defines the special members of the structures behind the UI controls: drawn items, tooltips,
 * list view data, tree nodes and status icons. They are plain memberwise operations except for the
 * tree node's default constructor, which also resets a count in its tooltip.
 */
#include "Binding/ScriptStructsControl.h"

FDrawItemInfo::FDrawItemInfo() = default;
FDrawItemInfo::FDrawItemInfo(const FDrawItemInfo&) = default;
FDrawItemInfo& FDrawItemInfo::operator=(const FDrawItemInfo&) = default;
FDrawItemInfo::~FDrawItemInfo() = default;

FCustomTooltip::FCustomTooltip() = default;
FCustomTooltip::FCustomTooltip(const FCustomTooltip&) = default;
FCustomTooltip& FCustomTooltip::operator=(const FCustomTooltip&) = default;
FCustomTooltip::~FCustomTooltip() = default;

FLVTexture::FLVTexture() = default;
FLVTexture& FLVTexture::operator=(const FLVTexture&) = default;

FLVData::FLVData() = default;
FLVData::FLVData(const FLVData&) = default;
FLVData& FLVData::operator=(const FLVData&) = default;
FLVData::~FLVData() = default;

FLVDataRecord::FLVDataRecord() = default;
FLVDataRecord::FLVDataRecord(const FLVDataRecord&) = default;
FLVDataRecord& FLVDataRecord::operator=(const FLVDataRecord&) = default;
FLVDataRecord::~FLVDataRecord() = default;

// The node's tooltip is cleared after construction: both of its counts start at 0.
FXMLTreeNodeInfo::FXMLTreeNodeInfo() { Tooltip.HeadLineCount = 0; }
// A copy takes the source's Tooltip as it is: with a HeadLineCount of 3 in the source, the copy
// has 3 too. The reset to 0 sits in the default constructor's body, which copying does not run.
FXMLTreeNodeInfo::FXMLTreeNodeInfo(const FXMLTreeNodeInfo&) = default;
// Assignment likewise replaces the whole Tooltip, its count included.
FXMLTreeNodeInfo& FXMLTreeNodeInfo::operator=(const FXMLTreeNodeInfo&) = default;
FXMLTreeNodeInfo::~FXMLTreeNodeInfo() = default;

FXMLTreeNodeItemInfo::FXMLTreeNodeItemInfo() = default;
FXMLTreeNodeItemInfo::FXMLTreeNodeItemInfo(const FXMLTreeNodeItemInfo&) = default;
FXMLTreeNodeItemInfo& FXMLTreeNodeItemInfo::operator=(const FXMLTreeNodeItemInfo&) = default;
FXMLTreeNodeItemInfo::~FXMLTreeNodeItemInfo() = default;

FStatusIconInfo::FStatusIconInfo() = default;
FStatusIconInfo::FStatusIconInfo(const FStatusIconInfo&) = default;
FStatusIconInfo& FStatusIconInfo::operator=(const FStatusIconInfo&) = default;
FStatusIconInfo::~FStatusIconInfo() = default;
