#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QUrl>

// What the menu buttons do with their settings, behind one small interface so that the dialog
// can be exercised without starting anything.
class Starter {
  public:
    virtual ~Starter() = default;
    // Starts a command line detached from the launcher, in the current directory. False when
    // nothing could be started.
    virtual bool runCommandLine(const QString& commandLine) = 0;
    // Opens a file or an address with the desktop's associated program. False when the file
    // does not exist or no program took it.
    virtual bool openDocument(const QString& document) = 0;
};

class DesktopStarter final : public Starter {
  public:
    bool runCommandLine(const QString& commandLine) override;
    bool openDocument(const QString& document) override;
};

// Splits a command line into words by the shell's quoting (single and double quotes,
// backslashes) without running a shell and without expanding anything: wildcards, ~ and
// $VARIABLES stand as written. Empty when the line has no words, has an unclosed quote, or
// needs a shell to mean anything (pipes, lists, redirections, command substitution).
QStringList splitCommandLine(const QString& commandLine);

// The program to start for the first word of a command line. A bare name is looked for in `dir`
// first, so that "korvane" starts the game beside the launcher; other relative paths are taken
// from `dir`; a bare name not found there is left for the PATH search.
QString resolveProgram(const QString& program, const QDir& dir);

// The address of a document setting: an address as written, or a file path relative to `dir`;
// quotes around the whole setting are dropped.
QUrl documentUrl(const QString& document, const QDir& dir);
