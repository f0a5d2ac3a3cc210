#include "platform/extra_fonts.h"

namespace vorn::platform {

void LoadExtraFonts() {}

struct FontIndexWarmUp::Reading {};

FontIndexWarmUp::FontIndexWarmUp() = default;

FontIndexWarmUp::~FontIndexWarmUp() = default;

} // namespace vorn::platform
