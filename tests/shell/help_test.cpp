// The manual in both languages: the help window opens the pages of the
// language the game speaks, and every link of every page leads to a page and
// a place that exist.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "resources/strings.h"
#include "shell/help_window.h"

namespace {

QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList pagesOf(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QSet<QString> captures(const QString& text, const QRegularExpression& re) {
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();) found.insert(it.next().captured(1));
    return found;
}

// The places a page can be opened at.
QSet<QString> placesOf(const QString& page) {
    static const QRegularExpression name(QStringLiteral(R"re(<a name="([^"]+)")re"));
    return captures(readAll(page), name);
}

QSet<QString> linksOf(const QString& page) {
    static const QRegularExpression href(QStringLiteral(R"re(href="([^"]*)")re"));
    return captures(readAll(page), href);
}

// The manual's own sets: the sources, as a program run from its build folder finds them.
QString sourceSet(Language language) {
    return findHelpFolder(QString(), language);
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { setLanguage(Language::Japanese); }

    void windowOpensTheManualOfTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("battleTopic");
        QTest::addColumn<QString>("battleWords");
        QTest::newRow("Japanese") << Language::Japanese << QStringLiteral("KORVANE ヘルプ")
                                  << QStringLiteral("KORVANE プレイヤーズマニュアル")
                                  << QStringLiteral("戦闘") << QStringLiteral("攻撃側の損失");
        QTest::newRow("English") << Language::English << QStringLiteral("KORVANE Help")
                                 << QStringLiteral("KORVANE Player's Manual")
                                 << QStringLiteral("Battle") << QStringLiteral("Attacker losses");
    }
    void windowOpensTheManualOfTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, battleTopic);
        QFETCH(QString, battleWords);
        setLanguage(language);
        HelpWindow help(findHelpFolder(QString(), language));
        help.showContents();
        QCOMPARE(help.windowTitle(), title);
        QCOMPARE(help.topics()->item(0)->text(),
                 QString::fromUtf8(loadString(StringId::HelpContents)));
        QCOMPARE(help.page()->source().fileName(), QStringLiteral("index.html"));
        QCOMPARE(help.page()->documentTitle(), heading);
        QVERIFY(help.page()->toPlainText().contains(heading));
        // The topics are the contents page's chapters, in the same language.
        QList<QListWidgetItem*> battle = help.topics()->findItems(battleTopic, Qt::MatchExactly);
        QCOMPARE(battle.size(), 1);
        emit help.topics()->itemClicked(battle.first());
        QCOMPARE(help.page()->source().fileName(), QStringLiteral("battle.html"));
        QVERIFY(help.page()->toPlainText().contains(battleWords));
        // A link followed inside the page stays in the same set.
        help.page()->setSource(
            help.page()->source().resolved(QUrl(QStringLiteral("goal.html#ending"))));
        QCOMPARE(QFileInfo(help.page()->source().toLocalFile()).absolutePath(),
                 QFileInfo(sourceSet(language)).absoluteFilePath());
    }

    // Installed, the English pages are in the manual's folder "en"; without
    // them an English game still finds the Japanese manual.
    void folderOfEachLanguage_data() {
        QTest::addColumn<bool>("englishInstalled");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Japanese") << true << Language::Japanese << QStringLiteral("help");
        QTest::newRow("English") << true << Language::English << QStringLiteral("help/en");
        QTest::newRow("English missing") << false << Language::English << QStringLiteral("help");
    }
    void folderOfEachLanguage() {
        QFETCH(bool, englishInstalled);
        QFETCH(Language, language);
        QFETCH(QString, folder);
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath(QStringLiteral("help/en")));
        QStringList pages{QStringLiteral("help/index.html")};
        if (englishInstalled) pages << QStringLiteral("help/en/index.html");
        for (const QString& page : pages) {
            QFile f(program.filePath(page));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(findHelpFolder(program.path(), language), program.filePath(folder));
    }

    void everyLinkResolves_data() {
        QTest::addColumn<QString>("page");
        for (Language language : {Language::Japanese, Language::English}) {
            const QString set = sourceSet(language);
            QVERIFY(!set.isEmpty());
            for (const QString& page : pagesOf(set))
                QTest::addRow("%s/%s", languageCode(language), qPrintable(page))
                    << QDir(set).filePath(page);
        }
    }
    void everyLinkResolves() {
        QFETCH(QString, page);
        const QDir set = QFileInfo(page).absoluteDir();
        for (const QString& link : linksOf(page)) {
            if (link.startsWith(QLatin1String("http"))) continue;
            const qsizetype hash = link.indexOf(QLatin1Char('#'));
            const QString file = hash < 0 ? link : link.left(hash);
            const QString target = file.isEmpty() ? page : set.filePath(file);
            // Within its own set: no link leads to the other language's pages.
            if (file.endsWith(QLatin1String(".html")))
                QVERIFY2(!file.contains(QLatin1Char('/')), qPrintable(link));
            QVERIFY2(QFileInfo::exists(target), qPrintable(link));
            if (hash >= 0)
                QVERIFY2(placesOf(target).contains(link.mid(hash + 1)), qPrintable(link));
        }
    }

    // The English manual is the Japanese one's translation: the same pages with
    // the same places (the index lists its own words), each reached from the contents.
    void bothSetsHaveTheSamePagesAndPlaces() {
        const QString ja = sourceSet(Language::Japanese), en = sourceSet(Language::English);
        QVERIFY(ja != en);
        QCOMPARE(pagesOf(en), pagesOf(ja));
        for (const QString& page : pagesOf(ja)) {
            if (page == QLatin1String("sakuin.html")) continue;
            QCOMPARE(placesOf(QDir(en).filePath(page)), placesOf(QDir(ja).filePath(page)));
        }
        for (const QString& set : {ja, en}) {
            QSet<QString> reached{QStringLiteral("index.html")};
            QStringList open{QStringLiteral("index.html")};
            while (!open.isEmpty()) {
                for (const QString& link : linksOf(QDir(set).filePath(open.takeFirst()))) {
                    const QString file = link.section(QLatin1Char('#'), 0, 0);
                    if (!file.endsWith(QLatin1String(".html")) || reached.contains(file)) continue;
                    reached.insert(file);
                    open << file;
                }
            }
            const QStringList pages = pagesOf(set);
            QCOMPARE(QSet<QString>(pages.begin(), pages.end()), reached);
        }
    }

    // English pages say everything in English; Japanese appears only where a
    // page marks it as such (the glossary's originals, the language menu).
    void englishPagesHaveNoUnmarkedJapanese() {
        static const QRegularExpression marked(
            QStringLiteral(R"re(<span class="ja" lang="ja">[^<]*</span>)re"));
        static const QRegularExpression japanese(
            QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]+"));
        const QString en = sourceSet(Language::English);
        for (const QString& page : pagesOf(en)) {
            const QString text = readAll(QDir(en).filePath(page));
            QVERIFY2(text.contains(QLatin1String("<html lang=\"en\">")), qPrintable(page));
            const auto left = japanese.match(QString(text).remove(marked));
            QVERIFY2(!left.hasMatch(), qPrintable(page + QLatin1String(": ") + left.captured()));
        }
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
