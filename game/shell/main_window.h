// The main window: the menu bar and the 640 x 442 picture of the game. It
// knows nothing of the game: its menu commands, keys, close box, moves and
// state changes go out as signals that the host connects.
#pragma once

#include <QMainWindow>
#include <map>

class QAction;
class QMenu;
class Stage;
struct MenuNode;
class SurfaceView;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(SurfaceView* view);

    SurfaceView& view() { return *view_; }
    Stage& stage() { return *stage_; }
    // The menu item with a command id (null for an unknown id).
    QAction* menuItem(int id) const;
    // The menu bar and its menus in a font `scale` times the desktop's, to
    // go with the game's picture at that scale.
    void setMenuScale(int scale);
    int menuScale() const { return menuScale_; }
    // The menu bar's height at a scale: as measured when it was last at that
    // scale, or in proportion to its height now.
    int menuBarHeight(int scale) const;

  signals:
    // A menu item or its key was chosen.
    void commandChosen(int id);
    void keyPressed(int key, const QString& text);
    // The close box: the Exit command decides.
    void closeRequested();
    void moved();
    void windowStateChanged(Qt::WindowStates old);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    // The menu bar from the game's table of its menus.
    void buildMenu();
    void addNode(QMenu* menu, const MenuNode& parent);
    void addItem(QMenu* menu, const MenuNode& node);

    SurfaceView* view_;
    Stage* stage_;
    std::map<int, QAction*> items_;
    int menuScale_ = 1;
    std::map<int, int> menuBarHeights_;
};
