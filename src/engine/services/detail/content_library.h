#pragma once

#include <map>
#include <optional>

#include "engine/services/catalogue.h"
#include "engine/services/content_kind.h"
#include "engine/services/detail/background_work.h"
#include "engine/services/detail/content_state.h"

namespace Velmora {

// A catalogue, and the folder of the host that its paths start from.
struct MountedCatalogue {
  Catalogue catalogue;
  std::string folderUrl;  // ends in a slash
};

// Knows the kinds, the catalogues and the assets in memory, and fetches each missing asset once for all who ask.
class ContentLibrary {
 public:
  using Load = std::shared_ptr<ContentHandle::State>;
  // Hears of the asset, or with a null one of the error. Not called for a load that has ended meanwhile.
  using Receiver = std::function<void(std::shared_ptr<void> asset, const std::string& error)>;

  struct Source {
    std::string name;
    HttpRequest request;
  };

  ContentLibrary(BackgroundWork& work, HttpTransfers& transfers);

  // Forgets the loads under way.
  void Clear();

  void RegisterKind(std::type_index type, AssetDecoder<void> decoder);
  // Throws for a kind that nobody registered.
  const AssetDecoder<void>& Decoder(std::type_index type) const;

  void Mount(const Load& load, const std::string& url);
  // Runs the action once no catalogue is on its way: at once, if none is.
  void WhenMounted(std::function<void()> action);
  std::optional<Source> Locate(std::string_view address) const;
  std::vector<std::string> AddressesWithLabel(const std::string& label) const;

  // The receiver is called in a later frame.
  void Fetch(const Load& load, std::type_index type, Source source, Receiver receiver);

 private:
  using Key = std::pair<std::type_index, std::string>;

  struct Waiter {
    Load load;
    Receiver receiver;
  };

  struct Fetching {
    std::shared_ptr<TransferControl> transfer = std::make_shared<TransferControl>();
    std::vector<Waiter> waiters;
  };

  // Downloads and decodes; onEnd runs on the main thread with the step that makes the asset, or throws why not.
  void Start(Source source, AssetDecoder<void> decoder, std::shared_ptr<TransferControl> transfer,
             std::function<void(const AssetFinisher<void>&)> onEnd);
  void Deliver(const Key& key, const TransferControl* transfer, const AssetFinisher<void>& finish);
  void AbortUnwanted();

  BackgroundWork& _work;
  HttpTransfers& _transfers;
  std::map<std::type_index, AssetDecoder<void>> _decoders;
  std::vector<std::weak_ptr<MountedCatalogue>> _catalogues;  // newest first
  int _cataloguesOnTheirWay = 0;
  std::vector<std::function<void()>> _waitingForCatalogues;
  std::map<Key, std::weak_ptr<void>> _inMemory;
  std::map<Key, Fetching> _fetching;
};

}  // namespace Velmora
