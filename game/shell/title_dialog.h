// The title screen's dialog: New game, Open and Exit, without a caption.
#pragma once

#include <QDialog>

class QPushButton;

class TitleDialog : public QDialog {
  public:
    explicit TitleDialog(QWidget* owner);

    QPushButton* newGameButton() const { return newGame_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* exitButton() const { return exit_; }
    // Drawn as large as the game's picture: its text and buttons `scale`
    // times their size.
    void setScale(int scale);

  protected:
    // The title stays until a game begins: Escape does not close it.
    void reject() override {}
    // As in any dialog of the classic desktop, the underlined letter alone
    // presses its button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton *newGame_, *open_, *exit_;
    QLayout* row_;
    int scale_ = 1;
};
