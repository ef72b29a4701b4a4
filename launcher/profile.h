#pragma once

#include <QString>

// Reads one value from a private profile (ini) file the way the Windows profile functions do:
// section and key names compare without regard to case, blanks around names, "=" and values are
// dropped, lines starting with ";" are comments, and the first matching section and key win.
// Unlike Windows, quotes around a value are kept: the values here are command lines, and
// `"/opt/My Games/korvane" "save 1.kvd"` must keep its first and last quote to mean anything. The
// file may be Shift-JIS (as written by Japanese Windows editors), UTF-8 or UTF-16 with a byte-order
// mark. A missing file, section or key gives the fallback.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback);
