/*
 * Picks the ad network from AdServer as it stands at the call, so AddIds::Init must run first, or
 * the empty default selects the house network.
 */
#include "ads/AdNetworkChoice.h"

#include <memory>

#include "ads/AddIds.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/VastAdNetwork.h"

void InstallConfiguredAdNetwork() {
  if (AddIds::AdServer->empty())
    AdNetwork::Install(std::make_unique<HouseAdNetwork>(HouseAdNetwork::LoadCatalogue()));
  else
    AdNetwork::Install(std::make_unique<VastAdNetwork>(AddIds::AdServer));
}
