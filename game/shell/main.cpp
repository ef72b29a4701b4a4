// korvane: the game in its windows.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

}  // namespace

int main(int argc, char** argv) {
    // A high-density screen shows the game at a whole multiple of its size,
    // so that every game pixel stays square and sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ORVELLE"));
    QApplication::setApplicationName(QStringLiteral("KORVANE"));
    // Exit ends the program, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QApplication::setFont(dialogFont());
    // The classic desktop look of the game's time, unless the player chose a style.
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        QApplication::setStyle(QStringLiteral("Windows"));

    // Before any window: the full-screen question of the first start.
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
    // the bytes it was given (Qt has taken its own options out of argv).
    openFromCommandLine(commandLinePath(argc, argv));
    host.refreshWindows();
    const int code = QApplication::exec();
    writeSettings();
    return code;
}
