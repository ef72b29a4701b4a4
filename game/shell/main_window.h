// The main window: the menu bar and the 640 x 442 picture of the game.
#pragma once

#include <QMainWindow>
#include <map>

class QAction;
class QtHost;
class Stage;
class SurfaceView;

class MainWindow : public QMainWindow {
  public:
    MainWindow(QtHost& host, SurfaceView* view);

    SurfaceView& view() { return *view_; }
    Stage& stage() { return *stage_; }
    // The menu item with a command id (null for an unknown id).
    QAction* menuItem(int id) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void buildMenu();

    QtHost& host_;
    SurfaceView* view_;
    Stage* stage_;
    std::map<int, QAction*> items_;
};
