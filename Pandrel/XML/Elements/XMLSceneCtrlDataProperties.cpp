// The UI editor's rows of the scene editor's item controls: the members of the buffer records,
// numbers as the value's number (float members converted), texts and words as its text.
#include "Elements/XMLPropertyRows.h"
#include "Elements/XMLSceneCtrlData.h"

#include <span>

namespace
{
// Ties a property name to an INT member. A pointer to member names the field without an object, so
// one constant table serves every record of type T.
template <typename T>
struct FSceneIntRow
{
    const TCHAR* Name;
    INT T::*Member;
};

// Kept apart from the integer rows because the editor's value carries a whole number, so
// AccessSceneRows has to convert these members in both directions.
template <typename T>
struct FSceneFloatRow
{
    const TCHAR* Name;
    FLOAT T::*Member;
};

// Ties a property name to a text member, which is read and written without conversion.
template <typename T>
struct FSceneTextRow
{
    const TCHAR* Name;
    FString T::*Member;
};

// A word row of a record's member: a write stores the number of the word, Otherwise for an
// unknown word (the member stays as it is when bKeepOnUnknown); a read gives the member's word,
// else Fallback (the value's text stays as it is without a fallback).
struct FSceneWordRow
{
    const TCHAR* Name;
    const XMLPropertyWord* Words;
    // SceneWords takes this from the array's own size, so a word added to a table needs no count
    // changed by hand.
    INT WordCount;
    const TCHAR* Fallback;
    UBOOL bKeepOnUnknown;
};

// Translates between a member's number and its word by searching the row's words in order. The
// result is 1 even for an unknown word, because the property itself was found. With CameraWords,
// writing FreeCamera stores 2, and a member of 2 reads as FreeCamera.
INT AccessSceneWord(const FSceneWordRow& Row, INT& Member, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    const XMLPropertyWord* End = Row.Words + Row.WordCount;
    if (bSet)
    {
        for (const XMLPropertyWord* Word = Row.Words; Word != End; ++Word)
        {
            // The comma expression assigns and then returns 1. Returning the assigned number
            // itself would report a failure for words that stand for 0, such as Human.
            if (Value.Text == Word->Word)
                return (Member = Word->Number), 1;
        }
        // This is also how a fallback word outside the list gets stored. ScreenType has no word
        // for 0, so writing None finds no match and stores 0, and a later read of 0 gives None
        // again.
        if (!Row.bKeepOnUnknown)
            Member = 0;
        return 1;
    }
    // The first word with the number wins, so if two words shared a number, only the earlier one
    // would ever be read back.
    for (const XMLPropertyWord* Word = Row.Words; Word != End; ++Word)
    {
        if (Word->Number == Member)
            return (Value.Text = Word->Word), 1;
    }
    if (Row.Fallback)
        Value.Text = Row.Fallback;
    return 1;
}

// The word row of that name with its member.
template <typename T>
struct FSceneWordMember
{
    // The row itself does not depend on T, so a single AccessSceneWord serves all record types.
    // Only the pointer to member beside it is tied to the record.
    FSceneWordRow Row;
    INT T::*Member;
};

// Every row of a record of type T.
template <typename T>
struct FSceneRows
{
    // The spans point at the tables without copying them, so the arrays have to live at least as
    // long as this object. The ones used here are constants at namespace scope. An empty pair of
    // braces stands for a kind of row the record does not have.
    std::span<const FSceneWordMember<T>> Words;
    std::span<const FSceneIntRow<T>> Ints;
    std::span<const FSceneFloatRow<T>> Floats;
    std::span<const FSceneTextRow<T>> Texts;
};

// Works for any row type that has a Name directly in it. The result points into the table itself,
// or is null when no row matches.
template <typename TRow>
const TRow* FindSceneRow(std::span<const TRow> Rows, const FString& Name)
{
    for (const TRow& Row : Rows)
    {
        if (Name == Row.Name)
            return &Row;
    }
    return nullptr;
}

// The row of that name on the record; 0 for a name no row has.
template <typename T>
INT AccessSceneRows(T& Record, const FSceneRows<T>& Rows, const FString& Name, NUIEditorPropertyValue& Value,
                    UBOOL bSet)
{
    // Words need a loop of their own because their name sits one level down, in Word.Row, where
    // FindSceneRow does not look. They are searched before the integers, floats and texts, so a
    // name present in two tables would resolve to the earlier kind.
    for (const FSceneWordMember<T>& Word : Rows.Words)
    {
        if (Name == Word.Row.Name)
            return AccessSceneWord(Word.Row, Record.*Word.Member, Value, bSet);
    }
    if (const FSceneIntRow<T>* Row = FindSceneRow(Rows.Ints, Name))
        return XMLAccessIntegerRow(Value, bSet, [&] { return Record.*Row->Member; },
                                   [&](INT Number) { Record.*Row->Member = Number; });
    // Fractions are cut off towards zero on a read. A FadeInDuration of 2.75 reads as 2, and
    // writing that 2 back stores 2.0, so reading and writing back can change the member.
    if (const FSceneFloatRow<T>* Row = FindSceneRow(Rows.Floats, Name))
        return XMLAccessIntegerRow(Value, bSet, [&] { return static_cast<INT>(Record.*Row->Member); },
                                   [&](INT Number) { Record.*Row->Member = static_cast<FLOAT>(Number); });
    if (const FSceneTextRow<T>* Row = FindSceneRow(Rows.Texts, Name))
        return XMLAccessTextRow(Value, bSet, [&] { return Record.*Row->Member; },
                                [&](const FString& Text) { Record.*Row->Member = Text; });
    return 0;
}

// Lets a table name its word array without giving its length, since N is deduced from the array.
// The row keeps a pointer to Words, so the array must not be a temporary or a local that ends
// before the row does.
template <size_t N>
constexpr FSceneWordRow SceneWords(const TCHAR* Name, const XMLPropertyWord (&Words)[N], const TCHAR* Fallback,
                                   UBOOL bKeepOnUnknown = 0)
{
    return {Name, Words, static_cast<INT>(N), Fallback, bKeepOnUnknown};
}

// Camera.
constexpr XMLPropertyWord CameraWords[] = {{TEXT("FixedCamera"), 1}, {TEXT("FreeCamera"), 2}};
// SpecialView is not in CameraWords: it is what a read gives for 0 or any other unlisted number.
const FSceneWordMember<NCSceneCameraItem> CameraWordRows[] = {
    {SceneWords(TEXT("UseCamera"), CameraWords, TEXT("SpecialView")), &NCSceneCameraItem::UseCamera}};
// These numbers go to and from the record as they are; no range is checked here.
const FSceneIntRow<NCSceneCameraItem> CameraIntRows[] = {
    {TEXT("TargetIndex"), &NCSceneCameraItem::TargetIndex}, {TEXT("Dist"), &NCSceneCameraItem::Dist},
    {TEXT("Yaw"), &NCSceneCameraItem::Yaw},                 {TEXT("Pitch"), &NCSceneCameraItem::Pitch},
    {TEXT("Time"), &NCSceneCameraItem::Time},               {TEXT("Duration"), &NCSceneCameraItem::Duration},
    {TEXT("RelYaw"), &NCSceneCameraItem::RelYaw},           {TEXT("RelPitch"), &NCSceneCameraItem::RelPitch},
    {TEXT("RelRoll"), &NCSceneCameraItem::RelRoll},         {TEXT("Wide"), &NCSceneCameraItem::Wide},
    {TEXT("RelAngle"), &NCSceneCameraItem::RelAngle},       {TEXT("ImmTarget"), &NCSceneCameraItem::ImmTarget},
};
const FSceneFloatRow<NCSceneCameraItem> CameraFloatRows[] = {{TEXT("Fov"), &NCSceneCameraItem::Fov},
                                                             {TEXT("TargetVehicle"), &NCSceneCameraItem::Fov}};
// The braces follow the member order of FSceneRows: words, integers, floats, texts. The camera has
// no text rows, so the last one is empty.
const FSceneRows<NCSceneCameraItem> CameraRows{CameraWordRows, CameraIntRows, CameraFloatRows, {}};

// Music.
const FSceneIntRow<NCSceneMusicItem> MusicIntRows[] = {
    {TEXT("UseMusic"), &NCSceneMusicItem::UseMusic},
    {TEXT("Volume"), &NCSceneMusicItem::Volume},
    {TEXT("StopMapMusic"), &NCSceneMusicItem::StopMapMusic},
    {TEXT("StopMapSoundFx"), &NCSceneMusicItem::StopMapSoundFx},
    {TEXT("StopMapAmbient"), &NCSceneMusicItem::StopMapAmbient},
    {TEXT("FadeInTime"), &NCSceneMusicItem::FadeInTime},
    {TEXT("FadeOutTime"), &NCSceneMusicItem::FadeOutTime},
    {TEXT("IsSound"), &NCSceneMusicItem::IsSound},
    {TEXT("IsVoice"), &NCSceneMusicItem::IsVoice},
};
// The only text of the music record. UseMusic is an integer row, unlike the camera's UseCamera, so
// the editor sees a number for one and a word for the other.
const FSceneTextRow<NCSceneMusicItem> MusicTextRows[] = {{TEXT("MusicName"), &NCSceneMusicItem::MusicName}};
const FSceneRows<NCSceneMusicItem> MusicRows{{}, MusicIntRows, {}, MusicTextRows};

// Screen.
constexpr XMLPropertyWord ScreenTypeWords[] = {
    {TEXT("ScreenFade"), 1}, {TEXT("ScreenMessage"), 2}, {TEXT("SlideStart"), 3}, {TEXT("SlideChange"), 4},
    {TEXT("SlideMove"), 5},  {TEXT("SlideEnd"), 6},      {TEXT("PostEffect"), 7}};
// Neither word stands for 0, so 0 reads as the row's fallback, None.
constexpr XMLPropertyWord DelayedFadeWords[] = {{TEXT("AnimNotify"), 1}, {TEXT("SpawnedPawn"), 2}};
// UpperLeft is both the word for 0 and the row's fallback. A member of 42 therefore also reads as
// UpperLeft, and an unknown word written to the row ends up as UpperLeft.
constexpr XMLPropertyWord WindowTypeWords[] = {
    {TEXT("UpperLeft"), 0},  {TEXT("UpperCenter"), 1}, {TEXT("UpperRight"), 2},  {TEXT("MiddleLeft"), 3},
    {TEXT("MiddleCenter"), 4}, {TEXT("MiddleRight"), 5}, {TEXT("LowerLeft"), 6}, {TEXT("LowerCenter"), 7},
    {TEXT("LowerRight"), 8}, {TEXT("BottomCenter"), 9}};
// The words are digits, which restricts a write to the listed numbers. Writing the text 11 stores
// 11, while writing 5 finds no word and stores 0, which reads back as the fallback 0.
constexpr XMLPropertyWord AnimationTypeWords[] = {{TEXT("1"), 1}, {TEXT("11"), 11}, {TEXT("12"), 12}, {TEXT("13"), 13}};
// Alpha is not listed; it is the row's fallback, so writing it stores 0 through the unknown-word
// path.
constexpr XMLPropertyWord SlideDirectionWords[] = {{TEXT("Left"), 1}, {TEXT("Right"), 2}, {TEXT("Up"), 3}, {TEXT("Down"), 4}};
// None of these rows keeps its number on an unknown word, so a misspelt word resets the member to
// 0 and the write still returns 1.
const FSceneWordMember<NCSceneScreenItem> ScreenWordRows[] = {
    {SceneWords(TEXT("ScreenType"), ScreenTypeWords, TEXT("None")), &NCSceneScreenItem::ScreenType},
    {SceneWords(TEXT("DelayedFadeType"), DelayedFadeWords, TEXT("None")), &NCSceneScreenItem::DelayedFadeType},
    {SceneWords(TEXT("WindowType"), WindowTypeWords, TEXT("UpperLeft")), &NCSceneScreenItem::WindowType},
    {SceneWords(TEXT("AnimationType"), AnimationTypeWords, TEXT("0")), &NCSceneScreenItem::AnimationType},
    {SceneWords(TEXT("SlideDirection"), SlideDirectionWords, TEXT("Alpha")), &NCSceneScreenItem::SlideDirection},
};
const FSceneIntRow<NCSceneScreenItem> ScreenIntRows[] = {
    {TEXT("FontType"), &NCSceneScreenItem::FontType},
    {TEXT("BackgroundType"), &NCSceneScreenItem::BackgroundType},
    {TEXT("MsgNo"), &NCSceneScreenItem::MsgNo},
    {TEXT("SlidingTime"), &NCSceneScreenItem::SlidingTime},
    {TEXT("SlideTexUSize"), &NCSceneScreenItem::SlideTexUSize},
    {TEXT("SlideTexVSize"), &NCSceneScreenItem::SlideTexVSize},
    {TEXT("SlideMoveRatio"), &NCSceneScreenItem::SlideMoveRatio},
    {TEXT("SlideWndRatio"), &NCSceneScreenItem::SlideWndRatio},
    {TEXT("PostEffectID"), &NCSceneScreenItem::PostEffectID},
};
// These members are floats, but the editor reads and writes them as whole numbers.
const FSceneFloatRow<NCSceneScreenItem> ScreenFloatRows[] = {
    {TEXT("FadeOutDuration"), &NCSceneScreenItem::FadeOutDuration},
    {TEXT("FadeInDuration"), &NCSceneScreenItem::FadeInDuration},
    {TEXT("BlackOutDuration"), &NCSceneScreenItem::BlackOutDuration},
};
const FSceneTextRow<NCSceneScreenItem> ScreenTextRows[] = {{TEXT("MsgText"), &NCSceneScreenItem::MsgText},
                                                           {TEXT("SlideTexName"), &NCSceneScreenItem::SlideTexName}};
// The colour channels are absent from these tables, because no row type here can point at a BYTE
// inside a nested member. AccessScreenColor handles them.
const FSceneRows<NCSceneScreenItem> ScreenRows{ScreenWordRows, ScreenIntRows, ScreenFloatRows, ScreenTextRows};

// The colour's bytes of the screen record: a write keeps the low byte.
INT AccessScreenColor(NCSceneScreenItem& Screen, const FString& Name, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    // A pointer to the channel's byte lets the one access below serve all four channels, for
    // reading and for writing.
    BYTE* Channel = Name == TEXT("ColorR")   ? &Screen.Color.R
                    : Name == TEXT("ColorG") ? &Screen.Color.G
                    : Name == TEXT("ColorB") ? &Screen.Color.B
                    : Name == TEXT("ColorA") ? &Screen.Color.A
                                             : nullptr;
    // A negative result tells the caller that the name is no colour channel and the tables should
    // be tried. A 0 would be taken as the final answer.
    if (!Channel)
        return -1;
    // The mask makes a number outside 0 to 255 wrap instead of being limited: 256 stores 0, 300
    // stores 44 and -1 stores 255.
    return XMLAccessIntegerRow(Value, bSet, [&] { return static_cast<INT>(*Channel); },
                               [&](INT Number) { *Channel = static_cast<BYTE>(Number & 0xFF); });
}

// NPC.
constexpr XMLPropertyWord NpcTypeWords[] = {
    {TEXT("Despawn"), 1},     {TEXT("Move"), 2},        {TEXT("UseSkill"), 3}, {TEXT("PlayAnimation"), 4},
    {TEXT("AirshipSpawn"), 5}, {TEXT("AirshipMove"), 6}, {TEXT("Abnormal"), 7}, {TEXT("EffectSpawn"), 8}};
// Spawn is not among NpcTypeWords, whose numbers start at 1. Writing Spawn stores 0 because the
// word is unknown, and 0 reads as Spawn through the fallback.
const FSceneWordMember<NCSceneNpcItem> NpcWordRows[] = {
    {SceneWords(TEXT("NpcItemType"), NpcTypeWords, TEXT("Spawn")), &NCSceneNpcItem::NpcItemType}};
// Index is a member of the record and has nothing to do with the item's place in the list.
// Npc.2.Index reaches that member of the third item.
const FSceneIntRow<NCSceneNpcItem> NpcIntRows[] = {
    {TEXT("NpcID"), &NCSceneNpcItem::NpcID},   {TEXT("Index"), &NCSceneNpcItem::Index},
    {TEXT("TargetIndex"), &NCSceneNpcItem::TargetIndex}, {TEXT("LocX"), &NCSceneNpcItem::LocX},
    {TEXT("LocY"), &NCSceneNpcItem::LocY},     {TEXT("LocZ"), &NCSceneNpcItem::LocZ},
    {TEXT("Yaw"), &NCSceneNpcItem::Yaw},       {TEXT("SkillID"), &NCSceneNpcItem::SkillID},
    {TEXT("IsFly"), &NCSceneNpcItem::IsFly},   {TEXT("IsRun"), &NCSceneNpcItem::IsRun},
    {TEXT("IsLoop"), &NCSceneNpcItem::IsLoop}, {TEXT("ImmInsight"), &NCSceneNpcItem::ImmInsight},
};
const FSceneTextRow<NCSceneNpcItem> NpcTextRows[] = {{TEXT("NpcDesc"), &NCSceneNpcItem::NpcDesc},
                                                     {TEXT("AnimName"), &NCSceneNpcItem::AnimName}};
// The NPC record has no float rows, hence the empty third entry.
const FSceneRows<NCSceneNpcItem> NpcRows{NpcWordRows, NpcIntRows, {}, NpcTextRows};

// Player character.
constexpr XMLPropertyWord PcTypeWords[] = {
    {TEXT("Spawn"), 0},     {TEXT("Despawn"), 1},  {TEXT("Teleport"), 2},    {TEXT("SelectTarget"), 3},
    {TEXT("EquipItem"), 4}, {TEXT("Move"), 5},     {TEXT("Attack"), 6},      {TEXT("UseSkill"), 7},
    {TEXT("PlayAnim"), 8},  {TEXT("Abnormal"), 9}, {TEXT("SpawnEffect"), 10}, {TEXT("TeleportToOrigin"), 11},
    {TEXT("Self"), 12}};
// Each number from 0 to 6 has its word, so the fallback Human shows up only for a number outside
// that range.
constexpr XMLPropertyWord RaceWords[] = {{TEXT("Human"), 0}, {TEXT("Elf"), 1},    {TEXT("DarkElf"), 2},
                                         {TEXT("Orc"), 3},   {TEXT("Dwarf"), 4},  {TEXT("Vaskar"), 5},
                                         {TEXT("Zuroded"), 6}};
// Male is listed as 0 and is also the fallback, so any number but 1 reads as Male.
constexpr XMLPropertyWord SexWords[] = {{TEXT("Male"), 0}, {TEXT("Female"), 1}};
// None is a listed word here, unlike in ScreenType, where it is only the fallback. Writing it
// stores 0 either way.
constexpr XMLPropertyWord SetItemNameWords[] = {{TEXT("None"), 0},          {TEXT("ImperialCrusader"), 1},
                                                {TEXT("DraconicLeather"), 2}, {TEXT("MajorArcana"), 3},
                                                {TEXT("Dynasty"), 4},       {TEXT("Vesper"), 5},
                                                {TEXT("VesperNoble"), 6}};
// Any number outside 0 to 2 reads as Heavy, which is both the word for 0 and the row's fallback.
constexpr XMLPropertyWord SetItemTypeWords[] = {{TEXT("Heavy"), 0}, {TEXT("Light"), 1}, {TEXT("Robe"), 2}};
// PcItemType is the one row with no fallback and with bKeepOnUnknown set. Writing an unlisted word
// leaves the type unchanged and still returns 1, and reading an unlisted number leaves the value's
// text as the caller passed it. The other rows fall back to the word for 0 and store 0 for an
// unknown word.
const FSceneWordMember<NCScenePcItem> PcWordRows[] = {
    {SceneWords(TEXT("PcItemType"), PcTypeWords, nullptr, 1), &NCScenePcItem::PcItemType},
    {SceneWords(TEXT("Race"), RaceWords, TEXT("Human")), &NCScenePcItem::Race},
    {SceneWords(TEXT("Sex"), SexWords, TEXT("Male")), &NCScenePcItem::Sex},
    {SceneWords(TEXT("SetItemName"), SetItemNameWords, TEXT("None")), &NCScenePcItem::SetItemName},
    {SceneWords(TEXT("SetItemType"), SetItemTypeWords, TEXT("Heavy")), &NCScenePcItem::SetItemType},
};
const FSceneIntRow<NCScenePcItem> PcIntRows[] = {
    {TEXT("Index"), &NCScenePcItem::Index},   {TEXT("TargetIndex"), &NCScenePcItem::TargetIndex},
    {TEXT("IsSelfPawn"), &NCScenePcItem::IsSelfPawn}, {TEXT("IsMage"), &NCScenePcItem::IsMage},
    {TEXT("LocX"), &NCScenePcItem::LocX},     {TEXT("LocY"), &NCScenePcItem::LocY},
    {TEXT("LocZ"), &NCScenePcItem::LocZ},     {TEXT("Yaw"), &NCScenePcItem::Yaw},
    {TEXT("SkillID"), &NCScenePcItem::SkillID}, {TEXT("IsRun"), &NCScenePcItem::IsRun},
    {TEXT("IsLoop"), &NCScenePcItem::IsLoop}, {TEXT("UseSpirit"), &NCScenePcItem::UseSpirit},
    {TEXT("ImmInsight"), &NCScenePcItem::ImmInsight},
};
const FSceneTextRow<NCScenePcItem> PcTextRows[] = {{TEXT("PcDesc"), &NCScenePcItem::PcDesc},
                                                   {TEXT("AnimName"), &NCScenePcItem::AnimName}};
// The equipment slots are not part of these rows; AccessPcRecord looks them up before it turns to
// this table.
const FSceneRows<NCScenePcItem> PcRows{PcWordRows, PcIntRows, {}, PcTextRows};

// The equipment slots of a player character by their property names.
struct FScenePcSlotRow
{
    const TCHAR* Name;
    // Indexes NCScenePcItem::Items directly, so it has to be a valid position in that array.
    INT Slot;
};
// The slot numbers come from the record's own constants, so the rows stay right if the slots are
// renumbered. The names are matched as they are written here, ItemFeets included.
const FScenePcSlotRow PcSlotRows[] = {
    {TEXT("ItemRHand"), NCScenePcItem::ItemRHand},   {TEXT("ItemLHand"), NCScenePcItem::ItemLHand},
    {TEXT("ItemChest"), NCScenePcItem::ItemChest},   {TEXT("ItemLegs"), NCScenePcItem::ItemLegs},
    {TEXT("ItemGloves"), NCScenePcItem::ItemGloves}, {TEXT("ItemFeets"), NCScenePcItem::ItemFeets},
    {TEXT("ItemCloak"), NCScenePcItem::ItemCloak},   {TEXT("ItemHairAcce1"), NCScenePcItem::ItemHairAcce1},
    {TEXT("ItemHairAcce2"), NCScenePcItem::ItemHairAcce2},
};

// Tries the equipment slots first. They are elements of one array, which a pointer to member
// cannot name, so they need a table of slot numbers. Any other name goes on to the ordinary rows,
// and a name found in neither gives 0.
INT AccessPcRecord(NCScenePcItem& Pc, const FString& Name, NUIEditorPropertyValue& Value, UBOOL bSet)
{
    if (const FScenePcSlotRow* Row = XMLFindPropertyRow(PcSlotRows, Name))
        return XMLAccessIntegerRow(Value, bSet, [&] { return Pc.Items[Row->Slot]; },
                                   [&](INT Number) { Pc.Items[Row->Slot] = Number; });
    return AccessSceneRows(Pc, PcRows, Name, Value, bSet);
}

// "<Kind>.<property>" on a control's one record; 1 for the kind alone.
template <typename TCtrl, typename TAccess>
INT AccessSceneRecordPath(XMLUIData& Data, NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                          const XMLPropertyMode& Mode, const TCHAR* Kind, TAccess Access)
{
    return XMLAccessElementRows<TCtrl>(Data, Control, Path, Value, Mode, [&](TCtrl& Ctrl, const TArray<FString>& Parts) {
        // A path that begins with some other kind is not handled here and gives 0.
        if (Parts[0] != Kind)
            return 0;
        if (Parts.Num() == 1)
            return 1;
        auto* Record = Ctrl.GetItem();
        // Access is told only whether to write, so a check of Camera.Yaw that reaches this line
        // runs as a read and fills Value. A control without a record gives 0 for each property.
        return Record ? Access(*Record, Parts[1], Value, Mode.bSet) : 0;
    });
}

// "<Kind>.<index>.<property>" on a control's list: the index alone checks or deletes an item; a
// write to the index just past the end appends a new item. A failed write leaves the list as it
// was: appending for an index further out, or keeping an item whose write failed, would change the
// control while the write reports failure.
template <typename TCtrl, typename TItem, typename TAccess>
INT AccessSceneListPath(XMLUIData& Data, NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                        const XMLPropertyMode& Mode, const TCHAR* Kind, TAccess Access)
{
    return XMLAccessElementRows<TCtrl>(Data, Control, Path, Value, Mode, [&](TCtrl& Ctrl, const TArray<FString>& Parts) {
        if (Parts[0] != Kind)
            return 0;
        if (Parts.Num() == 1)
            return 1;
        const INT Index = appAtoi(*Parts[1]);
        // A negative index would pass the test against the count below and look like an existing
        // item, so it is refused first.
        if (Index < 0)
            return 0;
        // Taken before anything is appended, and relied on after the write to tell whether the
        // item is a new one.
        const UBOOL bExists = Index < Ctrl.GetCount();
        if (Parts.Num() == 2)
        {
            // The check comes before the delete, so a mode with both flags set only reports
            // whether the item exists and removes nothing.
            if (Mode.bCheck)
                return bExists ? 1 : 0;
            if (Mode.bDelete && bExists)
            {
                Ctrl.RemoveItem(Index);
                return 1;
            }
            return 0;
        }
        // With three items in the list, a write to index 3 appends, while a read of index 3 or a
        // write to index 4 returns 0 here.
        if (!bExists && (!Mode.bSet || Index != Ctrl.GetCount()))
            return 0;
        if (!bExists)
        {
            // The item is initialised before it is added, so the members that the coming write
            // does not touch start from what Init gives them. The write itself goes to the item
            // that GetItem returns below, since this local one is gone at the end of the block.
            TItem Item;
            Item.Init();
            Ctrl.AddItem(Item);
        }
        TItem* Item = Ctrl.GetItem(Index);
        const INT Handled = Item ? Access(*Item, Parts[2], Value, Mode.bSet) : 0;
        // An item that did not exist before but got this far was appended just above, so it can be
        // taken out again. With three items, writing Npc.3.Foo appends a fourth, gets 0 because no
        // row has that name, and returns the list to three.
        if (!Handled && !bExists)
            Ctrl.RemoveItem(Index);
        return Handled;
    });
}
}

// Serves paths such as Camera.Yaw on the control's single record. The handler only binds the
// camera tables, so a new camera property needs a row in them and no change here.
INT XMLSceneCameraCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                           const XMLPropertyMode& Mode)
{
    guard(XMLSceneCameraCtrlData::AccessProperty);
    return AccessSceneRecordPath<NCSceneCameraCtrl>(
        *this, Control, Path, Value, Mode, TEXT("Camera"),
        [](NCSceneCameraItem& Camera, const FString& Name, NUIEditorPropertyValue& Row, UBOOL bSet) {
            return AccessSceneRows(Camera, CameraRows, Name, Row, bSet);
        });
    unguard;
}

// Serves paths such as Screen.MsgNo and Screen.ColorR on the control's single record, trying the
// colour channels before the tables.
INT XMLSceneScreenCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                           const XMLPropertyMode& Mode)
{
    guard(XMLSceneScreenCtrlData::AccessProperty);
    return AccessSceneRecordPath<NCSceneScreenCtrl>(
        *this, Control, Path, Value, Mode, TEXT("Screen"),
        [](NCSceneScreenItem& Screen, const FString& Name, NUIEditorPropertyValue& Row, UBOOL bSet) {
            const INT Color = AccessScreenColor(Screen, Name, Row, bSet);
            // Only a negative result means that the name is no colour channel. A 0 or 1 is the
            // channel's own answer and is passed on without searching the tables.
            return Color >= 0 ? Color
                              : AccessSceneRows(Screen, ScreenRows, Name, Row, bSet);
        });
    unguard;
}

// Serves paths such as Music.Volume on the control's single record. With no word rows in the
// tables, each music property is either a number or the text MusicName.
INT XMLSceneMusicCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                          const XMLPropertyMode& Mode)
{
    guard(XMLSceneMusicCtrlData::AccessProperty);
    return AccessSceneRecordPath<NCSceneMusicCtrl>(
        *this, Control, Path, Value, Mode, TEXT("Music"),
        [](NCSceneMusicItem& Music, const FString& Name, NUIEditorPropertyValue& Row, UBOOL bSet) {
            return AccessSceneRows(Music, MusicRows, Name, Row, bSet);
        });
    unguard;
}

// Serves paths such as Npc.0.LocX on the control's list, where the middle part counts from 0.
// Writing a property at the index just past the end is how the editor adds an NPC.
INT XMLSceneNpcCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                        const XMLPropertyMode& Mode)
{
    guard(XMLSceneNpcCtrlData::AccessProperty);
    return AccessSceneListPath<NCSceneNpcCtrl, NCSceneNpcItem>(
        *this, Control, Path, Value, Mode, TEXT("Npc"),
        [](NCSceneNpcItem& Npc, const FString& Name, NUIEditorPropertyValue& Row, UBOOL bSet) {
            return AccessSceneRows(Npc, NpcRows, Name, Row, bSet);
        });
    unguard;
}

// Serves paths such as Pc.0.ItemChest on the control's list. AccessPcRecord already has the
// parameters the list helper calls with, so it is passed directly instead of through a lambda.
INT XMLScenePcCtrlData::AccessProperty(NCWnd* Control, const FString& Path, NUIEditorPropertyValue& Value,
                                       const XMLPropertyMode& Mode)
{
    guard(XMLScenePcCtrlData::AccessProperty);
    return AccessSceneListPath<NCScenePcCtrl, NCScenePcItem>(*this, Control, Path, Value, Mode, TEXT("Pc"),
                                                             &AccessPcRecord);
    unguard;
}
