// The server's analytics events, as the game hands them on to the analytics services.

#include <gmock/gmock.h>

#include "support/analytics_events.h"
#include "support/journey.h"

namespace Velmora {
namespace {

TEST(Analytics, TheServersEventsAreReportedWithTheirPlainValues) {
  Journey game;
  for (const char* json : {R"({"level":3,"deep":[[1]],"kind":"a","share":0.5})", "{}", "[1"}) {
    game.Push(ServerEvent::GetAnalyticEvent, PacketWriteRequest().addString("bonus").addString(json));
  }
  game.ExpectError("not a JSON object");
  EXPECT_THAT(AnalyticsEvents("bonus"), testing::ElementsAre(R"({"level":3,"kind":"a","share":0.5})", "{}"));
}

}  // namespace
}  // namespace Velmora
