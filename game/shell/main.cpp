// korvane: the game in its windows.
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QFont>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "app/startup.h"
#include "app/window_size.h"
#include "shell/audio.h"
#include "shell/full_screen.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/settings.h"

namespace {

// The dialogs speak in the small gothic of the classic Japanese desktop,
// drawn without smoothing like its bitmap strikes.
QFont dialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic")});
    font.setPointSize(9);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The options, and the file to open.
void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("KORVANE, a turn-based strategy game of world conquest."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE.kvd"),
        QStringLiteral("A saved game to open; the words after the options form its path."),
        QStringLiteral("[FILE.kvd]"));
    // A path may hold a word that starts with a dash.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
}

// --help and --version are answered before anything needs a display.
void answerHelpOrVersion(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("KORVANE"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Qt's own options are not known yet: only the two questions count here.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp();
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(app);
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
    std::fputs("korvane: no display to show the window on (is DISPLAY or WAYLAND_DISPLAY set?)\n",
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
    // A high-density screen shows the game at a whole multiple of its size,
    // so that every game pixel stays square and sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    answerHelpOrVersion(argc, argv);
    const auto application = makeApplication<QApplication>(argc, argv);
    QApplication& app = *application;
    QApplication::setOrganizationName(QStringLiteral("ORVELLE"));
    QApplication::setApplicationName(QStringLiteral("KORVANE"));
    QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    {
        // Anything else that looks like an option is refused; what remains is
        // the save file to open.
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(app);
    }
    // Exit ends the program, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(dialogFont());
    // The classic desktop look of the game's time, unless the player chose a style.
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        QApplication::setStyle(QStringLiteral("Windows"));

    // Before any window: the language, and the full-screen question of the first start.
    readSettings([](QDialog& dialog) { return dialog.exec(); });
    QtHost host;
    host.openAudio();
    onCreate();
    host.showMainWindow();
    if (fullScreenSetting == 1) {
        // Entering full screen sets it again.
        fullScreenSetting = 0;
        switchFullScreen(host.mainWindow(), true);
    }
    // The synthesizer starts every tune from a known state.
    host.audio()->resetMidiSynth();
    // The whole command line is the path of a save file to open, taken as
    // the bytes it was given (Qt has taken its own options out of argv), after
    // the "--" that may end the options.
    const int skip = argc > 1 && std::strcmp(argv[1], "--") == 0 ? 1 : 0;
    openFromCommandLine(commandLinePath(argc - skip, argv + skip));
    host.refreshWindows();
    const int code = QApplication::exec();
    writeSettings();
    return code;
}
