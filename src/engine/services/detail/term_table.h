#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/terms.h"

namespace Velmora {

// Every term in every language, read from a folder of JSON files.
class TermTable {
 public:
  // A file that cannot be read, and a term that lacks a language, are logged as errors.
  explicit TermTable(const std::filesystem::path& folder);

  bool Has(std::string_view key) const { return _terms.contains(key); }
  const std::string& Translate(std::string_view key, LanguageType language);
  std::vector<std::string> Missing() const { return {_missing.begin(), _missing.end()}; }

 private:
  void Read(const std::filesystem::path& file);

  std::map<std::string, std::array<std::string, std::size(kLanguages)>, std::less<>> _terms;
  std::set<std::string, std::less<>> _missing;
};

}  // namespace Velmora
