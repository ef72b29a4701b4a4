/*
 * Builds the captionless title dialog: a raised frame holding a row of three buttons. setScale
 * grows the font, margins, spacing and button minimums together, and the fixed size constraint
 * lets the dialog follow them.
 */
#include "shell/title_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "resources/strings.h"
#include "shell/stage.h"

TitleDialog::TitleDialog(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    // No caption: a raised frame of its own stands for the dialog border.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    // Kept so that setScale can change the row's margins and spacing later.
    row_ = row;
    // The same keys in both languages: N, O and X.
    auto button = [&](StringId text) {
        auto* b = new QPushButton(QString::fromUtf8(loadString(text)), frame);
        // No button becomes the dialog's default when it takes focus.
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    newGame_ = button(StringId::MenuNewGame);
    open_ = button(StringId::TitleOpen);
    exit_ = button(StringId::MenuExit);
    // The dialog's size then always follows its size hint, including after each setScale.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Cleared from its initial 1 so that the setScale(1) below is not skipped by its equality
    // check.
    scale_ = 0;
    setScale(1);
}

void TitleDialog::setScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    const QFont font = scaledFont(scale);
    setFont(font);
    row_->setContentsMargins(12 * scale, 10 * scale, 12 * scale, 10 * scale);
    row_->setSpacing(10 * scale);
    for (QPushButton* b : {newGame_, open_, exit_}) b->setMinimumSize(100 * scale, 26 * scale);
    adjustSize();
}

void TitleDialog::keyPressEvent(QKeyEvent* event) {
    // Any modifier other than the keypad's leaves the key to QDialog, so only a bare letter
    // presses a button.
    if (event->modifiers() & ~Qt::KeypadModifier) return QDialog::keyPressEvent(event);
    switch (event->key()) {
        case Qt::Key_N:
            // The button shows its press and then emits clicked, as a mouse click would.
            newGame_->animateClick();
            return;
        case Qt::Key_O:
            open_->animateClick();
            return;
        case Qt::Key_X:
            exit_->animateClick();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}
