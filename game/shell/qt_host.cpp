#include "shell/qt_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleHints>
#include <QThread>
#include <QTimerEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <tuple>

#include "app/menu_bar.h"
#include "app/window_size.h"
#include "core/state.h"
#include "host/menu_ids.h"
#include "input/keys.h"
#include "input/mouse.h"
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
#include "shell/stage.h"
#include "shell/surface_view.h"
#include "shell/title_dialog.h"
#include "shell/window_places.h"
#include "sound/music.h"

namespace {

constexpr int kGameCursor = 155;
// The pad and the floating windows have a caption with nothing in it; an
// empty title would make the window system show the program's name there.
const QString kBlankCaption = QStringLiteral(" ");
// Before the window system has framed the main window: a usual frame.
const QMargins kUsualFrame(4, 30, 4, 4);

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

// How far a window's frame reaches beyond its client area on each side
// (nothing while the window system has not framed it yet).
QMargins frameOf(const QWidget* w) {
    const QRect f = w->frameGeometry(), c = w->geometry();
    return {c.left() - f.left(), c.top() - f.top(), f.right() - c.right(), f.bottom() - c.bottom()};
}

bool isInput(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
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
    QObject::connect(main_, &MainWindow::windowStateChanged, main_,
                     [this](Qt::WindowStates old) { followWindowState(windows_, *main_, old); });
    // The mouse on the map and the panel: the command menu's click router.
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
        windows_[id] = w;
    };
    // Owned windows with a full caption: the window system keeps them above
    // their owner only as dialogs (a plain window is told no owner).
    const Qt::WindowFlags captioned =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    const Qt::WindowFlags tool = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // All are owned by the main window, so that they stay above it (also in
    // full screen) and go with it.
    toolWindow(WindowId::CityList, main_, captioned | Qt::WindowCloseButtonHint,
               QString::fromUtf8(loadString(StringId::CityListCaption)),
               QRect(6, 26, 224 + scroll, 191 + scroll), true);
    toolWindow(WindowId::Market, main_, captioned | Qt::WindowCloseButtonHint,
               QString::fromUtf8(loadString(StringId::MarketCaption)), QRect(26, 46, 232, 165),
               false);
    toolWindow(WindowId::TenKey, main_, tool | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
               kBlankCaption, QRect(0, 0, 91, 91), false);
    toolWindow(WindowId::Date, main_, tool, kBlankCaption, QRect(0, 0, 176, 48), false);
    toolWindow(WindowId::Report, main_, tool, kBlankCaption, QRect(0, 0, 320, 112), false);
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

void QtHost::showMainWindow() {
    const int chosen = storedWindowScale();
    const int fitting = largestFittingScale();
    setWindowScale(chosen ? std::min(chosen, fitting) : fitting);
    main_->adjustSize();
    const QRect area = availableArea();
    const QSize size = main_->size().grownBy(expectedFrame(main_));
    main_->move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
    main_->show();
    // Let the window system frame the window, so that places measured
    // from now on (a game opened from the command line) know its frame.
    QElapsedTimer waited;
    waited.start();
    while (!main_->windowHandle()->isExposed() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    placeOwnedWindows();
}

void QtHost::placeOwnedWindows() {
    for (WindowId id :
         {WindowId::CityList, WindowId::Market, WindowId::TenKey, WindowId::Date, WindowId::Report})
        placeAtDefault(id);
}

void QtHost::placeAtDefault(WindowId id) {
    QWidget* w = windows_.at(id);
    const QMargins frame = expectedFrame(w);
    const QSize size = w->size().grownBy(frame);
    const QPoint at = keptInside(
        availableArea(),
        windowedPlace(id, main_->frameGeometry(), main_->stage().shownArea(), frame, size), size);
    // Placed by its client area, which is where the place is exact.
    w->setGeometry(QRect(at + QPoint(frame.left(), frame.top()), w->size()));
}

QRect QtHost::availableArea() {
    QScreen* screen = main_->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins QtHost::expectedFrame(QWidget* w) {
    // A window the window system has framed keeps its frame when hidden; one
    // never shown is taken to get a frame like the main window's.
    if (w->windowHandle()) return frameOf(w);
    if (main_->windowHandle()) return frameOf(main_);
    return kUsualFrame;
}

int QtHost::largestFittingScale() {
    const QRect area = availableArea();
    const QMargins frame = expectedFrame(main_);
    // The menu bar grows with the scale too.
    const int menu = main_->menuBar()->sizeHint().height() / main_->menuScale();
    for (int s = kWindowScaleLargest; s > 1; --s)
        if (kGameWidth * s + frame.left() + frame.right() <= area.width() &&
            (kGameHeight + menu) * s + frame.top() + frame.bottom() <= area.height())
            return s;
    return 1;
}

void QtHost::updateWindowScaleItems() {
    const int current = main_->stage().windowScale();
    const int shown = std::max(current, largestFittingScale());
    for (int s = 1; s <= kWindowScaleLargest; ++s) {
        QAction* item = main_->menuItem(windowScaleMenuItem(s));
        item->setVisible(s <= shown);
        item->setChecked(s == current);
    }
}

void QtHost::setWindowScale(int scale) {
    scale = std::clamp(scale, 1, kWindowScaleLargest);
    Stage& stage = main_->stage();
    if (stage.fullScreen()) {
        // Taken up on leaving full screen; the menu bar goes with the
        // picture till then.
        stage.setWindowScale(scale);
        updateWindowScaleItems();
        return;
    }
    main_->setMenuScale(scale);
    const QRect from = stage.shownArea();
    std::map<WindowId, QPoint> clients;
    for (auto& [id, w] : windows_)
        if (id != WindowId::Main) clients[id] = w->geometry().topLeft();
    stage.setWindowScale(scale);
    for (WindowId id :
         {WindowId::TenKey, WindowId::Date, WindowId::Report, WindowId::Market, WindowId::CityList})
        scaleToolWindow(windows_.at(id), scale);
    title_->setScale(scale);
    // The new size now, not when the layout gets round to it.
    main_->layout()->activate();
    main_->adjustSize();
    updateWindowScaleItems();
    if (!main_->isVisible()) return;
    // The window grows from its top-left corner, as far as the screen allows;
    // the tool windows keep their places relative to the game area.
    const QPoint frameTopLeft = main_->frameGeometry().topLeft();
    const QSize frameSize = main_->size().grownBy(expectedFrame(main_));
    main_->move(keptInside(availableArea(), frameTopLeft, frameSize));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QRect to = stage.shownArea();
    for (auto& [id, client] : clients) {
        QWidget* w = windows_.at(id);
        const QPoint border = w->geometry().topLeft() - w->frameGeometry().topLeft();
        const QPoint at = carriedPoint(client, from, to) - border;
        // Clear of the caption and the menu bar, which a smaller scale
        // brings nearer.
        moveOnScreen(w, {at.x(), std::max(at.y(), to.top())});
    }
}
void QtHost::followMainWindow() {
    if (!title_) return;  // still being built
    // Full screen places the windows itself, and they keep those places.
    if (fullScreen()) {
        ownedWindowsSettled_ = true;
        return;
    }
    if (title_->isVisible()) placeTitleDialog();
    if (!ownedWindowsSettled_) placeOwnedWindows();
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

void QtHost::keyDown(int qtKey, const QString& text) {
    if (inTick_) return;
    switch (qtKey) {
        case Qt::Key_Escape:
            onKeyDown(GameKey::Escape);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            onKeyDown(GameKey::Enter);
            onChar('\r');
            break;
        case Qt::Key_Delete:
            onKeyDown(GameKey::Delete);
            break;
        case Qt::Key_Backspace:
            onKeyDown(GameKey::Other);
            onChar('\b');
            break;
        default:
            onKeyDown(GameKey::Other);
            if (text.size() == 1 && text[0].unicode() < 0x80) onChar(char(text[0].unicode()));
            break;
    }
    refreshWindows();
}

void QtHost::refreshWindows() {
    // Only what the tick or the input changed is shown; an idle game draws nothing.
    for (auto& [id, v] : views_) v->showChanges();
}

FrameMetrics QtHost::frameMetrics() {
    FrameMetrics m;
    const QMargins mainFrame = frameOf(main_);
    m.border = mainFrame.left();
    m.cyCaption = mainFrame.top() - mainFrame.left();
    m.cyMenu = main_->view().mapTo(main_, QPoint(0, 0)).y();
    const QMargins tenKey = frameOf(windows_[WindowId::TenKey]);
    m.cySmCaption = tenKey.isNull() ? m.cyCaption : tenKey.top() - tenKey.left();
    const QMargins list = frameOf(windows_[WindowId::CityList]);
    m.cxFrame = list.isNull() ? m.border : list.left();
    m.cyFrame = list.isNull() ? m.border : list.bottom();
    m.cxVScroll = m.cyHScroll = main_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return m;
}

uint32_t QtHost::tickCount() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void QtHost::waitSince(uint32_t start, uint32_t ms) {
    while (tickCount() - start < ms) {
        serviceMusicNotification();
        QThread::msleep(1);
    }
}

uint32_t QtHost::createEngineTimer(uint32_t periodMs) {
    // There is only ever one engine timer.
    stopTickTimer();
    enginePeriod_ = std::max(periodMs, 1u);
    startBeat();
    if (++lastEngineTimerId_ == 0) ++lastEngineTimerId_;
    engineTimerId_ = lastEngineTimerId_;
    return engineTimerId_;
}

void QtHost::destroyEngineTimer(uint32_t id) {
    if (engineTimerId_ == 0 || id != engineTimerId_) return;
    stopTickTimer();
    engineTimerId_ = 0;
    engineResting_ = false;
}

void QtHost::restEngineTimer(std::optional<uint32_t> until) {
    if (engineTimerId_ == 0) return;
    // The process sleeps instead of waking twenty times a second for nothing.
    stopTickTimer();
    engineResting_ = true;
    if (until) armTickOnBeat(*until);
}

void QtHost::wakeEngine() {
    if (!engineResting_) return;
    engineResting_ = false;
    stopTickTimer();
    armTickOnBeat(tickCount());
}

void QtHost::armTickOnBeat(uint32_t at) {
    // The tick comes when it would have come had the timer run on.
    const uint32_t now = tickCount();
    const uint32_t from = int32_t(at - now) > 0 ? at : now;
    const uint32_t sinceStart = int32_t(from - beatStart_) > 0 ? from - beatStart_ : 0;
    const uint32_t beats = std::max((sinceStart + enginePeriod_ - 1) / enginePeriod_, 1u);
    const uint32_t due = beatStart_ + beats * enginePeriod_;
    tickTimer_ = startTimer(std::chrono::milliseconds(due - now), Qt::PreciseTimer);
    wakeTick_ = true;
}

void QtHost::startBeat() {
    tickTimer_ = startTimer(std::chrono::milliseconds(enginePeriod_), Qt::PreciseTimer);
    wakeTick_ = false;
    engineResting_ = false;
    beatStart_ = tickCount();
}

void QtHost::stopTickTimer() {
    if (tickTimer_) killTimer(tickTimer_);
    tickTimer_ = 0;
    wakeTick_ = false;
}

void QtHost::timerEvent(QTimerEvent* event) {
    if (tickTimer_ == 0 || event->timerId() != tickTimer_) return;
    if (wakeTick_) {
        // The rest is over: the beat goes on from this tick.
        stopTickTimer();
        startBeat();
    }
    inTick_ = true;
    engineTick(engineTimerId_);
    inTick_ = false;
    refreshWindows();
    runPendingClose();
}

bool QtHost::serviceMusicNotification() {
    return audio_ && audio_->service();
}

void QtHost::discardMessages(int, int) {
    swallowPendingInput();
}

void QtHost::swallowPendingInput() {
    // Only the input is taken: a picture asked for by the step under way is
    // drawn when the step is over, from the state it leaves.
    swallowing_ = true;
    SurfaceView::picturesOnHold = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    SurfaceView::picturesOnHold = false;
    swallowing_ = false;
}

bool QtHost::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (isInput(t)) wakeEngine();
    if (t == QEvent::Close) {
        // A tool window's close box switches its option off, as the menu does.
        static const std::pair<WindowId, int> switches[] = {{WindowId::CityList, kMenuCityList},
                                                            {WindowId::Market, kMenuMarket},
                                                            {WindowId::TenKey, kMenuTenKey}};
        for (WindowId id : {WindowId::CityList, WindowId::Market, WindowId::TenKey, WindowId::Date,
                            WindowId::Report}) {
            const auto it = windows_.find(id);
            if (it == windows_.end() || watched != it->second) continue;
            event->ignore();
            for (auto [window, item] : switches)
                if (window == id && !inTick_) runCommand(item);
            return true;
        }
        return false;
    }
    if (t == QEvent::KeyPress && !swallowing_ && watched == windows_.at(WindowId::TenKey)) {
        // The pad passes keys on to its owner.
        const auto* key = static_cast<QKeyEvent*>(event);
        keyDown(key->key(), key->text());
        return true;
    }
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
        t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove) {
        const auto* me = static_cast<QMouseEvent*>(event);
        pointer_ = me->globalPosition().toPoint();
        if (me->button() == Qt::LeftButton) leftDown_ = t != QEvent::MouseButtonRelease;
        if (swallowing_ && tracking_) pointerTrail_.push_back({pointer_, leftDown_});
    }
    return swallowing_ && isInput(t);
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

void QtHost::placeTitleDialog() {
    title_->adjustSize();
    const QSize size = title_->frameGeometry().size();
    title_->move(windowedPlace(WindowId::TitleDialog, main_->frameGeometry(),
                               main_->stage().shownArea(), frameOf(title_), size));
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

MessageAnswer QtHost::messageBox(const std::string& caption, const std::string& text,
                                 MessageIcon icon, MessageButtons buttons) {
    const auto box = makeMessageBox(main_, caption, text, icon, buttons);
    runModal(*box);
    const MessageAnswer a = answerOf(*box);
    // Closing a box without a cancel button answers its last button.
    if (a == MessageAnswer::Cancel && buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (a == MessageAnswer::Cancel && buttons == MessageButtons::YesNo) return MessageAnswer::No;
    return a;
}

QPoint QtHost::recordedMainClient() {
    const QRect shown = main_->stage().shownArea();
    if (!fullScreen()) return shown.topLeft();
    // Where the window comes back to: its frame, then the menu bar above
    // the game area.
    return windowedClientArea().topLeft() +
           QPoint(0, main_->menuBarHeight(main_->stage().windowScale()));
}

WindowRecords QtHost::measureWindowRecords() {
    auto box = [](QPoint origin, QSize size) {
        return ScreenBox{origin.x(), origin.y(), size.width(), size.height()};
    };
    // The file keeps places as at the first window scale: the tool windows
    // stand as many game pixels from the game area as they do now.
    const QRect shown = main_->stage().shownArea();
    const int scale = scaleOf(shown);
    const QPoint main = recordedMainClient();
    const QRect recorded(main, QSize(kGameWidth, kGameHeight));
    auto oneX = [&](QPoint p) { return carriedPoint(p, shown, recorded); };
    // Hidden windows are measured all the same.
    ClientBoxes c;
    c.main = box(main, QSize(kGameWidth, kGameHeight));
    for (auto [id, target] :
         {std::pair{WindowId::TenKey, &c.tenKey}, std::pair{WindowId::CityList, &c.cityList},
          std::pair{WindowId::Market, &c.market}}) {
        const QRect client = windows_[id]->geometry();
        *target = box(oneX(client.topLeft()), client.size() / scale);
    }
    return recordsFromClients(c, frameMetrics());
}

void QtHost::applyWindowRecords(const WindowRecords& records, bool withMarket) {
    ownedWindowsSettled_ = true;
    std::vector<ScreenBox> screens;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        screens.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    const UsableRecords usable = usableRecords(records, withMarket, screens);
    const FrameMetrics m = frameMetrics();
    if (usable.main) {
        const WindowPlacements p = placementsFromRecords(records, withMarket, m);
        moveOnScreen(main_, {p.main.x, p.main.y});
    }
    // The tool windows' records are game pixels from the main window's:
    // taken to the game area as it stands now, at its scale.
    const QRect area = main_->stage().shownArea();
    const int scale = scaleOf(area);
    auto scaled = [&](int16_t v, int16_t mainV, int areaV, int shift = 0) {
        const long placed = areaV + long(v - shift - mainV) * scale + shift;
        return int16_t(std::clamp(placed, long(INT16_MIN), long(INT16_MAX)));
    };
    WindowRecords r = records;
    r.tenKeyLeft = scaled(records.tenKeyLeft, records.mainLeft, area.x());
    r.tenKeyTop = scaled(records.tenKeyTop, records.mainTop, area.y());
    r.listLeft = scaled(records.listLeft, records.mainLeft, area.x());
    r.listTop = scaled(records.listTop, records.mainTop, area.y(), 19);
    r.marketLeft = scaled(records.marketLeft, records.mainLeft, area.x());
    r.marketTop = scaled(records.marketTop, records.mainTop, area.y());
    const WindowPlacements p = placementsFromRecords(r, withMarket, m);
    QWidget* list = windows_[WindowId::CityList];
    // The list keeps within the sizes its window allows, whatever the file
    // says; its size is kept in table pixels.
    if (usable.cityList)
        list->resize(QSize(p.cityList.width - 2 * m.cxFrame,
                           p.cityList.height - m.cyCaption - 2 * m.cyFrame) *
                     scale);
    for (auto [id, use, at] : {std::tuple{WindowId::TenKey, usable.tenKey, p.tenKey},
                               std::tuple{WindowId::Market, usable.market, p.market},
                               std::tuple{WindowId::CityList, usable.cityList, p.cityList}}) {
        if (use)
            moveOnScreen(windows_[id], {at.x, at.y});
        else
            placeAtDefault(id);
    }
    // The floating windows have no record: they stand on the game area.
    placeAtDefault(WindowId::Date);
    placeAtDefault(WindowId::Report);
}

void QtHost::moveOnScreen(QWidget* window, QPoint framePosition) {
    // A file from another desktop (or one written without windows) may name
    // places off this screen: the window is kept whole on the screen nearest
    // to its place, so that its caption can always be taken hold of.
    QScreen* screen = QGuiApplication::screenAt(framePosition);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        framePosition.setX(
            std::max(area.left(), std::min(framePosition.x(), area.right() + 1 - size.width())));
        framePosition.setY(
            std::max(area.top(), std::min(framePosition.y(), area.bottom() + 1 - size.height())));
    }
    window->move(framePosition);
}

bool QtHost::fullScreen() {
    return main_->stage().fullScreen();
}

void QtHost::present(WindowId window) {
    if (SurfaceView* v = view(window)) v->present();
}

void QtHost::setGamePalette(const uint32_t (&rgb)[256]) {
    for (int i = 0; i < 256; ++i) palette_[i] = 0xff000000u | rgb[i];
    for (auto& [id, v] : views_) v->recolour();
}

void QtHost::trackFromPress(const std::function<void()>& route) {
    // The loops see the press first and then every move and release in
    // turn: a quick click whose release is already waiting still counts.
    pointerTrail_.assign(1, {pointer_, true});
    tracking_ = true;
    route();
    tracking_ = false;
    pointerTrail_.clear();
}

PointerState QtHost::pollPointer(WindowId window) {
    swallowPendingInput();
    QPoint global = pointer_;
    bool down = leftDown_;
    if (!pointerTrail_.empty()) {
        std::tie(global, down) = pointerTrail_.front();
        pointerTrail_.pop_front();
    } else {
        // Nothing new: a loop waiting for the pointer need not spin.
        QThread::msleep(1);
    }
    PointerState s;
    const SurfaceView* surface = view(window);
    const QWidget* target = surface ? surface : windows_.at(window);
    QPoint p = target->mapFromGlobal(global);
    if (surface) p = surface->toGame(p);
    s.x = p.x();
    s.y = p.y();
    s.leftDown = down;
    return s;
}

void QtHost::setCursor(CursorShape shape) {
    // The windows without a cursor of their own: the pointer over them is
    // whatever the game set last.
    const QCursor cursor = shape == CursorShape::Game ? gameCursor_ : QCursor(Qt::ArrowCursor);
    main_->view().setCursor(cursor);
    views_.at(WindowId::TenKey)->setCursor(cursor);
}

uint32_t QtHost::caretBlinkTime() {
    // Qt gives the whole on-and-off cycle; the game wants one half of it.
    const int cycle = QGuiApplication::styleHints()->cursorFlashTime();
    return cycle > 0 ? uint32_t(cycle / 2) : UINT32_MAX;
}

uint32_t QtHost::doubleClickTime() {
    return uint32_t(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

MessageAnswer QtHost::askAbandon(AbandonQuestion question) {
    const auto box = makeAbandonQuestion(main_, question);
    centreOnDesktop(*box);
    runModal(*box);
    return answerOf(*box);
}

std::string QtHost::openFileDialog() {
    // Start where the game's file is, or where saves are proposed.
    const std::string folder =
        game.currentFilePath[0]
            ? QFileInfo(QFile::decodeName(game.currentFilePath)).absolutePath().toStdString()
            : saveDirectory();
    const auto dialog = makeFileDialog(main_, false, folder);
    // The game kept at the last month's start is one click away.
    const QString autosaves = autosaveFolder();
    if (!autosaves.isEmpty() && QFileInfo(autosaves).isDir())
        dialog->setSidebarUrls(dialog->sidebarUrls() << QUrl::fromLocalFile(autosaves));
    if (runModal(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
}

std::string QtHost::saveFileDialog(const std::string& initialPath) {
    const auto dialog = makeFileDialog(main_, true, initialPath);
    if (runModal(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
}

std::string QtHost::nationNameDialog() {
    NationNameDialog dialog(main_);
    centreOnDesktop(dialog);
    runModal(dialog);
    // Gone from the screen before the opening goes on: the curtain that
    // follows shows the main window, not the dialog's picture.
    dialog.hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return dialog.edit()->text().toStdString();
}

void QtHost::aboutDialog() {
    AboutDialog dialog(main_);
    centreOnDesktop(dialog);
    runModal(dialog);
}

void QtHost::showHelp() {
    if (!help_)
        help_ = new HelpWindow(
            findHelpFolder(dataFolder(QCoreApplication::applicationDirPath()), currentLanguage()));
    help_->showContents();
}

std::string QtHost::programDirectory() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

std::string QtHost::saveDirectory() {
    // The player's games stand together in a folder of the documents, never
    // beside the program (read-only once installed).
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    const QString folder = QDir(documents).filePath(QStringLiteral("KORVANE"));
    return QFile::encodeName(QDir().mkpath(folder) ? folder : documents).toStdString();
}

QString autosaveFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("KORVANE"));
}

std::string QtHost::autosavePath() {
    const QString folder = autosaveFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    return QFile::encodeName(QDir(folder).filePath(QStringLiteral("autosave.kvd"))).toStdString();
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
