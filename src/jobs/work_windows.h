#pragma once

#include <array>
#include <string>

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;
class PlayerWorks;

// A site's work window: its title and owner, the player's stock of the site's resource, and a row for each task with
// its reward, which starts the task when tapped.
class WorkWindow : public Popup {
 public:
  static constexpr int kRows = 6;  // at least the longest task list of a site

  static WorkWindow& Build(Player& player, PlayerWorks& works);

  struct Row {
    Ref<ui::Button> workWindow_work;  // starts the task
    Ref<ui::Label> workWidget_work_name;
    Ref<ui::Image> workWidget_work_image;  // money or the site's resource
    Ref<ui::Label> workWidget_work_price;
    Ref<ui::Image> workWidget_work_button_OK, workWidget_work_button_FAIL;
  };

  Ref<ui::Label> title;
  Ref<ui::Label> owner;
  Ref<Object> resourceLine;
  Ref<ui::Image> resourceIcon;
  Ref<ui::Label> resourceText;
  std::array<Row, kRows> rows;
  Ref<ui::Element> extras;  // a row under the tasks where other features add their buttons
  Ref<ui::Button> close;

 private:
  void Initialize() override;
  void Dispose() override;

  Ref<PlayerWorks> _works;
};

// The HUD's widget of the running job: its name, what to do now, the count, the pay, the time left and the button
// that ends it.
class WorkWidget : public Component {
 public:
  static WorkWidget& Build(Player& player, PlayerWorks& works);

  Ref<ui::Label> workWidget_workName;
  Ref<ui::Label> workWidget_workTask;
  Ref<ui::Label> workWidget_workCount;
  Ref<ui::Label> workWidget_workMoney;
  Ref<ui::Label> workWidget_workTime;
  Ref<Object> workWidget_workCount_go;
  Ref<Object> workWidget_workMoney_go;
  Ref<ui::Image> workWidget_workImageMoney;
  Ref<ui::Button> endWork;
};

// Offers something for an ad: the money booster, or more time for a job that has run out of it.
class WorkOffer : public Component {
 public:
  static WorkOffer& Build(Player& player, const std::string& name, const ui::Words& title, const ui::Words& message,
                          const ui::Words& confirm, const ui::Sprite& icon);

  Ref<ui::Button> confirm;
  Ref<ui::Button> cancel;
};

}  // namespace Velmora
