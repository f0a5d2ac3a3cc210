/*
 * Makes the warm-up do nothing; Reading is defined because unique_ptr needs a complete type to
 * destroy.
 */
#include "platform/extra_fonts.h"

namespace vorn::platform {

struct FontIndexWarmUp::Reading {};

FontIndexWarmUp::FontIndexWarmUp() = default;

FontIndexWarmUp::~FontIndexWarmUp() = default;

} // namespace vorn::platform
