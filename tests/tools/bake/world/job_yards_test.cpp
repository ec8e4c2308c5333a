/*
 * Lays out yards for work sites on the starter island and checks what YardFaults says about them.
 * Site tables are parsed from JSON into a catalogue, LayOutYards turns that into yards, and the
 * faults come back as texts, none meaning that the yards fit. The built-in table must have no
 * faults, while small hand-made tables provoke one fault at a time. The remaining tests cover the
 * plots that yards use up and the wording of their signs.
 */
#include "bake/world/job_yards.h"

#include <gmock/gmock.h>

namespace Velmora::Bake {
namespace {

using testing::IsEmpty;

const Plan::WorldPlan& Island() { return Plan::WorldPlan::Starter(); }

// Doubled braces are literal ones in a format string, so the site lands in {"sites": {"any":
// [...]}}.
WorkCatalogue OneSite(std::string_view site) {
  return WorkCatalogue::Parse(fmt::format(R"({{"sites": {{"any": [{}]}}}})", site));
}

TEST(JobYards, EverySiteOfTheTableLiesOnLevelLandOffTheRoadsAndClearOfOtherPlaces) {
  const std::vector<JobYard> yards = LayOutYards(Island(), WorkCatalogue::BuiltIn(), {});
  EXPECT_THAT(YardFaults(Island(), yards), IsEmpty());
  for (const JobYard& yard : yards) {
    // Hosted and kerbside yards are not held to the two checks below.
    if (yard.hosted || yard.kerbside) continue;
    SCOPED_TRACE(yard.site->id);
    // The zone is in the yard, and the building behind it.
    EXPECT_TRUE(yard.place.ground.Contains(Plan::Flat(yard.site->position)));
    // From the site backwards the yard needs room for the zone's radius, the gap and the
    // building's depth, one behind the other.
    EXPECT_GE(yard.place.back, yard.site->zoneRadius + kZoneToBuilding + YardBuildingSize(yard.site->professionId).y);
  }
}

// Each fault is found at a spot of the island where it is plainly so.
TEST(JobYards, ASiteThatDoesNotFitSaysWhy) {
  const Plan::Place& plot = Island().FindPlace("plot_3");
  const auto at = [](Vec3 p) { return fmt::format("[{}, {}, {}]", p.x, p.y, p.z); };
  // An empty fault means that the site must fit. Otherwise the text is a piece of the message to
  // expect. Some cases lie close together on purpose: profession 3 fits at z = 6869.5 and stands
  // on the carriageway at 6876. The spots depend on the island's data, so a change to its roads or
  // places can call for new ones.
  const struct {
    std::string site;
    std::string fault;
  } cases[] = {
      {fmt::format(R"({{"id": 0, "title": "T", "profession": 2, "at": {}, "heading": {}}})", at(plot.position),
                   plot.heading),
       ""},
      {R"({"id": 0, "title": "T", "profession": 2, "at": [-2000, 175.25, 6880]})", "stands on the carriageway"},
      {R"({"id": 0, "title": "T", "profession": 2, "at": [-2000, 175.25, 6898]})", "lies on a road"},
      {R"({"id": 0, "title": "T", "profession": 3, "at": [-2060, 175.25, 6869.5]})", ""},
      {R"({"id": 0, "title": "T", "profession": 3, "at": [-2060, 175.25, 6876]})", "stands on the carriageway"},
      {R"({"id": 0, "title": "T", "profession": 2, "at": [-1000, 150, 8000]})", "reaches the sea"},
      {R"({"id": 0, "title": "T", "profession": 2, "at": [-1930, 175.25, 6940]})", "lies on a square or a park"},
      {R"({"id": 0, "title": "T", "profession": 2, "at": [-2150, 175.25, 6960], "heading": 180})",
       "nearer than 3 m to the place \"casino\""},
      {R"({"id": 0, "title": "T", "profession": 2, "at": [150, 400, 500]})", "lies on ground that rises"},
      {R"({"id": 0, "title": "T", "profession": 2, "place": "nowhere", "at": [0, 0, 0]})",
       "names the place \"nowhere\""},
      {R"({"id": 0, "title": "T", "profession": 2, "place": "casino", "at": [-2000, 175.25, 6960]})",
       "lies outside the place"},
  };
  for (const auto& [site, fault] : cases) {
    SCOPED_TRACE(site);
    const WorkCatalogue works = OneSite(site);
    const std::vector<std::string> faults = YardFaults(Island(), LayOutYards(Island(), works, {}));
    if (fault.empty()) {
      EXPECT_THAT(faults, IsEmpty());
    } else {
      // Other faults may be reported next to the expected one, as a bad spot can break several
      // rules.
      EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(fault)));
    }
  }
}

TEST(JobYards, TwoYardsKeepApartAndAYardTakesItsPlot) {
  // Has to stay a reference: the count below compares addresses, and a copy would never be found
  // among the free plots, so that check would pass for nothing.
  const Plan::Place& plot = Island().FindPlace("plot_3");
  const std::string site = fmt::format(R"("title": "T", "profession": 4, "at": [{}, {}, {}])", plot.position.x,
                                       plot.position.y, plot.position.z);
  // Both sites get the same position through {0}, which is used twice, and differ by their ids 0
  // and 1.
  const WorkCatalogue works =
      WorkCatalogue::Parse(fmt::format(R"({{"sites": {{"a": [{{"id": 0, {0}}}], "b": [{{"id": 1, {0}}}]}}}})", site));
  const std::vector<JobYard> yards = LayOutYards(Island(), works, {});
  EXPECT_THAT(YardFaults(Island(), yards), testing::Contains(testing::HasSubstr("nearer than 3 m to site 1")));
  const std::vector<const Plan::Place*> free = FreePlots(Island(), yards);
  EXPECT_EQ(std::ranges::count(free, &plot), 0);
  // Two yards stand on the one plot, yet it is taken off the list once. Without yards, FreePlots
  // gives the full number to compare with.
  EXPECT_EQ(free.size(), FreePlots(Island(), {}).size() - 1);
}

TEST(JobYards, TheSignReadsTheTitleAndTheNumber) {
  // A title found under "Work/" and its name is used in capitals, without punctuation or double
  // spaces. Without an entry the name is split at its capitals, so BlockFactory reads BLOCK
  // FACTORY. Professions 16 and 17 show no number; that number 1 is not the reason can be seen
  // from the block factory, which shows it.
  const struct {
    std::string site;
    SiteTitles titles;
    std::string sign;
  } cases[] = {
      {R"("title": "Lumberyard", "number": 2, "profession": 0)", {{"Work/Lumberyard", "Lumberyard"}}, "LUMBERYARD #2"},
      {R"("title": "BlockFactory", "number": 1, "profession": 7)", {}, "BLOCK FACTORY #1"},
      {R"("title": "Port", "number": 3, "profession": 13)",
       {{"Work/Port", "Port  office, ltd."}},
       "PORT OFFICE LTD #3"},
      {R"("title": "ConstructionProject", "number": 1, "profession": 16)", {}, "CONSTRUCTION PROJECT"},
      {R"("title": "Warehouse", "number": 1, "profession": 17)", {}, "WAREHOUSE"},
  };
  for (const auto& [site, titles, sign] : cases) {
    // The position is the same for all cases and need not fit, since the faults are not asked for
    // here.
    const WorkCatalogue works = OneSite(fmt::format(R"({{"id": 0, {}, "at": [-3450, 151.78, 6958]}})", site));
    EXPECT_EQ(LayOutYards(Island(), works, titles).at(0).sign, sign);
  }
}

}  // namespace
}  // namespace Velmora::Bake
