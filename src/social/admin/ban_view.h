#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "social/admin/admin_function.h"

namespace Velmora {
class DurationPicker;
}

namespace Velmora::Admin {

// One banned account as the server lists it. The times are instants, written in the device's local time.
struct BanListEntry {
  int UserId = 0;
  std::string Name;
  std::string DeviceId;  // received, not shown
  int FromUserId = 0;
  bool IsPermanent = false;
  UtcTime ExpiresTime;
  UtcTime AddTime;
};

class BanPlayerConfirm : public UI::Admin::AdminFunction {
 public:
  void SetPlayerId(int id);
  void SetIsPermanent(bool permanent);
  void SetDuration(std::chrono::minutes duration);
  void Accept() override;

  Ref<ui::Label> playerIdText;
  Ref<ui::Label> durationText;
  int playerId = -1;  // -1 once sent

 private:
  void ShowDuration();

  bool _isPermanent = false;
  std::chrono::minutes _duration{0};
};

class UnbanPlayerConfirm : public UI::Admin::AdminFunction {
 public:
  void SetPlayerId(int id);
  void Accept() override;

  Ref<ui::Label> playerIdText;
  int playerId = -1;
};

// One row of the list; names from the server are drawn literally.
class BanListEntryView : public Component {
 public:
  void Set(const BanListEntry& entry);

  Ref<ui::Label> userIdText;
  Ref<ui::Label> nameText;
  Ref<ui::Label> expiryText;
  Ref<ui::Label> adminIdText;
  Ref<ui::Label> banTimeText;
  Ref<ui::Button> unbanButton;
  BanListEntry entry;
  Event<int> UnbanRequested;

 private:
  void OnWake() override;
};

class BanListView : public Component {
 public:
  // Replaces the rows, in the given order.
  void SetEntries(const std::vector<BanListEntry>& entries);
  void Clear();
  const std::vector<Ref<BanListEntryView>>& Rows() const { return _rows; }

  Ref<BanListEntryView> rowTemplate;
  Ref<ui::Element> rowsParent;
  Ref<ui::Element> emptyText;
  Event<int> UnbanRequested;

 private:
  std::vector<Ref<BanListEntryView>> _rows;
};

// Bans an account for a chosen duration or for good, lists the banned and lifts a ban. The list is asked for each
// time the view is shown.
class BanView : public UI::Admin::AdminFunction {
 public:
  static constexpr std::chrono::minutes kDefaultDuration{60};

  using Popup::Show;
  void Initialize() override;
  void Show() override;
  void ShowWithId(int id) override;
  void SetBans(const std::vector<BanListEntry>& entries);
  void Dispose() override;
  void Accept() override;  // the ban button
  std::chrono::minutes Duration() const { return _duration; }

  Ref<ui::InputField> userIdField;
  Ref<ui::Label> durationText;
  Ref<ui::Toggle> permanentToggle;
  Ref<ui::Button> durationButton;
  Ref<BanListView> list;
  Ref<BanPlayerConfirm> banConfirm;
  Ref<UnbanPlayerConfirm> unbanConfirm;
  Ref<DurationPicker> durationPicker;

 private:
  void SetDuration(std::chrono::minutes duration);
  void ApplyPermanent(bool permanent);

  std::chrono::minutes _duration = kDefaultDuration;
};

}  // namespace Velmora::Admin
