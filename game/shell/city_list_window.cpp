#include "shell/city_list_window.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "input/mouse.h"
#include "shell/surface_view.h"

namespace {

// Shows the part `area` (widget coordinates) of a pane's picture seen from
// `origin`, each table pixel a square of `scale` screen pixels; what lies
// beyond the picture is the pane's background.
void paintPane(QPainter& painter, const QRect& area, ListPane pane, QPoint origin, int scale,
               const QList<QRgb>& palette) {
    if (area.isEmpty()) return;
    const Surface& s = listPaneSurface(pane);
    const QRgb background = palette[listPaneBackground(pane)];
    // The table pixels under the area, whole.
    const QPoint first(area.left() / scale, area.top() / scale);
    const QPoint last(area.right() / scale, area.bottom() / scale);
    QImage frame(last.x() - first.x() + 1, last.y() - first.y() + 1, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        auto* dst = reinterpret_cast<QRgb*>(frame.scanLine(y));
        const int ty = first.y() + y + origin.y();
        const uint8_t* src = ty >= 0 && ty < s.height ? s.row(ty) : nullptr;
        for (int x = 0; x < frame.width(); ++x) {
            const int tx = first.x() + x + origin.x();
            dst[x] = src && tx >= 0 && tx < s.width ? palette[src[tx]] : background;
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(first * scale, frame.size() * scale), frame);
}

// The application's style with the panes' sunken edges and the scroll bars
// `scale` times as thick, drawn as at the first scale with every pixel a
// square, like the pictures.
class ScaledStyle : public QProxyStyle {
  public:
    explicit ScaledStyle(int scale) : scale_(scale) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (atFirstScale_) return base;
        switch (metric) {
            case PM_ScrollBarExtent:
            case PM_ScrollBarSliderMin:
            case PM_DefaultFrameWidth:
                return base * scale_;
            default:
                return base;
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_Frame || !frame || scale_ == 1)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        QStyleOptionFrame small = *frame;
        small.lineWidth = frame->lineWidth / scale_;
        drawAtFirstScale(small, painter, [&](QPainter* p) {
            QProxyStyle::drawPrimitive(element, &small, p, widget);
        });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || scale_ == 1)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        QStyleOptionSlider small = *bar;
        drawAtFirstScale(small, painter, [&](QPainter* p) {
            QProxyStyle::drawComplexControl(control, &small, p, widget);
        });
    }

  private:
    // Draws what `draw` draws for `option` (its rect made smaller in place)
    // at the first scale, then shows it at the scale.
    template <typename Draw>
    void drawAtFirstScale(QStyleOption& option, QPainter* painter, Draw draw) const {
        const QRect target = option.rect;
        const QSize size((target.width() + scale_ - 1) / scale_,
                         (target.height() + scale_ - 1) / scale_);
        if (size.isEmpty()) return;
        option.rect = QRect(QPoint(), size);
        QImage small(size, QImage::Format_ARGB32_Premultiplied);
        small.fill(Qt::transparent);
        {
            QPainter p(&small);
            atFirstScale_ = true;
            draw(&p);
            atFirstScale_ = false;
        }
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->setClipRect(target, Qt::IntersectClip);
        painter->drawImage(QRect(target.topLeft(), size * scale_), small);
        painter->restore();
    }

    int scale_;
    mutable bool atFirstScale_ = false;
};

uint32_t rgbOf(const QColor& c) {
    return uint32_t(c.rgb()) & 0xffffffu;
}

}  // namespace

ListPaneView::ListPaneView(ListPane pane, const QList<QRgb>& palette, const ListGrid& grid,
                           QWidget* parent)
    : QWidget(parent), pane_(pane), palette_(palette), grid_(grid) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ListPaneView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The headings follow the figures sideways, the names up and down.
    const QPoint o = grid_.origin();
    paintPane(painter, event->rect(), pane_,
              pane_ == ListPane::Header ? QPoint(o.x(), 0) : QPoint(0, o.y()), grid_.scale(),
              palette_);
}

void ListPaneView::mousePressEvent(QMouseEvent* event) {
    if (pane_ != ListPane::Names || event->button() != Qt::LeftButton) return;
    onListButtonDown(event->position().toPoint().y() / grid_.scale() + grid_.origin().y());
}

void ListPaneView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (pane_ != ListPane::Names || event->button() != Qt::LeftButton) return;
    const int y = event->position().toPoint().y() / grid_.scale() + grid_.origin().y();
    onListButtonDown(y);
    onListDoubleClick(y);
}

void ListPaneView::wheelEvent(QWheelEvent* event) {
    // The wheel over the names or the headings scrolls the figures.
    QApplication::sendEvent(grid_.viewport(), event);
}

ListGrid::ListGrid(const QList<QRgb>& palette, QWidget* parent)
    : QAbstractScrollArea(parent), palette_(palette) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    horizontalScrollBar()->setSingleStep(kListCellWidth);
    verticalScrollBar()->setSingleStep(kListRowHeight);
    // A page is the pane less one line, so that a line of the last page
    // stays in sight; the thumb keeps the size of the whole pane.
    for (auto [bar, line] : {std::pair{horizontalScrollBar(), kListCellWidth},
                             std::pair{verticalScrollBar(), kListRowHeight}}) {
        connect(bar, &QAbstractSlider::actionTriggered, this, [bar, line](int action) {
            const int page = bar->pageStep() - line;
            if (action == QAbstractSlider::SliderPageStepAdd)
                bar->setSliderPosition(bar->value() + page);
            else if (action == QAbstractSlider::SliderPageStepSub)
                bar->setSliderPosition(bar->value() - page);
        });
    }
}

QPoint ListGrid::origin() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ListGrid::setScale(int scale) {
    scale_ = scale;
    updateBars();
    viewport()->update();
}

void ListGrid::setPartners(QWidget* header, QWidget* names) {
    header_ = header;
    names_ = names;
}

void ListGrid::updateBars() {
    const QSize page = viewport()->size() / scale_;
    auto set = [](QScrollBar* bar, int extent, int page) {
        // A table that fits needs no scrolling: the bar stays, disabled, at 0.
        const bool scrolls = page < extent;
        bar->setRange(0, scrolls ? extent - page : 0);
        bar->setPageStep(std::max(page, 1));
        bar->setEnabled(scrolls);
    };
    set(horizontalScrollBar(), kListTableWidth, page.width());
    set(verticalScrollBar(), kListTableHeight, page.height());
}

void ListGrid::resizeEvent(QResizeEvent* event) {
    // A larger pane may show the table from nearer its start: the range
    // shrinks, the position follows, and the panes scroll with it.
    updateBars();
    QAbstractScrollArea::resizeEvent(event);
}

void ListGrid::scrollContentsBy(int dx, int dy) {
    dx *= scale_;
    dy *= scale_;
    viewport()->scroll(dx, dy);
    if (dx && header_) header_->scroll(dx, 0);
    if (dy && names_) names_->scroll(0, dy);
}

void ListGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    paintPane(painter, event->rect(), ListPane::Grid, origin(), scale_, palette_);
}

void ListGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    onListButtonDown(event->position().toPoint().y() / scale_ + origin().y());
}

void ListGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int y = event->position().toPoint().y() / scale_ + origin().y();
    onListButtonDown(y);
    onListDoubleClick(y);
}

CityListWindow::CityListWindow(SurfaceView& client, const QList<QRgb>& palette)
    : QObject(&client), client_(client) {
    grid_ = new ListGrid(palette, &client);
    grid_->setObjectName(QStringLiteral("listGrid"));
    header_ = new ListPaneView(ListPane::Header, palette, *grid_, &client);
    header_->setObjectName(QStringLiteral("listHeader"));
    namesFrame_ = new QFrame(&client);
    namesFrame_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    names_ = new ListPaneView(ListPane::Names, palette, *grid_, namesFrame_);
    names_->setObjectName(QStringLiteral("listNames"));
    auto* inside = new QVBoxLayout(namesFrame_);
    inside->setContentsMargins(0, 0, 0, 0);  // inside the frame's edge
    inside->addWidget(names_);
    grid_->setPartners(header_, names_);

    // The selected row in the platform's colours of a selection.
    const QPalette colours = QApplication::palette();
    setListHighlightColours(rgbOf(colours.color(QPalette::Active, QPalette::Highlight)),
                            rgbOf(colours.color(QPalette::Active, QPalette::HighlightedText)));

    setLimits();
    client.installEventFilter(this);
    layOut();
}

void CityListWindow::setLimits() {
    QWidget* window = client_.window();
    window->setMinimumSize(minimumClientSize());
    window->setMaximumSize(maximumClientSize());
    client_.setMinimumSize(minimumClientSize());
    client_.setMaximumSize(maximumClientSize());
    // The window system offers sizes of whole table pixels.
    window->setSizeIncrement(scale(), scale());
}

void CityListWindow::setScale(int scale) {
    const int old = this->scale();
    if (scale == old) return;
    QWidget* window = client_.window();
    const QSize tablePixels = window->size() / old;
    // The edges and bars of the new scale, before anything is measured.
    QStyle* previous = style_;
    style_ = scale == 1 ? nullptr : new ScaledStyle(scale);
    // Gone after the panes, which use it to the end.
    if (style_) style_->setParent(&client_);
    for (QWidget* w : std::initializer_list<QWidget*>{grid_, grid_->horizontalScrollBar(),
                                                      grid_->verticalScrollBar(), namesFrame_})
        w->setStyle(style_ ? style_ : QApplication::style());
    delete previous;
    grid_->setScale(scale);
    client_.setScale(scale);
    setLimits();
    window->resize(tablePixels * scale);
    layOut();
}

QSize CityListWindow::minimumClientSize() const {
    const int s = scale();
    const int edge = grid_->frameWidth();
    const int bar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    return {(kListPaneLeft + kListMinimumColumns * kListCellWidth) * s + 2 * edge + bar,
            (kListPaneTop + kListMinimumRows * kListRowHeight) * s + 2 * edge + bar};
}

QSize CityListWindow::maximumClientSize() const {
    const QSize min = minimumClientSize();
    const int s = scale();
    return {min.width() + (kListTableWidth - kListMinimumColumns * kListCellWidth) * s,
            min.height() + (kListTableHeight - kListMinimumRows * kListRowHeight) * s};
}

bool CityListWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &client_) return false;
    if (event->type() == QEvent::Resize) layOut();
    // The client's paint draws the panes' pictures anew too; the panes
    // cover the client, so they must be asked to show them.
    if (event->type() == QEvent::Paint) {
        header_->update();
        names_->update();
        grid_->viewport()->update();
    }
    return false;
}

void CityListWindow::layOut() {
    const int w = client_.width(), h = client_.height(), s = scale();
    const int bar = grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_);
    const int left = kListPaneLeft * s, top = kListPaneTop * s;
    header_->setGeometry(left, 0, w - left, kListHeaderHeight * s);
    grid_->setGeometry(left, top, w - left, h - top);
    // The names end where the figures' horizontal bar begins, so that both
    // show the same rows.
    const int edges = 2 * (namesFrame_->frameWidth() - grid_->frameWidth());
    namesFrame_->setGeometry(0, top, kListNamesPaneWidth * s, h - top - bar + edges);
}
