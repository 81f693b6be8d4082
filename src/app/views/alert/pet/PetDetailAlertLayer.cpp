/*
 * Hosts the pager that leafs through the pet kinds, with a button for each direction. The pager
 * asks fillPage for content and reports its index through the scroll event, which updates the
 * buttons, so they follow swipes as well as clicks.
 */
#include "app/views/alert/pet/PetDetailAlertLayer.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/pet/MYPageView.h"
#include "app/views/alert/pet/PetDetailLayer.h"
#include "app/views/alert/pet/PetKind.h"

namespace lumora {

void PetDetailAlertLayer::init() {
  // The handbook beneath has dimmed the farm already.
  setLayout("ccs/app/alert/layer_pet_detail", Color{0, 0, 0, 0});
  setCloseButton();
  setClickHandler(*this, "btnPrep", [this] { prepOnClicked(); });
  setClickHandler(*this, "btnNext", [this] { nextOnClicked(); });
  initPageView();
}

void PetDetailAlertLayer::initPageView() {
  const auto fillPage = [this](Node& layer, std::optional<int> page) {
    std::optional<PetKind> kind;
    // Pages count from 1 and the kinds from 0, so page 1 shows configs_[0]. A page beyond the ends
    // passes on an empty kind.
    if (page) kind = configs_[static_cast<size_t>(*page - 1)];
    static_cast<PetDetailLayer&>(layer).resetData(kind);
  };
  Node& panel = view(*this, "pnlPageView");
  pageView_ = panel.add<MYPageView>([](Size size) { return create<PetDetailLayer>(size); }, panel.contentSize());
  pageView_->setDataSource({static_cast<int>(configs_.size()), fillPage});
  pageView_->setDefaultIndex(firstPage_);
  pageView_->setScrollEvent([this](const MYPageView& pager) { setBtnEnable(pager.getCurPageIndex()); });
  // Comes last because it reads the source and the index set above, and fires the scroll event
  // that sets the buttons for the first page.
  pageView_->reloadView();
}

void PetDetailAlertLayer::prepOnClicked() {
  pageView_->scrollToPrepPage();
  setBtnEnable(pageView_->getCurPageIndex());
}

void PetDetailAlertLayer::nextOnClicked() {
  pageView_->scrollToNextPage();
  setBtnEnable(pageView_->getCurPageIndex());
}

void PetDetailAlertLayer::setBtnEnable(int page) {
  playEffect("page");
  // Each button hides at its own end: of five kinds, page 1 has no way back and page 5 no way on.
  view(*this, "btnPrep").setVisible(page > 1);
  view(*this, "btnNext").setVisible(page < std::ssize(configs_));
}

Weak<PetDetailAlertLayer> showPetDetailAlert(std::vector<PetKind> configs, int curIdx) {
  return pushAlert<PetDetailAlertLayer>(std::move(configs), curIdx);
}

}  // namespace lumora
