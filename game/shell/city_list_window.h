// The city list window's panes: the column headings, the names with their
// sunken edge and the figures with both scroll bars, laid out in the
// window's client area. Each pane shows its picture of the whole table
// (drawn by the game) from an origin that the scroll bars move; the
// headings follow the figures sideways and the names follow them up and
// down. The window may grow just large enough to show the whole table.
// At a window scale every table pixel is a square of scale x scale screen
// pixels and the panes' edges and scroll bars grow with it; the scroll bars
// keep counting table pixels.
#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QObject>
#include <QRgb>
#include <QSize>
#include <QWidget>

#include "view/city_list.h"

class QFrame;
class QStyle;
class SurfaceView;
class ListGrid;

// A pane's picture shown from an origin in table coordinates.
class ListPaneView : public QWidget {
  public:
    ListPaneView(ListPane pane, const QList<QRgb>& palette, const ListGrid& grid, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    ListPane pane_;
    const QList<QRgb>& palette_;
    const ListGrid& grid_;
};

// The figures: a sunken pane with both scroll bars always there, enabled
// while the table is larger than the pane. Lines are a column (30 pixels)
// or a row (12) and pages one line less than the pane.
class ListGrid : public QAbstractScrollArea {
  public:
    ListGrid(const QList<QRgb>& palette, QWidget* parent);

    // Where the pane's top-left corner stands in the table.
    QPoint origin() const;
    // Screen pixels per table pixel.
    int scale() const { return scale_; }
    void setScale(int scale);
    // The panes that scroll along (headings sideways, names up and down).
    void setPartners(QWidget* header, QWidget* names);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void updateBars();

    const QList<QRgb>& palette_;
    int scale_ = 1;
    QWidget* header_ = nullptr;
    QWidget* names_ = nullptr;
};

// Builds the panes into the window whose client area is `client` (which
// shows the name column's heading itself) and keeps them laid out.
class CityListWindow : public QObject {
    Q_OBJECT

  public:
    CityListWindow(SurfaceView& client, const QList<QRgb>& palette);

    // The client sizes between which the window may be sized.
    QSize minimumClientSize() const;
    QSize maximumClientSize() const;
    // Shows the list at a whole scale: the window keeps its size in table
    // pixels and grows with it.
    void setScale(int scale);
    int scale() const { return grid_->scale(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void layOut();
    void setLimits();

    SurfaceView& client_;
    QStyle* style_ = nullptr;  // the panes' edges and bars above the first scale
    ListGrid* grid_;
    ListPaneView* header_;
    QFrame* namesFrame_;
    ListPaneView* names_;
};
