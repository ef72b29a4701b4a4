#pragma once

#include <QWidget>

class QTextBrowser;

// The manual in a window of the menu's own: HTML pages read where no web browser is installed,
// with back, forward and contents, as the game shows the same pages from its Help menu.
class HelpViewer : public QWidget {
  public:
    explicit HelpViewer(bool inEnglish, QWidget* parent = nullptr);

    // Shows `page` (a local HTML file) and brings the window to the front.
    void showPage(const QString& page);

    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
    QString contents_;
};

// Whether `path` is an HTML page on this machine, which the menu shows itself.
bool isLocalPage(const QString& path);
