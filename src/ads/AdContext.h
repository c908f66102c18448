#pragma once
// What the player is doing now, as the context tags the ad networks choose creatives by
// (platform/ads/AdCreative.h): the screen ("scene:" and its name), the role last chosen
// ("role:runner" or "role:hunter", from "Character") and the arena ("arena:" and "Env").
#include <string>
#include <vector>

std::vector<std::string> AdContext();
