#pragma once
// The program's texts in the user's language, for code without Qt (the
// exports and the command line): Tr(context, text) gives the translation of
// a text that lupdate collected from the same call, or the text itself.
// The process chooses where translations come from once, at start: the
// window hands over Qt's translators, the command line the compiled
// translation of its language. Until then, and for a text nobody
// translated, Tr gives the English text.

#include <initializer_list>
#include <string>
#include <string_view>

#include "language/mark.h"

namespace vorn::language {

// Looks up `text` of `context`; an empty result means "not translated".
// What it returns must stay valid for the rest of the process.
using Translator = std::string_view (*)(std::string_view context, std::string_view text);

// Sets the process's translator (nullptr: English). Called once at start,
// before any thread may call Tr.
void SetTranslator(Translator translator);

// `text` of `context` in the process's language; `text` itself where there
// is no translation. Valid for the rest of the process.
std::string_view Tr(std::string_view context, std::string_view text);

// `pattern` with %1 to %9 replaced by the arguments in one pass, as
// QString::arg does with its numbered places (a translation may reorder
// them); a place without an argument stays as it is.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace vorn::language
