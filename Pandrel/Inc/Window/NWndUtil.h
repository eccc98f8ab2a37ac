// NWndUtil: stateless UI utilities: display widths of names, shaping of texts for the screen,
// numbers with digit grouping and in the reading form of the language, texts of times, and the
// names of anchor points. Texts are built into growable strings.
#pragma once

#include "Engine.h"
#include "Window/NumberToStringConvert.h"
#include "Window/ReadNesting.h"
#include "Binding/Package.h"

#include <initializer_list>

class NCGDevice;
class NCItem;
struct FQvItemDataBase;
class NCParam;
class NCWindowBase;
struct FDrawItemInfo;
struct NCDrawItem;
struct NCRect;
class NCWnd;
class User;
class XMLSchemaComplexType;
struct FItemInfo;
struct FQvMagicSkillData;
struct FSkillInfo;
struct FUserInfo;
struct HennaInfoRecord;
struct ItemSlotRecord;
namespace Scaleform::GFx
{
class Value;
}

// One entry of a folder search: its attribute bits and its name.
struct NCFindData
{
    // Attribute bit of a folder.
    static constexpr DWORD Directory = 0x10;

    DWORD Attributes = 0;
    FString FileName;
};

// The forms of MakeTimeStr.
enum ETimeTextForm : INT
{
    // The largest unit that is not zero, down to the seconds ("2" and the day word).
    TIMETEXT_LargestUnit,
    // Days, hours and minutes, zeros included, seconds dropped.
    TIMETEXT_DaysHoursMinutes,
};

// Anchor points of windows; 0 is none.
enum EAnchorType : INT
{
    ANCHOR_None = 0,
    ANCHOR_TopLeft,
    ANCHOR_TopCenter,
    ANCHOR_TopRight,
    ANCHOR_CenterLeft,
    ANCHOR_CenterCenter,
    ANCHOR_CenterRight,
    ANCHOR_BottomLeft,
    ANCHOR_BottomCenter,
    ANCHOR_BottomRight,
};

class PANDREL_API NWndUtil
{
public:
    // Name checks; 1 valid, 0 not. A nickname may be empty; one with a filtered word shows system
    // message 204, one wider than 16 display units system message 80.
    static INT IsValidNickname(const FString& Name);
    // 1 to 16 characters, usable (CheckUsableName) and 1 to 16 display units wide (1 to 12 under
    // language type 5).
    static INT CheckCharacterName(const FString& Name);
    // 1 to 16 characters without "&", and 1 to 16 bytes in the system's ANSI code page.
    static INT CheckClanName(const FString& Name);
    // The length of a text in bytes of the system's ANSI code page.
    static INT GetAnsiByteLength(const FString& Text);

    // Width of a text in display units up to its end or first zero character: one unit for
    // Latin, basic Cyrillic, half-width forms and currency signs, two for every other character
    // (Hangul, CJK, control characters ...). 0 for null.
    static INT GetNativeStrLen(const TCHAR* Text);
    // 0 for a precomposed Hangul syllable with a final consonant, 1 for any other character.
    static INT Han_ChongSung_AType_Check(TCHAR Ch);

    // Text shortened from its end until, wrapped at WrapWidth and measured on the canvas, it is
    // at most MaxHeight high; a shortened text ends in "..". Texts of 2 characters or fewer are
    // returned as they are.
    static FString EllipsisStringMultiline(const FString& Text, INT WrapWidth, INT MaxHeight, const FontDrawInfo* Info,
                                           UCanvas& Canvas);
    // Finds Pattern in Text with blanks skipped in both: Start is the index of the first matched
    // character, End one past the last. False for a null or empty pattern or text and for a
    // pattern of blanks only.
    static bool StrstrWsp(const TCHAR* Pattern, const TCHAR* Text, INT& Start, INT& End);
    // Splits a writable text at the separator U+0008 in place: Token is the part before the next
    // separator without its trailing blanks; returns the rest after the separator, or the end.
    // A leading separator is skipped; an empty (or null) text is returned with Token untouched.
    static TCHAR* GetLeftString(TCHAR* Text, TCHAR*& Token);
    // The texts one after the other, made in one piece (a window's path name, a skin's variant).
    static FString JoinTexts(std::u16string_view First, std::u16string_view Second, std::u16string_view Third = {});
    // One "*" per character.
    static FString GetPasswordString(const FString& Text);
    // Every backslash-n pair replaced by a carriage return and line feed.
    static FString GetNewLineString(const FString& Text);
    // Whether the text starts with "http://" or "https://" (any letter case): the only addresses
    // that texts and pages from the server may have opened.
    static UBOOL IsWebAddress(const FString& Url);

    // Decimal text of Value with "," between groups of three digits, "-" before a negative value.
    static FString MakeStackableNumStr(SQWORD Value);
    // Out = Digits with "," between groups of three characters counted from the right; a null or
    // empty Digits leaves Out untouched.
    static void MakeCostString(FString& Out, const TCHAR* Digits);
    // Text with its last Count characters replaced by "0" (all of them when Count is larger).
    static FString CeilingNum(const FString& Text, INT Count);
    // Out = Digits in the reading form of the host's language; with the currency word unless bNoZovuz.
    static void ConvertNumToText(FString& Out, const TCHAR* Digits, UBOOL bNoZovuz);

    // Value truncated toward zero: 0 for NaN, and the 64-bit limits for values beyond them.
    static SQWORD TruncateToInt64(FLOAT Value);
    // The whole days, else hours, else minutes (possibly 0) of Seconds, with the unit's word.
    static FString ConvertTimeToString(FLOAT Seconds);
    static FString MakeTimeStr(SQWORD Seconds, ETimeTextForm Form);
    // The remaining time of a topping buff: under a minute the game data's less-than-a-minute
    // message, else the days, hours and minutes that are not zero, each with its unit word.
    static FString MakeToppingBuffTimeStr(SQWORD Seconds);
    // A - B in seconds.
    static FLOAT GetDiffTime(SQWORD A, SQWORD B);
    // Local time of Time (seconds since 1970): years since 1900, month 0 to 11, day 1 to 31, hour,
    // minute, second; all 0 when Time cannot be converted (a time before 1970).
    static void ProcessTime(SQWORD Time, INT& Year, INT& Month, INT& Day, INT& Hour, INT& Minute, INT& Second);

    // The anchor value of a name ("TopLeft" ... "BottomRight", letter case ignored); 0 for any other text.
    static INT GetText2AnchorType(const FString& Text);
    // The anchor name of a value 1 to 9; empty for any other value.
    static FString GetAnchorType2Text(INT Value);

    // Conversions of game records into script structures. GetFItemInfo fills Info from the game
    // data's item row of the class id; FALSE, and Info untouched, when there is none.
    static UBOOL GetFItemInfo(INT ClassID, FItemInfo& Info);
    // Nothing for a null user or structure.
    static void User2FUserInfo(const User* Record, FUserInfo* Info);
    // FALSE for a null row or structure.
    static bool MagicSkillData2FSkillInfo(const FQvMagicSkillData* Data, FSkillInfo* Info);
    // The equipment slot bit of a body part; 0 for a body part outside 0 to 40.
    static SQWORD BodyPartToSlotBits(INT BodyPart);
    // Every field of the skill as a member of the Flash object under the field's name; FALSE for
    // a null skill or value.
    static bool FSkillInfoToGFxValue(const FSkillInfo* Info, Scaleform::GFx::Value* Out);

    // Item records to parameter texts, in the item key vocabulary that every item-carrying UI
    // event uses; the keys are appended to Param in a fixed order, letter case included.
    // An item with its game data; 0, and nothing appended, for a negative class id or one
    // without game data.
    static INT ItemInfoToNCParam(const ItemSlotRecord& Item, NCParam& Param);
    // An item object, partly from its game data; nothing for a null item, a negative class id or
    // one without game data.
    static void NCItemToNCParam(const NCItem* Item, NCParam& Param);
    // Fills an item from the game data's record of its class id: names, icons (a missing icon
    // becomes "Icon.NoImage"), properties, kind and slot; a non-equipment record without any
    // property is item type 5.
    static void FillItemFromItemData(NCItem& Item, INT ClassID, const FQvItemDataBase& Row);
    // The item object's own members; nothing for a null item.
    static void NCItemOnlyToNCParam(const NCItem* Item, NCParam& Param);
    // An item whose class has no game data; always 1.
    static INT NotExistItemInfoToNCParam(const ItemSlotRecord& Item, NCParam& Param);
    // Param is emptied first.
    static void HennaInfoToNCParam(const HennaInfoRecord& Henna, NCParam& Param);
    // A list entry of a multisell: a negative BuyType describes it by its class id (with its
    // probability when bProbability), any other by the buy type alone.
    static void MultiSellItemInfoToNCParam(INT MultiSellInfoID, const ItemSlotRecord& Item, NCParam& Param,
                                           INT BuyType, INT bProbability);

    // Files and folders. A path is a folder, a backslash and a name.
    // 1 for an entry that is not a folder.
    static INT IsValidFile(const NCFindData& Data);
    // 1 for a folder other than "." and "..".
    static INT IsValidDirectory(const NCFindData& Data);
    // Appends the files of Directory whose names end with Filter (any file for an empty filter,
    // letter case ignored), with bRecursive those of its subfolders too; unless bAppend the list
    // is emptied first.
    static void GetFileList(UBOOL bRecursive, TArray<FString>* a_pFileList, const FString& a_strDirectory,
                            const FString& Filter, UBOOL bAppend);
    // The process's current folder.
    static FString GetSystemDir();
    // The UI folder beside the game's system folder.
    static FString GetInterfaceDir();
    // 1 when the compiled UI scripts "Interface.u" are newer than every source listed in
    // "uclist.int"; otherwise the package is deleted so that the scripts are compiled again.
    static INT CheckDependency();
    // Appends every value of the key in the ini file's section, in file order; 0 for a null list.
    static INT GetList(const FString& Section, const FString& Key, const FString& Filename, TArray<FString>* List);
    // Writes the text as UTF-8, without a terminating zero.
    static void WriteString(FArchive& Ar, const FString& Text);

    // "WindowsInfo.ini": integer keys per window section. The keys "x", "y", "w" and "h" replace
    // the older "posX", "posY", "width" and "height", which a read migrates.
    static UBOOL GetWindowsInfoInt(const FString& Section, const FString& Key, INT& Value);
    // Writes only the keys "x", "y", "w" and "h".
    static void SetWindowsInfoInt(const FString& Section, const FString& Key, INT Value);

    // Keys. Key numbers are the values of the engine's enumeration EInputKey (0 to 254).
    // The key's name without its "IK_" prefix, upper-cased; empty outside the enumeration.
    static FString GetKeyStringFromInputKey(INT Key);
    // The first key whose name equals the text, letter case ignored; 0 for none.
    static INT GetInputKeyFromKeyString(const FString& Text);
    // "RELEASE" for action 3, else "PRESS".
    static FString GetKeyStringFromInputAction(INT Action);
    // Windows virtual keys: End, Home and the arrows move in chat.
    static INT IsChattingKey(INT VirtualKey);
    // Keys that type text: backspace, enter, space, digits, letters, the keypad, punctuation and
    // the input-method processing key.
    static INT IsTypingKey(INT VirtualKey);
    // Enter and Escape.
    static INT IsHookKey(INT VirtualKey);
    // 1 while the key is held.
    static INT IsKeyDown(INT VirtualKey);

    // Windows.
    // The window's top frame window: with bFrame, the nearest frame window with a frame
    // decoration; else the window just under the root window, or the nearest ancestor whose
    // window comes from a definition document or lies in a "Worksheet".
    static NCWindowBase* GetTopFrameWnd(NCWindowBase* Window, UBOOL bFrame);
    // The window itself or its nearest ancestor that contains controls; null when none.
    static NCWnd* GetContainerWnd(NCWindowBase* Window);
    // "Frame.Child.Name": the names of the ancestors up to the top frame window and the window's.
    static FString GetWindowPathName(NCWindowBase* Window);
    // Moves the window under NewParent at the same client position; nothing when FitsUnder refuses.
    static void ChangeParent(NCWnd* Window, NCWindowBase* NewParent);
    // The deepest level that a move or a new control may put a window at, the root window being
    // level 1: twice the deepest a definition document nests, so that the windows of one document
    // fit under the deepest window of another. The tree's walks (search, paint, teardown) recurse a
    // level a call; a chain of moves without this bound overflowed the stack a few thousand deep.
    static constexpr INT MaxPlacedWindowDepth = 2 * GMaxReadNesting;
    // Whether Window, with every window below it, may go under NewParent and lie no deeper than
    // MaxPlacedWindowDepth levels; a refusal is logged.
    static UBOOL FitsUnder(const NCWindowBase* Window, const NCWindowBase* NewParent);
    // Shows or hides each of the windows that exists (the parts of a scroll bar, for instance).
    static void ShowWindows(std::initializer_list<NCWnd*> Windows, UBOOL bShow);
    // A new shown control of the registered class ("CButton") under Parent; null when the class
    // does not load or is not a window class, or when FitsUnder refuses it.
    static NCWnd* AddControl(NCWnd* Parent, const FString& ClassName);
    // A new control of the control type (1 to 42 of "EXMLControlType"); null for another type.
    static NCWnd* AddControl(NCWnd* Parent, INT ControlType);
    // Script enumerations declared in the class UUIEventManager, found by name: the index of the value name (letter
    // case ignored), -1 when the enumeration or the name is missing; the name of an index, empty
    // when the enumeration is missing or the index out of range.
    static INT GetText2Enum(const FString& EnumName, const FString& ValueName);
    static FString GetEnum2Text(const FString& EnumName, INT Value);
    // No schema type is offered: null.
    static XMLSchemaComplexType* GetComplexTypeFromSchema() { return nullptr; }

    // Textures and drawing.
    // The texture of that name, found or loaded; when there is none, null, or with bFallback
    // "Default.BlackTexture" after a log line.
    static UTexture* LoadTexture(const FString& Name, INT bFallback);
    // LoadTexture of the name Name + Suffix; the joined name becomes a text only when the texture
    // is not found at once.
    static UTexture* LoadTexture(std::u16string_view Name, std::u16string_view Suffix, INT bFallback);
    // The texture's name, as LoadTexture takes it; empty for none.
    static FString GetTextureName(const UTexture* Texture);
    // The first part of a horizontal bar: a left cap, a middle stretched over the fill and a
    // right cap, with FillWidth of FullWidth filled and the drawing starting at Start.
    static void DrawGauge(NCGDevice* Device, UTexture* Left, UTexture* Middle, UTexture* Right, INT CapWidth,
                          INT TextureHeight, INT Start, INT FillWidth, INT Height, INT FullWidth, BYTE Alpha);
    // Count ticks spread evenly over FullWidth, each showing the whole texture.
    static void DrawGaugeTicks(NCGDevice* Device, UTexture* Texture, INT Count, INT TickWidth, INT TickHeight,
                               INT FullWidth);
    // A macro caption of 1 to 4 characters, one per cell of a 2 by 2 grid over the icon.
    static void DrawMacroText(NCGDevice* Device, INT X, INT Y, FColor Color, const FString& Text);
    // Empties the number-to-text result cache.
    static void StaticExit();

    // Draw-item lists (NWndUtilDrawItem.cpp). The script record to a piece: the common members,
    // then those of the piece's type (an item name whose class the game data lacks keeps the
    // common members only); a colour of 0 keeps the piece's default, a source region of 0 or
    // less the drawn size, and a texture name loads the texture (the black texture when missing).
    // An item name's text becomes the markup of an item link of its class, colour and name.
    static void DrawInfoToNCDrawItem(const FDrawItemInfo& Info, NCDrawItem& Item);
    // Back: the common members and those of gaps, texts and textures.
    static void NCDrawItemToDrawInfo(const NCDrawItem& Item, FDrawItemInfo& Info);
    // Measures a list laid out in ListWidth (below 1: no width): Total gets the size of the whole
    // list, Partial that of the lines before line LineCount starts (the whole list when it has no
    // more lines). Lines count from 1 at the first line break. Only Width and Height are set.
    static void CalculateDrawItemListRect(const TArray<NCDrawItem*>& Items, NCRect& Total, NCRect& Partial,
                                          INT ListWidth, INT LineCount);
    // Draws a list at (Left, Top), applying each text's condition first; with a StopLine above 0
    // drawing ends before line StopLine starts.
    static void DrawItemList(NCGDevice* Device, const TArray<NCDrawItem*>& Items, INT Left, INT Top, INT ListWidth,
                             INT StopLine, BYTE Alpha);
    // Adds half the room that the texts (wrapped at SecondWrapWidth when above 0, else at
    // FirstWrapWidth) and textures leave in PanelHeight to the first piece's y offset.
    static void CenterDrawItemListVertically(TArray<NCDrawItem*>& Items, INT PanelHeight, INT FirstWrapWidth,
                                             INT SecondWrapWidth);
    // The condition of a piece ("Type" RemainTime, ToppingRemainTime, PeriodTime, ReuseDelay,
    // InventoryCount, CurrentEnergy, Equip, SetEffect, EnchantEffect) sets its text or colour
    // (NWndUtilDrawItemCondition.cpp); a piece without one, or with missing values, is unchanged.
    static void DrawItemApplyCondition(NCDrawItem& Item);
    // Set items, with the player's equipped items: the first candidate of a set's slot that is
    // equipped, or -1; whether enough pieces are equipped for a step; whether a step of an effect
    // is active; whether every slot of effect 0 holds a piece enchanted to an enchant effect's level.
    static INT GetEquitSetItemID(INT SetID, INT Effect, INT Slot);
    static INT CheckRequirmentCountOfEquitSetPeaceItem(INT EquippedCount, INT SetID, INT Effect, INT Step);
    static INT IsActivateSetEffect(INT SetID, INT Effect, INT Step);
    static INT IsActivateEnchantSetEffect(INT SetID, INT EnchantEffect);

    // The results of recent number-to-text conversions, shared by every conversion.
    static NumberToStringConvert::ConvertCache NumberTextCache;
};
