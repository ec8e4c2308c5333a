#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// What a content host offers. As JSON: {"entries": {"<address>": {"path": "...", "labels": ["..."]}}}.
// A catalogue lies in a platform's folder, and its paths start from the folder above that, which all platforms share.
struct Catalogue {
  // The file name of the catalogues that the bake writes.
  static constexpr std::string_view kFileName = "catalogue.json";

  struct Entry {
    std::string path;
    std::vector<std::string> labels;
  };

  // Throws for a malformed text. An entry that is malformed, or whose path would lead out of the content folder, is
  // logged and left out.
  static Catalogue Parse(std::string_view json);
  std::string ToJson() const;

  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Velmora
