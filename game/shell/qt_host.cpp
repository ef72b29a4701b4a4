#include "shell/qt_host.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

#include "app/menu_bar.h"
#include "app/window_size.h"
#include "core/state.h"
#include "host/menu_ids.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "layout/window_places.h"
#include "phases/engine_tick.h"
#include "resources/embedded.h"
#include "resources/strings.h"
#include "shell/audio.h"
#include "shell/city_list_window.h"
#include "shell/dialogs.h"
#include "shell/full_screen.h"
#include "shell/help_window.h"
#include "shell/installation.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/surface_view.h"
#include "shell/title_dialog.h"
#include "sound/music.h"

namespace {

constexpr int kGameCursor = 155;
// The pad and the floating windows have a caption with nothing in it; an
// empty title would make the window system show the program's name there.
const QString kBlankCaption = QStringLiteral(" ");

// The program's icon 129 in every size its artwork brings.
QIcon programIcon() {
    QIcon icon;
    for (const EmbeddedFile* f = embeddedFiles(); f->name; ++f) {
        const QString name = QString::fromLatin1(f->name);
        if (!name.startsWith(QLatin1String("129-")) || !name.endsWith(QLatin1String(".png")))
            continue;
        QPixmap pixmap;
        if (pixmap.loadFromData(f->data, uint(f->size), "PNG")) icon.addPixmap(pixmap);
    }
    return icon;
}

// Cursor 155; its file name carries the hot spot ("...-hotspot-5-0.png").
QCursor loadGameCursor() {
    static const QRegularExpression hotspot(
        QString::fromLatin1(R"re(hotspot-(\d+)-(\d+)\.png$)re"));
    for (const EmbeddedFile* f = embeddedFiles(); f->name; ++f) {
        const QString name = QString::fromLatin1(f->name);
        if (!name.startsWith(QStringLiteral("%1-").arg(kGameCursor))) continue;
        const auto m = hotspot.match(name);
        QPixmap pixmap;
        if (!m.hasMatch() || !pixmap.loadFromData(f->data, uint(f->size), "PNG")) continue;
        return QCursor(pixmap, m.captured(1).toInt(), m.captured(2).toInt());
    }
    return QCursor(Qt::PointingHandCursor);
}

}  // namespace

QtHost::QtHost() : palette_(256, qRgb(0, 0, 0)), gameCursor_(loadGameCursor()) {
    runModal = [](QDialog& dialog) { return dialog.exec(); };
    const QIcon icon = programIcon();
    QApplication::setWindowIcon(icon);

    for (WindowId id : {WindowId::Main, WindowId::CityList, WindowId::Market, WindowId::TenKey,
                        WindowId::Date, WindowId::Report})
        views_[id] = new SurfaceView(id, palette_);
    main_ = new MainWindow(views_[WindowId::Main]);
    windows_[WindowId::Main] = main_;
    QObject::connect(main_, &MainWindow::commandChosen, main_, [this](int id) { runCommand(id); });
    QObject::connect(main_, &MainWindow::keyPressed, main_,
                     [this](int key, const QString& text) { keyDown(key, text); });
    QObject::connect(main_, &MainWindow::closeRequested, main_, [this] { requestClose(); });
    QObject::connect(main_, &MainWindow::moved, main_, [this] { followMainWindow(); });
    QObject::connect(main_, &MainWindow::windowStateChanged, main_, [this](Qt::WindowStates old) {
        const bool wasFullScreen = fullScreen();
        followWindowState(windows_, *main_, old);
        // Back in a window: the tool windows at their places there. The game
        // area comes back where it stood, which the window system measured.
        if (wasFullScreen && !fullScreen()) {
            QRect to = windowedArea(*main_);
            if (placesArea_.size() == to.size()) to = placesArea_;
            showPlaces(to);
        }
    });
    // The mouse on the map and the panel goes to the game's input (input/mouse).
    SurfaceView* screen = views_[WindowId::Main];
    screen->onMove = [this](int x, int y) {
        if (inTick_ || inCommand_) return;
        onMouseMove(x, y);
        refreshWindows();
    };
    screen->onPress = [this](int x, int y) {
        if (inTick_ || inCommand_) return;
        trackFromPress([&] { onLeftButtonDown(x, y, tickCount()); });
        refreshWindows();
    };
    SurfaceView* pad = views_[WindowId::TenKey];
    pad->onMove = [](int, int) { onTenKeyMouseMove(); };
    for (WindowId id : {WindowId::Date, WindowId::Report})
        views_[id]->onPress = [](int, int) { onFloatingWindowClick(); };
    pad->onPress = [this](int x, int y) {
        if (inTick_ || inCommand_) return;
        trackFromPress([&] { onTenKeyButtonDown(x, y); });
        refreshWindows();
    };

    const int scroll = main_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // `client`: the client area on the screen (the owned windows are placed
    // on the main window's client area once it is shown).
    auto toolWindow = [&](WindowId id, QWidget* owner, Qt::WindowFlags flags, const QString& title,
                          QRect client, bool sizable) {
        auto* w = new QWidget(owner, flags);
        w->setWindowTitle(title);
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(views_[id]);
        w->setGeometry(client);
        if (!sizable) w->setFixedSize(client.size());
        w->installEventFilter(this);
        useToolFrame(*w);
        windows_[id] = w;
    };
    // Owned windows with a full caption: the window system keeps them above
    // their owner only as dialogs (a plain window is told no owner).
    const Qt::WindowFlags captioned =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    const Qt::WindowFlags tool = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // All are owned by the main window, so that they stay above it (also in
    // full screen) and go with it.
    // `extra`: what the window adds to its size in the layout (the city
    // list's scroll bars).
    auto sized = [](WindowId id, int extra = 0) {
        const WindowSize s = toolWindowSize(id);
        return QSize(s.width + extra, s.height + extra);
    };
    auto placed = [&](WindowId id, int extra = 0) {
        const WindowPlace p = windowPlace(id);
        return QRect(QPoint(p.x, p.y), sized(id, extra));
    };
    toolWindow(WindowId::CityList, main_, captioned | Qt::WindowCloseButtonHint,
               QString::fromUtf8(loadString(StringId::CityListCaption)),
               placed(WindowId::CityList, scroll), true);
    toolWindow(WindowId::Market, main_, captioned | Qt::WindowCloseButtonHint,
               QString::fromUtf8(loadString(StringId::MarketCaption)), placed(WindowId::Market),
               false);
    toolWindow(WindowId::TenKey, main_, tool | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
               kBlankCaption, QRect(QPoint(), sized(WindowId::TenKey)), false);
    toolWindow(WindowId::Date, main_, tool, kBlankCaption, QRect(QPoint(), sized(WindowId::Date)),
               false);
    toolWindow(WindowId::Report, main_, tool, kBlankCaption,
               QRect(QPoint(), sized(WindowId::Report)), false);
    for (WindowId id : {WindowId::CityList, WindowId::Market}) windows_[id]->setWindowIcon(icon);
    // The city list's panes, scroll bars and size limits in its client area.
    new CityListWindow(*views_[WindowId::CityList], palette_);

    title_ = new TitleDialog(main_);
    windows_[WindowId::TitleDialog] = title_;
    connect(title_->newGameButton(), &QPushButton::clicked, this,
            [this] { runCommand(kMenuNewGame); });
    connect(title_->openButton(), &QPushButton::clicked, this, [this] { runCommand(kMenuOpen); });
    connect(title_->exitButton(), &QPushButton::clicked, this, [this] { runCommand(kMenuExit); });

    pointer_ = QCursor::pos();
    qApp->installEventFilter(this);
    setHost(this);
}

QtHost::~QtHost() {
    qApp->removeEventFilter(this);
    if (&host() == this) setHost(nullptr);
    delete help_;
    // The owned windows go with the main window.
    delete windows_.at(WindowId::CityList);
    delete windows_.at(WindowId::Market);
    delete main_;
}

QWidget* QtHost::window(WindowId id) {
    return windows_.at(id);
}

SurfaceView* QtHost::view(WindowId id) {
    auto it = views_.find(id);
    return it == views_.end() ? nullptr : it->second;
}

void QtHost::runCommand(int id) {
    if (inTick_ || inCommand_) {
        // A modal dialog of the engine or of a command is open: only the
        // manual may come up (F1), and the engine stays stopped.
        if (id == kMenuHelp) showHelp();
        return;
    }
    if (id == kMenuFullScreen) {
        // Full screen is the maximized main window; its size handling does the rest.
        syncPlaces();
        switchFullScreen(*main_, fullScreenSetting != 1);
        return;
    }
    if (id >= kMenuWindowScale1 && id <= kMenuWindowScale3) {
        const int scale = id - kMenuWindowScale1 + 1;
        storeWindowScale(scale);
        setWindowScale(scale);
        return;
    }
    inCommand_ = true;
    onMenuCommand(id);
    inCommand_ = false;
    refreshWindows();
    runPendingClose();
}

void QtHost::runPendingClose() {
    if (!closePending_ || quitting_) return;
    closePending_ = false;
    runCommand(kMenuExit);
}

void QtHost::requestClose() {
    if (inTick_ || inCommand_)
        closePending_ = true;
    else
        runCommand(kMenuExit);
}

void QtHost::refreshWindows() {
    // Only what the tick or the input changed is shown; an idle game draws nothing.
    for (auto& [id, v] : views_) v->showChanges();
}

void QtHost::showWindow(WindowId window, bool show) {
    QWidget* w = windows_.at(window);
    // In full screen the title dialog keeps its full-screen place.
    if (window == WindowId::TitleDialog && show && !fullScreen()) placeTitleDialog();
    if (show && w->parent() == main_ && window != WindowId::TitleDialog)
        ownedWindowsSettled_ = true;
    // A window that comes up paints what the game holds now (the new month,
    // the latest report), not what it showed when it was last up.
    if (show && !w->isVisible())
        if (SurfaceView* v = view(window)) v->invalidate();
    w->setVisible(show);
}

void QtHost::showWindowActivated(WindowId window) {
    QWidget* w = windows_.at(window);
    if (!w->isVisible())
        if (SurfaceView* v = view(window)) v->invalidate();
    w->show();
    w->raise();
    w->activateWindow();
}

void QtHost::invalidateWindow(WindowId window) {
    if (SurfaceView* v = view(window)) v->invalidate();
}

void QtHost::enableToolWindows(bool enable) {
    for (WindowId id : {WindowId::CityList, WindowId::TitleDialog, WindowId::TenKey,
                        WindowId::Market, WindowId::Date, WindowId::Report})
        windows_.at(id)->setEnabled(enable);
}

void QtHost::setMenuChecked(int itemId, bool checked) {
    if (QAction* a = main_->menuItem(itemId)) a->setChecked(checked);
}

void QtHost::setMenuEnabled(int itemId, bool enabled) {
    if (QAction* a = main_->menuItem(itemId)) a->setEnabled(enabled);
}

void QtHost::present(WindowId window) {
    if (SurfaceView* v = view(window)) v->present();
}

void QtHost::setGamePalette(const uint32_t (&rgb)[256]) {
    for (int i = 0; i < 256; ++i) palette_[i] = 0xff000000u | rgb[i];
    for (auto& [id, v] : views_) v->recolour();
}

void QtHost::quitProgram() {
    quitting_ = true;
    if (help_) help_->close();
    for (auto& [id, w] : windows_) w->hide();
    // Straight out of the event loop: quit() would ask the windows to close,
    // and the main window answers that with Exit.
    QCoreApplication::exit(0);
}

void QtHost::openAudio() {
    audio_ = std::make_unique<Audio>(dataFolder(QCoreApplication::applicationDirPath()));
    audio_->onTuneFinished = [](int tune) { onMusicNotify(tune); };
}

void QtHost::playTune(int tune, bool loop) {
    if (audio_ && audio_->playTune(tune, loop) == Audio::TuneStart::Missing) reportMusicError();
}

void QtHost::stopTune() {
    if (audio_) audio_->stopTune();
}

void QtHost::playEffect(int id) {
    if (audio_) audio_->playEffect(id);
}

void QtHost::stopEffect() {
    if (audio_) audio_->stopEffect();
}
