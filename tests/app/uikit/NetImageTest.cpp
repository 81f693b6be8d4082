#include "app/uikit/NetImage.h"
#include "base/Runtime.h"
#include "engine/render/Sprite.h"
#include "support/UiTest.h"

namespace lumora {
namespace {

class NetImageTest : public UiTest {
 protected:
  /// Puts a copy of a resource on the server and gives its address.
  std::string serve(const std::string& name, std::string_view resource) {
    // copy_file() throws if the target exists, so a test needs a new name for each file it serves.
    std::filesystem::create_directories(game.server().servedDirectory());
    std::filesystem::copy_file(runtime().files.find(resource).value(), game.server().servedDirectory() / name);
    return game.server().address() + "/" + name;
  }
};

TEST_F(NetImageTest, ShowsTheDefaultUntilThePictureHasArrivedAndThenFitsIt) {
  const std::string url = serve("wide.png", "image/logo.png");
  NetImage& image = place(create<NetImage>(url, kLoadingPicture, Size(100, 100)));
  EXPECT_EQ(image.getSprite().source(), kLoadingPicture);
  // Taken off the stage and put back while loading; the download has to survive that. The height
  // of 50 in a box of 100 comes from a picture twice as wide as high.
  place(image.detach());
  game.wait(0.2);
  EXPECT_NEAR(image.getSprite().boundingBox().height, 50, 0.01);
  EXPECT_EQ(image.getSprite().position(), Vec2(50, 50));

  // Shown without a wait, so a second image with the same address must find the picture already
  // there.
  EXPECT_THAT(create<NetImage>(url, kLoadingPicture)->getSprite().source(), testing::EndsWith("wide.png"));
}

TEST_F(NetImageTest, KeepsTheDefaultForAnEarlierAddressAMissingFileAndOneThatIsNoPicture) {
  NetImage& changed = place(create<NetImage>(serve("first.png", "image/logo.png"), kLoadingPicture));
  changed.setUrl(game.server().address() + "/absent.png");
  const NetImage& garbled = place(create<NetImage>(serve("text.png", "ccs/styles.json"), kLoadingPicture));
  // Nothing is asserted about this one: its picture arrives after the image has been removed,
  // which must do no harm.
  place(create<NetImage>(serve("late.png", "image/logo.png"))).removeFromParent();
  game.wait(0.2);
  EXPECT_EQ(changed.getSprite().source(), kLoadingPicture);
  EXPECT_EQ(garbled.getSprite().source(), kLoadingPicture);
  EXPECT_FALSE(create<NetImage>()->getSprite().isVisible());
}

}  // namespace
}  // namespace lumora
