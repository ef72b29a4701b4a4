// The sound device on SDL2_mixer: the tunes from the MIDI files beside the
// program through FluidSynth with a General MIDI soundfont, and the effects
// from the WAVE data inside the program.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/limiter.h"

// The soundfonts of a list the player gave (SDL_SOUNDFONTS: paths apart by
// ';' or ':') that are plain files, apart by ';'; anything else (a pipe would
// block the synthesizer's open) is left out with a warning.
QByteArray usableSoundFonts(const QByteArray& list);

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class Audio : public QObject {
  public:
    // Opens the device, the soundfont set first. Without a device (no sound
    // card, or the dummy driver) the game is silent and nothing is reported.
    explicit Audio(const QString& programDirectory);
    ~Audio() override;

    bool hasDevice() const { return open_; }

    enum class TuneStart { Loading, Missing, Silent };
    // Starts tune 1..8 (BGM1.MID ..) from its beginning, looping or once.
    // The file is read and the synthesizer made off the window's thread; the
    // tune sounds as soon as it is ready, unless something replaced or
    // stopped it meanwhile.
    TuneStart playTune(int tune, bool loop);
    // Stops the tune; the stop is never reported as the tune's end.
    void stopTune();
    // One effect at a time: a new one cuts the one that sounds.
    void playEffect(int id);
    void stopEffect();
    // From now on every tune's synthesizer begins with the reset block.
    void resetMidiSynth() { resetArmed_ = true; }

    // Starts the tunes that finished loading and handles at most one notice
    // of a tune's end; true if a notice was handled.
    bool service();
    // The tune that sounds now came to its end by itself.
    std::function<void(int tune)> onTuneFinished;

    // The tune sounding now (0: none), and the file a tune is read from.
    int playingTune() const { return playingTune_; }
    uint64_t playingGeneration() const { return playingGeneration_; }
    QString tunePath(int tune) const;

    // What the mixer reports when the music in play stops: an end of the
    // tune of this generation (0: of the one playing now). Notices from a
    // tune that was replaced or stopped are dropped.
    void noticeFinished(uint64_t generation);

  private:
    // The music's volume for a tune with the soundfont in use.
    int tuneVolume(int tune) const;
    struct Loaded {
        uint64_t generation;
        Mix_Music* music;
        std::vector<uint8_t> bytes;  // the file the music plays from
    };
    void worker();
    void post(std::function<void()> job);
    void discard(Mix_Music* music, std::vector<uint8_t> bytes);
    void wake();
    void haltMusic();

    QString directory_;
    bool open_ = false;
    bool fluidR3_ = false;  // FluidR3 is the soundfont in use
    Limiter limiter_;       // on the mixer's thread only
    std::map<int, Mix_Chunk*> effects_;

    // The window's thread.
    uint64_t nextGeneration_ = 1;
    uint64_t requested_ = 0;  // the tune asked for last; 0 after a stop
    int requestedTune_ = 0;
    bool requestedLoop_ = true;
    Loaded current_{0, nullptr, {}};
    int playingTune_ = 0;
    std::atomic<uint64_t> playingGeneration_{0};  // read by the mixer's thread
    std::atomic<bool> resetArmed_{false};

    // Shared with the loader and the mixer's thread.
    std::mutex mutex_;
    std::condition_variable jobsReady_;
    std::deque<std::function<void()>> jobs_;
    std::vector<Loaded> ready_;
    std::deque<uint64_t> finished_;
    bool stopping_ = false;
    std::thread loader_;
};
