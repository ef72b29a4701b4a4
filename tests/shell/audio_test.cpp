// The sound device on SDL2_mixer, heard through the disk driver: what it
// writes is the very sound a card would have played.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include "shell/audio.h"

namespace {

// The loudest sample the device wrote (16-bit stereo), from `skipSeconds` on.
int loudestSample(const QString& path, double skipSeconds = 0) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray raw = f.readAll();
    const auto* s = reinterpret_cast<const int16_t*>(raw.constData());
    const qsizetype n = raw.size() / 2;
    int loudest = 0;
    for (qsizetype i = qsizetype(skipSeconds * 44100 * 2); i < n; ++i)
        loudest = std::max(loudest, std::abs(int(s[i])));
    return loudest;
}

// The tunes as the game ships them (the source path is given by the build:
// a compiler cache may make the file's own name relative to the build folder).
QString musicFolder() {
    return QStringLiteral(KORVANE_SOURCE_DIR "/game/resources/music");
}

// How much sound the device has written so far, in bytes.
qint64 written(const QString& path) {
    return QFileInfo(path).size();
}

// Four of the device's buffers: sound mixed after the moment the count
// started, whatever the file's own buffering holds back.
constexpr qint64 kSomeSound = 64 * 1024;

// A load, a decode or the tune's synthesizer can take seconds on a busy
// machine; the waits give up only far beyond that.
constexpr int kPatience = 30000;

// Counts the calls queued to the device's thread: the loader posts one when
// a tune is ready and the mixer one when a tune has ended, and each runs the
// device's service before the count is seen.
class QueuedCalls : public QObject {
  public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall) ++count;
        return false;
    }
};

}  // namespace

class AudioTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString output;
    std::vector<int> ended;
    QueuedCalls queued;

    // A device that writes into `output`.
    std::unique_ptr<Audio> diskDevice(const QString& music = musicFolder()) {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
        auto audio = std::make_unique<Audio>(music);
        audio->onTuneFinished = [this](int tune) { ended.push_back(tune); };
        audio->installEventFilter(&queued);
        return audio;
    }

    // Waits until the device has written `bytes` more than `from`.
    bool soundWritten(qint64 from, qint64 bytes) {
        return QTest::qWaitFor([&] { return written(output) >= from + bytes; }, kPatience);
    }

  private slots:
    void init() {
        output = dir.filePath(QStringLiteral("%1.raw").arg(QTest::currentTestFunction()));
        ended.clear();
        queued.count = 0;
    }

    void theTitleTuneSounds() {
        auto audio = diskDevice();
        QVERIFY(audio->hasDevice());
        QCOMPARE(audio->playTune(1, true), Audio::TuneStart::Loading);
        QTRY_COMPARE_WITH_TIMEOUT(audio->playingTune(), 1, kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(loudestSample(output) > 2000, kPatience);
    }

    void aDeviceWithNothingToPlayIsSilent() {
        auto audio = diskDevice();
        QVERIFY(audio->hasDevice());
        QVERIFY(soundWritten(0, kSomeSound));
        const qint64 before = written(output);
        audio->playEffect(999);  // no such sound: nothing
        QVERIFY(soundWritten(before, kSomeSound));
        audio.reset();
        QCOMPARE(loudestSample(output), 0);
    }

    void anEffectSounds() {
        auto audio = diskDevice();
        audio->playEffect(162);
        QTRY_VERIFY_WITH_TIMEOUT(loudestSample(output) > 2000, kPatience);
    }

    void theDummyDriverMeansNoDeviceAndNoMessage() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        Audio audio(musicFolder());
        QVERIFY(!audio.hasDevice());
        QCOMPARE(audio.playTune(1, true), Audio::TuneStart::Silent);
        // Without a device a missing file is not even looked for.
        Audio elsewhere(dir.path());
        QCOMPARE(elsewhere.playTune(1, true), Audio::TuneStart::Silent);
    }

    void aMissingFileIsToldAndPlaysNothing() {
        // Of the tunes only the first is there.
        QTemporaryDir tunes;
        QVERIFY(QFile::copy(QDir(musicFolder()).filePath(QStringLiteral("BGM1.MID")),
                            tunes.filePath(QStringLiteral("BGM1.MID"))));
        auto audio = diskDevice(tunes.path());
        QCOMPARE(audio->playTune(3, true), Audio::TuneStart::Missing);
        QVERIFY(audio->tunePath(3).endsWith(QStringLiteral("BGM3.MID")));
        QVERIFY(audio->tunePath(3).startsWith(QDir::toNativeSeparators(tunes.path())));
        QCOMPARE(audio->playingTune(), 0);

        // A missing tune stops the one that sounds, and one still loading.
        QCOMPARE(audio->playTune(1, true), Audio::TuneStart::Loading);
        QTRY_COMPARE_WITH_TIMEOUT(audio->playingTune(), 1, kPatience);
        QCOMPARE(audio->playTune(1, true), Audio::TuneStart::Loading);
        QCOMPARE(audio->playTune(3, true), Audio::TuneStart::Missing);
        QCOMPARE(audio->playingTune(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(queued.count, 2, kPatience);  // both loads are over
        QCOMPARE(audio->playingTune(), 0);
    }

    // Soundfonts the player names that are no plain file are left out: the
    // synthesizer's open of a pipe without a writer would block the start.
    void onlyPlainSoundfontsAreUsed() {
        QTemporaryDir fonts;
        const QByteArray font = QFile::encodeName(fonts.filePath(QStringLiteral("a.sf2")));
        const QByteArray pipe = QFile::encodeName(fonts.filePath(QStringLiteral("pipe.sf2")));
        const QByteArray link = QFile::encodeName(fonts.filePath(QStringLiteral("link.sf2")));
        QVERIFY(QFile(QString::fromUtf8(font)).open(QIODevice::WriteOnly));
        QVERIFY(mkfifo(pipe.constData(), 0600) == 0);
        QVERIFY(QFile::link(QString::fromUtf8(pipe), QString::fromUtf8(link)));
        const QByteArray folder = QFile::encodeName(fonts.path());
        const struct {
            QByteArray list, usable;
        } cases[] = {
            {font, font},
            {pipe, ""},
            {link, ""},
            {folder, ""},
            {"/dev/zero", ""},
            {fonts.path().toUtf8() + "/missing.sf2", ""},
            {pipe + ";" + font + ":" + link + ":" + font, font + ";" + font},
        };
        for (const auto& c : cases) QCOMPARE(usableSoundFonts(c.list), c.usable);

        // The game opens its device and plays with the pipe named.
        qputenv("SDL_SOUNDFONTS", pipe);
        auto audio = diskDevice();
        QVERIFY(qgetenv("SDL_SOUNDFONTS").isEmpty());  // the mixer never sees it
        QVERIFY(audio->hasDevice());
        QCOMPARE(audio->playTune(1, false), Audio::TuneStart::Loading);
        QTRY_COMPARE_WITH_TIMEOUT(audio->playingTune(), 1, kPatience);
    }

    // A tune file that is no plain file plays nothing and holds nothing up.
    void aTuneThatIsNoPlainFilePlaysNothing() {
        QTemporaryDir tunes;
        QVERIFY(mkfifo(QFile::encodeName(tunes.filePath(QStringLiteral("BGM1.MID"))).constData(),
                       0600) == 0);
        auto audio = diskDevice(tunes.path());
        QCOMPARE(audio->playTune(1, false), Audio::TuneStart::Loading);
        QCOMPARE(audio->playingTune(), 0);
        // Closing the device waits for its loader: a loader blocked in the
        // pipe's open would hold this up for ever.
        audio.reset();
    }

    void aTuneReplacedOrStoppedWhileLoadingNeverSounds() {
        auto audio = diskDevice();
        audio->playTune(1, true);
        audio->playTune(2, true);
        QTRY_COMPARE_WITH_TIMEOUT(audio->playingTune(), 2, kPatience);
        audio->playTune(3, true);
        audio->stopTune();
        QCOMPARE(audio->playingTune(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(queued.count, 3, kPatience);  // all three loads are over
        QCOMPARE(audio->playingTune(), 0);
        QVERIFY(ended.empty());
    }

    void onlyTheEndOfTheTuneInPlayIsReported() {
        auto audio = diskDevice();
        audio->playTune(4, true);
        QTRY_COMPARE_WITH_TIMEOUT(audio->playingTune(), 4, kPatience);
        const uint64_t replaced = audio->playingGeneration();
        // The same tune again starts anew, as another tune.
        audio->playTune(4, true);
        QTRY_VERIFY_WITH_TIMEOUT(
            audio->playingGeneration() != replaced && audio->playingTune() == 4, kPatience);
        const int calls = queued.count;
        audio->noticeFinished(replaced);
        QTRY_VERIFY(queued.count > calls);  // the notice has been handled
        QVERIFY(ended.empty());
        QCOMPARE(audio->playingTune(), 4);

        // A stop calls the mixer's hook at once: it is no end. Whatever the
        // hook queued is handled here and now.
        audio->stopTune();
        QCoreApplication::sendPostedEvents(audio.get(), QEvent::MetaCall);
        QVERIFY(ended.empty());

        audio->playTune(7, false);
        QTRY_COMPARE_WITH_TIMEOUT(audio->playingTune(), 7, kPatience);
        audio->noticeFinished(0);  // what the mixer says when the lament is over
        QTRY_COMPARE(ended, std::vector<int>{7});
        QCOMPARE(audio->playingTune(), 0);
    }
};

QTEST_GUILESS_MAIN(AudioTest)
#include "audio_test.moc"
