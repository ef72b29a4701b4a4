/*
 * Shows the player's manual from a folder of HTML pages. findHelpFolder chooses the folder. The
 * HelpWindow constructor reads the contents page, index.html, to fill the topic list, with each
 * item storing its page's file name, and shows pages in a QTextBrowser. Clicking a topic opens its
 * page. Any later change of page, whether through a link, Back or Forward, selects the matching
 * topic through selectTopicOf, or clears the selection when no topic matches.
 */
#include "shell/help_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "posix/files.h"

namespace {

constexpr auto kIndexPage = "index.html";
// The most bytes readSmallFile is asked to read from the contents page.
constexpr std::size_t kLongestPage = 1 << 20;

// The chapters of the contents page: its top-level list entries.
QList<QPair<QString, QString>> readTopics(const QString& folder) {
    QList<QPair<QString, QString>> topics;
    const ReadResult index = readSmallFile(
        QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(kIndexPage))).constData(),
        kLongestPage);
    // For any status other than Ok, the list gets no chapters beyond the Contents item.
    if (index.status != ReadStatus::Ok) return topics;
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(index.bytes.data()),
                                           qsizetype(index.bytes.size()));
    // MultilineOption anchors ^ at each line, so only lines that begin exactly with <li><a
    // href=...> count: indented entries and hrefs containing '#' are skipped. For example, <li><a
    // href="market.html">Market</a> gives the pair (Market, market.html), with the title first.
    // The static pattern is compiled once.
    static const QRegularExpression entry(
        QString::fromLatin1(R"re(^<li><a href="([^"#]+)">([^<]+)</a>)re"),
        QRegularExpression::MultilineOption);
    for (auto it = entry.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        topics.append({m.captured(2), m.captured(1)});
    }
    return topics;
}

}  // namespace

// English looks in the en subfolder first and then the top folder, while other languages look only
// in the top folder. The folder beside the program is tried before the source folder. For example,
// English with help/en/index.html missing but help/index.html present returns the program's help
// folder.
QString findHelpFolder(const QString& programDirectory, Language language) {
    const QStringList sets = language == Language::English
                                 ? QStringList{QStringLiteral("/en"), QString()}
                                 : QStringList{QString()};
    for (const QString& folder : {QDir(programDirectory).filePath(QStringLiteral("help")),
                                  QStringLiteral(KORVANE_HELP_SOURCE_DIR)}) {
        for (const QString& set : sets) {
            // A contents page that is no plain file (a pipe would block
            // the viewer's open) counts as missing.
            const QString index =
                folder + set + QStringLiteral("/") + QString::fromLatin1(kIndexPage);
            if (fileKind(QFile::encodeName(index).constData()) == FileKind::Regular)
                return folder + set;
        }
    }
    return {};
}

HelpWindow::HelpWindow(const QString& folder) : QWidget(nullptr, Qt::Window), folder_(folder) {
    setWindowTitle(QString::fromUtf8(loadString(StringId::HelpCaption)));
    // Escape puts the manual away, as it closes any window read and done with.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Pages are read at length: a smooth proportional gothic, or for English
    // the plain sans serif of the manuals of that time.
    QFont reading;
    if (currentLanguage() == Language::English)
        reading.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                             QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
    else
        reading.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    reading.setPointSize(10);
    setFont(reading);
    topics_ = new QListWidget(this);
    page_ = new QTextBrowser(this);
    // Links that are not local files go to the system's handler, while local pages stay in the
    // viewer.
    page_->setOpenExternalLinks(true);
    // Relative page and image names resolve against the manual's folder.
    page_->setSearchPaths({folder});

    auto* contents =
        new QListWidgetItem(QString::fromUtf8(loadString(StringId::HelpContents)), topics_);
    // The first item always opens index.html. A listed link back to index.html is skipped below so
    // it does not appear twice.
    contents->setData(Qt::UserRole, QString::fromLatin1(kIndexPage));
    for (const auto& [title, file] : readTopics(folder)) {
        if (file == QLatin1String(kIndexPage)) continue;
        auto* item = new QListWidgetItem(title, topics_);
        item->setData(Qt::UserRole, file);
    }

    auto* back = new QPushButton(QString::fromUtf8(loadString(StringId::HelpBack)), this);
    auto* forward = new QPushButton(QString::fromUtf8(loadString(StringId::HelpForward)), this);
    // Both buttons stay disabled until the browser's history signals report a step in that
    // direction.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, page_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, page_, &QTextBrowser::forward);
    connect(page_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    // Keyboard activation and single clicks both open the item's page.
    auto open = [this](QListWidgetItem* item) {
        page_->setSource(
            QUrl::fromLocalFile(QDir(folder_).filePath(item->data(Qt::UserRole).toString())));
    };
    connect(topics_, &QListWidget::itemActivated, this, open);
    connect(topics_, &QListWidget::itemClicked, this, open);
    // Keeps the list selection in step with whatever page is shown.
    connect(page_, &QTextBrowser::sourceChanged, this, &HelpWindow::selectTopicOf);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* split = new QSplitter(this);
    split->addWidget(topics_);
    split->addWidget(page_);
    split->setStretchFactor(1, 1);
    split->setSizes({190, 570});
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(split);
    resize(780, 560);
    // The window is centred on the available area of its screen; rect() already has the size set
    // by resize.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// Always goes back to the contents page, even when the window is already open on another page.
void HelpWindow::showContents() {
    page_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(QString::fromLatin1(kIndexPage))));
    show();
    raise();
    activateWindow();
}

// Matches on the bare file name only, ignoring the folder and any fragment; the first match wins.
void HelpWindow::selectTopicOf(const QUrl& url) {
    const QString file = QFileInfo(url.toLocalFile()).fileName();
    for (int i = 0; i < topics_->count(); ++i) {
        if (topics_->item(i)->data(Qt::UserRole).toString() == file) {
            topics_->setCurrentRow(i);
            return;
        }
    }
    topics_->clearSelection();
}
