#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "social/admin/admin_records.h"

namespace Velmora::UI::Admin {

// Money and diamonds for one account, on the administrator's page: the recipient is looked up first, and only the
// account that the lookup found can be given anything. Editing the id afterwards forgets the recipient.
class AddMoneysView : public Component {
 public:
  // Seconds that a lookup or a gift waits for its answer before it gives up.
  static constexpr double kAnswerTimeLimit = 10;

  void Initialize();
  void Dispose();

  // The server's lookup answer for `userId`; one for another id than the last asked is stale and ignored.
  void OnUserInfoReceived(bool userAvailable, const std::string& nickname, int userId);
  void OnResultReceived(bool result);
  bool IsAwaitingResult() const { return _awaitingResult; }

  Ref<ui::InputField> userIdField;
  Ref<ui::InputField> moneyField;
  Ref<ui::InputField> diamondsField;
  Ref<ui::Label> moneyText;
  Ref<ui::Label> diamondsText;
  Ref<ui::Label> userIdText;
  Ref<ui::Label> nicknameText;
  Ref<ui::Button> requestInfoButton;
  Ref<ui::Button> confirmButton;
  bool userAvailable = false;

  Event<int> UserInfoRequested;
  Event<AddMoneysInfo> Confirmed;

 private:
  void OnDisable() override;
  void RequestInfo();
  void Confirm();
  void ForgetRecipient();
  void GiveUp();
  void SetConfirmable(bool confirmable);

  int _askedId = 0;     // of the lookup awaited; 0 for none
  int _verifiedId = 0;  // that the last lookup found
  bool _awaitingResult = false;
  RoutineHandle _deadline;
};

}  // namespace Velmora::UI::Admin
