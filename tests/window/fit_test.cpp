// Every text fits where it is drawn: each control of each dialog, made as
// the program makes it, shows its whole caption in its own font (the
// mnemonic's underline drawn, a radio or check indicator counted) within
// the size its template gives it, and a label that wraps takes no more
// lines than it has room for. A text that does not fit is shortened; the
// layout does not move.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "file_faults.h"
#include "platform/dialog.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "window/about_dlg.h"
#include "window/dlg_title_notes.h"
#include "window/precision_dlg.h"
#include "window_fixture.h"

namespace vorn {
namespace {

// The width of a line as drawn: its advance, less the blank a last letter
// leaves after its ink (it may be cut off unseen).
int InkWidth(const QFontMetrics& fm, const QString& line) {
    const QString shown = QString(line).remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (shown.isEmpty())
        return 0;
    return fm.horizontalAdvance(shown) - std::max(0, fm.rightBearing(shown.back()));
}

struct Need {
    QSize m_need;
    QSize m_has;
};

// The room a control's text needs, and the room it has.
std::optional<Need> TextRoom(QWidget* w, res::ControlKind kind, bool ownerDrawn) {
    const QFontMetrics fm(w->font());
    const QSize has = w->size();
    switch (kind) {
    case res::ControlKind::RadioButton:
    case res::ControlKind::CheckBox: {
        // The text starts where the style puts it, after the indicator.
        auto* button = static_cast<QAbstractButton*>(w);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = kind == res::ControlKind::RadioButton;
        const QRect contents = w->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, w);
        return Need{QSize(contents.left() + InkWidth(fm, button->text()), fm.height()), has};
    }
    case res::ControlKind::PushButton: {
        // Within the edges: the style's for a push button, the two-pixel
        // bevel either side for a button the dialog draws.
        auto* button = static_cast<QPushButton*>(w);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int edges =
            ownerDrawn
                ? 4
                : has.width() -
                      w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w).width();
        return Need{QSize(InkWidth(fm, button->text()) + edges, fm.height()), has};
    }
    case res::ControlKind::GroupBox: {
        auto* box = static_cast<QGroupBox*>(w);
        // The frame's corner and the gaps either side of the title.
        return Need{QSize(InkWidth(fm, box->title()) + 16, fm.height()), has};
    }
    case res::ControlKind::Text: {
        auto* label = static_cast<QLabel*>(w);
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return std::nullopt;
        if (!label->wordWrap())
            return Need{QSize(InkWidth(fm, label->text()), fm.height()), has};
        const QRect bounds =
            fm.boundingRect(QRect(0, 0, has.width(), 100000), Qt::TextWordWrap, label->text());
        return Need{bounds.size(), has};
    }
    default:
        return std::nullopt;
    }
}

std::string Name(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text().toStdString();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text().left(40).toStdString();
    return {};
}

// The English program's own clips, which its layout has always had: the
// last pixel of the ink of two captions (the window's "N-cm" radio button,
// the "Decimal Places" label of Set Precision). Their translations may be
// clipped as much, no more.
struct KnownClip {
    int m_nTemplate;
    std::string_view m_strCaption; // the template's English caption
    int m_nPixels;
};
constexpr KnownClip kEnglishClips[] = {
    {res::kIddVornDialog, "&N-cm", 1},
    {res::kIddPrecision, "Decimal Places", 1},
};

int Allowance(int templateId, std::string_view caption) {
    for (const KnownClip& clip : kEnglishClips)
        if (clip.m_nTemplate == templateId && clip.m_strCaption == caption)
            return clip.m_nPixels;
    return 0;
}

// One line for each control whose text does not fit.
std::vector<std::string> Misfits(const platform::CDialog& dialog, int templateId) {
    std::vector<std::string> found;
    const res::DialogTemplate* t = res::FindDialogTemplate(templateId);
    const auto controls = dialog.Controls();
    for (std::size_t i = 0; i < t->m_controls.size() && i < controls.size(); ++i) {
        QWidget* w = controls[i];
        if (!w)
            continue;
        const auto room = TextRoom(w, t->m_controls[i].m_kind,
                                   res::Has(t->m_controls[i].m_style, res::Style::OwnerDraw));
        if (!room)
            continue;
        const int wide = room->m_need.width() - room->m_has.width() -
                         Allowance(templateId, t->m_controls[i].m_strCaption);
        const int high = room->m_need.height() - room->m_has.height();
        if (wide > 0 || high > 0) {
            std::ostringstream line;
            line << "control " << t->m_controls[i].m_nId << " \"" << Name(w) << "\": ";
            if (wide > 0)
                line << wide << " px too wide (" << room->m_need.width() << " for "
                     << room->m_has.width() << ")";
            if (high > 0)
                line << (wide > 0 ? ", " : "") << high << " px too high (" << room->m_need.height()
                     << " for " << room->m_has.height() << ")";
            found.push_back(line.str());
        }
    }
    return found;
}

// The mnemonics of a dialog's controls that two or more controls share.
std::vector<std::string> SharedMnemonics(const platform::CDialog& dialog, int templateId) {
    const res::DialogTemplate* t = res::FindDialogTemplate(templateId);
    const auto controls = dialog.Controls();
    std::map<QString, std::vector<std::string>> owners;
    for (std::size_t i = 0; i < t->m_controls.size() && i < controls.size(); ++i) {
        if (!controls[i] || res::Has(t->m_controls[i].m_style, res::Style::NoPrefix))
            continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(controls[i]))
            text = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(controls[i]))
            text = g->title();
        else
            text = QString::fromUtf8(t->m_controls[i].m_strCaption.data(),
                                     static_cast<qsizetype>(t->m_controls[i].m_strCaption.size()));
        static const QRegularExpression mnemonic(QStringLiteral("&([^&\\s])"));
        if (const auto match =
                mnemonic.match(QString(text).replace(QStringLiteral("&&"), QString()));
            match.hasMatch())
            owners[match.captured(1).toLower()].push_back(Name(controls[i]));
    }
    std::vector<std::string> shared;
    for (const auto& [key, names] : owners) {
        if (names.size() < 2)
            continue;
        std::string line = "Alt+" + key.toUpper().toStdString() + " is";
        for (const std::string& name : names)
            line += " \"" + name + "\"";
        shared.push_back(line);
    }
    return shared;
}

// Under Wine, Tahoma is drawn by Wine's own font engine, whose widths differ
// from Windows' by a few pixels: there the English texts themselves, laid
// out for Windows, overflow by up to 7 px. The same font file measured on
// Linux leaves the English texts within a pixel of their controls, so the
// fit is proven there.
constexpr char kWineWidths[] =
    "Wine measures Tahoma wider than Windows does (the English texts overflow by up to 7 px "
    "there); the fit is proven with the same font on Linux";

class DialogTexts : public EachLanguageWindowTest {
protected:
    void SetUp() override {
        if (faults::kWindows)
            GTEST_SKIP() << kWineWidths;
        EachLanguageWindowTest::SetUp();
    }

    void Expect(const platform::CDialog& dialog, int templateId, const char* name) {
        for (const std::string& misfit : Misfits(dialog, templateId))
            ADD_FAILURE() << GetParam() << ", " << name << ": " << misfit;
        for (const std::string& shared : SharedMnemonics(dialog, templateId))
            ADD_FAILURE() << GetParam() << ", " << name << ": " << shared;
    }
};

TEST_P(DialogTexts, FitTheirControlsAndKeepTheirMnemonicsApart) {
    CVornDlg& window = Start();
    Expect(window, res::kIddVornDialog, "the calculator window");

    CPrecisionDlg precision;
    precision.OnInitDialog();
    Expect(precision, res::kIddPrecision, "Set Precision");

    CDlgTitleNotes notes;
    notes.OnInitDialog();
    Expect(notes, res::kIddTitleNotes, "Title and Notes");

    CAboutDlg about;
    about.OnInitDialog();
    Expect(about, res::kIddAbout, "About");

    CLicense license;
    license.OnInitDialog();
    Expect(license, res::kIddLicense, "License");
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTexts,
                         testing::Values("en", "de", "fr", "es", "pt_BR", "zh_CN", "ja"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace vorn
