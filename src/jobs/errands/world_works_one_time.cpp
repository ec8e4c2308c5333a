/*
 * Keeps the objects of the one-time works placed around the player. OnStart makes the map icons
 * and applies the login's list of done points; OnFrame runs the OneTimeWorks routine while the
 * world is initialized. The routine walks the works with _cursor, a few points a step, and Visit
 * decides whether Place brings an object to a point or Release takes it back to its pool. A
 * point's isDisabled comes from the work's own EnablePoint and DisablePoint, while isActive and
 * `go` are changed here.
 */
#include "jobs/errands/world_works_one_time.h"

#include <charconv>

#include "engine/core/log.h"
#include "jobs/errands/work_one_time.h"
#include "jobs/legacy_interaction_area.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "settings/graphics/billboard_fx.h"
#include "world/world.h"

namespace Velmora {

WorldWorksOneTime::WorldWorksOneTime(Ref<Player> player, Ref<World> world, Ref<Object> worldParent)
    : _player(player), _world(world), _worldParent(worldParent) {}

WorkOneTime* WorldWorksOneTime::Work(int kind) const {
  return kind >= 0 && kind < std::ssize(worksOneTimes) ? worksOneTimes[kind].Get() : nullptr;
}

void WorldWorksOneTime::ApplyStartWorksOneTime(std::string_view done) {
  if (done.empty() || done == "-") return;
  while (!done.empty()) {
    const std::string_view piece = done.substr(0, done.find(';'));
    // The extra 1 skips the separator, and std::min keeps the last piece, which has none, from
    // cutting past the end: "2003;17" yields "2003", then "17".
    done.remove_prefix(std::min(done.size(), piece.size() + 1));
    int code = -1;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), code);
    // The whole piece has to be a number: "12a" stops short of its end and an empty piece fails to
    // parse, so either is logged and passed over while the rest still counts.
    if (error != std::errc() || end != piece.data() + piece.size() || code < 0) {
      Log::Error("A done one-time work \"{}\" is not a number", piece);
      continue;
    }
    // 2003 is kind 2, point 3. Work() gives null for an unknown kind and DisablePoint ignores a
    // point out of range.
    if (WorkOneTime* work = Work(code / 1000)) work->DisablePoint(code % 1000);
  }
}

void WorldWorksOneTime::EnableAllPoints() {
  for (const Ref<WorkOneTime>& work : worksOneTimes) {
    for (int point = 0; point < std::ssize(work->workPoints); ++point) work->EnablePoint(point);
  }
}

// The map's icons are made while the origin has not moved yet, so world and scene positions agree.
void WorldWorksOneTime::OnStart() {
  Map& map = *_player->playerUI->map;
  for (int kind = 0; kind < std::ssize(worksOneTimes); ++kind) {
    WorkOneTime& work = *worksOneTimes[kind];
    for (int index = 0; index < std::ssize(work.workPoints); ++index) {
      WorkOneTimePoint& point = work.workPoints[index];
      if (work._mapIcon == IconType::None) {
        Log::Error("Work.worksList[{}].id_icon_minimap == -1", kind);
        continue;
      }
      if (work.UsesSecondTemplate(point)) continue;  // a big chest is found, not shown
      point.rectTransformMiniMap = map.CreateIcon(work._mapIcon, point.position, index + 1);
    }
  }
  // This follows the icons because DisablePoint can hide only an icon that already exists.
  ApplyStartWorksOneTime(_player->network->startWorksOneTime);
}

// The routine runs while the world is there, from the end of its start-up until it is disposed.
void WorldWorksOneTime::OnFrame() {
  if (World::IsInitialized && !_oneTimeWorksCoroutine.IsRunning()) {
    // A new routine begins again at the first work and waits a single frame, not kStepPause, after
    // its first step.
    _oneTimeWorksIsInitialized = false;
    _cursor = 0;
    _oneTimeWorksCoroutine = StartRoutine(OneTimeWorks());
  } else if (!World::IsInitialized && _oneTimeWorksCoroutine.IsRunning()) {
    _oneTimeWorksCoroutine.Stop();
  }
}

Routine WorldWorksOneTime::OneTimeWorks() {
  int batchStart = 0;
  bool firstPass = true;
  while (true) {
    if (worksOneTimes.empty()) co_return;
    if (_cursor >= std::ssize(worksOneTimes)) _cursor = 0;
    WorkOneTime& work = *worksOneTimes[_cursor];
    const int count = static_cast<int>(work.workPoints.size());
    bool endedOnLast = false;
    for (int index = batchStart; index < count && index < batchStart + kBatch; ++index) {
      Visit(work, index);
      if (index == count - 1) endedOnLast = true;
    }
    // A work of 12 points takes three steps, 0-4, 5-9 and 10-11, and then the cursor moves on. A
    // work without points skips the loop, but batchStart becomes 5, which is not below its count
    // of 0, so the cursor moves on as well.
    batchStart = endedOnLast ? 0 : batchStart + kBatch;
    if (endedOnLast || batchStart >= count) {
      batchStart = 0;
      if (++_cursor >= std::ssize(worksOneTimes)) {
        _cursor = 0;
        firstPass = false;
      }
    }
    if (_oneTimeWorksIsInitialized) {
      co_await Seconds(kStepPause);
    } else {
      co_await NextFrame();
    }
    if (firstPass) _oneTimeWorksIsInitialized = true;
  }
}

void WorldWorksOneTime::Visit(WorkOneTime& work, int index) {
  WorkOneTimePoint& point = work.workPoints[index];
  if (point.isDisabled) {
    if (point.isActive) Release(work, index);
    return;
  }
  const Ref<Object> here = _player->GetTransformPlayer();
  if (!here) return;
  // Points are kept in world coordinates, so the player's scene position is converted before the
  // two are compared. Both sides are squares, which saves a root.
  const bool inRange =
      World::Distance2DSquare(_player->ToWorld(here->Position()), point.position) < _world->SquareDrawDistance();
  if (inRange && !point.isActive) Place(work, index);
  if (!inRange && point.isActive) Release(work, index);
}

void WorldWorksOneTime::Place(WorkOneTime& work, int index) {
  WorkOneTimePoint& point = work.workPoints[index];
  const bool second = work.UsesSecondTemplate(point);
  std::vector<Ref<WorkOneTime_GameObject>>& pool = second ? work.poolObjects_2 : work.poolObjects;
  const Ref<Object>& prefab = second ? work.prefab2 : work.prefab;
  const Vec3 local = _player->ToLocal(point.position);
  WorkOneTime_GameObject* object = nullptr;
  if (pool.empty()) {
    // Without a template the point stays inactive, so Visit tries again on a later pass.
    if (!prefab) return;
    object = &Instantiate(*prefab, {.parent = _worldParent.Get(), .position = local, .rotation = Quat(1, 0, 0, 0)})
                  .Require<WorkOneTime_GameObject>();
    object->SetLocalRotation(point.localRotation);
    if (object->billboardFX) object->billboardFX->Init(_player);
  } else {
    object = pool.front().Get();
    pool.erase(pool.begin());
    object->GetObject().SetActive(true);
    object->SetPosition(local);
    object->GetObject().SetParent(_worldParent.Get(), Keep::WorldPose);
    // This comes after SetParent because, for an object with a body, SetLocalRotation reads the
    // parent's rotation.
    object->SetLocalRotation(point.localRotation);
  }
  if (object->billboardFX) object->billboardFX->GetObject().SetRotation(Quat(1, 0, 0, 0));
  point.isActive = true;
  point.go = *object;
  // The kind is taken from _cursor, not from `work`, so Place may be called only with the work the
  // cursor stands on.
  object->checkColliderBotEventEnter_Bot->workOneTime_id_1 = _cursor;
  object->checkColliderBotEventEnter_Bot->workOneTime_id_2 = index;
  _activeOneTimeWorks.emplace_back(*object);
}

void WorldWorksOneTime::Release(WorkOneTime& work, int index) {
  WorkOneTimePoint& point = work.workPoints[index];
  if (point.go) {
    std::erase_if(_activeOneTimeWorks, [&](const Ref<WorkOneTime_GameObject>& held) { return held == point.go; });
    (work.UsesSecondTemplate(point) ? work.poolObjects_2 : work.poolObjects).push_back(point.go);
    point.go->GetObject().SetActive(false);
  }
  // Cleared even when the object is already gone, so that the point can be filled again.
  point.go = nullptr;
  point.isActive = false;
}

}  // namespace Velmora
