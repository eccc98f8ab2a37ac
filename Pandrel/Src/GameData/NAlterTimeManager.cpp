/*
 * Keeps one timer icon per base class ID and owns it from Add until Remove or Destroy. Add creates
 * the icon and Start sets it running, so Start fails for an ID that was not added. Icons also
 * carry an invalid mark, which Start clears and SetInvalidItem sets on all of them at once.
 */
#include "GameData/NAlterTimeManager.h"

#include "ItemWindows/NAlterTimeIcon.h"

IMPLEMENT_SCRIPT_CLASS(NAlterTimeManager)

void NAlterTimeManager::Destroy()
{
    for (auto& Pair : m_AlterTimes)
        delete Pair.Value;
    m_AlterTimes.Empty();
    Super::Destroy();
}

INT NAlterTimeManager::Add(INT BaseClassID, INT AlteredClassID)
{
    // Adding a known ID sets up its existing icon again instead of allocating a second one.
    NAlterTimeIcon* Icon = Find(BaseClassID);
    if (!Icon)
        Icon = m_AlterTimes.Set(BaseClassID, new NAlterTimeIcon);
    Icon->Create();
    Icon->SetClassID(BaseClassID, AlteredClassID);
    return 1;
}

INT NAlterTimeManager::Start(INT BaseClassID, DOUBLE Seconds)
{
    NAlterTimeIcon* Icon = Find(BaseClassID);
    if (!Icon)
        return 0;
    Icon->Start(Seconds);
    Icon->SetInvalid(0);
    return 1;
}

INT NAlterTimeManager::Remove(INT BaseClassID)
{
    NAlterTimeIcon* Icon = Find(BaseClassID);
    if (!Icon)
        return 0;
    delete Icon;
    m_AlterTimes.Remove(BaseClassID);
    return 1;
}

NAlterTimeIcon* NAlterTimeManager::Find(INT BaseClassID) const
{
    return m_AlterTimes.FindRef(BaseClassID);
}

UBOOL NAlterTimeManager::IsExist(INT BaseClassID) const
{
    // The remaining time as the overlay's last update left it: the icon drawer's paint recomputes
    // it, a query only reads.
    const NAlterTimeIcon* Icon = Find(BaseClassID);
    return Icon && !Icon->IsInactivityTime();
}

UBOOL NAlterTimeManager::IsActivate(INT BaseClassID) const
{
    // IsExist has already ruled out a null icon, so the second lookup can be dereferenced.
    return IsExist(BaseClassID) && !Find(BaseClassID)->IsInvalid();
}

INT NAlterTimeManager::GetAlterdSkillItemList(TArray<INT>& Out) const
{
    Out.Empty();
    for (const auto& Pair : m_AlterTimes)
        Out.AddItem(Pair.Value->GetAlteredClassID());
    return 1;
}

INT NAlterTimeManager::GetInvalidItemList(TArray<INT>& Out) const
{
    Out.Empty();
    for (const auto& Pair : m_AlterTimes)
    {
        // Reports base class IDs, unlike GetAlterdSkillItemList, which reports the altered ones.
        if (Pair.Value->IsInvalid())
            Out.AddItem(Pair.Key);
    }
    return 1;
}

// Not a pure query: when another type is let in, the held type is reset to 0. With type 2 held,
// type 3 is refused while any icon is still valid and accepted once all are invalid or none exist.
UBOOL NAlterTimeManager::CheckValidAlterType(INT Type)
{
    if (Type == 0 || Type == m_nInvalidAlterType)
        return 1;
    for (const auto& Pair : m_AlterTimes)
    {
        if (!Pair.Value->IsInvalid())
            return 0;
    }
    m_nInvalidAlterType = 0;
    return 1;
}

INT NAlterTimeManager::SetInvalidItem(INT Type)
{
    if (!CheckValidAlterType(Type))
        return 0;
    m_nInvalidAlterType = Type;
    for (auto& Pair : m_AlterTimes)
        Pair.Value->SetInvalid(1);
    return 1;
}
