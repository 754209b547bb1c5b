// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace quadrivo {

// The system's default beep. Offscreen it is silent, so tests observe it through the hook.
void Beep();
void setBeepHook(std::function<void()> hook);

} // namespace quadrivo
