/*
 * Tests translated terms: how they follow the current language, fill in their values and behave
 * when no translation exists. The last test reads the shipped term files themselves and compares
 * the places for values across the languages.
 */
#include "engine/services/terms.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "engine/services/built_in.h"
#include "engine/services/files.h"
#include "support/services_test.h"

namespace Velmora {
namespace {

using TermsTest = ServicesTest;

TEST_F(TermsTest, ATermFollowsTheLanguageAndKeepsItsValues) {
  int changes = 0;
  Terms::OnLanguageChanged().Subscribe(this, [&] { ++changes; });
  const Term term("Ads/RewardIn", 1.5);
  EXPECT_EQ(term.Text(), "Reward in 1.5 s");
  Terms::SetLanguage(LanguageType::German);
  // Setting the same language again must not raise the event, hence one change in total.
  Terms::SetLanguage(LanguageType::German);
  EXPECT_EQ(term.Text(), "Belohnung in 1,5 s");
  EXPECT_EQ(changes, 1);
}

TEST_F(TermsTest, AMissingTermStandsForItselfAndIsReportedOnce) {
  // The later value for a replaces "old". Values are not searched for places themselves, or the
  // result would be "2 and 2".
  const Term term = Term("{a} and {b}").With("a", "old").With("b", 2).With("a", "{b}");
  EXPECT_EQ(term.Text(), "{b} and 2");
  EXPECT_EQ(Translate("{a} and {b}"), "{a} and {b}");
  EXPECT_THAT(Terms::Missing(), testing::ElementsAre("{a} and {b}"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

// Takes the word after each opening brace and leaves out whatever follows it. As a set, the result
// ignores order and repetition, which may differ between languages.
std::set<std::string> PlacesIn(const std::string& text) {
  static const std::regex place(R"(\{(\w+))");
  return {std::sregex_token_iterator(text.begin(), text.end(), place, 1), std::sregex_token_iterator()};
}

TEST_F(TermsTest, EveryTermIsInOneFileAndHasTheSamePlacesInEachLanguage) {
  std::set<std::string> seen;
  for (const auto& file : std::filesystem::directory_iterator(BuiltIn::Path("terms"))) {
    const auto terms = nlohmann::json::parse(ReadFile(file).value());
    for (const auto& [key, translations] : terms.items()) {
      // Insertion fails if an earlier file already had the key.
      EXPECT_TRUE(seen.insert(key).second) << key << " is also in " << file;
      for (const LanguageType language : kLanguages) {
        EXPECT_EQ(PlacesIn(Terms::Translate(key, language)), PlacesIn(Translate(key))) << key;
      }
    }
  }
}

}  // namespace

}  // namespace Velmora
