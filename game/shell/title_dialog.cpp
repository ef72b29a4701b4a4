#include "shell/title_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

TitleDialog::TitleDialog(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    // No caption: a raised frame of its own stands for the dialog border.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    auto button = [&](const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), frame);
        b->setMinimumSize(100, 26);
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    newGame_ = button("新規ゲーム(&N)");
    open_ = button("開く(&O)");
    exit_ = button("終了(&X)");
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TitleDialog::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) return QDialog::keyPressEvent(event);
    switch (event->key()) {
        case Qt::Key_N:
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
