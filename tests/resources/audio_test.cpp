// Checks of the sound effects, the music files, the icons and the help
// document against what the game and its players rely on.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "resources/embedded.h"
#include "resources/strings.h"

namespace {

// Paths are built from the source tree, so the checks read the committed files.
const std::string kResources = std::string(KORVANE_SOURCE_DIR) + "/game/resources";

// Reads a whole file as raw bytes; a missing file gives an empty string, which the callers' size
// and header checks then fail on.
std::string readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Little-endian integer of size bytes starting at at: the loop begins with the highest byte, so
// bytes 01 02 give 0x0201; b.at throws if the range runs past the string.
uint32_t le(const std::string& b, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | uint8_t(b.at(at + size_t(i)));
    return v;
}

// Big-endian counterpart used for MIDI, where bytes 01 02 give 0x0102.
uint32_t be(const std::string& b, size_t at, int size) {
    uint32_t v = 0;
    for (int i = 0; i < size; ++i) v = (v << 8) | uint8_t(b.at(at + size_t(i)));
    return v;
}

// ---------------------------------------------------------------- sounds

struct Wave {
    // Fields of the fmt chunk, left at 0 when the file has no such chunk so that the caller's
    // checks fail.
    int format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
    std::string samples;
};

// Walks the RIFF chunks; fails the test on a malformed file.
Wave parseWave(const std::string& b) {
    Wave w;
    // A file shorter than the 12-byte RIFF header returns an empty Wave.
    EXPECT_GE(b.size(), 12u);
    if (b.size() < 12) return w;
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 4), "WAVE");
    // The RIFF size counts everything after its own first 8 bytes.
    EXPECT_EQ(le(b, 4, 4), b.size() - 8) << "RIFF size";
    // Each chunk is a 4-byte id, a 4-byte size and its data; the walk stops once fewer than 8
    // bytes remain.
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        size_t size = le(b, at + 4, 4);
        EXPECT_LE(at + 8 + size, b.size()) << "chunk " << id << " runs past the file";
        // A chunk that overruns the file ends the walk instead of being read past the end.
        if (at + 8 + size > b.size()) break;
        if (id == "fmt ") {
            w.format = int(le(b, at + 8, 2));
            w.channels = int(le(b, at + 10, 2));
            w.rate = int(le(b, at + 12, 4));
            w.byteRate = int(le(b, at + 16, 4));
            w.blockAlign = int(le(b, at + 20, 2));
            w.bits = int(le(b, at + 22, 2));
        } else if (id == "data") {
            w.samples = b.substr(at + 8, size);
        }
        // Chunks are padded to an even length, so a 7-byte chunk advances 8 + 7 + 1 = 16 bytes.
        at += 8 + size + (size & 1);
    }
    return w;
}

struct Effect {
    int id;
    const char* file;
    double seconds;
};

// Each effect's resource id, file name and expected length in seconds.
const Effect kEffects[] = {
    {159, "159-menu-chime.wav", 0.43},     {160, "160-invasion-alarm.wav", 3.98},
    {161, "161-battle-round.wav", 3.95},   {162, "162-nuclear-hit.wav", 5.89},
    {163, "163-nuclear-launch.wav", 5.85}, {164, "164-sonar-ping.wav", 3.24},
    {165, "165-interception.wav", 3.28},   {166, "166-torpedo-hit.wav", 2.66},
};

TEST(SoundEffects, FormatLengthAndLevel) {
    for (const Effect& e : kEffects) {
        SCOPED_TRACE(e.file);
        std::string bytes = readBytes(kResources + "/sounds/" + e.file);
        Wave w = parseWave(bytes);
        // Mono unsigned 8-bit PCM (format 1) at 11025 Hz takes one byte per sample, so the byte
        // rate equals the sample rate and blocks are 1 byte.
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.rate, 11025);
        EXPECT_EQ(w.byteRate, 11025);
        EXPECT_EQ(w.blockAlign, 1);
        EXPECT_EQ(w.bits, 8);
        ASSERT_FALSE(w.samples.empty());
        // Length in seconds is bytes / 11025, within 0.02 of the listed value; for example, 0.43 s
        // is about 4741 bytes.
        EXPECT_NEAR(double(w.samples.size()) / 11025, e.seconds, 0.02);

        int lowest = 255, highest = 0;
        double energy = 0;
        for (char c : w.samples) {
            int v = uint8_t(c);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            // Energy is measured around 128, the silent level of unsigned 8-bit audio.
            energy += double(v - 128) * (v - 128);
        }
        // Audible, but never at the rails (a clipped wave buzzes).
        EXPECT_GT(highest - lowest, 100);
        // The RMS distance from silence must exceed 8 steps.
        EXPECT_GT(std::sqrt(energy / double(w.samples.size())), 8.0);
        EXPECT_GT(lowest, 0);
        EXPECT_LT(highest, 255);
        // Starts and ends at rest, so that cutting one effect off with the
        // next does not click.
        EXPECT_NEAR(uint8_t(w.samples.front()), 128, 2);
        EXPECT_NEAR(uint8_t(w.samples.back()), 128, 2);

        // The game plays the copy compiled into it.
        auto embedded = resourceData(e.id, ".wav");
        // The copy embedded in the program must match the file on disk byte for byte.
        EXPECT_EQ(std::string(embedded.begin(), embedded.end()), bytes);
    }
}

// ---------------------------------------------------------------- music

struct Midi {
    // A format of -1 marks a file whose header could not be read.
    int format = -1, division = 0, tracks = 0;
    // endTick is the latest end-of-track tick over all tracks, and it gives the tune's length.
    int endTick = 0;
    std::vector<std::pair<int, uint32_t>> tempos;  // tick, microseconds per quarter
    int numerator = 0, denominatorPower = 0, sharps = 0, minor = 0;
    // notesBalanced turns false when a note-off has no open note or when a note is left sounding
    // at the end.
    bool notesBalanced = true;
    // programBeforeNotes requires each channel except 9 to receive its first program change at or
    // before its first note.
    bool programBeforeNotes = true;
    int noteCount = 0;
};

// Reads a standard MIDI file event by event (running status, meta and
// system-exclusive events); fails the test where the file is malformed.
Midi parseMidi(const std::string& b) {
    Midi m;
    // The header chunk must be MThd with length 6; the format, the track count and the division
    // follow at bytes 8, 10 and 12.
    if (b.size() < 14 || b.substr(0, 4) != "MThd" || be(b, 4, 4) != 6) {
        ADD_FAILURE() << "no MIDI header";
        return m;
    }
    m.format = int(be(b, 8, 2));
    int declared = int(be(b, 10, 2));
    m.division = int(be(b, 12, 2));
    // sounding counts open notes per channel and key over all tracks together.
    std::map<std::pair<int, int>, int> sounding;
    std::map<int, int> firstNote, firstProgram;
    size_t at = 14;
    while (at + 8 <= b.size()) {
        EXPECT_EQ(b.substr(at, 4), "MTrk");
        // Each track's end comes from its declared length, and events are parsed only up to it.
        size_t size = be(b, at + 4, 4), p = at + 8, end = p + size;
        if (end > b.size()) {
            ADD_FAILURE() << "track runs past the file";
            return m;
        }
        ++m.tracks;
        // Ticks restart at 0 for each track because delta times are relative within a track.
        int tick = 0;
        uint8_t status = 0;
        bool ended = false;
        // Reads a variable-length number of seven bits per byte, with the high bit set on every
        // byte but the last, and at most four bytes; 0x81 0x00 is 128. An overlong or truncated
        // number fails and jumps to the track's end.
        auto varLength = [&] {
            uint32_t v = 0;
            for (int i = 0; i < 4 && p < end; ++i) {
                uint8_t c = uint8_t(b[p++]);
                v = (v << 7) | (c & 0x7F);
                if (!(c & 0x80)) return v;
            }
            ADD_FAILURE() << "bad variable-length number";
            p = end;
            return v;
        };
        while (p < end && !ended) {
            tick += int(varLength());
            uint8_t c = uint8_t(b[p]);
            // A byte with the high bit set is a new status and is consumed; otherwise the previous
            // status repeats (running status) and the byte is data.
            if (c & 0x80) status = c, ++p;
            // For meta events, 0x2F ends the track, 0x51 carries a 3-byte tempo, 0x58 the time
            // signature and 0x59 the key. The status is cleared afterwards because running status
            // does not carry over meta or system-exclusive events.
            if (status == 0xFF) {
                uint8_t type = uint8_t(b[p++]);
                uint32_t length = varLength();
                if (type == 0x2F) ended = true;
                if (type == 0x51) m.tempos.push_back({tick, be(b, p, 3)});
                if (type == 0x58)
                    m.numerator = uint8_t(b[p]), m.denominatorPower = uint8_t(b[p + 1]);
                if (type == 0x59) m.sharps = int8_t(b[p]), m.minor = uint8_t(b[p + 1]);
                p += length;
                status = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                p += varLength();
                status = 0;
            } else if (status >= 0x80) {
                int kind = status & 0xF0, channel = status & 0x0F;
                // Program change and channel pressure carry one data byte; the other channel
                // messages carry two.
                int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                uint8_t d1 = uint8_t(b[p]), d2 = dataBytes == 2 ? uint8_t(b[p + 1]) : 0;
                p += size_t(dataBytes);
                if (kind == 0xC0 && !firstProgram.count(channel)) firstProgram[channel] = tick;
                // A note-on with velocity 0 is counted as a note-off.
                if (kind == 0x90 && d2 > 0) {
                    ++sounding[{channel, d1}];
                    ++m.noteCount;
                    if (!firstNote.count(channel)) firstNote[channel] = tick;
                } else if (kind == 0x80 || kind == 0x90) {
                    if (--sounding[{channel, d1}] < 0) m.notesBalanced = false;
                }
            } else {
                ADD_FAILURE() << "data byte without a status";
                return m;
            }
        }
        EXPECT_TRUE(ended) << "track " << m.tracks << " has no end-of-track event";
        // Any bytes left between the end-of-track event and the declared end are rejected.
        EXPECT_EQ(p, end) << "track " << m.tracks << " goes on after its end-of-track event";
        m.endTick = std::max(m.endTick, tick);
        at = end;
    }
    EXPECT_EQ(at, b.size());
    // The number of MTrk chunks read must equal the count in the header.
    EXPECT_EQ(m.tracks, declared);
    for (const auto& [key, count] : sounding)
        if (count != 0) m.notesBalanced = false;
    // Channel 9 is exempt because it is the General MIDI percussion channel, which plays without a
    // program change.
    for (const auto& [channel, tick] : firstNote)
        if (channel != 9 && (!firstProgram.count(channel) || firstProgram[channel] > tick))
            m.programBeforeNotes = false;
    // Tempo changes from all tracks are merged and sorted by tick for seconds().
    std::sort(m.tempos.begin(), m.tempos.end());
    return m;
}

// Sums each tempo segment as ticks × microseconds per quarter / division / 10^6; for example, 960
// ticks at 500000 with division 480 is 1 second.
double seconds(const Midi& m) {
    double total = 0;
    int tick = 0;
    uint32_t tempo = 500000;  // the standard's default, 120 beats a minute
    for (const auto& [at, value] : m.tempos) {
        total += double(at - tick) * tempo / m.division / 1e6;
        tick = at;
        tempo = value;
    }
    // The last tempo runs on to endTick.
    return total + double(m.endTick - tick) * tempo / m.division / 1e6;
}

TEST(Music, EightValidTunesOfTheirOwnCharacter) {
    std::set<std::tuple<uint32_t, int, int, int>> characters;
    for (int i = 1; i <= 8; ++i) {
        std::string name = "BGM" + std::to_string(i) + ".MID";
        SCOPED_TRACE(name);
        Midi m = parseMidi(readBytes(kResources + "/music/" + name));
        EXPECT_EQ(m.format, 1);
        EXPECT_GT(m.division, 0);
        EXPECT_GE(m.tracks, 4);
        ASSERT_FALSE(m.tempos.empty());
        // A tempo must be set at tick 0, so playback does not begin on the default.
        EXPECT_EQ(m.tempos.front().first, 0);
        EXPECT_GE(seconds(m), 60.0);
        EXPECT_LE(seconds(m), 180.0);
        EXPECT_GT(m.noteCount, 200);
        EXPECT_TRUE(m.notesBalanced) << "a note is never released";
        EXPECT_TRUE(m.programBeforeNotes) << "a channel plays before its instrument is chosen";
        // The tune ends on a bar line, so that the loop keeps the beat.
        ASSERT_GT(m.numerator, 0);
        // Ticks per bar are numerator × division × 4 / 2^denominatorPower: 4/4 at division 480
        // gives 1920, and 6/8 gives 6 × 480 × 4 / 8 = 1440.
        int bar = m.numerator * m.division * 4 / (1 << m.denominatorPower);
        EXPECT_EQ(m.endTick % bar, 0);
        // A tune's character is its opening tempo, its numerator, its sharps and its mode; a clash
        // between two tunes shrinks the set.
        characters.insert({m.tempos.front().second, m.numerator, m.sharps, m.minor});
    }
    // No two tunes share tempo, metre and key: each has its own character.
    EXPECT_EQ(characters.size(), 8u);
}

// ---------------------------------------------------------------- icons

TEST(Icons, SizesShapesAndCursorHotSpot) {
    const std::string dir = kResources + "/icons/";
    const std::string launcherDir = std::string(KORVANE_SOURCE_DIR) + "/launcher/icons/";
    // Three icon sets, each checked at 16, 32, 48 and 256 pixels.
    for (const std::string& stem :
         {dir + "129-korvane", dir + "kvd-document", launcherDir + "128-plazora"}) {
        for (int size : {16, 32, 48, 256}) {
            std::string path = stem + "-" + std::to_string(size) + ".png";
            SCOPED_TRACE(path);
            QImage img(QString::fromStdString(path));
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), QSize(size, size));
            EXPECT_TRUE(img.hasAlphaChannel());
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "the corners show the desktop";
            // The centre of each icon must be fully opaque.
            EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255);
        }
        // The Windows icon file bundles the four sizes.
        std::string ico = readBytes(stem + ".ico");
        // A 6-byte ICO header plus four 16-byte directory entries is the minimum size.
        ASSERT_GE(ico.size(), 6u + 4 * 16);
        // Reserved field 0, type 1 for an icon, and a count of exactly 4.
        EXPECT_EQ(le(ico, 0, 2), 0u);
        EXPECT_EQ(le(ico, 2, 2), 1u);
        ASSERT_EQ(le(ico, 4, 2), 4u);
        for (int k = 0; k < 4; ++k) {
            size_t entry = 6 + 16 * size_t(k);
            // Each entry holds the image's byte size at offset 8 and its data offset at offset 12;
            // the data must decode as PNG.
            uint32_t size = le(ico, entry + 8, 4), offset = le(ico, entry + 12, 4);
            ASSERT_LE(offset + size, ico.size());
            QImage img = QImage::fromData(reinterpret_cast<const uchar*>(ico.data() + offset),
                                          int(size), "PNG");
            // A width byte of 0 stands for 256 in the ICO format.
            int expected = uint8_t(ico[entry]) ? uint8_t(ico[entry]) : 256;
            EXPECT_EQ(img.width(), expected);
        }
    }

    // The pointer: 32 x 32 with its hot spot, named in the file, on the drawing.
    QStringList cursors = QDir(QString::fromStdString(dir)).entryList({"155-*.png"});
    ASSERT_EQ(cursors.size(), 1);
    // The single cursor file names its hot spot as hotspot-X-Y.png, and the pixel at X,Y must be
    // opaque so that the click point lies on the drawing.
    QRegularExpressionMatch hot =
        QRegularExpression("hotspot-(\\d+)-(\\d+)\\.png$").match(cursors.front());
    ASSERT_TRUE(hot.hasMatch());
    QImage cursor(QString::fromStdString(dir) + cursors.front());
    EXPECT_EQ(cursor.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(cursor.pixel(hot.captured(1).toInt(), hot.captured(2).toInt())), 255);
}

// ---------------------------------------------------------------- help

TEST(Help, LinksResolveAndTheGameTextsAreQuotedExactly) {
    const QString dir = QString::fromStdString(kResources + "/help/");
    QStringList pages = QDir(dir).entryList({"*.html"});
    ASSERT_TRUE(pages.contains("index.html"));
    std::map<QString, std::string> text;
    std::map<QString, std::set<QString>> anchors;
    // Anchors come from name attributes and links from href attributes; both patterns expect
    // double-quoted values.
    QRegularExpression nameRe("<a name=\"([^\"]+)\"");
    QRegularExpression hrefRe("href=\"([^\"]+)\"");
    for (const QString& page : pages) {
        std::string html = readBytes((dir + page).toStdString());
        QString decoded = QString::fromUtf8(html);
        // Decoding and re-encoding must give back the same bytes, which catches invalid UTF-8
        // sequences that the decoder would replace.
        EXPECT_EQ(decoded.toUtf8().toStdString(), html) << page.toStdString() << " is not UTF-8";
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << page.toStdString();
        EXPECT_EQ(html.find("<script"), std::string::npos) << page.toStdString();
        text[page] = html;
        for (auto it = nameRe.globalMatch(decoded); it.hasNext();)
            anchors[page].insert(it.next().captured(1));
    }
    // Every link leads to an existing page and anchor; every page is reachable
    // from the table of contents.
    std::set<QString> reached{"index.html"};
    // A depth-first walk from index.html over the pages' own links; links containing :// are
    // outside links and are skipped.
    std::vector<QString> queue{"index.html"};
    while (!queue.empty()) {
        QString page = queue.back();
        queue.pop_back();
        QString decoded = QString::fromUtf8(text[page]);
        for (auto it = hrefRe.globalMatch(decoded); it.hasNext();) {
            QString link = it.next().captured(1);
            if (link.contains("://")) continue;
            QString file = link.section('#', 0, 0), anchor = link.section('#', 1);
            // A link with only an anchor refers to the page it is on.
            if (file.isEmpty()) file = page;
            SCOPED_TRACE((page + " -> " + link).toStdString());
            if (file.endsWith(".css")) {
                EXPECT_TRUE(QFileInfo::exists(dir + file));
                continue;
            }
            // The ASSERT stops the test at the first link to a page that does not exist.
            ASSERT_TRUE(text.count(file)) << "no such page";
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(anchors[file].count(anchor)) << "no such anchor";
            }
            // A page is queued only the first time it is reached, which keeps pages that link to
            // each other from looping.
            if (reached.insert(file).second) queue.push_back(file);
        }
    }
    // Reaching as many pages as the folder holds means no page is cut off from the contents.
    EXPECT_EQ(reached.size(), size_t(pages.size()));

    // The manual quotes the game's own texts: the 23 command titles and the
    // refusals and results that the commands show.
    std::string all;
    // All pages are joined and searched as one text, so a quoted string may appear on any page.
    for (const auto& [page, html] : text) all += html;
    std::vector<int> quoted;
    // Ids 128 to 150 inclusive are 23 ids; the list after them adds the refusals and results.
    for (int id = 128; id <= 150; ++id) quoted.push_back(id);
    for (int id :
         {161, 162, 163, 164, 166, 170, 172, 173, 175, 176, 180, 182, 184, 187, 188, 190, 192, 194,
          196, 198, 202, 203, 205, 206, 208, 209, 210, 213, 215, 216, 219, 455, 456, 457, 458})
        quoted.push_back(id);
    for (int id : quoted) {
        std::string s = loadString(static_cast<StringId>(id));
        ASSERT_FALSE(s.empty()) << id;
        // Each string must appear verbatim in the raw HTML bytes, so markup or character entities
        // inside a quote would break the match.
        EXPECT_NE(all.find(s), std::string::npos) << "string " << id << " \"" << s << "\"";
    }
}

// ---------------------------------------------------------------- regeneration

// Every picture of an icon file (a PNG has one, an ICO several), decoded.
std::vector<QImage> iconFrames(const std::string& bytes) {
    // Reads every image in the bytes from an in-memory buffer and converts each to ARGB32 so
    // pixels compare channel by channel; the loop stops at the first unreadable frame or when
    // there is no next image.
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    std::vector<QImage> frames;
    do {
        QImage frame = reader.read();
        if (frame.isNull()) break;
        frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    } while (reader.jumpToNextImage());
    return frames;
}

// The icons are painted with Qt's antialiasing, whose blending takes
// different SIMD paths on different processors and may differ in the last
// bit of a channel: they must match picture for picture, pixel for pixel,
// within one step per channel.
bool sameIcon(const std::string& made, const std::string& committed) {
    const std::vector<QImage> a = iconFrames(made), b = iconFrames(committed);
    // No frames, or a different number of frames, means the files differ.
    if (a.empty() || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (int y = 0; y < a[i].height(); ++y)
            for (int x = 0; x < a[i].width(); ++x) {
                const QRgb p = a[i].pixel(x, y), q = b[i].pixel(x, y);
                // Shifts of 0, 8, 16 and 24 take the blue, green, red and alpha bytes of a QRgb;
                // any channel off by more than 1 fails the match.
                for (int shift : {0, 8, 16, 24})
                    if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 1)
                        return false;
            }
    }
    return true;
}

// Runs a generator into a fresh folder and compares what it wrote with the
// committed files of `committed` (same names).
void expectRegenerated(const QString& program, const QStringList& committed) {
    // One temporary folder for each committed folder, passed to the generator as arguments in the
    // same order; the folders are removed when the vector goes out of scope.
    std::vector<QTemporaryDir> outs(size_t(committed.size()));
    QStringList args;
    for (const QTemporaryDir& d : outs) args << d.path();
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the generator paint with Qt without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    run.start(program, args);
    // The generator gets up to 120 seconds to finish.
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    for (int i = 0; i < committed.size(); ++i) {
        // The files made, with those of sub-folders ("en/glyphs.bin").
        const QDir out(outs[size_t(i)].path());
        QStringList made;
        for (QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            made << out.relativeFilePath(it.next());
        // A folder left empty fails the test instead of passing with nothing compared.
        ASSERT_FALSE(made.isEmpty());
        for (const QString& f : made) {
            SCOPED_TRACE(f.toStdString());
            const std::string made = readBytes((outs[size_t(i)].path() + "/" + f).toStdString());
            // Only the files the generator made are compared, each with the committed file of the
            // same relative path.
            const std::string kept = readBytes((committed[i] + "/" + f).toStdString());
            // Icons pass on byte equality or on sameIcon's one-step tolerance; every other file
            // must be identical.
            if (f.endsWith(".png") || f.endsWith(".ico"))
                EXPECT_TRUE(made == kept || sameIcon(made, kept))
                    << "regenerating changes the committed icon";
            else
                EXPECT_EQ(made, kept) << "regenerating changes the committed file";
        }
    }
}

// The generators' paths come from build definitions, and without all four the test is skipped.
TEST(Regeneration, GeneratorsReproduceTheCommittedFiles) {
#if defined(KORVANE_MAKE_SOUNDS) && defined(KORVANE_MAKE_MUSIC) && defined(KORVANE_MAKE_ICONS) && \
    defined(KORVANE_MAKE_GLYPHS)
    const QString res = QString::fromStdString(kResources);
    expectRegenerated(KORVANE_MAKE_SOUNDS, {res + "/sounds"});
    expectRegenerated(KORVANE_MAKE_MUSIC, {res + "/music"});
    expectRegenerated(KORVANE_MAKE_ICONS,
                      {res + "/icons", QString(KORVANE_SOURCE_DIR) + "/launcher/icons"});
    expectRegenerated(KORVANE_MAKE_GLYPHS, {res + "/fonts"});
#else
    GTEST_SKIP() << "the audio and icon generators are not part of this build";
#endif
}

}  // namespace
