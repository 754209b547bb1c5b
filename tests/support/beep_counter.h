// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

namespace quadrivo::test {

// Counts the beeps while it lives and takes its hook away when it goes, also when a failed
// ASSERT leaves the test early, so no later test beeps into a dead counter.
class BeepCounter {
public:
    // `alsoOnBeep` runs on every beep besides the count.
    explicit BeepCounter(std::function<void()> alsoOnBeep = {});
    ~BeepCounter();
    BeepCounter(const BeepCounter &) = delete;
    BeepCounter &operator=(const BeepCounter &) = delete;

    int count() const { return m_heard->count; }
    void reset() { m_heard->count = 0; }

private:
    // Shared with the hook, which must never reach into a counter that is gone.
    struct Heard {
        int count = 0;
        std::function<void()> alsoOnBeep;
    };
    std::shared_ptr<Heard> m_heard;
};

} // namespace quadrivo::test
