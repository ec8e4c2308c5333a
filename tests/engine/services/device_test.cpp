/*
 * Checks the desktop side of the device services: which links are opened, where gallery pictures
 * may be written, and how far the analytics file may grow. Results are read back from an event or
 * from the folders on disk.
 */
#include "engine/services/device.h"

#include <gmock/gmock.h>

#include "engine/services/files.h"
#include "engine/services/store/event_file.h"
#include "engine/services/store/store_services.h"
#include "support/services_test.h"

namespace Velmora {
namespace {

using DeviceTest = ServicesTest;

TEST_F(DeviceTest, OnlyWebLinksAreOpened) {
  std::vector<std::string> opened;
  Device::OnLinkOpened().Subscribe(this, [&](const std::string& link) { opened.push_back(link); });
  for (const char* link :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "readme.txt", "https://a/ b", "https://a.example/b#c"}) {
    Device::OpenLink(link);
  }
  // The good link comes last and is the sole one reported; even an https link is dropped when it
  // contains a space.
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/b#c"));
}

TEST_F(DeviceTest, APictureIsCopiedIntoItsAlbumAndNowhereElse) {
  const auto picture = Device::DataFolder() / "shot.png";
  ReplaceFile(picture, "pixels");
  EXPECT_EQ(Device::SaveToGallery(picture, "Album", "a.png"), GalleryPermission::Granted);
  EXPECT_EQ(ReadFile(Device::GalleryFolder() / "Album/a.png"), "pixels");
  // A name that climbs out of the album is denied, not trimmed to its last part.
  EXPECT_EQ(Device::SaveToGallery(picture, "Album", "../b.png"), GalleryPermission::Denied);
}

TEST_F(DeviceTest, TheAnalyticsFileStaysBounded) {
  const std::string parameters = "{\"text\":\"" + std::string(10'000, 'x') + "\"}";
  // About 2 MB in total, so the log has to move on to a new file along the way.
  for (int i = 0; i < 200; ++i) StoreServices::Get().analytics->ReportEvent("filler", parameters);
  StoreServices::Get().analytics->ReportEvent("last", "{\"n\":1}");

  const std::string events = ReadFile(Device::DataFolder() / "analytics.jsonl").value();
  EXPECT_LE(events.size(), EventFile::kSizeLimit);
  EXPECT_LE(file_size(Device::DataFolder() / "analytics.jsonl.old"), EventFile::kSizeLimit);
  EXPECT_THAT(events, testing::EndsWith("\"event\":\"last\",\"parameters\":{\"n\":1}}\n"));
}

}  // namespace

}  // namespace Velmora
