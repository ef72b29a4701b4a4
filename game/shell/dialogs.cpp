/*
 * Builds the game's modal dialogs with Qt: message boxes, the two questions asked before a game is
 * left, the .kvd file dialogs, the nation name entry and the About box. The factories return a
 * ready dialog that has not yet been shown, and the two dialog classes build themselves in their
 * constructors. Every dialog built here goes through useToolFrame, so its platform window takes
 * the toolbar type when it is shown. Message-box buttons carry their MessageAnswer in a dynamic
 * property "answer", which answerOf reads back after the box has run; a button without that
 * property counts as Cancel.
 */
#include "shell/dialogs.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QValidator>

#include "app/nation_name.h"
#include "resources/embedded.h"
#include "resources/strings.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/status_panel.h"

namespace {

// Converts with an explicit length, so a std::string holding NUL bytes is not cut short at the
// first one.
QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// CustomizeWindowHint turns off the default decorations, so only the listed hints apply: a
// caption, a system menu and a close box, with no minimize or maximize hints.
Qt::WindowFlags fixedDialogFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

// Keeps the nation name to what the game accepts, refusing the keystroke
// that would make it otherwise.
class NationNameValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Stores the check's verdict in refusal before answering, because QLineEdit reports a refused
    // edit only through inputRejected, which carries no reason. Intermediate is never returned, so
    // a refused keystroke is undone at once. The cursor position is ignored.
    State validate(QString& input, int&) const override {
        refusal = checkNationName(input.toStdString());
        return refusal == NameCheck::Acceptable ? Acceptable : Invalid;
    }
    // Why the last text was refused.
    mutable NameCheck refusal = NameCheck::Acceptable;
};

// Error maps to Critical. The final return covers a value outside the four enumerators.
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Tags the button with the answer that answerOf returns when the button is clicked.
QPushButton* addAnswer(QMessageBox& box, const char* text, QMessageBox::ButtonRole role,
                       MessageAnswer answer) {
    QPushButton* b = box.addButton(QString::fromUtf8(text), role);
    b->setProperty("answer", int(answer));
    return b;
}

}  // namespace

void useToolFrame(QWidget& window) {
    // The type goes onto the platform window, which exists once the window
    // is about to be shown and is mapped after its show event. Asking for
    // it earlier (winId) would make the owner's widgets native too.
    class ToolFrame : public QObject {
      public:
        using QObject::QObject;
        // Sets the attribute on every Show event and returns false so the event still reaches the
        // window. The filter stays installed, so later shows set the attribute again.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show)
                static_cast<QWidget*>(watched)->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
            return false;
        }
    };
    // The filter is a child of the window and is deleted along with it.
    window.installEventFilter(new ToolFrame(&window));
}

// adjustSize runs first so the size used below follows the layout even before the dialog is first
// shown. The dialog is centred on the whole screen geometry, not the available area. For example,
// a 1920 x 1080 screen at (0, 0) and a 400 x 200 dialog give the position (760, 440).
void centreOnDesktop(QWidget& dialog) {
    dialog.adjustSize();
    QScreen* screen = dialog.screen();
    // Without a screen the dialog stays where it is.
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
}

// The box starts with no buttons, and buttons are added per kind so that each can be tagged with
// its answer. The first button added, Ok or Yes, is the default.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* owner, const std::string& caption,
                                            const std::string& text, MessageIcon icon,
                                            MessageButtons buttons) {
    auto box = std::make_unique<QMessageBox>(boxIcon(icon), qs(caption), qs(text),
                                             QMessageBox::NoButton, owner);
    useToolFrame(*box);
    switch (buttons) {
        case MessageButtons::Ok:
            box->setDefaultButton(box->addButton(QMessageBox::Ok));
            box->button(QMessageBox::Ok)->setProperty("answer", int(MessageAnswer::Ok));
            break;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            box->setDefaultButton(box->addButton(QMessageBox::Yes));
            box->addButton(QMessageBox::No);
            box->button(QMessageBox::Yes)->setProperty("answer", int(MessageAnswer::Yes));
            box->button(QMessageBox::No)->setProperty("answer", int(MessageAnswer::No));
            // A Cancel button exists only in the three-button kind. For any close that leaves no
            // clicked button, answerOf still yields Cancel.
            if (buttons == MessageButtons::YesNoCancel) {
                box->addButton(QMessageBox::Cancel);
                box->button(QMessageBox::Cancel)->setProperty("answer", int(MessageAnswer::Cancel));
            }
            break;
    }
    return box;
}

// Either asks whether to save first (Yes or No) or confirms losing the game (OK). Both forms get a
// Cancel button that is also the escape button, so Escape answers Cancel.
std::unique_ptr<QMessageBox> makeAbandonQuestion(QWidget* owner, AbandonQuestion question) {
    auto box = std::make_unique<QMessageBox>(owner);
    useToolFrame(*box);
    box->setWindowTitle(QStringLiteral("KORVANE"));
    box->setIcon(QMessageBox::Question);
    if (question == AbandonQuestion::SaveBeforeLeaving) {
        box->setText(QString::fromUtf8(loadString(StringId::SaveBeforeLeaving)));
        box->setDefaultButton(addAnswer(*box, loadString(StringId::YesButton), QMessageBox::YesRole,
                                        MessageAnswer::Yes));
        addAnswer(*box, loadString(StringId::NoButton), QMessageBox::NoRole, MessageAnswer::No);
    } else {
        box->setText(QString::fromUtf8(loadString(StringId::LoseTheGame)));
        box->setDefaultButton(addAnswer(*box, "OK", QMessageBox::AcceptRole, MessageAnswer::Ok));
    }
    box->setEscapeButton(addAnswer(*box, loadString(StringId::CancelButton),
                                   QMessageBox::RejectRole, MessageAnswer::Cancel));
    return box;
}

// A clicked button without the property, or no click at all, reads as Cancel.
MessageAnswer answerOf(const QMessageBox& box) {
    const QAbstractButton* b = box.clickedButton();
    if (!b || !b->property("answer").isValid()) return MessageAnswer::Cancel;
    return MessageAnswer(b->property("answer").toInt());
}

// The filter offers only *.kvd under the localized file-kind name. The default suffix adds .kvd to
// a typed name that lacks one. initialPath is decoded with Qt's local file-name encoding.
std::unique_ptr<QFileDialog> makeFileDialog(QWidget* owner, bool save,
                                            const std::string& initialPath) {
    const QString filter =
        QString::fromUtf8(loadString(StringId::FileKind)) + QStringLiteral(" (*.kvd)");
    auto dialog = std::make_unique<QFileDialog>(owner, QString(), QString(), filter);
    useToolFrame(*dialog);
    dialog->setDefaultSuffix(QStringLiteral("kvd"));
    const QFileInfo initial(QFile::decodeName(initialPath.c_str()));
    // When saving, initialPath names a file: the dialog opens in that file's folder with the
    // file's name filled in.
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDirectory(initial.absolutePath());
        dialog->selectFile(initial.fileName());
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        // When opening, initialPath is taken as a folder, and Qt's starting folder is kept when
        // the path is empty.
        if (!initialPath.empty()) dialog->setDirectory(QFile::decodeName(initialPath.c_str()));
    }
    // The columns as wide as their texts ("KORVANE Data File", a date and
    // time), the names taking the rest.
    if (auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // Reached only when the dialog has its own tree view widget. Column 0 holds the names and
        // stretches; every later column fits its contents.
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        // Widens the dialog to at least 110 average character widths so the stretched name column
        // keeps room. The height is left unchanged.
        dialog->resize(std::max(dialog->width(), dialog->fontMetrics().averageCharWidth() * 110),
                       dialog->height());
    }
    return dialog;
}

// Appends the folder to the sidebar entries already present. If the sidebar view or its model
// cannot be found, the folder keeps the sidebar's own name for it.
void addNamedSidebarFolder(QFileDialog& dialog, const QString& folder, const QString& name) {
    const QUrl url = QUrl::fromLocalFile(folder);
    dialog.setSidebarUrls(dialog.sidebarUrls() << url);
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!sidebar || !sidebar->model()) return;
    QAbstractItemModel* model = sidebar->model();
    // The sidebar names a folder by its own name, and names it again when
    // the folder changes: the name given here is put back each time.
    auto rename = [model, url, name] {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            // Entries are matched by the URL the sidebar model keeps under Qt::UserRole + 1. The
            // != test avoids a setData with the same name, which would emit dataChanged and call
            // this lambda again without end.
            if (index.data(Qt::UserRole + 1).toUrl() == url &&
                index.data(Qt::DisplayRole).toString() != name)
                model->setData(index, name, Qt::DisplayRole);
        }
    };
    rename();
    // The sidebar is the connection's context, so the connection ends when the sidebar is
    // destroyed.
    QObject::connect(model, &QAbstractItemModel::dataChanged, sidebar, rename);
}

NationNameDialog::NationNameDialog(QWidget* owner) : QDialog(owner, fixedDialogFlags()) {
    // No close box either: the nation must have a name.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    useToolFrame(*this);
    setWindowTitle(QString::fromUtf8(loadString(StringId::NameDialogCaption)));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QString::fromUtf8(loadString(StringId::NamePrompt)), this));
    auto* row = new QHBoxLayout;
    edit_ = new QLineEdit(this);
    // The edit owns the validator. The inputRejected handler below reads the validator's refusal
    // field.
    auto* validator = new NationNameValidator(edit_);
    edit_->setValidator(validator);
    edit_->setMinimumWidth(220);
    row->addWidget(edit_);
    // The suffix the name is stored with, if the language adds one.
    if (const char* suffix = loadString(StringId::NationSuffix); suffix[0])
        row->addWidget(new QLabel(QString::fromUtf8(suffix), this));
    column->addLayout(row);
    // The room the name has, said before it runs out.
    auto* limit = new QLabel(QString::fromUtf8(loadString(StringId::NameLimit)), this);
    limit->setObjectName(QStringLiteral("limit"));
    column->addWidget(limit);
    // What is refused is refused with a word why, until the next edit.
    // Its line is kept while it is hidden, so that the dialog does not jump.
    auto* refusal = new QLabel(QString::fromUtf8(loadString(StringId::NameTooLong)), this);
    refusal->setObjectName(QStringLiteral("refusal"));
    refusal->setStyleSheet(QStringLiteral("color: #c00000"));
    QSizePolicy kept = refusal->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    refusal->setSizePolicy(kept);
    refusal->hide();
    column->addWidget(refusal);
    // inputRejected follows the validate call that refused the text, so validator->refusal holds
    // that text's reason. Unstorable gets its own message; every other refusal shows the too-long
    // one.
    connect(edit_, &QLineEdit::inputRejected, refusal, [refusal, validator] {
        if (validator->refusal == NameCheck::Acceptable) return;
        refusal->setText(QString::fromUtf8(loadString(validator->refusal == NameCheck::Unstorable
                                                          ? StringId::NameNotStorable
                                                          : StringId::NameTooLong)));
        refusal->show();
    });
    // textEdited fires only for edits the player makes and the validator lets through, so the
    // message stays until the text actually changes.
    connect(edit_, &QLineEdit::textEdited, refusal, &QWidget::hide);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    // OK only accepts. reject is overridden to do nothing, so OK is the one way the dialog closes.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    column->addLayout(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, to match the fixed-size window
    // flag.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner, fixedDialogFlags()) {
    useToolFrame(*this);
    setWindowTitle(QString::fromUtf8(loadString(StringId::AboutCaption)));
    auto* column = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    // The label is a fixed 288 x 140 with a black background, so a missing or unreadable picture
    // leaves a black panel.
    picture->setFixedSize(288, 140);
    picture->setStyleSheet(QStringLiteral("background: black"));
    const auto bmp = resourceData(kVersionPicture, ".bmp");
    QImage image;
    // The BMP is scaled to the label's exact size without keeping its aspect ratio.
    if (!bmp.empty() && image.loadFromData(bmp.data(), int(bmp.size()), "BMP"))
        picture->setPixmap(QPixmap::fromImage(image.scaled(picture->size())));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    // The program's version, as --version and the package give it.
    auto* text = new QLabel(
        QString::fromUtf8(loadString(StringId::VersionText)).arg(QStringLiteral(KORVANE_VERSION)),
        this);
    column->addWidget(text, 0, Qt::AlignHCenter);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
