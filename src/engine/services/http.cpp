/*
 * Starts a transfer and brings its response back to the main thread as a last step of the
 * background work, under a ticket taken before the transfer starts.
 */
#include "engine/services/http.h"

#include "engine/services/detail/services_state.h"

namespace Velmora {

Operation<HttpResponse> Http::Send(HttpRequest request) {
  ServicesState& services = ServicesState::Get();
  const Operation<HttpResponse> operation;
  const auto control = std::make_shared<TransferControl>();
  // The operation and the transfer share the control, so it outlives whichever ends first.
  operation.WhenCancelled([control] { control->isAborted = true; });

  // The transfer thread only carries the operation back to the main thread.
  auto onDone = [&work = services.work, ticket = services.work.Begin(), operation](HttpResponse response) {
    work.Finish(ticket,
                [operation, response = std::move(response)]() mutable { operation.Complete(std::move(response)); });
  };
  services.transfers.Start(std::move(request), control, std::move(onDone));
  return operation;
}

}  // namespace Velmora
