// The eight tunes of the game, written out as melodies and chord charts.
// Each looping tune ends on a bar line with a turnaround that leads back into
// its first bar; the destruction lament is played once and closes on its tonic.
#include "tunes.h"

#include "score.h"

using score::Song;

namespace {

// General MIDI programs (numbered from 0).
enum Program {
    // Every program listed here is used by one of the tunes below and is passed unchanged as
    // instrument()'s program argument.
    Celesta = 8,
    Glockenspiel = 9,
    TubularBells = 14,
    NylonGuitar = 24,
    SteelGuitar = 25,
    AcousticBass = 32,
    FingerBass = 33,
    Cello = 42,
    Contrabass = 43,
    Pizzicato = 45,
    Harp = 46,
    Timpani = 47,
    Strings = 48,
    SlowStrings = 49,
    Choir = 52,
    OrchestraHit = 55,
    Trumpet = 56,
    Trombone = 57,
    FrenchHorn = 60,
    BrassSection = 61,
    SynthBrass = 62,
    Oboe = 68,
    EnglishHorn = 69,
    Clarinet = 71,
    Flute = 73,
    SteelDrums = 114,
};

// General MIDI drum keys.
enum Drum {
    // These are drum note keys for DrumLine and hit(), never programs; no instrument() call takes
    // one.
    Kick = 36,
    Snare = 38,
    LowTom = 41,
    ClosedHat = 42,
    MidTom = 45,
    OpenHat = 46,
    HighTom = 48,
    Crash = 49,
    Ride = 51,
    Tambourine = 54,
    HighConga = 62,
    LowConga = 64,
    Maracas = 70,
    Triangle = 81,
};

// Each part was already laid out from its own starting bar by chords(), so joining the parts in
// bar order gives one list that covers the whole tune for pad, bass and arpeggio.
template <typename T>
void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// 1: the title theme, a broad march in D major.
bool titleTheme(const std::string& path) {
    // 108 bpm in 4/4, two sharps and major for the D major signature. In 4/4 every '|' in a melody
    // must close exactly 16 sixteenths.
    Song s("KORVANE", 108, 4, 4, 2, false);
    // Eight '|'-groups make eight bars, so the parts using this chart start eight bars apart (4,
    // 12, 28). "Em A" gives bar 7 two half-bar chords.
    const char* chartA = "D | G | Bm | A | D | G | Em A | D";
    auto intro = s.chords(0, "D | C | G | A");
    auto a1 = s.chords(4, chartA), a2 = s.chords(12, chartA);
    auto b = s.chords(20, "Bm | G | D | A | Bm | G | Em | A");
    auto a3 = s.chords(28, chartA);
    // The coda covers bars 36 to 39, ending at the 40 bars passed to write(). "Bm G" splits its
    // third bar.
    auto coda = s.chords(36, "G | A | Bm G | A");
    std::vector<score::Chord> all = intro;
    for (const auto* part : {&a1, &a2, &b, &a3, &coda}) append(all, *part);

    // Stated three times (bars 4, 12, 28), with a velocity prefix or an octave-lower horn copy
    // added each time for more weight.
    const char* themeA =
        "A4:4 D5:6 E5:2 F#5:4 | G5:6 F#5:2 E5:4 D5:4 | F#5:8 D5:4 B4:4 | C#5:4 E5:4 A4:8 | "
        "A4:4 D5:6 E5:2 F#5:4 | B5:6 A5:2 G5:4 F#5:4 | E5:4 G5:4 F#5:4 E5:4 | D5:12 r:4 |";
    const char* themeB =
        "F#5:8 B5:4 A5:4 | G5:8 D5:8 | F#5:6 E5:2 D5:4 F#5:4 | E5:16 | "
        "F#5:8 B5:4 C#6:4 | D6:8 B5:8 | G5:6 F#5:2 E5:4 G5:4 | A5:8 E5:4 C#5:4 |";

    // Each returns the track index later passed to melody, stabs and the others; the numbers after
    // the program are volume, pan (64 is centre) and reverb.
    int trumpet = s.instrument("Trumpet", Trumpet, 100, 64, 45);
    int horn = s.instrument("Horns", FrenchHorn, 92, 48, 55);
    int brass = s.instrument("Brass", BrassSection, 84, 80, 50);
    int violins = s.instrument("Violins", Strings, 88, 40, 60);
    int pad = s.instrument("Strings", SlowStrings, 72, 88, 65);
    int bass = s.instrument("Basses", Contrabass, 92, 56, 40);
    int timpani = s.instrument("Timpani", Timpani, 96, 70, 50);

    // Bars 0 to 3 are '+'-joined three-note chords, each bar adding to 16 (2+2+2+2+8).
    s.melody(brass, 0,
             "D4+A4+D5:2 r:2 D4+A4+D5:2 D4+A4+D5:2 F#4+A4+D5:8 | "
             "E4+G4+C5:2 r:2 E4+G4+C5:2 E4+G4+C5:2 E4+G4+C5:8 | "
             "D4+G4+B4:2 r:2 D4+G4+B4:2 D4+G4+B4:2 D4+G4+D5:8 | C#4+E4+A4:16 |");
    s.melody(trumpet, 4, themeA);
    // The "v92 " prefix sets the velocity for this whole pass, before its first note.
    s.melody(trumpet, 12, std::string("v92 ") + themeA);
    // -12 moves every pitch down an octave, so the horn doubles the trumpet below it.
    s.melody(horn, 12, themeA, -12);
    s.melody(violins, 20, themeB);
    s.melody(horn, 20, themeB, -12);
    s.melody(trumpet, 28, std::string("v104 ") + themeA);
    s.melody(horn, 28, themeA, -12);
    s.melody(trumpet, 36,
             "D5:4 G5:4 B5:8 | A5:12 E5:4 | F#5:8 G5:8 | A5:4 C#5+E5+A5:2 r:2 C#5+E5+A5:2 r:6 |");
    // The 16-character pattern is one 4/4 bar, repeated over the chords of a2; 'X' is an accent
    // and '.' is silence.
    s.stabs(brass, a2, "X.....x.x.......", 62, 70);
    s.stabs(brass, a3, "X.....x.x...x...", 62, 76);
    s.melody(brass, 36,
             "D4+G4+B4:16 | C#4+E4+A4:16 | D4+F#4+B4:8 D4+G4+B4:8 | C#4+E4+A4:4 "
             "C#4+E4+A4:2 r:2 C#4+E4+A4:2 r:6 |");

    s.pad(pad, all, 62, 70);
    // Root and fifth alternate in quarter notes. Roots fall in 38..49, so D lands on 38 and A on
    // 45 (45 mod 12 = 9).
    s.bass(bass, all, "R:4 5:4 R:4 5:4", 38, 84);
    // The timpani reuse the bass writer with roots in 41..52: a rolled figure in the intro and
    // coda, one stroke a bar in between.
    s.bass(timpani, intro, "R:2 R:2 r:4 R:4 5:4", 41, 92);
    for (const auto* part : {&a1, &a2, &b, &a3}) s.bass(timpani, *part, "R:4 r:12", 41, 74);
    s.bass(timpani, coda, "R:2 R:2 r:4 R:4 5:4", 41, 96);

    // Bars 0 to 2 get this march figure, bar 3 the fill below, and the softer pattern begins with
    // the theme at bar 4.
    s.drums(0, 3, {{Snare, "X..xx.x.X..xx.x."}, {Kick, "x.......x......."}});
    s.drums(3, 1, {{Snare, "xoxoxoxoxoxoxXxX"}, {Kick, "x..............."}});
    s.drums(4, 16, {{Snare, "o..oo.o.o..oo.o."}, {Kick, "x.......x......."}});
    s.drums(20, 8, {{Kick, "x..............."}, {Ride, "o...o...o...o..."}});
    s.drums(28, 12, {{Snare, "x..xx.x.x..xx.x."}, {Kick, "x.......x......."}});
    // A crash marks the first bar of each section.
    for (int bar : {0, 4, 12, 20, 28, 36}) s.hit(bar, Crash, 100);
    return s.write(path, 40);
}

// 2: winter, a quiet waltz of celesta and flute in D minor.
bool winter(const std::string& path) {
    // A 3/4 waltz at 84 bpm: a bar holds 12 sixteenths, so every melody bar and every one-bar
    // pattern must add to 12. One flat with minor gives the D minor signature.
    Song s("Winter", 84, 3, 4, -1, true);
    const char* chartA = "Dm | Bb | Gm | A | Dm | F | Gm A | Dm";
    auto intro = s.chords(0, "Dm | Bb | Gm | A");
    auto a1 = s.chords(4, chartA);
    auto b = s.chords(12, "Bb | F | Gm | Dm | Bb | C | A | A7");
    auto a2 = s.chords(20, chartA);
    auto outro = s.chords(28, "Dm | Bb | Gm | A7");
    std::vector<score::Chord> all = intro;
    for (const auto* part : {&a1, &b, &a2, &outro}) append(all, *part);

    const char* themeA =
        "A5:4 F5:4 D5:4 | D6:6 C6:2 Bb5:4 | Bb5:4 A5:4 G5:4 | E5:8 C#5:4 | "
        "A5:4 F5:4 A5:4 | C6:6 Bb5:2 A5:4 | G5:4 Bb5:2 A5:2 E5:4 | D5:12 |";

    // 127 is the largest MIDI controller value, so the celesta gets the loudest track volume here.
    int celesta = s.instrument("Celesta", Celesta, 127, 70, 80);
    int flute = s.instrument("Flute", Flute, 108, 52, 75);
    int harp = s.instrument("Harp", Harp, 102, 40, 70);
    int strings = s.instrument("Strings", SlowStrings, 84, 84, 80);
    int choir = s.instrument("Choir", Choir, 74, 64, 90);
    int bass = s.instrument("Basses", Contrabass, 92, 60, 60);

    s.melody(celesta, 4, std::string("v108 ") + themeA);
    s.melody(flute, 12,
             "D5:4 F5:4 Bb5:4 | A5:8 C6:4 | Bb5:6 A5:2 G5:4 | F5:8 D5:4 | "
             "D5:4 F5:4 D6:4 | C6:6 Bb5:2 G5:4 | A5:6 G5:2 E5:4 | C#5:4 E5:4 G5:4 |");
    s.melody(celesta, 20, std::string("v108 ") + themeA);
    // In the last A section the flute doubles the celesta an octave lower and much softer (v70).
    s.melody(flute, 20, std::string("v70 ") + themeA, -12);
    // Four outro bars of 12 sixteenths each; the third splits 6+6.
    s.melody(celesta, 28, "v108 D5:4 F5:4 A5:4 | F5:12 | G5:6 Bb5:6 | A5:12 |");

    // Six tones of two sixteenths fill one 3/4 bar. Index 3 lies past a triad and plays its root
    // an octave up, but on A7 it is the seventh.
    s.arpeggio(harp, all, "0 1 2 3 2 1", 2, 57, 74);
    // The strings skip the intro, leaving it to harp, bass and triangle.
    for (const auto* part : {&a1, &b, &a2, &outro}) s.pad(strings, *part, 62, 60);
    s.pad(choir, b, 67, 54);
    s.pad(choir, a2, 67, 48);
    // One root per chord, 12 sixteenths long, a full 3/4 bar.
    s.bass(bass, all, "R:12", 38, 70);
    // 48 sixteenths span four 3/4 bars, so the single soft 'o' strikes every fourth bar. The
    // string is a temporary destroyed at the end of this statement, so the pattern pointer is good
    // only during this call.
    s.drums(0, 32, {{Triangle, std::string(48, '.').replace(0, 1, "o").c_str()}});
    return s.write(path, 32);
}

// 3: spring, a light pastoral in F major with pizzicato and woodwinds.
bool spring(const std::string& path) {
    // 108 bpm, one flat, major: F major. The sections are the intro at 0, a1 at 4, b at 12, a2 at
    // 20 and the turn at 28, which fill the 32 bars given to write().
    Song s("Spring", 108, 4, 4, -1, false);
    const char* chartA = "F | Am | Bb | C | F | Am | Bb C | F";
    auto intro = s.chords(0, "F | Bb | F | C7");
    auto a1 = s.chords(4, chartA);
    auto b = s.chords(12, "Dm | Am | Bb | F | Gm | C | Am Dm | Gm C");
    auto a2 = s.chords(20, chartA);
    auto turn = s.chords(28, "Bb | C | Dm Bb | C7");
    std::vector<score::Chord> all = intro;
    for (const auto* part : {&a1, &b, &a2, &turn}) append(all, *part);

    const char* themeA =
        "C5:2 F5:2 A5:4 G5:2 F5:2 A5:4 | E5:4 C5:4 E5:2 A5:2 G5:4 | "
        "F5:2 D5:2 Bb4:4 D5:2 F5:2 Bb5:4 | A5:4 G5:8 r:4 | "
        "C5:2 F5:2 A5:4 G5:2 F5:2 C6:4 | E6:4 C6:4 A5:4 E5:4 | "
        "D5:2 F5:2 Bb5:4 G5:4 E5:4 | F5:12 r:4 |";

    int flute = s.instrument("Flute", Flute, 108, 60, 60);
    int clarinet = s.instrument("Clarinet", Clarinet, 99, 76, 60);
    int glock = s.instrument("Glockenspiel", Glockenspiel, 78, 84, 70);
    int pizz = s.instrument("Pizzicato", Pizzicato, 103, 44, 55);
    int strings = s.instrument("Strings", Strings, 63, 64, 70);
    int bass = s.instrument("Bass", AcousticBass, 99, 64, 40);

    // A glockenspiel intro over bars 0 to 3, each bar adding to 16 (for example 4+4+8).
    s.melody(glock, 0, "A5:4 C6:4 F6:8 | F6:4 D6:4 Bb5:8 | A5:4 C6:4 F6:4 A6:4 | G6:8 E6:8 |");
    s.melody(flute, 4, themeA);
    // The clarinet answers through bars 12 to 19, one octave below the written pitches.
    s.melody(clarinet, 12,
             "A4:4 D5:4 F5:6 E5:2 | E5:8 C5:8 | D5:4 F5:4 Bb5:6 A5:2 | A5:8 F5:8 | "
             "G5:4 Bb5:4 D6:6 C6:2 | C6:8 G5:8 | A5:4 E5:4 F5:4 A5:4 | G5:8 E5:4 C5:4 |",
             -12);
    s.melody(flute, 20, themeA);
    // In the second theme pass the glockenspiel echoes the flute an octave up, at v60.
    s.melody(glock, 20, std::string("v60 ") + themeA, 12);
    s.melody(flute, 28, "D5:4 F5:4 Bb5:8 | C6:8 G5:8 | A5:4 F5:4 D5:4 F5:4 | E5:8 G5:4 Bb5:4 |");

    // Eight tones of two sixteenths fill one bar. Because the pattern starts again at each chord,
    // a half-bar chord such as the Bb of "Bb C" begins a fresh cycle.
    s.arpeggio(pizz, all, "0 2 1 2 0 2 1 2", 2, 60, 70);
    // String pad only from b onward; the intro and the first A section play without it.
    for (const auto* part : {&b, &a2, &turn}) s.pad(strings, *part, 65, 52);
    // Root, rest, fifth, root, fifth: 4+2+2+4+4 = 16, with roots in 41..52.
    s.bass(bass, all, "R:4 r:2 5:2 R:4 5:4", 41, 80);

    // Percussion enters with the theme at bar 4 and runs 28 bars, through bar 31.
    s.drums(4, 28,
            {{Kick, "o.......o......."},
             {Tambourine, "....x.......x..."},
             {Maracas, "o.o.o.o.o.o.o.o."}});
    for (int bar : {4, 12, 20, 28}) s.hit(bar, Triangle, 80);
    return s.write(path, 32);
}

// 4: summer, bright and quick in A major: steel drums over a latin groove.
bool summer(const std::string& path) {
    // 132 bpm, three sharps, major: A major. Forty bars: intro, three A passes around a b section,
    // then the turn.
    Song s("Summer", 132, 4, 4, 3, false);
    const char* chartA = "A | D | A | E | F#m | D | Bm E | A";
    auto intro = s.chords(0, "A | D | A | E");
    auto a1 = s.chords(4, chartA), a2 = s.chords(12, chartA);
    auto b = s.chords(20, "D | E | C#m | F#m | D | E | F#m | E");
    auto a3 = s.chords(28, chartA);
    auto turn = s.chords(36, "D | E | D | E7");
    std::vector<score::Chord> all = intro;
    for (const auto* part : {&a1, &a2, &b, &a3, &turn}) append(all, *part);

    const char* themeA =
        "E5:2 A5:2 r:2 A5:2 C#6:4 B5:2 A5:2 | F#5:4 A5:2 F#5:2 D5:4 E5:4 | "
        "E5:2 A5:2 r:2 A5:2 C#6:4 E6:4 | D6:2 C#6:2 B5:4 G#5:4 E5:4 | "
        "C#6:4 A5:2 C#6:2 F#6:4 E6:4 | D6:4 C#6:2 B5:2 A5:4 F#5:4 | "
        "F#5:4 D5:4 E5:2 G#5:2 B5:4 | A5:12 r:4 |";

    int steel = s.instrument("Steel Drums", SteelDrums, 108, 64, 50);
    int trumpet = s.instrument("Trumpet", Trumpet, 97, 50, 50);
    int brass = s.instrument("Synth Brass", SynthBrass, 82, 84, 45);
    int guitar = s.instrument("Guitar", SteelGuitar, 84, 36, 40);
    int bass = s.instrument("Bass", FingerBass, 104, 64, 30);

    s.melody(steel, 4, themeA);
    s.melody(steel, 12, themeA);
    s.melody(trumpet, 12, std::string("v72 ") + themeA, -12);
    s.melody(trumpet, 20,
             "F#5:6 E5:2 D5:4 F#5:4 | G#5:6 F#5:2 E5:4 B5:4 | C#6:6 B5:2 G#5:4 E5:4 | A5:12 r:4 | "
             "F#5:4 A5:4 D6:4 C#6:4 | B5:4 G#5:4 E5:4 B5:4 | A5:4 C#6:4 F#6:4 E6:4 | "
             "E6:8 D6:4 B5:4 |");
    s.melody(steel, 28, themeA);
    s.melody(steel, 36,
             "F#5:4 A5:4 D6:8 | E6:4 B5:4 G#5:8 | F#5:4 A5:4 D6:4 F#6:4 | E6:4 D6:4 B5:4 G#5:4 |");

    // Brass stabs sound only in the intro, a2, b and the turn; a1 and a3 leave the steel drums
    // alone.
    s.stabs(brass, intro, "X.x...x...x.x...", 64, 80);
    s.stabs(brass, a2, "....x.......x.x.", 64, 60);
    s.stabs(brass, b, "x.....x.....x...", 64, 58);
    s.stabs(brass, turn, "X.x...x...x.x...", 64, 80);
    // '-' holds the hit before it, so "x-" is one stab two sixteenths long.
    s.stabs(guitar, all, "x.x.x-xxx.x.x-xx", 60, 58);
    // 3+1+2+2+2+2+2+2 = 16, repeated over each chord with roots in 40..51.
    s.bass(bass, all, "R:3 R:1 r:2 5:2 R:2 8:2 5:2 R:2", 40, 90);

    // A single five-line groove covers all 40 bars.
    s.drums(0, 40,
            {{Kick, "X.....x.x......."},
             {Snare, "....X.......X..."},
             {ClosedHat, "xoxoxoxoxoxoxoxo"},
             {HighConga, "..x..x....x..x.x"},
             {LowConga, "......x.......x."}});
    for (int bar : {0, 4, 12, 20, 28, 36}) s.hit(bar, Crash, 96);
    return s.write(path, 40);
}

// 5: autumn, a wistful E minor air for oboe and cello over guitar.
bool autumn(const std::string& path) {
    // 84 bpm, one sharp, minor: E minor. The two-bar intro shifts every section by two (a1 at 2, b
    // at 10, a2 at 18, turn at 26), making 28 bars.
    Song s("Autumn", 84, 4, 4, 1, true);
    const char* chartA = "Em | Am | D | G | C | Am | B7 | Em";
    auto intro = s.chords(0, "Em | B7");
    auto a1 = s.chords(2, chartA);
    auto b = s.chords(10, "C | D | Bm | Em | Am | Em | C | B7");
    auto a2 = s.chords(18, chartA);
    auto turn = s.chords(26, "Am | B7");
    std::vector<score::Chord> all = intro;
    for (const auto* part : {&a1, &b, &a2, &turn}) append(all, *part);

    const char* themeA =
        "B4:4 E5:4 G5:6 F#5:2 | E5:8 C5:4 A4:4 | D5:4 F#5:4 A5:6 G5:2 | B4:4 D5:4 G5:8 | "
        "E5:4 G5:4 C6:6 B5:2 | A5:8 E5:4 C5:4 | D#5:4 F#5:4 A5:4 F#5:4 | E5:12 r:4 |";

    int oboe = s.instrument("Oboe", Oboe, 109, 70, 65);
    int cello = s.instrument("Cello", Cello, 105, 50, 65);
    int flute = s.instrument("Flute", Flute, 73, 80, 70);
    int guitar = s.instrument("Guitar", NylonGuitar, 103, 44, 55);
    int strings = s.instrument("Strings", SlowStrings, 64, 84, 75);
    int bass = s.instrument("Basses", Contrabass, 82, 60, 50);

    // The oboe enters with the first A section at bar 2.
    s.melody(oboe, 2, themeA);
    s.melody(cello, 10,
             "G3:4 C4:4 E4:6 D4:2 | D4:4 F#4:4 A4:8 | B4:6 A4:2 F#4:4 D4:4 | E4:8 G4:4 B4:4 | "
             "C5:6 B4:2 A4:4 E4:4 | G4:6 F#4:2 E4:4 B3:4 | C4:4 E4:4 G4:4 E4:4 | "
             "F#4:8 D#4:8 |");
    s.melody(oboe, 18, themeA);
    // In the second pass the flute doubles the oboe an octave up and soft (v56).
    s.melody(flute, 18, std::string("v56 ") + themeA, 12);
    // The last two bars end on B under the B7 chord of the turn.
    s.melody(oboe, 26, "C5:8 A4:8 | B4:16 |");

    // Eight tones of two sixteenths fill a 4/4 bar. On a triad index 3 is the root an octave up;
    // on B7 it is the seventh.
    s.arpeggio(guitar, all, "0 1 2 3 1 2 3 2", 2, 57, 66);
    for (const auto* part : {&b, &a2, &turn}) s.pad(strings, *part, 64, 52);
    // Two half notes for each chord, 8+8 sixteenths, with roots in 40..51.
    s.bass(bass, all, "R:8 -5:8", 40, 70);
    return s.write(path, 28);
}

// 6: battle, driving C minor with string ostinato, brass and drums.
bool battle(const std::string& path) {
    // 150 bpm, three flats, minor: C minor. Forty-eight bars: intro 0-3, then a1, a2, b, c and a3
    // every eight bars from 4, and the turn at 44-47.
    Song s("Battle", 150, 4, 4, -3, true);
    const char* chartA = "Cm | Ab | Bb | G | Cm | Ab | Fm G | Cm";
    auto intro = s.chords(0, "Cm | Cm | Ab | G");
    auto a1 = s.chords(4, chartA), a2 = s.chords(12, chartA);
    auto b = s.chords(20, "Ab | Bb | Gm | Cm | Ab | Bb | G | G7");
    auto c = s.chords(28, "Fm | Cm | Fm | G | Fm | Cm | Ab | G");
    auto a3 = s.chords(36, chartA);
    auto turn = s.chords(44, "Ab | Bb | Ab | G");
    std::vector<score::Chord> all = intro;
    for (const auto* part : {&a1, &a2, &b, &c, &a3, &turn}) append(all, *part);

    const char* themeA =
        "C5:4 C5:2 D5:2 Eb5:4 G5:4 | Ab5:6 G5:2 F5:4 Eb5:4 | D5:4 F5:4 Bb5:6 Ab5:2 | "
        "G5:12 r:4 | C5:4 C5:2 D5:2 Eb5:4 C6:4 | Bb5:4 Ab5:4 Eb5:4 C5:4 | "
        "F5:4 Ab5:4 G5:4 B4:4 | C5:12 r:4 |";

    int brass = s.instrument("Brass", BrassSection, 104, 64, 40);
    int horn = s.instrument("Horns", FrenchHorn, 96, 44, 45);
    int trombone = s.instrument("Trombone", Trombone, 100, 76, 40);
    int strings = s.instrument("Strings", Strings, 84, 36, 45);
    int hits = s.instrument("Hits", OrchestraHit, 80, 64, 40);
    int timpani = s.instrument("Timpani", Timpani, 100, 80, 40);
    int bass = s.instrument("Bass", FingerBass, 96, 64, 20);

    s.melody(brass, 4, themeA);
    s.melody(brass, 12, std::string("v108 ") + themeA);
    s.melody(horn, 12, themeA, -12);
    s.melody(trombone, 20,
             "Eb4:8 C4:4 Ab3:4 | F4:8 D4:4 Bb3:4 | G4:6 F4:2 D4:4 Bb3:4 | C4:12 Eb4:4 | "
             "Ab4:8 G4:4 Eb4:4 | F4:8 D4:4 F4:4 | G4:4 B3:4 D4:4 F4:4 | G4:16 |");
    s.stabs(horn, b, "X.......x.x.....", 60, 70);
    s.stabs(brass, c, "X..x..x...X.x...", 64, 84);
    s.melody(brass, 36, std::string("v112 ") + themeA);
    s.melody(horn, 36, themeA, -12);
    s.stabs(brass, turn, "X..x..x.X..x..x.", 64, 88);

    // Step 1 with four indices completes a cycle every four sixteenths, four cycles a bar, across
    // the whole tune.
    s.arpeggio(strings, all, "0 2 1 2", 1, 60, 64);
    s.stabs(hits, intro, "X.....X.....X...", 60, 90);
    s.stabs(hits, turn, "X...............", 60, 90);
    // 1+1+2+4+1+1+2+4 = 16: two quick strokes and a longer one, twice a bar.
    s.bass(timpani, intro, "R:1 R:1 R:2 r:4 R:1 R:1 R:2 r:4", 41, 100);
    for (const auto* part : {&a1, &a2, &b, &a3}) s.bass(timpani, *part, "R:4 r:12", 41, 88);
    // Section c uses its own timpani figure in place of the single stroke a bar of the A and b
    // sections.
    s.bass(timpani, c, "R:1 R:1 R:2 -5:4 R:4 -5:4", 41, 96);
    s.bass(timpani, turn, "R:1 R:1 R:2 r:4 R:1 R:1 R:2 r:4", 41, 100);
    // Repeated eighth-note roots with one octave jump near the bar's end; low 36 keeps roots in
    // 36..47.
    s.bass(bass, all, "R:2 R:2 R:2 R:2 R:2 R:2 8:2 R:2", 36, 92);

    // Shared groove lines, used for bars 4-27 and again, with a ride in place of the hats, for
    // bars 36-43.
    const score::DrumLine groove[] = {
        {Kick, "X.x...x.X.x...x."}, {Snare, "....X.......X..x"}, {ClosedHat, "x.x.x.x.x.x.x.x."}};
    s.drums(0, 4, {{Kick, "X...X...X...X..."}, {LowTom, "........x.x.xxxx"}});
    s.drums(4, 24, {groove[0], groove[1], groove[2]});
    // Section c (bars 28-35) trades the groove for toms, low in the first half of the bar and mid
    // in the second.
    s.drums(28, 8,
            {{Kick, "X..x..x.X..x..x."},
             {LowTom, "x.x.x.x........."},
             {MidTom, "........x.x.x.x."},
             {Snare, "............X.X."}});
    s.drums(36, 8, {groove[0], groove[1], {Ride, "x.x.x.x.x.x.x.x."}});
    // The turn ends each bar on four accented snares.
    s.drums(44, 4, {{Kick, "X..x..x.X..x..x."}, {Snare, "x.ox.ox.xoxoXXXX"}});
    for (int bar : {4, 12, 20, 28, 36, 44}) s.hit(bar, Crash, 110);
    return s.write(path, 48);
}

// 7: destruction, a lament in A minor played once; it slows into its last chord.
bool lament(const std::string& path) {
    // 56 bpm, no sharps or flats, minor: A minor. Twenty bars: intro 0-1, a 2-9, b 10-17, end
    // 18-19.
    Song s("Lament", 56, 4, 4, 0, true);
    auto intro = s.chords(0, "Am | Am");
    auto a = s.chords(2, "Am | F | Dm | E | Am | F | Dm E | Am");
    auto b = s.chords(10, "F | G | Em | Am | Dm | Am | F | E");
    auto end = s.chords(18, "Am | Am");
    std::vector<score::Chord> all = intro;
    for (const auto* part : {&a, &b, &end}) append(all, *part);

    int horn = s.instrument("English Horn", EnglishHorn, 100, 70, 80);
    int cello = s.instrument("Cello", Cello, 98, 52, 80);
    int choir = s.instrument("Choir", Choir, 74, 64, 100);
    int strings = s.instrument("Strings", SlowStrings, 74, 84, 90);
    int bass = s.instrument("Basses", Contrabass, 80, 60, 80);
    int bells = s.instrument("Bells", TubularBells, 76, 40, 100);
    int timpani = s.instrument("Timpani", Timpani, 70, 70, 80);

    // Bells toll alone over the two intro bars.
    s.melody(bells, 0, "A4:8 E4:8 | A3:16 |");
    s.melody(horn, 2,
             "E5:8 C5:4 A4:4 | F5:8 E5:4 C5:4 | D5:6 E5:2 F5:4 A5:4 | G#5:8 E5:8 | "
             "A5:8 G5:4 E5:4 | F5:6 E5:2 D5:4 C5:4 | D5:4 F5:4 E5:4 B4:4 | A4:16 |");
    s.melody(bells, 10, "A4:16 |");
    s.melody(cello, 10,
             "A3:8 C4:4 F4:4 | G4:8 D4:4 B3:4 | E4:6 F#4:2 G4:4 B4:4 | A4:12 C5:4 | "
             "D5:8 C5:4 A4:4 | C5:8 B4:4 A4:4 | A4:6 G4:2 F4:4 C4:4 | E4:8 G#4:4 B4:4 |");
    s.melody(horn, 18, "C5:8 B4:8 | A4:16 |");
    // '~' ties the first E4 into the E4 of the next bar, so the cello sounds one note lasting 32
    // sixteenths.
    s.melody(cello, 18, "E4:16~ | E4:16 |");
    s.melody(bells, 18, "r:8 A4:8 | A3:16 |");
    // The timpani start at bar 16: 12 sixteenths of rest, two short E strokes, a held E in bar 17,
    // then A tied across the last two bars.
    s.melody(timpani, 16, "r:12 E2:2 E2:2 | E2:16 | A2:16~ | A2:16 |");

    s.pad(choir, all, 64, 66);
    for (const auto* part : {&a, &b, &end}) s.pad(strings, *part, 57, 62);
    s.bass(bass, all, "R:16", 40, 72);
    // The choir rises from 40 to 74, the volume it was created with, over the two intro bars.
    s.swell(choir, 0, 2, 40, 74);
    // The strings fade from 74 to 50 across the final two bars.
    s.swell(strings, 18, 2, 74, 50);
    // The tempo drops from 56 to 52 at bar 17 and to 46 for the closing two bars.
    s.tempo(17, 52);
    s.tempo(18, 46);
    return s.write(path, 20);
}

// 8: the opening: a new nation rises, from a lone horn to the full orchestra.
bool opening(const std::string& path) {
    // 92 bpm, one sharp, major: G major. Thirty-two bars: intro 0-3, a1 4-11, a2 12-19, b 20-27,
    // turn 28-31.
    Song s("Opening", 92, 4, 4, 1, false);
    const char* chartA = "G | D | Em | C | G | Bm | C D | G";
    auto intro = s.chords(0, "G | Em | C | D");
    auto a1 = s.chords(4, chartA), a2 = s.chords(12, chartA);
    auto b = s.chords(20, "C | D | Bm | Em | C | D | Em C | D");
    auto turn = s.chords(28, "C | Am | Dsus4 | D");
    std::vector<score::Chord> all = intro;
    for (const auto* part : {&a1, &a2, &b, &turn}) append(all, *part);

    const char* themeA =
        "D4:4 G4:4 B4:6 A4:2 | A4:8 F#4:4 D4:4 | E4:4 G4:4 B4:4 E5:4 | D5:8 C5:4 G4:4 | "
        "D4:4 G4:4 B4:6 D5:2 | F#5:8 D5:4 B4:4 | C5:4 E5:4 D5:4 A4:4 | G4:12 r:4 |";

    int horn = s.instrument("Horn", FrenchHorn, 100, 56, 70);
    int violins = s.instrument("Violins", Strings, 92, 40, 70);
    int trumpet = s.instrument("Trumpet", Trumpet, 96, 70, 60);
    int brass = s.instrument("Brass", BrassSection, 80, 84, 60);
    int flute = s.instrument("Flute", Flute, 84, 76, 70);
    int harp = s.instrument("Harp", Harp, 84, 30, 70);
    int pad = s.instrument("Strings", SlowStrings, 80, 96, 80);
    int bass = s.instrument("Basses", Contrabass, 86, 60, 50);
    int timpani = s.instrument("Timpani", Timpani, 92, 70, 60);

    // The horn carries the first statement alone. At bar 12 the violins take the theme an octave
    // up while the horn drops to v80.
    s.melody(horn, 4, themeA);
    s.melody(violins, 12, themeA, 12);
    s.melody(horn, 12, std::string("v80 ") + themeA);
    s.melody(trumpet, 20,
             "E5:4 G5:4 C6:6 B5:2 | A5:8 F#5:4 D5:4 | D5:4 F#5:4 B5:6 A5:2 | G5:8 E5:8 | "
             "C6:6 B5:2 A5:4 G5:4 | F#5:4 A5:4 D6:8 | B5:4 G5:4 E5:4 G5:4 | A5:16 |");
    // The violins hold one long note per bar under the trumpet; "G5:8 E5:8" splits bar 26 to
    // follow its "Em C" chords.
    s.melody(violins, 20, "C5:16 | D5:16 | D5:16 | E5:16 | E5:16 | F#5:16 | G5:8 E5:8 | F#5:16 |");
    s.stabs(brass, b, "X.......x.x.x...", 62, 70);
    s.melody(flute, 28, "E5:4 G5:4 C6:8 | C6:4 A5:4 E5:8 | D5:4 G5:4 A5:8 | F#5:8 A5:4 C6:4 |");

    // On a triad, indices 3 and 4 are the root and third an octave up.
    for (const auto* part : {&intro, &a1, &turn})
        s.arpeggio(harp, *part, "0 1 2 3 4 3 2 1", 2, 55, 64);
    // Step 1 doubles the harp's speed in a2: eight sixteenths per cycle, two cycles a bar. Index 5
    // on a triad is the fifth an octave up.
    s.arpeggio(harp, a2, "0 1 2 3 4 5 4 3", 1, 60, 56);
    s.pad(pad, all, 62, 64);
    // The pad swells from 36 up to its created volume of 80 over the four intro bars.
    s.swell(pad, 0, 4, 36, 80);
    for (const auto* part : {&intro, &a1, &a2, &turn}) s.bass(bass, *part, "R:8 5:8", 38, 76);
    s.bass(bass, b, "R:4 R:4 5:4 R:4", 38, 84);
    s.bass(timpani, intro, "R:16", 41, 70);
    // In b the timpani give one stroke, rest half a bar, then close the bar with two eighths.
    s.bass(timpani, b, "R:4 r:8 R:2 R:2", 41, 92);

    // A soft snare on every sixteenth across bars 18 and 19.
    s.drums(18, 2, {{Snare, "oooooooooooooooo"}});
    // Bar 19 ends on four accented strokes, just before the crash at bar 20.
    s.drums(19, 1, {{Snare, "xxxxxxxxxxxxXXXX"}});
    s.drums(20, 8, {{Snare, "x..x..x.x..x..x."}, {Kick, "X.......x......."}});
    s.drums(28, 4, {{Kick, "x..............."}});
    s.hit(20, Crash, 110);
    s.hit(28, Crash, 80);
    return s.write(path, 32);
}

}  // namespace

// Built once, on the first call, and returned by reference; the list order pairs BGM1 to BGM8 with
// the tunes numbered 1 to 8 above.
const std::vector<Tune>& tunes() {
    static const std::vector<Tune> all = {
        {"BGM1.MID", titleTheme}, {"BGM2.MID", winter}, {"BGM3.MID", spring}, {"BGM4.MID", summer},
        {"BGM5.MID", autumn},     {"BGM6.MID", battle}, {"BGM7.MID", lament}, {"BGM8.MID", opening},
    };
    return all;
}
