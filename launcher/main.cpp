// plazora: the menu that starts KORVANE, its installer and its documents, as named in
// Zezeveva.ini in the current directory.

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "launcher_dialog.h"
#include "starter.h"

namespace {

// The raised grey look of Windows dialogs of the game's time.
void useClassicLook(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) app.setStyle(style);
    const QColor face(192, 192, 192);
    QPalette palette(Qt::black, face, Qt::white, QColor(128, 128, 128), QColor(160, 160, 160),
                     Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    app.setPalette(palette);
}

void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("PLAZORA, the menu that starts KORVANE and opens its documents, as named in "
                       "Zezeveva.ini in the current directory."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// The language the player chose in the game, kept in the game's settings; before any choice,
// Japanese on a Japanese system and English elsewhere, as the game itself starts.
bool speaksEnglish() {
    // QSettings reads its file as it is made: something other than a plain file at its name
    // (a pipe would hold the menu up before it shows) counts as no settings.
    const QFileInfo stored(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/ORVELLE/KORVANE.conf"));
    if (stored.exists() && !stored.isFile())
        return QLocale::system().language() != QLocale::Japanese;
    const QSettings game(QStringLiteral("ORVELLE"), QStringLiteral("KORVANE"));
    const QString chosen = game.value(QStringLiteral("Language")).toString();
    if (chosen == QLatin1String("en")) return true;
    if (chosen == QLatin1String("ja") || game.contains(QStringLiteral("Version"))) return false;
    return QLocale::system().language() != QLocale::Japanese;
}

// Qt ends the program (abort, a core dump) when no platform plugin can
// open its display. While the application is made, its messages are held:
// a fatal one becomes one line that says what is missing and exit status 1;
// otherwise they are passed on as they came.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
QtMessageHandler passOn = nullptr;
std::vector<HeldMessage>* held = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!held) return passOn(type, context, text);
    if (type != QtFatalMsg) return held->push_back({type, text});
    std::fputs("plazora: no display to show the window on (is DISPLAY or WAYLAND_DISPLAY set?)\n",
               stderr);
    std::_Exit(1);
}

template <class App>
std::unique_ptr<App> makeApplication(int& argc, char** argv) {
    std::vector<HeldMessage> messages;
    held = &messages;
    passOn = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<App>(argc, argv);
    held = nullptr;
    for (const HeldMessage& m : messages) passOn(m.type, QMessageLogContext(), m.text);
    return app;
}

}  // namespace

int main(int argc, char** argv) {
    {
        // --help and --version are answered before anything needs a display.
        QCoreApplication probe(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("plazora"));
        QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
        if (parser.isSet(QStringLiteral("help"))) parser.showHelp();
        if (parser.isSet(QStringLiteral("help-all"))) parser.process(probe);
    }
    const auto application = makeApplication<QApplication>(argc, argv);
    QApplication& app = *application;
    app.setApplicationName(QStringLiteral("plazora"));
    app.setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    {
        // The menu takes no arguments but Qt's own.
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(app);
    }

    // The menu speaks the game's language, the standard buttons of message boxes included.
    const bool inEnglish = speaksEnglish();
    QLocale::setDefault(inEnglish ? QLocale(QLocale::English, QLocale::UnitedStates)
                                  : QLocale(QLocale::Japanese, QLocale::Japan));
    QTranslator qtTranslator;
    if (!inEnglish && qtTranslator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);

    useClassicLook(app);
    // Message boxes are windows of their own and take the application's font, not the dialog's.
    app.setFont(LauncherDialog::menuFont());

    DesktopStarter starter;
    LauncherDialog dialog(starter, nullptr, inEnglish);
    dialog.exec();
    return 0;
}
