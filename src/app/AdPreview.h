#pragma once
// Shows the ads named by --show-ads once each, as soon as each can be shown, over whatever scene
// is up: for looking at them in the window and in screenshots. Goes through the ad adapter as the
// game does.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class AdPreview : public Behaviour {
 public:
  std::vector<std::string> formats;  // interstitial, rewarded, app_open, banner, mrec

 protected:
  void Update() override;
};

bool IsPreviewFormat(const std::string& format);
// Puts the preview on the ad object, first making the ad object unless the start-up scene (which
// carries it) is the one loading.
void StartAdPreview(const std::vector<std::string>& formats, bool startupSceneLoads);
