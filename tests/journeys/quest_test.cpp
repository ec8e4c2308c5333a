// The introductory quest of a new account: the choice of where to start, the voiced cut-scenes, the walk to the
// nearest job site and the end, which the server keeps, so that the quest never comes again.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

#include "engine/services/prefs.h"
#include "engine/services/terms.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/quests/quests.h"
#include "jobs/work.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "support/journey.h"
#include "vehicles/car_player.h"

namespace Velmora {
namespace {

constexpr const char* kNewcomer = R"({"introDone": false})";

Quests& QuestOf(Journey& game) { return static_cast<Quests&>(*game.GetPlayer().quests); }

void WaitForStep(Journey& game, int step, double seconds = 60) {
  game.WaitUntil(
      "quest step " + std::to_string(step), [&] { return QuestOf(game).event_last == step; }, seconds);
}

// Chooses the town and waits for the welcome on the spot.
void ChooseTheTown(Journey& game) {
  game.WaitUntil("the choice of where to start", [&] { return game.IsShown("QuestLocation/Location0"); });
  EXPECT_FALSE(game.Find("QuestLocation/StartHere").IsInteractable()) << "nothing is chosen yet";
  game.Tap("QuestLocation/Location0");
  game.Shot("quest_location");
  game.Tap("QuestLocation/StartHere");
  WaitForStep(game, 35);
}

// Walks to the site that the marker stands at.
void WalkToTheSite(Journey& game) {
  Quests& quests = QuestOf(game);
  const Work* site = Quests::NearestWork(game.GetPlayer().transform_PlayerController->Position());
  ASSERT_NE(site, nullptr);
  const Vec3 marker = game.GetPlayer().ToWorld(quests.quests[0].waypoints[30]->Position());
  EXPECT_LT(Distance(marker, game.GetPlayer().ToWorld(site->GetObject().Position())), 0.01f);
  game.WalkTo(marker, 1, 120, [&] { return quests.event_last == 37; });
  WaitForStep(game, 37, 1);
}

int PositionReports(Journey& game) {
  return game.Sent().Count(ServerAction::SendPlayerTransform) + game.Sent().Count(ServerAction::SendCarTransform);
}

TEST(Quest, ANewcomerPlaysItThroughAndStartsWhereChosen) {
  Journey game({.account = kNewcomer});
  Quests& quests = QuestOf(game);
  ASSERT_TRUE(quests.isQuest);
  EXPECT_TRUE(quests.isCutscene);
  EXPECT_EQ(game.GetPlayer().GetTransformPlayer().Get(), quests.cameraTransform.Get()) << "the cut-scene stands in";
  EXPECT_FALSE(game.IsShown("Hud/Wallet")) << "the HUD waits for the end";
  ChooseTheTown(game);
  EXPECT_EQ(game.Sent().Last(ServerAction::SendNewLocation).getInt(), 0);
  EXPECT_NEAR(game.Position().x, -1945, 2) << "where the server put the player";

  game.WaitUntil("the first line", [&] { return game.IsShown("QuestSubtitles/Line"); });
  game.Shot("quest_welcome");
  const std::string& first = quests.GetQuestsDialogues().texts[32];
  EXPECT_EQ(game.Text("QuestSubtitles/Line"), first);
  EXPECT_TRUE(game.IsShown("QuestSubtitles/Bars"));
  // The voice sets the pace: two lines, each a second after the one before has been heard.
  WaitForStep(game, 36, 30);
  EXPECT_FALSE(quests.isCutscene);
  EXPECT_FALSE(game.IsShown("QuestSubtitles/Bars"));
  EXPECT_TRUE(game.IsShown("Hud/MinimapRegion"));
  game.Shot("quest_walk");

  WalkToTheSite(game);
  game.WaitUntil("the talk at the site", [&] { return game.IsShown("QuestSubtitles/Line"); });
  game.Shot("quest_job_site");
  EXPECT_EQ(PositionReports(game), 0) << "nobody sees the player during the quest";
  WaitForStep(game, 38, 90);
  EXPECT_FALSE(quests.isQuest);
  game.RunFrames(2);
  EXPECT_EQ(game.Sent().Count(ServerAction::EndStartQuest), 1);
  EXPECT_TRUE(game.Sent().Last(ServerAction::EndStartQuest).getBool());
  EXPECT_TRUE(game.Account().at("introDone").get<bool>());
  game.WaitUntil("the HUD", [&] { return game.IsShown("Hud/Wallet"); });
  game.WaitUntil(
      "position reports", [&] { return PositionReports(game) > 0; }, 5);
  game.Shot("quest_end");
}

// Skipping every dialogue, even in the second in which a finished one is about to lead on, ends the quest once.
TEST(Quest, SkippingEverythingEndsItOnceAndForGood) {
  Journey game({.account = kNewcomer});
  Quests& quests = QuestOf(game);
  ChooseTheTown(game);
  game.WaitUntil("the skip button", [&] { return game.IsShown("QuestSubtitles/Skip"); });
  game.Tap("QuestSubtitles/Skip");
  WaitForStep(game, 36, 2);
  EXPECT_FALSE(game.IsShown("QuestSubtitles/Skip"));

  WalkToTheSite(game);
  // Let the last line end by itself, and skip in the second before the end is due.
  QuestsDialogues& talk = quests.GetQuestsDialogues();
  game.WaitUntil(
      "the dialogue's end", [&] { return !talk.isEnabled && talk.index > talk.end; }, 90);
  EXPECT_EQ(PositionReports(game), 0) << "nothing before the end";
  quests.SkipDialogues();
  quests.SkipDialogues();
  EXPECT_EQ(quests.event_last, 38);
  game.RunFor(2);
  EXPECT_EQ(game.Sent().Count(ServerAction::EndStartQuest), 1);

  game.SetServerUp(false);
  game.ExpectError("Connection closed by the remote side");
  game.SetServerUp(true);
  game.WaitForPlayer();
  EXPECT_FALSE(IsQuestRunning(game.GetPlayer())) << "the quest never comes again";
  EXPECT_TRUE(game.Logged("NO Start Quest"));
}

// A newcomer who tries to choose a spawn location that does not exist stays where they are; one who has ended the
// quest cannot use the choice to travel.
TEST(Quest, TheServerPlacesOnlyANewcomerAtAKnownLocation) {
  Journey game({.account = kNewcomer});
  game.WaitUntil("the choice of where to start", [&] { return game.IsShown("QuestLocation/Location2"); });
  game.Received().Clear();
  for (const int id : {-1, 3, 999}) game.GetNetwork().SendLocationNew(id);
  game.RunFor(1);
  EXPECT_EQ(game.Received().Count(ServerEvent::getSetLocation), 0);
  game.Tap("QuestLocation/Location2", "QuestLocation/StartHere");
  WaitForStep(game, 35);
  EXPECT_NEAR(game.Position().x, 1958, 2) << "the village";
  // Far from where the quest began, past a move of the origin, the marker still stands at the nearest site.
  game.WaitUntil("the skip button", [&] { return game.IsShown("QuestSubtitles/Skip"); });
  game.Tap("QuestSubtitles/Skip");
  WaitForStep(game, 36, 2);
  const Vec3 marker = game.GetPlayer().ToWorld(QuestOf(game).quests[0].waypoints[30]->Position());
  EXPECT_LT(Distance(marker, WorkCatalogue::BuiltIn().Site(28)->position), 0.5f) << "the village's taxi stand";
  WalkToTheSite(game);

  game.Account()["introDone"] = true;
  game.Received().Clear();
  game.GetNetwork().SendLocationNew(0);
  game.RunFor(1);
  EXPECT_EQ(game.Received().Count(ServerEvent::getSetLocation), 0);
}

class QuestInLanguages : public testing::TestWithParam<std::pair<LanguageType, Int2>> {};

// Russian reads and hears the Russian set; every other language the other one. Nothing is clipped on a narrow screen.
TEST_P(QuestInLanguages, TheChoiceAndTheSubtitlesFit) {
  const auto [language, size] = GetParam();
  Journey game({.account = kNewcomer, .language = language, .size = size});
  const std::string suffix = fmt::format("_{}_{}x{}", LanguageCode(language), size.x, size.y);
  game.WaitUntil("the choice of where to start", [&] { return game.IsShown("QuestLocation/Location0"); });
  game.Tap("QuestLocation/Location1");
  game.Shot("quest_location" + suffix);
  game.Tap("QuestLocation/StartHere");
  WaitForStep(game, 35);
  game.WaitUntil("the first line", [&] { return game.IsShown("QuestSubtitles/Line"); });
  game.Shot("quest_welcome" + suffix);
  const QuestLines& lines = BuiltInQuestLines();
  const std::string& expected = language == LanguageType::Russian ? lines.russian[32] : lines.other[32];
  EXPECT_EQ(game.Text("QuestSubtitles/Line"), expected);
  const std::string clip = language == LanguageType::Russian ? "quest/ru/32" : "quest/en/32";
  EXPECT_EQ(QuestOf(game).audioSource->Clip(), AudioClip::Load(clip)) << "the voice of the same set";
}

INSTANTIATE_TEST_SUITE_P(Quest, QuestInLanguages,
                         testing::Values(std::pair(LanguageType::Russian, Int2(960, 720)),
                                         std::pair(LanguageType::German, Int2(960, 720)),
                                         std::pair(LanguageType::Spanish, Int2(1280, 720))));

class QuestSteps : public testing::TestWithParam<LanguageType> {};

// The steps before the spawn choice are reached only through points of the script, which a variant may place; each is
// run here in its order, with a look at every cut-scene, in English and in Russian, whose set is the other one.
TEST_P(QuestSteps, EveryStepOfTheScriptRunsAndKeepsItsCheckpoint) {
  const LanguageType language = GetParam();
  const bool russian = language == LanguageType::Russian;
  const std::string suffix = russian ? "_ru" : "";
  Journey game({.account = kNewcomer, .language = language});
  Quests& quests = QuestOf(game);
  const auto shot = [&](int id) { game.Shot("quest_cutscene_" + std::to_string(id) + suffix); };
  // The first line of a dialogue, and not the last one of the dialogue that it took over from.
  const auto lineOf = [&](int first) {
    const std::string& line = quests.GetQuestsDialogues().texts.at(first);
    game.WaitUntil("line " + std::to_string(first),
                   [&] { return game.IsShown("QuestSubtitles/Line") && game.Text("QuestSubtitles/Line") == line; });
  };
  game.WaitUntil("the choice of where to start", [&] { return game.IsShown("QuestLocation/Location0"); });
  EXPECT_EQ(Prefs::GetInt("event_quest_save_v1", -1), 33);
  EXPECT_TRUE(Prefs::Has("event_first_quest"));
  EXPECT_TRUE(Prefs::Has("event_quest_33"));
  EXPECT_FALSE(Prefs::Has("event_repeat_quest"));

  const Quest& variant = quests.quests[0];
  const std::pair<int, const Object*> checkpoints[] = {
      {-1, variant.cameraTransforms[0].Get()}, {6, variant.cameraTransforms[0].Get()},
      {7, variant.waypoints[7].Get()},         {14, variant.waypoints[7].Get()},
      {15, variant.waypoints[17].Get()},       {21, variant.waypoints[17].Get()},
      {22, &variant.cars[3]->GetObject()}};
  for (const auto& [checkpoint, transform] : checkpoints) {
    EXPECT_EQ(quests.CheckpointTransform(checkpoint).Get(), transform) << "checkpoint " << checkpoint;
  }

  // Those steps come before the spawn choice.
  game.GetPlayer().playerUI->panelLocation2->SetActive(false);

  // A range beyond the lines is refused, and leads nowhere.
  quests.StartQuestsDialogue(40, 42, 38);
  game.ExpectError("!(_start >= 0 && texts.Length > _end && _start < _end)");
  game.RunFor(3);
  EXPECT_EQ(quests.event_last, 33);

  const auto step = [&](int id) {
    quests.GetEvent(id);
    game.RunFor(0.4);
    EXPECT_EQ(quests.event_last, id);
  };
  const auto talk = [&](int id, int first, int next) {
    step(id);
    EXPECT_FALSE(game.IsShown("QuestSubtitles/Line")) << "the last dialogue's line went with it";
    lineOf(first);
    shot(id);
    game.Tap("QuestSubtitles/Skip");
    EXPECT_EQ(quests.event_last, next);
  };
  step(0);
  EXPECT_TRUE(game.GetPlayer().InCar());
  EXPECT_TRUE(Prefs::Has("event_repeat_quest")) << "step 0 after an earlier step";
  game.Shot("quest_car_control" + suffix);
  game.Tap("QuestCarControl/Wheel", "QuestCarControl/OK");
  EXPECT_FALSE(game.IsShown("QuestCarControl"));
  for (int id = 1; id <= 5; ++id) {
    step(id);
    if (id == 3) shot(3);
  }
  EXPECT_FALSE(game.GetPlayer().InCar());
  // A change of language in the middle of a dialogue: the lines go on in the set that runs, the voice comes from the
  // new one, and the skip still reaches the dialogue.
  step(6);
  QuestsDialogues& running = quests.GetQuestsDialogues();
  lineOf(12);
  shot(6);
  Terms::SetLanguage(russian ? LanguageType::English : LanguageType::Russian);
  game.WaitUntil("the second line", [&] { return running.index == 14 && game.IsShown("QuestSubtitles/Line"); });
  EXPECT_EQ(game.Text("QuestSubtitles/Line"), running.texts[13]);
  EXPECT_EQ(quests.audioSource->Clip(), AudioClip::Load(russian ? "quest/en/13" : "quest/ru/13"));
  game.Tap("QuestSubtitles/Skip");
  EXPECT_EQ(quests.event_last, 7);
  Terms::SetLanguage(language);
  step(8);
  lineOf(2);
  game.Shot("quest_drive" + suffix);
  for (int id = 9; id <= 15; ++id) step(id);
  game.WaitUntil("the scene", [&] { return !game.IsShown("Hud/MinimapRegion"); });
  shot(15);
  step(16);
  EXPECT_EQ(Prefs::GetInt("event_quest_save_v1", -1), 15) << "step 16 keeps the checkpoint";
  step(17);
  EXPECT_TRUE(game.GetPlayer().InCar());
  step(18);
  talk(19, 19, 22);
  step(23);
  step(24);
  EXPECT_EQ(Prefs::GetInt("event_quest_save_v1", -1), 23) << "step 24 keeps the checkpoint";
  for (int id = 25; id <= 29; ++id) step(id);
  // The depot's cut-scene stands within reach of the last point, which leads through the loading wait to step 32.
  quests.GetEvent(30);
  game.RunFrames(2);
  shot(30);
  WaitForStep(game, 32, 20);
  lineOf(29);
  shot(32);
  game.Tap("QuestSubtitles/Skip");
  EXPECT_EQ(quests.event_last, 33);
  EXPECT_TRUE(game.IsShown("QuestLocation/Location0")) << "the spawn choice again";
  EXPECT_EQ(Prefs::GetInt("event_quest_last", -1), 33);
}

INSTANTIATE_TEST_SUITE_P(Quest, QuestSteps, testing::Values(LanguageType::English, LanguageType::Russian),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

}  // namespace
}  // namespace Velmora
