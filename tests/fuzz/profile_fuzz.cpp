// Feeds arbitrary bytes to the launcher as the contents of its settings
// file: every value must come back as one line without the blanks around
// it, whatever the encoding the bytes seem to be in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray contents =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString fallback = QStringLiteral("not found");
    for (const char* key : {"GAME", "INST", "HELP", "CAT", "FAQ"}) {
        const QString value =
            profileValue(contents, QStringLiteral("MAIN"), QString::fromLatin1(key), fallback);
        if (value.contains(QLatin1Char('\n')) || value != value.trimmed()) std::abort();
    }
    return 0;
}
