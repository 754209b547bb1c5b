// SPDX-License-Identifier: MIT
#include "beep_counter.h"

#include "platform/beep.h"

namespace quadrivo::test {

BeepCounter::BeepCounter(std::function<void()> alsoOnBeep)
    : m_heard(std::make_shared<Heard>(Heard{0, std::move(alsoOnBeep)}))
{
    setBeepHook([heard = m_heard] {
        // Counted before the callback runs, so a callback that reads count() already sees this
        // beep.
        ++heard->count;
        if (heard->alsoOnBeep)
            heard->alsoOnBeep();
    });
}

BeepCounter::~BeepCounter()
{
    // An earlier hook is not put back.
    setBeepHook(nullptr);
}

} // namespace quadrivo::test
