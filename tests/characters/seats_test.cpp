/*
 * Checks who may sit where, how a chair makes room and how long the pause between sittings lasts.
 * The room has a bench with two places and a table with one place whose chair moves. SitDown
 * answers with a pose, or None when refused, and GetUp frees the seat again.
 */
#include "characters/seats/seat.h"
#include "characters/seats/seat_groups.h"
#include "engine/physics/physics_system.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

class SeatsTest : public SceneTest {
 public:
  void SetUp() override {
    Object& root = Object::Create("Room");
    seats = root.Add<InteriorSeats>();
    Object& bench = root.CreateChild("Bench");
    std::vector<Object*> places{&bench.CreateChild("Seat", {-0.45f, 0.45f, 0}),
                                &bench.CreateChild("Seat", {0.45f, 0.45f, 0})};
    // Ids count up from the one given, so the bench holds 10 and 11.
    AddSeatGroup(*seats, bench, places, 10);

    Object& table = root.CreateChild("Table", {5, 0, 0});
    chair = table.CreateChild("Chair", {5, 0, 1});
    Object* place = &table.CreateChild("Seat", {0, 0.5f, 1});
    AddSeatGroup(*seats, table, std::span(&place, 1), 20);
    // The seat exists only once its group has been added, so it is set up afterwards.
    Seat& seat = *seats->GetSeatById(20);
    seat.isMovedObject = true;
    seat.movedTransform = chair;
    seat.offset = {0, 0, 0.4f};
    RunFrames();
  }

  PhysicsSystem physics;
  Ref<InteriorSeats> seats;
  Ref<Object> chair;
};

TEST_F(SeatsTest, SittingDownTakesAFreeSeatUnlessForced) {
  EXPECT_EQ(seats->GetSeatById(11)->GetObject().Name(), "Seat 11");
  // Forcing overrides an occupied seat, but not an id that does not exist.
  EXPECT_EQ(seats->SitDown(-1, true), SeatPose::None);
  EXPECT_EQ(seats->SitDown(12, true), SeatPose::None) << "no such seat";
  EXPECT_EQ(seats->SitDown(10, false), SeatPose::Sit);
  EXPECT_EQ(seats->SitDown(10, false), SeatPose::None) << "taken";
  EXPECT_EQ(seats->SitDown(10, true), SeatPose::Sit) << "another player's word is the server's";
  seats->GetUp(10);
  // Getting up from an unknown id must do no harm.
  seats->GetUp(99);
  EXPECT_FALSE(seats->GetSeatById(10)->IsOccupied());
}

TEST_F(SeatsTest, AChairMovesAsideAndBackExactly) {
  const Vec3 before = chair->Position();
  EXPECT_EQ(seats->SitDown(20, false), SeatPose::Sit);
  EXPECT_NEAR(Distance(chair->Position(), before + Vec3(0, 0, 0.4f)), 0, 1e-5f);
  seats->GetUp(20);
  // Compared without a tolerance: adding the offset and subtracting it again could leave a
  // rounding error, so the old position itself has to return.
  EXPECT_EQ(chair->Position(), before);
}

TEST_F(SeatsTest, TheCoolDownOpensASecondAfterItStarts) {
  EXPECT_TRUE(seats->CanSit()) << "from the first frame";
  seats->SetTimer();
  RunFor(0.9);
  EXPECT_FALSE(seats->CanSit());
  RunFor(0.2);
  EXPECT_TRUE(seats->CanSit());
}

}  // namespace
}  // namespace Velmora
