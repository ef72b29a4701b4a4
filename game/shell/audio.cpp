#include "shell/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <array>
#include <cstring>

#include "core/text.h"
#include "posix/files.h"
#include "resources/embedded.h"
#include "sound/limiter.h"
#include "sound/midi_reset.h"

namespace {

constexpr int kFirstEffect = 159, kLastEffect = 166;
// Far more than any standard MIDI file of a tune needs.
constexpr std::size_t kLongestTune = 16 << 20;

// The mixer's "music finished" hook carries no context: the one open device.
std::atomic<Audio*> openDevice{nullptr};

// The music's volume with TimGM6mb, the set the tunes were voiced for: the
// title tune at about -21 dBFS RMS, the loudest tutti just short of full
// scale (the synthesizer clips when its tunes play at full volume).
constexpr int kTuneVolume = MIX_MAX_VOLUME / 2;
// FluidR3 voices some instruments louder and some softer: each tune's volume
// with it gives the level the tune has with TimGM6mb (measured RMS of the
// mix, tunes 1..8), and no tune's peak reaches full scale.
constexpr std::array<int, 8> kFluidR3TuneVolumes = {68, 54, 50, 45, 64, 64, 57, 94};

struct SoundFont {
    QByteArray paths;
    bool fluidR3 = false;
};

// A General MIDI soundfont: the one the player names, else the fuller
// FluidR3 set when it is installed, else the small TimGM6mb the game
// depends on, else whatever the system offers.
SoundFont soundFont() {
    const QByteArray named = qgetenv("SDL_SOUNDFONTS");
    const QByteArray chosen = usableSoundFonts(named);
    if (chosen != named) {
        if (chosen.isEmpty())
            qunsetenv("SDL_SOUNDFONTS");
        else
            qputenv("SDL_SOUNDFONTS", chosen);
    }
    if (!chosen.isEmpty()) return {chosen, chosen.contains("FluidR3")};
    for (const char* path :
         {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2",
          "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/soundfonts/default.sf2"})
        if (QFileInfo::exists(QString::fromLatin1(path)))
            return {path, QByteArray(path).contains("FluidR3")};
    return {};
}

void SDLCALL musicFinished() {
    // The mixer's thread, or the caller of a halt: only note it.
    if (Audio* a = openDevice.load()) a->noticeFinished(0);
}

}  // namespace

QByteArray usableSoundFonts(const QByteArray& list) {
    QByteArray usable;
    for (const QByteArray& path : list.split(';')) {
        for (const QByteArray& part : path.split(':')) {
            if (part.isEmpty()) continue;
            const FileKind kind = fileKind(part.constData());
            if (kind != FileKind::Regular) {
                qWarning("korvane: the soundfont %s %s; it is left out",
                         quoteForMessage(part.toStdString(), 4096).c_str(),
                         kind == FileKind::Missing ? "is missing" : "is not a plain file");
                continue;
            }
            if (!usable.isEmpty()) usable += ';';
            usable += part;
        }
    }
    return usable;
}

Audio::Audio(const QString& programDirectory) : directory_(programDirectory) {
    // Interrupt and terminate signals stay Qt's: they end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) {
        // Nothing to hear: as good as no card.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The mixer opens the soundfonts as it starts its synthesizer, those of
    // SDL_SOUNDFONTS among them: only the plain files are left there first.
    const SoundFont font = soundFont();
    if (!font.paths.isEmpty()) Mix_SetSoundFonts(font.paths.constData());
    Mix_Init(MIX_INIT_MID);
    fluidR3_ = font.fluidR3;
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(1);
    // The mix is made in floating point, which does not clip, and limited
    // before it reaches the device: an effect over a loud moment of a tune
    // turns the whole mix down for a moment instead of clipping it.
    Mix_SetPostMix(
        [](void* limiter, Uint8* stream, int bytes) {
            static_cast<Limiter*>(limiter)->process(reinterpret_cast<float*>(stream),
                                                    size_t(bytes) / (2 * sizeof(float)), 2);
        },
        &limiter_);
    for (int id = kFirstEffect; id <= kLastEffect; ++id) {
        const auto data = resourceData(id, ".wav");
        if (data.empty()) continue;
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), int(data.size())), 1))
            effects_[id] = chunk;
    }
    openDevice = this;
    Mix_HookMusicFinished(&musicFinished);
    loader_ = std::thread([this] { worker(); });
}

Audio::~Audio() {
    if (!open_) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobsReady_.notify_all();
    loader_.join();
    Mix_HookMusicFinished(nullptr);
    openDevice = nullptr;
    haltMusic();
    Mix_HaltChannel(-1);
    for (Loaded& l : ready_) Mix_FreeMusic(l.music);
    if (current_.music) Mix_FreeMusic(current_.music);
    for (auto& [id, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

QString Audio::tunePath(int tune) const {
    return QDir::toNativeSeparators(directory_ + QDir::separator() +
                                    QStringLiteral("BGM%1.MID").arg(tune));
}

Audio::TuneStart Audio::playTune(int tune, bool loop) {
    if (!open_) return TuneStart::Silent;
    const QString path = tunePath(tune);
    if (!QFileInfo::exists(path)) {
        // Whatever played stops: the game goes on without music.
        stopTune();
        return TuneStart::Missing;
    }
    const uint64_t generation = nextGeneration_++;
    requested_ = generation;
    requestedTune_ = tune;
    requestedLoop_ = loop;
    const bool reset = resetArmed_;
    // Reading the file and making its synthesizer (the soundfont is loaded
    // anew for each) takes longer than a frame: the loader does it.
    post([this, generation, path, reset] {
        // Only a plain file is read, never blocking on a pipe of the name.
        ReadResult file = readSmallFile(QFile::encodeName(path).constData(), kLongestTune);
        if (file.status != ReadStatus::Ok) return;
        std::vector<uint8_t> bytes = std::move(file.bytes);
        if (reset) bytes = withMidiReset(bytes);
        Mix_Music* music =
            Mix_LoadMUSType_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), MUS_MID, 1);
        if (!music) return;  // a damaged file plays nothing
        {
            std::lock_guard lock(mutex_);
            ready_.push_back({generation, music, std::move(bytes)});
        }
        wake();
    });
    return TuneStart::Loading;
}

int Audio::tuneVolume(int tune) const {
    if (fluidR3_ && tune >= 1 && tune <= int(kFluidR3TuneVolumes.size()))
        return kFluidR3TuneVolumes[size_t(tune - 1)];
    return kTuneVolume;
}

void Audio::stopTune() {
    requested_ = 0;
    haltMusic();
}

void Audio::haltMusic() {
    // A halt calls the finished hook at once: it must not count as an end.
    playingGeneration_ = 0;
    playingTune_ = 0;
    if (open_) Mix_HaltMusic();
}

void Audio::playEffect(int id) {
    if (!open_) return;
    Mix_HaltChannel(-1);
    const auto it = effects_.find(id);
    if (it != effects_.end()) Mix_PlayChannel(0, it->second, 0);
}

void Audio::stopEffect() {
    if (open_) Mix_HaltChannel(-1);
}

void Audio::noticeFinished(uint64_t generation) {
    if (generation == 0) generation = playingGeneration_.load();
    if (generation == 0) return;  // a stop, or a tune already replaced
    {
        std::lock_guard lock(mutex_);
        finished_.push_back(generation);
    }
    wake();
}

void Audio::wake() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            while (service()) {
            }
        },
        Qt::QueuedConnection);
}

bool Audio::service() {
    std::vector<Loaded> loaded;
    uint64_t ended = 0;
    {
        std::lock_guard lock(mutex_);
        loaded.swap(ready_);
        if (!finished_.empty()) {
            ended = finished_.front();
            finished_.pop_front();
        }
    }
    for (Loaded& l : loaded) {
        if (l.generation != requested_) {
            discard(l.music, std::move(l.bytes));  // replaced or stopped meanwhile
            continue;
        }
        haltMusic();
        discard(current_.music, std::move(current_.bytes));
        current_ = std::move(l);
        Mix_VolumeMusic(tuneVolume(requestedTune_));
        if (Mix_PlayMusic(current_.music, requestedLoop_ ? -1 : 0) == 0) {
            playingTune_ = requestedTune_;
            playingGeneration_ = current_.generation;
        }
    }
    if (ended == 0) return false;
    if (ended == playingGeneration_) {
        const int tune = playingTune_;
        playingGeneration_ = 0;
        playingTune_ = 0;
        if (onTuneFinished) onTuneFinished(tune);
    }
    return true;
}

void Audio::discard(Mix_Music* music, std::vector<uint8_t> bytes) {
    if (!music) return;
    // Freeing a synthesizer takes its time too.
    post([music, bytes = std::move(bytes)] { Mix_FreeMusic(music); });
}

void Audio::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    jobsReady_.notify_one();
}

void Audio::worker() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            jobsReady_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to do
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}
