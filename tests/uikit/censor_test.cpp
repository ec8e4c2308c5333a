/*
 * Checks which words the censor cuts out of a text, with small word lists and with the built-in
 * ones.
 */
#include "uikit/censor.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(Censor, RemovesWholeWordsByWildcardInOrder) {
  // Words apply in order: cutting "x" from "a x b" leaves two spaces, which the second pattern
  // then matches. A dot is literal, and "*" needs a word, so blanks survive.
  const std::tuple<std::vector<std::string>, const char*, const char*> cases[] = {
      {{"cat"}, "Cat nap concatenate", " nap concatenate"},
      {{"cat*"}, "cats run bobcat", " run bobcat"},
      {{"*cat"}, "bobcat cat", "bobcat "},
      {{"b?t"}, "bat and bit", " and "},
      {{"x", "a  b"}, "a x b", ""},
      {{"", "a.c"}, "abc", "abc"},
      {{"*"}, "  ", "  "}};
  for (const auto& [words, text, left] : cases) EXPECT_EQ(Censor(words).CensorText(text), left) << text;
}

TEST(Censor, TheBuiltInListsCoverBothAlphabets) {
  const Censor censor = Censor::BuiltIn();
  EXPECT_EQ(censor.CensorText("Ты ИДИОТИК, WANKER"), "Ты , ");
  // A name that merely contains a listed word has to pass.
  EXPECT_FALSE(censor.HasCensoredWord("Сукачёв Scunthorpe"));
}

}  // namespace
}  // namespace Velmora
