// The "&Print" command up to the print dialog. The dialog is answered by the
// test; a test that opens a printer is a fault of the test, so only the
// cancel path runs here, and the page itself is tested on other pages. The
// dialog comes from the printing module: without it, Print and the PDF file
// say which file is wanted and why it could not be loaded.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "file_faults.h"
#include "print/printing.h"
#include "print/report.h"
#include "print_fixture.h"
#include "report_states.h"

using namespace vorn;

namespace {

// Answers the modal dialogs that open while it lives: a print dialog with
// `answer`, anything else is closed and fails the test. A dialog still open
// after ten seconds fails the test too, so that nothing hangs.
class ModalDialogWatch {
public:
    explicit ModalDialogWatch(std::function<void(QPrintDialog&)> answer)
        : m_answer(std::move(answer)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Check(); });
        m_timer.start();
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_deadline, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal dialog stayed open";
                modal->close();
            }
        });
        m_deadline.start(10000);
    }

    int PrintDialogs() const { return m_nPrintDialogs; }

private:
    void Check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            ++m_nPrintDialogs;
            m_answer(*dialog);
            return;
        }
        ADD_FAILURE() << "unexpected modal dialog " << modal->metaObject()->className();
        modal->close();
    }

    std::function<void(QPrintDialog&)> m_answer;
    QTimer m_timer;
    QTimer m_deadline;
    int m_nPrintDialogs = 0;
};

TEST_F(PrintTest, CancelledPrintDialogPrintsAndSaysNothing) {
    if (const auto why = faults::AnswerPrintDialog())
        GTEST_SKIP() << *why;
    const CCalcState state = MakeState("1750", "10", {SupplyType::DC, "24", ""});
    ReportMembers members;
    members.m_strTorqueHeadline = "as before";

    ModalDialogWatch watch([](QPrintDialog& dialog) {
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
        // A PDF file is offered only where there is no printer to print on.
        EXPECT_EQ(dialog.testOption(QAbstractPrintDialog::PrintToFile),
                  QPrinterInfo::availablePrinters().isEmpty());
        EXPECT_EQ(dialog.printer()->docName(), QStringLiteral("Vorn Plus Printout"));
        dialog.reject();
    });
    PrintReport(nullptr, state, true, members);

    EXPECT_EQ(watch.PrintDialogs(), 1);
    EXPECT_EQ(members.m_strTorqueHeadline, "as before"); // no page was drawn
    EXPECT_TRUE(members.m_bitmaps.m_dibBanner.IsEmpty());
    EXPECT_FALSE(members.m_strPrintDate.empty()); // dated before the dialog
}

// The module that the tests load otherwise is put back whatever happens.
class WithoutTheModule : public PrintTest {
protected:
    void TearDown() override {
        SetPrintingModuleFile(QStringLiteral(VORN_PRINTING_MODULE_FILE));
        PrintTest::TearDown();
    }
    QTemporaryDir m_dir;
};

TEST_F(WithoutTheModule, PrintAndThePdfFileSayWhichFileAndWhy) {
    ASSERT_TRUE(m_dir.isValid());
    QFile text(m_dir.filePath(QStringLiteral("not a module")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("printing\n");
    text.close();
    struct Case {
        const char* m_szName;
        QString m_file;
        std::string m_strReason; // empty: the system's own words, whatever they are
    };
    const Case cases[] = {
        {"missing", m_dir.filePath(QStringLiteral("vorn_printing.module")), "the file is missing"},
        {"no module", text.fileName(), ""},
    };
    const CCalcState state = MakeState("1750", "10", {SupplyType::DC, "24", ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_szName);
        SetPrintingModuleFile(c.m_file);
        const std::string start =
            "Printing is not available: " + QDir::toNativeSeparators(c.m_file).toStdString() +
            " could not be loaded (";
        ReportMembers members;
        members.m_strTorqueHeadline = "as before";
        ModalDialogWatch watch([](QPrintDialog& dialog) { dialog.reject(); });
        PrintReport(nullptr, state, true, members);
        const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
        EXPECT_FALSE(WriteReportPdf(pdf, state, true, members));

        EXPECT_EQ(watch.PrintDialogs(), 0);
        EXPECT_EQ(members.m_strTorqueHeadline, "as before"); // no page was drawn
        EXPECT_FALSE(QFileInfo::exists(pdf));
        ASSERT_EQ(Messages().size(), 2u);
        EXPECT_EQ(Messages()[0], Messages()[1]);
        const std::string& message = Messages()[0];
        if (!c.m_strReason.empty()) {
            EXPECT_EQ(message, start + c.m_strReason + ").");
        } else {
            EXPECT_EQ(message.substr(0, start.size()), start);
            EXPECT_GT(message.size(), start.size() + 2) << message; // a reason is given
            EXPECT_TRUE(message.ends_with(").")) << message;
        }
        ClearMessages();
    }
}

} // namespace
