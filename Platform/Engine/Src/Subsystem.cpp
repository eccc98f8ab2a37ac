/*
 * Registers USubsystem under Core and gives it an empty Tick.
 */
#include "Subsystem.h"

IMPLEMENT_CLASS(USubsystem, 0, TEXT("Core"))

void USubsystem::Tick(FLOAT)
{
}
