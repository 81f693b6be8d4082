#include "app/network/NetworkHelpers.h"
#include "app/network/ServerTest.h"
#include "base/Files.h"
#include "support/Heard.h"

namespace lumora {
namespace {

using DownloadManagerTest = ServerTest;
using NetworkHelpersTest = ServerTest;

TEST_F(DownloadManagerTest, FilesAreNamedByTheLastPartAndStayInTheCache) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://h/u/1001_b.jpg", "1001_b.jpg"},     {"http://h/head/1001", "1001.jpg"}, {"http://h/", ".jpg"},
      {"http://h/pic.png?v=2", "pic.png?v=2.jpg"}, {"http://h/a/..", "...jpg"},        {"bare.png", "bare.png.jpg"}};
  for (const auto& [url, name] : cases) {
    EXPECT_EQ(gDownloadMgr->getImageFullPathWithUrl(url), (dataDirectory / "image" / name).string());
  }
  for (const char* url : {"", "http://h/..\\lm_u1001.data"}) EXPECT_FALSE(gDownloadMgr->downloadImage(url)) << url;

  writeFileAtomic(dataDirectory / "icons/gold.png", "");
  run.files.addFront(dataDirectory / "icons");
  EXPECT_EQ(gDownloadMgr->getImageFullPathWithUrl("icon_img/gold.png"), (dataDirectory / "icons/gold.png").string());
}

TEST_F(DownloadManagerTest, EveryAddressOfOneNameHearsOfItsOneDownload) {
  const std::string first = server.host + "/a/x.png";
  const std::string second = server.host + "/b/x.png";
  const Heard firstArrived(downloadedEvent(first));
  const Heard secondArrived(downloadedEvent(second));

  for (const int status : {404, 200}) {
    EXPECT_FALSE(run.files.exists("x.png"));
    answerWith("picture", status);
    for (const std::string& url : {first, first, second}) EXPECT_TRUE(gDownloadMgr->downloadImage(url));
    http.waitUntilIdle();
  }
  EXPECT_EQ(requests().size(), 2u);
  EXPECT_EQ(firstArrived.size(), 1u);
  EXPECT_EQ(secondArrived.size(), 1u);
  EXPECT_EQ(readFile(*gDownloadMgr->getImageFullPathWithUrl(second)), "picture");
}

TEST_F(DownloadManagerTest, AnIconNameIsFetchedFromTheIconServer) {
  // Without an icon server of its own the resource host serves the icons.
  const std::string url = "icon_img/item_1.png";
  const Heard arrived(downloadedEvent(url));
  answerWith("picture");
  EXPECT_TRUE(gDownloadMgr->downloadImage(url));
  http.waitUntilIdle();
  ASSERT_EQ(requests().size(), 1u);
  EXPECT_EQ(requests().at(0).path, "/icon_img/item_1.png");
  EXPECT_EQ(arrived.size(), 1u);
  EXPECT_EQ(readFile(*gDownloadMgr->getImageFullPathWithUrl(url)), "picture");
}

TEST_F(DownloadManagerTest, HeadPicturesAreClearedOnceThereAreSix) {
  for (const char* name : {"icon.png", "1_b.jpg", "1_s.jpg", "2_b.jpg", "2_s.jpg", "3_b.jpg", "3_s.jpg"}) {
    writeFileAtomic(gDownloadMgr->getImageSavePath(name), "");
    gDownloadMgr->removeUserHeaderIcon();
    advance(2);
    EXPECT_EQ(run.files.exists(name), name != std::string("3_s.jpg")) << name;
  }
  EXPECT_TRUE(run.files.exists("icon.png"));
  EXPECT_FALSE(run.files.exists("1_b.jpg"));
}

TEST_F(NetworkHelpersTest, AnUploadArrivesAsAForm) {
  const std::string bytes("a\0\r\n--b", 7);
  writeFileAtomic(dataDirectory / "head.png", bytes);
  network::uploadFile(owner, [](auto&) {}, server.host,
                      {.fileFieldName = "big", .filePath = dataDirectory / "head.png", .extra = {{"uid", "7"}}});
  http.waitUntilIdle();
  EXPECT_EQ(requests().at(0).get_file_value("big").content, bytes);
  EXPECT_EQ(requests().at(0).get_file_value("uid").content, "7");
}

TEST_F(NetworkHelpersTest, ACookieFileBecomesAHeader) {
  const auto cookies =
      network::parseCookie("h\tno\t/\tno\t1\ta\told\n\n h\tyes\t/\tTRUE\tx\ta\tx%20y%\r\nh\t\t/\t\t5\tb\t1");
  EXPECT_TRUE(cookies.at("a").secure);
  EXPECT_EQ(network::makeCookieString(cookies), "a=x%20y%25; b=1");
}

}  // namespace
}  // namespace lumora
