// The player's manual: its topics on the left, the page on the right.
#pragma once

#include <QWidget>

#include "resources/strings.h"

class QListWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
  public:
    // `folder` holds index.html and the pages it links.
    explicit HelpWindow(const QString& folder);

    QListWidget* topics() const { return topics_; }
    QTextBrowser* page() const { return page_; }
    // Shows the contents page and brings the window to the front.
    void showContents();

  private:
    void selectTopicOf(const QUrl& url);

    QString folder_;
    QListWidget* topics_;
    QTextBrowser* page_;
};

// Where the manual in `language` is: "help" beside the program, or the sources
// when the program runs from its build folder; the English pages are in its
// folder "en". The Japanese manual when the English one is missing; empty when
// there is none.
QString findHelpFolder(const QString& programDirectory, Language language);
