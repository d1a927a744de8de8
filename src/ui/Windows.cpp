/*
 * Remembers the Windows object while it lives, for instance() to return or throw.
 */
#include "ui/Windows.h"

namespace {
Windows* current = nullptr;
}

Windows::Windows()
{
    current = this;
}

Windows::~Windows()
{
    current = nullptr;
}

Windows& Windows::instance()
{
    if (!current)
        throw Error("Ana pencere açık değil.");
    return *current;
}
