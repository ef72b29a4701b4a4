// The modal dialogs on Qt: message boxes, the two questions before a game
// is left, the file dialogs, the nation's name, the About box and the help.
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include "app/language.h"
#include "core/state.h"
#include "resources/strings.h"
#include "shell/dialogs.h"
#include "shell/help_window.h"
#include "shell/installation.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"

MessageAnswer QtHost::messageBox(const std::string& caption, const std::string& text,
                                 MessageIcon icon, MessageButtons buttons) {
    const auto box = makeMessageBox(main_, caption, text, icon, buttons);
    runModal(*box);
    const MessageAnswer a = answerOf(*box);
    // Closing a box without a cancel button answers its last button.
    if (a == MessageAnswer::Cancel && buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (a == MessageAnswer::Cancel && buttons == MessageButtons::YesNo) return MessageAnswer::No;
    return a;
}

MessageAnswer QtHost::askAbandon(AbandonQuestion question) {
    const auto box = makeAbandonQuestion(main_, question);
    centreOnDesktop(*box);
    runModal(*box);
    return answerOf(*box);
}

std::string QtHost::openFileDialog() {
    // Start where the game's file is, or where saves are proposed.
    const std::string folder =
        game.currentFilePath[0]
            ? QFileInfo(QFile::decodeName(game.currentFilePath)).absolutePath().toStdString()
            : saveDirectory();
    const auto dialog = makeFileDialog(main_, false, folder);
    // The game kept at the last month's start is one click away.
    const QString autosaves = autosaveFolder();
    if (!autosaves.isEmpty() && QFileInfo(autosaves).isDir())
        addNamedSidebarFolder(*dialog, autosaves,
                              QString::fromUtf8(loadString(StringId::AutosaveFolder)));
    if (runModal(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
}

std::string QtHost::saveFileDialog(const std::string& initialPath) {
    const auto dialog = makeFileDialog(main_, true, initialPath);
    if (runModal(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
    return QFile::encodeName(dialog->selectedFiles().first()).toStdString();
}

std::string QtHost::nationNameDialog() {
    NationNameDialog dialog(main_);
    centreOnDesktop(dialog);
    runModal(dialog);
    // Gone from the screen before the opening goes on: the curtain that
    // follows shows the main window, not the dialog's picture.
    dialog.hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return dialog.edit()->text().toStdString();
}

void QtHost::aboutDialog() {
    AboutDialog dialog(main_);
    centreOnDesktop(dialog);
    runModal(dialog);
}

void QtHost::showHelp() {
    if (!help_)
        help_ = new HelpWindow(
            findHelpFolder(dataFolder(QCoreApplication::applicationDirPath()), currentLanguage()));
    help_->showContents();
}
