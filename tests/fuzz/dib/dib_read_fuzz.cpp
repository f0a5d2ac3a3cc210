// libFuzzer harness for the bitmap class: every input is tried as a bitmap
// file (Read) and as a packed bitmap in memory (AttachMemory). Whatever is
// accepted is decoded as the printer page would decode it, written back and
// read again; the sanitizers watch every byte of it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/page/dib_image.h"
#include "print/dib.h"
#include "print/report.h"
#include "print/report_message.h"
#include "tests/fuzz/check.h"

using vorn::fuzz::Check;

namespace vorn {

// The message boxes have nobody to show them to here, and their texts
// need no translation.
void ShowReportMessage(std::string_view) {}
std::string PrintingText(std::string_view text) {
    return std::string(text);
}

} // namespace vorn

namespace {

// Reads every byte the object claims, so that a claim past its memory shows.
void Exercise(const vorn::CDib& dib) {
    const vorn::page::DibView view = dib.View();
    unsigned sum = 0;
    for (std::uint8_t b : view.m_colorTable) {
        sum += b;
    }
    for (std::uint8_t b : view.m_bits) {
        sum += b;
    }
    volatile unsigned sink = sum;
    (void)sink;

    const QImage image = vorn::page::DibToImage(view);
    if (!image.isNull()) {
        Check(image.width() == dib.GetDimensions().cx);
        Check(image.height() == dib.GetDimensions().cy);
    }

    std::stringstream file;
    Check(dib.Write(file));
    vorn::CDib again;
    file.seekg(0);
    Check(again.Read(file));
    Check(again.ImageSize() == dib.ImageSize());
    Check(again.ColorEntries() == dib.ColorEntries());
    Check(again.GetDimensions() == dib.GetDimensions());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
        vorn::CDib dib;
        if (dib.Read(file)) {
            Exercise(dib);
        } else {
            Check(dib.IsEmpty());
        }
    }
    {
        vorn::CDib dib;
        if (dib.AttachMemory(data, size)) {
            Exercise(dib);
        } else {
            Check(dib.IsEmpty());
        }
    }
    return 0;
}
