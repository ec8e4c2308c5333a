/*
 * Covers address parsing, HTTP transfers and the opening of web sockets. The transfer tests set up
 * answers on a local host, send through Fetch, which settles the operation and returns its
 * response, and then compare the response or the request that the host recorded. A failed transfer
 * is an ordinary response with an error text.
 */
#include "engine/services/http.h"

#include <gmock/gmock.h>

#include "engine/services/uri.h"
#include "engine/services/web_socket.h"
#include "support/services_test.h"
#include "support/test_host.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

// A missing scheme means http, and wss without a port gets 443. Scheme and host are lowered, the
// path is kept and the fragment dropped. Ports must lie in 1 to 65535, and a user part before the
// host is refused.
TEST(Uri, ReadsAddressesAndRefusesMalformedOnes) {
  const std::pair<const char*, std::optional<Uri>> cases[] = {
      {"game.example:7777", Uri{"http", "game.example", 7777}},
      {"WSS://Game.Example/play?x=http://y#z", Uri{"wss", "game.example", 443, "/play", "x=http://y"}},
      {"tcp://[::1]:9", Uri{"tcp", "::1", 9}},
      {"", {}},
      {"http://host:0", {}},
      {"http://host:70000", {}},
      {"http://127.0.0.1@elsewhere", {}},
      {"http://host/a b", {}},
      {"file:///etc/passwd", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Uri::Parse(text), expected) << text;
  EXPECT_TRUE(Uri::Parse("127.8.0.1")->IsLoopback());
  // A name that merely begins like a loopback address is not one.
  EXPECT_FALSE(Uri::Parse("127.0.0.1.example")->IsLoopback());
}

class HttpTest : public ServicesTest {
 public:
  // The operation must still be open right after Send, even for requests that are refused without
  // any transfer.
  HttpResponse Fetch(HttpRequest request) {
    const Operation<HttpResponse> operation = Http::Send(std::move(request));
    EXPECT_FALSE(operation.IsDone());
    Settle();
    return operation.Value();
  }

  TestHost host;
};

TEST_F(HttpTest, PostsABodyWithHeaders) {
  host.Serve("/echo", "made", 201);
  const HttpResponse response = Fetch({host.Url("/echo"), HttpMethod::Post, {{"X-Name", "value"}}, "body"});
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.status, 201);
  EXPECT_EQ(response.body, "made");
  EXPECT_THAT(host.Requests().at(0), AllOf(testing::StartsWith("POST /echo "), HasSubstr("X-Name: value\r\n"),
                                           testing::EndsWith("\r\n\r\nbody")));
}

TEST_F(HttpTest, EveryFailureIsAnErrorText) {
  host.Serve("/large", std::string(2000, 'x'));
  host.Serve("/silent", "", TestHost::kSilent);
  host.Serve("/local", "", 302, "Location: file:///etc/passwd\r\n");

  const HttpResponse missing = Fetch({host.Url("/missing")});
  EXPECT_EQ(missing.error, "HTTP status 404");
  // The body of an error answer is kept beside the error text.
  EXPECT_EQ(missing.body, "Nothing here");
  // The body has 2000 bytes, one more than allowed.
  EXPECT_THAT(Fetch({.url = host.Url("/large"), .sizeLimit = 1999}).error, HasSubstr("larger"));
  EXPECT_THAT(Fetch({.url = host.Url("/silent"), .timeLimit = 0.05}).error, HasSubstr("Timeout"));
  // The host answers normally, but its redirect leads away from http.
  EXPECT_THAT(Fetch({host.Url("/local")}).error, HasSubstr("protocol"));
  EXPECT_THAT(Fetch({"ftp://127.0.0.1/x"}).error, HasSubstr("Only http"));
  // A line break in a value would otherwise start a second header, here C.
  EXPECT_THAT(Fetch({.url = host.Url("/large"), .headers = {{"A", "b\r\nC: d"}}}).error, HasSubstr("line break"));
}

TEST_F(HttpTest, CancellingEndsATransferThatGetsNoAnswer) {
  host.Serve("/silent", "", TestHost::kSilent);
  const Operation<HttpResponse> operation = Http::Send({host.Url("/silent")});
  // False means that the transfer is still running, so the cancel below meets it in flight.
  EXPECT_FALSE(ServicesSystem::WaitForBackgroundWork(0.05));
  operation.Cancel();
  Settle();
  EXPECT_TRUE(operation.IsCancelled());
}

TEST_F(HttpTest, AWebSocketTellsWhyItCouldNotOpen) {
  // The host speaks plain HTTP, so ws fails at the upgrade and wss already at the TLS handshake.
  for (const char* scheme : {"ws", "wss"}) {
    const WebSocket socket(Uri{scheme, "127.0.0.1", host.Port()});
    while (socket.IsConnecting()) std::this_thread::sleep_for(Milliseconds(1));
    EXPECT_FALSE(socket.IsOpen());
    EXPECT_NE(socket.Error(), "");
  }
}

}  // namespace

}  // namespace Velmora
