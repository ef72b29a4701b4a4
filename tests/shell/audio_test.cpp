// The sound device on SDL2_mixer, heard through the disk driver: what it
// writes is the very sound a card would have played.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <vector>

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

// The tunes as the game ships them.
QString musicFolder() {
    return QStringLiteral(KORVANE_SOURCE_DIR "/game/resources/music");
}

}  // namespace

class AudioTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString output;
    std::vector<int> ended;

    // A device that writes into `output`.
    std::unique_ptr<Audio> diskDevice(const QString& music = musicFolder()) {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
        auto audio = std::make_unique<Audio>(music);
        audio->onTuneFinished = [this](int tune) { ended.push_back(tune); };
        return audio;
    }

  private slots:
    void init() {
        output = dir.filePath(QStringLiteral("%1.raw").arg(QTest::currentTestFunction()));
        ended.clear();
    }

    void theTitleTuneSounds() {
        auto audio = diskDevice();
        QVERIFY(audio->hasDevice());
        QCOMPARE(audio->playTune(1, true), Audio::TuneStart::Loading);
        QTRY_COMPARE(audio->playingTune(), 1);
        QTest::qWait(1500);
        audio.reset();
        QVERIFY(loudestSample(output) > 2000);
    }

    void aDeviceWithNothingToPlayIsSilent() {
        auto audio = diskDevice();
        QVERIFY(audio->hasDevice());
        QTest::qWait(300);
        audio->playEffect(999);  // no such sound: nothing
        QTest::qWait(300);
        audio.reset();
        QCOMPARE(loudestSample(output), 0);
    }

    void anEffectSounds() {
        auto audio = diskDevice();
        audio->playEffect(162);
        QTest::qWait(800);
        audio.reset();
        QVERIFY(loudestSample(output) > 2000);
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
        auto audio = diskDevice(dir.path());
        QCOMPARE(audio->playTune(3, true), Audio::TuneStart::Missing);
        QVERIFY(audio->tunePath(3).endsWith(QStringLiteral("BGM3.MID")));
        QVERIFY(audio->tunePath(3).startsWith(QDir::toNativeSeparators(dir.path())));
        QTest::qWait(300);
        QCOMPARE(audio->playingTune(), 0);
    }

    void aTuneReplacedOrStoppedWhileLoadingNeverSounds() {
        auto audio = diskDevice();
        audio->playTune(1, true);
        audio->playTune(2, true);
        QTRY_COMPARE(audio->playingTune(), 2);
        audio->playTune(3, true);
        audio->stopTune();
        QCOMPARE(audio->playingTune(), 0);
        QTest::qWait(800);  // far longer than a load
        QCOMPARE(audio->playingTune(), 0);
        QVERIFY(ended.empty());
    }

    void onlyTheEndOfTheTuneInPlayIsReported() {
        auto audio = diskDevice();
        audio->playTune(4, true);
        QTRY_COMPARE(audio->playingTune(), 4);
        const uint64_t replaced = audio->playingGeneration();
        // The same tune again starts anew, as another tune.
        audio->playTune(4, true);
        QTRY_VERIFY(audio->playingGeneration() != replaced && audio->playingTune() == 4);
        audio->noticeFinished(replaced);
        QTest::qWait(100);
        QVERIFY(ended.empty());
        QCOMPARE(audio->playingTune(), 4);

        // A stop calls the mixer's hook at once: it is no end.
        audio->stopTune();
        QTest::qWait(100);
        QVERIFY(ended.empty());

        audio->playTune(7, false);
        QTRY_COMPARE(audio->playingTune(), 7);
        audio->noticeFinished(0);  // what the mixer says when the lament is over
        QTRY_COMPARE(ended, std::vector<int>{7});
        QCOMPARE(audio->playingTune(), 0);
    }
};

QTEST_GUILESS_MAIN(AudioTest)
#include "audio_test.moc"
