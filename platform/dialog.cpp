#include "platform/dialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>

#include "platform/edit.h"
#include "platform/extra_fonts.h"
#include "platform/font_height.h"
#include "platform/multiline_edit.h"
#include "platform/qt_text.h"
#include "platform/radio_button.h"
#include "platform/updown.h"
#include "res/resources.h"

namespace vorn::platform {

using res::ControlKind;
using res::Style;

namespace {

// The commands of the OK and Cancel buttons.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// Rounded a * b / c, as dialog-unit conversion is done.
int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>((p >= 0 ? p + c / 2 : p - c / 2) / c);
}

} // namespace

DialogBaseUnits BaseUnits(const QFont& font) {
    // Measuring a font means loading it; every dialog of the program uses
    // the same one or two, so each is measured once.
    static QHash<QString, DialogBaseUnits> measured;
    const QString key = font.key();
    if (const auto it = measured.constFind(key); it != measured.constEnd())
        return *it;
    const QFontMetrics fm(font);
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int height = CellHeight(font);
    const DialogBaseUnits units{(fm.horizontalAdvance(letters) + 26) / 52,
                                height > 0 ? height : fm.height()};
    measured.insert(key, units);
    return units;
}

QRect DialogToPixels(const res::DialogRect& rect, DialogBaseUnits units) {
    return {MulDiv(rect.x, units.cx, 4), MulDiv(rect.y, units.cy, 8), MulDiv(rect.cx, units.cx, 4),
            MulDiv(rect.cy, units.cy, 8)};
}

QFont TemplateFont(const res::DialogTemplate& dialog) {
    LoadExtraFonts();
    QString face = ToQString(dialog.m_strFontFace);
    // The name that stands for the system's dialog font.
    if (face == QLatin1String("MS Shell Dlg") || face == QLatin1String("MS Shell Dlg 2"))
        face = QStringLiteral("Tahoma");
    // The list of installed faces does not change while the program runs.
    static const QStringList families = QFontDatabase::families();
    QFont font;
    if (families.contains(face))
        font.setFamily(face);
    else
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The size in whole pixels, as the template's layout was made with.
    const int points = dialog.m_nFontPoints > 0 ? dialog.m_nFontPoints : 8;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    font.setPixelSize(std::max(1, qRound(points * dpi / 72.0)));
    return font;
}

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent) {
    m_template = res::FindDialogTemplate(templateId);
    Q_ASSERT(m_template);
    setWindowTitle(TemplateText(m_template->m_strCaption));
    setFont(TemplateFont(*m_template));
    m_units = BaseUnits(font());
    const QRect client = MapDialogRect({0, 0, m_template->m_nWidth, m_template->m_nHeight});
    setFixedSize(client.size());
}

QString CDialog::TemplateText(std::string_view text) const {
    return Translated(m_template->m_strContext, text);
}

namespace {

// A text field lays out its empty text as it is made, before it takes the
// font of its dialog: in the application's font, which a dialog with a font
// of its own otherwise never shows. Loading that font as well cost about
// as much as the dialog's own; while the controls are made, the
// application's font is the dialog's. Only the application's default
// changes (no widget is told), and it is put back as it was.
class ApplicationFontWhileMade {
public:
    explicit ApplicationFontWhileMade(const QFont& font) : m_saved(QGuiApplication::font()) {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFontWhileMade() { QGuiApplication::setFont(m_saved); }
    ApplicationFontWhileMade(const ApplicationFontWhileMade&) = delete;
    ApplicationFontWhileMade& operator=(const ApplicationFontWhileMade&) = delete;

private:
    const QFont m_saved;
};

} // namespace

void CDialog::CreateControls() {
    const ApplicationFontWhileMade fieldFont(font());
    QButtonGroup* group = nullptr;
    int groupFirst = 0;
    int groupIndex = 0;
    for (const res::DialogControl& c : m_template->m_controls) {
        QWidget* w = CreateControl(c);
        m_controls.push_back(w);
        if (!w)
            continue;
        if (c.m_nId != res::kNoId && !m_byId.contains(c.m_nId))
            m_byId.insert(c.m_nId, w);
        if (w->parentWidget() != this)
            w->setParent(this);
        w->setObjectName(c.m_nId == res::kNoId ? QString() : QString::number(c.m_nId));
        if (c.m_kind != ControlKind::Bitmap)
            w->setGeometry(MapDialogRect(c.m_rect));
        else
            w->move(MapDialogRect(c.m_rect).topLeft()); // a bitmap keeps its own size
        // A child of a dialog not yet shown is shown with it; showing it
        // now would only polish it early, and its later changes of colour
        // and state with it.
        if (res::Has(c.m_style, Style::Hidden))
            w->hide();
        w->setEnabled(!res::Has(c.m_style, Style::Disabled));

        if (c.m_kind == ControlKind::RadioButton) {
            if (!group || res::Has(c.m_style, Style::Group)) {
                group = new QButtonGroup(this);
                groupFirst = c.m_nId;
                groupIndex = 0;
                m_radioGroups.emplace_back(groupFirst, group);
            }
            group->addButton(static_cast<QAbstractButton*>(w), groupIndex++);
        } else {
            group = nullptr;
        }

        if (auto* updown = qobject_cast<CUpDown*>(w);
            updown && res::Has(c.m_style, Style::AutoBuddy)) {
            // The field before it in template order is its buddy.
            CEdit* buddy = m_controls.size() >= 2
                               ? qobject_cast<CEdit*>(m_controls[m_controls.size() - 2])
                               : nullptr;
            updown->SetBuddy(buddy, res::Has(c.m_style, Style::AlignRight));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->installEventFilter(this);
            if (c.m_nId == kIdOk)
                connect(button, &QAbstractButton::clicked, this, &CDialog::OnOK);
            else if (c.m_nId == kIdCancel)
                connect(button, &QAbstractButton::clicked, this, &QDialog::reject);
        }

        // Only tab stops are reached by Tab; other controls take the focus
        // when clicked, labels and pictures never.
        const bool focusable =
            c.m_kind == ControlKind::Edit || c.m_kind == ControlKind::PushButton ||
            c.m_kind == ControlKind::RadioButton || c.m_kind == ControlKind::CheckBox ||
            c.m_kind == ControlKind::ListView;
        const Qt::FocusPolicy policy = res::Has(c.m_style, Style::TabStop) ? Qt::StrongFocus
                                       : focusable                         ? Qt::ClickFocus
                                                                           : Qt::NoFocus;
        if (auto* radio = qobject_cast<CRadioButton*>(w))
            radio->KeepFocusPolicy(policy);
        else
            w->setFocusPolicy(policy);
    }
    NameFieldsByTheirLabels();
}

void CDialog::NameFieldsByTheirLabels() {
    // As screen readers name a dialog's fields on the desktop the program was
    // made for: by the static text just before the field, else by the dialog.
    const auto& controls = m_template->m_controls;
    for (std::size_t i = 0; i < controls.size() && i < m_controls.size(); ++i) {
        const res::DialogControl& c = controls[i];
        QWidget* w = m_controls[i];
        if (!w || (c.m_kind != ControlKind::Edit && c.m_kind != ControlKind::ListView))
            continue;
        QString name =
            i > 0 && controls[i - 1].m_kind == ControlKind::Text
                ? ToQString(res::StripMnemonic(Utf8(TemplateText(controls[i - 1].m_strCaption))))
                      .trimmed()
                : windowTitle();
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        w->setAccessibleName(name);
    }
}

QWidget* CDialog::CreateControl(const res::DialogControl& c) {
    const QString caption = TemplateText(c.m_strCaption);
    switch (c.m_kind) {
    case ControlKind::Text: {
        auto* label = new QLabel(this);
        // "&" marks a mnemonic unless the control shows it as it is; a label
        // here shows the marked character plain, not underlined.
        label->setText(res::Has(c.m_style, Style::NoPrefix)
                           ? caption
                           : ToQString(res::StripMnemonic(Utf8(caption))));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(res::Has(c.m_style, Style::Center) ? Qt::AlignHCenter | Qt::AlignTop
                                                               : Qt::AlignLeft | Qt::AlignTop);
        // A label one line high clips, as a static text does; a taller one wraps.
        label->setWordWrap(MapDialogRect(c.m_rect).height() >= 2 * m_units.cy);
        return label;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(caption, this);
        if (res::Has(c.m_style, Style::Center))
            box->setAlignment(Qt::AlignHCenter);
        return box;
    }
    case ControlKind::Frame: {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        return frame;
    }
    case ControlKind::Bitmap: {
        auto* label = new QLabel(this);
        const QPixmap pixmap = res::BitmapPixmap(c.m_nImage);
        label->setPixmap(pixmap);
        label->resize(pixmap.isNull() ? MapDialogRect(c.m_rect).size() : pixmap.size());
        return label;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(this);
        label->setPixmap(res::Icon(c.m_nImage).pixmap(32, 32));
        label->resize(32, 32);
        return label;
    }
    case ControlKind::Edit: {
        if (res::Has(c.m_style, Style::MultiLine)) {
            auto* box = new CMultiLineEdit(this);
            box->setFrameShape(res::Has(c.m_style, Style::Border) ? QFrame::StyledPanel
                                                                  : QFrame::NoFrame);
            box->SetNoScroll(res::Has(c.m_style, Style::NoScroll));
            box->SetReadOnly(res::Has(c.m_style, Style::ReadOnly));
            return box;
        }
        auto* edit = new CEdit(this);
        edit->SetFitToWidth(res::Has(c.m_style, Style::NoScroll));
        edit->setFrame(res::Has(c.m_style, Style::Border));
        edit->SetReadOnly(res::Has(c.m_style, Style::ReadOnly));
        return edit;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(caption, this);
        button->setAutoDefault(true);
        button->setDefault(res::Has(c.m_style, Style::Default));
        return button;
    }
    case ControlKind::RadioButton:
        return new CRadioButton(caption, this);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, this);
    case ControlKind::UpDown: {
        auto* updown = new CUpDown(this);
        updown->resize(MapDialogRect(c.m_rect).size());
        return updown;
    }
    case ControlKind::ListView:
        return new QWidget(this);
    }
    return nullptr;
}

void CDialog::PlaceOverOwner() {
    adjustPosition(parentWidget());
}

bool CDialog::DoDataExchange(bool) {
    return true;
}

void CDialog::OnOK() {
    if (DoDataExchange(true))
        accept();
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    // Enter is the OK command, except where a push button takes it as its
    // own click or a box of several lines as a new line.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier && !qobject_cast<QPushButton*>(focusWidget())) {
        OnOK();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CDialog::eventFilter(QObject* watched, QEvent* event) {
    // Qt would click the button of a mnemonic a tenth of a second later,
    // when the keys of the press may already be up; a dialog clicks it now,
    // with the focus on it as a click of the mouse gives it.
    if (event->type() == QEvent::Shortcut) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && !static_cast<QShortcutEvent*>(event)->isAmbiguous() && button->isEnabled()) {
            if (button->focusPolicy() & Qt::ClickFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* CDialog::GetDlgItem(int id) const {
    return m_byId.value(id, nullptr);
}

QButtonGroup* CDialog::RadioGroup(int firstId) const {
    for (const auto& [first, group] : m_radioGroups)
        if (first == firstId)
            return group;
    return nullptr;
}

int CDialog::RadioIndex(int firstId) const {
    const QButtonGroup* group = RadioGroup(firstId);
    return group ? group->checkedId() : -1;
}

void CDialog::SetRadioIndex(int firstId, int index) {
    QButtonGroup* group = RadioGroup(firstId);
    if (!group || group->checkedId() == index)
        return;
    if (QAbstractButton* button = group->button(index)) {
        button->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

} // namespace vorn::platform
