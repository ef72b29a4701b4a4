#include "shell/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <memory>

#include "app/language.h"
#include "app/window_size.h"
#include "resources/strings.h"
#include "shell/association.h"
#include "shell/dialogs.h"

namespace {

constexpr unsigned kSettingsVersion = 258;

std::unique_ptr<QSettings> openSettings() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\ORVELLE\\KORVANE"), QSettings::NativeFormat);
#else
    // Looked up anew each time, so that the folder follows XDG_CONFIG_HOME.
    return std::make_unique<QSettings>(settingsLocation(), QSettings::IniFormat);
#endif
}

// A stored number, or 0 when it is missing or not a number.
unsigned storedNumber(const QSettings& s, const QString& key) {
    bool ok = false;
    const unsigned v = s.value(key).toUInt(&ok);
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

QString settingsLocation() {
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\ORVELLE\\KORVANE");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ORVELLE/KORVANE.conf");
#endif
}

void readSettings(const std::function<int(QDialog&)>& runModal, const QLocale& system) {
    unsigned storedVersion = 0;
    {
        const auto s = openSettings();
        storedVersion = storedNumber(*s, QStringLiteral("Version"));
        // One byte: anything else reads as windowed.
        fullScreenSetting = storedNumber(*s, QStringLiteral("FullScreen")) == 1 ? 1 : 0;
        // Settings from before the choice of language were a Japanese player's; a first start
        // speaks the language of the system, Japanese or else English.
        const auto stored =
            languageFromCode(s->value(QStringLiteral("Language")).toString().toStdString());
        if (stored)
            languageSetting = *stored;
        else if (s->contains(QStringLiteral("Version")))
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
    const unsigned scale = storedNumber(*openSettings(), QStringLiteral("WindowScale"));
    return scale <= 3 ? int(scale) : 0;
}

void storeWindowScale(int scale) {
    const auto s = openSettings();
    s->setValue(QStringLiteral("WindowScale"), scale);
    s->sync();
}

void writeSettings() {
    const auto s = openSettings();
    s->setValue(QStringLiteral("Version"), kSettingsVersion);
    s->setValue(QStringLiteral("FullScreen"), unsigned(fullScreenSetting));
    s->setValue(QStringLiteral("Language"), QString::fromLatin1(languageCode(languageSetting)));
    s->sync();
}
