#include "platform/extra_fonts.h"

namespace vorn::platform {

void LoadExtraFonts() {}

} // namespace vorn::platform
