// The debug tour must reach every view that has a name and every row of the debug menu, so that a new one is looked at.
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "app/uikit/ViewRegistry.h"
#include "app/views/Views.h"
#include "app/views/test/TestMenu.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/Text.h"

namespace lumora {
namespace {

constexpr std::string_view kTour = "tests/drive/tour-debug.txt";

/// What a tour script opens by name or waits to see, and the menu rows that it taps.
struct Visits {
  std::set<std::string, std::less<>> opened;
  /// By `until`: views that the tour reaches through another one's buttons.
  std::set<std::string, std::less<>> seen;
  std::set<std::string, std::less<>> rows;

  explicit Visits(std::string_view script) {
    static const std::regex kRow("(^|/| )row_([^/ ]+)");
    for (const std::string_view raw : split(script, "\n")) {
      const std::string_view line = trim(raw);
      if (line.starts_with("open ") || line.starts_with("until ")) {
        const std::string_view rest = trim(line.substr(line.find(' ')));
        (line.starts_with("open ") ? opened : seen).emplace(rest.substr(0, rest.find(' ')));
      } else if (line.starts_with("tap ")) {
        const std::string text(line);
        for (std::sregex_iterator match(text.begin(), text.end(), kRow), end; match != end; ++match) {
          rows.insert((*match)[2].str());
        }
      }
    }
  }
};

/// The view that a menu row opens is found by the last part of its name.
std::string shortName(std::string_view viewName) { return std::string(viewName.substr(viewName.rfind('.') + 1)); }

/// Each row at every depth, and the views that the tapped ones open.
void walkRows(const Json& rows, const Visits& visits, std::set<std::string, std::less<>>& reached,
              std::vector<std::string>& untapped) {
  for (const Json& row : rows.elements()) {
    const std::string name = row["name"].string().value_or("");
    if (!visits.rows.contains(name)) untapped.push_back(name);
    if (const auto viewName = row["viewName"].string(); viewName && visits.rows.contains(name)) {
      reached.insert(shortName(*viewName));
    }
    walkRows(row["params"], visits, reached, untapped);
  }
}

TEST(DebugTour, VisitsEveryNamedViewAndEveryMenuRow) {
  registerViews(viewRegistry());
  const std::optional<std::string> script = readFile(sourceDirectory() / kTour);
  ASSERT_TRUE(script.has_value());
  const Visits visits(*script);

  std::set<std::string, std::less<>> reached = visits.opened;
  reached.insert(visits.seen.begin(), visits.seen.end());
  std::vector<std::string> untappedRows;
  walkRows(TestConfig(), visits, reached, untappedRows);
  EXPECT_EQ(join(untappedRows, ", "), "") << "menu rows that the tour never taps";

  std::vector<std::string> unvisited;
  for (const std::string& name : viewRegistry().names()) {
    if (!reached.contains(name)) unvisited.push_back(name);
  }
  EXPECT_EQ(join(unvisited, ", "), "") << "named views that the tour never opens";

  std::vector<std::string> unknown;
  for (const std::string& name : visits.opened) {
    if (!viewRegistry().contains(name)) unknown.push_back(name);
  }
  EXPECT_EQ(join(unknown, ", "), "") << "names that the tour opens and nothing registers";
}

TEST(DebugTour, ReadsOpensAndTappedRowsOfAScript) {
  const Visits visits(
      "# open NotThis\n"
      "open TestDataLayer {\"name\": \"x\"}\n"
      "  open setting.SettingAlertLayer\n"
      "until TestPickerLayer 5\n"
      "tap row_切服务器\n"
      "tap TestHomeLayer/row_a/btnClose\n"
      "tap btnrow_no\n");
  EXPECT_EQ(join(std::vector(visits.opened.begin(), visits.opened.end()), " "),
            "TestDataLayer setting.SettingAlertLayer");
  EXPECT_EQ(join(std::vector(visits.seen.begin(), visits.seen.end()), " "), "TestPickerLayer");
  EXPECT_EQ(join(std::vector(visits.rows.begin(), visits.rows.end()), " "), "a 切服务器");
}

}  // namespace
}  // namespace lumora
