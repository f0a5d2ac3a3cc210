// The window program's translations: its own texts, Qt's buttons, and the
// texts of the code without Qt, all in the language installed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "language/translate.h"
#include "platform/translations.h"

namespace vorn {
namespace {

// The installed language is state of the whole process, so each test installs one and then reads
// texts back by separate routes: Qt's translate, language::Tr and a button that Qt labels itself.
class Translations : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so the next test starts in English.
    ~Translations() override { platform::InstallTranslations("en"); }

    // A new box for each call takes its label under the language installed at that moment; the
    // returned copy outlives the box and its button.
    static QString CancelButton() {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }
};

TEST_F(Translations, GermanReachesOwnTextsQtsButtonsAndTheCodeWithoutQt) {
    ASSERT_TRUE(platform::InstallTranslations("de"));
    EXPECT_EQ(platform::InstalledLanguage(), "de");
    EXPECT_EQ(QCoreApplication::translate("Printing", "the file is missing"), "die Datei fehlt");
    EXPECT_EQ(language::Tr("Printing", "the file is missing"), "die Datei fehlt");
    EXPECT_EQ(CancelButton(), "Abbrechen");
    // A text nobody translated stays as it is.
    EXPECT_EQ(language::Tr("Printing", "no such text"), "no such text");
}

TEST_F(Translations, EnglishAndUnknownLanguagesLeaveEveryTextEnglish) {
    // Japanese goes first so that the loop's first pass has a translation to remove.
    ASSERT_TRUE(platform::InstallTranslations("ja"));
    EXPECT_EQ(language::Tr("Printing", "the file is missing"), "ファイルがありません");
    for (const char* language : {"en", "", "xx", "de_AT"}) {
        SCOPED_TRACE(language);
        // "en" and "" succeed; "xx" and "de_AT" return false, with no fallback from "de_AT" to
        // "de".
        EXPECT_EQ(platform::InstallTranslations(language),
                  std::string_view(language) != "xx" && std::string_view(language) != "de_AT");
        EXPECT_EQ(platform::InstalledLanguage(), "en");
        EXPECT_EQ(QCoreApplication::translate("Printing", "the file is missing"),
                  "the file is missing");
        EXPECT_EQ(language::Tr("Printing", "the file is missing"), "the file is missing");
        EXPECT_EQ(CancelButton(), "Cancel");
    }
}

} // namespace
} // namespace vorn
