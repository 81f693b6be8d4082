// Reads the files of an update as the game will read them, before the update is put in place: one file that the game
// cannot read would otherwise end every start that follows.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora {

class SearchPaths;

/// `names` are resource names, found through `files`. Layouts and other JSON must parse, tables must pass their own
/// rules, sheets must fit their pictures, and pictures must decode. Answers the first fault, naming its file.
std::optional<std::string> findUpdateFault(const SearchPaths& files, const std::vector<std::string>& names);

}  // namespace lumora
