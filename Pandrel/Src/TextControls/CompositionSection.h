// One flag section of an IMM composition update, in a guard of its own: an exception passing
// through it is logged under the class, "OnImeComposition", the flag's name and whether the system
// takes wide strings ("Class::OnImeComposition::GCS_COMPSTR::Unicode" or "...::NotUnicode").
#pragma once

#include "Guard.h"

#define IME_COMPOSITION_SECTION(Class, Flag, Statement)        \
    do                                                         \
    {                                                          \
        if (IsUnicodeIMM())                                    \
        {                                                      \
            guard(Class::OnImeComposition::Flag::Unicode);     \
            Statement;                                         \
            unguard;                                           \
        }                                                      \
        else                                                   \
        {                                                      \
            guard(Class::OnImeComposition::Flag::NotUnicode);  \
            Statement;                                         \
            unguard;                                           \
        }                                                      \
    } while (0)
