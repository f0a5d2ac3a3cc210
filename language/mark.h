#pragma once
// Marks a text for translation where it stands in a table or is handed on
// in English (a message of the calculation core, say): Qt's lupdate
// collects TrNoop(context, text) like QT_TRANSLATE_NOOP, and whoever shows
// the text translates it in the same context (language::Tr, or
// QCoreApplication::translate in the window). Needs no library.

#include <string_view>

namespace vorn::language {

consteval std::string_view TrNoop(std::string_view /*context*/, std::string_view text) {
    return text;
}

} // namespace vorn::language
