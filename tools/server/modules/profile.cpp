#include "server/modules/profile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "server/login_answer.h"

namespace Velmora::Server {

void Profile::NewAccount(Json& account) {
  account["name"] = fmt::format("Player{}", account.at("id").get<int>());
  account["skins"] = Json::array({0});
  account["hats"] = Json::array();
  account["hat"] = kNone;
}

void Profile::OnLogin(Session& session, LoginAnswer& answer) {
  const Json& account = session.Account();
  account.at("skins").get_to(answer.skins);
  account.at("hats").get_to(answer.hats);
  session.avatar.name = answer.name = account.at("name");
  session.avatar.hat = answer.hat = account.at("hat");
  session.avatar.skin = answer.skins.empty() ? 0 : answer.skins.front();
}

}  // namespace Velmora::Server
