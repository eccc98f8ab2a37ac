// UTextureHandle and UUIAPI_TEXTURECTRL: the texture control's natives.
#include "Handles/UTextureHandle.h"

#include "Binding/ScriptNative.h"
#include "Controls/NCTextureCtrl.h"
#include "Handles/UUIAPI_TEXTURECTRL.h"
#include "WindowNatives.h"

// Each native of UUIAPI_TEXTURECTRL has a twin of the same name in UTextureHandle, so a change to
// one has to be weighed for the other. Color, rotation and texture size can be reached through the
// handle class alone.
IMPLEMENT_SCRIPT_CLASS(UTextureHandle)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, GetColor)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, GetTextureName)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, SetAutoRotateType)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, SetColorModify)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, SetRotatingDirection)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, SetTexture)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, SetTextureCtrlType)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, SetTextureSize)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, SetTextureWithClanCrest)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, SetTextureWithObject)
IMPLEMENT_SCRIPT_NATIVE(UTextureHandle, SetUV)

IMPLEMENT_SCRIPT_CLASS(UUIAPI_TEXTURECTRL)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTURECTRL, GetTextureName)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTURECTRL, SetTexture)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTURECTRL, SetTextureCtrlType)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTURECTRL, SetTextureWithClanCrest)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTURECTRL, SetTextureWithObject)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_TEXTURECTRL, SetUV)

using namespace WindowNatives;

namespace
{
// The texture's object name: its full name without the package and group before the last point.
FString ObjectName(NCTextureCtrl* Texture)
{
    // A null Texture counts as an empty name, which passes through the steps below and comes back
    // empty.
    const FString Full = Texture ? Texture->GetTextureName() : FString();
    // The second argument makes InStr search from the right. In "Interface.Icons.Sword" Dot is 15
    // and Mid(16) gives "Sword"; a search from the left would stop at 9 and leave "Icons.Sword".
    const INT Dot = Full.InStr(TEXT("."), 1);
    // InStr answers -1 when there is no point, and the name is then returned whole. A point at
    // index 0 still counts, so ".Sword" gives "Sword", while a name that ends in a point gives an
    // empty string.
    return Dot >= 0 ? Full.Mid(Dot + 1) : Full;
}

// The handle's and the API's natives of the same name share these steps once their window is
// found; each acts only on a texture control.
template <typename TFind, typename TAction>
void RunOnTexture(FFrame& Stack, const TFind& Find, TAction Action)
{
    RunOnWindow(Stack, Find, [&](NCWnd* Wnd) {
        if (NCTextureCtrl* Texture = Cast<NCTextureCtrl>(Wnd))
            Action(Texture);
    });
}

// The caller names T, which decides the type of value read for Action. The control's type is
// checked inside the lambda, so a window of another type is passed over and the script is not
// told. Action is captured by reference and is therefore valid only until this function returns.
template <typename T, typename TFind, typename TAction>
void RunOnTextureWith(FFrame& Stack, const TFind& Find, TAction Action)
{
    RunOnWindowWith<T>(Stack, Find, [&](NCWnd* Wnd, const T& Value) {
        if (NCTextureCtrl* Texture = Cast<NCTextureCtrl>(Wnd))
            Action(Texture, Value);
    });
}

template <typename TFind>
void ReturnTextureName(FFrame& Stack, const TFind& Find, void* const Result)
{
    FinishParams(Stack);
    // A window that is missing or of another type reaches ObjectName as null and becomes an empty
    // string, so Result is written in either case.
    ReturnValue<FString>(Result, ObjectName(Cast<NCTextureCtrl>(Find())));
}

template <typename TFind>
void SetUV(FFrame& Stack, const TFind& Find)
{
    RunOnWindowWithInts(Stack, Find, [](NCWnd* Wnd, INT U, INT V) {
        // One cast covers both setters, so a window of another type receives neither value.
        if (NCTextureCtrl* Texture = Cast<NCTextureCtrl>(Wnd))
        {
            Texture->SetU(U);
            Texture->SetV(V);
        }
    });
}
}

// Serves execGetColor; the other natives of this class look for their window through HandleWindow.
NCTextureCtrl* UTextureHandle::GetTextureCtrl()
{
    return ResolveTarget<NCTextureCtrl>();
}

void UTextureHandle::execGetColor(FFrame& Stack, void* const Result)
{
    // X and Y are read in separate statements because C++ does not fix the order in which the
    // arguments of one call are evaluated. With both reads inside the GetColor call, the two
    // values could change places.
    const INT X = ReadParam<INT>(Stack);
    const INT Y = ReadParam<INT>(Stack);
    FinishParams(Stack);
    guard(UTextureHandle::execGetColor);
    // Without a texture control Result is left unwritten, unlike in execGetTextureName, which then
    // returns an empty string.
    if (NCTextureCtrl* Texture = GetTextureCtrl())
        ReturnValue<FColor>(Result, FColor::FromDWORD(Texture->GetColor(X, Y)));
    unguard;
}

void UTextureHandle::execGetTextureName(FFrame& Stack, void* const Result)
{
    guard(UTextureHandle::execGetTextureName);
    ReturnTextureName(Stack, HandleWindow(this), Result);
    unguard;
}

void UTextureHandle::execSetAutoRotateType(FFrame& Stack, void* const)
{
    guard(UTextureHandle::execSetAutoRotateType);
    RunOnTextureWith<INT>(Stack, HandleWindow(this), [](NCTextureCtrl* Texture, INT Type) {
        Texture->SetAutoRotateType(Type);
    });
    unguard;
}

void UTextureHandle::execSetColorModify(FFrame& Stack, void* const)
{
    guard(UTextureHandle::execSetColorModify);
    // The color goes on with the alpha the script gave it.
    RunOnTextureWith<FColor>(Stack, HandleWindow(this), [](NCTextureCtrl* Texture, FColor Color) {
        Texture->SetColorModify(Color);
    });
    unguard;
}

void UTextureHandle::execSetRotatingDirection(FFrame& Stack, void* const)
{
    guard(UTextureHandle::execSetRotatingDirection);
    RunOnTextureWith<INT>(Stack, HandleWindow(this), [](NCTextureCtrl* Texture, INT Direction) {
        Texture->SetRotatingDirection(Direction);
    });
    unguard;
}

void UTextureHandle::execSetTexture(FFrame& Stack, void* const)
{
    guard(UTextureHandle::execSetTexture);
    // The FString parameter selects the SetTexture overload that takes a name;
    // execSetTextureWithObject selects the one that takes a UTexture pointer.
    RunOnTextureWith<FString>(Stack, HandleWindow(this), [](NCTextureCtrl* Texture, const FString& Name) {
        Texture->SetTexture(Name);
    });
    unguard;
}

void UTextureHandle::execSetTextureCtrlType(FFrame& Stack, void* const)
{
    guard(UTextureHandle::execSetTextureCtrlType);
    RunOnTextureWith<INT>(Stack, HandleWindow(this), [](NCTextureCtrl* Texture, INT Type) {
        Texture->SetTextureCtrlType(Type);
    });
    unguard;
}

void UTextureHandle::execSetTextureSize(FFrame& Stack, void* const)
{
    guard(UTextureHandle::execSetTextureSize);
    // USize and VSize are both INT, so swapping them would compile and merely exchange the two
    // dimensions.
    RunOnWindowWithInts(Stack, HandleWindow(this), [](NCWnd* Wnd, INT USize, INT VSize) {
        if (NCTextureCtrl* Texture = Cast<NCTextureCtrl>(Wnd))
            Texture->SetTextureSize(USize, VSize);
    });
    unguard;
}

void UTextureHandle::execSetTextureWithClanCrest(FFrame& Stack, void* const)
{
    guard(UTextureHandle::execSetTextureWithClanCrest);
    // The number goes on unchanged; what the script calls a clan crest is a pledge crest to the
    // control.
    RunOnTextureWith<INT>(Stack, HandleWindow(this), [](NCTextureCtrl* Texture, INT PledgeID) {
        Texture->SetTextureWithPledgeCrest(PledgeID);
    });
    unguard;
}

void UTextureHandle::execSetTextureWithObject(FFrame& Stack, void* const)
{
    guard(UTextureHandle::execSetTextureWithObject);
    // Object is handed over as it was read, null included.
    RunOnTextureWith<UTexture*>(Stack, HandleWindow(this), [](NCTextureCtrl* Texture, UTexture* Object) {
        Texture->SetTexture(Object);
    });
    unguard;
}

void UTextureHandle::execSetUV(FFrame& Stack, void* const)
{
    guard(UTextureHandle::execSetUV);
    SetUV(Stack, HandleWindow(this));
    unguard;
}

void UUIAPI_TEXTURECTRL::execGetTextureName(FFrame& Stack, void* const Result)
{
    guard(UUIAPI_TEXTURECTRL::execGetTextureName);
    // The temporary FNamedWindow is built as an argument, so the window's name is off Stack before
    // ReturnTextureName closes the parameter list. It lives until the whole call has ended, which
    // covers the lookup.
    ReturnTextureName(Stack, FNamedWindow(Stack), Result);
    unguard;
}

void UUIAPI_TEXTURECTRL::execSetTexture(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTURECTRL::execSetTexture);
    // The window's name is taken while the arguments are built and the texture's name later,
    // inside RunOnTextureWith, so the script passes them in that order.
    RunOnTextureWith<FString>(Stack, FNamedWindow(Stack), [](NCTextureCtrl* Texture, const FString& Name) {
        Texture->SetTexture(Name);
    });
    unguard;
}

void UUIAPI_TEXTURECTRL::execSetTextureCtrlType(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTURECTRL::execSetTextureCtrlType);
    RunOnTextureWith<INT>(Stack, FNamedWindow(Stack), [](NCTextureCtrl* Texture, INT Type) {
        Texture->SetTextureCtrlType(Type);
    });
    unguard;
}

void UUIAPI_TEXTURECTRL::execSetTextureWithClanCrest(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTURECTRL::execSetTextureWithClanCrest);
    RunOnTextureWith<INT>(Stack, FNamedWindow(Stack), [](NCTextureCtrl* Texture, INT PledgeID) {
        Texture->SetTextureWithPledgeCrest(PledgeID);
    });
    unguard;
}

void UUIAPI_TEXTURECTRL::execSetTextureWithObject(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTURECTRL::execSetTextureWithObject);
    RunOnTextureWith<UTexture*>(Stack, FNamedWindow(Stack), [](NCTextureCtrl* Texture, UTexture* Object) {
        Texture->SetTexture(Object);
    });
    unguard;
}

void UUIAPI_TEXTURECTRL::execSetUV(FFrame& Stack, void* const)
{
    guard(UUIAPI_TEXTURECTRL::execSetUV);
    SetUV(Stack, FNamedWindow(Stack));
    unguard;
}
