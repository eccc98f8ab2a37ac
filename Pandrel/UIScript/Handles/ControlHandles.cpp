// The handle classes of the controls whose natives are still to come: each registers here until
// its control brings its natives and its own source.
#include "Handles/UPropertyControllerHandle.h"
#include "Handles/USceneCameraCtrlHandle.h"
#include "Handles/USceneMusicCtrlHandle.h"
#include "Handles/USceneNpcCtrlHandle.h"
#include "Handles/UScenePcCtrlHandle.h"
#include "Handles/USceneScreenCtrlHandle.h"
#include "Handles/UWebBrowserHandle.h"

IMPLEMENT_SCRIPT_CLASS(UPropertyControllerHandle)
IMPLEMENT_SCRIPT_CLASS(USceneCameraCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(USceneMusicCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(USceneNpcCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(UScenePcCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(USceneScreenCtrlHandle)
IMPLEMENT_SCRIPT_CLASS(UWebBrowserHandle)
