/*
 * Turns addresses into assets: a catalogue maps an address to a URL, a transfer brings the bytes,
 * a worker decodes them, and a last step on the main thread finishes the asset and hands it to its
 * waiters. Requests for the same type and URL join one download while it runs, and later ones find
 * the asset in memory while somebody still holds it. Catalogues travel the same path. The maps and
 * lists have no lock, so callers must stay on the main thread.
 */
#include "engine/services/detail/content_library.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/services/uri.h"

namespace Velmora {
namespace {

constexpr size_t kLargestFile = size_t{128} << 20;

// Redirects are off so that nothing a catalogue says can lead to another host.
HttpRequest RequestFromHost(std::string url) {
  return {.url = std::move(url), .sizeLimit = kLargestFile, .followRedirects = false};
}

// The folder above the one that holds the catalogue.
std::string SharedFolderOf(const std::string& catalogueUrl) {
  Uri folder = Uri::Parse(catalogueUrl).value();
  folder.query.clear();
  // The path /game/lists/main.json becomes /game/lists, then /game, and the empty last part adds
  // the slash that Locate needs when it appends an entry's path.
  folder.path = std::filesystem::path(folder.path).parent_path().parent_path() / "";
  return folder.ToString();
}

AssetFinisher<void> Failure(std::string reason) {
  // Carries an error to the main thread as a step that throws it, so failures of download,
  // decoding and finishing all reach onEnd in the same form.
  return [reason = std::move(reason)]() -> std::shared_ptr<void> { throw std::runtime_error(reason); };
}

AssetFinisher<void> Decode(const AssetDecoder<void>& decoder, std::string name, HttpResponse response) {
  if (!response.IsSuccess()) return Failure(std::move(response.error));
  // An exception that left this function would end up in a worker's job, which must not throw, and
  // the ticket would not be handed in.
  try {
    return decoder({std::move(name), std::move(response.body)});
  } catch (const std::exception& error) {
    return Failure(error.what());
  }
}

}  // namespace

ContentLibrary::ContentLibrary(BackgroundWork& work, HttpTransfers& transfers) : _work(work), _transfers(transfers) {
  RegisterKind(typeid(TextAsset), [](TextAsset file) -> AssetFinisher<void> {
    return [asset = std::make_shared<TextAsset>(std::move(file))] { return asset; };
  });
}

void ContentLibrary::Clear() {
  // A download that ends after this finds no entry in Deliver and is dropped there. Mounted
  // catalogues and assets in memory stay known.
  _waitingForCatalogues.clear();
  _fetching.clear();
}

void ContentLibrary::RegisterKind(std::type_index type, AssetDecoder<void> decoder) {
  _decoders.insert_or_assign(type, std::move(decoder));
}

const AssetDecoder<void>& ContentLibrary::Decoder(std::type_index type) const {
  const auto found = _decoders.find(type);
  if (found == _decoders.end()) throw std::logic_error(fmt::format("{} is not a kind of content", type.name()));
  return found->second;
}

void ContentLibrary::Mount(const Load& load, const std::string& url) {
  const auto transfer = std::make_shared<TransferControl>();
  load->transfers.push_back(transfer);
  load->outcome.WhenCancelled([transfer] { transfer->isAborted = true; });
  // Counted down in the last step whether the catalogue arrived, failed or was cancelled, so a
  // broken one does not hold back the loads that wait.
  ++_cataloguesOnTheirWay;

  const auto decode = [](const TextAsset& file) -> AssetFinisher<void> {
    // The source below is named by its URL, so file.name is the catalogue's own address here.
    auto mounted = std::make_shared<MountedCatalogue>(Catalogue::Parse(file.bytes), SharedFolderOf(file.name));
    return [mounted] { return mounted; };
  };
  Start({url, RequestFromHost(url)}, decode, transfer, [this, load, url](const AssetFinisher<void>& finish) {
    try {
      if (!load->outcome.IsDone()) {
        // This is the lasting reference to the catalogue, as _catalogues holds only weak ones.
        // Releasing the handle clears the assets and thereby unmounts it.
        load->assets = {finish()};
        std::erase_if(_catalogues, [](const auto& catalogue) { return catalogue.expired(); });
        _catalogues.insert(_catalogues.begin(), std::static_pointer_cast<MountedCatalogue>(load->assets[0]));
        load->outcome.Complete();
      }
    } catch (const std::exception& error) {
      load->Fail(fmt::format("Could not load the catalogue {}: {}", url, error.what()));
    }
    if (--_cataloguesOnTheirWay > 0) return;
    // The list is emptied before the actions run, so one that has to wait again joins a fresh list
    // and not the one being walked.
    for (const auto& action : std::exchange(_waitingForCatalogues, {})) Guarded("a content load", action);
  });
}

void ContentLibrary::WhenMounted(std::function<void()> action) {
  if (_cataloguesOnTheirWay == 0) return action();
  _waitingForCatalogues.push_back(std::move(action));
}

std::optional<ContentLibrary::Source> ContentLibrary::Locate(std::string_view address) const {
  // The newest catalogue comes first, so it wins when two of them list the same address.
  for (const auto& weak : _catalogues) {
    const auto mounted = weak.lock();
    if (!mounted) continue;
    const auto found = mounted->catalogue.entries.find(address);
    if (found == mounted->catalogue.entries.end()) continue;
    // Escaping covers the slashes too, so they are put back: "town/house" passes through
    // "town%2Fhouse".
    const std::string path = Text::Replace(Text::EscapeForUrl(found->second.path), "%2F", "/");
    return Source{std::string(address), RequestFromHost(mounted->folderUrl + path)};
  }
  return std::nullopt;
}

std::vector<std::string> ContentLibrary::AddressesWithLabel(const std::string& label) const {
  std::set<std::string> addresses;
  for (const auto& weak : _catalogues) {
    const auto mounted = weak.lock();
    if (!mounted) continue;
    for (const auto& [address, entry] : mounted->catalogue.entries) {
      if (std::ranges::count(entry.labels, label) > 0) addresses.insert(address);
    }
  }
  return {addresses.begin(), addresses.end()};
}

void ContentLibrary::Fetch(const Load& load, std::type_index type, Source source, Receiver receiver) {
  // The type is part of the key because the same file decoded as two kinds gives two different
  // assets.
  const Key key(type, source.request.url);
  if (const auto found = _inMemory.find(key); found != _inMemory.end() && !found->second.expired()) {
    // Even an asset in memory goes round by a ticket, so that the receiver does not run inside
    // this call. The captured pointer keeps the asset alive until then.
    _work.Finish(_work.Begin(), [load, asset = found->second.lock(), receiver = std::move(receiver)] {
      if (!load->outcome.IsDone()) receiver(asset, {});
    });
    return;
  }

  // Looked up before anything is recorded, so an unknown kind throws without leaving an entry that
  // no transfer would ever end.
  const AssetDecoder<void>& decoder = Decoder(type);
  const auto [place, isNew] = _fetching.try_emplace(key);
  const std::shared_ptr<TransferControl>& transfer = place->second.transfer;
  place->second.waiters.push_back({load, std::move(receiver)});
  load->transfers.push_back(transfer);
  load->outcome.WhenCancelled([this] { AbortUnwanted(); });
  if (isNew) {
    Start(std::move(source), decoder, transfer,
          [this, key, transfer](const AssetFinisher<void>& finish) { Deliver(key, transfer.get(), finish); });
  }
}

void ContentLibrary::Start(Source source, AssetDecoder<void> decoder, std::shared_ptr<TransferControl> transfer,
                           std::function<void(const AssetFinisher<void>&)> onEnd) {
  // What belongs to the main thread is moved along and never copied, so that it also ends there.
  auto decode = [&work = _work, ticket = _work.Begin(), name = std::move(source.name), decoder = std::move(decoder),
                 transfer, onEnd = std::move(onEnd)](HttpResponse response) mutable {
    auto finish = transfer->isAborted ? Failure("Released") : Decode(decoder, std::move(name), std::move(response));
    work.Finish(ticket, std::bind_front(std::move(onEnd), std::move(finish)));
  };
  _transfers.Start(std::move(source.request), std::move(transfer),
                   [&work = _work, decode = std::move(decode)](HttpResponse response) mutable {
                     // The transfer thread only queues the decoding, so a heavy file does not
                     // stall the other transfers.
                     work.Run([decode = std::move(decode), response = std::move(response)]() mutable {
                       decode(std::move(response));
                     });
                   });
}

void ContentLibrary::Deliver(const Key& key, const TransferControl* transfer, const AssetFinisher<void>& finish) {
  const auto found = _fetching.find(key);
  // The entry may have been aborted, and a new fetch of the same key may have taken its place.
  // Comparing the transfers keeps a late ending from being delivered to the newer waiters.
  if (found == _fetching.end() || found->second.transfer.get() != transfer) return;
  // Taken out before the receivers run, so one of them may fetch the same key again without
  // disturbing the loop below.
  const Fetching fetching = std::move(_fetching.extract(found).mapped());

  std::shared_ptr<void> asset;
  std::string error;
  try {
    asset = finish();
    _inMemory[key] = asset;
  } catch (const std::exception& thrown) {
    error = thrown.what();
  }
  for (const Waiter& waiter : fetching.waiters) {
    // Checked for each waiter in turn, because an earlier receiver may have ended a later one's
    // load.
    if (!waiter.load->outcome.IsDone()) waiter.receiver(asset, error);
  }
}

void ContentLibrary::AbortUnwanted() {
  // With two waiters, cancelling one leaves the transfer running; once both have ended it is
  // aborted. Its entry goes at the same moment, so a new fetch starts afresh and does not join a
  // dying transfer.
  std::erase_if(_fetching, [](const auto& entry) {
    const Fetching& fetching = entry.second;
    const auto hasEnded = [](const Waiter& waiter) { return waiter.load->outcome.IsDone(); };
    fetching.transfer->isAborted = std::ranges::all_of(fetching.waiters, hasEnded);
    return fetching.transfer->isAborted.load();
  });
}

}  // namespace Velmora
