#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QAbstractButton;
class QButtonGroup;
class HelpViewer;
class Starter;
struct LauncherTexts;

// The launcher's menu: one line of text and six buttons, laid out in dialog units of the menu
// font as the Windows dialog manager lays out a dialog template.
class LauncherDialog : public QDialog {
  public:
    // Command ids of the buttons, top to bottom: game, install, help, catalogue, FAQ, quit.
    enum ButtonId { Game = 3, Install = 4, Help = 6, Catalogue = 5, Faq = 7, Quit = 2 };

    // Reads the settings from Zezeveva.ini in the current directory; they are kept as read for
    // the dialog's lifetime, and the buttons whose setting is missing or empty are greyed. The
    // menu speaks Japanese, or English; in English, Help opens the manual's English pages.
    explicit LauncherDialog(Starter& starter, QWidget* parent = nullptr, bool inEnglish = false);

    QAbstractButton* button(int id) const;
    // The window in which Help shows a manual of HTML pages on this machine; null until then.
    HelpViewer* helpViewer() const { return helpViewer_; }

    // The 9-point Japanese dialog font the layout is measured in.
    static QFont menuFont();

  private:
    void press(int id);

    Starter& starter_;
    QButtonGroup* buttons_;
    std::array<QString, 5> values_;
    const LauncherTexts& texts_;
    bool english_;
    HelpViewer* helpViewer_ = nullptr;
};
