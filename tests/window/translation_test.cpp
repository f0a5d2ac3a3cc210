// The window in another language: a translation installed before the window
// is made reaches the texts a person reads, each in the context that
// lupdate collects it from. The English window is every other test's.

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLabel>

#include "controls/skin_list_ctrl.h"
#include "platform/multiline_edit.h"
#include "platform/tool_tip_plus.h"
#include "table_translator.h"
#include "window/about_dlg.h"
#include "window_fixture.h"

namespace vorn {
namespace {

using test::TableTranslator;

// German, from the glossary, with a few words of its own.
const TableTranslator::Entry kGerman[] = {
    {"VornDialog", "&Clear", "&Leeren"},
    {"VornDialog", "&Speed and Torque", "&Drehzahl und Drehmoment"},
    {"VornDialog", "Voltage", "Spannung"},
    {"VornDialog", "Open Estimator>>>\n<<< Close Estimator",
     "Abschätzung öffnen>>>\n<<< Abschätzung schließen"},
    {"VornDialog", "User Manual, PDF Format", "Benutzerhandbuch, PDF-Format"},
    {"VornDialog", "PF", "cos φ"},
    {"VornDialog", "&License...", "&Lizenz..."},
    {"VornDialog", "&About Vorne...", "Ü&ber Vorne..."},
    {"Units", "newton-meter", "Newtonmeter"},
    {"EstimateList", "Copy Table", "Tabelle kopieren"},
    {"EstimateList", "Save Table As\u2026", "Tabelle speichern unter\u2026"},
    {"Fields", "Copy", "Kopieren"},
    {"Messages", "Unable to launch PDF viewer.", "Der PDF-Betrachter startet nicht."},
    {"Core", "Power Factor can not be larger than 1.0",
     "Der Leistungsfaktor kann nicht größer als 1,0 sein"},
    {"Core", "Infinity", "Unendlich"},
    {"AboutDialog", "About Vorn", "Über Vorn"},
    {"AboutDialog", "Copyright \u00a9 1998-2011 Halvern. All rights reserved.",
     "Copyright \u00a9 1998-2011 Halvern. Alle Rechte vorbehalten."},
    {"LicenseDialog", "Done", "Fertig"},
    {"LicenseDialog", "The English text of this agreement is the one that binds.",
     "Verbindlich ist der englische Text dieser Vereinbarung."},
};

class TranslatedWindow : public WindowTest {
protected:
    TableTranslator m_german{kGerman};

    QString ButtonText(int id) const {
        auto* button = m_dlg->Item<QAbstractButton>(id);
        return button ? button->text() : QString();
    }

    // The tip that the window shows for the control, once the mouse rests on it.
    QString TipOf(int id) {
        QTest::mouseMove(Item(id), Item(id)->rect().center());
        const platform::CToolTipPlus& tips = m_dlg->ToolTip();
        if (!QTest::qWaitFor([&] { return tips.ShownTip() != nullptr; }, 2000))
            return {};
        const QString text = tips.ShownTip()->text();
        QTest::mouseMove(m_dlg.get(), QPoint(m_dlg->width() - 2, m_dlg->height() - 2));
        return text;
    }

    // The entries of the menu that a right click on `target` opens.
    QStringList MenuOf(QWidget* target) {
        return AnswerMenu([target] {
            const QPoint at(5, 5);
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &click);
        });
    }
};

TEST_F(TranslatedWindow, ControlsShowTheirTranslatedCaptions) {
    Start();
    EXPECT_EQ(ButtonText(idc::kClear), "&Leeren");
    EXPECT_EQ(ButtonText(idc::kModeSpeedTorque), "&Drehzahl und Drehmoment");
    // A unit symbol stays as it is.
    EXPECT_EQ(ButtonText(idc::kSpeedRpm), "&rpm");
    // The window's caption is the program's name.
    EXPECT_EQ(m_dlg->windowTitle(), "Vorn Calculator");
    // The label, and the field it names for a screen reader.
    QStringList labels;
    for (const QLabel* label : m_dlg->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Spannung")) << labels.join(" | ").toStdString();
    EXPECT_EQ(Item(idc::kVoltage)->accessibleName(), "Spannung");
    EXPECT_EQ(Text(idc::kPFCaption), "cos φ");
}

TEST_F(TranslatedWindow, MoreLessButtonShowsBothTranslatedFaces) {
    Start(); // expanded, as at the first start
    EXPECT_EQ(ButtonText(idc::kMoreLess), "<<< Abschätzung schließen");
    Click(idc::kMoreLess);
    EXPECT_EQ(ButtonText(idc::kMoreLess), "Abschätzung öffnen>>>");
    EXPECT_FALSE(m_dlg->m_bExpanded);
    Click(idc::kMoreLess);
    EXPECT_EQ(ButtonText(idc::kMoreLess), "<<< Abschätzung schließen");
    EXPECT_TRUE(m_dlg->m_bExpanded);
}

TEST_F(TranslatedWindow, TooltipsAreTranslated) {
    Start();
    EXPECT_EQ(TipOf(idc::kHelp), "Benutzerhandbuch, PDF-Format");
    EXPECT_EQ(TipOf(idc::kTorqueNm), "Newtonmeter");
}

TEST_F(TranslatedWindow, ContextMenusAreTranslated) {
    Start(); // expanded, with the list in reach
    EXPECT_EQ(MenuOf(m_dlg->EstimateList().viewport()).join(" | ").toStdString(),
              "Tabelle kopieren | Tabelle speichern unter\u2026");
    EXPECT_EQ(MenuOf(Item(1035)).join(" | ").toStdString(), "Kopieren");
    Edit(idc::kSpeed)->setFocus();
    EXPECT_EQ(AnswerMenu([&] { QTest::keyClick(Focus(), Qt::Key_Menu); }).join(" | ").toStdString(),
              "&Lizenz... | Ü&ber Vorne...");
}

TEST_F(TranslatedWindow, MessagesAreTranslated) {
    QTemporaryDir empty;
    Start();
    m_dlg->m_manualFolders = {empty.path() + QLatin1Char('/')};
    Click(idc::kHelp);
    Click(idc::kSupplySingle);
    Replace(idc::kPowerFactor, "1.5");
    const std::vector<std::string> expected = {
        "Der PDF-Betrachter startet nicht.", "Der Leistungsfaktor kann nicht größer als 1,0 sein"};
    EXPECT_EQ(m_messages, expected);
}

TEST_F(TranslatedWindow, NumberWordIsShownTranslatedAndKeptInEnglish) {
    Start();
    Replace(idc::kSpeed, "1e400");
    Replace(idc::kTorque, "1e400");
    EXPECT_EQ(Text(idc::kPower), "Unendlich");
    // Read back, the state holds the calculation's own word.
    ASSERT_TRUE(m_dlg->DoDataExchange(true));
    EXPECT_EQ(m_dlg->State().m_strPower, "Infinity");
}

TEST_F(TranslatedWindow, AboutBoxIsTranslated) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "Über Vorn");
    QStringList labels;
    for (const QLabel* label : about.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Copyright \u00a9 1998-2011 Halvern. Alle Rechte vorbehalten."))
        << labels.join(" | ").toStdString();
    // The address stays.
    EXPECT_TRUE(labels.contains("www.halvern.example"));
}

// The agreement itself stays English; a translated program says above it
// which text binds, and an English one does not.
TEST_F(WindowTest, AgreementStaysEnglishWithTheBindingNoticeOnlyWhenTranslated) {
    const auto shown = [] {
        CLicense license;
        license.OnInitDialog();
        return license.Item<platform::CMultiLineEdit>(1017)->Text().toStdString();
    };
    const std::string english = shown();
    EXPECT_EQ(english.rfind("Vorn Calculator End-User Agreement\r\n\r\n1. ", 0), 0u);

    const TableTranslator german{kGerman};
    const std::string translated = shown();
    EXPECT_EQ(translated.rfind("Verbindlich ist der englische Text dieser Vereinbarung.\r\n\r\n"
                               "Vorn Calculator End-User Agreement\r\n\r\n1. ",
                               0),
              0u)
        << translated.substr(0, 120);
    CLicense license;
    EXPECT_EQ(license.Item<QAbstractButton>(1)->text(), "Fertig");
}

} // namespace
} // namespace vorn
