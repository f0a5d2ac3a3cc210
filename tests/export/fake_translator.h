#pragma once
// A translator for tests: a small table of texts in another language, set
// for the life of a scope, so that a test reads what a user of that
// language would.

#include <map>
#include <string_view>
#include <utility>

#include "language/translate.h"

namespace vorn::testing_support {

// (context, English) -> translation.
using TranslationTable = std::map<std::pair<std::string_view, std::string_view>, std::string_view>;

class FakeTranslator {
public:
    explicit FakeTranslator(const TranslationTable& table) {
        s_table = &table;
        language::SetTranslator(&Look);
    }
    ~FakeTranslator() {
        language::SetTranslator(nullptr);
        s_table = nullptr;
    }
    FakeTranslator(const FakeTranslator&) = delete;
    FakeTranslator& operator=(const FakeTranslator&) = delete;

private:
    static std::string_view Look(std::string_view context, std::string_view text) {
        if (!s_table)
            return {};
        const auto found = s_table->find({context, text});
        return found == s_table->end() ? std::string_view() : found->second;
    }

    static inline const TranslationTable* s_table = nullptr;
};

} // namespace vorn::testing_support
