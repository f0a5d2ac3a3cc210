/*
 * Holds one process-wide translator function that Tr asks first, falling back to the given text,
 * and fills numbered places for Arg.
 */
#include "language/translate.h"

#include <atomic>

namespace vorn::language {
namespace {

std::atomic<Translator> g_translator = nullptr;

} // namespace

void SetTranslator(Translator translator) {
    // Pairs with the acquire in Tr: a thread that sees the pointer also sees what was written
    // before this store.
    g_translator.store(translator, std::memory_order_release);
}

std::string_view Tr(std::string_view context, std::string_view text) {
    if (const Translator translator = g_translator.load(std::memory_order_acquire)) {
        if (const std::string_view found = translator(context, text); !found.empty())
            return found;
    }
    return text;
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next >= '1' && next <= '9') {
                // With two arguments %2 gives n = 1 and is replaced; %3 gives n = 2 and is copied
                // unchanged.
                const auto n = static_cast<std::size_t>(next - '1');
                if (n < args.size()) {
                    out += *(args.begin() + n);
                    ++i;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

} // namespace vorn::language
