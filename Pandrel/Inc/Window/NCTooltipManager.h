// NCTooltipManager: asks the UI scripts for tooltip contents. A request raises UI event 2960 with
// a parameter text that describes what is hovered; a script answers at once through the native
// ReturnTooltipInfo, and the answer fills the asker's TooltipInfo. Contents stay in their owners
// until the tooltip language changes (ResetItemLanguage) or the compare mark differs. The manager
// also keeps copies of the equipped items for compare tooltips, its own content for Flash
// tooltips and the drawer of those.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Binding/ScriptStructsControl.h"
#include "Window/NCGeometry.h"
#include "Window/TooltipInfo.h"

class NCGDevice;
class NCItem;
class NCLVDataRecord;
class NCParam;
class NCTooltip;
struct ItemSlotRecord;

// The equipped items that hovered items are compared with: copies, owned here.
class PANDREL_API NCCompareTooltipManager
{
public:
    DECLARE_GMALLOC_NEW

    // The slot bits that take part in comparing.
    static constexpr SQWORD CompareMask = 0x00000000303DFFFFLL;

    NCCompareTooltipManager() = default;
    ~NCCompareTooltipManager() { ClearEquipItemArray(); }
    NCCompareTooltipManager(const NCCompareTooltipManager&) = delete;
    NCCompareTooltipManager& operator=(const NCCompareTooltipManager&) = delete;

    // The slot group an item of these slot bits is compared within.
    static SQWORD GetCompareBit(SQWORD SlotBits);

    // A copy of the record when its slot bits share a bit with the mask.
    void AddCompareTooltipItem(const ItemSlotRecord& Record);
    // Destroys the first kept item with that server id.
    void DeleteCompareTooltipItem(INT ServerID);
    void ClearEquipItemArray();
    const TArray<NCItem*>& GetEquipItems() const { return m_EquipItems; }

private:
    TArray<NCItem*> m_EquipItems;
};

class PANDREL_API NCTooltipManager
{
public:
    DECLARE_GMALLOC_NEW

    NCTooltipManager();
    ~NCTooltipManager();
    NCTooltipManager(const NCTooltipManager&) = delete;
    NCTooltipManager& operator=(const NCTooltipManager&) = delete;

    // Language version 0; forgets the owned item.
    void Clear();
    // A script's answer to the pending request.
    void ReturnTooltipInfo(const FCustomTooltip& Answer);
    // Every content built before is rebuilt at its next request.
    void ResetItemLanguage() { ++m_nLanguageVer; }
    INT GetLanguageVer() const { return m_nLanguageVer; }

    // Requests; each is TRUE when the target content is filled.
    // A text: "Description" or "Text" by the flag.
    UBOOL MakeTooltipInfo(const FString& Text, TooltipInfo* Info, UBOOL bDescription);
    // A text of a given tooltip type.
    UBOOL MakeTooltipInfo(const FString& Text, const FString& TooltipType, TooltipInfo* Info);
    // A system string by id.
    UBOOL MakeTooltipInfo(INT Id, TooltipInfo* Info);
    // A character: flags 1 friend, 2 pledge, 4 mentoring, 8 alliance, 0x10 game master.
    UBOOL MakeTooltipInfo(const FString& CharName, INT Flags, INT Level, TooltipInfo* Info);
    // An item icon: into Info when given, else into the item's own content.
    UBOOL MakeTooltipInfo(NCItem* Item, const FString& TooltipType, TooltipInfo* Info, PTRINT CompareMark);
    // A shortcut slot's item, with the slot's id: into Info when given, else into the item's own
    // content. The content is used again only while nothing on the item changes over time (no
    // durability, no remaining period, no energy); a remaining period is stored in the item.
    UBOOL MakeTooltipInfoShortcut(NCItem* Item, INT ShortcutID, TooltipInfo* Info);
    // An item by class id (from the inventory, the equipped or the quest items), never cached:
    // with an answer, a new owned item of the record with its content, which is returned; null
    // when no item was found or nobody answered (the request is raised in both cases).
    NCItem* MakeTooltipInfo(INT ClassID, INT SourceType, const FString& TooltipType);
    // A report list's row, into the row's own content: the row's data and values and each cell's
    // text, data and values.
    UBOOL MakeTooltipInfo(NCLVDataRecord* Row, const FString& TooltipType, PTRINT CompareMark);
    // The equipped items of the hovered item's slot group, each with its content, into Out.
    UBOOL MakeCompareTooltipInfo(const FString& TooltipType, NCItem* Item, TArray<TooltipInfo*>& Out);
    // The same for a list row described by its parameter text.
    UBOOL MakeCompareTooltipInfo(const FString& RowParam, const FString& TooltipType, TArray<TooltipInfo*>& Out);
    // Flash tooltips into the manager's own content, for the rectangle given.
    UBOOL MakeGfxItemTooltipInfo(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, NCItem* Item,
                                 const FString& TooltipType);
    UBOOL MakeGfxSkillTooltipInfo(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT ClassID, INT Level, INT SubLevel,
                                  const FString& TooltipType);
    UBOOL MakeGfxTextTooltipInfo(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, const FString& Text,
                                 const FString& TooltipType);

    // Whether an unequipped item of type 0, 1 or 2 is compared with Other.
    static UBOOL IsComparableTooltip(const NCItem* Item, const void* Other);

    void AddCompareTooltipItem(const ItemSlotRecord& Record) { m_CompareManager.AddCompareTooltipItem(Record); }
    void DeleteCompareTooltipItem(INT ServerID) { m_CompareManager.DeleteCompareTooltipItem(ServerID); }
    void CompareTooltipClear() { m_CompareManager.ClearEquipItemArray(); }
    const NCCompareTooltipManager& GetCompareTooltipManager() const { return m_CompareManager; }

    // The Flash tooltip, while one is shown, in its rectangle.
    void DrawXMLTooltip(NCGDevice* Device);
    void SetGfxTooltipShown(UBOOL bShown) { m_bGfxTooltipShown = bShown; }
    UBOOL IsGfxTooltipShown() const { return m_bGfxTooltipShown; }
    NCTooltip* GetTooltip() const { return m_pTooltip; }
    const TooltipInfo& GetGfxTooltipInfo() const { return m_GfxInfo; }

private:
    // The request-answer exchange: TRUE and Info filled when a script answered.
    UBOOL Ask(const NCParam& Param, TooltipInfo* Info);
    // Clears Info when it was built for another language version; TRUE when it is still filled.
    UBOOL IsCurrentText(TooltipInfo* Info) const;
    // Clears Info when it was built for another language version or compare mark.
    UBOOL IsCurrentItem(TooltipInfo* Info, PTRINT CompareMark) const;
    // Whether the shortcut item shows values that change over time; stores a remaining period.
    static UBOOL IsChangingShortcutItem(NCItem* Item);
    // The loop shared by both compare forms.
    UBOOL GatherCompared(SQWORD SlotBits, INT SourceType, const FString& TooltipType, TArray<TooltipInfo*>& Out);
    void StartGfxRequest(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height);

    NCItem* m_pOwnedItem = nullptr;
    UBOOL m_bAnswered = 0;
    FCustomTooltip m_Answer;
    INT m_nLanguageVer = 0;
    TooltipInfo m_GfxInfo;
    NCTooltip* m_pTooltip = nullptr;
    NCRect m_GfxRect;
    UBOOL m_bGfxTooltipShown = 0;
    NCCompareTooltipManager m_CompareManager;
};
