/*
 * Holds junctions and roads that refer to each other by index, shapes them, and tells which roads
 * pass near a point. Junctions are added first, then the roads between them, and then `Lay` sets
 * the mouths, lays the courses and fills an index of grid cells. Queries read that index, so they
 * find no roads before `Lay` has run. To leave roads out, `Without` builds a new network instead
 * of changing this one.
 */
#include "plan/road_network.h"

#include <algorithm>
#include <stdexcept>

#include "plan/road_course.h"

namespace Velmora::Plan {
namespace {

// Traffic on an avenue keeps to the inner of its two lanes each way: the outer one is for parking at the kerb.
constexpr RoadProfile kAvenue{.halfWidth = 7, .side = 8, .laneOffset = 1.75f, .paved = true};
constexpr RoadProfile kStreet{.halfWidth = 4.5f, .side = 4.5f, .laneOffset = 2.2f, .paved = true};
constexpr RoadProfile kHighway{.halfWidth = 5, .side = 1.5f, .laneOffset = 2.3f, .paved = false};

constexpr float kHighwayCornerRadius = 11;
constexpr float kIndexCell = 64;
// Spans of two sections, some 12 m, keep the index small.
constexpr size_t kSectionsPerSpan = 2;

// Rounds down rather than toward zero, so that the cells on either side of 0 stay apart.
int CellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kIndexCell)); }
// Keys stay distinct as long as the z cells in use span fewer than 4096, or about 262 km.
int CellKey(int x, int z) { return x * 4096 + z; }

// How far from the junction's centre an arm must begin to clear its neighbour.
float Setback(const RoadProfile& own, Vec2 direction, const RoadProfile& other, Vec2 otherDirection) {
  const float sine = std::abs(glm::dot(direction, RightOf(otherDirection)));
  const float cosine = glm::dot(direction, otherDirection);
  // Arms within about 20 degrees of one line, in the same or opposite directions, need no setback
  // from each other, and dividing by so small a sine would give a huge one. An arm compared with
  // itself ends here too.
  if (sine < 0.35f) return 0;
  // The distance at which the outer edges of the two roads cross; at a right angle it is simply
  // the other road's outer width.
  if (own.paved && other.paved) return (other.Outer() + own.Outer() * cosine) / sine;
  // Highways leave room for a rounded corner: two at a right angle give 5 + 11 = 16 m, and one
  // meeting a street gives 4.5 + 11 + 4.5 = 20 m.
  const float rounded = (other.halfWidth + own.halfWidth * cosine) / sine + kHighwayCornerRadius;
  return own.paved ? other.Outer() + own.side : rounded + (other.paved ? other.side : 0);
}

}  // namespace

const RoadProfile& ProfileOf(RoadKind kind) {
  return kind == RoadKind::Avenue ? kAvenue : kind == RoadKind::Street ? kStreet : kHighway;
}

RoadSection Road::SectionAt(float metres) const {
  const float place = std::clamp(metres, 0.0f, Length()) / spacing;
  // Stops at the last pair of sections, so the far end does not read beyond the list. The road
  // must have been laid, with two sections or more.
  const size_t index = std::min(static_cast<size_t>(place), sections.size() - 2);
  const float t = place - static_cast<float>(index);
  const RoadSection& a = sections[index];
  const RoadSection& b = sections[index + 1];
  return {glm::mix(a.centre, b.centre, t), glm::normalize(glm::mix(a.forward, b.forward, t))};
}

int RoadNetwork::AddJunction(std::string id, Vec3 position) {
  _junctions.push_back({std::move(id), position, {}});
  return static_cast<int>(_junctions.size()) - 1;
}

void RoadNetwork::AddRoad(RoadKind kind, int from, int to, std::vector<Vec2> via, std::string opensWith) {
  Junction& start = _junctions.at(from);
  Junction& end = _junctions.at(to);
  // An arm points from its junction toward the nearest control point, or the other junction if
  // there is none. The two points must differ, as a zero vector has no direction.
  const Vec2 afterStart = via.empty() ? Flat(end.position) : via.front();
  const Vec2 beforeEnd = via.empty() ? Flat(start.position) : via.back();
  const int road = static_cast<int>(_roads.size());
  // The mouth starts at the junction's centre until `PlaceMouths` moves it out.
  start.arms.push_back({road, true, {start.position, glm::normalize(afterStart - Flat(start.position))}});
  end.arms.push_back({road, false, {end.position, glm::normalize(beforeEnd - Flat(end.position))}});
  _roads.push_back({kind, from, to, std::move(via), std::move(opensWith), {}, 0});
}

int RoadNetwork::FindJunction(const std::string& id) const {
  const auto found = std::ranges::find(_junctions, id, &Junction::id);
  if (found == _junctions.end()) throw std::runtime_error("The world plan has no junction \"" + id + "\"");
  return static_cast<int>(found - _junctions.begin());
}

void RoadNetwork::PlaceMouths(Junction& junction) {
  std::ranges::sort(junction.arms, {}, [](const Arm& arm) { return HeadingOf(arm.mouth.forward); });
  for (Arm& arm : junction.arms) {
    const RoadProfile& profile = ProfileOf(_roads[arm.road].kind);
    // A dead end keeps its mouth at the centre. Elsewhere half the road's width is the least, even
    // where a road runs straight through and no neighbour asks for a setback.
    float setback = junction.arms.size() > 1 ? profile.halfWidth : 0;
    for (const Arm& other : junction.arms) {
      setback = std::max(setback,
                         Setback(profile, arm.mouth.forward, ProfileOf(_roads[other.road].kind), other.mouth.forward));
    }
    // Measured from the junction and not from the old mouth, so repeating it does not push the
    // mouth further out.
    arm.mouth.centre = junction.position + AtHeight(arm.mouth.forward * setback, 0);
  }
}

// Meant to run once per network: `IndexRoad` only appends, so a second run would list the spans
// twice.
void RoadNetwork::Lay(const Relief& relief) {
  std::vector<RoadSection> starts(_roads.size());
  std::vector<RoadSection> ends(_roads.size());
  // All mouths are set before any course is laid, because a road's two ends belong to different
  // junctions as a rule.
  for (Junction& junction : _junctions) {
    PlaceMouths(junction);
    for (const Arm& arm : junction.arms) (arm.isStart ? starts : ends)[arm.road] = arm.mouth;
  }
  for (size_t i = 0; i < _roads.size(); ++i) {
    // The end's mouth faces back into the road, so it is reversed to run the same way as the
    // sections.
    LayCourse(_roads[i], starts[i], ends[i].Reversed(), relief);
    IndexRoad(static_cast<int>(i));
  }
}

RoadNetwork RoadNetwork::Without(const std::string& opensWith, const Relief& relief) const {
  RoadNetwork network;
  // Junctions are copied in order, so their indices still hold; those of the roads may shift. Arms
  // are made anew, so mouths close up where a road is gone.
  for (const Junction& junction : _junctions) network.AddJunction(junction.id, junction.position);
  for (const Road& road : _roads) {
    if (road.opensWith != opensWith) network.AddRoad(road.kind, road.from, road.to, road.via, road.opensWith);
  }
  network.Lay(relief);
  return network;
}

void RoadNetwork::IndexRoad(int index) {
  const Road& road = _roads[index];
  // Runs on to both junction centres, so that the middle of a crossing counts as road too.
  std::vector<Vec3> line{_junctions[road.from].position};
  for (size_t i = 0; i + 1 < road.sections.size(); i += kSectionsPerSpan) line.push_back(road.sections[i].centre);
  // Added separately because the loop may step over it: of 6 sections it takes 0, 2 and 4.
  line.push_back(road.sections.back().centre);
  line.push_back(_junctions[road.to].position);
  // At a dead end the mouth equals the junction's centre; dropping the repeat avoids a span of no
  // length.
  line.erase(std::unique(line.begin(), line.end()), line.end());

  const float reach = kReach + ProfileOf(road.kind).Outer();
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    // The box is grown by the full reach, and the span is entered in each cell it touches. A query
    // therefore needs to look only in the cell that holds its point.
    const Vec2 min = glm::min(Flat(line[i]), Flat(line[i + 1])) - reach;
    const Vec2 max = glm::max(Flat(line[i]), Flat(line[i + 1])) + reach;
    for (int x = CellOf(min.x); x <= CellOf(max.x); ++x) {
      for (int z = CellOf(min.y); z <= CellOf(max.y); ++z) {
        _spansByCell[CellKey(x, z)].push_back({index, line[i], line[i + 1]});
      }
    }
  }
}

std::vector<RoadContact> RoadNetwork::ContactsAt(Vec2 point) const {
  std::vector<RoadContact> contacts;
  const auto cell = _spansByCell.find(CellKey(CellOf(point.x), CellOf(point.y)));
  if (cell == _spansByCell.end()) return contacts;
  // A cell lists its spans road by road.
  for (const Span& span : cell->second) {
    const Vec3 nearest = span.from + (span.to - span.from) * NearestOnSegment(point, Flat(span.from), Flat(span.to));
    // Negative when the point lies within the road's outer edge.
    const float clearance = glm::distance(Flat(nearest), point) - ProfileOf(_roads[span.road].kind).Outer();
    if (clearance >= kReach) continue;
    // `Lay` indexes one road after another, so the spans of a road are adjacent here and comparing
    // with the last contact is enough to keep the nearest one per road.
    if (contacts.empty() || contacts.back().road != span.road) {
      contacts.push_back({span.road, clearance, nearest.y});
    } else if (clearance < contacts.back().clearance) {
      contacts.back() = {span.road, clearance, nearest.y};
    }
  }
  return contacts;
}

std::optional<RoadContact> RoadNetwork::Nearest(Vec2 point) const {
  const std::vector<RoadContact> contacts = ContactsAt(point);
  if (contacts.empty()) return std::nullopt;
  return std::ranges::min(contacts, {}, &RoadContact::clearance);
}

float RoadNetwork::Clearance(Vec2 point) const {
  const auto nearest = Nearest(point);
  // With no road in range the result is `kReach`, which then means that far or further.
  return nearest ? nearest->clearance : kReach;
}

}  // namespace Velmora::Plan
