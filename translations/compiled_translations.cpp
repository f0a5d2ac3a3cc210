/*
 * Looks a language up in the embedded table by its exact name, so "pt" does not match "pt_BR".
 */
#include "translations/compiled_translations.h"

namespace vorn::translations {

std::span<const unsigned char> Compiled(std::string_view language) {
    for (std::size_t i = 0; i < kEmbeddedCount; ++i)
        if (kEmbedded[i].m_language == language)
            return kEmbedded[i].m_bytes;
    return {};
}

} // namespace vorn::translations
