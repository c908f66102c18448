#pragma once
// Installs the network the ad configuration asks for on the current engine: the VAST network
// when AddIds::AdServer names a server, else the house network with the bundled catalogue.
void InstallConfiguredAdNetwork();
