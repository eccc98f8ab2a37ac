/*
 * Registers a commandlet class whose Main ignores its argument and returns 0.
 */
#include "Commandlet.h"

IMPLEMENT_CLASS(UCommandlet, 0, TEXT("Core"))

INT UCommandlet::Main(const TCHAR*)
{
    return 0;
}
