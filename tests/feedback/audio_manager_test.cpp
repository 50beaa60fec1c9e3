/*
 * Runs the sound and music manager inside a real engine whose audio output and haptics record what
 * they are asked to play, so the tests count clips, voices and haptics instead of listening.
 * Settings are integers in the engine's store under "audioprefs" and "musicprefs": 1 or a missing
 * key reads as on, while 0 and 2 are tested as off for sound. Most tests load a scene first, which
 * creates the manager, then call it and compare the recorded counts. The later tests cover its
 * lifetime: scene loads, a duplicate copy, destruction, and reading settings with no manager at
 * all.
 */
#include "feedback/audio_manager.h"

#include "feedback/vibration_controller.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/engine.h"
#include "scenes/feedback_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using platform::HapticKind;

constexpr int kHome = 1;
constexpr int kBattle = 2;

// Two scenes that, like the game's, each make sure the persistent feedback exists.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registerScene(kHome, "home", [](platform::World& w) {
      scenes::ensurePersistentFeedback(w);
      w.createNode("Home screen");
    });
    engine.registerScene(kBattle, "battle", [](platform::World& w) {
      scenes::ensurePersistentFeedback(w);
      scenes::addBattleFeedback(w);
    });
  }
  // Loads the scene at once and runs one frame before fetching the manager, so what happens at
  // start-up is already recorded. A test that needs a setting at start-up must store it before
  // this call.
  void load(int scene = kHome) {
    engine.loadSceneNow(scene);
    engine.frame(1.0 / 120);
    manager = AudioManager::instance.get();
  }
  platform::RecordingAudioOutput& audio() { return *platform::asRecording(engine.audio()); }
  // Counts the plays since the engine was made, not since the last check: after the music starts
  // at load and restarts once, the answer is 2.
  int plays(const std::string& clip) { return audio().count(clip); }
  const std::vector<HapticKind>& haptics() { return engine.services().recordingHaptics->played(); }
  platform::SoundSource& music() { return *manager->MusicAudioSource; }
  platform::SoundSource& sound() { return *manager->SoundAudioSource; }

  platform::Engine engine;
  // Null until load() fills it, and not refreshed by engine.loadScene or by a destroy; after
  // those, go through AudioManager::instance.
  AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, EmptyStoreReadsOnSoStartsTheLoopingMusicAndPlaysSounds) {
  load();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(AudioManager::GetAudioValue(), 1);
  EXPECT_EQ(AudioManager::GetMusicValue(), 1);
  EXPECT_TRUE(AudioManager::CanPlayAudio());
  EXPECT_TRUE(AudioManager::CanPlayMusic());
  ASSERT_EQ(plays("music"), 1);
  // The music is the first record because it starts during the load, before the test asks for a
  // sound. The assertion above guarantees that there is a record to read.
  EXPECT_TRUE(audio().records().front().loop);
  EXPECT_TRUE(music().isPlaying());
  manager->OnBtnClick();
  EXPECT_EQ(plays("tap"), 1);
  EXPECT_FALSE(engine.store().hasKey("audioprefs")) << "reading a setting must not store it";
}

TEST_F(AudioManagerTest, EachInterfaceSoundPlaysItsClipOnlyWhileSoundIsOn) {
  struct Case {
    // Plain functions, not member pointers: g++ 12 miscompiles a member-pointer call on a
    // fixture member under -fsanitize=vptr (docs/reliability.md).
    void (*play)(AudioManager&);
    const char* clip;
  };
  const Case cases[] = {{[](AudioManager& m) { m.OnUpgradeBtn(); }, "upgrade"},
                        {[](AudioManager& m) { m.OnBtnClick(); }, "tap"},
                        {[](AudioManager& m) { m.OnWinSound(); }, "win"},
                        {[](AudioManager& m) { m.OnLoseSound(); }, "lose"},
                        {[](AudioManager& m) { m.OnConfettiSound(); }, "confetti"}};
  load();
  for (const Case& c : cases) {
    c.play(*manager);
    EXPECT_EQ(plays(c.clip), 1) << c.clip;
  }
  // 2 counts as off although it is not zero. The counts are cumulative, so a silenced clip stays
  // at the 1 it reached in the loop above.
  for (int off : {0, 2}) {
    engine.store().setInt("audioprefs", off);
    for (const Case& c : cases) {
      c.play(*manager);
      EXPECT_EQ(plays(c.clip), 1) << c.clip << " with sound set to " << off;
    }
    manager->PlayAnyAudio(scenes::soundClip("explosion"));
    EXPECT_EQ(plays("explosion"), 0);
  }
  EXPECT_TRUE(music().isPlaying()) << "the sound setting leaves the music alone";
}

TEST_F(AudioManagerTest, ANewSoundCutsOffTheOneThatIsPlaying) {
  load();
  manager->OnBtnClick();
  manager->OnWinSound();
  EXPECT_EQ(plays("tap"), 1);
  // If the win sound had been added to the click instead of replacing it, three voices would be
  // active.
  EXPECT_EQ(audio().activeVoices(), 2) << "the music and the win sound, not the click";
  EXPECT_EQ(sound().clip->name, "win");
  EXPECT_TRUE(sound().isPlaying());
}

TEST_F(AudioManagerTest, TogglesGoFromOneAndTwoToZeroAndFromZeroToOneWithASelectionHaptic) {
  load();
  struct Case {
    bool present;
    int stored;
    int after;
  };
  // Only a stored 0 turns into 1. A missing key reads as 1 and so ends at 0, as do 2 and -3; the
  // stored value in the first row is unused.
  const Case cases[] = {{false, 0, 0}, {true, 1, 0}, {true, 0, 1}, {true, 2, 0}, {true, -3, 0}};
  struct Setting {
    const char* key;
    void (*invert)(AudioManager&);
  };
  const Setting settings[] = {{"audioprefs", [](AudioManager& m) { m.InvertAudioVal(); }},
                              {"audioprefs", [](AudioManager& m) { m.CheckAudioOnOff(); }},
                              {"musicprefs", [](AudioManager& m) { m.InvertMusicVal(); }},
                              {"musicprefs", [](AudioManager& m) { m.CheckMusicOnOff(); }}};
  int toggles = 0;
  for (const Setting& s : settings) {
    for (const Case& c : cases) {
      if (c.present) engine.store().setInt(s.key, c.stored);
      else engine.store().deleteKey(s.key);
      s.invert(*manager);
      ++toggles;
      // The fallback of -99 tells a key that was never written from one that holds 0.
      EXPECT_EQ(engine.store().getInt(s.key, -99), c.after) << s.key << " from " << (c.present ? c.stored : 1);
    }
  }
  // Four entry points times five cases make 20 toggles, so exactly 20 selection haptics are
  // expected and no other kind.
  EXPECT_EQ(haptics(), std::vector<HapticKind>(toggles, HapticKind::Selection));
}

TEST_F(AudioManagerTest, ChangingASettingRaisesItsEventOnly) {
  load();
  // Counters that outlive the test, as the events are static.
  static int sound = 0, musicChanges = 0;
  // Baselines, because the static counters keep their totals if the test is repeated in one
  // process.
  const int sound0 = sound, music0 = musicChanges;
  const platform::Connection soundChange = AudioManager::OnSoundValueChange.subscribe([] { ++sound; });
  const platform::Connection musicChange = AudioManager::OnMusicValueChange.subscribe([] { ++musicChanges; });
  manager->ChangeAudioValue(0);
  manager->ChangeAudioValue(1);
  // Music already reads as 1 here, yet setting it to 1 again still raises the event and restarts
  // the track, taking its count from 1 to 2.
  manager->ChangeMusicValue(1);
  EXPECT_EQ(sound - sound0, 2);
  EXPECT_EQ(musicChanges - music0, 1);
  EXPECT_EQ(plays("music"), 2) << "music set to 1 restarts the track";
}

TEST_F(AudioManagerTest, MusicOffStopsAtOnceAndOnRestartsTheTrackFromTheStart) {
  load();
  engine.runFor(1.0);
  manager->InvertMusicVal();
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(audio().activeVoices(), 0);
  manager->PlayBgMusic();
  EXPECT_FALSE(music().isPlaying()) << "no music while it is off";
  manager->InvertMusicVal();
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(plays("music"), 2) << "a fresh play starts from the beginning";
  EXPECT_EQ(audio().activeVoices(), 1);
}

TEST_F(AudioManagerTest, MusicOffAtStartPlaysNoTrackUntilSwitchedOn) {
  engine.store().setInt("musicprefs", 0);
  load();
  EXPECT_EQ(plays("music"), 0);
  manager->OnBtnClick();
  EXPECT_EQ(plays("tap"), 1);
  manager->InvertMusicVal();
  EXPECT_EQ(plays("music"), 1);
}

TEST_F(AudioManagerTest, ManagerAndSettingsSurviveSceneLoadsAndTheMusicRunsOn) {
  load(kHome);
  const platform::Ref<AudioManager> first = AudioManager::instance;
  manager->InvertAudioVal();  // sound off
  VibrationController::instance->InvertHapticVal();  // vibration off
  // Goes both from home to battle and back. Each scene's setup asks for the persistent objects
  // again, so a second copy would show up in the component counts.
  for (int scene : {kBattle, kHome, kBattle}) {
    engine.loadScene(scene);
    engine.runFor(0.2);
    EXPECT_EQ(AudioManager::instance, first);
    EXPECT_EQ(engine.world().findComponents<AudioManager>().size(), 1u);
    EXPECT_EQ(engine.world().findComponents<VibrationController>().size(), 1u);
  }
  EXPECT_EQ(AudioManager::GetAudioValue(), 0);
  EXPECT_FALSE(VibrationController::CanVibrate());
  AudioManager::instance->OnBtnClick();
  EXPECT_EQ(plays("tap"), 0);
  EXPECT_EQ(plays("music"), 1) << "the loads neither restart nor stop the track";
  EXPECT_TRUE(AudioManager::instance->MusicAudioSource->isPlaying());
}

TEST_F(AudioManagerTest, ASecondCopyDestroysItselfWithoutPlayingOrListening) {
  load();
  const platform::Ref<AudioManager> first = AudioManager::instance;
  engine.world().instantiate(scenes::audioManagerTemplate());
  engine.world().instantiate(scenes::vibrationControllerTemplate());
  EXPECT_EQ(AudioManager::instance, first);
  // The toggles come before any further frame, so a copy that still listened would start a track
  // too. Expected plays are one at load plus one for switching back on, 2 in all.
  manager->InvertMusicVal();
  manager->InvertMusicVal();  // on again: exactly one track restarts
  engine.runFor(0.1);
  EXPECT_EQ(engine.world().findComponents<AudioManager>().size(), 1u);
  EXPECT_EQ(engine.world().findComponents<VibrationController>().size(), 1u);
  EXPECT_EQ(plays("music"), 2);
  EXPECT_EQ(audio().activeVoices(), 1);
}

TEST_F(AudioManagerTest, ADestroyedManagerIsReplacedByTheNextScenesCopy) {
  load();
  engine.world().destroy(manager->node());
  engine.runFor(0.05);
  // From here the raw manager pointer is stale; load(kBattle) below fetches the replacement, whose
  // own start plays the music a second time.
  EXPECT_FALSE(AudioManager::instance);
  AudioManager::OnMusicValueChange.raise();  // a gone manager no longer answers
  EXPECT_EQ(plays("music"), 1);
  load(kBattle);
  ASSERT_TRUE(AudioManager::instance);
  EXPECT_EQ(plays("music"), 2);
}

TEST_F(AudioManagerTest, SettingsReadWithoutAManager) {
  // No scene is loaded, so the static getters answer from the store alone. The music key is
  // missing and therefore reads as on.
  engine.store().setInt("audioprefs", 2);
  EXPECT_EQ(AudioManager::GetAudioValue(), 2);
  EXPECT_FALSE(AudioManager::CanPlayAudio());
  EXPECT_TRUE(AudioManager::CanPlayMusic());
}

}  // namespace
}  // namespace game
