// pandrel-host: the headless host program. For now it starts the platform, says what it is and exits.
#include "Core.h"
#include "Package.h"

#include <cstdio>

int main()
{
    debugf(TEXT("pandrel-host: headless host for the %s module"), GPackage);
    std::printf("pandrel-host: module %s loaded; nothing to run yet\n", FString(GPackage).ToUtf8().c_str());
    return 0;
}
