/*
 * Shows live motion readings on a test panel and stops the sensor once one axis has swung far
 * enough both ways. init() builds the labels and the node under which the listener is registered,
 * so it has to run before the enter hook, which switches the sensor on. From then on
 * accelerometerListener() folds each reading into a running minimum and maximum per axis, and
 * isShaken() judges those. The exit hook switches the sensor off and takes the listener away.
 */
#include "app/views/test/layers/drive/TestAccelerometerLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/uikit/Application.h"
#include "base/Bounded.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace lumora {
namespace {

constexpr float kLineSpacing = 70;
constexpr float kResultSize = 20;
constexpr float kMargin = 20;
constexpr Color kResultColor{0, 255, 0, 255};

/// The whole part, as the sensor's panel has always shown it.
int whole(double value) { return wholeOf<int>(value); }

Accelerometer& sensor() { return gEngine->input().accelerometer(); }

}  // namespace

void TestAccelerometerLayer::init() {
  TestLayerBase::init();
  const Size screen = contentSize();
  auto listening = create<Node>();
  listening->setContentSize(screen);
  listening->setName("accelerateLayer");
  accelerateLayer_ = addChild(std::move(listening));
  // The offsets 70, 0 and -70 from the screen's centre put the extremes above the live reading and
  // the result below it.
  const auto addLine = [&](std::string_view name, float y, std::unique_ptr<Label> label) {
    label->setName(std::string(name));
    return testui::placeAt(addChild(std::move(label), 1), kAnchorCenter, {screen.width / 2, screen.height / 2 + y});
  };
  extremesLabel_ = addLine("labExtremes", kLineSpacing, testui::newZyLabel("", testui::kLabelSize, kWhiteColor));
  readingLabel_ = addLine("labReading", 0, testui::newZyLabel("", testui::kLabelSize, kWhiteColor));
  auto result = testui::newZyLabel("", kResultSize, kResultColor);
  // The condition is longer than the screen is wide.
  result->setDimensions({screen.width - 2 * kMargin, 0});
  result->setAlign(TextAlign::kCenter);
  resultLabel_ = addLine("labResult", -kLineSpacing, std::move(result));
}

void TestAccelerometerLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  if (!accelerateLayer_) return;
  sensor().setEnabled(true);
  sensor().addListener(*accelerateLayer_, [this](const Acceleration& reading) { accelerometerListener(reading); });
}

void TestAccelerometerLayer::onExitTransitionStart() {
  TestLayerBase::onExitTransitionStart();
  sensor().setEnabled(false);
  if (accelerateLayer_) sensor().removeListener(*accelerateLayer_);
}

bool TestAccelerometerLayer::isShaken() const {
  // One axis has to supply both ends: x going from -3.5 to 3 counts, but x at -4 with y at 5 does
  // not. A low of exactly -3 fails, a high of exactly 3 passes.
  return (minX_ < kShakeLow && maxX_ >= kShakeHigh) || (minY_ < kShakeLow && maxY_ >= kShakeHigh) ||
         (minZ_ < kShakeLow && maxZ_ >= kShakeHigh);
}

void TestAccelerometerLayer::accelerometerListener(const Acceleration& reading) {
  if (readingLabel_) {
    readingLabel_->setText(fmt::format("x={}, y={}, z={}", whole(reading.x), whole(reading.y), whole(reading.z)));
  }
  // The extremes start at 0, so a minimum never rises above 0 and a maximum never falls below it.
  minX_ = std::min(minX_, reading.x);
  minY_ = std::min(minY_, reading.y);
  minZ_ = std::min(minZ_, reading.z);
  maxX_ = std::max(maxX_, reading.x);
  maxY_ = std::max(maxY_, reading.y);
  maxZ_ = std::max(maxZ_, reading.z);
  if (extremesLabel_) {
    extremesLabel_->setText(fmt::format("minX={}, minY={}, minZ={}, maxX={}, maxY={}, maxZ={}", whole(minX_),
                                        whole(minY_), whole(minZ_), whole(maxX_), whole(maxY_), whole(maxZ_)));
  }
  if (!isShaken()) return;
  if (resultLabel_) {
    resultLabel_->setText(
        "满足 (minX < -3 and maxX >= 3) or (minY < -3 and maxY >= 3) or (minZ < -3 and maxZ >= 3) 条件");
  }
  // The listener stays registered here; onExitTransitionStart() removes it.
  sensor().setEnabled(false);
}

}  // namespace lumora
