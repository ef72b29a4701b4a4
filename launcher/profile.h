#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads one value from a private profile (ini) file the way the Windows profile functions do:
// section and key names compare without regard to case, blanks around names, "=" and values are
// dropped, lines starting with ";" are comments, and the first matching section and key win.
// Unlike Windows, quotes around a value are kept: the values here are command lines, and
// `"/opt/My Games/korvane" "save 1.kvd"` must keep its first and last quote to mean anything. The
// file may be Shift-JIS (as written by Japanese Windows editors), UTF-8 or UTF-16 with a byte-order
// mark. A missing file, section or key gives the fallback; so does anything under the name that is
// not a plain file (a folder, a pipe, a device) or a file longer than kLongestProfile.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback);

// A settings file is a few lines; anything longer is not one.
inline constexpr qsizetype kLongestProfile = 1 << 20;

// The file's bytes, or nothing for a name that is not a readable plain file
// of at most kLongestProfile bytes. Never waits on a pipe or a device.
std::optional<QByteArray> readProfileFile(const QString& path);

// The value of `key` in `section` of a profile's contents.
QString profileValue(const QByteArray& contents, const QString& section, const QString& key,
                     const QString& fallback);
