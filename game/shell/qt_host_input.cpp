// Input on Qt: keys for the game, mouse presses routed with their tracking
// loops, the pointer polled by those loops, and the input swallowed while
// the engine or a loop holds the program.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QThread>
#include <tuple>

#include "host/menu_ids.h"
#include "input/keys.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/surface_view.h"

namespace {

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
