#include "launcher_dialog.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "help_viewer.h"
#include "profile.h"
#include "starter.h"

// What the menu says, in each of its languages; the buttons top to bottom.
struct LauncherTexts {
    const char* title;
    const char* heading;
    const char* buttons[6];
    const char* notFound;     // %1 the settings file, %2 the key: a greyed button's tip
    const char* cannotStart;  // %1 the command line
    const char* cannotOpen;   // %1 the document
    const char* where;        // %1 the settings file, %2 the key
};

namespace {

const QString settingsFileName = QStringLiteral("Zezeveva.ini");
const QString notFound = QStringLiteral("not found");

// The five settings in the order they are read, with the button each one belongs to.
struct Setting {
    int id;
    const char* key;
    bool isProgram;  // a command line to run, otherwise a document or address to open
};
constexpr Setting settings[] = {
    {LauncherDialog::Game, "GAME", true},  {LauncherDialog::Install, "INST", true},
    {LauncherDialog::Help, "HELP", false}, {LauncherDialog::Catalogue, "CAT", false},
    {LauncherDialog::Faq, "FAQ", false},
};

// The dialog template, in dialog units.
constexpr int dialogWidth = 127, dialogHeight = 197;
struct Control {
    int id;
    const char* text;
    int x, y, width, height;
};
constexpr Control heading = {-1, nullptr, 7, 16, 113, 8};
constexpr Control buttonControls[] = {
    {LauncherDialog::Game, nullptr, 7, 28, 114, 23},
    {LauncherDialog::Install, nullptr, 7, 54, 114, 23},
    {LauncherDialog::Help, nullptr, 7, 80, 114, 23},
    {LauncherDialog::Catalogue, nullptr, 7, 106, 114, 23},
    {LauncherDialog::Faq, nullptr, 7, 132, 114, 23},
    {LauncherDialog::Quit, nullptr, 7, 167, 114, 23},
};

constexpr LauncherTexts japanese = {
    "PLAZORA起動メニュー",
    "お好きなメニューをお選びください",
    {"ゲーム開始", "ゲームインストール", "ヘルプ表示", "カタログ表示(ブラウザ必須)",
     "FAQ(ブラウザ必須)", "終  了"},
    "%1 に %2 の設定がありません",
    "「%1」を起動できませんでした。",
    "「%1」を開けませんでした。",
    "\n(%1 の %2)",
};
constexpr LauncherTexts english = {
    "PLAZORA Launcher",
    "Please choose from the menu",
    {"Start Game", "Install Game", "Show Help", "Catalogue (browser)", "FAQ (browser)", "Quit"},
    "%1 has no setting for %2",
    "\"%1\" could not be started.",
    "\"%1\" could not be opened.",
    "\n(%2 in %1)",
};

// A horizontal dialog unit is a quarter of the font's average character width, a vertical one
// an eighth of its height; the average width is taken over the 52 Latin letters, rounded.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        const int letters = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        baseX_ = (letters / 26 + 1) / 2;
        baseY_ = metrics.height();
    }
    int x(int units) const { return (units * baseX_ + 2) / 4; }
    int y(int units) const { return (units * baseY_ + 4) / 8; }
    // A control's place, moved right by `indent` pixels.
    QRect rect(const Control& c, int indent) const {
        return QRect(indent + x(c.x), y(c.y), x(c.width), y(c.height));
    }

  private:
    int baseX_ = 0, baseY_ = 0;
};

// The manual's English pages stand in the folder "en" beside the Japanese ones: the English
// menu opens the page of the same name there when it exists.
QString englishPage(const QString& document) {
    if (document == notFound || document.contains(QLatin1String("://"))) return document;
    const QFileInfo page(document);
    const QString english = QDir(page.path()).filePath(QStringLiteral("en/") + page.fileName());
    return QFileInfo::exists(english) ? english : document;
}

// The width a window needs for the window manager to show its whole caption: the title in a
// bold desktop face (window managers set captions bold, and larger than a 9-point dialog font),
// with room for the icon and three title buttons at either end.
int captionWidth(const QString& title) {
    QFont caption(QStringLiteral("Sans Serif"));
    caption.setPointSize(10);
    caption.setBold(true);
    const QFontMetrics metrics(caption);
    return metrics.horizontalAdvance(title) + 4 * (metrics.height() + 8) + 16;
}

}  // namespace

QFont LauncherDialog::menuFont() {
    // The template asks for the proportional MS P Gothic; where it is missing, IPA P Gothic is the
    // closest free proportional gothic, narrow enough for the heading to fit its line. Outlines
    // are drawn without smoothing, like the bitmap strikes of that time.
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic")});
    font.setPointSize(9);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

LauncherDialog::LauncherDialog(Starter& starter, QWidget* parent, bool inEnglish)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      starter_(starter),
      buttons_(new QButtonGroup(this)),
      texts_(inEnglish ? english : japanese),
      english_(inEnglish) {
    setWindowTitle(QString::fromUtf8(texts_.title));
    setFont(menuFont());
    const DialogUnits units(font());
    // The template's width, or more where the caption needs it; the controls stay centred.
    const int templateWidth = units.x(dialogWidth);
    const int width = std::max(templateWidth, captionWidth(windowTitle()));
    const int indent = (width - templateWidth) / 2;
    setFixedSize(width, units.y(dialogHeight));

    auto* label = new QLabel(QString::fromUtf8(texts_.heading), this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(units.rect(heading, indent));

    for (std::size_t i = 0; i < std::size(buttonControls); ++i) {
        const Control& control = buttonControls[i];
        auto* button = new QPushButton(QString::fromUtf8(texts_.buttons[i]), this);
        button->setGeometry(units.rect(control, indent));
        buttons_->addButton(button, control.id);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, &LauncherDialog::press);

    // Icon 128, in every size its artwork comes in, for the caption and the task bar alike.
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"), QStringLiteral("128-*"));
    for (const QString& file : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(file));
    if (!icon.isNull()) setWindowIcon(icon);

    // Read once: the five values come from one and the same file. A button with nothing to
    // start is greyed, its tip naming the setting that would give it something.
    const std::optional<QByteArray> contents =
        readProfileFile(QDir::current().filePath(settingsFileName));
    for (size_t i = 0; i < values_.size(); ++i) {
        const QString key = QString::fromLatin1(settings[i].key);
        values_[i] =
            contents ? profileValue(*contents, QStringLiteral("MAIN"), key, notFound) : notFound;
        if (values_[i] == notFound || values_[i].isEmpty()) {
            QAbstractButton* greyed = button(settings[i].id);
            greyed->setEnabled(false);
            greyed->setToolTip(QString::fromUtf8(texts_.notFound).arg(settingsFileName, key));
        }
    }
}

QAbstractButton* LauncherDialog::button(int id) const {
    return buttons_->button(id);
}

void LauncherDialog::press(int id) {
    if (id == Quit) {
        reject();
        return;
    }
    for (size_t i = 0; i < values_.size(); ++i) {
        const Setting& setting = settings[i];
        if (setting.id != id) continue;
        const QString value = id == Help && english_ ? englishPage(values_[i]) : values_[i];
        // The manual's pages are shown in the menu's own window, which needs no web browser.
        if (id == Help) {
            const QUrl url = documentUrl(value, QDir::current());
            if (url.isLocalFile() && isLocalPage(url.toLocalFile())) {
                if (!helpViewer_) helpViewer_ = new HelpViewer(english_, this);
                helpViewer_->showPage(url.toLocalFile());
                return;
            }
        }
        const bool started =
            setting.isProgram ? starter_.runCommandLine(value) : starter_.openDocument(value);
        if (started) return;
        // Name the value and where it came from, so the player knows what to put right.
        const QString key = QString::fromLatin1(setting.key);
        const QString text =
            QString::fromUtf8(setting.isProgram ? texts_.cannotStart : texts_.cannotOpen)
                .arg(value) +
            QString::fromUtf8(texts_.where).arg(settingsFileName, key);
        QMessageBox::warning(this, windowTitle(), text);
        return;
    }
}
