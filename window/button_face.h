#pragma once
// The flat look of every owner-drawn push button: a light face with a raised
// edge, sunken while the button is held down, and the caption centred with
// its mnemonic underlined. Focus and disabled states look like normal ones.

#include <QPushButton>

class QPainter;

namespace vorn {

void DrawButtonFace(QPainter& dc, const QRect& rect, bool pressed, const QString& caption);

class COwnerDrawButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorn
