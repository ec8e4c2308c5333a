/*
 * Runs content loading end to end against a small HTTP host. The fixture registers a blueprint
 * kind, serves a few files, a redirect and a silent address, and mounts a catalogue that maps
 * addresses to paths. The tests ask for assets, labels, instances and scenes, and Settle carries
 * the outstanding work to its end before the handles are read. The constructor leaves the
 * catalogue still loading, so a test that needs it in place from the start settles first. Failures
 * show as failed handles and as logged lines, which TakeErrors hands over.
 */
#include "engine/services/content.h"

#include <gmock/gmock.h>

#include "engine/services/catalogue.h"
#include "support/services_test.h"
#include "support/test_host.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Makes an object named by the file's text.
struct NamedBlueprint : Blueprint {
  // The position is relative to the parent: (1, 2, 3) under a parent at (100, 0, 0) ends at (101,
  // 2, 3) in the world.
  Object& Instantiate(const Placement& placement) const override {
    Object& object = placement.parent ? placement.parent->CreateChild(name) : Object::Create(name);
    object.SetPosition(placement.position.value_or(Vec3()));
    return object;
  }
  std::string name;
};

class ContentTest : public ServicesTest {
 public:
  ContentTest() {
    // A load has two steps. This function turns the file into a blueprint and may throw, which
    // fails the handle with the exception's text in the log; the function it returns hands over
    // the result.
    Content::RegisterKind<Blueprint>([](TextAsset file) -> AssetFinisher<Blueprint> {
      if (file.bytes.empty()) throw std::runtime_error("an empty file");
      auto blueprint = std::make_shared<NamedBlueprint>();
      blueprint->name = file.bytes;
      return [blueprint] { return blueprint; };
    });
    // The catalogue writes this path with a plain space, so House loads only if the path is
    // percent-encoded for the request.
    host.Serve("/live/files/old%20house", "House");
    host.Serve("/live/files/a", "A");
    host.Serve("/live/files/b", "B");
    host.Serve("/live/files/broken", "");
    host.Serve("/live/files/slow", "", TestHost::kSilent);
    host.Serve("/live/files/moved", "", 302, "Location: /live/files/a\r\n");
    // B stands ahead of A here while the label test expects A first, so results do not follow the
    // order of this listing.
    Mount({{{"House", {"files/old house"}},
            {"B", {"files/b", {"Truck"}}},
            {"A", {"files/a", {"Truck"}}},
            {"Broken", {"files/broken"}},
            {"Absent", {"files/absent"}},
            {"Slow", {"files/slow"}},
            {"Moved", {"files/moved"}}}});
  }

  void Mount(const Catalogue& listing) { Mount(listing.ToJson()); }
  void Mount(const std::string& json) {
    // Lets work on an earlier catalogue end before the text served at the same address changes.
    Settle();
    host.Serve("/live/Linux/catalogue.json", json);
    // Paths resolve from the folder above the catalogue's own, and its query is dropped: files/a
    // becomes /live/files/a.
    catalogue = Content::LoadCatalogue(host.Url("/live/Linux/catalogue.json?session=1"));
  }

  TestHost host;
  ContentHandle catalogue;
};

TEST_F(ContentTest, LoadsWaitForTheCatalogueAndShareOneDownload) {
  const auto first = Content::Load<TextAsset>("A");
  const auto second = Content::Load<TextAsset>("A");
  Settle();
  // A has been loaded by now, yet a new handle is still unfinished right after the call, so
  // callers meet one behaviour either way.
  const auto later = Content::Load<TextAsset>("A");
  EXPECT_FALSE(later.IsDone());
  Settle();

  EXPECT_EQ(first.Value()->bytes, "A");
  EXPECT_EQ(second.Value(), first.Value());
  EXPECT_EQ(later.Value(), first.Value());
  // One request for the catalogue and one for the file, though A was loaded three times.
  EXPECT_EQ(host.Requests().size(), 2u);

  catalogue.Release();
  EXPECT_FALSE(Content::Has("A"));
}

TEST_F(ContentTest, ALabelLoadsAllOfItsAssets) {
  const auto trucks = Content::LoadByLabel<TextAsset>("Truck");
  Settle();
  ASSERT_EQ(trucks.Values().size(), 2u);
  EXPECT_EQ(trucks.Values()[0]->name, "A");
  EXPECT_EQ(trucks.Values()[1]->bytes, "B");
}

TEST_F(ContentTest, AnInstanceFollowsItsParentDuringTheLoadAndGoesWhenReleased) {
  Object& street = Object::Create("Street");
  InstanceHandle house = Content::Instantiate("House", {.parent = &street, .position = Vec3(1, 2, 3)});
  // The parent moves while the download is under way; the instance must land relative to where the
  // parent is at the end.
  street.SetPosition({100, 0, 0});
  Settle();
  EXPECT_EQ(house.Instance()->Path(), "Street/House");
  EXPECT_EQ(house.Instance()->Position(), Vec3(101, 2, 3));

  house.Release();
  RunFrames();
  EXPECT_TRUE(street.Children().empty());
}

TEST_F(ContentTest, ALoadThatIsReleasedOrOrphanedBringsNothing) {
  Settle();
  Object& street = Object::Create("Street");
  Object& doomed = Object::Create("Doomed");
  InstanceHandle slow = Content::Instantiate("Slow", {.parent = &street});
  InstanceHandle released = Content::Instantiate("House", {.parent = &street});
  // A copy shares the state of its original, so releasing the original also ends the copy as
  // failed.
  const InstanceHandle copy = released;
  const InstanceHandle orphan = Content::Instantiate("A", {.parent = &doomed});
  slow.Release();
  released.Release();
  // The same address is asked for again right after its release; the new load must not be dropped
  // with the old one.
  const InstanceHandle again = Content::Instantiate("House", {.parent = &street});
  DestroyNow(doomed);
  Settle();

  EXPECT_TRUE(copy.IsDone() && !copy.Succeeded());
  EXPECT_TRUE(orphan.IsDone() && !orphan.Succeeded());
  EXPECT_THAT(street.Children(), ElementsAre(again.Instance().Get()));
}

TEST_F(ContentTest, ASceneIsWiredBeforeItComesAliveAndUnloadedWhenReleased) {
  // Left empty until the callback runs, which tells "never called" apart from "called with a
  // hidden root".
  std::optional<bool> wasShown;
  InstanceHandle scene = Content::LoadScene("House", [&](Object& root) { wasShown = root.IsShown(); });
  Settle();
  RunFrames(3);
  const Ref<Object> root = scene.Instance();
  EXPECT_EQ(wasShown, false);
  EXPECT_TRUE(root->IsShown());

  scene.Release();
  RunFrames();
  EXPECT_FALSE(root);
}

TEST_F(ContentTest, AFailureIsAFailedHandleWithALogLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"Broken", "an empty file"}, {"Absent", "404"}, {"Unlisted", "no catalogue"}, {"Moved", "302"}};
  for (const auto& [address, reason] : cases) {
    const InstanceHandle handle = Content::Instantiate(address);
    EXPECT_FALSE(handle.IsDone());
    Settle();
    EXPECT_TRUE(handle.IsDone() && !handle.Succeeded());
    // Exactly one line per failure, naming both the address and the reason.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(address), HasSubstr(reason))));
  }
}

TEST_F(ContentTest, ACatalogueCannotLeadOutsideTheHost) {
  Mount({{{"Up", {"files/../../secret"}},
          {"Root", {"/secret"}},
          {"Other", {"http://other/x"}},
          {"Escaped", {"%2e%2e/secret"}}}});
  const auto escaped = Content::Load<TextAsset>("Escaped");
  Settle();
  EXPECT_FALSE(Content::Has("Up") || Content::Has("Root") || Content::Has("Other"));
  // The percent sign is itself encoded as %25, so %2e%2e reaches the host as a literal name and
  // not as a step up.
  EXPECT_THAT(host.Requests().back(), testing::StartsWith("GET /live/%252e%252e/secret "));
  // Three entries refused when the catalogue is read, and the failed download of Escaped.
  EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(ContentTest, AMalformedCatalogueEntryIsLeftOutAlone) {
  Mount(R"({"entries": {"Sound": {"path": "files/a", "labels": ["Truck"]},
                        "Number": {"path": 5}, "Null": {"path": null}, "Bare": {}, "Text": "files/a",
                        "Labels": {"path": "files/b", "labels": [1]}, "Label": {"path": "files/b", "labels": "Truck"}}})");
  const auto trucks = Content::LoadByLabel<TextAsset>("Truck");
  Settle();
  ASSERT_EQ(trucks.Values().size(), 1u);
  EXPECT_EQ(trucks.Values()[0]->name, "Sound");
  EXPECT_EQ(trucks.Values()[0]->bytes, "A");
  std::vector<std::string> errors = TakeErrors();
  // Labels must come before Label: its line also contains "Label", so the other order would erase
  // two lines at once and fail the count.
  for (const char* address : {"Number", "Null", "Bare", "Text", "Labels", "Label"}) {
    EXPECT_FALSE(Content::Has(address)) << address;
    EXPECT_EQ(std::erase_if(errors, [&](const std::string& line) { return line.find(address) != line.npos; }), 1)
        << address;
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace

}  // namespace Velmora
