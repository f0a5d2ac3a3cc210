// The pseudo-language accents every letter of every text it translates, so
// a walk over every widget of every dialog finds any text the program
// forgot to mark: it is the one still written in plain letters.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include <string>
#include <vector>

#include "window/about_dlg.h"
#include "window/dlg_title_notes.h"
#include "window/precision_dlg.h"
#include "window_fixture.h"

namespace vorn {
namespace {

// What stays as it is in every language: unit symbols, the program's and
// the maker's names and addresses. Every other letter of a text is
// accented in the pseudo-language, so a plain letter left once these are
// taken out belongs to a text nobody marked.
QString WithoutKeptWords(QString text) {
    static const QRegularExpression kept(QStringLiteral(
        "\\b(rpm|rad/s|oz-in|lb-in|lb-ft|g-cm|kg-cm|dyn-cm|mN-m|N-cm|N-m|W|kW|hp|kWh)\\b"
        "|Vorn Calculator|Vorn|Halvern|(mailto:)?sales@halvern\\.example"
        "|(https?://)?www\\.halvern\\.example"));
    return text.remove(kept);
}

// A mnemonic keeps its plain letter so that Alt still reaches it, and it
// may sit inside a unit symbol ("r&ad/s"): the text counts as plain only
// if it is plain both with the mnemonic's "&" dropped and with its letter.
bool Unaccented(const QString& text) {
    static const QRegularExpression plainLetter(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression mnemonic(QStringLiteral("&."));
    return WithoutKeptWords(QString(text).remove(u'&')).contains(plainLetter) &&
           WithoutKeptWords(QString(text).remove(mnemonic)).contains(plainLetter);
}

// Every text a person reads on the widget and its children, as
// "where: text", that is neither bracketed nor one that stays.
std::vector<std::string> Unmarked(QWidget* top, const char* dialog) {
    std::vector<std::string> found;
    const auto check = [&](const QString& text, const char* what, QWidget* w) {
        if (!Unaccented(text))
            return;
        found.push_back(std::string(dialog) + ", " + what + " of " + w->metaObject()->className() +
                        ": \"" + text.toStdString() + "\"");
    };
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        if (w->isWindow())
            check(w->windowTitle(), "title", w);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            check(b->text(), "text", w);
        if (auto* g = qobject_cast<QGroupBox*>(w))
            check(g->title(), "title", w);
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull())
            check(l->text(), "text", w);
        check(w->toolTip(), "tooltip", w);
        check(w->accessibleName(), "name", w);
        check(w->accessibleDescription(), "description", w);
    }
    return found;
}

class PseudoLanguage : public LanguageWindowTest {
protected:
    const char* Language() const override { return "en_XA"; }
};

TEST_F(PseudoLanguage, LeavesNoPlainTextInAnyDialog) {
    std::vector<std::string> found = Unmarked(&Start(), "the calculator window");
    CPrecisionDlg precision;
    precision.OnInitDialog();
    CDlgTitleNotes notes;
    notes.OnInitDialog();
    CAboutDlg about;
    about.OnInitDialog();
    CLicense license;
    license.OnInitDialog();
    for (auto [dialog, name] : {std::pair<QWidget*, const char*>{&precision, "Set Precision"},
                                {&notes, "Title and Notes"},
                                {&about, "About"},
                                {&license, "License"}}) {
        const std::vector<std::string> more = Unmarked(dialog, name);
        found.insert(found.end(), more.begin(), more.end());
    }
    for (const std::string& text : found)
        ADD_FAILURE() << text;
}

} // namespace
} // namespace vorn
