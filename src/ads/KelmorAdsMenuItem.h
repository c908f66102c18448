#pragma once
// A marker with no fields and no behaviour: it tags the menu entry that leads to the ads test
// panel.
#include "platform/core/Behaviour.h"

class KelmorAdsMenuItem : public Behaviour {};
