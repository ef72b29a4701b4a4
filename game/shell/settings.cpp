#include "shell/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <memory>

#include "app/language.h"
#include "app/window_size.h"
#include "core/text.h"
#include "posix/files.h"
#include "resources/strings.h"
#include "shell/association.h"
#include "shell/dialogs.h"

namespace {

constexpr unsigned kSettingsVersion = 258;

// The settings store, or nothing when something other than a plain file
// stands at its name (a pipe would block the open, a folder or a device has
// nothing to give): the settings are then missing, and nothing is written.
std::unique_ptr<QSettings> openSettings() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\ORVELLE\\KORVANE"), QSettings::NativeFormat);
#else
    // Looked up anew each time, so that the folder follows XDG_CONFIG_HOME.
    const QString path = settingsLocation();
    if (fileKind(QFile::encodeName(path).constData()) == FileKind::Other) {
        static bool told = false;
        if (!told)
            qWarning("korvane: the settings %s are not a plain file; the game starts without them",
                     quoteForMessage(QFile::encodeName(path).toStdString(), 4096).c_str());
        told = true;
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#endif
}

// A stored number, or 0 when it is missing or not a number.
unsigned storedNumber(const QSettings* s, const QString& key) {
    if (!s) return 0;
    bool ok = false;
    const unsigned v = s->value(key).toUInt(&ok);
    return ok ? v : 0;
}

bool askFullScreen(const std::function<int(QDialog&)>& runModal) {
    const auto box = makeMessageBox(nullptr, loadString(StringId::FullScreenCaption),
                                    loadString(StringId::StartFullScreen), MessageIcon::Question,
                                    MessageButtons::YesNo);
    box->setIcon(QMessageBox::NoIcon);
    centreOnDesktop(*box);
    runModal(*box);
    return answerOf(*box) == MessageAnswer::Yes;
}

// The game's texts, and Qt's own dialogs and buttons, in `language`.
void speak(Language language) {
    setLanguage(language);
    const bool japanese = language == Language::Japanese;
    QLocale::setDefault(japanese ? QLocale(QLocale::Japanese, QLocale::Japan)
                                 : QLocale(QLocale::English, QLocale::UnitedStates));
    static QTranslator qtTexts;
    QCoreApplication::removeTranslator(&qtTexts);
    if (japanese &&
        qtTexts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

}  // namespace

QString userFolder(QStandardPaths::StandardLocation location) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A relative XDG_CONFIG_HOME or XDG_DATA_HOME is no folder of the user's
    // (it would move with the working folder): it is ignored, as the XDG
    // rules and newer Qt have it.
    const bool config = location == QStandardPaths::GenericConfigLocation;
    if (config || location == QStandardPaths::GenericDataLocation) {
        const QString value = qEnvironmentVariable(config ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME");
        if (!value.isEmpty() && QDir::isRelativePath(value))
            return QDir::homePath() +
                   (config ? QStringLiteral("/.config") : QStringLiteral("/.local/share"));
    }
#endif
    return QStandardPaths::writableLocation(location);
}

QString settingsLocation() {
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\ORVELLE\\KORVANE");
#else
    return userFolder(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ORVELLE/KORVANE.conf");
#endif
}

void readSettings(const std::function<int(QDialog&)>& runModal, const QLocale& system) {
    unsigned storedVersion = 0;
    {
        const auto s = openSettings();
        storedVersion = storedNumber(s.get(), QStringLiteral("Version"));
        // One byte: anything else reads as windowed.
        fullScreenSetting = storedNumber(s.get(), QStringLiteral("FullScreen")) == 1 ? 1 : 0;
        // Settings from before the choice of language were a Japanese player's; a first start
        // speaks the language of the system, Japanese or else English.
        const auto stored =
            s ? languageFromCode(s->value(QStringLiteral("Language")).toString().toStdString())
              : std::nullopt;
        if (stored)
            languageSetting = *stored;
        else if (s && s->contains(QStringLiteral("Version")))
            languageSetting = Language::Japanese;
        else
            languageSetting =
                system.language() == QLocale::Japanese ? Language::Japanese : Language::English;
    }
    speak(languageSetting);
    if (storedVersion < kSettingsVersion) fullScreenSetting = askFullScreen(runModal) ? 1 : 0;
    associateSaveFiles(QCoreApplication::applicationFilePath());
}

int storedWindowScale() {
    const unsigned scale = storedNumber(openSettings().get(), QStringLiteral("WindowScale"));
    return scale <= 3 ? int(scale) : 0;
}

void storeWindowScale(int scale) {
    const auto s = openSettings();
    if (!s) return;
    s->setValue(QStringLiteral("WindowScale"), scale);
    s->sync();
}

void writeSettings() {
    const auto s = openSettings();
    if (!s) return;
    s->setValue(QStringLiteral("Version"), kSettingsVersion);
    s->setValue(QStringLiteral("FullScreen"), unsigned(fullScreenSetting));
    s->setValue(QStringLiteral("Language"), QString::fromLatin1(languageCode(languageSetting)));
    s->sync();
}
