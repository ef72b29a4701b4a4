// The game's own modal dialogs: the two questions before a game is left,
// the nation name, the version information, message boxes and the ".kvd"
// file dialogs. Built here, run by the host.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "host/host.h"

class QFileDialog;
class QLineEdit;
class QMessageBox;

// Gives a window the frame of a tool window: a caption and at most a close
// box, no minimize or maximize boxes. Qt's hints for those boxes do not
// reach every X11 window manager (openbox offers minimize on utility and
// dialog windows whatever the Motif hints say); a toolbar is a window type
// they leave without both. Elsewhere the window flags do it alone. The
// game's modal dialogs (message boxes, file dialogs, the name and the About
// box) have it too: a dialog that waits for an answer is not put aside.
void useToolFrame(QWidget& window);

// Moves a dialog to the middle of the screen it is on.
void centreOnDesktop(QWidget& dialog);

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const std::string& caption,
                                            const std::string& text, MessageIcon icon,
                                            MessageButtons buttons);
std::unique_ptr<QMessageBox> makeAbandonQuestion(QWidget* owner, AbandonQuestion question);
// The answer of the button the player pressed (Cancel when none was).
MessageAnswer answerOf(const QMessageBox& box);

// The open dialog (`save` false) starts in the folder `initialPath`; the
// save dialog proposes the file `initialPath`.
std::unique_ptr<QFileDialog> makeFileDialog(QWidget* owner, bool save,
                                            const std::string& initialPath);

// Adds `folder` to a file dialog's sidebar under the name `name` (the
// autosave's folder would show as its own name, the same as the folder of
// the player's games).
void addNamedSidebarFolder(QFileDialog& dialog, const QString& folder, const QString& name);

class NationNameDialog : public QDialog {
  public:
    explicit NationNameDialog(QWidget* owner);
    QLineEdit* edit() const { return edit_; }

  protected:
    // There is no going back: Escape does not close it.
    void reject() override {}

  private:
    QLineEdit* edit_;
};

class AboutDialog : public QDialog {
  public:
    explicit AboutDialog(QWidget* owner);
};
