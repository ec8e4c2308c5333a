/*
 * Handles how a player appears to others: the nickname, the skin and the hat. The account holds
 * what is owned and chosen, and the session's avatar holds what is shown now. Login copies the
 * first into the second, and each granted request updates the avatar, along with the account
 * unless it is a job's hat. New skins and hats are also sent to the onlookers. Names pass through
 * checks of length, characters, forbidden words and uniqueness before any payment is taken.
 */
#include "server/modules/profile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "characters/catalogue/character_types.h"
#include "characters/catalogue/skin_catalog.h"
#include "engine/core/text.h"
#include "engine/services/built_in.h"
#include "protocol/wire/feature_codes.h"
#include "protocol/wire/game_rules.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"

namespace Velmora::Server {
namespace {

// The stems of the forbidden words, in lower case.
const std::vector<std::string>& ForbiddenWords() {
  // Read and split once, at the first call, and kept for the life of the process.
  static const std::vector<std::string> words = [] {
    std::vector<std::string> found;
    for (const char* list : {"data/SwearWords.txt", "data/SwearWordsEnglish.txt"}) {
      for (std::string word : Text::Split(Text::Trim(BuiltIn::Read(list)), ',')) {
        // The lists' wildcards go, since IsDecent looks for the bare stem anywhere in the name.
        std::erase_if(word, [](char c) { return c == '*' || c == '?'; });
        // An empty stem would be found in every name, and no name would pass.
        if (!Text::Trim(word).empty()) found.push_back(Text::ToLower(Text::Trim(word)));
      }
    }
    return found;
  }();
  return words;
}

bool IsDecent(const std::string& name) {
  const std::string lower = Text::ToLower(name);
  return std::ranges::none_of(ForbiddenWords(),
                              [&](const std::string& word) { return lower.find(word) != std::string::npos; });
}

bool IsPrintable(const std::string& name) {
  for (size_t offset = 0; offset < name.size();) {
    // NextCharacter moves the offset on, so the loop has no step of its own. Refused are the
    // control characters below the space, delete (0x7F) and Unicode's replacement character
    // (0xFFFD).
    const char32_t character = Text::NextCharacter(name, offset);
    if (character < 0x20 || character == 0x7F || character == 0xFFFD) return false;
  }
  return true;
}

}  // namespace

Profile::Profile(GameServer& server) : Module(server) {
  On(ServerAction::SelectOrBuySkin, &Profile::SelectOrBuySkin);
  On(ServerAction::ChangeAccessory, &Profile::ChangeAccessory);
  On(ServerAction::ChangeNickname, &Profile::ChangeNickname);
}

void Profile::NewAccount(Json& account) {
  // The account must have its "id" by now, or at() throws. Account 42 starts as "Player42".
  account["name"] = fmt::format("Player{}", account.at("id").get<int>());
  account["renamed"] = false;
  account["skins"] = Json::array({0});
  // Every hat, so that each can be tried on.
  std::vector<int> hats(kHatCount);
  // Fills in 0 to kHatCount - 1, the same range that ChangeAccessory accepts.
  std::iota(hats.begin(), hats.end(), 0);
  account["hats"] = hats;
  account["hat"] = kNone;
}

// The ids are positions in the skin catalogue, in rising order. The list is built once, so the
// returned reference stays valid.
const std::vector<int>& Profile::OrdinarySkins() {
  static const std::vector<int> skins = [] {
    std::vector<int> found;
    for (int id = 0; id < std::ssize(SkinCatalog()); ++id) {
      if (SkinCatalog()[id].order == SkinSpec::Order::Default) found.push_back(id);
    }
    return found;
  }();
  return skins;
}

void Profile::OnLogin(Session& session, LoginAnswer& answer) {
  const Json& account = session.Account();
  account.at("skins").get_to(answer.skins);
  account.at("hats").get_to(answer.hats);
  session.avatar.name = answer.name = account.at("name");
  session.avatar.hat = answer.hat = account.at("hat");
  // The skin worn is the one at the front of the list. SelectOrBuySkin keeps it there, so the
  // choice needs no field of its own.
  session.avatar.skin = answer.skins.empty() ? 0 : answer.skins.front();
}

// An owned or free skin is put on; another is bought first, if the player can pay. The answer always comes.
void Profile::SelectOrBuySkin(Session& session, PacketReadRequest& request) {
  const int skin = request.getInt();
  Json& account = session.Account();
  std::vector<int> skins = account.at("skins");
  const std::vector<SkinSpec>& catalog = SkinCatalog();
  const bool isOwned = std::ranges::find(skins, skin) != skins.end();
  bool mayWear = isOwned;
  // An id outside the catalogue leaves mayWear false, and nothing is charged.
  if (!isOwned && skin >= 0 && skin < std::ssize(catalog)) {
    const int price = catalog[skin].price;
    // The sign of the price picks the currency: -50 costs 50 diamonds, 200 costs 200 money.
    mayWear = Balances::Spend(session, price < 0 ? PriceType::Diamonds : PriceType::Moneys, std::abs(price));
  }
  if (mayWear) {
    // Taking the skin out before putting it in front keeps it from being listed twice: choosing 4
    // from [0, 4, 7] gives [4, 0, 7], and buying 9 then gives [9, 4, 0, 7].
    std::erase(skins, skin);
    skins.insert(skins.begin(), skin);
    account["skins"] = skins;
    session.avatar.skin = skin;
    server.SendToOnlookers(session, ServerEvent::GetRemotePlayerSelectSkin,
                           PacketWriteRequest().addInt(session.id).addInt(skin));
  }
  // After a refusal this is the unchanged list, whose first entry is still the skin worn.
  PacketWriteRequest answer;
  answer.addInt(static_cast<int>(skins.size()));
  for (const int owned : skins) answer.addInt(owned);
  answer.addInt(Balances::Amount(session, PriceType::Moneys)).addInt(Balances::Amount(session, PriceType::Diamonds));
  session.Send(ServerEvent::GetSelectSkin, answer);
}

// Only an owned hat, or none, may be worn. A job's hat is the job's business and is only shown to others.
void Profile::ChangeAccessory(Session& session, PacketReadRequest& request) {
  const int type = request.getInt();
  const int hat = request.getInt();
  const bool isWorkHat = request.getBool();
  Json& account = session.Account();
  const std::vector<int> hats = account.at("hats");
  const bool isOwned = std::ranges::find(hats, hat) != hats.end();
  // The range holds for a job's hat too; only ownership is waived for it. kNone passes as taking
  // the hat off.
  if (type != static_cast<int>(AccessoryType::Hat) || hat < kNone || hat >= kHatCount ||
      (!isWorkHat && hat != kNone && !isOwned)) {
    // A refusal sends back the owned hats and the stored one. A granted change gets no answer and
    // only goes to the onlookers.
    PacketWriteRequest answer;
    WriteAccessories(answer, hats, account.at("hat"));
    return session.Send(ServerEvent::GetAccessories, answer);
  }
  // A job's hat stays out of the account, so the player's own hat is back at the next login.
  if (!isWorkHat) account["hat"] = hat;
  session.avatar.hat = hat;
  server.SendToOnlookers(session, ServerEvent::GetRemotePlayerHat, PacketWriteRequest().addInt(session.id).addInt(hat));
}

// The first rename of an account is free, each later one costs kNicknameChangePrice. The answer always comes.
void Profile::ChangeNickname(Session& session, PacketReadRequest& request) {
  const std::string name(Text::Trim(request.getString()));
  request.getBool();  // the client's belief that it is free, which the account decides
  Json& account = session.Account();
  const bool isFree = !account.at("renamed").get<bool>();
  ChangeNicknameResult result = ChangeNicknameResult::Success;
  // The payment is the last test, so a name refused for any other reason costs nothing. Asking for
  // exactly the present name is Invalid, but "Bob" may become "BOB", because IsTaken leaves out
  // the asker's own account.
  if (!IsAcceptableName(name) || name == account.at("name").get<std::string>()) {
    result = ChangeNicknameResult::Invalid;
  } else if (IsTaken(name, session)) {
    result = ChangeNicknameResult::AlreadyIsTaken;
  } else if (!isFree && !Balances::Spend(session, PriceType::Moneys, kNicknameChangePrice)) {
    // A player who cannot pay gets the same result as one with an unacceptable name.
    result = ChangeNicknameResult::Invalid;
  }
  if (result == ChangeNicknameResult::Success) {
    account["name"] = name;
    account["renamed"] = true;
    session.avatar.name = name;
  }
  // The name sent is the one asked for, trimmed, even when it was refused; the result tells which
  // it is.
  session.Send(ServerEvent::GetChangeNicknameResult, PacketWriteRequest()
                                                         .addInt(Balances::Amount(session, PriceType::Moneys))
                                                         .addString(name)
                                                         .addByte(static_cast<uint8_t>(result)));
}

bool Profile::IsAcceptableName(const std::string& name) {
  const int length = Text::Length(name);
  // The length is tested first and also turns away an empty name if kShortestNickname is above
  // zero, which the other two tests would let through.
  return length >= kShortestNickname && length <= kLongestNickname && IsPrintable(name) && IsDecent(name);
}

bool Profile::IsTaken(const std::string& name, const Session& asker) const {
  return IsTakenByOther(name, asker.Account());
}

// Case is ignored. The owner is recognised by address, so it must be the stored account: a copy
// would find its own name taken.
bool Profile::IsTakenByOther(const std::string& name, const Json& owner) const {
  const std::string lower = Text::ToLower(name);
  bool taken = false;
  // Bots' accounts too: those of an earlier run with more bots keep their names while they are away.
  for (const Json* accounts : {&server.Accounts(), &server.BotAccounts()})
    for (const Json& account : *accounts) {
      if (&account != &owner && account.contains("name") &&
          Text::ToLower(account.at("name").get<std::string>()) == lower)
        taken = true;
    }
  server.ForEachListener([&](Session& other) {
    // The account is asked for only once the session is logged in. A session that is not yet
    // logged in still blocks the name its avatar carries.
    const bool isOwner = other.IsLoggedIn() && &other.Account() == &owner;
    if (!isOwner && Text::ToLower(other.avatar.name) == lower) taken = true;
  });
  return taken;
}

}  // namespace Velmora::Server
