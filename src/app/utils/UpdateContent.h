// Reads the files of an update as the game will read them, before the update is put in place: one file that the game
// cannot read would otherwise end every start that follows.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumora {

class SearchPaths;

/// `names` are resource names, found through `files`. Each file is read by the reader that the game uses for it, by
/// the folder that the game reads it from: layouts are built, with every layout that takes in a changed one (all of
/// them when the shared styles change), and must keep the named nodes of the layout in use; tables must pass their
/// own rules; particle systems, sheets, fonts and rigs must fit their pictures; pictures must decode; sounds must
/// play to their end; the edition's manifest must read as one; texts must be UTF-8. Answers the first fault, naming
/// its file.
std::optional<std::string> findUpdateFault(const SearchPaths& files, const std::vector<std::string>& names);

}  // namespace lumora
