// libFuzzer harness for the stored window position: any bytes as the value
// of "position". Besides crashes and undefined behaviour it checks that a
// position read always shows the window and keeps the size, and that what is
// read is written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/window_position.h"
#include "tests/fuzz/check.h"

using vorn::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr int kWidth = 531;
    constexpr int kHeight = 412;

    const vorn::WindowPosition read = vorn::ParsePosition(text, kWidth, kHeight);
    Check(read.m_nShowCmd > vorn::SW_HIDE && read.m_nShowCmd <= vorn::SW_MAX);
    Check(static_cast<long long>(read.m_nRight) - read.m_nLeft <= kWidth);
    Check(static_cast<long long>(read.m_nBottom) - read.m_nTop <= kHeight);

    const std::string written = vorn::FormatPosition(read);
    Check(written.size() <= 99);
    Check(vorn::ParsePosition(written, kWidth, kHeight) == read);

    // Whatever the live window reports, what is stored reads back the same.
    const vorn::WindowPosition stored = vorn::PositionToStore(read, vorn::SW_SHOW);
    const vorn::WindowPosition again =
        vorn::ParsePosition(vorn::FormatPosition(stored), kWidth, kHeight);
    Check(again.m_nFlags == stored.m_nFlags && again.m_nShowCmd == stored.m_nShowCmd);
    Check(again.m_nLeft == stored.m_nLeft && again.m_nTop == stored.m_nTop);
    return 0;
}
