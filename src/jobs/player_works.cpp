/*
 * Runs jobs from the player's side. Entering an area offers the action button, which opens the
 * work window, and GetWork asks the server to start one of its tasks. During a job on foot, a
 * waypoint locks the controls and starts the progress bar; the bar's end unlocks them, reports the
 * step and sends the site to its next stage. OnFrame sends delayed steps, brings out the booster
 * and watches the timer. The running site and task index are kept on the Player, while the area
 * and site the character stands at are kept here.
 */
#include "jobs/player_works.h"

#include <cmath>

#include "characters/character_animation_parameters.h"
#include "characters/movement/character_input.h"
#include "characters/movement/touch_movement.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/prefs.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "jobs/errands/errands.h"
#include "jobs/legacy_interaction_area.h"
#include "jobs/warehouse_cargo/warehouse_cargo_controller.h"
#include "jobs/work.h"
#include "jobs/work_objects.h"
#include "jobs/work_windows.h"
#include "navigation/up_down_strelka.h"
#include "platform/analytics/gameplay_analytics_loggers.h"
#include "player/delivery_task_state.h"
#include "player/hud/progress_bar.h"
#include "player/hud/time_formats.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/pool.h"
#include "player/race_state.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "rewards/ads/ads.h"
#include "uikit/action_button.h"
#include "vehicles/car_controller.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/hud/ui_music_player.h"
#include "vehicles/own_car/car_access.h"
#include "vehicles/passengers/passengers_panel.h"

namespace Velmora {
namespace {

namespace Parameters = CharacterAnimationParameters;

constexpr const char* kFirstActionKey = "first_action";
constexpr const char* kFirstOneTimeActionKey = "first_action_workOneTime";
constexpr const char* kFirstWorkWindowKey = "event_first_open_work_window";

// Gives null both without a job and for an index that the site has no task for. A task that is not
// null therefore also means that currentWork is set, and callers dereference it on that ground.
const WorkTask* CurrentTask(const Player& player) {
  return player.currentWork ? player.currentWork->Task(player.currentWorkTask) : nullptr;
}

std::string WorkText(const std::string& suffix) { return Translate("Work/" + suffix); }

// The picture of a resource, by ResourceType.
ui::Sprite ResourceSprite(int resource) {
  switch (resource) {
    case 0: return ui::Sprite::Icon("forest", Color::Hex(0x8d5a2b));
    case 1: return ui::Sprite::Icon("landscape", Color::Hex(0x78818c));
    case 2: return ui::Sprite::Icon("view_agenda", Color::Hex(0xc08a4a));
    case 3: return ui::Sprite::Icon("view_module", Color::Hex(0x9aa3ad));
    case 4: return ui::Sprite::Icon("recycling", Color::Hex(0x6d7a58));
    // Metal also stands for a number outside 0 to 4, so an unknown resource still gets a picture.
    default: return ui::Sprite::Load("pictures/metal.svg");
  }
}

}  // namespace

void PlayerWorks::OnWake() {
  // One who has opened a work window before needs no hints over the sites.
  UpDownStrelka::disableStrelka = Prefs::Has(kFirstWorkWindowKey);
  // The handler acts on the runs that this class started, which it knows by _isWorkBar.
  player->playerUI->progressBar->OnCompleted.Subscribe(this, &PlayerWorks::OnProgressBarCompleted);
  // Getting into the work car: the booster's pick-up may show a second later.
  player->OnEnterCar.Subscribe(this, [this] {
    const WorkTask* task = CurrentTask(*player);
    // A booster_time below 1 means that nothing is scheduled. A time already waiting is kept, so
    // getting in again does not put it off.
    if (task && task->IsCarDelivery() && !player->isBooster && player->booster_time < 1) {
      player->booster_time = static_cast<float>(Time::Now() + 1);
    }
    PlaceWorkWidget();
  });
  player->OnExitCar.Subscribe(this, &PlayerWorks::PlaceWorkWidget);
}

// On foot the guide arrow floats over the character's head, at the top middle, so the widget stands at the left
// under the chat; at the wheel it stands at the top, clear of the car's buttons at the left.
void PlayerWorks::PlaceWorkWidget() {
  if (!workWidget) return;
  const Hud& hud = player->playerUI->hud;
  Object& panel = workWidget->GetObject();
  Object& region = player->InCar() ? hud.notices->GetObject() : hud.guidance->GetObject();
  if (panel.Parent() != &region) panel.SetParent(&region);
}

// The action button.

void PlayerWorks::OpenWorkWindow() {
  // Once this key is stored, ShowActionButton no longer flashes the button, except in the areas of
  // one-time works, which go by a key of their own.
  if (!Prefs::Has(kFirstActionKey)) Prefs::SetInt(kFirstActionKey, 1);
  player->playerUI->_actionButton->SetFlash(false);
  // An area without a site is sorted by its flags, race first and air drop second; what is neither
  // goes to the one-time works.
  if (!work) {
    if (!area) return;
    if (area->isRace) {
      if (openRace) openRace(*area);
    } else if (area->isAirdrop) {
      player->network->Send(ServerAction::GetAirDrop);
    } else if (openOneTimeWork) {
      openOneTimeWork(*area);
    }
    return;
  }
  Work& site = *work;
  // An unbuilt site is opened by its building place; profession 10 offers nothing.
  if ((site.isBuild && !site.isBuild_Ok) || site.professionId == 10) return;

  WorkWindow& window = *workWindow;
  // The number is also the index into the player's resources, so the range is checked before the
  // lookup.
  const bool hasResource = site.mineResourcesId >= 0 && site.mineResourcesId < kResourceTypeCount;
  window.resourceLine->SetActive(hasResource);
  if (hasResource) {
    window.resourceIcon->SetSprite(ResourceSprite(site.mineResourcesId));
    window.resourceText->SetText(FormatNumber(player->resources[site.mineResourcesId], "n0"));
  }
  // A profession with an opener of its own leaves here: it has the resource line set, but sends
  // none of the requests below and does not mark the window as seen.
  if (const auto opener = _openers.find(site.professionId); opener != _openers.end()) return opener->second(site);

  // These two professions show no number and no owner, so the owner is not asked for either.
  if (site.professionId == 16 || site.professionId == 17) {
    window.title->SetText(Velmora::Term("Work/" + site.title));
    window.owner->SetText("");
  } else {
    window.title->SetText(Literal(WorkText(site.title) + " #" + std::to_string(site.idNumber)));
    window.owner->SetText(Velmora::Term("Game/owner"));
    player->network->Send(ServerAction::RequestBuildingOwner, PacketWriteRequest().addInt(1).addInt(site.id));
  }
  // The rows stay hidden until UpdateWorkInfo fills them from the answer, so those of the last
  // site are not seen here.
  for (WorkWindow::Row& row : window.rows) row.workWindow_work->SetActive(false);
  player->network->Send(ServerAction::RequestWorkInfo, PacketWriteRequest().addInt(site.id));
  if (!Prefs::Has(kFirstWorkWindowKey)) Prefs::SetInt(kFirstWorkWindowKey, 1);
  UpDownStrelka::disableStrelka = true;
  // Stands after the request and the hint flags, which profession 16 needs as well; it then gets
  // its own view in place of this window.
  if (site.professionId == 16 && openConstructionView) return openConstructionView(site);
  window.Show();
  OnWorkWindowOpened(site);
}

void PlayerWorks::CloseWorkWindow() {
  if (workWindow && workWindow->IsActive()) workWindow->Hide();
  // Runs even if the window was not open, so its work must not depend on that.
  OnWorkWindowClosed();
}

// An area entered during a job is remembered, and offered once the job has ended.
void PlayerWorks::EnterLegacyInteractionArea(LegacyInteractionArea& entered) {
  // No one-time work is offered during a race.
  if (entered.isWorkOneTime) {
    const Ref<RaceState> race = player->Find<RaceState>();
    if (race && race->inRace) return;
  }
  area = entered;
  work = entered.work;
  isRace = entered.isRace;
  isAirdrop = entered.isAirdrop;
  ShowActionButton();
}

void PlayerWorks::ExitLegacyInteractionArea(LegacyInteractionArea& left) {
  // Areas may overlap. If A is entered and then B, B is the current one, and leaving A must not
  // take B's button away.
  if (area.Get() != &left) return;
  area = nullptr;
  work = nullptr;
  if (left.isRace && closeRace) closeRace();
  isRace = isAirdrop = false;
  CloseWorkWindow();
  if (!player->isWork) HideActionButton();
}

void PlayerWorks::ShowActionButton() {
  // The area stays remembered when the button is held back, so a later call can still offer it.
  if (!area || player->isWork || player->playerUI->isWorkOneTime || IsDeliveryTaskLaunched(*player)) return;
  ActionButton& button = *player->playerUI->_actionButton;
  button.Hide();
  const bool site = static_cast<bool>(work);
  button.Show([this] { OpenWorkWindow(); }, Velmora::Term(site ? "Work/Open" : "Game/Action"),
              site ? "work" : "touch_app");
  // Until the player has pressed it once; a one-time work's area has a hint of its own.
  button.SetFlash(!Prefs::Has(!site && area->isWorkOneTime ? kFirstOneTimeActionKey : kFirstActionKey));
}

void PlayerWorks::HideActionButton() { player->playerUI->_actionButton->Hide(); }

// The job requests.

void PlayerWorks::GetWork(int taskIndex) {
  // A press that comes too soon after the last request is dropped, unlike a step, which Step()
  // keeps for later.
  if (!work || !work->Task(taskIndex) || Time::Now() < timeGetWork) return;
  WorkAnalyticsLogger::OnWorkStart(work->professionId, player->level);
  player->network->Send(ServerAction::StartWork, PacketWriteRequest().addInt(work->id).addInt(taskIndex));
  // Steps use this same time, so a step that follows a start too closely waits as well.
  timeGetWork = Time::Now() + kRequestSpacing;
  player->network->ads->ShowInterstitialAd(InterstitialType::SelectWork);
}

// Reports the first half of a round: for planting, that the load was taken at the warehouse; for
// harvesting, that the item was worked. The two jobs have different requests, and other task types
// send nothing.
void PlayerWorks::SendObjectWork_Ok() {
  const WorkTask* task = CurrentTask(*player);
  if (!task) return;
  if (task->Type() == WorkTaskType::Planting) Step(ServerAction::ChangeWorkStatusSecond);
  if (task->Type() == WorkTaskType::Harvest) Step(ServerAction::ChangeWorkStatus);
}

// Reports the second half, which completes a round: for planting, after the last place; for
// harvesting, on the return to the warehouse.
void PlayerWorks::SendWork_Reload() {
  const WorkTask* task = CurrentTask(*player);
  if (!task) return;
  if (task->Type() == WorkTaskType::Planting) Step(ServerAction::ReloadWorkSecond);
  if (task->Type() == WorkTaskType::Harvest) Step(ServerAction::ReloadWork);
}

// A step is never lost to the spacing: it waits for it.
void PlayerWorks::Step(ServerAction action) {
  if (Time::Now() < timeGetWork) {
    // OnFrame hands it back to Step() once timeGetWork has been reached.
    _pendingStep = action;
    return;
  }
  player->network->Send(action);
  timeGetWork = Time::Now() + kRequestSpacing;
}

void PlayerWorks::EndWork() {
  if (player->playerUI->progressBar->isProgressBar) return;
  if (Network::isTestDebugLog) Log::Info("EndWork");
  // Hidden before the checks below, so the window goes even when no request is sent.
  extraTimeWindow->SetActive(false);
  if (!player->currentWork) return Log::Error("Error. EndWork(). player.currentWork == null");
  if (Time::Now() < timeEndWork) return;
  player->network->Send(ServerAction::EndWork);
  // Kept apart from timeGetWork, so a step sent just before does not hold up the end of the job.
  timeEndWork = Time::Now() + kRequestSpacing;
}

// The work window's rows and the widget.

void PlayerWorks::UpdateWorkInfo(PacketReadRequest& packet) {
  const int count = packet.getCount(8);
  WorkWindow& window = *workWindow;
  for (WorkWindow::Row& row : window.rows) row.workWindow_work->SetActive(false);
  for (int i = 0; i < count; ++i) {
    // Both numbers are read before an entry can be skipped; otherwise the following rows would
    // take their prices from the wrong place in the packet.
    const int first = packet.getInt();
    const int second = packet.getInt();
    // The player may have left the site before the answer came, and the answer may have more
    // entries than the window has rows or the site has tasks.
    if (i >= WorkWindow::kRows || !work || !work->Task(i)) continue;
    const WorkTask& task = *work->Task(i);
    WorkWindow::Row& row = window.rows[i];
    row.workWidget_work_image->SetSprite(task.isResources ? ResourceSprite(work->mineResourcesId)
                                                          : ui::CurrencySprite(ui::Currency::Money));
    row.workWidget_work_name->SetText(Velmora::Term("Work/" + task.titleTaskWidget));
    // Equal bounds show as one figure: 50 and 50 give "50", while 50 and 80 give "50-80".
    row.workWidget_work_price->SetText(first == second ? std::to_string(first) : Format("{0}-{1}", first, second));
    row.workWidget_work_button_OK->SetActive(true);
    row.workWidget_work_button_FAIL->SetActive(false);
    row.workWindow_work->SetActive(true);
  }
}

// Seconds left, or nothing for a task that is not timed. The allowance is usually half as long
// again as the planned time: a time_task of 60 gives 90, so 30 seconds after the start 60 are
// left. Past the allowance the result is negative, which OnFrame and OnAdditionalTimeRewarded rely
// on.
std::optional<float> PlayerWorks::RemainingTime() const {
  const WorkTask* task = CurrentTask(*player);
  if (!task) return std::nullopt;
  const Work& site = *player->currentWork;
  float allowance = 1.5f * static_cast<float>(task->time_task);
  // In the later stages, refuelling and cargo drives go by the time of their route or delivery
  // point instead of the whole task's.
  if (site.Status != WorkStatus::Working && site.Status != WorkStatus::Undefined) {
    if (task->Type() == WorkTaskType::Refueling) {
      allowance = 1.5f * static_cast<float>(site.work_linePositions_time);
    } else if (task->Type() == WorkTaskType::SingleCargoCarDelivery ||
               task->Type() == WorkTaskType::MultiCargoCarDelivery) {
      const int position = player->currentWorkPos;
      // A position outside the list keeps the allowance of the whole task.
      if (position >= 0 && position < std::ssize(task->positions_Warehouse_Delivery)) {
        // Profession 13 gets no margin: a point with a time of 40 allows 40 seconds there and 60
        // elsewhere.
        allowance = (site.professionId == 13 ? 1.0f : 1.5f) *
                    static_cast<float>(task->positions_Warehouse_Delivery[position].time);
      }
    }
  }
  // A task without a time allowance is not timed.
  if (allowance <= 0) return std::nullopt;
  return static_cast<float>(player->workStartTime + allowance - Time::Now());
}

// Type 0 begins a job: it restarts the timer, clears the count and the money and shows the widget.
// Type 1 restarts the timer alone, and another value, such as the 2 passed after a step on foot,
// just refreshes the texts.
void PlayerWorks::UpdateWorkWidget(int type) {
  const WorkTask* task = CurrentTask(*player);
  if (!task) return;
  const Work& site = *player->currentWork;
  if (type == 0 || type == 1) {
    player->workStartTime = static_cast<float>(Time::Now());
    // Lets OnFrame report the end of the new time again.
    _timeRanOut = false;
  }
  if (type == 0) player->workCount = player->workMoney = 0;
  WorkWidget& widget = *workWidget;
  widget.workWidget_workName->SetText(Velmora::Term("Work/" + task->titleTaskWidget));

  const bool byCar = task->IsCarDelivery();
  std::string line;
  switch (site.Status) {
    case WorkStatus::Comeback:
      if (byCar) line = WorkText(task->titleTaskWidget_warehouse);
      break;
    case WorkStatus::Checkpoint:
      if (byCar && task->Type() != WorkTaskType::SingleCargoCarDelivery) {
        line = Format("{0}[{1}/{2}]", WorkText(task->titleTaskWidget_obj), site.work_linePositions_index,
                      site.work_linePositions_list.size());
      } else {
        line = WorkText(byCar ? task->titleTaskWidget_obj : task->titleTaskWidget_warehouse);
      }
      break;
    default:
      if (task->Type() == WorkTaskType::Planting) {
        // The index counts the places already planted, so the first one shows [0/3] and the last
        // [2/3].
        line = Format("{0}[{1}/3]", WorkText(task->titleTaskWidget_obj), player->currentWorkPosList_index);
      } else {
        line = WorkText(byCar ? task->titleTaskWidget_car : task->titleTaskWidget_obj);
      }
      break;
  }
  // On the way back on foot the line is left empty, and the widget keeps the text it had.
  if (!line.empty() || site.Status != WorkStatus::Comeback) widget.workWidget_workTask->SetText(Literal(line));

  const bool factory = site.professionId >= 6 && site.professionId <= 9;
  widget.workWidget_workCount_go->SetActive(!factory);
  widget.workWidget_workMoney_go->SetActive(!factory);
  widget.workWidget_workCount->SetText(factory ? std::string() : std::to_string(player->workCount));
  widget.workWidget_workMoney->SetText(factory ? std::string() : std::to_string(player->workMoney));
  widget.workWidget_workImageMoney->SetSprite(task->isResources ? ResourceSprite(site.mineResourcesId)
                                                                : ui::CurrencySprite(ui::Currency::Money));
  const std::optional<float> left = RemainingTime();
  widget.workWidget_workTime->GetObject().Parent()->SetActive(left.has_value());
  if (left) {
    // Rounded up, so 59.2 shows as 60 and zero does not appear while time is left. The figure is
    // remembered so that OnFrame can tell when the text has to change.
    _shownSeconds = static_cast<int>(std::ceil(*left));
    widget.workWidget_workTime->SetText(GetTimeStringFormat(_shownSeconds));
  }
  if (type == 0) {
    PlaceWorkWidget();
    widget.GetObject().SetActive(true);
  }
}

void PlayerWorks::CloseWorkWidget() {
  workWidget->GetObject().SetActive(false);
  extraTimeWindow->SetActive(false);
  // A job's end takes its waiting requests with it.
  _pendingStep.reset();
  // A work bar that completes after this no longer counts as a step of the job.
  _isWorkBar = false;
  _timeRanOut = false;
}

void PlayerWorks::OnFrame() {
  const double now = Time::Now();
  if (_pendingStep && now >= timeGetWork) {
    const ServerAction action = *_pendingStep;
    // Emptied before the call, because Step() may fill the same slot again.
    _pendingStep.reset();
    Step(action);
  }

  // The booster's pick-up shows a second after a foot job starts, and again a while after each booster.
  if (player->booster_time > 0 && now >= player->booster_time) {
    // Cleared whether or not the pick-up can show, so one scheduled time gives one attempt.
    player->booster_time = 0;
    const WorkTask* task = CurrentTask(*player);
    if (task && task->HasBooster() && !player->isBooster && boosterPickup) boosterPickup->SetActive(true);
  }

  if (!player->isWork || !workWidget->GetObject().IsActive()) return;
  const std::optional<float> left = RemainingTime();
  if (!left) return;
  // Once a second: the text changes only then.
  const int seconds = static_cast<int>(std::ceil(*left));
  if (seconds != _shownSeconds) {
    _shownSeconds = seconds;
    workWidget->workWidget_workTime->SetText(GetTimeStringFormat(seconds));
  }
  if (*left > 0 || _timeRanOut) return;
  // The engine is stopped and the window opened once per run of the timer, not on each frame after
  // it. A restarted timer, rewarded time or the end of the job clears the flag.
  _timeRanOut = true;
  if (player->InCar()) player->EngineCarOnOff(false);
  extraTimeWindow->SetActive(true);
}

// Waypoints and the work bar.

void PlayerWorks::EnterColliderWaypointEvent(Waypoint& entered) {
  // A running quest suppresses waypoints of every kind. Booster and building places are sorted out
  // next, as they would otherwise be taken for a step of the job.
  if (IsQuestRunning(*player)) return;
  if (entered.isBooster) return boosterWindow->SetActive(true);
  if (entered.isBuilding) {
    if (openBuildingWindow && entered.work) openBuildingWindow(*entered.work);
    return;
  }
  if (!player->playerUI->isWorkOneTime) return EnterWorkWaypoint();
  if (enterOneTimeWaypoint) enterOneTimeWaypoint();
}

void PlayerWorks::EnterWorkWaypoint() {
  Work* site = player->currentWork.Get();
  const WorkTask* task = CurrentTask(*player);
  // Only jobs on foot go on from here. While a bar runs, entering again is ignored, so it cannot
  // start the bar anew or spawn a second object.
  if (!site || !task || task->IsCarDelivery() || player->playerUI->progressBar->isProgressBar) return;
  CharacterInput* input = player->characterInput.Get();
  if (site->Status == WorkStatus::Checkpoint) {
    site->Remove_instance_waypoint_Yellow_Work_player();
    if (input) input->SetLockBasicInput(true);
    DisableLeftAnalogMove();
    // Without this flag OnProgressBarCompleted would ignore the bar, and the controls locked above
    // would stay locked.
    _isWorkBar = true;
    player->playerUI->progressBar->EnableProgressBar(kWarehouseBarSeconds);
  } else if (site->Status == WorkStatus::Working) {
    site->Remove_instance_waypoint_Green_Work_player();
    // A task that shows its object only after the work has it spawned in DisableWorkAnimation
    // instead.
    if (!task->_spawnObjectAfterProgressBar) site->SpawnObject(*task, player->currentWorkPos);
    if (input) input->SetLockBasicInput(true);
    DisableLeftAnalogMove();
    const float seconds = site->GetProgressBarDuration(player->currentWorkTask);
    // The character turns to what it works on; a tree falls away from it as the bar ends.
    if (site->instanceObjectWork_player && player->transform_PlayerController) {
      Object& item = *site->instanceObjectWork_player->obj.trans;
      Object& body = *player->transform_PlayerController;
      Vec3 toItem = item.Position() - body.Position();
      // Height is left out, so the character turns on the spot and does not tilt towards a higher
      // or lower item.
      toItem.y = 0;
      // An item almost underfoot gives no usable direction, so the character keeps facing as it
      // does.
      if (Length(toItem) > 0.05f) body.SetRotation(LookRotation(toItem, kUp));
      // With a bar of 6 seconds and a fall of 2, the tree is given 4, so that the fall ends with
      // the bar.
      if (auto* felling = item.Get<Felling>()) felling->Fell(seconds - Felling::kFallSeconds, body.Position());
    }
    // A negative number means that the task has no animation of its own.
    if (task->idAnimationWork >= 0 && player->animator) {
      player->animator->SetBool(Parameters::IsWork, true);
      player->animator->SetFloat(Parameters::WorkID, static_cast<float>(task->idAnimationWork));
    }
    if (input) {
      if (const auto hand = input->HandItemChanger()) hand->ChangeItem(task->WorkItem);
    }
    _isWorkBar = true;
    player->playerUI->progressBar->EnableProgressBar(seconds);
  }
}

void PlayerWorks::OnProgressBarCompleted() {
  // The flag is read and cleared in one go, so one started bar finishes one stage.
  if (!std::exchange(_isWorkBar, false)) return;
  EnableLeftAnalogMove();
  DisableWorkAnimation();
}

// Needs no running job: it frees the controls, empties the hand and puts the animator back to -1,
// no work.
void PlayerWorks::StopWorkAnimation() {
  if (player->characterInput) {
    player->characterInput->SetLockBasicInput(false);
    if (const auto hand = player->characterInput->HandItemChanger()) hand->ChangeItem(HandItem::None);
  }
  if (player->animator) {
    player->animator->SetBool(Parameters::IsWork, false);
    player->animator->SetFloat(Parameters::WorkID, -1);
  }
}

// Finishes the stage whose bar has just run. Planting loads three at the warehouse and then plants
// them place by place before it reports the round. Harvesting goes the other way: the item is
// taken first, and the round is reported once it is put down at the warehouse.
void PlayerWorks::DisableWorkAnimation() {
  Work* site = player->currentWork.Get();
  const WorkTask* task = CurrentTask(*player);
  // Comes before the checks for a job, so a job that ended while the bar ran does not leave the
  // controls locked.
  if (player->characterInput) player->characterInput->SetLockBasicInput(false);
  if (!site || !task) return;
  if (site->Status == WorkStatus::Working) StopWorkAnimation();
  const auto cargo = player->characterInput ? player->characterInput->HandCargoChanger() : nullptr;
  const auto setCargo = [&](int count) {
    if (cargo) cargo->SetCount(count);
  };
  if (task->Type() == WorkTaskType::Planting) {
    if (site->Status == WorkStatus::Checkpoint) {
      SendObjectWork_Ok();
      setCargo(3);
    } else if (site->Status == WorkStatus::Working) {
      if (task->_spawnObjectAfterProgressBar) site->SpawnObject(*task, player->currentWorkPos);
      const int index = player->currentWorkPosList_index;
      // From index 0 the player goes on to place 1 with 2 left in hand, then to place 2 with 1
      // left. At index 2 the round is reported and the hands are emptied. A list with fewer places
      // ends the round sooner.
      if (index >= 0 && index < 2 && index + 1 < std::ssize(player->currentWorkPosList)) {
        // Index and position change before the site is sent on, which needs the new position; the
        // cargo count and the widget read the new index.
        player->currentWorkPosList_index = index + 1;
        player->currentWorkPos = player->currentWorkPosList[index + 1];
        site->GoToItemWork(player->currentWorkTask, player->currentWorkPos, true, *player);
        setCargo(3 - player->currentWorkPosList_index);
      } else {
        SendWork_Reload();
        setCargo(0);
      }
    }
    UpdateWorkWidget(2);
  } else if (task->Type() == WorkTaskType::Harvest) {
    if (site->Status == WorkStatus::Checkpoint) {
      SendWork_Reload();
      setCargo(0);  // put down at the warehouse
    } else if (site->Status == WorkStatus::Working) {
      site->Remove_instance_Object_Work_player();
      site->GoToWarehouseWork(player->currentWorkTask, *player);
      // The widget's text follows the site's status, so it is refreshed after the site has been
      // sent on.
      UpdateWorkWidget(2);
      SendObjectWork_Ok();
    }
  }
}

void PlayerWorks::DisableLeftAnalogMove() {
  if (player->characterInput && player->characterInput->touch) player->characterInput->touch->SetEnabled(false);
}

void PlayerWorks::EnableLeftAnalogMove() {
  if (player->characterInput && player->characterInput->touch) player->characterInput->touch->SetEnabled(true);
}

// The work car.

void PlayerWorks::DestroyOldCar() {
  if (!player->IsCar()) return;
  player->carAccess->RemoveCurrentCar();
  OnOldCarDestroyed();
}

void PlayerWorks::SpawnWorkCar(int carId, Vec3 position, Vec3 euler) {
  if (player->IsCar()) {
    // The player sits in a car that is not recorded as current. There is nothing to remove, so
    // this is logged and the spawning goes on.
    DestroyOldCar();
  } else if (player->InCar()) {
    Log::Error("player.car == null");
  }
  player->carAccess->_SpawnCar(carId, TuningData(), position, euler);
  // Spawning may leave no car, and the settings below need one.
  if (!player->car_Korvel) return;
  player->car_Korvel->useFuelConsumption = true;
  if (player->rigid) player->car_Korvel->massCarStart = player->rigid->Mass();
  player->car_Korvel->canControl = false;
}

// Replaces the player's car with a new one and puts the player at the wheel, which SpawnWorkCar
// does not do.
CarPlayer& PlayerWorks::HandOverCar(int carId, Vec3 position, Vec3 euler) {
  // An errand's truck has no music.
  if (player->uI_Music_Player) player->uI_Music_Player->GetObject().SetActive(false);
  DestroyOldCar();
  player->playerUI->panelPlayersCar->Clear();
  CarPlayer& car = player->carController->SpawnPlayerCar(carId, position, euler, false, true);
  // The old fields refer to the car just removed, so they are replaced together, and before
  // _EnterCar() is called.
  player->car = car.GetObject();
  player->carPlayer = car;
  player->car_Korvel = car.CarControllerKorvel;
  player->rigid = car.CarControllerKorvel->rigid;
  player->car_id = carId;
  car.SetTuning(nullptr);
  car.CarControllerKorvel->useFuelConsumption = true;
  car.CarControllerKorvel->massCarStart = player->rigid->Mass();
  car.CarControllerKorvel->SetCanControl(false);
  // The car comes from no garage slot, and an earlier choice must not stay attached to it.
  player->carAccess->garage_select_car_id_SpawnCar_Temp = CarAccess::kNoSlot;
  player->carAccess->_EnterCar();
  return car;
}

void PlayerWorks::SpawnTowTruck(Vec3 position, Vec3 euler, int carId) {
  HandOverCar(carId, position + kUp * kTowTruckLift, euler);
}

void PlayerWorks::RemoveTowTruck() {
  // The player gets out first, so the car is not removed with the character still in it.
  player->carAccess->_ExitCar();
  player->carAccess->RemoveCurrentCar();
  if (const Ref<Errands> errands = player->Find<Errands>()) errands->HideDeliveryTaskWidget();
  if (const Ref<WarehouseCargoController> cargo = player->Find<WarehouseCargoController>()) cargo->RemoveAllResouces();
}

// The booster and the extra time.

void PlayerWorks::PlaceBooster(const MyTransform& point) {
  if (!boosterPickup) return;
  // The point is given in world coordinates, while the pose is set in the player's local ones.
  boosterPickup->SetPose(player->ToLocal(point.position), point.localRotation);
  // Placed out of sight; OnFrame shows it once booster_time is reached.
  boosterPickup->SetActive(false);
}

void PlayerWorks::HideBooster() {
  if (boosterPickup) boosterPickup->SetActive(false);
  boosterWindow->SetActive(false);
}

void PlayerWorks::BoosterWindowClick() {
  player->network->ads->ShowRewardedAd(RewardType::MoneyBooster);
  HideBooster();
  // The next pick-up is scheduled as soon as the ad is asked for, whatever comes of the ad.
  // OnFrame checks again at that time whether the job may have one.
  player->booster_time = static_cast<float>(Time::Now() + kBoosterPause);
}

void PlayerWorks::CloseBoosterWindow() { boosterWindow->SetActive(false); }

void PlayerWorks::BoosterAddTimeWindowClick() { player->network->ads->ShowRewardedAd(RewardType::AdditionalTime); }

// Undoes what OnFrame did when time ran out: the window goes and the engine starts again. If the
// player is 5 seconds over and kExtraTime is 60, the start moves on by 60 - (-5) = 65 seconds,
// which leaves exactly 60. An untimed task keeps its start.
void PlayerWorks::OnAdditionalTimeRewarded() {
  extraTimeWindow->SetActive(false);
  if (player->InCar()) player->EngineCarOnOff(true);
  // The timer is moved on so that a minute is left.
  if (const std::optional<float> left = RemainingTime()) player->workStartTime += kExtraTime - *left;
  // Lets the added time run out in its turn and bring the window back.
  _timeRanOut = false;
  player->network->Send(ServerAction::ExtraRewardedAdTime, PacketWriteRequest().addInt(1));
}

}  // namespace Velmora
