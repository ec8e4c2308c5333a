#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/services/device.h"
#include "engine/services/terms.h"
#include "engine/ui/element.h"
#include "server/login_answer.h"
#include "support/scripted_player.h"

namespace Velmora {

class Network;
class Player;
class JourneyRig;

struct JourneyOptions {
  // JSON that is laid over the new account at its first login: R"({"money": 20000, "position": [0, 175, 0]})".
  std::string account = "{}";
  DeviceKind device = DeviceKind::Desktop;
  LanguageType language = LanguageType::English;
  Int2 size{1280, 720};
  int bots = 0;
  bool admin = false;
  // The stand-in's daily tasks, whose rewards change the balances.
  bool dailyTasks = false;
  // False: the journey begins at launch, not with the player standing in the world.
  bool waitForPlayer = true;
  // Real sockets, threads and time, in place of streams in memory and a driven clock. The frames neither wait for
  // background loads nor attach more of them than the game would.
  bool realSockets = false;
  // False: the driven clock keeps the game's beat in real time, and the frames neither wait for background loads nor
  // attach more of them than the game would.
  bool waitsForLoads = true;
  // Draws every frame offscreen, as VELMORA_SHOTS does, so that Render::Stats counts what a player would see.
  bool drawn = false;
  // In a window, drawn and presented every frame as the game is; SDL_VIDEODRIVER=offscreen keeps it off the screen.
  bool windowed = false;
  // Where the device id and preferences are kept, made and removed by the test; a new temporary folder when empty.
  std::filesystem::path dataFolder;
  // Runs before the first frame; the place to store preferences.
  std::function<void()> prepare;
  // Has the last word on every login answer.
  std::function<void(Server::LoginAnswer&)> answer;
};

// The real client and the stand-in server in one process, played as a player would. The game keeps process-wide state,
// so each journey needs a process of its own; CTest gives it one, and so does the test program when it is run by hand.
//
// A step that cannot be done throws, which ends the test. An error line that the test does not take, a missing term or
// a clipped label fails it too.
//
//   Journey game({.account = R"({"money": 20000})"});
//   game.Tap("Hud/Phone", "Garage", "Slot1", "Buy", "Confirm");
//   EXPECT_EQ(game.Text("Phone/Money"), "8,000");
class Journey {
 public:
  static constexpr double kFrame = 1.0 / 30;

  explicit Journey(JourneyOptions options = {});
  ~Journey();

  // Time.
  void RunFrames(int count = 1);
  void RunFor(double seconds);
  // The calendar that the game and the stand-in server share moves on by that much at once, as for a lot or a ban
  // that ends hours later; the frames' clock stands. Only with the driven clock.
  void SkipCalendar(double seconds);
  // Throws, naming `what`, if the condition does not hold within that many seconds of game time.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 30);
  void WaitForPlayer();

  // The screen. A path is object names from outer to inner, of which any may be left out: "Phone/Buy" is the shown
  // "Buy" somewhere inside "Phone". Of several matches, the frontmost that can be tapped is meant.
  bool IsShown(std::string_view path) const;
  // Waits a moment for it to be shown.
  ui::Element& Find(std::string_view path);
  // What its labels say, without tags, joined by spaces.
  std::string Text(std::string_view path);
  // Whether any shown label contains the text.
  bool Sees(std::string_view text) const;
  void WaitForText(std::string_view text, double seconds = 30);
  // Clicks each in turn, after scrolling to it. Throws when one stays hidden, covered or disabled.
  template <class... Paths>
  void Tap(const Paths&... paths) {
    (TapOne(paths), ...);
  }
  // Presses on its middle and moves by that many pixels; holds there for that long and lets go.
  void Drag(std::string_view path, Vec2 pixels, double holdSeconds = 0);
  // Its middle, in screen pixels.
  Vec2 Middle(std::string_view path);
  // Checks the labels, and saves <name>.png if the variable VELMORA_SHOTS names a folder.
  void Shot(const std::string& name);

  // The keyboard.
  void Press(Key key);
  void Hold(Key key, double seconds);
  void Type(std::string text);

  // The player. Positions are in world space.
  Player& GetPlayer() const;
  Network& GetNetwork() const;
  Vec3 Position() const;
  // Steers with the keys, in a straight line, to within that many metres on the ground, or until `stop` holds.
  void WalkTo(Vec3 position, float within = 0.5f, double seconds = 60, const std::function<bool()>& stop = {});
  // Puts the player there, and waits for the surroundings.
  void JumpTo(Vec3 position);

  // The server and the wire.
  Server::GameServer& GetServer() const;
  Server::Session& GetSession() const;
  Server::Json& Account() const { return GetSession().Account(); }
  // Everything since launch or the last Clear. Empty with real sockets.
  PacketLog<ServerAction>& Sent() const;
  PacketLog<ServerEvent>& Received() const;
  // Sends the client a message, and runs until it has been handled.
  void Push(ServerEvent event, const PacketWriteRequest& body = {});
  // Logs another player in, whose nickname is `name` and whose account is laid over like the player's own.
  ScriptedPlayer Join(const std::string& name, const std::string& account = "{}");
  // Runs before every frame from now on: a scripted player's reports, for example.
  void EveryFrame(std::function<void()> step);
  // While it is down, the game server drops its clients and refuses new ones.
  void SetServerUp(bool isUp);
  // While it is silent, the game server takes connections but stands still, as if it had hung: it says nothing, not
  // even to pings, and what the client sends waits for it.
  void SetServerSilent(bool isSilent);
  // From now on the API answers every request with this, at that many bytes a second if it is not 0.
  void SetApiAnswer(int status, std::string body, int bytesPerSecond = 0);
  // From now on the content host sends rubbish for every file whose path contains the text; for none when it is empty.
  void BreakContent(std::string pathPart);
  // From now on the content host passes every file whose path contains the text through `change`, on its own thread.
  void ChangeContent(std::string pathPart, std::function<std::string(std::string)> change);

  // The log.
  // Waits for an error line that contains the text, and takes every such line.
  void ExpectError(std::string_view text, double seconds = 30);
  std::vector<std::string> TakeErrors();
  // Whether any line so far, of any level, contains the text.
  bool Logged(std::string_view text) const;

 private:
  void TapOne(std::string_view path);
  void CheckLabels();

  std::unique_ptr<JourneyRig> _rig;
};

}  // namespace Velmora
