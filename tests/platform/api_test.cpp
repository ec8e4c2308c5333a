/*
 * Checks how single fields are read out of JSON text, and what the API client sends and reports
 * against a test host. The fixture points the shared settings at that host, runs each client task
 * as a routine until things settle, and hands back its result. The settings and the authorization
 * token are shared by all calls, so the token is cleared after each test, and checks that need it
 * unset come before it is set.
 */
#include <gmock/gmock.h>

#include "platform/api/json_helper.h"
#include "platform/api/velmora_api_client.h"
#include "platform/app_settings.h"
#include "support/services_test.h"
#include "support/test_host.h"

namespace Velmora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(JsonHelper, ReadsIntegers) {
  // The first key with a readable number wins, whatever its depth, so the nested 1 is found before
  // the outer 2, while a null is passed over. Fractions are cut off, a number one above the int
  // range gives nothing, and a string that merely equals the key does not count as one.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {R"({"n" : -12})", -12},       {R"({"n":3.9})", 3},
      {R"({"n":"3"})", {}},          {R"({"n":2147483648})", {}},
      {R"({"a":{"n":1},"n":2})", 1}, {R"({"n":null,"n":2})", 2},
      {R"({"a":"n","b":1})", {}},    {R"({"n":)", {}}};
  for (const auto& [json, expected] : cases) EXPECT_EQ(JsonHelper::TryReadInt(json, "n"), expected) << json;
}

TEST(JsonHelper, ReadsStringsAndLists) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {{R"({"s":null})", ""},
                                                                      {R"({"s":"a\/b\"\n\q"})", "a/b\"\nq"},
                                                                      {R"({"s":"\u00E9\uD83D\uDE00"})", "é😀"},
                                                                      {R"({"s":"\uwxyz\u1"})", "wxyz1"},
                                                                      {R"({"s":"open\)", {}},
                                                                      {R"({"s":5})", {}}};
  for (const auto& [json, expected] : cases) EXPECT_EQ(JsonHelper::TryReadString(json, "s"), expected) << json;

  using List = std::vector<std::string>;
  // Blank entries are dropped. A null gives an empty list, but a list that is never closed gives
  // no value at all.
  EXPECT_EQ(JsonHelper::TryReadStringArray(R"({"l":["a", " ", "b"]})", "l"), (List{"a", "b"}));
  EXPECT_EQ(JsonHelper::TryReadStringArray(R"({"l":null})", "l"), List{});
  EXPECT_EQ(JsonHelper::TryReadStringArray(R"({"l":["a")", "l"), std::nullopt);
}

class ApiTest : public ServicesTest {
 public:
  ApiTest() { AppSettings::Get().apiUrl = host.Url(); }
  ~ApiTest() override { VelmoraApiClient::ClearAuthorizationToken(); }

  // The result goes through a pointer into Finish's frame, so the routine has to be done before
  // Finish returns.
  template <class T>
  static Routine Store(Task<T> call, std::optional<T>* result) {
    *result = co_await call;
  }

  template <class T>
  T Finish(Task<T> call) {
    std::optional<T> result;
    Routines::Start(this, Store(std::move(call), &result));
    Settle();
    // If the call has not finished after settling, value() throws and the test fails here instead
    // of going on with an empty result.
    return result.value();
  }

  Result<AvailableServer> LookUp(std::string locale = "ru", std::stop_token cancellation = {}) {
    return Finish(
        VelmoraApiClient::GetAvailableServerAsync(locale, ServerPort::Port2, ConnectionType::Socket, cancellation));
  }
  Result<ConnectionRequest> Request(int serverId) {
    return Finish(VelmoraApiClient::RequestConnectionAsync(serverId, ServerPort::Port1, ConnectionType::WebSocket));
  }

  TestHost host;
};

TEST_F(ApiTest, LooksUpAServer) {
  host.Serve("/servers/available", R"({"address":"game:7","connectionType":1,"port":2,"serverId":9})");
  const AvailableServer server = LookUp("a&b").Value();
  EXPECT_EQ(server.serverId, 9);
  EXPECT_EQ(server.address, "game:7");
  // The ampersand must be encoded, or the host would see the locale end at "a" and a new parameter
  // begin.
  EXPECT_THAT(host.Requests().at(0), AllOf(StartsWith("GET /servers/available?Locale=a%26b&Port=2&ConnectionType=1 "),
                                           HasSubstr("Accept: application/json"), Not(HasSubstr("Content-Type"))));
}

TEST_F(ApiTest, AFailedLookupSaysWhy) {
  // Nothing is served at the path yet, so the error joins the host's status and the body it sent.
  const Result<AvailableServer> missing = LookUp();
  EXPECT_EQ(missing.Error(), "HTTP status 404\nNothing here");
  EXPECT_EQ(missing.StatusCode(), 404);
  EXPECT_THROW(missing.Value(), std::logic_error);
  EXPECT_EQ(LookUp(" ").Error(), "Locale is empty.");

  host.Serve("/servers/available", R"({"serverId":9,"port":2,"connectionType":1})");
  EXPECT_EQ(LookUp().Error(), "Address is missing in response.");

  host.Serve("/servers/available", "", TestHost::kSilent);
  std::stop_source cancellation;
  cancellation.request_stop();
  EXPECT_EQ(LookUp("ru", cancellation.get_token()).Error(), "Request was cancelled.");

  // This comes last because it replaces the test host's address, which the lookups above need.
  AppSettings::Get().apiUrl = "http://api.example";
  EXPECT_EQ(LookUp().Error(), "The API address must be https.");
}

TEST_F(ApiTest, AConnectionRequestNeedsAToken) {
  host.Serve("/connections/request", R"({"requestId":4,"encryptedConnectionKey":"key"})");
  // The server's number is checked before the token, so 0 is reported even though no token is set
  // either. Neither call reaches the host.
  EXPECT_EQ(Request(0).Error(), "Server ID must be greater than zero.");
  EXPECT_EQ(Request(9).Error(), "Authorization token is empty.");
  EXPECT_TRUE(host.Requests().empty());

  // The spaces around the token must not reach the header.
  VelmoraApiClient::SetAuthorizationToken(" token ");
  EXPECT_EQ(Request(9).Value().encryptedConnectionKey, "key");
  EXPECT_THAT(host.Requests().at(0),
              AllOf(HasSubstr("Authorization: Bearer token\r\n"), HasSubstr("Content-Type: application/json"),
                    testing::EndsWith(R"({"serverId":9,"port":1,"connectionType":2})")));
}

}  // namespace

}  // namespace Velmora
