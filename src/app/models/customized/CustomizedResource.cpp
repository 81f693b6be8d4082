/*
 * Brings the edition's bundle up to the version named in the sign-in record. checkUpdate compares
 * versions, updateResource creates one updater and listens to it, and the ending event leads to
 * updateFinished, which retires the updater, reloads the files on success and announces the
 * result. The updating_ mark spans that whole path and keeps a second update from starting
 * meanwhile.
 */
#include "app/models/customized/CustomizedManager.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "base/Runtime.h"

// The edition's own resource bundle: fetched when the server names another version than the one in use.
namespace lumora {
namespace {

using launch::BundleCode;
using launch::BundleStage;

std::string_view stageName(BundleStage stage) {
  switch (stage) {
    case BundleStage::kVersionFile:
      return "version file";
    case BundleStage::kManifest:
      return "manifest";
    case BundleStage::kAssets:
      return "assets";
  }
  return "";
}

void logEvent(const launch::BundleEvent& event) {
  switch (event.code) {
    case BundleCode::kProgress:
      return print_app("customized update: {} {:.0f}%", stageName(event.stage), event.percent);
    case BundleCode::kAssetUpdated:
      return print_app("customized update: got {}", event.asset);
    case BundleCode::kNewVersionFound:
      return print_app("customized update: new version found");
    case BundleCode::kNoLocalManifest:
      return print_app("customized update: no local manifest");
    case BundleCode::kManifestDownloadFailed:
      return print_app("customized update: the manifest could not be downloaded");
    case BundleCode::kManifestParseFailed:
      return print_app("customized update: the manifest was refused");
    case BundleCode::kAlreadyUpToDate:
      return print_app("customized update: already up to date");
    case BundleCode::kAssetUpdateError:
      return print_app("customized update: {} failed, nothing was installed", event.asset);
    case BundleCode::kUpdateFinished:
      return print_app("customized update: finished");
  }
}

}  // namespace

std::filesystem::path CustomizedManager::bundleFolder() {
  // The folder constant ends in a slash, and parent_path only strips it: "w/customized_update/"
  // becomes "w/customized_update".
  return (runtime().writablePath / kCustomizedUpdateFolder).parent_path();
}

bool CustomizedManager::checkUpdate() {
  // Versions are compared for equality, not order: with "1.2" in use and "1.1" in the record an
  // update is started too.
  if (!customizedSignData_ || customizedSignData_->getResVer().value_or("") == getResVer()) return false;
  updateResource();
  return true;
}

void CustomizedManager::updateResource() {
  if (updating_) return;
  updating_ = true;
  updater_ = std::make_unique<launch::BundleUpdater>(std::string(kCustomizedManifestName), bundleFolder());
  if (!updater_->isLocalManifestLoaded()) {
    print_app("customized update: no local manifest, nothing to update");
    updater_.reset();
    // Cleared again so that a later call can try once more.
    updating_ = false;
    return;
  }
  // The listener keeps the address of its own updater, because updater_ may be empty or hold a
  // newer one by the time an event arrives.
  launch::BundleUpdater* updater = updater_.get();
  updater_->setEventListener([this, updater](const launch::BundleEvent& event) {
    logEvent(event);
    if (launch::isEnding(event.code)) updateFinished(*updater, event.code);
  });
  updater_->update();
}

void CustomizedManager::updateFinished(launch::BundleUpdater& updater, BundleCode code) {
  // An ending from an updater that was already retired is ignored, so none is finished twice.
  if (&updater != updater_.get()) return;
  updating_ = false;
  // The updater is still on the stack: it goes once its call has returned.
  finishedUpdaters_.push_back(std::move(updater_));
  runtime().scheduler.after(*this, 0, [this] { finishedUpdaters_.clear(); });
  // Reloading comes before the event, so its listeners already read the new bundle's config. After
  // any other code the old files stay in use.
  if (code == BundleCode::kUpdateFinished) reloadFiles();
  sendMsg(EVENT_DID_UPDATE_CUSTOMIZED_RESOURCE, {code});
}

void CustomizedManager::reloadFiles() {
  // The bundle holds tables, texts and pictures, found along the search paths like any other resource. Nothing in it
  // is ever run.
  runtime().files.addFront(bundleFolder());
  // The next getConfig call searches again and finds the bundle's copy first, which also gives
  // checkUpdate the new version to compare with.
  config_.reset();
}

}  // namespace lumora
