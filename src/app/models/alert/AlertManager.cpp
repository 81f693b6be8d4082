/*
 * Looks up message boxes in the alert table through MessageTexts, which keeps the filled texts,
 * and words the description of a purchase's extras by which of them exist.
 */
#include "app/models/alert/AlertManager.h"

#include "app/configs/TableReader.h"
#include "app/models/Managers.h"
#include "app/utils/Logging.h"

namespace lumora {
namespace {

// The digits of a key tell which description is present, the gift first and then the
// first-purchase item.
struct GiftDescriptions {
  std::string both;
  std::string giftOnly;
  std::string firstOnly;

  static void fields(auto& self, auto&& field) {
    field("a11", self.both);
    field("a10", self.giftOnly);
    field("a01", self.firstOnly);
  }
};

}  // namespace

AlertManager& Managers::getAlertManager() { return getManager<AlertManager>(); }

const std::map<AlertId, AlertRow>& AlertManager::getAlertDataDict() { return alerts_.rows(gTables->alerts()); }

const AlertRow* AlertManager::getAlertData(AlertId id, const std::optional<Placeholders>& params) {
  // The row belongs to alerts_: a later look-up of the same id with values rewrites its text, so
  // copy what must last.
  const AlertRow* row = alerts_.lookUp(gTables->alerts(), id, params);
  if (!row) print_manager("ERROR not found alert config");
  return row;
}

std::string AlertManager::getAllGiftDesc(const std::string& giftItemStr, const std::string& firstItemStr) const {
  if (giftItemStr.empty() && firstItemStr.empty()) return {};
  const auto& forms = gTables->record<GiftDescriptions>("AlertGiftDescConfig");
  // A gift without a first item takes a10, the reverse a01, and two filled texts a11.
  const std::string& form = giftItemStr.empty() ? forms.firstOnly : firstItemStr.empty() ? forms.giftOnly : forms.both;
  return fillPlaceholders(form, {{"giftItemStr", giftItemStr}, {"firstItemStr", firstItemStr}});
}

}  // namespace lumora
