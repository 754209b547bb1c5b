// SPDX-License-Identifier: MIT
#include "platform/beep.h"

#include <QApplication>

namespace quadrivo {

namespace {
std::function<void()> &beepHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void Beep()
{
    // Calling an empty std::function would throw, so without a hook only the system beep runs.
    if (beepHook())
        beepHook()();
    QApplication::beep();
}

// Replaces the earlier hook; an empty function removes it.
void setBeepHook(std::function<void()> hook)
{
    beepHook() = std::move(hook);
}

} // namespace quadrivo
