#include "shell/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "app/menu_bar_items.h"
#include "resources/strings.h"
#include "shell/stage.h"
#include "shell/surface_view.h"

namespace {

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The platform's key for an item's role.
QKeySequence::StandardKey standardKey(MenuKey key) {
    switch (key) {
        case MenuKey::New:
            return QKeySequence::New;
        case MenuKey::Open:
            return QKeySequence::Open;
        case MenuKey::Save:
            return QKeySequence::Save;
        case MenuKey::SaveAs:
            return QKeySequence::SaveAs;
        case MenuKey::Quit:
            return QKeySequence::Quit;
        case MenuKey::Help:
            return QKeySequence::HelpContents;
        case MenuKey::None:
            break;
    }
    return QKeySequence::UnknownKey;
}

}  // namespace

MainWindow::MainWindow(SurfaceView* view)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      view_(view) {
    setWindowTitle(QString::fromUtf8(loadString(StringId::MainCaption)));
    view_->setFocusPolicy(Qt::StrongFocus);
    // The client area: the game's picture, scaled up in full screen.
    stage_ = new Stage(view_, this);
    setCentralWidget(stage_);
    buildMenu();
    // In a window the client area never changes size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QAction* MainWindow::menuItem(int id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
}

void MainWindow::setMenuScale(int scale) {
    menuScale_ = scale;
    const QFont font = scaledFont(scale);
    menuBar()->setFont(font);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(font);
    menuBarHeights_[scale] = menuBar()->sizeHint().height();
}

int MainWindow::menuBarHeight(int scale) const {
    const auto it = menuBarHeights_.find(scale);
    if (it != menuBarHeights_.end()) return it->second;
    return menuBar()->sizeHint().height() * scale / menuScale_;
}

void MainWindow::buildMenu() {
    for (const MenuNode& node : menuBarItems()) addNode(menuBar()->addMenu(qs(node.text)), node);
}

void MainWindow::addNode(QMenu* menu, const MenuNode& parent) {
    for (const MenuNode& node : parent.children) {
        switch (node.kind) {
            case MenuNode::Kind::Separator:
                menu->addSeparator();
                break;
            case MenuNode::Kind::Menu:
                addNode(menu->addMenu(qs(node.text)), node);
                break;
            case MenuNode::Kind::Item:
                addItem(menu, node);
                break;
        }
    }
}

void MainWindow::addItem(QMenu* menu, const MenuNode& node) {
    QAction* a = menu->addAction(qs(node.text));
    a->setCheckable(node.checkable);
    items_[node.id] = a;
    const int id = node.id;
    connect(a, &QAction::triggered, this, [this, a, id](bool checked) {
        // The game sets the check marks itself from its flags.
        if (a->isCheckable()) a->setChecked(!checked);
        emit commandChosen(id);
    });
    if (node.key == MenuKey::None) return;
    // The platform's usual key, shown beside the item. A key is the item
    // itself: a greyed item takes no key, and a modal dialog holds the keys
    // back as it holds the menu. They also work from the tool windows, as the
    // menu bar's keys of one application.
    a->setShortcuts(standardKey(node.key));
    a->setShortcutContext(Qt::ApplicationShortcut);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key(), event->text());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box is the Exit command; the command ends the program itself.
    event->ignore();
    emit closeRequested();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    emit moved();
    QMainWindow::moveEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        emit windowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    }
    QMainWindow::changeEvent(event);
}
