/*
 * Forwards each call to the PrefsStore of the current ServicesState, and so throws while no
 * ServicesSystem exists. The getters return copies, since the store's pointer lasts only until the
 * next change.
 */
#include "engine/services/prefs.h"

#include "engine/services/detail/services_state.h"

namespace Velmora {
namespace {

PrefsStore& Store() { return ServicesState::Get().prefs; }

template <class T>
T Get(std::string_view key, T fallback) {
  // A null pointer and a value of another type both give null here: a key set as int 3 and read by
  // GetFloat yields the fallback.
  const T* value = std::get_if<T>(Store().Find(key));
  return value ? *value : fallback;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

bool Prefs::Has(std::string_view key) { return Store().Find(key) != nullptr; }

void Prefs::Delete(std::string_view key) { Store().Delete(key); }

void Prefs::DeleteAll() { Store().DeleteAll(); }

void Prefs::Save() { Store().SaveNow(); }

}  // namespace Velmora
