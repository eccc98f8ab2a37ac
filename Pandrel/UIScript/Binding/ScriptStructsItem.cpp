/*
 * Defines the special members of the item, enchant and product structures as memberwise defaults.
 * Which of them a type has here differs: some have the full set, others only an assignment or no
 * default constructor.
 */
#include "Binding/ScriptStructsItem.h"

FItemID::FItemID() = default;
FItemID& FItemID::operator=(const FItemID&) = default;

FEnsoulOptionInfo::FEnsoulOptionInfo() = default;
FEnsoulOptionInfo::FEnsoulOptionInfo(const FEnsoulOptionInfo&) = default;
FEnsoulOptionInfo& FEnsoulOptionInfo::operator=(const FEnsoulOptionInfo&) = default;
FEnsoulOptionInfo::~FEnsoulOptionInfo() = default;

FItemInfo::FItemInfo() = default;
FItemInfo::FItemInfo(const FItemInfo&) = default;
FItemInfo& FItemInfo::operator=(const FItemInfo&) = default;
FItemInfo::~FItemInfo() = default;

FItemEnchantBonusValue::FItemEnchantBonusValue() = default;
FItemEnchantBonusValue& FItemEnchantBonusValue::operator=(const FItemEnchantBonusValue&) = default;

FArmorEnchantBonusValue::FArmorEnchantBonusValue() = default;
FArmorEnchantBonusValue& FArmorEnchantBonusValue::operator=(const FArmorEnchantBonusValue&) = default;

FRequestItem& FRequestItem::operator=(const FRequestItem&) = default;

FOfferingItemList& FOfferingItemList::operator=(const FOfferingItemList&) = default;

// A declared copy constructor suppresses the implicit default constructor. This type and the two
// product types below can therefore be created without a source only if the class declares a
// default constructor itself; adding one in the header as a mere declaration would need its
// definition here.
FCommissionPremiumItemInfo::FCommissionPremiumItemInfo(const FCommissionPremiumItemInfo&) = default;
FCommissionPremiumItemInfo& FCommissionPremiumItemInfo::operator=(const FCommissionPremiumItemInfo&) = default;
FCommissionPremiumItemInfo::~FCommissionPremiumItemInfo() = default;

FProductItem::FProductItem(const FProductItem&) = default;
FProductItem& FProductItem::operator=(const FProductItem&) = default;
FProductItem::~FProductItem() = default;

FProductInfo::FProductInfo(const FProductInfo&) = default;
FProductInfo& FProductInfo::operator=(const FProductInfo&) = default;
FProductInfo::~FProductInfo() = default;
