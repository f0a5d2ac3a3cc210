#include "platform/extra_fonts.h"

#include <dlfcn.h>

#include <thread>

namespace vorn::platform {

namespace {

// fontconfig's FcInit, from the copy Qt's font database brought into the
// process: linking the library again would put it into the program's own
// list of libraries, and every symbol the dynamic linker looks up at start
// would be looked for in it first (about 450,000 instructions).
using FcInitFunction = int (*)();

FcInitFunction FindFcInit() {
    return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
}

} // namespace

struct FontIndexWarmUp::Reading {
    // The configuration read here becomes fontconfig's current one, which
    // Qt's font database takes when it first asks.
    std::thread m_thread{[] {
        if (const FcInitFunction init = FindFcInit())
            init();
    }};
};

FontIndexWarmUp::FontIndexWarmUp() : m_reading(std::make_unique<Reading>()) {}

FontIndexWarmUp::~FontIndexWarmUp() {
    m_reading->m_thread.join();
}

} // namespace vorn::platform
