/*
 * Tests the music and sound effects through a recording headless host: which tune each phase,
 * input mode and month starts, when the month phase changes tunes, the music and sound menu
 * switches, the restart of a looping tune at its end, and the report of a missing tune. It also
 * tests that the MIDI reset messages are placed at the front of a file's first track. Each fixture
 * test installs its own host in SetUp and removes it in TearDown, so the game's calls to the
 * platform land in fields the test reads.
 */
#include "sound/music.h"

#include <vector>

#include "app/menu_bar.h"
#include "app/window_size.h"
#include "commands/title.h"
#include "core/scenario.h"
#include "core/test_support.h"
#include "host/menu_ids.h"
#include "phases/month_phase.h"
#include "resources/strings.h"
#include "sound/effects.h"
#include "sound/midi_reset.h"

namespace {

// The headless host, counting the stops of effects too.
class RecordingHost : public TestHost {
  public:
    void stopEffect() override { ++effectStops; }
    MessageAnswer messageBox(const std::string& caption, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) override {
        // Records whether the tool windows were enabled at the moment the box is shown, so a test
        // can tell that they were disabled during the box and enabled again after it.
        enabledDuringBox = toolWindowsEnabled;
        return TestHost::messageBox(caption, text, icon, buttons);
    }
    int effectStops = 0;
    bool enabledDuringBox = true;
};

class MusicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The host must be set before the game state is reset, so that every platform call made
        // from here on reaches this host.
        setHost(&host);
        resetGameState();
        game.phase = Phase::PlayerTurn;
        game.inputMode = kInputIdle;
        game.month = 4;
    }
    // The host is a member, so it is destroyed with the fixture; clearing it here leaves the game
    // no pointer to it.
    void TearDown() override { setHost(nullptr); }
    RecordingHost host;
};

struct TuneCase {
    Phase phase;
    int inputMode, month;
    int tune;  // negative: played once
};

// The cases show the months grouped by season: 12, 1 and 2 give tune 2, 3 and 5 give 3, 6 and 8
// give 4, and 9 to 11 give 5, whatever the player or computer phase. Battle and retreat give 6 in
// any month, and destruction plays 7 once.
TEST_F(MusicTest, EachMomentHasItsTune) {
    const TuneCase cases[] = {
        {Phase::Title, kInputTitle, 4, 1},         {Phase::Unification, kInputUnification, 4, 1},
        {Phase::Opening, kInputOpening, 4, 8},     {Phase::Destruction, kInputDestruction, 4, -7},
        {Phase::Battle, kInputBattle, 7, 6},       {Phase::Battle, kInputBattleCity, 1, 6},
        {Phase::Battle, kInputBattleAmount, 4, 6}, {Phase::Retreat, kInputBattleYesNo, 10, 6},
        {Phase::Month, kInputIdle, 12, 2},         {Phase::PlayerTurn, kInputCity, 1, 2},
        {Phase::PlayerTurn, kInputIdle, 2, 2},     {Phase::Month, kInputIdle, 3, 3},
        {Phase::ComputerTurn, kInputIdle, 5, 3},   {Phase::Month, kInputIdle, 6, 4},
        {Phase::PlayerTurn, kInputAmount, 8, 4},   {Phase::Month, kInputIdle, 9, 5},
        {Phase::PlayerTurn, kInputYesNo, 11, 5},   {Phase::PlayerTurn, kInputNuclearTarget, 10, 5},
    };
    for (const TuneCase& c : cases) {
        game.phase = c.phase;
        game.inputMode = InputMode(c.inputMode);
        game.month = int16_t(c.month);
        host.tunes.clear();
        playMusic();
        EXPECT_EQ(host.tunes, std::vector<int>{c.tune})
            << "phase " << c.phase << " mode " << c.inputMode << " month " << c.month;
        // chooseTune gives the number without the once-only sign, so the expected value is the
        // absolute value of the recorded one.
        EXPECT_EQ(chooseTune(), c.tune < 0 ? -c.tune : c.tune);
    }
}

// The 2010 January row plays tune 2 but the 2011 one plays nothing, and months 2, 4 and 11 play
// nothing, so only months 3, 6, 9 and 12 change the season's tune after the start.
TEST_F(MusicTest, SeasonsChangeEveryThreeMonthsAndAtTheFirstMonth) {
    game.phase = Phase::Month;
    game.phaseStep = 0;
    const struct {
        int year, month;
        std::vector<int> tunes;
    } months[] = {{2010, 1, {2}}, {2010, 2, {}},   {2010, 3, {3}}, {2010, 4, {}}, {2010, 6, {4}},
                  {2010, 9, {5}}, {2010, 12, {2}}, {2011, 1, {}},  {2011, 11, {}}};
    for (const auto& m : months) {
        game.year = int16_t(m.year);
        game.month = int16_t(m.month);
        // The step goes back to 0 for each month, so every call runs monthPhase from the same
        // step.
        game.phaseStep = 0;
        host.tunes.clear();
        monthPhase();
        EXPECT_EQ(host.tunes, m.tunes) << m.year << "/" << m.month;
    }
}

// Each place that could start a tune is run with the music off (title, three season months,
// destruction, a restore after minimizing), and none of them may play anything.
TEST_F(MusicTest, MusicOffStartsNothingAndOnStartsWhatFitsTheMoment) {
    game.musicOn = 0;
    game.phase = Phase::Title;
    game.phaseStep = 0;
    titlePhase();
    game.phase = Phase::Month;
    for (int month : {1, 3, 6}) {
        game.month = int16_t(month);
        game.phaseStep = 0;
        monthPhase();
    }
    game.phase = Phase::Destruction;
    playMusic();
    onSize(SizeChange::Minimized);
    onSize(SizeChange::Restored);
    EXPECT_TRUE(host.tunes.empty());

    // Switched on in the middle of a battle: the battle tune, looping.
    game.phase = Phase::Battle;
    game.inputMode = kInputBattleYesNo;
    onMenuCommand(kMenuMusic);
    EXPECT_EQ(game.musicOn, 1);
    EXPECT_TRUE(host.menuChecked[kMenuMusic]);
    // A positive 6 means the battle tune was started looping.
    EXPECT_EQ(host.tunes, std::vector<int>{6});

    // Off again: the tune stops and its end restarts nothing.
    const int stops = host.tuneStops;
    onMenuCommand(kMenuMusic);
    EXPECT_EQ(host.tuneStops, stops + 1);
    // Even the end of the tune that was playing must not start it again once the music is off.
    onMusicNotify(6);
    EXPECT_EQ(host.tunes, std::vector<int>{6});
}

TEST_F(MusicTest, OnlyTheEndOfTheCurrentLoopingTuneStartsItAgain) {
    game.month = 7;
    playMusic();  // tune 4
    ASSERT_EQ(host.tunes, std::vector<int>{4});
    // Tune 6 is not the one playing, so its end is ignored.
    onMusicNotify(6);  // a tune that is not the current one
    EXPECT_EQ(host.tunes, std::vector<int>{4});
    onMusicNotify(4);
    EXPECT_EQ(host.tunes, (std::vector<int>{4, 4}));

    // The destruction lament is played once and never again at its end.
    game.phase = Phase::Destruction;
    host.tunes.clear();
    stopMusic();
    playMusic();
    // The tune is recorded as -7 because it is played without looping, and the end of tune 7 then
    // starts nothing.
    EXPECT_EQ(host.tunes, std::vector<int>{-7});
    onMusicNotify(7);
    EXPECT_EQ(host.tunes, std::vector<int>{-7});
}

TEST_F(MusicTest, EffectsAreSilentWhenOffButStillStopped) {
    for (uint8_t on : {1, 0}) {
        game.soundOn = on;
        host.effects.clear();
        host.effectStops = 0;
        playSound(kRoundSound);
        playSound(kInvasionSound);  // cuts the first
        stopSound();
        EXPECT_EQ(host.effects, on ? (std::vector<int>{161, 160}) : std::vector<int>{});
        // The count of 3 holds with sound on and with sound off, so effects are stopped whatever
        // soundOn says; only their playing depends on it.
        EXPECT_EQ(host.effectStops, 3);
    }
    game.soundOn = 1;
    host.effectStops = 0;
    onMenuCommand(kMenuSound);
    EXPECT_EQ(game.soundOn, 0);
    EXPECT_FALSE(host.menuChecked[kMenuSound]);
    // Turning the sound off through the menu stops the effect that may be playing.
    EXPECT_EQ(host.effectStops, 1);
}

TEST_F(MusicTest, AMissingTuneIsReportedWithTheToolWindowsDisabled) {
    host.answer = MessageAnswer::Ok;
    reportMusicError();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, loadString(StringId::MusicErrorCaption));
    EXPECT_EQ(host.messages[0].text, loadString(StringId::MusicMissing));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(host.enabledDuringBox);
    // Enabled again once the box has been answered.
    EXPECT_TRUE(host.toolWindowsEnabled);
}

// A small file of one track: a note on and off, the end of the track.
std::vector<uint8_t> smallMidiFile() {
    // 14 bytes of header, then the track tag at bytes 14 to 17, its length at 18 to 21 (12), and
    // the events from byte 22.
    return {'M',  'T',  'h', 'd', 0,    0,    0,  6,  0,    0,    0,    1,
            0,    96,                                  // format 0, one track
            'M',  'T',  'r', 'k', 0,    0,    0,  12,  // 12 bytes of events
            0x00, 0x90, 60,  100, 0x60, 0x80, 60, 0,  0x00, 0xFF, 0x2F, 0x00};
}

TEST(MidiReset, TheFirstTrackBeginsWithTheThreeMessages) {
    const std::vector<uint8_t> in = smallMidiFile();
    const std::vector<uint8_t> out = withMidiReset(in);
    // Each message becomes an event at time 0: delta, F0, length, the rest.
    const std::vector<uint8_t> expected_events = {
        0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,                                //
        0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7,  //
        0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x00, 0x00, 0x7F, 0x00, 0x01, 0xF7};
    // The three messages are 28 bytes; each event adds a delta and a length byte, 28 + 6 = 34.
    ASSERT_EQ(out.size(), in.size() + expected_events.size());
    EXPECT_TRUE(std::equal(in.begin(), in.begin() + 18, out.begin()));
    // Only the low byte of the track length is checked: 12 + 34 = 46.
    EXPECT_EQ(out[21], 12 + expected_events.size());  // the track grew by the events
    EXPECT_TRUE(std::equal(expected_events.begin(), expected_events.end(), out.begin() + 22));
    // The original events follow the 34 new bytes, from byte 22 + 34 = 56.
    EXPECT_TRUE(std::equal(in.begin() + 22, in.end(), out.begin() + 22 + 34));
    EXPECT_EQ(midiResetBlock().size(), 28u);
}

TEST(MidiReset, WhatIsNotAMidiFileStaysAsItIs) {
    std::vector<uint8_t> truncated = smallMidiFile();
    // Dropping the last 3 bytes leaves fewer event bytes than the 12 the track length declares.
    truncated.resize(truncated.size() - 3);
    std::vector<uint8_t> noTrack = smallMidiFile();
    // Overwrites the first byte of the track tag, so no track is found.
    noTrack[14] = 'X';
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>{}, std::vector<uint8_t>{'R', 'I', 'F', 'F'}, truncated, noTrack})
        EXPECT_EQ(withMidiReset(bytes), bytes);
}

}  // namespace
