/*
 * Presents a label to assistive technology as a link. The first label built registers a factory
 * with QAccessible, which wraps a CLinkLabel in an interface that reads its name and address from
 * the label itself. The press action ends in OpenLink, which calls the function the owner gave to
 * SetLink.
 */
#include "platform/link_label.h"

#include <QAccessibleWidget>

namespace vorn::platform {

namespace {

class CLinkAccessible : public QAccessibleWidget {
public:
    explicit CLinkAccessible(CLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    // The cast holds because the constructor takes nothing but a CLinkLabel.
    CLinkLabel* Link() const { return static_cast<CLinkLabel*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return Link()->accessibleName().isEmpty() ? Link()->text() : Link()->accessibleName();
        case QAccessible::Description:
            return Link()->accessibleDescription().isEmpty() ? Link()->LinkAddress()
                                                             : Link()->accessibleDescription();
        case QAccessible::Value:
            return Link()->LinkAddress();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override {
        // The press action is listed ahead of those the base class offers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Link()->OpenLink();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Called for each class from the object's own up; any link answers.
    Q_UNUSED(className);
    if (auto* link = qobject_cast<CLinkLabel*>(object))
        return new CLinkAccessible(link);
    // Null tells Qt that this factory does not serve the object, so that others are asked.
    return nullptr;
}

void InstallFactory() {
    // The initialiser of a static runs once, so the factory is registered a single time however
    // many labels are built.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

} // namespace

CLinkLabel::CLinkLabel(QWidget* parent) : QLabel(parent) {
    InstallFactory();
}

CLinkLabel::CLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    InstallFactory();
}

void CLinkLabel::SetLink(const QString& address, std::function<void()> open) {
    m_strAddress = address;
    m_open = std::move(open);
}

void CLinkLabel::OpenLink() {
    // A label that was given no opener ignores the press.
    if (m_open)
        m_open();
}

} // namespace vorn::platform
