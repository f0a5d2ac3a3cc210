#pragma once
// CToolTipPlus: the tooltip control of a window. Its tools are controls; the
// text of a tool is fixed, or asked for each time its tip is about to show.
//
//   mouse enters a tool -> initial delay -> text (fixed or asked) -> tip
//   shown under the pointer -> show time over, mouse left, or a click -> tip
//   hidden until the mouse enters a tool again
//
// The tip is plain text (what the program or the user wrote is shown as it
// stands, never as markup), broken into lines at line feeds and at the
// maximum width: at spaces where it can, inside a word that is wider by
// itself. It shows whether or not its window is the active one. Moving from
// one tool onto another while a tip shows brings the next tip after a fifth
// of the initial delay.

#include <functional>
#include <vector>

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace vorn::platform {

class CToolTipPlus : public QObject {
    Q_OBJECT
public:
    explicit CToolTipPlus(QObject* parent = nullptr);
    ~CToolTipPlus() override;

    using TextSource = std::function<QString()>;
    void AddWindowTool(QWidget* control, const QString& text);
    void AddWindowTool(QWidget* control, TextSource source);

    void SetMaxTipWidth(int pixels) { m_nMaxWidth = pixels; }
    int MaxTipWidth() const { return m_nMaxWidth; }
    void SetInitialDelay(int ms) { m_nInitialDelay = ms; }
    int InitialDelay() const { return m_nInitialDelay; }
    void SetAutoPop(int ms) { m_nAutoPop = ms; }
    int AutoPop() const { return m_nAutoPop; }
    void SetTipBkColor(const QColor& color) { m_clrGround = color; }

    // The tip on screen, or nullptr while none shows. Its text is the tip's
    // text as it stands.
    const QLabel* ShownTip() const;
    // The lines the shown tip is broken into; empty while none shows.
    QStringList ShownLines() const;

    void Pop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool {
        QPointer<QWidget> m_control;
        TextSource m_source;
    };
    const Tool* FindTool(const QObject* control) const;
    void Show();

    std::vector<Tool> m_tools;
    QPointer<QWidget> m_current;
    class CTipWindow;
    CTipWindow* m_tip = nullptr;
    QTimer m_delay;
    QTimer m_autoPop;
    int m_nMaxWidth = 0;
    int m_nInitialDelay = 500;
    int m_nAutoPop = 5000;
    QColor m_clrGround{255, 255, 225};
};

} // namespace vorn::platform
