#pragma once
// The harnesses' assertion: a broken rule aborts, which libFuzzer reports as
// a crash together with the input that broke it.

#include <cstdlib>

namespace vorn::fuzz {

inline void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace vorn::fuzz
