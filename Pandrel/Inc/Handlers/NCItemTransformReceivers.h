// NCItemTransformReceivers: the console's item transformation receivers
// (Handlers/Items/NConsoleWndFeatureRequests.cpp), as the engine calls them through the receiver
// registry: the crystallizing estimate, shape shifting, ensoul and its extraction (results with
// their option lists on the stack), the attribute change and the upgrade system. The upgrade
// system's flag and result are the 16-bit fields of the server's record, signed.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NConsoleWnd;
class QvParamStack;
struct ItemSlotRecord;

class PANDREL_API NCItemTransformReceivers
{
public:
    static void ExGetCrystalizingEstimation(NConsoleWnd& Console, INT ItemID, INT CrystalCnt, FLOAT Probability);
    static void ExGetCrystalizingEstimationEnd(NConsoleWnd& Console);
    static void ExGetCrystalizingFail(NConsoleWnd& Console);
    static void OnChoose_Shape_Shifting_Item(NConsoleWnd& Console, INT ShapeType, INT ShapeShiftingType, INT ClassID);
    static void OnShape_Shifting_Result(NConsoleWnd& Console, INT Result, INT WeaponClassID, INT LookWeaponClassID,
                                        INT CurrentPeriod);
    static void OnPut_Shape_Shifting_Target_Item_Result(NConsoleWnd& Console, INT Result, SQWORD Zovuz);
    static void OnPut_Shape_Shifting_Extraction_Item_Result(NConsoleWnd& Console, INT Result);
    static void ReceiveEnsoulWndShow(NConsoleWnd& Console);
    static void ReceiveEnsoulResult(NConsoleWnd& Console, QvParamStack& Stack);
    static void ReceiveShowEnSoulExtraction(NConsoleWnd& Console);
    static void ReceiveEnSoulExtractionResult(NConsoleWnd& Console, QvParamStack& Stack);
    // Flag 0: the server has no item to change; the player is told and the change is called off.
    static void OnChangeAttributeItemListStart(NConsoleWnd& Console, INT GroupID, INT Flag);
    static void OnChangeAttributeItemListAdd(NConsoleWnd& Console, const ItemSlotRecord& Item);
    static void OnChangeAttributeItemDetail(NConsoleWnd& Console, INT Fire, INT Water, INT Wind, INT Earth, INT Holy,
                                            INT Unholy);
    static void OnChangeAttributeItemResult(NConsoleWnd& Console, INT Result);
    static void OnReceiveExShowUpgradeSystem(NConsoleWnd& Console, INT Flag);
    static void OnReceiveExUpgradeSystemResult(NConsoleWnd& Console, INT Result, INT ResultID);
};
