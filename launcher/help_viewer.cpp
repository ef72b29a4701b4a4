/*
 * Shows local HTML manual pages in a window built on a QTextBrowser, with Back, Forward and
 * Contents buttons; isLocalPage decides which paths qualify. showPage records the page as the
 * Contents target, resets the history and loads it, while signal connections made in the
 * constructor keep the buttons' enabled state and the window title in step with the browser.
 */
#include "help_viewer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// True only for an existing regular file whose suffix, compared case-insensitively, is html or
// htm: "Index.HTM" qualifies, a folder named "x.html" does not.
bool isLocalPage(const QString& path) {
    const QFileInfo page(path);
    const QString suffix = page.suffix().toLower();
    return page.isFile() && (suffix == QLatin1String("html") || suffix == QLatin1String("htm"));
}

HelpViewer::HelpViewer(bool inEnglish, QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    // Pages are read at length: a smooth face rather than the menu's bitmap-like one.
    QFont reading;
    if (inEnglish)
        reading.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                             QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
    else
        reading.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    reading.setPointSize(10);
    setFont(reading);
    // Addresses outside the manual go to the desktop, which may or may not have a browser.
    browser_->setOpenExternalLinks(true);

    auto* back = new QPushButton(inEnglish ? QStringLiteral("Back") : QStringLiteral("戻る"), this);
    auto* forward =
        new QPushButton(inEnglish ? QStringLiteral("Forward") : QStringLiteral("進む"), this);
    auto* contents =
        new QPushButton(inEnglish ? QStringLiteral("Contents") : QStringLiteral("目次"), this);
    // Both start greyed; the backwardAvailable and forwardAvailable connections below enable them
    // once there is history to move through.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this,
            [this] { browser_->setSource(QUrl::fromLocalFile(contents_)); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    const QString caption =
        inEnglish ? QStringLiteral("KORVANE Help") : QStringLiteral("KORVANE ヘルプ");
    setWindowTitle(caption);
    // The caption follows the loaded page's own title and falls back to the fixed caption when a
    // page has none.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this, caption] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? caption : title);
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(browser_);
    resize(640, 560);
}

void HelpViewer::showPage(const QString& page) {
    contents_ = QFileInfo(page).absoluteFilePath();
    // Clearing the history means Back cannot return to pages seen before an earlier showPage call.
    browser_->clearHistory();
    browser_->setSource(QUrl::fromLocalFile(contents_));
    // Only a hidden window is centred on its screen; one already open stays where the player left
    // it.
    if (!isVisible()) {
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}
