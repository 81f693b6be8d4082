/*
 * Runs the download manager and the network helpers against a test server and a data directory on
 * disk. A test sets the server's answer, asks for a file by its address and waits with
 * waitUntilIdle(); only then are the cache folder, the requests and the arrival events compared.
 * Events are named after the address asked for, while files are named after its last part, so
 * several addresses can share one file.
 */
#include "app/network/NetworkHelpers.h"
#include "app/network/ServerTest.h"
#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "support/Heard.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using DownloadManagerTest = ServerTest;
using NetworkHelpersTest = ServerTest;

/// A picture of some size, so that half of it is something that a decoder can begin.
std::string pictureBytes(std::string_view format) {
  constexpr PixelSize kSize{64, 64};
  Bitmap bitmap{kSize, std::vector<Color>(kSize.area())};
  for (size_t pixel = 0; pixel < bitmap.pixels.size(); ++pixel) {
    // The first channel changes with each pixel, wrapping at 256 through the cast, and the second
    // grows by 3 a row, up to 189 in row 63.
    bitmap.pixels[pixel] = {static_cast<uint8_t>(pixel * 7), static_cast<uint8_t>(pixel / 64 * 3), 90, 255};
  }
  const TempDirectory folder;
  const fs::path file = folder / fmt::format("picture.{}", format);
  EXPECT_TRUE(format == "png" ? bitmap.savePng(file) : bitmap.saveJpeg(file));
  return readFile(file).value();
}

TEST_F(DownloadManagerTest, FilesAreNamedByTheLastPartAndStayInTheCache) {
  // The name is whatever follows the last slash, with .jpg added where that part has no picture
  // ending: "1001" becomes "1001.jpg", and ".." becomes the plain file name "...jpg" instead of a
  // step to the parent folder. An address without a slash, such as bare.png, gets the ending too.
  const std::pair<const char*, const char*> cases[] = {
      {"http://h/u/1001_b.jpg", "1001_b.jpg"},     {"http://h/head/1001", "1001.jpg"}, {"http://h/", ".jpg"},
      {"http://h/pic.png?v=2", "pic.png?v=2.jpg"}, {"http://h/a/..", "...jpg"},        {"bare.png", "bare.png.jpg"}};
  for (const auto& [url, name] : cases) {
    EXPECT_EQ(gDownloadMgr->getImageFullPathWithUrl(url), (dataDirectory / "image" / name).string());
  }
  // Refused before a download starts: an address without a name, and one whose last part holds a
  // backslash, which Windows reads as a folder separator.
  for (const char* url : {"", "http://h/..\\lm_u1001.data"}) EXPECT_FALSE(gDownloadMgr->downloadImage(url)) << url;

  writeFileAtomic(dataDirectory / "icons/gold.png", "");
  // An icon_img/ address is first looked up by bare name along the search folders. The file may be
  // empty, since this lookup does not decode it.
  run.files.addFront(dataDirectory / "icons");
  EXPECT_EQ(gDownloadMgr->getImageFullPathWithUrl("icon_img/gold.png"), (dataDirectory / "icons/gold.png").string());
}

TEST_F(DownloadManagerTest, EveryAddressOfOneNameHearsOfItsOneDownload) {
  const std::string first = server.host + "/a/x.png";
  const std::string second = server.host + "/b/x.png";
  const Heard firstArrived(downloadedEvent(first));
  const Heard secondArrived(downloadedEvent(second));

  // In each round three calls share the name x.png and so one request, two in all. The 404 stores
  // nothing and posts nothing, which leaves the second round free to fetch again. Then each
  // address hears once, even the one that was asked for twice.
  for (const int status : {404, 200}) {
    EXPECT_FALSE(fs::exists(gDownloadMgr->getImageSavePath("x.png")));
    answerWith(pictureBytes("png"), status);
    for (const std::string& url : {first, first, second}) EXPECT_TRUE(gDownloadMgr->downloadImage(url));
    http.waitUntilIdle();
  }
  EXPECT_EQ(requests().size(), 2u);
  EXPECT_EQ(firstArrived.size(), 1u);
  EXPECT_EQ(secondArrived.size(), 1u);
  EXPECT_EQ(readFile(*gDownloadMgr->getImageFullPathWithUrl(second)), pictureBytes("png"));
}

TEST_F(DownloadManagerTest, AnIconNameIsFetchedFromTheIconServer) {
  // Without an icon server of its own the resource host serves the icons.
  const std::string url = "icon_img/item_1.png";
  // The event keeps the icon name as asked, not the server address it was turned into.
  const Heard arrived(downloadedEvent(url));
  answerWith(pictureBytes("png"));
  EXPECT_TRUE(gDownloadMgr->downloadImage(url));
  http.waitUntilIdle();
  ASSERT_EQ(requests().size(), 1u);
  EXPECT_EQ(requests().at(0).path, "/icon_img/item_1.png");
  EXPECT_EQ(arrived.size(), 1u);
  EXPECT_EQ(readFile(*gDownloadMgr->getImageFullPathWithUrl(url)), pictureBytes("png"));
}

TEST_F(DownloadManagerTest, APictureFromOutsideNeverTakesThePlaceOfOneOfTheGamesOwn) {
  // The writable path is a search root, and a packaged folder holds the game's pictures and its icons by bare name.
  const fs::path packaged = dataDirectory / "packaged";
  writeFileAtomic(packaged / "image/logo.png", pictureBytes("jpg"));
  writeFileAtomic(packaged / "image/icon/gold.png", pictureBytes("jpg"));
  run.files.addFront(packaged);
  run.files.addFront(packaged / "image/icon");
  // Added last, the writable path stands in front of the packaged folder, so a plain search for
  // image/logo.png would meet the downloaded file first. The lookups after the loop show that the
  // cache is passed over.
  run.files.addFront(dataDirectory.path());
  for (const char* url : {"icon_img/logo.png", "icon_img/gold.png", "icon_img/item_1.png"}) {
    answerWith(pictureBytes("png"));
    EXPECT_TRUE(gDownloadMgr->downloadImage(url));
    http.waitUntilIdle();
    // Only the code that shows remote pictures finds it.
    EXPECT_EQ(gDownloadMgr->getDownloadedPath(url), gDownloadMgr->getImageSavePath(fs::path(url).filename().string()));
  }
  EXPECT_EQ(run.files.find("image/logo.png"), packaged / "image/logo.png");
  EXPECT_EQ(run.files.find("gold.png"), packaged / "image/icon/gold.png");
  EXPECT_EQ(run.files.find("logo.png"), std::nullopt);
  EXPECT_EQ(run.files.find("item_1.png"), std::nullopt);
  EXPECT_EQ(run.files.find("image/item_1.png"), std::nullopt);
  // So do the search paths that an update is checked along.
  EXPECT_EQ(run.files.withDirectories({dataDirectory.path()}).find("image/item_1.png"), std::nullopt);
}

TEST_F(DownloadManagerTest, APictureIsKeptOnlyOnceItDecodesAndAReplyCutShortNeverIs) {
  const std::string png = pictureBytes("png");
  const std::string jpeg = pictureBytes("jpg");
  const struct {
    const char* name;
    std::string body;
    /// Said to the client, or none: the reply then ends with its connection, and looks whole when it was cut.
    std::optional<size_t> length;
    bool isKept = false;
  } cases[] = {
      {"cut.png", png.substr(0, png.size() / 2), std::nullopt},
      {"cut.jpg", jpeg.substr(0, jpeg.size() / 2), std::nullopt},
      {"text.png", "<html>busy</html>", std::nullopt},
      {"short.png", png.substr(0, png.size() / 2), png.size()},
      {"short.mp4", "half a video", 2 * std::string_view("half a video").size()},
      // A video is not decoded here: whole, it is kept as it came.
      {"whole.mp4", "a video", std::nullopt, true},
      {"whole.jpg", jpeg, std::nullopt, true},
  };
  for (const auto& [name, body, length, isKept] : cases) {
    SCOPED_TRACE(name);
    const std::string url = server.host + "/" + name;
    const Heard arrived(downloadedEvent(url));
    // The handler reads body and length by reference, so the wait must stay inside the same round
    // of the loop.
    answerBy([&](const httplib::Request&, httplib::Response& response) {
      if (!length) {
        return response.set_chunked_content_provider("application/octet-stream", [&](size_t, httplib::DataSink& sink) {
          sink.write(body.data(), body.size());
          // Ends the chunked body in good order: the transfer itself reports no error, and only
          // decoding can tell that the picture is cut.
          sink.done();
          return true;
        });
      }
      // Here the announced length exceeds what is sent. For short.mp4, 24 bytes are promised and
      // 12 arrive; as videos are not decoded, the missing bytes are the only sign.
      response.set_content_provider(*length, "application/octet-stream",
                                    [&](size_t offset, size_t, httplib::DataSink& sink) {
                                      // The connection drops after the part that came.
                                      return offset == 0 && sink.write(body.data(), body.size());
                                    });
    });
    EXPECT_TRUE(gDownloadMgr->downloadImage(url));
    http.waitUntilIdle();
    EXPECT_EQ(arrived.size(), isKept ? 1u : 0u);
    EXPECT_EQ(gDownloadMgr->getDownloadedPath(url).has_value(), isKept);
    EXPECT_EQ(readFile(gDownloadMgr->getImageSavePath(name)).has_value(), isKept);
  }
  // Nothing half-received is left beside the cache.
  EXPECT_EQ(std::distance(fs::directory_iterator(gDownloadMgr->getImageDirPath()), {}), 2);
}

TEST_F(DownloadManagerTest, ACachedPictureThatDoesNotDecodeIsFetchedAgain) {
  const std::string url = server.host + "/notice.png";
  const std::string png = pictureBytes("png");
  writeFileAtomic(gDownloadMgr->getImageSavePath("notice.png"), png.substr(0, png.size() / 2));
  // Asking for the path already deletes a cached picture that does not decode, so the fetch below
  // starts from an empty place.
  EXPECT_EQ(gDownloadMgr->getDownloadedPath(url), std::nullopt);
  EXPECT_FALSE(fs::exists(gDownloadMgr->getImageSavePath("notice.png")));

  const Heard arrived(downloadedEvent(url));
  answerWith(png);
  // As a picture asks for its file, and fetches it when there is none.
  if (!gDownloadMgr->getDownloadedPath(url)) gDownloadMgr->downloadImage(url);
  http.waitUntilIdle();
  EXPECT_EQ(arrived.size(), 1u);
  EXPECT_EQ(gDownloadMgr->getDownloadedPath(url), gDownloadMgr->getImageSavePath("notice.png"));
  EXPECT_EQ(readFile(gDownloadMgr->getImageSavePath("notice.png")), png);
}

TEST_F(DownloadManagerTest, APictureLeftHalfReceivedByAKillIsRemovedAtTheNextStart) {
  const std::string png = pictureBytes("png");
  // A partial file is told by both its leading dot and its .part ending. The name video.part has
  // only the ending, so it counts as an ordinary file and must survive the restart.
  writeFileAtomic(gDownloadMgr->getImageSavePath(".notice.png.part"), png);
  writeFileAtomic(gDownloadMgr->getImageSavePath("notice.png"), png);
  writeFileAtomic(gDownloadMgr->getImageSavePath("video.part"), "a video");
  services.reset();
  startServices();
  EXPECT_FALSE(fs::exists(gDownloadMgr->getImageSavePath(".notice.png.part")));
  EXPECT_TRUE(fs::exists(gDownloadMgr->getImageSavePath("notice.png")));
  EXPECT_TRUE(fs::exists(gDownloadMgr->getImageSavePath("video.part")));
}

TEST_F(DownloadManagerTest, HeadPicturesAreClearedOnceThereAreSix) {
  // The clearing runs after every new file. The first five head pictures, named _b or _s, stay;
  // the sixth, 3_s.jpg, makes all six go. The name icon.png is not counted, or the clearing would
  // come one file early.
  for (const char* name : {"icon.png", "1_b.jpg", "1_s.jpg", "2_b.jpg", "2_s.jpg", "3_b.jpg", "3_s.jpg"}) {
    writeFileAtomic(gDownloadMgr->getImageSavePath(name), "");
    gDownloadMgr->removeUserHeaderIcon();
    advance(2);
    // Wrapping one side in std::string compares the text; two char pointers would compare
    // addresses.
    EXPECT_EQ(fs::exists(gDownloadMgr->getImageSavePath(name)), name != std::string("3_s.jpg")) << name;
  }
  EXPECT_TRUE(fs::exists(gDownloadMgr->getImageSavePath("icon.png")));
  EXPECT_FALSE(fs::exists(gDownloadMgr->getImageSavePath("1_b.jpg")));
}

TEST_F(NetworkHelpersTest, AnUploadArrivesAsAForm) {
  // The length is given because the text holds a zero byte, where a C string would end. The line
  // break and dashes resemble a form boundary and must still arrive unchanged.
  const std::string bytes("a\0\r\n--b", 7);
  writeFileAtomic(dataDirectory / "head.png", bytes);
  network::uploadFile(owner, [](auto&) {}, server.host,
                      {.fileFieldName = "big", .filePath = dataDirectory / "head.png", .extra = {{"uid", "7"}}});
  http.waitUntilIdle();
  EXPECT_EQ(requests().at(0).get_file_value("big").content, bytes);
  EXPECT_EQ(requests().at(0).get_file_value("uid").content, "7");
}

TEST_F(NetworkHelpersTest, ACookieFileBecomesAHeader) {
  // The blank line is skipped, a later cookie replaces an earlier one of the same name, and empty
  // columns keep their place, as in the line of b. The value of a loses its carriage return, keeps
  // %20, and its lone percent sign becomes %25.
  const auto cookies =
      network::parseCookie("h\tno\t/\tno\t1\ta\told\n\n h\tyes\t/\tTRUE\tx\ta\tx%20y%\r\nh\t\t/\t\t5\tb\t1");
  EXPECT_TRUE(cookies.at("a").secure);
  EXPECT_EQ(network::makeCookieString(cookies), "a=x%20y%25; b=1");
}

}  // namespace
}  // namespace lumora
