#include "shell/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "host/menu_ids.h"
#include "resources/strings.h"
#include "shell/stage.h"
#include "shell/surface_view.h"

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
    addShortcuts();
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
    auto addItem = [this](QMenu* menu, int id, const QString& text, bool checkable = false) {
        QAction* a = menu->addAction(text);
        a->setCheckable(checkable);
        items_[id] = a;
        connect(a, &QAction::triggered, this, [this, a, id](bool checked) {
            // The game sets the check marks itself from its flags.
            if (a->isCheckable()) a->setChecked(!checked);
            emit commandChosen(id);
        });
    };
    auto add = [&addItem](QMenu* menu, int id, StringId text, bool checkable = false) {
        addItem(menu, id, QString::fromUtf8(loadString(text)), checkable);
    };
    auto text = [](StringId id) { return QString::fromUtf8(loadString(id)); };
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(text(StringId::MenuFile));
    add(file, kMenuNewGame, StringId::MenuNewGame);
    add(file, kMenuOpen, StringId::MenuOpen);
    file->addSeparator();
    add(file, kMenuSave, StringId::MenuSave);
    add(file, kMenuSaveAs, StringId::MenuSaveAs);
    file->addSeparator();
    add(file, kMenuExit, StringId::MenuExit);

    QMenu* options = bar->addMenu(text(StringId::MenuOptions));
    add(options, kMenuMusic, StringId::MenuMusic, true);
    add(options, kMenuSound, StringId::MenuSound, true);
    add(options, kMenuFullScreen, StringId::MenuFullScreen, true);
    QMenu* wait = options->addMenu(text(StringId::MenuWait));
    for (int w = 1; w <= 5; ++w) addItem(wait, waitMenuItem(w), QString::number(w), true);
    QMenu* scale = options->addMenu(text(StringId::WindowScaleMenu));
    for (int s = 1; s <= kWindowScaleLargest; ++s) {
        static const StringId names[] = {StringId::WindowScale1, StringId::WindowScale2,
                                         StringId::WindowScale3};
        add(scale, windowScaleMenuItem(s), names[s - 1], true);
    }
    options->addSeparator();
    add(options, kMenuCityList, StringId::MenuCityList, true);
    add(options, kMenuMarket, StringId::MenuMarket, true);
    add(options, kMenuTenKey, StringId::MenuTenKey, true);
    options->addSeparator();
    // Each language by its own name, whichever the menus speak.
    QMenu* language = options->addMenu(text(StringId::MenuLanguage));
    addItem(language, kMenuJapanese,
            QString::fromUtf8(loadString(Language::Japanese, StringId::LanguageName)), true);
    addItem(language, kMenuEnglish,
            QString::fromUtf8(loadString(Language::English, StringId::LanguageName)), true);

    QMenu* help = bar->addMenu(text(StringId::MenuHelp));
    add(help, kMenuHelp, StringId::MenuHelpTopics);
    help->addSeparator();
    add(help, kMenuAbout, StringId::MenuAbout);
}

void MainWindow::addShortcuts() {
    // The platform's usual keys, shown beside their items. A key is the item
    // itself: a greyed item takes no key, and a modal dialog holds the keys
    // back as it holds the menu. They also work from the tool windows, as the
    // menu bar's keys of one application.
    const std::pair<int, QKeySequence::StandardKey> keys[] = {
        {kMenuNewGame, QKeySequence::New}, {kMenuOpen, QKeySequence::Open},
        {kMenuSave, QKeySequence::Save},   {kMenuSaveAs, QKeySequence::SaveAs},
        {kMenuExit, QKeySequence::Quit},   {kMenuHelp, QKeySequence::HelpContents}};
    for (const auto& [id, key] : keys) {
        QAction* a = items_.at(id);
        a->setShortcuts(key);
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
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
