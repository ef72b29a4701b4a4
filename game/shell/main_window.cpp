#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "commands/menu_ids.h"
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
    // F1 opens the manual, like the help command.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this] { emit commandChosen(kMenuHelp); });
}

QAction* MainWindow::menuItem(int id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
}

void MainWindow::setMenuScale(int scale) {
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(font.pixelSize() * scale);
    menuBar()->setFont(font);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(font);
}

void MainWindow::buildMenu() {
    auto add = [this](QMenu* menu, int id, const char* text, bool checkable = false) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setCheckable(checkable);
        items_[id] = a;
        connect(a, &QAction::triggered, this, [this, a, id](bool checked) {
            // The game sets the check marks itself from its flags.
            if (a->isCheckable()) a->setChecked(!checked);
            emit commandChosen(id);
        });
    };
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    add(file, kMenuNewGame, "新規ゲーム(&N)");
    add(file, kMenuOpen, "開く(&O)...");
    file->addSeparator();
    add(file, kMenuSave, "保存(&S)");
    add(file, kMenuSaveAs, "別名で保存(&A)...");
    file->addSeparator();
    add(file, kMenuExit, "終了(&X)");

    QMenu* options = bar->addMenu(QStringLiteral("オプション(&O)"));
    add(options, kMenuMusic, "音楽(&M)", true);
    add(options, kMenuSound, "効果音(&S)", true);
    add(options, kMenuFullScreen, "フルスクリーン(&F)", true);
    QMenu* wait = options->addMenu(QStringLiteral("ウエイト(&W)"));
    for (int w = 1; w <= 5; ++w) {
        static const char* const digits[] = {"1", "2", "3", "4", "5"};
        add(wait, waitMenuItem(w), digits[w - 1], true);
    }
    QMenu* scale = options->addMenu(QString::fromUtf8(loadString(StringId::WindowScaleMenu)));
    for (int s = 1; s <= kWindowScaleLargest; ++s) {
        static const StringId names[] = {StringId::WindowScale1, StringId::WindowScale2,
                                         StringId::WindowScale3};
        add(scale, windowScaleMenuItem(s), loadString(names[s - 1]), true);
    }
    options->addSeparator();
    add(options, kMenuCityList, "都市リスト(&C)", true);
    add(options, kMenuMarket, "相場(&P)", true);
    add(options, kMenuTenKey, "テンキー(&T)", true);

    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    add(help, kMenuHelp, "トピックの検索(&H)");
    help->addSeparator();
    add(help, kMenuAbout, "バージョン情報(&A)...");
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
